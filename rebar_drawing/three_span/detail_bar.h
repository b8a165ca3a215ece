#pragma once
// A schedule row as the three-span single-bar drawings read it (dimensions,
// their texts, the bend radius, the sheet's reference lines), with the pen
// they draw it with and the forms of its texts on that sheet: the bend
// groups' texts, the mark line and the slope triangles' places.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/sheet_kit/clear_place.h"
#include "core/sheet_kit/turned_box.h"
#include "platform/format.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/heard_marks.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"

class DetailBar3 : public zum::rebar_drawing::BarPen {
public:
    DetailBar3(CRebarDrawing& dwg, const zum::rebar_drawing::BarRow& bar) : BarPen(dwg), length(bar.length) {
        u = w.m_scale;
        d = bar.diameter;
        R = w.m_bendRadius;
        b = w.m_bendBulge;
        for (int k = 1; k <= 6; ++k) {
            dim[k] = bar.dims[k - 1];
            t[k] = platform::StrFormat("%.0lf", dim[k]);
        }
        tR = w.m_bendRadiusText;
        xA = w.m_sheetWidth;
        xW = w.m_middleWallAxisX;
        xC = w.m_centreLineX;
    }

    // The bend groups of a cranked bar: e the projection of its 45-degree
    // crank dim3, W the group's run and H its rise, their texts, and the
    // arc of the 45-degree bend (Bend45Arc) beside the bends.
    void BendGroups() {
        e = 0.707 * dim[3];
        W = 1.414 * R + e;
        H = 2 * (R - 0.707 * R) + e;
        tB = platform::StrFormat("%.0lf", zum::core::Bend45Arc(d));
        tH = platform::StrFormat("%.0lf", H);
        tS = platform::StrFormat("%.0lf", 1.4142 * H);
    }

    std::string DiameterAndLength() const { return platform::StrFormat("Ф%.0lf  L=%.0lf", d, length); }
    // How far after a mark's start the text that follows it on its line
    // starts: gap paper units as the layout has it, or past the mark as a
    // reader's font sets it, whichever is further.
    double AfterMark(const std::string& mark, double gap) const {
        return std::max(gap * u, zum::rebar_drawing::TextRunTrueType(mark, w.m_textHeight) + u);
    }
    // The mark followed, gap paper units to its right, by diameter and single length.
    void MarkLine(double x, double y, const std::string& mark, double gap = 10) const {
        Text(x, y, mark);
        Text(x + gap * u, y, DiameterAndLength());
    }
    // Where a value on the row of a mark line drawn from x with that gap
    // starts: at its place, or, where a small scale brings it onto the
    // line's length, a text height after it, where it reads apart.
    double AfterMarkLine(double place, double x, double gap = 10) const {
        return std::max(place, x + gap * u + Run(DiameterAndLength()) + w.m_textHeight);
    }
    // The run of a text at the current height as a reader may show it: the
    // longer of the SHX and the TrueType run.
    double Run(const std::string& text) const {
        return ::WidestRun(text, w.m_textHeight);
    }
    // A text as drawn: its start, its run, its turn in degrees and its
    // height (0: the sheet's text height).
    struct Placed {
        double x, y, run, degrees;
        double height = 0;
    };
    Placed At(double x, double y, const std::string& text, double degrees = 0) const {
        return {x, y, Run(text), degrees};
    }
    // Whether two texts, their boxes turned as drawn, come closer than
    // margin: no axis of either box keeps them that far apart.
    bool Meet(const Placed& a, const Placed& b, double margin = 0) const {
        auto box = [this](const Placed& t) {
            const double h = t.height > 0 ? t.height : w.m_textHeight;
            return zum::core::TurnedBox{t.x, t.y, t.degrees, t.run, h, zum::core::DegreesTimes(zum::core::kRadPerDegree)};
        };
        return zum::core::TurnedBoxesMeet(box(a), box(b), margin);
    }
    // Whether two texts run into one another by more than a twentieth of
    // the height at each box's edge: texts that only touch read apart.
    bool RunInto(const Placed& a, const Placed& b) const { return Meet(a, b, -0.1 * w.m_textHeight); }
    // Where a level text at (x, y) stands clear of another it runs into:
    // the nearest place along its row, step at a time, with half a unit
    // between them; the last place before a step would pass limit where
    // none nearer is; x where they do not meet.
    double Slide(double x, double y, const std::string& text, const Placed& other, double step, double limit) const {
        if (!RunInto(At(x, y, text), other)) return x;
        auto last = [&](double at) { return step < 0 ? at + step < limit : at + step > limit; };
        // A step past the count of whole steps to limit always passes it.
        const int reach = static_cast<int>(std::fabs((limit - x) / step)) + 2;
        const int n = zum::core::NearestClearStep(0, reach, {1}, [&](int k) {
                          const double at = Stepped(x, step, k);
                          return last(at) || !Meet(At(at, y, text), other, 0.5 * u);
                      }).value_or(reach);
        return Stepped(x, step, n);
    }
    // Where a text placed at any turn stands clear of another it runs into:
    // the nearest place n steps of (dx, dy) on, up to reach steps, with half
    // a unit between them, or reach steps on where none nearer is; the text
    // as placed where they do not meet.
    Placed Shift(Placed text, const Placed& other, double dx, double dy, int reach) const {
        if (!RunInto(text, other)) return text;
        auto moved = [&](int n) {
            Placed at = text;
            at.x = Stepped(text.x, dx, n), at.y = Stepped(text.y, dy, n);
            return at;
        };
        return moved(zum::core::NearestClearStep(0, reach, {1}, [&](int n) {
                         return !Meet(moved(n), other, 0.5 * u);
                     }).value_or(reach));
    }
    // The place n steps from start, each step added in turn, as the
    // texts of these drawings have always been stepped aside.
    static double Stepped(double start, double step, int n) {
        for (int k = 0; k < n; ++k) start += step;
        return start;
    }
    // Whether a level text at (x, y) runs into the slope triangle that
    // SlopeRight draws from (px, py) with legs of leg, or into the box of the
    // slope length's text turned up beside its incline.
    bool MeetsSlopeRight(double x, double y, const std::string& text, double px, double py, double leg) const {
        const double h = w.m_textHeight, x1 = x + Run(text), y1 = y + h;
        auto meets = [&](double bx0, double by0, double bx1, double by1) {
            return x < bx1 && x1 > bx0 && y < by1 && y1 > by0;
        };
        // The triangle is the half of its box under the incline: the text's
        // lower right corner reaches under the incline.
        const bool triangle =
            meets(px, py, px + leg, py + leg) && y - py < std::min(x1, px + leg) - px;
        const double sx = px + 0.5 * leg - 4 * u, sy = py + 0.5 * leg - 2 * u, r = Run(tS);
        return triangle || meets(sx - 0.707 * h, sy, sx + 0.707 * r, sy + 0.707 * (r + h));
    }
    // Slope triangles of a 45-degree crank with the rise, run and slope
    // length texts; tsLift is where the slope text of a left-pointing one sits.
    void SlopeLeft(double px, double py, double a, double tsLift = 3.6) const {
        SlopeTriangle(px, py, a, -1, tH, tS, {-1.5, -4, 90, -4, -4, -1.5, tsLift});
    }
    // The rise, run and slope length texts of the triangle SlopeLeft draws.
    std::array<Placed, 3> SlopeLeftTexts(double px, double py, double a, double tsLift = 3.6) const {
        return {{At(px - a - 1.5 * u, py + 0.5 * a - 4 * u, tH, 90), At(px - 0.5 * a - 4 * u, py - 4 * u, tH),
                 At(px - 0.5 * a - 1.5 * u, py + 0.5 * a + tsLift * u, tS, -45)}};
    }
    void SlopeRight(double px, double py, double a) const { SlopeTriangle(px, py, a, 1, tH, tS, {1.5, -1.5, 0, -4, -4, -4, -2}); }
    // Side of a slope triangle: e, at least 5 paper units.
    double SlopeSide() const { return std::max(e, 5 * u); }
    // Value k of the single-bar sheet's layout ("3GYB.NST").
    double Layout(int k) const { return w.m_barSheetLayout[k - 1]; }

    double length = 0;            // one bar
    double u = 0, d = 0, R = 0, b = 0;
    double dim[7] = {};           // dimensions 1 to 6 at their numbers
    std::string t[7];             // their texts
    std::string tR;               // the bend radius
    double xA = 0, xW = 0, xC = 0;
    double e = 0, W = 0, H = 0;   // bend groups
    std::string tB, tH, tS;
};
