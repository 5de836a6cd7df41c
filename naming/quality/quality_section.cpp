/*
 * Builds the "【音形义分析】" report lines for one name. It maps the sex text to an optional sex, judges
 * the trimmed given name, and then lists the pinyin, the score, the glosses of the given-name
 * characters, each check's finding and the pair judgement's line. A DbError from the dictionary
 * gives an empty list.
 */
#include "quality_section.h"

#include "data/db_error.h"
#include "naming/quality/judge.h"
#include "naming/quality/pairs.h"

QStringList qualitySectionLines(const QString& surname, const QString& givenName, const QString& sexText)
{
    std::optional<ChildSex> sex;
    // Text that is neither 男 nor 女 leaves the sex unset.
    if (sexText.trimmed() == QStringLiteral("男")) sex = ChildSex::Boy;
    if (sexText.trimmed() == QStringLiteral("女")) sex = ChildSex::Girl;
    const QString given = givenName.trimmed();
    try {
        const QualityJudge judge = QualityJudge::forName(surname, given, sex);
        const QualityJudgement j = judge.judge(given);
        QStringList lines = {QStringLiteral("【音形义分析】"), QStringLiteral("拼音：") + j.pinyinLine(),
                             QStringLiteral("音形义评分：%1分").arg(j.score)};
        // The surname is counted in code points, so 诸葛 gives 2 and the gloss loop starts at the
        // first given-name character of j.characters.
        const qsizetype surnameLength = surname.trimmed().toUcs4().size();
        for (qsizetype i = surnameLength; i < j.characters.size(); ++i) {
            const CharacterNote& c = j.characters[i];
            lines << c.character + QStringLiteral("：") + (c.gloss.isEmpty() ? QStringLiteral("暂无释义") : c.gloss);
        }
        for (const QualityFinding& f : j.findings)
            lines << qualityCheckName(f.check) + (f.passed ? QStringLiteral("（通过）：") : QStringLiteral("（注意）：")) +
                         f.sentence;
        lines << pairFindingLine(PairJudge(judge).judge(given));
        return lines;
    } catch (const DbError&) {
        return {};
    }
}
