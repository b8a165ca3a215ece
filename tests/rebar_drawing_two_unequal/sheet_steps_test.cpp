// The steps of the two-unequal-span structure drawing on a recording DXF
// table: sheet and racks, single-bar sheet, quantity table, section,
// stirrup detail and notes, each checked for what its drawing fixes.
// The sample frame is that of bar_schedule_test.cpp, drawn at 1:50.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing_two_unequal/two_unequal_project.h"
#include "tests/support/recording_dxf.h"
#include "tests/support/script_text.h"
#include "tests/support/refused_line.h"

namespace {

using platform::StrFormat;

constexpr double u = 50;

// A project with the drawing object at 1:50 and the recorder in place.
struct Steps {
    explicit Steps(const TwoUnequalFrame& frame = TwoUnequalFrame(), const RebarDesign& design = RebarDesign())
        : project(frame, design), dwg(g_projectBasePath) {
        dwg.m_scale = u;
        LoadProject(dwg);
        dwg.m_bulges.fill(0);
    }
    // The steps of the structure drawing up to and including `last`.
    void RunTo(int last) {
        using Step = void (CRebarDrawing::*)();
        const Step steps[] = {&CRebarDrawing::CalcBars2U,      &CRebarDrawing::DrawBarRacks2U,
                              &CRebarDrawing::DrawFrameBars2U, &CRebarDrawing::DrawBarTable2U,
                              &CRebarDrawing::DrawSections2U,  &CRebarDrawing::DrawHaunchStirrups2U,
                              &CRebarDrawing::DrawNotes2U};
        for (int i = 0; i <= last; ++i) (dwg.*steps[i])();
    }
    std::vector<DxfCall> Texts(const std::string& text) const {
        std::vector<DxfCall> found;
        for (const DxfCall& c : rec.Calls("TEXT"))
            if (c.text == text) found.push_back(c);
        return found;
    }
    bool HasText(const std::string& text) const { return !Texts(text).empty(); }
    bool HasTextAt(const std::string& text, double x, double y) const {
        for (const DxfCall& c : Texts(text))
            if (std::fabs(c.numbers[0] - x) < 1e-6 && std::fabs(c.numbers[1] - y) < 1e-6) return true;
        return false;
    }
    std::vector<DxfCall> Inserts(const std::string& block) const {
        std::vector<DxfCall> found;
        for (const DxfCall& c : rec.Calls("INSERT"))
            if (c.text == block) found.push_back(c);
        return found;
    }
    std::string File(const std::string& name) const {
        std::string bytes;
        platform::ReadBinaryFile(name, bytes);
        return bytes;
    }
    TwoUnequalProject project;
    RecordingDxf rec;
    CRebarDrawing dwg;
};

TwoUnequalFrame Spans(double L, double L1) {
    TwoUnequalFrame frame;
    frame.L = L;
    frame.L1 = L1;
    frame.L2 = L - L1;
    return frame;
}

}  // namespace

// At 1:50 with L = 12000 the sheet is (612 x 50 + 12000) x 650 x 50 and the
// racks stand at x = 154 x 50 + 12000, y = 580 x 50 and 470 x 50, both
// moved right by what the row under N1 needs past the frame's right end:
// on a frame this narrow the corner bars, the step bars and N9 take 527.401
// more than the frame's width leaves them.
TEST(TwoUnequalSteps, SheetAndRacks) {
    // A left span the cranked bars of any design take beside the sample's
    // haunch and boss, and a right span of 4200 with a shorter haunch and
    // a boss of its slope alone.
    TwoUnequalFrame frame = Spans(12000, 6500);
    frame.A2 = 400, frame.A4 = 0;
    Steps s(frame);
    s.RunTo(1);
    const double shift = 527.401;
    EXPECT_NEAR(s.dwg.m_detailRowShift2U, shift, 1e-3);
    EXPECT_DOUBLE_EQ(s.dwg.m_sheetWidth, 42600 + s.dwg.m_detailRowShift2U);
    EXPECT_DOUBLE_EQ(s.dwg.m_sheetHeight, 32500);
    bool edge = false;
    for (const DxfCall& c : s.rec.Calls("PLINE"))
        edge |= c.layer == "X" && c.xs == std::vector<double>{0, 0, s.dwg.m_sheetWidth, s.dwg.m_sheetWidth, 0} &&
                c.ys == std::vector<double>{0, 32500, 32500, 0, 0};
    EXPECT_TRUE(edge);
    ASSERT_EQ(s.Inserts("2K1").size(), 1u);
    EXPECT_EQ(s.Inserts("2K1")[0].numbers, (std::vector<double>{50, 19700 + s.dwg.m_detailRowShift2U, 29000}));
    ASSERT_EQ(s.Inserts("2K2").size(), 1u);
    EXPECT_EQ(s.Inserts("2K2")[0].numbers, (std::vector<double>{50, 19700 + s.dwg.m_detailRowShift2U, 23500}));
    // The circled rack numbers beside the racks.
    EXPECT_TRUE(s.HasTextAt("①", 19700 + s.dwg.m_detailRowShift2U + 53.47 * u, 29000 - 32.2 * u));
    EXPECT_TRUE(s.HasTextAt("②", 19700 + s.dwg.m_detailRowShift2U + 53.47 * u, 29000 - 143.8 * u));
    EXPECT_TRUE(s.HasText("钢筋排架示意图"));
    EXPECT_DOUBLE_EQ(s.dwg.m_middleWallX, 100 * u + 6500);
}

// The auxiliary bars of the design on their racks, numbered on from N27
// in file order; marks this drawing does not know are skipped without a
// number, G34 takes a number without a label, the file is read for at
// most fifteen bars.
TEST(TwoUnequalSteps, AuxiliaryBarsOnTheRacks) {
    const double X0 = 154 * u + 16000, y1 = 580 * u, y2 = 470 * u;
    {
        Steps s(TwoUnequalFrame(), WithAuxBars({"G2912", "G3510"}));
        s.RunTo(1);
        ASSERT_EQ(s.Inserts("G29").size(), 1u);
        EXPECT_EQ(s.Inserts("G29")[0].numbers, (std::vector<double>{50, X0, y2}));
        EXPECT_EQ(s.Inserts("G29")[0].layer, "F");
        EXPECT_EQ(s.Inserts("G35")[0].numbers, (std::vector<double>{50, X0, y1}));
        EXPECT_TRUE(s.HasTextAt("N27", X0 + 108.8 * u, y2 - 8.2 * u));
        EXPECT_TRUE(s.HasTextAt("N28", X0 + 108.8 * u, y1 - 55.95 * u));
    }
    {
        Steps s(TwoUnequalFrame(), WithAuxBars({"G2212", "G2720", "G344", "G372"}));
        s.RunTo(1);
        EXPECT_TRUE(s.Inserts("G22").empty());
        EXPECT_TRUE(s.HasTextAt("N27", X0 + 8.55 * u, y1 + 3.7 * u));
        EXPECT_TRUE(s.HasTextAt("N27", X0 + 185 * u, y1 + 3.7 * u));
        EXPECT_EQ(s.Inserts("G34").size(), 1u);
        EXPECT_FALSE(s.HasText("N28"));
        // The wall bar's labels stand along the wall.
        ASSERT_EQ(s.Texts("N29").size(), 2u);
        EXPECT_EQ(s.Texts("N29")[0].numbers[3], 90);
    }
    {
        std::vector<std::string> bars;
        for (int i = 0; i < 17; ++i) bars.push_back("G381");
        Steps s(TwoUnequalFrame(), WithAuxBars(bars));
        s.RunTo(1);
        EXPECT_EQ(s.Inserts("G38").size(), 15u);
        EXPECT_TRUE(s.HasText("N41"));
        EXPECT_FALSE(s.HasText("N42"));
    }
}

// The rows of the single-bar sheet share the height the section leaves.
// Worked for the sample frame: rows 2400, 1500, 1500, 850, 1650 and 2880
// high under 60 units, the section 100 units + 7000, no auxiliary bars (12
// units): the gap is (32500 - 13780 - 12000 - 600) / 8 = 765.
TEST(TwoUnequalSteps, SingleBarSheetRows) {
    Steps s;
    s.RunTo(2);
    const CRebarDrawing::BarSheetLayout2U& sheet = s.dwg.m_barSheet2U;
    EXPECT_DOUBLE_EQ(sheet.gap, 765);
    const double rows[] = {29500, 26335, 24070, 21805, 19290, 16875, 13230};
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(sheet.rowY[i], rows[i]) << i;
    EXPECT_EQ(s.File("2HYB.NST"), "10615.000000");
    // N2 runs straight between the wall bars' axes, 59 inside the faces.
    bool n2 = false;
    for (const DxfCall& c : s.rec.Calls("PLINE"))
        n2 |= c.xs.size() == 4 && c.xs[1] == 100 * u + 59 && c.ys[1] == 21805 && c.xs[2] == 100 * u + 16000 - 59;
    EXPECT_TRUE(n2);
    EXPECT_TRUE(s.HasTextAt("钢筋及框架结构配筋图", 8000 + 100 * u + 59 - 40 * u, 29500 + 20 * u));
    EXPECT_TRUE(s.HasText(" N1"));
    EXPECT_TRUE(s.HasText("x19"));
    // Bends are arcs: N1's two corners carry a quarter bulge.
    int quarterBulges = 0;
    for (const DxfCall& c : s.rec.Calls("PLINEarc"))
        for (double b : c.bulges) quarterBulges += std::fabs(std::fabs(b) - 0.414214) < 1e-9;
    EXPECT_GE(quarterBulges, 4);
}

// The corner bars N11 and x11 stand between rows 0 and 1 of the single-bar
// sheet, each drawn at 45 degrees about as high as its leg. With a right
// wall of 3000 the leg of x11 (200 + 900 + 3000 less the bar axes, 3960)
// is taller than the room the sample frame's rows leave (2400): the rows
// make room for it, so that it crosses neither N1 above nor N3 below.
TEST(TwoUnequalSteps, CornerBarsStandBetweenTheirRows) {
    for (const double H3 : {900.0, 3000.0}) {
        SCOPED_TRACE(H3);
        TwoUnequalFrame frame;
        frame.H3 = H3;
        Steps s(frame);
        s.RunTo(2);
        const CRebarDrawing::BarSheetLayout2U& sheet = s.dwg.m_barSheet2U;
        const CRebarDrawing::HaunchBars2U& hb = s.dwg.m_haunchBars2U;
        int found = 0;
        for (const DxfCall& c : s.rec.Calls("PLINE")) {
            if (c.ys.size() != 4) continue;
            const double rise = std::fabs(c.ys[1] - c.ys[2]);
            const bool corner = std::fabs(rise - hb.n11Leg) < 2 || std::fabs(rise - hb.x11Leg) < 2;
            if (!corner || std::fabs(std::fabs(c.xs[1] - c.xs[2]) - rise) > 1e-6) continue;
            ++found;
            for (const double y : c.ys) {
                EXPECT_LT(y, sheet.rowY[0]);
                EXPECT_GT(y, sheet.rowY[1]);
            }
        }
        EXPECT_EQ(found, 2);
    }
}

// The auxiliary bars of the sheet shown under the number of their line:
// G23 has no drawing of its own, so G29 on the second line is N28; the
// middle-wall ties G38 and G40 stand 75/3 units apart from 25 + 25 units.
TEST(TwoUnequalSteps, AuxiliaryBarDrawings) {
    {
        Steps s(TwoUnequalFrame(), WithAuxBars({"G232", "G292"}));
        s.RunTo(1);
        s.rec.Clear();
        s.dwg.DrawFrameBars2U();
        EXPECT_TRUE(s.HasText("N28"));
        EXPECT_FALSE(s.HasText("N27"));
    }
    {
        Steps s(TwoUnequalFrame(), WithAuxBars({"G382", "G402"}));
        s.RunTo(1);
        s.rec.Clear();
        s.dwg.DrawFrameBars2U();
        const CRebarDrawing::BarSheetLayout2U& sheet = s.dwg.m_barSheet2U;
        EXPECT_DOUBLE_EQ(sheet.g38X, 50 * u);
        EXPECT_DOUBLE_EQ(sheet.g40X, 75 * u);
        EXPECT_DOUBLE_EQ(sheet.g38Y, 25 * u);
        ASSERT_EQ(s.Texts("N27").size(), 1u);
        EXPECT_EQ(s.Texts("N27")[0].numbers[0], 50 * u - 1.5 * u);
        EXPECT_EQ(s.Texts("N28")[0].numbers[0], 75 * u - 1.5 * u);
    }
}

// A distribution bar longer than the room down to the section is drawn
// shortened to 20 units above it; its text gives the whole bar.
TEST(TwoUnequalSteps, LongDistributionBarIsShortened) {
    TwoUnequalFrame frame;
    frame.B = 30000;
    Steps s(frame);
    s.RunTo(2);
    const double bottom = s.dwg.m_barSheet2U.bottomY;
    bool shortened = false;
    for (const DxfCall& c : s.rec.Calls("PLINE"))
        shortened |= c.xs.size() == 4 && c.xs[1] == 43 * u && c.ys[2] == bottom + 20 * u;
    EXPECT_TRUE(shortened);
    EXPECT_TRUE(s.HasText("29916"));
}

// The quantity table: 200 units wide from 392 units + L, 8 units wider to
// the left when both columns widen; 384 units + 10 per diameter and per
// auxiliary bar high; its bottom handed on ("2TYN.NST"). Totals per
// diameter, the concrete volume and the steel content.
TEST(TwoUnequalSteps, QuantityTable) {
    Steps s(TwoUnequalFrame(), WithAuxBars({"G392", "G402"}));
    s.RunTo(0);
    s.dwg.DrawBarTable2U();
    // Seven distinct diameters: 25 22 20 18 16 12 10, a row for each of the
    // five that the bars have (20 and 18 are those of the auxiliary bars the
    // design did not choose); two auxiliary bars.
    const double x0 = 392 * u + 16000, y0 = 615 * u, yB = y0 - (384 + 70) * u;
    EXPECT_EQ(s.File("2TYN.NST"), StrFormat("%lf", yB));
    EXPECT_EQ(s.dwg.m_quantityTableBottom, yB);
    bool frame = false;
    for (const DxfCall& c : s.rec.Calls("PLINE"))
        frame |= c.xs == std::vector<double>{x0, x0, x0 + 200 * u, x0 + 200 * u, x0} &&
                 c.ys == std::vector<double>{y0, yB, yB, y0, y0};
    EXPECT_TRUE(frame);
    EXPECT_TRUE(s.HasText("钢筋数量表("));
    EXPECT_TRUE(s.HasText("每延米)"));
    // G39 and G40 share the icon B40; G40 lies in the second rack.
    EXPECT_EQ(s.Inserts("B40").size(), 2u);
    EXPECT_EQ(s.Inserts("x11").size(), 1u);
    EXPECT_EQ(s.Inserts("N1").size(), 1u);
    const double xr = x0 + 176.5 * u;
    EXPECT_TRUE(s.HasTextAt("①", xr + 5.5 * u, y0 - 14 * u - 350 * u - 7 * u));
    EXPECT_TRUE(s.HasTextAt("②", xr + 5.5 * u, y0 - 14 * u - 360 * u - 7 * u));
    EXPECT_EQ(s.Texts("累计总长(M)").size(), 1u);
    EXPECT_EQ(s.Texts(" 〃   〃").size(), 8u);
    // The section: 7000 x 16000 less the cells 5300 x (5800 + 7700), plus
    // the haunches and fillets: 41097900 mm2, per metre 41.1 m3.
    EXPECT_TRUE(s.HasText("砼:41.1 M"));
    // The total weight is that of every listed bar, the content its
    // kilograms per cubic metre to the nearest whole.
    double weight = 0;
    for (int i = 0; i < 35; ++i) weight += s.dwg.m_schedule[i].weight;
    weight += s.dwg.m_schedule[39 + 8].weight + s.dwg.m_schedule[40 + 8].weight;
    EXPECT_TRUE(s.HasText(StrFormat("钢筋总重(kg):%.1lf", weight)));
    EXPECT_TRUE(s.HasText(StrFormat("钢筋含量:%.0lfkg/M", weight / 41.0979)));
    EXPECT_DOUBLE_EQ(s.dwg.m_tableY, yB + 70 * u);
}

// Each cell is taken between its own slabs: with thinner slabs on the
// right (D3 = 650, D4 = 750) the section is 7000 x 16000 less 5300 x 5800
// on the left and 5600 x 7700 on the right, plus the same haunches and
// fillets: 38787900 mm2, per metre 38.8 m3 (not the 41.1 m3 of the left
// slabs taken twice).
TEST(TwoUnequalSteps, QuantityTableTakesEachCellBetweenItsOwnSlabs) {
    TwoUnequalFrame frame;
    frame.D3 = 650;
    frame.D4 = 750;
    Steps s(frame);
    s.RunTo(0);
    s.dwg.DrawBarTable2U();
    EXPECT_TRUE(s.HasText("砼:38.8 M"));
    double weight = 0;
    for (int i = 0; i < 35; ++i) weight += s.dwg.m_schedule[i].weight;
    EXPECT_TRUE(s.HasText(StrFormat("钢筋含量:%.0lfkg/M", weight / 38.7879)));
}

TEST(TwoUnequalSteps, QuantityTableWidened) {
    Steps s;
    s.RunTo(0);
    s.dwg.m_countWidening = s.dwg.m_lengthWidening = 1;   // as the bar computation leaves long numbers
    s.dwg.DrawBarTable2U();
    const double x0 = 392 * u + 16000 - 8 * u, y0 = 615 * u;
    bool header = false;
    for (const DxfCall& c : s.rec.Calls("PLINE"))
        header |=
            c.xs == std::vector<double>{x0, x0 + 208 * u} && c.ys == std::vector<double>{y0 - 14 * u, y0 - 14 * u};
    EXPECT_TRUE(header);
    EXPECT_TRUE(s.HasTextAt("根数", x0 + 103.5 * u, y0 - 9.5 * u));
}

// The section: bar lines from the frame's faces, the ties standing in the
// outer top haunches handed to the stirrup detail ("2SK.NST"), the spacing
// labels, the concrete outline of both cells.
TEST(TwoUnequalSteps, Section) {
    Steps s;
    s.RunTo(4);
    const CRebarDrawing::Section2U& S = s.dwg.m_section2U;
    EXPECT_DOUBLE_EQ(S.xL, 100 * u + 59);
    EXPECT_DOUBLE_EQ(S.xMl, 100 * u + 7000 - 400 + 59);
    EXPECT_DOUBLE_EQ(S.yT, 10615 - 60.5);
    EXPECT_DOUBLE_EQ(S.yB, S.yT - 7000 + 121);
    // In the left haunch of 600 the ties at 400 from the first tie inside
    // the wall: one stands before the haunch bar meets the inner line.
    const std::string sk = s.File("2SK.NST");
    EXPECT_EQ(sk, StrFormat("%lf,%lf", s.dwg.m_leftHaunchTieCount, s.dwg.m_rightHaunchTieCount));
    EXPECT_GE(s.dwg.m_leftHaunchTieCount, 1);
    EXPECT_GE(s.dwg.m_rightHaunchTieCount, 1);
    for (const char* label :
         {"N24 @200", "N25 @200", "N26 @150", "N20 @400", "N20 @600", "N21 @400", "N21 @600", "N22 @300", "N23 @300"})
        EXPECT_TRUE(s.HasText(label)) << label;
    EXPECT_TRUE(s.HasText(StrFormat("N26 @150X%s=%s", S.wallDotCountText.c_str(), S.wallDotSpanText.c_str())));
    // The outline: the outer face and the two cells on layer "B"; with a
    // fillet at every wall foot each cell has 11 points.
    std::vector<size_t> outlines;
    for (const DxfCall& c : s.rec.Calls("PLINE"))
        if (c.layer == "B") outlines.push_back(c.xs.size());
    EXPECT_EQ(outlines, (std::vector<size_t>{5, 11, 11}));
    // Dots are two circles on one centre.
    EXPECT_EQ(s.rec.Calls("CIRCLE").size() % 2, 0u);
}

// A cell without its own fillet at the right wall still repeats the left
// cell's fillet at the middle wall, whose face it closes at.
TEST(TwoUnequalSteps, SectionOutlineWithoutRightFillet) {
    TwoUnequalFrame frame;
    frame.A4 = 0;
    Steps s(frame);
    s.RunTo(4);
    const CRebarDrawing::Section2U& S = s.dwg.m_section2U;
    std::vector<DxfCall> outlines;
    for (const DxfCall& c : s.rec.Calls("PLINE"))
        if (c.layer == "B") outlines.push_back(c);
    ASSERT_EQ(outlines.size(), 3u);
    const DxfCall& right = outlines[2];
    ASSERT_EQ(right.xs.size(), 10u);
    EXPECT_DOUBLE_EQ(right.xs[8], S.xMr + 2 * u);
    EXPECT_DOUBLE_EQ(right.xs[7], S.xMr + 2 * u);
}

// The slab bars along the skew ("XE"): every slab spacing of the section
// is the spacing along the skew, 200 / sin 60 = 230.
TEST(TwoUnequalSteps, SectionAlongTheSkew) {
    TwoUnequalFrame frame;
    frame.AF = 60;
    frame.layout = "XE";
    Steps s(frame);
    s.RunTo(4);
    EXPECT_TRUE(s.HasText("N24 @230"));
    EXPECT_TRUE(s.HasText("N20 @460"));
    EXPECT_FALSE(s.HasText("N24 @200"));
}

// The stirrup detail: heights between the bar layers, the haunch ties of
// "2SK.NST" doubled (two racks per group), and the sketch of the slab's
// longitudinal bars by layout.
TEST(TwoUnequalSteps, HaunchStirrups) {
    struct Case {
        double AF;
        const char* layout;
        const char* block;  // "" for none
        double tableBottom;
        double x, y;  // insertion of the sketch
    };
    const Case cases[] = {
        {90, "Z0", "XE0", 5000, 191 * u + 16000, 205 * u},
        {90, "Z0", "XE0", 8000, 207 * u + 16000, 205 * u},
        {60, "XE", "XE2", 5000, 171 * u + 16000, 200 * u},
        {120, "XE", "XE1", 5000, 171 * u + 16000, 200 * u},
        {60, "ZH", "", 5000, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.layout);
        TwoUnequalFrame frame;
        frame.AF = k.AF;
        frame.layout = k.layout;
        Steps s(frame);
        // The ties the bar computation leaves out of N20 (not the counts of
        // the section's haunch bars), the table's bottom the quantity table.
        s.RunTo(0);
        s.rec.Clear();
        s.dwg.m_leftHaunchTieCount = 3;
        s.dwg.m_rightHaunchTieCount = 2;
        s.dwg.m_quantityTableBottom = k.tableBottom;
        s.dwg.DrawHaunchStirrups2U();
        ASSERT_EQ(s.Inserts("GJ").size(), 1u);
        EXPECT_EQ(s.Inserts("GJ")[0].numbers[2], std::string(k.layout) == "ZH" ? 272 * u : 302 * u);
        // Stirrups 10: the slabs 800 - 50 and 900 - 50; the walls, measured
        // along the skew, (749 + 849) / 2 and 749 when square.
        for (const char* h : {"750", "850"}) EXPECT_TRUE(s.HasText(h)) << h;
        if (k.AF == 90) {
            for (const char* h : {"799", "749"}) EXPECT_TRUE(s.HasText(h)) << h;
        }
        // Each span its own rule: hooks 57 + 73 on 750 and the haunch's
        // height, less int(200 / 600 x 200) and int(250 / 750 x 200) a tie;
        // T(600 / 400) = 1 and T(750 / 400) = 1 a rack in each haunch, 2 in
        // each of the two haunches of a span in a group of two racks.
        EXPECT_TRUE(s.HasText("左跨斜梗胁内箍筋的长度计算如下:"));
        EXPECT_TRUE(s.HasText("右跨斜梗胁内箍筋的长度计算如下:"));
        EXPECT_TRUE(s.HasText("L(I)=H0(I)+13.07d"));
        EXPECT_TRUE(s.HasText("L(K)=H0(K)+13.07d"));
        EXPECT_TRUE(s.HasText("   =1080-66*I"));
        EXPECT_TRUE(s.HasText("   =1130-66*K"));
        EXPECT_TRUE(s.HasText("(I=1~2)"));
        EXPECT_TRUE(s.HasText("(K=1~2)"));
        EXPECT_EQ(s.Texts("每组排架的总根数=4").size(), 2u);
        EXPECT_TRUE(s.HasText("=384"));  // 96 racks over 12 m, 48 groups of 8
        if (*k.block) {
            ASSERT_EQ(s.Inserts(k.block).size(), 1u);
            EXPECT_EQ(s.Inserts(k.block)[0].numbers, (std::vector<double>{50, k.x, k.y}));
        } else {
            EXPECT_TRUE(s.Inserts("XE0").empty() && s.Inserts("XE1").empty() && s.Inserts("XE2").empty());
        }
    }
    // The square sketch's chain: 73 spacings of 200 between the walls' bars.
    Steps s;
    s.dwg.m_quantityTableBottom = 5000;
    s.dwg.DrawHaunchStirrups2U();
    EXPECT_TRUE(s.HasText("@200X73=14600"));
    EXPECT_EQ(s.Texts("700").size(), 2u);
}

// The notes: the skew word and notes 9 and 10 by layout; the block moves
// 35 units up for "ZH" and 60 units left beside a short quantity table.
TEST(TwoUnequalSteps, Notes) {
    struct Case {
        const char* layout;
        double AF, B, tableY;
        std::string first;
        bool nine;
        double x, y;  // the title
    };
    const Case cases[] = {
        {"Z0", 90, 12000, 9000, "本图为铁路公路立交桥铪框结构配筋图，交角为90度。", false, 255 * u + 16000, 109 * u},
        {"ZH", 60, 12000, 9000, "本图为铁路公路斜立交桥铪框结构配筋图，斜交角为60度。", true, 255 * u + 16000, 144 * u},
        {"XE", 75, 9875, 7000, "本图为铁路公路斜立交桥铪框结构配筋图，斜交角为75度。", false, 195 * u + 16000, 109 * u},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.layout);
        TwoUnequalFrame frame;
        frame.layout = k.layout;
        frame.AF = k.AF;
        frame.B = k.B;
        Steps s(frame);
        s.dwg.m_tableY = k.tableY;
        s.dwg.DrawNotes2U();
        EXPECT_TRUE(s.HasTextAt("说  明", k.x, k.y));
        EXPECT_TRUE(s.HasText(k.first));
        EXPECT_EQ(s.HasText("9."), k.nine);
        EXPECT_EQ(s.HasText("10."), k.nine);
        EXPECT_TRUE(s.HasText("8.图中直径≤10mm 为 I 级钢筋；直径＞10mm 为 II 级钢筋"));
        EXPECT_TRUE(
            s.HasText(StrFormat("钢筋排架①②循环排列，间距均为125mm.本桥排架共%d个.", static_cast<int>(k.B * 0.008))));
        for (const DxfCall& c : s.rec.Calls("TEXT")) EXPECT_EQ(c.layer, "T");
    }
}

// A frame whose left span is 0 is no frame: the structure file is refused
// with its line (L1 on line 3) and nothing is drawn.
TEST(TwoUnequalSteps, NoDrawingWithoutLeftSpan) {
    TwoUnequalProject project(Spans(16000, 0), WithAuxBars({"G292"}));
    RecordingDxf rec;
    CRebarDrawing dwg(g_projectBasePath);
    platform::HeadlessHost host;
    host.Script("message " + ScriptText(RefusedLine(g_projectBasePath + ".pjs", 3)) + "\n");
    dwg.DrawRebarStructure(u);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_TRUE(rec.Calls().empty());
}

// N10 over the middle wall: each leg of the section runs at its own
// haunch's slope, the inner cover (60.5) inside that haunch, from the top
// bar line to where the legs cross. The right leg ran from the left leg's
// drop at the middle-wall axis, at the slope of neither haunch; with a
// right haunch of 750 by 180 beside the left one of 600 by 200 it cut through
// the concrete face. Where the haunches match the legs meet on the axis;
// the sample frame's right haunch of 750 by 250 has the left one's slope
// and lies 150 further out, so they meet 75 right of it.
TEST(TwoUnequalSteps, HaunchBarLegsFollowTheirOwnHaunch) {
    const struct {
        double A1, B1, A2, B2;
        double apex;   // from the middle-wall axis, rightwards; NAN: not checked
    } cases[] = {{600, 200, 750, 250, 75}, {600, 200, 750, 180, NAN}, {600, 200, 600, 200, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(StrFormat("%.0f x %.0f, %.0f x %.0f", c.A1, c.B1, c.A2, c.B2));
        TwoUnequalFrame frame;
        frame.A1 = c.A1, frame.B1 = c.B1, frame.A2 = c.A2, frame.B2 = c.B2;
        Steps s(frame);
        s.RunTo(4);
        const CRebarDrawing::Section2U& S = s.dwg.m_section2U;
        std::vector<DxfCall> legs;
        for (const DxfCall& call : s.rec.Calls("PLINE"))
            if (call.layer == "C" && call.xs.size() == 3 && call.xs[0] < S.xM && call.xs[2] > S.xM &&
                call.ys[1] < S.yTi)
                legs.push_back(call);
        ASSERT_EQ(legs.size(), 1u);
        const DxfCall* n10 = &legs[0];
        const double xM = S.xM, top = S.yT + S.co, half = frame.H2 / 2;
        // How far inside the haunch a point lies, square to its face.
        const auto insideLeft = [&](double x, double y) {
            const double k = c.B1 / c.A1;
            return (y - (top - frame.D1 - k * (x - (xM - half - c.A1)))) / std::hypot(1, k);
        };
        const auto insideRight = [&](double x, double y) {
            const double k = c.B2 / c.A2;
            return (y - (top - frame.D1 - k * (xM + half + c.A2 - x))) / std::hypot(1, k);
        };
        EXPECT_NEAR(insideLeft(n10->xs[0], n10->ys[0]), S.ci, 1);
        EXPECT_NEAR(insideLeft(n10->xs[1], n10->ys[1]), S.ci, 1);
        EXPECT_NEAR(insideRight(n10->xs[1], n10->ys[1]), S.ci, 1);
        EXPECT_NEAR(insideRight(n10->xs[2], n10->ys[2]), S.ci, 1);
        // Both legs end on the top bar line.
        EXPECT_DOUBLE_EQ(n10->ys[0], S.yT);
        EXPECT_DOUBLE_EQ(n10->ys[2], S.yT);
        if (!std::isnan(c.apex)) {
            EXPECT_NEAR(n10->xs[1] - xM, c.apex, 0.5);
        }
    }
}

// The bars square to the top haunch bars, N16 to N19 and x16 to x19, stand
// as eight 45 degree lines between rows 0 and 1, in pairs 13 units apart.
// Each was centred on the band by its own length, so that with a right
// wall of 3000 (x16 1833 long beside N16 of 1090) the longer slid down its
// line towards the next and their labels lay over one another. On one
// foot line every bar's line keeps its place: the lines, read from the
// bars' marks (x - y, the same for every point of a 45 degree line), stand
// at least 10 units apart at the sample frame and at H3 = 3000.
TEST(TwoUnequalSteps, HaunchStepBarsKeepTheirLinesApart) {
    for (const double H3 : {900.0, 3000.0}) {
        SCOPED_TRACE(H3);
        TwoUnequalFrame frame;
        frame.H3 = H3;
        Steps s(frame);
        s.RunTo(2);
        std::vector<double> lines;
        for (const char* mark : {"N16", "N17", "N18", "N19", "x16", "x17", "x18", "x19"}) {
            const std::vector<DxfCall> texts = s.Texts(mark);
            ASSERT_EQ(texts.size(), 1u) << mark;
            lines.push_back(texts[0].numbers[0] - texts[0].numbers[1]);
        }
        std::sort(lines.begin(), lines.end());
        for (size_t i = 1; i < lines.size(); ++i) EXPECT_GE(lines[i] - lines[i - 1], 10 * u - 1e-6) << i;
    }
}
