// The reinforcement cross-section of the single-span frame below the
// single-bar drawings: main bar lines, haunch bars with their stirrup
// lines, bent bars, the distribution bars seen end-on as dots with their
// spacing labels, the ties between the bar layers, then the outlines and
// dimension chains. The count of ties that end on the top haunch bars goes
// to the haunch-stirrup step (m_haunchTieCount, also written to "1SK.NST").
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/bar_bending.h"
#include "core/dxf_entry_points.h"
#include "core/project_globals.h"
#include "core/sheet_kit/clear_place.h"
#include "platform/format.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/heard_marks.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/one_span/section_geometry.h"

using zum::core::Bend45Setback;
using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::BarPenStyle;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::TextRunTrueType;
using zum::rebar_drawing::Truncated;

using platform::StrFormat;

namespace {

// The section's bars, one block a step, in the order they are drawn. The
// constructor takes the spacings; Place takes the top bar line and sets the
// section's bar lines and the pen state. The later steps draw from the
// section and the drawing's spacings and store in the section the places
// the outlines and dimension chains measure from.
class Sections1 {
public:
    explicit Sections1(CRebarDrawing& drawing);

    // Takes the top bar line as the single-bar drawings wrote it
    // ("<n>HYB.NST"), sets the bar lines and the pen state. False when the
    // value breaks the file's rule.
    bool Place();
    // The outer loop and the inner lines of slabs and walls.
    void MainBars();
    // The top haunch bars with their stirrup lines, the bottom haunch bars,
    // as the bar computation wrote them ("<n>N07.NST"). False when a value
    // breaks the file's rule.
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
    // The lines drawn so far, which the steps hear as they draw.
    HeardMarks& Drawn() { return s.drawn; }
    // The bars drawn so far: the pieces of the bar lines (the section draws
    // them as polylines) and the boxes of the dots (circles).
    OneSpanSection& Drawing() { return s; }

private:
    // Where a top tie stands: left of the left haunch it ends on the haunch
    // bar and counts as a haunch tie, right of the right haunch it ends on
    // that bar, elsewhere on the inner bar line.
    enum class Zone { Middle, Left, Right };
    void TopTie(double x, Zone zone);
    void BottomTie(double x) { bars.Bar(x, s.yB, x, s.yBi); }
    // A spacing label as BarPen::SpacingLabel draws it, its knee, level line
    // and text moved along their row to the nearest place where they keep
    // half a unit clear of the chains the section will draw and of the
    // labels before it (at most 40 units either way, right before left, and
    // over the section), else as near in a row further from its bars; where
    // none is clear, where it was asked for. Its text keeps off the lines
    // drawn before it and the bars of its step still to be drawn (later).
    // A label that no place of its row keeps off the bars takes its leader
    // to the nearest of the other bars it names (their heights otherTies)
    // from which one does.
    void Label(double ax, double ay, double kx, double ky, double run, double tx, double ty,
               const std::string& text, const std::vector<HeardMarks::Segment>& later = {},
               const std::vector<double>& otherTies = {});
    // The shift of such a label from its place, and whether its text there
    // keeps off the bars; a label on a bar line takes the open place nearest
    // its own over every row where asked (nearest), else the nearest in the
    // nearest row.
    struct LabelShift {
        double dx, dy;
        bool offBars;
        // False where the label's text stands over another text for want
        // of an open place (a crowded cell).
        bool textClear = true;
    };
    LabelShift PlaceLabel(double ax, double ay, double kx, double ky, double run, double tx, double ty,
                          const std::string& text, const std::vector<HeardMarks::Segment>& later,
                          bool nearest = false, bool textsClear = false);
    // The label of the top ties at the left haunch, its knee kept over the haunch.
    void TopOuterLabel(double x, const std::string& spacing);
    // The turned label of the outer right wall's bars: the dot its leader
    // starts from, the foot and top of the level line it rises along, and
    // the text's start left of that line.
    struct TurnedLabel {
        int dot;
        double x, yFoot, yTop, xText, yText;
    };
    // Where that label stands clear of the chains right of the wall (a dry
    // run of them): 10 units out, rising from 3 units over the dot
    // preferred, else over the nearest other dot; in a cell too low for
    // that (the cover values of the slabs' inner layers lie closer than
    // the text is long), in the column between the cover chain and the
    // slab chain, which has no mark between the slabs' inner extension
    // lines, its leader from the highest dot under its foot. Where none is
    // clear, over the dot preferred.
    TurnedLabel OuterWallLabel(int preferred, const std::string& text);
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
    // The section the steps place and hand on to the outlines and dimension
    // chains; they draw from its bar lines and the drawing's spacings.
    OneSpanSection s;
    // Bars, ties and dots on the current layer "C" at the width Place sets;
    // the inner ring of a dot 0.13 units.
    const BarPen bars;
    // The slab spacing along the skew, and the spacing the slab bars are
    // drawn at (that one for the layout "XE", else the project's).
    double ZBs = 0, ZB = 0;
    // Once, twice and three times the slab spacing, twice the wall spacing, as texts.
    std::string zb1, zb2, zb3, zd2;
    // A clear span up to 5000: ties at two spacings throughout.
    bool shortSpan = false;
    // The slope of the top haunches.
    double slope = 0;
    // The top ties that end on the left haunch bar ("<n>SK.NST").
    int haunchTies = 0;
    // What the labels keep clear of: the section's chains (SectionChainBoxes1),
    // then each label drawn.
    std::vector<CRebarDrawing::DrawnBox> taken;
    // The texts of the labels drawn, as far as each runs in the widest font.
    std::vector<HeardMarks::Box> labelTexts;
};

Sections1::Sections1(CRebarDrawing& drawing) : w(drawing), bars(drawing, PenStyle()) {
    s.u = w.m_scale;
    s.theta = w.m_haunchAngle;
    s.cw = w.m_aWall;
    s.ct = w.m_aOuter;
    s.ci = w.m_aInner;
    // The slab spacing along the skew.
    ZBs = Truncated(w.m_ZB / std::sin(w.m_afRad));
    ZB = w.m_slabLayout == "XE" ? ZBs : w.m_ZB;
    s.ZD = w.m_ZD;
    zb1 = StrFormat("%.0lf", ZB);
    zb2 = StrFormat("%.0lf", 2 * ZB);
    zb3 = StrFormat("%.0lf", 3 * ZB);
    zd2 = StrFormat("%.0lf", 2 * s.ZD);
}

bool Sections1::Place() {
    s.yT = w.m_sectionTop1;
    if (!w.TakeWorkValues(StrFormat("%dHYB.NST", g_spanCount), {{{s.yT, read_ranges::kSingleBarFoot1}}}))
        return false;

    s.L = w.m_L;
    s.H = w.m_H;
    s.H1 = w.m_H1;
    s.D1 = w.m_D1;
    s.D2 = w.m_D2;
    s.A1 = w.m_A1;
    s.B1 = w.m_B1;
    s.A3 = w.m_A3;
    s.B3 = w.m_B3;
    s.x0 = 105 * s.u;
    s.xR = s.x0 + s.L;
    s.xc = s.x0 + s.L / 2;
    s.yB = s.yT - s.H + 2 * s.ct;
    s.xLWi = s.x0 + s.H1 - 2 * s.cw;
    s.xRWi = s.xR - s.H1 + 2 * s.cw;
    s.yTi = s.yT - w.m_topLayerGap;
    s.yBi = s.yB + w.m_bottomLayerGap;
    s.Lc = s.L - 2 * s.H1;
    shortSpan = s.Lc < 5000.1;
    s.e = w.m_barPlacement == "N" ? -0.56 * s.u : 0.56 * s.u;
    slope = s.B1 / s.A1;
    w.m_anchorX = s.x0;
    w.m_anchorY = s.yT;
    w.m_refX = s.xR;
    w.m_tableY = s.yB;
    w.m_plineWidth = 0.7 * s.u;
    w.m_textHeight = 3 * s.u;
    w.m_textAngle = 0;
    w.m_layer = "C";
    return true;
}

void Sections1::MainBars() {
    // Main bar lines: the outer loop and the inner lines of slabs and walls.
    w.WritePolyline({{s.x0, s.yT}, {s.xR, s.yT}, {s.xR, s.yB}, {s.x0, s.yB}, {s.x0, s.yT}}, Code(PolylineFlag::Open),
                    w.m_plineWidth, "C", Code(Colour::ByLayer));
    bars.Bar(s.x0, s.yTi, s.xR, s.yTi);
    bars.Bar(s.xR, s.yBi, s.x0, s.yBi);
    bars.Bar(s.xLWi, s.yT, s.xLWi, s.yB);
    bars.Bar(s.xRWi, s.yB, s.xRWi, s.yT);
}

bool Sections1::HaunchBars() {
    // Top haunch bars with four stirrup lines square to each.
    {
        const auto& r = read_ranges::kHaunchReaches1;
        const std::array<double, 5>& h = w.m_haunchReaches1;
        s.at = h[0];
        s.bt = h[1];
        s.st = h[2];
        s.cb = h[3];
        s.sb = h[4];
        if (!w.TakeWorkValues(StrFormat("%dN07.NST", g_spanCount),
                              {{{s.at, r[0][0]}, {s.bt, r[0][1]}, {s.st, r[0][2]}},
                               {{s.cb, r[1][0]}, {s.sb, r[1][1]}}}))
            return false;
    }
    const double sn = std::sin(s.theta), cs = std::cos(s.theta);
    // A haunch bar that would meet the top layer only past mid-span ends
    // at the centre line, as the bar computation cuts it.
    if (s.at <= s.L / 2)
        bars.Bar(s.x0, s.yT - s.bt, s.x0 + s.at, s.yT);
    else
        bars.Bar(s.x0, s.yT - s.bt, s.xc, s.yT - s.bt * (1 - s.L / 2 / s.at));
    for (int k = 0; k < 4; ++k) {
        const double reach = s.at - k * s.st;
        bars.Bar(s.x0 + k * s.st, s.yT, s.x0 + k * s.st + reach * sn * sn, s.yT - reach * sn * cs);
        bars.Bar(s.xR - k * s.st, s.yT, s.xR - k * s.st - reach * sn * sn, s.yT - reach * sn * cs);
    }
    if (s.at <= s.L / 2)
        bars.Bar(s.xR - s.at, s.yT, s.xR, s.yT - s.bt);
    else
        bars.Bar(s.xc, s.yT - s.bt * (1 - s.L / 2 / s.at), s.xR, s.yT - s.bt);

    // Bottom haunch bars at 45 degrees with their stirrup lines.
    const double half = (s.cb - s.sb) / 2;
    bars.Bar(s.x0, s.yB + s.cb, s.x0 + s.cb, s.yB);
    bars.Bar(s.x0, s.yB, s.x0 + s.cb / 2, s.yB + s.cb / 2);
    bars.Bar(s.x0 + s.sb, s.yB, s.x0 + s.sb + half, s.yB + half);
    bars.Bar(s.x0, s.yB + s.sb, s.x0 + half, s.yB + s.sb + half);
    bars.Bar(s.xR, s.yB + s.sb, s.xR - half, s.yB + s.sb + half);
    bars.Bar(s.xR - s.sb, s.yB, s.xR - s.sb - half, s.yB + half);
    bars.Bar(s.xR, s.yB, s.xR - s.cb / 2, s.yB + s.cb / 2);
    bars.Bar(s.xR, s.yB + s.cb, s.xR - s.cb, s.yB);
    return true;
}

void Sections1::BentBars() {
    // The cranks of the bent bars, and of the auxiliary bent bars beside them.
    const double t = Bend45Setback(w.m_dMainH);
    const double aT = CrankBendPoint1(s.H1 + s.A1, s.cw, w.m_topLayerGap, w.m_dMainH) - s.cw + t;
    const double aB = CrankBendPoint1(s.H1 + (s.B3 + s.A3), s.cw, w.m_bottomLayerGap, w.m_dMainH) - s.cw + t;
    bars.Bar(s.x0 + aT - w.m_topLayerGap, s.yT, s.x0 + aT, s.yTi);
    bars.Bar(s.xR - aT + w.m_topLayerGap, s.yT, s.xR - aT, s.yTi);
    bars.Bar(s.xR - aB, s.yB, s.xR - aB - w.m_bottomLayerGap, s.yBi);
    bars.Bar(s.x0 + aB, s.yB, s.x0 + aB + w.m_bottomLayerGap, s.yBi);
    std::vector<std::string> words;
    w.AuxBarWords(words);
    for (const std::string& word : words) {
        const std::string mark = word.substr(0, 3);
        if (mark == "G29") {
            bars.Bar(s.x0 + aB + w.m_bottomLayerGap, s.yB, s.x0 + aB + 2 * w.m_bottomLayerGap, s.yBi);
            bars.Bar(s.xR - aB - w.m_bottomLayerGap, s.yB, s.xR - aB - 2 * w.m_bottomLayerGap, s.yBi);
        } else if (mark == "G25") {
            bars.Bar(s.x0 + aT, s.yT, s.x0 + aT + w.m_topLayerGap, s.yTi);
            bars.Bar(s.xR - aT, s.yT, s.xR - aT - w.m_topLayerGap, s.yTi);
        }
    }
}

void Sections1::SlabDots() {
    // Where the haunch bars meet the inner bar lines.
    IntersectLines(s.x0, s.yT - s.bt, s.x0 + s.at, s.yT, s.x0, s.yTi, s.xR, s.yTi);
    s.xHL = g_crossX;
    IntersectLines(s.xR - s.at, s.yT, s.xR, s.yT - s.bt, s.x0, s.yTi, s.xR, s.yTi);
    s.xHR = g_crossX;
    IntersectLines(s.xR - s.at, s.yT, s.xR, s.yT - s.bt, s.xRWi, s.yT, s.xRWi, s.yB);
    s.yHR = g_crossY;
    IntersectLines(s.xR, s.yB + s.cb, s.xR - s.cb, s.yB, s.xRWi, s.yT, s.xRWi, s.yB);
    s.yBR = g_crossY;
    IntersectLines(s.xR, s.yB + s.cb, s.xR - s.cb, s.yB, s.x0, s.yBi, s.xR, s.yBi);
    s.xBR = g_crossX;
    const double xBL = s.x0 + s.xR - s.xBR;
    taken = SectionChainBoxes1(w, s);

    // Distribution bars of the slabs, each row labelled at one dot.
    const int nA = CountOf((s.L / 2 - s.cw) / ZB);
    const double xs = s.xc - nA * ZB;
    double xp = xs, xq = xs, xm = s.xHR;
    for (int k = 0; k <= 2 * nA; ++k) {
        const double x = xs + k * ZB;
        bars.Dot(x, s.yT + s.e);
        if (0 < x - s.xHL && x - s.xHL < ZB) xp = x;
        if (k == nA + 1)
            Label(x, s.yT + s.e, x + 5 * s.u, s.yT + 15 * s.u, 22 * s.u, x + 5 * s.u, s.yT + 16 * s.u,
                              "N19 @" + zb1);
    }
    const double xe = xs + 2 * nA * ZB;
    const int bottomOuterLabel = CountOf((10 * s.u + s.cb) / ZB);
    for (int k = 0; k <= 2 * nA; ++k) {
        const double x = xe - k * ZB;
        bars.Dot(x, s.yB - s.e);
        if (0 < s.xBR - x && s.xBR - x < ZB) xq = x;
        if (k == bottomOuterLabel)
            Label(x, s.yB - s.e, x - 5 * s.u, s.yB - 20 * s.u, -23 * s.u, x - 28 * s.u, s.yB - 19.2 * s.u,
                              "N19 @" + zb1);
    }
    const int nBi = CountOf((xq - xBL) / ZB);
    const int bottomInnerLabel = CountOf((shortSpan ? 0.7 : 0.8) * nBi);
    for (int k = 0; k <= nBi; ++k) {
        const double x = xq - k * ZB;
        bars.Dot(x, s.yBi + s.e);
        if (k == bottomInnerLabel)
            Label(x, s.yBi + s.e, x + 3 * s.u, s.yBi + 8 * s.u, 22 * s.u, x + 3 * s.u, s.yBi + 9 * s.u,
                              "N20 @" + zb1);
    }
    const int nTi = CountOf((s.xHR - xp) / ZB);
    const int topInnerLabel = CountOf(24 * s.u / ZB);
    for (int k = 0; k <= nTi; ++k) {
        const double x = xp + k * ZB;
        bars.Dot(x, s.yTi - s.e);
        if (0 < s.xHR - x && s.xHR - x < ZB) xm = x;
        if (k == topInnerLabel) {
            xm = s.xHR;
            Label(x, s.yTi - s.e, x + 5 * s.u, s.yTi - 17 * s.u, 23 * s.u, x + 6 * s.u, s.yTi - 16 * s.u,
                              "N20 @" + zb1);
        }
    }

    // Dots along the sloping top haunches, at the spacing along the skew.
    const double yh = s.yTi - (ZB - (xp - s.xHL)) * slope;
    const int nH = CountOf(((xp - ZB) - s.xLWi) / ZBs) - 1;
    for (int k = 0; k <= nH; ++k) {
        const double y = yh - s.e - k * slope * ZBs;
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
    w.m_haunchTieCount = haunchTies;
    return true;
}

void Sections1::TopTie(double x, Zone zone) {
    double yEnd = s.yTi;
    if (zone == Zone::Left && x < s.xHL) {
        yEnd = s.yTi - (s.xHL - x) * slope;
        ++haunchTies;
    } else if (zone == Zone::Right && x > s.xHR) {
        yEnd = s.yTi - (x - s.xHR) * slope;
    }
    bars.Bar(x, s.yT, x, yEnd);
}

void Sections1::Label(double ax, double ay, double kx, double ky, double run, double tx, double ty,
                      const std::string& text, const std::vector<HeardMarks::Segment>& later,
                      const std::vector<double>& otherTies) {
    LabelShift at = PlaceLabel(ax, ay, kx, ky, run, tx, ty, text, later);
    double lift = 0;
    // A label on the bars, or one whose text found no open place off the
    // other texts, may take its leader from another tie of the wall, the
    // nearest first.
    const bool offBarsOnly = !at.offBars;
    for (size_t k = 0; (offBarsOnly ? !at.offBars : !at.textClear) && k < otherTies.size(); ++k) {
        const double dy = otherTies[k] - ay;
        const LabelShift there =
            PlaceLabel(ax, ay + dy, kx, ky + dy, run, tx, ty + dy, text, later, true, !offBarsOnly);
        if (there.offBars && (offBarsOnly || there.textClear)) {
            at = there;
            lift = dy;
        }
    }
    const double h = w.m_textHeight, width = TextRunTrueType(text, h);
    const double x0 = std::min({kx, kx + run, tx}), x1 = std::max({kx, kx + run, tx + width});
    const double y0 = std::min(ky, ty) + lift, y1 = std::max(ky, ty + h) + lift;
    bars.SpacingLabel(ax, ay + lift, kx + at.dx, ky + lift + at.dy, run, tx + at.dx, ty + lift + at.dy, text);
    taken.push_back({x0 + at.dx, y0 + at.dy, x1 + at.dx, y1 + at.dy});
    const double textX = tx + at.dx, textY = ty + lift + at.dy;
    labelTexts.push_back({textX, textY, textX + WidestRun(text, h), textY + h});
}

Sections1::LabelShift Sections1::PlaceLabel(double ax, double ay, double kx, double ky, double run, double tx,
                                            double ty, const std::string& text,
                                            const std::vector<HeardMarks::Segment>& later, bool nearest,
                                            bool textsClear) {
    const double h = w.m_textHeight, gap = 0.5 * s.u;
    const double width = TextRunTrueType(text, h);
    // The label's box: the level line and the text over it.
    const double x0 = std::min({kx, kx + run, tx}), x1 = std::max({kx, kx + run, tx + width});
    const double y0 = std::min(ky, ty), y1 = std::max(ky, ty + h);
    // A line through the text, in the widest font a reader may show it in,
    // makes it unreadable; one that only touches its edges does not. A
    // label is moved for a line through the core of its text, and only to a
    // place where no line comes within a little beyond its end.
    const double inset = 0.1 * h, core = 0.15 * h, textRun = WidestRun(text, h) + inset;
    auto struck = [&](double dx, double dy, const std::vector<HeardMarks::Segment>& lines, bool inCore = false) {
        const HeardMarks::Box box = inCore ? HeardMarks::Box{tx + dx + core, ty + dy + core,
                                                             tx + dx + textRun - inset - core, ty + dy + h - core}
                                           : HeardMarks::Box{tx + dx, ty + dy + inset, tx + dx + textRun, ty + dy + h - inset};
        return std::any_of(lines.begin(), lines.end(), [&](const HeardMarks::Segment& l) { return RunsInto(l, box); });
    };
    auto clear = [&](double dx, double dy, double margin) {
        for (const CRebarDrawing::DrawnBox& b : taken)
            if (b.x0 < x1 + dx + margin && x0 + dx - margin < b.x1 && b.y0 < y1 + dy + margin &&
                y0 + dy - margin < b.y1)
                return false;
        return true;
    };
    auto offBars = [&](double dx, double dy, bool inCore = false) {
        return !struck(dx, dy, s.bars, inCore) && !struck(dx, dy, later, inCore);
    };
    // A label moved off the bars takes a place inside the section that no
    // line drawn or of the chains (a dry run of them) runs through, no dot lies in and no value of
    // the chains comes within half a unit of; its leader runs through no
    // text drawn and no value of the chains.
    std::optional<HeardMarks> chains;
    auto open = [&](double dx, double dy) {
        // Inside the outer bar loop, clear of the outline drawn outside it.
        if (ty + dy < s.yB || ty + dy + h > s.yT) return false;
        if (!offBars(dx, dy) || struck(dx, dy, s.drawn.lines)) return false;
        auto meets = [&](const HeardMarks::Box& b, double margin) {
            return b.x0 < tx + dx + textRun + margin && tx + dx - margin < b.x1 && b.y0 < ty + dy + h + margin &&
                   ty + dy - margin < b.y1;
        };
        if (std::any_of(s.dots.begin(), s.dots.end(), [&](const HeardMarks::Box& d) { return meets(d, 0); }))
            return false;
        if (!chains) chains = AllChainMarks1(w, s);
        if (struck(dx, dy, chains->lines) ||
            std::any_of(chains->values.begin(), chains->values.end(), [&](const HeardMarks::Box& v) { return meets(v, gap); }))
            return false;
        auto leaderThrough = [&](const HeardMarks::Box& v) {
            return RunsInto({ax, ay, kx + dx, ky + dy}, {v.x0 + inset, v.y0 + inset, v.x1 - inset, v.y1 - inset});
        };
        return std::none_of(s.drawn.values.begin(), s.drawn.values.end(), leaderThrough) &&
               std::none_of(chains->values.begin(), chains->values.end(), leaderThrough);
    };
    // Where the whole row is taken, the label steps further from its bars,
    // half a unit at a time, up to 8 units.
    const double away = ky < ay ? -0.5 * s.u : 0.5 * s.u;
    // The nearest shift, by whole units along the row dy up to reach units
    // (right before left), that keeps over the section and margin clear of
    // the labels and chains (and open where asked).
    auto fits = [&](double dx, double dy, bool onlyOpen, double margin) {
        // A label moved keeps over the section, off the chains beside it.
        const bool moved = dx != 0 || dy != 0;
        if (moved && (x0 + dx < s.x0 || x1 + dx > s.xR)) return false;
        return clear(dx, dy, margin) && (!onlyOpen || open(dx, dy));
    };
    auto findInRow = [&](double dy, int reach, bool onlyOpen, double margin) -> std::optional<double> {
        const std::optional<int> k =
            zum::core::NearestClearStep(0, reach, {1, -1}, [&](int n) { return fits(n * s.u, dy, onlyOpen, margin); });
        if (!k) return std::nullopt;
        return *k * s.u;
    };
    // The same in the nearest row up to rows steps from the label's own:
    // only further from its bars (order {1}), or either way, further
    // before nearer (order {1, -1}).
    auto find = [&](int rows, std::initializer_list<int> order, int reach, bool onlyOpen,
                    double margin) -> std::optional<std::pair<double, double>> {
        std::optional<double> dx;
        const std::optional<int> j = zum::core::NearestClearStep(
            0, rows, order, [&](int n) { return (dx = findInRow(n * away, reach, onlyOpen, margin)).has_value(); });
        if (!j) return std::nullopt;
        return std::pair{*dx, *j * away};
    };
    const std::optional<std::pair<double, double>> inRow = find(16, {1}, 40, false, gap);
    std::pair<double, double> at = inRow.value_or(std::pair{0.0, 0.0});
    bool crowded = false, textClearOfOthers = true;
    // Where those rows are taken throughout and the label's text, where it
    // was asked for, keeps off the bars but stands over the text of a label
    // before it or a value of the chains by more than a reader forgives (a
    // small drawing crowds the labels in the cell), it goes to the nearest
    // place in a row up to 20 units either side of its own and up to 80
    // units along it that keeps clear of the others by the gap and by as
    // much as its text may run further in the widest font than the boxes
    // reckon. (One on the bars goes to an open place, below.)
    if (!inRow && offBars(0, 0, true)) {
        const HeardMarks::Box own{tx, ty, tx + WidestRun(text, h), ty + h};
        const double forgiven = 0.1 * h;
        auto over = [&](const HeardMarks::Box& b) {
            return b.x0 + forgiven < own.x1 && own.x0 + forgiven < b.x1 && b.y0 + forgiven < own.y1 &&
                   own.y0 + forgiven < b.y1;
        };
        if (!chains) chains = AllChainMarks1(w, s);
        if (std::any_of(labelTexts.begin(), labelTexts.end(), over) ||
            std::any_of(chains->values.begin(), chains->values.end(), over)) {
            const std::optional<std::pair<double, double>> found =
                find(40, {1, -1}, 80, false, gap + WidestRun(text, h) - width);
            at = found.value_or(at);
            crowded = !found;
        }
    }
    // Where even that finds no place (the labels' boxes, each level line
    // with its text, take the whole cell of a small drawing, 1:175 and
    // less), the label stays, and its wall may give it another tie (Label).
    // There, tried at another tie, it counts as clear of the others where
    // its text stands over no text drawn nor a value of the chains by more
    // than a reader forgives, and its level line runs through the core of
    // none of them.
    if (textsClear && offBars(at.first, at.second, true)) {
        if (!chains) chains = AllChainMarks1(w, s);
        const double forgiven = 0.1 * h, x = tx + at.first, y = ty + at.second, xEnd = x + WidestRun(text, h);
        auto over = [&](const HeardMarks::Box& b) {
            return b.x0 + forgiven < xEnd && x + forgiven < b.x1 && b.y0 + forgiven < y + h && y + forgiven < b.y1;
        };
        const HeardMarks::Segment level{kx + at.first, ky + at.second, kx + at.first + run, ky + at.second};
        auto through = [&](const HeardMarks::Box& v) {
            return RunsInto(level, {v.x0 + core, v.y0 + core, v.x1 - core, v.y1 - core});
        };
        for (const std::vector<HeardMarks::Box>* texts : {&s.drawn.values, &labelTexts, &chains->values})
            if (std::any_of(texts->begin(), texts->end(), over) || std::any_of(texts->begin(), texts->end(), through))
                textClearOfOthers = false;
    } else if (crowded) {
        textClearOfOthers = false;
    }
    // A label on a bar line goes to the nearest open place, in a row up to
    // 20 units either side of its own and up to 80 units along it; where
    // there is none, it stays.
    if (!offBars(at.first, at.second, true)) {
        if (!nearest) {
            at = find(40, {1, -1}, 80, true, gap).value_or(at);
        } else {
            // The open place nearest the label's own, over every row: the
            // places as counts of half units along the row (whole units
            // only) and of rows across, the nearer row first and in a row
            // right before left where two are as far off.
            std::vector<std::pair<int, int>> places;
            for (int j = 0; j <= 40; ++j)
                for (const int n : {j, -j})
                    for (int k = 0; k <= 80; ++k) places.insert(places.end(), {{2 * k, n}, {-2 * k, n}});
            if (const auto place = zum::core::NearestClearPlace(
                    places, [&](int along, int n) { return fits(along / 2 * s.u, n * away, true, gap); }))
                at = {place->first / 2 * s.u, place->second * away};
        }
    }
    return {at.first, at.second, offBars(at.first, at.second, true), textClearOfOthers};
}

void Sections1::TopOuterLabel(double x, const std::string& spacing) {
    const double x2 = std::min(std::max(x + 6 * s.u, s.x0 + 32 * s.u), s.x0 + s.at - 5 * s.u);
    Label(x, s.yT - w.m_topLayerGap / 2, x2, s.yT + 15 * s.u, -22 * s.u, x2 - 22 * s.u, s.yT + 16 * s.u,
                      "N16 @" + spacing);
}

void Sections1::ShortSpanTies() {
    const int nT = CountOf((s.xc - s.xLWi) / (2 * ZB));
    for (int k = 0; k <= nT; ++k) {
        const double x = s.xc - k * 2 * ZB;
        TopTie(x, Zone::Left);
        if (k == 1) TopOuterLabel(x, zb2);
    }
    for (int k = 1; k <= nT; ++k) TopTie(s.xc + k * 2 * ZB, Zone::Right);
    const double xa = s.xc - nT * 2 * ZB;
    for (int k = 0; k <= 2 * nT; ++k) {
        const double x = xa + k * 2 * ZB;
        BottomTie(x);
        if (k == 2 * nT - 2)
            Label(x, s.yBi - w.m_bottomLayerGap / 2, x - 6 * s.u, s.yBi + 15 * s.u, -22 * s.u, x - 28 * s.u,
                              s.yBi + 16 * s.u, "N17 @" + zb2);
    }
}

void Sections1::LongSpanTies() {
    const int nM = CountOf((s.Lc / 4) / (3 * ZB));
    double xA = s.xc;
    for (int k = 0; k <= nM; ++k) {
        xA = s.xc - k * 3 * ZB;
        TopTie(xA, Zone::Middle);
        if (k == 0)
            Label(xA, s.yTi + w.m_topLayerGap / 2, xA + 6 * s.u, s.yTi - 10 * s.u, 23 * s.u, xA + 7 * s.u,
                              s.yTi - 9 * s.u, "N16 @" + zb3);
    }
    int nR = CountOf((xA - s.xLWi) / (2 * ZB));
    if (xA - nR * 2 * ZB - s.xLWi < ZB) --nR;
    for (int k = 1; k <= nR; ++k) {
        const double x = xA - k * 2 * ZB;
        TopTie(x, Zone::Left);
        if (k == 2) TopOuterLabel(x, zb2);
    }
    double xB = s.xc;
    for (int k = 1; k <= nM; ++k) {
        xB = s.xc + k * 3 * ZB;
        TopTie(xB, Zone::Middle);
    }
    double xE = xB;
    const int topRightLabel = CountOf(0.4 * nR);
    for (int k = 1; k <= nR; ++k) {
        xE = xB + k * 2 * ZB;
        TopTie(xE, Zone::Right);
        if (k == topRightLabel)
            Label(xE, s.yT - w.m_topLayerGap / 2, xE - 4 * s.u, s.yT + 8 * s.u, -22 * s.u, xE - 26 * s.u,
                              s.yT + 9 * s.u, "N16 @" + zb2);
    }
    const int bottomRightLabel = CountOf(0.6 * nR);
    for (int k = 0; k <= nR; ++k) {
        const double x = xE - k * 2 * ZB;
        BottomTie(x);
        if (k == bottomRightLabel)
            Label(x, s.yBi - w.m_bottomLayerGap / 2, x - 6 * s.u, s.yBi + 15 * s.u, -22 * s.u, x - 28 * s.u,
                              s.yBi + 16 * s.u, "N17 @" + zb2);
    }
    for (int k = 1; k <= 2 * nM; ++k) {
        const double x = xB - k * 3 * ZB;
        BottomTie(x);
        if (k == nM + 1)
            Label(x, s.yB + w.m_bottomLayerGap / 2, x + 4 * s.u, s.yB - 10 * s.u, 23 * s.u, x + 5 * s.u,
                              s.yB - 9 * s.u, "N17 @" + zb3);
    }
    const int bottomLeftLabel = CountOf(0.4 * nR);
    for (int k = 1; k <= nR; ++k) {
        const double x = xA - k * 2 * ZB;
        BottomTie(x);
        if (k == bottomLeftLabel)
            Label(x, s.yB + w.m_bottomLayerGap / 2, x + 5 * s.u, s.yB - 17 * s.u, 23 * s.u, x + 6 * s.u,
                              s.yB - 16 * s.u, "N17 @" + zb2);
    }
}

void Sections1::WallDots() {
    // Distribution bars of the walls: inner faces between the haunches,
    // outer faces over the whole height.
    const std::string wallLabel = StrFormat("N21 @%.0lf", s.ZD);
    const int nW = CountOf((s.yHR - s.yBR) / s.ZD);
    const double yw = s.yBR + 0.4 * s.e;
    const int wallLabelAt = CountOf(0.4 * nW);
    for (int k = 0; k <= nW; ++k) {
        const double y = yw + k * s.ZD;
        bars.Dot(s.xRWi - s.e, y);
        if (k == wallLabelAt)
            Label(s.xRWi - s.e, y, s.xRWi - 8 * s.u, y + 4 * s.u, -22 * s.u, s.xRWi - 30 * s.u, y + 5 * s.u,
                              wallLabel);
    }
    for (int k = 0; k <= nW; ++k) {
        const double x = s.xLWi + s.e, y = yw + k * s.ZD;
        bars.Dot(x, y);
        if (k == wallLabelAt)
            Label(x, y, x + 8 * s.u, y + 4 * s.u, 22 * s.u, x + 8 * s.u, y + 5 * s.u, wallLabel);
    }
    s.y0 = yw - CountOf((yw - s.yB) / s.ZD) * s.ZD;
    // The outer wall's dots end at the top bar line at the latest, so that
    // the chain's top piece measures down from it (a wall spacing of 1000
    // put the last dot 90 above it).
    s.nO = std::min(CountOf(((s.yT - s.yB) - ZB) / s.ZD), CountOf((s.yT - s.y0) / s.ZD + 1e-6));
    s.yL = s.y0;
    const TurnedLabel outer = OuterWallLabel(CountOf((8 * s.u + s.cb) / s.ZD), wallLabel);
    for (int k = 0; k <= s.nO; ++k) {
        const double y = s.y0 + k * s.ZD;
        bars.Dot(s.x0 - s.e, y);
        s.yL = y;
    }
    for (int k = 0; k <= s.nO; ++k) {
        const double y = s.y0 + k * s.ZD;
        bars.Dot(s.xR + s.e, y);
        if (k == outer.dot) {
            w.WriteLine(s.xR + s.e, y, outer.x, outer.yFoot, "X", Code(Colour::White));
            w.WriteLine(outer.x, outer.yFoot, outer.x, outer.yTop, "X", Code(Colour::White));
            w.m_textAngle = 90;
            w.TextAt(outer.xText, outer.yText, wallLabel);
            w.m_textAngle = 0;
        }
    }
}

Sections1::TurnedLabel Sections1::OuterWallLabel(int preferred, const std::string& text) {
    const HeardMarks marks = RightChainMarks1(w, s);
    const double u = s.u, h = w.m_textHeight, run = WidestRun(text, h), gap = 0.5 * u, inset = 0.1 * h;
    const double xDot = s.xR + s.e;
    auto clear = [&](int k, const TurnedLabel& at) {
        // The text with its level line, which no line of the chains runs
        // into and no value comes within half a unit of; the leader runs
        // through no value.
        const HeardMarks::Box box{at.xText - h, at.yFoot, at.x, at.yTop};
        const HeardMarks::Box inner{box.x0 + inset, box.y0 + inset, box.x1 - inset, box.y1 - inset};
        for (const HeardMarks::Segment& l : marks.lines)
            if (RunsInto(l, inner)) return false;
        const double yDot = s.y0 + k * s.ZD;
        for (const HeardMarks::Box& v : marks.values) {
            if (v.x0 < box.x1 + gap && box.x0 - gap < v.x1 && v.y0 < box.y1 + gap && box.y0 - gap < v.y1)
                return false;
            const HeardMarks::Box core{v.x0 + inset, v.y0 + inset, v.x1 - inset, v.y1 - inset};
            if (RunsInto({xDot, yDot, at.x, at.yFoot}, core)) return false;
        }
        return true;
    };
    auto usual = [&](int k) {
        const double y = s.y0 + k * s.ZD;
        return TurnedLabel{k, s.xR + 10 * u, y + 3 * u, y + 25 * u, s.xR + 9 * u, y + 4.5 * u};
    };
    if (clear(preferred, usual(preferred))) return usual(preferred);
    for (int d = 1; d <= s.nO; ++d)
        for (const int k : {preferred + d, preferred - d})
            if (k >= 0 && k <= s.nO && clear(k, usual(k))) return usual(k);
    for (double yFoot = s.yBi + 2.5 * u; yFoot + 1.5 * u + run < s.yTi; yFoot += 0.5 * u) {
        const int k = std::clamp(static_cast<int>(std::floor((yFoot - s.y0) / s.ZD + 1e-9)), 0, s.nO);
        const TurnedLabel aside{k, s.xR + 17 * u, yFoot, yFoot + 1.5 * u + run, s.xR + 16 * u, yFoot + u};
        if (clear(k, aside)) return aside;
    }
    return usual(preferred);
}

void Sections1::WallTies() {
    // Ties of the walls at twice the wall spacing.
    const double tieSpacing = 2 * s.ZD == 0 ? 1 : 2 * s.ZD;
    const int nV = CountOf(((s.yHR - s.yBR) - 0.4 * s.e) / tieSpacing);
    const int wallTieLabel = 1 + CountOf(nV / 2.0);
    // The ties over the labelled one, drawn after its labels.
    std::vector<HeardMarks::Segment> later;
    for (int k = wallTieLabel + 1; k <= nV; ++k) {
        const double y = s.yBR + 0.4 * s.e + k * tieSpacing;
        later.push_back({s.x0, y, s.xLWi, y});
        later.push_back({s.xR, y, s.xRWi, y});
    }
    // The other ties a label may point to, nearest the labelled one first
    // (the lower of two as near).
    std::vector<double> otherTies;
    for (int d = 1; d <= nV; ++d)
        for (const int k : {wallTieLabel - d, wallTieLabel + d})
            if (k >= 0 && k <= nV) otherTies.push_back(s.yBR + 0.4 * s.e + k * tieSpacing);
    for (int k = 0; k <= nV; ++k) {
        const double y = s.yBR + 0.4 * s.e + k * tieSpacing;
        bars.Bar(s.x0, y, s.xLWi, y);
        bars.Bar(s.xR, y, s.xRWi, y);
        if (k == wallTieLabel) {
            Label(s.xLWi - 0.45 * s.H1, y, s.xLWi + 8 * s.u, y + 6 * s.u, 22 * s.u, s.xLWi + 8 * s.u,
                              y + 7 * s.u, "N18 @" + zd2, later, otherTies);
            Label(s.xRWi + 0.45 * s.H1, y, s.xRWi - 8 * s.u, y + 6 * s.u, -22 * s.u, s.xRWi - 30 * s.u,
                              y + 7 * s.u, "N18 @" + zd2, later, otherTies);
        }
    }

    // The two bottom corner bars.
    const double hb = (s.xRWi - s.xBR) / 2;
    bars.Dot(s.xLWi + hb + 0.7 * s.e, s.yBi + hb + 0.7 * s.e);
    bars.Dot(s.xRWi - hb - 0.7 * s.e, s.yBi + hb + 0.7 * s.e);
}

}  // namespace

namespace {

// The section whose bars the step under way notes, and the writers it
// passes them on to.
OneSpanSection* g_noted = nullptr;
DxfPlineFn g_barWriting = nullptr;
DxfCircleFn g_dotWriting = nullptr;

void NoteBar(const double* xs, const double* ys, int n, int flag, double width, const char* layer, int colour) {
    for (int i = 0; i + 1 < n; ++i) g_noted->bars.push_back({xs[i], ys[i], xs[i + 1], ys[i + 1]});
    g_barWriting(xs, ys, n, flag, width, layer, colour);
}

void NoteDot(double x, double y, double r, const char* layer, int colour) {
    g_noted->dots.push_back({x - r, y - r, x + r, y + r});
    g_dotWriting(x, y, r, layer, colour);
}

}  // namespace

void CRebarDrawing::DrawSections1() {
    if (!TakeFrameAxes()) return;
    Sections1 sections(*this);
    // The lines and texts are heard as they are drawn: the chains' values
    // keep clear of them. The bars and dots are noted apart: the labels keep
    // off them.
    bool drawn = false;
    TapStep(sections.Drawn(), [&sections, &drawn] {
        g_noted = &sections.Drawing();
        g_barWriting = g_dxfEntryPoints.PLINE;
        g_dotWriting = g_dxfEntryPoints.CIRCLE;
        g_dxfEntryPoints.PLINE = NoteBar;
        g_dxfEntryPoints.CIRCLE = NoteDot;
        struct PutBack {
            ~PutBack() {
                g_dxfEntryPoints.PLINE = g_barWriting;
                g_dxfEntryPoints.CIRCLE = g_dotWriting;
                g_noted = nullptr;
            }
        } putBack;
        if (!sections.Place()) return;
        sections.MainBars();
        if (!sections.HaunchBars()) return;
        sections.BentBars();
        sections.SlabDots();
        if (!sections.SlabTies()) return;
        sections.WallDots();
        sections.WallTies();
        drawn = true;
    });
    if (!drawn) return;
    DrawSectionDimensions1(sections.Section());
}
