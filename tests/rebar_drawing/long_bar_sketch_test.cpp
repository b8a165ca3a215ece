// The longitudinal-bar layout drawing of a single-span skew frame with its
// slab bars laid square to the frame ("ZH"): the plans chosen by whether a
// face has long bars, the short-bar table, the notes and "1ZS.NST".
//
// The sample frame at 75 degrees: tan 75 = 3.732, so the skew end is offset
// c = B / 3.732 over the width and the short bars grow by s = 3.732 x 200
// = 746 mm. The width decides which faces keep long bars: the lower face of
// the top slab (7400 - 2 x 600 between the haunches) loses them when
// c > 6400, the upper face of the bottom slab (7400 - 2 x (A3 + B3)) when
// c > 7400 - 2 x (A3 + B3) + 200, the outer faces (9000 - 1600 + 200) when
// c > 7800.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/project_globals.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing/one_span_project.h"
#include "tests/support/recording_dxf.h"
#include "tests/support/script_text.h"

namespace {

using platform::StrFormat;

// The layout drawing of a project, recorded.
struct Sketched {
    explicit Sketched(const OneSpanFrame& frame) : project(frame), dwg(g_projectBasePath) {
        dwg.m_scale = 50;
        LoadProject(dwg);
        dwg.DrawLongBarSketch1();
    }
    std::vector<std::string> Inserts() const {
        std::vector<std::string> names;
        for (const DxfCall& c : rec.Calls("INSERT")) names.push_back(c.text);
        return names;
    }
    const DxfCall* Text(const std::string& text) const { return rec.FindText(text); }
    std::string File(const std::string& name) const {
        std::string bytes;
        platform::ReadBinaryFile(name, bytes);
        return bytes;
    }
    OneSpanProject project;
    RecordingDxf rec;
    CRebarDrawing dwg;
};

OneSpanFrame Skewed(double B, double AF = 75, double A3 = 400, double B3 = 150) {
    OneSpanFrame frame;
    frame.layout = "ZH";
    frame.AF = AF;
    frame.B = B;
    frame.A3 = A3;
    frame.B3 = B3;
    return frame;
}

}  // namespace

// The values handed to the bar computation, worked out by the layout rules
// for the sample frame 12 m wide: the outer faces have 50 spaces, 14 short
// bars per acute corner from L1 = 827 on; the inner faces 45 spaces each,
// 15 and 14 short bars, so 16 + 18 long bars.
TEST(LongBarLayout, ValuesForTheBarComputation) {
    Sketched s(Skewed(12000));
    EXPECT_EQ(s.File("1ZS.NST"), "46.000000,359.811740,0.000000,34.000000,350.721065,0.000000");
    // The object keeps them for the bar computation of the same drawing.
    const std::array<double, 6>& kept = s.dwg.m_longBarValues;
    EXPECT_EQ(platform::StrFormat("%lf,%lf,%lf,%lf,%lf,%lf", kept[0], kept[1], kept[2], kept[3], kept[4], kept[5]),
              s.File("1ZS.NST"));
    for (const char* text : {"N19-1", "=14X4=56", "L(V)=827+746*V", "(V=1~14)", "N20-1", "=15X2=30",
                             "L(V)=166+746*V", "N20-2", "=14X2=28", "L(V)=352+746*V", "短钢筋计算表"})
        EXPECT_TRUE(s.Text(text)) << text;
    // The first row's "根" after its count text of 8 characters: tx + 47 + 4 x 8 + 3.
    bool root = false;
    for (const DxfCall& t : s.rec.Calls("TEXT"))
        root |= t.text == "根" && t.numbers[1] == (340 - 7) * 50.0 && t.numbers[0] == (365 + 82) * 50.0;
    EXPECT_TRUE(root);

    // The structure drawing counts N19 and N20 from these values.
    OneSpanFrame frame = Skewed(12000);
    OneSpanProject project(frame);
    platform::HeadlessHost host;
    host.Script("message " + ScriptText("图形已生成，是否以AutoCAD方式打开查看") + " no\n");
    RecordingDxf rec;
    CRebarDrawing dwg(g_projectBasePath);
    dwg.DrawRebarStructure(50);
    EXPECT_EQ(dwg.m_schedule[19].count, 46);
    EXPECT_EQ(dwg.m_schedule[20].count, 34);
    // 46 long bars of 11916 + 2 hooks, the short bars' 359.81 m, per metre of width.
    EXPECT_NEAR(dwg.m_schedule[19].totalLength, ((11916 + 102) * 46 * 0.001 + 359.81174) / 12, 1e-6);
}

// Faces without long bars take their own plans and an extra table row of
// equal bars; the table grows by one row of 18 units for each.
TEST(LongBarLayout, FacesWithoutLongBars) {
    struct Case {
        double B, A3, B3;
        std::vector<std::string> plans;
        std::vector<std::string> rows;
        double tableBottom;
        bool note4;
        const char* equalBars;
    };
    const Case cases[] = {
        {12000, 400, 150, {"ZB1", "ZB2", "ZB3"}, {"N19-1", "N20-1", "N20-2"}, 286, false, nullptr},
        {24000, 400, 150, {"ZB1", "ZB4", "ZB3"}, {"N19-1", "N20-1", "N20-2", "N20-3"}, 268, false, "L(N20-2)=23311"},
        {23500, 500, 200, {"ZB1", "ZB2", "ZB5"}, {"N19-1", "N20-1", "N20-2", "N20-4"}, 268, false, "L(N20-4)=22565"},
        {26000, 400, 150, {"ZB1", "ZB4", "ZB5"}, {"N19-1", "N20-1", "N20-2", "N20-3", "N20-4"}, 250, true,
         "L(N20-4)=23684"},
        {30000, 400, 150, {"ZBW", "ZB4", "ZB5"}, {"N19-1", "N20-1", "N20-2", "N20-3", "N20-4"}, 250, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.B);
        Sketched s(Skewed(c.B, 75, c.A3, c.B3));
        EXPECT_EQ(s.Inserts(), c.plans);
        std::vector<std::string> rows;
        for (const DxfCall& t : s.rec.Calls("TEXT"))
            if (t.numbers[0] == (365 + 5) * 50.0) rows.push_back(t.text);
        EXPECT_EQ(rows, c.rows);
        EXPECT_NEAR(s.dwg.m_tableY, c.tableBottom * 50, 1e-9);
        EXPECT_EQ(s.Text("4.") != nullptr, c.note4);
        if (c.equalBars) {
            EXPECT_TRUE(s.Text(c.equalBars)) << c.equalBars;
        }
        // Value 4 counts the inner long bars, value 6 the equal bars' length.
        double v[6] = {};
        std::sscanf(s.File("1ZS.NST").c_str(), "%lf,%lf,%lf,%lf,%lf,%lf", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        EXPECT_EQ(v[3] == 0, c.note4);
        EXPECT_EQ(v[2] != 0, c.plans[0] == "ZBW");
    }
}

// The view labels: counts centred on their places with the width of their
// text; above 90 degrees the views start further right and use the mirrored
// places; the bridge width stands upright at the end of every view.
TEST(LongBarLayout, ViewLabels) {
    struct Case {
        double AF;
        double ax;
        double firstCountCentre;
        double widthX;
    };
    for (const Case c : {Case{75, 60, 206, 245}, Case{105, 76, 34, -7}}) {
        SCOPED_TRACE(c.AF);
        Sketched s(Skewed(12000, c.AF));
        EXPECT_NEAR(s.rec.Calls("INSERT").at(0).numbers[1], c.ax * 50, 1e-9);
        // "(14": two characters, so the label starts (2 + 2.2) x 1.25 left of its centre.
        const DxfCall* count = s.Text("(14");
        ASSERT_TRUE(count);
        EXPECT_NEAR(count->numbers[0], (c.ax + c.firstCountCentre - 5.25) * 50, 1e-9);
        EXPECT_NEAR(count->numbers[1], (360 - 11.3) * 50, 1e-9);
        int widths = 0;
        for (const DxfCall& t : s.rec.Calls("TEXT")) {
            if (t.text != "12000") continue;
            ++widths;
            EXPECT_EQ(t.numbers[3], 90);
            EXPECT_NEAR(t.numbers[0], (c.ax + c.widthX) * 50, 1e-9);
        }
        EXPECT_EQ(widths, 3);
        // The bottom slab's plan marks its short bars "N20-2" whole, in
        // both acute corners: upper right and lower left below 90 degrees,
        // the mirror above.
        std::vector<std::pair<double, double>> marks;
        for (const DxfCall& t : s.rec.Calls("TEXT"))
            if (t.text == "N20-2" && t.numbers[0] / 50 < 300)   // not the row of the short-bar table
                marks.push_back({t.numbers[0] / 50 - c.ax, t.numbers[1] / 50 - 100});
        const double right = 169, left = 66;
        const std::vector<std::pair<double, double>> expected =
            c.AF < 90 ? std::vector<std::pair<double, double>>{{right, -8.5}, {left, -41}}
                      : std::vector<std::pair<double, double>>{{left, -8.5}, {right, -41}};
        ASSERT_EQ(marks.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(marks[i].first, expected[i].first, 1e-9);
            EXPECT_NEAR(marks[i].second, expected[i].second, 1e-9);
        }
        EXPECT_FALSE(s.Text("2"));
        EXPECT_TRUE(s.Text("12@200"));
    }
}

// Only bars laid square to a skew frame have a layout drawing.
TEST(LongBarLayout, OnlyForSquareBarsOnASkewFrame) {
    for (const auto& [layout, AF] : {std::pair{"ZH", 90.0}, std::pair{"zh", 75.0}, std::pair{"XE", 75.0}}) {
        SCOPED_TRACE(layout);
        OneSpanFrame frame = Skewed(12000, AF);
        frame.layout = layout;
        Sketched s(frame);
        EXPECT_TRUE(s.rec.Calls().empty());
        EXPECT_FALSE(platform::FileExists("1ZS.NST"));
    }
}
