// The colours and type a chart drawing uses, so that one drawing serves a window (the desktop's
// palette, light or dark) and paper (always light). The element colours are indexed 木 0, 火 1,
// 土 2, 金 3, 水 4, as in calendar/element_strength.h.
#pragma once

#include <QColor>
#include <QFont>
#include <array>

struct ChartStyle {
    std::array<QColor, 5> elements;
    QColor text;       // the main lines
    QColor muted;      // labels, ages, years
    QColor line;       // frames and brackets
    QColor highlight;  // the day master and the current luck pillar
    QColor panel;      // the background of a marked column
    QFont font;        // the body type; headings are drawn larger from it
};

// The body font made larger or smaller, whether it was set in points or in pixels.
inline QFont scaledFont(const QFont& base, qreal scale, bool bold = false)
{
    QFont f = base;
    if (base.pointSizeF() > 0) f.setPointSizeF(base.pointSizeF() * scale);
    else f.setPixelSize(qMax(1, qRound(base.pixelSize() * scale)));
    f.setBold(bold);
    return f;
}
