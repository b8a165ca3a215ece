// The bar schedule of the two-unequal-span frame: fifty rows in a fixed
// order, so that every mark keeps its row (G<k> is row k + 8): the main
// bars N1 to N8, the haunch and corner bars N9 to N19 with their right-span
// counterparts x11 to x19, the ties N20 to N23, the distribution bars N24
// to N26 and the auxiliary bars G27 to G41. Every row is built in one
// BarRowRecorder; a row sets only the values its rule names and carries
// the others over from the row before.
//
// The step also hands on, in members and in their work files, the column
// widening of the quantity table ("2TTT.NST"), the bar axes of the section
// ("2JGS.NST") and where the haunch and corner bars reach ("2N10.NST").
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "platform/format.h"
#include "rebar_drawing/common/bar_row_recorder.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/two_unequal/structure_data_2u.h"

namespace {

using zum::core::BarHook;
using zum::core::Bend45Arc;
using zum::core::Bend45Setback;
using zum::core::Bend90Arc;
using zum::core::DistributionBarHooks;
using zum::core::StirrupHookLong;
using zum::core::StirrupHookShort;
using zum::core::StirrupHooks;

// Skew angles in degrees turn to radians with pi taken as 3.1416.
using zum::core::kRadPerDegreePi4;

using zum::rebar_drawing::AsWritten;
using zum::rebar_drawing::BarAxisDistances;
using zum::rebar_drawing::BarRow;
using zum::rebar_drawing::BarRowRecorder;
using zum::rebar_drawing::CountOrNone;
using zum::rebar_drawing::HaunchStirrupLength_m;
using zum::rebar_drawing::HaunchLength;
using zum::rebar_drawing::Truncated;
using zum::rebar_drawing::kBarAxesUnequalSpans;

// 1 / 0.707: the slant of a 45-degree crank across a slab.
constexpr double kCrankSlant = 1.4144271570014144;

}  // namespace

// Where the bent bars of one slab bend: from the outer face over each
// wall, cranked at 45 degrees into the span and back up before the middle
// wall (mm).
struct BentReach2U {
    double a;    // reach in from the left outer wall
    double b;    // reach in from the right outer wall
    double m1;   // reach from the middle wall into the left span
    double m2;   // reach from the middle wall into the right span
    double t;    // distance of the slab's two bar layers
};

// The working values of the two-unequal-span schedule, worked out once
// before the rows (mm and radians).
struct BarWork2U {
    bool perMetre;         // quantities per metre of bridge width (count mode "MI")
    // Spans and skew.
    double leftSpan;       // clear left span
    double rightSpan;      // clear right span
    double sinSkew;        // sine of the skew
    double leftSlope;      // slope of the left top haunch (1 without a haunch)
    double leftAngle;      // its angle
    double rightAngle;     // angle of the right top haunch
    // Racks: one per 125 mm, alternating.
    double racks;          // racks over the counted width
    double halfRacks;      // half of them, whole
    double oddRack;        // 1 for an odd count of racks
    // Boss extents and quarter spans.
    double leftBoss;       // bottom boss A3 + B3 at the left wall
    double rightBoss;      // bottom boss A4 + B4 at the right wall
    double q1;             // quarter of the left span between the top haunches
    double q2;             // quarter of the right span between the top haunches
    double q3;             // quarter of the left span between the bosses
    double q4;             // quarter of the right span between the bosses
    // Spacings.
    double skewSpacing;    // slab spacing along the skew, whole mm
    double slabSpacing;    // slab spacing of the bars (the skew one for the layout "XE")
    double wallTiePitch;   // two wall spacings
    double slabTiePitch;   // 2.4 slab spacings
    // Axis distances of the main bars.
    double wall;           // from the wall face
    double outer;          // from the outer slab faces
    double inner;          // from the inner slab faces
    // Ties and distribution bars.
    double slabTies;       // slab ties of one rack over both spans
    double leftHaunchTies; // of them in the left top haunch
    double rightHaunchTies; // of them in the right top haunch
    double topTies;         // the top slab's ties outside the haunches, all racks
    double topTieTotal;    // total metres of the top slab's ties, haunch ties included
    double bottomTieTotal; // total metres of the bottom slab's ties
    double outerWidth;     // straight width of an outer-face distribution bar
    bool laidSquare;       // the layout drawing's slab bars were taken ("ZH")
    double outerCount;     // outer-face distribution bars of the skew layouts
    // The bent bars.
    BentReach2U top;       // of the top slab
    BentReach2U bottom;    // of the bottom slab
};

void CRebarDrawing::CalcBars2U() {
    const BarWork2U v = PrepareBars2U();
    WriteTableWidening2U(v);
    // The rows, built one at a time, each starting from the one before.
    m_rowCount = 0;
    BarRowRecorder rows(*this);
    AddMainBars2U(v, rows);
    AddHaunchAndCornerBars2U(v, rows);
    AddTies2U(v, rows);
    AddDistributionBars2U(v, rows);
    AddAuxBars2U(v, rows);
}

BarWork2U CRebarDrawing::PrepareBars2U() {
    const double B = m_B, L = m_L, D1 = m_D1, D2 = m_D2, H1 = m_H1, H2 = m_H2, H3 = m_H3;
    const double L1 = m_L1, L2 = m_L2;
    const double A1 = m_A1, B1 = m_B1, A2 = m_A2, B2 = m_B2, A3 = m_A3, B3 = m_B3, A4 = m_A4, B4 = m_B4;
    const double c = m_HC, sw = m_ZD;
    const double d4 = m_dStirrup, d5 = m_dDistOuter;
    BarWork2U v{};
    v.perMetre = m_countMode == "MI";

    // Clear spans, skew and haunch angles.
    const double Lc1 = L1 - H1 - H2 / 2;
    const double Lc2 = L2 - H3 - H2 / 2;
    m_leftClearSpan = Lc1;
    m_rightClearSpan = Lc2;
    v.leftSpan = Lc1;
    v.rightSpan = Lc2;
    m_afRad = m_AF * kRadPerDegreePi4;
    const double sinT = std::sin(m_afRad);
    v.sinSkew = sinT;
    v.leftSlope = HaunchSlope2U(A1, B1);
    v.leftAngle = std::atan(v.leftSlope);
    v.rightAngle = std::atan(HaunchSlope2U(A2, B2));
    m_haunchAngle = v.leftAngle;
    m_rightTopHaunchAngle = v.rightAngle;

    // One bar rack per 125 mm of the counted width; the racks alternate.
    const double R = Truncated((v.perMetre ? 1000 : B) * 0.008);
    v.racks = R;
    v.halfRacks = Truncated(R * 0.5);
    v.oddRack = std::fmod(R, 2);
    m_rackCount = R;

    v.leftBoss = A3 + B3;
    v.rightBoss = A4 + B4;
    v.q1 = (Lc1 - 2 * A1) / 4;
    v.q2 = (Lc2 - 2 * A2) / 4;
    v.q3 = (Lc1 - 2 * v.leftBoss) / 4;
    v.q4 = (Lc2 - 2 * v.rightBoss) / 4;

    // Spacings: the slab spacing along the skew replaces the loaded one for
    // slab bars laid along the skew ("XE").
    const double sTheta = Truncated(m_ZB / sinT);
    v.skewSpacing = sTheta;
    m_skewSlabBarSpacing = sTheta;
    const bool alongSkew = m_slabLayout == "XE";
    m_endBarDistance = alongSkew ? Truncated(150 / sinT) : 150;
    const double s = alongSkew ? sTheta : m_ZB;
    v.slabSpacing = s;
    v.wallTiePitch = 2 * sw;
    v.slabTiePitch = 2.4 * s;

    // Axis distances of the main bars from the wall face and from the
    // outer and inner slab faces.
    const BarAxisDistances axes = BarAxes(sinT, kBarAxesUnequalSpans);
    const double ew = axes.wall, eo = axes.outer, ei = axes.inner;
    m_aWall = ew;
    m_aOuter = eo;
    m_aInner = ei;
    v.wall = ew;
    v.outer = eo;
    v.inner = ei;

    // T slab ties of one rack over both spans, TL and TR of them in a top haunch.
    const double T = Truncated((Lc1 + Lc2) / v.slabTiePitch);
    const double TL = Truncated(HaunchLength(A1, B1) / (2 * s));
    const double TR = Truncated(HaunchLength(A2, B2) / (2 * s));
    v.slabTies = T;
    v.leftHaunchTies = TL;
    v.rightHaunchTies = TR;
    v.bottomTieTotal = (D2 - 2 * (c - d4) + StirrupHooks(d4)) * T * R * 0.001;
    // The top slab's ties leave out TL a rack in each haunch of the left
    // span and TR in each of the right. The stirrup detail lists these,
    // twice as many in each haunch of a group of two racks, each as long as
    // its haunch's height less the slope over I spacings, the slab's tie
    // height and the hooks; the row's total holds them beside its own ties.
    const double hT = Truncated(D1 - 2 * (c - d4));
    const double hooks = Truncated(StirrupHookShort(d4)) + Truncated(StirrupHookLong(d4));
    m_haunchStirrupRules = {{AsWritten(hT + B1 + hooks, 0), Truncated(HaunchSlope2U(A1, B1) * m_ZB), 2 * TL, 2},
                            {AsWritten(hT + B2 + hooks, 0), Truncated(HaunchSlope2U(A2, B2) * m_ZB), 2 * TR, 2}};
    v.topTies = CountOrNone(T - 2 * TL - 2 * TR) * R;
    v.topTieTotal = v.topTies * Truncated(StirrupHooks(d4) + D1 - 2 * (c - d4)) * 0.001 +
                    HaunchStirrupLength_m(m_haunchStirrupRules, R);
    v.outerWidth = B - 2 * c - d5 - 2;

    // The slab bars of the longitudinal-bar layout drawing ("ZH"), as this
    // drawing's layout step left them (and wrote them to "2ZS.NST"); without
    // them (a layout refused or not made) the outer and inner faces are
    // counted as for the other layouts. A value out of the file's rule stops
    // the drawing after this step.
    v.laidSquare = false;
    if (m_slabLayout == "ZH" && m_longBarValuesWritten) {
        const auto& r = read_ranges::kLongBarValues;
        v.laidSquare = TakeWorkValues("2ZS.NST", {{{m_outerLongBarCount, r[0]},
                                                   {m_outerShortBarTotal, r[1]},
                                                   {m_innerLongBarCount, r[2]},
                                                   {m_innerShortBarTotal, r[3]},
                                                   {m_innerMiddleBarLength, r[4]}}});
    }
    v.outerCount = 2 * Truncated((L - 2 * ew) / s);

    // The bent bars of the top and bottom slab.
    v.top = {A1 + H1 + 200, A2 + H3 + 200, H2 / 2 + A1 + 200, H2 / 2 + A2 + 200, D1 - eo - ei};
    v.bottom = {v.leftBoss + H1 + 250, v.rightBoss + H3 + 250, H2 / 2 + v.leftBoss + 250, H2 / 2 + v.rightBoss + 250,
                D2 - eo - ei};
    return v;
}

// Would the quantity table's count or length columns overflow?
// ("2TTT.NST", with the count of the haunch ties.)
void CRebarDrawing::WriteTableWidening2U(const BarWork2U& v) {
    const double B = m_B, d5 = m_dDistOuter;
    const double R = v.racks, T = v.slabTies, TL = v.leftHaunchTies, TR = v.rightHaunchTies;
    const double w5 = v.outerWidth;
    const bool countWide = T * R > 9999;
    bool lengthWide = v.bottomTieTotal >= 10000 || v.topTieTotal >= 10000;
    double outerTotal = v.laidSquare
                            ? (2 * DistributionBarHooks(d5) + w5) * m_outerLongBarCount * 0.001 + m_outerShortBarTotal
                            : (2 * DistributionBarHooks(d5) + Truncated(w5 / v.sinSkew)) * v.outerCount * 0.001;
    if (v.perMetre) outerTotal = outerTotal * 1000 / B;
    lengthWide = lengthWide || outerTotal >= 10000;
    const double haunchTieCount = (2 * TR + 2 * TL) * R;
    m_fileName = "2TTT.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write)) {
        std::fprintf(m_file, "%s,%s,%s", countWide ? "1" : "0", lengthWide ? "1" : "0",
                     platform::StrFormat("%.0lf", haunchTieCount).c_str());
    }
    CloseWorkFile();
    m_countWidening = countWide ? 1 : 0;
    m_lengthWidening = lengthWide ? 1 : 0;
    m_tableHaunchTies2U = AsWritten(haunchTieCount, 0);
}

// Slab bars over both spans and the wall bars N7; the bar axes of the
// section go to "2JGS.NST" after N4.
void CRebarDrawing::AddMainBars2U(const BarWork2U& v, BarRowRecorder& rows) {
    const double L = m_L, H = m_H, D1 = m_D1, D2 = m_D2, L1 = m_L1;
    const double B1 = m_B1, B2 = m_B2, B3 = m_B3;
    const double d0 = m_dMainH, d1 = m_dMainN2, d8 = m_dMainV;
    const double ew = v.wall, eo = v.outer, ei = v.inner;
    const double R = v.racks, Rh = v.halfRacks, Ro = v.oddRack;
    auto dim = [&](int k) -> double& { return rows.dim(k); };

    rows.begin(" N1", d0);
    dim(1) = BarHook(d0);
    dim(2) = B1 + D1 + 250 - 12 * d0;
    dim(3) = L - 2 * ew - 24 * d0;
    dim(8) = B2 + D1 + 250 - 12 * d0;
    rows.finish(2 * (Truncated(Bend90Arc(d0)) + dim(1)) + dim(2) + dim(3) + dim(8), R);
    rows.hooked(" N2", d1, L - 2 * ew, 2 * R);

    // The bent bars: from the outer face over each wall, cranked at 45
    // degrees into the span and back up before the middle wall.
    const BentReach2U& top = v.top;
    const BentReach2U& bottom = v.bottom;
    const double t1 = top.t, t2 = bottom.t;
    auto spanRuns = [&](const BentReach2U& k) {
        dim(9) = L1 - k.a - k.m1 - 3 * k.t - 4 * Bend45Setback(d0);
        dim(10) = L - L1 - k.b - k.m2 - 3 * k.t - 4 * Bend45Setback(d0);
        dim(3) = kCrankSlant * k.t - 2 * Bend45Setback(d0);
    };
    auto bentLength = [&] {
        return 2 * (2 * dim(3) + dim(1) + 4 * Bend45Arc(d0)) + dim(2) + dim(5) + dim(8) + dim(9) + dim(10);
    };
    // The first bent bar of a slab: its top runs end at the crank.
    auto firstBent = [&](const char* mark, const BentReach2U& k) {
        rows.begin(mark, d0);
        dim(1) = BarHook(d0);
        dim(2) = k.a - ew;
        dim(8) = k.b - ew;
        dim(5) = 2 * k.t + k.m1 + k.m2;
        dim(11) = k.t + k.m1;
        dim(12) = k.m2 + k.t;
        spanRuns(k);
        rows.finish(bentLength(), Rh + Ro);
    };
    // The second bent bar of a slab, cranked one layer distance further out.
    auto secondBent = [&](const char* mark, const BentReach2U& k) {
        rows.begin(mark, d0);
        dim(2) = k.a + k.t - ew;
        dim(8) = k.b + k.t - ew;
        dim(5) = k.m1 + k.m2;
        dim(11) = k.m1;
        dim(12) = k.m2;
        spanRuns(k);
        rows.finish(bentLength(), Rh);
    };
    firstBent(" N3", top);
    m_topLayerGap = t1;
    firstBent(" N4", bottom);
    m_bottomLayerGap = t2;

    m_fileName = "2JGS.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(m_file, "%lf,%lf,%lf,%lf,%lf,%lf,%lf", m_afRad, v.leftAngle, ew, eo, ei, t1, t2);
    CloseWorkFile();
    m_frameAxes = {m_afRad, v.leftAngle, ew, eo, ei, t1, t2};

    secondBent(" N5", top);
    secondBent(" N6", bottom);
    rows.hooked(" N7", d8, H - eo - ei, 6 * R);
    rows.begin(" N8", d0);
    dim(1) = BarHook(d0);
    dim(2) = B3 + D2 + 250 - 12 * d0;
    dim(3) = L - 2 * ew - 24 * d0;
    rows.finish(2 * (Truncated(Bend90Arc(d0)) + dim(1) + dim(2)) + dim(3), R);
}

// Haunch and corner bars; the section step draws them from "2N10.NST".
void CRebarDrawing::AddHaunchAndCornerBars2U(const BarWork2U& v, BarRowRecorder& rows) {
    const double D1 = m_D1, D2 = m_D2, H1 = m_H1, H2 = m_H2, H3 = m_H3;
    const double A1 = m_A1, A2 = m_A2, A3 = m_A3, B3 = m_B3, A4 = m_A4, B4 = m_B4;
    const double d0 = m_dMainH, d2 = m_dHaunch, d3 = m_dCorner;
    const double ew = v.wall, eo = v.outer, ei = v.inner, R = v.racks;
    const double k1 = v.leftSlope, a1 = v.leftAngle, a2 = v.rightAngle;
    auto dim = [&](int k) -> double& { return rows.dim(k); };

    HaunchBars2U& hb = m_haunchBars2U;
    const double cosA1 = std::cos(a1), sinA1 = std::sin(a1), cosA2 = std::cos(a2), sinA2 = std::sin(a2);
    rows.begin(" N9", d2);
    hb.n9Height = B3 + D2 - 2 * ei;
    dim(1) = BarHook(d2);
    dim(2) = 1.4142 * hb.n9Height - Bend45Setback(d2);
    dim(3) = H2 - (Bend45Setback(d2) + ei - A3) - (Bend45Setback(d2) + ei - A4);
    dim(9) = H2 / 2 - (Bend45Setback(d2) + ei - A3);
    dim(10) = H2 / 2 - (Bend45Setback(d2) + ei - A4);
    hb.n9LeftReach = Truncated(dim(9) + hb.n9Height + Bend45Setback(d2));
    hb.n9RightReach = Truncated(dim(10) + hb.n9Height + Bend45Setback(d2));
    rows.finish(2 * (dim(2) + dim(1) + Truncated(Bend45Arc(d2))) + dim(3), R);

    // N10 over the middle wall between the two top haunches: each leg runs
    // up its haunch's slope to the top bar layer. A haunch so flat that the
    // leg would meet that layer only past the middle of its opening (or
    // beyond it, through the far wall) has the leg stop at mid-span, in the
    // slab.
    const double meetsL = (D1 - eo - ei / cosA1) / std::tan(a1) + H2 / 2 + A1;
    const double meetsR = (D1 - eo - ei / cosA2) / std::tan(a2) + H2 / 2 + A2;
    const double X1 = std::min(meetsL, H2 / 2 + v.leftSpan / 2);
    const double X2 = std::min(meetsR, H2 / 2 + v.rightSpan / 2);
    hb.n10Drop = k1 * Truncated(meetsL);
    hb.n10RightMeets = Truncated(meetsR);
    // The bend of radius 12 d turns by both slopes: each leg's straight
    // piece ends the tangent of half that turn times the radius short of
    // the legs' meeting, and the arc is the radius times the turn (of
    // haunches alike, twice the one slope).
    const double halfTurn = a2 == a1 ? k1 : std::tan((a1 + a2) / 2);
    rows.begin("N10", d2);
    dim(1) = BarHook(d2);
    dim(9) = X2 / cosA2;
    dim(10) = dim(9) - 12 * d2 * halfTurn;
    dim(2) = dim(4) = X1 / cosA1 - 12 * d2 * halfTurn;
    hb.n10RightReach = Truncated(X2);
    hb.n10LeftReach = Truncated(X1);
    rows.finish(2 * dim(1) + dim(2) + dim(10) + Truncated(a2 == a1 ? 24 * d2 * a1 : 12 * d2 * (a1 + a2)), R);

    // Bottom corner bars across the corners of the left and right wall.
    const double n11 = B3 + D2 + H1 - ew - 2.5 * ei;
    const double x11 = B4 + D2 + H3 - ew - 2.5 * ei;
    rows.hooked("N11", d2, 1.4142 * n11, R);
    hb.n11Leg = Truncated(n11);
    rows.hooked("x11", d2, 1.4142 * x11, R);
    hb.x11Leg = Truncated(x11);
    // The short corner bars add the main-bar diameter, not their own.
    auto corners = [&](const char* m12, const char* m13, const char* m14, double leg, double& third) {
        third = leg * 0.3333333333333333;
        rows.hooked(m12, d3, 1.414 * third + d0, R);
        rows.hooked(m13, d3, 0.707 * leg + d0, R);
        rows.hooked(m14, d3, 1.414 * third + d0, R);
    };
    corners("N12", "N13", "N14", hb.n11Leg, hb.n12Leg);
    corners("x12", "x13", "x14", hb.x11Leg, hb.x12Leg);

    // Top haunch bars at the outer walls, from the wall's bars up the
    // haunch's slope to the top bar layer (n15Run and n15Rise; the four bars
    // square to each end on that line). Like N10, a bar that would meet the
    // layer only past mid-span stops there, in the slab (n15Reach).
    const double n15 = (A1 + H1 - ew) / cosA1 + (D1 - eo) / sinA1 - ei / (cosA1 * sinA1);
    const double n15Mid = H1 - ew + v.leftSpan / 2;
    rows.hooked("N15", d2, std::min(n15, n15Mid / cosA1), R);
    hb.n15Run = Truncated(cosA1 * n15);
    hb.n15Rise = Truncated(sinA1 * n15);
    hb.n15Reach = cosA1 * n15 > n15Mid ? Truncated(n15Mid) : hb.n15Run;
    const double x15 = (A2 + H3 - ew) / cosA2 + (D1 - eo) / sinA2 - ei / (cosA2 * sinA2);
    const double x15Mid = H3 - ew + v.rightSpan / 2;
    rows.hooked("x15", d2, std::min(x15, x15Mid / cosA2), R);
    hb.x15Run = Truncated(cosA2 * x15);
    hb.x15Rise = Truncated(sinA2 * x15);
    hb.x15Reach = cosA2 * x15 > x15Mid ? Truncated(x15Mid) : hb.x15Run;
    // A step is a thirtieth of the haunch, at most 800 mm.
    auto haunchSteps = [&](const char* const marks[4], double sinA, double run, double A, double& step) {
        step = 10 * std::min(A * 0.03333333333333333, 80.0);
        for (int k = 0; k < 4; ++k) rows.hooked(marks[k], d3, sinA * (run - k * step) + d0, R);
    };
    static const char* const kLeftSteps[] = {"N16", "N17", "N18", "N19"};
    static const char* const kRightSteps[] = {"x16", "x17", "x18", "x19"};
    haunchSteps(kLeftSteps, sinA1, hb.n15Run, A1, hb.n16Step);
    haunchSteps(kRightSteps, sinA2, hb.x15Run, A2, hb.x16Step);

    m_fileName = "2N10.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write)) {
        std::fprintf(m_file, "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", hb.n9Height, hb.n9LeftReach,
                     hb.n9RightReach, hb.n10RightReach, hb.n10LeftReach, hb.n11Leg, hb.x11Leg, hb.n12Leg, hb.x12Leg,
                     hb.n15Run, hb.n15Rise, hb.x15Run, hb.x15Rise, hb.n16Step, hb.x16Step);
    }
    CloseWorkFile();
}

// Ties: slab ties of both spans (those inside the top haunches are counted
// apart, their lengths are in the total), wall and middle-wall ties every
// second wall bar between the haunches.
void CRebarDrawing::AddTies2U(const BarWork2U& v, BarRowRecorder& rows) {
    const double H = m_H, D1 = m_D1, D2 = m_D2, H1 = m_H1, H2 = m_H2, H3 = m_H3;
    const double B1 = m_B1, B2 = m_B2, B3 = m_B3, B4 = m_B4;
    const double c = m_HC, d4 = m_dStirrup;
    const double R = v.racks, T = v.slabTies;
    const double sinT = v.sinSkew, sw2 = v.wallTiePitch;
    BarRow& bar = rows.row;
    auto dim = [&](int k) -> double& { return rows.dim(k); };

    const double hL = H - D1 - D2 - B1 - B3;
    const double hR = H - D1 - D2 - B2 - B4;
    rows.begin("N20", d4);
    bar.length = Truncated(StirrupHooks(d4) + D1 - 2 * (c - d4));
    bar.count = v.topTies;
    bar.total = v.topTieTotal;
    rows.add();
    rows.begin("N21", d4);
    rows.finish(Truncated(StirrupHooks(d4) + D2 - 2 * (c - d4)), (T - 2) * R);
    rows.begin("N22", d4);
    dim(9) = Truncated(H3 - 2 * (c / sinT - d4));
    rows.finish(Truncated(StirrupHooks(d4) + (Truncated(H1 - 2 * (c / sinT - d4)) + dim(9)) / 2),
               (Truncated(hR / sw2) + 1 + Truncated(hL / sw2) + 1) * R);
    rows.begin("N23", d4);
    rows.finish(Truncated(StirrupHooks(d4) + Truncated(H2 - 2 * (c / sinT - d4))), Truncated(hL / sw2) * R);
}

// Distribution bars, their totals per metre of bridge in the mode "MI".
void CRebarDrawing::AddDistributionBars2U(const BarWork2U& v, BarRowRecorder& rows) {
    const double B = m_B, H = m_H, D1 = m_D1, D2 = m_D2;
    const double A1 = m_A1, B1 = m_B1, A2 = m_A2, B2 = m_B2, A3 = m_A3, B3 = m_B3, A4 = m_A4, B4 = m_B4;
    const double c = m_HC, sw = m_ZD;
    const double d5 = m_dDistOuter, d6 = m_dDistInner, d7 = m_dDistWall;
    const double Lc1 = v.leftSpan, Lc2 = v.rightSpan, s = v.slabSpacing, sTheta = v.skewSpacing;
    const double sinT = v.sinSkew, w5 = v.outerWidth, nD = v.outerCount;
    BarRow& bar = rows.row;
    auto dim = [&](int k) -> double& { return rows.dim(k); };

    const double hL = H - D1 - D2 - B1 - B3;
    const double hR = H - D1 - D2 - B2 - B4;
    const double perWidth = v.perMetre ? 1000 / B : 1;
    rows.begin("N24", d5);
    dim(1) = BarHook(d5);
    if (v.laidSquare) {
        dim(2) = w5;
        bar.count = m_outerLongBarCount;
        bar.total = (2 * dim(1) + w5) * bar.count * 0.001 + m_outerShortBarTotal;
    } else {
        dim(2) = Truncated(w5 / sinT);
        bar.count = nD;
        bar.total = (2 * dim(1) + dim(2)) * nD * 0.001;
    }
    bar.length = 2 * dim(1) + dim(2);
    bar.total *= perWidth;
    rows.add();

    const double w6 = B - 2 * c - d6 - 2;
    rows.begin("N25", d6);
    dim(1) = BarHook(d6);
    if (v.laidSquare && m_innerLongBarCount == 0) {
        // No inner face has long bars: the middle bars stand for them.
        bar.count = 0;
        dim(2) = m_innerMiddleBarLength - 2 * dim(1);
        bar.total = m_innerShortBarTotal;
    } else if (v.laidSquare) {
        bar.count = m_innerLongBarCount;
        dim(2) = w6;
        bar.total = (w6 + 2 * dim(1)) * bar.count * 0.001 + m_innerShortBarTotal;
    } else {
        bar.count =
            Truncated((Lc1 - 2 * A1) / s) + Truncated((Lc2 - 2 * A2) / s) + Truncated(Lc1 / s) + Truncated(Lc2 / s) + 4;
        dim(2) = Truncated(w6 / sinT);
        bar.total = (dim(2) + 2 * dim(1)) * bar.count * 0.001;
    }
    bar.length = 2 * dim(1) + dim(2);
    bar.total *= perWidth;
    rows.add();

    rows.begin("N26", d7);
    dim(1) = BarHook(d7);
    dim(2) = Truncated((B - 2 * c - d7 - 2) / sinT);
    const double nH = 2 * Truncated((A1 + A2) / sTheta) + 4 + (A3 > 0 ? 2 : 0) + (A4 > 0 ? 2 : 0);
    const double nV = 2 * Truncated(H / sw) - 2;
    const double nW = 2 * (Truncated(hR / sw) + Truncated(hL / sw)) + 4;
    bar.length = 2 * dim(1) + dim(2);
    bar.count = nW + nH + nV;
    bar.total = bar.count * bar.length * 0.001 * perWidth;
    rows.add();
}

// Auxiliary bars: a row for every mark. An absent bar repeats the row before
// under its own mark; later steps show only the bars of the design.
void CRebarDrawing::AddAuxBars2U(const BarWork2U& v, BarRowRecorder& rows) {
    const double H = m_H, D1 = m_D1, D2 = m_D2, H1 = m_H1, H3 = m_H3;
    const double A1 = m_A1, B1 = m_B1, A2 = m_A2, B2 = m_B2, B3 = m_B3, B4 = m_B4;
    const double d9 = m_dAuxTopBent, d10 = m_dAuxTopStraight, d11 = m_dAuxBottomBent, d12 = m_dAuxBottomStraight;
    const double d13 = m_dAuxOuterWall, d14 = m_dAuxMiddleWall;
    const double eo = v.outer, ei = v.inner, Rh = v.halfRacks, Ro = v.oddRack;
    const double F3 = v.leftBoss, F4 = v.rightBoss, q1 = v.q1, q2 = v.q2, q3 = v.q3, q4 = v.q4;
    const double t1 = v.top.t, t2 = v.bottom.t;
    BarRow& bar = rows.row;
    auto dim = [&](int k) -> double& { return rows.dim(k); };

    auto aux = [&](int mark, auto&& compute) {
        if (AuxBarPresent(mark)) {
            compute();
        } else {
            bar.mark = platform::StrFormat("G%d", mark);
            rows.add();
        }
    };
    const double m1 = v.top.m1, m1b = v.bottom.m1;
    // A corner bar of both spans: its legs and runs the mean of the two.
    auto corner = [&](const char* mark, double d, double rightLeg, double leftLeg, double rightRun, double leftRun,
                      double count) {
        rows.begin(mark, d);
        dim(1) = BarHook(d);
        dim(10) = rightLeg;
        dim(2) = (dim(10) + leftLeg) / 2;
        dim(9) = rightRun;
        dim(3) = (dim(9) + leftRun) / 2;
        rows.finish(Truncated(Bend90Arc(d)) + 2 * dim(1) + dim(3) + dim(2), count);
    };
    // A straight bar of both spans with hooks; its run the mean of the two.
    auto field = [&](const char* mark, double d, double left, double right, double run, double count) {
        rows.begin(mark, d);
        dim(1) = BarHook(d);
        dim(2) = run;
        dim(9) = left;
        dim(10) = right;
        rows.finish((dim(10) + dim(9)) / 2 + 2 * dim(1), count);
    };
    // A bent bar over (under) the middle wall.
    auto hat = [&](const char* mark, double d, double t, double middle, double count) {
        rows.begin(mark, d);
        dim(2) = 15 * d;
        dim(3) = kCrankSlant * t - 2 * Bend45Setback(d);
        dim(4) = middle;
        rows.finish(2 * (2 * Bend45Arc(d) + dim(3) + dim(2)) + dim(4), count);
    };
    aux(27, [&] {
        corner("G27", d9, B2 + D1 + 350 - 12 * d9, B1 + D1 + 350 - 12 * d9, A2 + H3 + 250 - 12 * d9,
               A1 + H1 + 250 - 12 * d9, 2 * (Rh + Ro));
    });
    aux(28, [&] { field("G28", d10, 2 * q1 + 700, 2 * q2 + 700, 2 * q1 + 700, 2 * Rh); });
    aux(29, [&] { hat("G29", d9, t1, 2 * (m1 - t1), Rh); });
    aux(30, [&] { hat("G30", d9, t1, 2 * m1, Rh + Ro); });
    aux(31, [&] { field("G31", d10, 4 * q1 + 700, 4 * q2 + 700, 4 * q1 + 700, 2 * (Rh + Ro)); });
    aux(32, [&] {
        corner("G32", d11, B4 + D2 + 350 - 12 * d11, B3 + D2 + 350 - 12 * d11, F4 + H3 + 250 - 12 * d11,
               F3 + H1 + 250 - 12 * d11, 2 * (Rh + Ro));
    });
    // The straight bottom bar is at least 1000 mm long in each span.
    aux(33,
        [&] { field("G33", d12, std::max(1.5 * q3, 1000.0), std::max(1.5 * q4, 1000.0), 1.5 * q3, 2 * (Rh + Ro)); });
    aux(34, [&] { hat("G34", d11, t2, 2 * (m1b + t2), Rh); });
    aux(35, [&] { hat("G35", d11, t2, 2 * m1b, Rh + Ro); });
    aux(36, [&] { field("G36", d12, 2 * q3 + 700, 2 * q4 + 700, 2 * q3 + 700, 2 * Rh); });
    aux(37, [&] { rows.hooked("G37", d13, H - eo - ei, 2 * (Rh + Ro)); });
    aux(38, [&] { rows.hooked("G38", d14, B1 + D1 + 500, Rh); });
    aux(39, [&] { rows.hooked("G39", d14, B3 + D2 + 300, Rh + Ro); });
    aux(40, [&] { rows.hooked("G40", d14, B2 + D1 + 300, Rh); });
    aux(41, [&] { rows.hooked("G41", d14, B3 + D2 + 300, Rh + Ro); });
}
