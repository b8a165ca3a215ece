#include "fem/section_thickness.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/angle_factors.h"
#include "fem/fem_model.h"

namespace zum::fem::solver_input {
namespace {

double Positive(double x) { return x > 0.0 ? x : 0.0; }

bool HasHaunch(double length, double rise) { return length > 0.0 && rise > 0.0; }

// Rise of a haunch of the given length and rise at distance x from the
// wall face along the slab.
double SlabRise(double length, double rise, double x) {
    if (!HasHaunch(length, rise)) return 0.0;
    return Positive(rise * (length - x) / length);
}

// Width a haunch adds to a wall at depth y below the slab's face, square
// to the skew: its length at the face, nothing below its rise. A wall row
// whose middle lies within the slab (a row shorter than half the slab) is
// widened by the haunch's length, no more: the slope stops at the face,
// where the haunch ends.
double WallWidening(double cs, double length, double rise, double y) {
    if (!HasHaunch(length, rise)) return 0.0;
    return Positive(cs * length * (rise - std::max(y, 0.0)) / rise);
}

}  // namespace

double AttributeCentimetres(double thickness) { return std::floor(thickness * 100 + 1e-6); }

double RoundToCentimetre(double x) { return static_cast<long long>(x * 100 + 0.5) / 100.0; }

double PartLength(double length, int count) { return count > 0 ? length / count : 0.0; }

SectionThickness ComputeSectionThickness(const CFemModel& m) {
    SectionThickness t;
    t.cs = std::cos(m.skewDeviation * g_pi / 180.0);
    const double h = PartLength(m.wallHeight, m.wallDivisions);

    const double e0 = PartLength(m.spanLength[0] - m.H1(), m.spanDivisions[0]);
    t.t1 = RoundToCentimetre(m.D1() + SlabRise(m.A1(), m.B1(), e0 - m.H1() / 2));
    t.t2 = RoundToCentimetre(m.D1() + SlabRise(m.A1(), m.B1(), 2 * e0 - m.H1() / 2));

    t.middleOther = RoundToCentimetre(t.cs * m.H2());
    const double e1 = PartLength(m.spanLength[1], m.spanDivisions[1]);
    t.tm1 = RoundToCentimetre(m.D1() + SlabRise(m.A2(), m.B2(), e1 - t.middleOther / 2));
    t.tm2 = RoundToCentimetre(m.D1() + SlabRise(m.A2(), m.B2(), 2 * e1 - t.middleOther / 2));

    t.g1 = WallWidening(t.cs, m.A1(), m.B1(), h - m.D1() / 2);
    t.g2 = WallWidening(t.cs, m.A2(), m.B2(), h - m.D1() / 2);

    t.sideFirst = RoundToCentimetre(t.cs * m.H1() + t.g1);
    t.sideOther = RoundToCentimetre(t.cs * m.H1());
    t.middleTwoSpans = RoundToCentimetre(2 * t.g1 + t.middleOther);
    t.middleFirst = RoundToCentimetre(t.g2 + t.middleOther + t.g1);
    t.centralOther = RoundToCentimetre(t.cs * m.H3());
    t.centralFirst = 2 * t.g2 + t.centralOther;
    // Two unequal spans: the right span measured as the left one is, from
    // its own side wall (H3); the right side wall and the middle wall
    // widened by the haunch of the span beside them.
    const double er = PartLength(m.spanLength[1] - m.H3(), m.spanDivisions[1]);
    t.rightT1 = RoundToCentimetre(m.D3() + SlabRise(m.A2(), m.B2(), er - m.H3() / 2));
    t.rightT2 = RoundToCentimetre(m.D3() + SlabRise(m.A2(), m.B2(), 2 * er - m.H3() / 2));
    t.gRight = WallWidening(t.cs, m.A2(), m.B2(), h - m.D3() / 2);
    t.middleUnequal = RoundToCentimetre(t.g1 + t.gRight + t.middleOther);
    t.rightFirst = RoundToCentimetre(t.cs * m.H3() + t.gRight);
    t.rightOther = RoundToCentimetre(t.cs * m.H3());
    return t;
}

ThickWallRow TooThickWallRow(const SectionThickness& t, int spans, bool unequal) {
    // The top rows as "DS9" gives them, wall by wall kind.
    std::vector<ThickWallRow> rows = {{"H1", t.sideFirst}};
    if (unequal) {
        rows.push_back({"H2", t.middleUnequal});
        rows.push_back({"H3", t.rightFirst});
    } else if (spans == 2) {
        rows.push_back({"H2", t.middleTwoSpans});
    } else if (spans >= 3) {
        rows.push_back({"H2", t.middleFirst});
        if (spans == 4) rows.push_back({"H3", t.centralFirst});
    }
    for (const ThickWallRow& row : rows)
        if (AttributeCentimetres(row.thickness) >= 1000) return row;
    return {};
}

}  // namespace zum::fem::solver_input
