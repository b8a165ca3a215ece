#pragma once
// What the single-bar drawings of the four-span sheet have in common, over
// the common bar pen: the label of mark, diameter and length, construction
// lines and bars through points of the sheet, and the 45-degree bends of
// radius 12 d with their radius marks and bend triangles.
//
// Positions are drawing coordinates: structure millimetres for the bars,
// multiples of the unit u (one paper millimetre) for the offsets of texts.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/sheet_kit/turned_box.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"

// How far two texts may run into one another (a fraction of their height,
// a tenth and a little over for the fonts' rounding) and still be read
// apart: a value placed where it ran in further moves.
constexpr double kTextOverlap4 = 0.105;

// A point of a bar drawing.
struct Point4 {
    double x = 0, y = 0;
    Point4 operator+(Point4 o) const { return {x + o.x, y + o.y}; }
    Point4 operator-(Point4 o) const { return {x - o.x, y - o.y}; }
};

// The sizes of one 45-degree bend of radius 12 d over an incline D2: the
// arc's run c and rise e, the incline's leg g, the bend's whole rise v and
// run h, and the leg of its triangle m (at least 5 u, so that the texts fit).
struct Bend45 {
    Bend45(double d, double incline, double u);
    double r, c, e, g, v, h, m;
};

class BarSketch4 : public zum::rebar_drawing::BarPen {
public:
    explicit BarSketch4(CRebarDrawing& drawing) : BarPen(drawing) {}

    // The label of the bar being drawn: mark, then "Ф" (through PutText2)
    // gap1 units further along the text direction, then diameter and single
    // length gap2 units further again.
    void Label(double x, double y, const std::string& mark, double gap1, double gap2, double rotation = 0);
    // Thin lines through the points, layer "X", colour 7.
    void Lines(std::initializer_list<Point4> points);
    // A bar without arcs: PLINE with flag 2 at the current width and layer.
    void Bar(std::initializer_list<Point4> points);
    void Bar(const std::vector<Point4>& points);

    // A bar with arcs built vertex by vertex: a bulge belongs to the vertex
    // the arc starts at.
    void Start(Point4 p) { m_path.assign(1, {p, 0}); }
    void To(Point4 p, double bulgeAtPrevious = 0);
    Point4 Last() const { return m_path.back().first; }
    // Continues horizontally to x.
    void RunTo(double x) { To({x, Last().y}); }
    void Run(double length) { To({Last().x + length, Last().y}); }
    // A 45-degree bend down (or up) to the right from the last vertex.
    void BendDown(const Bend45& b);
    void BendUp(const Bend45& b);
    // Draws the path with the arc polyline primitive (flag 0) and clears it.
    void DrawPath(double width, zum::rebar_drawing::Colour colour = zum::rebar_drawing::Colour::ByLayer);
    void DrawPath() { DrawPath(w.m_plineWidth); }

    // The radius mark where an arc of radius r leaves a straight run at P:
    // the line to the arc's centre (below or above P) and the 45-degree line
    // to the arc's other end (to the right or left), and "R=" with r.
    void RadiusMark(Point4 p, double r, bool centreBelow, bool goesRight);
    // Whether two texts at the drawing's text height, each from its start
    // along its angle (degrees), come closer than gap: their boxes, turned
    // with them, not kept apart by gap along any of their sides.
    struct Placed {
        Point4 at;
        std::string text;
        double angle;
    };
    bool Meet(const Placed& a, const Placed& b, double gap) const;
    // RadiusMark whose "R=" text, where it runs into one of the texts others,
    // moves as NumberClear moves a value, by steps of step.
    void RadiusMark(Point4 p, double r, bool centreBelow, bool goesRight, Point4 step,
                    const std::vector<Placed>& others);
    // The box of a text as drawn, turned with it.
    zum::core::TurnedBox BoxOf(const Placed& t) const;
    // Writes the value at its place, or where it runs into one of the texts
    // others further than a reader tells apart, the nearest place a step
    // (or several) along from it that keeps half a unit clear of them, else
    // the nearest where a reader tells them apart (at most 16 steps).
    void NumberClear(Placed value, Point4 step, const std::vector<Placed>& others) const;
    // Where NumberClear writes the value.
    Placed PlaceClear(Placed value, Point4 step, const std::vector<Placed>& others) const;
    // The value at its place, or where it runs into one of the texts others
    // further than a reader tells apart, the nearest place half a unit clear
    // of them among those whole steps along (either way, at most reachAlong
    // of them) and across (one way, at most reachAcross) from it; where none
    // is, its place.
    Placed PlaceClearNear(Placed value, Point4 along, int reachAlong, Point4 across, int reachAcross,
                          const std::vector<Placed>& others) const;
    // The triangle of a bend's rise v, run v and incline v x 1.4142 at A,
    // opening to the left or to the right. slide moves the incline's value
    // that far down along the incline (the left triangle's value falls to
    // the right), drop the rise's value that far down its leg.
    void LeftTriangle(Point4 a, const Bend45& b, double slide = 0, double drop = 0);
    // slide moves the right triangle's incline value that far up along the
    // incline (it rises to the right).
    void RightTriangle(Point4 a, const Bend45& b, double slide = 0);
    // Where LeftTriangle at A sets the incline's value after sliding it.
    Placed LeftSlopeValue(Point4 a, const Bend45& b, double slide) const;
    // How far the left triangle at A must slide its incline's value down
    // (or up, below zero) along the incline so that it keeps half a unit
    // clear of the texts others, or else is read apart from them (at most
    // the triangle's leg either way); 0 where it is read apart from them.
    double LeftSlopeClear(Point4 a, const Bend45& b, const std::vector<Placed>& others) const;
    // The same for the right triangle's value, up (or down) its incline.
    double RightSlopeClear(Point4 a, const Bend45& b, const std::vector<Placed>& others) const;
    // The slide of an incline's value placed at `at` (rise: +1 where the
    // value rises as it slides right, -1 where it falls) that keeps it clear
    // of others, within the triangle's leg b.m either way.
    double SlopeClear(const Placed& at, int rise, const Bend45& b, const std::vector<Placed>& others) const;
    // How far the left triangle at A must slide its incline's value down
    // along the incline so that it stands clear of a level text over the
    // bend that starts at (x, y) with the given run.
    double LeftSlopeSlide(Point4 a, const Bend45& b, double x, double y, double run) const;
    // The run of a text at the drawing's text height, as wide as a reader
    // may show it.
    double RunOf(const std::string& text) const;
    // Where the label of the bar being drawn (gap1 and gap2 as Label takes
    // them) that would start at x on the row at y starts: there, or where it
    // runs into one of the texts others further than a reader tells apart,
    // the nearest place right along its row half a unit clear of them (at
    // most 40 units on).
    double LabelClear(double x, double y, double gap1, double gap2, const std::vector<Placed>& others) const;

protected:
    // The schedule row of the bar being drawn.
    zum::rebar_drawing::BarRow m_bar;

private:
    std::vector<std::pair<Point4, double>> m_path;
};
