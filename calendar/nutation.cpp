#include "nutation.h"

#include <erfa.h>
#include <erfam.h>

double NutationInLongitude(double T)
{
    double dpsi = 0, deps = 0;
    eraNut00b(ERFA_DJ00, T * ERFA_DJC, &dpsi, &deps);
    return dpsi * ERFA_DR2AS;
}
