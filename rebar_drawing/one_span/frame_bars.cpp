// The single-bar drawings of the single-span frame: every bar of the
// schedule but the stirrups drawn by itself at the structure's size, with
// the lengths of its legs and bends, its bend radius and a label group of
// mark, diameter and single length. The auxiliary bars of the design follow
// under the next free numbers N22, N23 and so on. The step also fixes the
// rows of the sheet and hands the y below them to the section step
// (m_sectionTop1, also written to "1HYB.NST").
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/bar_mark.h"
#include "core/sheet_kit/clear_place.h"
#include "core/sheet_kit/turned_box.h"
#include "core/number_file.h"
#include "core/project_globals.h"
#include "platform/format.h"
#include "platform/text_codec.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/heard_marks.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/one_span/bar_rows.h"

using zum::core::Bend45Arc;
using zum::core::kBulgeEighthArc;
using zum::core::kBulgeQuarterArc;
using zum::core::kRightAnglePi4;

using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::PolylineFlag;

namespace {

using platform::StrFormat;

// The rows of the sheet and the places of the bars, worked out once.
struct SheetRows {
    double u = 0;
    double Lp = 0;                 // distance between the wall bar axes
    double x0 = 0, xR = 0, xM = 0;  // full-width bars
    double yTop = 0, y1 = 0, y2 = 0, y3 = 0, yB = 0, yS = 0, yW = 0;
    double g = 0;                   // vertical gap
    bool longFrame = false;
    double yG22 = 0, yG23 = 0, yG24 = 0, yG25 = 0, yG27 = 0, yG28 = 0, yG29 = 0;
    double xG = 0, xN6 = 0, xG30 = 0, xG31 = 0, xG32 = 0;
};

// One bar of the schedule as its drawing needs it.
struct SketchBar {
    std::string mark;    // the schedule mark
    std::string shown;   // the mark written on the drawing
    double d1 = 0, d2 = 0, d3 = 0, d4 = 0;
    double d = 0;
    double single = 0;
    double count = 0;
    double r = 0;        // bend radius 12d
};

// The pen of the single-bar drawings: bars 0.7 units wide on "C", texts
// through PutText with the angle set back to 0 after each.
class BarSketches : public BarPen {
public:
    BarSketches(CRebarDrawing& dwg, const SheetRows& rows)
        : BarPen(dwg, {nullptr, "C", false, 0.7 * rows.u, true}), s(rows) {}

    void Draw(const SketchBar& bar, bool auxiliary);

private:
    // Texts through PutText at the current height and layer.
    void Text(double x, double y, const std::string& text, double rotation = 0) {
        BarPen::Text(x, y, text, rotation);
        w.m_textAngle = 0;
    }
    // The text last put, written once more at another point.
    void Again(double x, double y, double rotation) { w.RepeatText(x, y, rotation); }
    void Dim(double x, double y, double value, double rotation = 0) { Text(x, y, Num(value), rotation); }
    void DimTwice(double x, double y, double x2, double y2, double value, double rotation = 0) {
        Dim(x, y, value, rotation);
        Again(x2, y2, rotation);
    }
    void Group(double x, double y, double a, double b, const SketchBar& bar) {
        Text(x, y, bar.shown);
        Text(x + a * u, y, StrFormat("Ф%.0lf", bar.d));
        Text(x + (a + b) * u, y, StrFormat("L=%.0lf", bar.single));
    }
    void VerticalGroup(double x, double y, const SketchBar& bar, const std::string& mark) {
        Text(x, y, mark, 90);
        Text(x, y + 9 * u, StrFormat("Ф%.0lf", bar.d), 90);
        Text(x, y + 19 * u, StrFormat("L=%.0lf", bar.single), 90);
    }
    void Bar4(std::initializer_list<std::pair<double, double>> points) { Bar(points); }
    // The start nearest x, along the row at y, where an upright text as wide
    // as width (3 units high) touches nothing the bars before this one drew
    // (the first `before` drawn boxes): x where that is clear, else up to 40
    // units either way, right before left, within lo to hi; x where none is.
    double ClearAlongRow(double x, double y, double width, double lo, double hi, size_t before) const {
        if (RowClear(x, y, width, before)) return x;
        const std::optional<double> shift = zum::core::NearestClearOffset(u, 1, 40, {1, -1}, [&](double d) {
            const double at = x + d;
            return at >= lo && at + width <= hi && RowClear(at, y, width, before);
        });
        return shift ? x + *shift : x;
    }
    // Whether an upright text as wide as width (3 units high) at x, y
    // touches nothing of the first `before` drawn boxes.
    bool RowClear(double x, double y, double width, size_t before) const {
        for (size_t i = 0; i < before && i < w.m_drawnBoxes.size(); ++i) {
            const CRebarDrawing::DrawnBox& d = w.m_drawnBoxes[i];
            if (d.x0 < x + width && x < d.x1 && d.y0 < y + 3 * u && y < d.y1) return false;
        }
        return true;
    }

    void TopCornerFull(const SketchBar& b, double AY);
    void TopCornerSingle(const SketchBar& b, double AX, double AY);
    void BottomCornerFull(const SketchBar& b, double AY);
    void BottomCornerSingle(const SketchBar& b, double AX, double AY);
    void Straight(const SketchBar& b, double AY);
    void HooksUp(const SketchBar& b, double AX, double AY);
    void HooksDown(const SketchBar& b, double AY, bool bottom);
    void Distribution(const SketchBar& b, double AX);
    void Wall(const SketchBar& b, double AX, double AY);
    void Cranked(const SketchBar& b, double AY, bool bottom, bool auxiliary);
    void Haunch(const SketchBar& b);
    void BottomHaunch(const SketchBar& b);
    // The row of the top corner bars N8 to N11: the level of their upper
    // ends, whether it hangs lower than usual, and the row's extent with
    // its values.
    struct CornerRow {
        double y;
        bool lowered;
        double left, right, bottom;
    };
    CornerRow TopCornerRow() const;
    // The level of the bottom corner bars' lower ends (N13 to N15).
    double BottomCornerRow() const;
    void TopCorner45(const SketchBar& b, int k);
    void BottomCorner45(const SketchBar& b, int k);

    const SheetRows& s;
};

void BarSketches::TopCornerFull(const SketchBar& b, double AY) {
    const double x0 = s.x0, xR = s.xR, r = b.r;
    ArcBar({{x0 + b.d1, AY - r - b.d2}, {x0, AY - r - b.d2}, {x0, AY - r}, {x0 + r, AY}, {xR - r, AY}, {xR, AY - r},
            {xR, AY - r - b.d2}, {xR - b.d1, AY - r - b.d2}},
           {{2, -kBulgeQuarterArc}, {4, -kBulgeQuarterArc}});
    Lines({{xR, AY - r}, {xR - r, AY - r}, {xR - r, AY}});
    Text(xR - r - 15 * u, AY - 5 * u, "R=");
    Dim(xR - r - 9 * u, AY - 5 * u, r);
    Lines({{x0, AY - r}, {x0 + r, AY - r}, {x0 + r, AY}});
    Text(x0 + r + 2 * u, AY - 5 * u, "R=");
    Dim(x0 + r + 8 * u, AY - 5 * u, r);
    // The legs' values upright beside the legs. A small drawing (1:175 and
    // less) makes the legs short on the sheet, and a value reached the
    // arc's value over its bend: it then stands at the nearest place, a unit
    // at a time lower or further out, half a unit clear of the arc's value
    // and of the hook's value under the leg.
    const double h = 3 * u, hookY = AY - r - b.d2 - 4.5 * u, arcValue = kRightAnglePi4 * r;
    const zum::core::TurnUnit degrees = zum::core::DegreesTimes(zum::core::kRadPerDegree);
    const double y = AY - 0.6 * b.d2 - 6 * u;
    auto legValue = [&](double x, int outward, const zum::core::TurnedBox& arc, const zum::core::TurnedBox& hook) {
        auto clear = [&](int down, int out) {
            const zum::core::TurnedBox leg{x + outward * out * u, y - down * u, 90, WidestRun(Num(b.d2), h), h, degrees};
            return !zum::core::TurnedBoxesMeet(leg, arc, 0.5 * u) && !zum::core::TurnedBoxesMeet(leg, hook, 0.5 * u);
        };
        std::pair<double, double> at{x, y};
        if (clear(0, 0)) return at;
        std::vector<std::pair<int, int>> places;
        for (int down = 0; down <= 12; ++down)
            for (int out = 0; out <= 12; ++out) places.push_back({down, out});
        if (const auto place = zum::core::NearestClearPlace(places, clear))
            at = {x + outward * place->second * u, y - place->first * u};
        return at;
    };
    const auto left = legValue(x0 - 1.5 * u, -1, {x0 - 5 * u, AY - 5 * u, 45, WidestRun(Num(arcValue), h), h, degrees},
                               {x0 - 2 * u, hookY, 0, WidestRun(Num(b.d1), h), h, degrees});
    const auto right = legValue(xR + 4.5 * u, 1, {xR - 5 * u, AY + 5 * u, -45, WidestRun(Num(arcValue), h), h, degrees},
                                {xR - 3 * u, hookY, 0, WidestRun(Num(b.d1), h), h, degrees});
    DimTwice(left.first, left.second, right.first, right.second, b.d2, 90);
    Dim(x0 - 5 * u, AY - 5 * u, arcValue, 45);
    Again(xR - 5 * u, AY + 5 * u, -45);
    DimTwice(x0 - 2 * u, hookY, xR - 3 * u, hookY, b.d1);
    Group(s.xM - 18 * u, AY + 1.5 * u, 8, 11, b);
    Dim(s.xM - 5 * u, AY - 4.5 * u, b.d3);
}

void BarSketches::TopCornerSingle(const SketchBar& b, double AX, double AY) {
    const double r = b.r;
    // The bend drawn as its chord.
    Bar4({{AX + b.d1, AY - r - b.d2}, {AX, AY - r - b.d2}, {AX, AY - r}, {AX + r, AY}, {AX + r + b.d3, AY},
          {AX + r + b.d3, AY - b.d1}});
    Lines({{AX, AY - r}, {AX + r, AY - r}, {AX + r, AY}});
    Text(AX + r + 2 * u, AY - 5 * u, "R=");
    Dim(AX + r + 8 * u, AY - 5 * u, r);
    Dim(AX - 3 * u, AY - 0.6 * b.d2 - 8 * u, b.d2, 90);
    Dim(AX - 5 * u, AY - 5 * u, kRightAnglePi4 * r, 45);
    Dim(AX - 2 * u, AY - r - b.d2 - 4.5 * u, b.d1);
    Dim(AX + b.d3 / 2, AY + 1.5 * u, b.d3);
    Dim(AX + r + b.d3 + 1.5 * u, AY - 2 * u, b.d1);
    Group(AX + r + 2 * u, AY - 10 * u, 9, 11, b);
}

void BarSketches::BottomCornerFull(const SketchBar& b, double AY) {
    const size_t before = w.m_drawnBoxes.size();
    const double x0 = s.x0, xR = s.xR, r = b.r;
    ArcBar({{x0 + b.d1, AY + r + b.d2}, {x0, AY + r + b.d2}, {x0, AY + r}, {x0 + r, AY}, {xR - r, AY}, {xR, AY + r},
            {xR, AY + r + b.d2}, {xR - b.d1, AY + r + b.d2}},
           {{2, kBulgeQuarterArc}, {4, kBulgeQuarterArc}});
    const std::string radius = "R=" + Num(r);
    Lines({{xR, AY + r}, {xR - r, AY + r}, {xR - r, AY}});
    Text(xR - r - 15 * u, AY + 1.5 * u, radius);
    Lines({{x0, AY + r}, {x0 + r, AY + r}, {x0 + r, AY}});
    Text(x0 + r + 2 * u, AY + 1.5 * u, radius);
    // The hooks' values over the hooks; legs as tall as the rows of the
    // bars above (a tall frame) bring them among those bars' values: they
    // move along their row, clear.
    const double hy = AY + r + b.d2 + 1.5 * u, hookRun = zum::rebar_drawing::TextRunTrueType(Num(b.d1), 3 * u);
    const double hookL = ClearAlongRow(x0 - 2 * u, hy, hookRun, x0 - 20 * u, x0 + b.d1 + 10 * u, before);
    const double hookR = ClearAlongRow(xR - 2.5 * u, hy, hookRun, xR - b.d1 - 10 * u, xR + 20 * u, before);
    // The legs' values upright beside the legs, at a small scale (1:150
    // and less) no lower than the arc's value left of the bend reaches.
    // Where a leg short on the sheet (1:200) then brings its value up to
    // the hook's value over it, the value stands at the nearest place, a
    // unit at a time lower, higher or further out, half a unit clear of the
    // arc's value and of the hook's value.
    const double y = std::max(AY + r + b.d2 / 2 - 4 * u, AY + 4.5 * u), arcValue = kRightAnglePi4 * r;
    {
        const double h = 3 * u;
        const zum::core::TurnUnit degrees = zum::core::DegreesTimes(zum::core::kRadPerDegree);
        auto legValue = [&](double x, int outward, const zum::core::TurnedBox& arc, const zum::core::TurnedBox& hook) {
            auto clear = [&](int up, int out) {
                const zum::core::TurnedBox leg{x + outward * out * u, y + up * u, 90, WidestRun(Num(b.d2), h), h,
                                               degrees};
                return !zum::core::TurnedBoxesMeet(leg, arc, 0.5 * u) && !zum::core::TurnedBoxesMeet(leg, hook, 0.5 * u);
            };
            std::pair<double, double> at{x, y};
            if (zum::core::TurnedBoxesMeet({x, y, 90, WidestRun(Num(b.d2), h), h, degrees}, hook, 0)) {
                std::vector<std::pair<int, int>> places;
                for (int out = 0; out <= 12; ++out)
                    for (int up = 0; up <= 12; ++up) places.insert(places.end(), {{-up, out}, {up, out}});
                if (const auto place = zum::core::NearestClearPlace(places, clear))
                    at = {x + outward * place->second * u, y + place->first * u};
            }
            return at;
        };
        const auto left = legValue(x0 - 1.5 * u, -1, {x0 - 8 * u, AY + 3 * u, -45, WidestRun(Num(arcValue), h), h, degrees},
                                   {hookL, hy, 0, WidestRun(Num(b.d1), h), h, degrees});
        const auto right = legValue(xR + 4.5 * u, 1, {xR - 3 * u, AY - 8 * u, 45, WidestRun(Num(arcValue), h), h, degrees},
                                    {hookR, hy, 0, WidestRun(Num(b.d1), h), h, degrees});
        DimTwice(left.first, left.second, right.first, right.second, b.d2, 90);
    }
    Dim(x0 - 8 * u, AY + 3 * u, arcValue, -45);
    Again(xR - 3 * u, AY - 8 * u, 45);
    DimTwice(hookL, hy, hookR, hy, b.d1);
    // The label group between the radii, or where a short bar on the sheet
    // (a small scale) leaves it too little room there, a row over them.
    const double h = 3 * u, radiusRun = zum::rebar_drawing::TextRunTrueType(radius, h);
    const double gx = s.xM - 20 * u,
                 gEnd = gx + 19 * u + zum::rebar_drawing::TextRunTrueType(StrFormat("L=%.0lf", b.single), h);
    const bool crowded = gx < x0 + r + 2 * u + radiusRun + 0.5 * u || gEnd + 0.5 * u > xR - r - 15 * u;
    Group(gx, crowded ? AY + 6 * u : AY + 1.5 * u, 9, 10, b);
    Dim(s.xM - 5 * u, AY - 4.5 * u, b.d3);
}

void BarSketches::BottomCornerSingle(const SketchBar& b, double AX, double AY) {
    const double r = b.r;
    Bar4({{AX + b.d1, AY + r + b.d2}, {AX, AY + r + b.d2}, {AX, AY + r}, {AX + r, AY}, {AX + r + b.d3, AY},
          {AX + r + b.d3, AY + b.d1}});
    Lines({{AX, AY + r}, {AX + r, AY + r}, {AX + r, AY}});
    Text(AX + r + u, AY + r, "R=");
    Dim(AX + r + 7 * u, AY + r, r);
    Dim(AX - 1.5 * u, AY + b.d2 / 2 - u, b.d2, 90);
    Dim(AX - 11 * u, AY - 2 * u, kRightAnglePi4 * r);
    Dim(AX - 2 * u, AY + r + b.d2 + 1.5 * u, b.d1);
    Dim(AX + r + b.d3 / 2 - 5 * u, AY - 4.5 * u, b.d3);
    Dim(AX + r + b.d3 + 1.5 * u, AY, b.d1);
    Group(AX + r + u, AY + r + 5 * u, 9, 11, b);
}

void BarSketches::Straight(const SketchBar& b, double AY) {
    const double x0 = s.x0, xR = s.xR;
    Bar4({{x0, AY + b.d1}, {x0, AY}, {xR, AY}, {xR, AY + b.d1}});
    DimTwice(xR + 4.5 * u, AY - 2 * u, x0 - 1.5 * u, AY - 2 * u, b.d1, 90);
    Group(s.xM - 18 * u, AY + 1.5 * u, 9, 10, b);
    Dim(s.xM - 5 * u, AY - 4.5 * u, b.d2);
}

void BarSketches::HooksUp(const SketchBar& b, double AX, double AY) {
    Bar4({{AX, AY + b.d1}, {AX, AY}, {AX + b.d2, AY}, {AX + b.d2, AY + b.d1}});
    DimTwice(AX + b.d2 + 1.5 * u, AY, AX - 6.5 * u, AY, b.d1);
    Group(AX + b.d2 / 2 - 18 * u, AY - 4.5 * u, 9, 10, b);
    Dim(AX + b.d2 / 2 - 4 * u, AY + 1.5 * u, b.d2);
}

void BarSketches::HooksDown(const SketchBar& b, double AY, bool bottom) {
    // Centred, but clear of the single corner bar drawn beside it.
    double AX = s.xM - b.d2 / 2;
    if (!bottom && w.AuxBarPresent(22)) {
        const double reach = w.m_A1 + w.m_H1 + 350;
        if (AX - s.xG < 14 * u + reach) AX = s.xG + 16 * u + reach;
    }
    if (bottom && w.AuxBarPresent(26)) {
        const double reach = w.m_A3 + w.m_H1 + w.m_B3 + 350;
        if (AX - s.xG < 14 * u + reach) AX = s.xG + 16 * u + reach;
    }
    Bar4({{AX, AY - b.d1}, {AX, AY}, {AX + b.d2, AY}, {AX + b.d2, AY - b.d1}});
    DimTwice(AX + b.d2 + 1.5 * u, AY - b.d1 - u, AX - 6.5 * u, AY - b.d1 - u, b.d1);
    const double x = AX + b.d2 / 2 - 18 * u;
    Text(x, AY + 1.5 * u, b.shown);
    Text(x + 9 * u, AY + 1.5 * u, StrFormat("Ф%.0lf", b.d));
    Text(x + 19 * u, AY + 1.5 * u, StrFormat("  L=%.0lf", b.single));
    Dim(AX + b.d2 / 2 - 4 * u, AY - 4.5 * u, b.d2);
}

void BarSketches::Distribution(const SketchBar& b, double AX) {
    // Cut 30u above the section view; the length text still shows the whole bar.
    const size_t before = w.m_drawnBoxes.size();
    const double AY = s.yTop;
    const double yb = std::max(AY - b.d2, s.yS + 30 * u);
    const double h = (AY - yb) / 2;
    Bar4({{AX + b.d1, AY}, {AX, AY}, {AX, yb}, {AX + b.d1, yb}});
    DimTwice(AX + b.d1 - 2 * u, yb - 4.5 * u, AX + b.d1 - 2 * u, AY + 1.5 * u, b.d1);
    // The label group and the length upright beside the bar's middle. A
    // small drawing (1:200) brings the top corner bars' labels and hook
    // values down to them: each then moves down along the bar, a unit at a
    // time, until it touches nothing the bars before drew, its foot above
    // the bar's.
    const bool equalBars = b.mark == "N20" && b.count == 0;
    const double th = 3 * u;
    using Texts = std::vector<std::pair<double, std::string>>;
    auto lowered = [&](double x, const Texts& texts) {
        auto clear = [&](double down) {
            for (const auto& [y, text] : texts) {
                const double x0 = x - th, y0 = y - down, y1 = y - down + WidestRun(text, th);
                for (size_t i = 0; i < before; ++i) {
                    const CRebarDrawing::DrawnBox& d = w.m_drawnBoxes[i];
                    if (d.x0 < x && x0 < d.x1 && d.y0 < y1 && y0 < d.y1) return false;
                }
            }
            return true;
        };
        if (clear(0)) return 0.0;
        return zum::core::NearestClearOffset(u, 1, 40, {1}, [&](double d) {
                   return texts.front().first - d >= yb + u && clear(d);
               }).value_or(0.0);
    };
    const double down =
        equalBars ? lowered(AX - 1.5 * u, Texts{{AY - h - 9 * u, "N20-4"}})
                  : lowered(AX - 1.5 * u, Texts{{AY - h - 22 * u, b.shown},
                                                {AY - h - 13 * u, StrFormat("Ф%.0lf", b.d)},
                                                {AY - h - 3 * u, StrFormat("L=%.0lf", b.single)}});
    // An N20 of no long bars stands for the equal bars of the layout drawing.
    if (equalBars)
        Text(AX - 1.5 * u, AY - h - 9 * u - down, "N20-4", 90);
    else
        VerticalGroup(AX - 1.5 * u, AY - h - 22 * u - down, b, b.shown);
    const double valueDown = lowered(AX + 4.5 * u, Texts{{AY - h - 6 * u, Num(b.d2)}});
    Dim(AX + 4.5 * u, AY - h - 6 * u - valueDown, b.d2, 90);
}

void BarSketches::Wall(const SketchBar& b, double AX, double AY) {
    if (!(b.mark == " N61" && b.d3 != 0)) {
        Bar4({{AX + b.d1, AY}, {AX, AY}, {AX, AY + b.d2}, {AX + b.d1, AY + b.d2}});
        DimTwice(AX - 3 * u, AY - 4.5 * u, AX - 3 * u, AY + b.d2 + 1.5 * u, b.d1);
        VerticalGroup(AX + 4.5 * u, AY + b.d2 / 2 - 22 * u, b, b.shown);
        Dim(AX - 1.5 * u, AY + b.d2 / 2 - 6 * u, b.d2, 90);
        return;
    }
    // The cranked wall bar N6' of long spans, right of the frame.
    if (s.Lp < 7000) return;
    const size_t firstBox = w.m_drawnBoxes.size();
    const double r = b.r;
    ArcBar({{AX + b.d3, AY + b.d1}, {AX + b.d3, AY}, {AX, AY}, {AX - r, AY + r}, {AX - r, AY + b.d2 - r},
            {AX, AY + b.d2}, {AX + b.d3, AY + b.d2}, {AX + b.d3, AY + b.d2 - b.d1}},
           {{2, -kBulgeQuarterArc}, {4, -kBulgeQuarterArc}});
    const CrankedWallBarTexts1 t = CrankedWallBarTextsOf1(u, r, b.d2);
    DimTwice(AX + b.d3 - 1.8 * u, AY, AX + b.d3 - 1.8 * u, AY + b.d2, b.d1);
    DimTwice(AX + b.d3 / 2 - 2 * u, AY - 4.5 * u, AX + b.d3 / 2 - 2 * u, AY + t.topRunY, b.d3);
    const double gy = AY + b.d2 / 2 - 15 * u;
    VerticalGroup(AX + 2 * u, gy, b, "N6'  ");
    Dim(AX - 4 * u, AY + b.d2 / 2 - 6 * u, b.d2, 90);
    const std::string radius = StrFormat("R=%.0lf", r);
    Text(AX + 2 * r, AY + t.lowRadiusY, radius);
    // The radius under the top run, right of the bend. A small drawing
    // (1:175 and less) brings the upright label group up to it: it then
    // moves right along its row, a unit at a time, half a unit clear of
    // the group's texts.
    double highX = AX + r;
    {
        const double h = 3 * u;
        const zum::core::TurnUnit degrees = zum::core::DegreesTimes(zum::core::kRadPerDegree);
        const std::vector<zum::core::TurnedBox> group = {
            {AX + 2 * u, gy, 90, WidestRun("N6'  ", h), h, degrees},
            {AX + 2 * u, gy + 9 * u, 90, WidestRun(StrFormat("Ф%.0lf", b.d), h), h, degrees},
            {AX + 2 * u, gy + 19 * u, 90, WidestRun(StrFormat("L=%.0lf", b.single), h), h, degrees}};
        auto meets = [&](double x, double margin) {
            const zum::core::TurnedBox box{x, AY + t.highRadiusY, 0, WidestRun(radius, h), h, degrees};
            return std::any_of(group.begin(), group.end(), [&](const zum::core::TurnedBox& g) {
                return zum::core::TurnedBoxesMeet(box, g, margin);
            });
        };
        if (meets(highX, 0)) {
            const std::optional<double> shift =
                zum::core::NearestClearOffset(u, 1, 20, {1}, [&](double d) { return !meets(highX + d, 0.5 * u); });
            if (shift) highX += *shift;
        }
    }
    Text(highX, AY + t.highRadiusY, radius);
    ArcBar({{AX - r, AY + r}, {AX, AY + r}, {AX, AY}}, {}, 0, Colour::White);
    ArcBar({{AX - r, AY + b.d2 - r}, {AX, AY + b.d2 - r}, {AX, AY + b.d2}}, {}, 0, Colour::White);
    w.m_crankedWallBarBoxes.assign(w.m_drawnBoxes.begin() + static_cast<std::ptrdiff_t>(firstBox),
                                   w.m_drawnBoxes.end());
}

// A main or auxiliary bent bar of a slab: two 45-degree cranks between the
// outer legs. The top form drops, the bottom form (its mirror) rises.
void BarSketches::Cranked(const SketchBar& b, double AY, bool bottom, bool auxiliary) {
    const size_t before = w.m_drawnBoxes.size();
    const double x0 = s.x0, xR = s.xR, xM = s.xM, r = b.r;
    const double c1 = 0.707 * r, c2 = r - c1, sl = 0.707 * b.d3;
    const double V = 2 * c2 + sl, Hc = 2 * c1 + sl;
    const double xa = x0 + b.d2, xb = xa + Hc, xc = xb + b.d4, xd = xc + Hc;
    const double t = kBulgeEighthArc;
    const double m = bottom ? -1 : 1;   // the bottom form mirrors y about AY
    auto Y = [&](double v) { return AY - m * v; };
    ArcBar({{x0, Y(b.d1)}, {x0, AY}, {xa, AY}, {xa + c1, Y(c2)}, {xa + c1 + sl, Y(c2 + sl)}, {xb, Y(V)}, {xc, Y(V)},
            {xc + c1, Y(V - c2)}, {xc + c1 + sl, Y(c2)}, {xd, AY}, {xR, AY}, {xR, Y(b.d1)}},
           {{2, -t * m}, {4, t * m}, {6, t * m}, {8, -t * m}});

    const std::string a45 = Num(Bend45Arc(b.d));
    const double d4 = b.d4;
    // #[1] twice, rotated 90.
    const double y1 = bottom ? AY - 2 * u : AY - b.d1 - 2 * u;
    DimTwice(x0 - 1.5 * u, y1, xR + 4.5 * u, y1, b.d1, 90);
    // #[2] twice. Under the bottom form's left leg it stands a row below
    // the bar, clear of the leg's own value #[1] beside the leg; the bend
    // length beside it keeps to its row.
    const double underLeft = AY - 5.5 * u;
    // A leg too short for its value beside the bend's (the hook close to the
    // crank: no haunch, a slab too thick for the usual bend point, a small
    // scale) has its value outside the hook's value at that end instead.
    const double h = 3 * u;
    const auto run = [h](const std::string& text) {
        return std::max(zum::rebar_drawing::TextRunTrueType(text, h), zum::rebar_drawing::RenderedRun(text, h));
    };
    // Two runs clash when they overlap by more than a twentieth of the
    // text height at each end.
    const auto clash = [m = 0.05 * h](double xa1, double wa, double xb1, double wb) {
        return xa1 + m < xb1 + wb - m && xb1 + m < xa1 + wa - m;
    };
    const double legRun = run(Num(b.d2)), bendRun = run(a45);
    double legL, legLY, legR, legRY, bendL, bendLY, bendR, bendRY;
    if (!bottom) {
        legL = x0 + b.d2 / 2 - (auxiliary ? 7 : 6) * u, legR = xR - b.d2 / 2 - 2 * u, legLY = legRY = AY + 1.5 * u;
        bendL = xa - 5 * u, bendR = xR - b.d2 - (auxiliary ? 5 : 3) * u, bendLY = bendRY = AY + 1.5 * u;
    } else {
        legL = x0 + b.d2 / 2 - 6 * u, legLY = underLeft, legR = xR - b.d2 / 2 - 4 * u, legRY = AY + 1.5 * u;
        bendL = xa - (auxiliary ? 4 : 2) * u, bendLY = underLeft, bendR = xR - b.d2 - (auxiliary ? 6 : 4) * u;
        bendRY = AY - 4.5 * u;
    }
    if (legLY == bendLY && clash(legL, legRun, bendL, bendRun)) legL = x0 - 5.5 * u - legRun;
    if (legRY == bendRY && clash(legR, legRun, bendR, bendRun)) legR = xR + 5.5 * u;
    // The bottom form's right leg value beside the right crank's length,
    // turned up from 4.2 units over the crank's middle: where a short crank
    // and leg on the sheet (a small scale) bring that length onto it, it
    // stands right of the leg's end too.
    if (bottom) {
        const double cx = xa + 1.5 * Hc + d4 - 1.8 * u, cy = AY + V / 2 + 4.2 * u, crankRun = run(Num(b.d3));
        if (legR < cx + 0.707 * (crankRun + h) && cx < legR + legRun && legRY < cy + 0.707 * h &&
            cy - 0.707 * crankRun < legRY + h)
            legR = xR + 5.5 * u;
    }
    // A leg value that runs into what the bars above drew (a tall frame's
    // corner bar N1 with its hook's value) moves along its row.
    if (!auxiliary) {
        legL = ClearAlongRow(legL, legLY, legRun, x0 - 20 * u, xa, before);
        legR = ClearAlongRow(legR, legRY, legRun, xR - b.d2, xR + 20 * u, before);
    }
    DimTwice(legL, legLY, legR, legRY, b.d2);
    // The slope triangle of a crank, drawn last, under the right crank: its
    // corner and the start of its slope's length beside the incline.
    const double sg = bottom ? -1 : 1;
    double Tx, Ty;
    if (!bottom && !auxiliary) {
        Tx = std::max(xR - b.d2 - u, xM + 20 * u);
        Ty = AY - 4.5 * u - V;
    } else if (!bottom) {
        Tx = xR - b.d2 - u;
        Ty = AY - 3 * u - V;
    } else if (!auxiliary) {
        Tx = xR - b.d2 - Hc;
        Ty = AY - 4 * u - (d4 < 50 * u ? 4 * u : 0);
    } else {
        Tx = xR - b.d2 - Hc - u;
        Ty = AY - 4 * u;
    }
    const double slopeX = !bottom ? Tx + V / 2 - 4.5 * u : auxiliary ? Tx - V / 2 - 2 * u : Tx - V / 2 - 1.5 * u;
    const double slopeY = !bottom ? Ty + V / 2 - 2.5 * u : auxiliary ? Ty + V / 2 + 4.5 * u : Ty + V / 2 + 4 * u;
    // A short crank on the sheet (a small scale, 1:175 and less) brings the
    // slope's length onto the right bend's length under the bar: that moves
    // right along its row, a unit at a time, half a unit clear of it and of
    // the right hook's value beside the leg.
    {
        const zum::core::TurnUnit degrees = zum::core::DegreesTimes(zum::core::kRadPerDegree);
        const zum::core::TurnedBox slope{slopeX, slopeY, sg * 45, run(Num(1.4142 * V)), h, degrees};
        const zum::core::TurnedBox hook{xR + 4.5 * u, y1, 90, run(Num(b.d1)), h, degrees};
        auto bendAt = [&](double x) { return zum::core::TurnedBox{x, bendRY, 0, bendRun, h, degrees}; };
        if (zum::core::TurnedBoxesMeet(bendAt(bendR), slope, 0)) {
            const std::optional<double> shift = zum::core::NearestClearOffset(u, 1, 20, {1}, [&](double d) {
                return !zum::core::TurnedBoxesMeet(bendAt(bendR + d), slope, 0.5 * u) &&
                       !zum::core::TurnedBoxesMeet(bendAt(bendR + d), hook, 0.5 * u);
            });
            if (shift) bendR += *shift;
        }
    }
    // The 45-degree bend length at the outer bends, then at the inner ones.
    Text(bendL, bendLY, a45);
    Again(bendR, bendRY, 0);
    if (auxiliary || d4 >= 50 * u) {
        if (!bottom) {
            Text(xb - 5 * u, AY - V - 4.5 * u, a45);
            Again(xb + d4 - (auxiliary ? 2 : 3) * u, AY - V - 4.5 * u, 0);
        } else {
            Text(xb - u, AY + V + 1.5 * u, a45);
            Again(xb + d4 - (auxiliary ? 4 : 5) * u, AY + V + 1.5 * u, 0);
        }
    }
    // #[3] on the left crank, then on the right one.
    if (!bottom && !auxiliary && d4 >= 50 * u) Dim(xa + Hc / 2 - 1.8 * u, AY - V / 2 + 4.2 * u, b.d3, -45);
    if (!bottom && auxiliary) Dim(xa + Hc / 2 - 2.8 * u, AY - V / 2 + 5.2 * u, b.d3, -45);
    if (bottom && !auxiliary) Dim(xa + Hc / 2 - 2.7 * u, AY + V / 2 - 0.3 * u, b.d3, 45);
    if (bottom && auxiliary) {
        const double e = b.d2 >= 30 * u ? 1.5 * u : 0;
        Dim(xa + Hc / 2 - 4.2 * u + e, AY + V / 2 - 1.8 * u + e, b.d3, 45);
    }
    if (!bottom)
        Dim(xa + 1.5 * Hc + d4 - 4.2 * u, AY - V / 2 - 1.8 * u, b.d3, 45);
    else
        Dim(xa + 1.5 * Hc + d4 - 1.8 * u, AY + V / 2 + 4.2 * u, b.d3, -45);
    // #[4].
    if (!bottom && !auxiliary) Dim(d4 < 36 * u ? xM - 5 * u : xM, AY - V + 1.5 * u, d4);
    if (!bottom && auxiliary) Dim(xb + d4 / 2 - 4 * u, AY - V + 1.5 * u - (d4 < 50 * u ? 6 * u : 0), d4);
    if (bottom && !auxiliary) Dim(30 * u < d4 && d4 < 50 * u ? xb + 20 * u : xM - 4 * u, AY + V - 4.5 * u, d4);
    if (bottom && auxiliary) Dim(xb + d4 / 2 - 4 * u, d4 > 50 * u ? AY + V - 4.5 * u : AY + V + 1.5 * u, d4);
    // Label group.
    if (!bottom && !auxiliary) Group(xM - 22 * u, AY - V - 4.5 * u, 9, 10, b);
    if (!bottom && auxiliary) Group(xM - 19 * u, d4 < 50 * u ? AY + 8 * u : AY - V - 4.5 * u, 9, 10, b);
    if (bottom && !auxiliary) {
        // Over the bar's middle, or where that runs into what the bars above
        // drew (a short middle raises the group towards the row above, where
        // N2's length stands), the nearest place along its row that is clear.
        const double y = AY + V + 1.5 * u + (d4 < 45 * u ? 2 * u : 0);
        const double width = 19 * u + zum::rebar_drawing::TextRunTrueType(StrFormat("L=%.0lf", b.single), 3 * u);
        Group(ClearAlongRow(xM - 18 * u, y, width, x0, xR, before), y, 9, 10, b);
    }
    if (bottom && auxiliary) Group(xb + d4 / 2 - 20 * u, d4 > 50 * u ? AY + V + 1.5 * u : AY - 10 * u, 9, 10, b);
    // Bend radii: at the inner left bend and at the first bend (the
    // auxiliary bars write the first bend's before the inner one's).
    const std::string radius = "R=" + Num(r);
    auto innerRadius = [&] {
        const bool drawn = bottom ? (auxiliary || d4 >= 30 * u) : (auxiliary ? d4 < 16 * u : d4 >= 36 * u);
        if (!drawn) return;
        Lines({{xb, Y(V)}, {xb, Y(V - r)}, {xb - c1, Y(V - (r - c1))}});
        Text(xb + 1.5 * u, bottom ? AY + V - 4.5 * u : AY - V + 1.5 * u, radius);
    };
    // The first bend's radius, left of the hook's value where it would
    // run into it.
    auto firstRadius = [&] {
        if (bottom && auxiliary && b.d2 < 30 * u) return;
        Lines({{xa, AY}, {xa, Y(r)}, {xa + c1, Y(r - c1)}});
        const double ry = bottom ? AY + 1.5 * u : AY - 4.5 * u;
        const double radiusRun = run(radius), hookRun = run(Num(b.d1));
        double rx = xa - 15 * u;
        if (clash(rx, radiusRun, x0 - 1.5 * u - h, h) && clash(ry, h, y1, hookRun)) rx = x0 - 5.5 * u - radiusRun;
        Text(rx, ry, radius);
    };
    if (auxiliary) {
        firstRadius();
        innerRadius();
    } else {
        innerRadius();
        firstRadius();
    }
    // The slope triangle of a crank with its legs and its length.
    Lines({{Tx, Ty}, {Tx + sg * V, Ty + V}, {Tx + sg * V, Ty}, {Tx, Ty}});
    if (!bottom) {
        Dim(Tx + V + 1.5 * u, Ty + V / 2 - 2 * u, V);
        Dim(Tx + V / 2 - 4 * u, Ty - 4.5 * u, V);
    } else {
        // The rise's value upright left of the triangle; where a short crank
        // on the sheet (1:200) brings it down onto the run's value under
        // the triangle, it rises half a unit at a time until half a unit
        // clear of it.
        const zum::core::TurnUnit degrees = zum::core::DegreesTimes(zum::core::kRadPerDegree);
        const zum::core::TurnedBox runValue{Tx - V / 2 - 4 * u, Ty - 4.5 * u, 0, run(Num(V)), h, degrees};
        auto riseAt = [&](double y) { return zum::core::TurnedBox{Tx - V - 1.5 * u, y, 90, run(Num(V)), h, degrees}; };
        double riseY = Ty + V / 2 - 4 * u;
        if (zum::core::TurnedBoxesMeet(riseAt(riseY), runValue, 0)) {
            const std::optional<double> lift = zum::core::NearestClearOffset(
                0.5 * u, 1, 20, {1}, [&](double d) { return !zum::core::TurnedBoxesMeet(riseAt(riseY + d), runValue, 0.5 * u); });
            if (lift) riseY += *lift;
        }
        Dim(Tx - V - 1.5 * u, riseY, V, 90);
        Dim(Tx - V / 2 - 4 * u, Ty - 4.5 * u, V);
    }
    Dim(slopeX, slopeY, 1.4142 * V, sg * 45);
}

void BarSketches::Haunch(const SketchBar& b) {
    const size_t before = w.m_drawnBoxes.size();
    const double sn = std::sin(0.5236), cs = std::cos(0.5236);
    double x7 = 0.1 * s.Lp > 20 * u ? s.x0 + 20 * u : s.x0 + 0.07 * s.Lp;
    double y7 = s.yTop - 16 * u - (s.yTop - s.y1 - 20 * u - b.d2 * sn) / 3;
    // At a large drawing (1:20) that place lies in N1's corner, where the
    // upper hook's value would stand on N1's radius (by more than a
    // twentieth of their height at each edge): the bar moves right until
    // the value keeps half a unit clear of it.
    {
        const double r1 = 12 * w.m_schedule[0].diameter, vy = y7 + b.d1 * cs + u, m = 0.15 * u;
        const double radiusX = s.x0 + r1 + 2 * u,
                     radiusEnd = s.x0 + r1 + 8 * u + zum::rebar_drawing::TextRunTrueType(Num(r1), 3 * u);
        const double valueEnd = x7 - 2 * u + zum::rebar_drawing::TextRunTrueType(Num(b.d1), 3 * u);
        if (vy + m < s.yTop - 2 * u - m && s.yTop - 5 * u + m < vy + 3 * u - m && x7 - 2 * u + m < radiusEnd - m &&
            radiusX + m < valueEnd - m)
            x7 = radiusEnd + 2.5 * u;
    }
    // Under a row of corner bars hung lower than usual (a small scale) the
    // upper hook's value keeps half a unit under that row.
    const CornerRow corners = TopCornerRow();
    if (corners.lowered && x7 - 2 * u < corners.right && corners.left < x7 + b.d2 * cs)
        y7 = std::min(y7, corners.bottom - 4.5 * u - b.d1 * cs);
    const double p0x = x7 + b.d1 * sn, p0y = y7 + b.d1 * cs;
    const double p2x = x7 + b.d2 * cs, p2y = y7 - b.d2 * sn;
    const double p3x = p2x + b.d1 * sn, p3y = p2y + b.d1 * cs;
    Bar4({{p0x, p0y}, {x7, y7}, {p2x, p2y}, {p3x, p3y}});
    // The hook's value right of the lower hook; where a long haunch brings
    // that end down into N3's row and the value would run into what N3
    // drew (its crank's length), it stands left of the hook's tip, a unit
    // over the bar.
    const double hookRun = zum::rebar_drawing::TextRunTrueType(Num(b.d1), 3 * u);
    double hx = p3x + 1.5 * u, hy = p3y - u;
    if (!RowClear(hx, hy, hookRun, before)) {
        hx = p3x - 1.5 * u - hookRun;
        hy = y7 - (hx - x7) * sn / cs + u;
    }
    DimTwice(hx, hy, x7 - 2 * u, p0y + u, b.d1);
    const double mx = x7 + b.d2 * cs / 2, my = y7 - b.d2 * sn / 2;
    const double kx = mx - 18 * u * cs - 5 * u * sn, ky = my + 18 * u * sn - 5 * u * cs;
    const double fx = kx + 9 * u * cs, fy = ky - 9 * u * sn;
    Text(kx, ky, b.shown, -30);
    Text(fx, fy, StrFormat("Ф%.0lf", b.d), -30);
    Text(fx + 12 * u * cs - 2 * u, fy + u - 11 * u * sn, StrFormat("L=%.0lf", b.single), -30);
    Dim(mx - 4 * u * cs + 2 * u * sn, my + 1.5 * u * cs + 4 * u * sn, b.d2, -30);
}

void BarSketches::BottomHaunch(const SketchBar& b) {
    const double AX = s.x0 + std::max(0.12 * s.Lp, 14 * u);
    const double AY = s.yB + 3 * u + (s.y3 - s.yB - 0.707 * b.d2) / 2;
    const double p2x = AX + 0.707 * b.d2, p2y = AY + 0.707 * b.d2;
    const double p3x = p2x - 0.707 * b.d1, p3y = p2y + 0.707 * b.d1;
    Bar4({{AX - 0.707 * b.d1, AY + 0.707 * b.d1}, {AX, AY}, {p2x, p2y}, {p3x, p3y}});
    DimTwice(p3x - 2 * u, p3y + u, AX - 7.5 * u, AY, b.d1);
    const double mx = AX + 0.3535 * b.d2, my = AY + 0.3535 * b.d2;
    Text(mx - 8 * u, my - 16 * u, b.shown, 45);
    Text(mx - 2 * u, my - 10 * u, StrFormat("Ф%.0lf", b.d), 45);
    Text(mx + 4 * u, my - 4 * u, StrFormat("L=%.0lf", b.single), 45);
    Dim(mx - 5 * u, my - 1.5 * u, b.d2, 45);
}

BarSketches::CornerRow BarSketches::TopCornerRow() const {
    const double p = std::max(0.13 * s.Lp, 18 * u);
    const double AY = s.longFrame ? s.yTop - 20 * u - s.g / 4 : s.yTop - 15 * u;
    // The row of N8 to N11 with their values, from the upper hook's value
    // (6 units over the bars' tops) to the label under the longest bar, and
    // from left of N11's lower end to right of N8's upper end.
    double left = 1e300, right = -1e300, longest = 0;
    for (int k = 0; k < 4; ++k) {
        const double d2 = w.m_schedule[8 + k].dims[1], AX = s.x0 + 0.9 * s.Lp - k * p;
        left = std::min(left, AX - 0.707 * d2 - 4 * u);
        right = std::max(right, AX + std::max(4 * u, 9 * u - 0.3535 * d2));
        longest = std::max(longest, d2);
    }
    // The hooks' values under N1's legs.
    const BarScheduleRow& n1 = w.m_schedule[0];
    const std::string hook = Num(n1.dims[0]);
    const double h = 3 * u, hookRun = zum::rebar_drawing::TextRunTrueType(hook, h);
    const double valueY = s.yTop - 12 * n1.diameter - n1.dims[1] - 4.5 * u;
    const bool reaches = left < s.x0 - 2 * u + hookRun || right > s.xR - 3 * u;
    const bool meets = AY - 0.707 * longest - 10 * u < valueY + h && valueY < AY + 6 * u;
    // At a small scale (1:125 and less) the spacing of 18 units spreads the
    // row over N1's legs, short on the sheet there: where the row meets the
    // values under the legs' ends, it hangs with its top half a unit under
    // them.
    if (!(reaches && meets)) return {AY, false, left, right, AY - 0.707 * longest - 10 * u};
    const double lowered = valueY - 6.5 * u;
    return {lowered, true, left, right, lowered - 0.707 * longest - 10 * u};
}

void BarSketches::TopCorner45(const SketchBar& b, int k) {
    const double p = std::max(0.13 * s.Lp, 18 * u);
    const double AX = s.x0 + 0.9 * s.Lp - k * p;
    const double AY = TopCornerRow().y;
    const double p2x = AX - 0.707 * b.d2, p2y = AY - 0.707 * b.d2;
    Bar4({{AX - u, AY + u}, {AX, AY}, {p2x, p2y}, {p2x - u, p2y + u}});
    // The hook length below the lower end, then at the upper end.
    DimTwice(p2x - u - 1.5 * u, p2y + u - 6 * u, AX + 1.5 * u, AY + 1.5 * u, b.d1, 45);
    const double mx = AX - 0.3535 * b.d2, my = AY - 0.3535 * b.d2;
    Text(mx - 2 * u, my - 9.5 * u, b.shown, 45);
    Text(mx + 4.3 * u, my - 3.2 * u, StrFormat("Ф%.0lf", b.d), 45);
    Dim(mx - 4 * u, my - 2 * u, b.d2, 45);
}

double BarSketches::BottomCornerRow() const {
    const double p = std::max(0.13 * s.Lp, 18 * u);
    const double AY = s.yB + 18 * u;
    const double h = 3 * u;
    // The row of N13 to N15 with their values, from the lower hook's value
    // under N13's lower end to the label left of the longest bar.
    double left = 1e300, right = -1e300;
    for (int k = 0; k < 3; ++k) {
        const double d2 = w.m_schedule[13 + k].dims[1], AX = s.x0 + 0.86 * s.Lp - k * p;
        left = std::min(left, AX - 0.707 * d2 - 10 * u);
        right = std::max(right, AX + 6 * u);
    }
    const std::string hook = Num(w.m_schedule[13].dims[0]);
    double below = 1.5 * u + 0.707 * zum::rebar_drawing::TextRunTrueType(hook, h);
    // A bar short on the sheet (1:200) hangs its diameter, turned down
    // beside the bar's middle, lower than that value.
    double diameterBelow = 0;
    for (int k = 0; k < 3; ++k) {
        const BarScheduleRow& bar = w.m_schedule[13 + k];
        const std::string diameter = StrFormat("Ф%d", bar.diameter);
        diameterBelow = std::max(diameterBelow, 4 * u + 0.707 * WidestRun(diameter, h) - 0.3535 * bar.dims[1]);
    }
    // The hooks' values over N5's legs.
    const BarScheduleRow& n5 = w.m_schedule[4];
    const double valueRun = zum::rebar_drawing::TextRunTrueType(Num(n5.dims[0]), h);
    const double valueY = s.yB + 12 * n5.diameter + n5.dims[1] + 1.5 * u;
    const bool reaches = left < s.x0 - 2 * u + valueRun || right > s.xR - 2.5 * u;
    below = std::max(below, diameterBelow);
    const bool meets = AY - below < valueY + h;
    // At a small scale (1:150 and less) the spacing of 18 units spreads the
    // row over N5's legs, short on the sheet there: where the row meets the
    // values over the legs' ends, it rises until its lower hook's value,
    // and the diameters of bars short on the sheet, keep half a unit over
    // them.
    return reaches && meets ? valueY + h + 0.5 * u + below : AY;
}

void BarSketches::BottomCorner45(const SketchBar& b, int k) {
    const double p = std::max(0.13 * s.Lp, 18 * u);
    const double AX = s.x0 + 0.86 * s.Lp - k * p;
    const double AY = BottomCornerRow();
    const double p2x = AX - 0.707 * b.d2, p2y = AY + 0.707 * b.d2;
    const double p3x = p2x + u, p3y = p2y + u;
    Bar4({{AX + u, AY + u}, {AX, AY}, {p2x, p2y}, {p3x, p3y}});
    DimTwice(p3x - 6 * u, p3y + 4 * u, AX + 1.5 * u, AY - 1.5 * u, b.d1, -45);
    const double mx = AX - 0.3535 * b.d2, my = AY + 0.3535 * b.d2;
    Text(mx - 9.5 * u, my + 2 * u, b.shown, -45);
    Text(mx - 3.5 * u, my - 4 * u, StrFormat("Ф%.0lf", b.d), -45);
    Dim(mx - 2 * u, my + 4.5 * u, b.d2, -45);
}

// The place of a corner bar within its family, from the family's first mark:
// N8 to N11 from 8, N13 to N15 from 13; -1 for a mark outside the family.
int CornerPlace(const std::string& mark, int first, int last) {
    const ValueRange family{static_cast<double>(first), static_cast<double>(last)};
    int number = 0;
    return BarMarkNumber(mark, 'N', family, number) ? number - first : -1;
}

void BarSketches::Draw(const SketchBar& b, bool auxiliary) {
    const std::string& m = b.mark;
    if (!auxiliary) {
        if (m == "N16" || m == "N17" || m == "N18") return;   // stirrups: the stirrup detail shows them
        if (m == " N1") return TopCornerFull(b, s.yTop);
        if (m == " N2") return Straight(b, s.y2);
        if (m == " N5") return BottomCornerFull(b, s.yB);
        // The cranked wall bar stands right of the section, its long leg's
        // value (3 units left of the bar's bend) a unit clear of the
        // section's height value, which stands 22 to 25 units right of the
        // frame (wide wall bar axes brought the bar over it).
        if (m == " N6" || m == " N61")
            return Wall(b, b.d3 == 0 ? s.xN6 : std::max(144 * u + s.Lp, s.x0 + w.m_L + 33 * u), s.yW);
        if (m == "N19") return Distribution(b, 45 * u);
        if (m == "N20") return Distribution(b, 65 * u);
        if (m == "N21") return Distribution(b, 85 * u);
        if (m == " N3") return Cranked(b, s.y1, false, false);
        if (m == " N4") return Cranked(b, s.y3, true, false);
        if (m == " N7") return Haunch(b);
        if (m == "N12") return BottomHaunch(b);
        if (m == "N13" || m == "N14" || m == "N15") return BottomCorner45(b, CornerPlace(m, 13, 15));
        // The top corners N8 to N11 are what is left of the first 22 rows.
        const int top = CornerPlace(m, 8, 11);
        if (top >= 0) TopCorner45(b, top);
        return;
    }
    if (m == "G25") return Cranked(b, s.yG25, false, true);
    if (m == "G29") return Cranked(b, s.yG29, true, true);
    if (m == "G22") return TopCornerSingle(b, s.xG, s.yG22);
    if (m == "G23") return HooksUp(b, s.x0, s.yG23);
    if (m == "G27") return HooksUp(b, s.x0, s.yG27);
    if (m == "G24") return HooksDown(b, s.yG24, false);
    if (m == "G28") return HooksDown(b, s.yG28, true);
    if (m == "G26") return BottomCornerSingle(b, s.xG, 21 * u);
    if (m == "G30") return Wall(b, s.xG30, s.yW);
    if (m == "G31") return Wall(b, s.xG31, s.yW);
    if (m == "G32") return Wall(b, s.xG32, 20 * u);
    return TopCornerFull(b, s.yTop);
}

SketchBar BarOfRow(const BarScheduleRow& row, const std::string& shown) {
    SketchBar b;
    b.mark = row.mark;
    b.shown = shown;
    b.d1 = row.dims[0];
    b.d2 = row.dims[1];
    b.d3 = row.dims[2];
    b.d4 = row.dims[3];
    b.d = row.diameter;
    b.single = row.length;
    b.count = row.count;
    b.r = 12 * b.d;
    return b;
}

}  // namespace

BarRowRoom1 BarRowRoomOf1(const CRebarDrawing& w, double Hs, double Lp) {
    BarRowRoom1 r;
    const double u = w.m_scale;
    const double D1 = w.m_D1, D2 = w.m_D2, B1 = w.m_B1, B3 = w.m_B3, H = w.m_H;
    auto f = [&w](int mark) { return w.AuxBarPresent(mark) ? 1.0 : 0.0; };
    const double e23 = 11 * u * f(23), e24 = 11 * u * f(24), e27 = 11 * u * f(27), e28 = 11 * u * f(28);
    const double e25 = (20 * u + D1) * f(25), e29 = (20 * u + D2) * f(29);
    const double e22 = (11 * u + D1 + B1 + 350) * f(22), e26 = (11 * u + B3 + D2 + 350) * f(26);
    r.e22 = e22, r.e23 = e23, r.e24 = e24, r.e25 = e25, r.e26 = e26, r.e27 = e27, r.e28 = e28, r.e29 = e29;
    r.C = std::max({(16 * f(22) + 14 * f(26)) * u + e29 + e27 + e25 + e23,
                    e29 + e28 + e27 + e25 + e24 + e23, 16 * u * f(22) + e29 + e28 + e27 + e25 + e23,
                    14 * u * f(26) + e29 + e27 + e25 + e24 + e23, 2 * u + e26 + e22}) +
          10 * u;
    r.nG = std::max({f(22) + f(23) + f(25) + f(26) + f(27) + f(29), f(23) + f(24) + f(25) + f(27) + f(28) + f(29),
                     f(22) + f(23) + f(25) + f(27) + f(28) + f(29), f(23) + f(24) + f(25) + f(26) + f(27) + f(29)});
    r.hA = 24 * u + D1 + B1 + 250, r.hB = 12 * u + D1, r.hC = 10 * u + D2, r.hD = 24 * u + B3 + D2 + 250;
    // The bottom haunch bar N12 rises as far as it reaches from the corner
    // (E, as the bar computation takes it) between the rows of N4 and N5,
    // and needs 16 units more for its hooks and labels: a thick wall makes
    // that row as tall (a wall of 3000 ran N12 through N4's row and the
    // section's chain).
    const zum::rebar_drawing::BarAxisDistances axes =
        w.BarAxes(std::sin(w.m_AF * zum::core::kRadPerDegreePi4), zum::rebar_drawing::kBarAxesOneTwoSpans);
    const double haunchBarRow = w.m_H1 + B3 + D2 - axes.wall - 2.5 * axes.inner + 16 * u;
    r.haunchBarRow = haunchBarRow > r.hD;
    r.hD = std::max(r.hD, haunchBarRow);
    r.margin = Hs < 430 * u ? 44 * u : 58 * u;
    const double F = Hs - (r.hA + r.hB + r.hC + r.hD + r.margin) - (82 * u + H) - r.C;
    r.longFrame = 0.6 * Lp >= 90 * u;
    r.g = r.longFrame ? F / (r.nG + 6) : F / (r.nG + 8);
    return r;
}

void CRebarDrawing::DrawFrameBars1() {
    m_layer = "C";
    if (!TakeFrameAxes()) return;

    SheetRows s;
    const double u = m_scale;
    s.u = u;
    const double Hs = m_sheetHeight;
    const double H = m_H;
    s.Lp = m_L - 2 * m_aWall;
    s.x0 = 105 * u;
    m_sheetWidth = s.x0;
    s.xR = s.x0 + s.Lp;
    m_refX = s.xR;
    s.xM = s.x0 + s.Lp / 2;

    // The auxiliary bars take a column of rows at the foot and at the head
    // of the sheet; their room decides the gaps between the main bar rows.
    auto f = [this](int mark) { return AuxBarPresent(mark) ? 1.0 : 0.0; };
    const BarRowRoom1 room = BarRowRoomOf1(*this, Hs, s.Lp);
    const double e23 = room.e23, e24 = room.e24, e27 = room.e27, e28 = room.e28;
    const double e25 = room.e25, e29 = room.e29;
    const double C = room.C, nG = room.nG;
    const double hA = room.hA, hB = room.hB, hC = room.hC, hD = room.hD;
    const double margin = room.margin;
    s.yTop = Hs - margin;
    s.longFrame = room.longFrame;
    s.g = room.g;
    const double g = s.g;
    s.y1 = s.longFrame ? s.yTop - hA - g : s.yTop - hA - 2 * g;
    s.yB = Hs - (hA + hB + hC + hD + margin) - (s.longFrame ? 4 * g : 6 * g);
    s.y2 = s.y1 - hB - g;
    s.y3 = s.y2 - hC - g;
    s.yS = s.yB - 34 * u - g;
    const double cT = nG * g + C;
    s.yW = s.yS - H + 2 * m_aOuter;
    s.yG24 = cT;
    if (!AuxBarPresent(22)) {
        s.yG23 = cT - e24 - f(24) * g;
        s.yG25 = s.yG23 - e23 - f(23) * g - 9 * u;
    } else {
        s.yG22 = cT;
        s.yG23 = cT - 5 * u - e23 - g;
        s.yG25 = cT - 25 * u - e23 - f(23) * g - g;
    }
    s.yG28 = 10 * u + e28 + g;
    if (!AuxBarPresent(26)) {
        s.yG27 = 10 * u + (f(28) + 1) * g + e28 + e27;
        s.yG29 = 30 * u + (f(28) + f(27) + 1) * g + e28 + e27;
    } else {
        s.yG27 = 24 * u + e27 + g;
        s.yG29 = 44 * u + (f(27) + 1) * g + e27;
    }
    s.xG = e29 + e27 + e25 + e23 > 0 ? s.x0 - 10 * u : s.x0;
    switch (static_cast<int>(f(30) + f(31))) {
        case 0:
            s.xN6 = 49 * u;
            s.xG32 = 55 * u;
            break;
        case 1:
            s.xG30 = s.xG31 = 39 * u;
            s.xN6 = 59 * u;
            s.xG32 = 49 * u;
            break;
        default:
            s.xG30 = 35 * u;
            s.xG31 = 49 * u;
            s.xN6 = 63 * u;
            s.xG32 = 42 * u;
            break;
    }

    m_fileName = platform::StrFormat("%dHYB.NST", g_spanCount);
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write)) std::fprintf(m_file, "%lf", s.yS);
    if (!CloseWorkFile()) return;
    m_sectionTop1 = s.yS;

    m_plineWidth = 0.7 * u;
    m_textHeight = 3 * u;
    BarSketches sketches(*this, s);
    for (int i = 0; i < 22 && i < m_rowCount; ++i) sketches.Draw(BarOfRow(m_schedule[i], m_schedule[i].mark), false);

    // The auxiliary bars of the design, numbered on from N22.
    std::vector<std::string> words;
    AuxBarWords(words);
    for (size_t k = 0; k < words.size(); ++k) {
        const std::string& word = words[k];
        if (word.size() < 3 || !std::isdigit(static_cast<unsigned char>(word[1])) ||
            !std::isdigit(static_cast<unsigned char>(word[2])))
            continue;
        const int nn = (word[1] - '0') * 10 + (word[2] - '0');
        // A line that names no auxiliary row of the schedule uses up its number only.
        if (nn < 22 || nn >= m_rowCount) continue;
        m_textHeight = 3 * u;
        sketches.Draw(BarOfRow(m_schedule[nn], platform::StrFormat("N%d", 22 + static_cast<int>(k))), true);
    }

    // Caption with its underline.
    m_textHeight = 7 * u;
    m_textAngle = 0;
    const double ty = Hs < 430 * u ? Hs - 27 * u : Hs - 40 * u;
    TextAt(s.xM - 40 * u, ty, "钢筋及框架结构配筋图");
    m_plineWidth = 0.75 * u;
    WritePolyline({{s.xM - 41 * u, ty - 2 * u}, {s.xM + 39 * u, ty - 2 * u}}, Code(PolylineFlag::Closed), m_plineWidth,
                  "C", Code(Colour::ByLayer));
    m_x = s.xM + 37 * u;
    m_y = ty - 4 * u;
    m_x2 = s.xM - 38 * u;
    m_y2 = ty - 4 * u;
    WriteLine(m_x, m_y, m_x2, m_y2, "X", Code(Colour::White));
}
