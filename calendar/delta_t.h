// The clocks behind the solar terms: ΔT = TT − UT1, the lag of the rotating Earth behind the
// uniform time of the ephemerides, and the offset of the civil clock from TT.
#pragma once

#include <QDate>

// ΔT in seconds for a decimal year (2024.5 is the middle of 2024): the observed values of the
// U.S. Naval Observatory (db/calendar/delta_t.tsv, 1880–2023), linearly between them. Before
// the table the long-term parabola −20 + 32 u² (u = centuries from 1820), after it the last
// observation held: the Earth's rotation has kept ΔT near 69 s since 2016.
double DeltaTSeconds(double decimalYear);

// TT minus the civil clock on a UTC day, in seconds. From 1972 civil time is UTC: 32.184 s plus
// the leap seconds TAI − UTC (ERFA eraDat), held at their last value after the last one (2017),
// since no leap second has been added since and they are to end by 2035. Before 1972 the clock
// followed the Earth's rotation, so ΔT.
double TtMinusCivilSeconds(const QDate& utcDay);
