#pragma once
// The distances of the main bars' axes from the concrete faces, worked out
// once for every span count: the cover, the distribution bar lying outside
// the main bars with a little play, and half the main bar; or the cover and
// half the main bar alone when the distribution bars lie inside (bar
// placement "N"). Along the skew of the layouts "XE" and "ZH" the wall
// distance is measured along the slab.
//
// The generators of the different span counts have always rounded these
// distances in slightly different ways; BarAxisRule keeps each one's way,
// so that every frame's drawings and files stay as they were.
#include <string>

#include "rebar_drawing/common/counting.h"

namespace zum::rebar_drawing {

// How one generator writes and rounds the distances.
struct BarAxisRule {
    // The play beside the distribution bar written as 3 mm less 2 mm when
    // that bar is at most 12 mm thick; otherwise 1 mm or 3 mm added as such.
    // (Both give 1 mm or 3 mm; the order of the sums is kept.)
    bool playAsThreeLessTwo;
    // With the distribution bars inside, half the main bar taken in whole
    // millimetres (25 mm gives 12); otherwise exactly.
    bool wholeHalfBar;
    // The wall distance along the skew rounded to the nearest millimetre;
    // otherwise truncated.
    bool roundAlongSkew;
};

// One and two equal spans.
constexpr BarAxisRule kBarAxesOneTwoSpans{true, true, false};
// Two unequal spans.
constexpr BarAxisRule kBarAxesUnequalSpans{true, true, true};
// Three and four spans.
constexpr BarAxisRule kBarAxesThreeFourSpans{false, false, false};

// The bar diameters, cover and layout the distances depend on (mm).
struct BarAxisInput {
    double mainVertical;   // main bars of the walls
    double mainHorizontal; // main bars of the slabs
    double distWall;       // distribution bars of the walls
    double distOuter;      // distribution bars of the slabs' outer faces
    double distInner;      // distribution bars of the slabs' inner faces
    double cover;          // concrete cover
    bool distInside;       // the distribution bars lie inside the main bars (bar placement "N")
    bool alongSkew;        // the slab bars lie along the skew (layouts "XE" and "ZH")
    double sinSkew;        // sine of the skew angle
};

// The distances themselves (mm).
struct BarAxisDistances {
    double wall;    // wall face to the axis of the vertical main bars (along the skew when alongSkew)
    double outer;   // outer slab face to the axis of the main bars
    double inner;   // inner slab face to the axis of the main bars
};

inline BarAxisDistances BarAxesOf(const BarAxisInput& in, const BarAxisRule& rule) {
    // Beside the distribution bar d: cover + d + play, half the bar first.
    auto beside = [&](double half, double d) {
        if (rule.playAsThreeLessTwo) return half + d + in.cover + 3 - (d < 12.1 ? 2 : 0);
        return half + d + in.cover + (d < 12.1 ? 1 : 3);
    };
    auto halfOf = [&](double d) {
        return rule.wholeHalfBar ? static_cast<double>(static_cast<int>(d) / 2) : d / 2;
    };
    BarAxisDistances a;
    if (!in.distInside) {
        a.wall = beside(in.mainVertical / 2, in.distWall);
        a.outer = beside(in.mainHorizontal / 2, in.distOuter);
        a.inner = beside(in.mainHorizontal / 2, in.distInner);
    } else {
        a.wall = halfOf(in.mainVertical) + in.cover + 1;
        a.outer = a.inner = halfOf(in.mainHorizontal) + in.cover + 1;
    }
    if (in.alongSkew) {
        a.wall = rule.roundAlongSkew ? Truncated(a.wall / in.sinSkew + 0.5) : Truncated(a.wall / in.sinSkew);
    }
    return a;
}

}  // namespace zum::rebar_drawing
