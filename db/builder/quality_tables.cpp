#include "quality_tables.h"

#include "tsv_table.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// The rows of a headerless file, plain or gzip-compressed. The last field may be empty (a gloss
// without a mark), so a row one field short counts as ending in an empty field; any other count is
// an error.
std::vector<std::vector<Cell>> readRows(const fs::path& path, size_t columns)
{
    std::istringstream in(readTextFile(path.string()));
    std::vector<std::vector<Cell>> rows;
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto fields = splitTabs(line);
        if (fields.size() == columns - 1) fields.emplace_back();  // an empty last field
        if (fields.size() != columns)
            throw std::runtime_error(path.string() + ":" + std::to_string(lineNo) + ": expected " +
                                     std::to_string(columns) + " fields, found " + std::to_string(fields.size()));
        rows.emplace_back(fields.begin(), fields.end());
    }
    return rows;
}

// The files of dir whose names start with prefix and end in .tsv, in name order.
std::vector<fs::path> filesOf(const fs::path& dir, const std::string& prefix)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && entry.path().extension() == ".tsv") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void insertFiles(BuildContext& context, const std::string& prefix, const std::string& table,
                 const std::vector<std::string>& columns)
{
    for (const fs::path& file : filesOf(context.dbDir / "quality", prefix))
        context.current.insertRows(table, columns, readRows(file, columns.size()));
}

// The ill-sounding words: the hand lists have word, pinyin and kind; the dictionary's list adds our
// reason and the word's count in everyday use.
void insertIllSounds(BuildContext& context)
{
    const std::vector<std::string> hand = {"word", "pinyin", "kind", "reason"};
    const std::vector<std::string> dictionary = {"word", "pinyin", "kind", "reason", "frequency"};
    for (const fs::path& file : filesOf(context.dbDir / "quality", "ill_sounds_")) {
        const bool fromDictionary = file.filename() == "ill_sounds_dictionary.tsv";
        const auto& columns = fromDictionary ? dictionary : hand;
        context.current.insertRows("ill_sound", columns, readRows(file, columns.size()));
    }
}

// The project's own list of popular given names (db/dict/popular_given_names.txt): a sex, a tab
// and names separated by blanks on each line. Its rows carry no year and no rank.
std::vector<std::vector<Cell>> projectPopularNames(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<std::vector<Cell>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string sex = line.substr(0, tab);
        size_t start = tab + 1;
        while (start < line.size()) {
            size_t end = line.find(' ', start);
            if (end == std::string::npos) end = line.size();
            std::string name = line.substr(start, end - start);
            if (!name.empty() && name.back() == '\r') name.pop_back();
            if (!name.empty()) rows.push_back({std::nullopt, sex, std::nullopt, name});
            start = end + 1;
        }
    }
    return rows;
}

}  // namespace

void addQualityTables(BuildContext& context)
{
    insertIllSounds(context);
    insertFiles(context, "everyday_sounds", "everyday_sound", {"word", "pinyin", "negative"});
    insertFiles(context, "char_jyutping", "char_jyutping", {"zi", "jyutping"});
    insertFiles(context, "cantonese_ill_words", "cantonese_ill_word", {"word", "jyutping", "kind", "reason"});
    insertFiles(context, "english_words", "english_word", {"word"});
    insertFiles(context, "english_embarrassing", "english_embarrassing", {"word", "how", "reason"});
    insertFiles(context, "initials_teased", "initials_teased", {"initials", "reading", "serious"});
    insertFiles(context, "char_glosses_", "char_gloss", {"zi", "gloss", "meaning_class", "mark"});
    insertFiles(context, "popular_names", "popular_name", {"year", "sex", "rank", "name"});
    insertFiles(context, "char_levels", "char_level", {"zi", "level", "common", "strokes", "radical", "dated"});
    insertFiles(context, "everyday_words", "everyday_word", {"word", "frequency"});
    insertFiles(context, "name_places", "name_place", {"zi", "first", "second"});
    insertFiles(context, "char_review", "char_review", {"zi", "kind", "reason"});
    insertFiles(context, "name_review", "name_review", {"given", "sex", "grade", "reason"});
    insertFiles(context, "name_votes", "name_vote", {"given", "sex", "readings", "shortlisted"});
    insertFiles(context, "surname_words", "surname_word", {"surname", "sounds_like", "comic_heads", "reason"});
    insertFiles(context, "surname_radicals", "surname_radical", {"surname", "radical", "reason"});
    insertFiles(context, "famous_names", "famous_name", {"surname", "given"});
    context.current.insertRows("name_pair", {"pair", "names", "recent", "words", "phrases", "verses", "source"},
                               readRows(context.dbDir / "quality" / "name_pairs.tsv.gz", 7));
    context.current.insertRows("popular_name", {"year", "sex", "rank", "name"},
                               projectPopularNames(context.dbDir / "dict" / "popular_given_names.txt"));
}
