/*
 * Gives a haunch's slope, such as 100 / 300 = 0.33, without dividing by zero.
 */
#include "rebar_drawing/two_unequal/structure_data_2u.h"

double HaunchSlope2U(double A, double B) { return A > 0 && B > 0 ? B / A : 1; }
