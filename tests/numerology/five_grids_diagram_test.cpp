// The five grids diagram: the rows each grid spans add up to its number, the added 1 stands where
// a part has one character, and each number carries its element and luck.
#include "numerology/five_grids_diagram.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

QString str(const char* utf8) { return QString::fromUtf8(utf8); }

// Renders each row as its text and stroke count, or "+1" for an added row, joined by spaces. For
// example, 李明华 gives "+1 李7 明8 华14".
QString rowTexts(const FiveGridsDiagram& d)
{
    QStringList texts;
    for (const GridDiagramRow& r : d.rows) texts << (r.added ? QStringLiteral("+1") : r.text + QString::number(r.strokes));
    return texts.join(u' ');
}

}  // namespace

TEST(FiveGridsDiagram, TheRowsOfEachGridAddUpToItsNumber)
{
    // As the cases show, NameStrokes gives the first and second surname strokes, the first given
    // strokes and the strokes of the rest of the given name, then whether each part has two
    // characters. In the last case, 华云 is one row of 26 strokes.
    const struct { const char* surname; const char* given; NameStrokes s; const char* rows; int surnameRows; const char* why; } cases[] = {
        {"李", "明华", {7, 0, 8, 14, false, true}, "+1 李7 明8 华14", 2, "the added 1 above a single surname"},
        {"欧阳", "明", {15, 17, 8, 0, true, false}, "欧15 阳17 明8 +1", 2, "the added 1 below a single given name"},
        {"李", "明", {7, 0, 8, 0, false, false}, "+1 李7 明8 +1", 2, "both parts single"},
        {"欧阳", "明华", {15, 17, 8, 14, true, true}, "欧15 阳17 明8 华14", 2, "both parts double: no added 1"},
        {"李", "明华云", {7, 0, 8, 26, false, true}, "+1 李7 明8 华云26", 2, "the rest of a long given name is one row"},
    };
    for (const auto& c : cases) {
        const FiveGridsDiagram d = FiveGridsDiagramOf(str(c.surname), str(c.given), c.s);
        EXPECT_EQ(rowTexts(d), str(c.rows)) << c.why;
        EXPECT_EQ(d.surnameRows, c.surnameRows) << c.why;
        ASSERT_EQ(d.grids.size(), 5) << c.why;
        int characters = 0;
        // Only real character rows add strokes to the total. For 李明华 the total is 7 + 8 + 14 = 29,
        // which 总格 must equal.
        for (const GridDiagramRow& r : d.rows) characters += r.added ? 0 : r.strokes;
        for (const GridDiagramGrid& g : d.grids) {
            EXPECT_EQ(g.value, d.values.byKind(g.kind)) << c.why << " " << g.label.toStdString();
            EXPECT_EQ(g.element, NumberElement(g.value)) << c.why;
            if (g.kind == GridKind::Zong) {
                EXPECT_EQ(g.value, characters) << c.why;
            } else if (g.kind != GridKind::Wai) {
                int sum = 0;
                for (int r = g.firstRow; r <= g.lastRow; ++r) sum += d.rows[r].strokes;
                EXPECT_EQ(g.value, sum) << c.why << " " << g.label.toStdString();
            }
        }
        // grids[1] is 人格, and surnameRows indexes the first given row. For single-surname 李, rows
        // 1 and 2 are 李 and 明, so 人格 = 7 + 8 = 15.
        EXPECT_EQ(d.grids[1].lastRow, d.surnameRows) << "人格 joins the last surname row and the first given row";
    }
}

TEST(FiveGridsDiagram, LooksTheStrokesUp)
{
    BuiltDbs dbs;
    // With no NameStrokes passed, the strokes are looked up, and the grid values must match
    // FiveGridsOf for the same name.
    const FiveGridsDiagram d = FiveGridsDiagramOf(str("王"), str("明华"));
    EXPECT_EQ(d.values, FiveGridsOf(str("王"), str("明华")));
    EXPECT_EQ(d.rows[1].text, str("王"));
    // Row 1 holds 王 because row 0 is the added 1 above a single surname.
    EXPECT_EQ(d.rows[1].strokes, 4);
    // luckWord gives an empty word exactly when the luck is None.
    EXPECT_EQ(luckWord(d.grids[1].luck).isEmpty(), d.grids[1].luck == Luck::None);
}
