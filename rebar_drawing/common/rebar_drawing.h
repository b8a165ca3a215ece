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

    // ---- Two unequal spans -------------------------------------------------------------
    // The generator of the two-cell frame with spans L1 and L2, walls H1
    // (left), H2 (middle), H3 (right). Its steps take the haunch pairs by
    // meaning: A1/B1 and A2/B2 the top haunches of the left and right span,
    // A3/B3 and A4/B4 the bottom fillets of the left and right span.
    void LoadDrawingData2U();
    void CalcBars2U();
    void DrawBarRacks2U();
    void DrawFrameBars2U();
    void LayoutFrameBars2U();
    void DrawBarDetail2U_N1();
    void DrawBarDetail2U_N2();
    void DrawBarDetail2U_N3();
    void DrawBarDetail2U_N4();
    void DrawBarDetail2U_N5();
    void DrawBarDetail2U_N6();
    void DrawBarDetail2U_N7();
    void DrawBarDetail2U_N8();
    void DrawBarDetail2U_N24to26();
    void DrawBarDetail2U_N9();
    void DrawBarDetail2U_N10();
    void DrawBarDetail2U_N11x11();
    void DrawBarDetail2U_N12to14x12to14();
    void DrawBarDetail2U_N15x15();
    void DrawBarDetail2U_N16to19x16to19();
    void DrawBarDetail2U_G27();
    void DrawBarDetail2U_G28();
    void DrawBarDetail2U_G29G30();
    void DrawBarDetail2U_G31G33G36();
    void DrawBarDetail2U_G32();
    void DrawBarDetail2U_G34G35();
    void DrawBarDetail2U_G37();
    void DrawBarDetail2U_G38to41();
    void DrawBarTable2U();
    void DrawSections2U();
    void DrawSectionTopDots2U();
    void DrawSectionDotsAndTies2U();
    void DrawSectionOutline2U();
    void DrawSectionDims2U();
    void DrawHaunchStirrups2U();
    void DrawNotes2U();
    void DrawLongBarSketch2U();

    // Results the steps of two unequal spans leave for the later ones.
    double m_leftClearSpan = 0, m_rightClearSpan = 0;
    double m_rightTopHaunchAngle = 0;   // atan(B2 / A2); the left one is m_haunchAngle
    double m_skewSlabBarSpacing = 0;    // slab bar spacing along the skew, whole mm
    double m_endBarDistance = 0;        // distribution-bar pitch at the slab ends
    // "2ZS.NST": the slab bars of the longitudinal-bar layout drawing.
    double m_outerLongBarCount = 0, m_outerShortBarTotal = 0;
    double m_innerLongBarCount = 0, m_innerShortBarTotal = 0, m_innerMiddleBarLength = 0;
    // "2N10.NST": where the haunch and corner bars reach, mm.
    struct HaunchBars2U {
        double n9Height = 0, n9LeftReach = 0, n9RightReach = 0, n10RightReach = 0, n10LeftReach = 0;
        double n11Leg = 0, x11Leg = 0, n12Leg = 0, x12Leg = 0;
        double n15Run = 0, n15Rise = 0, x15Run = 0, x15Rise = 0, n16Step = 0, x16Step = 0;
    };
    HaunchBars2U m_haunchBars2U;
    // The bar being drawn on the single-bar sheet and where the sheet puts it.
    double m_bendRadius = 0;
    std::string m_bendRadiusText, m_shownMark;
    double m_middleWallX = 0, m_barLeftX = 0, m_barRightX = 0, m_frameMidX = 0;
    struct BarSheetLayout2U {
        std::array<double, 7> rowY{};      // rows 0 to 6, from the top
        std::array<double, 7> rowHeight{};  // [k]: room below row k - 1 (1 to 6)
        double gap = 0, bottomY = 0, n7X = 0;
        double g27Y = 0, g28Y = 0, g29Y = 0, g30Y = 0, g31Y = 0, g32Y = 0, g33Y = 0, g34Y = 0, g35Y = 0, g36Y = 0;
        double g37X = 0, g37Y = 0, g38X = 0, g38Y = 0, g39X = 0, g39Y = 0, g40X = 0, g40Y = 0, g41X = 0, g41Y = 0;
    };
    BarSheetLayout2U m_barSheet2U;
    double m_n10DrawingX = 0, m_n11RightX = 0, m_n15AnchorY = 0;
    // "2TTT.NST": the quantity table widens its count and length columns.
    double m_countWidening = 0, m_lengthWidening = 0;
    // The frame section: bar lines, crossing points and the run positions
    // its dots, ties and dimension chains share.
    struct Section2U {
        double u = 0, s = 0, w = 0, p = 0;
        double cw = 0, co = 0, ci = 0, lT = 0, lB = 0, a1 = 0, a2 = 0;
        double xL = 0, xLi = 0, xM = 0, xMl = 0, xMr = 0, xR = 0, xRi = 0;
        double yT = 0, yTi = 0, yB = 0, yBi = 0;
        double e1 = 0, e2 = 0, MR = 0, NL = 0, dN = 0;
        double yN15W = 0, xN15T = 0, xN10L = 0, yN10L = 0, xN9B = 0, xN11B = 0, yN11W = 0;
        double xX15T = 0, yX15W = 0, yX11W = 0, xX11B = 0, xN10R = 0, yN10R = 0, yN9T = 0, xN9M = 0;
        double off = 0;
        double xStartL = 0, xNearMidL = 0, xNearLeftWall = 0, xNearMidR = 0, xNearRightWall = 0, xTopEndR = 0;
        double leftWallFirstDotY = 0, leftWallTopDotY = 0;
        std::string wallDotCountText, wallDotSpanText;
    };
    Section2U m_section2U;
    // "2SK.NST": top-slab ties standing in the left and right outer haunch.
    double m_leftHaunchTieCount = 0, m_rightHaunchTieCount = 0;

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
