// The working-pit drawing command with a stand-in for the pit-drawing
// library's class: the design members it receives from "zum.GT" and
// "zum.KJ", the order of its calls, the lock test of "_gzk.dxf" and the
// offer to open the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/project_paths.h"
#include "core/data_file_lines.h"
#include "core/site_works_files.h"
#include "platform/headless_host.h"
#include "platform/library.h"
#include "core/drawing_file.h"
#include "site_works/working_pit_drawing.h"
#include "tests/common/temp_dir.h"
#include "tests/site_works/drawing_file_lock.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"
#include "tests/support/refused_line.h"
#include "core/project_globals.h"

using zum::site_works::PitSheetDesign;

namespace {

// Records what the driver asks of the drawing class.
struct SheetLog {
    std::vector<std::string> calls;
    PitSheetDesign design;
    std::string path;
    int made = 0;
    int result = 1;
};

class RecordingSheet : public zum::site_works::PitSheet {
public:
    explicit RecordingSheet(SheetLog& log) : m_log(log) { ++m_log.made; }
    void SetDesign(const PitSheetDesign& design) override {
        m_log.calls.push_back("design");
        m_log.design = design;
    }
    void SetOrgXY(double x, double y) override { Log("org", x, y); }
    void SetScale2(double scale) override { Log("scale2", scale); }
    void SetScale1(double scale) override { Log("scale1", scale); }
    void SetFilePath(const std::string& path) override {
        m_log.calls.push_back("path");
        m_log.path = path;
    }
    int DrawTable() override {
        m_log.calls.push_back("draw");
        return m_log.result;
    }

private:
    void Log(const char* what, double a, double b = 0) {
        m_log.calls.push_back(std::string(what) + " " + std::to_string(static_cast<int>(a)) + " " +
                              std::to_string(static_cast<int>(b)));
    }
    SheetLog& m_log;
};

GeneralDrawingData SampleGeneralDrawing() {
    GeneralDrawingData gt;
    gt.f1 = 1;
    gt.a1 = 135;
    gt.h1 = 718540, gt.h2 = 725140, gt.h3 = 725270;   // the ground under the rails
    gt.n1 = 3;
    g_spanCount = gt.n1;   // "zum.GT" holds the box of the project's type
    gt.l1 = 5000;
    gt.l2 = 5000, gt.h4 = 5000, gt.d2 = 700, gt.d3 = 800, gt.d5 = 450;
    gt.d4 = 450;
    gt.w9 = 4300;
    gt.w11 = 9999;   // not used: the width follows from a1 and d4
    gt.w12 = 1200;
    return gt;
}

// Conversions into the library's units and codes, case by case.
TEST(WorkingPitDrawing, DesignMembersFromTheFiles) {
    // The conversion itself, of an angle given as the axes' other side.
    GeneralDrawingData base = SampleGeneralDrawing();
    base.a1 = -45;
    const PitData pit;
    const PitSheetDesign d = zum::site_works::PitSheetDesignFrom(base, pit);
    // -45 is the axes of 135: kept off 180 towards it, the mirror of 44.999.
    EXPECT_DOUBLE_EQ(d.a1, -44.999 * 0.017453292519943295);
    // Within the last digits of the factor 0.01745329277777778.
    EXPECT_NEAR(d.w11, 0.45, 1e-7);
    EXPECT_DOUBLE_EQ(d.h1, 718.54);
    EXPECT_DOUBLE_EQ(d.l1, 5.0);
    EXPECT_DOUBLE_EQ(d.w9, 4.3);
    EXPECT_DOUBLE_EQ(d.w12, 1.2);
    EXPECT_EQ(d.n1, 3);
    // The pit data keep their units.
    EXPECT_EQ(d.y1, 4.5);
    EXPECT_EQ(d.f, 2000);

    struct AngleCase {
        double a1, member, w11;
    };
    for (const AngleCase c : {AngleCase{90, 1.5707788735023767, 0}, AngleCase{89, 88.999 * 0.017453292519943295,
                                                                            0.45 / std::tan(89 * 0.01745329277777778)}}) {
        SCOPED_TRACE(c.a1);
        GeneralDrawingData gt = base;
        gt.a1 = c.a1;
        const PitSheetDesign s = zum::site_works::PitSheetDesignFrom(gt, pit);
        EXPECT_DOUBLE_EQ(s.a1, c.member);
        EXPECT_DOUBLE_EQ(s.w11, c.w11);
    }
    EXPECT_NEAR(zum::site_works::PitSheetDesignFrom([&] { auto g = base; g.a1 = 89; return g; }(), pit).w11, 0.00785, 1e-5);

    // An angle and its supplement are mirror bridges: the same tail wall,
    // d4 / tan 60 = 0.45 / 1.7320508 = 0.2598 m (not the -0.2598 that the
    // tangent of 120 would give), and angles mirrored about 90 on the
    // sheet (the library turns a negative one by 180).
    for (const double a : {45.0, 60.0, 75.0, 89.0}) {
        SCOPED_TRACE(a);
        auto at = [&](double degrees) {
            GeneralDrawingData gt = base;
            gt.a1 = degrees;
            return zum::site_works::PitSheetDesignFrom(gt, pit);
        };
        const double k = 0.017453292519943295;
        EXPECT_DOUBLE_EQ(at(a).a1, (a - 0.001) * k);
        EXPECT_NEAR(at(180 - a).a1, 180 * k - at(a).a1, 1e-12);
        EXPECT_NEAR(at(-a).a1 + 180 * k, 180 * k - at(a).a1, 1e-12);
        EXPECT_DOUBLE_EQ(at(180 - a).w11, at(a).w11);
        EXPECT_DOUBLE_EQ(at(-a).w11, at(a).w11);
        EXPECT_GE(at(180 - a).w11, 0);
    }
    GeneralDrawingData at120 = base;
    at120.a1 = 120;
    EXPECT_NEAR(zum::site_works::PitSheetDesignFrom(at120, pit).w11, 0.45 / 1.7320508, 1e-6);

    struct CodeCase {
        int n1, f2, t1, t2;      // in the files
        int n1Member, f2Member, t1Member, t2Member;
    };
    for (const CodeCase c : {CodeCase{0, 0, 0, 0, 1, 1, 2, 1}, CodeCase{-2, 1, 1, 1, 1, -1, 1, 2},
                             CodeCase{4, 0, -1, -1, 4, 1, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << c.n1 << " " << c.f2 << " " << c.t1 << " " << c.t2);
        GeneralDrawingData gt = base;
        gt.n1 = c.n1;
        g_spanCount = gt.n1;   // "zum.GT" holds the box of the project's type
        gt.f2 = c.f2;
        PitData kj;
        kj.t1 = c.t1;
        kj.t2 = c.t2;
        const PitSheetDesign s = zum::site_works::PitSheetDesignFrom(gt, kj);
        EXPECT_EQ(s.n1, c.n1Member);
        EXPECT_EQ(s.f2, c.f2Member);
        EXPECT_EQ(s.t1, c.t1Member);
        EXPECT_EQ(s.t2, c.t2Member);
    }
}

class WorkingPitCommand : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(WriteGeneralDrawingData(SampleGeneralDrawing())); }
    // Runs the command under a script that must be used up exactly.
    void Run(const std::string& script) {
        platform::HeadlessHost host;
        ASSERT_TRUE(host.Script(script)) << host.Error();
        zum::site_works::DrawWorkingPit([this] { return std::make_unique<RecordingSheet>(log); });
        EXPECT_TRUE(host.Finished()) << host.Error();
        transcript = host.Transcript();
    }
    std::string Drawing() const { return WorkingPitDrawingPath(); }
    TempProject project{3};
    SheetLog log;
    std::vector<std::string> transcript;
};

// The object is made, filled, placed, scaled, pointed at the project and
// drawn; on Yes the one drawing file is opened.
TEST_F(WorkingPitCommand, FillsDrawsAndOffers) {
    PitData kj;
    kj.t1 = 1;
    kj.y1 = 5.5;
    ASSERT_TRUE(WritePitData(kj));
    Run("message " + ScriptText(kOpenDrawingQuestion) + " yes\n");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"design", "org 100 100", "scale2 50 0", "scale1 100 0", "path",
                                                   "draw"}));
    EXPECT_EQ(log.path, g_projectBasePath);
    EXPECT_EQ(log.design.t1, 1);
    EXPECT_EQ(log.design.y1, 5.5);
    EXPECT_EQ(transcript.back(), "open: " + Drawing());
    // Before the library writes it, the file was made so that it could be tested.
    EXPECT_TRUE(platform::FileExists(Drawing()));
}

// Without pit data the sheet gets what the pit dialog offers first.
TEST_F(WorkingPitCommand, WithoutPitData) {
    Run("message " + ScriptText(kOpenDrawingQuestion) + " no\n");
    EXPECT_EQ(log.design.t1, 2);
    EXPECT_EQ(log.design.t2, 1);
    EXPECT_EQ(log.design.f, 2000);
    for (const std::string& line : transcript) EXPECT_EQ(line.find("open:"), std::string::npos) << line;
}

// The library did not write the sheet: it has said why, and nothing is
// offered. The empty file made for the lock test does not stay behind as
// if it were a drawing; a drawing of an earlier run stays as it was.
TEST_F(WorkingPitCommand, LibraryFailureOffersNothing) {
    log.result = 0;
    Run("");
    EXPECT_EQ(log.calls.back(), "draw");
    EXPECT_FALSE(platform::FileExists(Drawing()));

    platform::WriteBinaryFile(Drawing(), "an earlier drawing");
    Run("");
    std::string bytes;
    platform::ReadBinaryFile(Drawing(), bytes);
    EXPECT_EQ(bytes, "an earlier drawing");
}

// A sheet held open elsewhere, marked read-only (once without a word) or
// with a folder in its place is named and not drawn; it stays as it was.
TEST_F(WorkingPitCommand, HeldDrawingIsNotWritten) {
    {
        const HeldFile held(Drawing());
        ASSERT_TRUE(held.Held());
        Run("message " + ScriptText(DrawingFileHeldMessage(Drawing())) + "\n");
        EXPECT_EQ(log.made, 1);
        EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "draw"), 0);
    }
    platform::RemoveFile(Drawing());
    platform::WriteBinaryFile(Drawing(), "an earlier drawing");
    std::filesystem::permissions(Drawing(), std::filesystem::perms::owner_read);
    Run("message " + ScriptText(DrawingFileHeldMessage(Drawing())) + "\n");
    std::string bytes;
    platform::ReadBinaryFile(Drawing(), bytes);
    EXPECT_EQ(bytes, "an earlier drawing");
    platform::RemoveFile(Drawing());
    std::filesystem::create_directory(Drawing());
    Run("message " + ScriptText(DrawingFileHeldMessage(Drawing())) + "\n");
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "draw"), 0);
    std::filesystem::remove(Drawing());
}

TEST_F(WorkingPitCommand, RefusedWithoutUsableData) {
    platform::RemoveFile(SiteWorksFilePath("zum.GT"));
    Run("message " + ScriptText(zum::site_works::kNoGeneralDrawingData) + "\n");

    // The message names the line that failed.
    platform::WriteTextFile(SiteWorksFilePath("zum.GT"), "1,1,90.0\n");
    Run("message " + platform::ScriptQuote(RefusedLine(SiteWorksFilePath("zum.GT"), 1)) + "\n");

    // A crossing angle of 0 gives no box; the file is refused at its line.
    GeneralDrawingData square = SampleGeneralDrawing();
    square.a1 = 0;
    ASSERT_TRUE(WriteGeneralDrawingData(square));
    Run("message " + platform::ScriptQuote(RefusedLine(SiteWorksFilePath("zum.GT"), 1)) + "\n");

    // A span count of 999999 once hung the drawing.
    GeneralDrawingData spans = SampleGeneralDrawing();
    spans.n1 = 999999;
    ASSERT_TRUE(WriteGeneralDrawingData(spans));
    Run("message " + platform::ScriptQuote(RefusedLine(SiteWorksFilePath("zum.GT"), 2)) + "\n");
    EXPECT_EQ(log.made, 0);
}

// A missing zumwg stops the command before anything is written.
TEST_F(WorkingPitCommand, NeedsTheWriterLibrary) {
    zum::test::TempDir empty;
    platform::SetLibraryDirectory(empty.path());
    Run("message 应用系统被破坏，请重新安装,或与供应商联系！\n");
    platform::SetLibraryDirectory({});
    EXPECT_TRUE(log.calls.empty());
    EXPECT_FALSE(platform::FileExists(Drawing()));
}

}  // namespace

namespace {

// The shape of the pit-drawing library's class, as far as the driver uses it.
struct ShapeOfDrawGrp {
    double a1 = 0, h1 = 0, h2 = 0, h3 = 0, d1 = 0, w1 = 0, w2 = 0, w3 = 0;
    int n1 = 0;
    double l1 = 0, l2 = 0, h4 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0, w9 = 0, d6 = 0, d7 = 0, w10 = 0, d8 = 0, d9 = 0;
    int f2 = 0;
    double w11 = 0, w12 = 0;
    int t1 = 0, t2 = 0;
    double y1 = 0, y2 = 0, b1 = 0, b2 = 0, m1 = 0, m2 = 0, f = 0;
    double lr = 0, d4r = 0, w11r = 0;
    double orgX = 0, orgY = 0, scale1 = 0, scale2 = 0;
    void SetOrgXY(double x, double y) {
        orgX = x;
        orgY = y;
    }
    void SetScale1(double s) { scale1 = s; }
    void SetScale2(double s) { scale2 = s; }
    static void SetFilePath(std::string p) { path = std::move(p); }
    int DrawTable() { return 1; }
    static std::string path;
};
std::string ShapeOfDrawGrp::path;

// Every design member reaches the library's member of the same name.
TEST(WorkingPitDrawing, AdapterWritesEveryMember) {
    PitData kj;
    kj.t2 = 1;
    kj.y2 = 6.5;
    kj.b1 = 2.5;
    kj.b2 = 3.5;
    kj.m1 = 1.75;
    kj.m2 = 1.25;
    GeneralDrawingData gt = SampleGeneralDrawing();
    gt.h2 = 725140;
    gt.h3 = 725270;
    gt.d1 = 800;
    gt.w1 = 8166;
    gt.w2 = 7797;
    gt.w3 = 8552;
    gt.l2 = 7000;
    gt.h4 = 5690;
    gt.d2 = 850;
    gt.d3 = 950;
    gt.d5 = 500;
    gt.d6 = 400;
    gt.d7 = 700;
    gt.w10 = 1500;
    gt.d8 = 350;
    gt.d9 = 500;
    gt.f2 = 1;
    const PitSheetDesign d = zum::site_works::PitSheetDesignFrom(gt, kj);
    zum::site_works::DrawGrpSheet<ShapeOfDrawGrp> sheet;
    sheet.SetDesign(d);
    sheet.SetOrgXY(100, 100);
    sheet.SetScale2(50);
    sheet.SetScale1(100);
    sheet.SetFilePath("/p/bridge");
    EXPECT_EQ(sheet.DrawTable(), 1);
    const ShapeOfDrawGrp& g = sheet.Object();
    const double got[] = {g.a1,  g.h1, g.h2, g.h3, g.d1, g.w1, g.w2, g.w3, g.l1, g.l2, g.h4, g.d2,
                          g.d3,  g.d4, g.d5, g.w9, g.d6, g.d7, g.w10, g.d8, g.d9, g.w11, g.w12, g.y1,
                          g.y2,  g.b1, g.b2, g.m1, g.m2, g.f};
    const double want[] = {d.a1, 718.54, 725.14, 725.27, 0.8, 8.166, 7.797, 8.552, 5.0, 7.0, 5.69, 0.85,
                           0.95, 0.45,   0.5,    4.3,    0.4, 0.7,   1.5,   0.35,  0.5, d.w11, 1.2, 4.5,
                           6.5,  2.5,    3.5,    1.75,   1.25, 2000};
    for (size_t i = 0; i < sizeof(want) / sizeof(want[0]); ++i) EXPECT_NEAR(got[i], want[i], 1e-12) << i;
    EXPECT_EQ(g.n1, 3);
    EXPECT_EQ(g.f2, -1);
    EXPECT_EQ(g.t1, 2);
    EXPECT_EQ(g.t2, 2);
    EXPECT_EQ(g.orgX, 100);
    EXPECT_EQ(g.scale1, 100);
    EXPECT_EQ(g.scale2, 50);
    EXPECT_EQ(ShapeOfDrawGrp::path, "/p/bridge");
    // The spans are equal: no right span of their own.
    EXPECT_EQ(g.lr, 0);
    EXPECT_EQ(g.d4r, 0);
    EXPECT_EQ(g.w11r, 0);

    // Two unequal spans take both clear spans and the right wall from the
    // structure data; the left wall stays that of "zum.GT".
    gt.n1 = 2;
    g_spanCount = gt.n1;   // "zum.GT" holds the box of the project's type
    UnequalSpanWidths spans;
    spans.present = true;
    spans.left = 8000, spans.right = 7000, spans.leftWall = 700, spans.rightWall = 650;
    zum::site_works::DrawGrpSheet<ShapeOfDrawGrp> unequal;
    unequal.SetDesign(zum::site_works::PitSheetDesignFrom(gt, kj, spans));
    EXPECT_NEAR(unequal.Object().l1, 8.0, 1e-12);
    EXPECT_NEAR(unequal.Object().lr, 7.0, 1e-12);
    EXPECT_NEAR(unequal.Object().d4r, 0.65, 1e-12);
    EXPECT_NEAR(unequal.Object().d4, 0.45, 1e-12);
    // Each side wall's tail wall is its thickness over the tangent.
    EXPECT_GT(unequal.Object().w11, 0);
    EXPECT_NEAR(unequal.Object().w11r, unequal.Object().w11 * 0.65 / 0.45, 1e-12);
    // Three spans keep "zum.GT"'s spans whatever the summary says.
    gt.n1 = 3;
    g_spanCount = gt.n1;   // "zum.GT" holds the box of the project's type
    unequal.SetDesign(zum::site_works::PitSheetDesignFrom(gt, kj, spans));
    EXPECT_NEAR(unequal.Object().l1, 5.0, 1e-12);
    EXPECT_EQ(unequal.Object().lr, 0);
}

}  // namespace
