// The four plan operations of the obtuse-corner sheet: outer and inner
// faces, each in two variants that mirror each other about the vertical
// through the plan origin. Texts stay readable from left to right, so the
// second variant places its labels and captions from their left ends.
#include <cmath>

#include "platform/format.h"
#include "site_works/obtuse_bar_drawing.h"
#include "site_works/obtuse_corner_geometry.h"
#include "site_works/sheet_pen.h"

using platform::StrFormat;
using zum::site_works::ObtuseCornerZone;
using zum::site_works::Pt;
using zum::site_works::SheetPen;

namespace {

// A right angle in radians, as the sheet has always written it.
constexpr double kRightAngle = 1.570795;

// Mirrors points and directions of the first variant into the second.
struct Mirror {
    bool on;
    double x0;
    Pt operator()(Pt p) const { return on ? Pt{2 * x0 - p.x, p.y} : p; }
    double Angle(double degrees) const { return on ? 180 - degrees : degrees; }
    double Sign() const { return on ? -1 : 1; }
};

// Outline and the two leg dimensions, common to both kinds.
void DrawZoneEdges(const SheetPen& pen, const ObtuseCornerZone& z, const Mirror& mirror, bool closed,
                   double skew, double zoneLength) {
    pen.Polyline({mirror(z.P0), mirror(z.P1), mirror(z.P2)}, closed ? 1 : 0, 3);
    const Pt skewDim{mirror.x0 - 50 * z.s * std::cos(kRightAngle - z.a), z.P0.y + 50 * z.s * std::sin(kRightAngle - z.a)};
    pen.Dim(mirror(skewDim), mirror.Angle(skew), z.L, zoneLength);
    // The horizontal leg's dimension runs from its left end towards +x.
    pen.Dim({std::fmin(mirror(z.P1).x, mirror(z.P2).x), z.P1.y + 50 * z.s}, 0, z.L, zoneLength);
}

}  // namespace

void CObtuseBarDrawing::DrawOuterFace(bool mirrored, double s, double x0, double y0, int mark, int diameter,
                                      double skewAngle, double zoneLength, double cover, double barSpacing,
                                      BarLengths& barLengths) {
    const ObtuseCornerZone z(s, x0, y0, skewAngle, zoneLength, cover, barSpacing);
    const Mirror mirror{mirrored, x0};
    const SheetPen pen(m_dxf, kObtuseBarLayer);
    const double skew = std::fabs(skewAngle);
    DrawZoneEdges(pen, z, mirror, true, skew, zoneLength);

    // The label stands outside the zone, beyond the closing line.
    const Pt T = mirror(z.F + (250 * s) * Pt{std::sin(z.h), -std::cos(z.h)});
    const double m = mirror.Sign();
    if (mirrored)
        pen.Text({T.x - 30, T.y + 1.5}, 3.0, StrFormat("N%dφ%d -@%.0lf", mark, diameter, barSpacing), 1);
    else
        pen.Text({T.x, T.y + 1.5}, 3.0, StrFormat("N%d φ%d -@%.0lf", mark, diameter, barSpacing), 1);
    pen.Polyline({{T.x - 16 * m, T.y - 12}, {T.x + 40 * m, T.y - 12}}, 0, 3);
    pen.Text({mirrored ? T.x - 40 : T.x - 16, T.y - 10.5}, 4.0, "顶板上缘、底板下缘钝角加强钢筋", 1);
    pen.Polyline({{T.x - 16 * m, T.y - 13.5}, {T.x + 40 * m, T.y - 13.5}}, 0, 3);

    for (const zum::site_works::ShortBar& bar : zum::site_works::OuterFaceBars(z)) {
        pen.Polyline({mirror(bar.from), mirror(bar.to)}, 0, 7);
        barLengths.push_back(zum::site_works::Distance(bar.from, bar.to) / s);
        // Leaders fan out from the label's underline to where the
        // perpendicular from F crosses each bar.
        const Pt Bi = z.F + (bar.index * z.p) * z.v;
        pen.Polyline({{T.x + 30 * m, T.y}, T, mirror(Bi), mirror(Bi - Pt{20 * s, 50 * s})}, 0, 1);
        if (bar.index == 4) {
            pen.Dim(mirror(bar.from), 90, z.c, cover);
            pen.Dim(mirror(bar.to), mirror.Angle(skew + 90), z.c, cover);
        }
    }
}

void CObtuseBarDrawing::DrawInnerFace(bool mirrored, double s, double x0, double y0, int mark, int diameter,
                                      double skewAngle, double zoneLength, double cover, double barSpacing,
                                      BarLengths& barLengths) {
    const ObtuseCornerZone z(s, x0, y0, skewAngle, zoneLength, cover, barSpacing);
    const Mirror mirror{mirrored, x0};
    const SheetPen pen(m_dxf, kObtuseBarLayer);
    const double skew = std::fabs(skewAngle);
    DrawZoneEdges(pen, z, mirror, false, skew, zoneLength);

    const zum::site_works::InnerFaceLayout layout = zum::site_works::InnerFaceBars(z);
    const Pt Q = layout.q;
    // The closing line with a break mark just before Q.
    pen.Polyline({mirror(z.P0), mirror(Q - (100 * s) * z.u), mirror(Q - (100 * s) * z.u + (50 * s) * z.e),
                  mirror(Q - (50 * s) * z.e), mirror(Q), mirror(z.P2)},
                 0, 3);

    // Two strokes to the first two bars and an underline.
    const Pt Q5 = Q + 5 * z.v;
    const Pt T = mirror(Q5 + (0.5 * z.p) * z.u - 10 * z.v);
    const double m = mirror.Sign();
    pen.Polyline({mirror(Q5), T, mirror(Q5 + z.p * z.u), T, {T.x + 16 * m, T.y}}, 0, 1);
    pen.Text({mirrored ? T.x - 16 : T.x, T.y + 1.5}, 3.0, StrFormat("N%dφ%d -@%.0lf", mark, diameter, barSpacing), 1);
    pen.Polyline({{T.x + 28 * m, T.y - 12}, {T.x, T.y - 12}}, 0, 3);
    pen.Text({mirrored ? T.x - 28 : T.x, T.y - 10.5}, 4.0, "顶板下缘、底板上缘钝角加强钢筋", 1);
    pen.Polyline({{T.x + 28 * m, T.y - 13.5}, {T.x, T.y - 13.5}}, 0, 3);

    for (const zum::site_works::ShortBar& bar : layout.towardsP2) {
        pen.Polyline({mirror(bar.from), mirror(bar.to)}, 0, 7);
        barLengths.push_back(zum::site_works::Distance(bar.from, bar.to) / s);
        if (bar.index == 4) pen.Dim(mirror(bar.to), 90, z.c, cover);
    }
    for (const zum::site_works::ShortBar& bar : layout.towardsP0) {
        pen.Polyline({mirror(bar.from), mirror(bar.to)}, 0, 7);
        barLengths.push_back(zum::site_works::Distance(bar.from, bar.to) / s);
        if (bar.index == 4) pen.Dim(mirror(bar.to), mirror.Angle(skew + 90), z.c, cover);
    }
}

void CObtuseBarDrawing::DrawOuterFaceBars1(double s, double x0, double y0, int mark, int diameter, double skewAngle,
                                           double zoneLength, double cover, double barSpacing,
                                           BarLengths& barLengths) {
    DrawOuterFace(false, s, x0, y0, mark, diameter, skewAngle, zoneLength, cover, barSpacing, barLengths);
}

void CObtuseBarDrawing::DrawOuterFaceBars2(double s, double x0, double y0, int mark, int diameter, double skewAngle,
                                           double zoneLength, double cover, double barSpacing,
                                           BarLengths& barLengths) {
    DrawOuterFace(true, s, x0, y0, mark, diameter, skewAngle, zoneLength, cover, barSpacing, barLengths);
}

void CObtuseBarDrawing::DrawInnerFaceBars1(double s, double x0, double y0, int mark, int diameter, double skewAngle,
                                           double zoneLength, double cover, double barSpacing,
                                           BarLengths& barLengths) {
    DrawInnerFace(false, s, x0, y0, mark, diameter, skewAngle, zoneLength, cover, barSpacing, barLengths);
}

void CObtuseBarDrawing::DrawInnerFaceBars2(double s, double x0, double y0, int mark, int diameter, double skewAngle,
                                           double zoneLength, double cover, double barSpacing,
                                           BarLengths& barLengths) {
    DrawInnerFace(true, s, x0, y0, mark, diameter, skewAngle, zoneLength, cover, barSpacing, barLengths);
}
