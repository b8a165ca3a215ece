#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/bottom_load_dlg.h"
#include "core/number_file.h"
#include "platform/dialog_template.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "run_dialog.h"
#include "tests/support/crlf.h"
#include "tests/support/temp_project.h"
#include "tests/support/refused_line.h"

namespace {

SpanGeometry Geometry(double L, double L2 = 0, double H1 = 800) {
    SpanGeometry g;
    g.L = L;
    g.L2 = L2;
    g.H1 = H1;
    return g;
}

SpanLoad Load(int loadingCase, int designLoad, double axleLoad = 0, int soil = 0, double soilThickness = 0) {
    SpanLoad l;
    l.loadingCase = loadingCase;
    l.designLoad = designLoad;
    l.axleLoad_kN = axleLoad;
    l.soil = soil;
    l.soilThickness_m = soilThickness;
    return l;
}

const char* const kOneSpanStructure =
    "75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\n150,150,50,Y,Q,Z0\n";

}  // namespace

// Intensity = 0.1 x P x lane factor / l / span (t/m2); 0.6 for pedestrians;
// 1.8 t/m3 of soil on top.
TEST(BottomLoadData, MiddleSpanIntensity) {
    struct Case {
        const char* what;
        SpanLoad load;
        SpanGeometry geometry;
        double intensity;
    };
    const Case cases[] = {
        {"standard live load over 7.2 m", Load(0, 0), Geometry(8000), 0.1 * 1200 / 10 / 7.2},
        {"double line x 0.9", Load(1, 0), Geometry(8000), 0.1 * 1200 * 0.9 / 10 / 7.2},
        {"three lanes x 0.75", Load(2, 0), Geometry(8000), 0.1 * 1200 * 0.75 / 10 / 7.2},
        {"four lanes x 0.75", Load(3, 0), Geometry(8000), 0.1 * 1200 * 0.75 / 10 / 7.2},
        {"no lane chosen x 1", Load(-1, 0), Geometry(8000), 0.1 * 1200 / 10 / 7.2},
        {"speed-up and special axle: 1256 kN", Load(0, 2), Geometry(10800), 0.1 * 1256 / 10 / 10},
        {"concentrated 500 kN over 5 m", Load(0, 3, 500), Geometry(5800), 1.0},
        {"road class 10: 180 kN over 9 m", Load(0, 4), Geometry(10800), 0.1 * 180 / 9 / 10},
        {"road class 20: 300 kN over 7 m", Load(0, 6), Geometry(10800), 0.1 * 300 / 7 / 10},
        {"highway class II: 520 kN over 10 m", Load(0, 11), Geometry(10800), 0.52},
        {"pedestrians with 0.5 m of soil", Load(0, 12, 0, 1, 0.5), Geometry(8000), 1.5},
        {"soil thickness counts only when checked", Load(0, 12, 0, 0, 0.5), Geometry(8000), 0.6},
        {"no design load", Load(0, -1), Geometry(8000), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BottomLoadData d;
        d.middle = c.load;
        const BottomLoadResult r = ComputeBottomLoads(d, c.geometry, 1, false);
        EXPECT_EQ(r.error, "");
        EXPECT_NEAR(r.middleIntensity, c.intensity, 1e-12);
        EXPECT_EQ(r.edgeIntensity, 0);
    }
}

// Spans by span count: the only span, the half span of two equal spans, the
// right and the left span of two unequal spans, the middle and edge spans of
// three and four spans.
TEST(BottomLoadData, SpansBySpanCount) {
    SpanGeometry g = Geometry(30000, 10000);
    g.L1 = 14000;
    g.H3 = 600;
    struct Case {
        int spanCount;
        bool unequal;
        double middle, edge;
        bool edges, left;
    };
    for (const Case c : {Case{1, false, 29.2, 0, false, false}, Case{2, false, 14.6, 0, false, false},
                         Case{2, true, 4.7, 6.6, false, true}, Case{3, false, 10, 9.6, true, false},
                         Case{4, false, 10, 4.6, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.spanCount << " " << c.unequal);
        const BottomSlabSpans s = BottomSlabSpansOf(g, c.spanCount, c.unequal);
        EXPECT_NEAR(s.middle_m, c.middle, 1e-9);
        EXPECT_NEAR(s.edge_m, c.edge, 1e-9);
        EXPECT_EQ(s.hasEdgeSpans, c.edges);
        EXPECT_EQ(s.leftSpanOwn, c.left);
    }
    BottomLoadData d;
    d.edge = Load(0, 0);
    const BottomLoadResult r = ComputeBottomLoads(d, g, 3, false);
    EXPECT_NEAR(r.middleIntensity, 1.2, 1e-12);
    EXPECT_NEAR(r.edgeIntensity, 0.1 * 1200 / 10 / 9.6, 1e-12);
}

// Each of two unequal spans takes the middle-span load over its own half
// span: the right span in the middle slot, the left in the edge slot. The
// longer span keeps the one intensity both were once given (that of the
// larger half span); the shorter takes its own, never less.
TEST(BottomLoadData, TwoUnequalSpansEachTheirOwn) {
    struct Case {
        const char* what;
        double L1, L2, H1, H3, AF;
        SpanLoad load;
        double left, right;  // clear half spans, m
    };
    const Case cases[] = {
        {"16 + 6 m", 16000, 6000, 700, 700, 90, Load(0, 0), 7.65, 2.65},
        {"6 + 16 m, the mirror image", 6000, 16000, 700, 700, 90, Load(0, 0), 2.65, 7.65},
        {"9 + 8 m, walls of their own", 9000, 8000, 700, 600, 90, Load(0, 0), 4.15, 3.7},
        {"9 + 8 m at 60 degrees, double line", 9000, 8000, 700, 700, 60, Load(1, 0), 4.15, 3.65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SpanGeometry g{c.AF, c.L1 + c.L2, c.L1, c.L2, c.H1, c.H3};
        BottomLoadData d;
        d.middle = c.load;
        const double road = 0.1 * 1200 * (c.load.loadingCase == 1 ? 0.9 : 1.0) / 10;
        const double skew = std::sin(c.AF * 3.1415927 / 180);
        const BottomLoadResult r = ComputeBottomLoads(d, g, 2, true);
        EXPECT_EQ(r.error, "");
        EXPECT_NEAR(r.edgeIntensity, road / (skew * c.left), 1e-9);
        EXPECT_NEAR(r.middleIntensity, road / (skew * c.right), 1e-9);
        // The longer span's is the intensity of the larger half span.
        const double longer = road / (skew * std::max(c.left, c.right));
        EXPECT_NEAR(std::min(r.edgeIntensity, r.middleIntensity), longer, 1e-9);
    }
    // 16 + 6 m as the file stores it: 1.57 under the 16 m span, 4.53 under the 6 m.
    SpanGeometry g;
    g.L = 22000, g.L1 = 16000, g.L2 = 6000, g.H1 = 700, g.H3 = 700;
    BottomLoadData d;
    const BottomLoadResult r = ComputeBottomLoads(d, g, 2, true);
    d.middleIntensity = r.middleIntensity;
    d.edgeIntensity = r.edgeIntensity;
    EXPECT_EQ(FormatBottomLoadFile(d), "1.00,0.95,1.40\n0,0,0.00,0.00,0.00\n-1,-1,0.00,0.00,0.00\n4.53,1.57\n0,0.00,0,0.00\n");
    // Either span not positive is refused, but not for pedestrians.
    g.L1 = 700;
    EXPECT_EQ(ComputeBottomLoads(d, g, 2, true).error, kMiddleSpanNotPositive);
    d.middle = Load(0, 12, 0, 1, 0.5);
    const BottomLoadResult pedestrians = ComputeBottomLoads(d, g, 2, true);
    EXPECT_EQ(pedestrians.error, "");
    EXPECT_NEAR(pedestrians.edgeIntensity, 1.5, 1e-12);
    EXPECT_NEAR(pedestrians.middleIntensity, 1.5, 1e-12);
}

// A file written while two unequal spans took one intensity holds the longer
// span's in the middle slot and 0 for the left span. Each span then takes
// the stored value with its road spread over its own span; the soil and the
// longer span's value stay as stored, a stored 0 stays 0. A file of today
// reads as stored.
TEST(BottomLoadData, OlderFileOfTwoUnequalSpans) {
    SpanGeometry g;
    g.L = 17000, g.L1 = 9000, g.L2 = 8000, g.H1 = 700, g.H3 = 700;  // half spans 4.15 and 3.65 m
    SpanGeometry mirrored = g;
    std::swap(mirrored.L1, mirrored.L2);
    // The road over 4.15 m is 2.8916; stored rounded, 2.89 is all road.
    const double shift = 2.89 * (4.15 / 3.65 - 1), soilShift = 12 / 3.65 - 12 / 4.15;
    struct Case {
        const char* what;
        SpanGeometry geometry;
        int designLoad;
        double axleLoad, middle, edge;
        double left, right;
    };
    const Case cases[] = {
        {"9 + 8 m", g, 0, 0, 2.89, 0, 2.89, 2.89 + shift},
        {"8 + 9 m", mirrored, 0, 0, 2.89, 0, 2.89 + shift, 2.89},
        {"9 + 8 m, 0.5 m of soil", g, 0, 0, 3.79, 0, 3.79, 3.79 + soilShift},
        {"pedestrians with soil", g, 12, 0, 1.5, 0, 1.5, 1.5},
        {"no road at all", g, 3, 0, 0, 0, 0, 0},
        {"0 set by hand", g, 0, 0, 0, 0, 0, 0},
        {"concentrated 500 kN", g, 3, 500, 1.2, 0, 1.2, 1.2 * 4.15 / 3.65},
        {"a file of today", g, 0, 0, 3.29, 2.89, 2.89, 3.29},
        {"no structure: as stored", SpanGeometry{}, 0, 0, 2.89, 0, 2.89, 2.89},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BottomLoadRecord file;
        file.middle.designLoad = c.designLoad;
        file.middle.axleLoad = c.axleLoad;
        file.middleIntensity = c.middle;
        file.edgeIntensity = c.edge;
        const UnequalSpanIntensities own = UnequalSpanIntensitiesOf(file, c.geometry);
        EXPECT_NEAR(own.left, c.left, 1e-12);
        EXPECT_NEAR(own.right, c.right, 1e-12);
    }
}

// A span that is not positive never gives an infinite intensity, except
// for pedestrians, whose intensity does not depend on it.
TEST(BottomLoadData, RefusesSpansThatAreNotPositive) {
    BottomLoadData d;
    EXPECT_EQ(ComputeBottomLoads(d, Geometry(800), 1, false).error, kMiddleSpanNotPositive);
    SpanGeometry flat = Geometry(8000);
    flat.AF = 0;
    EXPECT_EQ(ComputeBottomLoads(d, flat, 1, false).error, kMiddleSpanNotPositive);
    d.edge = Load(0, 0);
    EXPECT_EQ(ComputeBottomLoads(d, Geometry(20000, 10000, 10000), 3, false).error, kEdgeSpanNotPositive);
    d.middle = Load(0, 12);
    const BottomLoadResult pedestrians = ComputeBottomLoads(d, Geometry(800), 1, false);
    EXPECT_EQ(pedestrians.error, "");
    EXPECT_EQ(pedestrians.middleIntensity, 0.6);
}

// One span, standard live load, single line, AF 90, L 8000, H1 800.
TEST(BottomLoadDlg, NewProjectFile) {
    TempProject project(1);
    project.Put(".pjs", Crlf(kOneSpanStructure));
    EXPECT_EQ(RunDialog<CBottomLoadDlg>(
                  "dialog 162\nexpect-sel 1024 0\nexpect-sel 1163 0\nexpect-sel 1026 -1\n"
                  "expect-disabled 1026\nexpect-disabled 1166\nexpect-disabled 1178\nexpect-disabled 1002\n"
                  "expect-disabled 1182\nexpect-hidden 1038\nok\n"),
              platform::IDOK);
    EXPECT_EQ(project.Bytes(".dhz"),
              Crlf("1.00,0.95,1.40\n0,0,0.00,0.00,0.00\n-1,-1,0.00,0.00,0.00\n1.67,0.00\n0,0.00,0,0.00\n"));
}

// Two unequal spans, 16 + 6 m with walls of 0.7 m: the right (6 m) span's
// own intensity in the middle slot, the left (16 m) span's in the edge slot.
TEST(BottomLoadDlg, TwoUnequalSpansFile) {
    TempProject project(2, true);
    project.Put(".pjs", Crlf("ZUMJG V5.0\n75,090.00,12000,22000,7000\n800,900,800,900,700,600,700,16000,6000,0,0\n"
                             "0,0,0,0,0,0,0,0\n100,150,35,Y,MI,Z0\n"));
    EXPECT_EQ(RunDialog<CBottomLoadDlg>("dialog 162\nexpect-disabled 1026\nok\n"), platform::IDOK);
    EXPECT_EQ(project.Bytes(".dhz"),
              Crlf("1.00,0.95,1.40\n0,0,0.00,0.00,0.00\n-1,-1,0.00,0.00,0.00\n4.53,1.57\n0,0.00,0,0.00\n"));
}

// The edits follow the choices; a soil box resets its thickness whenever it
// is checked or cleared; three and four spans open the edge-span controls.
TEST(BottomLoadDlg, ControlsFollowTheChoices) {
    TempProject project(3);
    project.Put(".pjs", Crlf("75,090.00,12000,30000,6000\n600,700,800,800,0,10000,10000\n"
                             "300,300,300,300,300,100\n150,150,50,Y,Q,Z0\n"));
    EXPECT_EQ(RunDialog<CBottomLoadDlg>("dialog 162\nexpect-enabled 1026\nexpect-enabled 1166\nexpect-disabled 1004\n"
                                        "select 1024 1\nexpect-enabled 1002\nset 1002 4.5\n"
                                        "select 1163 3\nexpect-enabled 1178\nexpect-enabled 1001\nset 1178 500\n"
                                        "click 1183\nexpect-enabled 1182\nset 1182 0.5\nclick 1183\nexpect 1182 0\n"
                                        "expect-disabled 1182\nclick 1183\nexpect 1182 0\nset 1182 0.5\n"
                                        "select 1166 12\nexpect-disabled 1026\nselect 1166 0\nexpect-enabled 1026\n"
                                        "select 1026 2\nexpect-enabled 1004\nset 1004 4\nselect 1026 0\nexpect 1004 0\n"
                                        "expect-disabled 1004\nok\n"),
              platform::IDOK);
    // Middle: 0.1 x 500 x 0.9 / 10 / 10 + 1.8 x 0.5; edge: 0.1 x 1200 / 10 / 9.6.
    EXPECT_EQ(project.Bytes(".dhz"), Crlf("1.00,0.95,1.40\n1,3,500.00,0.00,4.50\n0,0,0.00,0.00,0.00\n1.35,1.25\n"
                                          "1,0.50,0,0.00\n"));
    // The file opens as it was written.
    EXPECT_EQ(
        RunDialog<CBottomLoadDlg>("dialog 162\nexpect-sel 1024 1\nexpect-sel 1163 3\nexpect 1178 500\nexpect 1002 4.5\n"
                                  "expect-check 1183 1\nexpect-enabled 1182\nexpect 1182 0.5\nexpect-sel 1026 0\n"
                                  "expect-disabled 1004\ncancel\n"),
        platform::IDCANCEL);
}

// A single line has no line spacing, whatever the file says.
TEST(BottomLoadDlg, SingleLineReadsWithoutLineSpacing) {
    TempProject project(1);
    project.Put(".dhz", Crlf("1.00,0.95,1.40\n0,0,0.00,0.00,3.00\n-1,-1,0.00,0.00,2.00\n1.67,0.00\n0,0.00,0,0.00\n"));
    EXPECT_EQ(RunDialog<CBottomLoadDlg>("dialog 162\nexpect 1002 0\nexpect 1004 0\ncancel\n"), platform::IDCANCEL);
}

// OK is refused, the dialog kept open and nothing written, without structure
// data, with a span that is not positive, or when the file cannot be
// written; a damaged line is reported and the file left alone.
TEST(BottomLoadDlg, FaultsKeepTheDialogOpen) {
    {
        TempProject project(1);
        EXPECT_EQ(RunDialog<CBottomLoadDlg>("dialog 162\nok\nmessage 没有结构尺寸数据！\ncancel\n"),
                  platform::IDCANCEL);
        EXPECT_FALSE(project.Exists(".dhz"));
    }
    {
        TempProject project(1);
        project.Put(".pjs", Crlf("75,090.00,0,0,0\n0,0,0,0,0,0,0\n10,0,0,0,0,0\n0,0,0,Y,Q,Z0\n"));
        EXPECT_EQ(RunDialog<CBottomLoadDlg>("dialog 162\nok\nmessage " + platform::ScriptQuote(kMiddleSpanNotPositive) +
                                            "\nselect 1163 12\nok\n"),
                  platform::IDOK);
        const std::string start = Crlf("1.00,0.95,1.40\n0,12,0.00,0.00,0.00\n-1,-1,0.00,0.00,0.00\n0.60,");
        EXPECT_EQ(project.Bytes(".dhz").substr(0, start.size()), start);
    }
    {
        TempProject project(1);
        project.Put(".pjs", Crlf(kOneSpanStructure));
        project.Block(".dhz");
        EXPECT_EQ(RunDialog<CBottomLoadDlg>("dialog 162\nmessage " +
                                            platform::ScriptQuote(ReadFailedMessage(project.Base() + ".dhz")) +
                                            "\nok\nmessage " +
                                            platform::ScriptQuote(WriteFailedMessage(project.Base() + ".dhz")) +
                                            "\ncancel\n"),
                  platform::IDCANCEL);
    }
    {
        TempProject project(1);
        project.Put(".pjs", Crlf(kOneSpanStructure));
        const std::string damaged =
            Crlf("1.00,0.95,1.40\n1,6,0.00,0.00,3.50\n-1,-1,0.00,0.00\n1.67,0.00\n1,0.50,0,0.00\n");
        project.Put(".dhz", damaged);
        // The line after the damaged one is read too: the soil of line 5.
        EXPECT_EQ(RunDialog<CBottomLoadDlg>("dialog 162\nmessage " +
                                            platform::ScriptQuote(NotReadLine(project.Base() + ".dhz", 3)) +
                                            "\nexpect-sel 1163 6\nexpect 1002 3.5\nexpect-check 1183 1\n"
                                            "expect 1182 0.5\ncancel\n"),
                  platform::IDCANCEL);
        EXPECT_EQ(project.Bytes(".dhz"), damaged);
    }
}

// A garbled first number of a four-span file costs only that number (the
// stirrup diameter, hidden, keeps its default): the edge spans' road of
// line 3 is shown and written back with its intensity. (The lines after the
// garbled one once kept the defaults: OK wrote "-1,-1" and 0.00 for the
// edge spans, and the analysis left their road out without a word.)
TEST(BottomLoadDlg, GarbledFirstNumberKeepsTheEdgeSpans) {
    TempProject project(4);
    project.Put(".pjs", Crlf("75,090.00,12000,40000,7000\n800,900,800,600,700,11000,9000\n"
                             "600,200,500,180,400,150\n100,150,35,Y,MI,Z0\n"));
    const std::string tail = "0,0,0.00,0.00,0.00\n0,10,0.00,0.00,0.00\n";
    project.Put(".dhz", Crlf("x.00,0.95,1.40\n" + tail + "1.71,0.68\n0,0.00,0,0.00\n"));
    EXPECT_EQ(RunDialog<CBottomLoadDlg>("dialog 162\nmessage " +
                                        platform::ScriptQuote(NotReadLine(project.Base() + ".dhz", 1)) +
                                        "\nexpect-sel 1026 0\nexpect-sel 1166 10\nok\n"),
              platform::IDOK);
    const std::string written = project.Bytes(".dhz");
    const std::string head = Crlf("1.00,0.95,1.40\n" + tail);
    ASSERT_EQ(written.substr(0, head.size()), head);
    // Line 4: the middle and the edge spans' intensities, both loaded.
    double middle = 0, edge = 0;
    ASSERT_EQ(std::sscanf(written.c_str() + head.size(), "%lf,%lf", &middle, &edge), 2);
    EXPECT_GT(middle, 0);
    EXPECT_GT(edge, 0);
}

// The values typed are held to the ranges the analysis holds the file to:
// no negative or absurd axle load, no spacing or soil beyond 100 m. OK
// names the field with its bounds, puts the focus on it and writes nothing.
// (The line load, the stirrup and the rail to slab axis are kept hidden;
// the analysis holds the file to their ranges.)
TEST(BottomLoadDlg, ValueOutsideItsRangeIsRefused) {
    struct Case {
        int edit;
        const char* value;
        ValueRange range;
    };
    for (const Case& c : {Case{1178, "-500", field_ranges::kAxleLoad_kN}, Case{1178, "10001", field_ranges::kAxleLoad_kN},
                          Case{1002, "101", field_ranges::kWorksDistance_m},
                          Case{1001, "-1", field_ranges::kWorksDistance_m}}) {
        SCOPED_TRACE(testing::Message() << c.edit << " = " << c.value);
        TempProject project(1);
        project.Put(".pjs", Crlf(kOneSpanStructure));
        const std::string message = OutOfRangeMessage(platform::ControlLabel(162, c.edit), c.range);
        EXPECT_EQ(RunDialog<CBottomLoadDlg>("dialog 162\nselect 1024 1\nselect 1163 3\nset " + std::to_string(c.edit) +
                                            " " + c.value + "\nok\nmessage " + platform::ScriptQuote(message) +
                                            "\nexpect-focus " + std::to_string(c.edit) + "\ncancel\n"),
                  platform::IDCANCEL);
        EXPECT_FALSE(project.Exists(".dhz"));
    }
}
