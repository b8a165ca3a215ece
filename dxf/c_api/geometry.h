#pragma once
// Plane geometry of the writer library. The exported ANGLE, Cross and CrossA are declared
// in dxf_api.h; this header adds the helpers that stay inside the library.
#include <cstdint>

namespace zum::dxf {

// The axis directions as the library has always written them (not exact multiples of pi).
constexpr double kUp = 1.570796327;
constexpr double kLeft = 3.141592654;
constexpr double kDown = 4.712388981;

// Degrees to radians with the library's pi of 3.141592654.
constexpr double kRadiansPerDegree = 0.017453292522222223;
// Degrees to radians with pi taken as 3.14159: the direction of hatch lines.
constexpr double kRadiansPerDegreePi5 = 0.01745327777777778;

// Radians (as ANGLE gives them) to degrees, with the same pi.
inline double toDegrees(double radians) { return radians * 180.0 / kLeft; }

// Nearest integer, halves away from zero.
std::int64_t RoundToNearestInt(double v);

// Centre of the circle through three points (perpendicular bisectors of p1p2 and p2p3).
void ArcCenterFrom3Points(double x1, double y1, double x2, double y2, double x3, double y3, double* cx,
                          double* cy);

}  // namespace zum::dxf
