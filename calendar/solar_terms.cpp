#include "solar_terms.h"

#include "beijing_time.h"
#include "delta_t.h"
#include "sun_longitude.h"

#include <cmath>
#include <mutex>
#include <numbers>
#include <unordered_map>

namespace {

constexpr double kTropicalYearDays = 365.2422;
constexpr double kSecondsPerDay = 86400;

// Signed difference a − b of two longitudes, in −180 … 180 degrees.
double longitudeDifference(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// The Sun's apparent longitude (degrees) and its rate (degrees per day) by the low-precision formula
// of the Astronomical Almanac: the mean longitude, the equation of the centre, aberration and the
// chief term of nutation.
struct RoughSun {
    double longitude, rate;
};

RoughSun roughSun(double jde)
{
    constexpr double rad = std::numbers::pi / 180;
    const double T = (jde - 2451545.0) / 36525;
    const double M = (357.52911 + 35999.05029 * T) * rad;
    const double dM = 35999.05029 * rad / 36525;  // radians per day
    const double omega = (125.04 - 1934.136 * T) * rad;
    const double c1 = 1.914602 - 0.004817 * T;
    const double longitude = 280.46646 + 36000.76983 * T + c1 * std::sin(M) + 0.019993 * std::sin(2 * M)
                             + 0.000289 * std::sin(3 * M) - 0.00569 - 0.00478 * std::sin(omega);
    const double rate = 36000.76983 / 36525
                        + (c1 * std::cos(M) + 2 * 0.019993 * std::cos(2 * M) + 3 * 0.000289 * std::cos(3 * M)) * dM;
    return {longitude, rate};
}

// Julian day of 0h on 1 January of a year.
double newYearJulianDay(int year) { return double(QDate(year, 1, 1).toJulianDay()) - 0.5; }

}  // namespace

double SolarTermLongitude(int index) { return std::fmod(285.0 + 15.0 * index, 360.0); }

double SolarTermJde(int year, int index)
{
    const double target = SolarTermLongitude(index);
    // First the root of a low-precision Sun (a few hundredths of a degree, a quarter of an hour),
    // which costs nothing; then the full computation, stepping by the low-precision Sun's own rate,
    // which is true to about one part in ten thousand: a step below a second leaves well under a
    // millisecond, so two evaluations of the ephemeris are the rule.
    double jde = newYearJulianDay(year) + 5 + index * kTropicalYearDays / kSolarTermCount;
    for (int i = 0; i < 20; ++i) {
        const RoughSun sun = roughSun(jde);
        const double step = longitudeDifference(target, sun.longitude) / sun.rate;
        jde += step;
        if (std::abs(step) < 1e-6) break;
    }
    for (int i = 0; i < 8; ++i) {
        const double step = longitudeDifference(target, ApparentSolarLongitude(jde)) / roughSun(jde).rate;
        jde += step;
        if (std::abs(step) < 1.0 / kSecondsPerDay) break;
    }
    return jde;
}

namespace {

// The moment of a term on the civil clock, to the millisecond.
QDateTime computeTermMoment(int year, int index)
{
    const double jde = SolarTermJde(year, index);
    // The civil clock's offset from TT changes only at a leap second, so the day of a first guess
    // is close enough to pick it; the second pass settles a term on the day of a leap second.
    double jdUtc = jde - 69.0 / kSecondsPerDay;
    for (int pass = 0; pass < 2; ++pass)
        jdUtc = jde - TtMinusCivilSeconds(QDate::fromJulianDay(qint64(std::floor(jdUtc + 0.5)))) / kSecondsPerDay;

    // Beijing civil days begin at JD x.5 − 8 h; count milliseconds from the start of that day.
    const double jdBeijing = jdUtc + 0.5 + 8.0 / 24;
    const double dayNumber = std::floor(jdBeijing);
    const qint64 ms = std::llround((jdBeijing - dayNumber) * kSecondsPerDay * 1000);
    const QDate day = QDate::fromJulianDay(qint64(dayNumber));
    return BeijingMoment(day, QTime(0, 0)).addMSecs(ms);
}

}  // namespace

QDateTime PreciseTermMoment(int year, int index)
{
    if (index < 0 || index >= kSolarTermCount) return {};
    // Each term costs a few evaluations of the ephemeris; the table builder, the almanac and the
    // charts ask for the same ones again and again, so every moment is kept once found.
    static std::mutex guard;
    static std::unordered_map<int, qint64> found;
    const int key = year * kSolarTermCount + index;
    {
        const std::lock_guard lock(guard);
        if (const auto it = found.find(key); it != found.end())
            return QDateTime::fromMSecsSinceEpoch(it->second, BeijingTimeZone());
    }
    const QDateTime moment = computeTermMoment(year, index);
    const std::lock_guard lock(guard);
    found.emplace(key, moment.toMSecsSinceEpoch());
    return moment;
}

QDateTime AstronomicalTermMoment(int year, int index)
{
    const QDateTime precise = PreciseTermMoment(year, index);
    if (!precise.isValid()) return {};
    const QDateTime whole = precise.addMSecs(-precise.time().msec());
    return precise.time().msec() >= 500 ? whole.addSecs(1) : whole;
}

QDate AstronomicalTermDate(int year, int index) { return AstronomicalTermMoment(year, index).date(); }

std::array<QDate, kSolarTermCount> AstronomicalTermDates(int year)
{
    std::array<QDate, kSolarTermCount> days;
    for (int i = 0; i < kSolarTermCount; ++i) days[i] = AstronomicalTermDate(year, i);
    return days;
}
