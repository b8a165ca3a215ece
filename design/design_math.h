#pragma once
// Numbers the reinforcement design shares: pi, the rounding of areas to
// whole square millimetres, and the skew deviation of the frame.

namespace zum::design {

// 4 * atan(1), the value every design formula takes for pi.
extern const double kPi;

// Rounds half away from zero to a whole number: 2.5 gives 3, -0.5 gives -1.
// Every area of the reinforcement design that is rounded goes through here.
int RoundHalfAway(double x);

// How far the crossing departs from a right angle, in degrees: 90 - AF up
// to 90 degrees, AF - 90 above.
double SkewDeviation(double skewAngle);

}  // namespace zum::design
