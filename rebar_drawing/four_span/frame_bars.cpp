// The single-bar drawings of the four-span structure drawing: every main
// bar of the schedule but the ties drawn by itself with its dimensions,
// bends and label, then the chosen auxiliary bars, a break mark at the
// right end of the drawn part of the frame and the caption. The slab main
// bars N1 to N8 stand at their true places along the frame, one row each,
// so that together they show the left part of the frame up to the middle
// of the third span.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "platform/format.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/four_span/frame_bars4.h"

using zum::core::Bend45Arc;
using zum::core::kBulgeEighthArc;
using zum::core::kBulgeQuarterArc;
using zum::core::kRightAnglePi4;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::TextRunTrueType;

void CRebarDrawing::DrawFrameBars4() {
    const double u = m_scale;
    m_plineWidth = 0.6 * u;

    TakeFrameGeometry4();
    if (!m_workFault.empty()) return;
    if (!TakeSheetLayout4()) return;
    {
        std::vector<ReadField> fields;
        for (double& g : m_bendOffsets) fields.emplace_back(g, read_ranges::kAuxBends4);
        if (!TakeWorkValues("4G31.NST", {fields})) return;
    }

    // Columns along the frame, 120 units right of the side wall's face, or
    // further right clear of the loop N9'.
    const double column = 120 * u + WallLoopShift4();
    m_sheetWidth = m_aWall + column;
    m_detailMidWallX = m_L1 + column;
    m_detailCentreWallX = m_L / 2 + column;
    m_detailMidSpanX = m_detailCentreWallX - m_L2 / 2;
    m_detailRightX = (m_L + m_L2) / 2 + column;
    m_bulge45 = kBulgeEighthArc;
    m_layer = "C";
    m_textHeight = 2.5 * u;

    FrameBars4 bars(*this);
    for (int i = 1; i <= 29; ++i) {
        const BarScheduleRow& row = m_schedule[i];
        if (i == 28) m_n27Count = row.count;
        bars.Draw(zum::rebar_drawing::BarRowOf(row));
    }

    DrawExtraBars4();

    // The break mark at the right end of the drawn part.
    const std::array<double, 8>& Y = m_detailRowY;
    const double xE = m_detailRightX;
    const double ym = Y[2] - ((Y[2] - Y[3]) + m_topLayerGap) / 2;
    bars.Lines({{xE, Y[0] + 5 * u},
                {xE, ym + 5 * u},
                {xE + 3.5 * u, ym + 3.5 * u},
                {xE - 3.5 * u, ym - 3.5 * u},
                {xE, ym - 5 * u},
                {xE, Y[7] - 5 * u}});

    DrawFrameBarsCaption(m_L / 4, m_plineWidth);
}

FrameBars4::FrameBars4(CRebarDrawing& drawing) : BarSketch4(drawing) {
    x0 = w.m_sheetWidth;
    xL1 = w.m_detailMidWallX;
    xC = w.m_detailCentreWallX;
    xM2 = w.m_detailMidSpanX;
    xE = w.m_detailRightX;
    const std::array<double, 8>& Y = w.m_detailRowY;
    Y0 = Y[0], Y1 = Y[1], Y2 = Y[2], Y3 = Y[3], Y4 = Y[4], Y5 = Y[5], Y6 = Y[6], Y7 = Y[7];
    const std::array<double, 10>& G = w.m_bendOffsets;
    G1 = G[0], G2 = G[1], G3 = G[2], G4 = G[3], G5 = G[4], G6 = G[5], G7 = G[6], G8 = G[7], G9 = G[8], G10 = G[9];
    m_cornerX = 0;
}

void FrameBars4::Draw(const zum::rebar_drawing::BarRow& bar) {
    m_bar = bar;
    const std::string& mark = bar.mark;
    m_mark = mark;
    d = bar.diameter;
    Ls = bar.length;
    const std::array<double, 12>& D = bar.dims;
    D0 = D[0], D1 = D[1], D2 = D[2], D3 = D[3], D4 = D[4], D5 = D[5], D6 = D[6];
    w.m_textAngle = 0;
    if (mark == " N1") TopCorner();
    else if (mark == " N2") TopStraight();
    else if (mark == " N3") BentN3();
    else if (mark == " N4") BentN4();
    else if (mark == " N5") BentN5();
    else if (mark == " N6") BentN6();
    else if (mark == " N7") BentN7();
    else if (mark == " N8") BottomCorner();
    else if (mark == " N9") WallN9();
    else if (mark == "N91") LoopN91();
    else if (mark == "N10") HaunchN10();
    else if (mark == "N11") HaunchN11();
    else if (mark == "N12") Boss(false);
    else if (mark == "N13") Boss(true);
    else if (mark == "N14") CornerN14();
    else if (mark == "N15") CornerN15();
    else if (mark == "N16") CornerN16(false);
    else if (mark == "N17") CornerN16(true);
    else if (mark == "N18" || mark == "N19" || mark == "N20") CornerN18(mark);
    else if (mark == "N26") Distribution(mark, 33.4 * u);
    else if (mark == "N27") Distribution(mark, 44.7 * u);
    else if (mark == "N28") Distribution(mark, 56.7 * u);
}

// N1: a foot, the side-wall leg, a 90-degree corner and the top run.
void FrameBars4::TopCorner() {
    const double r = 12 * d;
    Start({x0 + D0, Y0 - r - D1});
    To({x0, Y0 - r - D1});
    To({x0, Y0 - r});
    To({x0 + r, Y0}, -kBulgeQuarterArc);
    RunTo(xE);
    DrawPath();
    Lines({{x0, Y0 - r}, {x0 + r, Y0 - r}, {x0 + r, Y0}});
    Text(x0 + r + 1.5 * u, Y0 - 4.5 * u, platform::StrFormat("R=%.0lf", r));
    // The leg's value reads up from half a unit over the foot's value, which
    // a short leg at a large scale brings up to it.
    const double footTop = Y0 - r - D1 - 3.7 * u + w.m_textHeight;
    const Placed leg{{x0 - 1.2 * u, std::max(Y0 - 0.6 * D1 - 8 * u, footTop + 0.5 * u)}, Num(D1), 90};
    Text(leg.at.x, leg.at.y, leg.text, leg.angle);
    // The arc's value, turned up over the corner, moves away from the leg's
    // value (up and left, square to its line), which a short leg at a small
    // drawing brings up under it.
    NumberClear({{x0 - 3.5 * u, Y0 - 4 * u}, Num(static_cast<int>(r * kRightAnglePi4)), 45},
                {-0.25 * 0.707 * u, 0.25 * 0.707 * u}, {leg});
    Number(x0 - 2 * u, Y0 - r - D1 - 3.7 * u, D0);
    Label(xL1 - 20 * u, Y0 + 1.2 * u, m_mark, 7, 2.7);
    Number(xC - 10 * u, Y0 + 1.2 * u, D2);
}

// N2: a leg standing up and the run.
void FrameBars4::TopStraight() {
    Bar({{x0, Y4 + D0}, {x0, Y4}, {xE, Y4}});
    Number(x0 - 1.2 * u, Y4 - 1.5 * u, D0, 90);
    Label(xL1 - 20 * u, Y4 + 1.2 * u, m_mark, 7.5, 2.7);
    Number(xC - 10 * u, Y4 + 1.2 * u, D1);
}

// N3: the top slab's bar bent down between the bend positions of both
// middle walls and up over the first middle wall and the central wall.
void FrameBars4::BentN3() {
    const Bend45 b(d, D2, u);
    const double a45 = Bend45Arc(d);
    Start({x0, Y3 - D0});
    To({x0, Y3});
    Run(D1);
    BendDown(b);
    Run(D3);
    BendUp(b);
    Run(D4);
    BendDown(b);
    Run(D5);
    BendUp(b);
    Run(D6);
    BendDown(b);
    RunTo(xE);
    DrawPath();

    const double v = b.v, h = b.h;
    const double xa = x0 + D1 - 3 * u;
    // The first piece's value ends half a unit before the arc's value over
    // the bend, which a short piece at a large scale brings up to it.
    const Placed first{{std::min(x0 + D1 / 2 - 4 * u, xa - 0.5 * u - RunOf(Num(D1))), Y3 + 1.2 * u}, Num(D1), 0};
    // The leg's value reads up from under the leg; where that brings it up
    // to the first piece's value (a short leg at a small drawing), it moves
    // left clear of it and of the first bend's radius under the bar.
    NumberClear({{x0 - 1.2 * u, Y3 - D0 - 1.5 * u}, Num(D0), 90}, {-0.25 * u, 0},
                {first, {{x0 + D1 - 13 * u, Y3 - 5 * u}, "R=" + Num(b.r), 0}});
    Text(first.at.x, first.at.y, first.text, first.angle);
    Number(xa, Y3 + 1.2 * u, a45);
    Number(xa + 2 * h + D3, Y3 + 1.2 * u, a45);
    Number(xa + 2 * h + D3 + D4, Y3 + 1.2 * u, a45);
    Number(xa + h + D3, Y3 - v - 3.7 * u, a45);
    Number(xa + h, Y3 - v - 3.7 * u, a45);
    // The values of the inclines down from the bends slide down them clear
    // of the arcs' values over the bends, which a small drawing brings onto
    // them.
    const Point4 down{0.25 * 0.707 * u, -0.25 * 0.707 * u};
    NumberClear({{x0 + D1 + h / 2 - 1.5 * u, Y3 - v / 2 + 3.3 * u}, Num(D2), -45}, down,
                {{{xa, Y3 + 1.2 * u}, Num(a45), 0}});
    NumberClear({{xL1 + G2 + h / 2 - 1.5 * u, Y3 - v / 2 + 3.3 * u}, Num(D2), -45}, down,
                {{{xa + 2 * h + D3 + D4, Y3 + 1.2 * u}, Num(a45), 0}});
    Number(xL1 - G3 - h / 2 - 3.3 * u, Y3 - v / 2 - 1.5 * u, D2, 45);
    Number(xC - G6 - h / 2 - 3.3 * u, Y3 - v / 2 - 1.5 * u, D2, 45);
    // The lowered piece's value drops below the arcs' values at its ends,
    // which a short piece (a long first span) brings onto it.
    NumberClear({{x0 + D1 + h + D3 / 2 - 4 * u, Y3 - v - 3.7 * u}, Num(D3), 0}, {0, -0.25 * u},
                {{{xa + h, Y3 - v - 3.7 * u}, Num(a45), 0}, {{xa + h + D3, Y3 - v - 3.7 * u}, Num(a45), 0}});
    // The label under the lowered piece starts past the run value of the
    // triangle under the raised piece before it, which a small drawing
    // brings onto it.
    const Point4 left{xL1 + G2 + 2 * u, Y3 - v - 1 * u};
    const double labelY = Y3 - v - 3.7 * u;
    Label(LabelClear(xM2 - (G6 - G2) / 2 - 18 * u, labelY, 7.5, 2.7,
                     {{{left.x - 0.5 * b.m - 3.4 * u, left.y - 3.7 * u}, Num(v), 0}}),
          labelY, m_mark, 7.5, 2.7);
    Number(xM2 - (G6 - G2) / 2 - 4 * u, Y3 - v + 1.2 * u, D5);
    // The raised piece's value stands between the arcs' values at its ends;
    // where a short piece (a small drawing) leaves no room between them, it
    // rises over them.
    NumberClear({{xL1 + (G2 - G3) / 2 - 4 * u, Y3 + 1.2 * u}, Num(D4), 0}, {0, 0.25 * u},
                {{{xa + 2 * h + D3, Y3 + 1.2 * u}, Num(a45), 0}, {{xa + 2 * h + D3 + D4, Y3 + 1.2 * u}, Num(a45), 0}});
    Number(xC - 4 * u, Y3 + 1.2 * u, D6);
    RadiusMark({xL1 - G3 - h, Y3 - v}, b.r, false, true);
    RadiusMark({x0 + D1, Y3}, b.r, true, true);
    RadiusMark({xC - G6, Y3}, b.r, true, false);
    const Point4 right{xL1 - G3 - 2 * u, Y3 - v - 1 * u};
    RightTriangle(right, b);
    // The incline's value slides down its incline clear of the arc's value
    // over the bend. The two triangles face one another under the raised
    // piece; where it is short for their rises' values (a large scale), the
    // left triangle's, read up its leg, moves down under the other's.
    const double h2 = w.m_textHeight, riseRun = RunOf(Num(v));
    const double facing = right.x + b.m + 1.2 * u, facingY = right.y + 0.5 * b.m - 1.3 * u;
    const double reading = left.x - b.m - 1.2 * u, readingY = left.y + 0.5 * b.m - 3.4 * u;
    const bool meet = facing + riseRun > reading - h2 && facing < reading && readingY + riseRun > facingY &&
                      readingY < facingY + h2;
    LeftTriangle(left, b, LeftSlopeSlide(left, b, xa + 2 * h + D3 + D4, Y3 + 1.2 * u, RunOf(Num(a45))),
                 meet ? readingY + riseRun - (facingY - 0.5 * u) : 0);
}

// N4: the bottom slab's bar bent up between the bend positions and down
// under the first middle wall and the central wall.
void FrameBars4::BentN4() {
    const Bend45 b(d, D2, u);
    const double a45 = Bend45Arc(d);
    const double t2 = w.m_bottomLayerGap;
    Start({x0, Y5 + D0});
    To({x0, Y5});
    Run(D1);
    BendUp(b);
    Run(D3);
    BendDown(b);
    Run(D4);
    BendUp(b);
    Run(D5);
    BendDown(b);
    Run(D6);
    BendUp(b);
    RunTo(xE);
    DrawPath();

    const double v = b.v, h = b.h;
    // The first piece's value moves left along its row clear of the first
    // incline's value, which a short piece at a small drawing brings onto it.
    const Placed first = PlaceClear({{x0 + D1 / 2 - 4 * u, Y5 + 1.2 * u}, Num(D1), 0}, {-0.25 * u, 0},
                                    {{{x0 + D1 + h / 2 - 3.3 * u, Y5 + v / 2 - 1.5 * u}, Num(D2), 45}});
    // The leg's value reads up beside the leg from under the bar; where that
    // brings it up to the first piece's value (a short leg at a small
    // drawing), it moves down clear of it.
    NumberClear({{x0 - 1.2 * u, Y5 - 1.5 * u}, Num(D0), 90}, {0, -0.25 * u}, {first});
    Text(first.at.x, first.at.y, first.text, first.angle);
    Number(x0 + D1 + h / 2 - 3.3 * u, Y5 + v / 2 - 1.5 * u, D2, 45);
    Number(xL1 + G8 + h / 2 - 3.3 * u, Y5 + v / 2 - 1.5 * u, D2, 45);
    Number(xL1 - G8 - h / 2 - 1.5 * u, Y5 + v / 2 + 3.3 * u, D2, -45);
    Number(xC - G9 - h / 2 - 1.5 * u, Y5 + v / 2 + 3.3 * u, D2, -45);
    Number(x0 + D1 - 2 * u, Y5 - 3.7 * u, a45);
    // The arc's value under the bend down to the lowered piece moves left
    // along its row clear of the rise of the triangle beside it, which a
    // small drawing brings onto it, and of the lowered piece's value.
    const Point4 right{xL1 + G8 + h - 2 * u, Y5 - 1 * u};
    const Placed arcUnder = PlaceClear({{xL1 + G8 - 2 * u, Y5 - 3.7 * u}, Num(a45), 0}, {-0.25 * u, 0},
                                       {{{right.x + 0.5 * b.m - 3.4 * u, right.y - 3.7 * u}, Num(v), 0},
                                        {{xL1 - 6 * u, Y5 - 3.7 * u}, Num(D4), 0}});
    Text(arcUnder.at.x, arcUnder.at.y, arcUnder.text, arcUnder.angle);
    Number(x0 + D1 + h - 3 * u, Y5 + v + 1.2 * u, a45);
    Number(xL1 + G8 + h - 3 * u, Y5 + v + 1.2 * u, a45);
    {
        // The raised piece's value under it starts half a unit past the rise
        // of the bend's triangle beside it, which a large scale brings to it.
        const double h2 = w.m_textHeight, m = b.m;
        const Point4 rise{xL1 + G8 + h - 2 * u + m + 1.2 * u, Y5 - 1 * u + 0.5 * m - 1.3 * u};
        const double riseEnd = rise.x + RunOf(Num(v));
        double x = xM2 - t2 / 2 - 4 * u;
        const double y = Y5 + v - 3.7 * u;
        if (std::abs(y - rise.y) < h2 && x < riseEnd + 0.5 * u && x + RunOf(Num(D5)) > rise.x) x = riseEnd + 0.5 * u;
        Number(x, y, D5);
    }
    {
        // The label stands on the raised piece over the central wall; a wide
        // first middle wall brings the bend's arc value under it, and the
        // label then starts a unit past that value.
        const double h2 = w.m_textHeight, arcX = xL1 + G8 + h - 3 * u;
        const double arcEnd = arcX + TextRunTrueType(Num(a45), h2);
        double x = xM2 - t2 / 2 - 18 * u;
        const double length =
            10.2 * u + TextRunTrueType(platform::StrFormat("%.0lf   L=%.0lf", m_bar.diameter, m_bar.length), h2);
        if (x < arcEnd + 0.5 * u && x + length > arcX - 0.5 * u) x = arcEnd + u;
        // The incline's value of the bend at the right end falls to the
        // right from S, its left edge rising at 45 degrees. A label that
        // reaches that edge moves left clear of it where the arc's value
        // leaves room, else it stands half a unit over the value.
        double y = Y5 + v + 1.2 * u;
        const Point4 s{xC - G9 - h / 2 - 1.5 * u, Y5 + v / 2 + 3.3 * u};
        const double edge = s.x + (y - s.y), room = 0.5 * u;
        if (x + length + room > edge && s.y + 0.707 * h2 > y - room) {
            const double back = edge - room - length;
            if (back >= arcEnd + room || back + length <= arcX - room)
                x = back;
            else
                y = s.y + 0.707 * h2 + room;
        }
        Label(x, y, m_mark, 7.5, 2.7);
    }
    {
        // The raised piece's value stands at its middle, or half a unit past
        // the arc's value before it, which a short piece brings up to it.
        const double arcEnd = x0 + D1 + h - 3 * u + RunOf(Num(a45));
        Number(std::max(x0 + D1 + h + D3 / 2 - 2 * u, arcEnd + 0.5 * u), Y5 + v + 1.2 * u, D3);
    }
    Number(xL1 - 6 * u, Y5 - 3.7 * u, D4);
    Number(xC - 4 * u, Y5 - 3.7 * u, D6);
    RadiusMark({x0 + D1 + h, Y5 + v}, b.r, true, false);
    RadiusMark({xC - G9, Y5}, b.r, false, false);
    // The radius over the lowered piece rises clear of the bend's incline
    // value at its right end, which a small drawing brings onto it.
    RadiusMark({xL1 - G8, Y5}, b.r, false, false, {0, 0.25 * u},
               {{{xL1 + G8 + h / 2 - 3.3 * u, Y5 + v / 2 - 1.5 * u}, Num(D2), 45}});
    // The incline's value slides along its incline clear of the bend's
    // incline value beside it, which a small drawing brings onto it, and of
    // the radius under the raised piece, which a short piece brings onto it.
    const Point4 down{xL1 - G8 - h + 2 * u, Y5};
    LeftTriangle(down, b,
                 LeftSlopeClear(down, b,
                                {{{xL1 - G8 - h / 2 - 1.5 * u, Y5 + v / 2 + 3.3 * u}, Num(D2), -45},
                                 {{x0 + D1 + h + 1.2 * u, Y5 + v - 5 * u}, "R=" + Num(b.r), 0}}));
    // The incline's value slides along its incline clear of the arcs' values
    // under and over the bend, which a small drawing brings onto it.
    const std::vector<Placed> near = {arcUnder,
                                      {{xL1 + G8 + h - 3 * u, Y5 + v + 1.2 * u}, Num(a45), 0},
                                      {{xL1 + G8 + h / 2 - 3.3 * u, Y5 + v / 2 - 1.5 * u}, Num(D2), 45}};
    RightTriangle(right, b, RightSlopeClear(right, b, near));
}

// N5: the top slab's bar up over the first middle wall and the central wall.
void FrameBars4::BentN5() {
    const Bend45 b(d, D2, u);
    const double a45 = Bend45Arc(d);
    const double t1 = w.m_topLayerGap;
    Start({x0, Y2 + D0});
    To({x0, Y2});
    Run(D1);
    BendUp(b);
    Run(D3);
    BendDown(b);
    Run(D4);
    BendUp(b);
    Run(D5);
    BendDown(b);
    RunTo(xE);
    DrawPath();

    const double v = b.v, h = b.h;
    Number(x0 - 1.2 * u, Y2 - 1.5 * u, D0, 90);
    Number(x0 + D1 / 2 - 4 * u, Y2 - 3.7 * u, D1);
    Number(x0 + D1 - 2 * u, Y2 - 3.7 * u, a45);
    Number(xL1 - G1 - 2 * u, Y2 + v + 1.2 * u, a45);
    const double arcEnd = xC - G6 - 2 * u + RunOf(Num(a45));
    Number(xC - G6 - 2 * u, Y2 + v + 1.2 * u, a45);
    Number(x0 + D1 + h / 2 - 3.3 * u, Y2 + v / 2 - 1.5 * u, D2, 45);
    Number(xC - G6 - h / 2 - 3.3 * u, Y2 + v / 2 - 1.5 * u, D2, 45);
    // The incline's value of the triangle under the bend down slides along
    // its incline clear of the bend's incline value over it, which a small
    // drawing brings onto it; where it finds no such place, the bend's value
    // moves down its incline clear of it.
    const Point4 left{xL1 + G2 + 2 * u, Y2};
    const Placed incline{{xL1 + G2 + h / 2 - 1.5 * u, Y2 + v / 2 + 3.3 * u}, Num(D2), -45};
    const double slide = LeftSlopeClear(left, b, {incline, {{xL1 + (G2 - G1) / 2 - 2 * u, Y2 + v + 1.2 * u}, Num(D3), 0}});
    NumberClear(incline, {0.25 * 0.707 * u, -0.25 * 0.707 * u}, {LeftSlopeValue(left, b, slide)});
    // The label under the lowered piece starts past the run value of the
    // triangle under the raised piece before it, which a small drawing
    // brings onto it.
    Label(LabelClear(xM2 + t1 / 2 - 18 * u, Y2 - 3.7 * u, 7.5, 2.7,
                     {{{left.x - 0.5 * b.m - 3.4 * u, left.y - 3.7 * u}, Num(v), 0}}),
          Y2 - 3.7 * u, m_mark, 7.5, 2.7);
    Number(xM2 + t1 / 2 - 4 * u, Y2 + 1.2 * u, D4);
    Number(xL1 + (G2 - G1) / 2 - 2 * u, Y2 + v + 1.2 * u, D3);
    // The raised piece's value starts half a unit past the arc's value
    // before it where a short piece at a large scale brings the two together.
    Number(xC - 4 * u < arcEnd ? arcEnd + 0.5 * u : xC - 4 * u, Y2 + v + 1.2 * u, D5);
    RadiusMark({x0 + D1, Y2}, b.r, false, true);
    RadiusMark({xC - G6, Y2 + v}, b.r, true, false);
    LeftTriangle(left, b, slide);
}

// N6: the bottom slab's bar up between the first middle wall's bend and
// the central wall's.
void FrameBars4::BentN6() {
    const Bend45 b(d, D2, u);
    const double a45 = Bend45Arc(d);
    const double t2 = w.m_bottomLayerGap;
    Start({x0, Y6 - D0});
    To({x0, Y6});
    Run(D1);
    BendUp(b);
    Run(D3);
    BendDown(b);
    Run(D4);
    BendUp(b);
    RunTo(xE);
    DrawPath();

    const double v = b.v, h = b.h;
    m_n6LegEnd = Y6 - D0;
    Number(x0 - 1.2 * u, Y6 - D0 - 1.5 * u, D0, 90);
    Number(x0 + D1 / 2 - 6 * u, Y6 - 3.7 * u, D1);
    const double xa = xL1 + G7 - 3 * u;
    Number(xa, Y6 - 3.7 * u, a45);
    Number(xa + 2 * h + D3, Y6 - 3.7 * u, a45);
    Number(xa + h + D3, Y6 + v + 1.2 * u, a45);
    Label(x0 + D1 / 2 - 18 * u, Y6 + 1.2 * u, m_mark, 7.5, 2.7);
    Number(xL1 + G7 + h / 2 - 3.3 * u, Y6 + v / 2 - 1.5 * u, D2, 45);
    // The incline's value down from the bend slides down its incline clear
    // of the arc's value over the bend, which a small drawing brings onto it,
    // and of the radius at its foot.
    const Placed arc{{xa + h + D3, Y6 + v + 1.2 * u}, Num(a45), 0};
    const Placed incline =
        PlaceClear({{xC - G10 - h / 2 - 1.5 * u, Y6 + v / 2 + 3.3 * u}, Num(D2), -45},
                   {0.25 * 0.707 * u, -0.25 * 0.707 * u},
                   {arc, {{xC - G10 + 1.2 * u, Y6 + 2.5 * u}, platform::StrFormat("R=%.0lf", b.r), 0}});
    Text(incline.at.x, incline.at.y, incline.text, incline.angle);
    Number(xM2 + t2 / 2 - 6 * u, Y6 + v + 1.2 * u, D3);
    Number(xC - 2 * u, Y6 - 3.7 * u, D4);
    RadiusMark({xC - G10, Y6}, b.r, false, false);
    RadiusMark({xL1 + G7 + h, Y6 + v}, b.r, true, false);
    // The incline's value slides along its incline clear of the arc's value
    // over the bend and of the bend's incline value, which a small drawing
    // brings onto it.
    const Point4 left{xC - G10 - h + 2 * u, Y6 - 1 * u};
    const std::vector<Placed> near = {arc, incline};
    LeftTriangle(left, b, LeftSlopeClear(left, b, near));
}

// N7: the top slab's bar down between the first middle wall's bend and the
// central wall's.
void FrameBars4::BentN7() {
    const Bend45 b(d, D2, u);
    const double a45 = Bend45Arc(d);
    Start({x0, Y1 - D0});
    To({x0, Y1});
    Run(D1);
    BendDown(b);
    Run(D3);
    BendUp(b);
    Run(D4);
    BendDown(b);
    RunTo(xE);
    DrawPath();

    const double v = b.v, h = b.h;
    Number(x0 - 1.2 * u, Y1 - D0 - 1.5 * u, D0, 90);
    Number(x0 + D1 / 2 - 4 * u, Y1 - 3.7 * u, D1);
    Label(x0 + D1 / 2 - 18 * u, Y1 + 1.2 * u, m_mark, 7.5, 2.7);
    Number(xL1 + G4 - 3 * u, Y1 + 1.2 * u, a45);
    Number(xC - G5 - 3 * u, Y1 + 1.2 * u, a45);
    Number(xL1 + G4 + h - 3 * u, Y1 - v - 3.7 * u, a45);
    // The triangle's incline value under the bend slides down its incline
    // clear of the arc's value over the bend.
    const Point4 left{xL1 + G4 + 2 * u, Y1 - v - 1 * u};
    const double slide = LeftSlopeSlide(left, b, xL1 + G4 - 3 * u, Y1 + 1.2 * u, RunOf(Num(a45)));
    // The incline's value slides down it clear of the arc's value over the
    // bend and of the triangle's value beside it, which a small drawing
    // brings onto it.
    const Point4 down{0.25 * 0.707 * u, -0.25 * 0.707 * u};
    const Placed arc{{xL1 + G4 - 3 * u, Y1 + 1.2 * u}, Num(a45), 0};
    NumberClear(PlaceClear({{xL1 + G4 + h / 2 - 1.5 * u, Y1 - v / 2 + 3.3 * u}, Num(D2), -45}, down, {arc}),
                {2 * down.x, 2 * down.y}, {arc, LeftSlopeValue(left, b, slide)});
    Number(xC - G5 - h / 2 - 3.3 * u, Y1 - v / 2 - 1.5 * u, D2, 45);
    // The lowered piece's value drops below the arc's value at its start,
    // which a short piece brings onto it.
    NumberClear({{xM2 - (G5 - G4) / 2 - 4 * u, Y1 - v - 3.7 * u}, Num(D3), 0}, {0, -0.25 * u},
                {{{xL1 + G4 + h - 3 * u, Y1 - v - 3.7 * u}, Num(a45), 0}});
    Number(xC - 2 * u, Y1 + 1.2 * u, D4);
    RadiusMark({xC - G5, Y1}, b.r, true, false);
    LeftTriangle(left, b, slide);
}

// N8: the mirror image of N1 about its run, at the bottom slab.
void FrameBars4::BottomCorner() {
    const double r = 12 * d;
    Start({x0 + D0, Y7 + r + D1});
    To({x0, Y7 + r + D1});
    To({x0, Y7 + r});
    To({x0 + r, Y7}, kBulgeQuarterArc);
    RunTo(xE);
    DrawPath();
    Lines({{x0, Y7 + r}, {x0 + r, Y7 + r}, {x0 + r, Y7}});
    Text(x0 + r + 1.5 * u, Y7 + 2 * u, platform::StrFormat("R=%.0lf", r));
    // The leg's value moves up its leg clear of the arc's value under it,
    // which a short leg at a small drawing brings up to it.
    const Placed arc{{x0 - 1.2 * u, Y7 - 3 * u}, Num(r * kRightAnglePi4), 90};
    NumberClear({{x0 - 1.2 * u, Y7 + r + D1 / 2 - 4 * u}, Num(D1), 90}, {0, 0.25 * u}, {arc});
    Text(arc.at.x, arc.at.y, arc.text, arc.angle);
    // The foot's value stands over the foot from left of the leg; where the
    // leg of N6 above hangs down within half a unit of it (a large drawing),
    // it stands right of that leg and of N6's leg value.
    const double footY = Y7 + r + D1 + 1.2 * u;
    Number(m_n6LegEnd != 0 && m_n6LegEnd < footY + w.m_textHeight + 0.5 * u ? x0 + 0.5 * u : x0 - 2 * u, footY, D0);
    Label(xL1 - 20 * u, Y7 + 1.2 * u, m_mark, 7.5, 2.7);
    Number(xC - 10 * u, Y7 + 1.2 * u, D2);
}

bool CRebarDrawing::TakeSheetLayout4() {
    std::array<double, 14>& o = m_auxOffset;
    std::array<double, 11>& s = m_auxSlot;
    std::array<double, 8>& y = m_detailRowY;
    const ValueRange r = read_ranges::kSheetLayout4;
    return TakeWorkValues("4GYB.NST",
                          {{{m_auxAreaBaseY, r}, {m_auxAreaHeight, r}, {m_detailGap, r}},
                           {{y[0], r}, {y[1], r}, {y[2], r}, {y[3], r}},
                           {{y[4], r}, {y[5], r}, {y[6], r}, {y[7], r}},
                           {{o[0], r}, {o[1], r}, {o[2], r}, {o[3], r}, {o[4], r}, {o[5], r}, {o[6], r}},
                           {{o[7], r}, {o[8], r}, {o[9], r}, {o[10], r}, {o[11], r}, {o[12], r}, {o[13], r}},
                           {{m_n9DetailX, r}, {s[0], r}, {s[1], r}, {s[2], r}, {s[3], r}, {s[8], r}},
                           {{s[4], r}, {s[5], r}, {s[6], r}, {s[7], r}, {s[9], r}, {s[10], r}}});
}
