#pragma once
// A crossing angle of the box axis and the line, in degrees, 90 square. The
// two axes cross at a and at a - 180 alike, so an angle above 90 and its
// supplement below 90 describe mirror images of one bridge: the same
// lengths, bars and quantities, the sheet drawn the other way round.
#include <cmath>

namespace zum::core {

// The angle taken to the acute side of the same two axes, its sign telling
// the hand of the skew: 120 gives -60, -120 gives 60, 90 stays 90.
inline double AcuteCrossingAngle(double degrees) {
    if (degrees > 90) return degrees - 180;
    if (degrees < -90) return degrees + 180;
    return degrees;
}

// The acute angle between the two axes, 0 to 90: 60 for 60, 120 and -60.
inline double AcuteSkew(double degrees) { return std::fabs(AcuteCrossingAngle(degrees)); }

}  // namespace zum::core
