// Loading the model from the project files: materials, loads, dimensions in
// metres, span lengths, the computational width and the mesh divisions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/angle_factors.h"
#include "fem/fem_model.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "tests/support/sample_project.h"
#include "tests/support/script_text.h"

namespace {

std::string MessageStep(const std::string& text) { return "message " + ScriptText(text) + "\n"; }

}  // namespace

TEST(FemModelLoad, ReadsTheSampleProjectInMetres) {
    TempProject project(1);
    SampleProject().WriteTo(project);
    platform::HeadlessHost host;
    CFemModel model;
    ASSERT_TRUE(model.GenerateMesh(false)) << host.Error();
    EXPECT_TRUE(host.Finished()) << host.Error();

    EXPECT_DOUBLE_EQ(model.soilCoefficient, 2000.0);
    EXPECT_DOUBLE_EQ(model.elasticModulus, 3300000.0);
    EXPECT_DOUBLE_EQ(model.poissonRatio, 0.2);
    EXPECT_DOUBLE_EQ(model.fillHeight, 0.95);
    EXPECT_DOUBLE_EQ(model.steelAllowable, 1800.0);
    EXPECT_DOUBLE_EQ(model.modularRatio, 15.0);
    // The bottom-slab file's intensities replace the material file's, negated.
    EXPECT_DOUBLE_EQ(model.midSpanLoad, -1.67);
    EXPECT_DOUBLE_EQ(model.sideSpanLoad, 0.0);
    EXPECT_DOUBLE_EQ(model.stirrupDiameter, 1.0);
    // The four forced options, whatever the top-slab file says.
    EXPECT_EQ(model.femMode, 2);
    EXPECT_EQ(model.axialMode, 1);
    EXPECT_EQ(model.shearMode, 2);
    EXPECT_EQ(model.skewSlabChoice, 1);
    EXPECT_EQ(model.analysisOptions[2], 2);
    EXPECT_EQ(model.analysisOptions[3], 2);
    EXPECT_EQ(model.loadingCase, 1);
    EXPECT_EQ(model.barMode, 2);

    EXPECT_DOUBLE_EQ(model.Structure().Scale, 75.0);
    EXPECT_DOUBLE_EQ(model.B(), 12.0);
    EXPECT_DOUBLE_EQ(model.D1(), 0.8);
    EXPECT_DOUBLE_EQ(model.A1(), 0.6);
    EXPECT_DOUBLE_EQ(model.B3(), 0.15);
    EXPECT_DOUBLE_EQ(model.HC(), 0.035);
    EXPECT_DOUBLE_EQ(model.skewDeviation, 0.0);
    EXPECT_DOUBLE_EQ(model.L1(), 9.0);
    EXPECT_DOUBLE_EQ(model.spanLength[0], 8.2);
    EXPECT_DOUBLE_EQ(model.spanLength[1], 8.2);
    // 0.8 + 2 x 0.95 + 2.5, narrower than the bridge.
    EXPECT_DOUBLE_EQ(model.modelWidth, 5.2);
    EXPECT_DOUBLE_EQ(model.wallHeight, 7.0 - (0.8 + 0.9) / 2);
    // No mesh-division file: 4 across, 5 per wall, 9 per edge span.
    EXPECT_EQ(model.widthDivisions, 4);
    EXPECT_EQ(model.wallDivisions, 5);
    EXPECT_EQ(model.spanDivisions[0], 9);
    EXPECT_EQ(model.spanDivisions[1], 0);
    EXPECT_EQ(model.spanDivisions[2], 0);
    EXPECT_EQ(model.spanDivisions[3], 0);
}

// Span lengths axis to axis for every bridge kind, from outline lengths and
// wall thicknesses in millimetres.
TEST(FemModelLoad, SpanLengthsByBridgeKind) {
    struct Case {
        int spans;
        bool unequal;
        std::string structure;
        double L1;
        double lengths[4];
    };
    const Case cases[] = {
        {1, false, PlainStructure(1), 9.0, {8.2, 8.2, 12.0, 12.0}},
        {2, false, PlainStructure(2), 9.0, {8.6, 8.6, 12.0, 12.0}},
        {2, true,
         "ZUMJG V5.0\n75,090.00,12000,17000,7000\n800,900,850,950,800,600,700,8000,9000,0,0\n"
         "600,200,500,180,400,150,350,140\n100,150,35,Y,MI,Z0\n",
         8.0, {7.6, 8.65, 12.0, 12.0}},
        {3, false, PlainStructure(3), 10.0, {9.6, 10.0, 9.6, 12.0}},
        {4, false, PlainStructure(4), 11.0, {10.6, 9.0, 9.0, 10.6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << " spans" << (c.unequal ? ", unequal" : ""));
        TempProject project(c.spans, c.unequal);
        SampleProject sample;
        sample.structure = c.structure;
        sample.WriteTo(project);
        platform::HeadlessHost host;
        CFemModel model;
        ASSERT_TRUE(model.GenerateMesh(false)) << host.Error();
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_NEAR(model.L1(), c.L1, 1e-12);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(model.spanLength[i], c.lengths[i], 1e-12) << "span " << i;
        EXPECT_NEAR(model.D1(), 0.8, 1e-12);
        EXPECT_NEAR(model.H1(), 0.8, 1e-12);
    }
}

// The versioned file of two unequal spans: the model takes the left slab
// thicknesses, the three walls, both spans and the first six haunch values.
TEST(FemModelLoad, VersionedStructureFile) {
    TempProject project(2, true);
    SampleProject sample;
    // Only the upper-cased first token of the header is compared.
    sample.structure =
        "zumjg V5.1\n75,060.00,12000,17000,7000\n800,900,850,950,800,600,700,8000,9000,0,0\n"
        "600,200,500,180,400,150,350,140\n100,150,35,Y,MI,ZH\n";
    sample.WriteTo(project);
    platform::HeadlessHost host;
    CFemModel model;
    ASSERT_TRUE(model.GenerateMesh(false)) << host.Error();
    EXPECT_DOUBLE_EQ(model.skewDeviation, 30.0);
    EXPECT_DOUBLE_EQ(model.D2(), 0.9);
    EXPECT_DOUBLE_EQ(model.H2(), 0.6);
    EXPECT_DOUBLE_EQ(model.H3(), 0.7);
    EXPECT_DOUBLE_EQ(model.A2(), 0.5);
    EXPECT_DOUBLE_EQ(model.B2(), 0.18);
    EXPECT_DOUBLE_EQ(model.A3(), 0.4);
    EXPECT_DOUBLE_EQ(model.B3(), 0.15);
    EXPECT_DOUBLE_EQ(model.ZD(), 0.15);
    EXPECT_EQ(model.spanDivisions[1], model.spanDivisions[0]);
}

// Each of two unequal spans is loaded with its own intensity: "DS6" gives
// the right span (listed first) the middle slot, the left span the edge
// slot. An older file holds the longer span's intensity for both and 0 for
// the left span; each span then takes its road over its own span. 16 + 6 m
// with walls of 0.7 m: half spans 7.65 and 2.65 m.
TEST(FemModelLoad, TwoUnequalSpansEachTheirOwnIntensity) {
    struct Case {
        const char* what;
        const char* intensities;  // line 4 of ".dhz"
        double right, left;
    };
    const double older = 1.57 + 12 / 2.65 - 12 / 7.65;
    const Case cases[] = {
        {"a file of today", "4.53,1.57", 4.53, 1.57},
        {"an older file", "1.57,0.00", older, 1.57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProject project(2, true);
        SampleProject sample;
        // A top slab of 570 without haunches: G29, which the long frame
        // gets, passes over a middle wall of 600.
        sample.structure = "ZUMJG V5.0\n75,090.00,12000,22000,7000\n570,900,800,900,700,600,700,16000,6000,0,0\n"
                           "0,0,0,0,0,0,0,0\n100,150,35,Y,MI,Z0\n";
        sample.bottomLoads = std::string("1.00,0.95,1.40\n0,0,0.00,0.00,0.00\n-1,-1,0.00,0.00,0.00\n") +
                             c.intensities + "\n0,0.00,0,0.00\n";
        sample.WriteTo(project);
        platform::HeadlessHost host;
        CFemModel model;
        ASSERT_TRUE(model.GenerateMesh(false)) << host.Error();
        EXPECT_NEAR(model.midSpanLoad, -c.right, 1e-12);
        EXPECT_NEAR(model.sideSpanLoad, -c.left, 1e-12);
        std::string ds6;
        ASSERT_TRUE(platform::ReadTextFile("DS6", ds6));
        int middle = 0, total = 0;
        double p1 = 0, p2 = 0;
        ASSERT_EQ(std::sscanf(ds6.c_str(), "%d,%lf,%lf,%d", &middle, &p1, &p2, &total), 4);
        EXPECT_DOUBLE_EQ(p1, -std::round(c.right * 100) / 100);
        EXPECT_DOUBLE_EQ(p2, -std::round(c.left * 100) / 100);
        // The right span's elements are the first listed, the left span's
        // the rest.
        const int* d = model.spanDivisions;
        EXPECT_EQ(middle * (d[0] + d[1] - 4), total * (d[1] - 2));
        EXPECT_LT(middle, total);
    }
}

// A missing input file ends the generation after its message; a missing
// structure file ends it silently.
TEST(FemModelLoad, MissingInputFiles) {
    struct Case {
        const char* extension;
        const char* message;
    };
    const Case cases[] = {
        {".cl", kMaterialMissing},
        {".dhz", kBottomLoadMissing},
        {".hz", kTopLoadMissing},
        {".pjs", nullptr},
    };
    for (bool unequal : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.extension << (unequal ? " unequal" : ""));
            TempProject project(unequal ? 2 : 1, unequal);
            SampleProject().WriteTo(project);
            project.Remove(c.extension);
            platform::HeadlessHost host;
            host.Script(c.message ? MessageStep(c.message) : "");
            CFemModel model;
            EXPECT_FALSE(model.GenerateMesh(true));
            EXPECT_TRUE(host.Finished()) << host.Error();
            EXPECT_FALSE(project.Exists("dgctrl"));
        }
    }
}

TEST(FemModelLoad, SpanCountOutsideOneToFour) {
    for (int spans : {0, 5}) {
        SCOPED_TRACE(spans);
        TempProject project(spans);
        SampleProject().WriteTo(project);
        platform::HeadlessHost host;
        host.Script(MessageStep(kSpanCountInvalid));
        CFemModel model;
        EXPECT_FALSE(model.GenerateMesh(false));
        EXPECT_TRUE(host.Finished()) << host.Error();
    }
}

// Top-slab load options and the computational width that follows from them.
TEST(FemModelLoad, LoadingCaseAndWidth) {
    struct Case {
        const char* note;
        const char* topLoads;
        double fillHeight;       // rail bottom to slab axis in the material file
        const char* skew;
        bool hint;
        int loadingCase;
        double lineSpacing;
        double width;
    };
    const Case cases[] = {
        // An old line of eleven values reads no line spacing.
        {"eleven values", "1,1,1,2,2,1.00,1,2,1,0,220.00\n", 0.95, "090.00", false, 1, 0.0, 5.2},
        // Two lines whose spreads overlap add the line spacing.
        {"double line", "1,2,1,2,2,1.00,1,2,1,0,0.00,0.00,2.00\n", 0.95, "090.00", false, 2, 2.0, 7.2},
        // Two lines further apart than the spread count as one.
        {"double line apart", "1,2,1,2,2,1.00,1,2,1,0,0.00,0.00,5.00\n", 0.95, "090.00", false, 1, 5.0, 5.2},
        // A fill of 18 m is taken as 15 m: the spread exceeds the bridge,
        // which then limits the width, after a hint.
        {"deep fill", "1,1,1,2,2,1.00,1,2,1,0,0.00,0.00,0.00\n", 18.0, "090.00", true, 1, 0.0, 12.0},
        // Skewed, the bridge is wider along the skew: 12 / cos 60.
        {"deep fill skew", "1,1,1,2,2,1.00,1,2,1,0,0.00,0.00,0.00\n", 15.0, "030.00", true, 1, 0.0, 24.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        TempProject project(1);
        SampleProject sample;
        sample.topLoads = c.topLoads;
        sample.materials = "2000,3300000,0.2," + std::to_string(c.fillHeight) +
                           ",0.267\n4.6,1.46,1800,118,8.3\n4.2,22.5,15,1.4,15,1\n";
        sample.structure = PlainStructure(1, c.skew);
        sample.WriteTo(project);
        platform::HeadlessHost host;
        if (c.hint) host.Script(MessageStep(kWidthHint));
        CFemModel model;
        model.lineSpacing = 9.0;   // a stale value the file must replace
        ASSERT_TRUE(model.GenerateMesh(false));
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(model.loadingCase, c.loadingCase);
        EXPECT_DOUBLE_EQ(model.lineSpacing, c.lineSpacing);
        EXPECT_LE(model.fillHeight, 15.0);
        EXPECT_NEAR(model.modelWidth, c.width, 1e-9);
    }
}

// The deviation from orthogonal is the same on both sides of 90 degrees.
TEST(FemModelLoad, SkewDeviation) {
    for (const char* skew : {"080.00", "100.00"}) {
        SCOPED_TRACE(skew);
        TempProject project(1);
        SampleProject sample;
        sample.structure = PlainStructure(1, skew);
        sample.WriteTo(project);
        platform::HeadlessHost host;
        CFemModel model;
        ASSERT_TRUE(model.GenerateMesh(false));
        EXPECT_DOUBLE_EQ(model.skewDeviation, 10.0);
    }
}

// Divisions from the mesh-division file, spread over the spans.
TEST(FemModelLoad, MeshDivisionsBySpanCount) {
    struct Case {
        int spans;
        const char* file;   // nullptr: no file
        int width, wall;
        int divisions[4];
    };
    const Case cases[] = {
        {1, nullptr, 4, 5, {9, 0, 0, 0}},
        {1, "6,7,12,0", 6, 7, {12, 0, 0, 0}},
        {2, "6,5,10,0", 6, 5, {10, 10, 0, 0}},
        {3, "6,5,10,12", 6, 5, {10, 12, 10, 0}},
        {4, nullptr, 4, 5, {9, 10, 10, 9}},
        {4, "4,5,10,12", 4, 5, {10, 12, 12, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << " spans, file " << (c.file ? c.file : "none"));
        TempProject project(c.spans);
        SampleProject sample;
        sample.structure = PlainStructure(c.spans);
        sample.WriteTo(project);
        if (c.file) project.WriteBeside(".dfs", c.file);
        platform::HeadlessHost host;
        CFemModel model;
        ASSERT_TRUE(model.GenerateMesh(false));
        EXPECT_EQ(model.widthDivisions, c.width);
        EXPECT_EQ(model.wallDivisions, c.wall);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(model.spanDivisions[i], c.divisions[i]) << "span " << i;
    }
}

// A mesh-division file the dialog would not store for this frame is
// refused when the project opens, naming ".dfs" and the count by its
// label: an odd count across the width, a mesh larger than the analysis
// holds, a middle span of 0 for three and four spans (on which the analysis
// stopped at "DS4"). Nothing of the mesh is written: the control-section
// file stays as it was, and the mesh-division command stays open to mend it.
TEST(FemModelLoad, MeshDivisionFileHeldToTheDialogsRules) {
    struct Case {
        int spans;
        const char* file;
        const char* detail;  // nullptr: taken
    };
    const Case cases[] = {
        {3, "6,5,10,12", nullptr},
        {3, "6,5,10,0", "第4个数 0 超出中跨沿跨度方向分块数的范围：8 至 140"},
        {4, "6,5,10,0", "第4个数 0 超出中跨沿跨度方向分块数的范围：8 至 140"},
        {2, "6,5,10,0", nullptr},
        {1, "5,5,10,0", "第1个数 5：沿宽度方向分块数应为偶数"},
        {3, "7,5,10,10", "第1个数 7：沿宽度方向分块数应为偶数"},
        {4, "12,20,40,40", "划分单元数过多：节点数"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << " spans, file " << c.file);
        TempProject project(c.spans);
        SampleProject sample;
        sample.structure = PlainStructure(c.spans);
        sample.WriteTo(project);
        project.WriteBeside(".dfs", c.file);
        const std::string kept = "2 3 4 5 0 0 0 0 0 0 0 0 \r\n2 3 5 0 0 0 0 0 \r\n2 3 4 \r\n";
        if (c.detail) platform::WriteBinaryFile("dgctrl", kept);
        platform::HeadlessHost host;
        if (c.detail)
            host.Script("message \"数据文件第1行无法识别：\\n*.dfs\\n" + std::string(c.detail) + "*该行起的数据没有读入。\"\n");
        CFemModel model;
        EXPECT_EQ(model.GenerateMesh(false), c.detail == nullptr);
        EXPECT_EQ(model.meshDivisionFileDamaged, c.detail != nullptr);
        EXPECT_TRUE(host.Finished()) << host.Error();
        if (c.detail) {
            EXPECT_EQ(project.Bytes("dgctrl"), kept);
        }
    }
}

// Haunches and bosses of zero size leave every model value and node
// position finite. Division counts below what the dialog accepts (0 from a
// file made by hand, or -1, which once reached vector::reserve(-1)) are
// named with their line and no mesh is made.
TEST(FemModelLoad, ZeroSizesGiveNoNaN) {
    for (const char* divisions : {"0,0,0,0", "-1,5,10,0", "4,5,10"}) {
        SCOPED_TRACE(divisions);
        TempProject project(1);
        SampleProject().WriteTo(project);
        project.WriteBeside(".dfs", divisions);
        platform::HeadlessHost host;
        host.Script("message \"数据文件第1行无法识别：\\n*.dfs\\n*该行起的数据没有读入。\"\n");
        CFemModel model;
        EXPECT_FALSE(model.GenerateMesh(true));
        EXPECT_TRUE(host.Finished()) << host.Error();
    }
    for (const char* divisions : {"4,5,10,0"}) {
        SCOPED_TRACE(divisions);
        TempProject project(1);
        SampleProject sample;
        sample.structure = "75,090.00,12000,9000,7000\n800,900,800,0,0,0,0\n0,0,0,0,0,0\n100,150,35,Y,MI,Z0\n";
        sample.WriteTo(project);
        project.WriteBeside(".dfs", divisions);
        platform::HeadlessHost host;
        CFemModel model;
        ASSERT_TRUE(model.GenerateMesh(true));
        ASSERT_TRUE(model.WriteNodeFile());
        for (double v : {model.A1(), model.B1(), model.A2(), model.B2(), model.A3(), model.B3(), model.modelWidth,
                         model.wallHeight, model.spanLength[0], model.skewDeviation})
            EXPECT_TRUE(std::isfinite(v));
        for (const NodeCoord& n : model.nodes) {
            EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z));
        }
        for (const CMemberMesh& member : model.members)
            for (const CMeshStrip& strip : member.strips)
                for (const CMeshElement& e : strip.elements)
                    for (const CMeshNode& corner : e.corners)
                        EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
    }
}

TEST(FemModelLoad, ModelExtents) {
    struct Case {
        const char* skew;
        double slabX, slabY;
    };
    const double w = 5.2;
    const Case cases[] = {
        {"090.00", 8.2, w},
        {"060.00", 8.2 + w * 0.5, w * std::sqrt(3.0) / 2},
        {"120.00", 8.2 - w * 0.5, w * std::sqrt(3.0) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skew);
        TempProject project(1);
        SampleProject sample;
        sample.structure = PlainStructure(1, c.skew);
        sample.WriteTo(project);
        platform::HeadlessHost host;
        CFemModel model;
        ASSERT_TRUE(model.GenerateMesh(false));
        double x = 0, y = 0;
        EXPECT_EQ(model.GetModelExtents(x, y, 1), 1);
        EXPECT_NEAR(x, c.slabX, 1e-9);
        EXPECT_NEAR(y, c.slabY, 1e-9);
        EXPECT_EQ(model.GetModelExtents(x, y, 2), 1);
        EXPECT_NEAR(x, w, 1e-9);
        EXPECT_NEAR(y, 6.15, 1e-9);
        x = y = -1;
        EXPECT_EQ(model.GetModelExtents(x, y, 3), 1);
        EXPECT_EQ(x, -1);
        EXPECT_EQ(y, -1);
    }
}

TEST(FemModel, TrimLeadingBlanks) {
    struct Case {
        const char* line;
        const char* trimmed;
    };
    for (const Case c : {Case{"   12 3.5", "12 3.5"}, Case{"x  ", "x  "}, Case{"    ", ""}, Case{"", ""},
                         Case{"\t1", "\t1"}}) {
        char buffer[32];
        std::strcpy(buffer, c.line);
        TrimLeadingBlanks(buffer);
        EXPECT_STREQ(buffer, c.trimmed) << "line \"" << c.line << "\"";
    }
}

TEST(FemModel, PiIsFourArctanOne) { EXPECT_DOUBLE_EQ(g_pi, 3.14159265358979323846); }

namespace {
struct FakeDisplay : ProgressDisplay {
    explicit FakeDisplay(bool creatable, int& shows) : creatable(creatable), shows(shows) {}
    bool CreateDisplay() override { return creatable; }
    bool IsDisplayVisible() const override { return visible; }
    void ShowDisplay() override {
        visible = true;
        ++shows;
    }
    void SetProgressText(const std::string&) override {}
    void CloseProgress() override { visible = false; }
    bool creatable;
    int& shows;
    bool visible = false;
};
}  // namespace

// The window is made on first use and kept; one that cannot be made is
// dropped, and the next call tries again.
TEST(FemModel, ShowProgress) {
    CFemModel model;
    model.ShowProgress();   // no window to be had: nothing happens
    EXPECT_EQ(model.progressDialog, nullptr);

    int made = 0, shows = 0;
    bool creatable = false;
    model.makeProgressDisplay = [&] {
        ++made;
        return std::make_unique<FakeDisplay>(creatable, shows);
    };
    model.ShowProgress();
    EXPECT_EQ(model.progressDialog, nullptr);
    creatable = true;
    model.ShowProgress();
    ASSERT_NE(model.progressDialog, nullptr);
    model.ShowProgress();   // visible already
    model.progressDialog->CloseProgress();
    model.ShowProgress();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(shows, 2);
}
