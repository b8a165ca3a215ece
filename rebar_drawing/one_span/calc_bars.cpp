// The bar schedule of the single-span frame: 33 rows in a fixed order, the
// main, haunch, corner, stirrup and distribution bars N1 to N21 (N6' stored
// as " N61") and the auxiliary bars G22 to G32, so that the row of G<k> is
// row k. Every row is built in one BarRowRecorder; a row sets only the
// values its rule names and carries the others over from the row before.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/bridge_type.h"
#include "core/field_labels.h"
#include "core/project_globals.h"
#include "platform/format.h"
#include "rebar_drawing/common/bar_row_recorder.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/one_span/section_geometry.h"

namespace {

using zum::core::BarHook;
using zum::core::Bend45Arc;
using zum::core::Bend45ArcPi4;
using zum::core::Bend45Setback;
using zum::core::Bend90Arc;
using zum::core::StirrupHookLong;
using zum::core::StirrupHookShort;

// Skew angles in degrees turn to radians with pi taken as 3.1416.
using zum::core::kRadPerDegreePi4;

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

// A bar with two 45-degree cranks (the bent bars of the slabs).
void Cranked(BarRowRecorder& rows, const char* mark, double d, double d2, double d3, double d4, double count) {
    auto dim = [&](int k) -> double& { return rows.dim(k); };
    rows.begin(mark, d, {BarHook(d), d2, d3, d4});
    rows.finish(2 * (2 * Bend45Arc(d) + dim(1) + dim(2) + dim(3)) + dim(4), count);
}

// A cranked slab bar without a straight piece between its two cranks: the
// field, its value, the bar, the bound the field must keep, and what else
// would give the bar its room.
const char* const kCrankedBarsDoNotFit1 =
    "%s %.10g mm 放不下%s：两处45度弯起之间须留直段，此值应%s %.10g mm，无法绘制配筋图。\n"
    "请减小梗胁、凸台或板厚，或加大跨度%s。";

}  // namespace

std::string CRebarDrawing::CrankedBarsMessage1() const {
    using R = StructDataRecord;
    const R& r = m_project;
    const BridgeType type = BridgeType::OneSpan;
    // As the bar computation places them: the wall bar axis along the skew
    // of the slab bars, the slab's layers its thickness less both axis
    // distances apart.
    const BarAxisDistances axes = BarAxes(std::sin(m_AF * kRadPerDegreePi4), kBarAxesOneTwoSpans);
    const double aw = axes.wall, faces = axes.outer + axes.inner;
    const double mainSetback = Bend45Setback(m_dMainH);
    auto refuse = [&](double R::*field, const char* bar, bool atMost, double bound, bool auxiliary) {
        return platform::StrFormat(kCrankedBarsDoNotFit1, StructFieldLabel(type, field), r.*field, bar,
                                   atMost ? "不大于" : "不小于", atMost ? std::floor(bound) : std::ceil(bound),
                                   auxiliary ? "，或不选用此辅助钢筋" : "");
    };
    // A bar of one slab: its first crank reaches the far layer at the bend
    // point (CrankBendPoint1: 250 past the haunch or boss, further along in
    // a thick slab); N3 and N4 run straight from there, G25 bends one layer
    // distance further in, G29 two. Between the cranks the bar keeps
    // L - 2 x - 2 k t - 4 e: a piece shorter than 1 mm (the sheet would print
    // it as 0 or below) names the haunch (boss) while a shorter one gives
    // it, else the slab (the thickest that keeps the piece and the crank's
    // slope), else the frame length.
    struct Cranked {
        const char* bar;
        bool auxiliary;
        double d;              // bar diameter
        double k;              // layer distances bent further in than the bend point
        double R::*slab;
        double R::*haunch;     // the haunch or boss length
        double beside;         // what else stands between the wall face and the haunch end
        double least;          // the shortest the haunch may be
    };
    const double boss = r.B3;
    const Cranked bars[] = {
        {"顶板弯起钢筋N3", false, double(m_dMainH), 0, &R::D1, &R::A1, r.H1, r.B1 > 0 ? std::ceil(r.B1 / 2) : 0},
        {"底板弯起钢筋N4", false, double(m_dMainH), 0, &R::D2, &R::A3, r.H1 + boss, 0},
        {"顶板辅助弯起钢筋G25", true, double(m_dAuxTopBent), 1, &R::D1, &R::A1, r.H1, r.B1 > 0 ? std::ceil(r.B1 / 2) : 0},
        {"底板辅助弯起钢筋G29", true, double(m_dAuxBottomBent), 2, &R::D2, &R::A3, r.H1 + boss, 0},
    };
    for (const Cranked& c : bars) {
        if (c.auxiliary && !AuxBarPresent(c.k == 1 ? 25 : 29)) continue;
        const double e = Bend45Setback(c.d);
        const double t = r.*c.slab - faces;
        // The crank's slope between its bends, 1.4144 t - 2e, at least 1 mm.
        const double slopeLayers = (2 * e + 1) / 1.4144271570014144;
        if (t < slopeLayers)
            return platform::StrFormat(zum::rebar_drawing::kCrankSlopeTooShort, StructFieldLabel(type, c.slab),
                                       r.*c.slab, c.bar, std::ceil(faces + slopeLayers), c.bar);
        const double haunchEnd = r.*c.haunch + c.beside;
        const double thickPoint = aw + t + mainSetback;
        const double x = CrankBendPoint1(haunchEnd, aw, t, m_dMainH);
        const double piece = r.L - 2 * x - 2 * c.k * t - 4 * e;
        if (piece >= 1) continue;
        // Room left for the bend point by the straight piece.
        const double room = (r.L - 1 - 2 * c.k * t - 4 * e) / 2;
        const double longest = room - zum::core::kCrankPastHaunch_mm - c.beside;
        if (thickPoint <= room && longest >= c.least) return refuse(c.haunch, c.bar, true, longest, c.auxiliary);
        // The thickest slab: the bend point past the haunch, and the one of
        // a thick slab, both leave the piece.
        const double pastHaunch = haunchEnd + zum::core::kCrankPastHaunch_mm;
        double layers = (r.L - 1 - 4 * e - 2 * aw - 2 * mainSetback) / (2 * c.k + 2);
        if (c.k > 0) layers = std::min(layers, (r.L - 1 - 4 * e - 2 * pastHaunch) / (2 * c.k));
        if (layers >= slopeLayers) return refuse(c.slab, c.bar, true, faces + layers, c.auxiliary);
        return refuse(&R::L, c.bar, false, r.L + 1 - piece, c.auxiliary);
    }
    return {};
}

// The working values of the single-span schedule, worked out once before
// the rows (mm and radians).
struct BarWork1 {
    bool perMetre;        // quantities per metre of width (count mode "MI")
    double L0;            // clear span
    int n, h, r;          // bar racks; the alternating bars take h and h + r of them
    double af, theta;     // the skew and the haunch angle
    double sinAf;
    double sS, s, S;      // slab spacing along the skew; of the slab bars; stirrup pitch
    double aw, ao, ai;    // bar axes from the wall face, the outer and the inner slab faces
    double tTop, tBot;    // gaps of the top and bottom slab's bar layers
    double xTop, xBot;    // where the bent slab bars bend, from the outer wall faces
    double qTop, qBot;    // a quarter of the top and bottom slab between the haunches
    double cosT, sinT;
    double Z, E;          // the haunch bar; the bottom corner reach
    bool fromLayout;      // the distribution bars' counts from the layout drawing
};

// The frame's working values; the skew, haunch angle, rack count, bar axes
// and layer gaps also go to the members the later steps read.
BarWork1 CRebarDrawing::PrepareBars1() {
    const double L = m_L, B = m_B, D1 = m_D1, D2 = m_D2, H1 = m_H1;
    const double A1 = m_A1, B1 = m_B1, A3 = m_A3, B3 = m_B3;
    const bool perMetre = m_countMode == "MI";
    const double L0 = L - 2 * H1;
    // One bar rack per 125 mm of the counted width.
    const int n = CountOf((perMetre ? 1000 : B) * 0.008);
    const int h = CountOf(n * 0.5);
    const int r = n % 2;
    const double af = m_AF * kRadPerDegreePi4;
    const double theta = std::atan(HaunchSlope(A1, B1));
    const double sinAf = std::sin(af);
    // The slab spacing measured along the skew.
    const double sS = RoundBar(m_ZB / sinAf);
    const double s = m_slabLayout == "XE" ? sS : m_ZB;
    const double S = L0 >= 5001 ? 2.4 * s : 2 * s;   // stirrup pitch
    m_afRad = af;
    m_haunchAngle = theta;
    m_rackCount = n;

    const BarAxisDistances axes = BarAxes(sinAf, kBarAxesOneTwoSpans);
    m_aWall = axes.wall;
    m_aOuter = axes.outer;
    m_aInner = axes.inner;
    const double aw = axes.wall, ao = axes.outer, ai = axes.inner;
    const double tTop = D1 - ao - ai;
    const double tBot = D2 - ao - ai;
    m_topLayerGap = tTop;
    m_bottomLayerGap = tBot;
    const double xTop = CrankBendPoint1(A1 + H1, aw, tTop, m_dMainH);
    const double xBot = CrankBendPoint1(H1 + B3 + A3, aw, tBot, m_dMainH);
    const double qTop = (L0 - 2 * A1) / 4;
    const double qBot = (L0 - 2 * (A3 + B3)) / 4;
    const double cosT = std::cos(theta), sinT = std::sin(theta);
    const double Z = (A1 + H1 - aw) / cosT + (D1 - ao) / sinT - ai / (cosT * sinT);   // haunch bar
    const double E = H1 + B3 + D2 - aw - 2.5 * ai;                                   // bottom corner reach
    return {perMetre, L0, n, h, r, af, theta, sinAf, sS, s, S, aw, ao, ai, tTop, tBot, xTop, xBot, qTop, qBot,
            cosT, sinT, Z, E, false};
}

void CRebarDrawing::CalcBars1() {
    BarWork1 v = PrepareBars1();

    // The long-bar counts and short-bar totals of the longitudinal-bar
    // layout, when this drawing's layout step wrote them; otherwise (a
    // square frame, a refused layout) the distribution bars are counted as
    // for the other layouts. A value out of the file's rule stops the drawing.
    bool fromLayout = false;
    if (m_slabLayout == "ZH" && m_longBarValuesWritten) {
        using read_ranges::kLongBarValues1;
        std::array<double, 6> z = m_longBarValues;
        std::vector<ReadField> fields;
        for (int i = 0; i < 6; ++i) fields.emplace_back(z[i], kLongBarValues1[i]);
        if (!TakeWorkValues(platform::StrFormat("%dZS.NST", g_spanCount), {fields})) return;
        m_longBarValues = z;
        fromLayout = true;
    }
    v.fromLayout = fromLayout;

    // The rows, built one at a time, each starting from the one before.
    m_rowCount = 0;
    BarRowRecorder rows(*this);
    if (!AddSlabMainBars1(v, rows)) return;
    AddWallMainBars1(v, rows);
    if (!AddHaunchAndCornerBars1(v, rows)) return;
    AddStirrups1(v, rows);
    AddDistributionBars1(v, rows);
    AddAuxBars1(v, rows);
}

// N1 to N5, the main bars of the slabs; the frame's angles, axis distances
// and layer gaps ("1JGS.NST") between N4 and N5.
bool CRebarDrawing::AddSlabMainBars1(const BarWork1& v, BarRowRecorder& rows) {
    const double L = m_L, D1 = m_D1, D2 = m_D2, B1 = m_B1, B3 = m_B3;
    const int n = v.n, h = v.h, r = v.r;
    const double af = v.af, theta = v.theta, aw = v.aw, ao = v.ao, ai = v.ai, tTop = v.tTop, tBot = v.tBot;
    const double xTop = v.xTop, xBot = v.xBot;
    auto dim = [&](int k) -> double& { return rows.dim(k); };

    double d = m_dMainH;
    rows.begin(" N1", d, {BarHook(d), D1 + B1 + 750 - 12 * d, L - 2 * aw - 24 * d});
    rows.finish(2 * (RoundBar(Bend90Arc(d)) + dim(1) + dim(2)) + dim(3), n);
    rows.hooked(" N2", m_dMainN2, L - 2 * aw, 2 * n);
    d = m_dMainH;
    Cranked(rows, " N3", d, xTop - aw - tTop, 1.4144271570014144 * tTop - 2 * Bend45Setback(d),
            L - 2 * (2 * Bend45Setback(d) + xTop), h + r);
    Cranked(rows, " N4", d, xBot - aw - tBot, 1.4144271570014144 * tBot - 2 * Bend45Setback(d),
            L - 2 * (2 * Bend45Setback(d) + xBot), h + r);

    m_fileName = platform::StrFormat("%dJGS.NST", g_spanCount);
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(m_file, "%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", af, theta, aw, ao, ai, tTop, tBot);
    if (!CloseWorkFile()) return false;
    m_frameAxes = {af, theta, aw, ao, ai, tTop, tBot};

    rows.begin(" N5", d, {BarHook(d), B3 + D2 + 750 - 12 * d, L - 2 * aw - 24 * d});
    rows.finish(2 * (RoundBar(Bend90Arc(d)) + dim(1) + dim(2)) + dim(3), n);
    return true;
}

// N6 and N6', the bars of the walls.
void CRebarDrawing::AddWallMainBars1(const BarWork1& v, BarRowRecorder& rows) {
    const double L = m_L, H = m_H, A1 = m_A1, H1 = m_H1;
    const int n = v.n;
    const double ao = v.ao;
    BarRow& bar = rows.row;
    auto dim = [&](int k) -> double& { return rows.dim(k); };

    // Wall bars: short spans carry twice the straight N6 and no N6'.
    const double d = m_dMainV;
    rows.begin(" N6", d, {BarHook(d), H - 2 * ao, 0});
    if (L < 7000) {
        bar.length = 2 * dim(1) + dim(2);
        bar.count = 4 * n;
        bar.total = bar.length * 2 * n * 0.002;
        rows.add();
    } else {
        rows.finish(2 * dim(1) + dim(2), 2 * n);
    }
    rows.begin(" N61", d, {BarHook(d), H - 2 * ao, A1 + H1 + 350 - 12 * d});
    rows.finish(2 * RoundBar(Bend90Arc(d)) + 2 * RoundBar(BarHook(d)) + 2 * dim(3) + dim(2), 2 * n);
}

// N7 to N15, the haunch and corner bars; the section step draws them as
// written to "1N07.NST" (m_haunchReaches1).
bool CRebarDrawing::AddHaunchAndCornerBars1(const BarWork1& v, BarRowRecorder& rows) {
    const double A1 = m_A1;
    const int n = v.n;
    const double cosT = v.cosT, sinT = v.sinT, Z = v.Z, E = v.E;

    // The haunch bar runs along the haunch into the slab until it meets the
    // top bar layer. A haunch so flat that its bar would meet that layer
    // only past mid-span, where the other haunch's bar runs, has its bar
    // end at the centre line, inside the slab. The corner bars N8 to N11
    // stand on the bar's line, which stays as it is.
    rows.hooked(" N7", m_dHaunch, std::min(Z, (m_L / 2 - v.aw) / cosT), 2 * n);
    m_fileName = platform::StrFormat("%dN07.NST", g_spanCount);
    const bool haunchFile = m_file.Open(m_fileName, platform::TextFile::Mode::Write);
    const char* const kTopCorners[] = {" N8", " N9", "N10", "N11"};
    for (int k = 0; k < 4; ++k)
        rows.hooked(kTopCorners[k], m_dCorner, sinT * (Z * cosT - k * A1 / 3) + m_dMainH, 2 * n);
    if (haunchFile) std::fprintf(m_file, "%lf,%lf,%lf\n", Z * cosT, Truncated(Z * sinT), A1 / 3);
    rows.hooked("N12", m_dHaunch, 1.4142 * E, 2 * n);
    rows.hooked("N13", m_dCorner, 1.4142 * (E / 3) + m_dMainH, 2 * n);
    rows.hooked("N14", m_dCorner, 0.707 * E + m_dMainH, 2 * n);
    rows.hooked("N15", m_dCorner, 1.4142 * (E / 3) + m_dMainH, 2 * n);
    if (haunchFile) std::fprintf(m_file, "%lf,%lf\n", E, E / 3);
    if (!CloseWorkFile()) return false;
    m_haunchReaches1 = {Z * cosT, Truncated(Z * sinT), A1 / 3, E, E / 3};
    return true;
}

// N16 to N18, the stirrups of the slabs and the ties of the walls.
void CRebarDrawing::AddStirrups1(const BarWork1& v, BarRowRecorder& rows) {
    const double H = m_H, D1 = m_D1, D2 = m_D2, H1 = m_H1, A1 = m_A1, B1 = m_B1, B3 = m_B3, HC = m_HC, ZD = m_ZD;
    const int n = v.n;
    const double L0 = v.L0, sinAf = v.sinAf, s = v.s, S = v.S;
    BarRow& bar = rows.row;

    // Stirrups (their dimensions repeat those of N15). The top-slab count
    // leaves out m stirrups per haunch and rack; the stirrup detail lists
    // them, 2m in each haunch of a group of two racks, stirrup I as long as
    // the haunch's height less its slope over I spacings, the slab's
    // stirrup height and the hooks. The total holds them beside the row's own.
    const double d = m_dStirrup;
    const double hooks = RoundBar(StirrupHookShort(d)) + RoundBar(StirrupHookLong(d));
    const double m = RoundBar(HaunchLength(A1, B1) / (2 * s));
    const double hT = Truncated(D1 - 2 * (HC - d));
    const double first = Truncated(B1 + hT + Truncated(StirrupHookShort(d)) + Truncated(StirrupHookLong(d)));
    m_haunchStirrupRules = {{first, Truncated(HaunchSlope(A1, B1) * m_ZB), 2 * m, 2}};
    bar.mark = "N16";
    bar.diameter = d;
    bar.length = hooks + D1 - 2 * (HC - d);
    bar.count = CountOrNone(RoundBar(L0 / S) - 2 * m) * n;
    bar.total = bar.count * RoundBar(bar.length) * 0.001 + HaunchStirrupLength_m(m_haunchStirrupRules, n);
    rows.add();
    bar.mark = "N17";
    rows.finish(hooks + D2 - 2 * (HC - d), RoundBar(L0 / S - 1) * n);
    bar.mark = "N18";
    rows.finish(RoundBar(StirrupHookShort(d)) + RoundBar(H1 - 2 * (HC / sinAf - d)) + RoundBar(StirrupHookLong(d)),
                2 * n * (RoundBar((H - D1 - D2 - B1 - B3) / (2 * ZD)) + 1));
}

// N19 to N21, the distribution bars, counted per metre of width in the
// mode "MI".
void CRebarDrawing::AddDistributionBars1(const BarWork1& v, BarRowRecorder& rows) {
    const double L = m_L, B = m_B, H = m_H, D1 = m_D1, D2 = m_D2, A1 = m_A1, B1 = m_B1, A3 = m_A3, B3 = m_B3;
    const double HC = m_HC, ZD = m_ZD;
    const bool perMetre = v.perMetre, fromLayout = v.fromLayout;
    const double L0 = v.L0, sinAf = v.sinAf, sS = v.sS, s = v.s, aw = v.aw;
    const std::array<double, 6> z = m_longBarValues;
    BarRow& bar = rows.row;
    auto dim = [&](int k) -> double& { return rows.dim(k); };

    const double perWidth = perMetre ? 1000 / B : 1;
    const bool squareToFrame = fromLayout;
    double d = m_dDistOuter;
    rows.begin("N19", d, {BarHook(d)});
    if (squareToFrame) {
        dim(2) = z[2] != 0 ? z[2] - 2 * dim(1) : B - 2 * HC - d - 2;
        bar.count = z[0];
        bar.length = 2 * dim(1) + dim(2);
        bar.total = bar.length * z[0] * 0.001 + z[1];
    } else {
        bar.count = 2 * CountOf((L - 2 * aw) / s);
        dim(2) = RoundBar((B - 2 * HC - d - 2) / sinAf);
        bar.length = 2 * dim(1) + dim(2);
        bar.total = bar.length * bar.count * 0.001;
    }
    bar.total *= perWidth;
    rows.add();

    d = m_dDistInner;
    rows.begin("N20", d, {BarHook(d)});
    if (squareToFrame) {
        bar.count = z[3];
        if (z[3] != 0) {
            dim(2) = B - 2 * HC - d - 2;
            bar.length = 2 * dim(1) + dim(2);
            bar.total = bar.length * z[3] * 0.001 + z[4];
        } else {
            dim(2) = z[5] - 2 * dim(1);
            bar.length = 2 * dim(1) + dim(2);
            bar.total = z[4];
        }
    } else {
        dim(2) = Truncated((B - 2 * HC - d - 2) / sinAf);
        bar.count = RoundBar((L0 - 2 * A1) / s) + RoundBar(L0 / s) + 2;
        bar.length = 2 * dim(1) + dim(2);
        bar.total = bar.length * bar.count * 0.001;
    }
    bar.total *= perWidth;
    rows.add();

    d = m_dDistWall;
    rows.begin("N21", d, {BarHook(d), RoundBar((B - 2 * HC - d - 2) / sinAf)});
    const double haunchBars = 2 * RoundBar(A1 / sS) + 2 + (A3 > 0 ? 2 : 0);
    bar.length = 2 * dim(1) + dim(2);
    bar.count = 2 * (RoundBar((H - D1 - D2 - B1 - B3) / ZD) + RoundBar(H / ZD)) + haunchBars;
    bar.total = bar.length * bar.count * 0.001 * perWidth;
    rows.add();
}

// G22 to G32, the auxiliary bars: a row for every mark; an absent bar
// carries the row before over, except for the diameters of G22 and G26 and
// the hook of G32.
void CRebarDrawing::AddAuxBars1(const BarWork1& v, BarRowRecorder& rows) {
    const double L = m_L, H = m_H, D1 = m_D1, D2 = m_D2, H1 = m_H1, A1 = m_A1, B1 = m_B1, A3 = m_A3, B3 = m_B3;
    const int h = v.h, r = v.r;
    const double aw = v.aw, ao = v.ao, tTop = v.tTop, tBot = v.tBot;
    const double xTop = v.xTop, xBot = v.xBot, qTop = v.qTop, qBot = v.qBot;
    BarRow& bar = rows.row;
    auto dim = [&](int k) -> double& { return rows.dim(k); };

    auto present = [this](int mark) { return AuxBarPresent(mark); };
    auto skip = [&](const char* mark) {
        bar.mark = mark;
        rows.add();
    };
    auto bentCorner = [&](const char* mark, double dd, double d2, double d3, double count) {
        rows.begin(mark, dd, {BarHook(dd), d2, d3});
        rows.finish(2 * RoundBar(Bend45ArcPi4(dd)) + 2 * dim(1) + dim(2) + dim(3), count);
    };
    auto fieldBar = [](double q) { return 2 * (q + std::max(0.7 * q, 200.0)); };

    double d = m_dAuxTopBent;
    if (present(22)) {
        bentCorner("G22", d, D1 + B1 + 850 - 12 * d, A1 + H1 + 850 - 12 * d, 2 * (h + r));
    } else {
        bar.diameter = d;
        skip("G22");
    }
    if (present(23)) rows.hooked("G23", m_dAuxTopStraight, L - 2 * aw, h); else skip("G23");
    if (present(24)) rows.hooked("G24", m_dAuxTopStraight, fieldBar(qTop), h + r); else skip("G24");
    d = m_dAuxTopBent;
    if (present(25))
        Cranked(rows, "G25", d, xTop - aw, 1.4144271570014144 * tTop - 2 * Bend45Setback(d),
                L - 2 * (2 * Bend45Setback(d) + xTop + tTop), h);
    else
        skip("G25");
    d = m_dAuxBottomBent;
    if (present(26)) {
        bentCorner("G26", d, B3 + D2 + 850 - 12 * d, H1 + B3 + A3 + 850 - 12 * d, 2 * (h + r));
    } else {
        bar.diameter = d;
        skip("G26");
    }
    if (present(27)) rows.hooked("G27", m_dAuxBottomStraight, L - 2 * aw, h); else skip("G27");
    if (present(28)) rows.hooked("G28", m_dAuxBottomStraight, fieldBar(qBot), h + r); else skip("G28");
    d = m_dAuxBottomBent;
    if (present(29))
        Cranked(rows, "G29", d, xBot - aw + tBot, 1.4144271570014144 * tBot - 2 * Bend45Setback(d),
                L - 2 * (2 * (Bend45Setback(d) + tBot) + xBot), h);
    else
        skip("G29");
    d = m_dAuxOuterWall;
    if (present(30)) rows.hooked("G30", d, H - 2 * ao, 2 * h); else skip("G30");
    if (present(31)) rows.hooked("G31", d, H - 2 * ao, 2 * (h + r)); else skip("G31");
    if (present(32)) {
        rows.hooked("G32", d, (H - D1 - D2 - B1 - B3) / 2 + B3 + D2 + 300, 2 * (h + r));
    } else {
        dim(1) = BarHook(bar.diameter);
        skip("G32");
    }
}
