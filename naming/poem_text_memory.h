// The poem library's authors, titles and texts held in memory in fame order, for the browser's search
// by a word of one or two characters: the trigram index of sg_search cannot hold a word shorter than
// three characters, and reading the poems from the file for each search costs some 75 ms. Here the
// text is read once (about 8 MB of UTF-16) and a search walks one buffer with QStringView::indexOf,
// jumping to the next poem at each hit.
#pragma once

#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

class PoemTextMemory {
public:
    // The texts of the current KelBirth.dll, read on first use and kept while the file stays the same.
    // Throws DbError.
    static std::shared_ptr<const PoemTextMemory> current();
    // Reads the texts afresh: what the first search after a start pays. Throws DbError.
    static std::shared_ptr<const PoemTextMemory> read();

    // The poems (sg.d_num) whose author, title or text holds the word literally, best known first
    // (d_rank, then d_num). A word never matches across two fields.
    std::vector<int> poemsWith(QStringView word) const;

private:
    QString text_;                 // each poem: author \0 title \0 text \0, in fame order
    std::vector<qsizetype> ends_;  // where each poem's part of text_ ends
    std::vector<int> numbers_;     // its d_num
};
