// The reinforcement section of the four-cell frame in its own plane: the
// left half (side wall, edge span, first middle wall, left middle span,
// central wall) and the right middle span up to its middle, drawn at full
// size in structure millimetres. It shows the main bar lines, the haunch,
// boss and corner bars with their ties, the bends of the slab main bars,
// the distribution bars end-on as dots and the ties of slabs and walls,
// each row with its spacing label. The ties standing in the two top
// haunches are counted for the stirrup detail ("4SK.NST"); the outline and
// the dimension chains follow in DrawSectionDims4.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/dxf_entry_points.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace {

class Section4 {
public:
    explicit Section4(CRebarDrawing& drawing) : w(drawing), s(drawing.m_scale) {}

    // A distribution bar seen end-on: two circles, colour 7.
    void Dot(double x, double y) {
        g_dxfEntryPoints.CIRCLE(x, y, w.m_dotRadius, w.m_layer, 7);
        g_dxfEntryPoints.CIRCLE(x, y, w.m_dotRadius - 0.12 * s, w.m_layer, 7);
    }
    // A bar line or tie between two points.
    void Bar(double x1, double y1, double x2, double y2) {
        w.WritePolyline({{x1, y1}, {x2, y2}}, 2, w.m_plineWidth, w.m_layer, 0);
    }
    // A spacing label: the leader from (x, y) to the elbow, its run to the
    // right (run > 0) or left, the text at its point.
    void Label(double x, double y, double ex, double ey, double run, double tx, double ty, const char* format,
               double spacing) {
        w.WriteLine(x, y, ex, ey, "X", 7);
        w.WriteLine(ex, ey, ex + run, ey, "X", 7);
        w.m_x = tx;
        w.m_y = ty;
        w.m_text = platform::StrFormat(format, spacing);
        w.PutText();
    }

    CRebarDrawing& w;
    const double s;
};

}  // namespace

void CRebarDrawing::DrawSections4() {
    const double s = m_scale;
    const double a3OnEntry = m_A3, b3OnEntry = m_B3;
    Section4 sec(*this);

    ReadFrameGeometry4();
    const double ZB = m_ZB, ZD = m_ZD;
    m_fileName = "4GYB.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Read)) {
        std::fscanf(m_file, "%lf", &m_auxAreaBaseY);
        m_file.Close();
    }
    m_plineWidth = 0.6 * s;
    m_textHeight = 2.5 * s;
    m_textAngle = 0;
    m_layer = "C";

    m_edgeClearSpan = m_L1 - m_H1 - m_H2 / 2;
    m_midClearSpan = m_L2 - (m_H3 + m_H2) / 2;
    m_bossExtent = m_A3 + m_B3;
    m_haunchSlope1 = HaunchSlope(m_A1, m_B1);
    m_haunchSlope2 = HaunchSlope(m_A2, m_B2);
    m_wallStirrupSpacing = 2 * ZD;
    const double slope1 = m_haunchSlope1, slope2 = m_haunchSlope2;

    // The section frame: bar lines of the walls and slabs.
    const double wc = m_aWall, t1 = m_topLayerGap, t2 = m_bottomLayerGap;
    m_anchorX = 120 * s + wc;
    m_anchorY = m_auxAreaBaseY - m_aOuter;
    const double oX = m_anchorX, oY = m_anchorY;
    m_sideWallInnerX = oX + m_H1 - 2 * wc;
    m_midWallX = 120 * s + m_L1;
    m_midWallLeftX = m_midWallX - m_H2 / 2 + wc;
    m_midWallRightX = m_midWallX + m_H2 / 2 - wc;
    m_centreWallX = 120 * s + m_L / 2;
    m_centreWallLeftX = m_centreWallX - m_H3 / 2 + wc;
    m_centreWallRightX = m_centreWallX + m_H3 / 2 - wc;
    m_sectionRightX = 120 * s + (m_L + m_L2) / 2;
    m_topInnerY = oY - t1;
    m_bottomOuterY = oY - m_H + 2 * m_aOuter;
    m_bottomInnerY = m_bottomOuterY + t2;
    m_dotRadius = 0.25 * s;
    m_dotOffset = m_barPlacement == "N" || m_barPlacement == "n" ? -0.56 * s : 0.56 * s;
    m_bendAllowance = 4.97 * m_dMainH;
    m_midApexOffset = (m_B2 - m_B1 + slope2 * m_H2) / (slope1 + slope2);
    const double sideIn = m_sideWallInnerX, midX = m_midWallX, midL = m_midWallLeftX, midR = m_midWallRightX;
    const double cX = m_centreWallX, cL = m_centreWallLeftX, cR = m_centreWallRightX, xRight = m_sectionRightX;
    const double topIn = m_topInnerY, botOut = m_bottomOuterY, botIn = m_bottomInnerY, dotOff = m_dotOffset;

    // Main bar lines.
    WritePolyline({{xRight, oY}, {oX, oY}, {oX, botOut}, {xRight, botOut}}, 2, m_plineWidth, m_layer, 0);
    sec.Bar(xRight, botIn, oX, botIn);
    sec.Bar(oX, topIn, xRight, topIn);
    for (double x : {cR, cL, midR, midL, sideIn}) sec.Bar(x, oY, x, botOut);

    // Corner, haunch and boss bars.
    m_fileName = "4N10.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Read)) {
        std::fscanf(m_file, "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", &m_n10EdgeReach, &m_n10MidReach,
                    &m_n11Reach, &m_bossBarDepth, &m_n12Reach, &m_n13Reach, &m_cornerBarReach, &m_n14Rise,
                    &m_wallCornerDepth, &m_wallCornerThird, &m_cornerBarStep);
        m_file.Close();
    }
    m_n10EdgeDrop = m_n10EdgeReach * slope1;
    const double sinA1 = std::sin(m_haunchAngle), cosA1 = std::cos(m_haunchAngle);
    sec.Bar(oX, oY - m_n14Rise, oX + m_cornerBarReach, oY);
    for (int k = 0; k < 3; ++k) {
        const double c = (m_cornerBarReach - k * m_cornerBarStep) * sinA1;
        const double x = oX + k * m_cornerBarStep;
        sec.Bar(x, oY, x + c * sinA1, oY - c * cosA1);
    }
    const double wcd = m_wallCornerDepth, third = m_wallCornerThird;
    sec.Bar(oX, botOut + wcd, oX + wcd, botOut);
    sec.Bar(oX, botOut, oX + wcd / 2, botOut + wcd / 2);
    const double rise = (wcd - third) / 2;
    sec.Bar(oX, botOut + third, oX + rise, botOut + third + rise);
    sec.Bar(oX + third, botOut, oX + third + rise, botOut + rise);
    const double xa = midX - m_H2 / 2 + m_midApexOffset;
    WritePolyline({{xa - m_n10EdgeReach, oY}, {xa, oY - m_n10EdgeDrop}, {xa + m_n10MidReach, oY}}, 2, m_plineWidth,
                  m_layer, 0);
    WritePolyline({{cX - m_n11Reach, oY}, {cX, oY - slope2 * m_n11Reach}, {cX + m_n11Reach, oY}}, 2, m_plineWidth,
                  m_layer, 0);
    const double bd = m_bossBarDepth;
    for (const auto& [W, r] : {std::pair<double, double>{midX, m_n12Reach}, {cX, m_n13Reach}})
        WritePolyline({{W - r, botOut}, {W - r + bd, botOut + bd}, {W + r - bd, botOut + bd}, {W + r, botOut}}, 2,
                      m_plineWidth, m_layer, 0);

    // Crossing points of the bar lines for the ties and the dimensions.
    IntersectLines(oX, topIn, xRight, topIn, cX, oY - slope2 * m_n11Reach, cX + m_n11Reach, oY);
    m_centreHaunchX = g_crossX;
    IntersectLines(oX, topIn, xRight, topIn, xa, oY - m_n10EdgeDrop, xa + m_n10MidReach, oY);
    m_midHaunchX = g_crossX;
    IntersectLines(midR, oY, midR, botOut, xa, oY - m_n10EdgeDrop, xa + m_n10MidReach, oY);
    m_midHaunchY = g_crossY;
    IntersectLines(oX, topIn, xRight, topIn, xa - m_n10EdgeReach, oY, xa, oY - m_n10EdgeDrop);
    m_edgeHaunchX = g_crossX;
    IntersectLines(oX, topIn, xRight, topIn, oX, oY - m_n14Rise, oX + m_cornerBarReach, oY);
    m_sideHaunchX = g_crossX;
    IntersectLines(sideIn, oY, sideIn, botOut, oX, oY - m_n14Rise, oX + m_cornerBarReach, oY);
    m_sideHaunchY = g_crossY;
    IntersectLines(oX, botIn, xRight, botIn, cX + m_n13Reach, botOut, cX + m_n13Reach - bd, botOut + bd);
    const double xb = g_crossX;
    const double g = xb - cR;
    IntersectLines(oX, botIn, xRight, botIn, oX, botOut + wcd, oX + wcd, botOut);
    const double xc = g_crossX;
    const double yc = botIn + (xc - sideIn);
    IntersectLines(cR, oY, cR, botOut, cX, oY - slope2 * m_n11Reach, cX + m_n11Reach, oY);
    const double yt = g_crossY;
    const double ybBoss = botOut + bd;

    // The bends of the slab main bars, each moved on by the bend allowance.
    m_fileName = "4W3.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Read)) {
        std::fscanf(m_file, "%lf,%lf,%lf,%lf,%lf,%lf,%lf", &m_topBendSide, &m_topBendWall2Edge, &m_topBendWall2Mid,
                    &m_topBendWall3, &m_bottomBendSide, &m_bottomBendWall2, &m_bottomBendWall3);
        m_file.Close();
    }
    for (double* v : {&m_topBendSide, &m_topBendWall2Edge, &m_topBendWall2Mid, &m_topBendWall3, &m_bottomBendSide,
                      &m_bottomBendWall2, &m_bottomBendWall3})
        *v += m_bendAllowance;
    {
        const double d1 = t1, d2 = t2;
        auto down = [&](double x, double run) { sec.Bar(x, oY, x + run, topIn); };
        auto up = [&](double x, double run) { sec.Bar(x, topIn, x + run, oY); };
        down(oX + m_topBendSide, d1);
        up(midX - m_topBendWall2Edge, d1);
        down(midX + m_topBendWall2Mid, d1);
        up(cX - m_topBendWall3, d1);
        up(cX + m_topBendWall3, -d1);
        down(midX - m_topBendWall2Edge, -d1);
        up(midX + m_topBendWall2Mid, -d1);
        down(cX - m_topBendWall3, -d1);
        down(cX + m_topBendWall3, d1);
        auto bottom = [&](double x, double run) { sec.Bar(x, botOut, x + run, botIn); };
        bottom(oX + m_bottomBendSide, d2);
        bottom(midX - m_bottomBendWall2, -d2);
        bottom(midX + m_bottomBendWall2, d2);
        bottom(cX - m_bottomBendWall3 - d2, -d2);
        bottom(cX + m_bottomBendWall3 + d2, d2);
        bottom(midX + m_bottomBendWall2 + d2, d2);
        bottom(cX - m_bottomBendWall3, -d2);
        bottom(cX + m_bottomBendWall3, d2);
        if (AuxBarPresent(38)) bottom(midX - m_bottomBendWall2 - d2, -d2);
    }


    // The slab dots of row 1 fix the first dot beside each wall's bar line
    // (a dot on the line itself counts as the first beside it) and the
    // other rows start from them.
    const double twoZB = 2 * ZB, threeZB = 3 * ZB, twoZD = 2 * ZD;
    const double D1 = m_D1, D2 = m_D2;
    const int nL = CountOf((m_L / 2 - 0.5 * ZB) / ZB), nR = CountOf((m_L2 / 2 - 0.5 * ZB) / ZB);
    const double xg = cX + (nR + 0.5) * ZB;
    double rightOfCentre = 0, rightOfMid = 0, rightOfSide = 0, leftOfMid = 0;
    auto beside = [ZB](double gap) { return gap >= 0 && gap < ZB; };
    std::array<double, 40> e{};   // the last member of each row
    auto bottomTie = [&](double x) { sec.Bar(x, botOut, x, botIn); };
    auto topTie = [&](double x, double yLow) { sec.Bar(x, oY, x, yLow); };

    {   // Row 1: top slab, outer dots.
        const int index = CountOf((xRight - midR - m_A2) / ZB) - 4;
        double x = xg;
        for (int i = 0; i <= nL + nR; ++i) {
            x = xg - i * ZB;
            const double y = oY + dotOff;
            sec.Dot(x, y);
            if (beside(x - cR)) rightOfCentre = x;
            if (beside(x - midR)) rightOfMid = x;
            if (beside(x - sideIn)) rightOfSide = x;
            if (beside(midL - x)) leftOfMid = x;
            if (i == index) sec.Label(x, y, x + 4 * s, oY + 9 * s, 19 * s, x + 4 * s, oY + 10 * s, "N26 @%.0lf", ZB);
        }
        e[1] = x;
    }
    {   // Row 2: bottom slab, outer dots.
        const int index = CountOf(m_L2 / ZB) + 10;
        double x = xg;
        for (int i = 0; i <= nL + nR; ++i) {
            x = xg - i * ZB;
            const double y = botOut - dotOff, ey = botOut - 10.5 * s;
            sec.Dot(x, y);
            if (i == index) sec.Label(x, y, x + 4 * s, ey, 20 * s, x + 5 * s, ey + s, "N26 @%.0lf", ZB);
        }
        e[2] = x;
    }
    {   // Row 3: bottom slab, inner dots, right middle span.
        const int n = CountOf((xg - xb) / ZB);
        const int index = static_cast<int>(0.6 * n);
        double x = xg;
        for (int i = 0; i <= n; ++i) {
            x = xg - i * ZB;
            const double y = botIn + dotOff, ey = botIn + 9 * s;
            sec.Dot(x, y);
            if (i == index) sec.Label(x, y, x + 4 * s, ey, 19 * s, x + 4 * s, ey + s, "N27 @%.0lf", ZB);
        }
        e[3] = x;
    }
    {   // Row 4: top slab, inner dots, right middle span.
        const int n = CountOf((xg - m_centreHaunchX) / ZB);
        const int index = static_cast<int>(0.7 * n);
        double x = xg;
        for (int i = 0; i <= n; ++i) {
            x = xg - i * ZB;
            const double y = topIn - dotOff, ey = y - 10 * s;
            sec.Dot(x, y);
            if (i == index) sec.Label(x, y, x + 5 * s, ey, 20 * s, x + 6 * s, ey + s, "N27 @%.0lf", ZB);
        }
        e[4] = x;
    }
    {   // Row 5: bottom ties, right middle span, at 3 ZB.
        const int n = CountOf((m_midClearSpan / 4) / threeZB);
        const int index = static_cast<int>(0.5 * n);
        double x = xg;
        for (int i = 0; i <= n; ++i) {
            x = xg - i * threeZB;
            bottomTie(x);
            const double ex = x - 5 * s, ey = botOut - 10.5 * s;
            if (i == index) sec.Label(x, botOut + D2 / 2, ex, ey, -21 * s, ex - 21 * s, ey + s, "N22 @%.0lf", threeZB);
        }
        e[5] = x;
    }
    // Between a 2 ZB row of bottom ties ending at xl and the 3 ZB row at xe
    // one more tie closes a gap wider than 3 ZB.
    auto bottomGap = [&](double xl, double xe) {
        if (std::fabs(xe - xl) > threeZB) bottomTie(xl + (xe > xl ? twoZB : -twoZB));
    };
    {   // Row 6: bottom ties, right middle span, at 2 ZB, up to row 5.
        const int n = CountOf((e[5] - e[3]) / twoZB);
        const int index = static_cast<int>(0.5 * n);
        double x = e[3];
        for (int i = 0; i <= n - 1; ++i) {
            x = e[3] + i * twoZB;
            bottomTie(x);
            const double ex = x + 7.5 * s, ey = botIn + 17 * s;
            if (i == index) sec.Label(x, botOut + D2 / 2, ex, ey, 20 * s, ex, ey + s, "N22 @%.0lf", twoZB);
        }
        e[6] = x;
        m_layer = "c";
        bottomGap(e[6], e[5]);
    }

    // Ties of the top slab at 2 ZB from beside a wall; in a haunch a tie
    // ends on the haunch bar, yh being the haunch bar's y at the row's start.
    const int cM = CountOf(std::max(m_midClearSpan / 4, m_A2) / twoZB);
    const int cE = CountOf(std::max(m_edgeClearSpan / 4, m_A1) / twoZB);
    auto startBeside = [&](double dot, double line, double side) {
        return std::fabs(dot - line) <= 0.5 * ZB ? dot + side * twoZB : dot + side * ZB;
    };
    // Between a 2 ZB row of top ties ending at xl and the 3 ZB row from xe:
    // a wide remainder is left, a middling one takes a tie at 2 ZB, and the
    // 3 ZB row then has one tie fewer. Returns the 3 ZB row's tie count.
    auto topGap = [&](double xl, double xe) {
        const double gap = std::fabs(xe - xl);
        const int m = CountOf(gap / threeZB);
        const double rest = gap - m * threeZB;
        if (rest > 1.5 * ZB) return m;
        if (rest > 0.5 * ZB) topTie(xl + (xe > xl ? twoZB : -twoZB), topIn);
        return m - 1;
    };
    m_middleHaunchStirrupCount = 0;
    m_edgeHaunchStirrupCount = 0;
    const double x3 = startBeside(rightOfCentre, cR, 1);
    const double yh7 = topIn - (m_centreHaunchX - x3) * slope2;
    {   // Row 7: top ties right of the central wall.
        double x = x3;
        for (int i = 0; i <= cM; ++i) {
            x = x3 + i * twoZB;
            if (x < m_centreHaunchX) {
                topTie(x, yh7 + i * twoZB * slope2);
                m_middleHaunchStirrupCount += 1;
            } else {
                topTie(x, topIn);
            }
            const double ex = x + 6 * s, ey = topIn - 17 * s;
            if (i == 3) sec.Label(x, topIn + D1 / 2, ex, ey, 20 * s, ex + s, ey + s, "N21 @%.0lf", twoZB);
        }
        e[7] = x;
    }
    {   // Row 8: top ties, right middle span, at 3 ZB.
        const int n = CountOf((xRight - e[7]) / threeZB);
        double x = e[7];
        for (int i = 1; i <= n; ++i) {
            x = e[7] + i * threeZB;
            topTie(x, topIn);
            const double ex = x + 4 * s, ey = oY + 9 * s;
            if (i == 3) sec.Label(x, topIn + D1 / 2, ex, ey, -20 * s, ex - 20 * s, ey + s, "N21 @%.0lf", threeZB);
        }
        e[8] = x;
    }
    {   // Row 9: top ties left of the central wall, the mirror of row 7.
        const double x9s = 2 * cX - x3;
        double x = x9s;
        for (int i = 0; i <= cM; ++i) {
            x = x9s - i * twoZB;
            topTie(x, x > 2 * cX - m_centreHaunchX ? yh7 + i * twoZB * slope2 : topIn);
        }
        e[9] = x;
    }
    {   // Row 10: dots along bar N11 on both sides of the central wall.
        const double xs = rightOfCentre;
        const int n = CountOf((m_centreHaunchX - xs) / ZB);
        const double ys = topIn - (m_centreHaunchX - xs) * slope2 - dotOff;
        for (int i = 0; i <= n; ++i) {
            const double y = ys + i * ZB * slope2;
            sec.Dot(xs + i * ZB, y);
            sec.Dot(cL - (xs - cR) - i * ZB, y);
        }
    }
    // The dots of a wall face from the boss up to top, labelled at the
    // middle dot (plus later); the leader runs right (or left) from its elbow.
    auto wallDots = [&](double x, double top, int later, double elbowDx, double elbowDy, double run) {
        const int n = CountOf((top - ybBoss - dotOff) / ZD);
        const int at = static_cast<int>(0.5 * n) + later;
        for (int i = 0; i <= n; ++i) {
            const double y = ybBoss + dotOff + i * ZD;
            sec.Dot(x, y);
            const double ex = x + elbowDx * s, ey = y + elbowDy * s;
            if (i == at) sec.Label(x, y, ex, ey, run * s, run < 0 ? ex + run * s : ex, ey + s, "N28 @%.0lf", ZD);
        }
    };
    wallDots(cR + dotOff, yt, 0, 9, 5, 19);    // row 11
    wallDots(cL - dotOff, yt, 1, -9, 5, -19);  // row 12
    {   // Row 13: the central wall's ties.
        const int n = CountOf((yt - ybBoss) / twoZD);
        m_textAngle = 0;
        for (int i = 1; i <= n; ++i) {
            const double y = ybBoss + dotOff + i * twoZD;
            sec.Bar(cL, y, cR, y);
            const double ex = cL - 9.5 * s, ey = y + 8 * s;
            if (i == n / 2 - 3) sec.Label(cR - m_H3 / 2, y, ex, ey, -20 * s, ex - 20 * s, ey + s, "N25 @%.0lf", twoZD);
        }
    }
    {   // Row 14: dots along the boss bars at the central and first middle walls.
        const double eb = cX + m_n13Reach - bd - cR;
        const double h = (g - eb) / 2;
        for (const auto& [right, left] : {std::pair<double, double>{cR, cL}, {midR, midL}}) {
            sec.Dot(right + g - h - 0.7 * dotOff, botIn + h - 0.7 * dotOff);
            sec.Dot(left - g + h + 0.7 * dotOff, botIn + h - 0.7 * dotOff);
            if (m_A3 != 0) {
                sec.Dot(left - eb + 0.35 * dotOff, ybBoss - dotOff);
                sec.Dot(right + eb - 0.35 * dotOff, ybBoss - dotOff);
            }
        }
    }
    {   // Row 15: top slab, inner dots, left middle span.
        const double xs = 2 * cX - e[4];
        const int n = CountOf((xs - m_midHaunchX) / ZB);
        const int index = static_cast<int>(0.6 * n);
        for (int i = 0; i <= n; ++i) {
            const double x = xs - i * ZB, y = topIn - dotOff, ey = y - 10 * s;
            sec.Dot(x, y);
            if (i == index) sec.Label(x, y, x + 5 * s, ey, 20 * s, x + 6 * s, ey + s, "N27 @%.0lf", ZB);
        }
    }
    int m17 = 0;
    {   // Row 16: top ties right of the first middle wall, then the gap to row 9.
        const double x6 = startBeside(rightOfMid, midR, 1);
        const double yh = topIn - (m_midHaunchX - x6) * slope2;
        const int index = static_cast<int>(0.7 * cM);
        double x = x6;
        for (int i = 0; i <= cM - 1; ++i) {
            x = x6 + i * twoZB;
            topTie(x, x < m_midHaunchX ? yh + i * twoZB * slope2 : topIn);
            const double ex = midR + m_A2 + 8 * s, ey = topIn - 19 * s;
            if (i == index) sec.Label(x, topIn + D1 / 2, ex, ey, 20 * s, ex + s, ey + s, "N21 @%.0lf", twoZB);
        }
        e[16] = x;
        m17 = topGap(e[16], e[9]);
    }
    {   // Row 17: top ties, left middle span, at 3 ZB from row 9.
        for (int i = 1; i <= m17; ++i) {
            const double x = e[9] - i * threeZB;
            topTie(x, topIn);
            const double ex = x + 4 * s, ey = oY + 9 * s;
            if (i == 3) sec.Label(x, topIn + D1 / 2, ex, ey, -20 * s, ex - 20 * s, ey + s, "N21 @%.0lf", threeZB);
        }
    }
    {   // Row 18: dots along the middle-span leg of N10.
        const double xs = rightOfMid;
        const int n = CountOf((m_midHaunchX - xs) / ZB);
        const double ys = topIn - (m_midHaunchX - xs) * slope2 - dotOff;
        for (int i = 0; i <= n; ++i) sec.Dot(xs + i * ZB, ys + i * ZB * slope2);
    }
    const double xs19 = 2 * cX - e[3];
    {   // Row 19: bottom slab, inner dots, left middle span.
        const int n = CountOf((xs19 - (midR + g)) / ZB);
        const int index = static_cast<int>(0.3 * n);
        double x = xs19;
        for (int i = 0; i <= n; ++i) {
            x = xs19 - i * ZB;
            const double y = botIn + dotOff, ex = x - 7 * s, ey = botIn + 16 * s;
            sec.Dot(x, y);
            if (i == index) sec.Label(x, y, ex, ey, -19 * s, ex - 19 * s, ey + s, "N27 @%.0lf", ZB);
        }
        e[19] = x;
    }
    {   // Row 20: bottom ties, left middle span, at 2 ZB.
        const int n = CountOf((m_midClearSpan / 4) / twoZB);
        const int index = static_cast<int>(0.5 * n);
        double x = xs19;
        for (int i = 0; i <= n; ++i) {
            x = xs19 - i * twoZB;
            bottomTie(x);
            const double ex = x - 4 * s, ey = botOut - 10.5 * s;
            if (i == index) sec.Label(x, botOut + D2 / 2, ex, ey, -21 * s, ex - 21 * s, ey + s, "N22 @%.0lf", twoZB);
        }
        e[20] = x;
    }
    {   // Row 21: bottom ties, left middle span, at 3 ZB.
        const int n = CountOf(0.4 * m_midClearSpan / threeZB);
        const int index = static_cast<int>(0.8 * n);
        double x = e[20];
        for (int i = 0; i <= n; ++i) {
            x = e[20] - i * threeZB;
            bottomTie(x);
            const double ex = x + 4 * s, ey = botIn + 9 * s;
            if (i == index) sec.Label(x, botOut + D2 / 2, ex, ey, 20 * s, ex, ey + s, "N22 @%.0lf", threeZB);
        }
        e[21] = x;
    }
    {   // Row 22: bottom ties at 2 ZB from row 19 up to row 21.
        const int n = CountOf((e[21] - e[19]) / twoZB);
        const int index = static_cast<int>(0.7 * n);
        double x = e[19];
        for (int i = 0; i <= n - 1; ++i) {
            x = e[19] + i * twoZB;
            bottomTie(x);
            const double ex = x + 7 * s, ey = botIn + 16 * s;
            if (i == index) sec.Label(x, botOut + D2 / 2, ex, ey, 20 * s, ex, ey + s, "N22 @%.0lf", twoZB);
        }
        e[22] = x;
        bottomGap(e[22], e[21]);
    }
    wallDots(midR + dotOff, m_midHaunchY, 0, 9, 5, 19);     // row 23
    wallDots(midL - dotOff, m_sideHaunchY, 2, -8, 4, -19);  // row 24
    {   // Row 25: the first middle wall's ties.
        const int n = CountOf((m_midHaunchY - ybBoss) / twoZD);
        m_textAngle = 0;
        for (int i = 1; i <= n - 1; ++i) {
            const double y = ybBoss + dotOff + i * twoZD;
            sec.Bar(midL, y, midR, y);
            const double ex = midL - 8 * s, ey = y + 8 * s;
            if (i == n / 2 - 3)
                sec.Label(midR - m_H2 / 2, y, ex, ey, -20 * s, ex - 20 * s, ey + s, "N24 @%.0lf", twoZD);
        }
    }
    {   // Row 26: top ties left of the first middle wall.
        const double x8 = startBeside(leftOfMid, midL, -1);
        const double yh = topIn - (x8 - m_edgeHaunchX) * slope1;
        double x = x8;
        for (int i = 0; i <= cE; ++i) {
            x = x8 - i * twoZB;
            if (x > m_edgeHaunchX) {
                topTie(x, yh + i * twoZB * slope1);
                m_edgeHaunchStirrupCount += 1;
            } else {
                topTie(x, topIn);
            }
        }
        e[26] = x;
        m_fileName = "4SK.NST";
        if (m_file.Open(m_fileName, platform::TextFile::Mode::Write)) {
            std::fprintf(m_file, "%lf,%lf", m_edgeHaunchStirrupCount, m_middleHaunchStirrupCount);
            m_file.Close();
        }
    }
    int m28 = 0;
    {   // Row 27: top ties right of the side wall, then the gap to row 26.
        const double x9 = startBeside(rightOfSide, sideIn, 1);
        const double yh = topIn - (m_sideHaunchX - x9) * slope1;
        const int index = static_cast<int>(0.4 * cE);
        double x = x9;
        for (int i = 0; i <= cE - 1; ++i) {
            x = x9 + i * twoZB;
            topTie(x, x < m_sideHaunchX ? yh + i * twoZB * slope1 : topIn);
            const double ex = x + 7 * s, ey = oY + 16 * s;
            if (i == index) sec.Label(x, topIn + D1 / 2, ex, ey, 20 * s, ex, ey + s, "N21 @%.0lf", twoZB);
        }
        e[27] = x;
        m28 = topGap(e[27], e[26]);
    }
    {   // Row 28: top ties, edge span, at 3 ZB from row 26.
        const int index = static_cast<int>(0.4 * m28);
        for (int i = 1; i <= m28; ++i) {
            const double x = e[26] - i * threeZB;
            topTie(x, topIn);
            const double ex = x + 4 * s, ey = oY + 9 * s;
            if (i == index) sec.Label(x, topIn + D1 / 2, ex, ey, -20 * s, ex - 20 * s, ey + s, "N21 @%.0lf", threeZB);
        }
    }
    {   // Row 29: dots along the edge-span leg of N10.
        const double xs = leftOfMid;
        const int n = CountOf((xs - m_edgeHaunchX) / ZB);
        const double ys = topIn - (xs - m_edgeHaunchX) * slope1 - dotOff;
        double x = xs;
        for (int i = 0; i <= n; ++i) {
            x = xs - i * ZB;
            sec.Dot(x, ys + i * ZB * slope1);
        }
        e[29] = x;
    }
    {   // Row 30: top slab, inner dots, edge span.
        const double xs = e[29] + ZB;
        const int n = CountOf((xs - m_sideHaunchX) / ZB);
        const int index = CountOf(20 * s / ZB);
        m_textAngle = 0;
        double x = xs;
        for (int i = 0; i <= n; ++i) {
            x = xs - i * ZB;
            const double y = topIn - dotOff, ex = x - 5 * s, ey = topIn - 11 * s;
            sec.Dot(x, y);
            if (i == index) sec.Label(x, y, ex, ey, -21 * s, ex - 21 * s, ey + s, "N27 @%.0lf", ZB);
        }
        e[30] = x;
    }
    {   // Row 31: dots along the top corner bar N14.
        const double xs = rightOfSide;
        const int n = CountOf((e[30] - xs) / ZB) - 1;
        const double ys = topIn - (m_sideHaunchX - xs) * slope1 - dotOff;
        for (int i = 0; i <= n; ++i) sec.Dot(xs + i * ZB, ys + i * ZB * slope1);
    }
    int q32 = 0;
    {   // Row 32: bottom slab, inner dots, edge span, right of the corner bar.
        q32 = CountOf((midL - g - e[1]) / ZB);
        const int index = static_cast<int>(0.5 * q32);
        for (int i = 0; i <= q32; ++i) {
            const double x = e[1] + i * ZB;
            if (x < xc) continue;
            const double y = botIn + dotOff;
            sec.Dot(x, y);
            const double x2 = std::max(x - 4 * s, sideIn + 20 * s), ey = botIn + 9 * s;
            if (i == index) sec.Label(x, y, x2, ey, -20 * s, x2 - 20 * s, ey + s, "N27 @%.0lf", ZB);
        }
    }
    {   // Row 33: bottom ties, edge span, at 2 ZB from the middle wall's side.
        const double xs = e[1] + q32 * ZB;
        const int k = CountOf((m_edgeClearSpan / 4) / twoZB);
        double x = xs;
        for (int i = 0; i <= k; ++i) {
            x = xs - i * twoZB;
            bottomTie(x);
            const double ex = x - 8 * s, ey = botIn + 16 * s;
            if (i == k - 2) sec.Label(x, botOut + D2 / 2, ex, ey, -20 * s, ex - 20 * s, ey + s, "N22 @%.0lf", twoZB);
        }
        e[33] = x;
    }
    {   // Row 34: bottom ties, edge span, at 3 ZB.
        const int k = CountOf((m_edgeClearSpan / 2) / threeZB);
        const int index = static_cast<int>(0.4 * k);
        double x = e[33];
        for (int i = 1; i <= k - 1; ++i) {
            x = e[33] - i * threeZB;
            bottomTie(x);
            const double ex = x - 5 * s, ey = botOut - 11 * s;
            if (i == index) sec.Label(x, botOut + D2 / 2, ex, ey, -21 * s, ex - 21 * s, ey + s, "N22 @%.0lf", threeZB);
        }
        e[34] = x;
    }
    {   // Row 35: bottom ties, edge span, at 2 ZB up to the corner bar.
        const int n = CountOf((e[34] - xc) / twoZB);
        for (int i = 1; i <= n; ++i) bottomTie(e[34] - i * twoZB);
    }
    {   // Row 36: the dot on the bottom corner bar.
        const double h = (xc - sideIn) / 2;
        sec.Dot(xc - h + 0.7 * dotOff, botIn + h + 0.7 * dotOff);
    }
    {   // Row 37: side wall, inner face dots.
        const double x = sideIn + dotOff;
        const int n = CountOf((m_sideHaunchY - yc) / ZD);
        const int index = static_cast<int>(0.4 * n) + 1;
        for (int i = 0; i <= n; ++i) {
            const double y = yc + i * ZD, ex = x + 8 * s, ey = y + 4 * s;
            sec.Dot(x, y);
            if (i == index) sec.Label(x, y, ex, ey, 19 * s, ex, ey + s, "N28 @%.0lf", ZD);
        }
    }
    {   // Row 38: side wall, outer face dots; its dimension chain labels it.
        const double x = oX - dotOff;
        const int n = CountOf((oY - botOut) / ZD);
        m_sideOuterDotBaseY = yc - CountOf((yc - botOut) / ZD) * ZD;
        double y = m_sideOuterDotBaseY;
        for (int i = 0; i <= n; ++i) {
            y = m_sideOuterDotBaseY + i * ZD;
            sec.Dot(x, y);
        }
        m_sideOuterDotTopY = y;
        m_sideOuterDotGap = Truncated(oY - m_sideOuterDotTopY);
        m_sideOuterDotSpan = Truncated((n + 1) * ZD);
        m_sideOuterDotCount = n + 1;
    }
    {   // Row 39: the side wall's ties, labelled upright.
        const int n = CountOf((m_sideHaunchY - yc) / twoZD);
        const int index = static_cast<int>(0.4 * n) - 1;
        for (int i = 0; i <= n - 1; ++i) {
            const double y = yc + i * twoZD;
            sec.Bar(sideIn, y, oX, y);
            if (i != index) continue;
            const double ex = oX - 10 * s, ey = y + 7 * s;
            WriteLine(oX + m_H1 / 2, y, ex, ey, "X", 7);
            WriteLine(ex, ey, ex, ey + 19 * s, "X", 7);
            m_textAngle = 90;
            TextAt(oX - 11 * s, y + 7 * s, platform::StrFormat("N23 @%.0lf", twoZD));
        }
    }

    DrawSectionDims4(a3OnEntry, b3OnEntry);
}
