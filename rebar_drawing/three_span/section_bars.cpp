// The distribution bars of the three-span section seen end-on as dots
// beside every bar face, the ties across slabs and walls at two or three
// bar spacings, and one spacing label per run. Where a tie stands over a
// top haunch it ends on the haunch line; the number of such stirrups in one
// haunch of an edge span and of the middle span goes to the stirrup step
// ("3SK.NST").
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/dxf_entry_points.h"
#include "platform/format.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/three_span/section_geometry.h"

using zum::rebar_drawing::CountOf;

namespace {

using platform::StrFormat;

double CrossX(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    IntersectLines(x1, y1, x2, y2, x3, y3, x4, y4);
    return g_crossX;
}
double CrossY(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    IntersectLines(x1, y1, x2, y2, x3, y3, x4, y4);
    return g_crossY;
}

// The bars of the half section, one block of lettered stages a step, in
// the order they are drawn. The constructor sets the pen's state and the
// texts; the members below the bar axes are the places a stage finds and a
// later one starts from.
class SectionBars3 {
public:
    SectionBars3(CRebarDrawing& drawing, ThreeSpanSection& section);

    // A, B. The outer dots of both slabs over the whole half.
    void SlabOuterDots();
    // C, D. The inner dots of the middle span, bottom and top.
    void MiddleSpanInnerDots();
    // E, F, G. The ties of the middle span, top and bottom.
    void MiddleSpanTies();
    // H, I. The dots along the middle span's top haunch and its stirrups.
    void MiddleHaunch();
    // J, K, L, M. The dots on both faces of the middle wall, in the fillets'
    // corners, and the ties across the wall.
    void MiddleWall();
    // N, O, P, Q. The dots on both faces of the outer wall and the ties across it.
    void OuterWall();
    // R, S, T. The top inner dots of the edge span and along its haunches.
    void EdgeSpanTopDots();
    // U. The stirrups of the edge span's haunch at the outer wall; writes
    // the haunch stirrup counts ("3SK.NST"). False when the file fails.
    bool OuterHaunchStirrups();
    // V, W. The top ties of the edge span and the stirrups of its haunch at the middle wall.
    void EdgeSpanTopTies();
    // X, Y. The bottom inner dots and ties of the edge span.
    void EdgeSpanBottom();

private:
    CRebarDrawing& dwg;
    ThreeSpanSection& c;
    // Dots and ties on the current layer.
    const BarPen pen;
    // Drawing scale; slab spacing, slab spacing along the skew, wall spacing.
    const double u, s, sk, w;
    // The bar axes and haunch slopes (see ThreeSpanSection); q1 to q9 of "3N10.NST".
    const double xO, xM, xc, xWi, xMl, xMr;
    const double yT, yTi, yB, yBi;
    const double k1, k2;
    const double* q;
    // The offset of a dot from its bar: on the other side where the
    // distribution bars lie inside the main bars.
    double d = 0;
    // The spacing labels of the dots and of the ties at two and three spacings.
    std::string n25, n26, n27, ties2, ties3;
    // A: the count of the slabs' outer dots; the dots where the haunch
    // stirrups start (right of the middle wall, left of it, right of the
    // outer wall) and the last dot, at the outer wall.
    int nA = 0;
    double xA = 0, xB = 0, xA1 = 0, x0L = 0;
    // C, D: the fillet bar's and haunch bar's ends on the inner slab faces
    // of the middle span, the last inner dot at the bottom and the top.
    double xF = 0, xCd = 0, xV = 0, xD = 0;
    // E: the last top tie of the middle span.
    double xE = 0;
    // I, J, L: where the haunch bar meets the middle wall, the fillet bar's
    // top, where the corner bar meets the outer wall's inner face.
    double yX = 0, yF = 0, yC = 0;
    // N: the corner bars' and haunch bar's ends on the inner faces of the edge span.
    double xTC = 0, xVl = 0, yBC = 0;
    // R: the first top inner dot of the edge span and the one after the last.
    double xg = 0, xR = 0;
    // U, V: the last stirrup at the outer wall, the last top tie of the edge span.
    double xU = 0, xW = 0;
};

SectionBars3::SectionBars3(CRebarDrawing& drawing, ThreeSpanSection& section)
    : dwg(drawing),
      c(section),
      pen(drawing),
      u(section.u),
      s(section.s),
      sk(section.sk),
      w(section.w),
      xO(section.xO),
      xM(section.xM),
      xc(section.xc),
      xWi(section.xWi),
      xMl(section.xMl),
      xMr(section.xMr),
      yT(section.yT),
      yTi(section.yTi),
      yB(section.yB),
      yBi(section.yBi),
      k1(section.k1),
      k2(section.k2),
      q(section.q) {

    dwg.m_layer = "C";
    dwg.m_textHeight = 2.5 * u;
    dwg.m_textAngle = 0;
    dwg.m_edgeHaunchStirrupCount = 0;
    dwg.m_middleHaunchStirrupCount = 0;
    d = dwg.m_barPlacement == "N" || dwg.m_barPlacement == "n" ? -0.56 * u : 0.56 * u;
    n25 = "N25 @" + c.sText;
    n26 = "N26 @" + c.sText;
    n27 = "N27 @" + c.wText;
    ties2 = StrFormat("%.0lf", 2 * s);
    ties3 = StrFormat("%.0lf", 3 * s);
}

void SectionBars3::SlabOuterDots() {
    // A. Top slab outer dots over the whole half, from the centre line. Three
    // dots are remembered where the haunch stirrups start: right of the middle
    // wall, left of it and right of the outer wall (without a dot in the
    // window, the window's middle).
    nA = CountOf((xc - xO - c.pw) / s);
    const int labelA = CountOf((c.L2 * 0.5 - c.e3 - s / 2 - 10 * u) / s);
    xA = xMr + 2 * s;
    xB = xMl - 2 * s;
    xA1 = xWi + 2 * s;
    x0L = xc - s / 2;
    for (int i = 0; i <= nA; ++i) {
        const double x = xc - s / 2 - i * s;
        pen.Dot(x, yT + d);
        if (i == labelA) pen.SpacingLabel(x, yT + d, x + 8 * u, yT + 14 * u, 19 * u, x + 8 * u, yT + 15 * u, n25);
        if (xMr + 1.49 * s < x && x < xMr + 2.5 * s) xA = x;
        if (xMl - 2.5 * s < x && x < xMl - 1.49 * s) xB = x;
        if (xWi + 1.49 * s < x && x < xWi + 2.5 * s) xA1 = x;
        x0L = x;
    }
    // B. Bottom slab outer dots.
    for (int i = 0; i <= nA; ++i) {
        const double x = xc - s / 2 - i * s;
        pen.Dot(x, yB - d);
        if (i == 3) pen.SpacingLabel(x, yB - d, x - 5 * u, yB - 17 * u, -20 * u, x - 25 * u, yB - 16 * u, n25);
    }
}

void SectionBars3::MiddleSpanInnerDots() {
    // C. Bottom inner dots of the middle span, up to the fillet bar.
    c.xF = CrossX(xO, yBi, xc, yBi, xM + q[4], yB, xM + q[4] - q[3], yB + q[3]);
    xF = c.xF;
    xCd = xc - s / 2;
    {
        const int n = CountOf((xc - xF - s / 2) / s);
        const int label = CountOf(0.35 * n);
        for (int i = 0; i <= n; ++i) {
            const double x = xc - s / 2 - i * s;
            pen.Dot(x, yBi + d);
            if (i == label) pen.SpacingLabel(x, yBi + d, x + 4 * u, yBi + 9 * u, 19 * u, x + 4 * u, yBi + 10 * u, n26);
            xCd = x;
        }
    }
    // D. Top inner dots of the middle span, up to the haunch bar.
    c.xV = CrossX(xO, yTi, xc, yTi, c.xv, yT - c.dv, c.xv + q[2], yT);
    xV = c.xV;
    xD = xc - s / 2;
    {
        const int n = CountOf((xc - s / 2 - xV) / s);
        const int label = CountOf(0.2 * c.c2 / s);
        for (int i = 0; i <= n; ++i) {
            const double x = xc - s / 2 - i * s, y = yTi - d;
            pen.Dot(x, y);
            if (i == label) pen.SpacingLabel(x, y, x + 5 * u, y - 10 * u, 20 * u, x + 6 * u, y - 9 * u, n26);
            xD = x;
        }
    }
}

void SectionBars3::MiddleSpanTies() {
    // E, F. Ties of the middle span at three spacings, top and bottom.
    const int nE = CountOf(0.25 * c.c2 / (3 * s));
    xE = xc - 1.5 * s;
    for (int i = 0; i <= nE; ++i) {
        const double x = xc - 1.5 * s - 3 * s * i;
        pen.Bar(x, yT, x, yTi);
        if (i == 3) pen.SpacingLabel(x, yT - c.D1 / 2, xc - 10 * u, yT + 7 * u, -20 * u, xc - 30 * u, yT + 8 * u,
                                     "N21 @" + ties3);
        xE = x;
    }
    for (int i = 0; i <= nE; ++i) {
        const double x = xc - 1.5 * s - 3 * s * i;
        pen.Bar(x, yB, x, yBi);
        if (i == nE / 2)
            pen.SpacingLabel(x, yB + c.D2 / 2, x - 5 * u, yB - 11 * u, -21 * u, x - 26 * u, yB - 10 * u,
                             "N22 @" + ties3);
    }
    // G. Bottom ties of the middle span toward the fillet, at two spacings.
    {
        const int N = CountOf((xE - xCd) / (2 * s));
        const int label = CountOf(0.7 * N);
        for (int i = 0; i < N; ++i) {
            const double x = xCd + 2 * s * i;
            pen.Bar(x, yB, x, yBi);
            if (i == label)
                pen.SpacingLabel(x, yBi - c.D2 / 2, x + 7 * u, yBi + 19 * u, 20 * u, x + 7 * u, yBi + 20 * u,
                                 "N22 @" + ties2);
        }
    }
}

void SectionBars3::MiddleHaunch() {
    // H. Dots along the middle span's top haunch.
    {
        const double x0 = xD - s;
        const double y0 = yTi - (xV - x0) * k2;
        const int m = CountOf((x0 - xMr) / sk);
        for (int i = 0; i < m; ++i) pen.Dot(x0 - i * sk, y0 - d - i * k2 * sk);
    }
    // I. Stirrups of the middle span's haunch: down to the haunch line under
    // the haunch, across the slab beyond it.
    c.yX = CrossY(xMr, yT, xMr, yB, c.xv, yT - c.dv, c.xv + q[2], yT);
    yX = c.yX;
    {
        const double yS = yTi - (xV - xA) * k2;
        const int N = CountOf((xE - xA) / (2 * s));
        const int label = CountOf(c.A2 / (2 * s)) - 2;
        for (int i = 0; i < N; ++i) {
            const double x = xA + 2 * s * i;
            if (x < xV) {
                pen.Bar(x, yT, x, yS + i * k2 * 2 * s);
                dwg.m_middleHaunchStirrupCount = i + 1;
            } else {
                pen.Bar(x, yT, x, yTi);
            }
            if (i == label)
                pen.SpacingLabel(x, yT - c.D1 / 2, xV + 9 * u, yX - 10 * u, 21 * u, xV + 10 * u, yX - 9 * u,
                                 "N21 @" + ties2);
        }
    }
}

void SectionBars3::MiddleWall() {
    // J. Dots on the right face of the middle wall, above the fillet bar.
    c.yF = yB + q[3];
    yF = c.yF;
    {
        const int n = CountOf((yX - yF - d) / w);
        for (int i = 0; i <= n; ++i) {
            const double x = xMr + d, y = yF + d + i * w;
            pen.Dot(x, y);
            if (i == n / 2) pen.SpacingLabel(x, y, x + 9 * u, y + 5 * u, 19 * u, x + 9 * u, y + 6 * u, n27);
        }
    }
    // K. Dots in the fillets' corners.
    c.xFm = xMl + xMr - xF;
    {
        const double qq = xF - (xM + q[4] - q[3]);
        const double h = qq / 2;
        pen.Dot(xF - h + 0.8 * d, yBi + 0.5 * d + h);
        pen.Dot(c.xFm + h - 0.8 * d, yBi + 0.5 * d + h);
        if (c.A3 != 0) {
            pen.Dot(c.xFm + qq + 0.35 * d, yF - d);
            pen.Dot(xF - qq - 0.35 * d, yF - d);
        }
    }
    // L. Dots on the left face of the middle wall.
    c.yC = CrossY(xWi, yT, xWi, yB, xO, yT - q[6], xO + q[5], yT);
    yC = c.yC;
    {
        const int n = CountOf((yC - yF - d) / w);
        const int label = n / 2 + 2;
        for (int i = 0; i <= n; ++i) {
            const double x = xMl - d, y = yF + d + i * w;
            pen.Dot(x, y);
            if (i == label) pen.SpacingLabel(x, y, x - 8 * u, y + 4 * u, -19 * u, x - 27 * u, y + 5 * u, n27);
        }
    }
    // M. Ties across the middle wall.
    {
        const int n = CountOf((yX - yF) / (2 * w));
        const int label = n / 2 - 3;
        for (int i = 1; i <= n; ++i) {
            const double y = yF + d + 2 * w * i;
            pen.Bar(xMl, y, xMr, y);
            if (i == label)
                pen.SpacingLabel(xMr - c.H2 / 2, y, xMl - 8 * u, y + 8 * u, -20 * u, xMl - 28 * u, y + 9 * u,
                                 StrFormat("N24 @%.0lf", 2 * w));
        }
    }
}

void SectionBars3::OuterWall() {
    // N. Dots on the inner face of the left wall, between the corner bars.
    c.xTC = CrossX(xO, yTi, xc, yTi, xO, yT - q[6], xO + q[5], yT);
    c.xVl = CrossX(xO, yTi, xc, yTi, c.xv, yT - c.dv, c.xv - q[1], yT);
    c.xBC = CrossX(xO, yBi, xc, yBi, xO, yB + q[8], xO + q[8], yB);
    c.yBC = yBi + c.xBC - xWi;
    xTC = c.xTC;
    xVl = c.xVl;
    yBC = c.yBC;
    {
        const int n = CountOf((yC - yBC) / w);
        const int label = CountOf(0.4 * n) + 1;
        for (int i = 0; i <= n; ++i) {
            const double x = xWi + d, y = yBC + 0.5 * d + i * w;
            pen.Dot(x, y);
            if (i == label) pen.SpacingLabel(x, y, x + 8 * u, y + 4 * u, 19 * u, x + 8 * u, y + 5 * u, n27);
        }
    }
    // O. A dot on the bottom corner bar, and the lowest wall dot's height.
    {
        const double h = (yBC - yBi) / 2;
        pen.Dot(xWi + 0.7 * d + h, yBi + 0.7 * d + h);
        c.yFirst = yBC + 0.5 * d - (CountOf((yBC + 0.5 * d - yB) / w) - 1) * w;
        c.hFirst = CountOf(c.yFirst - yB);
    }
    // P. Dots on the outer face of the left wall.
    {
        const int nO = CountOf((yT - yB) / w);
        c.yLastOuter = yB + c.pw;
        for (int i = 0; i <= nO; ++i) {
            const double y = yB + c.pw + i * w;
            pen.Dot(xO - d, y);
            c.yLastOuter = y;
        }
        c.cText = StrFormat("%.0lf", double(nO - 1));
        c.cLen = (nO - 1) * w;
    }
    // Q. Ties across the left wall; the label stands upright.
    {
        const int n = CountOf((yC - yBC) / (2 * w));
        const int label = CountOf(0.4 * n) - 1;
        for (int i = 0; i <= n; ++i) {
            const double y = yBC + 0.5 * d + 2 * w * i;
            pen.Bar(xWi, y, xO, y);
            if (i == label) {
                dwg.WriteLine(xO + c.H1 / 2, y, xO - 10 * u, y + 7 * u, "X", 7);
                dwg.WriteLine(xO - 10 * u, y + 7 * u, xO - 10 * u, y + 26 * u, "X", 7);
                dwg.m_textAngle = 90;
                dwg.TextAt(xO - 11 * u, y + 7 * u, StrFormat("N23 @%.0lf", 2 * w));
                dwg.m_textAngle = 0;
            }
        }
    }
}

void SectionBars3::EdgeSpanTopDots() {
    // R. Top inner dots of the edge span, between the two haunch bars.
    xg = x0L + CountOf((xTC - x0L) / s) * s;
    xR = xg + s;
    {
        const int n = CountOf((xVl - xg) / s);
        const int label = CountOf(24 * u / s);
        for (int i = 1; i <= n; ++i) {
            const double x = xg + i * s;
            pen.Dot(x, yTi - d);
            if (i == label) {
                const double kx = std::max(x - 6 * u, xWi + 8 * u), ky = yTi - c.B1 - 16 * u;
                pen.SpacingLabel(x, yTi - d, kx, ky, -20 * u, kx - 20 * u, ky + u, n26);
            }
            xR = x + s;
        }
    }
    // S, T. Dots along the edge span's top haunches at both walls.
    {
        const double yq = yTi - (xTC - xg) * k1;
        const int m = CountOf((xg - xWi) / sk);
        for (int i = 0; i < m; ++i) pen.Dot(xg - i * sk, yq - d - i * k1 * sk);
        const double yr = yTi - (xR - xVl) * k1;
        const int m2 = CountOf((xMl - xR) / sk);
        for (int i = 0; i < m2; ++i) pen.Dot(xR + i * sk, yr - d - i * k1 * sk);
    }
}

bool SectionBars3::OuterHaunchStirrups() {
    // U. Stirrups of the edge span's haunch at the outer wall.
    xU = xA1;
    {
        const double yS1 = yTi - (xTC - xA1) * k1;
        const double hE = std::max(0.25 * c.c1, c.A1);
        const int N = CountOf(hE / (2 * s));
        for (int i = 0; i <= N; ++i) {
            const double x = xA1 + 2 * s * i;
            if (x < xTC) {
                pen.Bar(x, yT, x, yS1 + i * k1 * 2 * s);
                dwg.m_edgeHaunchStirrupCount = i + 1;
            } else {
                pen.Bar(x, yT, x, yTi);
            }
            if (i == N - 1) {
                const double kx = std::max(x + 4 * u, xO + 3 * q[7] + 8 * u);
                pen.SpacingLabel(x, yT - c.D1 / 2, kx, yT + 9 * u, 20 * u, kx, yT + 10 * u, "N21 @" + ties2);
            }
            xU = x;
        }
    }
    dwg.m_fileName = "3SK.NST";
    if (dwg.m_file.Open(dwg.m_fileName, platform::TextFile::Mode::Write))
        std::fprintf(dwg.m_file, "%.4lf,%.4lf", dwg.m_edgeHaunchStirrupCount, dwg.m_middleHaunchStirrupCount);
    if (!dwg.CloseWorkFile()) return false;
    return true;
}

void SectionBars3::EdgeSpanTopTies() {
    // V. Top ties of the edge span at three spacings, up to the haunch bar
    // at the middle wall.
    xW = xU;
    {
        const int n = CountOf(0.5 * c.c1 / (3 * s));
        const int label = CountOf(0.56 * n);
        for (int i = 1; i <= n; ++i) {
            const double x = xU + 3 * s * i;
            if (x > xVl) break;
            pen.Bar(x, yT, x, yTi);
            if (i == label)
                pen.SpacingLabel(x, yT - c.D1 / 2, x - 4 * u, yTi - 10 * u, 22 * u, x - 2 * u, yTi - 9 * u,
                                 "N21 @" + ties3);
            xW = x;
        }
    }
    // W. Stirrups of the edge span's haunch at the middle wall, from the wall back.
    {
        const double yU = yTi - (xB - xVl) * k1;
        const int N = CountOf((xB - xW) / (2 * s));
        const int label = CountOf(0.7 * c.A1 / (2 * s));
        for (int i = 0; i < N; ++i) {
            const double x = xB - 2 * s * i;
            pen.Bar(x, yT, x, std::min(yU + i * k1 * 2 * s, yTi));
            if (i == label)
                pen.SpacingLabel(x, yT - c.D1 / 2, xVl - 9 * u, yX - 10 * u, -21 * u, xVl - 30 * u, yX - 9 * u,
                                 "N21 @" + ties2);
        }
    }
}

void SectionBars3::EdgeSpanBottom() {
    // X. Bottom inner dots of the edge span, between the corner bar and the fillet bar.
    const double xg2 = x0L + (CountOf((c.xBC - x0L) / s) + 1) * s;
    double xX = xg2;
    {
        const int n = CountOf((c.xFm - xg2) / s);
        const int label = CountOf(0.55 * n);
        for (int i = 0; i <= n; ++i) {
            const double x = xg2 + i * s;
            pen.Dot(x, yBi + d);
            if (i == label) {
                const double kx = std::max(x - 4 * u, xWi + 20 * u);
                pen.SpacingLabel(x, yBi + d, kx, yBi + 9 * u, -19 * u, kx - 19 * u, yBi + 10 * u, n26);
            }
            xX = x;
        }
    }
    // Y. Bottom ties of the edge span: two spacings near the outer wall,
    // three in the middle, two toward the fillet.
    double xY = xg2;
    {
        const int N = CountOf(0.25 * c.c1 / (2 * s));
        for (int i = 0; i <= N; ++i) {
            const double x = xg2 + 2 * s * i;
            pen.Bar(x, yB, x, yBi);
            if (i == N - 1) {
                const double kx = std::max(x + 6 * u, xO + 5 * u + q[8]);
                pen.SpacingLabel(x, yB + c.D2 / 2, kx, yB - 18 * u, 21 * u, kx + u, yB - 17 * u, "N22 @" + ties2);
            }
            xY = x;
        }
    }
    double xZ = xY;
    {
        const int n = CountOf(0.5 * (c.xFm - xg2) / (3 * s));
        const int label = CountOf(0.8 * n);
        for (int i = 1; i <= n; ++i) {
            const double x = xY + 3 * s * i;
            pen.Bar(x, yB, x, yBi);
            if (i == label)
                pen.SpacingLabel(x, yB + c.D2 / 2, x - 5 * u, yB - 11 * u, -21 * u, x - 26 * u, yB - 10 * u,
                                 "N22 @" + ties3);
            xZ = x;
        }
    }
    {
        const int N = CountOf((xX - xZ) / (2 * s));
        for (int i = 0; i < N; ++i) {
            const double x = xX - 2 * s * i;
            pen.Bar(x, yB, x, yBi);
            if (i == N - 2)
                pen.SpacingLabel(x, yB + c.D2 / 2, x - 8 * u, yBi + 16 * u, -20 * u, x - 28 * u, yBi + 17 * u,
                                 "N22 @" + ties2);
        }
    }
}

}  // namespace

void DrawThreeSpanSectionBars(CRebarDrawing& dwg, ThreeSpanSection& c) {
    SectionBars3 bars(dwg, c);
    bars.SlabOuterDots();
    bars.MiddleSpanInnerDots();
    bars.MiddleSpanTies();
    bars.MiddleHaunch();
    bars.MiddleWall();
    bars.OuterWall();
    bars.EdgeSpanTopDots();
    if (!bars.OuterHaunchStirrups()) return;
    bars.EdgeSpanTopTies();
    bars.EdgeSpanBottom();
}
