// The longitudinal-bar layout sheet of a skew three-span frame whose slab
// distribution bars are laid square to the frame axis ("ZH"). The skewed
// slab ends cut the bars near each end of a face: there the bars are short
// and graded, each longer than the one before by a fixed step; the bars
// between run the whole length. The sheet shows the two outer faces
// together (top of the top slab, bottom of the bottom slab), the top slab's
// lower face and the bottom slab's upper face, each as a plan block with its
// counts and dimensions, the short-bar table and the notes. The long-bar
// counts and short-bar lengths go to the bar computation of the structure
// drawing (m_layoutValues3) and to "3ZS.NST".
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "platform/format.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/three_span/sketch_labels.h"

using zum::core::DistributionBarHooks;
using zum::core::kHalfTurnPi4;
using zum::core::kRadPerDegreePi4;
using zum::rebar_drawing::AsWritten;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::GradedCount;
using zum::rebar_drawing::Truncated;

namespace {

using platform::StrFormat;

const char* const kNoLongBars =
    "因顶板顶面出现无长钢筋的情况，本程序无法处理! "
    "用户须重新设计桥的参数，较简单的办法是："
    "重新启动<ZUM >，当输入纵筋布置方式时改为斜交(XE)即可。"
    "另一种解决办法是退回系统，重新设计桥正宽(Ｂ)和斜交角(AF)，"
    "详情请看用户手册中有关部分。";

}  // namespace

void CRebarDrawing::AddGradedBarLength3(double n, double sum0, double firstLength, double step, double factor) {
    double sum = sum0;
    for (int V = 1; V <= CountOf(n); ++V) sum += firstLength + V * step;
    m_shortBarLengthTotal += factor * sum;
}

void CRebarDrawing::DrawLongBarSketch3() {
    const double u = m_scale;
    const double B = m_B, L = m_L, H1 = m_H1, H2 = m_H2, L1 = m_L1, L2 = m_L2, A1 = m_A1, A2 = m_A2;
    const double sp = m_ZB;
    m_sheetHeight = 420 * u;
    m_sheetWidth = 594 * u;
    m_longBarThreshold = -sp;
    m_innerMiddleBarLength = 0;

    // The acute angle of the skew: the plans of a skew above 90 degrees are
    // the mirror drawings of the same values.
    const double a = m_AF > 90 ? kHalfTurnPi4 - m_AF * kRadPerDegreePi4 : m_AF * kRadPerDegreePi4;
    const double ta = std::tan(a);
    m_sketchAngle = a;
    m_skewOffset = B / ta;
    const double Bt = m_skewOffset;
    m_topEdgeLongBarReach = L - 2 * H1 + 200 - Bt;
    const double F3 = m_A3 + m_B3;   // the bottom fillet's extent
    m_edgeClearSpan = Truncated(L1 + 0.5 - H1 - 0.5 * H2);
    m_middleClearSpan = L2 - H2;

    // The outer top face needs long bars; the program cannot lay out a face without them.
    if (m_topEdgeLongBarReach < -sp) {
        Refuse(kNoLongBars);
        return;
    }

    // Inner and outer sheet frames; the sheet has no title block.
    const double W = m_sheetWidth, H = m_sheetHeight;
    m_textHeight = 2.5 * u;
    m_plineWidth = 0.6 * u;
    WritePolyline({{25 * u, 10 * u}, {25 * u, H - 10 * u}, {W - 10 * u, H - 10 * u}, {W - 10 * u, 10 * u},
                   {25 * u, 10 * u}},
                  Code(PolylineFlag::Unflagged), 0.6 * u, "C", Code(Colour::Yellow));
    WritePolyline({{0, 0}, {0, H}, {W, H}, {W, 0}, {0, 0}}, Code(PolylineFlag::Unflagged), 0, "X",
                  Code(Colour::Yellow));

    // Whether the inner faces' parts (edge and middle spans) keep long bars.
    m_topEdgeLongBarReach = m_edgeClearSpan - 2 * A1 - Bt;
    m_topMiddleLongBarReach = m_middleClearSpan - 2 * A2 - Bt;
    m_bottomEdgeLongBarReach = m_edgeClearSpan - 2 * F3 - Bt;
    m_bottomMiddleLongBarReach = m_middleClearSpan - 2 * F3 - Bt;

    m_fileName = "3ZS.NST";
    m_file.Open(m_fileName, platform::TextFile::Mode::Write);

    // The outer faces: the graded bars at each end, the long bars between.
    m_anchorX = 55 * u;
    m_anchorY = 360 * u;
    m_layer = "T";
    InsertBlock("ZT1", m_anchorX, m_anchorY, "T");
    const double d = m_dDistOuter;
    m_sketchBarDiameter = d;
    const double step = ta * sp;
    m_gradedStep = step;
    m_gradedStepText = SketchNumber(step);
    const double Nout = Truncated((L + Bt - 2 * H1 - 200) / sp - 2);
    const double eout = Truncated((L + Bt - Nout * sp) * 0.5);
    const double aout = eout - H1 + 100;
    const double nout = GradedCount(Bt, aout, sp, 0.5);
    m_outerLongBarCount = Nout - 2 * nout + 1;
    const double rout = nout * sp + eout - Bt;
    // Bar V of a series is tan(a) (aout + (V - 1) sp) + 8.5 d - 50.
    const double Fout = ta * aout - 50 + DistributionBarHooks(d) - step;
    m_shortBarLengthTotal = 0;
    AddGradedBarLength3(nout, 0, Fout, step, 4);

    const bool obtuse = m_AF > 90;
    struct Placed {
        std::string text;
        double xObtuse, xAcute, y;
    };
    const std::string n = SketchNumber(eout);
    const std::vector<Placed> outer = {
        {n, 1, 273, 6.8},
        {SketchRun(nout, sp), 19, 247, 6.8},
        {SketchRun(Nout - 2 * nout, sp), 130, 137, 6.8},
        {SketchRun(nout, sp), 248, 20, 6.8},
        {SketchCount(nout), 22.5, 247.5, -18.2},
        {StrFormat(obtuse ? "%.0lf  @  %.0lf" : "%.0lf @ %.0lf", d, sp), 142.6, 142.6, -23.9},
        {SketchCount(m_outerLongBarCount), 136.5, 136.5, -29.1},
        {SketchCount(nout), 248.5, 20.6, -45.5},
        {n, 273, 0.5, -23},
        {SketchNumber(rout), 32, 241.5, -57.5},
        {SketchNumber(H1), 46.5, 6, -63.2},
        {SketchNumber(m_edgeClearSpan), 74, 34, -63.2},
        {SketchNumber(H2), 114.5, 74.5, -63.2},
        {SketchNumber(m_middleClearSpan), 158, 120, -63.2},
        {SketchNumber(H2), 213.5, 173.5, -63.2},
        {SketchNumber(m_edgeClearSpan), 240, 205, -63.2},
        {SketchNumber(H1), 267, 241.5, -63.2},
    };
    std::vector<SketchLabel> labels;
    for (const Placed& p : outer) labels.push_back({obtuse ? p.xObtuse : p.xAcute, p.y, p.text});
    labels.push_back({obtuse ? -7.2 : 284.5, -29, SketchNumber(B), 90, 2.5, true});
    WriteSketchLabels(*this, labels, false);

    // The short-bar table with its first row, the outer faces' graded bars.
    m_shortTableLeft = 370 * u;
    m_shortTableTop = 360 * u;
    m_shortTableRowTop = 350 * u;
    m_rowCountText = SketchNumber(nout) + "X2=" + SketchNumber(2 * nout);
    m_rowLengthText = SketchNumber(Fout);
    m_rowRangeText = SketchNumber(nout);
    m_sketchBlockName = "ZT1";
    DrawShortBarTable3(m_longBarThreshold, "N25-1");

    m_shortBarLengthTotal *= 0.001;
    m_outerLongBarCount *= 2;
    if (m_file.IsOpen()) std::fprintf(m_file, "%.2lf,%.2lf,", m_outerLongBarCount, m_shortBarLengthTotal);
    m_layoutValues3[0] = AsWritten(m_outerLongBarCount, 2);
    m_layoutValues3[1] = AsWritten(m_shortBarLengthTotal, 2);

    // The top slab's lower face: a plan for long bars in every span, for
    // edge spans without them, or for a middle span without them.
    m_anchorX = 55 * u;
    m_anchorY = 230 * u;
    m_sketchBlockName = "ZT2";
    if (m_topEdgeLongBarReach < -sp) m_sketchBlockName = "ZT4";
    if (m_topMiddleLongBarReach < -sp) m_sketchBlockName = "ZT6";
    InsertBlock(m_sketchBlockName, m_anchorX, m_anchorY, "T");
    m_shortBarLengthTotal = 0;
    m_outerLongBarCount = 0;
    DrawLongBarSketchTop3(m_dDistInner, aout, m_gradedStep, m_longBarThreshold, 0, &m_outerLongBarCount,
                          m_middleClearSpan, "N25-1");

    // The bottom slab's upper face, likewise.
    m_anchorX = 55 * u;
    m_anchorY = 100 * u;
    m_sketchBlockName = "ZT3";
    if (m_bottomEdgeLongBarReach < -sp) m_sketchBlockName = "ZT5";
    if (m_bottomMiddleLongBarReach < -sp) m_sketchBlockName = "ZT7";
    InsertBlock(m_sketchBlockName, m_anchorX, m_anchorY, "T");
    DrawLongBarSketchBottom3("N25-1");

    // A layout whose values were not stored stops the drawing.
    m_longBarValuesWritten = CloseWorkFile();
}
