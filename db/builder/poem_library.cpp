/*
 * Turns the poem collection files into rows for table sg. readPoemLibrary lists the collections in
 * name order, and readCollection parses each one, adding its records to one shared row vector. A
 * record starts at an @ header line and gathers the verse lines that follow into its d_nr cell. It
 * ends at an empty line. Malformed input throws, naming the file and the line.
 */
#include "poem_library.h"

#include "tsv_table.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

constexpr size_t kTextColumn = 6;  // d_nr

// The collection's name: the file name without .txt or .txt.gz.
std::string collectionOf(const std::filesystem::path& path)
{
    std::string name = path.filename().string();
    // Cuts at the first dot, so tangshi.txt and tangshi.txt.gz both give tangshi.
    return name.substr(0, name.find('.'));
}

void readCollection(const std::filesystem::path& path, std::vector<std::vector<Cell>>& rows)
{
    std::istringstream in(readTextFile(path.string()));
    const std::string collection = collectionOf(path);
    const auto fail = [&](int lineNo, const std::string& why) {
        throw std::runtime_error(path.string() + ":" + std::to_string(lineNo) + ": " + why);
    };
    // Points into rows. It is set again right after each push_back, since growing the vector can
    // move the rows.
    std::vector<Cell>* poem = nullptr;  // the record whose verse lines are being read
    // Rows before first come from earlier collections, so only this file's rows are checked at the
    // end.
    const size_t first = rows.size();
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        // Dropping a trailing carriage return makes files with CRLF line endings parse the same
        // way.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            poem = nullptr;
            continue;
        }
        // A # line is skipped as a comment only between poems; inside a poem it is kept as verse.
        if (!poem && line[0] == '#') continue;
        if (line[0] == '@') {
            auto fields = splitTabs(line);
            // "@", d_num, cd_num, d_dynasty, au_num, d_author, d_title, d_rank
            if (fields.size() != 8 || fields[0] != "@") fail(lineNo, "expected @ and seven fields");
            // Fields 1 to 6 fill d_num to d_title. Then come an empty d_nr, d_rank and the
            // collection name, which makes the nine sg columns in order.
            std::vector<Cell> row(fields.begin() + 1, fields.begin() + 7);
            row.push_back(std::string());  // d_nr, filled by the verse lines
            row.push_back(fields[7]);
            row.push_back(collection);
            rows.push_back(std::move(row));
            poem = &rows.back();
            continue;
        }
        // A verse line with no open poem, such as one right after an empty line, is an error.
        if (!poem) fail(lineNo, "verse outside a poem");
        std::string& text = *(*poem)[kTextColumn];
        // Verse lines are joined by newlines, with none before the first line or after the last.
        if (!text.empty()) text += '\n';
        text += line;
    }
    // A header followed at once by an empty line or the end of the file leaves d_nr empty. That is
    // rejected here.
    for (size_t i = first; i < rows.size(); ++i)
        if (rows[i][kTextColumn]->empty()) throw std::runtime_error(path.string() + ": a poem without text");
}

}  // namespace

std::vector<std::vector<Cell>> readPoemLibrary(const std::filesystem::path& dir)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (const std::string name = entry.path().filename().string();
            name.ends_with(".txt") || name.ends_with(".txt.gz"))
            files.push_back(entry.path());
    // Sorting makes the rows come out in the same order on every run, whatever the directory
    // order.
    std::sort(files.begin(), files.end());
    std::vector<std::vector<Cell>> rows;
    for (const auto& file : files) readCollection(file, rows);
    return rows;
}
