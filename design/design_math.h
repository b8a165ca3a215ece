#pragma once
// Numbers the reinforcement design shares: the rounding of areas to whole
// square millimetres and the skew deviation of the frame (pi is g_pi,
// core/angle_factors.h).

namespace zum::design {

// Rounds half away from zero to a whole number: 2.5 gives 3, -0.5 gives -1.
// Every area of the reinforcement design that is rounded goes through here.
int RoundHalfAway(double x);

// How far the crossing departs from a right angle, in degrees: 90 - AF up
// to 90 degrees, AF - 90 above.
double SkewDeviation(double skewAngle);

}  // namespace zum::design
