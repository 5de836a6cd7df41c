/*
 * Maps the program's kinds of text to colours, picking a light or dark variant by the palette;
 * paints the toolbar's glyph icons; and supplies a dark palette for the whole application when an
 * environment variable asks for it. isDarkPalette is the single test behind every light-or-dark
 * choice. setSkinText writes one colour into three roles of a widget's palette, so the colour
 * matches the palette at the time of the call.
 */
#include "skin.h"

#include <QApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

bool isDarkPalette(const QPalette& palette)
{
    // Lightness runs from 0 to 255, so 128 splits the range in two. The dark palette's window
    // (0x2b, 0x2b, 0x2e) has a lightness of about 44 and counts as dark.
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor skinTextColour(SkinText kind, const QPalette& palette)
{
    const bool dark = isDarkPalette(palette);
    switch (kind) {
    case SkinText::Warning: return dark ? QColor(0xff, 0x8a, 0x80) : QColor(0xa0, 0x00, 0x00);
    case SkinText::Note: return dark ? QColor(0x8a, 0xb4, 0xf8) : QColor(0x00, 0x00, 0x80);
    case SkinText::Good: return dark ? QColor(0x81, 0xc9, 0x95) : QColor(0x00, 0x64, 0x00);
    case SkinText::Heading: return dark ? QColor(0xf2, 0xb8, 0x8c) : QColor(0x5a, 0x1e, 0x12);
    }
    // Reached only for a value outside the four enumerators; it falls back to the palette's own
    // text colour.
    return palette.color(QPalette::WindowText);
}

void setSkinText(QWidget* widget, SkinText kind)
{
    QPalette palette = widget->palette();
    const QColor colour = skinTextColour(kind, palette);
    // Setting a role without a group sets it in every colour group, disabled included. The three
    // roles reach labels, text fields and buttons alike.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

std::vector<ToolbarFace> toolbarFaces()
{
    // The entries are listed in the order the buttons stand, left to right.
    const struct { const char16_t* glyph; const char16_t* label; } faces[] = {
        {u"名", u"宝宝取名"}, {u"析", u"姓名分析"}, {u"命", u"八字分析"}, {u"英", u"英文名字"}, {u"昵", u"宝宝小名"},
        {u"诗", u"诗词起名"}, {u"知", u"起名知识"}, {u"具", u"民俗工具"}, {u"网", u"官方网站"}, {u"关", u"关于我们"},
    };
    std::vector<ToolbarFace> out;
    for (const auto& f : faces) out.push_back({QString::fromUtf16(f.glyph), QString::fromUtf16(f.label)});
    return out;
}

QColor toolbarBandTop() { return QColor(0xb8, 0x2c, 0x1a); }
QColor toolbarBandBottom() { return QColor(0x6e, 0x14, 0x0c); }
QColor toolbarText() { return QColor(0xff, 0xf4, 0xd6); }

QIcon toolbarGlyphIcon(const QString& glyph)
{
    // Drawn at twice the size so it stays sharp at a desktop scale of 2.
    constexpr int kSide = 96;
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The 3 px inset leaves room for the 3 px border pen, half of which falls outside the tile's
    // edge, so the stroke is not clipped.
    const QRectF tile(3, 3, kSide - 6, kSide - 6);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, QColor(0xd9, 0x4a, 0x2b));
    fill.setColorAt(1, QColor(0x9c, 0x22, 0x14));
    p.setPen(QPen(QColor(0xf6, 0xd3, 0x8a), 3));
    p.setBrush(fill);
    p.drawRoundedRect(tile, 18, 18);
    QFont glyphFont = QApplication::font();
    // A 54 px bold glyph fills about three fifths of the 90 px tile.
    glyphFont.setPixelSize(54);
    glyphFont.setBold(true);
    p.setFont(glyphFont);
    p.setPen(toolbarText());
    p.drawText(tile, Qt::AlignCenter, glyph);
    // Painting is finished before the pixmap goes into the icon.
    p.end();
    return QIcon(pixmap);
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2e), base(0x1e, 0x1e, 0x21), text(0xe8, 0xe6, 0xe3);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3e));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x6e, 0xb4));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4e));
    p.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x44));
    p.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x33));
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
    p.setColor(QPalette::Shadow, Qt::black);
    // Set after the all-group colours, so only the disabled group of these three roles turns grey.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

void applyColourSchemeFromEnvironment()
{
    // Compared without regard to case, so "Dark" also switches. Any other value, or no variable,
    // keeps the desktop's palette.
    if (qEnvironmentVariable("JIAMING_COLOR_SCHEME").compare(QLatin1String("dark"), Qt::CaseInsensitive) == 0)
        QApplication::setPalette(darkPalette());
}
