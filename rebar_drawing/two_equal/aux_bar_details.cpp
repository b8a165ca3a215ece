// The single-bar drawings of the auxiliary bars of the two-cell frame,
// labelled with the numbers they are drawn under. Most stand in the column
// at the foot of the sheet; the wall bars beside N7 and in the lower left corner.
#include <algorithm>
#include <string>

#include "core/bar_mark.h"
#include "platform/format.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/two_equal/detail_bar.h"

using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::BarRow;
using zum::rebar_drawing::TextRunTrueType;

// The top corner bar of the side wall.
void CRebarDrawing::DrawBarDetail2_G27(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2), a3 = p.a(3), R = p.R();
    const double xL = m_sheetWidth, y = m_frameBars2.auxY[27];
    p.ArcBar({{xL + a1, y - R - a2}, {xL, y - R - a2}, {xL, y - R}, {xL + R, y}, {xL + R + a3, y}, {xL + R + a3, y - a1}},
             {{2, -kBulge90}});
    p.Lines({{xL, y - R}, {xL + R, y - R}, {xL + R, y}});
    p.Radius(xL + R + 2 * u, y - 4 * u);
    p.Number(xL - 1.5 * u, y - a2 / 2 - 8 * u, a2, 90);
    p.Number(xL - 4 * u, y - 4 * u, p.A90(), 45);
    p.Number(xL - 2 * u, y - R - a2 - 4 * u, a1);
    p.Number(xL + a3 / 2, y + 1.5 * u, a3);
    p.Number(xL + R + a3 + 1.5 * u, y - 2 * u, a1);
    p.Label(xL + R, y - 14 * u, p.Length(), 19);
}

// The straight bar over the bottom slab of the right cell, hooks up.
void CRebarDrawing::DrawBarDetail2_G28(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2);
    const double x = m_refX - m_H1 - (m_frameBars2.clearSpan - a2) / 2, y = m_frameBars2.auxY[28];
    p.Bar({{x, y + a1}, {x, y}, {x - a2, y}, {x - a2, y + a1}});
    p.Number(x - a2 - 6 * u, y - u, a1);
    p.Number(x + 1.5 * u, y - u, a1);
    p.Label(x - a2 / 2 - 15.5 * u, y + 1.5 * u, p.Length(), 23);
    p.Number(x - a2 / 2 - 4 * u, y - 4.5 * u, a2);
}

// The top-slab bent bar over the middle wall: up 45 degrees from each cell.
// A bar whose cranks meet over the wall's axis (G29 under a slab too thick
// for a run between them) has no upper run: its two 45-degree bends are one
// bend of 90 degrees at the top, dimensioned as such.
void CRebarDrawing::DrawBarDetail2_G29G30(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a2 = p.a(2), a3 = p.a(3), a4 = p.a(4);
    const double R = p.R(), c = 0.707 * R, e = R - 0.707 * R;
    const double q = 0.707 * a3, w = 2 * c + q, h = DetailBar2::Whole(2 * e + q), k = 0.9 * h;
    int g = 0;
    if (!AuxListMarkNumber(bar.mark, g)) return;   // drawn only for a mark of the list
    const double xM = m_frameBars2.xM, y = m_frameBars2.auxY[g];
    const double x0 = xM - a4 / 2 - w - a2;
    const double x1 = x0 + a2, x4 = x1 + w, x5 = x4 + a4;
    const double b = kBulge45;
    const bool run = a4 > 0;
    if (run) {
        p.ArcBar({{x0, y},
                  {x1, y},
                  {x1 + c, y + e},
                  {x1 + c + q, y + e + q},
                  {x4, y + 2 * e + q},
                  {x5, y + 2 * e + q},
                  {x5 + c, y + e + q},
                  {x5 + c + q, y + e},
                  {x5 + w, y},
                  {x5 + w + a2, y}},
                 {{1, b}, {3, -b}, {5, -b}, {7, b}});
    } else {
        p.ArcBar({{x0, y},
                  {x1, y},
                  {x1 + c, y + e},
                  {x1 + c + q, y + e + q},
                  {x5 + c, y + e + q},
                  {x5 + c + q, y + e},
                  {x5 + w, y},
                  {x5 + w + a2, y}},
                 {{1, b}, {3, -kBulge90}, {5, b}});
    }
    p.Number(x0 - 8 * u, y - 2 * u, a2);
    p.Number(x0 + 2 * a2 + 2 * w + a4 + 1.5 * u, y - 2 * u, a2);
    p.Number(x0 + a2 - 3 * u, y - 4 * u, p.A45());
    p.Number(x0 + a2 + 2 * w + a4 - 4 * u, y - 4 * u, p.A45());
    p.Number(x0 + a2 + w - 3 * u, y + h + 1.5 * u, run ? p.A45() : p.A90());
    // The incline's length a run's length right of the first, where it
    // stands apart from it; the other incline's beside it.
    if (a4 >= 16 * u) p.Number(x0 + a2 + w / 2 - 4 * u + a4, y + h / 2 - u, a3, 45);
    p.Number(x0 + a2 + w / 2 - 4 * u, y + h / 2 - u, a3, 45);
    p.Number(x0 + a2 + a4 + w + w / 2 - u, y + h / 2 + 3 * u, a3, -45);
    // The upper run's length stands over it beside the bend's arc where it
    // has room there, else under it past the bend's radius text; the label
    // a row above the arc.
    const std::string radius = "R=" + BarPen::Num(R);
    if (a4 >= 16 * u)
        p.Number(xM - 4 * u, y + h + 1.5 * u, a4);
    else if (run)
        p.Number(std::max(xM - 4 * u, x4 + 1.5 * u + TextRunTrueType(radius, m_textHeight) + u), y + h - 4 * u, a4);
    p.Label(xM - 16 * u, y + h + 5 * u, p.Length(), 18);
    p.Lines({{x4, y + h}, {x4, y + h - R}, {x4 - c, y + h - R + c}});
    p.Radius(x4 + 1.5 * u, y + h - 4 * u);
    p.SlopeTriangle(xM + a4 / 2 + u, y - 5 * u, k, h);
}

// Straight slab bars with hooks: G31 over the top slab and G36 over the
// bottom slab of the left cell, G33 over the top slab of the right cell.
void CRebarDrawing::DrawBarDetail2_G31G33G36(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2);
    int g = 0;
    if (!AuxListMarkNumber(bar.mark, g)) return;   // drawn only for a mark of the list
    const FrameBarRows2& rows = m_frameBars2;
    const double x = g == 33 ? m_refX - m_H1 - (rows.clearSpan - a2) / 2
                             : (rows.clearSpan + a2) / 2 + m_sheetWidth + m_H1;
    const double y = rows.auxY[g];
    if (g == 36) {
        p.Bar({{x, y + a1}, {x, y}, {x - a2, y}, {x - a2, y + a1}});
        p.Number(x - a2 - 6 * u, y - u, a1);
        p.Number(x + 1.5 * u, y - u, a1);
    } else {
        p.Bar({{x, y - a1}, {x, y}, {x - a2, y}, {x - a2, y - a1}});
        p.Number(x - a2 - 6.5 * u, y - 3 * u, a1);
        p.Number(x + 2 * u, y - 3 * u, a1);
    }
    p.Label(x - a2 / 2 - 15.5 * u, y + 1.5 * u, p.Length(), 23);
    p.Number(x - a2 / 2 - 4 * u, y - 4.5 * u, a2);
}

// The bottom corner bar of the side wall.
void CRebarDrawing::DrawBarDetail2_G32(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2), a3 = p.a(3), R = p.R();
    const double xL = m_sheetWidth, y = m_frameBars2.auxY[32];
    p.ArcBar({{xL + a1, y + a2 + R}, {xL, y + a2 + R}, {xL, y + R}, {xL + R, y}, {xL + R + a3, y}, {xL + R + a3, y + a1}},
             {{2, kBulge90}});
    p.Lines({{xL, y + R}, {xL + R, y + R}, {xL + R, y}});
    p.Radius(xL + R + 1.5 * u, y + R - u);
    p.Number(xL - 1.5 * u, y + a2 / 2 - u, a2, 90);
    p.Number(xL - 7 * u, y - 2 * u, p.A90());
    p.Number(xL - 2 * u, y + a2 + R + 1.5 * u, a1);
    p.Number(xL + a3 / 2 - 2 * u, y - 4 * u, a3);
    p.Number(xL + a3 + R + 1.5 * u, y - u, a1);
    p.Label(xL + 5 * u, y + 12 * u, p.Length(" L= %.0lf"), 11);
}

// The bottom-slab bent bar under the middle wall: the top-slab one mirrored.
void CRebarDrawing::DrawBarDetail2_G34G35(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a2 = p.a(2), a3 = p.a(3), a4 = p.a(4);
    const double R = p.R(), c = 0.707 * R, e = R - 0.707 * R;
    const double q = 0.707 * a3, w = 2 * c + q, h = DetailBar2::Whole(2 * e + q), k = 0.9 * h;
    int g = 0;
    if (!AuxListMarkNumber(bar.mark, g)) return;   // drawn only for a mark of the list
    const double xM = m_frameBars2.xM, y = m_frameBars2.auxY[g];
    const double x0 = xM - a4 / 2 - w - a2;
    const double x1 = x0 + a2, x4 = x1 + w, x5 = x4 + a4;
    const double b = kBulge45;
    p.ArcBar({{x0, y},
              {x1, y},
              {x1 + c, y - e},
              {x1 + c + q, y - e - q},
              {x4, y - 2 * e - q},
              {x5, y - 2 * e - q},
              {x5 + c, y - e - q},
              {x5 + c + q, y - e},
              {x5 + w, y},
              {x5 + w + a2, y}},
             {{1, -b}, {3, b}, {5, b}, {7, -b}});
    p.Number(x0 - 8 * u, y - u, a2);
    p.Number(x0 + 2 * a2 + 2 * w + a4 + 1.5 * u, y - u, a2);
    p.Number(x0 + a2 - 3 * u, y + 1.5 * u, p.A45());
    p.Number(x0 + a2 + 2 * w + a4 - 2 * u, y + 1.5 * u, p.A45());
    p.Number(x0 + a2 + w + a4 - 2 * u, y - h - 4 * u, p.A45());
    p.Number(x0 + a2 + w / 2 - u, y - h / 2 + 3 * u, a3, -45);
    p.Number(x0 + a2 + a4 + w + w / 2 - 4 * u, y - h / 2 - u, a3, 45);
    p.Number(x0 + a2 + w + a4 / 2 - u, y - h + 1.5 * u, a4);
    p.Number(x0 + a2 + w + a4 / 2 - 3 * u, y - h - 4 * u, a4);
    p.Label(x0 + a2 + w + a4 / 2 - 16 * u, y + 5 * u, p.Length(), 18);
    p.Lines({{x4, y - h}, {x4, y - h + R}, {x4 - c, y - h + R - c}});
    p.Radius(x4 + 1.5 * u, y - h + 4 * u, 20);
    p.SlopeTriangle(x0 + a2, y - h - 3 * u, k, h);
}

// The outer wall bar, upright left of N7.
void CRebarDrawing::DrawBarDetail2_G37(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2);
    const double x = m_frameBars2.auxX[37], y = m_frameBars2.auxY[37];
    p.Bar({{x + a1, y}, {x, y}, {x, y + a2}, {x + a1, y + a2}});
    p.Number(x, y - 4 * u, a1);
    p.Number(x, y + a2 + 1.5 * u, a1);
    p.Label(x - 1.5 * u, y + a2 / 2 - 22 * u, p.Length("   L=%.0lf"), 19, 90);
    p.Number(x + 4 * u, y + a2 / 2 - 6 * u, a2, 90);
}

// The middle wall bars, upright side by side in the lower left corner.
void CRebarDrawing::DrawBarDetail2_G38to41(const BarRow& bar) {
    const DetailBar2 p(*this, bar);
    const double u = p.u, a1 = p.a(1), a2 = p.a(2);
    int g = 0;
    if (!AuxListMarkNumber(bar.mark, g)) return;   // drawn only for a mark of the list
    const double x = m_frameBars2.auxX[g], y = m_frameBars2.auxY[g];
    p.Bar({{x + a1, y}, {x, y}, {x, y + a2}, {x + a1, y + a2}});
    p.Number(x, y - 4 * u, a1);
    p.Number(x, y + a2 + 1.5 * u, a1);
    p.Label(x - 1.5 * u, y + a2 / 2 - 16 * u, p.Length(), 19, 90);
    p.Number(x + 4 * u, y + a2 / 2 - 6 * u, a2, 90);
}
