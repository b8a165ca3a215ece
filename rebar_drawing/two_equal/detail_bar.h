#pragma once
// A schedule row as the two-cell single-bar drawings read it (shape
// dimensions a1 ... a5, diameter, bend radius 12d, the 45- and 90-degree
// bend lengths, the mark), with the pen they draw it with: texts on layer
// "C" colour 3 at the sheet's text height, straight bars on "C", and the
// forms of the bar's texts on that sheet.
#include <cmath>
#include <string>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "platform/format.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"

class DetailBar2 : public zum::rebar_drawing::BarPen {
public:
    DetailBar2(CRebarDrawing& dwg, const zum::rebar_drawing::BarRow& bar)
        : BarPen(dwg, {"C", "C", false}), m_bar(bar) {}

    double a(int k) const { return m_bar.dims[k - 1]; }
    double d() const { return m_bar.diameter; }
    double R() const { return 12 * m_bar.diameter; }
    double A45() const { return Whole(zum::core::Bend45Arc(m_bar.diameter)); }
    double A90() const { return Whole(zum::core::kRightAnglePi4 * R()); }
    // The mark a bar is labelled with: the schedule mark of a main bar, the
    // drawing number of an auxiliary bar.
    std::string Mark() const { return w.m_auxDrawingNumber.empty() ? m_bar.mark : w.m_auxDrawingNumber; }

    static double Whole(double v) { return zum::rebar_drawing::Truncated(v); }
    // The place n steps from start, each step added in turn, as the texts
    // of these drawings have always been slid along.
    static double Stepped(double start, double step, int n) {
        for (int k = 0; k < n; ++k) start += step;
        return start;
    }

    // The bend radius text "R=" and 12d.
    void Radius(double x, double y, double rotation = 0) const { BarPen::Radius(x, y, R(), rotation); }
    // Mark, then the diameter 8u and the length text `length` u further
    // along the text direction (0 or 90 degrees).
    void Label(double x, double y, const std::string& lengthText, double lengthAt, double rotation = 0) const {
        BarPen::Label(x, y, Mark(), platform::StrFormat("Ф%.0lf", d()), 8, lengthText, lengthAt, rotation);
    }
    std::string Length(const char* format = "L=%.0lf") const { return platform::StrFormat(format, m_bar.length); }

    // The slope triangle of a 45-degree incline with the legs k, its corner
    // T right of the incline: the drop h on the legs and 1.4142h on the slope.
    void SlopeTriangle(double Tx, double Ty, double k, double h) const {
        BarPen::SlopeTriangle(Tx, Ty, k, -1, Num(h), Num(Whole(1.4142 * h)), {-8, -1, 0, -4, -4, -1.4, 3});
    }

private:
    zum::rebar_drawing::BarRow m_bar;
};

// Bulges of the bends: 45 degrees (tan of a quarter of it) and 90 degrees.
inline const double kBulge45 = zum::core::kBulgeEighthArc;
constexpr double kBulge90 = zum::core::kBulgeQuarterArc;
