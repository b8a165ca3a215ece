#pragma once
// The dimension chains of the reinforcement drawings, the same for every
// span count: dimension lines on layer "X" colour 7, a short slanted tick
// at each measured point (rising to the right on horizontal lines, falling
// on vertical ones) and the texts on the current layer at the current
// height. The generators write the pieces of a dimension in different
// orders; the order is a setting of the chain so that each drawing keeps
// the entities in the order it has always written them.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace zum::rebar_drawing {

// The order of the pieces of one dimension between two ticks.
enum class ChainOrder {
    // The tick at the start, the line, the tick at the end; a text given
    // with the dimension comes before the closing tick.
    kTicksAround,
    // The line, then the tick at each end; a text given with the dimension
    // comes last.
    kLineFirst,
};

// What a text leaves behind: the angle back at 0, or the angle it was
// written at (for the steps that set the angle again before each text).
enum class ChainTextAngle { kReset, kKeep };

class DimensionChain {
public:
    // The tick directions of CRebarDrawing::DrawTick.
    static constexpr int kRising = 1;
    static constexpr int kFalling = 2;

    explicit DimensionChain(CRebarDrawing& dwg, ChainOrder order = ChainOrder::kTicksAround,
                            ChainTextAngle angle = ChainTextAngle::kReset)
        : w(dwg), m_order(order), m_angle(angle) {}

    // A dimension or extension line.
    void Line(double x1, double y1, double x2, double y2) { w.WriteLine(x1, y1, x2, y2, "X", Code(Colour::White)); }
    // A tick at (x, y): kRising on horizontal lines, kFalling on vertical ones.
    void Tick(double x, double y, int direction) {
        w.m_x = x;
        w.m_y = y;
        w.DrawTick(direction);
    }
    void TickH(double x, double y) { Tick(x, y, kRising); }
    void TickV(double x, double y) { Tick(x, y, kFalling); }
    // A text at (x, y) turned by angle degrees. A value of 0 is a member
    // the frame does not have (a haunch or boss left out): it is not
    // written, and its ticks fall together on the outline.
    void Text(double x, double y, const std::string& text, double angle = 0) {
        w.m_textAngle = angle;
        if (text != "0") w.TextAt(x, y, text);
        if (m_angle == ChainTextAngle::kReset) w.m_textAngle = 0;
    }
    // A length as the drawings write it: whole millimetres.
    void Number(double x, double y, double value, double angle = 0) { Text(x, y, zum::rebar_drawing::Num(value), angle); }

    // A horizontal dimension from x1 to x2 at y.
    void Horizontal(double x1, double x2, double y) { Piece(x1, y, x2, y, kRising, nullptr, 0, 0, 0); }
    // The same with its text at (tx, ty).
    void Horizontal(double x1, double x2, double y, const std::string& text, double tx, double ty) {
        Piece(x1, y, x2, y, kRising, &text, tx, ty, 0);
    }
    // A vertical dimension from y1 to y2 at x.
    void Vertical(double x, double y1, double y2) { Piece(x, y1, x, y2, kFalling, nullptr, 0, 0, 0); }
    // The same with its text at (tx, ty) turned by angle degrees.
    void Vertical(double x, double y1, double y2, const std::string& text, double tx, double ty, double angle) {
        Piece(x, y1, x, y2, kFalling, &text, tx, ty, angle);
    }

    // A chain of several pieces at y: one line from the leftmost to the
    // rightmost point, then a tick at each point in the order given.
    void Across(double y, std::initializer_list<double> xs) {
        Line(*std::min_element(xs.begin(), xs.end()), y, *std::max_element(xs.begin(), xs.end()), y);
        for (double x : xs) TickH(x, y);
    }
    // A vertical chain at x through the points, likewise.
    void Upright(double x, std::initializer_list<double> ys) {
        Line(x, *std::min_element(ys.begin(), ys.end()), x, *std::max_element(ys.begin(), ys.end()));
        for (double y : ys) TickV(x, y);
    }

private:
    void Piece(double x1, double y1, double x2, double y2, int direction, const std::string* text, double tx,
               double ty, double angle) {
        if (m_order == ChainOrder::kTicksAround) {
            Tick(x1, y1, direction);
            Line(x1, y1, x2, y2);
            if (text) Text(tx, ty, *text, angle);
            Tick(x2, y2, direction);
        } else {
            Line(x1, y1, x2, y2);
            Tick(x1, y1, direction);
            Tick(x2, y2, direction);
            if (text) Text(tx, ty, *text, angle);
        }
    }

    CRebarDrawing& w;
    ChainOrder m_order;
    ChainTextAngle m_angle;
};

}  // namespace zum::rebar_drawing
