// jiaming-dbbuild: builds the five knowledge files from the schema and text sources under db/ and
// the tables the program computes. Run by the build; see db/README.md.
//
//   jiaming-dbbuild DB_DIR OUT_DIR
#include "database_writer.h"
#include "derived_tables.h"
#include "generated_tables.h"
#include "poem_library.h"
#include "tsv_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// The order of this array is the order in which main builds the files.
const char* const kFiles[] = {"dream", "KelFile", "KelBirth", "Tgcode", "Velmora"};

// Reads in binary mode so the schema text reaches execScript unchanged. An unreadable path throws,
// and main reports it with status 1.
std::string readWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void buildFile(const std::string& name, const fs::path& dbDir, const fs::path& outDir)
{
    DatabaseWriter writer((outDir / (name + ".dll")).string());
    // The schema script of this file runs before any rows are inserted.
    writer.execScript(readWholeFile(dbDir / "schema" / (name + ".sql")));
    const fs::path sourcesDir = dbDir / "sources";

    // A file without a sources directory simply gets no hand-written tables.
    std::vector<fs::path> sources;
    if (fs::is_directory(sourcesDir / name))
        for (const auto& entry : fs::directory_iterator(sourcesDir / name))
            if (entry.path().extension() == ".tsv") sources.push_back(entry.path());
    // Sorting by path makes the insert order the same on every run, whatever order
    // directory_iterator yields.
    std::sort(sources.begin(), sources.end());
    for (const auto& source : sources) {
        const TsvTable table = readTsvTable(source.string());
        // The file's stem names its table, so sources/KelBirth/abc.tsv fills table abc.
        writer.insertRows(source.stem().string(), table.columns, table.rows);
    }
    // Only KelBirth carries the poem library. The column list matches the order of the cells
    // readPoemLibrary builds.
    if (name == "KelBirth")
        writer.insertRows("sg", {"d_num", "cd_num", "d_dynasty", "au_num", "d_author", "d_title", "d_nr", "d_rank", "d_coll"},
                          readPoemLibrary(dbDir / "poems"));
    // Generated tables are filtered by their file field, so each lands only in its own knowledge
    // file.
    for (const auto& generated : generatedTables())
        if (generated.file == name) writer.insertRows(generated.table, generated.columns, generated.makeRows());
    BuildContext context{dbDir, outDir, writer};
    // Derived tables are added last, after the sources, the poems and the generated tables.
    addDerivedTables(name, context);
    writer.finish();
}

}  // namespace

int main(int argc, char** argv)
{
    // Anything but exactly two arguments is a usage error, with status 2.
    if (argc != 3) {
        std::cerr << "usage: jiaming-dbbuild DB_DIR OUT_DIR\n";
        return 2;
    }
    try {
        // Creates OUT_DIR and any missing parents. A failure throws and is reported below.
        fs::create_directories(argv[2]);
        // KelFile comes before Velmora: the combination table reads its grades.
        for (const char* name : kFiles) buildFile(name, argv[1], argv[2]);
    } catch (const std::exception& e) {
        // The first exception from any file stops the whole build with status 1. Files already
        // built are left in OUT_DIR.
        std::cerr << "jiaming-dbbuild: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
