// The longitudinal-bar layout sheet of a two-cell skew frame whose slab
// distribution bars are laid square to the frame (code "ZH"). The skew ends
// cut the bars near the acute corners: every slab face has a field of long
// bars in its middle and in each acute corner a group of short bars whose
// length grows by a fixed step; an inner face too short for long bars has a
// field of equal bars instead. The step draws three plans with their
// labels, the short-bar table, the notes, the frames and the title block,
// and hands the long-bar counts and short-bar totals to the bar computation
// (m_longBarValues2, also written to "2ZS.NST"). It refuses a frame whose
// top face would get no long bar.
#include <cmath>
#include <cstdio>
#include <string>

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
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/two_equal/long_bar_labels.h"

using zum::core::DistributionBarHooks;
using zum::core::kHalfTurnPi4;
using zum::core::kRadPerDegreePi4;
using zum::rebar_drawing::AsWritten;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::DrawTableFrame;
using zum::rebar_drawing::LayoutShortBarFrame;
using zum::rebar_drawing::Num;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::ShortBarGroup;
using zum::rebar_drawing::TableFrame;
using zum::rebar_drawing::TextRunTrueType;
using zum::rebar_drawing::GradedCount;
using zum::rebar_drawing::Truncated;

namespace {

using platform::StrFormat;

// Total length of the k short bars of one corner: L1 + s, L1 + 2s, ...
double ShortBars(double k, double L1, double s) {
    double sum = 0;
    for (int V = 1; V <= CountOf(k); ++V) sum += L1 + V * s;
    return sum;
}

// The bar field of one inner slab face, between its haunches or bosses.
struct InnerFace {
    double n = 0;    // bar spaces
    double e0 = 0;   // edge distance of the first bar
    double k = 0;    // short bars per acute corner
    double L1 = 0;   // first short bar
    double Lf = 0;   // the equal bars, when the face has no long bars
};

// The layout sheet, one part a step. The members are the frame's values
// every part draws from and what a part leaves for the later ones.
class LongBarSheet2 {
public:
    explicit LongBarSheet2(CRebarDrawing& drawing) : w(drawing) {}

    // Whether the top face of the top slab would get no long bar.
    bool TopFaceWithoutLongBars() const { return L - 2 * H1 + 200 - c < -ZB; }
    // The A2 sheet with its frames and title block.
    void Frames();
    // The outer faces: both faces alike, two acute corners each; opens
    // "2ZS.NST" for the values.
    void OuterFaces();
    // The short-bar table's frame and head.
    void TableHead();
    // The outer faces' row of the table and their long-bar count and
    // short-bar total.
    void OuterRow();
    // The inner faces of the slabs with their rows, and their values; false
    // when the values could not be stored, which stops the drawing.
    bool InnerFaces();
    // The notes; the fourth when no inner face has long bars.
    void Notes();

private:
    double P(double v) const { return v * u; }
    void text(double x, double y, double height, const std::string& t_) {
        w.m_textHeight = height * u;
        w.TextAt(P(x), P(y), t_);
    }
    // A row of the short-bar table under the one before.
    void row(const std::string& mark, const std::string& count, const std::string& length, const std::string& range);

    CRebarDrawing& w;
    const double u = w.m_scale;
    const double AF = w.m_AF, B = w.m_B, L = w.m_L, H1 = w.m_H1, H2 = w.m_H2, A1 = w.m_A1, ZB = w.m_ZB;
    const bool obtuse = AF > 90;
    const double alpha = obtuse ? kHalfTurnPi4 - AF * kRadPerDegreePi4 : AF * kRadPerDegreePi4;
    const double t = std::tan(alpha);
    const double c = B / t;     // offset of the skew end over the width
    const double s = t * ZB;    // length step of the short bars
    const double Ab = w.m_A3 + w.m_B3;   // the bottom boss's extent
    const std::string zbText = Num(ZB);
    const double Lc = Truncated((L - 2 * H1 - H2) * 0.5);
    const std::string sText = Num(s);
    const int dO = w.m_dDistOuter, dI = w.m_dDistInner;
    const bool topHasLong = Lc - 2 * A1 - c >= -ZB;
    const bool bottomHasLong = Lc - 2 * Ab - c >= -ZB;
    const double ax = obtuse ? 76 : 60;   // the plans' x on the sheet
    // The short-bar table's upper left corner.
    const double tx = 365, ty = 350;
    // "2ZS.NST" is open for the values.
    bool zsOpen = false;
    // The outer faces' bar spaces, short bars per acute corner and first
    // short bar, for their row of the table and their values.
    struct {
        double n, k, L1;
    } outerBars{};
    // The top of the table's next row, and whether it is the first.
    double r = ty - 10;
    bool firstRow = true;
    // The long-bar counts and short-bar totals of the faces.
    double outerTotal = 0, innerTotal = 0, innerLong = 0, lfLast = 0;
};

void LongBarSheet2::Frames() {
    const double W = 594 * u, H = 420 * u;
    w.m_sheetWidth = W;
    w.m_sheetHeight = H;
    w.WritePolyline({{P(25), P(10)}, {P(25), H - P(10)}, {W - P(10), H - P(10)}, {W - P(10), P(10)}, {P(25), P(10)}},
                    Code(PolylineFlag::Open), 0.6 * u, "C", Code(Colour::ByLayer));
    w.m_plineWidth = 0;
    w.m_layer = "X";
    w.WritePolyline({{0, 0}, {0, H}, {W, H}, {W, 0}, {0, 0}}, Code(PolylineFlag::Open), 0, "X", Code(Colour::ByLayer));
    w.DrawTitleBlock(u, W);
}

void LongBarSheet2::OuterFaces() {
    w.m_layer = "T";
    w.m_fileName = StrFormat("%dZS.NST", g_spanCount);
    zsOpen = w.m_file.Open(w.m_fileName, platform::TextFile::Mode::Write);
    w.m_anchorX = P(ax);
    w.m_anchorY = P(360);
    w.InsertBlock("ZB1", P(ax), P(360), "T");
    w.m_textHeight = 2.5 * u;
    w.m_textAngle = 0;
    const double n = Truncated((L + c - 2 * H1 + 200) / ZB) - 2;
    const double e0 = (L + c - n * ZB) / 2;
    const double e1 = e0 - H1 + 100;
    const double k = GradedCount(c, e1, ZB);
    const double L1 = t * e1 - 50 + DistributionBarHooks(dO) - s;
    outerTotal += 4 * ShortBars(k, L1, s);
    TwoSpanPlanTexts outer;
    outer.edge = Num(e0);
    outer.shortCount = Num(k);
    outer.midSpaces = Num(n - 2 * k);
    outer.midBars = Num(n - 2 * k + 1);
    outer.ZB = zbText;
    outer.diameter = dO;
    outer.span = Num(Lc);
    outer.H1 = Num(H1);
    outer.H2 = Num(H2);
    outer.B = Num(B);
    WriteTwoSpanPlanLabels(w, TwoSpanPlan::Outer, obtuse, ax, 360, outer);
    outerBars = {n, k, L1};
}

void LongBarSheet2::TableHead() {
    const double yb = ty - 64 - 18 * ((topHasLong ? 0 : 1) + (bottomHasLong ? 0 : 1));
    w.m_tableY = P(yb);
    TableFrame frame = LayoutShortBarFrame(u, tx, ty, yb);
    frame.title = {{P(tx + 80), P(ty + 14), 6 * u, "短钢筋计算表"}};
    frame.ruleFrom = {P(tx + 80), P(ty + 12)};
    frame.ruleTo = {P(tx + 117.5), P(ty + 12)};
    DrawTableFrame(w, frame);
}

void LongBarSheet2::row(const std::string& mark, const std::string& count, const std::string& length,
                        const std::string& range) {
    if (!firstRow) r -= 18;
    firstRow = false;
    text(tx + 5, r - 6.8, 4.6, mark);
    // The middle bars of a face without long bars have one length.
    const bool constant = (!topHasLong && mark == "N25-2") || (!bottomHasLong && mark == "N25-4");
    const ShortBarGroup group{mark, count, length, constant ? "" : sText, range};
    if (group.HasBars()) {
        text(tx + 35, r - 7, 5, "根数=" + count + "根");
        text(tx + 35, r - 16, 5, "长度");
        text(tx + 47, r - 15.7, 4.4, group.LengthRule());
        if (!constant) text(tx + 110, r - 15.7, 4.4, group.RangeText());
    }
    // The remark cell of a face without long bars spans its two rows.
    if (mark == "N24-1") {
        w.WriteLine(P(tx), P(r - 18), P(tx + 205), P(r - 18), "X", Code(Colour::White));
        text(tx + 155, r - 7, 5, "顶板顶面及底板底面");
    } else if ((mark == "N25-1" && !topHasLong) || (mark == "N25-3" && !bottomHasLong)) {
        w.WriteLine(P(tx), P(r - 18), P(tx + 150), P(r - 18), "X", Code(Colour::White));
        text(tx + 155, r - 7, 5, mark == "N25-3" ? "底板顶面" : "顶板底面");
    } else {
        w.WriteLine(P(tx), P(r - 18), P(tx + 205), P(r - 18), "X", Code(Colour::White));
        if (mark == "N25-1")
            text(tx + 155, r - 7, 5, "顶板底面");
        else if (mark != "N25-4" && !(mark == "N25-2" && !topHasLong))
            text(tx + 155, r - 7, 5, "底板顶面");
    }
}

void LongBarSheet2::OuterRow() {
    const double n = outerBars.n, k = outerBars.k, L1 = outerBars.L1;
    row("N24-1", Num(k) + "X4=" + Num(4 * k), Num(L1), Num(k));
    if (zsOpen) {
        std::fprintf(w.m_file, "%.0lf,", 2 * (n - 2 * k + 1));
        std::fprintf(w.m_file, "%.2lf,", outerTotal * 0.001);
    }
    w.m_longBarValues2[0] = AsWritten(2 * (n - 2 * k + 1), 0);
    w.m_longBarValues2[1] = AsWritten(outerTotal * 0.001, 2);
}

bool LongBarSheet2::InnerFaces() {
    w.InsertBlock(topHasLong ? "ZB2" : "ZB4", P(ax), P(225), "C");
    w.InsertBlock(bottomHasLong ? "ZB3" : "ZB5", P(ax), P(100), "C");
    innerTotal = 0;
    auto innerFace = [&](double haunch, bool hasLong) {
        InnerFace f;
        const double field = Lc - 2 * haunch + c;
        f.n = Truncated(field / ZB - 2);
        f.e0 = (field - f.n * ZB) / 2;
        f.L1 = t * f.e0 + DistributionBarHooks(dI) - s + 35;
        f.k = GradedCount(hasLong ? c : Lc - 2 * haunch, f.e0, ZB);
        if (hasLong) {
            innerLong += 2 * (f.n - 2 * f.k + 1);   // two cells
            innerTotal += 4 * ShortBars(f.k, f.L1, s);
        } else {
            f.Lf = (Lc - 2 * haunch) * t + DistributionBarHooks(dI) + 70;
            lfLast = f.Lf;
            innerTotal += 4 * ShortBars(f.k, f.L1, s) + 2 * f.Lf * (f.n - 2 * f.k + 1);
        }
        return f;
    };
    auto planTexts = [&](const InnerFace& f, double haunch, const std::string& digit) {
        TwoSpanPlanTexts p;
        p.edge = Num(f.e0);
        p.shortCount = Num(f.k);
        p.midSpaces = Num(f.n - 2 * f.k);
        p.midBars = Num(f.n - 2 * f.k + 1);
        p.ZB = zbText;
        p.diameter = dI;
        p.span = Num(haunch);
        p.H1 = Num(H1);
        p.H2 = Num(H2);
        p.B = Num(B);
        p.markDigit = digit;
        return p;
    };
    auto equalBars = [&](const InnerFace& f) {
        return Num(f.n - 2 * f.k + 1) + "X2=" + Num(2 * (f.n - 2 * f.k + 1));
    };

    w.m_textHeight = 2.5 * u;
    const InnerFace top = innerFace(A1, topHasLong);
    WriteTwoSpanPlanLabels(w, topHasLong ? TwoSpanPlan::TopLong : TwoSpanPlan::TopEqual, obtuse, ax, 225,
                           planTexts(top, A1, ""));
    row("N25-1", Num(top.k) + "X4=" + Num(4 * top.k), Num(top.L1), Num(top.k));
    if (!topHasLong) row("N25-2", equalBars(top), Num(top.Lf), "");

    w.m_textHeight = 2.5 * u;
    const InnerFace bottom = innerFace(Ab, bottomHasLong);
    innerTotal *= 0.001;
    if (zsOpen) std::fprintf(w.m_file, "%.0lf,%.2lf,%.0lf", innerLong, innerTotal, lfLast);
    w.m_longBarValues2[2] = AsWritten(innerLong, 0);
    w.m_longBarValues2[3] = AsWritten(innerTotal, 2);
    w.m_longBarValues2[4] = AsWritten(lfLast, 0);
    // A layout whose values were not stored stops the drawing.
    w.m_longBarValuesWritten = w.CloseWorkFile();
    if (!w.m_longBarValuesWritten) return false;
    WriteTwoSpanPlanLabels(w, bottomHasLong ? TwoSpanPlan::BottomLong : TwoSpanPlan::BottomEqual, obtuse, ax,
                           100, planTexts(bottom, Ab, topHasLong ? "2" : "3"));
    row(topHasLong ? "N25-2" : "N25-3", Num(bottom.k) + "X4=" + Num(4 * bottom.k), Num(bottom.L1), Num(bottom.k));
    if (!bottomHasLong) row("N25-4", equalBars(bottom), Num(bottom.Lf), "");
    return true;
}

void LongBarSheet2::Notes() {
    const double nx = 360, ny = 140;
    w.m_anchorX = P(nx);
    w.m_anchorY = P(ny);
    text(nx + 45, ny + 10, 7, "说   明");
    const char* const notes[] = {"本图尺寸以毫米(mm)为单位。", "顶板底面及底板顶面短钢筋，均应伸入斜角内与(N26)钢筋捆固。",
                                 "所有钢筋两端均带90D标准弯钩。"};
    auto number = [&](int i, double y) {
        text(i == 1 ? nx + 1 : nx, y, 4, StrFormat("%d", i));
        text(nx + 4, y, 5, ".");
    };
    for (int i = 1; i <= 3; ++i) {
        const double y = ny - 7 * (i - 1);
        number(i, y);
        text(nx + 7, y, 5, notes[i - 1]);
    }
    double nextY = ny - 21;   // the line of the next note
    if (innerLong == 0) {
        // One sentence in three texts on the note's line, each after the
        // room the one before takes in a TrueType CJK font (further than in
        // the SHX fonts) and a unit more. A piece that would run past the
        // sheet's inner border goes on the next line.
        auto run = [](const std::string& t, double h) { return TextRunTrueType(t, h) + 1; };
        const double y = ny - 21;
        number(4, y);
        const std::string first = "顶板底面及底板顶面无长钢筋(N25)，";
        const std::string second = "在<框架结构配筋图>的钢筋数量表中，";
        const std::string third = "N25钢筋的单根长度以N25-4的长度代表。";
        const double border = 594 - 10;
        double x2 = nx + 7 + run(first, 5), y2 = y;
        if (x2 + run(second, 5) > border) x2 = nx + 7, y2 -= 7;
        double x3 = x2 + run(second, 5), y3 = y2;
        if (x3 + run(third, 4) > border) x3 = nx + 7, y3 -= 7;
        text(nx + 7, y, 5, first);
        text(x2, y2, 5, second);
        text(x3, y3 + 0.5, 4, third);
        nextY = y3 - 7;
    }
    // A design kept short of the required steel says so on every sheet.
    if (const std::string kept = w.KeptShortNote(innerLong == 0 ? 5 : 4); !kept.empty()) text(nx, nextY, 5, kept);
}

}  // namespace

void CRebarDrawing::DrawLongBarSketch2() {
    if (m_slabLayout != "ZH" || m_AF == 90.0) return;
    LongBarSheet2 sheet(*this);
    if (sheet.TopFaceWithoutLongBars()) {
        m_text = std::string("因顶板顶面出现无长钢筋的情况，本程序无法处理!\n 用户须重新设计桥的参数，较简单的办法是;\n") +
                 "将结构数据中的纵筋布置方式改为斜交(XE)即可。\n" +
                 "另一种解决办法是;重新设计桥正宽(Ｂ)和斜交角(AF)，\n" + "详情请看用户手册中有关部分。";
        Refuse(m_text);
        return;
    }
    sheet.Frames();
    sheet.OuterFaces();
    sheet.TableHead();
    sheet.OuterRow();
    if (!sheet.InnerFaces()) return;
    sheet.Notes();
}
