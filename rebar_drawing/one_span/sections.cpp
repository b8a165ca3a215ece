// The reinforcement cross-section of the single-span frame below the
// single-bar drawings: main bar lines, haunch bars with their stirrup
// lines, bent bars, the distribution bars seen end-on as dots with their
// spacing labels, the ties between the bar layers, then the outlines and
// dimension chains. The count of ties that end on the top haunch bars goes
// to the haunch-stirrup step through "1SK.NST".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/one_span/section_geometry.h"

using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::Truncated;

using platform::StrFormat;

namespace {

// The section's bars, one block a step, in the order they are drawn. The
// constructor takes the spacings; Place reads the top bar line and sets the
// bar lines and the pen state; the members are the places and values the
// later steps draw from.
class Sections1 {
public:
    explicit Sections1(CRebarDrawing& drawing);

    // Reads the top bar line ("<n>HYB.NST"), sets the bar lines and the
    // pen state. False when the file cannot be read.
    bool Place();
    // The outer loop and the inner lines of slabs and walls.
    void MainBars();
    // The top haunch bars ("<n>N07.NST") with their stirrup lines, the
    // bottom haunch bars. False when the file cannot be read.
    bool HaunchBars();
    // The cranks of the bent bars and of the auxiliary bent bars.
    void BentBars();
    // Where the haunch bars meet the inner bar lines; the distribution bars
    // of the slabs and along the top haunches.
    void SlabDots();
    // The ties of the slabs; the count of top haunch ties ("<n>SK.NST").
    // False when the file cannot be written.
    bool SlabTies();
    // The distribution bars of the walls.
    void WallDots();
    // The ties of the walls and the two bottom corner bars.
    void WallTies();

    const OneSpanSection& Section() const { return s; }

private:
    // Where a top tie stands: left of the left haunch it ends on the haunch
    // bar and counts as a haunch tie, right of the right haunch it ends on
    // that bar, elsewhere on the inner bar line.
    enum class Zone { Middle, Left, Right };
    void TopTie(double x, Zone zone);
    void BottomTie(double x) { bars.Bar(x, yB, x, yBi); }
    // The label of the top ties at the left haunch, its knee kept over the haunch.
    void TopOuterLabel(double x, const std::string& spacing);
    // The ties at two spacings throughout (a clear span up to 5000), or at
    // three in the middle quarter of the span each side of the centre line.
    void ShortSpanTies();
    void LongSpanTies();

    static BarPenStyle PenStyle() {
        BarPenStyle penStyle;
        penStyle.dotInnerRadius = 0.13;
        return penStyle;
    }

    CRebarDrawing& w;
    OneSpanSection s;
    // Drawing scale.
    const double u;
    // Bars, ties and dots on the current layer "C" at the width Place sets;
    // the inner ring of a dot 0.13 units.
    const BarPen bars;
    // Gaps of the bar layers of the top and bottom slab.
    double gt = 0, gb = 0;
    // The slab spacing along the skew; the slab and wall spacings.
    double ZBs = 0, ZB = 0, ZD = 0;
    // Once, twice and three times the slab spacing, twice the wall spacing, as texts.
    std::string zb1, zb2, zb3, zd2;
    // The top bar line, read from "<n>HYB.NST".
    double yT = 0;
    // A clear span up to 5000: ties at two spacings throughout.
    bool shortSpan = false;
    // The slope of the top haunches.
    double slope = 0;
    // Copies of the section's bar lines and dot offset (see OneSpanSection).
    double x0 = 0, xR = 0, xc = 0, yB = 0, yTi = 0, yBi = 0, e = 0;
    // The haunch bars' reaches and stirrup spacings (see OneSpanSection).
    double at = 0, bt = 0, st = 0, cb = 0, sb = 0;
    // Where the top haunch bars meet the top inner bar line, where the
    // right bottom haunch bar meets the bottom one.
    double xHL = 0, xHR = 0, xBR = 0;
    // The top ties that end on the left haunch bar ("<n>SK.NST").
    int haunchTies = 0;
};

Sections1::Sections1(CRebarDrawing& drawing) : w(drawing), u(drawing.m_scale), bars(drawing, PenStyle()) {
    s.u = u;
    s.theta = w.m_haunchAngle;
    s.cw = w.m_aWall;
    s.ct = w.m_aOuter;
    s.ci = w.m_aInner;
    gt = w.m_topLayerGap;
    gb = w.m_bottomLayerGap;
    // The slab spacing along the skew.
    ZBs = Truncated(w.m_ZB / std::sin(w.m_afRad));
    if (w.m_slabLayout == "XE") w.m_ZB = ZBs;
    ZB = w.m_ZB;
    ZD = w.m_ZD;
    zb1 = StrFormat("%.0lf", ZB);
    zb2 = StrFormat("%.0lf", 2 * ZB);
    zb3 = StrFormat("%.0lf", 3 * ZB);
    zd2 = StrFormat("%.0lf", 2 * ZD);
}

bool Sections1::Place() {
    if (!w.ReadWorkFile(StrFormat("%dHYB.NST", g_spanCount), {{{yT, read_ranges::kSingleBarFoot1}}})) return false;

    s.L = w.m_L;
    s.H = w.m_H;
    s.H1 = w.m_H1;
    s.D1 = w.m_D1;
    s.D2 = w.m_D2;
    s.A1 = w.m_A1;
    s.B1 = w.m_B1;
    s.A2 = w.m_A2;
    s.B2 = w.m_B2;
    s.ZD = ZD;
    s.x0 = 105 * u;
    s.xR = s.x0 + s.L;
    s.xc = s.x0 + s.L / 2;
    s.yT = yT;
    s.yB = yT - s.H + 2 * s.ct;
    s.xLWi = s.x0 + s.H1 - 2 * s.cw;
    s.xRWi = s.xR - s.H1 + 2 * s.cw;
    s.yTi = yT - gt;
    s.yBi = s.yB + gb;
    s.Lc = s.L - 2 * s.H1;
    shortSpan = s.Lc < 5000.1;
    s.e = w.m_barPlacement == "N" ? -0.56 * u : 0.56 * u;
    slope = s.B1 / s.A1;
    x0 = s.x0;
    xR = s.xR;
    xc = s.xc;
    yB = s.yB;
    yTi = s.yTi;
    yBi = s.yBi;
    e = s.e;
    w.m_anchorX = x0;
    w.m_anchorY = yT;
    w.m_refX = xR;
    w.m_tableY = yB;
    w.m_plineWidth = 0.7 * u;
    w.m_textHeight = 3 * u;
    w.m_textAngle = 0;
    w.m_layer = "C";
    return true;
}

void Sections1::MainBars() {
    // Main bar lines: the outer loop and the inner lines of slabs and walls.
    w.WritePolyline({{x0, yT}, {xR, yT}, {xR, yB}, {x0, yB}, {x0, yT}}, 2, w.m_plineWidth, "C", 0);
    bars.Bar(x0, yTi, xR, yTi);
    bars.Bar(xR, yBi, x0, yBi);
    bars.Bar(s.xLWi, yT, s.xLWi, yB);
    bars.Bar(s.xRWi, yB, s.xRWi, yT);
}

bool Sections1::HaunchBars() {
    // Top haunch bars with four stirrup lines square to each.
    {
        using read_ranges::kHaunchReaches1;
        const auto& r = kHaunchReaches1;
        if (!w.ReadWorkFile(StrFormat("%dN07.NST", g_spanCount),
                          {{{s.at, r[0][0]}, {s.bt, r[0][1]}, {s.st, r[0][2]}}, {{s.cb, r[1][0]}, {s.sb, r[1][1]}}}))
            return false;
    }
    at = s.at;
    bt = s.bt;
    st = s.st;
    cb = s.cb;
    sb = s.sb;
    const double sn = std::sin(s.theta), cs = std::cos(s.theta);
    bars.Bar(x0, yT - bt, x0 + at, yT);
    for (int k = 0; k < 4; ++k) {
        const double reach = at - k * st;
        bars.Bar(x0 + k * st, yT, x0 + k * st + reach * sn * sn, yT - reach * sn * cs);
        bars.Bar(xR - k * st, yT, xR - k * st - reach * sn * sn, yT - reach * sn * cs);
    }
    bars.Bar(xR - at, yT, xR, yT - bt);

    // Bottom haunch bars at 45 degrees with their stirrup lines.
    const double half = (cb - sb) / 2;
    bars.Bar(x0, yB + cb, x0 + cb, yB);
    bars.Bar(x0, yB, x0 + cb / 2, yB + cb / 2);
    bars.Bar(x0 + sb, yB, x0 + sb + half, yB + half);
    bars.Bar(x0, yB + sb, x0 + half, yB + sb + half);
    bars.Bar(xR, yB + sb, xR - half, yB + sb + half);
    bars.Bar(xR - sb, yB, xR - sb - half, yB + half);
    bars.Bar(xR, yB, xR - cb / 2, yB + cb / 2);
    bars.Bar(xR, yB + cb, xR - cb, yB);
    return true;
}

void Sections1::BentBars() {
    // The cranks of the bent bars, and of the auxiliary bent bars beside them.
    const double t = 4.97 * w.m_dMainH;
    const double aT = s.H1 + s.A1 + 250 - s.cw + t;
    const double aB = s.H1 + (s.B2 + s.A2) + 250 - s.cw + t;
    bars.Bar(x0 + aT - gt, yT, x0 + aT, yTi);
    bars.Bar(xR - aT + gt, yT, xR - aT, yTi);
    bars.Bar(xR - aB, yB, xR - aB - gb, yBi);
    bars.Bar(x0 + aB, yB, x0 + aB + gb, yBi);
    std::vector<std::string> words;
    w.ReadAuxBarList(StrFormat("%dFJS.TXT", g_spanCount), words);
    for (const std::string& word : words) {
        const std::string mark = word.substr(0, 3);
        if (mark == "G29") {
            bars.Bar(x0 + aB + gb, yB, x0 + aB + 2 * gb, yBi);
            bars.Bar(xR - aB - gb, yB, xR - aB - 2 * gb, yBi);
        } else if (mark == "G25") {
            bars.Bar(x0 + aT, yT, x0 + aT + gt, yTi);
            bars.Bar(xR - aT, yT, xR - aT - gt, yTi);
        }
    }
}

void Sections1::SlabDots() {
    // Where the haunch bars meet the inner bar lines.
    IntersectLines(x0, yT - bt, x0 + at, yT, x0, yTi, xR, yTi);
    s.xHL = g_crossX;
    IntersectLines(xR - at, yT, xR, yT - bt, x0, yTi, xR, yTi);
    s.xHR = g_crossX;
    IntersectLines(xR - at, yT, xR, yT - bt, s.xRWi, yT, s.xRWi, yB);
    s.yHR = g_crossY;
    IntersectLines(xR, yB + cb, xR - cb, yB, s.xRWi, yT, s.xRWi, yB);
    s.yBR = g_crossY;
    IntersectLines(xR, yB + cb, xR - cb, yB, x0, yBi, xR, yBi);
    s.xBR = g_crossX;
    xHL = s.xHL;
    xHR = s.xHR;
    xBR = s.xBR;
    const double xBL = x0 + xR - xBR;

    // Distribution bars of the slabs, each row labelled at one dot.
    const int nA = CountOf((s.L / 2 - s.cw) / ZB);
    const double xs = xc - nA * ZB;
    double xp = xs, xq = xs, xm = xHR;
    for (int k = 0; k <= 2 * nA; ++k) {
        const double x = xs + k * ZB;
        bars.Dot(x, yT + e);
        if (0 < x - xHL && x - xHL < ZB) xp = x;
        if (k == nA + 1) bars.SpacingLabel(x, yT + e, x + 5 * u, yT + 15 * u, 22 * u, x + 5 * u, yT + 16 * u,
                                           "N19 @" + zb1);
    }
    const double xe = xs + 2 * nA * ZB;
    const int bottomOuterLabel = CountOf((10 * u + cb) / ZB);
    for (int k = 0; k <= 2 * nA; ++k) {
        const double x = xe - k * ZB;
        bars.Dot(x, yB - e);
        if (0 < xBR - x && xBR - x < ZB) xq = x;
        if (k == bottomOuterLabel)
            bars.SpacingLabel(x, yB - e, x - 5 * u, yB - 20 * u, -23 * u, x - 28 * u, yB - 19.2 * u, "N19 @" + zb1);
    }
    const int nBi = CountOf((xq - xBL) / ZB);
    const int bottomInnerLabel = CountOf((shortSpan ? 0.7 : 0.8) * nBi);
    for (int k = 0; k <= nBi; ++k) {
        const double x = xq - k * ZB;
        bars.Dot(x, yBi + e);
        if (k == bottomInnerLabel)
            bars.SpacingLabel(x, yBi + e, x + 3 * u, yBi + 8 * u, 22 * u, x + 3 * u, yBi + 9 * u, "N20 @" + zb1);
    }
    const int nTi = CountOf((xHR - xp) / ZB);
    const int topInnerLabel = CountOf(24 * u / ZB);
    for (int k = 0; k <= nTi; ++k) {
        const double x = xp + k * ZB;
        bars.Dot(x, yTi - e);
        if (0 < xHR - x && xHR - x < ZB) xm = x;
        if (k == topInnerLabel) {
            xm = xHR;
            bars.SpacingLabel(x, yTi - e, x + 5 * u, yTi - 17 * u, 23 * u, x + 6 * u, yTi - 16 * u, "N20 @" + zb1);
        }
    }

    // Dots along the sloping top haunches, at the spacing along the skew.
    const double yh = yTi - (ZB - (xp - xHL)) * slope;
    const int nH = CountOf(((xp - ZB) - s.xLWi) / ZBs) - 1;
    for (int k = 0; k <= nH; ++k) {
        const double y = yh - e - k * slope * ZBs;
        bars.Dot(xp - ZB - k * ZBs, y);
        bars.Dot(xm + ZB + k * ZBs, y);
    }
}

bool Sections1::SlabTies() {
    // Ties of the slabs. A top tie left of the left haunch ends on the
    // haunch bar and counts as a haunch tie; one right of the right haunch
    // ends on that bar.
    if (shortSpan)
        ShortSpanTies();
    else
        LongSpanTies();

    w.m_fileName = StrFormat("%dSK.NST", g_spanCount);
    if (w.m_file.Open(w.m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(w.m_file, "%lf", static_cast<double>(haunchTies));
    if (!w.CloseWorkFile()) return false;
    return true;
}

void Sections1::TopTie(double x, Zone zone) {
    double yEnd = yTi;
    if (zone == Zone::Left && x < xHL) {
        yEnd = yTi - (xHL - x) * slope;
        ++haunchTies;
    } else if (zone == Zone::Right && x > xHR) {
        yEnd = yTi - (x - xHR) * slope;
    }
    bars.Bar(x, yT, x, yEnd);
}

void Sections1::TopOuterLabel(double x, const std::string& spacing) {
    const double x2 = std::min(std::max(x + 6 * u, x0 + 32 * u), x0 + at - 5 * u);
    bars.SpacingLabel(x, yT - gt / 2, x2, yT + 15 * u, -22 * u, x2 - 22 * u, yT + 16 * u, "N16 @" + spacing);
}

void Sections1::ShortSpanTies() {
    const int nT = CountOf((xc - s.xLWi) / (2 * ZB));
    for (int k = 0; k <= nT; ++k) {
        const double x = xc - k * 2 * ZB;
        TopTie(x, Zone::Left);
        if (k == 1) TopOuterLabel(x, zb2);
    }
    for (int k = 1; k <= nT; ++k) TopTie(xc + k * 2 * ZB, Zone::Right);
    const double xa = xc - nT * 2 * ZB;
    for (int k = 0; k <= 2 * nT; ++k) {
        const double x = xa + k * 2 * ZB;
        BottomTie(x);
        if (k == 2 * nT - 2)
            bars.SpacingLabel(x, yBi - gb / 2, x - 6 * u, yBi + 15 * u, -22 * u, x - 28 * u, yBi + 16 * u,
                              "N17 @" + zb2);
    }
}

void Sections1::LongSpanTies() {
    const int nM = CountOf((s.Lc / 4) / (3 * ZB));
    double xA = xc;
    for (int k = 0; k <= nM; ++k) {
        xA = xc - k * 3 * ZB;
        TopTie(xA, Zone::Middle);
        if (k == 0)
            bars.SpacingLabel(xA, yTi + gt / 2, xA + 6 * u, yTi - 10 * u, 23 * u, xA + 7 * u, yTi - 9 * u,
                              "N16 @" + zb3);
    }
    int nR = CountOf((xA - s.xLWi) / (2 * ZB));
    if (xA - nR * 2 * ZB - s.xLWi < ZB) --nR;
    for (int k = 1; k <= nR; ++k) {
        const double x = xA - k * 2 * ZB;
        TopTie(x, Zone::Left);
        if (k == 2) TopOuterLabel(x, zb2);
    }
    double xB = xc;
    for (int k = 1; k <= nM; ++k) {
        xB = xc + k * 3 * ZB;
        TopTie(xB, Zone::Middle);
    }
    double xE = xB;
    const int topRightLabel = CountOf(0.4 * nR);
    for (int k = 1; k <= nR; ++k) {
        xE = xB + k * 2 * ZB;
        TopTie(xE, Zone::Right);
        if (k == topRightLabel)
            bars.SpacingLabel(xE, yT - gt / 2, xE - 4 * u, yT + 8 * u, -22 * u, xE - 26 * u, yT + 9 * u,
                              "N16 @" + zb2);
    }
    const int bottomRightLabel = CountOf(0.6 * nR);
    for (int k = 0; k <= nR; ++k) {
        const double x = xE - k * 2 * ZB;
        BottomTie(x);
        if (k == bottomRightLabel)
            bars.SpacingLabel(x, yBi - gb / 2, x - 6 * u, yBi + 15 * u, -22 * u, x - 28 * u, yBi + 16 * u,
                              "N17 @" + zb2);
    }
    for (int k = 1; k <= 2 * nM; ++k) {
        const double x = xB - k * 3 * ZB;
        BottomTie(x);
        if (k == nM + 1)
            bars.SpacingLabel(x, yB + gb / 2, x + 4 * u, yB - 10 * u, 23 * u, x + 5 * u, yB - 9 * u, "N17 @" + zb3);
    }
    const int bottomLeftLabel = CountOf(0.4 * nR);
    for (int k = 1; k <= nR; ++k) {
        const double x = xA - k * 2 * ZB;
        BottomTie(x);
        if (k == bottomLeftLabel)
            bars.SpacingLabel(x, yB + gb / 2, x + 5 * u, yB - 17 * u, 23 * u, x + 6 * u, yB - 16 * u,
                              "N17 @" + zb2);
    }
}

void Sections1::WallDots() {
    // Distribution bars of the walls: inner faces between the haunches,
    // outer faces over the whole height.
    const std::string wallLabel = StrFormat("N21 @%.0lf", ZD);
    const int nW = CountOf((s.yHR - s.yBR) / ZD);
    const double yw = s.yBR + 0.4 * e;
    const int wallLabelAt = CountOf(0.4 * nW);
    for (int k = 0; k <= nW; ++k) {
        const double y = yw + k * ZD;
        bars.Dot(s.xRWi - e, y);
        if (k == wallLabelAt)
            bars.SpacingLabel(s.xRWi - e, y, s.xRWi - 8 * u, y + 4 * u, -22 * u, s.xRWi - 30 * u, y + 5 * u, wallLabel);
    }
    for (int k = 0; k <= nW; ++k) {
        const double x = s.xLWi + e, y = yw + k * ZD;
        bars.Dot(x, y);
        if (k == wallLabelAt) bars.SpacingLabel(x, y, x + 8 * u, y + 4 * u, 22 * u, x + 8 * u, y + 5 * u, wallLabel);
    }
    s.y0 = yw - CountOf((yw - yB) / ZD) * ZD;
    s.nO = CountOf(((yT - yB) - ZB) / ZD);
    s.yL = s.y0;
    const int outerLabelAt = CountOf((8 * u + cb) / ZD);
    for (int k = 0; k <= s.nO; ++k) {
        const double y = s.y0 + k * ZD;
        bars.Dot(x0 - e, y);
        s.yL = y;
    }
    for (int k = 0; k <= s.nO; ++k) {
        const double y = s.y0 + k * ZD;
        bars.Dot(xR + e, y);
        if (k == outerLabelAt) {
            w.WriteLine(xR + e, y, xR + 10 * u, y + 3 * u, "X", 7);
            w.WriteLine(xR + 10 * u, y + 3 * u, xR + 10 * u, y + 25 * u, "X", 7);
            w.m_textAngle = 90;
            w.TextAt(xR + 9 * u, y + 4.5 * u, wallLabel);
            w.m_textAngle = 0;
        }
    }
}

void Sections1::WallTies() {
    // Ties of the walls at twice the wall spacing.
    const double tieSpacing = 2 * ZD == 0 ? 1 : 2 * ZD;
    const int nV = CountOf(((s.yHR - s.yBR) - 0.4 * e) / tieSpacing);
    const int wallTieLabel = 1 + CountOf(nV / 2.0);
    for (int k = 0; k <= nV; ++k) {
        const double y = s.yBR + 0.4 * e + k * tieSpacing;
        bars.Bar(x0, y, s.xLWi, y);
        bars.Bar(xR, y, s.xRWi, y);
        if (k == wallTieLabel) {
            bars.SpacingLabel(s.xLWi - 0.45 * s.H1, y, s.xLWi + 8 * u, y + 6 * u, 22 * u, s.xLWi + 8 * u, y + 7 * u,
                              "N18 @" + zd2);
            bars.SpacingLabel(s.xRWi + 0.45 * s.H1, y, s.xRWi - 8 * u, y + 6 * u, -22 * u, s.xRWi - 30 * u, y + 7 * u,
                              "N18 @" + zd2);
        }
    }

    // The two bottom corner bars.
    const double hb = (s.xRWi - xBR) / 2;
    bars.Dot(s.xLWi + hb + 0.7 * e, yBi + hb + 0.7 * e);
    bars.Dot(s.xRWi - hb - 0.7 * e, yBi + hb + 0.7 * e);
}

}  // namespace

void CRebarDrawing::DrawSections1() {
    LoadDrawingData();
    m_A2 = m_A3;
    m_B2 = m_B3;
    if (!TakeFrameAxes()) return;
    Sections1 sections(*this);
    if (!sections.Place()) return;
    sections.MainBars();
    if (!sections.HaunchBars()) return;
    sections.BentBars();
    sections.SlabDots();
    if (!sections.SlabTies()) return;
    sections.WallDots();
    sections.WallTies();
    DrawSectionDimensions1(sections.Section());
}
