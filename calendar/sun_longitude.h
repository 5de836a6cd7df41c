// The apparent geocentric ecliptic longitude of the Sun: where the Sun is seen against the true
// equinox of the date, the quantity whose multiples of 15° are the 24 solar terms.
//
// The Earth's position and velocity come from the ERFA routine eraEpv00, a fit to the JPL DE405
// ephemeris good to a few kilometres over 1900–2100 (the 24 terms need about 0.04″, one second of
// the Sun's motion, and get ten times better). The Sun is taken where it was when its light left
// it, the Earth's velocity adds the aberration, and the IAU 2000B precession-nutation (about one
// milliarcsecond) turns the direction into the true equator and equinox of the date, from which
// the true obliquity leads to the ecliptic.
#pragma once

// jde: Julian ephemeris day (dynamical time TT). Result in degrees, 0 … 360.
double ApparentSolarLongitude(double jde);
