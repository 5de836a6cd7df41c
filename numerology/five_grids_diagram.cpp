/*
 * Turns a surname and given name into the data of the five grids diagram, for a drawing to place.
 * Each part becomes one or two rows: its first character, then either the rest of the part as one
 * row or an added row of 1 stroke. The rows run from the top with the surname's rows first, and
 * surnameRows marks where the two parts meet. Each grid's row span is counted from that point. The
 * grid numbers come from FiveGridsOf on the same stroke counts. The text-only overload looks the
 * strokes up first.
 */
#include "five_grids_diagram.h"

namespace {

// The one or two rows of a part: its first character, then the rest of it (strokes summed), or the
// added 1 for a part of one character. The added 1 stands above a surname and below a given name.
QList<GridDiagramRow> partRows(const QString& part, int first, int rest, bool addedFirst)
{
    const QList<uint> chars = part.toUcs4();
    // The first character is cut by code point, so a character outside the BMP stays whole; an
    // empty part gives empty text.
    const QString firstText = chars.isEmpty() ? QString() : QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.data()), 1);
    // With two or more characters the rest becomes one row carrying the rest's summed strokes, so
    // 诸葛 gives 诸 and then 葛.
    if (chars.size() >= 2)
        return {{firstText, first, false},
                {QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.data()) + 1, chars.size() - 1), rest, false}};
    // A one-character part gets a textless row of 1 stroke, above a surname and below a given
    // name.
    const GridDiagramRow added{QString(), 1, true};
    if (addedFirst) return {added, {firstText, first, false}};
    return {{firstText, first, false}, added};
}

GridDiagramGrid grid(GridKind kind, const char16_t* label, int value, int firstRow, int lastRow)
{
    return {kind, QString::fromUtf16(label), value, firstRow, lastRow, NumberElement(value), NumberClass(value)};
}

}  // namespace

QString luckWord(Luck luck)
{
    switch (luck) {
    case Luck::Lucky: return QStringLiteral("吉");
    case Luck::Mixed: return QStringLiteral("半吉");
    case Luck::Unlucky: return QStringLiteral("凶");
    case Luck::None: break;
    }
    return {};
}

FiveGridsDiagram FiveGridsDiagramOf(const QString& surname, const QString& givenName, const NameStrokes& s)
{
    FiveGridsDiagram d;
    d.values = FiveGridsOf(s);
    d.rows = partRows(surname, s.x1, s.x2, true);
    d.surnameRows = int(d.rows.size());
    d.rows += partRows(givenName, s.m1, s.m2, false);
    // For 李 and 明 the rows are added, 李, 明, added, so surnameRows is 2, lastSurname 1 and last 3.
    // 天格 spans rows 0 to 1, 人格 1 to 2, 地格 2 to 3, and 总格 and 外格 0 to 3.
    const int last = int(d.rows.size()) - 1;
    const int lastSurname = d.surnameRows - 1;
    d.grids = {grid(GridKind::Tian, u"天格", d.values.tian, 0, lastSurname),
               grid(GridKind::Ren, u"人格", d.values.ren, lastSurname, lastSurname + 1),
               grid(GridKind::Di, u"地格", d.values.di, lastSurname + 1, last),
               grid(GridKind::Zong, u"总格", d.values.zong, 0, last),
               grid(GridKind::Wai, u"外格", d.values.wai, 0, last)};
    return d;
}

FiveGridsDiagram FiveGridsDiagramOf(const QString& surname, const QString& givenName)
{
    return FiveGridsDiagramOf(surname, givenName, nameStrokes(surname, givenName));
}
