// What the idiom mode shows beside each name: the idiom of the list that the name is taken from and
// the meaning of its characters in our own glosses, so that a parent sees why the name was offered.
#pragma once

#include "naming/idiom_list.h"

#include <QString>
#include <QStringList>
#include <functional>

// The idiom that best carries a given name: the first of the list holding every character of it,
// else the first holding its first character, else the first holding any; empty when none does.
QString idiomOfName(const QString& givenName, const QStringList& lines = idiomLines());

// The gloss of one character, or empty when there is none.
using GlossOf = std::function<QString(const QString& zi)>;

// "梓：故乡，乔木；宸：帝王居所": each distinct character with its gloss; characters without one are
// left out.
QString meaningOfName(const QString& givenName, const GlossOf& glossOf);

// A gloss lookup over the knowledge file that remembers what it has read, for one page of rows.
// Quiet: a table that cannot be read gives empty glosses.
GlossOf cachedGlossLookup();
