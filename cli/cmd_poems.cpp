// poems, poem-list, poem and poem-names: the poem browser and the poem naming page, headless.
#include "cli/cmd_poems.h"

#include "cli/cmd_quality.h"
#include "cli/options.h"
#include "data/db_error.h"
#include "naming/poem_library.h"
#include "naming/poem_naming.h"
#include "naming/verse_names.h"
#include "naming/verse_pair_score.h"

#include <QFile>
#include <optional>

namespace {

// The shared handler for a DbError in the poem commands. It prefixes the error's message and
// returns kExitFailure.
int unreadable(CliStreams io, const DbError& e)
{
    io.err << "a knowledge file cannot be read: " << e.message() << '\n';
    return kExitFailure;
}

// Takes the value-less switch `--name` out of args; true when it was there.
bool takeSwitch(QStringList& args, const QString& name)
{
    // removeAll drops every copy, so a switch given twice still counts once and leaves nothing
    // behind for parseOptions.
    return args.removeAll(QStringLiteral("--") + name) > 0;
}

// poem-names without a text: the best names of the whole library or of one collection.
int runLibraryPoemNames(const QMap<QString, QString>& options, const char* synopsis, CliStreams io)
{
    // The request is filled field by field. Each invalid field returns a usage message before any
    // knowledge file is touched.
    VerseNameRequest request;
    request.surname = options.value("surname").trimmed();
    // size() counts UTF-16 code units, so a character outside the basic plane counts as two here.
    if (request.surname.isEmpty() || request.surname.size() > 2)
        return usage(io, synopsis, QStringLiteral("--surname must be one or two characters"));
    const QString sex = options.value("sex");
    if (sex != QStringLiteral("男") && sex != QStringLiteral("女")) return usage(io, synopsis, QStringLiteral("--sex must be 男 or 女"));
    request.sex = sex == QStringLiteral("男") ? ChildSex::Boy : ChildSex::Girl;
    // When --length is absent, the value defaults to 双字名.
    const QString length = options.value("length", QStringLiteral("双字名"));
    if (length != QStringLiteral("双字名") && length != QStringLiteral("单字名"))
        return usage(io, synopsis, QStringLiteral("--length must be 双字名 or 单字名"));
    request.oneCharacter = length == QStringLiteral("单字名");
    // When no collection matches the value, the error lists the caption of every collection from
    // verseCollections(), separated by spaces.
    const auto collection = verseCollectionNamed(options.value("collection"));
    if (!collection) {
        QStringList captions;
        for (const VerseCollection& c : verseCollections()) captions << c.caption;
        return usage(io, synopsis, QStringLiteral("--collection must be one of ") + captions.join(u' '));
    }
    request.collection = *collection;
    // --recommend is required on this path (runPoemNames checks it is present), and
    // recommendCountOf rejects values below 1.
    const auto n = recommendCountOf(options.value("recommend"));
    if (!n) return usage(io, synopsis, n.error());
    request.count = *n;
    try {
        // The verse pairs are judged on the finished request before the names are drawn. Both
        // calls sit in the try, so a DbError from either ends in unreadable().
        judgeVersePairs(request);
        for (const VerseName& name : recommendVerseNames(request)) io.out << verseNameLine(request.surname, name) << '\n';
    } catch (const DbError& e) {
        return unreadable(io, e);
    }
    return kExitOk;
}

}  // namespace

// Flattens the dynasty/author tree into one line per author: dynasty name, author name, author
// number. A missing --search is passed as an empty string.
int runPoems(const QStringList& args, CliStreams io)
{
    const auto options = parseOptions(args, {"search"});
    if (!options) return usage(io, "poems [--search TEXT]", options.error());
    try {
        for (const PoemDynasty& dynasty : BuildPoemTree(options->value("search").trimmed()))
            for (const PoemAuthor& author : dynasty.authors)
                io.out << dynasty.name << '\t' << author.name << '\t' << author.number << '\n';
    } catch (const DbError& e) {
        return unreadable(io, e);
    }
    return kExitOk;
}

int runPoemList(const QStringList& args, CliStreams io)
{
    const char* synopsis = "poem-list --author N [--search TEXT]";
    const auto options = parseOptions(args, {"author", "search"});
    if (!options) return usage(io, synopsis, options.error());
    // --author must parse as an integer. Whether that author exists is known only after the lookup
    // below.
    const auto author = integer(options->value("author"));
    if (!author) return usage(io, synopsis, QStringLiteral("--author must be an integer"));
    try {
        const QString search = options->value("search").trimmed();
        // The search text is trimmed before it filters the author's poems.
        const QList<PoemEntry> poems = AuthorPoems(*author, search);
        // Every author of the tree has poems; none at all means there is no such author.
        if (poems.isEmpty() && search.isEmpty()) return usage(io, synopsis, QStringLiteral("no author %1").arg(*author));
        for (const PoemEntry& poem : poems) io.out << poem.number << '\t' << poem.title << '\n';
    } catch (const DbError& e) {
        return unreadable(io, e);
    }
    return kExitOk;
}

// Prints a header with the total count and the page number, then one line per hit: number,
// dynasty, author, title and matching line.
int runPoemSearch(const QStringList& args, CliStreams io)
{
    const char* synopsis = "poem-search --text TEXT [--page N]";
    const auto options = parseOptions(args, {"text", "page"});
    if (!options) return usage(io, synopsis, options.error());
    // The page defaults to 1 and must be at least 1.
    const auto page = integer(options->value("page", QStringLiteral("1")));
    if (!page || *page < 1) return usage(io, synopsis, QStringLiteral("--page must be a number from 1"));
    // The blank check uses the trimmed text, but the text is passed to SearchPoems untrimmed.
    if (options->value("text").trimmed().isEmpty()) return usage(io, synopsis, QStringLiteral("--text must not be empty"));
    try {
        // The user counts pages from 1, while SearchPoems takes an index from 0. "--page 3" asks
        // for index 2, with kPoemSearchPageSize hits per page.
        const PoemSearchPage found = SearchPoems(options->value("text"), *page - 1, kPoemSearchPageSize);
        io.out << QStringLiteral("共%1首，第%2页").arg(found.total).arg(*page) << '\n';
        for (const PoemHit& hit : found.hits)
            io.out << hit.number << '\t' << hit.dynasty << '\t' << hit.author << '\t' << hit.title << '\t' << hit.line << '\n';
    } catch (const DbError& e) {
        return unreadable(io, e);
    }
    return kExitOk;
}

// Prints the text of one poem. An empty text is treated as "no such poem", with kExitUsage.
int runPoem(const QStringList& args, CliStreams io)
{
    const char* synopsis = "poem --id N";
    const auto options = parseOptions(args, {"id"});
    if (!options) return usage(io, synopsis, options.error());
    const auto id = integer(options->value("id"));
    if (!id) return usage(io, synopsis, QStringLiteral("--id must be an integer"));
    try {
        const QString text = PoemText(*id);
        if (text.isEmpty()) {
            io.err << "no poem " << *id << '\n';
            return kExitUsage;
        }
        io.out << text << '\n';
    } catch (const DbError& e) {
        return unreadable(io, e);
    }
    return kExitOk;
}

// Has two forms. Without a text, names come from the poem library (runLibraryPoemNames). With
// --text or --text-file, the user's text is named through RunPoemNaming. The text form either
// lists every name or, with --recommend, passes them through printRecommended.
int runPoemNames(const QStringList& arguments, CliStreams io)
{
    const char* synopsis = "poem-names --surname S --sex 男|女 [--length 双字名|单字名] (--text TEXT | --text-file F) "
                           "[--bazi --calendar 公历|农历 --year Y --month M --day D --hour H --minute MI] [--source | --recommend N]\n"
                           "       poem-names --surname S --sex 男|女 [--length 双字名|单字名] [--collection C] --recommend N";
    // The value-less switches are taken out of a copy first, so parseOptions sees only name-value
    // options.
    QStringList args = arguments;
    const bool bazi = takeSwitch(args, QStringLiteral("bazi"));
    const bool withSource = takeSwitch(args, QStringLiteral("source"));
    const auto options = parseOptions(args, {"surname", "sex", "length", "text", "text-file", "calendar", "year",
                                             "month", "day", "hour", "minute", "recommend", "collection"});
    if (!options) return usage(io, synopsis, options.error());
    // Without a text the names come from the poem library.
    if (!options->contains("text") && !options->contains("text-file")) {
        // The library form rejects --bazi and --source and needs a count.
        if (!options->contains("recommend") || bazi || withSource)
            return usage(io, synopsis, QStringLiteral("names from the library take --recommend N, without --bazi and --source"));
        return runLibraryPoemNames(*options, synopsis, io);
    }
    // From here on at least one of --text and --text-file is present.
    if (options->contains("collection")) return usage(io, synopsis, QStringLiteral("--collection takes no text"));
    std::optional<int> recommend;
    if (options->contains("recommend")) {
        // --source annotates every listed line, so it cannot be combined with a recommended
        // subset.
        if (withSource) return usage(io, synopsis, QStringLiteral("--source and --recommend exclude each other"));
        const auto n = recommendCountOf(options->value("recommend"));
        if (!n) return usage(io, synopsis, n.error());
        recommend = *n;
    }
    // The birth options are checked before sex and length, so a birth fault is reported first.
    if (const QString fault = birthOptionsFault(*options); !fault.isEmpty()) return usage(io, synopsis, fault);

    PoemNamingInput in;
    in.surnameBox = options->value("surname");
    // b refers into in.birth, so every assignment to b below fills the naming input.
    BirthInfo& b = in.birth;
    b.sex = options->value("sex");
    if (b.sex != QStringLiteral("男") && b.sex != QStringLiteral("女"))
        return usage(io, synopsis, QStringLiteral("--sex must be 男 or 女"));
    const QString length = options->value("length", QStringLiteral("双字名"));
    if (length != QStringLiteral("双字名") && length != QStringLiteral("单字名"))
        return usage(io, synopsis, QStringLiteral("--length must be 双字名 or 单字名"));
    in.oneCharacter = length == QStringLiteral("单字名");
    // The library branch has already handled the case of neither option, so this equality only
    // rejects both given together.
    if (options->contains("text") == options->contains("text-file"))
        return usage(io, synopsis, QStringLiteral("give one of --text and --text-file"));
    if (options->contains("text-file")) {
        // The whole file is read and decoded as UTF-8. If it cannot be opened, the command fails
        // with kExitUsage.
        QFile file(options->value("text-file"));
        if (!file.open(QIODevice::ReadOnly)) return usage(io, synopsis, QStringLiteral("cannot read %1").arg(file.fileName()));
        in.text = QString::fromUtf8(file.readAll());
    } else {
        in.text = options->value("text");
    }
    in.matchChart = bazi;
    // Each birth option falls back to the field's current value in BirthInfo, so an absent option
    // keeps that default.
    b.calendarKind = options->value("calendar", b.calendarKind);
    if (b.calendarKind != QStringLiteral("公历") && b.calendarKind != QStringLiteral("农历"))
        return usage(io, synopsis, QStringLiteral("--calendar must be 公历 or 农历"));
    b.year = options->value("year", b.year);
    b.month = options->value("month", b.month);
    b.day = options->value("day", b.day);
    b.hour = options->value("hour", b.hour);
    // A bare hour number stands for its hour item, as "12" for "午 12".
    if (const auto hour = integer(b.hour); hour && *hour >= 0 && *hour < 24) b.hour = hourItems().value(*hour);
    b.minute = options->value("minute", b.minute);

    // Refused input exits with kExitUsage. Abandoned and NoName exit with kExitFailure. Only
    // Listed goes on to print.
    const PoemNamingOutcome outcome = RunPoemNaming(in);
    switch (outcome.end) {
    case PoemNamingEnd::Refused:
        io.err << outcome.message << '\n';
        return kExitUsage;
    case PoemNamingEnd::Abandoned:
        io.err << "a knowledge file cannot be read; no names\n";
        return kExitFailure;
    case PoemNamingEnd::NoName:
        io.err << NoPoemNameMessage() << '\n';
        return kExitFailure;
    case PoemNamingEnd::Listed:
        break;
    }
    const PoemNames& names = outcome.names;
    if (recommend) {
        // The lambdas capture names by reference. This is valid because printRecommended returns
        // before outcome goes out of scope.
        NameCandidates candidates;
        candidates.count = names.size();
        candidates.given = [&](int i) { return names.givenName(i); };
        candidates.score = [&](int i) { return names.score(i); };
        candidates.line = [&](int i) { return names.line(i); };
        // The surname is trimmed here, and no extra characters are passed.
        return printRecommended(io, in.surnameBox.trimmed(), b.sex == QStringLiteral("男") ? ChildSex::Boy : ChildSex::Girl,
                                QString(), candidates, *recommend);
    }
    // Lists every name line in the order of names. With --source, each line gets a tab and the
    // source found in the text for its given name.
    for (int i = 0; i < names.size(); ++i) {
        io.out << names.line(i);
        if (withSource) io.out << '\t' << PoemNameSource(in.text, names.givenName(i));
        io.out << '\n';
    }
    return kExitOk;
}
