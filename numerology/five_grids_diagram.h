// What the five grids diagram shows: the characters of a name in a column with their strokes (and
// the added 1 where a part has one character), the five grids with the rows each one sums, and the
// element and luck of each number. The drawing (naming/drawing/five_grids_drawing.h) only places it.
#pragma once

#include "numerology/five_grids.h"
#include "numerology/luck_numbers.h"

#include <QList>
#include <QString>

struct GridDiagramRow {
    QString text;     // a character, the rest of a part of three or more, or "" for the added 1
    int strokes = 0;  // 1 for the added 1
    bool added = false;
};

struct GridDiagramGrid {
    GridKind kind;
    QString label;   // 天格 人格 地格 总格 外格
    int value = 0;
    int firstRow = 0, lastRow = 0;  // the rows it sums (总格 and 外格 as drawn around the column)
    QString element;  // of the number: 木 火 土 金 水
    Luck luck = Luck::None;
};

struct FiveGridsDiagram {
    QList<GridDiagramRow> rows;     // from the top: the surname, then the given name
    int surnameRows = 0;            // rows of the surname, the added 1 included
    QList<GridDiagramGrid> grids;   // 天格 人格 地格 总格 外格, in that order
    FiveGrids values;
};

// From counts already looked up; surname and given name give the characters' texts.
FiveGridsDiagram FiveGridsDiagramOf(const QString& surname, const QString& givenName, const NameStrokes& strokes);
// Looks the strokes up as nameStrokes does.
FiveGridsDiagram FiveGridsDiagramOf(const QString& surname, const QString& givenName);

// "吉", "半吉", "凶" or "" for a number in no class.
QString luckWord(Luck luck);
