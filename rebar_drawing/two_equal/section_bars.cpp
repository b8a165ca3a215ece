// The distribution bars of the two-cell section, seen end-on as small
// rings beside the bar lines, the stirrups of the slabs and the ties of the
// walls as short thick lines, each family labelled once or twice with its
// mark and spacing on a leader. The stirrups that stand on a side-wall
// haunch bar are counted for the haunch-stirrup step (m_haunchTieCount, also
// written to "2SK.NST").
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/dxf_entry_points.h"
#include "core/sheet_kit/clear_place.h"
#include "core/sheet_kit/text_extent.h"
#include "core/project_globals.h"
#include "platform/format.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/two_equal/section_geometry.h"

using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::RenderedRun;
using zum::rebar_drawing::TextRunTrueType;

namespace {

using platform::StrFormat;

// The section's pen: dots and ties on layer "C", each dot becoming the
// current point; a label is a leader from the bar S to the elbow E, the
// shelf from E to F and the text at P.
// Where marks of the dimension step are given, a label whose text would
// stand on one of them or on a label before it (or within a unit of them
// along its row) moves along its row (elbow, shelf and text together,
// the leader still from its bar) to the nearest place clear of them, by half
// units up to 30 units each way; where none is clear it stays. A label a
// bar line of the section runs through moves to the nearest place along its
// row (up to 60 units each way), or where its row has none, in a row up to
// 12 units above or below, that is clear of the bars as well and of the
// labels drawn after it, where the plan of the step (a dry run with no label
// moved off the bars) puts them; its text keeps inside the outer bar loop,
// and its leader runs through no label or value. A place whose shelf runs
// through no value of the dimensions, and which leaves a value that moves
// off its bar room along its row, comes first. The labels after it keep the
// places they take in the plan. The side walls' ties' labels, which in a low
// cell find no such place between the labels beside them, may close up to
// half that room from them, and where none is found so either, have the
// leader from another tie of the wall and look in rows up to 24 units above
// or below.
class SectionPen : public BarPen {
public:
    SectionPen(CRebarDrawing& dwg, const CellMarks2* marks, const TwoSpanSection& s)
        : BarPen(dwg, {nullptr, "C", true}), dwg_(dwg), marks_(marks), s_(s) {}

    struct Pt {
        double x, y;
    };
    // ties: where the label may close up, the starts of the other bars of
    // its family (nearest first) its leader may come from where no place
    // is found with the leader from S.
    void Label(Pt S, Pt E, Pt F, Pt P, const std::string& text, bool closeUp = false,
               const std::vector<Pt>& ties = {}) {
        const double run = Run(text), h = dwg_.m_textHeight;
        const double planned = AlongRow(P, text).value_or(0);
        double dx = planned, dy = 0;
        if (marks_ && OnBar({P.x + planned, P.y}, text, true)) {
            if (const std::optional<Place> off = OffBars(S, E, F, P, text, planned, closeUp, ties)) {
                dx = off->dx;
                dy = off->dy;
                S = off->lead;
                // The place the label leaves stays taken for the labels after
                // it, which so keep their places.
                placed_.push_back({P.x + planned, P.y, P.x + planned + run, P.y + h});
            }
        }
        Leader({S.x, S.y}, {E.x + dx, E.y + dy}, {F.x + dx, F.y + dy}, {P.x + dx, P.y + dy}, text);
        placed_.push_back({P.x + dx, P.y + dy, P.x + dx + run, P.y + dy + h});
    }
    // A label on the rows of the chains under the section (below: their
    // marks, heard in a dry run): where one of their lines runs into its
    // text or its text meets one of their values, it moves along its row to
    // the nearest place clear of them as well; else it is set as Label sets it.
    void LabelOverChains(const CellMarks2& below, Pt S, Pt E, Pt F, Pt P, const std::string& text) {
        const double h = dwg_.m_textHeight, run = Run(text), in = 0.15 * h, touch = 0.05 * h;
        bool struck = false;
        for (const auto& line : below.lines)
            struck = struck || Crosses(line, {P.x + in, P.y + in, P.x + run - in, P.y + h - in});
        for (const Box& value : below.values)
            struck = struck || Meets(value, {P.x + touch, P.y + touch, P.x + run - touch, P.y + h - touch});
        if (struck) below_ = &below;
        Label(S, E, F, P, text);
        below_ = nullptr;
    }

private:
    using Box = CellMarks2::Box;

    double Run(const std::string& text) const {
        return std::max(TextRunTrueType(text, dwg_.m_textHeight), RenderedRun(text, dwg_.m_textHeight));
    }
    static bool Meets(const Box& a, const Box& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    }
    // Whether the segment crosses the box (touching its edge does).
    static bool Crosses(const CellMarks2::Segment& l, const Box& b) {
        return zum::core::SegmentNearBox(l.x1, l.y1, l.x2, l.y2, b.x0, b.y0, b.x1, b.y1, 0);
    }
    bool Clear(const Box& box) const {
        for (const CellMarks2* marks : {marks_, below_}) {
            if (!marks) continue;
            for (const auto& line : marks->lines)
                if (Crosses(line, box)) return false;
            for (const Box& value : marks->values)
                if (Meets(value, box)) return false;
        }
        for (const Box& label : placed_)
            if (Meets(label, box)) return false;
        return true;
    }
    // Whether a bar line runs through the text at P, in the widest font a
    // reader may show it in: through the core of its box (inCore), or
    // through its box and a little beyond its end, not only along its base
    // or top. A label is moved for a bar through its core, and only to a
    // place clear in the wider sense.
    bool OnBar(Pt P, const std::string& text, bool inCore = false) const {
        const double h = dwg_.m_textHeight, inset = 0.1 * h, core = 0.15 * h, run = Run(text);
        return BarThrough(inCore ? Box{P.x + core, P.y + core, P.x + run - core, P.y + h - core}
                                 : Box{P.x, P.y + inset, P.x + run + inset, P.y + h - inset});
    }
    // Whether a bar line runs through the core of a value of the dimensions,
    // which so moves along its row off the bar when it is drawn.
    bool OffItsBar(const Box& v) const {
        const double core = 0.15 * dwg_.m_textHeight;
        return BarThrough({v.x0 + core, v.y0 + core, v.x1 - core, v.y1 - core});
    }
    bool BarThrough(const Box& box) const {
        return std::any_of(s_.bars.begin(), s_.bars.end(), [&](const CellMarks2::Segment& l) { return RunsInto(l, box); });
    }
    // The nearest shift along the row from P, by half units up to 30 units
    // each way, that leaves the text clear.
    std::optional<double> AlongRow(Pt P, const std::string& text) const {
        if (!marks_) return 0.0;
        const double u = dwg_.m_scale, run = Run(text), h = dwg_.m_textHeight, gap = u;
        const std::optional<int> k = zum::core::NearestClearStep(0, 60, {1, -1}, [&](int n) {
            const double dx = n * 0.5 * u;
            return Clear({P.x + dx - gap, P.y, P.x + dx + run + gap, P.y + h});
        });
        if (!k) return std::nullopt;
        return *k * 0.5 * u;
    }
    // A place off the bars: the text's shift and the start of its leader.
    struct Place {
        double dx, dy;
        Pt lead;
    };
    // The nearest place off the bars for a label whose plan puts its text at
    // P shifted by planned: rows by half units up to 12 units each way, in
    // each the shifts along it by half units up to 60 units each way.
    std::optional<Place> OffBars(Pt S, Pt E, Pt F, Pt P, const std::string& text, double planned, bool closeUp,
                                 const std::vector<Pt>& ties) const {
        const double u = dwg_.m_scale, run = Run(text), h = dwg_.m_textHeight, inset = 0.1 * h;
        // The room the text keeps beside it from what is drawn (gap), and
        // above and below it from the values and labels of the plan (rise):
        // a unit and half a unit, or, for a label that may close up, half
        // of each where no place keeps them.
        double gap = u, rise = 0.5 * u;
        Pt lead = S;
        const Box own{P.x + planned, P.y, P.x + planned + run, P.y + h};
        auto meets = [](const Box& a, const Box& b) { return Meets(a, b); };
        auto open = [&](double dx, double dy, bool shelfClear) {
            const Box box{P.x + dx, P.y + dy, P.x + dx + run, P.y + dy + h};
            if (box.x0 < s_.xL || box.x1 > s_.xR || box.y0 < s_.yB || box.y1 > s_.yT) return false;
            if (!Clear({box.x0 - gap, box.y0, box.x1 + gap, box.y1}) || OnBar({box.x0, box.y0}, text)) return false;
            const Box wide{box.x0 - u, box.y0 - rise, box.x1 + u, box.y1 + rise};
            for (const Box& v : s_.planned.values) {
                const bool itself = std::fabs(v.x0 - own.x0) < 1e-6 && std::fabs(v.y0 - own.y0) < 1e-6;
                if (!itself && meets(v, wide)) return false;
            }
            const Box core{box.x0, box.y0 + inset, box.x1 + inset, box.y1 - inset};
            for (const CellMarks2::Segment& l : s_.planned.lines)
                if (Crosses(l, core)) return false;
            // The leader runs through no label or value, nor, where asked, the
            // shelf under the text through a value of the dimensions that
            // stays where it is.
            const CellMarks2::Segment leader{lead.x, lead.y, E.x + dx, E.y + dy};
            const CellMarks2::Segment shelf{E.x + dx, E.y + dy, F.x + dx, F.y + dy};
            auto inner = [&](const Box& v) { return Box{v.x0 + inset, v.y0 + inset, v.x1 - inset, v.y1 - inset}; };
            auto through = [&](const Box& v) { return Crosses(leader, inner(v)); };
            auto value = [&](const Box& v) {
                return through(v) || (shelfClear && !OffItsBar(v) && Crosses(shelf, inner(v)));
            };
            // A value that moves off its bar takes the nearest clear place
            // along its row: a place of the first choice leaves it room.
            if (shelfClear)
                for (const Box& v : marks_->values)
                    if (OffItsBar(v) && Meets({v.x0 - 10 * u, v.y0, v.x1 + 10 * u, v.y1}, box)) return false;
            return std::none_of(s_.planned.values.begin(), s_.planned.values.end(), through) &&
                   std::none_of(placed_.begin(), placed_.end(), through) &&
                   std::none_of(marks_->values.begin(), marks_->values.end(), value);
        };
        // A place whose shelf runs clear as well comes first; then the
        // nearest row (up before down), in it the nearest place (right
        // before left). Where no place keeps the full room and the label
        // may close up, one that keeps half of it and whose shelf runs clear.
        for (const double room : {1.0, 0.5}) {
            if (room < 1 && !closeUp) break;
            gap = room * u;
            rise = room * 0.5 * u;
            for (const bool shelfClear : {true, false}) {
                if (room < 1 && !shelfClear) continue;
                std::optional<int> k;
                const std::optional<int> j = zum::core::NearestClearStep(0, 24, {1, -1}, [&](int row) {
                    const double dy = row * 0.5 * u;
                    k = zum::core::NearestClearStep(0, 120, {1, -1},
                                                    [&](int n) { return open(n * 0.5 * u, dy, shelfClear); });
                    return k.has_value();
                });
                if (j) return Place{*k * 0.5 * u, *j * 0.5 * u, lead};
            }
        }
        // Where none is found with the leader from S, the leader from another
        // bar of the family (the nearest first), half the room kept and the
        // shelf clear, in rows up to 24 units above or below: a low cell
        // leaves the rows near its own bar to the labels and values beside it.
        if (!closeUp) return std::nullopt;
        gap = 0.5 * u;
        rise = 0.25 * u;
        for (const Pt& tie : ties) {
            lead = tie;
            std::optional<int> k;
            const std::optional<int> j = zum::core::NearestClearStep(0, 48, {1, -1}, [&](int row) {
                const double dy = row * 0.5 * u;
                k = zum::core::NearestClearStep(0, 120, {1, -1}, [&](int n) { return open(n * 0.5 * u, dy, true); });
                return k.has_value();
            });
            if (j) return Place{*k * 0.5 * u, *j * 0.5 * u, lead};
        }
        return std::nullopt;
    }

    CRebarDrawing& dwg_;
    const CellMarks2* marks_;
    const TwoSpanSection& s_;
    // The chains' marks a label under the section keeps clear of as well.
    const CellMarks2* below_ = nullptr;
    std::vector<Box> placed_;
};

// The distribution bars, stirrups and ties of the section, one family a
// step, in the order they are drawn. The constructor sets the labels and
// the dots' offset. A step draws from the section's bar lines and spacings;
// the places it finds go into the section when the outlines and dimension
// chains measure from them, else into the members below the labels, where a
// later step starts from.
class SectionBars2 {
public:
    SectionBars2(CRebarDrawing& drawing, TwoSpanSection& section, const CellMarks2* marks);


    // N24 on the outer faces of both slabs over the whole frame, centred.
    void SlabOuterDots();
    // N25 on the inner face of the top slab between the haunches, and the dots
    // along the haunch bars.
    void TopInnerDots();
    // The stirrups N20 at the side-wall haunches; the count of those standing
    // on the haunch bar ("2SK.NST"). False when the file cannot be written.
    bool SideHaunchStirrups();
    // The stirrups N20 of the middle zone of each cell.
    void MiddleZoneStirrups();
    // The stirrups N20 at the middle-wall haunches.
    void MiddleHaunchStirrups();
    // N25 on the inner face of the bottom slab.
    void BottomInnerDots();
    // The dots in the bends of the bottom corner bars and of the boss bar N9.
    void BendDots();
    // The stirrups N21 of the bottom slab: near the side walls, in the middle
    // zone and at the boss.
    void BottomStirrups();
    // N26 on the inner faces of the side walls and the ties N22 across them.
    void SideWalls();
    // N26 on the outer faces of the side walls; the grid goes to the section.
    void OuterWallDots();
    // N26 on both faces of the middle wall and the ties N23 across it.
    void MiddleWall();

private:
    using Pt = SectionPen::Pt;

    // How far the label of the stirrups near a side wall, its text starting
    // at x under the bottom slab, moves along its row, away (+1 right, -1
    // left) from that wall, to stand a unit clear of the extension line that
    // ends the corner bar's leg on the chain below the section, at leg (it
    // runs from 19 to 12 units below the bottom bar line, through the
    // label's row); 0 where it stands clear.
    double BeyondCornerLeg(double x, double leg, int away) const;

    CRebarDrawing& dwg;
    // The section: its bar lines and spacings; the steps store there the
    // dots' offset and the places the outlines and dimension chains measure from.
    TwoSpanSection& s;
    SectionPen pen;
    // The labels: mark and spacing of every family.
    std::string n24, n25, n20x2, n20x3, n21x2, n21x3, n26, n22, n23;
    // The dots next to the side wall and to the middle wall where the haunch
    // stirrups begin.
    double xW1 = 0, xW2 = 0;
    // The first inner top dot of each cell (left cell from the left, right
    // cell from the right); the mirror of the last one over the middle wall.
    double xa = 0, xb = 0, xM2 = 0;
    // The last stirrups of the side-wall haunches, the last of the middle zone.
    double xs1 = 0, xs2 = 0, xm1 = 0;
    // The first inner bottom dot of each cell; the last ones, at the boss.
    double xa2 = 0, xb2 = 0, xF1 = 0, xF2 = 0;
};

SectionBars2::SectionBars2(CRebarDrawing& drawing, TwoSpanSection& section, const CellMarks2* marks)
    : dwg(drawing), s(section), pen(drawing, marks, section) {
    n24 = "N24 @" + StrFormat("%.0lf", s.ZB);
    n25 = "N25 @" + StrFormat("%.0lf", s.ZB);
    n20x2 = "N20 @" + StrFormat("%.0lf", 2 * s.ZB);
    n20x3 = "N20 @" + StrFormat("%.0lf", 3 * s.ZB);
    n21x2 = "N21 @" + StrFormat("%.0lf", 2 * s.ZB);
    n21x3 = "N21 @" + StrFormat("%.0lf", 3 * s.ZB);
    n26 = "N26 @" + StrFormat("%.0lf", s.ZD);
    n22 = "N22 @" + StrFormat("%.0lf", 2 * s.ZD);
    n23 = "N23 @" + StrFormat("%.0lf", 2 * s.ZD);
    s.c = dwg.m_barPlacement == "N" ? -0.6 * s.u : 0.6 * s.u;
}

void SectionBars2::SlabOuterDots() {
    // Outer slab faces, N24: one row over the whole frame, centred.
    const int nD = CountOf((s.L - 2 * s.aW) / s.ZB) + 1;
    s.xs = s.xC - nD * s.ZB / 2;
    const int k24 = CountOf(s.e15 / s.ZB) + 1;
    const bool twoLabels = s.Ln > 80 * s.u;
    // The dots next to the side wall and to the middle wall where the haunch
    // stirrups begin; the grid always has one in each window.
    xW1 = s.xLi + 1.5 * s.ZB;
    xW2 = s.xMl - 1.5 * s.ZB;
    for (int i = 0; i <= nD; ++i) {
        const double x = s.xs + i * s.ZB;
        pen.Dot(x, s.yT + s.c);
        if (i == k24)
            pen.Label({x, s.yT + s.c}, {x - 4 * s.u, s.yT + 8 * s.u}, {x + 15 * s.u, s.yT + 8 * s.u},
                      {x - 4 * s.u, s.yT + 9 * s.u}, n24);
        if (i == nD - k24 && twoLabels)
            pen.Label({x, s.yT + s.c}, {x + 4 * s.u, s.yT + s.c + 8 * s.u}, {x - 15 * s.u, s.yT + s.c + 8 * s.u},
                      {x - 15 * s.u, s.yT + s.c + 9 * s.u}, n24);
        const double xp = dwg.m_x;
        if (s.xLi + s.ZB < xp && xp < s.xLi + 2.1 * s.ZB) xW1 = xp;
        if (s.xMl - 2.1 * s.ZB < xp && xp < s.xMl - s.ZB) xW2 = xp;
    }
    s.xE = dwg.m_x;
    // The bottom labels stand on the rows of the chains under the section,
    // whose extension lines and values a close slab spacing can bring to them.
    const CellMarks2 below = ChainsBelowMarksOf2(dwg, s);
    for (int i = 0; i <= nD; ++i) {
        const double x = s.xE - i * s.ZB;
        pen.Dot(x, s.yB - s.c);
        if (i == k24)
            pen.LabelOverChains(below, {x, s.yB - s.c}, {x - 5 * s.u, s.yB - 10 * s.u},
                                {x - 25 * s.u, s.yB - 10 * s.u}, {x - 25 * s.u, s.yB - 9 * s.u}, n24);
        if (i == nD - k24 && twoLabels)
            pen.LabelOverChains(below, {x, s.yB - s.c}, {x + 5 * s.u, s.yB - 10 * s.u},
                                {x + 25 * s.u, s.yB - 10 * s.u}, {x + 6 * s.u, s.yB - 9 * s.u}, n24);
    }
}

void SectionBars2::TopInnerDots() {
    // Inner face of the top slab between the haunches, N25, both cells.
    const int k1 = CountOf((s.xHT - s.xs) / s.ZB) + 1;
    xa = s.xs + k1 * s.ZB;
    xb = s.xE - k1 * s.ZB;
    int n = CountOf((s.xMT - xa) / s.ZB);
    const int k25 = CountOf(18 * s.u / s.ZB);
    for (int i = 0; i <= n; ++i) {
        double x = xa + i * s.ZB;
        pen.Dot(x, s.yTi - s.c);
        if (i == k25)
            pen.Label({x, s.yTi - s.c}, {x - 6 * s.u, s.yTi - s.B1 - 15 * s.u}, {x - 26 * s.u, s.yTi - s.B1 - 15 * s.u},
                      {x - 26 * s.u, s.yTi - s.B1 - 14 * s.u}, n25);
        x = xb - i * s.ZB;
        pen.Dot(x, s.yTi - s.c);
        if (i == k25)
            pen.Label({x, s.yTi - s.c}, {x + 4 * s.u, s.yTi - 11 * s.u}, {x + 24 * s.u, s.yTi - 11 * s.u},
                      {x + 5 * s.u, s.yTi - 10 * s.u}, n25);
    }
    const double xN = dwg.m_x;

    // Dots along the haunch bars: down towards the side walls and down the
    // two legs of N10 towards the middle wall.
    xM2 = 2 * s.xC - xN;
    const double yL = s.yTi - s.t * (s.xHT - (xa - s.ZB));
    const double yM = s.yTi - s.t * (xM2 + s.ZB - s.xMT);
    const int nh = CountOf((s.xHT - s.xLi) / s.ZS);
    for (int i = 0; i < nh; ++i) {
        const double dy = i * s.ZS * s.t;
        pen.Dot(xa - s.ZB - i * s.ZS, yL - s.c - dy);
        pen.Dot(xb + s.ZB + i * s.ZS, yL - s.c - dy);
        pen.Dot(xM2 + s.ZB + i * s.ZS, yM - s.c - dy);
        pen.Dot(xN - s.ZB - i * s.ZS, yM - s.c - dy);
    }
}

bool SectionBars2::SideHaunchStirrups() {
    // Stirrups N20 at the side-wall haunches, every 2ZB; those left of where
    // the haunch bar meets the inner layer stand on the haunch bar.
    int count = 0;
    int n = std::max(CountOf(s.Ln / 4 / (2 * s.ZB)), CountOf(s.A1 / (2 * s.ZB)));
    const int kL = CountOf((s.A1 - s.ZB) / (2 * s.ZB));
    const double yh = s.yHL + (xW1 - s.xLi) * s.t;
    double xr = s.xR - (xW1 - s.xL);
    xs1 = xa;
    xs2 = xb;
    for (int i = 0; i < n; ++i) {
        const double yf = std::min(yh + 2 * i * s.ZB * s.t, s.yTi);
        double X = xW1 + 2 * i * s.ZB;
        pen.Bar(X, s.yT, X, yf);
        if (i == kL)
            pen.Label({X, s.yT - s.D1 / 2}, {X + 6 * s.u, s.yT + 15 * s.u}, {X - 13 * s.u, s.yT + 15 * s.u},
                      {X - 13 * s.u, s.yT + 16 * s.u}, n20x2);
        if (i == n - 1) xs1 = X;
        if (X < s.xHT) count = i + 1;
        X = xr - 2 * i * s.ZB;
        pen.Bar(X, s.yT, X, yf);
        if (i == kL)
            pen.Label({X, s.yT - s.D1 / 2}, {X - 6 * s.u, s.yT + 15 * s.u}, {X + 13 * s.u, s.yT + 15 * s.u},
                      {X - 6 * s.u, s.yT + 16 * s.u}, n20x2);
        xs2 = X;
    }
    // A dry run of the step writes no work file.
    if (HearingStep()) return true;
    dwg.m_fileName = StrFormat("%dSK.NST", g_spanCount);
    if (dwg.m_file.Open(dwg.m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(dwg.m_file, "%lf", static_cast<double>(count));
    if (!dwg.CloseWorkFile()) return false;
    dwg.m_haunchTieCount = count;
    return true;
}

void SectionBars2::MiddleZoneStirrups() {
    // Stirrups N20 of the middle zone of each cell, every 3ZB.
    int h = CountOf(s.Ln / 2 / (3 * s.ZB));
    int k = 1 + h / 2;
    // The label of the middle-wall haunch's stirrups, as MiddleHaunchStirrups
    // writes it, where the left cell's label would stand on it (a top slab
    // without haunch, B1 = 0, puts both on one row): this one then moves
    // left along its row, two units clear of it.
    double shift = 0;
    {
        const double u = s.u, height = dwg.m_textHeight;
        const double xm = h >= 1 ? xs1 + 3 * h * s.ZB : xM2;
        const int kM = CountOf(s.A1 / (2 * s.ZB)) - 1;
        const double xH = s.xMl - s.A1 - 27 * u, yH = s.yTi - s.B1 - 9 * u;
        const double xText = xs1 + 3 * k * s.ZB - 3 * u, yText = s.yTi - 10 * u;
        const double w = TextRunTrueType(n20x3, height);
        if (kM >= 0 && kM < CountOf((xW2 - xm) / (2 * s.ZB)) && k <= h && std::fabs(yText - yH) < height &&
            xText < xH + TextRunTrueType(n20x2, height) + u && xText + w + u > xH)
            shift = xText + w + 2 * u - xH;
    }
    xm1 = xM2;
    for (int i = 1; i <= h; ++i) {
        double X = xs1 + 3 * i * s.ZB;
        pen.Bar(X, s.yT, X, s.yTi);
        if (i == k)
            pen.Label({X, s.yTi + s.D1 / 2}, {X - 5 * s.u - shift, s.yTi - 11 * s.u},
                      {X + 16 * s.u - shift, s.yTi - 11 * s.u}, {X - 3 * s.u - shift, s.yTi - 10 * s.u}, n20x3);
        if (i == h) xm1 = X;
        X = xs2 - 3 * i * s.ZB;
        pen.Bar(X, s.yT, X, s.yTi);
        if (i == k)
            pen.Label({X, s.yTi + s.D1 / 2}, {X + 12 * s.u, s.yTi - s.B1 - 10 * s.u},
                      {X + 32 * s.u, s.yTi - s.B1 - 10 * s.u}, {X + 13 * s.u, s.yTi - s.B1 - 9 * s.u}, n20x3);
    }
}

void SectionBars2::MiddleHaunchStirrups() {
    // Stirrups N20 at the middle-wall haunches, every 2ZB, down to N10's legs.
    int n = CountOf((xW2 - xm1) / (2 * s.ZB));
    const int kM = CountOf(s.A1 / (2 * s.ZB)) - 1;
    const double ym = s.yHM + (s.xMl - xW2) * s.t;
    double xr = s.xMl + s.xMr - xW2;
    for (int i = 0; i < n; ++i) {
        const double yf = std::min(ym + 2 * i * s.ZB * s.t, s.yTi);
        double X = xW2 - 2 * i * s.ZB;
        pen.Bar(X, s.yT, X, yf);
        if (i == kM)
            pen.Label({X, s.yTi + s.D1 / 2}, {s.xMl - s.A1 - 7 * s.u, s.yTi - s.B1 - 10 * s.u},
                      {s.xMl - s.A1 - 27 * s.u, s.yTi - s.B1 - 10 * s.u},
                      {s.xMl - s.A1 - 27 * s.u, s.yTi - s.B1 - 9 * s.u}, n20x2);
        X = xr + 2 * i * s.ZB;
        pen.Bar(X, s.yT, X, yf);
        if (i == kM)
            pen.Label({X, s.yTi + s.D1 / 2}, {s.xMr + s.A1 + 7 * s.u, s.yTi - s.B1 - 17 * s.u},
                      {s.xMr + s.A1 + 27 * s.u, s.yTi - s.B1 - 17 * s.u},
                      {s.xMr + s.A1 + 8 * s.u, s.yTi - s.B1 - 16 * s.u}, n20x2);
    }
}

void SectionBars2::BottomInnerDots() {
    // Inner face of the bottom slab, N25, from one spacing beyond the corner bars.
    const int k2 = CountOf((s.xBC - s.xs) / s.ZB) + 1;
    xa2 = s.xs + k2 * s.ZB;
    xb2 = s.xE - k2 * s.ZB;
    int n = CountOf((s.xBM - xa2) / s.ZB);
    int k = CountOf(0.75 * n);
    if (n - k < 8) k = n - 8;
    xF1 = xa2;
    xF2 = xb2;
    if (n >= 1) {
        for (int i = 1; i <= n; ++i) {
            double x = xa2 + i * s.ZB;
            pen.Dot(x, s.yBi + s.c);
            if (i == k)
                pen.Label({x, s.yBi + s.c}, {x - 4 * s.u, s.yBi + 9 * s.u}, {x - 23 * s.u, s.yBi + 9 * s.u},
                          {x - 23 * s.u, s.yBi + 10 * s.u}, n25);
            if (i == n) xF1 = x;
            x = xb2 - i * s.ZB;
            pen.Dot(x, s.yBi + s.c);
            if (i == k)
                pen.Label({x, s.yBi + s.c}, {x + 4 * s.u, s.yBi + 9 * s.u}, {x + 23 * s.u, s.yBi + 9 * s.u},
                          {x + 4 * s.u, s.yBi + 10 * s.u}, n25);
        }
        xF2 = dwg.m_x;
    }
}

void SectionBars2::BendDots() {
    // Dots in the bends of the bottom corner bars and of the boss bar N9.
    const double ec = s.xBC - s.xLi;
    pen.Dot(s.xLi + ec / 2 + 0.7 * s.c, s.yBi + ec / 2 + 0.7 * s.c);
    pen.Dot(s.xRi - ec / 2 - 0.5 * s.c, s.yBi + ec / 2 + 0.7 * s.c);
    const double eb = s.yB + s.h9 - s.yBi;
    pen.Dot(s.xBM + eb / 2 - 0.7 * s.c, s.yBi + eb / 2 + 0.7 * s.c);
    pen.Dot(s.xMl + s.xMr - s.xBM - eb / 2 + 0.7 * s.c, s.yBi + eb / 2 + 0.7 * s.c);
    if (s.A3 > 0) {
        pen.Dot(s.xC - s.w9 + s.h9 + 0.4 * s.c, s.yB + s.h9 - s.c);
        pen.Dot(s.xC + s.w9 - s.h9 - 0.4 * s.c, s.yB + s.h9 - s.c);
    }
}

double SectionBars2::BeyondCornerLeg(double x, double leg, int away) const {
    const double width = TextRunTrueType(n21x2, dwg.m_textHeight);
    if (leg <= x - s.u || leg >= x + width + s.u) return 0;
    return away > 0 ? leg + s.u - x : leg - s.u - width - x;
}

void SectionBars2::BottomStirrups() {
    // Bottom stirrups N21 near the side walls, every 2ZB.
    const int nB = CountOf((s.xBM - xa2) * 0.25 / (2 * s.ZB));
    double xe1 = xa2, xe2 = xb2;
    for (int i = 0; i <= nB; ++i) {
        double X = xa2 + 2 * i * s.ZB;
        pen.Bar(X, s.yB, X, s.yBi);
        if (i == nB - 2) {
            const double dx = BeyondCornerLeg(X + 8 * s.u, s.xL + s.a11, 1);
            pen.Label({X, s.yB + s.D2 / 2}, {X + 7 * s.u + dx, s.yB - 17 * s.u},
                      {X + 27 * s.u + dx, s.yB - 17 * s.u}, {X + 8 * s.u + dx, s.yB - 16 * s.u}, n21x2);
        }
        if (i == nB) xe1 = X;
        X = xb2 - 2 * i * s.ZB;
        pen.Bar(X, s.yB, X, s.yBi);
        if (i == nB - 2) {
            const double dx = BeyondCornerLeg(X - 27 * s.u, s.xR - s.a11, -1);
            pen.Label({X, s.yB + s.D2 / 2}, {X - 7 * s.u + dx, s.yB - 17 * s.u},
                      {X - 27 * s.u + dx, s.yB - 17 * s.u}, {X - 27 * s.u + dx, s.yB - 16 * s.u}, n21x2);
        }
        xe2 = X;
    }

    // Bottom stirrups N21 of the middle zone, every 3ZB.
    int h = CountOf((s.xBM - xa2) * 0.5 / (3 * s.ZB));
    double xe3 = xe1, xT = xe2;
    for (int i = 1; i <= h; ++i) {
        double X = xe1 + 3 * i * s.ZB;
        pen.Bar(X, s.yB, X, s.yBi);
        if (i == 1)
            pen.Label({X, s.yBi - s.D2 / 2}, {X + 7 * s.u, s.yBi + 16 * s.u}, {X + 26 * s.u, s.yBi + 16 * s.u},
                      {X + 7 * s.u, s.yBi + 17 * s.u}, n21x3);
        if (i == h) xe3 = X;
        X = xe2 - 3 * i * s.ZB;
        pen.Bar(X, s.yB, X, s.yBi);
        if (i == 1) {
            pen.Label({X, s.yBi - s.D2 / 2}, {X - 7 * s.u, s.yBi + 16 * s.u}, {X - 26 * s.u, s.yBi + 16 * s.u},
                      {X - 26 * s.u, s.yBi + 17 * s.u}, n21x3);
            xT = X - 26 * s.u;
        }
    }

    // Bottom stirrups N21 at the boss, every 2ZB; the label of the right
    // group keeps clear of the middle zone's label.
    int n = CountOf((xF1 - xe3) / (2 * s.ZB));
    for (int i = 0; i < n; ++i) {
        double X = xF1 - 2 * i * s.ZB;
        pen.Bar(X, s.yB, X, s.yBi);
        X = xF2 + 2 * i * s.ZB;
        pen.Bar(X, s.yB, X, s.yBi);
        if (i == 2) {
            const Pt E = X + 29 * s.u > xT ? Pt{X + 9 * s.u, s.yBi + 23 * s.u} : Pt{X + 7 * s.u, s.yBi + 16 * s.u};
            pen.Label({X, s.yBi - s.D2 / 2}, E, {E.x + 19 * s.u, E.y}, {E.x, E.y + s.u}, n21x2);
        }
    }
}

void SectionBars2::SideWalls() {
    // Inner faces of the side walls, N26, between the corner bars.
    int n = CountOf((s.yHL - s.yBC) / s.ZD);
    int k = CountOf(0.4 * n);
    for (int i = 0; i < n; ++i) {
        const double y = s.yBC + s.c / 2 + i * s.ZD;
        pen.Dot(s.xLi + s.c, y);
        if (i == k)
            pen.Label({s.xLi + s.c, y}, {s.xLi + 8 * s.u, y + 5 * s.u}, {s.xLi + 27 * s.u, y + 5 * s.u},
                      {s.xLi + 8 * s.u, y + 6 * s.u}, n26);
    }
    for (int i = 0; i < n; ++i) {
        const double y = s.yBC + s.c / 2 + i * s.ZD;
        pen.Dot(s.xRi - s.c, y);
        if (i == k)
            pen.Label({s.xRi - s.c, y}, {s.xRi - 8 * s.u, y + 5 * s.u}, {s.xRi - 27 * s.u, y + 5 * s.u},
                      {s.xRi - 27 * s.u, y + 6 * s.u}, n26);
    }

    // Ties N22 of the side walls, every 2ZD. Where their label finds no
    // place with its leader from the tie k, it may come from another tie,
    // the nearest first (the lower first).
    n = CountOf((s.yHL - s.yBC) / (2 * s.ZD));
    k = 1 + n / 2;
    auto others = [&](double x) {
        std::vector<SectionPen::Pt> ties;
        for (int d = 1; d <= n; ++d)
            for (const int i : {k - d, k + d})
                if (i >= 0 && i <= n) ties.push_back({x, s.yBC + s.c / 2 + 2 * i * s.ZD});
        return ties;
    };
    for (int i = 0; i <= n; ++i) {
        const double y = s.yBC + s.c / 2 + 2 * i * s.ZD;
        pen.Bar(s.xRi, y, s.xR, y);
        if (i == k)
            pen.Label({s.xRi + s.H1 / 2, y}, {s.xRi - 10 * s.u, y + 7 * s.u}, {s.xRi - 30 * s.u, y + 7 * s.u},
                      {s.xRi - 30 * s.u, y + 8 * s.u}, n22, true, others(s.xRi + s.H1 / 2));
    }
    for (int i = 0; i <= n; ++i) {
        const double y = s.yBC + s.c / 2 + 2 * i * s.ZD;
        pen.Bar(s.xLi, y, s.xL, y);
        if (i == k)
            pen.Label({s.xLi - s.H1 / 2, y}, {s.xLi + 10 * s.u, y + 7 * s.u}, {s.xLi + 30 * s.u, y + 7 * s.u},
                      {s.xLi + 10 * s.u, y + 8 * s.u}, n22, true, others(s.xLi - s.H1 / 2));
    }
}

void SectionBars2::OuterWallDots() {
    // Outer faces of the side walls, N26: the inner faces' grid continued
    // down to just below the bottom slab's bar line.
    const int j = CountOf((s.c / 2 + s.yBC - s.yB) / s.ZD) + 1;
    const double y0 = s.c / 2 + s.yBC - j * s.ZD;
    const int nw = CountOf((s.yT - s.yB) / s.ZD);
    for (int i = 0; i <= nw; ++i) pen.Dot(s.xL - s.c, y0 + i * s.ZD);
    s.y0 = y0;
    s.yN = y0 + nw * s.ZD;
    s.nwText = StrFormat("%.0lf", double(nw));
    s.nwSpanText = StrFormat("%.0lf", nw * s.ZD);
    s.y0Text = StrFormat("%.0lf", std::fabs(y0 - s.yB));
    s.yNText = StrFormat("%.0lf", s.yT - s.yN);
    int kO = CountOf((10 * s.u + s.a11) / s.ZD);
    // Right of the wall the dimension step draws the chain of the slabs' bar
    // layers 11 units out, the inner layers' values (aI) standing on it below
    // the top slab's inner extension line (yTi - 2u) and above the bottom
    // slab's (yBi + 2u), and the slab thicknesses' chain 18 units out, which
    // has no mark between those two lines. In a low frame the label, rising
    // from its dot, reaches the top value and the extension lines; it then
    // stands in that free column instead, its shelf rising from a unit over
    // the bottom extension line, the leader to its foot from the dot nearest.
    const double u = s.u, run = std::max(TextRunTrueType(n26, dwg.m_textHeight), RenderedRun(n26, dwg.m_textHeight));
    const double wI = WidestRun(s.aIText, dwg.m_textHeight) + u, yLo = s.yBi + 2 * u, yHi = s.yTi - 2 * u;
    const bool aside = y0 + kO * s.ZD + 24 * u > yHi - wI - u && yLo + 2.5 * u + run <= yHi - u;
    double xE = s.xR + 10 * u, yE = 0, yF = 0;
    if (aside) {
        kO = std::clamp(CountOf((yLo + u - y0) / s.ZD + 0.5), 0, nw);
        xE = s.xR + 16 * u;
        yE = yLo + u;
        yF = std::min(yE + 20 * u, yHi - u);
    }
    for (int i = 0; i <= nw; ++i) {
        const double y = y0 + i * s.ZD;
        pen.Dot(s.xR + s.c, y);
        if (i != kO) continue;
        if (!aside) {
            yE = y + 4 * u;
            yF = y + 24 * u;
        }
        dwg.WriteLine(s.xR + s.c, y, xE, yE, "X", Code(Colour::White));
        dwg.WriteLine(xE, yE, xE, yF, "X", Code(Colour::White));
        dwg.m_textAngle = 90;
        dwg.TextAt(xE - u, yE + 1.5 * u, n26);
        dwg.m_textAngle = 0;
    }
}

void SectionBars2::MiddleWall() {
    // The middle wall, N26 at both faces, above the boss bar.
    int n = CountOf((s.yHM - (s.yB + s.h9)) / s.ZD);
    int k = CountOf(0.4 * n);
    for (int i = 0; i < n; ++i) {
        const double y = s.yB + s.h9 + s.c + i * s.ZD;
        pen.Dot(s.xMl - s.c, y);
        if (i == k)
            pen.Label({s.xMl - s.c, y}, {s.xMl - 8 * s.u, y + 5 * s.u}, {s.xMl - 27 * s.u, y + 5 * s.u},
                      {s.xMl - 27 * s.u, y + 6 * s.u}, n26);
    }
    k = CountOf(0.35 * n);
    for (int i = 0; i < n; ++i) {
        const double y = s.yB + s.h9 + s.c + i * s.ZD;
        pen.Dot(s.xMr + s.c, y);
        if (i == k)
            pen.Label({s.xMr + s.c, y}, {s.xMr + 8 * s.u, y + 5 * s.u}, {s.xMr + 27 * s.u, y + 5 * s.u},
                      {s.xMr + 8 * s.u, y + 6 * s.u}, n26);
    }

    // Ties N23 of the middle wall, every 2ZD.
    n = CountOf((s.yHM - (s.yB + s.h9)) / (2 * s.ZD));
    k = 1 + n / 2;
    for (int i = 1; i <= n; ++i) {
        const double y = s.yB + s.h9 + s.c + 2 * i * s.ZD;
        pen.Bar(s.xMl, y, s.xMr, y);
        if (i == k)
            pen.Label({s.xC, y}, {s.xMr + 10 * s.u, y + 7 * s.u}, {s.xMr + 30 * s.u, y + 7 * s.u},
                      {s.xMr + 10 * s.u, y + 8 * s.u}, n23);
    }
}

}  // namespace

namespace {

// The bar lines the dry run under way hears.
std::vector<HeardMarks::Segment>* g_tieLines = nullptr;

void HearTie(const double* xs, const double* ys, int n, int, double, const char* layer, int) {
    if (std::strcmp(layer, "C") != 0) return;
    for (int i = 0; i + 1 < n; ++i) g_tieLines->push_back({xs[i], ys[i], xs[i + 1], ys[i + 1]});
}

void DrawNoCircle(double, double, double, const char*, int) {}

}  // namespace

SectionBarsPlan2 PlanSectionBars2(CRebarDrawing& dwg, const TwoSpanSection& s, const CellMarks2& marks) {
    SectionBarsPlan2 plan;
    TwoSpanSection section = s;
    // The plan moves no label off the bars.
    section.bars.clear();
    section.planned = {};
    const double x = dwg.m_x, y = dwg.m_y, x2 = dwg.m_x2, y2 = dwg.m_y2;
    const std::string text = dwg.m_text;
    // The dots write nothing either.
    plan.labels = HearStep(dwg, [&dwg, &section, &plan, &marks] {
        const DxfEntryPoints heard = g_dxfEntryPoints;
        g_dxfEntryPoints.PLINE = HearTie;
        g_dxfEntryPoints.CIRCLE = DrawNoCircle;
        g_tieLines = &plan.ties;
        DrawSectionBars2(dwg, section, &marks);
        g_tieLines = nullptr;
        g_dxfEntryPoints = heard;
    });
    dwg.m_x = x, dwg.m_y = y, dwg.m_x2 = x2, dwg.m_y2 = y2;
    dwg.m_text = text;
    return plan;
}

void DrawSectionBars2(CRebarDrawing& dwg, TwoSpanSection& s, const CellMarks2* marks) {
    SectionBars2 bars(dwg, s, marks);
    bars.SlabOuterDots();
    bars.TopInnerDots();
    if (!bars.SideHaunchStirrups()) return;
    bars.MiddleZoneStirrups();
    bars.MiddleHaunchStirrups();
    bars.BottomInnerDots();
    bars.BendDots();
    bars.BottomStirrups();
    bars.SideWalls();
    bars.OuterWallDots();
    bars.MiddleWall();
}
