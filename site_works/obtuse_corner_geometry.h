#pragma once
// Geometry of one obtuse corner of a skew slab in plan, as the obtuse-corner
// sheet draws it, in sheet units. The corner zone is an isosceles triangle:
// the skew leg P0-P1 and the horizontal leg P1-P2, each one zone length
// long, meet at the obtuse corner P1; the closing line P0-P2 makes half the
// skew angle with both legs. The bars keep the cover from both edges.
//
// The zone is laid out as the first plan variant draws it, from the plan
// origin towards +x; the second variant mirrors it about the vertical
// through the origin.
#include <vector>

#include "core/angle_factors.h"
#include "site_works/sheet_point.h"

namespace zum::site_works {

// Degrees to radians with pi taken as 3.1415927, as the sheet always has.
constexpr double kSheetDegToRad = zum::core::kRadPerDegreePi7;

// The zone length of a span: one third of the span, at least 2000 mm and at
// most the skew width; the skew width itself when that is below 2000 mm.
double ObtuseZoneLength(double skewWidth, double spanLength);

struct ObtuseCornerZone {
    // skewAngle in degrees (its magnitude is used); lengths in mm, drawn at
    // sheetFactor sheet units per mm with the plan origin (x0, y0).
    ObtuseCornerZone(double sheetFactor, double x0, double y0, double skewAngle, double zoneLength, double cover,
                     double barSpacing);

    double s;              // sheet units per mm
    double a, h;           // skew angle and its half, radians
    double L, c, p;        // zone length, cover and bar spacing in sheet units
    Pt P0, P1, P2;         // far end of the skew leg, the obtuse corner, far end of the horizontal leg
    Pt S, E;               // closing line on the horizontal and on the skew cover line
    Pt K;                  // inner corner, where the two cover lines meet
    Pt F;                  // middle of S and E, the foot of the perpendicular from K
    double d;              // from S to K along the horizontal cover line
    double hK;             // from K to the closing line
    Pt u, v, e;            // along the closing line, across it towards the corner, along the skew leg
};

// One short bar in sheet units; its length in mm is the drawn length / s.
struct ShortBar {
    Pt from, to;
    int index = 0;   // counted along its side (the cover dimensions stand at 4)
};

// Outer faces: bars parallel to the closing line, from the horizontal to
// the skew cover line; bar 0 lies on the closing line, each further one a
// bar spacing closer to the corner.
std::vector<ShortBar> OuterFaceBars(const ObtuseCornerZone& z);

// Inner faces: bars perpendicular to the closing line, their feet on it a
// bar spacing apart and symmetric about F, each running up to the nearer
// cover line. Both sides count from the first foot q.
struct InnerFaceLayout {
    Pt q;
    std::vector<ShortBar> towardsP2;   // ending on the horizontal cover line
    std::vector<ShortBar> towardsP0;   // ending on the skew cover line
};
InnerFaceLayout InnerFaceBars(const ObtuseCornerZone& z);

}  // namespace zum::site_works
