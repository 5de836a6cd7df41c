// A name as a mainland passport spells it: upper case, no tone marks, the surname's syllables joined,
// a blank, the given name's syllables joined; ü is written YU after L and N (LYU, NYUE) and U
// elsewhere (JU, XUE), as the passport rules say.
#pragma once

#include "naming/quality/pinyin_syllable.h"

#include <QString>
#include <QStringList>

// lv 4 → "LYU", zhang 3 → "ZHANG".
QString passportSyllable(const PinyinSyllable& s);
// {"SHAN"}, {"XIONG"} → "SHAN XIONG"; {"ZHU", "GE"}, {"MING"} → "ZHUGE MING".
QString passportSpelling(const QStringList& surname, const QStringList& given);
