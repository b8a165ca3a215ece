// The deflection and crack-width check: the live load against a moving
// train on the influence line, the formulas against hand calculations, and
// the report with its messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "design/deflection_check.h"
#include "design/design_adequacy.h"
#include "design/rebar_design_files.h"
#include "platform/headless_host.h"
#include "platform/text_codec.h"
#include "tests/design/design_project.h"
#include "tests/support/refused_line.h"

namespace {

// Largest mid-span moment of a simply supported span under a train moved
// across it in 5 mm steps: five axles 1.5 m apart (220 kN by default), then,
// unless left out, 92 kN/m over 30 m and 80 kN/m beyond. Exact integration
// of the distributed load over the triangular influence line.
double MovingTrainMoment(double L, double axleLoad = 220, bool distributed = true) {
    const double a = L / 2;
    const auto ordinate = [&](double x) { return x <= 0 || x >= L ? 0.0 : x <= a ? x / 2 : (L - x) / 2; };
    const auto integral = [&](double x0, double x1) {
        x0 = std::clamp(x0, 0.0, L);
        x1 = std::clamp(x1, 0.0, L);
        if (x1 <= x0) return 0.0;
        double sum = 0;
        const double points[] = {x0, std::clamp(a, x0, x1), x1};
        for (int i = 0; i < 2; ++i) sum += (ordinate(points[i]) + ordinate(points[i + 1])) / 2 * (points[i + 1] - points[i]);
        return sum;
    };
    double best = 0;
    for (int step = 0; step * 0.005 <= L + 60; ++step) {
        const double head = -60 + step * 0.005;
        double m = 0;
        for (int axle = 0; axle < 5; ++axle) m += axleLoad * ordinate(head + 1.5 * axle);
        if (distributed) m += 92 * integral(head + 7.5, head + 37.5) + 80 * integral(head + 37.5, L);
        best = std::max(best, m);
    }
    return best;
}

// The largest moment behind qe = 2 M / (0.5 a L) with a live-load factor of 1.
double CheckMoment(double span) {
    CDeflectionCheck check;
    check.liveLoadFactor = 1;
    check.Lspan = span;
    check.PrepareSpanValues();
    return check.qe * 0.5 * (span / 2) * span / 2;
}

// The required areas of an analysis that asks for no steel: every design
// passes the comparison the check makes first.
void NoSteelRequired(const TempProject& project) {
    project.WriteBeside(".abs", StageAreaText(AllAreas(0)));
    project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
}

// The sample one-span project with its design (N2 18 mm), a stress of
// 120.5 MPa and no steel required: a check that passes what it reads.
void WriteCheckedProject(TempProject& project) {
    SampleProject().WriteTo(project);
    platform::WriteTextFile("1ddd.txt", "8, 10, 10, 10, 10, 10\n16, 18, 16\n14, 14, 14, 14, 14, 14\n");
    project.WriteBeside(".cbs", "120.5, 0.0,");
    NoSteelRequired(project);
}

// Three spans of 10 m with 25 mm bars and no steel short; the analysis'
// mid-span stresses of the edge and middle spans as ".cbs" holds them.
void WriteThreeSpans(TempProject& project, const char* stresses) {
    SampleProject sample;
    sample.structure = PlainStructure(3);
    sample.WriteTo(project);
    platform::WriteTextFile("3ddd.txt", "8, 10, 10, 10, 10, 10\n25, 25, 22\n22, 22, 22, 22, 18, 18\n");
    project.WriteBeside(".cbs", stresses);
    NoSteelRequired(project);
}

}  // namespace

// Above 6 m the candidate positions of the train find the moving train's
// largest moment, 9 m included (whose governing position puts the last axle
// on the support).
TEST(DeflectionCheck, LongSpansMatchTheMovingTrain) {
    for (double span : {6.01, 6.5, 7.5, 8.0, 9.0, 10.0, 12.0, 14.0, 16.0, 20.0, 24.0, 30.0, 40.0})
        EXPECT_NEAR(CheckMoment(span), MovingTrainMoment(span), 0.01) << span;
}

// Up to 6 m, axles of 250 kN 1.5 m apart: one at mid-span and one on each
// side, 250 (L/4 + 2 (L/4 - 0.75)) while both side axles stand on the span;
// up to 3 m the axle at mid-span alone, 250 L/4 (the live load is not lost
// on short spans). The moving axles give the same.
TEST(DeflectionCheck, ShortSpans) {
    struct Case {
        double span, moment;
    };
    for (const Case c : {Case{6, 750}, Case{4, 375}, Case{3.5, 281.25}, Case{3, 187.5}, Case{2, 125}, Case{1, 62.5},
                         Case{0, 0}, Case{-1, 0}})
        EXPECT_DOUBLE_EQ(CheckMoment(c.span), c.moment) << c.span;
    for (double span : {0.5, 1.0, 1.5, 2.0, 2.9, 3.0, 3.1, 4.5, 5.0, 6.0})
        EXPECT_NEAR(CheckMoment(span), MovingTrainMoment(span, 250, false), 0.01) << span;
}

// One span of 9 m, top slab 0.8 m, rail 0.95 m above its axis, one line:
// hf = 0.55, B = 2 x 1.35 + 2.5 = 5.2, qd = 25 x 1.35 = 33.75,
// qe = 2 x 1485 / (0.5 x 4.5 x 9) = 146.667, q = 33.75 + 1.8 qe / B = 84.519,
// f = 0.000125 q 9^4 / (921600 x 0.8^3 / 12) = 0.0017628 m;
// K2 = 1 + 0.54 qe / B / q + 0.5 qd / q = 1.379863. The crack width is
// that of the bars chosen at mid-span (B4): 16 mm N1 and 18 mm N2 give
// As = π (2 x 18² + 16²) = 2840.0 mm² per metre, the analysis requires
// 2130, so its 120.5 MPa become 120.5 x 2130 / 2840 = 90.375 MPa;
// mu = 28.40 cm² / (1666.667 x 0.8) = 0.0213, d = 18 mm:
// w = ((0.4 x 18 + 8) / sqrt(mu) + 80) x 90.375 x K2 x 0.8 / 175000 = 0.104980 mm.
TEST(DeflectionCheck, OneSpanByHand) {
    TempProject project(1);
    SampleProject().WriteTo(project);
    platform::WriteTextFile("1ddd.txt", "8, 10, 10, 10, 10, 10\n16, 18, 16\n14, 14, 14, 14, 14, 14\n");
    project.WriteBeside(".cbs", "120.5, 0.0,");
    zum::design::SectionValues required{};
    required[zum::design::SectionIndex('B', 4)] = 2130;
    project.WriteBeside(".abs", StageAreaText(required));
    project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
    platform::HeadlessHost host;
    host.Script("message 边跨挠度检算合格！\nmessage 边跨裂缝检算合格！\n");
    CDeflectionCheck check;
    EXPECT_EQ(check.Run(), 1);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_NEAR(check.qe, 146.666667, 1e-6);
    EXPECT_DOUBLE_EQ(check.B, 5.2);
    EXPECT_DOUBLE_EQ(check.qd, 33.75);
    EXPECT_NEAR(check.q, 84.519231, 1e-6);
    EXPECT_NEAR(check.f, 0.00176281, 1e-8);
    EXPECT_DOUBLE_EQ(check.fa, 0.01125);
    EXPECT_NEAR(check.K2, 1.3798635, 1e-7);
    EXPECT_NEAR(check.w, 0.1049796, 1e-6);
    EXPECT_EQ(platform::GbkToUtf8(project.Bytes(".try")),
              "边跨挠度 Nd = 0.0018米,边跨容许挠度 Y_Nd = 0.0112米\r\n边跨裂缝 Lf = 0.1050毫米\r\n\r\n\r\n");
}

// Three spans check the middle span too, with its own stress and L/700:
// both spans 10 m, qe = 2 x 1765.75 / 25 = 141.26, f = 0.0026273 m; the
// crack widths of the 25 mm bars chosen, 0.1569 at 150 MPa, 0.2434 at 250.
TEST(DeflectionCheck, ThreeSpansCheckTheMiddleSpan) {
    TempProject project(3);
    WriteThreeSpans(project, "150.0, 250.0,");
    platform::HeadlessHost host;
    host.Script("message 边跨挠度检算合格！\nmessage 边跨裂缝检算合格！\n"
                "message 中跨挠度检算合格！\nmessage 中跨裂缝检算不合格！\n");
    CDeflectionCheck check;
    EXPECT_EQ(check.Run(), 1);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_NEAR(check.w, 0.2434343, 1e-6);
    EXPECT_NEAR(check.fa, 10.0 / 700, 1e-15);
    EXPECT_EQ(platform::GbkToUtf8(project.Bytes(".try")),
              "边跨挠度 Nd = 0.0026米,边跨容许挠度 Y_Nd = 0.0125米\r\n边跨裂缝 Lf = 0.1569毫米\r\n\r\n\r\n"
              "中跨挠度 Nd = 0.0026米,中跨容许挠度 Y_Nd = 0.0143米\r\n中跨裂缝 Lf = 0.2434毫米\r\n");
}

// A middle span the analysis gave no stress for (0) is not passed with a
// crack width of 0: its crack check is said not to have been made.
TEST(DeflectionCheck, MiddleSpanWithoutStressIsNotCrackChecked) {
    TempProject project(3);
    WriteThreeSpans(project, "150.0, 0.0,");
    platform::HeadlessHost host;
    host.Script("message 边跨挠度检算合格！\nmessage 边跨裂缝检算合格！\n"
                "message 中跨挠度检算合格！\nmessage 中跨裂缝未检算：有限元计算没有给出该跨跨中钢筋应力！\n");
    CDeflectionCheck check;
    EXPECT_EQ(check.Run(), 1);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(platform::GbkToUtf8(project.Bytes(".try")),
              "边跨挠度 Nd = 0.0026米,边跨容许挠度 Y_Nd = 0.0125米\r\n边跨裂缝 Lf = 0.1569毫米\r\n\r\n\r\n"
              "中跨挠度 Nd = 0.0026米,中跨容许挠度 Y_Nd = 0.0143米\r\n"
              "中跨裂缝 未检算（有限元计算没有给出该跨跨中钢筋应力）\r\n");
}

// Two unequal spans check each span at its own length and top slab: the
// left span of 9 m (0.8 m slab, as the one span above, now at 140 MPa with
// the 20 and 22 mm bars chosen: w = 0.1433 mm) and the right span of 6 m
// (0.7 m slab): M = 750, qe = 2 x 750 / (0.5 x 3 x 6) = 166.667,
// hf = 0.95 - 0.35 = 0.6, B = 5.1, qd = 32.5, q = 91.3235,
// f = 0.000125 q 6^4 / (921600 x 0.7^3 / 12) = 0.00056162 m against 6/800.
// Results of an analysis that gave no mid-span stress of the right span
// (0): its crack width is not checked, and the engineer is told.
TEST(DeflectionCheck, TwoUnequalSpansAtTheirOwnSpans) {
    TempProject project(2, true);
    SampleProject sample;
    sample.structure = "ZUMJG V5.0\n75,090.00,12000,15000,7000\n800,900,700,800,800,600,800,9000,6000,0,0\n"
                       "600,200,600,200,400,150,400,150\n100,150,35,Y,MI,Z0\n";
    sample.WriteTo(project);
    platform::WriteTextFile("2ddd.txt", "8, 10, 10, 10, 10, 10\n20, 22, 20\n20, 20, 20, 20, 20, 20\n");
    project.WriteBeside(".cbs", "140.0, 0.0,");
    NoSteelRequired(project);
    platform::HeadlessHost host;
    host.Script("message 边跨挠度检算合格！\nmessage 边跨裂缝检算合格！\nmessage 右跨挠度检算合格！\n"
                "message 右跨裂缝未检算：有限元计算没有给出该跨跨中钢筋应力！\n");
    CDeflectionCheck check;
    EXPECT_EQ(check.Run(), 1);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_DOUBLE_EQ(check.Ledge, 9.0);
    EXPECT_DOUBLE_EQ(check.Lspan, 6.0);
    EXPECT_DOUBLE_EQ(check.h, 0.7);
    EXPECT_NEAR(check.qe, 166.666667, 1e-6);
    EXPECT_NEAR(check.q, 91.323529, 1e-6);
    EXPECT_NEAR(check.f, 0.00056162, 1e-8);
    EXPECT_EQ(platform::GbkToUtf8(project.Bytes(".try")),
              "边跨挠度 Nd = 0.0018米,边跨容许挠度 Y_Nd = 0.0112米\r\n边跨裂缝 Lf = 0.1433毫米\r\n\r\n\r\n"
              "右跨挠度 Nd = 0.0006米,右跨容许挠度 Y_Nd = 0.0075米\r\n"
              "右跨裂缝 未检算（有限元计算没有给出该跨跨中钢筋应力）\r\n");
}

// The analysis now writes the right span's mid-span stress in the middle
// span's place of ".cbs": the right span's crack width follows from it.
// At 160 MPa with the bars chosen at B4 in the 0.7 m slab,
// K2 = 1 + 0.54 x 166.667 / 5.1 / 91.3235 + 0.5 x 32.5 / 91.3235 = 1.371176:
// w = 0.157454 mm.
TEST(DeflectionCheck, TwoUnequalSpansCheckTheRightSpansCrackWidth) {
    TempProject project(2, true);
    SampleProject sample;
    sample.structure = "ZUMJG V5.0\n75,090.00,12000,15000,7000\n800,900,700,800,800,600,800,9000,6000,0,0\n"
                       "600,200,600,200,400,150,400,150\n100,150,35,Y,MI,Z0\n";
    sample.WriteTo(project);
    platform::WriteTextFile("2ddd.txt", "8, 10, 10, 10, 10, 10\n20, 22, 20\n20, 20, 20, 20, 20, 20\n");
    project.WriteBeside(".cbs", "140.0, 160.0,");
    NoSteelRequired(project);
    platform::HeadlessHost host;
    host.Script("message 边跨挠度检算合格！\nmessage 边跨裂缝检算合格！\nmessage 右跨挠度检算合格！\n"
                "message 右跨裂缝检算合格！\n");
    CDeflectionCheck check;
    EXPECT_EQ(check.Run(), 1);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_NEAR(check.w, 0.1574537, 1e-6);
    EXPECT_NEAR(check.K2, 1.371176, 1e-6);
    EXPECT_EQ(platform::GbkToUtf8(project.Bytes(".try")),
              "边跨挠度 Nd = 0.0018米,边跨容许挠度 Y_Nd = 0.0112米\r\n边跨裂缝 Lf = 0.1433毫米\r\n\r\n\r\n"
              "右跨挠度 Nd = 0.0006米,右跨容许挠度 Y_Nd = 0.0075米\r\n右跨裂缝 Lf = 0.1575毫米\r\n");
}

// Data that would give an infinite or meaningless deflection or crack width
// (a top slab, span or N2 bar of 0) stop the check with a message naming
// them; no report is written and Notepad is not started.
TEST(DeflectionCheck, DataWithoutFiniteResultAreRefused) {
    struct Case {
        int spans;
        bool unequal;
        const char* structure;
        const char* diameters;   // line 2 of the diameter file
        const char* what;
        int structureLine;   // the structure file's line refused for a value outside its range; 0: none
    };
    const char* const kUnequal = "ZUMJG V5.0\n75,090.00,12000,15000,7000\n800,900,%s,800,800,600,800,9000,%s,0,0\n"
                                 "600,200,600,200,400,150,400,150\n100,150,35,Y,MI,Z0\n";
    const std::string plainRest = "\n600,200,0,0,400,150\n100,150,35,Y,MI,Z0\n";
    const Case kCases[] = {
        {1, false, "75,090.00,12000,9000,7000\n0,900,800,0,0,0,0", "16, 18, 16", "边跨顶板厚度为 0 毫米", 2},
        {1, false, "75,090.00,12000,9000,7000\n-800,900,800,0,0,0,0", "16, 18, 16", "边跨顶板厚度为 -800 毫米", 2},
        {1, false, "75,090.00,12000,0,7000\n800,900,800,0,0,0,0", "16, 18, 16", "边跨跨长为 0 毫米", 1},
        {1, false, "75,090.00,12000,9000,7000\n800,900,800,0,0,0,0", "16, 0, 16", "N2钢筋直径为 0 毫米", 0},
        {3, false, "75,090.00,12000,30000,7000\n800,900,800,600,0,15000,0", "25, 25, 22", "中跨跨长为 0 毫米", 2},
        {2, true, nullptr, "20, 22, 20", "右跨顶板厚度为 0 毫米", 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TempProject project(c.spans, c.unequal);
        SampleProject sample;
        sample.structure = c.structure ? c.structure + plainRest : platform::StrFormat(kUnequal, "0", "6000");
        sample.WriteTo(project);
        platform::WriteTextFile(platform::StrFormat("%dddd.txt", c.spans),
                                std::string("8, 10, 10, 10, 10, 10\n") + c.diameters + "\n14, 14, 14, 14, 14, 14\n");
        project.WriteBeside(".cbs", "120.5, 100.0,");
        NoSteelRequired(project);
        platform::HeadlessHost host;
        // A structure value outside its range is refused by the reader, with
        // the file, the line, the value and its bounds, before the check.
        host.Script("message " +
                    platform::ScriptQuote(c.structureLine
                                              ? RefusedLine(project.Base() + ".pjs", c.structureLine)
                                              : platform::StrFormat(zum::design::kDeflectionDataInvalid, c.what)) +
                    "\n");
        CDeflectionCheck check;
        EXPECT_EQ(check.Run(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_FALSE(project.Exists(".try"));
    }
}

// Missing inputs end the check without a report, each with a message that
// names the file and what makes it (the required areas ".abs" and ".bbs"
// included); without materials the check runs on the presets.
TEST(DeflectionCheck, MissingInputs) {
    struct Case {
        const char* missing;
        bool message;
    };
    for (const Case c : {Case{".pjs", true}, Case{".hz", true}, Case{"1ddd.txt", true}, Case{".cbs", true},
                         Case{".abs", true}, Case{".bbs", true}, Case{".cl", false}}) {
        SCOPED_TRACE(c.missing);
        TempProject project(1);
        WriteCheckedProject(project);
        project.Remove(c.missing);
        platform::HeadlessHost host;
        const std::string missing = c.missing;
        std::string message = zum::design::kNoTopLoadData;
        if (missing == ".pjs")
            message = platform::StrFormat(zum::design::kDeflectionInputMissing, (project.Base() + ".pjs").c_str(),
                                          zum::design::kStructureDataFirst);
        if (missing == "1ddd.txt")
            message = platform::StrFormat(zum::design::kDeflectionInputMissing, (project.Base() + "/1ddd.txt").c_str(),
                                          zum::design::kRebarDesignFirst);
        if (missing == ".cbs")
            message = platform::StrFormat(zum::design::kDeflectionInputMissing, (project.Base() + ".cbs").c_str(),
                                          zum::design::kAnalysisRunFirst);
        // Without the required areas the design cannot be shown to be enough.
        if (missing == ".abs" || missing == ".bbs")
            message = platform::StrFormat(zum::design::kRequiredAreasMissing, (project.Base() + missing).c_str());
        if (c.message) host.Script("message " + platform::ScriptQuote(message) + "\n");
        // Without materials the rail stands 0.65 m above the slab axis.
        if (std::string(c.missing) == ".cl") host.Script("message 边跨挠度检算合格！\nmessage 边跨裂缝检算合格！\n");
        CDeflectionCheck check;
        EXPECT_EQ(check.Run(), std::string(c.missing) == ".cl" ? 1 : 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(project.Exists(".try"), std::string(c.missing) == ".cl");
        if (std::string(c.missing) == ".cl") {
            EXPECT_DOUBLE_EQ(check.hf, 0.65 - 0.4);
        }
    }
}

// The rail distance is capped at 15 m; more than one line widens the load
// by 4 m while 1.8 stays the factor on qe; a deflection equal to its
// allowance fails.
TEST(DeflectionCheck, EdgesOfTheFormulas) {
    TempProject project(1);
    SampleProject sample;
    sample.materials.replace(sample.materials.find("0.950000"), 8, "20.00000");
    sample.topLoads = "1,2,1,2,2,1.50,1,2,1,0,0.00,0.00,0.00\n";
    sample.WriteTo(project);
    platform::WriteTextFile("1ddd.txt", "8, 10, 10, 10, 10, 10\n16, 18, 16\n14, 14, 14, 14, 14, 14\n");
    project.WriteBeside(".cbs", "120.5, 0.0,");
    CDeflectionCheck check;
    ASSERT_EQ(check.LoadData(), 1);
    EXPECT_DOUBLE_EQ(check.railToSlabAxis, 15);
    EXPECT_DOUBLE_EQ(check.hf, 15 - 0.4);
    EXPECT_EQ(check.loadingCase, 2);
    EXPECT_DOUBLE_EQ(check.liveLoadFactor, 1.5);
    check.Lspan = 9;
    check.fa = 1;
    check.PrepareSpanValues();
    EXPECT_NEAR(check.qe, 146.666667 * 1.5, 1e-5);
    EXPECT_EQ(check.CheckDeflection(), 1);
    EXPECT_DOUBLE_EQ(check.B, 2 * 15.4 + 2.5 + 4.0);
    EXPECT_DOUBLE_EQ(check.q, 25 * 15.4 + 1.8 * check.qe / check.B);
    check.fa = check.f;
    EXPECT_EQ(check.CheckDeflection(), 0);
    // Without the load-factor flag the crack factors are fixed.
    check.loadFactorFlag = 0;
    check.CheckCrackWidth();
    EXPECT_EQ(check.K1, 1.0);
    EXPECT_EQ(check.K2, 1.5);
}

// The one span above with its written design (16 mm bars N1, 18 mm N2)
// against the analysis' areas: at mid-span (B4) the bars give 2 a2 + a1 =
// 2840 mm², the analysis requires 4260. A design short of the required
// areas is refused unless the engineer kept that shortfall; a kept one is
// checked with the steel chosen: 2/3 of the area, so the stress rises to
// 120.5 x 4260 / 2840 = 180.75 MPa, with mu = 28.40 / (1666.667 x 0.8):
// w = ((0.4 x 18 + 8) / sqrt(mu) + 80) x 180.75 x K2 x 0.8 / 175000 = 0.209959 mm,
// which fails; the report says the design was kept.
// Only a record that is not there keeps nothing; an empty one, or one that
// cannot be read, is refused by its name.
TEST(DeflectionCheck, ShortDesignIsRefusedUnlessKept) {
    enum class Record { None, Text, Folder };
    struct Case {
        Record record;
        const char* kept;   // the record's text
        bool checked;
    };
    const std::string shortLines =
        platform::StrFormat(zum::design::kDesignShortRefused, "B4-4 受力筋 少 1420");
    const Case cases[] = {{Record::None, "", false}, {Record::Text, "B4-4 M 1000\n", false},
                          {Record::Text, "", false}, {Record::Folder, "", false},
                          {Record::Text, "B4-4 M 1420\n", true}};
    for (const Case c : cases) {
        SCOPED_TRACE(c.record == Record::None ? "no record" : c.record == Record::Folder ? "a folder" : c.kept);
        TempProject project(1);
        SampleProject().WriteTo(project);
        platform::WriteTextFile("1ddd.txt", "8, 10, 10, 10, 10, 10\n16, 18, 16\n14, 14, 14, 14, 14, 14\n");
        project.WriteBeside(".cbs", "120.5, 0.0,");
        zum::design::SectionValues required{};
        required[zum::design::SectionIndex('B', 4)] = 4260;
        project.WriteBeside(".abs", StageAreaText(required));
        project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
        if (c.record == Record::Text) platform::WriteTextFile("1short.txt", c.kept);
        if (c.record == Record::Folder) std::filesystem::create_directory("1short.txt");
        const std::string refused = c.record == Record::Folder ? ReadFailedMessage("1short.txt")
                                    : c.record == Record::Text && !*c.kept ? RefusedLine("1short.txt", 1)
                                                                          : shortLines;
        platform::HeadlessHost host;
        host.Script(c.checked ? "message 边跨挠度检算合格！\nmessage 边跨裂缝检算不合格！\n"
                              : "message " + platform::ScriptQuote(refused) + "\n");
        CDeflectionCheck check;
        EXPECT_EQ(check.Run(), c.checked ? 1 : 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        if (!c.checked) {
            EXPECT_FALSE(project.Exists(".try"));
            continue;
        }
        EXPECT_NEAR(check.w, 0.2099592, 1e-6);
        EXPECT_EQ(platform::GbkToUtf8(project.Bytes(".try")),
                  "边跨挠度 Nd = 0.0018米,边跨容许挠度 Y_Nd = 0.0112米\r\n边跨裂缝 Lf = 0.2100毫米\r\n\r\n\r\n"
                  "注：配筋设计有截面小于计算所需钢筋面积，系设计者确认后保留；裂缝宽度按所选钢筋计算。\r\n");
    }
}

// Damaged files stop the check with the file and line named, before any
// verdict is shown or the report written: a stress file that is empty or
// negative (never a crack width of 0.0000 mm), a diameter beyond int, and
// the project files the analysis refuses. A stress of 0.001 MPa is no
// crack width of 0.0000 mm either. A design file with a folder in its
// place is named as one that cannot be read (line 0): neither "no design
// yet" for the diameters nor "none at all" for the auxiliary marks, which
// would read as a design short of steel.
TEST(DeflectionCheck, DamagedFilesAreRefusedWithTheirLine) {
    struct Case {
        const char* what;
        const char* file;   // beside the folder (".cbs") or in it ("1ddd.txt")
        const char* text;
        int line;
    };
    const Case kCases[] = {
        {"empty stresses", ".cbs", "", 1},
        {"negative stress", ".cbs", "-120.5, 0.0,", 1},
        // A stress no loaded slab has: under 1 MPa no load reached the bars.
        {"stress of a slab without load", ".cbs", "0.001, 0.0,", 1},
        {"stress just under 1 MPa", ".cbs", "0.99, 0.0,", 1},
        {"middle-span stress just under 1 MPa", ".cbs", "120.5, 0.99,", 1},
        {"one stress", ".cbs", "120.5", 1},
        {"three stresses", ".cbs", "120.5, 0.0, 7", 1},
        {"stress not a number", ".cbs", "nan, 0.0,", 1},
        {"stress on a second line", ".cbs", "120.5, 0.0,\n7\n", 2},
        {"N2 beyond int", "1ddd.txt", "8, 10, 10, 10, 10, 10\n16, 4294967314, 16\n14, 14, 14, 14, 14, 14\n", 2},
        {"N2 off the bar lists", "1ddd.txt", "8, 10, 10, 10, 10, 10\n16, 99999, 16\n14, 14, 14, 14, 14, 14\n", 2},
        {"structure unreadable", ".pjs", "garbage\n", 1},
        {"materials with nan", ".cl", "1,2,3,nan,5\n1,2,3,4,5\n1,2,3,4,5,6\n", 1},
        {"top loads with inf", ".hz", "1,1,1,1,1,inf,1,1,1,1,0\n", 1},
        {"diameters a folder", "1ddd.txt", nullptr, 0},
        {"auxiliary marks a folder", "1fjs.txt", nullptr, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TempProject project(1);
        WriteCheckedProject(project);
        const bool beside = c.file[0] == '.';
        std::string path = c.file;
        if (beside) {
            project.WriteBeside(c.file, c.text);
            path = g_projectBasePath + c.file;
        } else {
            std::filesystem::remove(c.file);
            if (c.text)
                platform::WriteTextFile(c.file, c.text);
            else
                std::filesystem::create_directory(c.file);
            // A file of the project folder is named by its path.
            path = project.Base() + "/" + c.file;
        }
        platform::HeadlessHost host;
        host.Script("message " +
                    platform::ScriptQuote(c.line == 0 ? ReadFailedMessage(path) : RefusedLine(path, c.line)) + "\n");
        CDeflectionCheck check;
        EXPECT_EQ(check.Run(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_FALSE(project.Exists(".try"));
    }
}

// Auxiliary bars counted in "1fgs.txt" whose marks' file "1fjs.txt" is
// missing, empty or short would be judged as no auxiliary bars, a shortfall
// the design never had: the check names both files and what each holds.
TEST(DeflectionCheck, AuxiliaryMarksThatDisagreeWithTheirCountAreNamed) {
    struct Case {
        const char* what;
        const char* marks;   // nullptr: no marks' file
        const char* held;
    };
    const Case kCases[] = {
        {"marks missing", nullptr, "文件不存在"},
        {"marks empty", "", "有 0 个编号"},
        {"one mark of two", "G231\n", "有 1 个编号"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TempProject project(1);
        WriteCheckedProject(project);
        platform::WriteTextFile("1fgs.txt", "2\n");
        if (c.marks) platform::WriteTextFile("1fjs.txt", c.marks);
        const std::string said =
            platform::StrFormat(zum::design::kAuxFilesDisagreeInDesign, (project.Base() + "/1fgs.txt").c_str(),
                                "数量为 2", (project.Base() + "/1fjs.txt").c_str(), c.held);
        platform::HeadlessHost host;
        host.Script("message " + platform::ScriptQuote(said) + "\n");
        CDeflectionCheck check;
        EXPECT_EQ(check.Run(), 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_FALSE(project.Exists(".try"));
    }
}

// A report that cannot be written is said before any verdict, so that no
// verdict reads as a check that was kept; the verdicts follow, and the run
// counts as failed. A folder at the report's temporary name stops its
// writing whoever runs the test.
TEST(DeflectionCheck, AReportNotWrittenIsSaidFirst) {
    TempProject project(1);
    WriteCheckedProject(project);
    project.WriteBeside(".try", "an earlier report\n");
    std::filesystem::create_directory(g_projectBasePath + ".try.zumtmp");
    platform::HeadlessHost host;
    host.Script("message " +
                platform::ScriptQuote("无法建立检算报告文件：\n" + g_projectBasePath +
                                      ".try\n检算报告没有保存，以下检算结果只显示不保存。") +
                "\nmessage \"边跨挠度检算*\"\nmessage \"边跨裂缝检算*\"\n");
    CDeflectionCheck check;
    EXPECT_EQ(check.Run(), 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(project.Bytes(".try"), "an earlier report\r\n");
}
