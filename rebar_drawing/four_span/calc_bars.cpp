// The bar schedule of the four-cell frame: the main, haunch, corner, tie
// and distribution bars N1 to N28 (N9' stored as "N91") in fixed rows 1 to
// 29, followed by the auxiliary bars of the rebar design. The step also
// works out the frame's bar geometry (covers, layer depths, haunch angles,
// bend positions) and leaves it in the object for the drawing steps, each
// group also written to its ".NST" file.
//
// Every row is built in one BarRowRecorder and holds only the dimensions
// its rule names (a bar the design did not choose repeats the row before
// under its own mark).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/field_labels.h"
#include "platform/format.h"
#include "rebar_drawing/common/bar_row_recorder.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace {

using zum::core::BarHook;
using zum::core::Bend45Arc;
using zum::core::Bend45Setback;
using zum::core::Bend90Arc;
using zum::core::Bend90ArcPi7;
using zum::core::DistributionBarHooks;
using zum::core::StirrupHookLong;
using zum::core::StirrupHookShort;
using zum::core::StirrupHooks;

using zum::core::TieHookBends;
// Skew angles in degrees turn to radians with pi taken as 3.1416.
using zum::core::kRadPerDegreePi4;

using zum::rebar_drawing::AsWritten;
using zum::rebar_drawing::BarAxisDistances;
using zum::rebar_drawing::BarRow;
using zum::rebar_drawing::BarRowRecorder;
using zum::rebar_drawing::CountOrNone;
using zum::rebar_drawing::HaunchLength;
using zum::rebar_drawing::HaunchSlope;
using zum::rebar_drawing::HaunchStirrupLength_m;
using zum::rebar_drawing::RoundBar;
using zum::rebar_drawing::Truncated;
using zum::rebar_drawing::kBarAxesThreeFourSpans;

// 1 / 0.707: the incline of a 45-degree bend over one layer depth.
constexpr double kIncline = 1.4144271570014144;

}  // namespace

// The working values of the four-cell schedule that are not kept on the
// drawing object, worked out once before the rows (mm and radians).
struct BarWork4 {
    bool perMetre;          // quantities per metre of bridge width (count mode "MI")
    bool squareToFrame;     // the slab bars come from the longitudinal-bar layout ("ZH")
    double sinAf;           // sine of the skew
    // Racks: one every 125 mm, in groups of four.
    double racks;           // racks over the counted width
    double groups;          // whole groups of four
    double rest;            // racks left over
    double halfRest;        // alternating bars of the left-over racks
    double slabSpacing;     // slab spacing of the bars (the skew one for the layout "XE")
    // Axis distances of the main bars.
    double wall;            // from the wall face
    double outer;           // from the outer slab faces
    double inner;           // from the inner slab faces
    // Top haunches.
    double edgeAngle;       // angle of the edge-span haunch
    double midAngle;        // angle of the middle-span haunch
    double cosEdge;         // its cosine and sine
    double sinEdge;
    double cosMid;          // the middle-span haunch's cosine and sine
    double sinMid;
    // Slabs.
    double topLayers;       // depth between the top slab's two bar layers
    double bottomLayers;    // depth between the bottom slab's two bar layers
    double slabTies;        // slab ties of one rack over an edge and a middle span, less four
    double topTies;         // the top slab's ties outside the haunches
    double topTieTotal;     // total metres of the top slab's ties, haunch ties included
    double bottomTieTotal;  // total metres of the bottom slab's ties
};


void CRebarDrawing::CalcBars4() {
    m_rowCount = 1;
    const BarWork4 v = PrepareBars4();
    WriteTableWidening4(v);
    // The structure check has kept a straight piece between the cranks of
    // every span (core/crank_room.h).
    SetBendPositions4(v);
    // The rows, built one at a time, each starting from the one before.
    BarRowRecorder rows(*this);
    rows.carryDimensions = false;
    AddSlabMainBars4(v, rows);
    AddWallMainBars4(v, rows);
    AddHaunchAndCornerBars4(v, rows);
    AddTies4(v, rows);
    AddDistributionBars4(v, rows);
    CalcAuxBars4(rows);
}

BarWork4 CRebarDrawing::PrepareBars4() {
    // The longitudinal-bar layout hands over its bar counts and the lengths
    // of its short bars, when this drawing's layout step wrote them;
    // otherwise (a square frame, a refused layout) the slab bars are counted
    // as for the other layouts. A value out of the file's rule stops the drawing.
    std::array<double, 5>& z = m_layoutValues4;
    bool fromLayout = false;
    if (m_slabLayout == "ZH" && m_longBarValuesWritten) {
        std::vector<ReadField> fields;
        for (int i = 0; i < 5; ++i) fields.emplace_back(z[i], read_ranges::kLongBarValues[i]);
        fromLayout = TakeWorkValues("4ZS.NST", {fields});
    }
    if (!fromLayout) z.fill(0);

    const double B = m_B, D1 = m_D1, D2 = m_D2, H1 = m_H1, H2 = m_H2, H3 = m_H3;
    const double L1 = m_L1, L2 = m_L2, A1 = m_A1, B1 = m_B1, A2 = m_A2, B2 = m_B2, A3 = m_A3, B3 = m_B3;
    const double HC = m_HC, ZD = m_ZD, dT = m_dStirrup;
    BarWork4 v{};
    v.perMetre = m_countMode == "MI";
    v.squareToFrame = fromLayout;

    m_edgeClearSpan = L1 - H1 - H2 / 2;
    m_midClearSpan = L2 - (H3 + H2) / 2;
    m_bossExtent = A3 + B3;
    const double edge = m_edgeClearSpan, mid = m_midClearSpan;
    m_afRad = m_AF * kRadPerDegreePi4;
    const double sinAf = std::sin(m_afRad);
    v.sinAf = sinAf;

    // One rack every 125 mm of the counted width; the racks repeat in
    // groups of four (1, 2, 3, 4), r racks are left over.
    m_quantityWidth = v.perMetre ? 1000 : B;
    const double R = Truncated(m_quantityWidth * 0.008);
    v.racks = R;
    v.groups = Truncated(R * 0.25);
    v.rest = std::fmod(R, 4);
    v.halfRest = static_cast<int>((v.rest + 1) * 0.5);
    m_rackCount = R;
    m_rackGroups = v.groups;
    m_rackRemainder = v.rest;
    m_skewSlabSpacing = Truncated(m_ZB / sinAf);
    const double ZB = m_slabLayout == "XE" ? m_skewSlabSpacing : m_ZB;
    v.slabSpacing = ZB;
    m_wallStirrupSpacing = 2 * ZD;
    m_slabStirrupSpacing = 2.4 * ZB;

    // Axis distances of the main bars from the faces.
    const BarAxisDistances axes = BarAxes(sinAf, kBarAxesThreeFourSpans);
    const double so = axes.outer, si = axes.inner;
    v.wall = axes.wall;
    v.outer = so;
    v.inner = si;
    m_aWall = axes.wall;
    m_aOuter = so;
    m_aInner = si;

    const double a1 = std::atan(HaunchSlope(A1, B1)), a2 = std::atan(HaunchSlope(A2, B2));
    m_haunchAngle = a1;
    m_haunchAngle2 = a2;
    m_haunchSlope1 = HaunchSlope(A1, B1);
    m_haunchSlope2 = HaunchSlope(A2, B2);
    v.edgeAngle = a1;
    v.midAngle = a2;
    v.cosEdge = std::cos(a1);
    v.sinEdge = std::sin(a1);
    v.cosMid = std::cos(a2);
    v.sinMid = std::sin(a2);
    const double t1 = D1 - so - si, t2 = D2 - so - si;
    m_topLayerGap = t1;
    m_bottomLayerGap = t2;
    v.topLayers = t1;
    v.bottomLayers = t2;

    // The ties of the slabs.
    const double slabSt = m_slabStirrupSpacing;
    const double nT = CountOrNone(RoundBar(mid / slabSt) + RoundBar(edge / slabSt) - 4);
    v.slabTies = nT;
    v.bottomTieTotal = (D2 - 2 * (HC - dT) + StirrupHooks(dT)) * 2 * nT * R * 0.001;
    // The top slab's ties leave out those inside the haunches, R(A / 2ZB) a
    // rack in each of the four edge-span and four middle-span haunches. The
    // stirrup detail lists these, twice as many in each haunch of a group of
    // two racks, each as long as its haunch's height less the slope over I
    // spacings, the slab's tie height and the hooks; the row's total holds
    // them beside its own ties.
    const double e1 = 2 * RoundBar(HaunchLength(A1, B1) / (2 * ZB));
    const double e2 = 2 * RoundBar(HaunchLength(A2, B2) / (2 * ZB));
    m_edgeHaunchStirrupCount = 2 * e1;
    m_middleHaunchStirrupCount = 2 * e2;
    const double tieHeight = Truncated(D1 - 2 * (HC - dT));
    const double hooks = Truncated(StirrupHookShort(dT)) + Truncated(StirrupHookLong(dT));
    m_haunchStirrupRules = {{AsWritten(tieHeight + B1 + hooks, 0), Truncated(m_ZB * HaunchSlope(A1, B1)), e1, 4},
                            {AsWritten(tieHeight + B2 + hooks, 0), Truncated(m_ZB * HaunchSlope(A2, B2)), e2, 4}};
    v.topTies = CountOrNone(2 * (RoundBar(mid / slabSt) + RoundBar(edge / slabSt)) - 2 * (e1 + e2)) * R;
    v.topTieTotal = v.topTies * RoundBar(StirrupHooks(dT) + D1 - 2 * (HC - dT)) * 0.001 +
                    HaunchStirrupLength_m(m_haunchStirrupRules, R);
    return v;
}

// Widths of the count and total columns of the quantity table: the ties of
// the slabs and the outer distribution bars give the largest numbers
// ("4TTT.NST", with the rack count).
void CRebarDrawing::WriteTableWidening4(const BarWork4& v) {
    const double L = m_L, B = m_B, HC = m_HC, dSo = m_dDistOuter;
    const double R = v.racks, ZB = v.slabSpacing;
    const std::array<double, 5>& z = m_layoutValues4;
    const bool countWide = 2 * v.slabTies * R > 9999;
    double outerTotal;
    const double p = B - 2 * HC - dSo - 2;
    if (v.squareToFrame) {
        outerTotal = (DistributionBarHooks(dSo) + p) * z[0] * 0.001 + z[1];
    } else {
        const double nS = 2 * RoundBar(L / ZB) - 4;
        outerTotal = (Truncated(p / v.sinAf) + DistributionBarHooks(dSo)) * nS * 0.001;
    }
    if (v.perMetre) outerTotal *= 1000 / B;
    const bool totalWide = v.bottomTieTotal >= 10000 || v.topTieTotal >= 10000 || outerTotal >= 10000;
    m_countColumnWide = countWide ? 1 : 0;
    m_totalColumnWide = totalWide ? 1 : 0;
    m_fileName = "4TTT.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(m_file, "%s,%s,%lf", countWide ? "1" : "0", totalWide ? "1" : "0", R);
    CloseWorkFile();
}

// Bend positions of the slab main bars, measured from the wall axes (the
// side wall's from its outer face): the bend starts 200 mm beyond a haunch
// (250 mm beyond a boss), and at least 300 mm beyond the layer depth over
// a middle or central wall. The structure check keeps a straight piece
// between the cranks of every span (core/crank_room.h).
void CRebarDrawing::SetBendPositions4(const BarWork4& v) {
    using zum::core::kCrankPastBoss4_mm;
    using zum::core::kCrankPastHaunch4_mm;
    using zum::core::kCrankPastWall4_mm;
    const double H1 = m_H1, H2 = m_H2, H3 = m_H3, A1 = m_A1, A2 = m_A2;
    const double t1 = v.topLayers;
    const double p = kCrankPastHaunch4_mm, q = kCrankPastWall4_mm;
    m_topBendSide = A1 + H1 + p;
    m_topBendWall2Edge = (A1 + p) - t1 < q ? H2 / 2 + t1 + q : H2 / 2 + A1 + p;
    m_topBendWall2Mid = (A2 + p) - t1 < q ? H2 / 2 + t1 + q : H2 / 2 + A2 + p;
    m_topBendWall3 = (A2 + p) - t1 < q ? H3 / 2 + t1 + q : H3 / 2 + A2 + p;
    m_bottomBendSide = m_bossExtent + H1 + kCrankPastBoss4_mm;
    m_bottomBendWall2 = H2 / 2 + m_bossExtent + kCrankPastBoss4_mm;
    m_bottomBendWall3 = H3 / 2 + m_bossExtent + kCrankPastBoss4_mm;
}

// The slab main bars N1 to N8; the bend positions go to "4W3.NST" and the
// frame geometry to "4JGS.NST" (and m_frameGeometry4) after N4.
void CRebarDrawing::AddSlabMainBars4(const BarWork4& v, BarRowRecorder& rows) {
    const double L = m_L, D1 = m_D1, D2 = m_D2, L1 = m_L1, L2 = m_L2, B1 = m_B1, B3 = m_B3;
    const double dH = m_dMainH, dN2 = m_dMainN2;
    const double wc = v.wall, R = v.racks, G = v.groups, h = v.halfRest;
    const double t1 = v.topLayers, t2 = v.bottomLayers;
    const double tS = m_topBendSide, tE = m_topBendWall2Edge, tM = m_topBendWall2Mid, t3 = m_topBendWall3;
    const double bS = m_bottomBendSide, bW2 = m_bottomBendWall2, bW3 = m_bottomBendWall3;
    BarRow& bar = rows.row;
    std::array<double, 12>& dims = bar.dims;

    double d = dH;
    rows.begin(" N1", d);
    dims[0] = BarHook(d);
    dims[1] = B1 + D1 + 750 - 12 * d;
    dims[2] = L - 2 * (12 * d + wc);
    rows.finish(2 * (RoundBar(Bend90ArcPi7(d)) + dims[0] + dims[1]) + dims[2], R);

    d = dN2;
    rows.begin(" N2", d);
    dims[0] = BarHook(d);
    dims[1] = L - 2 * wc;
    rows.finish(2 * dims[0] + dims[1], 2 * R);

    // The bent main bars N3 to N7: two 45-degree bends of radius 12 d over
    // each bend position, each bend an arc a and an incline.
    d = dH;
    const double b = 2 * Bend45Setback(d);
    const double a = Bend45Arc(d);
    rows.begin(" N3", d);
    dims[0] = BarHook(d);
    dims[1] = tS - wc;
    dims[2] = t1 * kIncline - b;
    dims[3] = L1 - tS - (tE - t1) - 2 * (b + t1);
    dims[4] = tM + (tE - t1);
    dims[5] = L2 - tM - (t3 - t1) - 2 * (b + t1);
    dims[6] = 2 * (t3 - t1);
    rows.finish(2 * (4 * dims[2] + dims[0] + dims[5] + 8 * a + dims[4] + dims[3] + dims[1]) + dims[6], h + G);

    rows.begin(" N4", d);
    dims[0] = BarHook(d);
    dims[1] = bS - wc;
    dims[2] = t2 * kIncline - b;
    dims[3] = L1 - bS - bW2 - 2 * (b + t2);
    dims[4] = 2 * bW2;
    {
        const double w = bW3 + t2;
        dims[5] = L2 - bW2 - w - 2 * (b + t2);
        dims[6] = 2 * w;
    }
    rows.finish(2 * (4 * dims[2] + dims[0] + dims[4] + dims[5] + 8 * a + dims[3] + dims[1]) + dims[6], h + G);

    m_fileName = "4W3.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(m_file, "%lf,%lf,%lf,%lf,%lf,%lf,%lf", tS, tE, tM, t3, bS, bW2, bW3);
    CloseWorkFile();
    m_fileName = "4JGS.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(m_file, "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", m_afRad, v.edgeAngle, v.midAngle, wc, v.outer, v.inner,
                     t1, t2);
    CloseWorkFile();
    m_frameGeometry4 = {m_afRad, v.edgeAngle, v.midAngle, wc, v.outer, v.inner, t1, t2};

    rows.begin(" N5", d);
    dims[0] = BarHook(d);
    dims[1] = L1 - wc - tE - t1 - b;
    dims[2] = t1 * kIncline - b;
    dims[3] = tM + tE;
    dims[4] = L2 - tM - (t3 - t1) - 2 * (b + t1);
    dims[5] = 2 * (t3 - t1);
    rows.finish(2 * (2 * dims[2] + 6 * a + dims[0] + dims[4] + dims[3] + dims[1]) + dims[5], G);

    rows.begin(" N6", d);
    dims[0] = BarHook(d);
    {
        const double m = bW2 + t2;
        dims[1] = L1 - wc + m;
        dims[2] = t2 * kIncline - b;
        dims[3] = L2 - m - bW3 - 2 * (b + t2);
        dims[4] = 2 * bW3;
    }
    rows.finish(2 * (2 * (2 * a + dims[2]) + dims[0] + dims[3] + dims[1]) + dims[4], G);

    rows.begin(" N7", d);
    dims[0] = BarHook(d);
    {
        const double m = tM - t1;
        dims[1] = L1 - wc + m;
        dims[2] = t1 * kIncline - b;
        dims[3] = L2 - m - t3 - 2 * (b + t1);
        dims[4] = 2 * t3;
    }
    rows.finish(2 * (2 * (2 * a + dims[2]) + dims[0] + dims[3] + dims[1]) + dims[4], h + 2 * G);

    rows.begin(" N8", d);
    dims[0] = BarHook(d);
    dims[1] = B3 + D2 + 750 - 12 * d;
    dims[2] = L - 2 * (12 * d + wc);
    rows.finish(2 * (RoundBar(Bend90Arc(d)) + dims[0] + dims[1]) + dims[2], R);
}

// Wall bars: the straight N9 and the N9' looped round the top corner.
void CRebarDrawing::AddWallMainBars4(const BarWork4& v, BarRowRecorder& rows) {
    const double H = m_H, H1 = m_H1, A1 = m_A1;
    const double so = v.outer, si = v.inner, R = v.racks;
    BarRow& bar = rows.row;
    std::array<double, 12>& dims = bar.dims;

    const double d = m_dMainV;
    rows.begin(" N9", d);
    dims[0] = BarHook(d);
    dims[1] = H - 2 * so;
    rows.finish(2 * dims[0] + dims[1], 8 * R);
    rows.begin("N91", d);
    dims[0] = RoundBar(BarHook(d));
    dims[1] = H - so - si;
    dims[2] = A1 + H1 + 850 - 12 * d;
    rows.finish(2 * RoundBar(Bend90Arc(d)) + 2 * (dims[0] + dims[2]) + dims[1], 2 * R);
}

// Haunch bars. N10 runs along both top haunches over the first middle
// wall, bent where they meet; N11 along the two haunches of the central
// wall. The reaches of their legs go to m_haunchReaches4 and "4N10.NST"
// for the section, with those of the boss and corner bars.
void CRebarDrawing::AddHaunchAndCornerBars4(const BarWork4& v, BarRowRecorder& rows) {
    const double D1 = m_D1, D2 = m_D2, H1 = m_H1, H2 = m_H2, H3 = m_H3;
    const double A1 = m_A1, B1 = m_B1, A2 = m_A2, B2 = m_B2, A3 = m_A3, B3 = m_B3;
    const double dH = m_dMainH;
    const double wc = v.wall, so = v.outer, si = v.inner, R = v.racks;
    const double a1 = v.edgeAngle, a2 = v.midAngle;
    const double c1 = v.cosEdge, s1 = v.sinEdge, c2 = v.cosMid, s2 = v.sinMid;
    BarRow& bar = rows.row;
    std::array<double, 12>& dims = bar.dims;

    double d = m_dHaunch;
    const double rb = 12 * d;
    rows.begin("N10", d);
    dims[0] = BarHook(d);
    {
        const double x = (H2 * m_haunchSlope2 + B2 - B1) / (m_haunchSlope1 + m_haunchSlope2);
        const double y = H2 - x;
        dims[3] = (x + A1) / c1 + (D1 - so) / s1 - si / (c1 * s1);
        dims[4] = (y + A2) / c2 + (D1 - so) / s2 - si / (c2 * s2);
        m_n10EdgeReach = RoundBar(dims[3] * c1);
        m_n10MidReach = RoundBar(dims[4] * c2);
        const double k = std::tan((a1 + a2) / 2) * rb;
        dims[1] = dims[3] - k;
        dims[2] = dims[4] - k;
    }
    m_fileName = "4N10.NST";
    const bool reaches = m_file.Open(m_fileName, platform::TextFile::Mode::Write);
    auto write = [&](const char* format, auto... values) {
        if (reaches) std::fprintf(m_file, format, values...);
    };
    rows.finish(2 * dims[0] + dims[2] + RoundBar((a1 + a2) * rb) + dims[1], 2 * R);
    write("%lf,%lf,", m_n10EdgeReach, m_n10MidReach);

    {
        const double zr = (D1 - so - si / std::cos(a2)) / std::tan(a2) + H3 / 2 + A2;
        rows.begin("N11", d);
        dims[0] = BarHook(d);
        dims[3] = zr / std::cos(a2);
        m_n11Reach = Truncated(zr);
        dims[1] = dims[3] - rb * std::tan(a2);
    }
    rows.finish(2 * (dims[0] + dims[1]) + RoundBar(2 * rb * a2), R);
    write("%lf,", m_n11Reach);

    // Bars of the bottom bosses at the middle walls and the central wall.
    m_bossBarDepth = B3 + D2 - so - si;
    rows.begin("N12", d);
    dims[0] = BarHook(d);
    dims[1] = m_bossBarDepth * 1.4142 - Bend45Setback(d);
    dims[2] = 2 * A3 + H2;
    rows.finish(2 * (RoundBar(Bend45Arc(d)) + dims[0] + dims[1]) + dims[2], 2 * R);
    m_n12Reach = H2 / 2 + m_bossBarDepth + A3;
    write("%lf,%lf,", m_bossBarDepth, m_n12Reach);
    rows.begin("N13", d);
    dims[0] = BarHook(d);
    dims[1] = m_bossBarDepth * 1.4142 - Bend45Setback(d);
    dims[2] = 2 * A3 + H3;
    rows.finish(2 * (RoundBar(Bend45Arc(d)) + dims[0] + dims[1]) + dims[2], R);
    m_n13Reach = H3 / 2 + m_bossBarDepth + A3;
    write("%lf,", m_n13Reach);

    // Corner bars: N14 along the top haunch of the side wall, N15 to N17
    // across the bottom corners, N18 to N20 square to N14, each shorter by
    // four tenths of the haunch.
    rows.begin("N14", d);
    dims[0] = BarHook(d);
    dims[1] = (A1 + H1 - wc) / c1 + (D1 - so) / s1 - si / (c1 * s1);
    rows.finish(2 * dims[0] + dims[1], 2 * R);
    m_cornerBarReach = dims[1] * c1;
    m_n14Rise = RoundBar(s1 * dims[1]);
    write("%lf,%lf,", m_cornerBarReach, m_n14Rise);
    const double cornerBarReach = m_cornerBarReach;
    m_wallCornerDepth = H1 + B3 + D2 - so - 1.4142 * wc - si;
    m_wallCornerThird = m_wallCornerDepth * 0.3333333333333333;
    rows.begin("N15", d);
    dims[0] = BarHook(d);
    dims[1] = m_wallCornerDepth * 1.4142;
    rows.finish(2 * dims[0] + dims[1], 2 * R);
    write("%lf,", m_wallCornerDepth);

    d = m_dCorner;
    rows.begin("N16", d);
    dims[0] = BarHook(d);
    dims[1] = m_wallCornerThird * 1.414 + dH;
    rows.finish(2 * dims[0] + dims[1], 4 * R);
    write("%lf,", m_wallCornerThird);
    rows.begin("N17", d);
    dims[0] = BarHook(d);
    dims[1] = m_wallCornerDepth * 0.707 + dH;
    rows.finish(2 * dims[0] + dims[1], 2 * R);

    m_cornerBarStep = A1 * 0.04 * 10;
    for (const char* mark : {"N18", "N19", "N20"}) {
        rows.begin(mark, d);
        dims[0] = BarHook(d);
        dims[1] = s1 * m_cornerBarReach + dH;
        rows.finish(2 * dims[0] + dims[1], 2 * R);
        m_cornerBarReach -= m_cornerBarStep;
    }
    write("%lf", m_cornerBarStep);
    CloseWorkFile();
    m_haunchReaches4 = {m_n10EdgeReach, m_n10MidReach, m_n11Reach,       m_bossBarDepth,
                        m_n12Reach,     m_n13Reach,    cornerBarReach,    m_n14Rise,
                        m_wallCornerDepth, m_wallCornerThird, m_cornerBarStep};
}

// Ties: the slabs' between the haunches (the top slab's total holds the
// haunch ties as well), the walls' with the cover along the skew.
void CRebarDrawing::AddTies4(const BarWork4& v, BarRowRecorder& rows) {
    const double H = m_H, D1 = m_D1, D2 = m_D2, H1 = m_H1, H2 = m_H2, H3 = m_H3;
    const double B1 = m_B1, B2 = m_B2, B3 = m_B3, HC = m_HC;
    const double si = v.inner, R = v.racks;
    BarRow& bar = rows.row;
    std::array<double, 12>& dims = bar.dims;

    const double d = m_dStirrup;
    const double slabSt = m_slabStirrupSpacing;
    const double roundSpans = RoundBar(m_midClearSpan / slabSt) + RoundBar(m_edgeClearSpan / slabSt);
    const double wallSt = m_wallStirrupSpacing;
    const double skewCover = HC / v.sinAf;
    struct Tie {
        const char* mark;
        double height, count;
    };
    const Tie ties[] = {
        {"N21", D1 - 2 * (HC - d), v.topTies},
        {"N22", D2 - 2 * (HC - d), 2 * CountOrNone(roundSpans - 2) * R},
        {"N23", RoundBar(H1 - 2 * (skewCover - d)), 2 * RoundBar((H - D1 - D2 - B1 - B3) / wallSt) * R},
        {"N24", RoundBar(H2 - 2 * (skewCover - d)), 2 * RoundBar((H - D1 - D2 - B2 - B3 + 2 * si) / wallSt) * R},
        {"N25", RoundBar(H3 - 2 * (skewCover - d)), RoundBar((H - D1 - D2 - B2 - B3 + 2 * si) / wallSt) * R},
    };
    // The shape's dimensions are those of the top slab's tie; the other
    // ties give their length only.
    for (const Tie& tie : ties) {
        rows.begin(tie.mark, d);
        if (&tie == ties) {
            dims[1] = 4.5 * d;
            dims[2] = tie.height - TieHookBends(d);
            dims[3] = 3 * d;
        }
        bar.length = RoundBar(StirrupHooks(d) + tie.height);
        bar.count = tie.count;
        bar.total = &tie == ties ? v.topTieTotal : tie.count * bar.length * 0.001;
        rows.add();
    }
}

// Distribution bars, counted per metre of width in the mode "MI". With the
// layout "ZH" the slab bars come from the longitudinal-bar layout.
void CRebarDrawing::AddDistributionBars4(const BarWork4& v, BarRowRecorder& rows) {
    const double L = m_L, B = m_B, H = m_H, D1 = m_D1, D2 = m_D2;
    const double A1 = m_A1, B1 = m_B1, A2 = m_A2, B2 = m_B2, A3 = m_A3, B3 = m_B3;
    const double HC = m_HC, ZD = m_ZD;
    const double wc = v.wall, ZB = v.slabSpacing, sinAf = v.sinAf;
    const double edge = m_edgeClearSpan, mid = m_midClearSpan;
    const std::array<double, 5>& z = m_layoutValues4;
    BarRow& bar = rows.row;
    std::array<double, 12>& dims = bar.dims;

    const double perWidth = v.perMetre ? 1000 / B : 1;
    double d = m_dDistOuter;
    rows.begin("N26", d);
    dims[0] = BarHook(d);
    if (v.squareToFrame) {
        dims[1] = B - 2 * HC - d - 2;
        bar.count = z[0];
        bar.length = 2 * dims[0] + dims[1];
        bar.total = bar.length * z[0] * 0.001 + z[1];
    } else {
        bar.count = 2 * RoundBar((L - 2 * wc) / ZB);
        dims[1] = Truncated((B - 2 * HC - d - 2) / sinAf);
        bar.length = 2 * dims[0] + dims[1];
        bar.total = bar.count * bar.length * 0.001;
    }
    bar.total *= perWidth;
    rows.add();

    d = m_dDistInner;
    rows.begin("N27", d);
    dims[0] = BarHook(d);
    {
        const double pi = B - 2 * HC - d - 2;
        if (v.squareToFrame) {
            bar.count = z[2];
            if (z[2] == 0) {
                dims[1] = z[4] - 2 * dims[0];
                bar.length = 2 * dims[0] + dims[1];
                bar.total = z[3];
            } else {
                dims[1] = pi;
                bar.length = 2 * dims[0] + dims[1];
                bar.total = bar.length * z[2] * 0.001 + z[3];
            }
        } else {
            dims[1] = Truncated(pi / sinAf);
            bar.count = (2 * RoundBar((edge - 2 * A1) / ZB) + 2) + (RoundBar((mid - 2 * A2) / ZB) + 1) +
                         (2 * RoundBar(edge / ZB) + 2) + (RoundBar(mid / ZB) + 1);
            bar.length = 2 * dims[0] + dims[1];
            bar.total = bar.count * bar.length * 0.001;
        }
    }
    bar.total *= perWidth;
    rows.add();

    d = m_dDistWall;
    rows.begin("N28", d);
    dims[0] = 2.125 * d;
    dims[1] = Truncated((B - 2 * HC - d - 2) / sinAf);
    {
        const double sS = m_skewSlabSpacing;
        const double nA = 4 * (RoundBar(A1 / sS) + RoundBar(A2 / sS)) + 16 + (A3 > 0 ? 8 : 0);
        const double nB = 2 * RoundBar(H / ZD) - 2;
        const double nC = 4 * RoundBar((H - D1 - D2 - B1 - B3) / ZD) + 4;
        const double nD = 4 * RoundBar((H - D1 - D2 - B2 - B3) / ZD) + 4;
        bar.count = nA + nB + nC + nD;
    }
    bar.length = 2 * dims[0] + dims[1];
    bar.total = bar.count * bar.length * 0.001 * perWidth;
    rows.add();
}

void CRebarDrawing::TakeFrameGeometry4() {
    double* const members[] = {&m_afRad,  &m_haunchAngle, &m_haunchAngle2, &m_aWall,
                               &m_aOuter, &m_aInner,      &m_topLayerGap,  &m_bottomLayerGap};
    std::vector<ReadField> fields;
    for (size_t i = 0; i < m_frameGeometry4.size(); ++i) {
        *members[i] = m_frameGeometry4[i];
        fields.emplace_back(*members[i], read_ranges::kFrameAxes4[i]);
    }
    TakeWorkValues("4JGS.NST", {fields});
}
