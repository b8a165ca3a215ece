// The reinforcement section of the three-span frame below the single-bar
// drawings: the left half of the frame, from the outer face of the left
// wall to the centre line of the middle span, at the structure's size. This
// stage sets up the reference lines and draws the main bars: the outer loop,
// the inner bars of slabs and walls, the haunch and corner bars, the bars
// over and under the middle wall and the 45-degree ends of the cranked
// slab bars; the next stages add the distribution bars and the dimensions.
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/three_span/section_geometry.h"

using zum::core::Bend45Setback;
using zum::core::kRadPerDegreePi7;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::HaunchSlope;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::Truncated;

void CRebarDrawing::DrawSections3() {
    using platform::StrFormat;
    // The skew in radians, pi taken as 3.1415927; the notes work it back.
    m_afRad = m_AF * kRadPerDegreePi7;

    ThreeSpanSection sec;
    ThreeSpanSection& c = sec;
    const double u = m_scale;
    c.u = u;
    c.L = m_L, c.H = m_H, c.D1 = m_D1, c.D2 = m_D2, c.H1 = m_H1, c.H2 = m_H2, c.L1 = m_L1, c.L2 = m_L2;
    c.A1 = m_A1, c.B1 = m_B1, c.A2 = m_A2, c.B2 = m_B2, c.A3 = m_A3, c.B3 = m_B3;
    c.c1 = c.L1 - c.H1 - c.H2 * 0.5;
    c.c2 = c.L2 - c.H2;
    // The labels show the spacings as entered; the dots of the layout "XE"
    // lie at the spacing along the skew.
    c.sText = StrFormat("%.0lf", m_ZB);
    c.wText = StrFormat("%.0lf", m_ZD);
    c.sk = Truncated(m_ZB / std::sin(m_afRad));
    c.s = m_slabLayout == "XE" ? c.sk : m_ZB;
    c.w = m_ZD;

    // The top of the view, as the bar-rack step laid out the sheet.
    m_anchorY = m_barSheetLayout[0];
    {
        // The section hangs from the first value of the single-bar sheet's layout.
        std::array<double, 31> layout{};
        if (!TakeSheetLayout3(layout)) return;
        m_anchorY = layout[0];
    }
    c.pw = m_wallBarOffset;
    c.pi = m_slabInnerBarOffset;
    c.po = m_slabOuterBarOffset;
    c.Dt = m_topSlabBarDistance;
    c.Db = m_bottomSlabBarDistance;
    c.yT = m_anchorY - c.po;
    c.a = Bend45Setback(m_dMainH);
    m_plineWidth = 0.6 * u;
    m_textHeight = 2.5 * u;
    m_textAngle = 0;
    m_layer = "C";

    // The left face of the frame lies at x = 100u.
    c.xO = 100 * u + c.pw;
    c.xM = 100 * u + c.L1;
    c.xc = 100 * u + c.L * 0.5;
    c.xWi = c.xO + c.H1 - 2 * c.pw;
    c.xMl = c.xM - c.H2 * 0.5 + c.pw;
    c.xMr = c.xMl + c.H2 - 2 * c.pw;
    c.yTi = c.yT - c.Dt;
    c.yB = c.yT - c.H + 2 * c.po;
    c.yBi = c.yB + c.Db;
    const double xO = c.xO, xM = c.xM, xc = c.xc, yT = c.yT, yTi = c.yTi, yB = c.yB, yBi = c.yBi;
    const double Dt = c.Dt, Db = c.Db;

    // The main bars, kept for the labels of the dots and ties to stand clear of.
    HeardMarks frameBars;
    auto bar = [this, &frameBars](std::initializer_list<std::pair<double, double>> points) {
        WritePolyline(points, Code(PolylineFlag::Open), m_plineWidth, m_layer, Code(Colour::ByLayer));
        for (auto p = points.begin(); p + 1 != points.end(); ++p)
            frameBars.lines.push_back({p->first, p->second, (p + 1)->first, (p + 1)->second});
    };
    bar({{xc, yT}, {xO, yT}, {xO, yB}, {xc, yB}});
    bar({{xc, yBi}, {xO, yBi}});
    bar({{xO, yTi}, {xc, yTi}});
    bar({{c.xMr, yT}, {c.xMr, yB}});
    bar({{c.xMl, yB}, {c.xMl, yT}});
    bar({{c.xWi, yT}, {c.xWi, yB}});
    c.k1 = HaunchSlope(c.A1, c.B1);
    c.k2 = HaunchSlope(c.A2, c.B2);

    {
        std::vector<ReadField> fields;
        for (int k = 1; k <= 9; ++k) {
            c.q[k] = m_haunchReaches3[k - 1];
            fields.emplace_back(c.q[k], read_ranges::kHaunchReach3);
        }
        if (!TakeWorkValues("3N10.NST", {fields})) return;
    }
    const double* q = c.q;

    // The haunch bar of the top outer corner and the four short bars across
    // it, each ending square on it.
    const double len = std::sqrt(q[5] * q[5] + q[6] * q[6]);
    const double cx = len > 0 ? q[5] / len : 0, sy = len > 0 ? q[6] / len : 0;
    bar({{xO, yT - q[6]}, {xO + q[5], yT}});
    for (int k = 0; k < 4; ++k) {
        const double x = xO + k * q[7];
        const double t = (q[5] - k * q[7]) * sy;
        bar({{x, yT}, {x + t * sy, yT - t * cx}});
    }
    // The 45-degree bar of the bottom outer corner, the line from the corner
    // to its middle and the two short bars along the legs.
    bar({{xO, yB + q[8]}, {xO + q[8], yB}});
    bar({{xO, yB}, {xO + q[8] * 0.5, yB + q[8] * 0.5}});
    const double h = (q[8] - q[9]) * 0.5;
    bar({{xO, yB + q[9]}, {xO + h, yB + q[9] + h}});
    bar({{xO + q[9], yB}, {xO + q[9] + h, yB + h}});

    // The haunch bar over the middle wall, its vertex where the two haunch
    // slopes meet, and the bar around the bottom fillets.
    c.e = ((c.B2 - c.B1) + c.k2 * c.H2) / (c.k2 + c.k1);
    c.xv = xM - c.H2 * 0.5 + c.e;
    c.dv = c.k1 * q[1];
    bar({{c.xv - q[1], yT}, {c.xv, yT - c.dv}, {c.xv + q[2], yT}});
    bar({{xM - q[4], yB}, {xM - q[4] + q[3], yB + q[3]}, {xM + q[4] - q[3], yB + q[3]}, {xM + q[4], yB}});

    // The 45-degree ends of the cranked top bars, from the outer layer to the inner.
    c.e1 = c.A1 + c.H1 + c.a + 200;
    c.e2 = c.H2 * 0.5 + c.A1 + c.a + 200;
    c.e3 = c.H2 * 0.5 + c.a + c.A2 + 200;
    bar({{xO + c.e1, yT}, {xO + c.e1 + Dt, yTi}});
    bar({{xM - c.e2, yT}, {xM - c.e2 - Dt, yTi}});
    bar({{xM + c.e3, yT}, {xM + c.e3 + Dt, yTi}});
    bar({{xM + c.e3 + Dt, yT}, {xM + c.e3 + 2 * Dt, yTi}});
    c.f1 = c.B3 + c.A3 + c.H1 + c.a + 250;

    // The reaches of the auxiliary bars at the middle wall, as the single-bar
    // sheet read them and the file still gives them.
    double* g = c.g;
    g[1] = m_g30EdgeReach, g[2] = m_g30MiddleReach, g[3] = m_g31EdgeReach, g[4] = m_g31MiddleReach;
    g[5] = m_g35EdgeReach, g[6] = m_bottomMiddleReach, g[7] = m_g36Reach;
    {
        std::vector<ReadField> fields;
        for (int k = 1; k <= 7; ++k) fields.emplace_back(g[k], read_ranges::kAuxReach3);
        if (!TakeWorkValues("3G30.NST", {fields})) return;
    }
    for (int k = 1; k <= 7; ++k) g[k] += c.a;

    // The 45-degree ends of the cranked bottom bars, from the outer layer up.
    bar({{xO + c.f1, yB}, {xO + c.f1 + Db, yBi}});
    bar({{xM - g[5], yB}, {xM - g[5] - Db, yBi}});
    bar({{xM + g[6] + 2 * Db, yB}, {xM + g[6] + 3 * Db, yBi}});
    bar({{xM + g[6] + Db, yB}, {xM + g[6] + 2 * Db, yBi}});
    // The cranks of the chosen auxiliary bars at the middle wall.
    if (AuxBarPresent(30)) bar({{xM - c.e2 - Dt, yT}, {xM - c.e2 - 2 * Dt, yTi}});
    if (AuxBarPresent(31)) {
        bar({{xM - c.e2 + Dt, yT}, {xM - c.e2, yTi}});
        bar({{xM + c.e3 - Dt, yT}, {xM + c.e3, yTi}});
    }
    if (AuxBarPresent(35)) bar({{xM + g[6], yB}, {xM + g[6] + Db, yBi}});
    if (AuxBarPresent(36)) bar({{xM - g[7], yB}, {xM - g[7] - Db, yBi}});
    if (AuxBarPresent(37)) bar({{xM + g[6], yB}, {xM + g[6] + Db, yBi}});

    DrawThreeSpanSectionBars(*this, sec, frameBars);
    DrawThreeSpanSectionDimensions(*this, sec);
}
