// The second arrangement of the plan: the other end (slab w10) just left of
// the origin with its slab edge towards it, the cutting-edge end further
// left; for a positive angle with the cutting edge on the left and,
// mirrored to the right of the origin, for a negative angle with it on the
// right. Bar labels turn with the end faces; dimensions along the faces
// run up the face.
#include <algorithm>
#include <cmath>

#include "core/angle_factors.h"
#include "core/checked_number.h"
#include "cutting_edge/cutting_edge_sheet.h"
#include "cutting_edge/plan_pen.h"
#include "platform/format.h"

namespace zum::cutting_edge {

// The working values of the second plan arrangement, worked out once for
// all its parts (mm, paper units and sheet points).
struct SecondPlan {
    bool mirror;        // drawn mirrored, to the right of the origin
    double s;           // drawing scale, paper units per mm
    double X;           // origin of the plan on the sheet
    double Y;
    double angle;       // crossing angle, degrees (its magnitude)
    double A;           // the same in radians
    double sA;          // its sine, cosine and tangent
    double cA;
    double tA;
    double lE;          // anchor length of the cutting-edge end's top bars
    double lF;          // anchor length of the other end's top bars
    double w9;          // slab width at the cutting-edge end
    double w10;         // slab width at the other end
    double d4;          // side wall thickness
    double s1;          // spacing of the longitudinal bars along the end faces
    double l8;          // first main bar from the acute corner
    double l9;          // distance to the obtuse corner
    double B;           // drawn clear width of the box (fixed)
    double W;           // clear width printed
    double L;           // run of the other end's outline along the skew
    int nw;             // tail-wall bars across a wall
    double mw;          // margin of the tail-wall bars in the wall
    double upperLine;   // sheet y of the upper wall's outer tail-wall bar line
    double lowerLine;   // sheet y of the lower wall's outer tail-wall bar line
    double y0;          // sheet y of the lower wall's outer face
    Pt e;               // unit vector along the end faces
    Pt n;               // unit vector across them
    Pt skew;            // down a face line, per mm of width
    double barRot;      // rotation of the bar labels
    double distRot;     // rotation of the distribution-bar labels
    double alongAngle;  // direction of the dimensions along the faces
    double acrossAngle; // direction of the dimensions across them
    double all;         // run of both ends and slabs along the skew
    int nb;             // cantilever bars of the other end along its face
    int np;             // pairs N211/N212 along the cutting-edge end's face
    double D;           // run from the obtuse corner's first bar along the cutting-edge end's face
    int c;              // whole steps of s1 in it
    double rem;         // what is left after them (below 1 mm nothing)
    double r211;        // last piece after the pairs N211/N212
    double r;           // last piece after the other end's cantilever bars
    Pt P2;              // corner of the other end's upper outline at the wall's inner face
    Pt Pf;              // the other end's face line at the upper outline
    Pt C0;              // inner corner of the lower wall at the other end
    Pt R0;              // the other end's slab edge on the lower wall's inner face
    Pt Rt;              // the other end's slab edge on the upper wall's inner face
    Pt V2;              // corner of the other end's lower outline
    double xk;          // offset of the cutting-edge end's slab edge on y = Y
    Pt Fk;              // the cutting-edge end's face at the upper wall's inner face
    double xl;          // offset of the cutting-edge end's face at the lower wall's inner face
    Pt Rk;              // the cutting-edge end's slab edge on the lower wall's inner face
    Pt Ra;              // start of the cutting-edge end's upper outline
    Pt Rb;              // start of the cutting-edge end's lower outline
};

void CuttingEdgeSheet::DrawPlanSkewPosLeft(double& x, double& y, const BarMarks& marks) {
    DrawPlanSecondArrangement(x, y, marks, false);
}

void CuttingEdgeSheet::DrawPlanSkewNegRight(double& x, double& y, const BarMarks& marks) {
    DrawPlanSecondArrangement(x, y, marks, true);
}

void CuttingEdgeSheet::DrawPlanSecondArrangement(double& x, double& y, const BarMarks& marks, bool mirror) {
    const SecondPlan g = LayOutSecondPlan(x, y, mirror);
    DrawSecondPlanOtherEndTop(g, marks);
    DrawSecondPlanOtherEndBottom(g, marks);
    DrawSecondPlanCuttingEnd(g, marks);
    DrawSecondPlanCuttingEndBars(g, marks);
    x = mirror ? g.X + (g.all + 2500) * g.s : g.X + (2 * g.d4 + g.B) / g.tA * g.s;
}

SecondPlan CuttingEdgeSheet::LayOutSecondPlan(double x, double y, bool mirror) const {
    const double s = d.drawScale;
    const PlanPen p(w, {x, y}, s, mirror);
    const double X = x, Y = y;
    const double angle = std::fabs(d.a1);
    const double A = angle * core::kRadPerDegreePi7;
    const double sA = std::sin(A), cA = std::cos(A), tA = std::tan(A);
    const double lE = d.edgeAnchorLen, lF = d.farAnchorLen;
    const double w9 = d.w9, w10 = d.w10, d4 = d.d4, s1 = d.s1, l8 = d.l8, l9 = d.l9;
    const double B = 11000.0;
    const double W = ClearWidth(d);
    const double L = lF + w10 + 1000;
    const int nw = BoundedInt((d4 - 62 - d.o23) / d.s17, -kMaxPatternSteps, kMaxPatternSteps) + 1;
    const double mw = (d4 - (nw - 1) * d.s17) / 2;
    const double upperLine = Y - mw * s, lowerLine = Y - (2 * d4 + B - mw) * s;
    const double y0 = Y - (2 * d4 + B) * s;
    const Pt e = p.V(cA, -sA), n = p.V(sA, cA);
    const Pt skew = p.V(1 / tA, -1);
    const double barRot = mirror ? angle : 360 - angle;
    const double distRot = mirror ? angle + 270 : 90 - angle;
    const double alongAngle = mirror ? angle : 180 - angle;
    const double acrossAngle = mirror ? angle + 270 : 270 - angle;
    const double all = (lE + lF + w9 + w10 + 2000) / sA;
    const int nb = BoundedInt((w10 / tA + l8) / s1, -kMaxPatternSteps, kMaxPatternSteps) + 1;
    const int np = BoundedInt((w9 / tA - s1 + l8) / s1, -kMaxPatternSteps, kMaxPatternSteps) + 1;
    // Whole steps of s1 along the cutting-edge end's face from the obtuse
    // corner, and what is left after them (below 1 mm counts as nothing).
    // The obtuse corner lies at the bottom wall, which is the right one.
    const double D = w9 / tA - ObtuseCornerSide(d).wall / sA - l9;
    int c = 0;
    if (D > s1) c = std::max(1, BoundedInt(std::ceil((D - s1) / s1 - 1e-9), -kMaxPatternSteps, kMaxPatternSteps));
    double rem = D - c * s1;
    if (rem < 1) rem = 0;
    const double r211 = w9 / tA - s1 + l8 - (np - 1) * s1;
    const double r = w10 / tA + l8 - (nb - 1) * s1;

    const Pt P2 = p.P(-(2000 - d4 / tA) * s, -d4 * s);
    const Pt Pf = P2 + (mirror ? 900 : 1600) * s * skew;
    const Pt C0 = p.P(((d4 + B) / tA - 2000) * s, -(d4 + B) * s);
    const Pt R0 = C0 - p.V(w10 / sA * s, 0);
    const Pt Rt = p.P(-(w10 / sA + 2000 - d4 / tA) * s, -d4 * s);
    const Pt V2 = C0 + (mirror ? 9800 : 9000) * s * p.V(-1 / tA, 1);
    const double xk = -(all + 2500) * s;   // offset of the cutting-edge end's slab edge on y = Y
    const Pt Fk = p.P(xk + d4 / tA * s, -d4 * s);
    const double xl = xk + (d4 + B) / tA * s;
    const Pt Rk = p.P(xl + w9 / sA * s, -(d4 + B) * s);
    const Pt Ra = Pf - (L + 500 * sA) * s * n;
    const Pt Rb = V2 - (L + 500 * sA) * s * n;

    SecondPlan g{};
    g.mirror = mirror;
    g.s = s;
    g.X = X;
    g.Y = Y;
    g.angle = angle;
    g.A = A;
    g.sA = sA;
    g.cA = cA;
    g.tA = tA;
    g.lE = lE;
    g.lF = lF;
    g.w9 = w9;
    g.w10 = w10;
    g.d4 = d4;
    g.s1 = s1;
    g.l8 = l8;
    g.l9 = l9;
    g.B = B;
    g.W = W;
    g.L = L;
    g.nw = nw;
    g.mw = mw;
    g.upperLine = upperLine;
    g.lowerLine = lowerLine;
    g.y0 = y0;
    g.e = e;
    g.n = n;
    g.skew = skew;
    g.barRot = barRot;
    g.distRot = distRot;
    g.alongAngle = alongAngle;
    g.acrossAngle = acrossAngle;
    g.all = all;
    g.nb = nb;
    g.np = np;
    g.D = D;
    g.c = c;
    g.rem = rem;
    g.r211 = r211;
    g.r = r;
    g.P2 = P2;
    g.Pf = Pf;
    g.C0 = C0;
    g.R0 = R0;
    g.Rt = Rt;
    g.V2 = V2;
    g.xk = xk;
    g.Fk = Fk;
    g.xl = xl;
    g.Rk = Rk;
    g.Ra = Ra;
    g.Rb = Rb;
    return g;
}

// Blocks 1 to 8: the upper side of the other end, its title, outlines and
// the bars at its obtuse corner.
void CuttingEdgeSheet::DrawSecondPlanOtherEndTop(const SecondPlan& g, const BarMarks& marks) {
    const PlanPen p(w, {g.X, g.Y}, g.s, g.mirror);
    const double s = g.s;
    const double Y = g.Y;
    const double sA = g.sA;
    const double tA = g.tA;
    const double lE = g.lE;
    const double lF = g.lF;
    const double w10 = g.w10;
    const double d4 = g.d4;
    const double s1 = g.s1;
    const double l9 = g.l9;
    const double B = g.B;
    const double L = g.L;
    const int nw = g.nw;
    const double mw = g.mw;
    const double upperLine = g.upperLine;
    const Pt e = g.e;
    const Pt n = g.n;
    const Pt skew = g.skew;
    const double all = g.all;
    const Pt P2 = g.P2;
    const Pt Pf = g.Pf;
    const Pt Rt = g.Rt;
    const auto& dia = marks.diameter;
    const auto& count = marks.count;
    auto label = [&](Pt at, const std::string& text, int justification, double height = 2.5) {
        p.Text(at, height, g.barRot, text, justification);
    };
    auto bar = [&](Pt from, Pt to, int closedFlag = 0) { p.Poly({from, to}, 5, closedFlag); };
    auto leader = [&](Pt at, Pt tick, Pt to) { p.Poly({at + tick, at, to}, 1); };

    // 1. Inner face of the upper wall over both ends.
    p.Poly({P2, P2 - p.V((all + 500) * s, 0)}, 7);

    // 2. Mark of section I-I at the other end.
    {
        const Pt Q = Pf + 2500 * s * n;
        p.Poly({Pf + 2000 * s * n, Q}, 5);
        p.Poly({Q, Q + 500 * s * e}, 5);
        p.Poly({Q + 500 * s * e, Q + 240 * s * e + p.V(30 * s, 0)}, 5);
        p.Text(Q - p.V(180 * s, 180 * s), 2.5, 0, "1", kCentre);
    }

    // 3. Upper outline of the other end.
    {
        const Pt P8 = Pf - L * s * n;
        const Pt a = P8 - 1000 * s * e, b = P8 - 1600 * s * e;
        p.Poly({p.P(0, 0), p.P(0, -d4 * s), P2, Pf, Pf - (L - 600) / 2 * s * n, Pf - (L - 600) / 2 * s * n - Pt{0, 200 * s},
                Pf - (L + 600) / 2 * s * n + Pt{0, 200 * s}, Pf - (L + 600) / 2 * s * n, P8, a, a - p.V(200 * s, 0),
                b + p.V(200 * s, 0), b, p.P(-(L / sA + 2000) * s, 0)},
               1, 1);
    }

    // 4. Title of the view; its lines always run to the right.
    {
        const Pt Xt = p.P(-(L / sA + 2000) * s, 0);
        p.Poly({Xt + Pt{0, 5}, Xt + Pt{24, 5}}, 7);
        p.Poly({Xt + Pt{0, 5 + 30 * s}, Xt + Pt{24, 5 + 30 * s}}, 5);
        p.Text(Xt + Pt{0, 5 + 40 * s}, 3.5, 0, "平面图", p.J(kLeft), 7);
    }

    // 5. Tail-wall bars N112 of the upper wall of the other end.
    for (int i = 0; i < nw; ++i) {
        const double yi = -(mw + i * d.s17) * s;
        bar(p.P(-30 * s, yi), p.P(-((lF + w10) / sA + d4 / tA + 2000) * s, yi));
        p.Poly({p.P(-2400 * s, 200 * s), p.P(-1600 * s, 200 * s), p.P(-1600 * s, yi), p.P(-1580 * s, yi + 60 * s)}, 1);
        p.Text(p.P(-2400 * s, 220 * s), 2.5, 0, BarLabel("112", dia[24]), p.J(kRight));
    }

    // 6. End faces of both ends.
    for (double off : {-(w10 / sA + 2000) * s, -((lE + lF + w10 + 2000) / sA + 2500) * s})
        p.Poly({p.P(off, 0), p.P(off, 0) + (2 * d4 + B) * s * skew}, 7);

    // 7. N218, N215, N219 at the obtuse corner of the other end.
    {
        Pt E{};
        for (int i = 0; i < 10; ++i) {
            const Pt O = Rt + (l9 + i * s1) * s * e - lF * s * n;
            bar(O, CutAtLine(O, n, (lF + w10 - 500) * s, upperLine));
            const Pt O2 = O + 30 * s * e;
            bar(O2, CutAtLine(O2, n, (lF + w10 - 30) * s, upperLine));
            const Pt T = O + (lF + w10 - 900) * s * n;
            E = T + 1000 * s * e;
            leader(T, p.V(70 * s, -70 * s), E);
        }
        if (count[19] > 0) label(E + p.V(300 * s, 300 * s), BarLabel("218", dia[19], "N", " S"), kCentre);
        if (count[16] > 0) label(E + p.V(100 * s, 100 * s), BarLabel("215", dia[16], "N", " S"), kCentre);
        if (count[20] > 0) label(E - p.V(300 * s, 300 * s), BarLabel("219", dia[20], "N", " D"), kCentre);
    }

    // 8. Distribution bars N213/N214 of the other end: two at each side.
    {
        const Pt down = (2 * d4 + B - 2 * mw) * s * skew;
        const double step = d.farDistSpacing / sA * s;
        for (int j = 0; j < 2; ++j) {
            const Pt a = p.P(-(2000 + 30 / sA - mw / tA) * s - j * step, upperLine - Y);
            bar(a, a + down);
        }
        for (int j = 0; j < 2; ++j) {
            const Pt a = p.P(-(w10 / sA + 2000 - 30 / sA - mw / tA) * s + j * step, upperLine - Y);
            bar(a, a + down);
        }
    }
}

// Blocks 9 to 16: the lower side of the other end, its cantilever bars,
// leaders and dimensions.
void CuttingEdgeSheet::DrawSecondPlanOtherEndBottom(const SecondPlan& g, const BarMarks& marks) {
    const PlanPen p(w, {g.X, g.Y}, g.s, g.mirror);
    const bool mirror = g.mirror;
    const double s = g.s;
    const double Y = g.Y;
    const double sA = g.sA;
    const double tA = g.tA;
    const double lF = g.lF;
    const double w10 = g.w10;
    const double d4 = g.d4;
    const double s1 = g.s1;
    const double l8 = g.l8;
    const double l9 = g.l9;
    const double B = g.B;
    const double W = g.W;
    const double L = g.L;
    const int nw = g.nw;
    const double mw = g.mw;
    const double lowerLine = g.lowerLine;
    const double y0 = g.y0;
    const Pt e = g.e;
    const Pt n = g.n;
    const double distRot = g.distRot;
    const double alongAngle = g.alongAngle;
    const double all = g.all;
    const int nb = g.nb;
    const double r = g.r;
    const Pt C0 = g.C0;
    const Pt R0 = g.R0;
    const Pt V2 = g.V2;
    const auto& dia = marks.diameter;
    const auto& count = marks.count;
    auto label = [&](Pt at, const std::string& text, int justification, double height = 2.5) {
        p.Text(at, height, g.barRot, text, justification);
    };
    auto bar = [&](Pt from, Pt to, int closedFlag = 0) { p.Poly({from, to}, 5, closedFlag); };
    auto leader = [&](Pt at, Pt tick, Pt to) { p.Poly({at + tick, at, to}, 1); };

    // 9. Inner face of the lower wall over both ends.
    p.Poly({C0, C0 - p.V((all + 500) * s, 0)}, 7);
    p.Poly({p.P((2 * d4 + B) / tA * s, -(d4 + B) * s), C0}, 1);

    // 10. Marks of section III-III.
    {
        // The mirrored drawing sets its digits 100 further left.
        const double shift = mirror ? 100 * s : 0;
        const double xa = (2 * d4 + B) / tA * s + 200 * s;
        p.FaceMark(y0 - Y, xa, 1, 530 * s, 320 * s + shift, "3");
        const double xb = -(L / sA + 2000 - (2 * d4 + B) / tA) * s + 800 * s;
        p.FaceMark(y0 - Y, xb, -1, -530 * s, -680 * s + shift, "3");
    }

    // 11. Lower outline of the other end.
    {
        const Pt V8 = V2 - L * s * n;
        const Pt a = V8 + 1000 * s * e, b = V8 + 1600 * s * e;
        const double corner = (2 * d4 + B) / tA * s;
        p.Poly({p.P(corner, -(d4 + B) * s), C0, V2, V2 - (L - 600) / 2 * s * n, V2 - (L - 600) / 2 * s * n - Pt{0, 200 * s},
                V2 - (L + 600) / 2 * s * n + Pt{0, 200 * s}, V2 - (L + 600) / 2 * s * n, V8, a, a - p.V(200 * s, 0),
                b + p.V(200 * s, 0), b, p.P(-(L / sA + 2000) * s + corner, y0 - Y), p.P(corner, y0 - Y)},
               1, 1);
    }

    // 12. Tail-wall bars N112 of the lower wall of the other end.
    {
        const double xl12 = (2 * d4 + B) / tA * s - 430 * s;
        double yl = -(d4 + B + mw) * s;
        for (int i = 0; i < nw; ++i) {
            const double yi = -(d4 + B + mw + i * d.s17) * s;
            const Pt from = p.P((2 * d4 + B) / tA * s - 30 * s, yi);
            bar(from, from - p.V(((lF + w10) / sA + d4 / tA + 1970) * s, 0));
            p.Poly({p.P(xl12 + 70 * s, yi - 70 * s), p.P(xl12, yi), p.P(xl12, yi - 800 * s)}, 1);
            yl = yi;
        }
        p.Poly({p.P(xl12 + 70 * s, yl - 70 * s), p.P(xl12, yl), p.P(xl12, yl - 800 * s), p.P(xl12 - 600 * s, yl - 800 * s)}, 1);
        p.Text(p.P(xl12 - 20 * s, yl - 780 * s), 2.5, 0, BarLabel("112", dia[24]), mirror ? kLeft : kRight, mirror ? 2 : 1);
    }

    // 13. Cantilever bars N216/N217 of the other end.
    {
        Pt M = R0 + (w10 / 2) * s * n;
        for (int i = 0; i < nb; ++i) {
            const Pt S = R0 + (w10 - 30) * s * n + i * s1 * s * e;
            bar(S, CutAtLine(S, -n, (lF + w10 - 30) * s, lowerLine));
            M = R0 + (w10 / 2) * s * n + i * s1 * s * e;
            if (i > 0) leader(M, p.V(70 * s, -70 * s), M + 2500 * s * e);
        }
        if (nb > 1) {
            const Pt E = M + 2500 * s * e;
            const int j = mirror ? kLeft : kCentre;
            const double lower = mirror ? -300 * s : 0;
            if (count[17] > 0) label(E + p.V(400 * s, 400 * s), BarLabel("216", dia[17], "N", " S"), j);
            if (count[17] > 0) label(E + p.V(100 * s, 100 * s), CountLabel(count[17]), j);
            if (count[18] > 0) label(E + p.V(-300 * s, lower), BarLabel("217", dia[18], "N", " D"), j);
            if (count[18] > 0) label(E + p.V(-700 * s, -400 * s + lower), CountLabel(count[18]), j);
        }
    }

    // 14. N218, N215, N219 at the acute corner of the other end.
    {
        Pt E{};
        for (int i = 0; i < 16; ++i) {
            const Pt Ai = R0 - i * s1 * s * e;
            const Pt turn = Ai + (w10 - 30) * s * n;
            p.Poly({Ai, turn, CutAtLine(turn, -n, (lF + w10 - 30) * s, lowerLine)}, 5);
            const Pt A2 = Ai - 30 * s * e;
            const Pt turn2 = A2 + (w10 - 500) * s * n;
            p.Poly({A2, turn2, CutAtLine(turn2, -n, (lF + w10 - 500) * s, lowerLine)}, 5);
            const Pt T = Ai + (w10 - 330) * s * n;
            E = T - 1500 * s * e;
            leader(T, p.V(-70 * s, 70 * s), E);
        }
        if (count[19] > 0) label(E + p.V(400 * s, 300 * s), BarLabel("218", dia[19], "N", " S"), kCentre);
        if (count[16] > 0) label(E + p.V(100 * s, 0), BarLabel("215", dia[16], "N", " S"), kCentre);
        if (count[20] > 0) label(E - p.V(400 * s, 300 * s), BarLabel("219", dia[20], "N", " D"), kCentre);
    }

    // 15. Leaders of N213/N214 at the other end.
    {
        const Pt G0 = C0 + p.V(-7333.333333 / tA * s, 11000 * 0.6666666667 * s);
        const double qs[] = {30, d.farDistSpacing + 30, w10 - 30 - d.farDistSpacing, w10 - 30};
        for (int k = 0; k < 4; ++k) {
            const Pt G = G0 - qs[k] * s * n;
            leader(G, p.V(70 * s, -70 * s), G + 1000 * s * n);
            if (k == 0) {
                const Pt at = G + 1000 * s * n;
                p.Text(at + p.V(-70 * s, 70 * s), 2.5, distRot, BarLabel("213", dia[14], "N", " S"), p.J(kLeft));
                p.Text(at + p.V(300 * s, -300 * s), 2.5, distRot, BarLabel("214", dia[15], "N", " D"), p.J(kLeft));
            }
        }
        p.Poly({G0 - 30 * s * n, G0 - (w10 - 30) * s * n + 1000 * s * n}, 1);
    }

    // 16. Dimensions of the other end.
    {
        // The right wall along the bottom, the left one along the top.
        p.WidthChain(p.P(((2 * d4 + B) / tA + 250) * s, y0 - Y), {d4, mw},
                     TailWallBars(RightSide(d).wall, d.o23, d.s17), TailWallBars(LeftSide(d).wall, d.o23, d.s17), B, W);
        const bool more = nb > 1;
        p.Chain(C0 + 1000 * s * n, -e, alongAngle,
                {{r, r, more}, {w10 / tA - r - s1 + l8, w10 / tA - r - s1 + l8, more}, {s1 - l8, s1 - l8, more},
                 {l8, l8}, {B / sA - l8 - l9, W / sA - l8 - l9}, {l9, l9}});
        p.Chain(C0 + 1500 * s * n, -e, alongAngle, {{w10 / tA, w10 / tA}, {B / sA, W / sA}});
    }
}

// Blocks 17 to 24: the cutting-edge end's outlines, corner bars,
// distribution bars and tail-wall bars.
void CuttingEdgeSheet::DrawSecondPlanCuttingEnd(const SecondPlan& g, const BarMarks& marks) {
    const PlanPen p(w, {g.X, g.Y}, g.s, g.mirror);
    const bool mirror = g.mirror;
    const double s = g.s;
    const double Y = g.Y;
    const double sA = g.sA;
    const double tA = g.tA;
    const double lE = g.lE;
    const double w9 = g.w9;
    const double d4 = g.d4;
    const double s1 = g.s1;
    const double l8 = g.l8;
    const double B = g.B;
    const double L = g.L;
    const int nw = g.nw;
    const double mw = g.mw;
    const double upperLine = g.upperLine;
    const double y0 = g.y0;
    const Pt e = g.e;
    const Pt n = g.n;
    const Pt skew = g.skew;
    const double distRot = g.distRot;
    const int np = g.np;
    const double xk = g.xk;
    const Pt Fk = g.Fk;
    const double xl = g.xl;
    const Pt Ra = g.Ra;
    const Pt Rb = g.Rb;
    const auto& dia = marks.diameter;
    const auto& count = marks.count;
    auto label = [&](Pt at, const std::string& text, int justification, double height = 2.5) {
        p.Text(at, height, g.barRot, text, justification);
    };
    auto bar = [&](Pt from, Pt to, int closedFlag = 0) { p.Poly({from, to}, 5, closedFlag); };
    auto leader = [&](Pt at, Pt tick, Pt to) { p.Poly({at + tick, at, to}, 1); };

    // 17. Mark of section I-I at the cutting-edge end.
    {
        const Pt M = Ra - (lE + w9 + 3000) * s * n;
        const Pt low = M - 500 * s * n;
        p.Poly({M, low}, 5);
        p.Poly({low, low + 500 * s * e}, 5);
        p.Poly({low + 500 * s * e, low + 240 * s * e - p.V(30 * s, 0)}, 5);
        p.Text(M - p.V(80 * s, 80 * s), 2.5, 0, "1", p.J(kLeft));
    }

    // 18. Upper outline of the cutting-edge end and its upper tail-wall bars.
    {
        const Pt a = Ra - 1600 * s * e, b = Ra - 1000 * s * e;
        p.Poly({p.P(-(L / sA + 2500) * s, 0), a, a + p.V(200 * s, 0), b - p.V(200 * s, 0), b, Ra, Ra - 500 * s * n,
                Ra - 500 * s * n - Pt{0, 200 * s}, Ra - 800 * s * n + Pt{0, 200 * s}, Ra - 800 * s * n,
                Ra - (lE + w9 + 1000) * s * n, Fk, p.P(xk, -d4 * s), p.P(xk, 0)},
               1, 1);
        for (int i = 0; i < nw; ++i) {
            const Pt from = p.P(xk + 30 * s, -(mw + i * d.s17) * s);
            bar(from, from + p.V((lE + w9) / sA * s, 0));
        }
    }

    // 19. The pairs 2N 211 / 2N 212 at the cutting-edge end's acute corner.
    {
        Pt K = Fk + (w9 / tA - s1 + l8) * s * e + 30 * s * n + 800 * s * n;
        for (int i = 0; i < np; ++i) {
            const Pt U = Fk + (w9 / tA - s1 + l8 - i * s1) * s * e + 30 * s * n;
            bar(U, CutAtLine(U, n, (lE + w9 - 30) * s, upperLine));
            const Pt Uc = U + 30 * s * e;
            bar(Uc, CutAtLine(Uc, n, (lE + w9 - 30) * s, upperLine));
            K = U + 800 * s * n;
            leader(K, p.V(20 * s, 80 * s), K - 1000 * s * e);
        }
        const Pt E = K - 1000 * s * e;
        const int j = mirror ? kLeft : kRight;
        if (count[12] > 0) label(E + p.V(400 * s, 400 * s), BarLabel("211", dia[12], "2N", " S"), j);
        if (count[12] > 0) label(E + p.V(100 * s, 100 * s), CountLabel(count[12]), j);
        if (count[13] > 0) label(E - p.V(300 * s, 300 * s), BarLabel("212", dia[13], "2N", " D"), j);
        if (count[13] > 0) label(E + p.V(-700 * s, -400 * s), CountLabel(count[13]), j);
    }

    // 20. N207 to N210 with the strokes of N200 to N203; the leaders of
    // N207 to N210 only when the table counts bars of them.
    {
        const bool labelled = count[8] > 0 || count[9] > 0 || count[10] > 0 || count[11] > 0;
        Pt E1{}, E2{};
        for (int i = 0; i < 16; ++i) {
            const Pt Si = Fk + (w9 / tA + l8 + i * s1) * s * e + 30 * s * n;
            bar(Si, CutAtLine(Si, n, (lE + w9 - 30) * s, upperLine));
            bar(Si + 30 * s * e, CutAtLine(Si + 30 * s * e, n, (lE + w9 - 30) * s, upperLine));
            const Pt st = Si + 500 * s * n - 30 * s * e;
            bar(st, CutAtLine(st, n, (lE + w9 - 530) * s, upperLine));
            const Pt J = Si + 30 * s * e + (w9 / 2) * s * n;
            E1 = J + 1500 * s * e;
            if (labelled) leader(J, p.V(80 * s, -80 * s), E1);
            const Pt H = Si - 30 * s * e + (w9 + 1500) * s * n;
            E2 = H + 1500 * s * e;
            leader(H, p.V(80 * s, -80 * s), E2);
        }
        const int j = mirror ? kLeft : kCentre;
        if (count[8] > 0) label(E1 + p.V(1200 * s, 800 * s), BarLabel("207", dia[8], "N", " S"), j);
        if (count[8] > 0) label(E1 + p.V(900 * s, 600 * s), CountLabel(count[8]), j);
        if (count[9] > 0) label(E1 + p.V(600 * s, 400 * s), BarLabel("208", dia[9], "N", " S"), j);
        if (count[9] > 0) label(E1 + p.V(300 * s, 200 * s), CountLabel(count[9]), j);
        if (count[10] > 0) label(E1 + p.V(100 * s, 0), BarLabel("209", dia[10], "N", " S"), j);
        if (count[11] > 0) label(E1 + p.V(-300 * s, -200 * s), BarLabel("210", dia[11], "2N", " D"), j);
        if (count[1] > 0) label(E2 + p.V(600 * s, 400 * s), BarLabel("200", dia[1], "N", " S"), kCentre);
        if (count[2] > 0) label(E2 + p.V(300 * s, 200 * s), BarLabel("201", dia[2], "N", " S"), kCentre);
        if (count[3] > 0) label(E2 + p.V(100 * s, 0), BarLabel("202", dia[3], "N", " S"), kCentre);
        if (count[4] > 0) label(E2 + p.V(-300 * s, -200 * s), BarLabel("203", dia[4], "N", " D"), kCentre);
    }

    // 21. Distribution bars N213/N214 of the cutting-edge slab and their marks,
    // written closed as the sheet always had them.
    {
        const Pt down = (2 * d4 + B - 2 * mw) * s * skew;
        const double step = d.edgeDistSpacing / sA * s;
        for (int j = 0; j < 2; ++j) {
            const Pt a = p.P(xk + (mw / tA + 30 / sA) * s + j * step, upperLine - Y);
            bar(a, a + down, 1);
        }
        for (int j = 0; j < 2; ++j) {
            const Pt a = p.P(xk + (w9 / sA - 30 / sA + mw / tA) * s - j * step, upperLine - Y);
            bar(a, a + down, 1);
        }
        const Pt P0 = p.P(xk + (mw / tA + 30 / sA + 7333.333333 / tA) * s, -(mw + 11000 * 0.6666666667) * s);
        for (double q : {w9 - 60, 0.0, d.edgeDistSpacing, w9 - 60 - d.edgeDistSpacing}) {
            const Pt at = P0 + q * s * n;
            p.Poly({at + p.V(-70 * s, 20 * s), at}, 1, 1);
        }
        const Pt end = P0 - 860 * s * n;
        p.Poly({P0 + (w9 - 60) * s * n, end}, 1, 1);
        p.Text(end + p.V(-70 * s, 70 * s), 2.5, distRot, BarLabel("213", dia[14], "N", " S"), kCentre);
        p.Text(end + p.V(0, -300 * s), 2.5, distRot, BarLabel("214", dia[15], "N", " D"), kCentre);
    }

    // 22. Marks of section II-II.
    {
        const double xc = xl + ((lE + w9 + 1000) / sA + d4 / tA) * s - 800 * s;
        p.FaceMark(y0 - Y, xc, 1, 530 * s, 420 * s, "2");
        p.FaceMark(y0 - Y, xl - 200 * s, -1, -530 * s, -80 * s, "2");
    }

    // 23. Lower outline of the cutting-edge end.
    {
        const Pt a = Rb + 1000 * s * e, b = Rb + 1600 * s * e;
        const Pt corner = p.P(xl, y0 - Y + d4 * s);
        p.Poly({Rb, a, a - p.V(200 * s, 0), b + p.V(200 * s, 0), b,
                p.P(xl + ((lE + w9 + 1000) / sA + d4 / tA) * s, y0 - Y), p.P(xl, y0 - Y), corner, corner,
                Rb - (lE + w9 + 1000) * s * n, Rb - 800 * s * n, Rb - 800 * s * n + Pt{0, 200 * s},
                Rb - 500 * s * n - Pt{0, 200 * s}, Rb - 500 * s * n},
               1, 1);
    }

    // 24. Tail-wall bars of the cutting-edge end's lower wall, labelled below it.
    {
        const double xk24 = xl + (lE + w9) / sA * s - 270 * s;
        // The cutting-edge end's tail-wall bars are N111 in the mirror
        // image as well: a bridge and its mirror have the same bars.
        const char* mark = "111";
        const double diameter = dia[23];
        for (int i = 0; i < nw; ++i) {
            const double yi = y0 - Y + (d4 - mw - i * d.s17) * s;
            const Pt from = p.P(xl + 30 * s, yi);
            bar(from, from + p.V((lE + w9) / sA * s, 0));
            const double low = y0 - Y - (mw + 500) * s;
            p.Poly({p.P(xk24 + 30 * s, yi - 70 * s), p.P(xk24, yi), p.P(xk24, low), p.P(xk24 - 1000 * s, low)}, 1);
            p.Text(p.P(xk24 - 40 * s, y0 - Y - (mw + 480) * s), 2.5, 0, BarLabel(mark, diameter), p.J(kLeft));
        }
    }
}

// Blocks 25 to 30: the cutting-edge end's main bars and dimensions, the
// centre line and the crossing angle.
void CuttingEdgeSheet::DrawSecondPlanCuttingEndBars(const SecondPlan& g, const BarMarks& marks) {
    const PlanPen p(w, {g.X, g.Y}, g.s, g.mirror);
    const bool mirror = g.mirror;
    const double s = g.s;
    const double A = g.A;
    const double sA = g.sA;
    const double tA = g.tA;
    const double lE = g.lE;
    const double lF = g.lF;
    const double w9 = g.w9;
    const double w10 = g.w10;
    const double d4 = g.d4;
    const double s1 = g.s1;
    const double l8 = g.l8;
    const double l9 = g.l9;
    const double B = g.B;
    const double W = g.W;
    const double lowerLine = g.lowerLine;
    const Pt e = g.e;
    const Pt n = g.n;
    const double alongAngle = g.alongAngle;
    const double acrossAngle = g.acrossAngle;
    const double all = g.all;
    const int np = g.np;
    const double D = g.D;
    const int c = g.c;
    const double rem = g.rem;
    const double r211 = g.r211;
    const Pt Rk = g.Rk;
    const auto& dia = marks.diameter;
    const auto& count = marks.count;
    auto label = [&](Pt at, const std::string& text, int justification, double height = 2.5) {
        p.Text(at, height, g.barRot, text, justification);
    };
    auto bar = [&](Pt from, Pt to, int closedFlag = 0) { p.Poly({from, to}, 5, closedFlag); };
    auto leader = [&](Pt at, Pt tick, Pt to) { p.Poly({at + tick, at, to}, 1); };

    // 25. Positioned bars N204, N205, N206 from the obtuse corner: c + 1 of
    // them as in the first arrangement, so that a group the bar table
    // counts is shown and labelled whichever end carries the cutting edge.
    {
        Pt E0{};
        for (int i = 0; i <= c; ++i) {
            const Pt Bi = Rk + lE * s * n - (l9 + i * s1) * s * e;
            bar(Bi, CutAtLine(Bi, -n, (lE + w9 - 30) * s, lowerLine));
            const Pt Bc = Bi - 30 * s * e;
            bar(Bc, CutAtLine(Bc, -n, (lE + w9 - 30) * s, lowerLine));
            const Pt Li = Bi - (lE + 1500) * s * n;
            leader(Li, p.V(80 * s, -80 * s), Li + 1500 * s * e);
            if (i == 0) E0 = Li + 1500 * s * e;
        }
        {
            const int j = mirror ? kRight : kLeft;
            if (count[5] > 0) label(E0 + p.V(1200 * s, 800 * s), BarLabel("204", dia[5], "N", " S"), j);
            if (count[5] > 0) label(E0 + p.V(900 * s, 600 * s), CountLabel(count[5]), j);
            if (count[6] > 0) label(E0 + p.V(600 * s, 400 * s), BarLabel("205", dia[6], "N", " S"), j);
            if (count[6] > 0) label(E0 + p.V(300 * s, 200 * s), CountLabel(count[6]), j);
            if (count[7] > 0) label(E0 + p.V(100 * s, 0), BarLabel("206", dia[7], "N", " D"), j);
            if (count[7] > 0) label(E0 + p.V(-300 * s, -200 * s), CountLabel(count[7]), j);
        }
    }

    // 26. Main bars N200 to N203 of the cutting-edge end.
    {
        Pt E{};
        for (int i = 0; i < 16; ++i) {
            const Pt Bi = Rk + lE * s * n - (l9 + i * s1) * s * e;
            bar(Bi, CutAtLine(Bi, -n, (lE + w9 - 30) * s, lowerLine));
            bar(Bi + 30 * s * e, CutAtLine(Bi + 30 * s * e, -n, (lE + w9 - 30) * s, lowerLine));
            bar(Bi - 30 * s * e, CutAtLine(Bi - 30 * s * e, -n, (lE + w9 - 530) * s, lowerLine));
            const Pt K = Bi + 30 * s * e - 1000 * s * n;
            E = K - 1500 * s * e;
            leader(K, p.V(20 * s, 80 * s), E);
        }
        if (count[1] > 0) label(E + p.V(600 * s, 400 * s), BarLabel("200", dia[1], "N", " S"), kRight);
        if (count[2] > 0) label(E + p.V(300 * s, 200 * s), BarLabel("201", dia[2], "N", " S"), kRight);
        if (count[3] > 0) label(E + p.V(100 * s, 0), BarLabel("202", dia[3], "N", " S"), kRight);
        if (count[4] > 0) label(E + p.V(-300 * s, -200 * s), BarLabel("203", dia[4], "N", " D"), kRight, mirror ? 4.0 : 2.5);
    }

    // 27. Dimensions along the cutting-edge end's face.
    {
        const Pt start1 = Rk - (w9 + 1000) * s * n;
        const Pt start2 = Rk - (w9 + 1500) * s * n;
        const double run = w9 / tA - ObtuseCornerSide(d).wall / sA;
        if (rem > 1) {
            const double middle = B / sA - run - (s1 - rem) - lE / tA;
            const double middleW = W / sA - run - (s1 - rem) - lE / tA;
            p.Chain(start1, -e, alongAngle,
                    {{l9, l9}, {D - rem, D - rem}, {rem, rem}, {s1 - rem, s1 - rem}, {middle, middleW},
                     {lE / tA - l8, lE / tA - l8}, {l8, l8}, {s1 - l8, s1 - l8}, {(np - 1) * s1, (np - 1) * s1},
                     {r211, r211}});
            p.Chain(start2, -e, alongAngle, {{run, run}, {B / sA - run, W / sA - run}, {w9 / tA, w9 / tA}});
        } else {
            p.Chain(start1, -e, alongAngle, {{l9, l9}, {B / sA - l9 - l8, W / sA - l9 - l8}, {l8, l8}});
            p.Chain(start2, -e, alongAngle, {{B / sA, W / sA}});
        }
    }

    // 28. Centre line of the box.
    const double yc = -(d4 + B / 2) * s;
    {
        const double xs = ((d4 + B / 2) / tA + 2000) * s;
        p.Text(p.P(xs, yc + 40 * s), 4.5, 0, "框架桥中心线", kCentre);
        const double T = all + (d4 + B / 2) / tA + 1500;
        for (double run = 0; run + 500 < T; run += 500) {
            const double xp = xs - run * s;
            p.Poly({p.P(xp, yc), p.P(xp - 340 * s, yc)}, 1);
            p.Line(p.P(xp - 410 * s, yc), p.P(xp - 430 * s, yc), 1);
        }
    }

    // 29. The crossing angle.
    const Pt Pc = p.P(((d4 + B / 2) / tA - 2000) * s, yc);
    {
        const Pt half = p.V(std::cos(A / 2), -std::sin(A / 2));
        p.Poly({Pc + 600 * s * e, Pc + 600 * s * half}, 1);
        p.Text(Pc + 1000 * s * half, 2.5, 0, platform::StrFormat("%.2lf°", d.a1), p.J(kLeft));
        p.Poly({Pc + 600 * s * half, Pc + p.V(600 * s, 0)}, 1);
    }

    // 30. Dimensions across the end faces on the centre line.
    p.Chain(Pc, -n, acrossAngle, {{w10, w10}, {lF, lF}});
    p.Chain(p.P(-((lF + w10 + 2000) / sA + 2500 - (d4 + B / 2) / tA) * s, yc), -n, acrossAngle, {{lE, lE}, {w9, w9}});
}

}  // namespace zum::cutting_edge
