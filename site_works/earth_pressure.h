#pragma once
// Active earth pressure of the fill and the track load on the back of a
// gravity retaining wall, by Coulomb's trial wedge: a plane through the heel
// at the angle theta from the vertical cuts off a wedge of fill, with the
// part of the track load standing on it, and the wedge's equilibrium gives
// the pressure E acting at the wall friction angle delta to the normal of
// the back face. The cases differ by where the plane meets the ground:
//   1  the subgrade surface between the shoulder and the load strip
//   2  the surface within the load strip
//   3  the surface beyond the strip (the whole strip on the wedge)
//   4  the embankment slope, taken as an unbounded plane slope
//
// Per metre of wall: H wall back height (heel to wall top), a subgrade
// surface above the wall top, b = m a the slope's horizontal extent, K the
// shoulder to the near edge of the strip, lo the strip width, h0 the soil
// column standing for the track load (m); B base width (m), the point of
// action measured from the toe B in front of the heel; angles in degrees,
// alpha the back batter (negative when the back leans over the fill);
// gamma the fill unit weight (kN/m3). Results: Ex, Ey (kN) and the point of
// action Zx above the base, Zy from the toe (m).
//
// With flag 0 the first three cases find the critical plane and return its
// tangent in tanTheta; with any other flag they take the tanTheta given.
#include "core/angle_factors.h"

namespace zum::site_works {

// Degrees and radians by the factors the design has always used.
constexpr double kDegToRad = zum::core::kRadPerDegreePi10;
constexpr double kRadToDeg = zum::core::kDegreePerRadEarth;

double TanDeg(double degrees);
double AtanDeg(double x);

class CEarthPressure {
public:
    virtual ~CEarthPressure() = default;

    void ActivePressure1(int flag, double H, double B, double a, double b, double phi, double delta, double alpha,
                         double gamma, double& tanTheta, double& Ex, double& Ey, double& Zx, double& Zy) const;
    void ActivePressure2(int flag, double H, double h0, double B, double a, double b, double K, double phi,
                         double delta, double alpha, double gamma, double& tanTheta, double& Ex, double& Ey,
                         double& Zx, double& Zy) const;
    void ActivePressure3(int flag, double H, double h0, double B, double a, double b, double K, double lo,
                         double phi, double delta, double alpha, double gamma, double& tanTheta, double& Ex,
                         double& Ey, double& Zx, double& Zy) const;
    // Coulomb's coefficient for a fill surface sloping at beta.
    void PressureCoefficient(double H, double B, double phi, double delta, double alpha, double beta, double gamma,
                             double& Ex, double& Ey, double& Zx, double& Zy) const;
};

}  // namespace zum::site_works
