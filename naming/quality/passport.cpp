#include "passport.h"

QString passportSyllable(const PinyinSyllable& s)
{
    QString letters = s.letters;
    // The judgement writes ü as v; a passport has no ü and writes YU where U would read otherwise.
    if (letters.startsWith(QLatin1String("lv")) || letters.startsWith(QLatin1String("nv")))
        letters.replace(1, 1, QStringLiteral("yu"));
    letters.replace(u'v', u'u');
    return letters.toUpper();
}

QString passportSpelling(const QStringList& surname, const QStringList& given)
{
    return surname.join(QString()) + u' ' + given.join(QString());
}
