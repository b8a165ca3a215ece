// The bar schedule of the three-span frame: 46 rows in a fixed order, the
// main bars N1 to N9, N9' (stored as "N91"), N10 to N27 and the auxiliary
// bars G28 to G45, so that the row of G<k> is row k. Every row is built in
// the work bar; a row sets only the dimensions its rule names and carries
// the others over from the row before. The step also works out the bar
// geometry the later steps read from the object and hands values on through
// "3TTT.NST" (table widening, racks), "3JGS.NST" (insets and angles),
// "3N10.NST" (haunch and corner bars) and "3G30.NST" (auxiliary bars at the
// middle walls).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/three_span/aux_bar_words.h"

namespace {

// Radians of a skew in degrees; pi taken as 3.1416, as the drawings always had it.
constexpr double kDegree = 0.017453333333333335;
// x / 0.707: the slope length of a 45-degree crank over its rise.
constexpr double kOverCos45 = 1.4144271570014144;

}  // namespace

void CRebarDrawing::CalcBars3() {
    const double L = m_L, B = m_B, H = m_H, D1 = m_D1, D2 = m_D2, H1 = m_H1, H2 = m_H2, L1 = m_L1, L2 = m_L2;
    const double A1 = m_A1, B1 = m_B1, A2 = m_A2, B2 = m_B2, A3 = m_A3, B3 = m_B3;
    const double c = m_HC, sw = m_ZD;
    const double d0 = m_dMainH, d1 = m_dMainN2, d2 = m_dHaunch, d3 = m_dCorner, d4 = m_dStirrup;
    const double d5 = m_dDistOuter, d6 = m_dDistInner, d7 = m_dDistWall, d8 = m_dMainV;
    const double d9 = m_dAuxTopBent, d10 = m_dAuxTopStraight, d11 = m_dAuxBottomBent, d12 = m_dAuxBottomStraight;
    const double d13 = m_dAuxOuterWall, d14 = m_dAuxMiddleWall;
    const bool perMetre = m_countMode == "MI";
    const bool squareToFrame = m_slabLayout == "ZH";

    // The long-bar counts and short-bar lengths of the layout drawing: outer
    // long bars, outer short-bar metres, inner long bars, inner short-bar
    // metres, the substitute bar of a middle span without long bars (mm).
    // Only the values this drawing's layout step wrote count: a file that an
    // earlier drawing left (the layout refused, its file could not be opened,
    // or the frame is square now) would give another frame's bars.
    std::array<double, 5> layoutValues{};
    bool fromLayout = false;
    if (squareToFrame && m_longBarValuesWritten) {
        m_fileName = "3ZS.NST";
        if (m_file.Open(m_fileName, platform::TextFile::Mode::Read)) {
            fromLayout = std::fscanf(m_file, "%lf,%lf,%lf,%lf,%lf", &layoutValues[0], &layoutValues[1],
                                     &layoutValues[2], &layoutValues[3], &layoutValues[4]) == 5;
            m_file.Close();
        }
    }

    // Geometry of the three cells. The skew stays in radians until the next reload.
    const double Le = L1 - H1 - H2 / 2;   // clear edge span
    const double Lm = L2 - H2;            // clear middle span
    m_edgeClearSpan = Le;
    m_middleClearSpan = Lm;
    const double F3 = A3 + B3;
    const double Qe = (Le - 2 * F3) / 2;
    const double Qm = (Lm - 2 * F3) / 4;
    m_AF *= kDegree;
    const double theta = m_AF;
    const double sinT = std::sin(theta);
    // One bar rack per 125 mm; the racks repeat in cycles of four.
    const double n = CountOf((perMetre ? 1000 : B) * 0.008);
    const double q = CountOf(n * 0.25);
    const double r = std::fmod(n, 4.0);
    m_rackCount = n;
    // The slab spacing measured along the skew.
    const double ss = Truncated(m_ZB / sinT);
    if (m_slabLayout == "XE") m_ZB = ss;
    const double s = m_ZB;
    const double sw2 = 2 * sw;
    const double s24 = 2.4 * s;   // tie pitch along the slabs

    // Axis distances of the main bars from the wall face and from the outer
    // and inner slab faces.
    const BarAxisDistances axes = BarAxes(sinT, kBarAxesThreeFourSpans);
    const double w = axes.wall, o = axes.outer, i = axes.inner;
    m_wallBarOffset = w;
    m_slabOuterBarOffset = o;
    m_slabInnerBarOffset = i;
    // The distribution bars of the slab faces counted as for the other
    // layouts, one per spacing: both outer faces, and the inner faces of the
    // middle span (between and beside the haunches) and of the edge spans.
    const double outerCount = 2 * RoundBar((L - 2 * w) / s);
    const double innerCount = (RoundBar(Lm / s) + 1) + (2 * RoundBar((Le - 2 * A1) / s) + 2) +
                              (2 * RoundBar(Le / s) + 2) + (RoundBar((Lm - 2 * A2) / s) + 1);
    // Without the layout drawing's values every bar of a face counts as a long bar.
    const std::array<double, 5> z = fromLayout ? layoutValues : std::array<double, 5>{outerCount, 0, innerCount, 0, 0};
    // Frames without top haunches (A1 or A2 = 0) take the slope 1.
    const double k1 = HaunchSlope(A1, B1), k2 = HaunchSlope(A2, B2);
    const double a1 = std::atan(k1), a2 = std::atan(k2);
    m_edgeHaunchAngle = a1;
    m_middleHaunchAngle = a2;

    // Whether the quantity table needs its count and total-length columns
    // widened: five-digit tie counts, five-digit tie or top-face
    // distribution-bar lengths.
    auto tie = [&](double D) { return D - 2 * (c - d4) + 13.07 * d4; };
    const double nt = RoundBar(Lm / s24) + 2 * RoundBar(Le / s24) - 3;   // ties of one rack in the three cells
    const double Tb = tie(D2) * nt * n * 0.001;
    const double Tt = (tie(D1) * nt + 2 * RoundBar(A1 / (2 * s)) * B1 + RoundBar(A2 / (2 * s)) * B2) * n * 0.001;
    const double wid5 = B - 2 * c - d5 - 2;
    double T25 = squareToFrame ? (wid5 + 8.5 * d5) * z[0] * 0.001 + z[1]
                               : (Truncated(wid5 / sinT) + 8.5 * d5) * (2 * RoundBar(L / s) - 4) * 0.001;
    if (perMetre) T25 = T25 * 1000 / B;
    const bool countWidening = nt * n > 9999;
    const bool lengthWidening = Tb >= 10000 || Tt >= 10000 || T25 >= 10000;
    m_fileName = "3TTT.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write)) {
        std::fprintf(m_file, "%s,%s,%lf", countWidening ? "1" : "0", lengthWidening ? "1" : "0", n);
        m_file.Close();
    }

    // The work bar. dim(k) is dimension k (from 1).
    m_rowCount = 0;
    auto dim = [this](int k) -> double& { return m_barDims[k - 1]; };
    auto begin = [&](const char* mark, double d) {
        m_barMark = mark;
        m_barD = d;
    };
    auto add = [this] { AddBarRow(m_barMark, m_barD, m_barDims, m_barLength, m_barTotal, m_barCount); };
    // The common case: the total is count x single, in metres.
    auto finish = [&](double single, double count) {
        m_barLength = single;
        m_barCount = count;
        m_barTotal = single * count * 0.001;
        add();
    };
    auto write = [this](const std::string& text) {
        if (m_file.IsOpen()) std::fputs(text.c_str(), m_file);
    };
    using platform::StrFormat;

    // Main bars of the slabs: N1 and N8 bend down (up) the outer walls, N3
    // to N7 crank over the haunches and fillets at the middle walls.
    const double p1 = A1 + H1 + 200;        // top bars' reach from the outer wall face
    const double p2 = H2 / 2 + A1 + 200;    // ... left of the middle wall axis
    const double p3 = H2 / 2 + A2 + 200;    // ... right of it
    const double e = 4.97 * d0;             // a 45-degree crank's bend allowance
    const double g = 9.425 * d0;
    const double t = D1 - o - i;            // distance of the top slab's bar layers
    const double half = q + CountOf((r + 1) / 2);

    begin(" N1", d0);
    dim(1) = 4.25 * d0;
    dim(2) = B1 + D1 + 750 - 12 * d0;
    dim(3) = L - 2 * (12 * d0 + w);
    finish(2 * (RoundBar(18.8496 * d0) + dim(2) + dim(1)) + dim(3), n);

    begin(" N2", d1);
    dim(1) = 4.25 * d1;
    dim(2) = L - 2 * w;
    finish(2 * dim(1) + dim(2), 2 * n);

    begin(" N3", d0);
    m_topSlabBarDistance = t;
    dim(1) = 4.25 * d0;
    dim(2) = p1 - w;
    dim(3) = t * kOverCos45 - 2 * e;
    dim(4) = L1 - p1 - p2 - 2 * (2 * e + t);
    dim(5) = p2 + p3;
    dim(6) = L2 - 2 * (2 * e + p3 + t);
    finish(2 * (6 * g + 3 * dim(3) + dim(2) + dim(4) + dim(1) + dim(5)) + dim(6), half);

    const double b = D2 - o - i;            // distance of the bottom slab's bar layers
    const double p4 = F3 + H1 + 250;
    const double p5 = H2 / 2 + F3 + 250;
    const double R = p5 + 100 + (2 * b <= Qm ? Qm - 2 * b : 0);
    m_bottomSlabBarDistance = b;
    m_bottomMiddleReach = R;
    begin(" N4", d0);
    dim(2) = p4 - w;
    dim(3) = b * kOverCos45 - 2 * e;
    dim(4) = L1 - p4 - p5 - 150 - b - 2 * (2 * e + b);
    dim(5) = R + p5 + 3 * b + 150;
    dim(6) = L2 - 2 * (2 * e + R + 3 * b);
    finish(2 * (6 * g + 3 * dim(3) + dim(5) + dim(2) + dim(4) + dim(1)) + dim(6), half);

    m_fileName = "3JGS.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write)) {
        std::fprintf(m_file, "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", theta, a1, a2, w, o, i, t, b);
        m_file.Close();
    }

    begin(" N5", d0);
    dim(1) = 4.25 * d0;
    dim(2) = L1 - w - p2 - t - 2 * e;
    dim(3) = t * kOverCos45 - 2 * e;
    dim(4) = p2 + p3;
    dim(5) = L2 - 2 * (2 * e + p3 + t);
    finish(2 * (4 * g + 2 * dim(3) + dim(2) + dim(1) + dim(4)) + dim(5), q);

    begin(" N6", d0);
    dim(1) = 4.25 * d0;
    dim(2) = L1 - w + R + b;
    dim(3) = b * kOverCos45 - 2 * e;
    dim(4) = L2 - 2 * (2 * (b + e) + R);
    finish(2 * (2 * g + dim(2) + dim(3) + dim(1)) + dim(4), q);

    begin(" N7", d0);
    dim(1) = 4.25 * d0;
    dim(2) = L1 - w + p3 + t;
    dim(3) = t * kOverCos45 - 2 * e;
    dim(4) = L2 - 2 * (2 * (t + e) + p3);
    finish(2 * (2 * g + dim(2) + dim(3) + dim(1)) + dim(4), 2 * q + CountOf((r + 1) / 2));

    begin(" N8", d0);
    dim(1) = 4.25 * d0;
    dim(2) = D2 + B3 + 750 - 12 * d0;
    dim(3) = L - 2 * (12 * d0 + w);
    finish(2 * (RoundBar(18.8496 * d0) + dim(2) + dim(1)) + dim(3), n);

    // Vertical bars of the walls; N9' also bends into the top slab.
    begin(" N9", d8);
    dim(1) = 4.25 * d8;
    dim(2) = H - 2 * o;
    finish(2 * dim(1) + dim(2), 6 * n);

    begin("N91", d8);
    dim(1) = RoundBar(4.25 * d8);
    dim(2) = H - 2 * o;
    dim(3) = A1 + H1 + 850 - 12 * d8;
    finish(2 * RoundBar(18.8496 * d8) + 2 * (dim(3) + dim(1)) + dim(2), 2 * n);

    // Haunch bars. N10 runs along both top haunches of a middle wall, its
    // two legs meeting where the slopes of the edge and middle haunch cross,
    // x from the middle wall's edge-span face.
    const double cos1 = std::cos(a1), sin1 = std::sin(a1), cos2 = std::cos(a2), sin2 = std::sin(a2);
    const double x = (k2 * H2 + B2 - B1) / (k2 + k1);
    const double u1 = RoundBar((x + A1) / cos1 + (D1 - o) / sin1 - i / (cos1 * sin1));
    const double u2 = RoundBar((H2 - x + A2) / cos2 + (D1 - o) / sin2 - i / (cos2 * sin2));
    const double kb = std::tan((a1 + a2) / 2) * 12 * d2;
    const double arc = RoundBar((a1 + a2) * 12 * d2);
    begin("N10", d2);
    dim(1) = 4.25 * d2;
    dim(2) = u1 - kb;
    dim(3) = u2 - kb;
    dim(4) = u1;
    dim(5) = u2;
    finish(2 * dim(1) + dim(2) + arc + dim(3), 2 * n);
    m_fileName = "3N10.NST";
    m_file.Open(m_fileName, platform::TextFile::Mode::Write);
    write(StrFormat("%lf,%lf,", RoundBar(u1 * cos1), RoundBar(u2 * cos2)));

    const double hb = D2 + B3 - o - i;
    begin("N11", d2);
    dim(1) = 4.25 * d2;
    dim(2) = 1.4142 * hb - 4.97 * d2;
    dim(3) = 2 * A3 + H2;
    finish(2 * (dim(2) + RoundBar(9.425 * d2) + dim(1)) + dim(3), 2 * n);
    write(StrFormat("%lf,%lf,", hb, H2 / 2 + hb + A3));

    const double l12 = (A1 + H1 - w) / cos1 + (D1 - o) / sin1 - i / (cos1 * sin1);
    double P = l12 * cos1;
    begin("N12", d2);
    dim(1) = 4.25 * d2;
    dim(2) = l12;
    finish(2 * dim(1) + dim(2), 2 * n);
    write(StrFormat("%lf,%lf,", P, RoundBar(l12 * sin1)));

    const double c13 = H1 + D2 + B3 - o - 1.4142 * w - i;
    begin("N13", d2);
    dim(1) = 4.25 * d2;
    dim(2) = 1.4142 * c13;
    finish(2 * dim(1) + dim(2), 2 * n);

    // Corner bars across the top haunch bar N12, a third of the haunch apart,
    // and across the bottom corner bar N13.
    const double st = A1 * 0.3333333333333333;
    begin("N14", d3);
    dim(1) = 4.25 * d3;
    dim(2) = sin1 * P + d0;
    finish(2 * dim(1) + dim(2), 2 * n);
    for (const char* mark : {"N15", "N16", "N17"}) {
        P -= st;
        begin(mark, d3);
        dim(2) = sin1 * P + d0;
        finish(2 * dim(1) + dim(2), 2 * n);
    }
    write(StrFormat("%lf,", st));

    const double c18 = RoundBar(c13 * 0.03333333333333333) * 10;
    begin("N18", d3);
    dim(1) = 4.25 * d3;
    dim(2) = 1.414 * c18 + d0;
    finish(2 * dim(1) + dim(2), 2 * n);
    begin("N19", d3);
    dim(2) = 0.707 * c13 + d0;
    finish(2 * dim(1) + dim(2), 2 * n);
    begin("N20", d3);
    dim(2) = 1.414 * c18 + d0;
    finish(2 * dim(1) + dim(2), 2 * n);
    write(StrFormat("%lf,%lf", c13, c18));
    if (m_file.IsOpen()) m_file.Close();

    // Ties. The top-slab count leaves out the ties under the haunches, whose
    // longer lengths the total still holds.
    const double hT = D1 - 2 * (c - d4);
    begin("N21", d4);
    dim(2) = 4.5 * d4;
    dim(3) = hT - 6.25 * d4;
    dim(4) = 3 * d4;
    m_barLength = RoundBar(13.07 * d4 + hT);
    m_barCount = (2 * RoundBar(Le / s24) - 4 * RoundBar(A1 / (2 * s)) + RoundBar(Lm / s24) -
                  2 * RoundBar(A2 / (2 * s)) - 1) *
                 n;
    m_barTotal = Tt;
    add();
    begin("N22", d4);
    finish(RoundBar(13.07 * d4 + D2 - 2 * (c - d4)), nt * n);
    begin("N23", d4);
    const double hE = RoundBar(H1 - 2 * (c / sinT - d4));
    finish(RoundBar(13.07 * d4 + hE), 2 * RoundBar((H - D1 - D2 - B1 - B3) / sw2) * n);
    begin("N24", d4);
    const double hM = RoundBar(H2 - 2 * (c / sinT - d4));
    finish(RoundBar(13.07 * d4 + hM), 2 * RoundBar((H - D1 - D2 - B2 - B3 + 2 * i) / sw2) * n);

    // Distribution bars across the bridge, per metre of width in the mode "MI".
    const double perWidth = perMetre ? 1000 / B : 1;
    auto perMetreAdd = [&] {
        m_barTotal = m_barTotal * perWidth;
        add();
    };
    begin("N25", d5);
    dim(1) = 4.25 * d5;
    if (squareToFrame) {
        dim(2) = wid5;
        m_barLength = 2 * dim(1) + dim(2);
        m_barCount = z[0];
        m_barTotal = m_barLength * z[0] * 0.001 + z[1];
    } else {
        dim(2) = Truncated(wid5 / sinT);
        m_barLength = 2 * dim(1) + dim(2);
        m_barCount = outerCount;
        m_barTotal = m_barLength * m_barCount * 0.001;
    }
    perMetreAdd();

    const double wid6 = B - 2 * c - d6 - 2;
    begin("N26", d6);
    dim(1) = 4.25 * d6;
    if (squareToFrame) {
        m_barCount = z[2];
        if (z[2] != 0) {
            dim(2) = wid6;
            m_barLength = 2 * dim(1) + wid6;
            m_barTotal = m_barLength * z[2] * 0.001 + z[3];
        } else {
            // No inner face has long bars: the row stands for the substitute bars.
            dim(2) = z[4] - 2 * dim(1);
            m_barLength = z[4];
            m_barTotal = z[3];
        }
    } else {
        dim(2) = RoundBar(wid6 / sinT);
        m_barLength = 2 * dim(1) + dim(2);
        m_barCount = innerCount;
        m_barTotal = m_barLength * m_barCount * 0.001;
    }
    perMetreAdd();

    const double wid7 = B - 2 * c - d7 - 2;
    begin("N27", d7);
    dim(1) = 4.25 * d7;
    dim(2) = Truncated(wid7 / sinT);
    const double cA = 2 * (2 * RoundBar(A1 / ss) + RoundBar(A2 / ss)) + 6 + (A3 > 0 ? 4 : 0);
    const double cB = 2 * RoundBar(H / sw) - 2;
    const double cC = 4 * RoundBar((H - D1 - D2 - B1 - B3) / sw) + 4;
    const double cD = 2 * RoundBar((H - D1 - D2 - B2 - B3) / sw) + 2;
    m_barLength = 2 * dim(1) + dim(2);
    m_barCount = cA + cB + cC + cD;
    m_barTotal = m_barLength * m_barCount * 0.001;
    perMetreAdd();

    // ---- Auxiliary bars --------------------------------------------------------
    // The per-rack counts the rebar design chose ("3FJS.TXT").
    std::vector<std::string> words;
    if (m_auxLineCount >= 1 && ReadAuxBarList("3FJS.TXT", words)) {
        for (const std::string& word : words) {
            const int mark = AuxBarMarkNumber(word);
            if (word[0] == 'G' && mark >= kFirstAuxMark3 && mark <= kLastAuxMark3)
                m_auxBarCounts[mark - kFirstAuxMark3] = AuxBarCount(word);
        }
    }
    // Bars of the last, incomplete cycle of four racks: eA on racks 1 and 3,
    // eB on racks 2 and 4.
    auto eA = [&](double G) { return r == 0 ? 0 : (r <= 2 ? 1 : G); };
    const double eB = r >= 2 ? 1 : 0;
    auto countA = [&](double G) { return 2 * (eA(G) + q * G); };
    auto countB = [&](double G) { return 2 * (eB + q * G); };
    // A row for every mark; a bar that was not chosen repeats the work bar
    // under its own mark.
    auto aux = [&](int mark, double d, auto&& build) {
        const double G = m_auxBarCounts[mark - kFirstAuxMark3];
        m_barMark = StrFormat("G%d", mark);
        if (G == 0) {
            add();
            return;
        }
        m_barD = d;
        build(G);
    };
    // A bar with two cranks about a middle wall: the raised (lowered) middle
    // part dim4 between two 45-degree legs dim3 and two end legs dim2.
    auto cranks = [&](double d, double tt, double d4Value) {
        dim(2) = 15 * d;
        dim(3) = tt * kOverCos45 - 2 * 4.97 * d;
        dim(4) = d4Value;
        return 2 * (2 * 9.425 * d + dim(2) + dim(3)) + dim(4);
    };
    auto hooked = [&](double d, double between, double count) {
        dim(1) = 4.25 * d;
        dim(2) = between;
        finish(2 * dim(1) + dim(2), count);
    };

    aux(28, d9, [&](double G) {
        dim(1) = 4.25 * d9;
        dim(2) = B1 + D1 + 850 - 12 * d9;
        dim(3) = A1 + H1 + 800 - 12 * d9;
        finish(RoundBar(18.8496 * d9) + 2 * dim(1) + dim(2) + dim(3), countA(G));
    });
    aux(29, d10, [&](double G) { hooked(d10, Le - 2 * A1 + 700, countA(G)); });
    aux(30, d9, [&](double G) { finish(cranks(d9, t, p2 + p3 + t), countA(G)); });
    m_fileName = "3G30.NST";
    m_file.Open(m_fileName, platform::TextFile::Mode::Write);
    write(StrFormat("%lf,%lf,", p2 + t, p3));
    aux(31, d9, [&](double G) { finish(cranks(d9, t, p2 + p3 - 2 * t), countA(G)); });
    write(StrFormat("%lf,%lf,", p2 - t, p3 - t));
    aux(32, d10, [&](double G) { hooked(d10, Lm - 2 * A2 + 700, eA(G) + q * G); });
    aux(33, d11, [&](double G) {
        dim(1) = 4.25 * d11;
        dim(2) = D2 + B3 + 850 - 12 * d11;
        dim(3) = p4 + Qe + 600 - 12 * d11;
        finish(RoundBar(18.8496 * d11) + 2 * dim(1) + dim(2) + dim(3), countA(G));
    });
    aux(34, d12, [&](double G) { hooked(d12, std::max(1.5 * Qe, 1000.0), countA(G)); });
    aux(35, d11, [&](double G) { finish(cranks(d11, b, R + p5 + b + 150), countA(G)); });
    write(StrFormat("%lf,%lf,", p5 + b + 150, R));
    aux(36, d11, [&](double G) { finish(cranks(d11, b, R + p5 + 150), countB(G)); });
    write(StrFormat("%lf", p5 + 150));
    if (m_file.IsOpen()) m_file.Close();
    aux(37, d12, [&](double G) { hooked(d12, 2 * Qm + 700, eA(G) + q * G); });
    aux(38, d13, [&](double G) { hooked(d13, H - o - i, countA(G)); });
    aux(39, d13, [&](double G) { hooked(d13, H - o - i, countB(G)); });
    aux(40, d14, [&](double G) { hooked(d14, H - o - i, countA(G)); });
    aux(41, d14, [&](double G) { hooked(d14, H - o - i, countB(G)); });
    aux(42, d14, [&](double G) { hooked(d14, B2 + D1 + 300, countB(G)); });
    aux(43, d14, [&](double G) { hooked(d14, B2 + D1 + 300, countA(G)); });
    aux(44, d14, [&](double G) { hooked(d14, D2 + B3 + 300, countB(G)); });
    aux(45, d14, [&](double G) { hooked(d14, D2 + B3 + 300, countA(G)); });
}
