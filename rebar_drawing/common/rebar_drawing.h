#pragma once
// The reinforcement drawing of a box frame: one object per drawing command.
// The document builds it on the project base path, DrawRebarStructure loads
// the structure data and the rebar design, and the generator of the span
// count writes the longitudinal-bar layout drawing (skew frames whose slab
// distribution bars are laid square to the frame, code "ZH") and the
// structure drawing into the project folder, each from its open to its close.
//
// Every step of every generator is an operation of this class and works on
// its members: the project data, the rebar design, the bar schedule, the
// drawing state of the primitives and the results one step leaves for the
// next. Steps also hand values on through small ".NST" files in the project
// folder (span count + key + ".NST"). Several steps change project members
// in place (the skew angle in radians, the spacing along the skew, the
// bottom boss copied over the middle haunch); LoadDrawingData restores the
// file values, and most steps call it first.
//
// Lengths are millimetres of the structure; paper sizes are multiples of the
// drawing scale m_scale (k * m_scale is k millimetres on paper). Texts are
// UTF-8 here and reach the DXF writer as GBK.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text_file.h"
#include "rebar_drawing/common/bar_schedule.h"

struct OneSpanSection;

class CRebarDrawing {
public:
    explicit CRebarDrawing(std::string basePath);
    virtual ~CRebarDrawing();
    CRebarDrawing(const CRebarDrawing&) = delete;
    CRebarDrawing& operator=(const CRebarDrawing&) = delete;

    // ---- Project loading -------------------------------------------------
    // (Re)loads the structure file of the project's layout and the rebar
    // design files; a missing file leaves the members it would fill alone.
    void LoadDrawingData();
    // Sets the presence flag of the auxiliary bar named by the first three
    // characters of a line of the auxiliary-bar file ("G22" to "G55").
    void MarkAuxBars(std::string line);

    // ---- The command road ------------------------------------------------
    // Draws the reinforcement drawing(s) of the project at 1:scale.
    void DrawRebarStructure(double scale);
    void DrawSpan1();
    void DrawSpan2();
    void DrawSpan2U();
    void DrawSpan3();
    void DrawSpan4();
    // Opens span count + name + ".dxf" in the project folder and writes the
    // header, tables, layers and block libraries. False when the file is open
    // for entities, true when it could not be opened (the user was told).
    bool OpenDrawingDxf(std::string name);
    // Ends and closes the drawing; with noAsk 0 offers to open it.
    void CloseDrawingDxf(int noAsk, std::string name);

    // The steps of one generator in the order its driver runs them: the
    // longitudinal-bar layout step (its own file "zjt") and the steps of the
    // structure drawing ("pjt").
    using Step = void (CRebarDrawing::*)();
    struct SpanGenerator {
        Step longBarSketch;
        std::vector<Step> structureSteps;
    };
    void RunSpanGenerator(const SpanGenerator& generator);

    // ---- Built-in block libraries ----------------------------------------
    void BeginBlocksSection();
    void BeginEntitiesSection();
    void WritePjtBlocks1();
    void WritePjtBlocks1Long();
    void WritePjtBlocks2();
    void WritePjtBlocks2UnequalA();
    void WritePjtBlocks2UnequalB();
    void WritePjtBlocks3();
    void WritePjtBlocks4();
    void WriteT6Block();
    void WriteZXEBBlocks();
    void WriteZBRBlocks1();
    void WriteZBRBlocks2();
    void WriteZBRBlocks3();
    void WriteZBRBlocks4();
    void WriteZBDBlocks1();
    void WriteZBDBlocks2();
    void WriteZBDBlocks3();
    void WriteZBDBlocks4();

    // ---- Drawing primitives ------------------------------------------------
    // Appends one row to the schedule (rounding as the schedule keeps it).
    void AddBarRow(const std::string& mark, double d, const std::array<double, 12>& dims, double length,
                   double total, double count);
    // m_text (m_text2) as one left-aligned text at (m_x, m_y).
    void PutText();
    void PutText2();
    // A 45-degree dimension tick through (m_x, m_y): direction 1 rising.
    void DrawTick(int direction);
    // A polyline whose vertices carry m_bulges; clears the bulges after.
    void DrawArcPolyline(const double* xs, const double* ys, int n, int flag, double width, const char* layer,
                         int colour);
    // The title block in the lower right corner of a sheet whose right edge
    // is right; its anchor goes to (m_anchorX, m_anchorY).
    void DrawTitleBlock(double scale, double right);

    // ---- Single span ---------------------------------------------------------
    void DrawLongBarSketch1();
    void DrawBarRacks1();
    void CalcBars1();
    void DrawBarTable1();
    void DrawFrameBars1();
    void DrawSections1();
    void DrawNotes1();
    void DrawHaunchStirrups1();

    // ---- Helpers of the steps ------------------------------------------------
    // A LINE entity.
    void WriteLine(double x1, double y1, double x2, double y2, const char* layer, int colour);
    // A polyline through points (at most 30) kept in m_xs, m_ys.
    void WritePolyline(std::initializer_list<std::pair<double, double>> points, int flag, double width,
                       const char* layer, int colour);
    // m_text := text at (x, y) with the current height, rotation and layer.
    void TextAt(double x, double y, const std::string& text);
    void Text2At(double x, double y, const std::string& text);
    // A text written directly (not through m_text), width factor 0.8, left-aligned.
    void WriteText(double x, double y, double height, double rotation, const std::string& text,
                   const char* layer, int colour);
    // Inserts a library block at scale m_scale.
    void InsertBlock(const std::string& name, double x, double y, const char* layer);
    // The words of an auxiliary-bar file: at most m_auxLineCount of them, as
    // many as the file holds. False when the file is missing.
    bool ReadAuxBarList(const std::string& fileName, std::vector<std::string>& words);

    // ---- Identity and text files -------------------------------------------
    std::string m_basePath;
    std::string m_fileName;
    platform::TextFile m_file;

    // ---- Project data (millimetres, degrees) ------------------------------
    double m_scale = 0;
    double m_AF = 0;
    double m_B = 0, m_L = 0, m_H = 0;
    double m_D1 = 0, m_D2 = 0, m_D3 = 0, m_D4 = 0;
    double m_H1 = 0, m_H2 = 0, m_H3 = 0;
    double m_L1 = 0, m_L2 = 0;
    double m_spare1 = 0, m_spare2 = 0;
    double m_A1 = 0, m_B1 = 0, m_A2 = 0, m_B2 = 0, m_A3 = 0, m_B3 = 0, m_A4 = 0, m_B4 = 0;
    double m_ZB = 0, m_ZD = 0, m_HC = 0;
    std::string m_barPlacement;   // "Y" distribution bars outside the main bars, "N" inside
    std::string m_countMode;      // "MI" per metre of width, "Q" the whole bridge
    std::string m_slabLayout;     // slab distribution bars "Z0", "ZH" or "XE"

    // ---- Rebar design (millimetres) ------------------------------------------
    int m_dMainH = 0, m_dMainN2 = 0, m_dHaunch = 0, m_dCorner = 0, m_dStirrup = 0;
    int m_dDistOuter = 0, m_dDistInner = 0, m_dDistWall = 0, m_dMainV = 0;
    int m_dAuxTopBent = 0, m_dAuxTopStraight = 0, m_dAuxBottomBent = 0, m_dAuxBottomStraight = 0;
    int m_dAuxOuterWall = 0, m_dAuxMiddleWall = 0;
    std::array<int, 19> m_diameterList{};
    int m_diameterListCount = 0;
    int m_auxLineCount = 0;
    // One flag per auxiliary mark G22 to G55; index = mark number - 22.
    std::array<int, 34> m_auxBarPresent{};
    bool AuxBarPresent(int markNumber) const {
        return markNumber >= 22 && markNumber <= 55 && m_auxBarPresent[markNumber - 22] != 0;
    }

    // ---- Bar schedule ----------------------------------------------------------
    std::array<BarScheduleRow, kScheduleRows> m_schedule;
    int m_rowCount = 0;

    // ---- Drawing state ------------------------------------------------------------
    double m_sheetWidth = 0, m_sheetHeight = 0;
    double m_anchorX = 0, m_anchorY = 0;
    double m_refX = 0;
    double m_tableY = 0;
    double m_textHeight = 0, m_textAngle = 0;
    const char* m_layer = "";
    double m_plineWidth = 0;
    std::array<double, 30> m_bulges{};
    double m_drawScale = 0;
    double m_x = 0, m_y = 0, m_x2 = 0, m_y2 = 0;
    std::string m_text, m_text2, m_text3, m_text4;
    char m_buffer[100] = {};
    std::array<double, 30> m_xs{}, m_ys{};

    // ---- Work bar -------------------------------------------------------------------
    std::string m_barMark;
    double m_barD = 0;
    std::array<double, 12> m_barDims{};
    double m_barLength = 0, m_barTotal = 0, m_barCount = 0;

    // ---- Shared step results ---------------------------------------------------------
    double m_afRad = 0, m_haunchAngle = 0;
    double m_aWall = 0, m_aOuter = 0, m_aInner = 0;
    double m_topLayerGap = 0, m_bottomLayerGap = 0;
    double m_rackCount = 0;
    // The six values of the longitudinal-bar layout ("1ZS.NST"): long-bar
    // counts, short-bar totals and single lengths of the slab faces.
    std::array<double, 6> m_longBarValues{};

    // ---- Three spans ------------------------------------------------------------
    // The structure drawing: bar computation (main and auxiliary rows), bar
    // racks, quantity table, single-bar sheet, frame section, notes and
    // stirrup detail.
    void CalcBars3();
    void DrawBarRacks3();
    void DrawBarTable3();
    void DrawFrameBars3();
    void DrawSections3();
    void DrawNotes3();
    void DrawHaunchStirrups3();
    // The single-bar drawings, one per group of marks; each draws the work
    // bar that the single-bar sheet loaded.
    void DrawBarDetail3_N1N2();
    void DrawBarDetail3_N3();
    void DrawBarDetail3_N4();
    void DrawBarDetail3_N5();
    void DrawBarDetail3_N6();
    void DrawBarDetail3_N7();
    void DrawBarDetail3_N8N9();
    void DrawBarDetail3_N91();
    void DrawBarDetail3_N10();
    void DrawBarDetail3_N11();
    void DrawBarDetail3_N12();
    void DrawBarDetail3_N13to17();
    void DrawBarDetail3_N18to20();
    void DrawBarDetail3_N25to27();
    void DrawBarDetail3_G28();
    void DrawBarDetail3_G29G32G34G37();
    void DrawBarDetail3_G30G31();
    void DrawBarDetail3_G33();
    void DrawBarDetail3_G35G36();
    void DrawBarDetail3_G38to41();
    void DrawBarDetail3_G42to45();
    // The longitudinal-bar layout sheet ("ZH" on a skew frame): the outer
    // faces, the top slab's lower face, the bottom slab's upper face, the
    // short-bar table and its rows, and the sum of a graded series of short
    // bars (factor x the lengths first + step, first + 2 step, ... n terms).
    void DrawLongBarSketch3();
    void DrawLongBarSketchTop3(double d, double aout, double step, double threshold, double sum0, double* counter,
                               double middleClearSpan, std::string mark);
    void DrawLongBarSketchBottom3(std::string mark);
    void DrawShortBarTable3(double threshold, std::string mark);
    void DrawShortBarRow3(std::string mark);
    void AddGradedBarLength3(double n, double sum0, double firstLength, double step, double factor);

    // ---- Three spans: step results --------------------------------------------------
    // Left by the bar computation for the later steps of the same drawing.
    double m_edgeClearSpan = 0, m_middleClearSpan = 0;     // clear cell widths
    double m_wallBarOffset = 0;                            // wall face to the vertical bar axis
    double m_slabOuterBarOffset = 0, m_slabInnerBarOffset = 0;
    double m_edgeHaunchAngle = 0, m_middleHaunchAngle = 0;  // top haunch slopes, radians
    double m_topSlabBarDistance = 0, m_bottomSlabBarDistance = 0;
    double m_bottomMiddleReach = 0;                        // bottom bars' reach beyond the middle wall
    // Per-rack counts of the auxiliary bars G28 to G45 (index = mark - 28).
    std::array<double, 18> m_auxBarCounts{};
    // The single-bar sheet's layout ("3GYB.NST"): value k at index k - 1.
    std::array<double, 31> m_barSheetLayout{};
    // The reaches of the auxiliary bars at the middle wall ("3G30.NST").
    double m_g30EdgeReach = 0, m_g30MiddleReach = 0, m_g31EdgeReach = 0, m_g31MiddleReach = 0;
    double m_g35EdgeReach = 0, m_g36Reach = 0;
    // The work bar as the single-bar drawings read it.
    std::array<std::string, 6> m_workBarDimTexts;
    double m_bendRadius = 0;
    std::string m_bendRadiusText;
    std::string m_shownMark;
    int m_auxBarNumber = 0;
    double m_middleWallAxisX = 0, m_centreLineX = 0;
    double m_bendBulge = 0;                                // a 45-degree arc
    double m_detailC3 = 0, m_detailX5 = 0, m_detailX11 = 0, m_detailX13 = 0;   // kept for later drawings
    // Stirrups inside one top haunch of an edge span and of the middle span.
    double m_edgeHaunchStirrupCount = 0, m_middleHaunchStirrupCount = 0;
    // The longitudinal-bar layout sheet.
    double m_sketchAngle = 0, m_skewOffset = 0, m_longBarThreshold = 0;
    double m_topEdgeLongBarReach = 0, m_topMiddleLongBarReach = 0;
    double m_bottomEdgeLongBarReach = 0, m_bottomMiddleLongBarReach = 0;
    double m_gradedStep = 0, m_sketchBarDiameter = 0;
    double m_shortBarLengthTotal = 0, m_innerLongBarCount = 0, m_outerLongBarCount = 0;
    double m_innerMiddleBarLength = 0;                     // substitute bar of a middle span without long bars
    bool m_longBarValuesWritten = false;                   // this drawing's layout step wrote "3ZS.NST"
    double m_shortTableLeft = 0, m_shortTableTop = 0, m_shortTableRowTop = 0;
    std::string m_sketchBlockName, m_rowCountText, m_rowLengthText, m_rowRangeText, m_gradedStepText;

private:
    // Writes a fixed DXF text of the BLOCKS section. A piece that begins
    // with a line feed (it follows a library that ends without one) drops it
    // when nothing stands before it, so that no empty line takes the place
    // of a group code.
    void WriteBlockText(std::string_view text);
    bool m_blocksAtLineStart = true;

    // The outlines and dimension chains of the single-span section.
    void DrawSectionDimensions1(const OneSpanSection& section);
};

// The last intersection worked out by IntersectLines.
extern double g_crossX;
extern double g_crossY;

// Intersection of the infinite lines (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4)
// into g_crossX, g_crossY. Parallel lines leave both unchanged.
void IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
