// The programs find their knowledge files beside themselves, wherever the folder is moved.
#include "tests/support/fixture_db.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The knowledge files copied into each installation; dbinfo reports the tables of each one.
const char* const kKnowledgeFiles[] = {"dream.dll", "KelFile.dll", "KelBirth.dll", "Tgcode.dll", "Velmora.dll"};

// A copy of build/bin with the given programs and all five knowledge files, in a folder whose name
// has a blank, a percent sign and Chinese characters.
QString copyInstallation(const QTemporaryDir& dir, const QStringList& programs)
{
    const QDir from(builtDatabaseDir());
    // The result of mkdir is not checked here; a failure shows up as failed copies below.
    QDir(dir.path()).mkdir("嘉 名%20");
    const QDir to(QDir(dir.path()).filePath("嘉 名%20"));
    QStringList files = programs;
    for (const char* f : kKnowledgeFiles) files << f;
    for (const QString& f : files) {
        EXPECT_TRUE(QFile::copy(from.filePath(f), to.filePath(f))) << f.toStdString();
        // Only the programs are made executable, with owner read and execute permission.
        if (programs.contains(f)) QFile(to.filePath(f)).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    return to.path();
}

// The exit status and the decoded output streams of one run of the copied program.
struct CliRun {
    int status;
    QString out, err;
};

CliRun runIn(const QString& folder, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(QDir::tempPath());  // never the program's own folder
    // The program is started by its absolute path inside the copied folder. It must locate its
    // files from its own location, since the working directory is elsewhere.
    p.start(QDir(folder).filePath("jiaming-cli"), args);
    p.waitForFinished(30000);
    // Both streams are decoded as UTF-8.
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

TEST(Relocation, DbInfoListsEveryTableFromAMovedFolder)
{
    QTemporaryDir dir;
    const QString folder = copyInstallation(dir, {"jiaming-cli"});
    const CliRun run = runIn(folder, {"dbinfo"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The expected file-and-table pairs, in the exact order dbinfo must print them.
    const QStringList tables = {
        "dream.dll\tchenggu1", "dream.dll\tchenggu2", "dream.dll\tchenggu3", "dream.dll\tchenggu4",
        "dream.dll\tchenggu", "dream.dll\tshouji", "KelFile.dll\t81", "KelFile.dll\tsancai",
        "KelFile.dll\tsancai2009", "KelBirth.dll\tNoter", "KelBirth.dll\thuangdao", "KelBirth.dll\tsg",
        // the poem search index and its own tables, and the lists of poem naming
        "KelBirth.dll\tsg_search", "KelBirth.dll\tsg_search_data", "KelBirth.dll\tsg_search_idx",
        "KelBirth.dll\tsg_search_docsize", "KelBirth.dll\tsg_search_config", "KelBirth.dll\tverse_function_char",
        "KelBirth.dll\tverse_word", "KelBirth.dll\tverse_sad_char", "KelBirth.dll\tverse_proper_word",
        "KelBirth.dll\tverse_unfit_word", "KelBirth.dll\tverse_gloss",
        "Tgcode.dll\thzwh", "Tgcode.dll\tjiazi", "Tgcode.dll\tShishen", "Tgcode.dll\tJQ", "Tgcode.dll\tplaces", "Velmora.dll\tword",
        "Velmora.dll\tzh", "Velmora.dll\till_sound", "Velmora.dll\teveryday_sound", "Velmora.dll\tchar_jyutping",
        "Velmora.dll\tcantonese_ill_word", "Velmora.dll\tenglish_word", "Velmora.dll\tenglish_embarrassing",
        "Velmora.dll\tinitials_teased", "Velmora.dll\tchar_gloss", "Velmora.dll\tpopular_name",
        "Velmora.dll\tchar_level", "Velmora.dll\teveryday_word", "Velmora.dll\tname_place",
        "Velmora.dll\tname_pair", "Velmora.dll\tchar_review", "Velmora.dll\tname_review", "Velmora.dll\tname_vote",
        "Velmora.dll\tsurname_word", "Velmora.dll\tsurname_radical", "Velmora.dll\tfamous_name"};
    QStringList listed;
    // Only the first two tab fields of each line, the file and the table, are compared; any
    // further columns are free.
    for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts)) listed << line.section('\t', 0, 1);
    EXPECT_EQ(listed, tables);
}

TEST(Relocation, AMissingFileIsReportedWithStatusOne)
{
    QTemporaryDir dir;
    const QString folder = copyInstallation(dir, {"jiaming-cli"});
    // Deletes one knowledge file before the run, so dbinfo must report it and still list the rest.
    QFile::remove(QDir(folder).filePath("Tgcode.dll"));
    const CliRun run = runIn(folder, {"dbinfo"});
    // A missing file gives status 1, distinct from the usage status 2 used for bad commands.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("Tgcode.dll")) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Velmora.dll\tword")) << "the other files are still listed";
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("Tgcode.dll"))) << "a missing file is never created";
}

TEST(Relocation, UnknownCommandsAndHelp)
{
    QTemporaryDir dir;
    const QString folder = copyInstallation(dir, {"jiaming-cli"});
    EXPECT_EQ(runIn(folder, {"--help"}).status, 0);
    EXPECT_TRUE(runIn(folder, {"--version"}).out.startsWith("jiaming-cli "));
    // An unknown command exits with the usage status 2.
    EXPECT_EQ(runIn(folder, {"no-such-command"}).status, 2);
}

TEST(Relocation, TheWindowStartsAndStaysUpWithoutItsFiles)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    // Only the window program is copied, without any knowledge files beside it.
    ASSERT_TRUE(QFile::copy(QDir(builtDatabaseDir()).filePath("jiaming"), QDir(folder).filePath("jiaming")));
    QFile(QDir(folder).filePath("jiaming")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window program start without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QDir(folder).filePath("jiaming"), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    // If waitForFinished returns false after 1.5 seconds, the program is still running; it is then
    // killed.
    EXPECT_FALSE(p.waitForFinished(1500)) << "the program ended by itself: " << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished(5000);
}
