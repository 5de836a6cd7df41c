/*
 * Builds the detailed name analysis page's report as lines. The inputs, the date, the hour and the
 * minute are checked in that order, and the first failure becomes a refused report before any line
 * is written. Inside collectReport the birth lines come first. Then comes a chart cast on the true
 * solar time at the birthplace, or on three pillars when the hour is unknown, with its reading
 * lines. The name's readings, five grids, three talents and score follow, then the sections shared
 * with the window report, and last the caller's trailing section.
 */
#include "name_page_report.h"

#include "calendar/bazi_cast.h"
#include "calendar/bazi_reading.h"
#include "calendar/boundary_warnings.h"
#include "calendar/birth_dates.h"
#include "calendar/pillar_rules.h"
#include "calendar/unknown_hour.h"
#include "data/char_dictionary.h"
#include "data/surname_readings.h"
#include "numerology/five_grids.h"
#include "numerology/luck_numbers.h"
#include "numerology/name_score.h"
#include "numerology/report_sections.h"

#include <QList>
#include <optional>

namespace {

// The border is 81 '=' signs between angle brackets, set apart from the window report's '-'
// border.
const QString kNoticeBorder = u'<' + QString(81, u'=') + u'>';

// Counts by code point rather than UTF-16 unit, and gives an empty string past the end of the
// text.
QString charAt(const QString& text, int index)
{
    const QList<uint> chars = text.toUcs4();
    if (index >= chars.size()) return {};
    const char32_t cp = chars[index];
    return QString::fromUcs4(&cp, 1);
}

QString gridWithElement(const char16_t* label, int n)
{
    return QString::fromUtf16(label) + QString::number(n) + u'(' + NumberElement(n) + u')';
}

QString fiveGridLine(const FiveGrids& g)
{
    return QStringLiteral("五格：") + gridWithElement(u"天格", g.tian) + QStringLiteral("  ") + gridWithElement(u"人格", g.ren) +
           QStringLiteral("  ") + gridWithElement(u"地格", g.di) + QStringLiteral("  ") + gridWithElement(u"总格", g.zong) +
           QStringLiteral("  ") + gridWithElement(u"外格", g.wai);
}

QString talentWithElement(const char16_t* label, int grid)
{
    // A talent is the last digit of its grid number, while its element stays that of the whole
    // number: 天格 13 prints 天才3 with NumberElement(13).
    return QString::fromUtf16(label) + QString::number(grid % 10) + u'(' + NumberElement(grid) + u')';
}

QString threeTalentLine(const FiveGrids& g)
{
    return QStringLiteral("三才：") + talentWithElement(u"天才", g.tian) + QStringLiteral("  ") +
           talentWithElement(u"人才", g.ren) + QStringLiteral("  ") + talentWithElement(u"地才", g.di);
}

}  // namespace

QString readingLine(const QString& surname, const QString& givenName)
{
    QString line = QStringLiteral("拼音:");
    const QString chars[] = {charAt(surname, 0), charAt(surname, 1), charAt(givenName, 0), charAt(givenName, 1)};
    // A surname reads as a surname (单 shàn, 诸葛 zhū gě), not as the dictionary's first reading.
    QStringList own = surnameSyllables(surname.trimmed());
    // When the whole surname has no surname reading, each of its first two characters is tried
    // alone; value(0) adds an empty entry when that also fails, and such an entry falls back to
    // CharPinyin below.
    if (own.isEmpty())
        for (int i = 0; i < 2; ++i) own << surnameSyllables(chars[i]).value(0);
    for (int i = 0; i < 4; ++i) {
        // Missing characters are skipped: a one-character surname leaves position 1 empty, and a
        // one-character given name leaves position 3 empty.
        if (chars[i].isEmpty()) continue;
        // Only positions 0 and 1, the surname's, may use a surname reading; given-name characters
        // always take CharPinyin.
        const QString reading = i < 2 && !own.value(i).isEmpty() ? own.value(i) : CharPinyin(chars[i]);
        line += chars[i] + u'(' + reading + u')';
        if (i != 3) line += QStringLiteral("  ");
    }
    return line;
}

Report buildNamePageReport(const NamePageInput& in, const QDate& today, const TrailingSection& trailing)
{
    if (const QString missing = missingNameInput(in.surname, in.givenName, in.birth); !missing.isEmpty())
        return refusedReport(ReportEnd::Refused, missing);
    const auto dates = readBirthDates(in.birth);
    if (!dates) return refusedReport(ReportEnd::DateError, dates.error());
    // With an unknown hour, ok starts true and the hour and minute are fixed at 12 and 0 so the
    // range checks pass; the three-pillar cast below never uses them.
    const bool hourUnknown = IsUnknownHour(in.birth);
    bool ok = hourUnknown;
    // The hour box's text goes through hourNumberText and must convert to an integer from 0 to 23;
    // otherwise the trimmed text is quoted back in the refusal.
    const int hour = hourUnknown ? 12 : hourNumberText(in.birth.hour).toInt(&ok);
    if (!ok || hour < 0 || hour > 23)
        return refusedReport(ReportEnd::DateError, QStringLiteral("'%1' 不是有效的时辰").arg(in.birth.hour.trimmed()));
    const int minute = hourUnknown ? 0 : in.birth.minute.trimmed().toInt(&ok);
    if (!ok || minute < 0 || minute > 59)
        return refusedReport(ReportEnd::DateError, QStringLiteral("'%1' 不是有效的整数").arg(in.birth.minute.trimmed()));

    const QString surname = in.surname.trimmed(), given = in.givenName.trimmed();
    return collectReport([&](QStringList& lines) {
        lines << kNoticeBorder << QStringLiteral("友情提示：")
              << QStringLiteral("首先非常感谢你的支持和使用，祝您万事如意，天天快乐！") << kNoticeBorder
              << QStringLiteral("基本信息：");
        const QString birthTime = BirthTimeText(in.birth);
        if (dates->lunarMissing) {
            lines << QStringLiteral("年龄：?岁") << QStringLiteral("您出生公历：农历日期不存在，") + birthTime
                  << QStringLiteral("农历：") + in.birth.year.trimmed() + QStringLiteral("年") + in.birth.month.trimmed() +
                         QStringLiteral("月") + in.birth.day.trimmed() + QStringLiteral("日（此日不存在）");
        } else {
            // The age is only the difference of the years: born 2000-12-31 and reported on
            // 2025-01-01 gives 25.
            lines << QStringLiteral("年龄：") + QString::number(today.year() - dates->solar.year()) + QStringLiteral("岁")
                  << QStringLiteral("您出生公历：") + dates->year + QStringLiteral("年") + dates->month + QStringLiteral("月") +
                         dates->day + QStringLiteral("日") + birthTime
                  << QStringLiteral("农历：") + dates->lunarText;
        }
        // With a birthplace the pillars are those of the true solar time there; a place that cannot
        // be used is said in the line of the place, and the reading lines stay empty.
        const auto place = BirthLongitudeOf(in.birth.place, in.birth.longitude);
        // The chart stays empty when the place cannot be used, when the lunar date does not exist,
        // or when IsImpossibleBirthDay rejects the solar month and day; the pillar lines then
        // print their labels alone.
        std::optional<BaziChart> chart;
        if (!place) lines << place.error();
        else if (!dates->lunarMissing && !IsImpossibleBirthDay(dates->solar.month(), dates->solar.day()))
            chart = hourUnknown ? CastThreePillarChart(dates->solar, SexOfText(in.birth.sex.trimmed()))
                                : CastBaziChart(ChartMomentAt(dates->solar, QTime(hour, minute), *place, in.birth.earlyZi()),
                                                SexOfText(in.birth.sex.trimmed()));
        // The true solar time line is added only when TrueSolarTimeLine gives text for the chart's
        // moment.
        if (chart && !TrueSolarTimeLine(chart->moment).isEmpty()) lines << TrueSolarTimeLine(chart->moment);
        lines << QStringLiteral("属相：") + dates->zodiac << QStringLiteral("星座：") + dates->constellation;

        if (chart) lines << BaziReadingLines(*chart) << BoundaryWarningLines(*chart);
        else lines << QStringLiteral("十神：") << QStringLiteral("八字：") << QStringLiteral("五行：") << QStringLiteral("纳音：")
                   << QStringLiteral("八字五行个数：");

        const FiveGrids grids = FiveGridsOf(surname, given);
        const QString title = ThreeTalentTitle(grids.tian, grids.ren, grids.di);
        // The score is formatted once and printed twice: beside the name near the top and again in
        // the closing 系统综合评分 line.
        const QString score = formatScore(NameScore(surname, given));
        lines << readingLine(surname, given) << fiveGridLine(grids) << threeTalentLine(grids) << QString()
              << surname + given + QStringLiteral("  综合评分： ") + score + QStringLiteral("分") << QString();
        appendGridReadings(lines, grids);
        appendThreeTalentSection(lines, title);
        appendGridHints(lines, grids);
        lines << kNameSeparator << QString() << QStringLiteral("【系统综合评分】: ") + score + QStringLiteral("分") << QString()
              << QStringLiteral("<-----------------------以上分析内容只作参考--------------------------->");
        // The trailing section receives the trimmed names and the sex text as entered.
        if (trailing) lines << trailing(surname, given, in.birth.sex);
    });
}
