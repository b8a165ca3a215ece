#include "core/crank_room.h"

#include <algorithm>
#include <cmath>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/field_ranges.h"

namespace fr = field_ranges;
using zum::core::kCrankPastBoss4_mm;
using zum::core::kCrankPastHaunch4_mm;
using zum::core::kCrankPastHaunch_mm;
using zum::core::kCrankPastWall4_mm;

double ThickestBarBendSetback() { return zum::core::Bend45Setback(fr::kBarDiameter_mm.hi); }

double DeepestLayerDistance(double slab, double cover) { return std::max(0.0, slab - 2 * cover); }

namespace {

// The clear opening an opening's bars need, the larger of the top and the
// bottom slab's.
void SetNeed(CrankOpening& o, double top, double bottom) {
    o.need = std::max(top, bottom);
    o.needOfBottom = bottom > top;
}

// Two equal spans and each span of two unequal spans: N3 and N5 (N4 and N6)
// bend 200 mm (250 mm) past the haunch (boss) at each wall and cross the
// layers over three layer distances in all, the two bars staggered; four
// bends between the cranks. t and b: the top and bottom layer distances.
void TwoSpanOpening(CrankOpening& o, double t, double b, double thin, double bends) {
    o.present = true;
    o.topBars = "顶板弯起钢筋N3、N5";
    o.bottomBars = "底板弯起钢筋N4、N6";
    o.topRoom = (o.clear - 400 - 3 * t - bends) / 2;
    o.bossRoom = (o.clear - 500 - 3 * b - bends) / 2;
    SetNeed(o, 400 + 3 * thin + bends, 500 + 3 * thin + bends);
}

// The deeper of two openings' limits is the one the other allows.
void Deepest(double& deepest, int& at, double edge, double middle) {
    deepest = std::min(edge, middle);
    at = middle < edge ? 1 : 0;
}

}  // namespace

CrankRoom CrankRoomOf(const StructDataRecord& r, BridgeType type) {
    CrankRoom c;
    CrankOpening& edge = c.opening[0];
    CrankOpening& middle = c.opening[1];
    const double e = ThickestBarBendSetback();
    const double bends = 4 * e;   // two cranks of two bends each
    const double t = DeepestLayerDistance(r.D1, r.HC), b = DeepestLayerDistance(r.D2, r.HC);
    // The thinnest slab the range takes: no span is so short that even
    // such a slab without haunches leaves its cranks no room.
    const double thin = DeepestLayerDistance(fr::kSlabThickness_mm.lo, r.HC);
    switch (type) {
        case BridgeType::OneSpan: {
            // N3 (N4) reaches the far layer 250 mm past the haunch (boss) at
            // each end and keeps L - 2x - 4e between its cranks, at least
            // 1 mm (the sheet prints it to the millimetre). Its bend point x
            // lies no nearer the outer wall face than the wall bar axis, the
            // crossing of the layers and the first bend's setback: in a thick
            // slab the crank moves along it. The wall bar axis lies the
            // cover, the thickest distribution bar with its play and half the
            // thickest main bar inside the wall, along the skew where the
            // slab bars run along it ("XE", "ZH").
            edge.present = true;
            edge.clear = r.L - 2 * r.H1;
            edge.topBars = "顶板弯起钢筋N3";
            edge.bottomBars = "底板弯起钢筋N4";
            const double d = fr::kBarDiameter_mm.hi;
            double wallAxis = r.HC + d + d / 2 + 3;
            if (r.arrangementCode == "XE" || r.arrangementCode == "ZH")
                wallAxis /= std::sin(r.AF * zum::core::kRadPerDegree);
            edge.topRoom = edge.bossRoom = std::floor(edge.clear / 2 - kCrankPastHaunch_mm - bends / 2 - 0.5);
            const double pastHaunches = 2 * kCrankPastHaunch_mm + bends + 1;
            const double thickSlab = 2 * wallAxis + 2 * thin + 6 * e + 1 - 2 * r.H1;
            SetNeed(edge, std::max(pastHaunches, thickSlab), 0);
            c.deepestTop = c.deepestBottom = (r.L - 1 - 6 * e - 2 * wallAxis) / 2;
            break;
        }
        case BridgeType::TwoSpans:
            edge.where = "每孔";
            edge.clear = r.L / 2 - r.H1 - r.H2 / 2;
            TwoSpanOpening(edge, t, b, thin, bends);
            c.deepestTop = (edge.clear - 400 - bends) / 3;
            c.deepestBottom = (edge.clear - 500 - bends) / 3;
            break;
        case BridgeType::TwoUnequalSpans:
            // Both spans take the left span's slabs (D1, D2); the right span
            // is what the left leaves of the frame.
            edge.where = "左跨";
            edge.clear = r.L1 - r.H1 - r.H2 / 2;
            middle.where = "右跨";
            middle.clear = r.L - r.L1 - r.H3 - r.H2 / 2;
            TwoSpanOpening(edge, t, b, thin, bends);
            TwoSpanOpening(middle, t, b, thin, bends);
            Deepest(c.deepestTop, c.deepestTopAt, (edge.clear - 400 - bends) / 3, (middle.clear - 400 - bends) / 3);
            Deepest(c.deepestBottom, c.deepestBottomAt, (edge.clear - 500 - bends) / 3,
                    (middle.clear - 500 - bends) / 3);
            break;
        case BridgeType::ThreeSpans: {
            // N3 bends 200 mm past the haunches of an edge span and crosses
            // the layers twice there; N7 crosses them four times in the
            // middle span. N4 bends 250 mm past the bosses and keeps
            // clear - 2 (A3 + B3) - 650 - 4e - 3b in an edge span; in the
            // middle span, whose quarter between the bosses is Q, it keeps
            // its length while Q >= b + 350 + 2e and 2Q >= 3b + 350 + 2e.
            edge = {true, "边跨", (r.L - r.L2) / 2 - r.H1 - r.H2 / 2, "顶板弯起钢筋N3", "底板弯起钢筋N4"};
            middle = {true, "中跨", r.L2 - r.H2, "顶板弯起钢筋N7", "底板弯起钢筋N4"};
            const auto quarter = [&](double layers) {
                return std::max(layers + 350 + 2 * e, (3 * layers + 350 + 2 * e) / 2);
            };
            edge.topRoom = (edge.clear - 400 - bends - 2 * t) / 2;
            middle.topRoom = (middle.clear - 400 - bends - 4 * t) / 2;
            edge.bossRoom = (edge.clear - 650 - bends - 3 * b) / 2;
            middle.bossRoom = middle.clear / 2 - 2 * quarter(b);
            SetNeed(edge, 400 + bends + 2 * thin, 650 + bends + 3 * thin);
            SetNeed(middle, 400 + bends + 4 * thin, 4 * quarter(thin));
            Deepest(c.deepestTop, c.deepestTopAt, (edge.clear - 400 - bends) / 2, (middle.clear - 400 - bends) / 4);
            Deepest(c.deepestBottom, c.deepestBottomAt, (edge.clear - 650 - bends) / 3,
                    std::min(middle.clear / 4 - 350 - 2 * e, (middle.clear / 2 - 350 - 2 * e) / 3));
            break;
        }
        case BridgeType::FourSpans: {
            // The top bars bend p = 200 mm past a haunch, at a middle or the
            // centre wall at least q = 300 mm and the layers' crossing past
            // its face; the bottom bars s = 250 mm past a boss and its slope.
            // Between the cranks an edge span keeps E - A1 - p - max(A1 + p,
            // t + q) - t - 4e on top and E - 2 (A3 + B3 + s) - 2b - 4e below,
            // a middle span M - 2 max(A2 + p, t + q) - t - 4e and M - 2 (A3
            // + B3 + s) - 3b - 4e.
            const double p = kCrankPastHaunch4_mm, q = kCrankPastWall4_mm, s = kCrankPastBoss4_mm;
            edge = {true, "边跨", (r.L - 2 * r.L2) / 2 - r.H1 - r.H2 / 2, "顶板弯起钢筋N3", "底板弯起钢筋N4"};
            middle = {true, "中跨", r.L2 - r.H2 / 2 - r.H3 / 2, "顶板弯起钢筋N3、N5、N7", "底板弯起钢筋N4、N6"};
            const double E = edge.clear, M = middle.clear;
            edge.topRoom = std::min((E - t - bends) / 2 - p, E - 2 * t - p - q - bends);
            middle.topRoom = (M - t - bends) / 2 - p;
            edge.bossRoom = (E - 2 * b - bends) / 2 - s;
            middle.bossRoom = (M - 3 * b - bends) / 2 - s;
            SetNeed(edge, std::max(2 * p + thin + bends, p + q + 2 * thin + bends), 2 * s + 2 * thin + bends);
            SetNeed(middle, 2 * q + 3 * thin + bends, 2 * s + 3 * thin + bends);
            Deepest(c.deepestTop, c.deepestTopAt, std::min(E - 2 * p - bends, (E - p - q - bends) / 2),
                    (M - 2 * q - bends) / 3);
            Deepest(c.deepestBottom, c.deepestBottomAt, (E - 2 * s - bends) / 2, (M - 2 * s - bends) / 3);
            break;
        }
        default: break;
    }
    if (!IsLongFrame(r)) return c;
    // The deepest top slab leaves the haunches room for both the spans'
    // cranked bars and the hat bar; the haunches take whole millimetres, a
    // few of which are kept for their rounding.
    double hatDeepest = c.deepestTop;
    if (type == BridgeType::ThreeSpans) {
        // G31 runs one layer distance inside N3, from H2 / 2 + A1 + 200 - t
        // left of the wall's axis to H2 / 2 + A2 + 200 - t right of it: its
        // top piece H2 + A1 + A2 + 400 - 2t remains. The haunches' rooms
        // beside N3 and N7 together take 2t - H2 - 400 while 5t <= (edge +
        // middle) / 2 - 4e + H2.
        c.hat = {"顶板辅助钢筋G31", 2 * t - r.H2 - 400, true, "中墙与两侧梗胁 H2 + A1 + A2 + 400 须不小于顶板两层钢筋间距的两倍",
                 t};
        hatDeepest = ((edge.clear + middle.clear) / 2 - bends + r.H2 - 3) / 5;
    } else if (type == BridgeType::TwoUnequalSpans) {
        // G29 bends one layer distance nearer the middle wall's axis than
        // N3, which bends H2 / 2 + A1 + 200 from it: its top piece remains
        // while A1 >= t - H2 / 2 - 200, which the left haunch's room beside
        // N3 and N5 takes while 5t <= left clear + H2 - 4e.
        c.hat = {"顶板辅助钢筋G29", t - r.H2 / 2 - 200, false, "H2 / 2 + A1 + 200 须不小于顶板两层钢筋间距", t};
        hatDeepest = (edge.clear + r.H2 - bends - 4) / 5;
    }
    if (hatDeepest < c.deepestTop) {
        c.deepestTop = hatDeepest;
        c.deepestTopAt = 0;
        c.deepestTopByHat = true;
    }
    return c;
}
