/*
 * Formats the bazi report's lines from a cast chart. Each line gives the year, month, day and hour
 * positions separated by three blanks. When the chart has no hour pillar, the hour position is
 * UnknownHourText(). ElementTally counts elements by character position in the text
 * ElementPairsText builds, so the two depend on each other's layout.
 */
#include "bazi_reading.h"

#include "bazi_lookup.h"
#include "unknown_hour.h"

#include "data/char_dictionary.h"

namespace {

const QString kThreeBlanks = QStringLiteral("   ");

// Gives the element of the stem character followed by that of the branch character.
QString elementsOf(Pillar p) { return HzwhElement(p.stemText()) + HzwhElement(p.branchText()); }

// The hour position of a line: what the hour pillar gives, or UnknownHourText() without one.
template <class Read>
QString hourPart(const BaziChart& c, Read read)
{
    return HasHourPillar(c) ? read(c.hourPillar) : UnknownHourText();
}

// The ten god of a stem character for the chart's day stem.
QString tenGodOf(const BaziChart& c, const QString& stem) { return TenGodOf(c.dayPillar.stemText(), stem); }

}  // namespace

QString ElementPairsText(const BaziChart& c)
{
    return elementsOf(c.yearPillar) + kThreeBlanks + elementsOf(c.monthPillar) + kThreeBlanks + elementsOf(c.dayPillar)
           + kThreeBlanks + hourPart(c, elementsOf);
}

QString ElementTally(const QString& elementPairs)
{
    // These are 1-based positions if each pillar gives two characters followed by three blanks.
    // Positions past the end of the text are skipped, and characters other than the five elements
    // add nothing.
    static constexpr int kPositions[] = {1, 2, 6, 7, 11, 12, 16, 17};
    static constexpr char16_t kOrder[] = u"金木水火土";
    int counts[5] = {};
    for (int position : kPositions) {
        if (position > elementPairs.size()) continue;
        const QChar ch = elementPairs[position - 1];
        for (int e = 0; e < 5; ++e)
            if (ch == QChar(kOrder[e])) ++counts[e];
    }
    QStringList parts;
    // Counts print in the order 金木水火土 and include zeros, e.g. 金:占2个, 木:占0个, ….
    for (int e = 0; e < 5; ++e) parts << QString(QChar(kOrder[e])) + QStringLiteral(":占") + QString::number(counts[e]) + u'个';
    return parts.join(QStringLiteral(", "));
}

QString TenGodsLine(const BaziChart& c)
{
    // The day position prints 日元, not a ten god of the day stem against itself.
    return QStringLiteral("十神：") + tenGodOf(c, c.yearPillar.stemText()) + kThreeBlanks
           + tenGodOf(c, c.monthPillar.stemText()) + kThreeBlanks + QStringLiteral("日元") + kThreeBlanks
           + hourPart(c, [&](Pillar p) { return tenGodOf(c, p.stemText()); });
}

QString EightCharactersLine(const BaziChart& c)
{
    return QStringLiteral("八字：") + c.yearPillar.text() + kThreeBlanks + c.monthPillar.text() + kThreeBlanks
           + c.dayPillar.text() + kThreeBlanks + HourPillarText(c);
}

QString FiveElementsLine(const BaziChart& c) { return QStringLiteral("五行：") + ElementPairsText(c); }

QString NayinLine(const BaziChart& c)
{
    return QStringLiteral("纳音：") + NayinOf(c.yearPillar.text()) + u' ' + NayinOf(c.monthPillar.text()) + u' '
           + NayinOf(c.dayPillar.text()) + u' ' + hourPart(c, [](Pillar p) { return NayinOf(p.text()); });
}

QString ElementCountLine(const BaziChart& c) { return QStringLiteral("八字五行个数：") + ElementTally(ElementPairsText(c)); }

QStringList BaziReadingLines(const BaziChart& c)
{
    return {TenGodsLine(c), EightCharactersLine(c), FiveElementsLine(c), NayinLine(c), ElementCountLine(c)};
}

QString LuckNayinText(const BaziChart& c)
{
    QString text = QStringLiteral("纳音：");
    // All ten luck pillars are used, the month pillar at index 0 first, and each is followed by a
    // space, so the text ends with one.
    for (const Pillar& p : c.LuckPillars) text += NayinOf(p.text()) + u' ';
    return text;
}

QString LuckGodsText(const BaziChart& c)
{
    QString text = QStringLiteral("十神：");
    for (const Pillar& p : c.LuckPillars) text += tenGodOf(c, p.stemText()) + kThreeBlanks;
    return text;
}
