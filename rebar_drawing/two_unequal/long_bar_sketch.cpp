// The longitudinal-bar layout drawing of two unequal spans: the bar
// arrangement of the outer faces (top of the top slab and bottom of the
// bottom slab, alike) and of the two inner faces, worked out from the skew
// and the slab bar spacing; the sheet with its plans, short-bar table and
// notes; and the totals the bar computation takes over (left in members
// and written to "2ZS.NST"). The inner faces are drawn as the left span
// decides (with or without long bars); each span counts its own bars in the
// totals, and the right span shows its own numbers in the labels of a face
// with long bars.
#include <cmath>
#include <cstdio>
#include <string>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/two_unequal/long_bar_layout_2u.h"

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


const char* const kNoLongBarsOnTop =
    "因顶板顶面出现无长钢筋的情况，本程序无法处理!\n 用户须重新设计桥的参数，较简单的办法是;\n"
    "将结构数据中的纵筋布置方式改为斜交(XE)即可。\n"
    "另一种解决办法是;重新设计桥正宽(Ｂ)和斜交角(AF)，\n"
    "详情请看用户手册中有关部分。";

// An inner face of the left span whose bar field is X long (the clear span
// less its haunches or fillets, plus the skew end's run-ahead Bt).
FaceBars2U InnerFace(double X, double field, double Bt, double sp, double t, double step, double d) {
    FaceBars2U f;
    f.hasLong = field - Bt >= -sp;
    f.n = Truncated(X / sp - 2.0);
    f.e = (X - f.n * sp) * 0.5;
    f.k = GradedCount(f.hasLong ? Bt : field, f.e, sp);
    f.F = f.e * t + DistributionBarHooks(d) + 35 - step;
    f.c = f.n - 2 * f.k + 1;
    f.Lm = field * t + DistributionBarHooks(d) + 70;
    return f;
}

// The right span's own arrangement of an inner face whose field is
// fieldR long.
void RightSpan(FaceBars2U& f, double fieldR, double Bt, double sp, double t, double step, double d) {
    const FaceBars2U r = InnerFace(Bt + fieldR, fieldR, Bt, sp, t, step, d);
    f.hasLongR = r.hasLong;
    f.nR = r.n;
    f.eR = r.e;
    f.kR = r.k;
    f.FR = r.F;
    f.cR = r.c;
    f.LmR = r.Lm;
}

}  // namespace

double FaceBars2U::GradedTotal(double step) const {
    double sum = 0;
    for (int V = 1; V <= CountOf(k); ++V) sum += F + V * step;
    return 4 * sum;
}

double FaceBars2U::GradedTotalR(double step) const {
    double sum = 0;
    for (int V = 1; V <= CountOf(kR); ++V) sum += FR + V * step;
    return 2 * sum;
}

void CRebarDrawing::DrawLongBarSketch2U() {
    // The right span's top haunch, for the labels of the right span.
    const double A2 = m_A2;
    // A spacing of 0 or less lays out no bars.
    if (m_slabLayout != "ZH" || m_AF == 90 || !(m_ZB > 0)) return;

    LongBarSheet2U sheet;
    const double u = m_scale, sp = m_ZB, B = m_B, L = m_L, H1 = m_H1, H2 = m_H2, H3 = m_H3, A1 = m_A1;
    sheet.u = u;
    sheet.sp = sp;
    sheet.obtuse = m_AF > 90;
    // The acute angle of the skew end decides how far it runs ahead (Bt)
    // over the bridge width.
    const double a = sheet.obtuse ? kHalfTurnPi4 - m_AF * kRadPerDegreePi4 : m_AF * kRadPerDegreePi4;
    const double t = std::tan(a);
    const double Bt = B / t;
    const double rOuter = L - 2 * H1 + 200 - Bt;
    if (rOuter < -sp) {
        Refuse(kNoLongBarsOnTop);
        return;
    }
    const int dOut = m_dDistOuter, dIn = m_dDistInner;
    sheet.dOut = dOut;
    sheet.B = B;
    sheet.H1 = H1;
    sheet.H2 = H2;
    sheet.H3 = H3;
    sheet.A1 = A1;
    sheet.A2 = A2;
    sheet.clearL = Truncated(m_L1 - H1 - 0.5 * H2);
    sheet.clearR = Truncated(m_L2 - H3 - 0.5 * H2);
    sheet.fL = m_A3 + m_B3;
    sheet.fR = m_A4 + m_B4;

    // The sheet: an A2 frame and the title block.
    const double W = 594 * u, Hs = 420 * u;
    m_sheetWidth = W;
    m_sheetHeight = Hs;
    m_plineWidth = 0.6 * u;
    m_layer = "C";
    WritePolyline(
        {{25 * u, 10 * u}, {25 * u, Hs - 10 * u}, {W - 10 * u, Hs - 10 * u}, {W - 10 * u, 10 * u}, {25 * u, 10 * u}},
        Code(PolylineFlag::Open), 0.6 * u, "C", Code(Colour::ByLayer));
    m_plineWidth = 0;
    m_layer = "X";
    WritePolyline({{0, 0}, {0, Hs}, {W, Hs}, {W, 0}, {0, 0}}, Code(PolylineFlag::Open), 0, "X", Code(Colour::ByLayer));
    DrawTitleBlock(u, W);

    sheet.originX = (sheet.obtuse ? 76 : 60) * u;
    m_anchorX = sheet.originX;
    m_layer = "T";
    m_textHeight = 2.5 * u;
    m_textAngle = 0;
    m_fileName = "2ZS.NST";
    const bool totals = m_file.Open(m_fileName, platform::TextFile::Mode::Write);

    // Outer faces: the field runs from wall to wall 100 mm into each wall,
    // and the bars stand in its middle. The end margins are measured from
    // the outer faces of the walls, so each takes its own wall: the left
    // one (e) is the thicker by H1 - H3, and both leave the same gap e1 to
    // the field, so the graded bars at the two ends are alike.
    const double step = Truncated(sp * t + 0.5);
    sheet.step = step;
    FaceBars2U& outer = sheet.outer;
    outer.n = Truncated((Bt + L - H3 - H1 + 200) / sp) - 2;
    outer.e = Truncated((Bt + L + H1 - H3 - outer.n * sp + 1) * 0.5);
    outer.eR = Truncated((Bt + L - H1 + H3 - outer.n * sp + 1) * 0.5);
    const double e1 = outer.e - H1 + 100;
    outer.k = GradedCount(Bt, e1, sp, 0.5);
    outer.F = Truncated(t * e1 - 50 + DistributionBarHooks(dOut) - step + 0.5);
    outer.c = outer.n - 2 * outer.k + 1;
    // Inner faces between the haunches (top slab) or fillets (bottom slab);
    // the table's height depends on which of them keep long bars.
    const double topField = sheet.clearL - 2 * A1, bottomField = sheet.clearL - 2 * sheet.fL;
    sheet.top = InnerFace(Bt + topField, topField, Bt, sp, t, step, dIn);
    sheet.bottom = InnerFace(Bt + bottomField, bottomField, Bt, sp, t, step, dIn);
    RightSpan(sheet.top, sheet.clearR - 2 * A2, Bt, sp, t, step, dIn);
    RightSpan(sheet.bottom, sheet.clearR - 2 * sheet.fR, Bt, sp, t, step, dIn);

    InsertBlock("ZB1", sheet.originX, 360 * u, "T");
    m_anchorY = 360 * u;
    WriteLongBarLabels2U(*this, sheet, SlabFace2U::Outer, 360 * u);
    double rowTop = 0;
    DrawShortBarTable2U(*this, sheet, rowTop);
    // The totals as the file holds them, whole bars and metres to the centimetre.
    const double outerLong = 2 * outer.c, outerShort = outer.GradedTotal(step) * 0.001;
    if (totals) std::fprintf(m_file, "%.0lf,%.2lf,", outerLong, outerShort);
    m_outerLongBarCount = AsWritten(outerLong, 0);
    m_outerShortBarTotal = AsWritten(outerShort, 2);

    m_layer = "C";
    InsertBlock(sheet.top.hasLong ? "ZB2" : "ZB4", sheet.originX, 225 * u, "C");
    InsertBlock(sheet.bottom.hasLong ? "ZB3" : "ZB5", sheet.originX, 100 * u, "C");
    double innerLong = 0, innerShort = 0, innerMiddle = 0;
    // Each span counts its own bars: long bars, or middle bars of one length
    // on a span too short for long bars, and the graded bars at both ends.
    for (const FaceBars2U* face : {&sheet.top, &sheet.bottom}) {
        if (face->hasLong) {
            innerLong += face->c;
        } else {
            innerMiddle = face->Lm;
            innerShort += face->c * face->Lm;
        }
        innerShort += face->GradedTotal(step) / 2;
        if (face->hasLongR)
            innerLong += face->cR;
        else
            innerShort += face->cR * face->LmR;
        innerShort += face->GradedTotalR(step);
    }
    if (totals) std::fprintf(m_file, "%.0lf,%.2lf,%.0lf", innerLong, innerShort * 0.001, innerMiddle);
    m_innerLongBarCount = AsWritten(innerLong, 0);
    m_innerShortBarTotal = AsWritten(innerShort * 0.001, 2);
    m_innerMiddleBarLength = AsWritten(innerMiddle, 0);
    // A layout whose values were not stored stops the drawing.
    m_longBarValuesWritten = CloseWorkFile();
    if (!m_longBarValuesWritten) return;
    m_anchorY = 225 * u;
    WriteLongBarLabels2U(*this, sheet, SlabFace2U::TopSlabBottom, 225 * u);
    DrawShortBarRows2U(*this, sheet, SlabFace2U::TopSlabBottom, rowTop);
    m_anchorY = 100 * u;
    WriteLongBarLabels2U(*this, sheet, SlabFace2U::BottomSlabTop, 100 * u);
    DrawShortBarRows2U(*this, sheet, SlabFace2U::BottomSlabTop, rowTop);

    DrawLongBarNotes2U(*this, sheet, innerLong == 0);
}
