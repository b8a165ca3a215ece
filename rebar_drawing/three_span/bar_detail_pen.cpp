/*
 * Turns one bar of the drawing's work data into outlines, leader lines and labels. A pen copies
 * the bar's dimensions, texts and reference positions from the drawing when it is built, so the
 * work bar must be in place first. Cranked bars then need BendGroups before their slope triangles
 * or allowance texts. All output goes back through the drawing, using its current layer, width and
 * text settings.
 */
#include "rebar_drawing/three_span/bar_detail_pen.h"

#include <algorithm>

#include "platform/format.h"
#include "rebar_drawing/common/rebar_drawing.h"

using platform::StrFormat;

void BarOutline::To(double x, double y, double bulge) {
    m_xs.push_back(x);
    m_ys.push_back(y);
    m_bulges.push_back(bulge);
}

// Overwrites the last vertex's bulge, so the outline must already have a vertex. With R = 100 and
// e = 200 it runs 70.7 + 200 + 70.7 = 341.4 and rises 29.3 + 200 + 29.3 = 258.6, the same W and H
// that BendGroups computes; change both together.
void BarOutline::Group(double R, double e, double b, double sign) {
    const double c = 0.707 * R, k = R - 0.707 * R;
    m_bulges.back() = sign * b;
    To(X() + c, Y() + sign * k);
    To(X() + e, Y() + sign * e, -sign * b);
    To(X() + c, Y() + sign * k);
}

void BarOutline::Down(double R, double e, double b) { Group(R, e, b, -1); }
void BarOutline::Up(double R, double e, double b) { Group(R, e, b, 1); }

BarDetailPen::BarDetailPen(CRebarDrawing& dwg) : w(dwg) {
    s = w.m_scale;
    d = w.m_barD;
    R = w.m_bendRadius;
    b = w.m_bendBulge;
    for (int k = 1; k <= 6; ++k) {
        dim[k] = w.m_barDims[k - 1];
        t[k] = w.m_workBarDimTexts[k - 1];
    }
    tR = w.m_bendRadiusText;
    xA = w.m_sheetWidth;
    xW = w.m_middleWallAxisX;
    xC = w.m_centreLineX;
}

void BarDetailPen::BendGroups() {
    e = 0.707 * dim[3];
    W = 1.414 * R + e;
    H = 2 * (R - 0.707 * R) + e;
    tB = StrFormat("%.0lf", 9.425 * d);
    tH = StrFormat("%.0lf", H);
    tS = StrFormat("%.0lf", 1.4142 * H);
}

void BarDetailPen::Draw(const BarOutline& outline) {
    const int n = std::min(outline.Size(), static_cast<int>(w.m_xs.size()));
    // The outline is copied into the drawing's shared vertex arrays, replacing what they held.
    for (int k = 0; k < n; ++k) {
        w.m_xs[k] = outline.m_xs[k];
        w.m_ys[k] = outline.m_ys[k];
        w.m_bulges[k] = outline.m_bulges[k];
    }
    w.DrawArcPolyline(w.m_xs.data(), w.m_ys.data(), n, 0, w.m_plineWidth, w.m_layer, 0);
}

void BarDetailPen::Pline(std::initializer_list<std::pair<double, double>> points) {
    w.WritePolyline(points, 2, w.m_plineWidth, w.m_layer, 0);
}

void BarDetailPen::Lines(std::initializer_list<std::pair<double, double>> points) {
    const std::pair<double, double>* prev = nullptr;
    for (const auto& p : points) {
        if (prev) w.WriteLine(prev->first, prev->second, p.first, p.second, "X", 7);
        prev = &p;
    }
}

void BarDetailPen::Text(double x, double y, const std::string& text, double angle) {
    // The angle stays set on the drawing after the call, so a later direct TextAt inherits it.
    w.m_textAngle = angle;
    w.TextAt(x, y, text);
}

std::string BarDetailPen::DiameterAndLength() const {
    return StrFormat("Ф%.0lf  L=%.0lf", d, w.m_barLength);
}

void BarDetailPen::MarkLine(double x, double y, const std::string& mark, double gap) {
    Text(x, y, mark);
    Text(x + gap * s, y, DiameterAndLength());
}

// Before BendGroups e is 0, which leaves the minimum of 5 units.
double BarDetailPen::SlopeSide() const { return std::max(e, 5 * s); }

void BarDetailPen::SlopeLeft(double px, double py, double a, double tsLift) {
    // The point given is the right-hand tip; the right angle lies a to its left.
    Lines({{px, py}, {px - a, py + a}, {px - a, py}, {px, py}});
    Text(px - a - 1.5 * s, py + 0.5 * a - 4 * s, tH, 90);
    Text(px - 0.5 * a - 4 * s, py - 4 * s, tH);
    Text(px - 0.5 * a - 1.5 * s, py + 0.5 * a + tsLift * s, tS, -45);
}

void BarDetailPen::SlopeRight(double px, double py, double a) {
    Lines({{px, py}, {px + a, py + a}, {px + a, py}, {px, py}});
    Text(px + a + 1.5 * s, py + 0.5 * a - 1.5 * s, tH);
    Text(px + 0.5 * a - 4 * s, py - 4 * s, tH);
    Text(px + 0.5 * a - 4 * s, py + 0.5 * a - 2 * s, tS, 45);
}

// k counts from 1: Layout(12) reads element 11, the G28 anchor, which is 0 when that bar is not
// chosen.
double BarDetailPen::Layout(int k) const { return w.m_barSheetLayout[k - 1]; }
