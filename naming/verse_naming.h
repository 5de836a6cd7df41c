// One start of naming from the poem library, from the page's inputs to the names: the surname check,
// the elements the chart lacks when the parent asks for them (as the text naming takes them), and the
// search of naming/verse_names.h. The page's library panel and jiaming-cli both run it.
#pragma once

#include "naming/verse_names.h"

#include "data/birth_info.h"
#include "naming/element_source.h"

#include <QList>
#include <QString>

struct VerseNamingInput {
    QString surnameBox;          // as typed; trimmed here
    QString collection;          // a caption of verseCollections(); empty: the whole library
    bool oneCharacter = false;   // "单字名"
    bool matchChart = false;     // "根据八字五行匹配取名"
    BirthInfo birth;             // sex always; the date only with matchChart
    ElementChoice elements;      // which elements matchChart looks for, as the naming page chose
    int count = kVerseNamesShown;
};

struct VerseNamingOutcome {
    QString refusal;             // why nothing was searched, to show; empty when the search ran
    bool unreadable = false;     // a knowledge file could not be read
    QList<VerseName> names;
};

VerseNamingOutcome RunVerseNaming(const VerseNamingInput& in);
