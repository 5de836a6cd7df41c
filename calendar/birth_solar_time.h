// The true solar time of a birth as a birth row enters it, shown beside the birthplace while the
// user types, so the time the chart will be cast on is in view before any report is made.
#pragma once

#include "data/birth_info.h"

#include <QString>

// "真太阳时 09:47" for a birth with a known place or a typed longitude and a valid date and time;
// empty when there is no place, or the place, date or time cannot be read yet.
QString TrueSolarTimeHint(const BirthInfo& birth);
