// The longitudinal-bar layout sheet of a single-span skew frame whose slab
// distribution bars are laid square to the frame (code "ZH"). The skew ends
// cut the bars near the acute corners: every slab face has a field of long
// bars in its middle and in each acute corner a group of short bars whose
// length grows by a fixed step; a face too short for long bars has a field
// of equal bars instead. The step draws three plans with their labels, the
// short-bar table, the notes, the frames and the title block, and hands the
// long-bar counts and short-bar totals to the bar computation
// (m_longBarValues, also written to "1ZS.NST").
#include <cmath>
#include <cstdio>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/project_globals.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/short_bar_group.h"
#include "rebar_drawing/common/table_frame.h"
#include "rebar_drawing/one_span/long_bar_labels.h"

using zum::core::DistributionBarHooks;
using zum::core::kHalfTurnPi4;
using zum::core::kRadPerDegreePi4;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::DrawTableFrame;
using zum::rebar_drawing::GradedCount;
using zum::rebar_drawing::LayoutShortBarFrame;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::ShortBarGroup;
using zum::rebar_drawing::TableFrame;
using zum::rebar_drawing::Truncated;

namespace {

using platform::StrFormat;

double Trunc(double x) { return CountOf(x); }

// Total length of the k short bars of one corner: L1 + s, L1 + 2s, ...
double ShortBars(double k, double L1, double s) {
    double sum = 0;
    for (int V = 1; V <= CountOf(k); ++V) sum += L1 + V * s;
    return sum;
}

// One row of the short-bar table.
struct ShortBarRow {
    std::string mark;
    std::string count;
    std::string length;
    std::string range;
};

}  // namespace

void CRebarDrawing::DrawLongBarSketch1() {
    if (m_slabLayout != "ZH" || m_AF == 90.0) return;
    const double u = m_scale;
    const double AF = m_AF, B = m_B, L = m_L, H1 = m_H1, A1 = m_A1, ZB = m_ZB;
    const double Ab = m_A3 + m_B3;   // the bottom boss's extent
    const bool obtuse = AF > 90;
    const double alpha = obtuse ? kHalfTurnPi4 - AF * kRadPerDegreePi4 : AF * kRadPerDegreePi4;
    const double t = std::tan(alpha);
    const double c = B / t;          // offset of the skew end over the width
    const double s = t * ZB;         // length step of the short bars
    const double Lc = Truncated(L - 2 * H1);
    const bool outerHasLong = L - 2 * H1 + 200 - c >= -ZB;
    const bool topHasLong = Lc - 2 * A1 - c >= -ZB;
    const bool bottomHasLong = Lc - 2 * Ab - c >= -ZB;
    const int dO = m_dDistOuter, dI = m_dDistInner;
    const std::string sText = Num(s);

    // A2 sheet with its frames and title block.
    const double W = 594 * u, H = 420 * u;
    m_sheetWidth = W;
    m_sheetHeight = H;
    WritePolyline({{25 * u, 10 * u}, {25 * u, H - 10 * u}, {W - 10 * u, H - 10 * u}, {W - 10 * u, 10 * u}},
                  Code(PolylineFlag::Closed), 0.6 * u, "C", Code(Colour::ByLayer));
    WritePolyline({{0, 0}, {0, H}, {W, H}, {W, 0}, {0, 0}}, Code(PolylineFlag::Open), 0, "X", Code(Colour::ByLayer));
    m_layer = "X";
    DrawTitleBlock(u, W);

    // The outer faces: both faces alike, two acute corners each.
    const double ax = obtuse ? 76 : 60;
    m_layer = "T";
    m_anchorX = ax * u;
    m_anchorY = 360 * u;
    InsertBlock(outerHasLong ? "ZB1" : "ZBW", ax * u, 360 * u, "T");
    m_textHeight = 2.5 * u;
    m_textAngle = 0;
    const double Lw = c + L - 2 * H1 + 200;
    const double q = Trunc(Lw / ZB) - 2;
    const double e = (Lw - q * ZB) / 2;
    // The first short bar reaches at least 210 into the corner.
    double p = (e + ZB) * t;
    double j = 1;
    if (p < 210) {
        p += s;
        j = 2;
        if (p < 210) {
            p += s;
            j = 3;
        }
    }
    const double n = q - 2 * j;
    const double e0 = (c + L - n * ZB) / 2;
    const double e1 = (Lw - n * ZB) / 2;
    const double k = GradedCount(outerHasLong ? c : Lw - c, e1, ZB, 0.5);
    const double L1 = DistributionBarHooks(dO) + p - 50 - s;
    const double outerTotal = 4 * ShortBars(k, L1, s);
    const double Lm = outerHasLong ? 0 : (k + 1) * s + L1;
    LongBarViewTexts outer{Num(e0), Num(k), Num(n - 2 * k), Num(n - 2 * k + 1), dO, ZB, StrFormat("%.0lf", H1),
                           Num(Lc), "", B};
    WriteLongBarViewLabels(*this, LongBarFace::Outer, outerHasLong, obtuse, ax, 360, outer);

    // The short-bar table: head, then one row per group of short or equal bars.
    const double tx = 365, ty = 350;
    auto P = [u](double v) { return v * u; };
    double yb = ty - 64;
    if (!topHasLong) yb -= 18;
    if (!bottomHasLong) yb -= 18;
    m_tableY = P(yb);
    TableFrame frame = LayoutShortBarFrame(u, tx, ty, yb);
    frame.title = {{P(tx + 80), P(ty + 14), 7 * u, "短钢筋计算表"}};
    frame.ruleFrom = {P(tx + 80), P(ty + 10)};
    frame.ruleTo = {P(tx + 117.5), P(ty + 10)};
    frame.headingTexts = TableFrame::Texts::Put2;
    DrawTableFrame(*this, frame);

    double r = ty - 10;
    bool firstRow = true;
    auto row = [&](const ShortBarRow& b) {
        if (!firstRow) r -= 18;
        firstRow = false;
        m_textHeight = 4.6 * u;
        TextAt(P(tx + 5), P(r - 6.8), b.mark);
        // The middle bars of a face without long bars have one length.
        const bool constant = (b.mark == "N20-2" && !topHasLong) || (b.mark == "N20-4" && !bottomHasLong);
        const ShortBarGroup group{b.mark, b.count, b.length, constant ? "" : sText, b.range};
        if (group.HasBars()) {
            m_textHeight = 5 * u;
            Text2At(P(tx + 35), P(r - 7), "根数");
            const std::string count = "=" + b.count;
            m_textHeight = 4.4 * u;
            TextAt(P(tx + 47), P(r - 6.7), count);
            m_textHeight = 5 * u;
            Text2At(P(tx + 47 + 4 * static_cast<double>(count.size()) + 3), P(r - 7), "根");
            Text2At(P(tx + 35), P(r - 16), "长度");
        }
        m_textHeight = 5 * u;
        if (group.HasBars()) {
            TextAt(P(tx + 47), P(r - 15.7), group.LengthRule());
            if (!constant) TextAt(P(tx + 114), P(r - 15.7), group.RangeText());
        }
        // The remark cell of a face without long bars spans its two rows.
        if (b.mark == "N19-1") {
            WriteLine(P(tx), P(r - 18), P(tx + 205), P(r - 18), "X", Code(Colour::White));
            Text2At(P(tx + 152), P(r - 7), "顶板顶面及底板底面");
        } else if ((b.mark == "N20-1" && !topHasLong) || (b.mark == "N20-3" && !bottomHasLong)) {
            WriteLine(P(tx), P(r - 18), P(tx + 154), P(r - 18), "X", Code(Colour::White));
            Text2At(P(tx + 155), P(r - 7), b.mark == "N20-1" ? "顶 板 底 面" : "底 板 顶 面");
        } else {
            WriteLine(P(tx), P(r - 18), P(tx + 205), P(r - 18), "X", Code(Colour::White));
            if (b.mark == "N20-1")
                Text2At(P(tx + 155), P(r - 7), "顶 板 底 面");
            else if (b.mark != "N20-4" && !(b.mark == "N20-2" && !topHasLong))
                Text2At(P(tx + 155), P(r - 7), "底 板 顶 面");
        }
    };
    row({"N19-1", Num(k) + "X4=" + Num(4 * k), Num(L1), Num(k)});

    // The long-bar counts and short-bar totals for the bar computation.
    m_fileName = StrFormat("%dZS.NST", g_spanCount);
    const bool zsOpen = m_file.Open(m_fileName, platform::TextFile::Mode::Write);
    if (zsOpen) std::fprintf(m_file, "%lf,%lf,%lf,", 2 * (n - 2 * k + 1), outerTotal * 0.001, Lm);

    // The inner faces of the slabs, between the haunches and the bosses.
    InsertBlock(topHasLong ? "ZB2" : "ZB4", ax * u, 225 * u, "C");
    InsertBlock(bottomHasLong ? "ZB3" : "ZB5", ax * u, 100 * u, "C");
    double innerTotal = 0, innerLong = 0, lfLast = 0;
    struct Face {
        double n, e, k, L1, Lf;
    };
    auto innerFace = [&](double haunch, bool hasLong) {
        Face f;
        const double W1 = c + Lc - 2 * haunch;
        f.n = Trunc(W1 / ZB - 2);
        f.e = (W1 - f.n * ZB) / 2;
        f.L1 = t * f.e + DistributionBarHooks(dI) + 35 - s;
        f.k = GradedCount(hasLong ? c : Lc - 2 * haunch, f.e, ZB);
        f.Lf = 0;
        if (hasLong) {
            innerTotal += 2 * ShortBars(f.k, f.L1, s);
            innerLong += f.n - 2 * f.k + 1;
        } else {
            f.Lf = (Lc - 2 * haunch) * t + DistributionBarHooks(dI) + 70;
            innerTotal += 2 * ShortBars(f.k, f.L1, s) + f.Lf * (f.n - 2 * f.k + 1);
            lfLast = f.Lf;
        }
        return f;
    };
    auto texts = [&](const Face& f, const std::string& haunch, const std::string& digit) {
        return LongBarViewTexts{Num(f.e), Num(f.k), Num(f.n - 2 * f.k), Num(f.n - 2 * f.k + 1), dI, ZB,
                                StrFormat("%.0lf", H1), haunch, digit, B};
    };

    m_textHeight = 2.5 * u;
    const Face top = innerFace(A1, topHasLong);
    WriteLongBarViewLabels(*this, LongBarFace::TopSlabLower, topHasLong, obtuse, ax, 225,
                           texts(top, StrFormat("%.0lf", A1), ""));
    row({"N20-1", Num(top.k) + "X2=" + Num(2 * top.k), Num(top.L1), Num(top.k)});
    if (!topHasLong) row({"N20-2", Num(top.n - 2 * top.k + 1), Num(top.Lf), ""});

    m_textHeight = 2.5 * u;
    const Face bottom = innerFace(Ab, bottomHasLong);
    if (zsOpen) std::fprintf(m_file, "%lf,%lf,%lf", innerLong, innerTotal * 0.001, lfLast);
    m_longBarValues = {2 * (n - 2 * k + 1), outerTotal * 0.001, Lm, innerLong, innerTotal * 0.001, lfLast};
    // A layout whose values were not stored stops the drawing.
    m_longBarValuesWritten = CloseWorkFile();
    if (!m_longBarValuesWritten) return;
    WriteLongBarViewLabels(*this, LongBarFace::BottomSlabUpper, bottomHasLong, obtuse, ax, 100,
                           texts(bottom, Num(Ab), topHasLong ? "N20-2" : "N20-3"));
    row({topHasLong ? "N20-2" : "N20-3", Num(bottom.k) + "X2=" + Num(2 * bottom.k), Num(bottom.L1), Num(bottom.k)});
    if (!bottomHasLong) row({"N20-4", Num(bottom.n - 2 * bottom.k + 1), Num(bottom.Lf), ""});

    // Notes.
    const double nx = 360, ny = 140;
    m_anchorX = P(nx);
    m_anchorY = P(ny);
    m_textHeight = 7 * u;
    Text2At(P(nx + 45), P(ny + 10), "说明");
    m_textHeight = 4 * u;
    const char* const notes[] = {"本图尺寸以毫米（mm）为单位。", "顶板底面及底板顶面短钢筋，均应伸入斜角内与（N21）钢筋捆固。",
                                 "所有钢筋两端均带90D标准弯钩。"};
    for (int i = 0; i < 3; ++i) {
        const double y = ny - 7 * i;
        TextAt(P(i == 0 ? nx + 1 : nx), P(y), StrFormat("%d.", i + 1));
        Text2At(P(nx + 7), P(y), notes[i]);
    }
    if (innerLong == 0) {
        TextAt(P(nx), P(ny - 21), "4.");
        Text2At(P(nx + 7), P(ny - 21), "顶板顶面及底板底面无长钢筋(N20)，在<框架结构配筋图>的筋数量表中，");
        Text2At(P(nx + 7), P(ny - 28), "钢筋数量表中，N20钢筋的单根长度以N20-4长度代表。");
    }
    // A design kept short of the required steel says so on every sheet.
    if (const std::string kept = KeptShortNote(innerLong == 0 ? 5 : 4); !kept.empty())
        Text2At(P(nx), P(innerLong == 0 ? ny - 35 : ny - 21), kept);
}
