#pragma once
// CDrawGrp: the construction sheet of the working pit (工作坑) from which a box
// frame is jacked under the line: line plan, plan and section 1-1 of the slide
// plate, back beam and anchor beams, four reinforcement details, the bar and
// works quantity tables, notes, title block and frame, all written into
// output path + "_gzk.dxf" through the writer library pexdwg.
//
// The program builds one object on its stack, sets origin, scales and output
// path, writes the design values straight into the public members and calls
// DrawTable. Since the program writes the members directly, their order and
// types below are part of the interface between the two modules.
//
// Units: metres, kN, and radians for a1. Sheet coordinates are drawing
// units: x metres in a view of scale 1 are x * m_dXFactor1 units along x.
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "pit_drawing/plane.h"

// What the program links by name: constructor, destructor, scales, origin,
// output path, DrawTable and the public setters.
#define TOVIK_API __attribute__((visibility("default")))

class CDrawTable;

class CDrawGrp {
public:
    TOVIK_API CDrawGrp();
    TOVIK_API virtual ~CDrawGrp();

    TOVIK_API void SetScale1(double scale);
    TOVIK_API void SetScale2(double scale);
    TOVIK_API void SetOrgXY(double x, double y);
    // The output directory and project stem, shared by every object of the
    // process; a null pointer leaves it as it is.
    TOVIK_API static void SetFilePath(const char* path);
    TOVIK_API static void SetFilePath(std::string path);

    // Writes the whole sheet: 1 when it was written, 0 when not (the user
    // has been told why, except when the file cannot be created).
    TOVIK_API int DrawTable();
    // Lays the sheet out into the drawing that is open.
    TOVIK_API void mfvDrawTbl();

    // Setters of the design members, each in the member's unit except where
    // noted.
    TOVIK_API void Set_a1(double degrees);
    TOVIK_API void Set_a11(double radians);
    TOVIK_API void Set_h1(double value);
    TOVIK_API void Set_h2(double value);
    TOVIK_API void Set_h3(double value);
    TOVIK_API void Set_d1(double value);
    TOVIK_API void Set_w1(double value);
    TOVIK_API void Set_w2(double value);
    TOVIK_API void Set_w3(double value);
    TOVIK_API void Set_n1(int spans);          // at least 1
    TOVIK_API void Set_l1(double value);
    TOVIK_API void Set_l2(double value);
    TOVIK_API void Set_h4(double value);
    TOVIK_API void Set_d2(double value);
    TOVIK_API void Set_d3(double value);
    TOVIK_API void Set_d4(double value);
    TOVIK_API void Set_d5(double value);
    TOVIK_API void Set_w9(double value);
    TOVIK_API void Set_d6(double value);
    TOVIK_API void Set_d7(double value);
    TOVIK_API void Set_w10(double value);
    TOVIK_API void Set_d8(double value);
    TOVIK_API void Set_d9(double value);
    TOVIK_API void Set_f2(int side);          // 1 gives -1, anything else 1
    TOVIK_API void Set_w11(double value);
    TOVIK_API void Set_w12(double value);
    TOVIK_API void Set_t1(int type);          // 1 stays 1, anything else 2
    TOVIK_API void Set_t2(int type);          // 1 stays 1, anything else 2
    TOVIK_API void Set_y1(double value);
    TOVIK_API void Set_y2(double value);
    TOVIK_API void Set_b1(double value);
    TOVIK_API void Set_b2(double value);
    TOVIK_API void Set_m1(double value);
    TOVIK_API void Set_m2(double value);
    TOVIK_API void Set_f(double value);

    // ---- Members, in memory order ----
    double m_dN7Span;       // N7 bar fan of the triangle detail, for the bar table
    double m_dN8Span;       // N8 bar fan of the triangle detail, for the bar table
    double m_dSteelII;      // weight of the grade II (Φ16) bars, kg, for the works table
    double m_dSteelI;       // weight of the grade I (φ10) bars, kg, for the works table
    double m_dScale1;       // scale of line plan, plan, section and triangle detail
    double m_dScale2;       // scale of the other three details
    double m_dXFactor1, m_dYFactor1;   // drawing units per metre at scale 1
    double m_dXFactor2, m_dYFactor2;   // drawing units per metre at scale 2
    double m_dOrgX, m_dOrgY;           // sheet position of the line plan
    double m_dPtX[10], m_dPtY[10];     // vertex buffers of the short polylines

    double a1;    // skew of the box axis against the line, radians
    double h1;    // existing ground elevation
    double h2;    // rail-bottom elevation, left outer line
    double h3;    // rail-bottom elevation, right outer line
    double d1;    // right rail bottom to box top
    double w1;    // cutting-edge end: outer line centre to road-shoulder edge
    double w2;    // other end: outer line centre to road-shoulder edge
    double w3;    // between the left and right outer line centres
    int n1;       // number of spans
    double l1;    // side span
    double l2;    // middle span
    double h4;    // clear height
    double d2;    // top slab thickness
    double d3;    // bottom slab thickness
    double d4;    // side wall thickness
    double d5;    // middle wall thickness
    double w9;    // cantilever slab width, cutting-edge end
    double d6;    // cantilever slab end thickness, cutting-edge end
    double d7;    // cantilever slab root thickness, cutting-edge end
    double w10;   // cantilever slab width, other end
    double d8;    // cantilever slab end thickness, other end
    double d9;    // cantilever slab root thickness, other end
    int f2;       // cutting-edge side as a sign, -1 or 1: mirrors every view along x
    double w11;   // tail wall width, cutting-edge end
    double w12;   // tail wall width, other end
    int t1;       // back beam: 1 = 1.2 wide by 2.0 high, 2 = 0.7 by 1.4
    int t2;       // back pile: 2 = I-beam, otherwise rail
    double y1;    // back pile above the slide plate
    double y2;    // back pile below the slide plate
    double b1;    // pit top to embankment slope toe (carried, not drawn)
    double b2;    // tail wall edge to road-shoulder edge
    double m1;    // embankment slope 1:m1
    double m2;    // pit slope 1:m2
    double f;     // maximum jacking force, kN
    // Two unequal spans (n1 2): the right span and its side wall; l1 and d4
    // are then the left span's. 0 for every other box: the spans are equal.
    double lr = 0;
    double d4r = 0;
    // The tail wall beside the right wall at the cutting edge, d4r over the
    // tangent as w11 is d4's; read only with two unequal spans.
    double w11r = 0;

protected:
    // ---- Quantities shared by the views and tables (metres, counts) ----
    double mfdCalcDbWidth() const;                                  // slide-plate width W
    double RightWall() const;                                       // d4r with two unequal spans, else d4
    double RightTail() const;                                       // w11r with two unequal spans, else w11
    double mfdCalcDbLong() const;                                   // slide-plate length L
    int mfnCalcHlNum(double& lastBay, double& secondLastBay) const; // transverse anchor beams N
    int mfnCalcZlNum() const;                                       // longitudinal anchor beams M
    double mfdCalcZlJj(int gaps) const;                             // their clear spacing
    double mfdCalcDch() const;                                      // jacking stroke
    void mfvCalcDmFrm(double& o1, double& o2, double& o3) const;    // section extents
    void mfvGetHblWH(double& width, double& height) const;          // back-beam section
    // The N - 1 clear bays between the transverse beams, front to rear.
    std::vector<double> mfvCalcHlBays() const;
    // Each span's share of the plate width, from the plan's bottom edge (the
    // right wall's side) up: the middle walls' axes divide the plate, and
    // each side span also takes its wall and the metre beyond it. Equal
    // spans share W / n1 each.
    std::vector<double> mfvSpanShares() const;
    // Whether the skew leaves a triangular corner block at a span's share w
    // of the plate: its leg along the axis, w / |tan a1|, must hold the first
    // N7 bar 0.05 from the right-angle corner. A square crossing has none.
    bool mfbHasCornerBlock(double share) const;
    // The same for the widest share, the one the detail draws.
    bool mfbHasCornerBlock() const;
    // The back-beam pieces of one width at a time, from the bottom edge up:
    // the width (a span's share) and how many pieces have it.
    std::vector<std::pair<double, int>> mfvBeamPieces() const;

    // ---- Sheet: frame, title block, notes ----
    void mfvDrawFrame(double right, double bottom, double left, double top);
    void mfvDrawFd(double right, double bottom);
    void mfvDrawFuZh(double x, double y);
    void mfvGetCurTime(int& year, int& month, int& day) const;

    // ---- Annotation and symbols ----
    // Linear dimension, form A: the distance P1P2 in centimetres.
    void DimD(double x1, double y1, double x2, double y2, double angle, double factor, double offset,
              const char* text, int side, int p = 1, int q = 1);
    // Form B, whose normal follows the cutting-edge side.
    void DimD(double x1, double y1, double x2, double y2, double angle, double factor, double offset, int side,
              const char* text, int p = 1, int q = 1);
    void DimD(double x, double y, double length, double angle, double factor, double offset, int side,
              const char* text, int p = 1, int q = 1);
    void DimD(double x, double y, double length, double angle, double factor, double offset, const char* text,
              int side, int p = 1, int q = 1);
    // A run of form-A dimensions from point to point, in order. The values
    // add up to the run's whole length as an overall dimension of it prints
    // that length: the chain rule (core/sheet_kit/chain_values.h) shares
    // them out.
    void DimChain(const std::vector<std::pair<double, double>>& points, double angle, double factor, double offset,
                  int side, int p = 1, int q = 1);
    // The values the chain rule prints for the pieces between the points,
    // in order, each measured as a dimension of the factor given measures it.
    static std::vector<double> ChainPrinted(const std::vector<std::pair<double, double>>& points, double factor);
    // The labelled leader.
    void DimT(double x, double y, double angle, double length, const char* text, int tick, int count = 1,
              double spacing = 0, int check = 0);
    // A 25-unit leader with its text written along it.
    void DimT(double x, double y, double angle, const char* text, int side, int colour, const char* layer);
    // One label for several bars: the leader from the first, and a line
    // from its end to each further bar (type 1) or a tick at every bar
    // (type 2).
    void DimT(const double* xs, const double* ys, int n, double angle, double length, const char* text, int type,
              int check = 0);
    // Where the labelled leader of DimT (its first line) puts its label: the
    // label's line from left to right at the height of the leader's end;
    // the text stands on it.
    struct LabelSpan {
        double left, right, line;
    };
    LabelSpan LeaderLabel(double x, double y, double angle, double length, const char* text, int check) const;
    // The side of the leader's end a label lies on, for a leader at angle
    // (as drawn) that was asked for at passed.
    int LabelSide(double angle, double passed) const;
    // The labelled leader over a row of n bars; check as DimT takes it.
    void DimT2(double x, double y, double angle, double length, const char* text, int n, double spacing,
               int count = 1, int check = 1);
    void DimA(double x, double y, double radius, double from, double to, int colour, const char* layer);
    void mfvDrawTitle(double x, double y, const char* text);
    void mfvDrawGcTxt(double x, double y, double elevation, const char* label);
    void mfvDrawDmSy(double x, double y, int direction);
    // The box of the digit of the section mark mfvDrawDmSy(x, y, direction)
    // writes, as CAD lays it out: left, bottom, right, top.
    void DmSyDigitBox(double x, double y, int direction, double box[4]) const;
    // Whether a dimension line of the plans drawn so far runs through the
    // box (left, bottom, right, top).
    static bool PlanDimensionCrosses(const double box[4]);
    // ---- The sheet laid out before it is written ----
    // DrawTable draws the sheet twice: first laid out, writing nothing,
    // then written. While it is written the lines and texts of the layout
    // are known: a value or label placed later keeps clear of lines drawn
    // after it.
    using TextBox = zum::pit_drawing::plane::TextBox;
    static TextBox CentredTextBox(double x, double y, double angle, double width, double height);
    // Whether the sheet is being written after its layout.
    static bool SheetLaidOut();
    // Whether a line of the layout other than a dimension's runs into the
    // box further than inset (a negative inset: comes within -inset of it).
    static bool LaidOutLineMeets(const TextBox& box, double inset);
    // Whether a line of the layout other than a dimension's runs along the
    // segment from a to b: within some 6 degrees of its direction, and
    // coming closer than within to it somewhere on a stretch of at least
    // over that the two share.
    static bool LaidOutLineRunsAlong(zum::pit_drawing::plane::Point a, zum::pit_drawing::plane::Point b,
                                     double within, double over);
    // Whether the box keeps margin clear of the layout's texts (the one
    // laid out at own left out) and of its dimension lines.
    // ownCovers: own is the box of several texts (a name written character
    // by character), each laid out within it and left out.
    static bool ClearOfLaidOutMarks(const TextBox& box, const TextBox& own, double margin, bool ownCovers = false);
    // Whether the segment runs into a text of the layout further than
    // inset (the one laid out at own left out).
    static bool LaidOutTextMeets(zum::pit_drawing::plane::Point a, zum::pit_drawing::plane::Point b,
                                 const TextBox& own, double inset);
    // The same, or into a text written so far (a value moved off its
    // laid-out place among them).
    static bool TextMeets(zum::pit_drawing::plane::Point a, zum::pit_drawing::plane::Point b, const TextBox& own,
                          double inset);
    // Whether the box comes within margin of a text written so far.
    static bool WrittenTextMeets(const TextBox& box, double margin);
    // Whether a labelled leader (DimT with a tick, one line of text) keeps
    // clear of the layout: no line of it through its text, no text of it
    // under its leader or label line. own: where the label was laid out.
    // check as DimT takes it.
    bool LeaderLabelClear(double x, double y, double angle, double length, const char* text, int check,
                          const TextBox& own) const;
    // The box of that label's text as DimT writes it.
    TextBox LeaderLabelBox(double x, double y, double angle, double length, const char* text, int check) const;
    void mfvDrawPdSy(double x, double y, int n, int side, double direction, double ratio);
    // How far along a slope mark of n ticks its ratio stands from the mark's
    // start (the text's baseline; the text runs 3 high further along).
    static double SlopeMarkLabelAlong(int n);
    // The column of characters mfvDrawLnTxt writes one after another (mode
    // 1) about middle of a line at alpha, as one box.
    static TextBox LineTextColumnBox(zum::pit_drawing::plane::Point middle, double alpha, int side, double height,
                                     const std::string& text);
    // Where along a line of the given length from start a name written
    // character by character (mfvDrawLnTxt mode 1, 3.5 high) stands: at,
    // unless a line of the layout runs through it there; then the nearest
    // place on the line where it keeps clear of the layout's lines and
    // texts (at when there is none).
    double LineNameClearAlong(zum::pit_drawing::plane::Point start, double direction, double length, double at,
                              int side, const char* text) const;
    void mfvDrawLnTxt(double x1, double y1, double x2, double y2, int side, double height, const char* text,
                      int colour, const char* layer, int mode);
    double mfdCalcLnAlf(double x1, double y1, double x2, double y2) const;
    void CheckAngle(double& angle) const;
    void mfvDrawPoint(double x, double y, double radius, int colour, const char* layer);
    void mfvDrawPoint(const double* xs, const double* ys, int n, double radius, int colour, const char* layer);
    void mfvDrawGjSy(double x, double y, double length, double hook);
    void mfvDrawGjSy(double x, double y, double length, double hook, const char* text1, const char* text2);
    void mfvDrawPowTxt(double x, double y, double height, const char* base, const char* exponent, int colour,
                       const char* layer);
    void mfvDrawTcSy(double x, double y, int n, int colour, const char* layer);
    void mfvDrawZhx(double x1, double y1, double x2, double y2, int side, int colour, const char* layer);
    void mfvDrawZhx(double x1, double y1, double x2, double y2, double size, double angle, int colour,
                    const char* layer);
    void mfvDrawHookSteel(int n, const double* xs, const double* ys, double radius, double tail1, double tail2,
                          int colour, const char* layer);
    void mfvDrawQdLine(double x1, double y1, double x2, double y2, double angle, double length, double gap,
                       double offset, const char* layer, int colour, int bend);
    void mfvDrawFrame(double x, double y, double length, double width, double angle, const char* layer, int colour,
                      double& cornerX, double& cornerY);
    void mfvDrawGz(double x, double y, const char* layer, int colour);
    int mfnTrimData(double* values, int& n) const;
    void mfvSwap(double& a, double& b) const;

    // ---- Line plan ----
    void mfvDrawXL(double x0, double y0, double& xA, double& yA);
    void mfvDrawXL(double x0, double y0, double spacing, double length, double direction, int colour,
                   const char* layer, int marks);
    double mfdGetXlBzOff() const;

    // ---- Plan of slide plate, back beam and anchor beams ----
    void mfvDrawPm(double x, double y, double& xEnd, double& yEnd);
    void mfvDrawMl(double x, double y, double direction);
    void mfvDrawHbl(double x, double y, double step, double spanWidth, double beamWidth, int span, const char* layer,
                    int colour, double& nextX, double& nextY);
    void mfvDrawHbl2(double x, double y, double step, double spanWidth, double beamWidth, int span,
                     const char* layer, int colour, double& nextX, double& nextY);
    void mfvDrawHbz(double x, double y, double length, int kind, const char* layer, int colour);
    void mfvDrawDxd(double x, double y, int labelSide);
    // The labels "横梁" and "纵梁" of the anchor beams, from the places
    // given on their beams, or where a line of the plan runs through one,
    // from the nearest place on its beam in the cells given (their start
    // points by column and row) that keeps it clear; written in the order
    // given.
    void PlaceBeamLabels(zum::pit_drawing::plane::Point transverse, double transverseAngle,
                         zum::pit_drawing::plane::Point longitudinal,
                         const std::vector<std::vector<zum::pit_drawing::plane::Point>>& cells,
                         const std::vector<double>& bays, double clear, size_t column, bool longitudinalFirst);
    // The dimension line of each back-beam piece's height, as the pieces
    // are drawn: the walls' section mark keeps clear of them.
    struct BeamChain {
        double x, bottom, top;
    };
    std::vector<BeamChain> m_beamChains;
    // Where the back beam's staircase with its dimensions begins, seen from
    // the plate's front, once the plan has drawn it: the plan's chains of
    // heights (the cells', the box walls') stand before it, clear of its
    // pieces' dimensions.
    bool m_stairDrawn = false;
    double m_stairFront = 0;
    double ChainBeforeStair(double x) const;
    // Where the box walls' chain of heights stands, for walls drawn from
    // (x, y) in the direction given (mfvDrawMl).
    double WallsChainX(double x, double y, double direction) const;
    // Where the plan's chain of the cells' heights stands, worked out before
    // the box walls are drawn, whose section marks keep clear of it.
    double m_cellsChainX = HUGE_VAL;
    // How far the box walls' and the cells' chains of heights stand aside
    // from where they are worked out. Near a square crossing a chain may
    // run up the narrow strip of a transverse beam between two columns of
    // cells, whose sides lean into its values on both sides along their
    // whole length: where the layout finds a value of a chain with a line
    // of the sheet through it and no clear place near it, the sheet is
    // laid out again with that chain moved aside until its values stand
    // clear (MoveChainsClear).
    double m_wallsChainShift = 0;
    double m_cellsChainShift = 0;
    // A dimension's value as it is laid out: its home, its angle and width,
    // and its dimension line.
    struct LaidOutValue {
        zum::pit_drawing::plane::Point at;
        double angle, width;
        zum::pit_drawing::plane::Point start, end;
    };
    // While set, WriteDimension keeps there every value it lays out over or
    // beside its piece.
    std::vector<LaidOutValue>* m_keptValues = nullptr;
    // The values of the walls' and the cells' chains of heights, as the
    // plan last laid them out.
    std::vector<LaidOutValue> m_wallsChainValues, m_cellsChainValues;
    // Whether every value given stands clear of the layout's lines where it
    // is laid out, has a clear place near it (ValuePlaceClear) or, left
    // where it is laid out, has no line run into it further than a reader
    // allows (0.15 of its height); wide: every value stands clear or has a
    // clear place, no line comes even into the edge of one that stays
    // where it is laid out, and none runs close along a value's dimension
    // line, where the two would read as one.
    static bool ValuesClearOfLines(const std::vector<LaidOutValue>& values, bool wide = false);
    // Lays the sheet out (mfvDrawTbl, writing nothing) again with either
    // chain of heights moved aside, half a unit at a time, the nearer
    // place first, until each chain's values stand clear of the lines,
    // where the layout just made has a chain whose values do not; a chain
    // with no clear place within kMostChainShift stays where it was.
    void MoveChainsClear();

    // ---- Section 1-1 ----
    void mfvDrawDm(double x, double y, double& outX, double& outY);
    void mfvDrawDmFrame(double x, double y, double& frontX, double& frontY, const char* layer, int colour);
    void mfvDrawDmHb(double x, double y, double& chainEndX, double& chainEndY);

    // ---- Reinforcement details ----
    void mfvDrawHbPj(double x, double y, double& outX, double& outY);
    void mfvDrawHbJm(double x, double y, double& outX, double& outY);
    void mfvDrawMlPj(double x, double y, double& outX, double& outY);
    void mfvDrawDmPj(double x, double y, double& outX, double& outY);

    // ---- Tables ----
    void mfvDrawTblGj(double x, double y, const char* layer, double textHeight);
    void mfvDrawTblGj_Head(CDrawTable& table);
    void mfvDrawTblGj_Content(CDrawTable& table);
    void mfvDrawTblGch(double x, double y, const char* layer, double textHeight);
    void mfvDrawTblGch_Head(CDrawTable& table);
    void mfvDrawTblGch_Content(CDrawTable& table);

private:
    // The pair of outer lines with each line's name and "××" label placed
    // clear of the place along it (cross1, cross2 from each line's start)
    // where the chain of widths crosses it; a place off the line leaves
    // them where they always stand.
    void DrawTrackPair(double x0, double y0, double spacing, double length, double direction, int colour,
                       const char* layer, int marks, double cross1, double cross2);
    // A polyline through the first n points of m_dPtX, m_dPtY.
    void WriteBuffer(int n, int closed, double width, const char* layer, int colour);
    // A two-point polyline.
    void Segment(double x1, double y1, double x2, double y2, const char* layer, int colour, double width = 0);
    // What both forms of DimD draw: extension lines, dimension line, ticks
    // and the value, with the text moved by -textShift along the normal and,
    // for a short distance, by shortShift across it. The value is the
    // distance measured, or printed where that is given (not below 0). A
    // finite textAlong places the value that far from the middle of the
    // dimension line, across the normal, whatever the distance.
    void WriteDimension(double x1, double y1, double x2, double y2, double angle, double factor, double offset,
                        const char* text, double normal, double textShift, double shortShift,
                        double printed = -1, double textAlong = HUGE_VAL);
    // How wide a dimension's value runs on the sheet.
    static double DimTextWidth(const std::string& text);
    // How wide a level mark's text (its two blanks and the level) runs.
    static double LevelTextWidth(double elevation);
    // Where a value of the given width centred at `at`, along the
    // dimension line from start to end at angle, stands clear of the
    // sheet's lines: `at` where none runs through it, where no place near
    // is clear, or where the sheet is not laid out yet.
    static zum::pit_drawing::plane::Point ValueClearOfLines(zum::pit_drawing::plane::Point at, double angle,
                                                            double width, zum::pit_drawing::plane::Point start,
                                                            zum::pit_drawing::plane::Point end);
    // The same, telling whether the value stands clear at `at` or has a
    // clear place near it (given in place); false leaves place at `at`.
    static bool ValuePlaceClear(zum::pit_drawing::plane::Point at, double angle, double width,
                                zum::pit_drawing::plane::Point start, zum::pit_drawing::plane::Point end,
                                zum::pit_drawing::plane::Point& place);
    // Form A printing the given value (below 0: the distance measured).
    void DimFormA(double x1, double y1, double x2, double y2, double angle, double factor, double offset,
                  const char* text, int side, int p, int q, double printed);
};
