/*
 * Looks up birthplaces in the places table and turns a birthplace or a typed longitude into a
 * longitude. Searches match the name anywhere, or pinyin and initials as a prefix, ranked by
 * kOrder. FindBirthPlace tries the exact name and the label form that lists show before falling
 * back to the best search hit. BirthLongitudeOf lets a typed longitude take precedence over the
 * place's own.
 */
#include "birth_place.h"

#include "data/failure.h"
#include "data/query.h"

#include <cmath>

namespace {

const QString kColumns = QStringLiteral("code, province, city, name, longitude, latitude");

// Ranks an exact name first, then names that begin with the text, then the rest; within each, the
// provinces and their capitals (codes ending in 0000 or 0100) before the other prefectures (codes
// ending in 00), and those before the counties. So "gz" offers 广州市 before 赣州市, the city most
// people typing it mean.
const QString kOrder = QStringLiteral(
    " order by (name = ?1) desc, (name like ?1 || '%') desc,"
    " (substr(code, 3, 4) in ('0000', '0100')) desc, (substr(code, 5, 2) = '00') desc, code");

QList<BirthPlace> readPlaces(Query& q)
{
    QList<BirthPlace> places;
    for (; !q.atEnd(); q.next())
        places.append({q.field(0).asText(), q.field(1).asText(), q.field(2).asText(), q.field(3).asText(),
                       q.field(4).asDouble(), q.field(5).asDouble()});
    return places;
}

// LIKE patterns take the text literally: its own wildcards are dropped.
QString withoutWildcards(const QString& text)
{
    // A text made only of wildcards comes out empty, and the search then returns nothing.
    QString plain = text.trimmed();
    plain.remove(u'%');
    plain.remove(u'_');
    return plain;
}

}  // namespace

QString BirthPlace::label() const
{
    // Drops a city equal to the name or the province. Name 天河区, province 广东省, city 广州市 gives
    // 天河区（广东省 广州市）; an entry whose name equals its province gives the bare name.
    QString where = province;
    if (!city.isEmpty() && city != name && city != province) where += u' ' + city;
    if (where.isEmpty() || where == name) return name;
    return name + u'（' + where + u'）';
}

QList<BirthPlace> SearchBirthPlacesReported(const QString& text, int limit)
{
    const QString plain = withoutWildcards(text);
    if (plain.isEmpty() || limit <= 0) return {};
    Query q(Db::Tgcode);
    // ?1 is the text as typed, used for the name match and the ranking. ?2 is its lowercase form
    // for the pinyin and initials prefixes, and ?3 is the row limit.
    q.open(QStringLiteral("select ") + kColumns
               + QStringLiteral(" from places where name like '%' || ?1 || '%'"
                                " or pinyin like ?2 || '%' or initials like ?2 || '%'")
               + kOrder + QStringLiteral(" limit ?3"),
           plain, plain.toLower(), limit);
    return readPlaces(q);
}

QList<BirthPlace> SearchBirthPlaces(const QString& text, int limit)
{
    // The same search run through quietLookup, with an empty list as the fallback value.
    return quietLookup(QList<BirthPlace>(), [&] { return SearchBirthPlacesReported(text, limit); });
}

std::optional<BirthPlace> FindBirthPlace(const QString& text)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty()) return std::nullopt;
    const qsizetype open = wanted.indexOf(u'（');
    // A label such as 天河区（广东省 广州市） is split at its full-width bracket. A bracket at position 0
    // leaves the whole text as the name, so that text goes on to the fuzzy search.
    const QString name = open > 0 ? wanted.left(open) : wanted;
    const QList<BirthPlace> exact = quietLookup(QList<BirthPlace>(), [&] {
        Query q(Db::Tgcode);
        q.open(QStringLiteral("select ") + kColumns + QStringLiteral(" from places where name = ?1") + kOrder, name);
        return readPlaces(q);
    });
    // Matching the full label picks one place among several that share a name.
    for (const BirthPlace& place : exact)
        if (place.label() == wanted) return place;
    if (!exact.isEmpty() && open < 0) return exact.first();
    // A bracketed text whose label matched nothing gives no place, rather than another place of
    // that name or a fuzzy hit.
    if (open > 0) return std::nullopt;
    const QList<BirthPlace> found = SearchBirthPlaces(wanted, 1);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

Expected<std::optional<BirthLongitude>, QString> BirthLongitudeOf(const QString& place, const QString& longitude)
{
    const QString placeText = place.trimmed(), longitudeText = longitude.trimmed();
    // Having neither a place nor a longitude is not an error: the result is an empty optional.
    if (placeText.isEmpty() && longitudeText.isEmpty()) return std::optional<BirthLongitude>();
    const std::optional<BirthPlace> found = placeText.isEmpty() ? std::nullopt : FindBirthPlace(placeText);
    BirthLongitude where;
    where.placeName = found ? found->name : placeText;
    if (!longitudeText.isEmpty()) {
        bool ok = false;
        where.longitude = longitudeText.toDouble(&ok);
        // The finiteness check keeps an infinite or NaN parse result out, in addition to the range
        // check.
        if (!ok || !std::isfinite(where.longitude) || where.longitude < -180 || where.longitude > 180)
            return unexpected(QStringLiteral("经度应为-180到180之间的数字!"));
        return std::optional<BirthLongitude>(where);
    }
    if (!found) return unexpected(QStringLiteral("找不到出生地：") + placeText + QStringLiteral("，请从列表中选择或填写经度!"));
    where.longitude = found->longitude;
    return std::optional<BirthLongitude>(where);
}

QString LongitudeText(double longitude)
{
    // -73.5 gives 73.50°W, and 0 gives 0.00°E.
    return QString::number(std::abs(longitude), 'f', 2) + (longitude < 0 ? QStringLiteral("°W") : QStringLiteral("°E"));
}
