#pragma once
// The general arrangement sheet, 1:100: section 1-1 along the road, the
// entrance elevation, the half plan and the half box cross-section, with the
// main quantity table, its notes, two frames and the title block.
//
// The generator works on its own copy of the members (centimetres, see
// SheetData) and changes some of them while it draws, as the later views
// expect: without jacking (f1 = 0) section 1-1 drops
// the cantilever slabs and tail walls (w9 to w12 become 0), and the half plan
// exchanges the two ends' values when it draws the cutting edge at the other
// end (w1/w2, w9/w10, w11/w12). The quantities are computed from the data as
// entered, so that they do not depend on the end that carries the cutting
// edge.
//
// Every entity goes through the DxfEntryPoints table given, bound to zumwg.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/dxf_entry_points.h"
#include "core/sheet_kit/drawn_marks.h"
#include "general_drawing/general_drawing_data.h"

namespace zum::general_drawing {

struct Point {
    double x, y;
};
using Points = std::vector<Point>;

// The box a text takes on the sheet: the start of its baseline, its
// direction, its width and height.
struct LabelBox {
    Point corner;
    double angleDeg, width, height;
};

// One value per row of the jacking variant of the main quantity table;
// the rows the program cannot compute stay 0.
using Quantities = std::array<double, 28>;

// Layers of the sheet.
extern const char* const kSectionLayer;        // section 1-1
extern const char* const kHiddenLayer;         // hidden lines of section 1-1 and the elevation
extern const char* const kElevationLayer;
extern const char* const kHalfPlanLayer;
extern const char* const kTrackLineLayer;      // the track centre lines of the half plan
extern const char* const kCrossSectionLayer;
extern const char* const kQuantityLayer;
extern const char* const kTitleLayer;

class GeneralDrawing : public SheetData {
public:
    GeneralDrawing(const SheetData& data, const DxfEntryPoints& dxf);

    // The four views, the frames, the quantity table and the title block.
    void DrawSheet();
    // The four views as the layout places them; returns their right end,
    // from which the quantity table and the title block are placed. The
    // views change members as they draw (see above).
    double DrawViews();

    // View groups and their pieces. x, y is the anchor in paper units; each
    // piece starts from the anchor the one before it left. The groups draw
    // Left, Box, Right when a1 <= 0 and Right, Box, Left when a1 > 0; the
    // piece drawn first lies left of the box.
    void DrawSection11(double& x, double& y);
    void DrawSection11Left(double& x, double& y);
    void DrawSection11Box(double& x, double& y);
    void DrawSection11Right(double& x, double& y);
    void DrawEntranceElevation(double& x, double& y);
    void DrawEntranceElevationLeft(double& x, double& y);
    void DrawEntranceElevationBox(double& x, double& y);
    void DrawEntranceElevationRight(double& x, double& y);
    void DrawHalfPlan(double& x, double& y);
    void DrawHalfPlanLeft(double& x, double& y);
    void DrawHalfPlanBox(double& x, double& y);
    void DrawHalfPlanRight(double& x, double& y);
    // Leaves the anchor unchanged.
    void DrawHalfCrossSection(double& x, double& y);

    // Concrete volumes, surfaces and earthworks in metres (m3, m2), from the
    // members as they stand (DrawSheet hands it the data as entered).
    Quantities ComputeQuantities() const;
    // The main quantity table with its upper left corner at (x, y), and the notes.
    void DrawQuantityTableJacked(double x, double y, const Quantities& q);
    void DrawQuantityTable(double x, double y, const Quantities& q);
    // The title block, its lower right corner at (x, y).
    void DrawTitleBlock(double x, double y);

    // The box's width across it as the sheet prints it, one figure for one
    // width in every view. The half cross-section's chain at mid-height runs
    // from the left outer face to the right one, its left half across the
    // skew (stretched by 1 / sin a1), its right half square to the box; each
    // half adds up to its own half-width dimension. With equal spans that
    // dimension prints the whole width over a "2", so each half is rounded
    // once and the width printed is twice it: a half of 1449 prints "2898"
    // whatever the odd centimetre of the width. The entrance elevation
    // prints the square width by the same figure and its chain adds up to
    // it; the half plan's chain across the box prints the square half's
    // values.
    struct AcrossWidths {
        // The chain's pieces left to right as the members measure them
        // square to the box (the left half's are drawn stretched), what each
        // prints, and the first piece of the right half.
        std::vector<double> members, values;
        size_t centre = 0;
        // What the halves add up to: the half widths across the skew and
        // square to the box (two unequal spans: the left span's half across
        // the skew, the right span's half square to the box, each printed
        // as it stands).
        double leftHalf = 0, rightHalf = 0;
    };
    AcrossWidths AcrossWidthValues() const;
    // The values of the square half's pieces from the centre line outwards
    // (the half cross-section's right half, the half plan's chain across
    // the box). Equal spans only.
    std::vector<double> SquareHalfValues() const;

private:
    struct TableRow;
    struct ChainPiece {
        double length;
        bool drawn;
    };
    // One piece of a run of dimensions: its paper length and the value it
    // prints (a piece not drawn leaves a gap).
    struct RunPiece {
        double length, value;
        bool drawn;
    };

    void Pline(const Points& points, bool closed, const char* layer, int colour);
    void Line(Point a, Point b, const char* layer, int colour);
    void Text(Point at, double height, double rotation, const std::string& text, int justification,
              const char* layer, int colour);
    // A dimension of the given paper length printing value, size 0.2. A
    // value that fits its piece and has a line of the views through it where
    // the writer centres it, or stands on a shaded member there, stands where
    // ClearPlaceAlong finds, else is held back (HoldValue).
    void Dimension(Point start, double angleDeg, double length, double value);
    // The same dimension with its value beside the piece instead of over it:
    // beyond its end (side 1) or before its start (side -1), on the
    // dimension line drawn on under it, as a value that does not fit
    // between the ticks is written; out units further from the piece than
    // usual where given; with across, on the other side of the dimension
    // line, the text the same way up.
    void DimensionBeside(Point start, double angleDeg, double length, double value, int side, double out = 0,
                         bool across = false);
    // The same dimension with its value over the piece centred at along
    // from its start instead of where the writer centres it.
    void DimensionValueAt(Point start, double angleDeg, double length, double value, double along);
    // Where along its line, from its start, a value that fits its piece is
    // centred: where the writer centres it (u), unless a line of the views
    // (m_plannedViews) runs through it there or it stands on a shaded member
    // (m_plannedShaded), whose hatching would run through it; then the
    // nearest place between the ticks that no such line runs through, out of
    // the shaded members, clear of the labels and dimension lines written so
    // far and of those the dry run drew; none where there is none (a slab's
    // thickness across it then stands beside it).
    std::optional<double> ClearPlaceAlong(Point start, double angleDeg, double length, double value, double u) const;
    // Whether a value's box moved from its place own keeps clear of the
    // texts and dimension lines the dry run drew, its own text at own left
    // out.
    bool ClearOfPlannedMarks(const LabelBox& box, const LabelBox& own) const;
    // The same of the texts the dry run drew alone.
    bool ClearOfPlannedTexts(const LabelBox& box, const LabelBox& own) const;
    // Whether a line of the views the dry run drew runs into a label's box
    // (further than along an edge of it: inset), or, with shaded, the box
    // reaches into a shaded member.
    bool StruckByViews(const LabelBox& box, bool shaded) const;
    bool StruckByViews(const LabelBox& box, bool shaded, double inset) const;
    // Keeps the lines of a dimension written (m_dimensionLines): the
    // extension lines at both ends and its line from `from` to `to` along it.
    void KeepDimensionLines(Point start, double angleDeg, double length, double from, double to);
    // Draws a dimension without its value: the extension lines and ticks at
    // both ends and the line between them.
    void DimensionLinesOnly(Point start, double angleDeg, double length);
    // Pieces laid end to end from start along one direction. A value too
    // wide for its piece, or one that fits it with no place along it that no
    // line of the views runs through (ClearPlaceAlong), goes beside it: into
    // the next or the previous piece where that has room beside its own
    // value, else beyond the end
    // of the run where the run may be passed there (before: before its
    // first piece, after: beyond its last), else over its piece. Where the
    // view knows of labels or lines outside the run, clear tells whether a
    // value's box (its corner, turned by the angle, its width and height)
    // keeps clear of them: a value beside its piece then takes the side
    // that does. A value beside its piece that a line of the views would
    // run through, or that would stand on a shaded member, stands further
    // out, a unit at a time while the run has room.
    using ClearOfView = std::function<bool(Point corner, double angleDeg, double width, double height)>;
    void DimensionRun(Point start, double angleDeg, const std::vector<RunPiece>& pieces, bool before = true,
                      bool after = true, const ClearOfView& clear = nullptr);
    void Shade(Points points, double spacing, double angleDeg);

    // A horizontal dimension between two paper x, drawn from the left one,
    // printing its length in centimetres.
    void HorizontalDim(double xa, double xb, double y);
    // Chains laid end to end in centimetres, each piece advancing by its
    // absolute length and printing it. Horizontally in a frame whose paper
    // x is x0 + sigma * v * s, written from the left end on paper (so a frame
    // running leftwards writes them in reverse); vertically upwards from y.
    void HorizontalChain(double x0, double sigma, double y, double v, const std::vector<ChainPiece>& pieces);
    // after false keeps a value that does not fit its piece from going
    // beyond the chain's upper end.
    void VerticalChain(double x, double y, const std::vector<ChainPiece>& pieces, bool after = true,
                       const ClearOfView& clear = nullptr);
    // The dash pattern of a centre line, downwards from top (paper) while
    // the length drawn stays below bound (centimetres).
    void CentreLinePattern(double x, double top, double bound, const char* layer);

    // One retaining wall of the half plan: its plan origin at paper (xw, yw),
    // running rightwards (sigma 1) or leftwards (-1); the front wall square to
    // the box or following the skew.
    void DrawHalfPlanWall(double xw, double yw, double sigma, bool squareFront);
    // How far that wall's foundation reaches along the box from its joint
    // end; its dimensions stand 100 (square front) or 150 beyond.
    double HalfPlanWallLength(bool squareFront) const;
    // The box of the half plan, drawn a piece at a time by DrawHalfPlanBox.
    class HalfPlanBox;

    // Keeps the box of a text written at `at` with the given justification
    // (0 left, 1 centred, 2 right), which a value placed later keeps clear of.
    void KeepLabel(Point at, double rotationDeg, double width, double height, int justification);
    // A dimension whose value does not fit between its ticks: its lines are
    // drawn at once and its value held back (beside its start only where
    // before, beyond its end only where after) until the outermost view
    // drawing returns, when every label and line of the views is known.
    struct HeldValue {
        Point start;
        double angleDeg, length, value;
        bool before, after;
    };
    void HoldValue(Point start, double angleDeg, double length, double value, bool before, bool after);
    // Writes each value held back where it reads clear of every label and
    // line written: beside its piece beyond either extension line, where no
    // other dimension runs on along the line there, else lifted over its
    // piece past the ends of the extension lines on a short leader, on the
    // side of its line it is read from or else on the other, else lifted
    // there to one side of its leader, else over its piece as the writer
    // would place it. A place no line of the views runs through (one along
    // an edge of its box, as under a text on its leader, is passed) and out
    // of the shaded areas goes before one clear of the labels and dimension
    // lines only.
    void PlaceHeldValues();
    // Held values are placed when the outermost of these scopes ends: one
    // stands in each view drawing a caller may call.
    class ViewScope;

    void DrawTable(double x, double y, const std::vector<TableRow>& rows, const std::vector<int>& groupRules,
                   const Quantities& q);

    const DxfEntryPoints& m_dxf;
    // The extension lines and dimension lines of the dimensions written so
    // far, which a later value keeps clear of.
    std::vector<std::pair<Point, Point>> m_dimensionLines;
    // The lines of the views written so far (outlines, hidden and centre
    // lines), which a value held back keeps from running through.
    std::vector<std::pair<Point, Point>> m_viewLines;
    // The outlines of the shaded areas written so far.
    std::vector<Points> m_shaded;
    // The lines and shaded areas of all the views, and the texts and
    // dimension lines, as a dry run of DrawViews writing nothing draws them
    // (empty where a view is drawn on its own, and in the dry run itself).
    // The views' lines and texts, the dimension lines and the shaded areas.
    zum::core::DrawnMarks m_plannedViews;
    zum::core::DrawnMarks m_plannedDimensions;
    std::vector<Points> m_plannedShaded;
    bool m_dryRun = false;
    // The texts written so far, the values held back and how deep the view
    // drawings in progress are nested.
    std::vector<LabelBox> m_labels;
    std::vector<HeldValue> m_held;
    int m_viewDepth = 0;
};

class GeneralDrawing::ViewScope {
public:
    explicit ViewScope(GeneralDrawing& g) : m_g(g) { ++m_g.m_viewDepth; }
    ~ViewScope() {
        if (--m_g.m_viewDepth == 0) m_g.PlaceHeldValues();
    }
    ViewScope(const ViewScope&) = delete;
    ViewScope& operator=(const ViewScope&) = delete;

private:
    GeneralDrawing& m_g;
};

}  // namespace zum::general_drawing
