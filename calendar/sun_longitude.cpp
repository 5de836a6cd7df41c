#include "sun_longitude.h"

#include <erfa.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kMjdZero = 2400000.5;
constexpr double kLightAuPerDay = 173.1446326846693;  // the speed of light in AU per day

double length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

}  // namespace

double ApparentSolarLongitude(double jde)
{
    // Heliocentric and barycentric position (AU) and velocity (AU/day) of the Earth, in the ICRS.
    double helio[2][3], bary[2][3];
    eraEpv00(kMjdZero, jde - kMjdZero, helio, bary);

    // The Sun as seen now is the Sun of one light-time ago; its motion about the barycentre over
    // those 8.3 minutes is about 7 km.
    double sun[3];
    const double lightTime = length(helio[0]) / kLightAuPerDay;
    for (int i = 0; i < 3; ++i) sun[i] = -helio[0][i] - lightTime * (bary[1][i] - helio[1][i]);
    const double distance = length(sun);
    double direction[3];
    for (int i = 0; i < 3; ++i) direction[i] = sun[i] / distance;

    // Annual aberration from the Earth's barycentric velocity.
    double velocity[3];
    for (int i = 0; i < 3; ++i) velocity[i] = bary[1][i] / kLightAuPerDay;
    const double v = length(velocity);
    double apparent[3];
    eraAb(direction, velocity, distance, std::sqrt(1 - v * v), apparent);

    // To the true equator and equinox of the date, then about the x axis by the true obliquity.
    double dpsi, deps, meanObliquity, rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
    eraPn00b(kMjdZero, jde - kMjdZero, &dpsi, &deps, &meanObliquity, rb, rp, rbp, rn, rbpn);
    double ofDate[3];
    eraRxp(rbpn, apparent, ofDate);
    const double eps = meanObliquity + deps;
    const double y = ofDate[1] * std::cos(eps) + ofDate[2] * std::sin(eps);

    const double lambda = std::atan2(y, ofDate[0]) * 180 / std::numbers::pi;
    return lambda < 0 ? lambda + 360 : lambda;
}
