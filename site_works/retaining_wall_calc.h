#pragma once
// Design of a gravity retaining wall behind a railway embankment by trial.
// The section: a foundation block B wide and hz high; on it the stem hq
// high with a vertical front face set back w1 (the toe projection) from the
// front edge of the foundation, a top width w and a back face battered by
// alpha, whose line runs on to the rear bottom edge of the foundation, so
// B = w1 + w + (hq + hz) tan|alpha|. Moments of the stability checks are
// taken about the toe. Per metre of wall: m, degrees, kN/m3, kN, kPa.
//
// The search steps the top width 0.40 to 0.60, the batter 14.04 to 22.04
// degrees and the toe width 0.10 to 0.30, and takes the first shape that
// passes all five checks; when none does, the last shape with its failing
// checks.
#include <string>

#include "site_works/retaining_wall_data.h"

namespace zum::site_works {

// Unit weight of the wall material, kN/m3.
constexpr double kWallUnitWeight = 22;

class CRetainingWallCalc {
public:
    // Reads the retaining-wall data file; FileStatus() tells how that went.
    CRetainingWallCalc();
    explicit CRetainingWallCalc(const RetainingWallData& data);
    virtual ~CRetainingWallCalc() = default;

    const DataFileStatus& FileStatus() const { return m_fileStatus; }

    // Runs the search; returns the report of the final shape and its batter
    // (degrees, positive), top width and toe width.
    std::string Design(double& batter, double& topWidth, double& toeWidth);

    // The checks of the current shape and its earth pressure: 1 passes, 0 fails.
    int CheckSliding(double& Kc) const;
    int CheckOverturning(double& Ko) const;
    int CheckEccentricity(double& e) const;
    int CheckBasePressure(double e, double& toePressure, double& heelPressure) const;
    int CheckWallSection(double& frontStress, double& backStress) const;

    // Sets Ex, Ey, Zx and Zy for the current alpha and B.
    void ComputeEarthPressure();
    // Zone of the surface where a plane of tangent tanTheta comes out; the
    // boundaries lie d1, d1 + d2, ... from the back edge of the wall top.
    int ClassifyFailurePlane(double tanTheta, double alpha, double H, double a, double d1, double d2, double d3,
                             double d4, double d5) const;
    // Tangent of the plane through a zone boundary: type 2, 4, 6 or 8 for
    // the second to the fifth boundary.
    void FailurePlaneTangent(int type, double& tanTheta, double alpha, double H, double a, double d1, double d2,
                             double d3, double d4, double d5) const;

    // The current shape and its loads; the search changes them trial by trial.
    double alpha = -14.04;      // back batter, negative: the back leans over the fill
    double a = 0;               // subgrade surface above the wall top
    double K = 0;               // shoulder edge to the near edge of the load strip
    double m = 0;               // embankment slope 1:m
    double gamma = 0;           // fill unit weight
    double phi = 0;             // fill friction angle
    double delta = 0;           // wall friction angle
    double bearing = 0;         // allowable bearing pressure
    double compressive = 0;     // allowable compressive stress of the wall
    double bendTension = 0;     // allowable bending-tension stress of the wall
    double w = 0.4;             // top width
    double w1 = 0.1;            // toe projection
    double hq = 0;              // stem height
    double h0 = 0;              // soil column standing for the track load
    double lo = 0;              // load strip width
    double hz = 0;              // foundation height
    double B = 0;               // base width
    double f = 0;               // base friction coefficient
    int foundationType = 2;     // 1 soil, 2 rock
    double Ex = 0, Ey = 0;      // earth pressure components
    double Zx = 0, Zy = 0;      // its point of action: above the base, from the toe

private:
    void Take(const RetainingWallData& data);
    double WallWeight() const;
    double ResistingMoment() const;
    DataFileStatus m_fileStatus;
};

}  // namespace zum::site_works
