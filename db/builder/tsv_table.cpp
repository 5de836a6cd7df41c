/*
 * Reads the builder's text sources. readTextFile loads a whole file, gzip-compressed or not.
 * splitTabs cuts a line into fields. readTsvTable parses a table with a header into column names
 * and rows. In such a table the first line that is not blank or a comment is the header, every
 * later data line must have as many fields, and a field of exactly \N becomes a null cell.
 */
#include "tsv_table.h"

#include <fstream>
#include <stdexcept>
#include <zlib.h>

std::string readTextFile(const std::string& path)
{
    // gzread passes a file that is not compressed through unchanged, so one loop reads both kinds.
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) throw std::runtime_error("cannot read " + path);
    gzbuffer(file, 1 << 17);
    std::string text;
    char buffer[1 << 16];
    int n = 0;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
    // n is checked after the loop to tell an error from a normal end. The file is closed before
    // the throw.
    const bool failed = n < 0;
    gzclose(file);
    if (failed) throw std::runtime_error("cannot decompress " + path);
    return text;
}

std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        // Every tab ends a field. So "a", tab, tab, "b" gives three fields with an empty one in
        // the middle, a trailing tab gives an empty last field, and an empty line gives one empty
        // field.
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

TsvTable readTsvTable(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    TsvTable table;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto fields = splitTabs(line);
        // The first line that is not blank or a comment becomes the header. It sets the field
        // count every later row must match.
        if (table.columns.empty()) {
            table.columns = std::move(fields);
            continue;
        }
        if (fields.size() != table.columns.size())
            throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": expected " +
                                     std::to_string(table.columns.size()) + " fields, found " +
                                     std::to_string(fields.size()));
        std::vector<std::optional<std::string>> row;
        row.reserve(fields.size());
        // Only the exact text \N becomes null; an empty field stays an empty string.
        for (auto& f : fields) row.push_back(f == "\\N" ? std::nullopt : std::optional<std::string>(std::move(f)));
        table.rows.push_back(std::move(row));
    }
    // A file holding only blank or comment lines has no header and is rejected, not read as an
    // empty table.
    if (table.columns.empty()) throw std::runtime_error(path + ": no header line");
    return table;
}
