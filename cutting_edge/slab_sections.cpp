// Sections I-I, IV-IV and V-V of the cutting-edge sheet: the two cantilever
// slabs along the box, and the side wall across it at each end with the
// slab bars N200 to N203 and N215, N218, N219 cut as dots.
#include <algorithm>
#include <cmath>

#include "core/angle_factors.h"
#include "core/checked_number.h"
#include "cutting_edge/cutting_edge_sheet.h"
#include "cutting_edge/section_pen.h"

using zum::core::kRadPerDegree;

namespace zum::cutting_edge {

// Draws both cantilever ends in one local frame, u along the section and v up from the top face,
// with piece F starting at u = 0 and piece E following towards negative u. The origin is handed
// back through x and y, and DrawSection44 and DrawSection55 step on from the x they are given.
// With f2 neither 0 nor 1 nothing is drawn, though y is already set.
void CuttingEdgeSheet::DrawSection11(double& x, double& y, const BarMarks& marks) {
    const double s = d.drawScale;
    y = 558.0;
    if (d.f2 == 1) {
        x = 100.0;
    } else if (d.f2 == 0) {
        // Lengths square to the skew are stretched along the section by 1/sin: at 30 degrees,
        // anchors of 5000 take 10000. For a negative angle the sign is turned so that sine and
        // tangent stay positive and the offset still goes to the right.
        const double phi = d.a1 * kRadPerDegree;
        const double anchors = d.farAnchorLen + d.edgeAnchorLen + d.w9 + d.w10 + 2000;
        if (d.a1 >= 0)
            x = 150 + s * (500 + anchors / std::sin(phi) + d.d4 / std::tan(phi));
        else
            x = 150 + s * (500 + anchors / std::sin(-phi) + (2 * d.d4 + d.fixedLength11000) / std::tan(-phi));
    } else {
        return;
    }
    const bool right = d.f2 == 1;
    const SectionPen p(w, "1-1截面", {x, y}, s, right, m_sectionClearance);
    const auto& dia = marks.diameter;
    // With o1 = 20 the axis lies 41 from the face.
    const double c = d.o1 / 2 + 31;           // main bar axis below a face
    const double dotR = s * 10;
    // The top slab of the span the section cuts.
    const double d2 = SectionOneSide(d).topSlab;
    // tF and tE are the falls of the two undersides per unit of length, by which the lower bars,
    // dots and stirrups follow the taper. A tip of 200 and a root of 500 over 3000 give 0.1.
    const double thetaF = std::atan((d.d9 - d.d8) / d.w10), tF = std::tan(thetaF);
    const double thetaE = std::atan((d.d7 - d.d6) / d.w9), tE = std::tan(thetaE);

    // Piece F: the other end, its cantilever tip at u = 0, a wall stub 2000 long.
    p.Poly({{0, 0}, {0, -d.d8}, {-d.w10, -d.d9}, {-d.w10, -(d2 + 800)}, {-(d.w10 + 900), -(d2 + 800)},
            {-(d.w10 + 900), -(d2 + 750)}, {-(d.w10 + 1000), -(d2 + 850)}, {-(d.w10 + 1000), -(d2 + 800)},
            {-(d.w10 + 2000), -(d2 + 800)}, {-(d.w10 + 2000), -(d2 + 450)}, {-(d.w10 + 1950), -(d2 + 450)},
            {-(d.w10 + 2050), -(d2 + 350)}, {-(d.w10 + 2000), -(d2 + 350)}, {-(d.w10 + 2000), 0}},
           1, 1);
    p.Poly({{-d.w10, -d2}, {-(d.w10 + 2000), -d2}}, 0, 1);
    p.VDim(750, -d2, d2);
    // The parts of each chain add up to the dimension beside them: here d2, and d8 in the next
    // chain. A changed part needs its neighbour changed too.
    p.VChain(500, -d2, {d2 - d.d9, d.d9 - d.d8, d.d8});
    p.VChain(250, -d.d8, {c, d.d8 - 2 * c, c});

    // The bottom bar follows the slope from 60 inside the tip to the root and then 500 further on
    // the same slope, so the bar is one straight line up to its end.
    const Pt ef{-d.w10 - 500 * std::cos(thetaF), -d.d8 + c - (d.w10 - 60) * tF - 500 * std::sin(thetaF)};
    p.Poly({{-(d.w10 + 2000), -c}, {-60, -c}, {-60, -d.d8 + c}, ef}, 0, 5);
    p.Poly({{ef.x - 50, ef.y + 50}, ef, {ef.x - 600, ef.y}}, 0, 3);
    p.Text({ef.x - 650, ef.y}, {0, 0.5}, 2.5, BarLabel("219", dia[20]), kCentre, 3);

    // One dot more than spaces, counted from 60 inside the tip: w10 = 3060 at a spacing of 200
    // gives 15 spaces and 16 dots. The chain under the piece uses nF - 1 spaces and must keep to
    // this count.
    const int nF = BoundedInt((d.w10 - 60) / d.farDistSpacing, -kMaxPatternSteps, kMaxPatternSteps) + 1;
    // A right-hand cutting edge labels N213' once, just inside the tip.
    if (right) p.Text({-170, -c - 30}, {0, 0.5}, 2.5, BarLabel("213'", dia[36]), kRight, 3);
    for (int i = 0; i < nF; ++i) {
        const double u = -60 - i * d.farDistSpacing;
        p.Poly({{u, -c - 30}, {u - 100, -c + 70}, {u - 700, -c + 70}}, 0, 3);
        if (!right && i == nF - 1) p.Text({u - 700, -c + 70}, {0, 0.5}, 2.5, BarLabel("213'", dia[36]), kLeft, 3);
        // Each step inwards lowers the dot by spacing times tF, so 200 at a slope of 0.1 drops it
        // 20.
        const Pt lower{u, -d.d8 + c + 30 - i * d.farDistSpacing * tF};
        p.Dot({u, -c - 30}, dotR);
        p.Dot(lower, dotR);
        // Leaders go to the last three dots, those nearest the root, or to all of them when there
        // are fewer than three.
        if (i > nF - 4) {
            p.Poly({lower, {-0.75 * d.w10, -d2 - 100}, {-0.75 * d.w10 + 500, -d2 - 100}}, 0, 3);
            p.Text({-0.75 * d.w10 + 450, -d2 - 100}, {0, 0.5}, 2.5, BarLabel("214'", dia[37]), kCentre, 3);
        }
    }
    // The stirrups have their own spacing and so their own count, apart from nF; each runs from
    // the top bar's axis down to the sloping bottom bar.
    const int mF = BoundedInt((d.w10 - 60) / d.farStirrupSpacing, -kMaxPatternSteps, kMaxPatternSteps) + 1;
    for (int j = 0; j < mF; ++j) {
        const double u = -60 - j * d.farStirrupSpacing;
        p.Poly({{u, -c}, {u, -d.d8 + c - j * d.farStirrupSpacing * tF}}, 0, 5);
        p.Text({-d.w10 - 700, -d.d8 / 2 - c - 100}, {0, 0.5}, 2.5, BarLabel("220", dia[21]), kCentre, 3);
        p.Poly({{u - 50, -d.d8 / 2 - c + 50}, {u, -d.d8 / 2 - c}, {-d.w10, -d.d8 / 2 - c},
                {-d.w10 - 100, -d.d8 / 2 - c - 100}, {-d.w10 - 700, -d.d8 / 2 - c - 100}},
               0, 3);
    }
    p.HDim(-d.w10, 750, d.w10);
    // From the root outwards: what the spacing leaves over, the equal spaces, and the 60 at the
    // tip, together w10.
    p.HChain(-d.w10, 500, {d.w10 - 60 - (nF - 1) * d.farDistSpacing, (nF - 1) * d.farDistSpacing, 60});

    // The top bars of the other end, labelled as a stack.
    p.PolyPlaced({p.At({-(d.w10 + 1400), 40}), p.At({-(d.w10 + 1420), -c}), p.At({-(d.w10 + 1420), -c}, {0, 12}),
                  p.At({-(d.w10 + 1720), -c}, {0, 12})},
                 0, 3);
    // The index picks the diameter from marks, and for the unprimed marks used in these sections
    // it is the mark less 199 (218 gives 19), so mark and index change together. Rows stand 4
    // apart to clear texts 2.5 high, each text half a unit above its line.
    const struct { const char* mark; int index; double text, line; } farStack[] = {{"218", 19, 8.5, 8}, {"215", 16, 4.5, 4}};
    for (const auto& row : farStack) {
        p.Text({-(d.w10 + 1440), -c}, {0, row.text}, 2.5, BarLabel(row.mark, dia[row.index]), kRight, 3);
        p.PolyPlaced({p.At({-(d.w10 + 1420), -c}, {0, row.line}), p.At({-(d.w10 + 1720), -c}, {0, row.line})}, 0, 3);
    }
    // The title starts 20 units before the inner end of piece F on either side.
    const Pt titleAt = p.At({-(d.w10 + 2000), -c + 89});
    const Pt line1 = p.At({-(d.w10 + 2000), -c + 69});
    // The -20 is added after At has placed the point, so the title lines run to the left on the
    // sheet whether or not the section is mirrored.
    p.PolyPlaced({line1 + Pt{-20, 12}, line1 + Pt{0, 12}}, 0, 1);
    p.PolyPlaced({titleAt + Pt{-20, 12}, titleAt + Pt{0, 12}}, 0, 5);
    p.TextPlaced(titleAt + Pt{-20, 12.5}, 4.5, "I-I截面", kLeft, 3);

    // Piece E: the cutting-edge end, 250 further on, its tip at T.
    const double U = -(d.w10 + 2250), R = U - 2000, T = R - d.w9;
    // U is the inner end of the slab stub, R the root and T the tip. With w10 = 3000 and w9 = 2000
    // they lie at -5250, -7250 and -9250, all measured from the tip of piece F.
    p.Poly({{U, 0}, {T, 0}, {T, -d.d6}, {R, -d.d7}, {R, -(d2 + 800)}, {U - 1050, -(d2 + 800)}, {U - 1050, -(d2 + 850)},
            {U - 950, -(d2 + 750)}, {U - 950, -(d2 + 800)}, {U, -(d2 + 800)}, {U, -(d2 + 400)}, {U + 50, -(d2 + 400)},
            {U - 50, -(d2 + 300)}, {U, -(d2 + 300)}},
           1, 1);
    p.Poly({{U, -d2}, {R, -d2}}, 0, 1);
    p.PolyPlaced({p.At({U - 100, 40}), p.At({U - 120, -c}), p.At({U - 120, -c}, {0, 13}), p.At({U - 420, -c}, {0, 13})},
                 0, 3);
    const struct { const char* mark; int index; double text, line; } edgeStack[] = {
        {"200", 1, 9.5, 9}, {"201", 2, 5.5, 5}, {"202", 3, 1.5, 1}};
    for (const auto& row : edgeStack) {
        p.Text({U - 140, -c}, {0, row.text}, 2.5, BarLabel(row.mark, dia[row.index]), kRight, 3);
        p.PolyPlaced({p.At({U - 120, -c}, {0, row.line}), p.At({U - 420, -c}, {0, row.line})}, 0, 3);
    }
    // The counterpart of ef: this tip lies at the negative end, so running on past the root adds
    // to u.
    const Pt ee{R + 500 * std::cos(thetaE), -d.d6 + c - (d.w9 - 60) * tE - 500 * std::sin(thetaE)};
    p.Poly({{U, -c}, {T + 60, -c}, {T + 60, -d.d6 + c}, ee}, 0, 5);
    p.Poly({{ee.x + 50, ee.y + 50}, ee, {ee.x + 600, ee.y}}, 0, 3);
    p.Text({ee.x + 600, ee.y}, {0, 0.5}, 2.5, BarLabel("203", dia[4]), kCentre, 3);

    // Dots are counted from the tip at T + 60, so the last one is nearest the root and carries the
    // label of N213.
    const int nE = BoundedInt((d.w9 - 60) / d.edgeDistSpacing, -kMaxPatternSteps, kMaxPatternSteps) + 1;
    for (int i = 0; i < nE; ++i) {
        const double u = T + 60 + i * d.edgeDistSpacing;
        p.Poly({{u, -c - 30}, {u + 100, -c + 70}, {u + 700, -c + 70}}, 0, 3);
        if (i == nE - 1) p.Text({u + 700, -c + 70}, {0, 0.5}, 2.5, BarLabel("213", dia[14]), kRight, 3);
        const Pt lower{u, -d.d6 + c + 30 - i * d.edgeDistSpacing * tE};
        p.Dot({u, -c - 30}, dotR);
        p.Dot(lower, dotR);
        if (i > nE - 4) {
            p.Poly({lower, {T + 0.6 * d.w9, -d2 - 100}, {T + 0.6 * d.w9 - 600, -d2 - 100}}, 0, 3);
            p.Text({T + 0.6 * d.w9 - 600, -d2 - 100}, {0, 0.5}, 2.5, BarLabel("214", dia[15]), kCentre, 3);
        }
    }
    const int mE = BoundedInt((d.w9 - 60) / d.edgeStirrupSpacing, -kMaxPatternSteps, kMaxPatternSteps) + 1;
    for (int j = 0; j < mE; ++j) {
        const double u = T + 60 + j * d.edgeStirrupSpacing;
        p.Poly({{u, -c}, {u, -d.d6 + c - j * d.edgeStirrupSpacing * tE}}, 0, 5);
        p.Text({R + 900, -d.d6 / 2 - c - 100}, {0, 0.5}, 2.5, BarLabel("221", dia[22]), kCentre, 3);
        p.Poly({{u + 50, -d.d6 / 2 - c + 50}, {u, -d.d6 / 2 - c}, {R + 200, -d.d6 / 2 - c},
                {R + 300, -d.d6 / 2 - c - 100}, {R + 900, -d.d6 / 2 - c - 100}},
               0, 3);
    }
    p.HDim(T, 750, d.w9);
    // Here the tip comes first, so the chain opens with 60 and closes with the remainder at the
    // root.
    p.HChain(T, 500, {60, (nE - 1) * d.edgeDistSpacing, d.w9 - 60 - (nE - 1) * d.edgeDistSpacing});
    p.VDim(T - 750, -d2, d2);
    p.VChain(T - 500, -d2, {d2 - d.d7, d.d7 - d.d6, d.d6});
    p.VChain(T - 250, -d.d6, {c, d.d6 - 2 * c, c});
}

// An unmirrored view reaches wall + 3000 to the left of its origin, so 5000 in the step leaves
// 2000 of space; a mirrored one reaches to the right, and x is moved past it afterwards. Either
// way x ends at the right-hand edge of the view for the next one to start from.
void CuttingEdgeSheet::DrawSection44(double& x, double& y, const BarMarks& marks) {
    const double s = d.drawScale;
    if (d.f2 == 0) {
        x += s * (SectionSide(d).wall + 5000);
        DrawWallCrossSection(x, y, false, false, marks);
    } else if (d.f2 == 1) {
        const double refX = x + s * 2000;
        DrawWallCrossSection(refX, y, true, false, marks);
        x = refX + s * (SectionSide(d).wall + 3000);
    }
}

// Mirrors the opposite case to DrawSection44, so the two views of a sheet face each other. After
// the mirrored view x stays at the wall's outer face and is not moved past the slab.
void CuttingEdgeSheet::DrawSection55(double& x, double& y, const BarMarks& marks) {
    const double s = d.drawScale;
    if (d.f2 == 0) {
        x += s * 2000;
        DrawWallCrossSection(x, y, true, true, marks);
    } else if (d.f2 == 1) {
        x += s * (SectionSide(d).wall + 5000);
        DrawWallCrossSection(x, y, false, true, marks);
    }
}

// The side wall across the box, its outer face at u = 0, with 3000 of the
// top and bottom slabs; IV-IV at the cutting-edge end, V-V at the other.
void CuttingEdgeSheet::DrawWallCrossSection(double refX, double refY, bool mirror, bool fiveFive,
                                            const BarMarks& marks) {
    const double s = d.drawScale;
    const SectionPen p(w, fiveFive ? "5-5截面" : "4-4截面", {refX, refY}, s, mirror, m_sectionClearance);
    const auto& dia = marks.diameter;
    const BoxSide side = SectionSide(d);
    const double d2 = side.topSlab, d3 = side.bottomSlab, d4 = side.wall, H = side.Height();
    const double dotR = s * 5;
    // The spaces between the wall's bars across it: the bars keep their
    // cover of 31 to their axes (and half a bar) on both faces, as the bar
    // table counts them (N111: one bar more than spaces on each face).
    const int nw = std::max(0, BoundedInt((d4 - 62 - d.o23) / d.s17, -kMaxPatternSteps, kMaxPatternSteps));
    const double cageOut = -(d.o23 / 2 + 31);
    // The bars are centred in the wall, and uL is the innermost of them. With d4 = 500, o23 = 18
    // and s17 = 140 there are 3 spaces and 4 bars, from -460 to -40.
    const double uL = -d4 / 2 - nw * d.s17 / 2;
    const double cageBottom = -H + (fiveFive ? d.o9 : d.o21) / 2 + 51;

    p.Poly({{0, 0}, {-(d4 + 3000), 0}, {-(d4 + 3000), 200}, {-(d4 + 3000), -d2 / 2 + 50}, {-(d4 + 3050), -d2 / 2 + 50},
            {-(d4 + 2950), -d2 / 2 - 50}, {-(d4 + 3000), -d2 / 2 - 50}, {-(d4 + 3000), -d2 - 200},
            {-(d4 + 3000), -d2}, {-d4, -d2}, {-d4, -H}, {0, -H}},
           1, 1);
    // The slab bars stay open at the cut end of the stub, while the wall cage below is a closed
    // outline.
    p.Poly({{-(d4 + 3000), -60}, {cageOut, -60}, {cageOut, -d2 + 60}, {-(d4 + 3000), -d2 + 60}}, 0, 5);
    p.Poly({{cageOut, -60}, {cageOut, cageBottom}, {uL, cageBottom}, {uL, -60}}, 1, 5);
    // The bottom slab's top face, one clear height under the top slab.
    const double top3 = -d2 - side.clearHeight;
    p.Poly({{-d4, top3}, {-(d4 + 3000), top3}, {-(d4 + 3000), top3 + 200}, {-(d4 + 3000), top3 - d3 / 2 + 50},
            {-(d4 + 3050), top3 - d3 / 2 + 50}, {-(d4 + 2950), top3 - d3 / 2 - 50}, {-(d4 + 3000), top3 - d3 / 2 - 50},
            {-(d4 + 3000), -H - 200}, {-(d4 + 3000), -H}, {-d4, -H}},
           1, 1);
    // IV-IV of a right-hand cutting edge leaves out the height.
    if (fiveFive || !mirror) p.VDim(500, -H, H);
    p.VDim(250, -d2, d2);
    p.VDim(250, -H, d3);

    for (int i = 0; i <= nw; ++i) p.Dot({-d4 / 2 + nw * d.s17 / 2 - i * d.s17, -30}, dotR);

    // Groups of the slab's top and bottom bars at their places along the skew face.
    const double sinB = std::sin(std::fabs(d.a1) * kRadPerDegree);
    // Places along the section are the square distances divided by the sine of the skew. At 30
    // degrees with l8 = 100 and s1 = 150 the groups lie 200, 500, 800 and so on beyond the wall's
    // inner face.
    auto place = [&](int k) { return -d4 - (d.l8 + k * d.s1) / sinB; };
    auto group = [&](int k, bool first) {
        const double xk = place(k);
        p.Dot({xk, -30}, dotR);
        p.Dot({xk + 30, -30}, dotR);
        if (!fiveFive) p.Dot({xk - 30, -30}, dotR);
        p.Dot({fiveFive && first ? xk + 60 : xk, -d2 + 30}, dotR);
        // Every second group from the third on carries a vertical bar between the slab's two
        // layers.
        if (!first && k >= 2 && k % 2 == 0) p.Poly({{xk, -60}, {xk, -d2 + 60}}, 0, 5);
    };
    // The first group is drawn even when it falls outside the 3000 of slab shown. The loop then
    // counts in K the groups that fit: ten for places 200, 500 up to 2900.
    group(0, true);
    int K = 0;
    while ((d.l8 + K * d.s1) / sinB < 3000) group(K++, false);

    // Leaders of the last four groups to the labels of the top bars beyond
    // the slab stub, and of the bottom bars under the slab, inside the box,
    // where no neighbouring view's dimensions come near them.
    const double land = -(d4 + 3500);
    // With no group inside the stub K is 0, and the bound keeps last at 0, the group already
    // drawn.
    const int last = std::max(K, 1) - 1;
    // The bottom labels stand 500 nearer the wall than the innermost group that gets a leader.
    // With last = 9 that is group 6, so at 30 degrees, l8 = 100 and s1 = 150 they start 1500 from
    // the wall.
    const double landInside = place(std::max(last - 3, 0)) + 500;
    for (int j = last; j >= std::max(last - 3, 0); --j) {
        const double xj = place(j);
        // Knees are set so that the first leg rises at 45 degrees, 300 across for 300 up from -30
        // to 270, for example. A changed height needs the knee moved by as much; the heights
        // differ by mark so that the label rows stay apart.
        auto leader = [&](Pt from, Pt knee, double v, double textV, const char* mark, int index, Pt offset = {}) {
            p.Poly({from, knee, {land, v}}, 0, 1);
            p.Text({land, textV}, offset, 2.5, BarLabel(mark, dia[index]), kRight, 1);
        };
        auto bottomLeader = [&](const char* mark, int index) {
            p.Poly({{xj, -d2 + 30}, {xj + 300, -d2 - 270}, {landInside, -d2 - 270}}, 0, 1);
            p.Text({landInside, -d2 - 260}, {}, 2.5, BarLabel(mark, dia[index]), kLeft, 1);
        };
        if (!fiveFive) {
            leader({xj, -30}, {xj - 300, 270}, 270, 280, "202", 3);
            bottomLeader("203", 4);
            leader({xj - 30, -30}, {xj - 480, 420}, 420, 430, "201", 2);
            leader({xj + 30, -30}, {xj - 120, 120}, 120, 130, "200", 1);
        } else {
            leader({xj, -30}, {xj - 500, 470}, 470, 480, "215", 16);
            bottomLeader("219", 20);
            if (mirror)
                leader({xj + 30, -30}, {xj - 270, 270}, 270, 270, "218", 19, {0, 0.5});
            else
                leader({xj + 30, -30}, {xj - 270, 270}, 270, 280, "218", 19);
        }
    }

    // Title over the wall.
    p.Poly({{-d4 / 2 - 1250, 450}, {-d4 / 2 - 2250, 450}}, 0, 1);
    p.Poly({{-d4 / 2 - 1250, 480}, {-d4 / 2 - 2250, 480}}, 0, 5);
    const char* title = fiveFive ? "V-V截面" : "IV-IV截面";
    // The two flags agree for both views when f2 is 0 and differ when it is 1. In the second case
    // the point is placed first and the justification chosen by hand: the mirrored IV-IV has this
    // end of the line on the right, so its title is right-justified to run back over the line.
    if (fiveFive == mirror)
        p.Text({-d4 / 2 - 2250, 500}, {}, 4, title, kLeft, 3);
    else
        p.TextPlaced(p.At({-d4 / 2 - 2250, 480}, {0, 0.5}), 4, title, fiveFive ? kLeft : kRight, 3);

    // The equal margins on both sides close the chain to d4: 40, 420 and 40 for a wall of 500.
    p.HChain(-d4, 250, {(d4 - nw * d.s17) / 2, nw * d.s17, (d4 - nw * d.s17) / 2});

    // Horizontal bars of the wall faces, ties across the cage below the slab.
    const double topBar = fiveFive ? d.o23 : d.o14;
    const double bottomBar = fiveFive ? d.o9 : d.o21;
    // The 82 is the 31 above the top bar and the 51 below the bottom one, the same distances that
    // place level 0 and cageBottom.
    const int pLevels = BoundedInt((H - 82 - topBar / 2 - bottomBar / 2) / d.s9, -kMaxPatternSteps, kMaxPatternSteps);
    // q counts the spaces that fit within the top slab's depth. Ties begin at that level and
    // follow at every second one, which the parity test keeps in step with q.
    const int q = BoundedInt((d2 - 31 - topBar / 2) / d.s9, -kMaxPatternSteps, kMaxPatternSteps);
    for (int i = 0; i <= pLevels; ++i) {
        const double v = -i * d.s9 - topBar / 2 - 31;
        if (i >= 1) {
            p.Dot({cageOut / 2, v}, dotR);
            // This dot lies midway between uL and the wall's inner face, as the one before lies
            // midway between the outer face and the cage. Down to -d2 the inner face is hidden in
            // the slab, so dots there begin below it.
            if (v < -d2) p.Dot({-0.75 * d4 - 0.25 * nw * d.s17, v}, dotR);
        }
        if (i >= q && i % 2 == q % 2) p.Poly({{-d4 / 2 + nw * d.s17 / 2, -i * d.s9}, {uL, -i * d.s9}}, 0, 5);
    }
    // The lowest bar sits at the cage bottom whatever the spacing leaves over.
    p.Dot({cageOut / 2, cageBottom}, dotR);
}

}  // namespace zum::cutting_edge
