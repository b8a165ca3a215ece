// Sections II-II and III-III of the cutting-edge sheet: the end walls over
// the full box height, the cutting edge with its fill wall at the
// cutting-edge end and the tail wall at the other end, bars N111 to N123.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/angle_factors.h"
#include "core/checked_number.h"
#include "cutting_edge/cutting_edge_sheet.h"
#include "cutting_edge/section_pen.h"

using zum::core::kRadPerDegree;

namespace zum::cutting_edge {

namespace {

int Floor(double q) { return BoundedInt(q, -kMaxPatternSteps, kMaxPatternSteps); }
}  // namespace

void CuttingEdgeSheet::DrawSection22(double& x, double& y, const BarMarks& marks) {
    if (d.f2 != 0 && d.f2 != 1) return;
    const double s = d.drawScale;
    const bool right = d.f2 == 1;
    const double beta = std::fabs(d.a1) * kRadPerDegree;
    const double Wc = d.w9 / std::sin(beta);
    double refX = x;
    if (right) {
        refX = x + s * 5000;
        x = refX + s * (Wc + 2000);
    } else {
        x += s * (Wc + 7000);
        refX = x;
    }
    const SectionPen p(w, "2-2截面", {refX, y}, s, right, m_sectionClearance);
    // A point placed as the right-hand layout gives it (the exceptions).
    auto placed = [&](double u, double v) { return p.At({right ? -u : u, v}); };
    const auto& dia = marks.diameter;
    const auto& count = marks.count;
    // The wall sections II-II to V-V show, with its span's slabs.
    const BoxSide side = SectionSide(d);
    const double d2 = side.topSlab, d3 = side.bottomSlab, h4 = side.clearHeight;
    const double H = side.Height();
    const int levels = Floor((H - 82 - d.o14 / 2 - d.o21 / 2) / d.s9);
    const int m = Floor((d2 - 31 - d.o14 / 2) / d.s9);
    const int k = Floor((h4 - (d.o14 / 2 + (m + 1) * d.s9 + 31 - d2)) / d.s9);
    auto level = [&](int i) { return -i * d.s9 - d.o14 / 2 - 31; };
    const double bottomBar = -H + d.o21 / 2 + 51;

    // A label beyond the wall's cut end with the number of bars of its run
    // 3 units below it; the right-hand layout sets them against the cut end.
    // below: the label under its leader instead of over it.
    auto countedAtCutEnd = [&](double v, const char* mark, int index, bool withCount, bool below = false) {
        const double up = below ? -3 : 0.5;
        if (!right) {
            p.Text({400, v}, {0, up}, 2.5, BarLabel(mark, dia[index]), kCentre, 1);
            if (withCount) p.Text({400, v}, {0, -3}, 2.5, CountLabel(count[index]), kCentre, 1);
        } else {
            p.TextPlaced(placed(-400, v) + Pt{0, up}, 2.5, BarLabel(mark, dia[index]), kRight, 1);
            if (withCount) p.TextPlaced(placed(-400, v) + Pt{0, -3}, 2.5, CountLabel(count[index]), kRight, 1);
        }
    };

    p.Poly({{0, 0}, {-(Wc + 2000), 0}, {-(Wc + 2000), -H}, {0, -H}, {0, -H / 2 - 50}, {50, -H / 2 - 50},
            {-50, -H / 2 + 50}, {0, -H / 2 + 50}},
           1, 1);
    p.HDim(-(Wc + 2000), 750, Wc);
    p.VDim(-(Wc + 3000), -H, H);
    p.Poly({{-(Wc / 2 + 3000), 1000}, {-(Wc / 2 + 2000), 1000}}, 0, 1);
    p.Poly({{-(Wc / 2 + 3000), 1030}, {-(Wc / 2 + 2000), 1030}}, 0, 5);
    p.Text({-(Wc / 2 + 2000), 1030}, {0, 0.5}, 4, "II-II截面", kRight, 3);

    // Where section IV-IV is taken: each digit over its mark's stroke.
    p.Poly({{-1950, 260}, {-1920, 250}, {-2040, 250}, {-2040, 100}}, 0, 5);
    p.Text({-1920, 270}, {}, 4, "4", kRight, 1);
    p.Poly({{-1950, -H - 760}, {-1920, -H - 750}, {-2040, -H - 750}, {-2040, -H - 600}}, 0, 5);
    p.Text({-1920, -H - 730}, {}, 4, "4", kRight, 1);

    // The bar levels below the slab and the slab, one chain: a piece too
    // short for its value sets it beside.
    const double slabLevels = (m + 1) * d.s9 + d.o14 / 2 + 31;
    p.VChain(-(Wc + 2250), -slabLevels, {slabLevels - d2, d2});
    // N111 stands a row above N113, whose label would run into it, so that
    // neither leader crosses the other's label.
    const double row2 = 175;
    p.Poly({{-(Wc / 4 + 2250), 50 + row2}, {-(Wc / 4 + 2050), 50 + row2}, {-(Wc / 4 + 2050), level(0)},
            {-(Wc / 4 + 2030), level(0) + 40}},
           0, 1);
    p.Text({-(Wc / 4 + 2050), 70 + row2}, {}, 2.5, BarLabel("111", dia[23]), kRight, 3);

    const double stirrupV = -d.o14 / 2 - 12 * d.s9 - 31;
    const double yL = -(m + k + 2) * d.s9 - d.o14 / 2 + 29;
    for (int i = 0; i <= levels; ++i) {
        const double v = level(i);
        p.Poly({{0, v}, {-(Wc + 1940), v}}, 0, 5);
        if (i == 5 || i == 7 || i == 9) {
            p.Poly({{-(Wc + 1980), v + 40}, {-(Wc + 1900), v - 40}}, 0, 5);
            p.Poly({{-(Wc + 1940), v}, {-(Wc + 2240), stirrupV}, {-(Wc + 2240), stirrupV - 300}}, 0, 1);
            if (right)
                p.TextPlaced(placed(Wc + 2220, stirrupV - 300), 2.5, BarLabel("118", dia[30]), kRight, 1, 90);
            else
                p.Text({-(Wc + 2260), stirrupV - 300}, {}, 2.5, BarLabel("118", dia[30]), kLeft, 1, 90);
            p.Poly({{4 * d.s12 - Wc - 1980, v + 40}, {4 * d.s12 - Wc - 1900, v - 40}}, 0, 5);
        }
        if (i == 6 || i == 8 || i == 10)
            p.Poly({{2 * d.s12 - Wc - 1980, v + 40}, {2 * d.s12 - Wc - 1900, v - 40}}, 0, 5);
        if (i >= 1 && i <= m) {
            p.Poly({{-(Wc / 2 + 2250), 50}, {-(Wc / 2 + 2050), 50}, {-(Wc / 2 + 2050), v}, {-(Wc / 2 + 2030), v + 40}}, 0, 1);
            p.Text({-(Wc / 2 + 2050), 70}, {}, 2.5, BarLabel("113", dia[25]), kRight, 3);
        } else if (i > m && i <= m + k + 1) {
            p.Poly({{400, yL}, {-2000, yL}, {-2000, v}, {-1980, v - 80}}, 0, 1);
            countedAtCutEnd(yL, "114", 26, true);
            p.Poly({{-(Wc + 1910), yL}, {-(Wc + 1910), v}, {-(Wc + 1890), v - 80}}, 0, 1);
        } else if (i > m + k + 1) {
            // Both labels read away from the cutting edge, each from its
            // own leader, so that neither leader crosses the other label.
            p.PolyPlaced({p.At({-1700, -H}, {0, -3}), p.At({-2000, -H}, {0, -3}), p.At({-2000, v}),
                          p.At({-1980, v - 80})},
                         0, 1);
            p.Text({-1700, -H}, {0, -2.5}, 2.5, BarLabel("116", dia[28]), kLeft, 1);
            p.PolyPlaced({p.At({-(Wc / 2 + 2250), -H}, {0, -3}), p.At({-(Wc / 2 + 2500), -H}, {0, -3}),
                          p.At({-(Wc / 2 + 2500), v}), p.At({-(Wc / 2 + 2480), v - 80})},
                         0, 1);
            p.Text({-(Wc / 2 + 2250), -H}, {0, -2.5}, 2.5, BarLabel("120", dia[32]), kLeft, 1);
        }
    }
    if (k >= 0) {
        // N119 is labelled upright in the room between the cutting edge's
        // face and the height's dimensions, above the bottom slab's
        // dimension: its leader turns up there with the label on one side
        // and the count on the other, read from the right like N118 above.
        const std::string label = BarLabel("119", dia[31]);
        const double length = WrittenTextWidth(label, 2.5) / s;
        const double face = Wc + 2000, leader = face + 240;
        const double v0 = std::max(yL, -H + d3 + 100);
        p.Poly({{-(Wc + 1910), yL}, {-(Wc + 1910), v0}, {-leader, v0}, {-leader, v0 + length + 100}}, 0, 1);
        p.TextPlaced(p.At({-(face + (right ? 215 : 265)), v0 + 50}), 2.5, label, kLeft, 1, 90);
        p.TextPlaced(p.At({-(face + (right ? 390 : 90)), v0 + 50}), 2.5, CountLabel(count[31]), kLeft, 1, 90);
    }
    p.Poly({{0, bottomBar}, {-(Wc + 1940), bottomBar}}, 0, 5);
    p.VDim(-(Wc + 2250), -H, d3);
    p.VChain(-(Wc + 2500), -H,
             {d.o21 / 2 + 51, H - levels * d.s9 - d.o14 / 2 - d.o21 / 2 - 82, levels * d.s9, d.o14 / 2 + 31});

    // Vertical bars of the cutting edge.
    const int V = Floor((Wc - 60) / d.s12) + 1;
    for (int j = 0; j < V; ++j) {
        const double u = -(Wc + 1940) + j * d.s12;
        p.Poly({{u, level(0)}, {u, bottomBar}}, 0, 5);
        p.Poly({{400, -2 * d.s9}, {u, -2 * d.s9}, {u + 80, -2 * d.s9 + 20}}, 0, 1);
        countedAtCutEnd(-2 * d.s9, "115", 27, true);
        p.Poly({{400, bottomBar + 20}, {u, bottomBar + 20}, {u + 80, bottomBar + 40}}, 0, 1);
        countedAtCutEnd(bottomBar + 20, "121", 33, true);
    }
    p.HChain(-(Wc + 2000), 500, {60, (V - 1) * d.s12, Wc - 60 - (V - 1) * d.s12});

    // The sloping face of the cutting edge and the four lip bars parallel to it.
    const double inset = d.o19 / 2 + 31;
    const double gamma = std::atan(h4 / (Wc - inset));
    const double run = std::sqrt((Wc - inset) * (Wc - inset) + h4 * h4) + 500;
    const Pt start{-(Wc + 2000), -d2};
    const Pt along{std::cos(gamma), -std::sin(gamma)};
    const Pt across{std::sin(gamma), std::cos(gamma)};
    Pt ends[5];
    for (int j = 0; j < 5; ++j) {
        const double e = j == 0 ? 0 : inset + (j - 1) * d.s13;
        const Pt from = start + e * across;
        ends[j] = from + run * along;
        p.Poly({from, ends[j]}, 0, 2);
    }
    // The lip bars' label stands over their leader, or under it where the
    // count of the run whose leader lies next above (N114 or N115) stands
    // there: leaders less than two lines of text apart.
    const double lip = ends[0].y - 20;
    bool under = false;
    for (const double counted : {k >= 0 ? yL : lip, -2 * d.s9})
        under = under || (counted > lip && (counted - lip) * s < 6.5);
    for (int j = 0; j < 5; ++j) {
        p.Poly({ends[j], {ends[2].x + 3 * d.s13, ends[0].y - 20}, {400, ends[0].y - 20}}, 0, 1);
        countedAtCutEnd(ends[0].y, "117", 29, false, under);
    }
    p.Poly({{-(d.o19 / 2 + 2031), -(d2 + h4)}, {-(d.o19 / 2 + 2031), -H}}, 0, 2);
}

void CuttingEdgeSheet::DrawSection33(double& x, double& y, const BarMarks& marks) {
    if (d.f2 != 0 && d.f2 != 1) return;
    const double s = d.drawScale;
    const bool right = d.f2 == 1;
    const double beta = std::fabs(d.a1) * kRadPerDegree;
    const double Wt = d.w10 / std::sin(beta) + d.w12;
    const SectionPen p(w, "3-3截面", {x, y}, s, right, m_sectionClearance);
    auto placed = [&](double u, double v) { return p.At({right ? -u : u, v}); };
    const auto& dia = marks.diameter;
    const double H = SectionSide(d).Height();
    const int levels = Floor((H - 82 - d.o23 / 2 - d.o9 / 2) / d.s9);
    auto level = [&](int i) { return -i * d.s9 - d.o23 / 2 - 31; };
    const double bottomBar = -H + d.o9 / 2 + 51;

    p.Poly({{0, 0}, {Wt + 2000, 0}, {Wt + 2000, -H}, {0, -H}, {0, -H / 2 - 50}, {-50, -H / 2 - 50}, {50, -H / 2 + 50},
            {0, -H / 2 + 50}},
           1, 1);
    p.HDim(2000, 750, Wt);
    p.VDim(right ? Wt + 2750 : Wt + 2500, -H, H);
    p.Poly({{Wt / 2 + 3000, 1000}, {Wt / 2 + 2000, 1000}}, 0, 1);
    p.Poly({{Wt / 2 + 3000, 1030}, {Wt / 2 + 2000, 1030}}, 0, 5);
    p.Text({Wt / 2 + 2000, 1050}, {}, 4, "III-III截面", kLeft, 3);

    // Where section V-V is taken.
    if (right) {
        p.PolyPlaced({placed(-1950, 90), placed(-1920, 60), placed(-2040, 60), placed(-2040, -90)}, 0, 5);
        p.TextPlaced(placed(-1920, 60) + Pt{0, 0.5}, 4, "5", kRight, 1);
        p.PolyPlaced({placed(-1950, -H - 530), placed(-1920, -H - 500), placed(-2040, -H - 500),
                      placed(-2040, -H - 350)},
                     0, 5);
        p.TextPlaced(placed(-1920, -H - 480), 4, "5", kRight, 1);
    } else {
        p.Poly({{1950, 60}, {1920, 100}, {2040, 100}, {2040, -50}}, 0, 5);
        p.Text({1920, 100}, {0, 0.5}, 4, "5", kRight, 1);
        p.Poly({{1950, -H - 660}, {1920, -H - 650}, {2040, -H - 650}, {2040, -H - 500}}, 0, 5);
        p.Text({1920, -H - 630}, {}, 4, "5", kRight, 1);
    }
    p.Poly({{Wt / 4 + 2250, 100}, {Wt / 4 + 2000, 100}, {Wt / 4 + 2000, level(0)}, {Wt / 4 + 1980, level(0) + 40}}, 0, 1);
    p.Text({Wt / 4 + 2000, 120}, {}, 2.5, BarLabel("112", dia[24]), kLeft, 3);

    // The horizontal bars of the tail wall are labelled below the wall.
    auto n122 = [&](double v, double tickV) {
        if (right) {
            p.Poly({{Wt / 2 + 970, -H - 150}, {Wt / 2 + 1270, -H - 150}, {Wt / 2 + 1270, v}, {Wt / 2 + 1290, tickV}}, 0, 1);
            p.TextPlaced(placed(-(Wt / 2 + 970), -H - 150) + Pt{0, 0.5}, 2.5, BarLabel("122", dia[34]), kLeft, 1);
        } else {
            p.Poly({{Wt / 2 + 970, -H - 300}, {Wt / 2 + 1270, -H - 300}, {Wt / 2 + 1270, v}, {Wt / 2 + 1290, tickV}}, 0, 1);
            p.Text({Wt / 2 + 970, -H - 280}, {}, 2.5, BarLabel("122", dia[34]), kRight, 1);
        }
    };
    const double stirrupV = -d.o23 / 2 - 12 * d.s9 - 31;
    for (int i = 0; i <= levels; ++i) {
        const double v = level(i);
        p.Poly({{0, v}, {Wt + 1940, v}}, 0, 5);
        if (i == 5 || i == 7 || i == 9) {
            p.Poly({{Wt + 1980, v + 40}, {Wt + 1900, v - 40}}, 0, 5);
            p.Poly({{Wt + 1940, v}, {Wt + 2240, stirrupV}, {Wt + 2240, stirrupV - 300}}, 0, 1);
            if (right)
                p.TextPlaced(placed(-(Wt + 2260), stirrupV - 300), 2.5, BarLabel("118", dia[30]), kLeft, 1, 90);
            else
                p.Text({Wt + 2220, stirrupV - 300}, {}, 2.5, BarLabel("118", dia[30]), kRight, 1, 90);
            p.Poly({{Wt + 1980 - 4 * d.s20, v + 40}, {Wt + 1900 - 4 * d.s20, v - 40}}, 0, 5);
        }
        if (i == 6 || i == 8 || i == 10)
            p.Poly({{Wt + 1980 - 2 * d.s20, v + 40}, {Wt + 1900 - 2 * d.s20, v - 40}}, 0, 5);
        if (i >= 1) n122(v, v - 80);
    }
    n122(bottomBar, -H + d.o9 / 2 - 29);
    p.Poly({{0, bottomBar}, {Wt + 1940, bottomBar}}, 0, 5);
    p.VChain(right ? Wt + 2500 : Wt + 2250, -H,
             {d.o9 / 2 + 51, H - levels * d.s9 - d.o23 / 2 - d.o9 / 2 - 82, levels * d.s9, d.o23 / 2 + 31});

    // Vertical bars of the tail wall.
    const int V3 = Floor((Wt - 60) / d.s20) + 1;
    const double v16 = -16 * d.s9;
    for (int j = 0; j < V3; ++j) {
        const double u = Wt + 1940 - j * d.s20;
        p.Poly({{u, level(0)}, {u, bottomBar}}, 0, 5);
        if (right) {
            p.PolyPlaced({placed(400, v16), placed(-u, v16), placed(-u + 80, v16 + 20)}, 0, 1);
            p.TextPlaced(placed(400, v16) + Pt{0, 0.5}, 2.5, BarLabel("123", dia[35]), kCentre, 1);
        } else {
            p.Poly({{-400, v16}, {u, v16}, {u - 80, v16 + 20}}, 0, 1);
            p.Text({-400, v16 + 20}, {}, 2.5, BarLabel("123", dia[35]), kRight, 1);
        }
    }
    p.Poly({{2000, level(0)}, {2000, bottomBar}}, 0, 2);
    p.HChain(2000, 500, {Wt - 60 - (V3 - 1) * d.s20, (V3 - 1) * d.s20, 60});
}

}  // namespace zum::cutting_edge
