#pragma once
// Slab resultants of a frame in the directions in which the slab's bars are
// laid. The analysis gives moments (and membrane forces) per metre in the
// slab's own axes: x along the walls, y square to them; a skew frame's spans
// run along b = (sin d, cos d), d the skew deviation. The structure data's
// arrangement code says how the drawings lay the bars of both slabs:
//   "Z0"  main bars square to the walls (y), distribution bars along them (x);
//   "ZH"  main bars along the skew span b, distribution bars square to them
//         (an orthogonal pair turned with the skew);
//   "XE"  main bars along the skew span b, distribution bars along the walls
//         (a skew pair at 90 - d degrees to each other).
// In these axes the moment tensor is written as the sum of its components
// m_dd e_d e_d + m_mm e_m e_m + m_dm (e_d e_m + e_m e_d): each component is a
// moment per metre measured square to the bars it stands for, the measure in
// which the section design and the bar counts work (the racks are counted
// over the square width). The transformation is linear in the resultants, so
// the load cases and influence lines still add, and continuous.
//
// Designed with m_mm + |m_dm| for the main bars and m_dd + |m_dm| for the
// distribution bars of one face (m - |m_dm| for the other), the two bar sets
// resist the normal moment in every direction: the Wood-Armer rule, here in
// the bars' own axes, oblique ones included.
#include <string>

enum class SlabBarLayout {
    SquareToWalls,   // "Z0"
    TurnedWithSkew,  // "ZH"
    AlongSkew,       // "XE"
};

// The layout of an arrangement code: "Z0", "ZH", anything else "XE" (the
// rule by which the structure dialog reads the code).
SlabBarLayout SlabBarLayoutOfCode(const std::string& code);

// Unit vectors, in the slab's (x, y), of the distribution and the main bars.
struct SlabBarAxes {
    double distribution[2];
    double main[2];
};
SlabBarAxes BarAxes(SlabBarLayout layout, double skewDeviation);

// The triple (X, Y, XY) of moments or membrane forces per metre as
// m[0] = m_dd (distribution bars), m[1] = m_mm (main bars), m[2] = m[3] =
// m_dm, at a skew deviation in degrees.
void SkewResultants(double X, double Y, double XY, SlabBarLayout layout, double skewDeviation, double* m);

// The transverse shears (Qx, Qy) across the main bars' orthonormal pair:
// q[0] along the direction square to the main bars, q[1] along them. Their
// magnitudes together are never less than the resultant shear.
void SkewShears(double Qx, double Qy, SlabBarLayout layout, double skewDeviation, double* q);
