/*
 * Picks element colours from two fixed five-colour tables, the lighter table when isDarkPalette
 * reports a dark palette, and builds chart styles from them. chartStyleFor takes the remaining
 * colours from the palette; paperChartStyle uses fixed ones with the light table. styleOf is the
 * shared step that copies a table and the font into a ChartStyle.
 */
#include "element_colours.h"

#include <array>

namespace {

// 木 green, 火 red, 土 brown, 金 gold, 水 blue: dark enough for text on a light page ...
constexpr std::array<QRgb, 5> kOnLight = {0x1f8a4c, 0xcc2f22, 0x9a6224, 0xb08500, 0x1d5fae};
// ... and light enough on a dark one.
constexpr std::array<QRgb, 5> kOnDark = {0x62d394, 0xff7a6b, 0xdcae74, 0xf2cc55, 0x73b2ff};

ChartStyle styleOf(const std::array<QRgb, 5>& colours, const QFont& font)
{
    ChartStyle style;
    for (size_t e = 0; e < colours.size(); ++e) style.elements[e] = QColor::fromRgb(colours[e]);
    style.font = font;
    return style;
}

}  // namespace

QColor elementColour(int element, const QPalette& palette)
{
    const auto& colours = isDarkPalette(palette) ? kOnDark : kOnLight;
    // The index wraps into 0 … 4, also for negative values: element 7 gives 2, and element −1
    // gives 4 (水).
    return QColor::fromRgb(colours[size_t(((element % 5) + 5) % 5)]);
}

ChartStyle chartStyleFor(const QPalette& palette, const QFont& font)
{
    const bool dark = isDarkPalette(palette);
    ChartStyle style = styleOf(dark ? kOnDark : kOnLight, font);
    style.text = palette.color(QPalette::WindowText);
    style.muted = palette.color(QPalette::PlaceholderText);
    style.line = palette.color(QPalette::Mid);
    style.highlight = palette.color(QPalette::Highlight);
    QColor panel = palette.color(QPalette::Highlight);
    // The panel is the highlight colour made translucent, with alpha 70 of 255 on a dark palette
    // and 40 on a light one.
    panel.setAlpha(dark ? 70 : 40);
    style.panel = panel;
    return style;
}

ChartStyle paperChartStyle(const QFont& font)
{
    ChartStyle style = styleOf(kOnLight, font);
    style.text = Qt::black;
    style.muted = QColor(0x55, 0x55, 0x55);
    style.line = QColor(0x88, 0x88, 0x88);
    style.highlight = QColor(0xb0, 0x30, 0x20);
    style.panel = QColor(0xf6, 0xee, 0xe0);
    return style;
}
