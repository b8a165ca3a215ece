#pragma once
// Counts of bars, dots and ties worked out from the structure data. The
// data are expected to give positive spacings; a count that is not a finite
// number (a spacing of 0) would make a loop run without end, so it counts
// as none, and no count goes beyond what any sheet can hold.
#include <cmath>

namespace zum::rebar_drawing {

constexpr int kMaxDrawnCount = 10000;

// The integer part of x (toward zero), or -1 when x is not finite, at most
// kMaxDrawnCount.
inline int CountOf(double x) {
    if (!std::isfinite(x)) return -1;
    if (x > kMaxDrawnCount) return kMaxDrawnCount;
    if (x < -kMaxDrawnCount) return -kMaxDrawnCount;
    return static_cast<int>(x);
}

// The integer part of a length worked out from the structure data, 0 when
// it is not a finite number.
inline double Truncated(double x) { return std::isfinite(x) ? std::trunc(x) : 0; }

// A count of bars worked out as what is left of a field: none when nothing
// is left. The graded short bars of a skew end come from the whole spacings
// the skew offset reaches past the end gap, none when it does not reach (a
// near-square end: the long bars of the face are then the ones that fit);
// the stirrups between two haunches are those of the slab less the
// haunches', none when the haunches take the whole slab.
inline double CountOrNone(double count) { return count > 0 ? count : 0; }

// The graded short bars of a skew end: one per whole spacing that the reach
// (the skew offset, or the field of a face without long bars) runs past the
// end gap, with extra spacings added before the count is cut to whole bars
// (a half to round to the nearest, -1 where the last spacing belongs to the
// long bars). None where the reach does not pass the gap.
inline double GradedCount(double reach, double endGap, double spacing, double extra = 0) {
    return CountOrNone(Truncated((reach - endGap) / spacing + extra));
}

// The length of a haunch A long and B high that holds stirrups shorter or
// longer than the slab's: none where it has no length or no height, whose
// slab keeps its stirrups all of one length.
inline double HaunchLength(double A, double B) { return A > 0 && B > 0 ? A : 0; }

// The slope B / A of a haunch A long and B high. A frame without haunches
// (A or B 0) takes the slope 1: its haunch bars have no length, and the
// angle they would be bent at stays a finite number.
inline double HaunchSlope(double A, double B) { return A > 0 && B > 0 ? B / A : 1; }

}  // namespace zum::rebar_drawing
