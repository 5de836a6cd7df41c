/*
 * Builds the name analysis window's report, a shorter form of the page report. It runs the same
 * input check and birth date reading, but has no hour, minute or place check and casts no chart.
 * After the birth, zodiac and constellation lines it prints the overall score. The shared grid
 * readings, three-talent section and grid hints follow, then the closing score, and last the
 * caller's trailing section. proposedReportFileName gives the default file name when such a report
 * is saved.
 */
#include "name_report.h"

#include "calendar/birth_dates.h"
#include "calendar/unknown_hour.h"
#include "numerology/five_grids.h"
#include "numerology/luck_numbers.h"
#include "numerology/name_score.h"
#include "numerology/report_sections.h"

namespace {

// The window report's border uses '-' where the page report's border uses '='.
const QString kNoticeBorder = u'<' + QString(81, u'-') + u'>';

}  // namespace

Report buildNameReport(const NameReportInput& in, const QDate& today, const TrailingSection& trailing)
{
    if (const QString missing = missingNameInput(in.surname, in.givenName, in.birth); !missing.isEmpty())
        return refusedReport(ReportEnd::Refused, missing);
    const auto dates = readBirthDates(in.birth);
    if (!dates) return refusedReport(ReportEnd::DateError, dates.error());

    const QString surname = in.surname.trimmed(), given = in.givenName.trimmed();
    return collectReport([&](QStringList& lines) {
        lines << kNoticeBorder << QStringLiteral("友情提示：")
              << QStringLiteral("首先非常感谢你的支持和使用，祝您万事如意，天天快乐！") << kNoticeBorder;
        const QString birthTime = BirthTimeText(in.birth);
        if (dates->lunarMissing) {
            // An entered lunar day that does not exist: say so instead of printing a made-up date.
            lines << surname + given + QStringLiteral(",您今年:?岁")
                  << QStringLiteral("您出生公历: 农历日期不存在，") + birthTime
                  << QStringLiteral("农历:") + in.birth.year.trimmed() + QStringLiteral("年") + in.birth.month.trimmed() +
                         QStringLiteral("月") + in.birth.day.trimmed() + QStringLiteral("日（此日不存在）");
        } else {
            // The age is the difference of the years alone, whatever the month and day.
            lines << surname + given + QStringLiteral(",您今年:") + QString::number(today.year() - dates->solar.year()) +
                         QStringLiteral("岁")
                  << QStringLiteral("您出生公历: ") + dates->year + QStringLiteral("年") + dates->month + QStringLiteral("月") +
                         dates->day + QStringLiteral("日") + birthTime
                  << QStringLiteral("农历:") + dates->lunarText;
        }
        lines << QStringLiteral("生肖:") + dates->zodiac << QStringLiteral("星座:") + dates->constellation;

        // The score is formatted once and printed at the top and again in the closing line.
        const QString score = formatScore(NameScore(surname, given));
        lines << QStringLiteral("综合评分: ") + score + QStringLiteral("分");
        const FiveGrids grids = FiveGridsOf(surname, given);
        appendGridReadings(lines, grids);
        appendThreeTalentSection(lines, ThreeTalentTitle(grids.tian, grids.ren, grids.di));
        appendGridHints(lines, grids);
        lines << kNameSeparator << QStringLiteral("【系统综合评分】: ") + score + QStringLiteral("分") << QString()
              << QStringLiteral("<-----------------------以上分析内容只作参考----------------------------->");
        if (trailing) lines << trailing(surname, given, in.birth.sex);
    });
}

QString proposedReportFileName(const QString& name)
{
    static const QString kForbidden = QStringLiteral("*/<>?\\|");
    // A single forbidden character anywhere replaces the whole proposal, so "李/明" gives "*.txt"
    // rather than a cleaned name.
    for (QChar c : name)
        if (kForbidden.contains(c)) return QStringLiteral("*.txt");
    return name;
}
