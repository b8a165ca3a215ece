// The steps of the three-span structure drawing on a recording DXF table:
// the rack sheet and its layout file, the quantity table, the single-bar
// sheet, the section, the notes and the stirrup detail, each checked for
// what its drawing fixes. The sample frame is that of bar_computation_test.cpp,
// drawn at 1:50 (u = 50).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/project_globals.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing_three_span/three_span_project.h"
#include "tests/support/recording_dxf.h"
#include "tests/support/script_text.h"

namespace {

constexpr double u = 50;

// A whole structure drawing of a project, recorded.
struct Drawn {
    explicit Drawn(const ThreeSpanFrame& frame = ThreeSpanFrame(), const ThreeSpanDesign& design = ThreeSpanDesign())
        : project(frame, design), dwg(g_projectBasePath) {
        Draw();
    }
    void Draw() {
        platform::HeadlessHost host;
        host.Script("message " + ScriptText("图形已生成，是否以AutoCAD方式打开查看") + " no\n");
        rec.Clear();
        dwg.DrawRebarStructure(u);
        EXPECT_TRUE(host.Finished()) << host.Error();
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
    std::vector<double> Values(const std::string& name) const {
        std::vector<double> values;
        const std::string text = File(name);
        size_t at = 0;
        while (at < text.size()) {
            values.push_back(std::atof(text.c_str() + at));
            at = text.find(',', at);
            if (at == std::string::npos) break;
            ++at;
        }
        return values;
    }

    ThreeSpanProject project;
    RecordingDxf rec;
    CRebarDrawing dwg;
};

ThreeSpanDesign Design(std::vector<std::string> auxBars) {
    ThreeSpanDesign design;
    design.auxBars = std::move(auxBars);
    return design;
}

}  // namespace

// Without auxiliary bars the eight rows of main bars share the sheet's
// height with nine gaps. Worked by hand: row heights 2400, 1400, 1400, 1350,
// 1100, 1400, 2700 and 48u make S = 14150; the gap is (594u - S - (88u + H)
// - 10u) / 9 = 4650 / 9.
TEST(ThreeSpanSteps, SheetLayoutWithoutAuxiliaryBars) {
    Drawn d;
    const std::vector<double> v = d.Values("3GYB.NST");
    ASSERT_EQ(v.size(), 31u);
    const double gap = 4650.0 / 9;
    EXPECT_NEAR(v[2], gap, 1e-5);
    EXPECT_NEAR(v[1], 10 * u - gap, 1e-5);
    EXPECT_EQ(v[3], 594 * u - 48 * u);
    EXPECT_NEAR(v[10], 27300 - 11750 - 7 * gap, 1e-5);
    EXPECT_NEAR(v[0], v[10] - 32 * u - 1.5 * gap, 1e-5);
    for (int k = 11; k < 31; ++k) EXPECT_EQ(v[k], k == 21 ? 50 * u : 0) << "field " << k + 1;
    EXPECT_EQ(d.File("3GYB.NST").find('\n'), std::string::npos);
}

// All four wall bars: the sheet's wall column moves right and G41 stands
// on the section view's bottom, G40 right of the frame.
TEST(ThreeSpanSteps, SheetLayoutWithAllWallBars) {
    Drawn d(ThreeSpanFrame(), Design({"G381", "G391", "G401", "G411"}));
    const std::vector<double> v = d.Values("3GYB.NST");
    ASSERT_EQ(v.size(), 31u);
    EXPECT_EQ(v[21], 57 * u);
    EXPECT_EQ(v[22], 33 * u);
    EXPECT_EQ(v[24], 20000 / 2 + 123 * u);
    EXPECT_EQ(v[26], 20 * u);
}

// The racks and the overlays: a bar chosen twice per cycle lies over two
// racks with its labels repeated; the numbering follows the list, also
// through a word of a mark the drawing does not know.
TEST(ThreeSpanSteps, RackOverlays) {
    Drawn d(ThreeSpanFrame(), Design({"G271", "G302", "G391"}));
    const double x = 150 * u + 10000, r1 = 544 * u;
    for (int k = 1; k <= 4; ++k) {
        const auto racks = d.Inserts(platform::StrFormat("PJ%d", k));
        ASSERT_EQ(racks.size(), 1u);
        EXPECT_EQ(racks[0].numbers[2], r1 - 90 * u * (k - 1));
    }
    const auto g30 = d.Inserts("G30");
    ASSERT_EQ(g30.size(), 2u);
    EXPECT_EQ(g30[0].numbers[2], r1);
    EXPECT_EQ(g30[1].numbers[2], r1 - 180 * u);
    EXPECT_EQ(g30[0].layer, "F");
    for (double row : {r1, r1 - 180 * u}) {
        EXPECT_TRUE(d.HasTextAt("N29", x + 61.5 * u, row - 7 * u));
        EXPECT_TRUE(d.HasTextAt("N29", x + 141.5 * u, row - 7 * u));
    }
    // G39 lies on rack 2, upright labels.
    const auto g39 = d.Inserts("G39");
    ASSERT_EQ(g39.size(), 1u);
    EXPECT_EQ(g39[0].numbers[2], r1 - 90 * u);
    ASSERT_TRUE(d.HasTextAt("N30", x + 8 * u, r1 - 90 * u - 34.5 * u));
    EXPECT_EQ(d.Texts("N30")[0].numbers[3], 90);
    EXPECT_TRUE(d.Inserts("G27").empty());
    EXPECT_TRUE(d.HasText("钢筋排架示意图"));
}

// The quantity table: its frame's lowest line (also in "3TYN.NST"), the
// mark, diameter and count columns, the per-diameter sums and the closing lines.
TEST(ThreeSpanSteps, QuantityTable) {
    ThreeSpanDesign design = Design({"G281", "G361"});
    design.line1[0] = 8;   // stirrups of 8 mm
    Drawn d(ThreeSpanFrame(), design);
    // Seven diameters 25, 22, 20, 18, 16, 12, 8, six of them the bars'
    // (one of 20 and 18 only an unused auxiliary bar's), and two auxiliary lines.
    const double Y = 552 * u, X = 10000 + 398 * u;
    const double B = Y - (275 + 9 * (6 + 2 + 1)) * u;
    EXPECT_EQ(d.File("3TYN.NST"), platform::StrFormat("%lf", B));
    EXPECT_EQ(d.dwg.m_tableY, B);   // taken by the stirrup step
    const double base1 = Y - 23 * u + 2.5 * u;
    EXPECT_TRUE(d.HasTextAt(" N1", X + 1.5 * u, base1));
    EXPECT_TRUE(d.HasTextAt(" N9'", X + 1.5 * u, base1 - 9 * 9 * u));
    EXPECT_TRUE(d.HasTextAt("N10", X + 4 * u, base1 - 10 * 9 * u));
    EXPECT_TRUE(d.HasTextAt("N20", X + 3.5 * u, base1 - 20 * 9 * u));
    // A diameter below 10 stands further right; the auxiliary bars' always.
    EXPECT_TRUE(d.HasTextAt("8", X + 66.3 * u, base1 - 21 * 9 * u));
    EXPECT_TRUE(d.HasTextAt("12", X + 64.5 * u, base1 - 25 * 9 * u));
    EXPECT_TRUE(d.HasTextAt("N28", X + 3.5 * u, base1 - 28 * 9 * u));
    EXPECT_TRUE(d.HasTextAt("20", X + 66.3 * u, base1 - 28 * 9 * u));
    // G36 lies on the even racks.
    EXPECT_TRUE(d.HasTextAt("②", X + 185.7 * u, base1 - 29 * 9 * u));
    EXPECT_EQ(d.Inserts("B36").size(), 1u);
    EXPECT_EQ(d.Inserts("N14").size(), 4u);   // N14 to N17
    EXPECT_EQ(d.Inserts("N25").size(), 3u);   // N25 to N27

    // The total weight sums the main bars and the listed auxiliary bars.
    double T = d.dwg.m_schedule[28].weight + d.dwg.m_schedule[36].weight;
    for (int i = 0; i < 28; ++i) T += d.dwg.m_schedule[i].weight;
    EXPECT_TRUE(d.HasText(platform::StrFormat("钢筋总重量:%.0lf kg", T))) << T;
    // Concrete per metre: 6000 x 20000 less the cells 4500 x 17400, plus the
    // haunches 2 x 600 x 200 + 900 x 300 and the fillets (6 x 150 + 3 x 150) x 150.
    EXPECT_TRUE(d.HasTextAt("42M", X + 42 * u, B + 11 * u));
    EXPECT_TRUE(d.HasText(platform::StrFormat("钢筋含量:%.1lfkg/M", T / 42.4125)));
    EXPECT_TRUE(d.HasText("每延米"));
}

// A diameter of the design that no bar of the drawing has gets no row of
// sums: without auxiliary bars the list's 20 and 18 (auxiliary bars only)
// have none, the five diameters of the bars have theirs, and no row reads
// 0.00; the table is as much shorter.
TEST(ThreeSpanSteps, NoRowForADiameterWithoutBars) {
    Drawn d;
    const double Y = 552 * u;
    const double B = Y - (275 + 9 * (5 + 0 + 1)) * u;
    EXPECT_EQ(d.File("3TYN.NST"), platform::StrFormat("%lf", B));
    EXPECT_FALSE(d.HasText("0.00"));
    EXPECT_EQ(d.Texts("Ф").size(), 5u);
}

// Widened columns move the table's left edge and the labels that follow the widening.
TEST(ThreeSpanSteps, WidenedQuantityTable) {
    Drawn d;
    d.dwg.m_tableWidening3 = {1, 1, 8};
    d.rec.Clear();
    d.dwg.DrawBarTable3();
    const double X = 10000 + 390 * u;
    EXPECT_EQ(d.dwg.m_anchorX, X);
    EXPECT_TRUE(d.HasTextAt("(M)", X + 131.5 * u, 552 * u - 12.5 * u));
    // The first summary line lies 9 below the summary's top, Y - 266.
    EXPECT_TRUE(d.HasTextAt("累计总重(kg)", X + 140 * u, 552 * u - 275 * u + 2.5 * u - u));
}

// The numbers the single-bar sheet gives G30, G31, G35 and G36 go to the
// section step: G35 listed second shows as N29, G30 fifth as N32.
TEST(ThreeSpanSteps, ShownMarksOfTheMiddleWallBars) {
    Drawn d(ThreeSpanFrame(), Design({"G281", "G351", "G321", "G341", "G301"}));
    EXPECT_EQ(d.File("3N30.NST"), "N32,G31,N29,G36");
    for (const char* mark : {"N28", "N29", "N30", "N31", "N32"}) EXPECT_TRUE(d.HasText(mark)) << mark;
    // The section's chains name them.
    EXPECT_TRUE(d.HasText("(N32)"));
    EXPECT_TRUE(d.HasText("(N29)"));
}

// A list count of 0 while the list has marks: the two files disagree, and
// a sheet without the listed bars would be announced as finished. The
// drawing is refused naming both files; nothing is drawn.
TEST(ThreeSpanSteps, NoAuxiliaryBarsWithoutTheirCount) {
    ThreeSpanProject project(ThreeSpanFrame(), Design({"G301"}));
    platform::WriteTextFile("3fgs.txt", "0\n");
    RecordingDxf rec;
    CRebarDrawing dwg(g_projectBasePath);
    platform::HeadlessHost host;
    host.Script("message " + ScriptText("*/3fgs.txt*/3fjs.txt*") + "\n");
    dwg.DrawRebarStructure(u);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_FALSE(std::filesystem::exists("3N30.NST"));
    EXPECT_EQ(rec.FindText("N28"), nullptr);
}

// The centre line of the half bars: equal dashes with a dot in each gap,
// about 25 units a period, from below the lowest half bar (here it would
// be below the sheet: from the sheet's inner border) to above N1.
TEST(ThreeSpanSteps, CentreLine) {
    Drawn d;
    const std::vector<double> v = d.Values("3GYB.NST");
    const double x = 100 * u + 10000;
    ASSERT_LT(v[1] - 5 * u, 10 * u);
    const double y0 = 10 * u, top = v[3] + 5 * u;
    const double n = (top - y0) / (25 * u);
    std::vector<std::pair<double, double>> pieces;
    for (const DxfCall& c : d.rec.Calls("LINE"))
        if (c.numbers[0] == x && c.numbers[2] == x && c.numbers[1] >= y0 - 1e-6 && c.numbers[3] <= top + 1e-6)
            pieces.emplace_back(c.numbers[1], c.numbers[3]);
    const int whole = static_cast<int>(n);
    ASSERT_EQ(pieces.size(), static_cast<size_t>(2 * whole - (whole == n ? 1 : 0)));
    const double dash = (top - y0 + 5 * u) / n - 5 * u;
    EXPECT_NEAR(pieces[0].first, y0, 1e-6);
    EXPECT_NEAR(pieces[0].second - pieces[0].first, dash, 1e-6);
    EXPECT_NEAR(pieces[1].second - pieces[1].first, u, 1e-6);
    EXPECT_NEAR(pieces[2].first - pieces[0].first, dash + 5 * u, 1e-6);
}

// The stirrups inside the top haunches, counted by the section ("3SK.NST"):
// a middle haunch shorter than the first stirrup's place holds none.
TEST(ThreeSpanSteps, HaunchStirrupCounts) {
    ThreeSpanFrame shortHaunch;
    shortHaunch.A2 = 50;
    shortHaunch.B2 = 25;
    for (const ThreeSpanFrame& frame : {ThreeSpanFrame(), shortHaunch}) {
        Drawn d(frame);
        double edge = -1, middle = -1;
        const std::string text = d.File("3SK.NST");
        ASSERT_EQ(std::sscanf(text.c_str(), "%lf,%lf", &edge, &middle), 2) << text;
        EXPECT_EQ(text, platform::StrFormat("%.4lf,%.4lf", edge, middle));
        EXPECT_GT(edge, 0);
        EXPECT_EQ(edge, std::floor(edge));
        if (frame.A2 == 50)
            EXPECT_EQ(middle, 0);
        else
            EXPECT_GT(middle, 0);
        EXPECT_EQ(d.dwg.m_edgeHaunchStirrupCount, edge);
    }
}

// With the distribution bars inside the main bars ("N") the dots lie on the
// other side of their bar.
TEST(ThreeSpanSteps, DotsFollowThePlacement) {
    for (const char* placement : {"Y", "N"}) {
        ThreeSpanFrame frame;
        frame.placement = placement;
        Drawn d(frame);
        const double yT = d.Values("3GYB.NST")[0] - d.dwg.m_slabOuterBarOffset;
        const double dotY = yT + (std::string(placement) == "N" ? -0.56 : 0.56) * u;
        int onTop = 0;
        for (const DxfCall& c : d.rec.Calls("CIRCLE"))
            if (std::fabs(c.numbers[1] - dotY) < 1e-6 && c.numbers[2] == 0.25 * u) ++onTop;
        // The top outer dots over the half frame, one every 200 from the centre line.
        EXPECT_EQ(onTop, static_cast<int>((10000 - 2 * d.dwg.m_wallBarOffset) / 200) + 1) << placement;
    }
}

// The notes by the layout: the skew word, the longitudinal-bar notes, the
// angle as the project holds it, in whole degrees (61.5 is written 62, as
// printf rounds it) and the racks over the whole width. The project's
// degrees stay in m_AF.
TEST(ThreeSpanSteps, Notes) {
    struct Case {
        double AF;
        const char* layout;
        const char* first;
        bool layoutNotes;
    };
    const Case cases[] = {
        {90, "Z0", "1. 本图为铁路公路立交桥砼框架结构配筋图，交角为 90度。", false},
        {60.5, "XE", "1. 本图为铁路公路斜立交桥砼框架结构配筋图，斜交角为 60度。", false},
        {61.5, "XE", "1. 本图为铁路公路斜立交桥砼框架结构配筋图，斜交角为 62度。", false},
        {90, "ZH", "1. 本图为铁路公路斜立交桥砼框架结构配筋图，斜交角为 90度。", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.first);
        ThreeSpanFrame frame;
        frame.AF = k.AF;
        frame.layout = k.layout;
        Drawn d(frame);
        EXPECT_EQ(d.dwg.m_AF, k.AF);
        EXPECT_TRUE(d.HasText(k.first));
        EXPECT_TRUE(d.HasText("4. 钢筋排架1,2,3,4循环排列，间距均为125mm。本桥排架共96个。"));
        EXPECT_EQ(d.HasText("9. 斜梗胁内纵筋,其数量归入中墙,边墙纵筋(N27)内统计。"), k.layoutNotes);
        // The tall sheet places the notes beside the table, by the layout;
        // on this frame that place lies on the stirrup detail, so the notes
        // stand right of the detail's widest text ("中跨斜梗胁内箍筋的长度计算如下:",
        // 398 units right of the centre line in a TrueType CJK font) at the
        // same height.
        const double x = 10000 + 403 * u;
        if (k.layoutNotes)
            EXPECT_TRUE(d.HasTextAt("说     明", x, 150 * u));
        else
            EXPECT_TRUE(d.HasTextAt("说     明", x + 20 * u, 173 * u));
        for (const DxfCall& c : d.Texts(k.first)) EXPECT_EQ(c.layer, "T");
    }
}

// Where nothing lies under them the notes keep their usual place: a frame
// wide enough that the "ZH" notes stand right of the stirrup detail, under
// the table and above the title block.
TEST(ThreeSpanSteps, NotesKeepTheirPlaceWhereNothingOverlaps) {
    ThreeSpanFrame frame;
    frame.AF = 60;
    frame.layout = "ZH";
    frame.L = 30000;
    frame.L1 = 10000;
    frame.L2 = 10000;
    Drawn d(frame);
    EXPECT_TRUE(d.HasTextAt("说     明", 30000 + 163 * u, 150 * u));
    EXPECT_TRUE(d.HasTextAt("2. 图上尺寸以毫米(mm)为单位。", 30000 + 173 * u, 134 * u));
}

// A quantity table that reaches down past the notes' room stands higher, on
// a sheet taller by as much: the notes stand right of the stirrup detail
// under the table and above the title block.
TEST(ThreeSpanSteps, NotesUnderALongTable) {
    ThreeSpanFrame frame;
    frame.AF = 60;
    frame.layout = "ZH";
    std::vector<std::string> bars;
    for (int g = 28; g <= 45; ++g) bars.push_back(platform::StrFormat("G%d2", g));
    Drawn d(frame, Design(bars));
    const auto heading = d.Texts("说     明");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_DOUBLE_EQ(heading[0].numbers[0], 10000 + 403 * u);
    const double tableBottom = d.Values("3TYN.NST").at(0);
    EXPECT_NEAR(heading[0].numbers[1] + 7 * u, tableBottom - 2 * u, 1e-6);
    const auto last = d.Texts("布置的详情及斜角内短钢筋的计算,见<纵筋布置示意图>。");
    ASSERT_EQ(last.size(), 1u);
    EXPECT_NEAR(last[0].numbers[1], 46 * u, 1e-6);
    // The sheet's outer frame: as much taller than 594 units as the table
    // stands higher than 552.
    const auto title = d.Texts("钢筋数量表");
    ASSERT_EQ(title.size(), 1u);
    const double raise = title[0].numbers[1] - 567 * u;
    EXPECT_GT(raise, 0);
    bool frameFound = false;
    for (const DxfCall& c : d.rec.Calls("PLINE"))
        if (c.layer == "X" && c.ys.size() == 5 && std::fabs(c.ys[1] - (594 * u + raise)) < 1e-6)
            frameFound = true;
    EXPECT_TRUE(frameFound);
}

// The stirrup detail: hook allowances of a 10 mm stirrup, the haunch
// stirrups' ranges and group counts by the ties the row N21 leaves out
// (R(600 / 400) = 2 and R(900 / 400) = 2 a rack in each haunch, whatever the
// section counted on its haunch bars), the drawing's total: four edge-span
// haunches of 4 in a group of two racks, two middle-span ones, 8 / 2 x 24.
TEST(ThreeSpanSteps, StirrupDetail) {
    Drawn d;
    d.dwg.m_edgeHaunchStirrupCount = 3;
    d.dwg.m_middleHaunchStirrupCount = 2;
    d.rec.Clear();
    d.dwg.DrawHaunchStirrups3();
    for (const char* text : {"(57)", "(73)", "(I=1~4)", "=16", "=8", "=96", "   =980-66*I", "   =1080-66*I", "每延米"})
        EXPECT_TRUE(d.HasText(text)) << text;
    // Heights of the top and bottom slab's, edge and middle wall's stirrups.
    const double X0 = 10000 + 165 * u, Y0 = 140 * u;
    EXPECT_TRUE(d.HasTextAt("650", X0 + 26 * u, Y0 + 31.8 * u));
    EXPECT_TRUE(d.HasTextAt("750", X0 + 49 * u, Y0 + 31.8 * u));
    EXPECT_TRUE(d.HasTextAt("650", X0 + 72 * u, Y0 + 31.8 * u));
    EXPECT_TRUE(d.HasTextAt("550", X0 + 95 * u, Y0 + 31.8 * u));
    // H0 = B1 + 650 + 57 + 73; the height lost per spacing 200 / 3 x ... = 66.
    EXPECT_TRUE(d.HasText("   =980-66*I"));
    EXPECT_TRUE(d.HasText("   =1080-66*I"));
    // The square sketch, moved right of a table that reaches down to it.
    const auto sketch = d.Inserts("XE0");
    ASSERT_EQ(sketch.size(), 1u);
    EXPECT_EQ(sketch[0].numbers[1], 10000 + 175 * u);
    EXPECT_EQ(sketch[0].numbers[2], 95 * u);
    // (20000 - 2 x 59) / 200 + 0.5 gives 99 spaces of 200, 19800 long.
    EXPECT_TRUE(d.HasText("@200X99=19800"));
    EXPECT_TRUE(d.HasText("100.0"));
}
