// The steps of the four-span drawings on a recording DXF table: the rack
// sheet and its layout file, the quantity table, the auxiliary-bar
// drawings and the marks they hand on, the section's tie counts, the notes,
// the stirrup detail and the longitudinal-bar layout with its short-bar
// table, each checked for what its drawing fixes. The sample frame is that
// of four_span_project.h at 1:100 (one unit u = 100).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "core/sheet_kit/text_extent.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing_four_span/four_span_project.h"
#include "tests/support/recording_dxf.h"
#include "tests/support/script_text.h"

namespace {

constexpr double u = 100;
// The frame's part the sheet shows: (L + L2) / 2 of the sample frame.
constexpr double kShown = (33000 + 8500) / 2.0;
// The right part of the sheet: that part, and at 1:100 the 92 units the
// corner bars N14 and N18 to N20 stand further right, past the break mark
// and past N17 with its values, which the boss bars and N15 to N17 carry
// beyond the mark at that scale.
constexpr double kExtra = kShown + 9200;

std::string File(const std::string& name) {
    std::string bytes;
    platform::ReadBinaryFile(name, bytes);
    return bytes;
}

// A project with its drawing object at 1:100 and a recording DXF table.
struct Steps {
    explicit Steps(const FourSpanFrame& frame = FourSpanFrame(), const FourSpanDesign& design = FourSpanDesign())
        : project(frame, design), dwg(g_projectBasePath) {
        dwg.m_scale = u;
        LoadProject(dwg);
    }
    // The steps of the structure drawing up to the one a test looks at.
    void UpToRacks() {
        dwg.CalcBars4();
        dwg.DrawBarRacks4();
    }
    void UpToTable() {
        UpToRacks();
        dwg.DrawBarTable4();
    }
    std::vector<DxfCall> Texts(const std::string& text) const {
        std::vector<DxfCall> found;
        for (const DxfCall& c : rec.Calls("TEXT"))
            if (c.text == text) found.push_back(c);
        return found;
    }
    std::vector<DxfCall> Inserts(const std::string& block) const {
        std::vector<DxfCall> found;
        for (const DxfCall& c : rec.Calls("INSERT"))
            if (c.text == block) found.push_back(c);
        return found;
    }
    FourSpanProject project;
    CRebarDrawing dwg;
    RecordingDxf rec;
};

FourSpanDesign WithAuxBars(std::vector<std::string> bars) {
    FourSpanDesign design;
    design.auxBars = std::move(bars);
    return design;
}

// The lines of a text file written with CR LF.
std::vector<std::string> Lines(const std::string& name) {
    std::string text;
    platform::ReadTextFile(name, text);
    return platform::SplitLines(text);
}

}  // namespace

// The four racks one below the other, 90 units apart from 544 down, right of
// the part of the frame the sheet shows; an auxiliary bar over its first
// rack row and, when its count digit is not 1, over the row two below,
// each time with the number it is drawn under at its label points.
TEST(FourSpanSteps, RackSheet) {
    Steps s(FourSpanFrame(), WithAuxBars({"G472", "G481"}));
    s.UpToRacks();
    const double x0 = 170 * u + kExtra;
    for (int k = 1; k <= 4; ++k) {
        const auto racks = s.Inserts("PJ" + std::to_string(k));
        ASSERT_EQ(racks.size(), 1u);
        EXPECT_EQ(racks[0].numbers[1], x0);
        EXPECT_DOUBLE_EQ(racks[0].numbers[2], (544 - 90 * (k - 1)) * u);
    }
    const auto g47 = s.Inserts("G47");
    ASSERT_EQ(g47.size(), 2u);
    EXPECT_DOUBLE_EQ(g47[0].numbers[2], 454 * u);
    EXPECT_DOUBLE_EQ(g47[1].numbers[2], 274 * u);
    const auto n29 = s.Texts("N29");
    ASSERT_EQ(n29.size(), 4u);
    EXPECT_DOUBLE_EQ(n29[0].numbers[0], x0 + 41 * u);
    EXPECT_DOUBLE_EQ(n29[1].numbers[0], x0 + 192.3 * u);
    EXPECT_DOUBLE_EQ(n29[0].numbers[1], 454 * u - 19 * u);
    EXPECT_EQ(s.Inserts("G48").size(), 1u);
    EXPECT_EQ(s.Texts("N30").size(), 2u);
    EXPECT_EQ(s.Texts("N30")[0].layer, "0");
    EXPECT_EQ(s.Texts("钢筋排架示意图").size(), 1u);
}

// The layout of the single-bar drawings ("4GYB.NST"): without auxiliary
// bars only N9 has a place in the bottom row (60 units), and the gap is
// what is left of the sheet over nine; the places of the wall bars follow
// from the bars chosen.
TEST(FourSpanSteps, DetailLayout) {
    {
        Steps s;
        s.UpToRacks();
        const auto lines = Lines("4GYB.NST");
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[3], "0,0,0,0,0,0,0");
        EXPECT_EQ(lines[4], "0,0,0,0,0,0,0");
        EXPECT_EQ(lines[5], "6000,0,0,0,0,0");
        EXPECT_EQ(lines[6], "0,0,0,0,0,0");
        EXPECT_EQ(lines[1].substr(0, 6), "54600,");
        // The slab rows: 594 - 48 units down by the rows' heights and the gap,
        // (59400 - 4800 - R - 8800 - 7000 - 1000) / 9 with R = 78 u + 4 D1 + 3 D2 + B1 + B3 + 1000.
        const double R = 7800 + 4 * 800 + 3 * 900 + 200 + 150 + 1000;
        // The later steps take the layout in the whole units of the file.
        const double g = (59400 - 4800 - R - 8800 - 7000 - 1000) / 9;
        EXPECT_EQ(s.dwg.m_detailGap, std::nearbyint(g));
        EXPECT_EQ(s.dwg.m_detailRowY[1], std::nearbyint(54600 - (2500 + 200 + 800 + 500) - g));
        EXPECT_EQ(lines[0], platform::StrFormat("%.0lf,%.0lf,%.0lf", s.dwg.m_auxAreaBaseY, s.dwg.m_auxAreaHeight,
                                                s.dwg.m_detailGap));
    }
    struct Case {
        std::vector<std::string> bars;
        const char* line6;
        const char* line7;
    };
    const Case cases[] = {
        {{"G432", "G442", "G452", "G462", "G512"}, "7700,3300,4400,5500,6600,61930", "0,0,0,0,0,0"},
        {{"G442", "G452", "G462", "G512"}, "7700,0,3300,4400,5500,6600", "0,0,0,0,0,0"},
        {{"G442", "G512"}, "7300,0,3700,0,0,5500", "0,0,0,0,0,0"},
        {{"G472", "G482", "G492", "G502", "G522", "G532"}, "6000,0,0,0,0,0", "3500,4800,6100,7400,8700,10000"},
        {{"G482"}, "6000,0,0,0,0,0", "0,6500,0,0,0,0"},
        {{"G472", "G492", "G502", "G522", "G532"}, "6000,0,0,0,0,0", "3800,0,5600,7400,9200,9200"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line6);
        Steps s(FourSpanFrame(), WithAuxBars(k.bars));
        s.UpToRacks();
        const auto lines = Lines("4GYB.NST");
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[5], k.line6);
        EXPECT_EQ(lines[6], k.line7);
    }
}

// The quantity table right of the racks: N9' for the row "N91", its icon
// "t6", shared icons for bars of one shape, the auxiliary bars under their
// shown numbers with the icons of their families, the bottom edge for the
// notes in "4TYN.NST" while the object keeps the summary line.
TEST(FourSpanSteps, QuantityTable) {
    Steps s(FourSpanFrame(), WithAuxBars({"G452", "G502"}));
    s.UpToTable();
    const double x0 = 440 * u + kExtra;
    ASSERT_EQ(s.Texts("钢筋数量表").size(), 1u);
    EXPECT_DOUBLE_EQ(s.Texts("钢筋数量表")[0].numbers[0], x0 + 76 * u);
    EXPECT_EQ(s.Texts("(每延米)").size(), 1u);
    EXPECT_EQ(s.Texts(" N9'").size(), 1u);
    EXPECT_EQ(s.Texts("N91").size(), 0u);
    EXPECT_EQ(s.Inserts("t6").size(), 1u);
    EXPECT_EQ(s.Inserts("N16").size(), 2u);   // N16 and N17
    EXPECT_EQ(s.Inserts("N18").size(), 3u);   // N18 to N20
    EXPECT_EQ(s.Inserts("N26").size(), 3u);   // N26 to N28
    EXPECT_EQ(s.Inserts("B43").size(), 1u);   // G45, shown as N29
    EXPECT_EQ(s.Inserts("B48").size(), 1u);   // G50, shown as N30
    // The shown number in the table's mark column (the rack sheet labels it too).
    const auto shown = s.Texts("N29");
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [&](const DxfCall& c) { return c.numbers[0] == x0 + 3.5 * u; }),
              1);
    // Seven distinct diameters, five of them the bars' (20 and 18 are those
    // of auxiliary bars the design does not use), and two auxiliary rows.
    const double bottom = 552 * u - (9 * (5 + 2) + 293) * u;
    EXPECT_EQ(File("4TYN.NST"), platform::StrFormat("%lf", bottom));
    EXPECT_DOUBLE_EQ(s.dwg.m_tableY, bottom + 9 * (5 + 2) * u);
    // The steel content as worked out to a tenth, not cut to whole
    // kilograms: the total weight over the concrete of a metre, 7000 x 33000
    // less the cells 5300 x (2 x 6850 + 2 x 7750), plus the haunches 2 x 600
    // x 200 + 2 x 500 x 250 and the bosses 4 x (600 + 150) x 150: 77.18 m3.
    const auto texts = s.rec.Texts();
    auto startingWith = [&](const char* head) {
        const auto t =
            std::find_if(texts.begin(), texts.end(), [&](const std::string& x) { return x.rfind(head, 0) == 0; });
        return t == texts.end() ? std::string() : t->substr(std::string(head).size());
    };
    const std::string content = startingWith("钢筋含量: "), weight = startingWith("钢筋总重: ");
    ASSERT_FALSE(content.empty());
    ASSERT_FALSE(weight.empty());
    EXPECT_NEAR(std::atof(content.c_str()), std::atof(weight.c_str()) / 77.18, 0.051) << content;
}

// A diameter of the design that no bar of the drawing has gets no row of
// sums: without auxiliary bars the design's list (25, 22, 20, 18, 16, 12,
// 10) keeps 20 and 18 for auxiliary bars only, and the table sums the five
// diameters of its bars, no row reading 0.00; it is as much shorter.
TEST(FourSpanSteps, NoRowForADiameterWithoutBars) {
    Steps s;
    s.UpToTable();
    const double x0 = 440 * u + kExtra;
    std::vector<std::string> rows;
    for (const DxfCall& c : s.rec.Calls("TEXT"))
        if (c.numbers[0] == x0 + 24 * u) rows.push_back(c.text);
    EXPECT_EQ(rows, (std::vector<std::string>{"25", "22", "16", "12", "10"}));
    EXPECT_TRUE(s.Texts("0.00").empty());
    const double bottom = 552 * u - (9 * (5 + 0) + 293) * u;
    EXPECT_EQ(File("4TYN.NST"), platform::StrFormat("%lf", bottom));
}

// Wide columns move the table's left edge left by 4 units each, so that
// its right edge stays; a one-digit diameter stands 1.8 units further right.
TEST(FourSpanSteps, WideTableAndSmallDiameters) {
    FourSpanFrame frame;
    frame.counting = "Q";
    frame.B = 100000;
    FourSpanDesign design;
    design.line1[0] = 8;
    Steps s(frame, design);
    s.UpToTable();
    const double x0 = 440 * u + kExtra - 8 * u;
    EXPECT_DOUBLE_EQ(s.Texts("钢筋数量表")[0].numbers[0], x0 + 76 * u);
    EXPECT_EQ(s.Texts("(每延米)").size(), 0u);
    const auto eights = s.Texts("8");
    ASSERT_FALSE(eights.empty());
    EXPECT_DOUBLE_EQ(eights[0].numbers[0], x0 + 66.3 * u);
    EXPECT_DOUBLE_EQ(s.Texts("25")[0].numbers[0], x0 + 64.5 * u);
}

// Without long inner bars the row of N27 counts 0 and shows "*".
TEST(FourSpanSteps, NoLongInnerBars) {
    FourSpanFrame frame;
    frame.AF = 75;
    frame.layout = "ZH";
    Steps s(frame);
    s.dwg.m_layoutValues4 = {24, 12.5, 0, 30.25, 5000};
    s.dwg.m_longBarValuesWritten = true;   // as the layout step of this drawing leaves them
    s.UpToTable();
    EXPECT_EQ(s.Texts("*").size(), 1u);
}

// The auxiliary bars are drawn under N29, N30, ... in the order of the list;
// the numbers of the bent ones go to "4N31.NST", the marks of the others
// stay; only G39 and G42 mark a bend with the bare "R".
TEST(FourSpanSteps, AuxiliaryBarDrawings) {
    {
        Steps s(FourSpanFrame(), WithAuxBars({"G302", "G312", "G381"}));
        s.UpToTable();
        s.dwg.DrawFrameBars4();
        EXPECT_EQ(File("4N31.NST"), "N30,G32,G34,G35,N31,G39,G41,G42");
        EXPECT_FALSE(s.Texts("N29").empty());
        EXPECT_TRUE(s.Texts("R").empty());
        EXPECT_EQ(s.Texts("钢筋及框架结构配筋图").size(), 1u);
    }
    {
        // A bar listed twice is drawn twice; the later number is handed on.
        Steps s(FourSpanFrame(), WithAuxBars({"G392", "G392"}));
        s.UpToTable();
        s.dwg.DrawFrameBars4();
        EXPECT_EQ(File("4N31.NST"), "G31,G32,G34,G35,G38,N30,G41,G42");
        EXPECT_EQ(s.Texts("R").size(), 2u);
    }
    {
        Steps s;
        s.UpToTable();
        s.dwg.DrawFrameBars4();
        EXPECT_EQ(File("4N31.NST"), "G31,G32,G34,G35,G38,G39,G41,G42");
    }
}

// The single-bar drawings of the main bars: every bar but the ties, its
// label "Ф" after the mark, N9' upright with "Ф" and its length; N27 stands
// for N27-8 when it has no long bars.
TEST(FourSpanSteps, MainBarDrawings) {
    Steps s;
    s.UpToTable();
    s.rec.Clear();
    s.dwg.DrawFrameBars4();
    for (const char* mark : {" N1", " N2", " N3", " N4", " N5", " N6", " N7", " N8", "N10", "N11", "N12", "N13",
                             "N14", "N15", "N16", "N17", "N18", "N19", "N20", "N26", "N27", "N28", "N9", "N9'"})
        EXPECT_EQ(s.Texts(mark).size(), 1u) << mark;
    for (const char* tie : {"N21", "N22", "N23", "N24", "N25"}) EXPECT_TRUE(s.Texts(tie).empty()) << tie;
    EXPECT_EQ(s.Texts("Ф22").size(), 1u);
    EXPECT_EQ(s.Texts("L= 11869").size(), 1u);
    // The bent bars run from the side wall's bar axis to the middle of the
    // third span, drawn with arcs; N3 and N4 have 23 vertices.
    const double xE = kShown + 120 * u;
    int longBars = 0;
    for (const DxfCall& c : s.rec.Calls("PLINEarc")) {
        if (c.xs.size() == 23) {
            EXPECT_DOUBLE_EQ(c.xs.front(), 59 + 120 * u);
            EXPECT_DOUBLE_EQ(c.xs.back(), xE);
            ++longBars;
        }
    }
    EXPECT_EQ(longBars, 2);
}

// The section counts the top ties standing in the haunches (rows of ties
// beside the central wall and left of the first middle wall) for the
// stirrup detail; the ninth bottom bend stands only with G38.
TEST(FourSpanSteps, SectionTiesAndBends) {
    auto bottomBends = [](const RecordingDxf& rec) {
        // Bends of the bottom slab: 45-degree bars over the layer depth of 779.
        int n = 0;
        for (const DxfCall& c : rec.Calls("PLINE"))
            if (c.xs.size() == 2 && std::fabs(std::fabs(c.ys[1] - c.ys[0]) - 779) < 1e-6 &&
                std::fabs(std::fabs(c.xs[1] - c.xs[0]) - 779) < 1e-6)
                ++n;
        return n;
    };
    for (bool g38 : {false, true}) {
        Steps s(FourSpanFrame(), WithAuxBars(g38 ? std::vector<std::string>{"G382"} : std::vector<std::string>{}));
        s.UpToTable();
        s.dwg.DrawFrameBars4();
        s.rec.Clear();
        s.dwg.DrawSections4();
        EXPECT_EQ(bottomBends(s.rec), g38 ? 9 : 8);
        const double edge = s.dwg.m_edgeHaunchStirrupCount, middle = s.dwg.m_middleHaunchStirrupCount;
        EXPECT_GT(edge, 0);
        EXPECT_GT(middle, 0);
        EXPECT_EQ(File("4SK.NST"), platform::StrFormat("%lf,%lf", edge, middle));
        EXPECT_FALSE(s.rec.Calls("CIRCLE").empty());
        EXPECT_EQ(std::string(s.dwg.m_layer), "B");
        EXPECT_EQ(s.Texts("N23 @300").size(), 1u);
        EXPECT_EQ(s.Texts("N23 @300")[0].numbers[3], 90);
        EXPECT_EQ(s.Texts("N21 @400")[0].layer, "c");
    }
}

// The notes right of the quantity table: their place by the layout and the
// height of the table, inside the inner border, the skew back in degrees, the racks over the true
// width, and the two notes on the longitudinal-bar layout only for "ZH".
TEST(FourSpanSteps, Notes) {
    struct Case {
        std::string layout;
        double tableBottom, x, y;
        bool layoutNotes;
    };
    // Notes drawn without the bar computation: no corner bar moves.
    const double xN = kShown + 110 * u;
    const Case cases[] = {
        {"Z0", 100 * u, xN + 325 * u, 100 * u, false},
        {"XE", 100 * u, xN + 325 * u, 100 * u, false},
        {"ZH", 100 * u, xN + 255 * u, 106 * u, true},
        {"ZH", 175 * u, xN + 255 * u, 106 * u, true},
        // Under a short table: xN + 466 units would take the widest line
        // (note 6, 30 Chinese characters and 4 others) past the inner
        // border; measured in a TrueType CJK font (each character by the
        // font's own advance, times the width factor 0.8) and a unit more,
        // it ends 2 units inside it.
        {"Z0", 200 * u,
         kShown + 668 * u -
             (zum::core::TrueTypeTextWidth("6. 图中标注的保护层尺寸,是指砼表面到相应的最外层主筋中心的距离。", 3.8 * u, 0.8) +
              u),
         150 * u + 0.4 * 35 * u, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.layout + " " + std::to_string(k.tableBottom));
        FourSpanFrame frame;
        frame.layout = k.layout;
        frame.B = 12400;
        Steps s(frame);
        LoadProject(s.dwg);
        s.dwg.m_afRad = 60 * 0.017453333333333335;
        s.dwg.m_quantityTableBottom = k.tableBottom;   // as the quantity table leaves it
        s.dwg.DrawNotes4();
        const auto heading = s.Texts("说     明");
        ASSERT_EQ(heading.size(), 1u);
        EXPECT_NEAR(heading[0].numbers[0], k.x + 45 * u, 1e-9);
        EXPECT_NEAR(heading[0].numbers[1], k.y + 14 * u, 1e-9);
        EXPECT_EQ(heading[0].layer, "T");
        const char* skew = k.layout == "Z0" ? "" : "斜";
        EXPECT_EQ(s.Texts(platform::StrFormat("1. 本图为铁路公路%s立交桥砼框架结构配筋图，%s交角为 60度。", skew, skew))
                      .size(),
                  1u);
        EXPECT_EQ(s.Texts("4. 钢筋排架1,2,3,4循环排列，间距均为125mm。本桥排架共99个。").size(), 1u);
        EXPECT_EQ(s.Texts("9. 斜梗胁内纵筋,其数量归入中墙,边墙纵筋(N28)内统计。").size(), k.layoutNotes ? 1u : 0u);
        EXPECT_EQ(s.Texts("布置的详情及斜角内短钢筋的计算,见<纵筋布置示意图>。").size(), k.layoutNotes ? 1u : 0u);
    }
}

// The stirrup detail: the hook allowances and inner sizes of the ties, the
// length rule of the ties in the haunches that the top slab's row leaves out,
// the total over the racks, and the plan of the longitudinal bars chosen
// by the layout and the skew.
TEST(FourSpanSteps, StirrupDetail) {
    struct Case {
        std::string layout;
        double AF;
        const char* block;
        double dx;
    };
    for (const Case& k : {Case{"Z0", 90, "XE0", 0}, Case{"XE", 60, "XE2", -30}, Case{"XE", 120, "XE1", -30},
                          Case{"ZH", 75, "", 0}}) {
        SCOPED_TRACE(k.layout);
        FourSpanFrame frame;
        frame.layout = k.layout;
        frame.AF = k.AF;
        Steps s(frame);
        s.dwg.CalcBars4();
        // The bottom the quantity table leaves; the section's count of the
        // ties on its haunch bars is not the detail's.
        s.dwg.m_edgeHaunchStirrupCount = 3;
        s.dwg.m_middleHaunchStirrupCount = 2;
        s.dwg.m_quantityTableBottom = 100 * u;
        s.dwg.DrawHaunchStirrups4();
        ASSERT_EQ(s.Inserts("GJ").size(), 1u);
        EXPECT_EQ(s.Inserts("GJ")[0].layer, "c");
        EXPECT_DOUBLE_EQ(s.Inserts("GJ")[0].numbers[1], kExtra + 185 * u);
        // 5.75 x 10 and 7.32 x 10; 800 - 2 x 25 inside the top-slab tie.
        EXPECT_EQ(s.Texts("(57)").size(), 1u);
        EXPECT_EQ(s.Texts("(73)").size(), 1u);
        const auto t1 = s.Texts("750");
        ASSERT_FALSE(t1.empty());
        EXPECT_DOUBLE_EQ(t1[0].numbers[0], kExtra + 185 * u + 14 * u);
        // In the block's row "H0" (30 to 37.5 units above the insertion
        // point), under the marks N21 to N25 (37.5 to 44.5), as on the
        // three-span sheet.
        EXPECT_DOUBLE_EQ(t1[0].numbers[1], 140 * u + 31.8 * u);
        // The ties the row N21 leaves out, R(600 / 400) = 2 a rack in each
        // edge-span haunch and R(500 / 400) = 1 in each middle-span one: I = 1
        // to 4 and 1 to 2 in a group of two racks, 16 and 8 ties in the four
        // haunches of each, 4 groups of 24 in 8 racks. Along the skew the
        // spacing is T(200 / sin 60) = 230: R(600 / 460) = R(500 / 460) = 1,
        // I = 1 to 2 in both, 4 groups of 16.
        if (k.layout == "XE") {
            EXPECT_EQ(s.Texts("(I=1~2)").size(), 2u);
            EXPECT_EQ(s.Texts("=8").size(), 2u);
            EXPECT_EQ(s.Texts("=64").size(), 1u);
        } else {
            EXPECT_EQ(s.Texts("(I=1~4)").size(), 1u);
            EXPECT_EQ(s.Texts("=16").size(), 1u);
            EXPECT_EQ(s.Texts("(I=1~2)").size(), 1u);
            EXPECT_EQ(s.Texts("=8").size(), 1u);
            EXPECT_EQ(s.Texts("=96").size(), 1u);
        }
        // 750 + 200 + 57 + 73 less 200 x 1/3 per tie.
        EXPECT_EQ(s.Texts("   =1080-66*I").size(), 1u);
        for (const char* block : {"XE0", "XE1", "XE2"})
            EXPECT_EQ(s.Inserts(block).size(), std::string(block) == k.block ? 1u : 0u) << block;
        if (*k.block) {
            EXPECT_DOUBLE_EQ(s.Inserts(k.block)[0].numbers[1], kExtra + (135 + k.dx) * u);
        }
    }
}

// The graded bars of a group: L1 + V x step for V = 1 to n, counted f times.
TEST(FourSpanSteps, GradedSum) {
    struct Case {
        double count, first, step, factor, added;
    };
    for (const Case& k : {Case{3, 1000, 100, 4, 4 * (1100 + 1200 + 1300)}, Case{0, 1000, 100, 4, 0},
                          Case{0.5, 1000, 100, 4, 0}, Case{2.5, 1000, 100, 2, 2 * (1100 + 1200)}}) {
        CRebarDrawing dwg("");
        dwg.m_shortBarLength = 10;
        dwg.m_gradedCount = k.count;
        dwg.m_gradedFirst = k.first;
        dwg.m_barStep = k.step;
        dwg.m_gradedFactor = k.factor;
        dwg.AddGradedBarLength4();
        EXPECT_EQ(dwg.m_shortBarLength, 10 + k.added);
        EXPECT_EQ(dwg.m_gradedSum, 0);
    }
}

// The longitudinal-bar layout: the plans of the inner faces by which zones
// keep long bars, the rows of the short-bar table numbered on from the top
// slab to the bottom slab, the digits that complete the bottom plan's
// marks, note 4 when no inner zone has long bars, and "4ZS.NST".
//
// The inner zones of the sample frame are 5650 (top, edge: 6850 - 2 x 600),
// 6750 (top, middle), 5950 and 6850 (bottom, less 2 x 450) long; the skew
// offset B / tan 75 decides which keep long bars (at most 200 shorter).
TEST(FourSpanSteps, LayoutDrawing) {
    struct Case {
        double B;
        const char* top;
        const char* bottom;
        std::vector<std::string> rows;
        std::vector<std::string> digits;
        bool note4;
    };
    const double tan75 = std::tan(75 * 0.017453333333333335);
    const Case cases[] = {
        {12000, "ZT2", "ZT3", {"N26-1", "N27-1", "N27-2", "N27-3", "N27-4"}, {"3", "4"}, false},
        {6000 * tan75, "ZT4", "ZT3", {"N26-1", "N27-1", "N27-2", "N27-3", "N27-4", "N27-5"}, {"4", "5"}, false},
        {6400 * tan75, "ZT4", "ZT5", {"N26-1", "N27-1", "N27-2", "N27-3", "N27-4", "N27-5", "N27-6"},
         {"4", "5", "6"}, false},
        {9000 * tan75, "ZT8", "ZT9",
         {"N26-1", "N27-1", "N27-2", "N27-3", "N27-4", "N27-5", "N27-6", "N27-7", "N27-8"}, {}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.top + std::string(" ") + k.bottom);
        FourSpanFrame frame;
        frame.AF = 75;
        frame.layout = "ZH";
        frame.B = k.B;
        Steps s(frame);
        LoadProject(s.dwg);
        s.dwg.DrawLongBarSketch4();
        EXPECT_EQ(s.Inserts("ZT1").size(), 1u);
        EXPECT_EQ(s.Inserts(k.top).size(), 1u);
        EXPECT_EQ(s.Inserts(k.bottom).size(), 1u);
        std::vector<std::string> rows;
        for (const DxfCall& c : s.rec.Calls("TEXT"))
            if (c.text.rfind("N2", 0) == 0 && c.text.find('-') != std::string::npos &&
                std::fabs(c.numbers[0] - (370 + 5) * u) < 1e-6)
                rows.push_back(c.text);
        EXPECT_EQ(rows, k.rows);
        // The digits after "N27-" on the bottom plan: four marks of a graded
        // group, two of a constant one.
        for (size_t i = 0; i < k.digits.size(); ++i)
            EXPECT_EQ(s.Texts(k.digits[i]).size(), i < 2 ? 4u : 2u) << k.digits[i];
        const std::string note4 = "4. 顶板底面及底板顶面无长钢筋(N27),在<框架结构配筋图>的";
        EXPECT_EQ(s.Texts(note4).size(), k.note4 ? 1u : 0u);
        // The table: 100 units for the heading and five rows, 18 more per
        // zone without long bars.
        EXPECT_DOUBLE_EQ(s.dwg.m_tableY, 360 * u - (100 + 18 * (k.rows.size() - 5)) * u);
        // The file: the outer long bars, then the inner ones, their short
        // lengths in metres and the single length of N27-8.
        double v[5];
        const std::string zs = File("4ZS.NST");
        ASSERT_EQ(std::sscanf(zs.c_str(), "%lf,%lf,%lf,%lf,%lf", &v[0], &v[1], &v[2], &v[3], &v[4]), 5) << zs;
        EXPECT_EQ(zs.find('\n'), std::string::npos);
        EXPECT_EQ(v[2] == 0, k.note4);
        EXPECT_EQ(v[4] != 0, std::string(k.bottom) == "ZT9" || std::string(k.bottom) == "ZT7");
        EXPECT_EQ(zs.substr(0, zs.find(',')).find('.'), std::string::npos);
        // The bar computation takes the values as the file holds them.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(s.dwg.m_layoutValues4[i], v[i]) << i;
    }
}

// 60 and 120 degrees skew the frame by the same angle from either side:
// the same plans' labels, the same table and the same file.
TEST(FourSpanSteps, LayoutDrawingOfEitherSkew) {
    std::vector<std::string> texts[2], files[2];
    const double angles[] = {60, 120};
    for (int i = 0; i < 2; ++i) {
        FourSpanFrame frame;
        frame.AF = angles[i];
        frame.layout = "ZH";
        Steps s(frame);
        LoadProject(s.dwg);
        s.dwg.DrawLongBarSketch4();
        texts[i] = s.rec.Texts();
        files[i] = {File("4ZS.NST")};
    }
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_EQ(files[0], files[1]);
    EXPECT_FALSE(files[0][0].empty());
}

// The layout drawing is made only for "ZH" on a skew frame; "XE", "Z0" and
// 90 degrees write neither drawing nor file.
TEST(FourSpanSteps, NoLayoutDrawing) {
    struct Case {
        std::string layout;
        double AF;
    };
    for (const Case& k : {Case{"XE", 75}, Case{"Z0", 75}, Case{"ZH", 90}}) {
        FourSpanFrame frame;
        frame.layout = k.layout;
        frame.AF = k.AF;
        Steps s(frame);
        LoadProject(s.dwg);
        s.dwg.DrawLongBarSketch4();
        EXPECT_TRUE(s.rec.Calls().empty());
        EXPECT_FALSE(s.project.project.Exists("4ZS.NST"));
    }
    // The whole command: no layout drawing for 90 degrees, the structure
    // drawing all the same.
    FourSpanFrame frame;
    frame.layout = "ZH";
    FourSpanProject project(frame);
    RecordingDxf rec;
    platform::HeadlessHost host;
    host.Script("message " + ScriptText("图形已生成，是否以AutoCAD方式打开查看") + " no\n");
    CRebarDrawing dwg(g_projectBasePath);
    dwg.DrawRebarStructure(100);
    EXPECT_TRUE(host.Finished()) << host.Error();
    const auto opens = rec.Calls("OPEN");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].text.substr(opens[0].text.size() - 4), "4pjt");
}
