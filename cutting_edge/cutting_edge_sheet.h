#pragma once
// The cutting-edge reinforcement sheet: section I-I and the plan in the top
// row; sections II-II, IV-IV, III-III and V-V below; the frames, the title
// block with the notes and the bar quantity table. Drawn at 1:50 in paper
// millimetres into the drawing its writer table has open.
//
// Each view takes the sheet origin (x, y) by reference, draws from it and
// may move it; the next view starts from what it leaves. Within a section,
// a point (u, v) is u, v millimetres of the structure from the section's
// reference point, v = 0 on top of the top slab; a right-hand cutting edge
// (f2 = 1) draws the mirror image about u = 0, where the sections say so.
#include <utility>
#include <vector>

#include "cutting_edge/bar_marks.h"
#include "cutting_edge/cutting_edge_design.h"
#include "cutting_edge/sheet_writer.h"

namespace zum::cutting_edge {

struct CuttingEndTop;
struct FirstPlan;
class PlanPen;
struct PlanClearance;
struct SectionClearance;

class CuttingEdgeSheet {
public:
    CuttingEdgeSheet(const CuttingEdgeDesign& design, const DxfEntryPoints& dxf) : d(design), w(dxf) {}
    // A sheet that takes down what it would write in trial and writes nothing.
    CuttingEdgeSheet(const CuttingEdgeDesign& design, const DxfEntryPoints& dxf, SheetTrial* trial)
        : d(design), w(dxf, trial) {}

    // The whole sheet, between the writer's open and close.
    void DrawSheet();
    // Section I-I, the plan and sections II-II to V-V as the layout places
    // them; returns the sheet origin's x that the last of them leaves, from
    // which the frames, the title block and the bar table are placed.
    double DrawViews();
    // Title block and notes; (x, y) is the block's bottom-right corner.
    void DrawTitleBlock(double x, double y);

    void DrawSection11(double& x, double& y, const BarMarks& marks);
    void DrawSection22(double& x, double& y, const BarMarks& marks);
    void DrawSection33(double& x, double& y, const BarMarks& marks);
    void DrawSection44(double& x, double& y, const BarMarks& marks);
    void DrawSection55(double& x, double& y, const BarMarks& marks);

    // The plan: one of four drawings by the sign of the angle and the side.
    void DrawPlan(double& x, double& y, const BarMarks& marks);
    void DrawPlanSkewPosRight(double& x, double& y, const BarMarks& marks);
    void DrawPlanSkewNegLeft(double& x, double& y, const BarMarks& marks);
    void DrawPlanSkewPosLeft(double& x, double& y, const BarMarks& marks);
    void DrawPlanSkewNegRight(double& x, double& y, const BarMarks& marks);
    // How much higher than y a plan drawn reflected stands, to keep the
    // dimensions below its lower wall inside the frame.
    double RaiseOfReflectedPlan(double y) const;

    // The bar quantity table; (x0, y0) is the left end of the body's top edge.
    void DrawBarTable(double x0, double y0);

private:
    // The views as DrawViews places them, the values beside the sections'
    // chains set where the layout gives them.
    double DrawViewsInPlace(const BarMarks& marks);
    // The plan as DrawPlan places it, its labels where they are meant to stand.
    void DrawPlanArrangement(double& x, double& y, const BarMarks& marks);
    // The section IV-IV or, mirrored, V-V: a side wall with slab stubs.
    void DrawWallCrossSection(double refX, double refY, bool mirror, bool fiveFive, const BarMarks& marks);
    // The plan; mirror draws to the left of the origin, with the
    // differences of the mirrored drawing; reflect writes it reflected in
    // the box's centre line (the mirror bridge with its cutting edge at the
    // same end).
    void DrawPlanFirstArrangement(double& x, double& y, const BarMarks& marks, bool mirror, bool reflect);
    // Its working values, the pen its parts draw with, and its parts, in order.
    FirstPlan LayOutFirstPlan(double x, double y, bool mirror, bool reflect) const;
    PlanPen PlanPenOf(const FirstPlan& g) const;
    void DrawFirstPlanOtherEnd(const FirstPlan& g, const BarMarks& marks);
    void DrawFirstPlanMiddle(const FirstPlan& g, const BarMarks& marks);
    // The distribution bars N213/N214 of this end's slab that the plan
    // draws (the first two and the last two), and how many the slab has.
    int SlabDistributionBarCount(const FirstPlan& g) const;
    std::vector<std::pair<Pt, Pt>> SlabDistributionBars(const FirstPlan& g) const;
    void DrawFirstPlanCuttingEndTop(const FirstPlan& g, const BarMarks& marks);
    // The steps of the cutting-edge end's upper side and what they share.
    CuttingEndTop LayOutCuttingEndTop(const FirstPlan& g, const BarMarks& marks) const;
    void DrawCuttingEndOutline(const FirstPlan& g, const CuttingEndTop& t, const BarMarks& marks);
    void DrawCuttingEndMainBars(const FirstPlan& g, const CuttingEndTop& t, const BarMarks& marks);
    void DrawCuttingEndFaceDimensions(const FirstPlan& g, const CuttingEndTop& t);
    void DrawCuttingEndSlabBars(const FirstPlan& g, const CuttingEndTop& t, const BarMarks& marks);
    // The distribution bars of the cutting-edge end's slab that the plan
    // draws: three at its outer end, then three at the face.
    std::vector<std::pair<Pt, Pt>> CuttingEndSlabBars(const FirstPlan& g, const CuttingEndTop& t) const;
    void DrawFirstPlanCuttingEndBottom(const FirstPlan& g, const BarMarks& marks);

    // Contents of the bar table.
    void DrawBarSketch1(double x, double y, double straightLength, double diameter);
    void DrawBarSketch2(double x, double y, int shapeVariant, double straightLength, double diameter);
    void DrawBarSketch3(double x, double y, int shapeVariant, double straightLength, double diameter);
    void DrawBarSketch4(double x, double y, int shapeVariant, double straightLength, double diameter);
    void DrawBarSketch5(double x, double y, int shapeVariant, double straightLength, double diameter);
    void DrawLengthCell(double x, double y, int i, const BarMarks& marks);
    void DrawNumberCells(double x, double y, int i, const BarQuantities& quantities);

    const CuttingEdgeDesign& d;
    SheetWriter w;
    // While the plan is written: its trial, by which struck labels move.
    PlanClearance* m_planClearance = nullptr;
    // While the views are written: their trial, by which the values set
    // beside the sections' chains keep clear.
    SectionClearance* m_sectionClearance = nullptr;
};

}  // namespace zum::cutting_edge
