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
// next. The values one step hands on are also written to small ".NST" files
// in the project folder (span count + key + ".NST"); the later steps take
// them from the members, never from the files. The project is read once
// per drawing command, before the first step: the command reads and checks
// it and hands the record in (SetProject); the steps read it through
// Project() and the project members, which are read-only. What a
// step derives from it (the skew in radians, the slab spacing along the
// skew, the bottom boss in the place of a haunch) it keeps in its own
// locals, or in a step result where a later step needs it.
//
// Lengths are millimetres of the structure; paper sizes are multiples of the
// drawing scale m_scale (k * m_scale is k millimetres on paper). Texts are
// UTF-8 here and reach the DXF writer as GBK.
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/analysis_inputs.h"
#include "core/drawing_file.h"
#include "core/kept_files.h"
#include "core/number_file.h"
#include "core/project_file_checks.h"
#include "core/struct_data_file.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/bar_axes.h"
#include "rebar_drawing/common/bar_schedule.h"
#include "rebar_drawing/common/haunch_stirrup_rules.h"
#include "rebar_drawing/common/heard_marks.h"

struct OneSpanSection;
struct BarWork1;
struct BarWork3;
struct BottomFace3;
struct BarWork4;
struct BarWork2U;

namespace zum::rebar_drawing {

class BarRowRecorder;

// The messages that refuse a reinforcement drawing.
extern const char* const kRebarDesignMissing;
extern const char* const kDistributionSpacingMissing;
extern const char* const kDrawScaleNotPositive;
// The rebar design files disagree: the count of auxiliary bars and their
// marks (each file's path and what it holds), a diameter and the list of
// distinct diameters.
extern const char* const kAuxFilesDisagree;
extern const char* const kAuxCountWord;
extern const char* const kAuxMarksWord;
extern const char* const kFileMissingWord;
extern const char* const kFileUnreadableWord;
extern const char* const kDiameterNotListed;
// A slab thinner than its cover and bars: the slab's label, its thickness,
// what both faces need and the outer and inner face's share.
extern const char* const kSlabTooThin;
extern const char* const kWallTooThin;
// A slab too thin for the slope between the two bends of a crank of a
// bar: the slab's label, its thickness, the bar, the thinnest slab, and
// the bar again, whose diameter the design may make smaller.
extern const char* const kCrankSlopeTooShort;
// A value a step worked out breaks the rule of the work file it goes to:
// "%d" the line, "%s" the file, "%s" the value and the rule.
extern const char* const kWorkValueRefused;
std::string WorkValueMessage(const std::string& name, int line, const std::string& detail);

}  // namespace zum::rebar_drawing

class CRebarDrawing {
public:
    explicit CRebarDrawing(std::string basePath);
    virtual ~CRebarDrawing();
    CRebarDrawing(const CRebarDrawing&) = delete;
    CRebarDrawing& operator=(const CRebarDrawing&) = delete;

    // ---- Project loading -------------------------------------------------
    // Reads the structure file of the project's layout once and checks it;
    // a usable one is taken with the rebar design files (TakeDrawingData).
    // A missing or damaged file leaves the drawing as it was, and the check
    // says which.
    DataFileCheck LoadCheckedProject(const zum::core::ProjectInputs* inputs = nullptr);
    // Takes the structure data a command read once (or a test built) and
    // loads the rebar design files; a missing design file leaves the
    // members it would fill alone. The drawing command calls it once,
    // before any step.
    void TakeDrawingData(const StructDataRecord& project);
    // The structure data the drawing is made from, and the one way to
    // hand them in.
    const StructDataRecord& Project() const { return m_project; }
    void SetProject(const StructDataRecord& project) { m_project = project; }
    // The rebar design files alone; a damaged one (or a design without its
    // diameter list) leaves its message in m_designFault.
    void LoadDesignFiles();
    // Why the auxiliary-bar count (countFile, already read into
    // m_auxLineCount) and the marks file disagree, naming both files; empty
    // when they agree (both read with as many marks as counted, or a count of
    // 0 and no marks file).
    std::string AuxFilesDisagreement(const NumberFile& countFile) const;
    // The first diameter of the design that its list of distinct diameters
    // does not hold, naming both files; empty when every one is listed.
    std::string UnlistedDiameterMessage() const;
    // The first diameter of 0 for a bar this span count's drawing draws
    // (drawn_diameters.h), naming the design file (its path), the line and
    // the field; empty when there is none.
    std::string DrawnZeroDiameterMessage(const std::string& designFile) const;
    // Sets the presence flag of the auxiliary bar named by the first three
    // characters of a line of the auxiliary-bar file ("G22" to "G55").
    void MarkAuxBars(std::string line);

    // ---- The command road ------------------------------------------------
    // Draws the reinforcement drawing(s) of the project at 1:scale; refuses
    // with a message when the data it needs are missing.
    // With inputs, the structure file as the command read it.
    void DrawRebarStructure(double scale, const zum::core::ProjectInputs* inputs = nullptr);
    // The message that refuses the drawing after loading: a scale that is
    // not positive, no rebar design, distribution-bar spacings ZB or ZD
    // that are not positive. Null when the drawing can be made.
    const char* MissingDataMessage() const;
    // The message that refuses a frame whose slab is thinner than the cover
    // and bars of both its faces need, as the span's bar computation places
    // them (the bars of the two faces would cross), or whose wall is, the
    // cover measured along the skew as the wall ties are; empty when every
    // slab and wall holds them.
    std::string SlabTooThinMessage() const;
    // Two to four spans: the message that refuses a frame whose slab is
    // too thin for the slope between the two bends of a crank of its main
    // bars or of the cranked auxiliary bars the design chose; empty when
    // all fit. The straight pieces between the cranks the structure check
    // keeps (core/crank_room.h); one span checks both in CrankedBarsMessage1.
    std::string CrankSlopeMessage() const;
    // One span: the message that refuses a frame whose cranked slab bars,
    // main (N3, N4) or chosen auxiliary (G25, G29), leave no straight piece
    // between their cranks or no slope in a crank; empty when all do.
    std::string CrankedBarsMessage1() const;
    // The general notes' line for a design that falls short of the required
    // areas and was kept so by the engineer, numbered `number`; empty for a
    // design that does not.
    std::string KeptShortNote(int number) const;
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
    // Shows a step's refusal and ends the run after that step: the drawing
    // being written is removed, no later step runs and no drawing is offered.
    void Refuse(const std::string& message);
    // A step refused during this run.
    bool m_refused = false;
    // Removes the drawings and ".NST" files of the reinforcement set that
    // the present data do not make: those of the other span counts, the
    // layout sheet when there is none (refused, or no "ZH" skew frame) and
    // its values ("ZS") unless this run wrote them, the structure sheet and
    // its files after a refusal. Called only once the run has made its
    // drawing or the data refused it: a run that fails for a reason outside
    // the data removes nothing.
    void RemoveOutdatedDrawingFiles(bool layoutSheet, bool structureSheet, bool layoutValues = false);
    // The drawings and ".NST" files of this span count's set, which a run
    // writes afresh.
    std::vector<std::string> DrawingSetFiles() const;

    // ---- Work files (".NST") ---------------------------------------------
    // The steps write the values they hand on to work files in the project
    // folder. A work file that cannot be stored, or a value taken from a
    // member that breaks its file's rule, stops the drawing: its
    // message is kept in m_workFault, the step returns, and the generator
    // drops the drawing and says why.
    std::string m_workFault;
    // The work fault is a work file that could not be written: nothing of
    // the data is wrong, and the run leaves every file as it found it.
    bool m_workWriteFailed = false;
    // Ends the writing of the work file m_fileName opened on m_file: false,
    // with m_workFault set, when it was not opened or not stored.
    bool CloseWorkFile();
    // Checks marks an earlier step of this run wrote to the work file name
    // as one line of count marks separated by commas (the numbers a
    // single-bar sheet gave its bars, "N27"; a mark may be empty) under the
    // file's rule. False (m_workFault set, naming line 1) when there are not
    // count of them or one is not a letter and one to three digits.
    bool TakeWorkMarks(const std::string& name, size_t count, const std::vector<std::string>& marks);
    // Takes the values an earlier step of this run wrote to the work file
    // name, from the members the fields name, instead of reading the file
    // back: each value as the file holds it ("%lf", six decimals, see
    // AsWritten) and under the file's reading rule, so that a later step
    // draws what it drew from the file. Each entry of lines is a line of the
    // file as the step writes it. False, with m_workFault set (see
    // WorkValueMessage) naming the file, the line the value is written to,
    // the value and the rule it broke, when a value breaks the rule; the
    // lines before it are taken.
    bool TakeWorkValues(const std::string& name, const std::vector<std::vector<ReadField>>& lines);
    // Closes the open drawing (span count + name) after a work-file fault
    // and shows the fault; false when there is none. A value that breaks its
    // file's rule removes the drawing and the rest of the set, as a refusal
    // does; a file that could not be written puts the set back as kept.
    bool DropDrawingOnWorkFault(const std::string& name, KeptFiles& kept);

    // ---- Built-in block libraries ----------------------------------------
    void BeginBlocksSection();
    void BeginEntitiesSection();
    void WritePjtBlocks1();
    void WritePjtBlocks1Long();
    void WritePjtBlocks2();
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
    // The axis distances of the main bars from the wall face and from the
    // outer and inner slab faces, by the loaded diameters, cover, bar
    // placement and slab layout, rounded by the generator's rule.
    zum::rebar_drawing::BarAxisDistances BarAxes(double sinAf, const zum::rebar_drawing::BarAxisRule& rule) const;
    // The same with the wall distance along the skew or not, whatever the
    // layout.
    zum::rebar_drawing::BarAxisDistances BarAxes(double sinAf, const zum::rebar_drawing::BarAxisRule& rule,
                                                 bool alongSkew) const;
    // Appends one row to the schedule (rounding as the schedule keeps it).
    void AddBarRow(const zum::rebar_drawing::BarRow& bar);
    // m_text (m_text2) as one left-aligned text at (m_x, m_y).
    void PutText();
    void PutText2();
    // A 45-degree dimension tick through (m_x, m_y): direction 1 rising.
    void DrawTick(int direction);
    // A polyline whose vertices carry m_bulges; clears the bulges after.
    void DrawArcPolyline(const double* xs, const double* ys, int n, int flag, double width, const char* layer,
                         int colour);
    // The title block in the lower right corner of a sheet whose right edge
    // is right, in the paper unit u (k * u is k millimetres on paper); its
    // anchor goes to (m_anchorX, m_anchorY).
    void DrawTitleBlock(double u, double right);
    // Sheet units by which a quantity table that hangs from `top` and is
    // `height` tall stands higher, on a sheet made taller by as much, so
    // that its bottom keeps 2 units above the title block (44 units high
    // with the border); 0 when it fits.
    static double QuantityTableRaise(double top, double height) {
        const double bottom = top - height;
        return bottom < 46 ? 46 - bottom : 0;
    }
    // The raise of the quantity table of the two-span, two-unequal-span and
    // three-span structure drawings, by the rows the design gives it.
    double QuantityTableRaise2() const;
    double QuantityTableRaise2U() const;
    double QuantityTableRaise3() const;
    // The diameters of the design's list that a bar the quantity table
    // shows has (a main bar or a chosen auxiliary bar, of some weight),
    // largest first: every quantity table gives each a row of its sums, and
    // none to a diameter no bar of the drawing has.
    std::vector<int> TabledDiameters() const;

    // ---- Single span ---------------------------------------------------------
    void DrawLongBarSketch1();
    void DrawBarRacks1();
    void CalcBars1();
    void DrawBarTable1();
    void DrawFrameBars1();
    void DrawSections1();
    void DrawNotes1();
    void DrawHaunchStirrups1();
    // Puts back the frame axes the bar computation of one span or two spans
    // kept in m_frameAxes and wrote to span count + "JGS.NST": the skew
    // (radians, into m_afRad; m_AF keeps the degrees of the project), the
    // haunch angle, the covers and the layer gaps, as the file holds them.
    // False (m_workFault set) when a value breaks the file's rule.
    bool TakeFrameAxes();
    // The frame axes as the bar computation wrote them, in the file's order.
    std::array<double, 7> m_frameAxes{};
    // The y below the single-bar drawings, where the section's top bar line
    // lies, as the single-bar drawings wrote it to "1HYB.NST".
    double m_sectionTop1 = 0;
    // The haunch and corner bars as the bar computation wrote them to
    // "1N07.NST" for the section: the top haunch bar's run across and down
    // and the step of the corner bars; the bottom corner reach and its third.
    std::array<double, 5> m_haunchReaches1{};

    // ---- Helpers of the steps ------------------------------------------------
    // Every entity of the steps is written through the primitives and these
    // helpers; an entity whose coordinates are not finite numbers is left out.
    // A LINE entity.
    void WriteLine(double x1, double y1, double x2, double y2, const char* layer, int colour);
    void WriteCircle(double x, double y, double r, const char* layer, int colour);
    // A polyline through points (at most 30) kept in m_xs, m_ys.
    void WritePolyline(std::initializer_list<std::pair<double, double>> points, int flag, double width,
                       const char* layer, int colour);
    void WritePolyline(const std::vector<std::pair<double, double>>& points, int flag, double width,
                       const char* layer, int colour);
    // m_text := text at (x, y) with the current height, rotation and layer.
    void TextAt(double x, double y, const std::string& text);
    void Text2At(double x, double y, const std::string& text);
    // The values of a skew sketch of the slab's longitudinal bars ("XE1" or
    // "XE2" inserted at (x, y)), at the current height: each centred over
    // its piece, a unit over the piece's line.
    void SkewSketchValues(double x, double y, const std::string& length, const std::string& endA,
                          const std::string& endB, const std::string& chain);
    // The text last put (m_buffer) once more at another point and rotation.
    void RepeatText(double x, double y, double rotation);
    // A text written directly (not through m_text), width factor 0.8, left-aligned.
    void WriteText(double x, double y, double height, double rotation, const std::string& text,
                   const char* layer, int colour);
    // What the steps have drawn into the open drawing: a box per line,
    // polyline segment (arcs with their bow), circle and text (by its run in
    // a TrueType CJK font, the widest a reader will show it), so that a block
    // whose usual place is taken can move clear. Emptied when a drawing opens.
    struct DrawnBox {
        double x0, y0, x1, y1;
    };
    std::vector<DrawnBox> m_drawnBoxes;
    // The boxes of the single-span sheet's cranked wall bar N6' with its
    // dimensions and labels (none on a short span), which the notes beside
    // it keep clear of.
    std::vector<DrawnBox> m_crankedWallBarBoxes;
    void NoteDrawnSegment(double x1, double y1, double x2, double y2, double bulge);
    void NoteDrawnText(double x, double y, double height, double rotation, const char* gbk);
    // The y at which a block with the box `block` (relative to its point
    // (x, y)) keeps `margin` clear of everything drawn: y itself when that is
    // clear, else the place above everything drawn in its column from y up;
    // y when that place would reach above `top`.
    double ClearPlaceAbove(double x, double y, const DrawnBox& block, double margin, double top) const;
    // The caption "钢筋及框架结构配筋图" of the single-bar drawings of three
    // and four spans with its double underline, 7 units high at (x + 60,
    // 565) units, or higher where the bars drawn there would touch it; the
    // underline polyline has the given width. raise: how much higher the
    // single-bar drawings stand on a sheet grown for a large drawing; the
    // caption's usual place rises with them.
    void DrawFrameBarsCaption(double x, double underlineWidth, double raise = 0);
    // Inserts a library block at scale m_scale.
    void InsertBlock(const std::string& name, double x, double y, const char* layer);
    // The words of an auxiliary-bar file: at most m_auxLineCount of them, as
    // many as the file holds. False when the file is missing.
    bool ReadAuxBarList(const std::string& fileName, std::vector<std::string>& words);
    // The words of the design's auxiliary-bar file (span count + "fjs.txt")
    // as LoadDesignFiles read them, in the file's order; false when it found
    // no such file.
    bool AuxBarWords(std::vector<std::string>& words) const {
        words = m_auxWords;
        return m_auxListFound;
    }

    // ---- Two equal spans ------------------------------------------------------
    void DrawLongBarSketch2();
    void CalcBars2();
    void DrawBarRacks2();
    void DrawFrameBars2();
    void LayoutFrameBars2();
    // How much taller than 594 units the two-span sheet grows so that its
    // single-bar rows, the frame section and the auxiliary-bar column keep
    // a gap between them (drawing units; 0 for most frames).
    double FrameBarsRaise2() const;
    void DrawFrameBarsTitle2();
    // One member per bar shape; each draws the schedule row it is given at its row.
    void DrawBarDetail2_N1(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_N2(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_N3N5(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_N4N6(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_N7(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_N71(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_N8(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_N9(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_N10(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_N11(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_N12to14(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_N15(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_N16to19(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_N24to26(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_G27(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_G28(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_G29G30(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_G31G33G36(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_G32(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_G34G35(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_G37(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2_G38to41(const zum::rebar_drawing::BarRow& bar);
    void DrawBarTable2();
    void DrawSections2();
    void DrawHaunchStirrups2();
    void DrawNotes2();

    // ---- Identity and text files -------------------------------------------
    std::string m_basePath;
    std::string m_fileName;
    platform::TextFile m_file;

    // ---- Project data (millimetres, degrees) ------------------------------
    // The structure data as TakeDrawingData took them, in the fields of the
    // file; every field 0 until then. The haunch pairs keep the file's
    // meaning in both layouts: A1/B1 the top haunch of the edge (left) span,
    // A2/B2 that of the middle (right) span, A3/B3 the bottom boss (of the
    // left span), A4/B4 the right span's bottom boss. The plain layout has
    // no D3, D4, A4, B4 and spare fields; they stay 0.
private:
    StructDataRecord m_project = NoStructureData();

public:
    // The drawing scale: always the one chosen for the drawing, never the
    // file's (m_project.Scale).
    double m_scale = 0;
    // The fields of m_project under the names the steps use, read-only.
    const double& m_AF = m_project.AF;
    const double &m_B = m_project.B, &m_L = m_project.L, &m_H = m_project.H;
    const double &m_D1 = m_project.D1, &m_D2 = m_project.D2, &m_D3 = m_project.D3, &m_D4 = m_project.D4;
    const double &m_H1 = m_project.H1, &m_H2 = m_project.H2, &m_H3 = m_project.H3;
    const double &m_L1 = m_project.L1, &m_L2 = m_project.L2;
    const double &m_A1 = m_project.A1, &m_B1 = m_project.B1, &m_A2 = m_project.A2, &m_B2 = m_project.B2;
    const double &m_A3 = m_project.A3, &m_B3 = m_project.B3, &m_A4 = m_project.A4, &m_B4 = m_project.B4;
    const double &m_ZB = m_project.ZB, &m_ZD = m_project.ZD, &m_HC = m_project.HC;
    const std::string& m_barPlacement = m_project.placementCode;   // "Y" distribution bars outside the main bars, "N" inside
    const std::string& m_countMode = m_project.countingCode;       // "MI" per metre of width, "Q" the whole bridge
    const std::string& m_slabLayout = m_project.arrangementCode;   // slab distribution bars "Z0", "ZH" or "XE"
    bool m_designKeptShort = false;   // the design falls short and the engineer kept it so

    // ---- Rebar design (millimetres) ------------------------------------------
    int m_dMainH = 0, m_dMainN2 = 0, m_dHaunch = 0, m_dCorner = 0, m_dStirrup = 0;
    int m_dDistOuter = 0, m_dDistInner = 0, m_dDistWall = 0, m_dMainV = 0;
    int m_dAuxTopBent = 0, m_dAuxTopStraight = 0, m_dAuxBottomBent = 0, m_dAuxBottomStraight = 0;
    int m_dAuxOuterWall = 0, m_dAuxMiddleWall = 0;
    std::array<int, 19> m_diameterList{};
    int m_diameterListCount = 0;
    int m_auxLineCount = 0;
    // Why the rebar design files cannot be drawn from; empty when they can.
    std::string m_designFault;
    // The drawing file last opened, to learn at its close whether it was stored.
    std::optional<DrawingWatch> m_drawingWatch;
    // The drawing last closed was put in place (or recorded elsewhere).
    bool m_drawingStored = true;
    // One flag per auxiliary mark G22 to G55; index = mark number - 22.
    std::array<int, 34> m_auxBarPresent{};
    // The words of the auxiliary-bar file, and whether it was found.
    std::vector<std::string> m_auxWords;
    bool m_auxListFound = false;
    bool AuxBarPresent(int markNumber) const {
        return markNumber >= 22 && markNumber <= 55 && m_auxBarPresent[markNumber - 22] != 0;
    }

    // ---- Bar schedule ----------------------------------------------------------
    std::array<BarScheduleRow, zum::rebar_drawing::kScheduleRows> m_schedule;
    int m_rowCount = 0;

    // ---- Drawing state ------------------------------------------------------------
    double m_sheetWidth = 0, m_sheetHeight = 0;
    // The lower left corner of the title block the last sheet drew.
    double m_titleBlockX = 0, m_titleBlockY = 0;
    double m_anchorX = 0, m_anchorY = 0;
    double m_refX = 0;
    double m_tableY = 0;
    double m_textHeight = 0, m_textAngle = 0;
    const char* m_layer = "";
    double m_plineWidth = 0;
    std::array<double, 30> m_bulges{};
    double m_x = 0, m_y = 0, m_x2 = 0, m_y2 = 0;
    std::string m_text, m_text2;
    char m_buffer[100] = {};
    std::array<double, 30> m_xs{}, m_ys{};

    // ---- Shared step results ---------------------------------------------------------
    // The skew in radians (m_AF holds it in degrees throughout).
    double m_afRad = 0, m_haunchAngle = 0;
    double m_aWall = 0, m_aOuter = 0, m_aInner = 0;
    double m_topLayerGap = 0, m_bottomLayerGap = 0;
    double m_rackCount = 0;
    // The top-slab ties that end on the haunch bar of one top haunch, as the
    // section of one span or of two equal spans wrote them to span count +
    // "SK.NST" for the stirrup detail.
    double m_haunchTieCount = 0;
    // The stirrups inside the top haunches as the bar computation left them
    // out of the top slab's stirrup row and holds them in its total; the
    // stirrup detail lists them by these rules.
    std::vector<zum::rebar_drawing::HaunchStirrupRule> m_haunchStirrupRules;
    // The y of the quantity table's bottom edge, as the table wrote it to
    // span count + "TYN.NST" for the stirrup detail (and the notes of four
    // spans).
    double m_quantityTableBottom = 0;
    // Puts that bottom edge into m_tableY as the file holds it. False
    // (m_workFault set) when it breaks the file's rule.
    bool TakeQuantityTableBottom();
    // The six values of the longitudinal-bar layout ("1ZS.NST"): long-bar
    // counts, short-bar totals and single lengths of the slab faces.
    std::array<double, 6> m_longBarValues{};

    // ---- Two equal spans: what the steps keep for each other -------------------
    // The five values of the longitudinal-bar layout as the layout step
    // wrote them to "2ZS.NST" (counts and the length in whole units, totals
    // to two decimals): long bars of the outer faces, their short-bar total
    // (m), long bars of the inner faces, their short- and equal-bar total
    // (m), the equal bars' length.
    std::array<double, 5> m_longBarValues2{};
    // The quantity table's widening flags (count and total column) and the
    // count of the haunch ties as the bar computation wrote them to "2TTT.NST".
    std::array<double, 3> m_tableWidening2{};
    // The haunch, boss and corner bars as the bar computation wrote them to
    // "2N10.NST" for the section (whole millimetres), in the file's order.
    std::array<double, 8> m_haunchReaches2{};
    // How far the haunch bars N10 (from the middle wall's axis) and N15
    // (from the side wall's outer bar line) reach along the frame, whole
    // millimetres: each runs up its haunch to the top bar line, where
    // "2N10.NST" measures it, unless a haunch so flat would take it past
    // the bars of the wall across the cell first; it ends at those.
    std::array<double, 2> m_haunchBarEnds2{};
    // The rows of the single-bar drawings and the places the bar members
    // hand on to each other.
    struct FrameBarRows2 {
        double xM = 0;           // middle-wall axis
        double clearSpan = 0;    // of one cell
        double r1 = 0, r6 = 0;   // heights of the N1 and N8 rows
        double g = 0;            // gap between the rows
        std::array<double, 8> y{};
        std::array<double, 42> auxX{}, auxY{};   // by auxiliary mark number
        double x7 = 0;           // the wall bar N7
        double x9 = 0;           // the left end of N9's drawing and its texts
        double x10 = 0;          // N10, for N12 to N14 beside it
        double y10 = 0;          // the ends of N10, the top of its V, for N15
        double x10Apex = 0, y10Apex = 0;   // the bottom of its V
        // N10's left slope triangle and its two values as drawn, for N15
        // to keep its label clear of: the triangle's lines, the values as
        // turned texts.
        HeardMarks n10LeftSlope;
        double x11 = 0;          // N11, for N16 to N19 beside it
        double y15 = 0;          // N15, below N12 to N14
        // Where N12 to N14 start and how far they run down at 45 degrees
        // where they stand over N15 (a run of 0 where they take the first row).
        std::array<double, 3> x12{}, run12{};
        double y12 = 0;
    };
    FrameBarRows2 m_frameBars2;
    std::string m_auxDrawingNumber;   // "N%d" of the auxiliary bar being drawn

    // ---- Four spans ----------------------------------------------------------------------
    // The steps of the four-span generator and what they hand on. The
    // shared members above keep their meaning: m_aWall, m_aOuter, m_aInner
    // are the bar-axis covers of wall and slab faces, m_topLayerGap and
    // m_bottomLayerGap the depths between the two bar layers of the slabs,
    // m_haunchAngle the edge-span haunch angle, m_rackCount the racks.
    void CalcBars4();
    // Its steps in order, on the frame's working values.
    BarWork4 PrepareBars4();
    void WriteTableWidening4(const BarWork4& v);
    void SetBendPositions4(const BarWork4& v);
    void AddSlabMainBars4(const BarWork4& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddWallMainBars4(const BarWork4& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddHaunchAndCornerBars4(const BarWork4& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddTies4(const BarWork4& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddDistributionBars4(const BarWork4& v, zum::rebar_drawing::BarRowRecorder& rows);
    void CalcAuxBars4(zum::rebar_drawing::BarRowRecorder& rows);
    void DrawBarRacks4();
    void DrawBarTable4();
    // Units by which the quantity table stands higher (and the sheet is
    // taller) when its rows would reach the title block; 0 for most tables.
    double QuantityTableRaise4() const;
    // How far right of their place the corner bars N14 and N18 to N20 stand,
    // and how much wider the sheet is made, where the bars drawn one after
    // another from the left (the boss bars and N15 to N17 of thick walls)
    // would reach them: they then stand right of the break mark. 0 for
    // most frames.
    double CornerBarsShift4() const;
    // Where the bars drawn one after another from the left (the boss bars
    // N12 and N13 and the corner bars N15 to N17) end, with the values of
    // the last, with the columns 120 units right of the side wall's face.
    double CornerChainEnd4() const;
    // How far right of their place the columns of the single-bar drawings
    // stand, and how much wider the sheet is made, where the loop N9' left
    // of them, its runs drawn at their true length, would reach the slab
    // bars' legs (a large drawing, 1:40 or less). 0 for most frames.
    double WallLoopShift4() const;
    // The height of the first row of single-bar drawings, under N1: N1's
    // wall leg, or the corner bar N15 of a thick side wall hanging 15 units
    // under N1 and 5 units clear of the next row; the sheet is made as
    // much taller as N15 needs over N1's leg.
    double FirstDetailRow4() const;
    // The gap between the rows of single-bar drawings that a sheet of
    // height H leaves, and the number of such gaps it shares out (spaces).
    double DetailGap4(double H, double& spaces) const;
    // The auxiliary bars' area of the single-bar drawings: the number of
    // bars in its fullest column and the height of its tallest column.
    void DetailColumns4(double& count, double& tallest) const;
    void DrawFrameBars4();
    void DrawExtraBars4();
    void DrawSections4();
    void DrawNotes4();
    void DrawHaunchStirrups4();
    void DrawLongBarSketch4();
    void DrawLongBarSketchBottom4();
    void DrawShortBarTable4();
    void DrawShortBarRow4();
    void AddGradedBarLength4();
    // Puts back the frame geometry the bar computation worked out and wrote
    // to "4JGS.NST" (m_frameGeometry4): the skew in radians into m_afRad,
    // the haunch angles, the covers and the layer depths. A value that
    // breaks the file's rule sets m_workFault.
    void TakeFrameGeometry4();
    // The frame geometry as CalcBars4 wrote it to "4JGS.NST", in the file's order.
    std::array<double, 8> m_frameGeometry4{};
    // Puts back the sheet layout of the single-bar drawings as the racks
    // step wrote it to "4GYB.NST" (whole units); false (m_workFault set)
    // when a value breaks the file's rule.
    bool TakeSheetLayout4();

    // Frame geometry and bar positions of the bar computation.
    double m_edgeClearSpan = 0, m_midClearSpan = 0, m_bossExtent = 0;
    double m_quantityWidth = 0, m_rackGroups = 0, m_rackRemainder = 0;
    double m_skewSlabSpacing = 0, m_wallStirrupSpacing = 0, m_slabStirrupSpacing = 0;
    double m_haunchAngle2 = 0, m_haunchSlope1 = 0, m_haunchSlope2 = 0;
    double m_edgeHaunchStirrupCount = 0, m_middleHaunchStirrupCount = 0;
    double m_topBendSide = 0, m_topBendWall2Edge = 0, m_topBendWall2Mid = 0, m_topBendWall3 = 0;
    double m_bottomBendSide = 0, m_bottomBendWall2 = 0, m_bottomBendWall3 = 0;
    double m_bossBarDepth = 0, m_cornerBarReach = 0, m_cornerBarStep = 0;
    double m_wallCornerDepth = 0, m_wallCornerThird = 0;
    double m_n10EdgeReach = 0, m_n10MidReach = 0, m_n11Reach = 0, m_n12Reach = 0, m_n13Reach = 0, m_n14Rise = 0;
    // The reaches of the haunch, boss and corner bars as the bar computation
    // wrote them to "4N10.NST" for the section, in the file's order (the
    // corner bar's reach is that of N14, before N18 to N20 shorten it).
    std::array<double, 11> m_haunchReaches4{};
    // The quantity table widens its count and total columns ("4TTT.NST").
    double m_countColumnWide = 0, m_totalColumnWide = 0;
    // The five values of the longitudinal-bar layout ("4ZS.NST"), as the
    // layout step wrote them.
    std::array<double, 5> m_layoutValues4{};
    // The numbers the single-bar sheet shows the bent auxiliary bars under
    // ("4N31.NST": G31, G32, G34, G35, G38, G39, G41, G42).
    std::array<std::string, 8> m_bentAuxShown4{};

    // The sheet of the single-bar drawings ("4GYB.NST").
    double m_sheetExtraWidth = 0;
    std::array<double, 8> m_detailRowY{};
    double m_auxAreaBaseY = 0, m_auxAreaHeight = 0, m_detailGap = 0, m_n9DetailX = 0;
    std::array<double, 14> m_auxOffset{};   // the level of G29 to G42, index mark - 29
    std::array<double, 11> m_auxSlot{};     // the x of G43 to G53, index mark - 43
    // Columns of the single-bar drawings, the bend offsets of the bent
    // auxiliary bars ("4G31.NST"), the count of N27 and the running x that
    // chains the haunch, boss and corner bar drawings.
    double m_detailMidWallX = 0, m_detailCentreWallX = 0, m_detailMidSpanX = 0, m_detailRightX = 0;
    double m_bulge45 = 0;
    std::array<double, 10> m_bendOffsets{};
    double m_n27Count = 0, m_detailRunX = 0;

    // The frame section in structure millimetres, for its dimensions.
    double m_sideWallInnerX = 0, m_midWallX = 0, m_midWallLeftX = 0, m_midWallRightX = 0;
    double m_centreWallX = 0, m_centreWallLeftX = 0, m_centreWallRightX = 0, m_sectionRightX = 0;
    double m_topInnerY = 0, m_bottomOuterY = 0, m_bottomInnerY = 0;
    double m_dotOffset = 0, m_bendAllowance = 0, m_midApexOffset = 0, m_n10EdgeDrop = 0;
    double m_centreHaunchX = 0, m_midHaunchX = 0, m_midHaunchY = 0, m_edgeHaunchX = 0;
    double m_sideHaunchX = 0, m_sideHaunchY = 0;
    double m_sideOuterDotBaseY = 0, m_sideOuterDotTopY = 0, m_sideOuterDotGap = 0, m_sideOuterDotSpan = 0;
    double m_sideOuterDotCount = 0;

    // The longitudinal-bar layout drawing and its short-bar table.
    double m_skewOffset = 0, m_barStep = 0;
    std::string m_barStepText;
    double m_shortBarLength = 0, m_innerLongCount = 0;
    // Test values of the inner zones: top edge, top middle, bottom edge,
    // bottom middle; a zone has no long bars below -ZB.
    std::array<double, 4> m_zoneTest{};
    double m_shortTableX = 0, m_shortTableTop = 0, m_shortRowY = 0;
    std::string m_shortRowMark, m_shortRowCount, m_shortRowLength, m_shortRowN, m_sketchBlock;
    double m_gradedCount = 0, m_gradedFirst = 0, m_gradedFactor = 0, m_gradedSum = 0;

    // ---- Three spans ------------------------------------------------------------
    // The structure drawing: bar computation (main and auxiliary rows), bar
    // racks, quantity table, single-bar sheet, frame section, notes and
    // stirrup detail.
    void CalcBars3();
    // Its steps in order, on the frame's working values.
    BarWork3 PrepareBars3();
    void WriteTableWidening3(const BarWork3& v);
    void AddSlabMainBars3(const BarWork3& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddWallMainBars3(const BarWork3& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddHaunchAndCornerBars3(const BarWork3& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddTies3(const BarWork3& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddDistributionBars3(const BarWork3& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddAuxBars3(const BarWork3& v, zum::rebar_drawing::BarRowRecorder& rows);
    void DrawBarRacks3();
    void DrawBarTable3();
    void DrawFrameBars3();
    void DrawSections3();
    void DrawNotes3();
    void DrawHaunchStirrups3();
    // The single-bar drawings, one per group of marks; each draws the work
    // bar that the single-bar sheet loaded.
    void DrawBarDetail3_N1N2(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_N3(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_N4(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_N5(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_N6(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_N7(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_N8N9(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_N91(const zum::rebar_drawing::BarRow& bar);
    // Where the loop N9' stands, left of the columns of the single-bar
    // drawings: 60 units from the sheet's edge, or further right where its
    // bend, drawn at its true radius (a large drawing), would reach the
    // distribution bar N27 beside it. The columns move right with it.
    double WallLoopX3() const;
    void DrawBarDetail3_N10(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_N11(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_N12(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_N13to17(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_N18to20(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_N25to27(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_G28(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_G29G32G34G37(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_G30G31(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_G33(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_G35G36(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_G38to41(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail3_G42to45(const zum::rebar_drawing::BarRow& bar);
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
    double m_middleClearSpan = 0;                          // clear cell width (edge: m_edgeClearSpan)
    double m_wallBarOffset = 0;                            // wall face to the vertical bar axis
    double m_slabOuterBarOffset = 0, m_slabInnerBarOffset = 0;
    double m_edgeHaunchAngle = 0, m_middleHaunchAngle = 0;  // top haunch slopes, radians
    double m_topSlabBarDistance = 0, m_bottomSlabBarDistance = 0;
    double m_bottomMiddleReach = 0;                        // bottom bars' reach beyond the middle wall
    // Per-rack counts of the auxiliary bars G28 to G45 (index = mark - 28).
    std::array<double, 18> m_auxBarCounts{};
    // The single-bar sheet's layout the racks step left in m_barSheetLayout
    // and wrote to "3GYB.NST" (31 values on one line), as the file holds it;
    // false (m_workFault set) when a value breaks the file's rule.
    bool TakeSheetLayout3(std::array<double, 31>& layout);
    // The single-bar sheet's layout ("3GYB.NST"): value k at index k - 1.
    std::array<double, 31> m_barSheetLayout{};
    // The reaches of the auxiliary bars at the middle wall, as the bar
    // computation wrote them to "3G30.NST".
    double m_g30EdgeReach = 0, m_g30MiddleReach = 0, m_g31EdgeReach = 0, m_g31MiddleReach = 0;
    double m_g35EdgeReach = 0, m_g36Reach = 0;
    // The haunch and corner bars as the bar computation wrote them to
    // "3N10.NST" for the section, in the file's order.
    std::array<double, 9> m_haunchReaches3{};
    // The table's widening flags and the rack count as the bar computation
    // wrote them to "3TTT.NST".
    std::array<double, 3> m_tableWidening3{};
    // The numbers the single-bar sheet gave G30, G31, G35 and G36 (or the
    // marks themselves) as it wrote them to "3N30.NST".
    std::vector<std::string> m_shownMiddleWallAux3;
    // The five values of the longitudinal-bar layout as the layout step
    // wrote them to "3ZS.NST".
    std::array<double, 5> m_layoutValues3{};
    // The bend radius of the bar the single-bar drawings draw, and its text.
    double m_bendRadius = 0;
    std::string m_bendRadiusText;
    std::string m_shownMark;
    int m_auxBarNumber = 0;
    double m_middleWallAxisX = 0, m_centreLineX = 0;
    double m_bendBulge = 0;                                // a 45-degree arc
    double m_detailC3 = 0, m_detailX5 = 0, m_detailX11 = 0, m_detailX13 = 0;   // kept for later drawings
    // The foot and the side of N11's right slope triangle, whose values the
    // label of N13 beside it keeps clear of.
    double m_detailY11 = 0, m_detailE11 = 0;
    // Where N10's right rise value starts (turned up) and its run, which the
    // value of N12 beside it keeps clear of.
    double m_detailRise10[3] = {};
    // Stirrups inside one top haunch of an edge span and of the middle span:
    // m_edgeHaunchStirrupCount and m_middleHaunchStirrupCount above, as the
    // section counts them and writes them to "3SK.NST" ("%.4lf").
    // The longitudinal-bar layout sheet.
    double m_sketchAngle = 0, m_longBarThreshold = 0;      // with m_skewOffset above
    double m_topEdgeLongBarReach = 0, m_topMiddleLongBarReach = 0;
    double m_bottomEdgeLongBarReach = 0, m_bottomMiddleLongBarReach = 0;
    double m_gradedStep = 0, m_sketchBarDiameter = 0;
    double m_shortBarLengthTotal = 0, m_innerLongBarCount = 0, m_outerLongBarCount = 0;
    double m_innerMiddleBarLength = 0;                     // substitute bar of a middle span without long bars
    // This drawing's layout step wrote its long-bar values (span count +
    // "ZS.NST"); the bar computation reads the file only then, so that a
    // file an earlier drawing left never stands for this drawing's bars.
    bool m_longBarValuesWritten = false;
    double m_shortTableLeft = 0, m_shortTableRowTop = 0;   // with m_shortTableTop above
    std::string m_sketchBlockName, m_rowCountText, m_rowLengthText, m_rowRangeText, m_gradedStepText;

    // ---- Two unequal spans -------------------------------------------------------------
    // The generator of the two-cell frame with spans L1 and L2, walls H1
    // (left), H2 (middle), H3 (right). Its steps take the haunch pairs by
    // meaning: A1/B1 and A2/B2 the top haunches of the left and right span,
    // A3/B3 and A4/B4 the bottom fillets of the left and right span.
    void CalcBars2U();
    // Its steps in order, on the frame's working values.
    BarWork2U PrepareBars2U();
    void WriteTableWidening2U(const BarWork2U& v);
    void AddMainBars2U(const BarWork2U& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddHaunchAndCornerBars2U(const BarWork2U& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddTies2U(const BarWork2U& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddDistributionBars2U(const BarWork2U& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddAuxBars2U(const BarWork2U& v, zum::rebar_drawing::BarRowRecorder& rows);
    void DrawBarRacks2U();
    void DrawFrameBars2U();
    void LayoutFrameBars2U();
    // How much taller than 650 units the two-unequal-span sheet grows so
    // that its single-bar rows, the frame section and the auxiliary-bar
    // stack keep a gap between them (drawing units; 0 for most frames).
    double FrameBarsRaise2U() const;
    // How far past the frame's right end the row under N1 (the bottom
    // corner bars, the step bars N16 to x19 and the fillet bar N9) runs
    // where the frame, drawn at its true width, is too narrow for it (a
    // small drawing, 1:75 or less): the sheet is made as much wider, and
    // the views right of the frame move right with it. 0 for most frames.
    double DetailRowShift2U() const;
    double m_detailRowShift2U = 0;
    void DrawBarDetail2U_N1(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_N2(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_N3(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_N4(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_N5(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_N6(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_N7(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_N8(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_N24to26(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_N9(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_N10(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_N11x11(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_N12to14x12to14(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_N15x15(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_N16to19x16to19(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_G27(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_G28(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_G29G30(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_G31G33G36(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_G32(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_G34G35(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_G37(const zum::rebar_drawing::BarRow& bar);
    void DrawBarDetail2U_G38to41(const zum::rebar_drawing::BarRow& bar);
    void DrawBarTable2U();
    void DrawSections2U();
    void DrawSectionBody2U();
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
    // The slab bars of the longitudinal-bar layout drawing as its step wrote
    // them to "2ZS.NST" (with m_outerLongBarCount, m_innerLongBarCount,
    // m_innerMiddleBarLength and m_longBarValuesWritten above).
    double m_outerShortBarTotal = 0, m_innerShortBarTotal = 0;
    // "2N10.NST": where the haunch and corner bars reach, mm.
    struct HaunchBars2U {
        double n9Height = 0, n9LeftReach = 0, n9RightReach = 0, n10RightReach = 0, n10LeftReach = 0;
        double n11Leg = 0, x11Leg = 0, n12Leg = 0, x12Leg = 0;
        double n15Run = 0, n15Rise = 0, x15Run = 0, x15Rise = 0, n16Step = 0, x16Step = 0;
        // Beside the file: how far N10 lies below the top bar layer at the
        // middle-wall axis, and where its right leg would meet that layer
        // (n10RightReach unless the leg stops at mid-span); how far N15 and
        // x15 run from their wall's bars (n15Run and x15Run unless they stop
        // at mid-span).
        double n10Drop = 0, n10RightMeets = 0, n15Reach = 0, x15Reach = 0;
    };
    HaunchBars2U m_haunchBars2U;
    // The bar being drawn on the single-bar sheet and where the sheet puts it.
    // (m_bendRadius, m_bendRadiusText and m_shownMark above)
    double m_middleWallX = 0, m_barLeftX = 0, m_barRightX = 0, m_frameMidX = 0;
    struct BarSheetLayout2U {
        std::array<double, 7> rowY{};      // rows 0 to 6, from the top
        std::array<double, 7> rowHeight{};  // [k]: room below row k - 1 (1 to 6)
        double gap = 0, bottomY = 0, n7X = 0;
        double g27Y = 0, g28Y = 0, g29Y = 0, g30Y = 0, g31Y = 0, g32Y = 0, g33Y = 0, g34Y = 0, g35Y = 0, g36Y = 0;
        double g37X = 0, g37Y = 0, g38X = 0, g38Y = 0, g39X = 0, g39Y = 0, g40X = 0, g40Y = 0, g41X = 0, g41Y = 0;
        // The box of N4's slope triangle with its values, which the label
        // of N10 drawn under its row keeps clear of.
        double n4SlopeX0 = 0, n4SlopeX1 = 0, n4SlopeY0 = 0, n4SlopeY1 = 0;
        // The box of N10's left hook value, which the lower ends' values of
        // the bottom corner bars N12 to x14 left of it keep clear of.
        double n10HookX0 = 0, n10HookX1 = 0, n10HookY0 = 0, n10HookY1 = 0;
        // A text as drawn: its start, run, height and angle in degrees.
        struct TurnedText {
            double x, y, run, height, degrees;
        };
        // The texts of the bottom corner bars N12 to x14, which the top
        // haunch bars N15 and x15 under them keep clear of, and N10's value
        // beside its left slope triangle, which x15's lower hook value keeps
        // clear of; and N10's mark, which the lower ends' values of N12 to
        // x14 keep clear of.
        std::vector<TurnedText> n12Texts;
        TurnedText n10SlopeValue{0, 0, 0, 0, 0}, n10Mark{0, 0, 0, 0, 0};
    };
    BarSheetLayout2U m_barSheet2U;
    double m_n10DrawingX = 0, m_n11RightX = 0, m_n15AnchorY = 0;
    // The quantity table widens its count and length columns (flags), and
    // the count of the haunch ties over all racks, as the bar computation
    // wrote them to "2TTT.NST".
    double m_countWidening = 0, m_lengthWidening = 0, m_tableHaunchTies2U = 0;
    // The frame section: bar lines, crossing points and the run positions
    // its dots, ties and dimension chains share. Sheet coordinates, x to the
    // right and y up, lengths in mm of the structure; u is the paper unit.
    struct Section2U {
        double u = 0;        // the paper unit (the drawing scale)
        // Spacings.
        double s = 0;        // slab bar spacing (the one along the skew for the layout "XE")
        double w = 0;        // wall bar spacing
        double p = 0;        // end pitch: the distribution bars over walls and haunches
        // Axis distances of the main bars, their layers, the top haunches.
        double cw = 0;       // bar axis from the wall faces
        double co = 0;       // ... from the outer slab faces
        double ci = 0;       // ... from the inner slab faces
        double lT = 0;       // distance of the top slab's two bar layers
        double lB = 0;       // distance of the bottom slab's two bar layers
        double a1 = 0;       // angle of the left top haunch (radians)
        double a2 = 0;       // angle of the right top haunch
        // Main-bar lines.
        double xL = 0;       // left wall, outer bars
        double xLi = 0;      // left wall, inner bars
        double xM = 0;       // middle-wall axis
        double xMl = 0;      // middle wall, left face bars
        double xMr = 0;      // middle wall, right face bars
        double xR = 0;       // right wall, outer bars
        double xRi = 0;      // right wall, inner bars
        double yT = 0;       // top slab, outer bars
        double yTi = 0;      // top slab, inner bars
        double yB = 0;       // bottom slab, outer bars
        double yBi = 0;      // bottom slab, inner bars
        // Haunch and corner bars, cranks of the bent bars.
        double e1 = 0;       // the shortest of the bars square to N15 (also set square to N11)
        double e2 = 0;       // the shortest of the bars square to x15 (also set square to x11)
        double MR = 0;       // the top bent bars' crank from the middle-wall axis
        double NL = 0;       // the bottom bent bars' crank from the middle-wall axis
        double dN = 0;       // drop of N10 at the middle-wall axis
        double yN10LeftEnd = 0, yN10RightEnd = 0;   // where N10's legs end (the top bar layer unless at mid-span)
        double xN10Apex = 0, yN10Apex = 0;         // where N10's legs meet
        // Crossings of the haunch and corner bars with the bar lines:
        // N15, N11 (x15, x11) of the left (right) outer corners, N10 over
        // and N9 under the middle wall.
        double yN15W = 0;    // N15 with the left wall's inner bars
        double xN15T = 0;    // N15 with the top slab's inner bars
        double xN10L = 0;    // N10's left leg with the top slab's inner bars
        double yN10L = 0;    // N10's left leg with the middle wall's left face bars
        double xN9B = 0;     // N9's left leg with the bottom slab's inner bars
        double xN11B = 0;    // N11 with the bottom slab's inner bars
        double yN11W = 0;    // N11 with the left wall's inner bars
        double xX15T = 0;    // x15 with the top slab's inner bars
        double yX15W = 0;    // x15 with the right wall's inner bars
        double yX11W = 0;    // x11 with the right wall's inner bars
        double xX11B = 0;    // x11 with the bottom slab's inner bars
        double xN10R = 0;    // N10's right leg with the top slab's inner bars
        double yN10R = 0;    // N10's right leg with the middle wall's right face bars
        double yN9T = 0;     // N9's run over the bottom boss
        double xN9M = 0;     // xN9B mirrored about the middle wall: where the right cell's bottom dots end
        // Runs of dots and ties.
        double off = 0;      // dots off their bar line: outside it, inside for bars placed inside ("N")
        double xStartL = 0;  // first outer dot of the top slab, left end
        double xNearMidL = 0;       // outer top dot by the middle wall, left: the ties there start at it
        double xNearLeftWall = 0;   // outer top dot by the left wall: the ties there start at it
        double xNearMidR = 0;       // outer top dot by the middle wall, right
        double xNearRightWall = 0;  // outer top dot by the right wall
        double xTopEndR = 0;        // last outer dot of the top slab, right end
        double leftWallFirstDotY = 0, leftWallTopDotY = 0;   // lowest and highest dot, left wall's outer face
        std::string wallDotCountText, wallDotSpanText;       // its spacings: count, and their length
        // The lines (bars, ties, leaders) and texts of the section drawn so
        // far, heard as they are written, and apart the pieces of its bar
        // lines (the polylines of layer "C").
        HeardMarks drawn;
        std::vector<HeardMarks::Segment> bars;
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
    // The steps of the single-span bar computation in order, on the frame's
    // working values; a step that writes a work file returns false when the
    // file fails, and the computation stops.
    BarWork1 PrepareBars1();
    bool AddSlabMainBars1(const BarWork1& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddWallMainBars1(const BarWork1& v, zum::rebar_drawing::BarRowRecorder& rows);
    bool AddHaunchAndCornerBars1(const BarWork1& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddStirrups1(const BarWork1& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddDistributionBars1(const BarWork1& v, zum::rebar_drawing::BarRowRecorder& rows);
    void AddAuxBars1(const BarWork1& v, zum::rebar_drawing::BarRowRecorder& rows);

    // The parts of the three-span layout sheet after the bottom slab's
    // upper face is laid out: its plan's labels, its rows of the short-bar
    // table, and the sheet's notes.
    void WriteBottomFaceLabels3(const BottomFace3& face);
    void AddBottomFaceRows3(const BottomFace3& face);
    void DrawLongBarNotes3();

    // The parts of the four-span bar-rack sheet after its racks and
    // frames: the layout of the single-bar drawings, the places of the wall
    // bars' drawings, and the layout to "4GYB.NST".
    void LayOutBarDetails4();
    void PlaceWallBarDetails4();
    void WriteSheetLayout4();
};

// The last intersection worked out by IntersectLines.
extern double g_crossX;
extern double g_crossY;

// Intersection of the infinite lines (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4)
// into g_crossX, g_crossY. Parallel lines leave both unchanged.
void IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
