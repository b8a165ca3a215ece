// The single-bar drawings of the auxiliary bars of the four-span frame, one
// per line of the auxiliary-bar file, shown under the numbers N29, N30, ...
// in the places the rack sheet reserved for them: the corner bars G29 and
// G36, the straight slab bars G30, G33, G37, G40, the bent top-slab bars
// G31, G32, G34, G35, the bent bottom-slab bars G38, G39, G41, G42 and the
// wall bars G43 to G53. The numbers shown for the bent bars go to
// m_bentAuxShown4 (and "4N31.NST") for the section's dimension chains.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/bar_mark.h"
#include "platform/format.h"
#include "rebar_drawing/four_span/bar_sketch4.h"

using zum::core::Bend45Arc;
using zum::core::kBulgeQuarterArc;
using zum::core::kRightAnglePi4;

namespace {

class ExtraBars4 : public BarSketch4 {
public:
    explicit ExtraBars4(CRebarDrawing& drawing) : BarSketch4(drawing) {
        x0 = w.m_sheetWidth;
        xL1 = w.m_detailMidWallX;
        xC = w.m_detailCentreWallX;
        xM2 = w.m_detailMidSpanX;
        xS1 = x0 + w.m_H1 + w.m_edgeClearSpan / 2;
        for (int i = 0; i < 10; ++i) G[i + 1] = w.m_bendOffsets[i];
    }

    void Draw(int number, const std::string& shown, const zum::rebar_drawing::BarRow& bar);

private:
    void Corner(bool bottom);
    void Straight(double xm, bool hooksUp);
    void TopBent(double xw, double a, double b);
    void BottomBent(int number, double xw, double a);
    void Wall(double x, bool hanging);

    double x0, xL1, xC, xM2, xS1;
    double G[11] = {};
    // The bar being drawn.
    std::string S;
    double y = 0, d = 0, r = 0, D0 = 0, D1 = 0, D2 = 0, D3 = 0;
};

void ExtraBars4::Draw(int number, const std::string& shown, const zum::rebar_drawing::BarRow& bar) {
    m_bar = bar;
    S = shown;
    d = bar.diameter;
    r = 12 * d;
    D0 = bar.dims[0], D1 = bar.dims[1], D2 = bar.dims[2], D3 = bar.dims[3];
    y = number <= 42 ? w.m_auxOffset[number - 29] : number <= 46 || number == 51 ? w.m_auxAreaBaseY : 25 * u;
    switch (number) {
        case 29: Corner(false); break;
        case 36: Corner(true); break;
        case 30: Straight(xS1, true); break;
        case 33: Straight(xM2, true); break;
        case 37: Straight(xS1, false); break;
        case 40: Straight(xM2, false); break;
        case 31: TopBent(xL1, G[1], G[2]); break;
        case 32: TopBent(xL1, G[3], G[4]); break;
        case 34: TopBent(xC, G[5], G[5]); break;
        case 35: TopBent(xC, G[6], G[6]); break;
        case 38: BottomBent(number, xL1, G[7]); break;
        case 39: BottomBent(number, xL1, G[8]); break;
        case 41: BottomBent(number, xC, G[9]); break;
        case 42: BottomBent(number, xC, G[10]); break;
        case 43:
        case 44:
        case 45:
        case 46:
        case 51: Wall(w.m_auxSlot[number - 43], true); break;
        default: Wall(w.m_auxSlot[number - 43], false); break;
    }
}

// G29 (top slab to side wall) and its mirror image G36 (bottom slab).
void ExtraBars4::Corner(bool bottom) {
    const double s = bottom ? -1 : 1;
    Start({x0 + D0, y - s * (r + D1)});
    To({x0, y - s * (r + D1)});
    To({x0, y - s * r});
    To({x0 + r, y}, -s * kBulgeQuarterArc);
    To({x0 + r + D2, y});
    To({x0 + r + D2, y - s * D0});
    DrawPath();
    Lines({{x0, y - s * r}, {x0 + r, y - s * r}, {x0 + r, y}});
    const std::string radius = platform::StrFormat("R=%.0lf", r);
    if (!bottom) {
        Text(x0 + r + 2 * u, y - 4.5 * u, radius);
        Number(x0 - 1.5 * u, y - 0.6 * D1 - 8 * u, D1, 90);
        Number(x0 - 4 * u, y - 4.5 * u, kRightAnglePi4 * r, 45);
        Number(x0 - 2 * u, y - r - D1 - 4 * u, D0);
        Number(x0 + D2 / 2, y + 1.5 * u, D2);
        Number(x0 + r + D2 + 1.5 * u, y - 1 * u, D0);
        Label(x0 + r, y - 18 * u, S, 7.5, 2.7);
    } else {
        Text(x0 + r + 1.5 * u, y + 2.5 * u, radius);
        Number(x0 - 1.5 * u, y + D1 / 2 - 1 * u, D1, 90);
        Number(x0 - 10 * u, y - 1.5 * u, kRightAnglePi4 * r);
        Number(x0 - 2 * u, y + r + D1 + 1.5 * u, D0);
        Number(x0 + D2 / 2 - 2 * u, y - 4 * u, D2);
        Number(x0 + r + D2 + 1.5 * u, y - 1 * u, D0);
        Label(x0 + D2 / 2 - 10 * u, y + 1.5 * u, S, 7.5, 2.7);
    }
}

// G30, G33 (hooks standing up) and G37, G40 (hooks hanging down).
void ExtraBars4::Straight(double xm, bool hooksUp) {
    const double t = hooksUp ? 1 : -1;
    Bar({{xm - D1 / 2, y + t * D0}, {xm - D1 / 2, y}, {xm + D1 / 2, y}, {xm + D1 / 2, y + t * D0}});
    const double yl = hooksUp ? y : y - D0;
    Number(xm + D1 / 2 + 1.2 * u, yl, D0);
    Number(xm - D1 / 2 - 6.2 * u, yl, D0);
    Number(xm - 4 * u, hooksUp ? y + 1.2 * u : y - 3.7 * u, D1);
    Label(xm - 16 * u, hooksUp ? y - 3.7 * u : y + 1.2 * u, S, 7.5, 2.7);
}

// A bent top-slab bar: lower runs D1 on both sides, the upper run D3 over
// the wall from xw - a to xw + b.
void ExtraBars4::TopBent(double xw, double a, double b) {
    const Bend45 bend(d, D2, u);
    const double v = bend.v, h = bend.h, m = bend.m;
    const double a45 = Bend45Arc(d);
    Start({xw - a - h - D1, y});
    Run(D1);
    BendUp(bend);
    Run(D3);
    BendDown(bend);
    Run(D1);
    DrawPath();

    Number(xw - a - h - D1 - 7.8 * u, y - 1 * u, D1);
    Number(xw + b + h + D1 + 1.5 * u, y - 1 * u, D1);
    Number(xw - a - h - 2 * u, y - 3.7 * u, a45);
    Number(xw + b + h - 3 * u, y - 3.7 * u, a45);
    Number(xw - a - 2 * u, y + v + 1.2 * u, a45);
    Number(xw + b - 3 * u, y + v + 1.2 * u, a45);
    Number(xw - a - h / 2 - 3.3 * u, y + v / 2 - 1.5 * u, D2, 45);
    Number(xw + b + h / 2 - 1.5 * u, y + v / 2 + 3.3 * u, D2, -45);
    // The upper run's length stands over it between the bends' arcs where
    // it has room there, else under it past the bend's radius; the label a
    // row above the arcs.
    Label(xw - a + D3 / 2 - 15 * u, y + v + 4.9 * u, S, 7.5, 2.7);
    if (D3 >= 16 * u)
        Number(xw - a + D3 / 2 - 4 * u, y + v + 1.2 * u, D3);
    else
        Number(std::max(xw - a + D3 / 2 - 4 * u, xw - a + 10 * u), y + v - 3.7 * u, D3);
    RadiusMark({xw - a, y + v}, r, true, false);
    const Point4 A{xw + b + 2 * u, y - 2 * u};
    Lines({A, {A.x - m, A.y + m}, {A.x - m, A.y}, A});
    Number(A.x - m - 7.3 * u, A.y + m / 2 - 1.2 * u, v);
    Number(A.x - m / 2 - 3 * u, A.y - 3.7 * u, v);
    Number(A.x - m / 2 - 1.5 * u, A.y + m / 2 + 3.2 * u, 1.4142 * v, -45);
}

// A bent bottom-slab bar: the mirror image of a top one, the lower run D3
// under the wall from xw - a to xw + a. G38 and G41 (form 1) and G39 and
// G42 (form 2) place their marks differently.
void ExtraBars4::BottomBent(int number, double xw, double a) {
    const Bend45 bend(d, D2, u);
    const double c = bend.c, e = bend.e, v = bend.v, h = bend.h, m = bend.m;
    const double a45 = Bend45Arc(d);
    const double p0x = xw - a - h - D1;
    Start({p0x, y});
    Run(D1);
    BendDown(bend);
    Run(D3);
    BendUp(bend);
    Run(D1);
    DrawPath();

    const std::string radius = platform::StrFormat("R=%.0lf", r);
    Number(xw - a - h - 2 * u, y + 1.2 * u, a45);
    Number(xw + a + h - 3 * u, y + 1.2 * u, a45);
    Number(xw - a - h / 2 - 1.5 * u, y - v / 2 + 3.3 * u, D2, -45);
    Label(xw - (number == 42 ? 16 : 15) * u, y - v - 3.7 * u, S, 7.5, 2.7);
    const Point4 P2{xw - a, y - v};
    Lines({P2, {P2.x, P2.y + r}, {P2.x - c, P2.y + e}});
    Text(P2.x + 1.2 * u, P2.y + 1.5 * u, radius);

    if (number == 38 || number == 41) {
        Number(p0x - 7.8 * u, y - 1 * u, D1);
        Number(xw + a + h + D1 + 1.2 * u, y - 1 * u, D1);
        Number(xw - a - 3 * u, y - v - 3.7 * u, a45);
        Number(xw + a - 2 * u, y - v - 3.7 * u, a45);
        Number(xw - 4 * u, y - v + 1.2 * u, D3);
        const Point4 P1{xw + a + h, y};
        Lines({P1, {P1.x, y - r}, {P1.x - c, y - e}});
        Text(P1.x - 1 * u, y - r - 3.5 * u, radius);
        const Point4 A{xw + a + 3 * u, y + 2 * u};
        Lines({A, {A.x - m, A.y - m}, {A.x - m, A.y}, A});
        Number(A.x - m - 7.3 * u, A.y - m / 2 - (number == 41 ? 1.25 : 1.2) * u, v);
        Number(A.x - m / 2 - 3 * u, A.y + 1.2 * u, v);
        Number(A.x - m / 2 + 0.5 * u, A.y - m / 2 - 4.7 * u, 1.4142 * v, 45);
    } else {
        Number(p0x - 7.5 * u, y - 1 * u, D1);
        Number(xw + a + h + D1 + 1.5 * u, y - 1 * u, D1);
        if (D3 >= 45 * u) {
            Number(xw - a - 2 * u, y - v - 3.7 * u, a45);
            Number(xw + a - 3 * u, y - v - 3.7 * u, a45);
        }
        Number(xw + a + h / 2 - 3.3 * u, y - v / 2 - 1.5 * u, D2, 45);
        Number(xw, y - v + 1.2 * u, D3);
        const Point4 P1{xw - a - h, y};
        Lines({P1, {P1.x, y - r}, {P1.x + c, y - e}});
        Text(P1.x - 1 * u, y - r - 3.5 * u, "R");
        const Point4 A{xw + a + h - 1 * u, y - v - 2 * u};
        Lines({A, {A.x + m, A.y + m}, {A.x + m, A.y}, A});
        Number(A.x + m + 1.2 * u, A.y + m / 2 - 1.3 * u, v);
        Number(A.x + m / 2 - 3 * u, A.y - 3.7 * u, v);
        Number(A.x + m / 2 - 3 * u, A.y + m / 2 - 1.2 * u, 1.4142 * v, 45);
    }
}

// The wall bars: G43 to G46 and G51 hang from the top of the auxiliary
// area with their hooks to the right, the others stand on its bottom with
// their hooks to the left.
void ExtraBars4::Wall(double x, bool hanging) {
    if (hanging) {
        Bar({{x + D0, y}, {x, y}, {x, y - D1}, {x + D0, y - D1}});
        Number(x - 2 * u, y - D1 - 4 * u, D0);
        Number(x - 2 * u, y + 1.5 * u, D0);
        Label(x + 4 * u, y - D1 / 2 - 16 * u, S, 7.5, 2.7, 90);
        Number(x - 1.5 * u, y - D1 / 2 - 6 * u, D1, 90);
    } else {
        Bar({{x - D0, y}, {x, y}, {x, y + D1}, {x - D0, y + D1}});
        Number(x - D0 + 1 * u, y + D1 + 1.5 * u, D0, 90);
        Number(x - 6 * u, y - 4 * u, D0);
        Label(x + 4 * u, y + D1 / 2 - 16 * u, S, 7.5, 2.7, 90);
        Number(x - 1.5 * u, y + D1 / 2 - 6 * u, D1, 90);
    }
}

}  // namespace

void CRebarDrawing::DrawExtraBars4() {
    using platform::StrFormat;
    // The numbers the bent bars are shown under; a bar not chosen keeps its mark.
    const int bentMarks[] = {31, 32, 34, 35, 38, 39, 41, 42};
    std::array<std::string, 8> shownBent;
    for (int i = 0; i < 8; ++i) shownBent[i] = StrFormat("G%d", bentMarks[i]);

    ExtraBars4 bars(*this);
    std::vector<std::string> words;
    if (AuxBarWords(words)) {
        for (size_t k = 0; k < words.size(); ++k) {
            const std::string mark = words[k].substr(0, 3);
            int number = 0;
            if (!AuxListMarkNumber(words[k], number)) continue;   // the list's reader admits no such word
            const std::string shown = StrFormat("N%d", 29 + static_cast<int>(k));
            for (int i = 0; i < 8; ++i)
                if (number == bentMarks[i]) shownBent[i] = shown;
            if (mark != StrFormat("G%d", number) || number < 29 || number > 53) continue;
            m_textHeight = 2.5 * m_scale;
            bars.Draw(number, shown, zum::rebar_drawing::BarRowOf(m_schedule[number + 1]));
        }
    }

    m_fileName = "4N31.NST";
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Write)) {
        std::fprintf(m_file, "%s,%s,%s,%s,%s,%s,%s,%s", shownBent[0].c_str(), shownBent[1].c_str(),
                     shownBent[2].c_str(), shownBent[3].c_str(), shownBent[4].c_str(), shownBent[5].c_str(),
                     shownBent[6].c_str(), shownBent[7].c_str());
    }
    CloseWorkFile();
    m_bentAuxShown4 = shownBent;
}
