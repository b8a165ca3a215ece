#include "core/angle_factors.h"
#include "cutting_edge/cutting_edge_design.h"

#include <cmath>

#include "core/checked_number.h"
#include "core/crossing_angle.h"
#include "core/data_file_lines.h"
#include "core/field_labels.h"
#include "core/site_works_files.h"
#include "platform/format.h"
#include "platform/text_file.h"

using zum::core::kRadPerDegreePi5;
using zum::core::kRadPerDegreePi7;

namespace zum::cutting_edge {

const std::vector<double> kBarDiameters = {12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 34, 36, 40};
const std::vector<double> kStirrupDiameters = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 34, 36, 40};

namespace {

// The diameter at a list position; the value stays when the position is
// outside the list.
void LookUp(const std::vector<double>& list, int index, double& diameter) {
    if (index >= 0 && index < static_cast<int>(list.size())) diameter = list[index];
}

}  // namespace

bool ReadGeneralDrawingData(CuttingEdgeDesign& d, std::string* fault) {
    // Only the cutting-edge fields are kept; the file's other fields are
    // read into the scratch record and dropped.
    GeneralDrawingData gt;
    gt.a1 = d.a1;
    gt.n1 = d.n1;
    gt.l1 = d.l1, gt.l2 = d.l2, gt.h4 = d.h4, gt.d2 = d.d2, gt.d3 = d.d3, gt.d4 = d.d4, gt.d5 = d.d5;
    gt.w9 = d.w9, gt.d6 = d.d6, gt.d7 = d.d7, gt.w10 = d.w10, gt.d8 = d.d8, gt.d9 = d.d9;
    gt.f2 = d.f2, gt.w11 = d.w11, gt.w12 = d.w12;
    int faultyLine = 0;
    std::string message;
    if (!::ReadGeneralDrawingData(gt, &faultyLine, &message)) {
        // Missing: nothing entered yet. Something at its name that cannot
        // be read is named.
        if (faultyLine == 0 && message.empty()) return true;
        if (fault) *fault = message;
        return false;
    }
    d.a1 = gt.a1;
    d.n1 = gt.n1;
    d.l1 = gt.l1, d.l2 = gt.l2, d.h4 = gt.h4, d.d2 = gt.d2, d.d3 = gt.d3, d.d4 = gt.d4, d.d5 = gt.d5;
    d.w9 = gt.w9, d.d6 = gt.d6, d.d7 = gt.d7, d.w10 = gt.w10, d.d8 = gt.d8, d.d9 = gt.d9;
    d.f2 = gt.f2, d.w11 = gt.w11, d.w12 = gt.w12;
    return true;
}

namespace {

// The values of "zum.RJ" into the design; the drawing is always 1:50.
void TakeFileRecord(CuttingEdgeDesign& d, const CuttingEdgeData& rj) {
    static_cast<CuttingEdgeData&>(d) = rj;
    MapDiameterIndices(d);
    // The stored scale is not used: the sheet is always drawn at 1:50.
    d.drawScale = 0.02;
    d.scaleIndex = 0;
}

}  // namespace

bool ReadCuttingEdgeData(CuttingEdgeDesign& d, std::string* fault) {
    CuttingEdgeData rj = CuttingEdgeFileRecord(d);
    int faultyLine = 0;
    std::string message;
    if (!::ReadCuttingEdgeData(rj, &faultyLine, &message)) {
        // Without "zum.RJ" nothing is read, "zum.GT" neither; one that
        // stands but cannot be read is named.
        if (fault && (faultyLine != 0 || !message.empty()))
            *fault = message.empty() ? FaultyLineMessage(SiteWorksFilePath("zum.RJ"), faultyLine) : message;
        return false;
    }
    if (!ReadGeneralDrawingData(d, fault)) return false;
    TakeFileRecord(d, rj);
    return true;
}

SiteWorksShown ShowCuttingEdgeData(CuttingEdgeDesign& d, std::string* generalDrawingFault) {
    CuttingEdgeData rj = CuttingEdgeFileRecord(d);
    const SiteWorksShown shown = ShowSiteWorksFile(kCuttingEdgeFields, rj);
    if (!shown.read) return shown;
    TakeFileRecord(d, rj);
    ReadGeneralDrawingData(d, generalDrawingFault);
    return shown;
}

void MapDiameterIndices(CuttingEdgeDesign& d) {
    LookUp(kBarDiameters, d.o90Index, d.edgeTopDistDia);
    LookUp(kBarDiameters, d.o90Index, d.edgeBottomDistDia);
    LookUp(kBarDiameters, d.o90Index, d.farTopDistDia);
    LookUp(kBarDiameters, d.o90Index, d.farBottomDistDia);
    LookUp(kBarDiameters, d.o93Index, d.edgeTopBar1Dia);
    LookUp(kBarDiameters, d.o94Index, d.edgeTopBar2Dia);
    LookUp(kBarDiameters, d.o95Index, d.edgeBottomBarDia);
    LookUp(kStirrupDiameters, d.o96Index, d.edgeStirrupDia);
    LookUp(kBarDiameters, d.o97Index, d.farTopBarDia);
    LookUp(kBarDiameters, d.o98Index, d.farBottomBarDia);
    LookUp(kStirrupDiameters, d.o99Index, d.farStirrupDia);
    d.edgeDistSpacing = d.farDistSpacing = d.s9;
    d.edgeAnchorLen = d.farAnchorLen = d.l91;
    d.edgeStirrupSpacing = d.farStirrupSpacing = d.s92;
}

CuttingEdgeData CuttingEdgeFileRecord(const CuttingEdgeDesign& d) { return d; }

int FirstBarOffset(int S, int L, int H1, int B, double a1) {
    // Number of spaces over the clear length between the side walls.
    const int q = (L - 2 * H1) / S;
    const int r = (L - 2 * H1) % S;
    const int k = r != 0 ? q + 1 : q;
    // Seen from the acute corner, the middle of the box lies further along
    // the skew face by B / tan of the acute angle, whichever hand the skew
    // has: an angle and its supplement give the same bars. The angle is
    // turned to radians with pi = 3.14159.
    const double acute = zum::core::AcuteSkew(a1);
    double f = 0;
    if (acute < 89.5) f = B / std::tan(acute * kRadPerDegreePi5);
    if (!std::isfinite(f)) f = 0;
    const double h = (L + f) * 0.5 - H1;
    // An even count puts a space at the middle, an odd count a bar.
    const double t = k % 2 == 0 ? std::trunc(h) : std::trunc(h - S / 2);
    const int l = BoundedInt(std::fmod(t, S), -kMaxPatternSteps, kMaxPatternSteps);
    return l == 0 ? S : l;
}

int SpanFirstBarOffset(int S, int spanLength, int wall, int B, double a1) {
    return FirstBarOffset(S, 2 * spanLength, wall, B, a1);
}

int DefaultFirstBarOffset(const CuttingEdgeDesign& d, const CProjectSummary& summary, int S) {
    const int B = WholeMillimetres(summary.B), L = WholeMillimetres(summary.L);
    if (!SquareUnequalSpans(summary).present) return FirstBarOffset(S, L, WholeMillimetres(summary.H1), B, summary.AF);
    // The right span runs from the middle wall's axis to the right wall's
    // outer face, the left one over the rest.
    const int right = WholeMillimetres(summary.L2);
    const bool rightAtAcuteCorner = (d.f2 == 0 || d.f2 == 1) && FirstPlanArrangement(d);
    if (rightAtAcuteCorner) return SpanFirstBarOffset(S, right, WholeMillimetres(summary.H3), B, summary.AF);
    return SpanFirstBarOffset(S, L - right, WholeMillimetres(summary.H1), B, summary.AF);
}

void TakeUnequalSpans(CuttingEdgeDesign& d, const CProjectSummary& summary) {
    const UnequalSpanWidths spans = SquareUnequalSpans(summary);
    d.lr = d.d4r = d.d2r = d.d3r = d.h4r = 0;
    if (!spans.present || d.n1 != 2 || !(spans.left > 0) || !(spans.right > 0)) return;
    d.l1 = spans.left;
    d.lr = spans.right;
    d.d4r = spans.rightWall;
    // Both spans stand under one outline: the right span's clear height is
    // what its slabs leave of the box's height.
    d.d2r = WholeMillimetres(summary.D3);
    d.d3r = WholeMillimetres(summary.D4);
    d.h4r = d.d2 + d.h4 + d.d3 - d.d2r - d.d3r;
}

double ClearWidth(const CuttingEdgeDesign& d) {
    switch (d.n1) {
        case 1: return d.l1;
        case 2: return d.lr > 0 ? d.l1 + d.d5 + d.lr : 2 * d.l1 + d.d5;
        case 3: return 2 * (d.l1 + d.d5) + d.l2;
        case 4: return 2 * (d.l1 + d.l2) + 3 * d.d5;
        default: return 0;
    }
}

double RightWall(const CuttingEdgeDesign& d) { return d.lr > 0 ? d.d4r : d.d4; }

BoxSide LeftSide(const CuttingEdgeDesign& d) { return {d.d4, d.d2, d.d3, d.h4}; }

BoxSide RightSide(const CuttingEdgeDesign& d) {
    if (!(d.lr > 0)) return LeftSide(d);
    return {d.d4r, d.d2r, d.d3r, d.h4r};
}

bool FirstPlanArrangement(const CuttingEdgeDesign& d) {
    const double a = zum::core::AcuteCrossingAngle(d.a1);
    return (a > 0 && d.f2 == 1) || (a < 0 && d.f2 == 0);
}

BoxSide PlanUpperSide(const CuttingEdgeDesign& d) { return FirstPlanArrangement(d) ? LeftSide(d) : RightSide(d); }

BoxSide PlanLowerSide(const CuttingEdgeDesign& d) { return FirstPlanArrangement(d) ? RightSide(d) : LeftSide(d); }

BoxSide AcuteCornerSide(const CuttingEdgeDesign& d) { return PlanLowerSide(d); }

BoxSide ObtuseCornerSide(const CuttingEdgeDesign& d) { return PlanUpperSide(d); }

BoxSide SectionSide(const CuttingEdgeDesign& d) { return PlanLowerSide(d); }

BoxSide SectionOneSide(const CuttingEdgeDesign& d) { return PlanLowerSide(d); }

int WholeMillimetres(double metres) {
    return BoundedInt(metres * 1000.0 + (metres < 0 ? -1e-6 : 1e-6), -1000000000, 1000000000);
}

void PrepareForDrawing(CuttingEdgeDesign& d) {
    // The plan and sections are laid out for a skew of at most 90 degrees
    // either way; an axis crossing at a1 crosses at a1 - 180 as well.
    d.enteredA1 = d.a1;
    d.a1 = zum::core::AcuteCrossingAngle(d.a1);
    d.w11 = d.d4 / std::tan(std::fabs(d.a1) * kRadPerDegreePi7);
    if (!d.simplified) return;
    d.edgeTopBar1Dia = d.edgeTopBar2Dia = d.farTopBarDia = d.o15;
    d.edgeStirrupDia = d.farStirrupDia = d.o27 = d.o17;
    d.edgeAnchorLen = d.farAnchorLen = d.l6;
    for (double* v : {&d.edgeTopDistDia, &d.edgeBottomDistDia, &d.edgeBottomBarDia, &d.farTopDistDia,
                      &d.farBottomDistDia, &d.farBottomBarDia, &d.o14, &d.o18, &d.o19, &d.o20, &d.o21, &d.o22,
                      &d.o23, &d.o26})
        *v = d.o16;
    for (double* v : {&d.edgeDistSpacing, &d.edgeStirrupSpacing, &d.farDistSpacing, &d.farStirrupSpacing, &d.s8,
                      &d.s12, &d.s13, &d.s17, &d.s20})
        *v = d.s2;
}

std::string UnusableDrawingData(const CuttingEdgeDesign& d) {
    // Each value with its label in the dialog where it is typed and its
    // file; in simplified mode the detailed spacings are the one s2.
    struct Named {
        double value;
        const char* label;
        const char* file;
    };
    const auto rj = [&](const char* symbol) { return kCuttingEdgeFields.Of(d.simplified ? "s2" : symbol)->label; };
    const auto own = [](const char* symbol) { return kCuttingEdgeFields.Of(symbol)->label; };
    const auto gt = [](const char* symbol) { return kGeneralDrawingFields.Of(symbol)->label; };
    const Named needed[] = {
        {d.s1, own("s1"), "zum.RJ"},
        {d.s9, own("s9"), "zum.RJ"},
        {d.s12, rj("s12"), "zum.RJ"},
        {d.s13, rj("s13"), "zum.RJ"},
        {d.s17, rj("s17"), "zum.RJ"},
        {d.s20, rj("s20"), "zum.RJ"},
        {d.edgeDistSpacing, rj("s9"), "zum.RJ"},
        {d.farDistSpacing, rj("s9"), "zum.RJ"},
        {d.edgeStirrupSpacing, rj("s92"), "zum.RJ"},
        {d.farStirrupSpacing, rj("s92"), "zum.RJ"},
        {d.w9, gt("w9"), "zum.GT"},
        {d.w10, gt("w10"), "zum.GT"},
        {d.h4, gt("h4"), "zum.GT"},
    };
    for (const Named& n : needed)
        if (!(n.value > 0) || !std::isfinite(n.value))
            return platform::StrFormat("%s（%s）为 %.10g", n.label, n.file, n.value);
    // The right span's slabs must leave it a clear height under the box's outline.
    if (d.lr > 0 && !(d.h4r > 0)) return platform::StrFormat("右跨净高（结构数据）为 %.10g", d.h4r);
    const double angle = std::fabs(d.a1);
    if (!(angle > 0 && angle < 180))
        return platform::StrFormat("%s（zum.GT）为 %.10g", gt("a1"), d.a1);
    if (d.f2 != 0 && d.f2 != 1) return platform::StrFormat("刃角所在侧 f2（zum.GT）为 %d", d.f2);
    return {};
}

bool DrawingDataUsable(const CuttingEdgeDesign& d) { return UnusableDrawingData(d).empty(); }

}  // namespace zum::cutting_edge
