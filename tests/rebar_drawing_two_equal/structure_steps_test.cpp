// The steps of the two-equal-span structure drawing on a recording DXF
// table: the driver, the sheet and racks, the quantity table, the
// single-bar drawings, the section, the stirrup detail and the notes, each
// checked for what its drawing fixes. The sample frame is that of
// two_equal_project.h at the scale 50 unless a case says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"
#include "tests/rebar_drawing_two_equal/two_equal_project.h"
#include "tests/support/recording_dxf.h"
#include "tests/support/script_text.h"

namespace {

using platform::StrFormat;

// A whole drawing of a project, recorded.
struct Drawn {
    Drawn(const TwoSpanFrame& frame, const TwoSpanDesign& design, double scale = 50)
        : project(frame, design), dwg(g_projectBasePath) {
        platform::HeadlessHost host;
        host.Script("message " + ScriptText("图形已生成，是否以AutoCAD方式打开查看") + " no\n");
        dwg.DrawRebarStructure(scale);
        EXPECT_TRUE(host.Finished()) << host.Error();
    }
    // The calls of the structure drawing (after its open).
    std::vector<DxfCall> Structure(const std::string& kind) const {
        std::vector<DxfCall> found;
        bool inStructure = false;
        for (const DxfCall& c : rec.Calls()) {
            if (c.kind == "OPEN") inStructure = c.text.size() >= 4 && c.text.substr(c.text.size() - 4) == "2pjt";
            if (inStructure && c.kind == kind) found.push_back(c);
        }
        return found;
    }
    std::vector<DxfCall> Inserts(const std::string& block) const {
        std::vector<DxfCall> found;
        for (const DxfCall& c : Structure("INSERT"))
            if (c.text == block) found.push_back(c);
        return found;
    }
    std::vector<DxfCall> Texts(const std::string& text) const {
        std::vector<DxfCall> found;
        for (const DxfCall& c : Structure("TEXT"))
            if (c.text == text) found.push_back(c);
        return found;
    }
    bool HasText(const std::string& text) const { return !Texts(text).empty(); }
    bool HasTextAt(const std::string& text, double x, double y) const {
        for (const DxfCall& c : Texts(text))
            if (std::fabs(c.numbers[0] - x) < 1e-6 && std::fabs(c.numbers[1] - y) < 1e-6) return true;
        return false;
    }
    std::string File(const std::string& name) const {
        std::string bytes;
        platform::ReadBinaryFile(name, bytes);
        return bytes;
    }

    TwoSpanProject project;
    RecordingDxf rec;
    CRebarDrawing dwg;
};

TwoSpanDesign Design(std::vector<std::string> auxBars) {
    TwoSpanDesign design;
    design.auxBars = std::move(auxBars);
    return design;
}

TwoSpanFrame Frame(const char* layout = "Z0", double AF = 90) {
    TwoSpanFrame frame;
    frame.layout = layout;
    frame.AF = AF;
    return frame;
}

void ExpectAt(const DxfCall& c, double x, double y) {
    EXPECT_NEAR(c.numbers[c.kind == "INSERT" ? 1 : 0], x, 1e-6) << c.kind << " " << c.text;
    EXPECT_NEAR(c.numbers[c.kind == "INSERT" ? 2 : 1], y, 1e-6) << c.kind << " " << c.text;
}

}  // namespace

// The driver: the longitudinal-bar layout drawing ("2zjt") only for the
// layout "ZH" on a skew frame, closed without a question; the structure
// drawing ("2pjt") always, with the question after it.
TEST(TwoEqualDriver, DrawingFiles) {
    struct Case {
        const char* layout;
        double AF;
        bool layoutDrawing;
    };
    for (const Case c : {Case{"ZH", 75, true}, Case{"ZH", 90, false}, Case{"zh", 75, false}, Case{"XE", 75, false}}) {
        SCOPED_TRACE(StrFormat("%s %g", c.layout, c.AF));
        Drawn d(Frame(c.layout, c.AF), TwoSpanDesign());
        std::vector<std::string> opened;
        for (const DxfCall& call : d.rec.Calls("OPEN")) opened.push_back(call.text.substr(call.text.size() - 4));
        EXPECT_EQ(opened, c.layoutDrawing ? (std::vector<std::string>{"2zjt", "2pjt"})
                                          : (std::vector<std::string>{"2pjt"}));
        EXPECT_EQ(d.rec.Calls("CLOSE").size(), opened.size());
    }
}

// The sheet: one height of 594 paper units, the racks right of the frame,
// the caption above them, the frames and the title block.
TEST(TwoEqualSheet, SizeAndRacks) {
    Drawn d(Frame(), TwoSpanDesign());
    const double u = 50, W = 12000 + 612 * u, H = 594 * u;
    ExpectAt(d.Inserts("2K1").at(0), 19700, 26200);
    ExpectAt(d.Inserts("2K2").at(0), 19700, 20700);
    EXPECT_EQ(d.Inserts("2K1")[0].numbers[0], u);
    ExpectAt(d.Texts("钢筋排架示意图").at(0), 23450, 27700);
    bool outer = false;
    for (const DxfCall& p : d.Structure("PLINE"))
        outer |= p.layer == "X" && p.xs == std::vector<double>{0, 0, W, W} && p.ys == std::vector<double>{0, H, H, 0};
    EXPECT_TRUE(outer);
    ExpectAt(d.Texts("第  张  共    张").at(0), W - 160 * u + 111 * u, 11 * u);
}

// Each chosen auxiliary bar is shown on its rack under the next free number
// from N27; every line of the list uses up a number; the outer wall bar
// G37 turns its labels and all later ones upright.
TEST(TwoEqualSheet, AuxiliaryOverlays) {
    const double u = 50, x0 = 19700, y1 = 26200, y2 = 20700;
    {
        Drawn d(Frame(), Design({"G274", "G294", "G374", "G384"}));
        ExpectAt(d.Inserts("G27").at(0), x0, y1);
        EXPECT_EQ(d.Inserts("G27")[0].layer, "F");
        ExpectAt(d.Inserts("G29").at(0), x0, y2);
        const auto n27 = d.Texts("N27");
        ASSERT_GE(n27.size(), 2u);
        ExpectAt(n27[0], x0 + 6 * u, y1 + 3 * u);
        ExpectAt(n27[1], x0 + 185 * u, y1 + 3 * u);
        EXPECT_EQ(n27[0].layer, "F");
        EXPECT_EQ(n27[0].colour, 3);
        ExpectAt(d.Texts("N28").at(0), x0 + 96.5 * u, y2 - 7.5 * u);
        EXPECT_EQ(d.Texts("N28")[0].numbers[3], 0);
        ExpectAt(d.Texts("N29").at(0), x0 + 18 * u, y1 - 34 * u);
        EXPECT_EQ(d.Texts("N29")[0].numbers[3], 90);
        ExpectAt(d.Texts("N30").at(0), x0 + 83 * u, y2 - 22 * u);
        EXPECT_EQ(d.Texts("N30")[0].numbers[3], 90);
    }
    {
        // Without G37 the middle wall bar is labelled horizontally; G22 is no
        // bar of two spans: it uses up N28 and draws nothing.
        Drawn d(Frame(), Design({"G274", "G224", "G384"}));
        EXPECT_TRUE(d.Inserts("G22").empty());
        ExpectAt(d.Texts("N29").at(0), x0 + 83 * u, y2 - 22 * u);
        EXPECT_EQ(d.Texts("N29")[0].numbers[3], 0);
    }
}

// The quantity table at 1:50 for L = 12000 with four diameters and three
// auxiliary bars: the top-left corner at (31600, 27300), the bottom 374 rows
// of paper lower at 8600 ("2TYN.NST"), the separator at 11600.
TEST(TwoEqualTable, FrameAndRows) {
    TwoSpanDesign design = Design({"G384", "G394", "G404"});
    design.line1 = {12, 12, 12, 12, 16, 16};
    design.line3 = {16, 16, 16, 16, 16, 16};
    ASSERT_EQ(design.Distinct(2).size(), 4u);
    Drawn d(Frame(), design);
    const double u = 50, x0 = 31600, y0 = 27300, W = 200 * u;
    EXPECT_EQ(d.File("2TYN.NST"), "8600.000000");
    bool frame = false, separator = false;
    for (const DxfCall& p : d.Structure("PLINE")) {
        frame |= p.xs == std::vector<double>{x0, x0, x0 + W, x0 + W, x0} &&
                 p.ys == std::vector<double>{y0, 8600, 8600, y0, y0};
        separator |= p.xs == std::vector<double>{x0 + W, x0} && p.ys == std::vector<double>{11600, 11600};
    }
    EXPECT_TRUE(frame);
    EXPECT_TRUE(separator);
    // Main rows with their icons from 14 paper units below the top; N7' as
    // the cranked icon; the auxiliary rows under N27 on, G39 with the icon B40.
    auto rowY = [&](int row) { return y0 - 14 * u - (row + 1) * 10 * u; };
    EXPECT_TRUE(d.HasTextAt(" N1", x0 + 1.5 * u, rowY(0) + 3 * u));
    EXPECT_TRUE(d.HasTextAt(" N7'", x0 + 1.5 * u, rowY(7) + 3 * u));
    EXPECT_TRUE(d.HasTextAt("N26", x0 + 3.5 * u, rowY(26) + 3 * u));
    ExpectAt(d.Inserts("N26").at(0), x0 + 16.5 * u, rowY(26));
    ExpectAt(d.Inserts("t6").at(0), x0 + 9.7 * u, rowY(7) + 0.263 * u);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(d.HasTextAt(StrFormat("N%d", 27 + k), x0 + 3.5 * u, rowY(27 + k) + 3 * u));
    ExpectAt(d.Inserts("B40").at(0), x0 + 16.5 * u, rowY(27));
    EXPECT_EQ(d.Inserts("B40").size(), 3u);
    // G38 and G40 lie in the second rack, G39 in the first.
    const double xr = x0 + 176.5 * u;
    EXPECT_TRUE(d.HasTextAt("②", xr + 4.6 * u, rowY(27) + 3 * u));
    EXPECT_TRUE(d.HasTextAt("①", xr + 5.5 * u, rowY(28) + 3 * u));
    EXPECT_TRUE(d.HasTextAt("②", xr + 4.6 * u, rowY(29) + 3 * u));
    // The last auxiliary row ends on the separator: no thin line of its own.
    for (const DxfCall& l : d.Structure("LINE"))
        EXPECT_FALSE(l.numbers[0] == x0 && l.numbers[2] == x0 + W && l.numbers[1] == 11600) << "line on the separator";
}

// The totals: per diameter the rows whose diameter the design lists (a row
// for each that a bar has: 18 mm, of the unchosen G28 alone, has none), the
// total weight, the concrete of the two-cell section and the steel content.
TEST(TwoEqualTable, Totals) {
    Drawn d(Frame(), Design({"G274", "G304"}));
    const CRebarDrawing& w = d.dwg;
    double total = 0;
    std::vector<double> perDiameter(w.m_diameterListCount, 0);
    auto add = [&](const BarScheduleRow& r) {
        for (int i = 0; i < w.m_diameterListCount; ++i)
            if (w.m_diameterList[i] == r.diameter) {
                total += r.weight;
                perDiameter[i] += r.weight;
                break;
            }
    };
    for (int i = 0; i < 27; ++i) add(w.m_schedule[i]);
    add(w.m_schedule[27]);
    add(w.m_schedule[30]);
    EXPECT_TRUE(d.HasText(StrFormat("钢筋总重(kg):%.1lf", total))) << total;
    // Per metre: 6000 x 12000 less two cells of 4500 x 5000, plus four top
    // haunches of 600 x 200 / 2 and four bottom bosses of 400 x 150 with a
    // 45-degree side of 150 x 150 / 2.
    const double volume =
        (6000.0 * 12000 - 2 * 4500.0 * 5000 + 4 * 600.0 * 200 / 2 + 4 * (400.0 * 150 + 150.0 * 150 / 2)) * 1e-6;
    EXPECT_TRUE(d.HasText(StrFormat("砼: %.1lf M", volume)));
    EXPECT_TRUE(d.HasText(StrFormat("钢筋含量:%.0lfkg/M", total / volume)));
    for (int i = 0; i < w.m_diameterListCount; ++i) {
        EXPECT_EQ(d.HasText(StrFormat("%.1lf", perDiameter[i])), perDiameter[i] > 0) << w.m_diameterList[i];
        EXPECT_EQ(d.HasText(StrFormat("%d", w.m_diameterList[i])), perDiameter[i] > 0) << w.m_diameterList[i];
    }
}

// The exponents of the volume and of the steel content stand where their
// texts end as a reader's TrueType font renders them, however many digits
// they have: the whole bridge of 100 m counts thousands of cubic metres.
TEST(TwoEqualTable, ExponentsFollowTheirTexts) {
    for (const double B : {12000.0, 100000.0}) {
        SCOPED_TRACE(B);
        TwoSpanFrame frame = Frame();
        frame.B = B;
        frame.counting = "Q";
        Drawn d(frame, TwoSpanDesign());
        const std::vector<DxfCall> threes = d.Texts("3");
        int read = 0;
        for (const DxfCall& t : d.Structure("TEXT")) {
            const bool volume = t.text.rfind("砼: ", 0) == 0, content = t.text.rfind("钢筋含量:", 0) == 0;
            if (!volume && !content) continue;
            ++read;
            const double end = t.numbers[0] + zum::rebar_drawing::ExponentOffset(t.text, 5 * 50);
            bool beside = false;
            for (const DxfCall& e : threes)
                beside |= std::fabs(e.numbers[0] - end) < 1e-6 && e.numbers[1] > t.numbers[1];
            EXPECT_TRUE(beside) << t.text;
        }
        EXPECT_EQ(read, 2);
    }
}

// The widening flags the bar computation hands on ("2TTT.NST") widen the
// count column (first) and the total column (second) by 4 paper units each;
// the table keeps its right edge.
TEST(TwoEqualTable, WidenedColumns) {
    TwoSpanProject project(Frame(), TwoSpanDesign());
    CRebarDrawing dwg(g_projectBasePath);
    dwg.m_scale = 50;
    LoadProject(dwg);
    dwg.CalcBars2();
    RecordingDxf rec;
    dwg.m_tableWidening2 = {1, 0, 32};
    dwg.DrawBarTable2();
    const double u = 50, x0 = 12000 + 392 * u - 4 * u, y0 = 546 * u;
    const DxfCall* count = rec.FindText("根数");
    ASSERT_NE(count, nullptr);
    EXPECT_NEAR(count->numbers[0], x0 + 103.5 * u, 1e-6);
    EXPECT_NEAR(count->numbers[1], y0 - 9.5 * u, 1e-6);
    const DxfCall* total = rec.FindText("总长度");
    ASSERT_NE(total, nullptr);
    EXPECT_NEAR(total->numbers[0], x0 + 126.5 * u, 1e-6);
    EXPECT_EQ(dwg.m_anchorX + 204 * u, 12000 + 592 * u);
}

// The single-bar drawings: the rows from the top of the sheet with an even
// gap, "2HYB.NST" the y below them; N3 as one polyline of 20 vertices with
// its eight bends; the caption over the top row.
TEST(TwoEqualSingleBars, Rows) {
    Drawn d(Frame(), TwoSpanDesign());
    // Rows of 2300, 1400, 1400, 750, 1550, 2600 and 60u above them; the
    // section 100u + 6000 below: g = (29700 - 13000 - 11000 - 600) / 8.
    EXPECT_EQ(d.File("2HYB.NST"), "9587.500000");
    const double g = 637.5, y0 = 26700, y1 = y0 - 2300 - g, xL = 5000 + 59;
    bool n3 = false;
    for (const DxfCall& p : d.Structure("PLINEarc")) {
        if (p.xs.size() != 20 || std::fabs(p.ys[1] - y1) > 1e-6) continue;
        n3 = true;
        EXPECT_EQ(p.xs[0], xL);
        EXPECT_EQ(p.ys[0], y1 - 106);
        int bends = 0;
        for (double b : p.bulges) bends += b != 0;
        EXPECT_EQ(bends, 8);
        EXPECT_NEAR(std::fabs(p.bulges[2]), std::tan(0.19635), 1e-12);
        EXPECT_NEAR(p.width, 0.6 * 50, 1e-9);
    }
    EXPECT_TRUE(n3);
    ExpectAt(d.Texts("钢筋及框架结构配筋图").at(0), xL + 6000 - 2000, y0 + 1000);
    // Labels of the main bars: the mark, its diameter 8u on, its length.
    ExpectAt(d.Texts(" N3").at(0), 5000 + 6000 - 17 * 50, y1 + 1.5 * 50);
    EXPECT_TRUE(d.HasText(StrFormat("L=%.0lf", d.dwg.m_schedule[2].length)));
    EXPECT_TRUE(d.HasText("N7'"));
}

// The auxiliary bars' column takes the tallest of three arrangements, its
// rows sharing the gap: G27 with G32 (3300 + 12u, two bars) gives
// g = (29700 - 13000 - 11000 - 3900) / 10 = 180, G29 alone (1500 + 12u, a
// tie of its two arrangements keeps the first) g = 3600 / 9 = 400; seven
// gaps lie above the section. The outer wall bar G37 moves N7 right.
TEST(TwoEqualSingleBars, AuxiliaryColumn) {
    struct Case {
        std::vector<std::string> bars;
        const char* below;
        double x7;
    };
    const Case cases[] = {
        {{}, "9587.500000", 50},
        {{"G274", "G324"}, "12790.000000", 50},
        {{"G294"}, "11250.000000", 50},
        {{"G374"}, "9587.500000", 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.below);
        Drawn d(Frame(), Design(c.bars));
        EXPECT_EQ(d.File("2HYB.NST"), c.below);
        const double yb = std::atof(c.below) - 6000 + 121;
        bool n7 = false;
        for (const DxfCall& p : d.Structure("PLINE"))
            n7 |= p.xs.size() == 4 && p.xs[1] == c.x7 * 50 && std::fabs(p.ys[1] - yb) < 1e-6;
        EXPECT_TRUE(n7);
    }
}

// The middle wall bars in the lower left corner share 75 paper units: G38
// absent, G39 to G41 stand at 25u + s4, + 2 s4, + 3 s4 with s4 = 75u / 4;
// the auxiliary bars are labelled with their numbers.
TEST(TwoEqualSingleBars, MiddleWallBars) {
    Drawn d(Frame(), Design({"G394", "G404", "G414"}));
    const double u = 50, s4 = 75 * u / 4;
    std::vector<double> corners;
    for (const DxfCall& p : d.Structure("PLINE"))
        if (p.xs.size() == 4 && p.ys[1] == 25 * u && p.xs[1] == p.xs[2]) corners.push_back(p.xs[1]);
    EXPECT_EQ(corners, (std::vector<double>{25 * u + s4, 25 * u + 2 * s4, 25 * u + 3 * s4}));
    for (const char* number : {"N27", "N28", "N29"}) {
        bool upright = false;
        for (const DxfCall& t : d.Texts(number)) upright |= t.numbers[3] == 90 && t.layer == "C";
        EXPECT_TRUE(upright) << number;
    }
}

// The section: spacing labels with the slab spacing, along the skew for
// "XE"; the wall grid label; the count of haunch stirrups on the haunch bar.
TEST(TwoEqualSection, LabelsAndHaunchCount) {
    {
        Drawn d(Frame(), TwoSpanDesign());
        for (const char* label : {"N24 @200", "N25 @200", "N20 @400", "N20 @600", "N21 @400", "N21 @600",
                                  "N26 @150", "N22 @300", "N23 @300", "N26 @150X39=5850", "3@200"})
            EXPECT_TRUE(d.HasText(label)) << label;
        // The dots lie at 200 from 5000 on; the haunch bar meets the inner
        // layer at 5059 + 410 x 2968 / 989 = 6289: of the stirrups at 6000,
        // 6400 and 6800 only the first stands on it.
        EXPECT_EQ(d.File("2SK.NST"), "1.000000");
        // The section's texts: bars on "C", dimensions on "B".
        EXPECT_EQ(d.Texts("N24 @200").at(0).layer, "C");
        EXPECT_EQ(d.Texts("N26 @150X39=5850").at(0).layer, "B");
        EXPECT_FALSE(d.HasText("(N27)"));
    }
    {
        // The three corner bars that start in a bottom corner, within the
        // offset q = 480 of its bar lines, end on the corner bar N11: on the
        // left x + y is the corner's x + y + a11 (1439), on the right y - x.
        Drawn d(Frame(), TwoSpanDesign());
        const double xL = 5000 + 59, xR = 5000 + 12000 - 59, yB = 9587.5 - 60.5 - 5879;
        int onLeft = 0, onRight = 0;
        for (const DxfCall& p : d.Structure("PLINE")) {
            if (p.xs.size() != 2 || p.layer != "C") continue;
            const double x = p.xs[1], y = p.ys[1];
            const double fromLeft = p.xs[0] - xL + p.ys[0] - yB, fromRight = xR - p.xs[0] + p.ys[0] - yB;
            if (fromLeft >= 0 && fromLeft < 481 && std::fabs(x + y - (xL + yB + 1439)) < 1e-6) ++onLeft;
            if (fromRight >= 0 && fromRight < 481 && std::fabs(y - x - (yB + 1439 - xR)) < 1e-6) ++onRight;
        }
        EXPECT_EQ(onLeft, 3);
        EXPECT_EQ(onRight, 3);
    }
    {
        TwoSpanFrame frame = Frame("XE", 60);
        frame.ZB = 150;
        Drawn d(frame, Design({"G274", "G304", "G354"}));
        EXPECT_TRUE(d.HasText("N24 @173"));
        EXPECT_TRUE(d.HasText("N20 @346"));
        // G30 is the second line of the list, G35 the third.
        EXPECT_TRUE(d.HasText("(N28)"));
        EXPECT_TRUE(d.HasText("(N29)"));
    }
}

// The cell outlines: 11 points with bottom bosses, 9 without.
TEST(TwoEqualSection, CellOutlines) {
    for (const double A3 : {400.0, 0.0}) {
        SCOPED_TRACE(A3);
        TwoSpanFrame frame;
        frame.A3 = A3;
        Drawn d(frame, TwoSpanDesign());
        int cells = 0;
        for (const DxfCall& p : d.Structure("PLINE"))
            if (p.layer == "B" && p.xs.size() == (A3 > 0 ? 11u : 9u)) ++cells;
        EXPECT_EQ(cells, 2);
        EXPECT_EQ(d.HasText("400"), A3 > 0);
    }
}

// The stirrup detail: hook allowances and heights, the haunch stirrups'
// rule and counts from the section's count ("2SK.NST"), the longitudinal-bar
// sketch by layout.
TEST(TwoEqualStirrups, DetailAndSketch) {
    struct Case {
        const char* layout;
        double AF;
        double tableBottom;
        const char* sketch;
        double X, Y;
    };
    const double u = 50, L = 12000;
    const Case cases[] = {
        {"Z0", 90, 100 * u, "XE0", L + 190 * u, 205 * u},
        {"Z0", 90, 160 * u, "XE0", L + 240 * u, 205 * u},
        {"XE", 60, 100 * u, "XE2", L + 170 * u, 200 * u},
        {"XE", 120, 100 * u, "XE1", L + 170 * u, 200 * u},
        {"ZH", 75, 100 * u, nullptr, 0, 0},
        {"zh", 75, 100 * u, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StrFormat("%s %g %g", c.layout, c.AF, c.tableBottom));
        TwoSpanDesign design;
        design.line1[0] = 20;
        TwoSpanProject project(Frame(c.layout, c.AF), design);
        RecordingDxf rec;
        CRebarDrawing dwg(g_projectBasePath);
        dwg.m_scale = u;
        LoadProject(dwg);
        // The haunch stirrups the bar computation leaves out of N20 (the
        // ties the section counted on its haunch bar are not the detail's),
        // the bottom of the quantity table.
        dwg.CalcBars2();
        dwg.m_haunchTieCount = 3;
        dwg.m_quantityTableBottom = c.tableBottom;
        // The frame axes as the bar computation leaves them.
        dwg.m_frameAxes = {c.AF * 0.017453333333333335, 0.321751, 59, 60.5, 60.5, 579, 679};
        dwg.DrawHaunchStirrups2();
        const double X0 = L + 165 * u, Y0 = std::string(c.layout) == "ZH" ? 230 * u : 260 * u;
        const auto inserts = rec.Calls("INSERT");
        ASSERT_GE(inserts.size(), 1u);
        EXPECT_EQ(inserts[0].text, "GJ");
        ExpectAt(inserts[0], X0, Y0);
        // d = 20: hooks T(115), T(146.4); B = 12000: 96 racks; T(600 / 400)
        // = 1 a rack in each haunch: I = 1 to 2, 8 a group in the four
        // haunches, 96 / 2 x 8 over the bridge.
        for (const char* t : {"(115)", "(146)", "(I=1~2)", "每组排架的总根数=8", "=384", "L(I)=H0(I)+13.07d"})
            EXPECT_NE(rec.FindText(t), nullptr) << t;
        // J = T(700 - 2 (35 - 20)) + 200 + 115 + 146 = 670 + 461, K = T(200 / 600 x 200)
        EXPECT_NE(rec.FindText("   =1131-66*I"), nullptr);
        EXPECT_EQ(dwg.m_tableY, c.tableBottom);
        if (!c.sketch) {
            EXPECT_EQ(inserts.size(), 1u);
            continue;
        }
        ASSERT_EQ(inserts.size(), 2u);
        EXPECT_EQ(inserts[1].text, c.sketch);
        ExpectAt(inserts[1], c.X, c.Y);
    }
}

// The notes: right of the frame, 60u further left when the table ends below
// 150u; the skew in whole degrees; notes 9 and 10 only for "ZH".
TEST(TwoEqualNotes, PlaceAndVariants) {
    struct Case {
        const char* layout;
        double AF, B, tableBottom;
        double X, Y;
        const char* first;
        const char* racks;
    };
    const double u = 50, L = 12000;
    const Case cases[] = {
        {"Z0", 90, 1250, 150 * u, L + 210 * u, 95 * u, "本图为铁路公路立交桥钢筋混凝土框架结构配筋图，交角为 90 度。",
         "钢筋排架①②循环排列，间距均为125mm.本桥排架共10个."},
        {"XE", 45, 1249, 149 * u, L + 150 * u, 95 * u,
         "本图为铁路公路斜立交桥钢筋混凝土框架结构配筋图，斜交角为 45 度。",
         "钢筋排架①②循环排列，间距均为125mm.本桥排架共9个."},
        {"ZH", 75, 12000, 100 * u, L + 150 * u, 130 * u,
         "本图为铁路公路斜立交桥钢筋混凝土框架结构配筋图，斜交角为 75 度。",
         "钢筋排架①②循环排列，间距均为125mm.本桥排架共96个."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        TwoSpanFrame frame = Frame(c.layout, c.AF);
        frame.B = c.B;
        TwoSpanProject project(frame, TwoSpanDesign());
        CRebarDrawing dwg(g_projectBasePath);
        dwg.m_scale = u;
        LoadProject(dwg);
        dwg.m_afRad = c.AF * 0.017453333333333335;
        dwg.m_tableY = c.tableBottom;
        dwg.m_textAngle = 0;
        RecordingDxf rec;
        dwg.DrawNotes2();
        const DxfCall* heading = rec.FindText("说  明");
        ASSERT_NE(heading, nullptr);
        ExpectAt(*heading, c.X + 45 * u, c.Y + 14 * u);
        EXPECT_EQ(heading->layer, "T");
        const DxfCall* first = rec.FindText(c.first);
        ASSERT_NE(first, nullptr);
        ExpectAt(*first, c.X + 6 * u, c.Y + 7.6 * u);
        EXPECT_NE(rec.FindText(c.racks), nullptr);
        const DxfCall* eight = rec.FindText("8.图中直径≤10mm 为 I 级钢筋；直径＞10mm 为 II 级钢筋");
        ASSERT_NE(eight, nullptr);
        ExpectAt(*eight, c.X, c.Y - 54 * u);
        const bool squareToFrame = std::string(c.layout) == "ZH";
        EXPECT_EQ(rec.FindText("10.") != nullptr, squareToFrame);
        EXPECT_EQ(rec.FindText("斜梗胁内纵筋，其数量归入中墙，边墙纵筋(N26)内统计。") != nullptr, squareToFrame);
    }
}
