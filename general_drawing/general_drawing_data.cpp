#include "core/crossing_angle.h"
#include "core/angle_factors.h"
#include "general_drawing/general_drawing_data.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"

using zum::core::kRadPerDegreePi5;
using zum::core::kRadPerDegreePi7;

namespace zum::general_drawing {

namespace {

// Metres to whole millimetres: 0.005 mm is added before the cut, so that a
// value stored as 0.4999996 m is 500 mm and 0.4996 m stays 499 mm.
double WholeMillimetres(double metres) { return std::trunc((metres * 100000 + 0.5) * 0.01); }

// A ratio to three decimals: 2/3 gives 0.667.
double ThreeDecimals(double x) { return std::trunc(x * 1000 + 0.5) * 0.001; }

// The run of a haunch per unit of its height; a haunch without height has none.
double Slope(double run, double height) { return height != 0 ? ThreeDecimals(run / height) : 0.0; }

}  // namespace

GeneralDrawingData GeneralDrawingDefaults() {
    GeneralDrawingData d;
    kGeneralDrawingFields.SetInitial(d);
    return d;
}

void DeriveBoxMembers(const CProjectSummary& s, GeneralDrawingData& d) {
    // The structure data measure walls and spans along the skew; square to
    // the box they are shorter by the sine of the crossing angle.
    const double sn = std::sin(std::fabs(s.AF) * kRadPerDegreePi5);
    d.a1 = s.AF;
    d.n1 = s.m_spanCount;
    d.d1 = WholeMillimetres(s.railToSlabAxis - s.D1 / 2);
    d.d2 = WholeMillimetres(s.D1);
    d.d3 = WholeMillimetres(s.D2);
    d.d4 = WholeMillimetres(sn * s.H1);
    d.d5 = WholeMillimetres(sn * s.H2);
    switch (s.m_spanCount) {
        case 1: d.l1 = WholeMillimetres(sn * (s.L - 2 * s.H1)); break;
        case 2:
            // Two unequal spans: the left span runs from the left wall's
            // outer face to the middle wall's axis, the right span (L2) on
            // to the right wall's outer face.
            d.l1 = s.m_unequalSpans ? WholeMillimetres(sn * (s.L - s.L2 - s.H1 - s.H2 / 2))
                                    : WholeMillimetres(sn * (s.L / 2 - s.H1 - s.H2 / 2));
            break;
        case 3: d.l1 = WholeMillimetres(sn * (s.L / 2 - s.L2 / 2 - s.H1 - s.H2 / 2)); break;
        case 4: d.l1 = WholeMillimetres(sn * (s.L / 2 - s.L2 - s.H2 / 2 - s.H1)); break;
        default: d.l1 = WholeMillimetres(s.H - s.D1 - s.D2); break;
    }
    switch (s.m_spanCount) {
        case 3: d.l2 = WholeMillimetres(sn * (s.L2 - s.H2)); break;
        case 4: d.l2 = WholeMillimetres(sn * (s.L2 - s.H3 / 2 - s.H2 / 2)); break;
        default:
            d.l2 = s.m_spanCount == 2 && s.m_unequalSpans ? WholeMillimetres(sn * (s.L2 - s.H3 - s.H2 / 2))
                                                          : WholeMillimetres(sn * s.L2);
            break;
    }
    d.h5 = WholeMillimetres(s.B1);
    d.m1 = Slope(sn * s.A1, s.B1);
    d.h6 = WholeMillimetres(s.B2);
    d.m2 = Slope(sn * s.A2, s.B2);
    d.h7 = WholeMillimetres(s.B3);
    d.w4 = WholeMillimetres(sn * s.A3);
    d.h4 = WholeMillimetres(s.H - s.D1 - s.D2);
}

RightSpanData DeriveRightSpan(const CProjectSummary& s) {
    RightSpanData r;
    r.width = s.L * 1000;
    const UnequalSpanWidths spans = SquareUnequalSpans(s);
    if (!spans.present) return r;
    const double sn = std::sin(std::fabs(s.AF) * kRadPerDegreePi5);
    r.present = true;
    r.l1 = spans.left;
    r.l2 = spans.right;
    r.d2 = WholeMillimetres(s.D3);
    r.d3 = WholeMillimetres(s.D4);
    r.d4 = spans.rightWall;
    r.h4 = WholeMillimetres(s.H - s.D3 - s.D4);
    r.h7 = WholeMillimetres(s.B4);
    r.w4 = WholeMillimetres(sn * s.A4);
    return r;
}

double DrawnCrossingAngle(double a1) {
    // An angle of 180 or more is left as it is, for the sheet's check to refuse.
    return std::fabs(a1) < 180 ? zum::core::AcuteCrossingAngle(a1) : a1;
}

double SheetData::PrintedCrossingAngle() const { return obtuse ? 180 - std::fabs(a1) : std::fabs(a1); }

SheetData ToCentimetres(const GeneralDrawingData& mm, double drawScale, const RightSpanData& right) {
    SheetData d;
    static_cast<GeneralDrawingData&>(d) = mm;
    d.drawScale = drawScale;
    d.a1 = DrawnCrossingAngle(mm.a1);
    d.obtuse = d.a1 != mm.a1;
    d.unequalSpans = right.present && mm.n1 == 2;
    if (d.unequalSpans) {
        d.l1 = right.l1;
        d.l2 = right.l2;
    }
    for (double* v : {&d.d1, &d.d2, &d.d3, &d.d4, &d.d5, &d.d6, &d.d7, &d.d8, &d.d9, &d.h1, &d.h10, &d.h2, &d.h3,
                      &d.h4, &d.h5, &d.h6, &d.h7, &d.h8})
        *v *= 0.1;
    d.h9 = d.h4 + d.d2;
    for (double* v : {&d.l1, &d.l2, &d.l3}) *v *= 0.1;
    // Mode 0 gives the wing wall by the slope of its coping, which falls from
    // the top of the straight wall to the top of the front wall.
    d.l4 = d.wingMode == 0 ? (d.h9 - d.h8) * d.m : d.l4 * 0.1;
    for (double* v : {&d.l5, &d.w1, &d.w10}) *v *= 0.1;
    // At 90 degrees the tangent, taken with pi as 3.1415927, is a huge
    // negative number: the wall has no tail there, not a tiny negative one.
    d.w11 = std::max(0.0, d.d4 / std::tan(std::fabs(d.a1) * kRadPerDegreePi7));
    for (double* v : {&d.w12, &d.w2, &d.w3, &d.w4, &d.w5}) *v *= 0.1;
    d.w6 = d.w5 + d.h9 * d.p;
    for (double* v : {&d.w7, &d.w8, &d.w9}) *v *= 0.1;
    if (d.unequalSpans) {
        d.d2r = right.d2 * 0.1;
        d.d3r = right.d3 * 0.1;
        d.d4r = right.d4 * 0.1;
        d.h4r = right.h4 * 0.1;
        d.h7r = right.h7 * 0.1;
        d.w4r = right.w4 * 0.1;
    } else {
        d.d2r = d.d2;
        d.d3r = d.d3;
        d.d4r = d.d4;
        d.h4r = d.h4;
        d.h7r = d.h7;
        d.w4r = d.w4;
    }
    d.w11r = std::max(0.0, d.d4r / std::tan(std::fabs(d.a1) * kRadPerDegreePi7));
    d.enteredWidth = std::isfinite(right.width) && right.width > 0 ? right.width * 0.1 : 0;
    return d;
}

const char* const kWidthsDisagreeWithB =
    "概图数据的宽度与结构尺寸数据不符：\n%s = %.10g mm，\n正桥实际宽 B = %.10g mm。\n"
    "概图的箱身将与配筋图的不是同一座桥。\n是否仍然生成概图图形？";

double BoxLengthOfWidths(const GeneralDrawingData& d) {
    return d.w1 + d.w2 + d.w3 - (d.f1 != 0 ? d.w9 + d.w10 : 0);
}

void StartWidthsFromB(const CProjectSummary& summary, GeneralDrawingData& d) {
    if (summary.m_valid != 1) return;
    // The summary's metres back in millimetres, to a tenth of one, so that
    // the edit shows the figure the structure data hold.
    const double B = std::round(summary.B * 10000) / 10;
    const double cantilevers = d.f1 != 0 ? d.w9 + d.w10 : 0;
    const double rest = B + cantilevers - d.w1 - d.w2;
    if (rest >= 0) {
        d.w3 = rest;
    } else {
        d.w3 = 0;
        d.w1 = d.w2 = (B + cantilevers) / 2;
    }
}

std::string WidthsDisagreeWithB(const GeneralDrawingData& d, const CProjectSummary& summary) {
    if (summary.m_valid != 1) return {};
    const double box = BoxLengthOfWidths(d), B = summary.B * 1000;
    if (std::fabs(box - B) < 1) return {};
    const char* widths = d.f1 != 0 ? "w1 + w2 + w3 - w9 - w10" : "w1 + w2 + w3";
    return platform::StrFormat(kWidthsDisagreeWithB, widths, std::round(box * 10) / 10, std::round(B * 10) / 10);
}

}  // namespace zum::general_drawing
