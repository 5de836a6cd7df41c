/*
 * Runs the quality command: it checks a surname and given name and prints the judgement of a
 * QualityJudge either as text lines or as a single JSON line. The JSON line also carries the pair
 * verdict, the shortlist share and a recommendation tier. It also provides two helpers used by the
 * poem command's recommendations: recommendCountOf validates a --recommend count, and
 * printRecommended turns name candidates into ranked lines. runQuality and printRecommended both
 * report a DbError on stderr and return kExitFailure.
 */
#include "cli/cmd_quality.h"

#include "cli/options.h"
#include "cli/script_forms.h"
#include "data/db_error.h"
#include "naming/quality/judge.h"
#include "naming/quality/pairs.h"
#include "naming/recommended_names.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

namespace {

// One synopsis string is shared by every usage error of runQuality.
const char* const kQualityUsage = "quality --surname S --given G [--sex 男|女] [--json]";

// Han characters only, from one to `most`.
bool isHanText(const QString& text, int most)
{
    // toUcs4 counts a surrogate pair as one character. An empty text fails, and so does any
    // non-Han code point; with most = 2, a three-character surname is refused.
    const QList<uint> cps = text.toUcs4();
    if (cps.isEmpty() || cps.size() > most) return false;
    for (uint cp : cps)
        if (QChar::script(char32_t(cp)) != QChar::Script_Han) return false;
    return true;
}

// The judgement as one object: score, findings (check, passed, sentence), characters (character,
// pinyin, gloss).
QJsonObject qualityJson(const QualityJudgement& j)
{
    QJsonArray findings, characters;
    for (const QualityFinding& f : j.findings)
        findings.append(QJsonObject{{"check", qualityCheckName(f.check)}, {"passed", f.passed}, {"sentence", f.sentence}});
    for (const CharacterNote& c : j.characters)
        characters.append(QJsonObject{{"character", c.character}, {"pinyin", c.pinyin}, {"gloss", c.gloss}});
    return {{"score", j.score}, {"findings", findings}, {"characters", characters}};
}

}  // namespace

int runQuality(const QStringList& arguments, CliStreams io)
{
    QStringList args = arguments;
    // Every --json is removed before parseOptions, which is given only surname, given and sex.
    const bool json = args.removeAll(QStringLiteral("--json")) > 0;
    const auto options = parseOptions(args, {"surname", "given", "sex"});
    if (!options) return usage(io, kQualityUsage, options.error());
    const QString surname = options->value("surname").trimmed(), given = options->value("given").trimmed();
    if (!isHanText(surname, 2)) return usage(io, kQualityUsage, QStringLiteral("--surname takes one or two Chinese characters"));
    if (!isHanText(given, 3)) return usage(io, kQualityUsage, QStringLiteral("--given takes one to three Chinese characters"));
    // When --sex is absent, sex stays empty and the judge receives no sex.
    std::optional<ChildSex> sex;
    if (options->contains("sex")) {
        const QString s = options->value("sex").trimmed();
        if (s == QStringLiteral("男")) sex = ChildSex::Boy;
        else if (s == QStringLiteral("女")) sex = ChildSex::Girl;
        else return usage(io, kQualityUsage, QStringLiteral("--sex must be 男 or 女"));
    }
    try {
        // The judge is built for the full name but judges the given name only.
        const QualityJudge judge = QualityJudge::forName(surname, given, sex);
        const QualityJudgement j = judge.judge(given);
        if (json) {
            QJsonObject answer = qualityJson(j);
            const PairVerdict pair = PairJudge(judge).judge(given);
            answer.insert(QStringLiteral("pair"), pairFindingLine(pair));
            // What places the name in a recommended list: the share of parents expected to shortlist
            // it and its tier (0 for a name kept out of the lists).
            answer.insert(QStringLiteral("shortlistShare"), std::round(pair.shortlistShare * 1000) / 1000);
            const QualityAssessment a = judge.assess(given);
            // A name gets tier 0 when the pair is unfit or the assessment is not recommendable.
            // Only otherwise is recommendationTier asked.
            answer.insert(QStringLiteral("tier"), pair.unfit || !a.recommendable() ? 0 : recommendationTier(a.score, pair));
            io.out << jsonLine(answer) << '\n';
            return kExitOk;
        }
        // The text form prints the score, one line per check, the passport spelling, one line per
        // character, and the pair finding last.
        io.out << QStringLiteral("音形义评分: %1分").arg(j.score) << '\n';
        for (const QualityFinding& f : j.findings)
            io.out << qualityCheckName(f.check) << '\t' << (f.passed ? QStringLiteral("通过") : QStringLiteral("注意")) << '\t'
                   << f.sentence << '\n';
        io.out << QStringLiteral("护照拼写") << '\t' << j.passport << '\n';
        for (const CharacterNote& c : j.characters) io.out << c.character << '\t' << c.pinyin << '\t' << c.gloss << '\n';
        io.out << pairFindingLine(PairJudge(judge).judge(given)) << '\n';
    } catch (const DbError& e) {
        io.err << e.message() << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

// Accepts only integers of at least 1. "0" and "x" both get the same message, and "5" gives 5.
Expected<int, QString> recommendCountOf(const QString& text)
{
    const auto n = integer(text);
    if (!n || *n < 1) return unexpected(QStringLiteral("--recommend must be a number from 1"));
    return *n;
}

// Builds a search judge from surname, sex and extra characters, then prints the names
// recommendNames picks from the candidates, at most count of them. Each line is the candidate's
// line, a tab and its quality score. The reason follows after another tab only when it is not
// empty.
int printRecommended(CliStreams io, const QString& surname, std::optional<ChildSex> sex, const QString& extraCharacters,
                     const NameCandidates& candidates, int count)
{
    try {
        const QualityJudge judge = QualityJudge::forSearch(surname, sex, extraCharacters);
        for (const RecommendedName& name : recommendNames(judge, candidates, count)) {
            io.out << name.line << '\t' << QStringLiteral("音形义%1分").arg(name.quality)
                   << (name.why.isEmpty() ? QString() : u'\t' + name.why) << '\n';
        }
    } catch (const DbError& e) {
        io.err << e.message() << '\n';
        return kExitFailure;
    }
    return kExitOk;
}
