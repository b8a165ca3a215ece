// The bar schedule of the two-cell frame: 42 rows in a fixed order, the
// main, haunch, corner, stirrup and distribution bars N1 to N26 (N7' stored
// as "N71") and the auxiliary bars G27 to G41, so that the row of G<k> is
// row k. Every row is built in one BarRowRecorder; a row sets only the
// values its rule names and carries the others over from the row before.
//
// The step also hands on what the later steps of the drawing need, in
// members of the drawing and in work files: whether the quantity table must
// widen its count and total columns (m_tableWidening2, "2TTT.NST"), the
// skew, haunch angle, bar axis distances and layer gaps (m_frameAxes,
// "2JGS.NST"), the geometry of the haunch and corner bars for the section
// (m_haunchReaches2, "2N10.NST").
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/project_globals.h"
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
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::CountOrNone;
using zum::rebar_drawing::HaunchLength;
using zum::rebar_drawing::HaunchSlope;
using zum::rebar_drawing::HaunchStirrupLength_m;
using zum::rebar_drawing::RoundBar;
using zum::rebar_drawing::Truncated;
using zum::rebar_drawing::kBarAxesOneTwoSpans;

// sqrt(2) as the bent bars' inclines were always measured.
constexpr double kIncline = 1.4144271570014144;


// The bar schedule, one group of rows a step. The constructor works out
// the frame's values every group draws from; a step that reads or writes a
// work file returns false when the file fails, and the schedule stops.
class BarSchedule2 {
public:
    explicit BarSchedule2(CRebarDrawing& drawing);

    // The layout drawing's long-bar counts and short-bar totals
    // (m_longBarValues2, "2ZS.NST").
    bool TakeLongBarValues();
    // Whether the quantity table must widen its columns ("2TTT.NST").
    bool WriteTableWidening();
    // N1 to N6, the main bars of the slabs; the frame's angles, axis
    // distances and layer gaps ("2JGS.NST") between N4 and N5.
    bool SlabMainBars();
    // N7, N7' and N8, the wall bars and the bottom corner bar.
    void WallMainBars();
    // N9 to N19, the haunch and corner bars; their geometry to "2N10.NST".
    bool HaunchAndCornerBars();
    // N20 to N23, the stirrups of the slabs and the ties of the walls.
    void Ties();
    // N24 to N26, the distribution bars.
    void DistributionBars();
    // G27 to G41, the auxiliary bars.
    void AuxBars();

private:
    // Dimension k (from 1) of the row being built.
    double& dim(int k) { return rows.dim(k); }
    // A slab bar bent down at both side walls and twice over each cell.
    void bentMain(const char* mark, double d2, double d3, double d4_, double d5_, double count) {
        const double d = w.m_dMainH;
        rows.begin(mark, d);
        dim(1) = BarHook(d);
        dim(2) = d2;
        dim(3) = d3;
        dim(4) = d4_;
        dim(5) = d5_;
        rows.finish(2 * (4 * Bend45Arc(d) + 2 * dim(3) + dim(2) + dim(1) + dim(4)) + dim(5), count);
    }
    // A slab bar over the middle wall with its two cranks; it sets no hook.
    void bentAux(const char* mark, double d, double d3, double d4_, double count) {
        rows.begin(mark, d);
        dim(2) = 15 * d;
        dim(3) = d3;
        dim(4) = d4_;
        rows.finish(2 * (2 * Bend45Arc(d) + dim(2) + dim(3)) + dim(4), count);
    }
    // A corner bar over the whole span, bent down at both ends.
    void fullCorner(const char* mark, double d, double d2, double d3, double count) {
        rows.begin(mark, d);
        dim(1) = BarHook(d);
        dim(2) = d2;
        dim(3) = d3;
        rows.finish(2 * (RoundBar(Bend90Arc(d)) + dim(1) + dim(2)) + dim(3), count);
    }

    // The drawing: the frame's sizes, spacings and bar diameters, and the
    // schedule the rows go to.
    CRebarDrawing& w;
    // The rows, built one at a time, and the row being built.
    BarRowRecorder rows{w};
    BarRow& bar = rows.row;
    // Quantities per metre of width (count mode "MI").
    bool perMetre = false;
    // The clear span of one cell.
    double L0 = 0;
    // Bar racks over the counted width; the alternating bars take h and h + r of them.
    int n = 0, h = 0, r = 0;
    // The skew in radians, its sine; the haunch angle, its cosine and sine.
    double af = 0, sinAf = 0, theta = 0, cosT = 0, sinT = 0;
    // The slab spacing along the skew (truncated); the spacing of the slab
    // bars (that one for "XE", else the project's); the stirrup pitch, 2.4
    // times the latter.
    double sS = 0, s = 0, S = 0;
    // The bar axes from the wall face, the outer and the inner slab faces;
    // the gaps of the bar layers of the top and bottom slab.
    double aw = 0, ao = 0, ai = 0, tTop = 0, tBot = 0;
    // Where the bent slab bars bend: from the side walls and from the middle wall.
    double yTop = 0, mTop = 0, yBot = 0, mBot = 0;
    // A quarter of the top and bottom slab between the haunches.
    double qTop = 0, qBot = 0;
    // The stirrups left out at the haunches.
    double m2 = 0;
    // The straight widths of the outer and inner distribution bars.
    double Wo = 0, Wi = 0;
    // The haunch bar at a side wall, the reach of the haunch bar over the
    // middle wall, the reach of the bottom corner bars, the spacing of the haunch ties.
    double Z = 0, x = 0, F = 0, ks = 0;
    // Slab distribution bars square to the frame, their counts and totals
    // from the layout drawing (w.m_longBarValues2).
    bool squareToFrame = false;
    // 1000 / B per metre of width, else 1; the outer-face bars of the skew layouts.
    double perWidth = 0, co = 0;
    // The total of the top-slab stirrups, haunch stirrups included.
    double tTopStirrups = 0;
};

BarSchedule2::BarSchedule2(CRebarDrawing& drawing) : w(drawing) {
    perMetre = w.m_countMode == "MI";
    L0 = (w.m_L - 2 * w.m_H1 - w.m_H2) / 2;
    const double W = perMetre ? 1000 : w.m_B;
    // One bar rack per 125 mm of the counted width; the alternating bars
    // take h and h + r of them.
    n = CountOf(W * 0.008);
    h = CountOf(n * 0.5);
    r = n % 2;
    af = w.m_AF * kRadPerDegreePi4;
    w.m_afRad = af;
    sinAf = std::sin(af);
    theta = std::atan(HaunchSlope(w.m_A1, w.m_B1));
    cosT = std::cos(theta);
    sinT = std::sin(theta);
    // The slab spacing measured along the skew, truncated.
    sS = Truncated(w.m_ZB / sinAf);
    s = w.m_slabLayout == "XE" ? sS : w.m_ZB;
    S = 2.4 * s;
    w.m_haunchAngle = theta;
    w.m_rackCount = n;

    const BarAxisDistances axes = w.BarAxes(sinAf, kBarAxesOneTwoSpans);
    w.m_aWall = axes.wall;
    w.m_aOuter = axes.outer;
    w.m_aInner = axes.inner;
    aw = axes.wall;
    ao = axes.outer;
    ai = axes.inner;
    tTop = w.m_D1 - ao - ai;
    tBot = w.m_D2 - ao - ai;
    w.m_topLayerGap = tTop;
    w.m_bottomLayerGap = tBot;

    yTop = w.m_A1 + w.m_H1 + 200;
    mTop = w.m_H2 / 2 + w.m_A1 + 200;
    yBot = w.m_B3 + w.m_A3 + w.m_H1 + 250;
    mBot = w.m_H2 / 2 + w.m_B3 + w.m_A3 + 250;
    qTop = (L0 - 2 * w.m_A1) / 4;
    qBot = (L0 - 2 * (w.m_A3 + w.m_B3)) / 4;
    m2 = 2 * Truncated(HaunchLength(w.m_A1, w.m_B1) / (2 * s));
    Wo = w.m_B - 2 * w.m_HC - w.m_dDistOuter - 2;
    Wi = w.m_B - 2 * w.m_HC - w.m_dDistInner - 2;
    Z = (w.m_A1 + w.m_H1 - aw) / cosT + (w.m_D1 - ao) / sinT - ai / (cosT * sinT);
    x = ((w.m_D1 - ao) - ai / cosT) / std::tan(theta) + w.m_H2 / 2 + w.m_A1;
    F = Truncated(w.m_H1 + w.m_B3 + w.m_D2 - aw - 2.5 * ai);
    ks = std::min(w.m_A1 / 30, 80.0) * 10;
}

bool BarSchedule2::TakeLongBarValues() {
    // The long-bar counts and short-bar totals of the longitudinal-bar
    // layout, when this drawing's layout step wrote them; otherwise (a
    // square frame, a refused layout) the distribution bars are counted as
    // for the other layouts. A value out of the file's rule stops the drawing.
    if (w.m_slabLayout == "ZH" && w.m_longBarValuesWritten) {
        std::array<double, 5> values = w.m_longBarValues2;
        std::vector<ReadField> fields;
        for (int i = 0; i < 5; ++i) fields.emplace_back(values[i], read_ranges::kLongBarValues[i]);
        if (!w.TakeWorkValues(platform::StrFormat("%dZS.NST", g_spanCount), {fields})) return false;
        w.m_longBarValues2 = values;
        squareToFrame = true;
    }
    perWidth = perMetre ? 1000 / w.m_B : 1;
    co = 2 * RoundBar((w.m_L - 2 * aw) / s);  // outer-face bars of the skew layouts
    return true;
}

bool BarSchedule2::WriteTableWidening() {
    // Whether the quantity table's count and total columns must be wider:
    // a count of five digits, or a total of 10000 m or more.
    const double d4 = w.m_dStirrup, d5 = w.m_dDistOuter;
    const double c1 = 2 * RoundBar(L0 / S) * n;
    const double tBotStirrups = (w.m_D2 - 2 * (w.m_HC - d4) + StirrupHooks(d4)) * c1 * 0.001;
    // The top slab's stirrups between the haunches, and those inside the
    // four haunches: m2 / 2 a rack in each, m2 in each haunch of a group of
    // two racks, as the stirrup detail lists them.
    const double hT = Truncated(w.m_D1 - 2 * (w.m_HC - d4));
    const double first = hT + w.m_B1 + Truncated(StirrupHookShort(d4)) + Truncated(StirrupHookLong(d4));
    w.m_haunchStirrupRules = {{AsWritten(first, 0), Truncated(HaunchSlope(w.m_A1, w.m_B1) * w.m_ZB), m2, 4}};
    const double topLength = RoundBar(StirrupHooks(d4) + w.m_D1 - 2 * (w.m_HC - d4));
    tTopStirrups = 2 * CountOrNone(RoundBar(L0 / S) - m2) * n * topLength * 0.001 +
                   HaunchStirrupLength_m(w.m_haunchStirrupRules, n);
    double tOuter = squareToFrame
                        ? (2 * DistributionBarHooks(d5) + Wo) * w.m_longBarValues2[0] * 0.001 + w.m_longBarValues2[1]
                        : (2 * DistributionBarHooks(d5) + Truncated(Wo / sinAf)) * co * 0.001;
    tOuter *= perWidth;
    const bool wideCount = c1 > 9999;
    const bool wideTotal = tBotStirrups >= 10000 || tTopStirrups >= 10000 || tOuter >= 10000;
    w.m_fileName = platform::StrFormat("%dTTT.NST", g_spanCount);
    if (w.m_file.Open(w.m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(w.m_file, "%s,%s,%s", wideCount ? "1" : "0", wideTotal ? "1" : "0",
                     platform::StrFormat("%.0lf", 2.0 * n * m2).c_str());
    if (!w.CloseWorkFile()) return false;
    w.m_tableWidening2 = {wideCount ? 1.0 : 0.0, wideTotal ? 1.0 : 0.0, AsWritten(2.0 * n * m2, 0)};
    return true;
}

bool BarSchedule2::SlabMainBars() {
    double d = w.m_dMainH;
    fullCorner(" N1", d, w.m_D1 + w.m_B1 + 750 - 12 * d, w.m_L - 2 * aw - 24 * d, n);
    rows.hooked(" N2", w.m_dMainN2, w.m_L - 2 * aw, 2 * n);
    d = w.m_dMainH;
    const double inclineTop = kIncline * tTop - 2 * Bend45Setback(d);
    const double inclineBot = kIncline * tBot - 2 * Bend45Setback(d);
    const double fieldTop = w.m_L / 2 - yTop - mTop - 3 * tTop - 4 * Bend45Setback(d);
    const double fieldBot = w.m_L / 2 - yBot - mBot - 3 * tBot - 4 * Bend45Setback(d);
    bentMain(" N3", yTop - aw, inclineTop, fieldTop, 2 * (mTop + tTop), h + r);
    bentMain(" N4", yBot - aw, inclineBot, fieldBot, 2 * (mBot + tBot), h + r);

    w.m_fileName = platform::StrFormat("%dJGS.NST", g_spanCount);
    if (w.m_file.Open(w.m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(w.m_file, "%lf,%lf,%lf,%lf,%lf,%lf,%lf", af, theta, aw, ao, ai, tTop, tBot);
    if (!w.CloseWorkFile()) return false;
    w.m_frameAxes = {af, theta, aw, ao, ai, tTop, tBot};

    bentMain(" N5", tTop + yTop - aw, inclineTop, fieldTop, 2 * mTop, h);
    bentMain(" N6", tBot + yBot - aw, inclineBot, fieldBot, 2 * mBot, h);
    return true;
}

void BarSchedule2::WallMainBars() {
    // Wall bars: straight ones at both faces, the cranked N7' at the side walls.
    double d = w.m_dMainV;
    rows.hooked(" N7", d, w.m_H - ao - ai, 4 * n);
    rows.begin("N71", d);
    dim(1) = BarHook(d);
    dim(2) = w.m_H - ao - ai;
    dim(3) = w.m_A1 + w.m_H1 + 350 - 12 * d;
    rows.finish(2 * Truncated(Bend90Arc(d)) + 2 * (dim(1) + dim(3)) + dim(2), 2 * n);
    d = w.m_dMainH;
    fullCorner(" N8", d, w.m_B3 + w.m_D2 + 750 - 12 * d, w.m_L - 2 * aw - 24 * d, n);
}

bool BarSchedule2::HaunchAndCornerBars() {
    // Haunch and corner bars; the section draws them as they are written to
    // "2N10.NST" (m_haunchReaches2, whole millimetres).
    w.m_fileName = platform::StrFormat("%dN10.NST", g_spanCount);
    const bool haunchFile = w.m_file.Open(w.m_fileName, platform::TextFile::Mode::Write);
    size_t recorded = 0;
    auto record = [&](const char* format, double value) {
        if (haunchFile) std::fprintf(w.m_file, format, value);
        w.m_haunchReaches2.at(recorded++) = AsWritten(value, 0);
    };
    double d = w.m_dHaunch;
    const double P = w.m_B3 + w.m_D2 - 2 * ai;  // rise of the boss bar N9 over the middle wall
    rows.begin(" N9", d);
    dim(1) = BarHook(d);
    dim(2) = 1.4142 * P - Bend45Setback(d);
    dim(3) = w.m_H2 - 2 * (Bend45Setback(d) + ai - w.m_A3);
    record("%.0lf,", P);
    record("%.0lf,", Truncated((dim(3) + 1) * 0.5 + Bend45Setback(d) + P));
    rows.finish(2 * (dim(1) + dim(2) + RoundBar(Bend45Arc(d))) + dim(3), n);
    // The haunch bars run up their haunch to the top bar line. On a flat
    // haunch that line is met far out in the cell, or beyond it: there a
    // bar ends at the inner bars of the wall across the cell, N10 at the
    // side wall's, N15 at the middle wall's, and never runs on through it.
    const double reach10 = std::min(x, w.m_L / 2 - w.m_H1 + aw);
    const double reach15 = std::min(Z * cosT, w.m_L / 2 - w.m_H2 / 2);
    w.m_haunchBarEnds2 = {Truncated(reach10), Truncated(reach15)};
    rows.begin("N10", d);
    dim(1) = BarHook(d);
    dim(2) = reach10 / cosT - 12 * d * HaunchSlope(w.m_A1, w.m_B1);
    dim(4) = reach10 / cosT;
    rows.finish(2 * (dim(1) + dim(2)) + Truncated(24 * d * theta), n);
    record("%.0lf,", Truncated(x));
    rows.hooked("N11", d, 1.4142 * (w.m_H1 + w.m_B3 + w.m_D2 - aw - 2.5 * ai), 2 * n);
    record("%.0lf,", F);
    d = w.m_dCorner;
    rows.hooked("N12", d, 1.414 * (F / 3) + w.m_dMainH, 2 * n);
    rows.hooked("N13", d, 0.707 * F + w.m_dMainH, 2 * n);
    rows.hooked("N14", d, 1.414 * (F / 3) + w.m_dMainH, 2 * n);
    record("%.0lf,", F / 3);
    rows.hooked("N15", w.m_dHaunch, reach15 < Z * cosT ? reach15 / cosT : Z, 2 * n);
    record("%.0lf,", Truncated(Z * cosT));
    record("%.0lf,", Truncated(Z * sinT));
    const char* const kTies[] = {"N16", "N17", "N18", "N19"};
    for (int k = 0; k < 4; ++k)
        rows.hooked(kTies[k], w.m_dCorner, sinT * (Truncated(Z * cosT) - k * ks) + w.m_dMainH, 2 * n);
    record("%.0lf", ks);
    if (!w.CloseWorkFile()) return false;
    return true;
}

void BarSchedule2::Ties() {
    // Stirrups of the slabs and ties of the walls. The top-slab count leaves
    // out the stirrups of the sloped haunches, whose lengths the total holds.
    double d = w.m_dStirrup;
    rows.begin("N20", d);
    bar.length = RoundBar(StirrupHooks(d) + w.m_D1 - 2 * (w.m_HC - d));
    bar.count = 2 * CountOrNone(RoundBar(L0 / S) - m2) * n;
    bar.total = tTopStirrups;
    rows.add();
    rows.begin("N21", d);
    rows.finish(RoundBar(StirrupHooks(d) + w.m_D2 - 2 * (w.m_HC - d)), 2 * (RoundBar(L0 / S) - 1) * n);
    const double wallHeight = (w.m_H - w.m_D1 - w.m_D2 - w.m_B1 - w.m_B3) / (2 * w.m_ZD);
    rows.begin("N22", d);
    rows.finish(RoundBar(StirrupHooks(d) + RoundBar(w.m_H1 - 2 * (w.m_HC / sinAf - d))),
                2 * (RoundBar(wallHeight) + 1) * n);
    rows.begin("N23", d);
    rows.finish(RoundBar(StirrupHooks(d) + RoundBar(w.m_H2 - 2 * (w.m_HC / sinAf - d))), RoundBar(wallHeight) * n);
}

void BarSchedule2::DistributionBars() {
    // Distribution bars, counted per metre of width in the mode "MI".
    double d = w.m_dDistOuter;
    rows.begin("N24", d);
    dim(1) = BarHook(d);
    if (squareToFrame) {
        dim(2) = Wo;
        bar.count = w.m_longBarValues2[0];
        bar.length = 2 * dim(1) + dim(2);
        bar.total = bar.length * w.m_longBarValues2[0] * 0.001 + w.m_longBarValues2[1];
    } else {
        dim(2) = Truncated(Wo / sinAf);
        bar.count = co;
        bar.length = 2 * dim(1) + dim(2);
        bar.total = bar.length * co * 0.001;
    }
    bar.total *= perWidth;
    rows.add();

    d = w.m_dDistInner;
    rows.begin("N25", d);
    dim(1) = BarHook(d);
    if (squareToFrame) {
        bar.count = w.m_longBarValues2[2];
        if (w.m_longBarValues2[2] != 0) {
            dim(2) = Wi;
            bar.length = 2 * dim(1) + dim(2);
            bar.total = bar.length * w.m_longBarValues2[2] * 0.001 + w.m_longBarValues2[3];
        } else {
            // No long bars on the inner faces: the equal bars stand for them.
            dim(2) = w.m_longBarValues2[4] - 2 * dim(1);
            bar.length = 2 * dim(1) + dim(2);
            bar.total = w.m_longBarValues2[3];
        }
    } else {
        dim(2) = Truncated(Wi / sinAf);
        bar.count = 2 * (RoundBar((L0 - 2 * w.m_A1) / s) + RoundBar(L0 / s)) + 4;
        bar.length = 2 * dim(1) + dim(2);
        bar.total = bar.length * bar.count * 0.001;
    }
    bar.total *= perWidth;
    rows.add();

    d = w.m_dDistWall;
    rows.begin("N26", d);
    dim(1) = BarHook(d);
    dim(2) = RoundBar((w.m_B - 2 * w.m_HC - d - 2) / sinAf);
    const double haunchBars = 4 * RoundBar(w.m_A1 / sS) + 4 + (w.m_A3 > 0 ? 4 : 0);
    const double wallBars = 4 * RoundBar((w.m_H - w.m_D1 - w.m_D2 - w.m_B1 - w.m_B3) / w.m_ZD) + 4;
    const double outerBars = 2 * RoundBar(w.m_H / w.m_ZD) - 2;
    bar.length = 2 * dim(1) + dim(2);
    bar.count = haunchBars + wallBars + outerBars;
    bar.total = bar.length * bar.count * 0.001 * perWidth;
    rows.add();
}

void BarSchedule2::AuxBars() {
    // Auxiliary bars: a row for every mark; a bar the design did not choose
    // carries the row before over under its own mark.
    auto aux = [&](const char* mark, int number, auto&& rule) {
        if (w.AuxBarPresent(number)) {
            rule();
        } else {
            bar.mark = mark;
            rows.add();
        }
    };
    aux("G27", 27, [&] {
        const double dd = w.m_dAuxTopBent;
        rows.begin("G27", dd);
        dim(1) = BarHook(dd);
        dim(2) = w.m_B1 + w.m_D1 + 850 - 12 * dd;
        dim(3) = w.m_A1 + w.m_H1 + 750 - 12 * dd;
        rows.finish(RoundBar(Bend90Arc(dd)) + 2 * dim(1) + dim(2) + dim(3), 2 * (h + r));
    });
    aux("G28", 28, [&] { rows.hooked("G28", w.m_dAuxTopStraight, 2 * qTop + 700, 2 * h); });
    // G29 cranks one layer gap nearer the middle wall than G30; where the
    // slab is thicker than that leaves room for (M_top < t_top: a thick
    // top slab over a thin middle wall and a short haunch), its cranks
    // meet over the wall's axis with no straight piece between them and
    // stand out as far as the rise takes, never running past each other.
    aux("G29", 29, [&] {
        const double dd = w.m_dAuxTopBent;
        bentAux("G29", dd, kIncline * tTop - 2 * Bend45Setback(dd), 2 * std::max(mTop - tTop, 0.0), h);
    });
    aux("G30", 30, [&] {
        const double dd = w.m_dAuxTopBent;
        bentAux("G30", dd, kIncline * tTop - 2 * Bend45Setback(dd), 2 * mTop, h + r);
    });
    aux("G31", 31, [&] { rows.hooked("G31", w.m_dAuxTopStraight, 4 * qTop + 700, 2 * (h + r)); });
    aux("G32", 32, [&] {
        const double dd = w.m_dAuxBottomBent;
        rows.begin("G32", dd);
        dim(1) = BarHook(dd);
        dim(2) = w.m_B3 + w.m_D2 + 850 - 12 * dd;
        dim(3) = w.m_B3 + w.m_A3 + w.m_H1 + 750 - 12 * dd;
        rows.finish(RoundBar(Bend90Arc(dd)) + 2 * dim(1) + dim(2) + dim(3), 2 * (h + r));
    });
    aux("G33", 33, [&] { rows.hooked("G33", w.m_dAuxBottomStraight, std::max(1.5 * qBot, 1000.0), 2 * (h + r)); });
    aux("G34", 34, [&] {
        const double dd = w.m_dAuxBottomBent;
        bentAux("G34", dd, kIncline * tBot - 2 * Bend45Setback(dd), 2 * (mBot + tBot), h);
    });
    aux("G35", 35, [&] {
        const double dd = w.m_dAuxBottomBent;
        bentAux("G35", dd, kIncline * tBot - 2 * Bend45Setback(dd), 2 * mBot, h + r);
    });
    aux("G36", 36, [&] { rows.hooked("G36", w.m_dAuxBottomStraight, 2 * qBot + 700, 2 * h); });
    aux("G37", 37, [&] { rows.hooked("G37", w.m_dAuxOuterWall, w.m_H - ao - ai, 2 * (h + r)); });
    aux("G38", 38, [&] { rows.hooked("G38", w.m_dAuxMiddleWall, w.m_B1 + w.m_D1 + 500, h); });
    aux("G39", 39, [&] { rows.hooked("G39", w.m_dAuxMiddleWall, w.m_B3 + w.m_D2 + 300, h + r); });
    aux("G40", 40, [&] { rows.hooked("G40", w.m_dAuxMiddleWall, w.m_B1 + w.m_D1 + 300, h); });
    aux("G41", 41, [&] { rows.hooked("G41", w.m_dAuxMiddleWall, w.m_B3 + w.m_D2 + 300, h + r); });
}

}  // namespace

void CRebarDrawing::CalcBars2() {
    BarSchedule2 schedule(*this);
    if (!schedule.TakeLongBarValues()) return;
    if (!schedule.WriteTableWidening()) return;
    // The schedule starts without rows, the first row empty.
    m_rowCount = 0;
    if (!schedule.SlabMainBars()) return;
    schedule.WallMainBars();
    if (!schedule.HaunchAndCornerBars()) return;
    schedule.Ties();
    schedule.DistributionBars();
    schedule.AuxBars();
}
