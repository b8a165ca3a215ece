// The bar schedule of the three-span frame: 46 rows in a fixed order, the
// main bars N1 to N9, N9' (stored as "N91"), N10 to N27 and the auxiliary
// bars G28 to G45, so that the row of G<k> is row k. Every row is built in
// one BarRowRecorder and holds only the dimensions its rule names (a bar the
// design did not choose repeats the row before under its own mark). The step also works out the bar
// geometry the later steps take from the object, and writes it for the
// project folder to "3TTT.NST" (table widening, racks), "3JGS.NST" (insets
// and angles), "3N10.NST" (haunch and corner bars) and "3G30.NST"
// (auxiliary bars at the middle walls); no step reads them back.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/field_labels.h"
#include "platform/format.h"
#include "rebar_drawing/common/bar_row_recorder.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/three_span/aux_bar_words.h"

namespace {

using zum::core::BarHook;
using zum::core::Bend45Arc;
using zum::core::Bend45Setback;
using zum::core::Bend90Arc;
using zum::core::DistributionBarHooks;
using zum::core::StirrupHookLong;
using zum::core::StirrupHookShort;
using zum::core::StirrupHooks;

using zum::core::TieHookBends;
// Skew angles in degrees turn to radians with pi taken as 3.1416.
using zum::core::kRadPerDegreePi4;

using zum::rebar_drawing::AsWritten;
using zum::rebar_drawing::AuxBarCount;
using zum::rebar_drawing::BarAxisDistances;
using zum::rebar_drawing::BarRow;
using zum::rebar_drawing::BarRowRecorder;
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::CountOrNone;
using zum::rebar_drawing::HaunchLength;
using zum::rebar_drawing::HaunchSlope;
using zum::rebar_drawing::HaunchStirrupLength_m;
using zum::rebar_drawing::RoundBar;
using zum::rebar_drawing::Truncated;
using zum::rebar_drawing::kBarAxesThreeFourSpans;

// x / 0.707: the slope length of a 45-degree crank over its rise.
constexpr double kOverCos45 = 1.4144271570014144;

using platform::StrFormat;

// Writes text to the file when it is open.
void WriteIfOpen(platform::TextFile& file, const std::string& text) {
    if (file.IsOpen()) std::fputs(text.c_str(), file);
}

}  // namespace

// The working values of the three-span schedule, worked out once before
// the rows (mm and radians).
struct BarWork3 {
    bool perMetre;            // quantities per metre of bridge width (count mode "MI")
    bool squareToFrame;       // slab distribution bars square to the frame (layout "ZH")
    // Cells.
    double edgeSpan;          // clear edge span
    double middleSpan;        // clear middle span
    double boss;              // bottom boss A3 + B3
    double edgeQuarter;       // half of the edge span between the bosses
    double middleQuarter;     // quarter of the middle span between the bosses
    double sinSkew;           // sine of the skew
    // Racks: one per 125 mm, in cycles of four.
    double racks;             // racks over the counted width
    double cycles;            // whole cycles of four racks
    double rest;              // racks of the last, incomplete cycle
    // Spacings.
    double skewSpacing;       // slab spacing measured along the skew
    double slabSpacing;       // slab spacing of the bars (the skew one for the layout "XE")
    double wallTiePitch;      // two wall spacings
    double slabTiePitch;      // 2.4 slab spacings
    // Axis distances of the main bars.
    double wall;              // from the wall face
    double outer;             // from the outer slab faces
    double inner;             // from the inner slab faces
    // Distribution bars of the slab faces.
    double outerCount;        // on both outer faces, one per spacing
    double innerCount;        // on the inner faces, one per spacing
    std::array<double, 5> z;  // the layout drawing's long-bar counts and short-bar metres, or the counts alone
    double outerWidth;        // straight width of an outer-face distribution bar
    // Top haunches.
    double edgeSlope;         // slope of the edge haunch (1 without a haunch)
    double middleSlope;       // slope of the middle haunch
    double edgeAngle;         // its angle
    double middleAngle;
    // Ties.
    double slabTies;          // slab ties of one rack in the three cells
    double topTies;           // top-slab ties of one rack outside the haunches
    double topTieTotal;       // total metres of the top-slab ties, haunch ties included
    // The bent main bars of the slabs.
    double topReach;          // top bars' reach from the outer wall face
    double topEdgeReach;      // ... left of the middle wall axis
    double topMiddleReach;    // ... right of it
    double crank;             // a 45-degree crank's bend allowance
    double arc;               // a 45-degree bend's arc
    double topLayers;         // distance of the top slab's bar layers
    double bottomLayers;      // distance of the bottom slab's bar layers
    double bottomReach;       // bottom bars' reach from the outer wall face
    double bottomWallReach;   // ... from the middle wall axis
    double bottomMiddleReach; // bottom bars' reach beyond the middle wall
    double halfRacks;         // racks of the alternating bars N3 and N4
};


void CRebarDrawing::CalcBars3() {
    BarWork3 v = PrepareBars3();
    WriteTableWidening3(v);
    // The rows, built one at a time, each starting from the one before.
    m_rowCount = 0;
    BarRowRecorder rows(*this);
    rows.carryDimensions = false;
    AddSlabMainBars3(v, rows);
    AddWallMainBars3(v, rows);
    AddHaunchAndCornerBars3(v, rows);
    AddTies3(v, rows);
    AddDistributionBars3(v, rows);
    AddAuxBars3(v, rows);
}

BarWork3 CRebarDrawing::PrepareBars3() {
    const double L = m_L, B = m_B, D1 = m_D1, D2 = m_D2, H1 = m_H1, H2 = m_H2, L1 = m_L1, L2 = m_L2;
    const double A1 = m_A1, B1 = m_B1, A2 = m_A2, B2 = m_B2, A3 = m_A3, B3 = m_B3;
    const double c = m_HC, sw = m_ZD;
    const double d0 = m_dMainH, d4 = m_dStirrup, d5 = m_dDistOuter;
    BarWork3 v{};
    v.perMetre = m_countMode == "MI";
    v.squareToFrame = m_slabLayout == "ZH";

    // The long-bar counts and short-bar lengths of the layout drawing: outer
    // long bars, outer short-bar metres, inner long bars, inner short-bar
    // metres, the substitute bar of a middle span without long bars (mm).
    // Only the values this drawing's layout step wrote count: a file that an
    // earlier drawing left (the layout refused, its file could not be opened,
    // or the frame is square now) would give another frame's bars.
    std::array<double, 5> layoutValues = m_layoutValues3;
    bool fromLayout = false;
    if (v.squareToFrame && m_longBarValuesWritten) {
        std::vector<ReadField> fields;
        for (int i = 0; i < 5; ++i) fields.emplace_back(layoutValues[i], read_ranges::kLongBarValues[i]);
        // A value out of the file's rule stops the drawing after this step.
        fromLayout = TakeWorkValues("3ZS.NST", {fields});
    }

    // Geometry of the three cells.
    const double Le = L1 - H1 - H2 / 2;   // clear edge span
    const double Lm = L2 - H2;            // clear middle span
    m_edgeClearSpan = Le;
    m_middleClearSpan = Lm;
    v.edgeSpan = Le;
    v.middleSpan = Lm;
    v.boss = A3 + B3;
    v.edgeQuarter = (Le - 2 * v.boss) / 2;
    v.middleQuarter = (Lm - 2 * v.boss) / 4;
    // The skew in radians, pi taken as 3.1416 (also written to "3JGS.NST").
    m_afRad = m_AF * kRadPerDegreePi4;
    const double sinT = std::sin(m_afRad);
    v.sinSkew = sinT;
    // One bar rack per 125 mm; the racks repeat in cycles of four.
    v.racks = CountOf((v.perMetre ? 1000 : B) * 0.008);
    v.cycles = CountOf(v.racks * 0.25);
    v.rest = std::fmod(v.racks, 4.0);
    m_rackCount = v.racks;
    // The slab spacing measured along the skew.
    v.skewSpacing = Truncated(m_ZB / sinT);
    const double s = m_slabLayout == "XE" ? v.skewSpacing : m_ZB;
    v.slabSpacing = s;
    v.wallTiePitch = 2 * sw;
    v.slabTiePitch = 2.4 * s;

    // Axis distances of the main bars from the wall face and from the outer
    // and inner slab faces.
    const BarAxisDistances axes = BarAxes(sinT, kBarAxesThreeFourSpans);
    const double w = axes.wall, o = axes.outer, i = axes.inner;
    m_wallBarOffset = w;
    m_slabOuterBarOffset = o;
    m_slabInnerBarOffset = i;
    v.wall = w;
    v.outer = o;
    v.inner = i;
    // The distribution bars of the slab faces counted as for the other
    // layouts, one per spacing: both outer faces, and the inner faces of the
    // middle span (between and beside the haunches) and of the edge spans.
    v.outerCount = 2 * RoundBar((L - 2 * w) / s);
    v.innerCount = (RoundBar(Lm / s) + 1) + (2 * RoundBar((Le - 2 * A1) / s) + 2) +
                   (2 * RoundBar(Le / s) + 2) + (RoundBar((Lm - 2 * A2) / s) + 1);
    // Without the layout drawing's values every bar of a face counts as a long bar.
    v.z = fromLayout ? layoutValues : std::array<double, 5>{v.outerCount, 0, v.innerCount, 0, 0};
    // Frames without top haunches (A1 or A2 = 0) take the slope 1.
    v.edgeSlope = HaunchSlope(A1, B1);
    v.middleSlope = HaunchSlope(A2, B2);
    v.edgeAngle = std::atan(v.edgeSlope);
    v.middleAngle = std::atan(v.middleSlope);
    m_edgeHaunchAngle = v.edgeAngle;
    m_middleHaunchAngle = v.middleAngle;

    // The ties of one rack and the top slab's tie metres.
    auto tie = [&](double D) { return D - 2 * (c - d4) + StirrupHooks(d4); };
    const double s24 = v.slabTiePitch;
    v.slabTies = RoundBar(Lm / s24) + 2 * RoundBar(Le / s24) - 3;
    // The top slab's ties leave out those inside the haunches, R(A / 2s) a
    // rack in each: four edge-span haunches and two of the middle span. The
    // stirrup detail lists these, twice as many in each haunch of a group of
    // two racks, each as long as its haunch's height less the slope over I
    // spacings, the slab's tie height and the hooks; the row's total holds
    // them beside its own ties.
    const double edgeHaunchTies = RoundBar(HaunchLength(A1, B1) / (2 * s));
    const double middleHaunchTies = RoundBar(HaunchLength(A2, B2) / (2 * s));
    v.topTies =
        CountOrNone(2 * RoundBar(Le / s24) - 4 * edgeHaunchTies + RoundBar(Lm / s24) - 2 * middleHaunchTies - 1);
    const double hT = Truncated(D1 - 2 * (c - d4));
    const double hooks = Truncated(StirrupHookShort(d4)) + Truncated(StirrupHookLong(d4));
    m_haunchStirrupRules = {
        {AsWritten(B1 + hT + hooks, 0), Truncated(HaunchSlope(A1, B1) * m_ZB), 2 * edgeHaunchTies, 4},
        {AsWritten(B2 + hT + hooks, 0), Truncated(HaunchSlope(A2, B2) * m_ZB), 2 * middleHaunchTies, 2}};
    v.topTieTotal =
        v.topTies * v.racks * RoundBar(tie(D1)) * 0.001 + HaunchStirrupLength_m(m_haunchStirrupRules, v.racks);
    v.outerWidth = B - 2 * c - d5 - 2;

    // Reaches and layer distances of the bent main bars.
    v.topReach = A1 + H1 + 200;
    v.topEdgeReach = H2 / 2 + A1 + 200;
    v.topMiddleReach = H2 / 2 + A2 + 200;
    v.crank = Bend45Setback(d0);
    v.arc = Bend45Arc(d0);
    v.topLayers = D1 - o - i;
    v.halfRacks = v.cycles + CountOf((v.rest + 1) / 2);
    const double b = D2 - o - i;
    v.bottomLayers = b;
    v.bottomReach = v.boss + H1 + 250;
    v.bottomWallReach = H2 / 2 + v.boss + 250;
    const double Qm = v.middleQuarter;
    v.bottomMiddleReach = v.bottomWallReach + 100 + (2 * b <= Qm ? Qm - 2 * b : 0);
    return v;
}

// Whether the quantity table needs its count and total-length columns
// widened: five-digit tie counts, five-digit tie or top-face
// distribution-bar lengths ("3TTT.NST", with the rack count).
void CRebarDrawing::WriteTableWidening3(const BarWork3& v) {
    const double B = m_B, D2 = m_D2;
    const double c = m_HC, d4 = m_dStirrup, d5 = m_dDistOuter;
    const double n = v.racks, nt = v.slabTies, s = v.slabSpacing;
    const double Tb = (D2 - 2 * (c - d4) + StirrupHooks(d4)) * nt * n * 0.001;
    const double wid5 = v.outerWidth;
    const std::array<double, 5>& z = v.z;
    double T25 = v.squareToFrame ? (wid5 + DistributionBarHooks(d5)) * z[0] * 0.001 + z[1]
                                 : (Truncated(wid5 / v.sinSkew) + DistributionBarHooks(d5)) *
                                       (2 * RoundBar(m_L / s) - 4) * 0.001;
    if (v.perMetre) T25 = T25 * 1000 / B;
    const bool countWidening = nt * n > 9999;
    const bool lengthWidening = Tb >= 10000 || v.topTieTotal >= 10000 || T25 >= 10000;
    m_fileName = "3TTT.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(m_file, "%s,%s,%lf", countWidening ? "1" : "0", lengthWidening ? "1" : "0", n);
    CloseWorkFile();
    m_tableWidening3 = {countWidening ? 1.0 : 0.0, lengthWidening ? 1.0 : 0.0, n};
}

// Main bars of the slabs: N1 and N8 bend down (up) the outer walls, N3
// to N7 crank over the haunches and fillets at the middle walls. The frame
// geometry goes to "3JGS.NST" between N4 and N5.
void CRebarDrawing::AddSlabMainBars3(const BarWork3& v, BarRowRecorder& rows) {
    const double L = m_L, D1 = m_D1, D2 = m_D2, L1 = m_L1, L2 = m_L2;
    const double B1 = m_B1, B3 = m_B3;
    const double d0 = m_dMainH, d1 = m_dMainN2;
    const double w = v.wall, n = v.racks, q = v.cycles, r = v.rest;
    const double p1 = v.topReach, p2 = v.topEdgeReach, p3 = v.topMiddleReach;
    const double e = v.crank, g = v.arc, t = v.topLayers, half = v.halfRacks;
    auto dim = [&](int k) -> double& { return rows.dim(k); };

    rows.begin(" N1", d0);
    dim(1) = BarHook(d0);
    dim(2) = B1 + D1 + 750 - 12 * d0;
    dim(3) = L - 2 * (12 * d0 + w);
    rows.finish(2 * (RoundBar(Bend90Arc(d0)) + dim(2) + dim(1)) + dim(3), n);

    rows.begin(" N2", d1);
    dim(1) = BarHook(d1);
    dim(2) = L - 2 * w;
    rows.finish(2 * dim(1) + dim(2), 2 * n);

    rows.begin(" N3", d0);
    m_topSlabBarDistance = t;
    dim(1) = BarHook(d0);
    dim(2) = p1 - w;
    dim(3) = t * kOverCos45 - 2 * e;
    dim(4) = L1 - p1 - p2 - 2 * (2 * e + t);
    dim(5) = p2 + p3;
    dim(6) = L2 - 2 * (2 * e + p3 + t);
    rows.finish(2 * (6 * g + 3 * dim(3) + dim(2) + dim(4) + dim(1) + dim(5)) + dim(6), half);

    const double b = v.bottomLayers;
    const double p4 = v.bottomReach, p5 = v.bottomWallReach, R = v.bottomMiddleReach;
    m_bottomSlabBarDistance = b;
    m_bottomMiddleReach = R;
    rows.begin(" N4", d0);
    dim(1) = BarHook(d0);
    dim(2) = p4 - w;
    dim(3) = b * kOverCos45 - 2 * e;
    dim(4) = L1 - p4 - p5 - 150 - b - 2 * (2 * e + b);
    dim(5) = R + p5 + 3 * b + 150;
    dim(6) = L2 - 2 * (2 * e + R + 3 * b);
    rows.finish(2 * (6 * g + 3 * dim(3) + dim(5) + dim(2) + dim(4) + dim(1)) + dim(6), half);

    m_fileName = "3JGS.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(m_file, "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", m_afRad, v.edgeAngle, v.middleAngle, w, v.outer,
                     v.inner, t, b);
    CloseWorkFile();

    rows.begin(" N5", d0);
    dim(1) = BarHook(d0);
    dim(2) = L1 - w - p2 - t - 2 * e;
    dim(3) = t * kOverCos45 - 2 * e;
    dim(4) = p2 + p3;
    dim(5) = L2 - 2 * (2 * e + p3 + t);
    rows.finish(2 * (4 * g + 2 * dim(3) + dim(2) + dim(1) + dim(4)) + dim(5), q);

    rows.begin(" N6", d0);
    dim(1) = BarHook(d0);
    dim(2) = L1 - w + R + b;
    dim(3) = b * kOverCos45 - 2 * e;
    dim(4) = L2 - 2 * (2 * (b + e) + R);
    rows.finish(2 * (2 * g + dim(2) + dim(3) + dim(1)) + dim(4), q);

    rows.begin(" N7", d0);
    dim(1) = BarHook(d0);
    dim(2) = L1 - w + p3 + t;
    dim(3) = t * kOverCos45 - 2 * e;
    dim(4) = L2 - 2 * (2 * (t + e) + p3);
    rows.finish(2 * (2 * g + dim(2) + dim(3) + dim(1)) + dim(4), 2 * q + CountOf((r + 1) / 2));

    rows.begin(" N8", d0);
    dim(1) = BarHook(d0);
    dim(2) = D2 + B3 + 750 - 12 * d0;
    dim(3) = L - 2 * (12 * d0 + w);
    rows.finish(2 * (RoundBar(Bend90Arc(d0)) + dim(2) + dim(1)) + dim(3), n);
}

// Vertical bars of the walls; N9' also bends into the top slab.
void CRebarDrawing::AddWallMainBars3(const BarWork3& v, BarRowRecorder& rows) {
    const double H = m_H, A1 = m_A1, H1 = m_H1;
    const double d8 = m_dMainV;
    const double o = v.outer, n = v.racks;
    auto dim = [&](int k) -> double& { return rows.dim(k); };

    rows.begin(" N9", d8);
    dim(1) = BarHook(d8);
    dim(2) = H - 2 * o;
    rows.finish(2 * dim(1) + dim(2), 6 * n);

    rows.begin("N91", d8);
    dim(1) = RoundBar(BarHook(d8));
    dim(2) = H - 2 * o;
    dim(3) = A1 + H1 + 850 - 12 * d8;
    rows.finish(2 * RoundBar(Bend90Arc(d8)) + 2 * (dim(3) + dim(1)) + dim(2), 2 * n);
}

// Haunch bars N10 to N13 and corner bars N14 to N20; their geometry goes
// to "3N10.NST" for the section.
void CRebarDrawing::AddHaunchAndCornerBars3(const BarWork3& v, BarRowRecorder& rows) {
    const double D1 = m_D1, D2 = m_D2, H1 = m_H1, H2 = m_H2;
    const double A1 = m_A1, B1 = m_B1, A2 = m_A2, B2 = m_B2, A3 = m_A3, B3 = m_B3;
    const double d0 = m_dMainH, d2 = m_dHaunch, d3 = m_dCorner;
    const double w = v.wall, o = v.outer, i = v.inner, n = v.racks;
    const double k1 = v.edgeSlope, k2 = v.middleSlope, a1 = v.edgeAngle, a2 = v.middleAngle;
    auto dim = [&](int k) -> double& { return rows.dim(k); };
    auto write = [this](const std::string& text) { WriteIfOpen(m_file, text); };

    // N10 runs along both top haunches of a middle wall, its two legs
    // meeting where the slopes of the edge and middle haunch cross, x from
    // the middle wall's edge-span face.
    const double cos1 = std::cos(a1), sin1 = std::sin(a1), cos2 = std::cos(a2), sin2 = std::sin(a2);
    const double x = (k2 * H2 + B2 - B1) / (k2 + k1);
    const double u1 = RoundBar((x + A1) / cos1 + (D1 - o) / sin1 - i / (cos1 * sin1));
    const double u2 = RoundBar((H2 - x + A2) / cos2 + (D1 - o) / sin2 - i / (cos2 * sin2));
    const double kb = std::tan((a1 + a2) / 2) * 12 * d2;
    const double arc = RoundBar((a1 + a2) * 12 * d2);
    rows.begin("N10", d2);
    dim(1) = BarHook(d2);
    dim(2) = u1 - kb;
    dim(3) = u2 - kb;
    dim(4) = u1;
    dim(5) = u2;
    rows.finish(2 * dim(1) + dim(2) + arc + dim(3), 2 * n);
    std::array<double, 9>& reach = m_haunchReaches3;
    m_fileName = "3N10.NST";
    m_file.Open(m_fileName, platform::TextFile::Mode::Write);
    reach[0] = RoundBar(u1 * cos1);
    reach[1] = RoundBar(u2 * cos2);
    write(StrFormat("%lf,%lf,", reach[0], reach[1]));

    const double hb = D2 + B3 - o - i;
    rows.begin("N11", d2);
    dim(1) = BarHook(d2);
    dim(2) = 1.4142 * hb - Bend45Setback(d2);
    dim(3) = 2 * A3 + H2;
    rows.finish(2 * (dim(2) + RoundBar(Bend45Arc(d2)) + dim(1)) + dim(3), 2 * n);
    reach[2] = hb;
    reach[3] = H2 / 2 + hb + A3;
    write(StrFormat("%lf,%lf,", reach[2], reach[3]));

    const double l12 = (A1 + H1 - w) / cos1 + (D1 - o) / sin1 - i / (cos1 * sin1);
    double P = l12 * cos1;
    rows.begin("N12", d2);
    dim(1) = BarHook(d2);
    dim(2) = l12;
    rows.finish(2 * dim(1) + dim(2), 2 * n);
    reach[4] = P;
    reach[5] = RoundBar(l12 * sin1);
    write(StrFormat("%lf,%lf,", reach[4], reach[5]));

    const double c13 = H1 + D2 + B3 - o - 1.4142 * w - i;
    rows.begin("N13", d2);
    dim(1) = BarHook(d2);
    dim(2) = 1.4142 * c13;
    rows.finish(2 * dim(1) + dim(2), 2 * n);

    // Corner bars across the top haunch bar N12, a third of the haunch apart,
    // and across the bottom corner bar N13.
    const double st = A1 * 0.3333333333333333;
    rows.begin("N14", d3);
    dim(1) = BarHook(d3);
    dim(2) = sin1 * P + d0;
    rows.finish(2 * dim(1) + dim(2), 2 * n);
    for (const char* mark : {"N15", "N16", "N17"}) {
        P -= st;
        rows.begin(mark, d3);
        dim(1) = BarHook(d3);
        dim(2) = sin1 * P + d0;
        rows.finish(2 * dim(1) + dim(2), 2 * n);
    }
    reach[6] = st;
    write(StrFormat("%lf,", reach[6]));

    const double c18 = RoundBar(c13 * 0.03333333333333333) * 10;
    rows.begin("N18", d3);
    dim(1) = BarHook(d3);
    dim(2) = 1.414 * c18 + d0;
    rows.finish(2 * dim(1) + dim(2), 2 * n);
    rows.begin("N19", d3);
    dim(1) = BarHook(d3);
    dim(2) = 0.707 * c13 + d0;
    rows.finish(2 * dim(1) + dim(2), 2 * n);
    rows.begin("N20", d3);
    dim(1) = BarHook(d3);
    dim(2) = 1.414 * c18 + d0;
    rows.finish(2 * dim(1) + dim(2), 2 * n);
    reach[7] = c13;
    reach[8] = c18;
    write(StrFormat("%lf,%lf", reach[7], reach[8]));
    CloseWorkFile();
}

// Ties. The top-slab count leaves out the ties under the haunches, whose
// longer lengths the total still holds.
void CRebarDrawing::AddTies3(const BarWork3& v, BarRowRecorder& rows) {
    const double H = m_H, D1 = m_D1, D2 = m_D2, H1 = m_H1, H2 = m_H2;
    const double B1 = m_B1, B2 = m_B2, B3 = m_B3;
    const double c = m_HC, d4 = m_dStirrup;
    const double sw2 = v.wallTiePitch, sinT = v.sinSkew, i = v.inner, n = v.racks;
    BarRow& bar = rows.row;
    auto dim = [&](int k) -> double& { return rows.dim(k); };

    const double hT = D1 - 2 * (c - d4);
    rows.begin("N21", d4);
    dim(2) = 4.5 * d4;
    dim(3) = hT - TieHookBends(d4);
    dim(4) = 3 * d4;
    bar.length = RoundBar(StirrupHooks(d4) + hT);
    bar.count = v.topTies * n;
    bar.total = v.topTieTotal;
    rows.add();
    rows.begin("N22", d4);
    rows.finish(RoundBar(StirrupHooks(d4) + D2 - 2 * (c - d4)), v.slabTies * n);
    rows.begin("N23", d4);
    const double hE = RoundBar(H1 - 2 * (c / sinT - d4));
    rows.finish(RoundBar(StirrupHooks(d4) + hE), 2 * RoundBar((H - D1 - D2 - B1 - B3) / sw2) * n);
    rows.begin("N24", d4);
    const double hM = RoundBar(H2 - 2 * (c / sinT - d4));
    rows.finish(RoundBar(StirrupHooks(d4) + hM), 2 * RoundBar((H - D1 - D2 - B2 - B3 + 2 * i) / sw2) * n);
}

// Distribution bars across the bridge, per metre of width in the mode "MI".
void CRebarDrawing::AddDistributionBars3(const BarWork3& v, BarRowRecorder& rows) {
    const double B = m_B, H = m_H, D1 = m_D1, D2 = m_D2;
    const double A1 = m_A1, B1 = m_B1, A2 = m_A2, B2 = m_B2, A3 = m_A3, B3 = m_B3;
    const double c = m_HC, sw = m_ZD;
    const double d5 = m_dDistOuter, d6 = m_dDistInner, d7 = m_dDistWall;
    const double sinT = v.sinSkew, ss = v.skewSpacing;
    const std::array<double, 5>& z = v.z;
    BarRow& bar = rows.row;
    auto dim = [&](int k) -> double& { return rows.dim(k); };

    const double perWidth = v.perMetre ? 1000 / B : 1;
    auto perMetreAdd = [&] {
        bar.total = bar.total * perWidth;
        rows.add();
    };
    const double wid5 = v.outerWidth;
    rows.begin("N25", d5);
    dim(1) = BarHook(d5);
    if (v.squareToFrame) {
        dim(2) = wid5;
        bar.length = 2 * dim(1) + dim(2);
        bar.count = z[0];
        bar.total = bar.length * z[0] * 0.001 + z[1];
    } else {
        dim(2) = Truncated(wid5 / sinT);
        bar.length = 2 * dim(1) + dim(2);
        bar.count = v.outerCount;
        bar.total = bar.length * bar.count * 0.001;
    }
    perMetreAdd();

    const double wid6 = B - 2 * c - d6 - 2;
    rows.begin("N26", d6);
    dim(1) = BarHook(d6);
    if (v.squareToFrame) {
        bar.count = z[2];
        if (z[2] != 0) {
            dim(2) = wid6;
            bar.length = 2 * dim(1) + wid6;
            bar.total = bar.length * z[2] * 0.001 + z[3];
        } else {
            // No inner face has long bars: the row stands for the substitute bars.
            dim(2) = z[4] - 2 * dim(1);
            bar.length = z[4];
            bar.total = z[3];
        }
    } else {
        dim(2) = RoundBar(wid6 / sinT);
        bar.length = 2 * dim(1) + dim(2);
        bar.count = v.innerCount;
        bar.total = bar.length * bar.count * 0.001;
    }
    perMetreAdd();

    const double wid7 = B - 2 * c - d7 - 2;
    rows.begin("N27", d7);
    dim(1) = BarHook(d7);
    dim(2) = Truncated(wid7 / sinT);
    const double cA = 2 * (2 * RoundBar(A1 / ss) + RoundBar(A2 / ss)) + 6 + (A3 > 0 ? 4 : 0);
    const double cB = 2 * RoundBar(H / sw) - 2;
    const double cC = 4 * RoundBar((H - D1 - D2 - B1 - B3) / sw) + 4;
    const double cD = 2 * RoundBar((H - D1 - D2 - B2 - B3) / sw) + 2;
    bar.length = 2 * dim(1) + dim(2);
    bar.count = cA + cB + cC + cD;
    bar.total = bar.length * bar.count * 0.001;
    perMetreAdd();
}

// Auxiliary bars G28 to G45; the reaches of those at the middle walls go to
// "3G30.NST".
void CRebarDrawing::AddAuxBars3(const BarWork3& v, BarRowRecorder& rows) {
    const double H = m_H, D1 = m_D1, D2 = m_D2, H1 = m_H1;
    const double A1 = m_A1, B1 = m_B1, A2 = m_A2, B2 = m_B2, B3 = m_B3;
    const double d9 = m_dAuxTopBent, d10 = m_dAuxTopStraight, d11 = m_dAuxBottomBent, d12 = m_dAuxBottomStraight;
    const double d13 = m_dAuxOuterWall, d14 = m_dAuxMiddleWall;
    const double Le = v.edgeSpan, Lm = v.middleSpan, Qe = v.edgeQuarter, Qm = v.middleQuarter;
    const double q = v.cycles, r = v.rest, o = v.outer, i = v.inner;
    const double t = v.topLayers, b = v.bottomLayers;
    const double p2 = v.topEdgeReach, p3 = v.topMiddleReach;
    const double p4 = v.bottomReach, p5 = v.bottomWallReach, R = v.bottomMiddleReach;
    BarRow& bar = rows.row;
    auto dim = [&](int k) -> double& { return rows.dim(k); };
    auto write = [this](const std::string& text) { WriteIfOpen(m_file, text); };

    // The per-rack counts the rebar design chose ("3FJS.TXT").
    std::vector<std::string> words;
    if (m_auxLineCount >= 1 && AuxBarWords(words)) {
        for (const std::string& word : words) {
            const int mark = AuxBarMarkNumber(word);
            if (word[0] == 'G' && mark >= kFirstAuxMark3 && mark <= kLastAuxMark3)
                m_auxBarCounts[mark - kFirstAuxMark3] = AuxBarCount(word);
        }
    }
    // Bars of the last, incomplete cycle of four racks: eA on racks 1 and 3,
    // eB on racks 2 and 4.
    auto eA = [&](double G) { return r == 0 ? 0 : (r <= 2 ? 1 : G); };
    const double eB = r >= 2 ? 1 : 0;
    auto countA = [&](double G) { return 2 * (eA(G) + q * G); };
    auto countB = [&](double G) { return 2 * (eB + q * G); };
    // A row for every mark; a bar that was not chosen repeats the row before
    // under its own mark.
    auto aux = [&](int mark, double d, auto&& build) {
        const double G = m_auxBarCounts[mark - kFirstAuxMark3];
        bar.mark = StrFormat("G%d", mark);
        if (G == 0) {
            rows.add();
            return;
        }
        rows.begin(bar.mark, d);
        build(G);
    };
    // A bar with two cranks about a middle wall: the raised (lowered) middle
    // part dim4 between two 45-degree legs dim3 and two end legs dim2.
    auto cranks = [&](double d, double tt, double d4Value) {
        dim(2) = 15 * d;
        dim(3) = tt * kOverCos45 - 2 * Bend45Setback(d);
        dim(4) = d4Value;
        return 2 * (2 * Bend45Arc(d) + dim(2) + dim(3)) + dim(4);
    };

    aux(28, d9, [&](double G) {
        dim(1) = BarHook(d9);
        dim(2) = B1 + D1 + 850 - 12 * d9;
        dim(3) = A1 + H1 + 800 - 12 * d9;
        rows.finish(RoundBar(Bend90Arc(d9)) + 2 * dim(1) + dim(2) + dim(3), countA(G));
    });
    aux(29, d10, [&](double G) { rows.hooked(bar.mark, d10, Le - 2 * A1 + 700, countA(G)); });
    aux(30, d9, [&](double G) { rows.finish(cranks(d9, t, p2 + p3 + t), countA(G)); });
    m_fileName = "3G30.NST";
    m_file.Open(m_fileName, platform::TextFile::Mode::Write);
    m_g30EdgeReach = p2 + t;
    m_g30MiddleReach = p3;
    write(StrFormat("%lf,%lf,", m_g30EdgeReach, m_g30MiddleReach));
    aux(31, d9, [&](double G) { rows.finish(cranks(d9, t, p2 + p3 - 2 * t), countA(G)); });
    m_g31EdgeReach = p2 - t;
    m_g31MiddleReach = p3 - t;
    write(StrFormat("%lf,%lf,", m_g31EdgeReach, m_g31MiddleReach));
    aux(32, d10, [&](double G) { rows.hooked(bar.mark, d10, Lm - 2 * A2 + 700, eA(G) + q * G); });
    aux(33, d11, [&](double G) {
        dim(1) = BarHook(d11);
        dim(2) = D2 + B3 + 850 - 12 * d11;
        dim(3) = p4 + Qe + 600 - 12 * d11;
        rows.finish(RoundBar(Bend90Arc(d11)) + 2 * dim(1) + dim(2) + dim(3), countA(G));
    });
    aux(34, d12, [&](double G) { rows.hooked(bar.mark, d12, std::max(1.5 * Qe, 1000.0), countA(G)); });
    aux(35, d11, [&](double G) { rows.finish(cranks(d11, b, R + p5 + b + 150), countA(G)); });
    m_g35EdgeReach = p5 + b + 150;
    m_bottomMiddleReach = R;
    write(StrFormat("%lf,%lf,", m_g35EdgeReach, m_bottomMiddleReach));
    aux(36, d11, [&](double G) { rows.finish(cranks(d11, b, R + p5 + 150), countB(G)); });
    m_g36Reach = p5 + 150;
    write(StrFormat("%lf", m_g36Reach));
    CloseWorkFile();
    aux(37, d12, [&](double G) { rows.hooked(bar.mark, d12, 2 * Qm + 700, eA(G) + q * G); });
    aux(38, d13, [&](double G) { rows.hooked(bar.mark, d13, H - o - i, countA(G)); });
    aux(39, d13, [&](double G) { rows.hooked(bar.mark, d13, H - o - i, countB(G)); });
    aux(40, d14, [&](double G) { rows.hooked(bar.mark, d14, H - o - i, countA(G)); });
    aux(41, d14, [&](double G) { rows.hooked(bar.mark, d14, H - o - i, countB(G)); });
    aux(42, d14, [&](double G) { rows.hooked(bar.mark, d14, B2 + D1 + 300, countB(G)); });
    aux(43, d14, [&](double G) { rows.hooked(bar.mark, d14, B2 + D1 + 300, countA(G)); });
    aux(44, d14, [&](double G) { rows.hooked(bar.mark, d14, D2 + B3 + 300, countB(G)); });
    aux(45, d14, [&](double G) { rows.hooked(bar.mark, d14, D2 + B3 + 300, countA(G)); });
}
