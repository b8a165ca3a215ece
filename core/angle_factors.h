#pragma once
// The angle factors and arc bulges the drawings and the bar computations
// work with. The steps have always taken pi to different places (3.14,
// 3.14159, 3.1415927, 3.1416 or exactly); each step keeps its own factor,
// named here by the pi it stands on, so that every length, angle and bend
// comes out to the last digit as before. The values are written out as the
// doubles the quotients give.
#include <cmath>

// Pi as 4 x arctan(1), set once for the whole program: every conversion
// between degrees and radians of the analysis and every bar area of the
// reinforcement design takes it, wherever no rounded factor below is named.
inline const double g_pi = 4.0 * std::atan(1.0);

namespace zum::core {

// Radians per degree, pi / 180, with pi taken exactly.
constexpr double kRadPerDegree = 0.017453292519943295;
// ... with pi taken as 3.1416: the bar computations and most drawing steps.
constexpr double kRadPerDegreePi4 = 0.017453333333333335;
// ... with pi taken as 3.1416 and the factor cut at ten places.
constexpr double kRadPerDegreePi4Short = 0.0174533333;
// ... with pi taken as 3.1415927.
constexpr double kRadPerDegreePi7 = 0.01745329277777778;
// ... with pi taken as 3.14159.
constexpr double kRadPerDegreePi5 = 0.01745327777777778;
// ... with pi taken as 3.14.
constexpr double kRadPerDegreePi2 = 0.017444444444444446;
// ... with pi taken as 3.1415926535: the earth pressure on the retaining
// walls of the working pit.
constexpr double kRadPerDegreePi10 = 0.017453292519444445;
// ... with pi taken as 3.1415926: the back pile of the working pit.
constexpr double kRadPerDegreePi8 = 3.1415926 / 180;

// Degrees per radian, 180 / pi, with pi taken as 3.1416; and that factor
// cut at eight places.
constexpr double kDegreePerRadPi4 = 57.29564553093965;
constexpr double kDegreePerRadPi4Short = 57.29564553;
// Degrees per radian as the earth pressure on the retaining walls takes it:
// 180 / 3.141592635 to fifteen digits. Its pi has two digits swapped, so it
// is not the inverse of kRadPerDegreePi10; kept for the same results.
constexpr double kDegreePerRadEarth = 57.2957798521195;
// Degrees per radian rounded to three places: the bar directions of the
// skew resultants in the analysis.
constexpr double kDegreePerRadThreePlaces = 57.296;

// A right angle in radians with pi taken as 3.1416: also the length of a
// quarter arc per unit of radius.
constexpr double kRightAnglePi4 = 1.5708;
// Half a turn in radians, pi taken as 3.1416.
constexpr double kHalfTurnPi4 = 3.1416;

// The bulge of a polyline arc is the tangent of a quarter of its angle.
// A 90-degree arc: tan 22.5 degrees to six places.
constexpr double kBulgeQuarterArc = 0.414214;
// A 45-degree arc: tan 11.25 degrees, from the angle 0.19635 (pi / 16 to
// five places).
inline const double kBulgeEighthArc = std::tan(0.19635);

}  // namespace zum::core
