// The distribution bars of the two-cell section, seen end-on as small
// rings beside the bar lines, the stirrups of the slabs and the ties of the
// walls as short thick lines, each family labelled once or twice with its
// mark and spacing on a leader. The stirrups that stand on a side-wall
// haunch bar are counted for the haunch-stirrup step ("2SK.NST").
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/dxf_entry_points.h"
#include "core/project_globals.h"
#include "platform/format.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/two_equal/section_geometry.h"

using zum::rebar_drawing::CountOf;

namespace {

using platform::StrFormat;

// The section's pen: dots and ties on layer "C", each dot becoming the
// current point; a label is a leader from the bar S to the elbow E, the
// shelf from E to F and the text at P.
class SectionPen : public BarPen {
public:
    explicit SectionPen(CRebarDrawing& dwg) : BarPen(dwg, {nullptr, "C", true}) {}

    struct Pt {
        double x, y;
    };
    void Label(Pt S, Pt E, Pt F, Pt P, const std::string& text) const {
        Leader({S.x, S.y}, {E.x, E.y}, {F.x, F.y}, {P.x, P.y}, text);
    }
};

// The distribution bars, stirrups and ties of the section, one family a
// step, in the order they are drawn. The constructor sets the labels and
// the dots' offset; the members below the bar lines are the places a step
// finds and a later one starts from.
class SectionBars2 {
public:
    SectionBars2(CRebarDrawing& drawing, TwoSpanSection& section);


    // N24 on the outer faces of both slabs over the whole frame, centred.
    void SlabOuterDots();
    // N25 on the inner face of the top slab between the haunches, and the dots
    // along the haunch bars.
    void TopInnerDots();
    // The stirrups N20 at the side-wall haunches; the count of those standing
    // on the haunch bar ("2SK.NST"). False when the file cannot be written.
    bool SideHaunchStirrups();
    // The stirrups N20 of the middle zone of each cell.
    void MiddleZoneStirrups();
    // The stirrups N20 at the middle-wall haunches.
    void MiddleHaunchStirrups();
    // N25 on the inner face of the bottom slab.
    void BottomInnerDots();
    // The dots in the bends of the bottom corner bars and of the boss bar N9.
    void BendDots();
    // The stirrups N21 of the bottom slab: near the side walls, in the middle
    // zone and at the boss.
    void BottomStirrups();
    // N26 on the inner faces of the side walls and the ties N22 across them.
    void SideWalls();
    // N26 on the outer faces of the side walls; the grid goes to the section.
    void OuterWallDots();
    // N26 on both faces of the middle wall and the ties N23 across it.
    void MiddleWall();

private:
    using Pt = SectionPen::Pt;

    CRebarDrawing& dwg;
    TwoSpanSection& s;
    // Drawing scale.
    const double u;
    SectionPen pen;
    // The slab spacing, the spacing along the skew, the wall spacing, the haunch slope.
    const double ZB, ZS, ZD, t;
    // The bar lines (see TwoSpanSection).
    const double xL, xR, xC, xLi, xRi, xMl, xMr;
    const double yT, yB, yTi, yBi;
    // The labels: mark and spacing of every family.
    std::string n24, n25, n20x2, n20x3, n21x2, n21x3, n26, n22, n23;
    // The offset of the dots from their bar line: towards the nearer
    // concrete face, or away from it when the distribution bars lie inside
    // the main bars.
    double c = 0;
    // The first and last outer slab dot; the dots next to the side wall and
    // to the middle wall where the haunch stirrups begin.
    double xs = 0, xE = 0, xW1 = 0, xW2 = 0;
    // The first inner top dot of each cell (left cell from the left, right
    // cell from the right); the mirror of the last one over the middle wall.
    double xa = 0, xb = 0, xM2 = 0;
    // The last stirrups of the side-wall haunches, the last of the middle zone.
    double xs1 = 0, xs2 = 0, xm1 = 0;
    // The first inner bottom dot of each cell; the last ones, at the boss.
    double xa2 = 0, xb2 = 0, xF1 = 0, xF2 = 0;
};

SectionBars2::SectionBars2(CRebarDrawing& drawing, TwoSpanSection& section)
    : dwg(drawing),
      s(section),
      u(section.u),
      pen(drawing),
      ZB(section.ZB),
      ZS(section.ZS),
      ZD(section.ZD),
      t(section.t),
      xL(section.xL),
      xR(section.xR),
      xC(section.xC),
      xLi(section.xLi),
      xRi(section.xRi),
      xMl(section.xMl),
      xMr(section.xMr),
      yT(section.yT),
      yB(section.yB),
      yTi(section.yTi),
      yBi(section.yBi) {
    n24 = "N24 @" + StrFormat("%.0lf", ZB);
    n25 = "N25 @" + StrFormat("%.0lf", ZB);
    n20x2 = "N20 @" + StrFormat("%.0lf", 2 * ZB);
    n20x3 = "N20 @" + StrFormat("%.0lf", 3 * ZB);
    n21x2 = "N21 @" + StrFormat("%.0lf", 2 * ZB);
    n21x3 = "N21 @" + StrFormat("%.0lf", 3 * ZB);
    n26 = "N26 @" + StrFormat("%.0lf", ZD);
    n22 = "N22 @" + StrFormat("%.0lf", 2 * ZD);
    n23 = "N23 @" + StrFormat("%.0lf", 2 * ZD);
    c = dwg.m_barPlacement == "N" ? -0.6 * u : 0.6 * u;
    s.c = c;
}

void SectionBars2::SlabOuterDots() {
    // Outer slab faces, N24: one row over the whole frame, centred.
    const int nD = CountOf((s.L - 2 * s.aW) / ZB) + 1;
    xs = xC - nD * ZB / 2;
    const int k24 = CountOf(s.p15x / ZB) + 1;
    const bool twoLabels = s.Ln > 80 * u;
    // The dots next to the side wall and to the middle wall where the haunch
    // stirrups begin; the grid always has one in each window.
    xW1 = xLi + 1.5 * ZB;
    xW2 = xMl - 1.5 * ZB;
    for (int i = 0; i <= nD; ++i) {
        const double x = xs + i * ZB;
        pen.Dot(x, yT + c);
        if (i == k24) pen.Label({x, yT + c}, {x - 4 * u, yT + 8 * u}, {x + 15 * u, yT + 8 * u}, {x - 4 * u, yT + 9 * u}, n24);
        if (i == nD - k24 && twoLabels)
            pen.Label({x, yT + c}, {x + 4 * u, yT + c + 8 * u}, {x - 15 * u, yT + c + 8 * u},
                      {x - 15 * u, yT + c + 9 * u}, n24);
        const double xp = dwg.m_x;
        if (xLi + ZB < xp && xp < xLi + 2.1 * ZB) xW1 = xp;
        if (xMl - 2.1 * ZB < xp && xp < xMl - ZB) xW2 = xp;
    }
    xE = dwg.m_x;
    s.xs = xs;
    s.xE = xE;
    for (int i = 0; i <= nD; ++i) {
        const double x = xE - i * ZB;
        pen.Dot(x, yB - c);
        if (i == k24)
            pen.Label({x, yB - c}, {x - 5 * u, yB - 10 * u}, {x - 25 * u, yB - 10 * u}, {x - 25 * u, yB - 9 * u}, n24);
        if (i == nD - k24 && twoLabels)
            pen.Label({x, yB - c}, {x + 5 * u, yB - 10 * u}, {x + 25 * u, yB - 10 * u}, {x + 6 * u, yB - 9 * u}, n24);
    }
}

void SectionBars2::TopInnerDots() {
    // Inner face of the top slab between the haunches, N25, both cells.
    const int k1 = CountOf((s.xHT - xs) / ZB) + 1;
    xa = xs + k1 * ZB;
    xb = xE - k1 * ZB;
    int n = CountOf((s.xMT - xa) / ZB);
    const int k25 = CountOf(18 * u / ZB);
    for (int i = 0; i <= n; ++i) {
        double x = xa + i * ZB;
        pen.Dot(x, yTi - c);
        if (i == k25)
            pen.Label({x, yTi - c}, {x - 6 * u, yTi - s.B1 - 15 * u}, {x - 26 * u, yTi - s.B1 - 15 * u},
                      {x - 26 * u, yTi - s.B1 - 14 * u}, n25);
        x = xb - i * ZB;
        pen.Dot(x, yTi - c);
        if (i == k25)
            pen.Label({x, yTi - c}, {x + 4 * u, yTi - 11 * u}, {x + 24 * u, yTi - 11 * u}, {x + 5 * u, yTi - 10 * u}, n25);
    }
    const double xN = dwg.m_x;

    // Dots along the haunch bars: down towards the side walls and down the
    // two legs of N10 towards the middle wall.
    xM2 = 2 * xC - xN;
    const double yL = yTi - t * (s.xHT - (xa - ZB));
    const double yM = yTi - t * (xM2 + ZB - s.xMT);
    const int nh = CountOf((s.xHT - xLi) / ZS);
    for (int i = 0; i < nh; ++i) {
        const double dy = i * ZS * t;
        pen.Dot(xa - ZB - i * ZS, yL - c - dy);
        pen.Dot(xb + ZB + i * ZS, yL - c - dy);
        pen.Dot(xM2 + ZB + i * ZS, yM - c - dy);
        pen.Dot(xN - ZB - i * ZS, yM - c - dy);
    }
}

bool SectionBars2::SideHaunchStirrups() {
    // Stirrups N20 at the side-wall haunches, every 2ZB; those left of where
    // the haunch bar meets the inner layer stand on the haunch bar.
    int count = 0;
    int n = std::max(CountOf(s.Ln / 4 / (2 * ZB)), CountOf(s.A1 / (2 * ZB)));
    const int kL = CountOf((s.A1 - ZB) / (2 * ZB));
    const double yh = s.yHL + (xW1 - xLi) * t;
    double xr = xR - (xW1 - xL);
    xs1 = xa;
    xs2 = xb;
    for (int i = 0; i < n; ++i) {
        const double yf = std::min(yh + 2 * i * ZB * t, yTi);
        double X = xW1 + 2 * i * ZB;
        pen.Bar(X, yT, X, yf);
        if (i == kL)
            pen.Label({X, yT - s.D1 / 2}, {X + 6 * u, yT + 15 * u}, {X - 13 * u, yT + 15 * u}, {X - 13 * u, yT + 16 * u},
                      n20x2);
        if (i == n - 1) xs1 = X;
        if (X < s.xHT) count = i + 1;
        X = xr - 2 * i * ZB;
        pen.Bar(X, yT, X, yf);
        if (i == kL)
            pen.Label({X, yT - s.D1 / 2}, {X - 6 * u, yT + 15 * u}, {X + 13 * u, yT + 15 * u}, {X - 6 * u, yT + 16 * u},
                      n20x2);
        xs2 = X;
    }
    dwg.m_fileName = StrFormat("%dSK.NST", g_spanCount);
    if (dwg.m_file.Open(dwg.m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(dwg.m_file, "%lf", static_cast<double>(count));
    if (!dwg.CloseWorkFile()) return false;
    return true;
}

void SectionBars2::MiddleZoneStirrups() {
    // Stirrups N20 of the middle zone of each cell, every 3ZB.
    int h = CountOf(s.Ln / 2 / (3 * ZB));
    int k = 1 + h / 2;
    xm1 = xM2;
    for (int i = 1; i <= h; ++i) {
        double X = xs1 + 3 * i * ZB;
        pen.Bar(X, yT, X, yTi);
        if (i == k)
            pen.Label({X, yTi + s.D1 / 2}, {X - 5 * u, yTi - 11 * u}, {X + 16 * u, yTi - 11 * u},
                      {X - 3 * u, yTi - 10 * u}, n20x3);
        if (i == h) xm1 = X;
        X = xs2 - 3 * i * ZB;
        pen.Bar(X, yT, X, yTi);
        if (i == k)
            pen.Label({X, yTi + s.D1 / 2}, {X + 12 * u, yTi - s.B1 - 10 * u}, {X + 32 * u, yTi - s.B1 - 10 * u},
                      {X + 13 * u, yTi - s.B1 - 9 * u}, n20x3);
    }
}

void SectionBars2::MiddleHaunchStirrups() {
    // Stirrups N20 at the middle-wall haunches, every 2ZB, down to N10's legs.
    int n = CountOf((xW2 - xm1) / (2 * ZB));
    const int kM = CountOf(s.A1 / (2 * ZB)) - 1;
    const double ym = s.yHM + (xMl - xW2) * t;
    double xr = xMl + xMr - xW2;
    for (int i = 0; i < n; ++i) {
        const double yf = std::min(ym + 2 * i * ZB * t, yTi);
        double X = xW2 - 2 * i * ZB;
        pen.Bar(X, yT, X, yf);
        if (i == kM)
            pen.Label({X, yTi + s.D1 / 2}, {xMl - s.A1 - 7 * u, yTi - s.B1 - 10 * u},
                      {xMl - s.A1 - 27 * u, yTi - s.B1 - 10 * u}, {xMl - s.A1 - 27 * u, yTi - s.B1 - 9 * u}, n20x2);
        X = xr + 2 * i * ZB;
        pen.Bar(X, yT, X, yf);
        if (i == kM)
            pen.Label({X, yTi + s.D1 / 2}, {xMr + s.A1 + 7 * u, yTi - s.B1 - 17 * u},
                      {xMr + s.A1 + 27 * u, yTi - s.B1 - 17 * u}, {xMr + s.A1 + 8 * u, yTi - s.B1 - 16 * u}, n20x2);
    }
}

void SectionBars2::BottomInnerDots() {
    // Inner face of the bottom slab, N25, from one spacing beyond the corner bars.
    const int k2 = CountOf((s.xBC - xs) / ZB) + 1;
    xa2 = xs + k2 * ZB;
    xb2 = xE - k2 * ZB;
    int n = CountOf((s.xBM - xa2) / ZB);
    int k = CountOf(0.75 * n);
    if (n - k < 8) k = n - 8;
    xF1 = xa2;
    xF2 = xb2;
    if (n >= 1) {
        for (int i = 1; i <= n; ++i) {
            double x = xa2 + i * ZB;
            pen.Dot(x, yBi + c);
            if (i == k)
                pen.Label({x, yBi + c}, {x - 4 * u, yBi + 9 * u}, {x - 23 * u, yBi + 9 * u}, {x - 23 * u, yBi + 10 * u},
                          n25);
            if (i == n) xF1 = x;
            x = xb2 - i * ZB;
            pen.Dot(x, yBi + c);
            if (i == k)
                pen.Label({x, yBi + c}, {x + 4 * u, yBi + 9 * u}, {x + 23 * u, yBi + 9 * u}, {x + 4 * u, yBi + 10 * u},
                          n25);
        }
        xF2 = dwg.m_x;
    }
}

void SectionBars2::BendDots() {
    // Dots in the bends of the bottom corner bars and of the boss bar N9.
    const double ec = s.xBC - xLi;
    pen.Dot(xLi + ec / 2 + 0.7 * c, yBi + ec / 2 + 0.7 * c);
    pen.Dot(xRi - ec / 2 - 0.5 * c, yBi + ec / 2 + 0.7 * c);
    const double eb = yB + s.h9 - yBi;
    pen.Dot(s.xBM + eb / 2 - 0.7 * c, yBi + eb / 2 + 0.7 * c);
    pen.Dot(xMl + xMr - s.xBM - eb / 2 + 0.7 * c, yBi + eb / 2 + 0.7 * c);
    if (s.A2 > 0) {
        pen.Dot(xC - s.w9 + s.h9 + 0.4 * c, yB + s.h9 - c);
        pen.Dot(xC + s.w9 - s.h9 - 0.4 * c, yB + s.h9 - c);
    }
}

void SectionBars2::BottomStirrups() {
    // Bottom stirrups N21 near the side walls, every 2ZB.
    const int nB = CountOf((s.xBM - xa2) * 0.25 / (2 * ZB));
    double xe1 = xa2, xe2 = xb2;
    for (int i = 0; i <= nB; ++i) {
        double X = xa2 + 2 * i * ZB;
        pen.Bar(X, yB, X, yBi);
        if (i == nB - 2)
            pen.Label({X, yB + s.D2 / 2}, {X + 7 * u, yB - 17 * u}, {X + 27 * u, yB - 17 * u}, {X + 8 * u, yB - 16 * u},
                      n21x2);
        if (i == nB) xe1 = X;
        X = xb2 - 2 * i * ZB;
        pen.Bar(X, yB, X, yBi);
        if (i == nB - 2)
            pen.Label({X, yB + s.D2 / 2}, {X - 7 * u, yB - 17 * u}, {X - 27 * u, yB - 17 * u},
                      {X - 27 * u, yB - 16 * u}, n21x2);
        xe2 = X;
    }

    // Bottom stirrups N21 of the middle zone, every 3ZB.
    int h = CountOf((s.xBM - xa2) * 0.5 / (3 * ZB));
    double xe3 = xe1, xT = xe2;
    for (int i = 1; i <= h; ++i) {
        double X = xe1 + 3 * i * ZB;
        pen.Bar(X, yB, X, yBi);
        if (i == 1)
            pen.Label({X, yBi - s.D2 / 2}, {X + 7 * u, yBi + 16 * u}, {X + 26 * u, yBi + 16 * u},
                      {X + 7 * u, yBi + 17 * u}, n21x3);
        if (i == h) xe3 = X;
        X = xe2 - 3 * i * ZB;
        pen.Bar(X, yB, X, yBi);
        if (i == 1) {
            pen.Label({X, yBi - s.D2 / 2}, {X - 7 * u, yBi + 16 * u}, {X - 26 * u, yBi + 16 * u},
                      {X - 26 * u, yBi + 17 * u}, n21x3);
            xT = X - 26 * u;
        }
    }

    // Bottom stirrups N21 at the boss, every 2ZB; the label of the right
    // group keeps clear of the middle zone's label.
    int n = CountOf((xF1 - xe3) / (2 * ZB));
    for (int i = 0; i < n; ++i) {
        double X = xF1 - 2 * i * ZB;
        pen.Bar(X, yB, X, yBi);
        X = xF2 + 2 * i * ZB;
        pen.Bar(X, yB, X, yBi);
        if (i == 2) {
            const Pt E = X + 29 * u > xT ? Pt{X + 9 * u, yBi + 23 * u} : Pt{X + 7 * u, yBi + 16 * u};
            pen.Label({X, yBi - s.D2 / 2}, E, {E.x + 19 * u, E.y}, {E.x, E.y + u}, n21x2);
        }
    }
}

void SectionBars2::SideWalls() {
    // Inner faces of the side walls, N26, between the corner bars.
    int n = CountOf((s.yHL - s.yBC) / ZD);
    int k = CountOf(0.4 * n);
    for (int i = 0; i < n; ++i) {
        const double y = s.yBC + c / 2 + i * ZD;
        pen.Dot(xLi + c, y);
        if (i == k)
            pen.Label({xLi + c, y}, {xLi + 8 * u, y + 5 * u}, {xLi + 27 * u, y + 5 * u}, {xLi + 8 * u, y + 6 * u}, n26);
    }
    for (int i = 0; i < n; ++i) {
        const double y = s.yBC + c / 2 + i * ZD;
        pen.Dot(xRi - c, y);
        if (i == k)
            pen.Label({xRi - c, y}, {xRi - 8 * u, y + 5 * u}, {xRi - 27 * u, y + 5 * u}, {xRi - 27 * u, y + 6 * u}, n26);
    }

    // Ties N22 of the side walls, every 2ZD.
    n = CountOf((s.yHL - s.yBC) / (2 * ZD));
    k = 1 + n / 2;
    for (int i = 0; i <= n; ++i) {
        const double y = s.yBC + c / 2 + 2 * i * ZD;
        pen.Bar(xRi, y, xR, y);
        if (i == k)
            pen.Label({xRi + s.H1 / 2, y}, {xRi - 10 * u, y + 7 * u}, {xRi - 30 * u, y + 7 * u},
                      {xRi - 30 * u, y + 8 * u}, n22);
    }
    for (int i = 0; i <= n; ++i) {
        const double y = s.yBC + c / 2 + 2 * i * ZD;
        pen.Bar(xLi, y, xL, y);
        if (i == k)
            pen.Label({xLi - s.H1 / 2, y}, {xLi + 10 * u, y + 7 * u}, {xLi + 30 * u, y + 7 * u},
                      {xLi + 10 * u, y + 8 * u}, n22);
    }
}

void SectionBars2::OuterWallDots() {
    // Outer faces of the side walls, N26: the inner faces' grid continued
    // down to just below the bottom slab's bar line.
    const int j = CountOf((c / 2 + s.yBC - yB) / ZD) + 1;
    const double y0 = c / 2 + s.yBC - j * ZD;
    const int nw = CountOf((yT - yB) / ZD);
    for (int i = 0; i <= nw; ++i) pen.Dot(xL - c, y0 + i * ZD);
    s.y0 = y0;
    s.yN = y0 + nw * ZD;
    s.nwText = StrFormat("%.0lf", double(nw));
    s.nwSpanText = StrFormat("%.0lf", nw * ZD);
    s.y0Text = StrFormat("%.0lf", std::fabs(y0 - yB));
    s.yNText = StrFormat("%.0lf", yT - s.yN);
    const int kO = CountOf((10 * u + s.a11) / ZD);
    for (int i = 0; i <= nw; ++i) {
        const double y = y0 + i * ZD;
        pen.Dot(xR + c, y);
        if (i != kO) continue;
        dwg.WriteLine(xR + c, y, xR + 10 * u, y + 4 * u, "X", 7);
        dwg.WriteLine(xR + 10 * u, y + 4 * u, xR + 10 * u, y + 24 * u, "X", 7);
        dwg.m_textAngle = 90;
        dwg.TextAt(xR + 9 * u, y + 5.5 * u, n26);
        dwg.m_textAngle = 0;
    }
}

void SectionBars2::MiddleWall() {
    // The middle wall, N26 at both faces, above the boss bar.
    int n = CountOf((s.yHM - (yB + s.h9)) / ZD);
    int k = CountOf(0.4 * n);
    for (int i = 0; i < n; ++i) {
        const double y = yB + s.h9 + c + i * ZD;
        pen.Dot(xMl - c, y);
        if (i == k)
            pen.Label({xMl - c, y}, {xMl - 8 * u, y + 5 * u}, {xMl - 27 * u, y + 5 * u}, {xMl - 27 * u, y + 6 * u}, n26);
    }
    k = CountOf(0.35 * n);
    for (int i = 0; i < n; ++i) {
        const double y = yB + s.h9 + c + i * ZD;
        pen.Dot(xMr + c, y);
        if (i == k)
            pen.Label({xMr + c, y}, {xMr + 8 * u, y + 5 * u}, {xMr + 27 * u, y + 5 * u}, {xMr + 8 * u, y + 6 * u}, n26);
    }

    // Ties N23 of the middle wall, every 2ZD.
    n = CountOf((s.yHM - (yB + s.h9)) / (2 * ZD));
    k = 1 + n / 2;
    for (int i = 1; i <= n; ++i) {
        const double y = yB + s.h9 + c + 2 * i * ZD;
        pen.Bar(xMl, y, xMr, y);
        if (i == k)
            pen.Label({xC, y}, {xMr + 10 * u, y + 7 * u}, {xMr + 30 * u, y + 7 * u}, {xMr + 10 * u, y + 8 * u}, n23);
    }
}

}  // namespace

void DrawSectionBars2(CRebarDrawing& dwg, TwoSpanSection& s) {
    SectionBars2 bars(dwg, s);
    bars.SlabOuterDots();
    bars.TopInnerDots();
    if (!bars.SideHaunchStirrups()) return;
    bars.MiddleZoneStirrups();
    bars.MiddleHaunchStirrups();
    bars.BottomInnerDots();
    bars.BendDots();
    bars.BottomStirrups();
    bars.SideWalls();
    bars.OuterWallDots();
    bars.MiddleWall();
}
