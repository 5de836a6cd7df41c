/*
 * Turns the verse-naming input into a VerseNameRequest and returns either a refusal text, the
 * recommended names, or an unreadable flag. An empty surname or an unknown collection stops it
 * before any search. With chart matching on, the chart's missing elements and the surname
 * characters' elements decide the preferred elements. Pair judging and the name search share one
 * try, so a DbError from either only sets unreadable.
 */
#include "verse_naming.h"

#include "data/char_dictionary.h"
#include "data/db_error.h"
#include "naming/poem_names.h"
#include "naming/verse_pair_score.h"

VerseNamingOutcome RunVerseNaming(const VerseNamingInput& in)
{
    VerseNamingOutcome out;
    VerseNameRequest request;
    request.surname = in.surnameBox.trimmed();
    if (request.surname.isEmpty()) {
        out.refusal = QStringLiteral("姓不能为空!");
        return out;
    }
    const auto collection = verseCollectionNamed(in.collection);
    if (!collection) {
        out.refusal = QStringLiteral("没有这个诗集：") + in.collection;
        return out;
    }
    request.collection = *collection;
    // Any sex text other than 女, blank included, gives a boy.
    request.sex = in.birth.sex.trimmed() == QStringLiteral("女") ? ChildSex::Girl : ChildSex::Boy;
    request.oneCharacter = in.oneCharacter;
    request.count = in.count;
    if (in.matchChart) {
        const auto missing = ChartElementsFor(in.birth, in.elements);
        if (!missing) {
            out.refusal = missing.error();
            return out;
        }
        const QStringList chars = textCharacters(request.surname);
        const ElementPreference preference =
            PreferredElements(*missing, CharElement(chars.value(0)), CharElement(chars.value(1)));
        request.first = preference.first;
        request.second = preference.second;
    }
    try {
        judgeVersePairs(request);
        out.names = recommendVerseNames(request);
    } catch (const DbError&) {
        out.unreadable = true;
    }
    return out;
}
