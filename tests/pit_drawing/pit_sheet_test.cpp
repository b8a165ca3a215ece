// The pit sheet through the shared library tovik, linked as the program
// links it, writing through the real pexdwg from beside the test program.
// Each drawing is kept with its expectations for the read-back by ezdxf
// (check_pit_drawings.py) that runs after these tests.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/crossing_angle.h"
#include "core/drawing_not_stored.h"
#include "core/site_works_files.h"
#include "pit_drawing/draw_grp.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/library.h"
#include "platform/text_file.h"
#include "site_works/working_pit_drawing.h"
#include "tests/common/printed_numbers.h"
#include "tests/common/temp_dir.h"
#include "tests/pit_drawing/sample_pit.h"
#include "tests/support/script_text.h"
#include "core/project_globals.h"

namespace {

const double kPi = 3.14159265358979323846;
const double kDegree = 0.017453292519943295;

const SamplePit kSamples[] = {
    {"two_spans_right_acute", 60, 2, 1, 0, 1, 6000, 6000, 600, 600},
    {"one_span_left_obtuse", -75, 1, 0, 1, 0, 8000, 0, 700, 0},
    {"three_spans_right_square", 90, 3, 1, 1, 1, 5000, 7000, 500, 500},
};

void Prepare(CDrawGrp& grp, const std::string& basePath) {
    grp.SetOrgXY(100, 100);
    grp.SetScale2(50);
    grp.SetScale1(100);
    grp.SetFilePath(basePath);
}

// What the text fixes of a sheet, restated from the design values: plate
// size, stroke, the frame and where the tables sit.
struct SheetFacts {
    double width, length, stroke;
    double left, bottom, right, top;
};

SheetFacts FactsOf(const CDrawGrp& g) {
    const double a = g.a1 < 0 ? g.a1 + kPi : g.a1;
    const double s = std::sin(a), t = std::fabs(std::tan(a));
    SheetFacts f{};
    f.width = g.n1 <= 1                 ? 2 * (g.d4 + 1) + g.d5 + g.l1
              : g.n1 == 2 && g.lr > 0 ? g.d4 + g.l1 + g.d5 + g.lr + g.d4r + 2
                                      : (g.l2 + g.d5) * (g.n1 - 2) + 2 * (g.d4 + g.l1 + 1) + g.d5;
    f.length = (g.w3 + g.w2 + g.w1 - g.w9 + 1) / s + g.w11 + g.w12 + 2.5 - (g.d4 + 1) / t;
    f.stroke = (g.d2 + g.h4 + g.d3) * g.m1 / s + (g.w1 + g.w2 + g.w3) / s + g.w11 + 2 * g.w12 - (g.w10 - 3) / s - g.b2;
    const double x = std::max(f.length * g.m_dXFactor1 * 3 + 50, 800.0);
    const double plate = f.width * g.m_dYFactor1, margin = (400 - plate) / 2;
    f.top = margin > 0 ? g.m_dOrgY + plate + margin : g.m_dOrgY + plate + 50;
    f.bottom = margin > 0 ? g.m_dOrgY - margin : g.m_dOrgY - 50;
    f.left = g.f2 == -1 ? g.m_dOrgX - x - 30 : g.m_dOrgX - 30;
    f.right = g.f2 == -1 ? g.m_dOrgX + x + 200 : g.m_dOrgX + 2 * x + 100;
    if (a > kPi / 2) {
        if (g.f2 == 1) {
            f.right -= 100;
            f.left -= 150;
        } else {
            f.left += 270;
            f.right += 200;
        }
    }
    return f;
}

std::string Quoted(const std::string& text) {
    std::string q = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

std::string List(const std::vector<std::string>& items) {
    std::string list;
    for (const auto& item : items) list += (list.empty() ? "" : ", ") + Quoted(item);
    return "[" + list + "]";
}

// The layers the sheet writes on: the views', the helpers' and "shade".
const std::vector<std::string> kSheetLayers = {
    "shade",      "vosDimDist", "vosDimText", "vosDmFrm1", "vosDmFrmDash", "vosDmHb",   "vosDmPj",
    "vosDmSy",    "vosDmXl",    "vosDxd",     "vosFd",     "vosFrame",     "vosFuZh",   "vosGcTxt",
    "vosGjSy",    "vosHbJm",    "vosHbPj",    "vosMl",     "vosMlPj",      "vosPm",     "vosPmDash",
    "vosTblgch",  "vosTblgj",   "vosTitle",   "vosXL",     "vosother",     "vospdsy"};

// The sheets of these tests are dated as if drawn on one fixed day, so that
// they read the same whenever the tests run.
class FixedDay : public ::testing::Environment {
public:
    void SetUp() override { platform::SetToday({2008, 8, 8}); }
    void TearDown() override { platform::SetToday({}); }
};
::testing::Environment* const kFixedDay = ::testing::AddGlobalTestEnvironment(new FixedDay);

// Texts every pit sheet carries, whatever the design.
std::vector<std::string> FixedTexts() {
    const std::string date = "2008年08月08日";
    return {
        // Title block.
        "设  计", "复  核", "专业设计负责人", "审  核", "审  定", "总（副总）工程师", "工程号", "图  号", "比  例",
        "第  张共  张", "×××勘测设计院", "××××××", date,
        // Notes but the one with the design's figures.
        "附注：",
        "    1. 本图尺寸，标高以米计，钢筋以毫米计，其余均以厘米计。",
        "    3. 为防止箱体顶进时扎头，滑板顶面可设相应的仰坡，底板前端设船头坡。",
        "    4. 顶进时箱体两侧除冷涂胶乳液防水层外，要涂以1：3机油滑石粉，减少顶进摩擦力，滑板表面要求光滑平整。",
        "    5. 钢筋：φⅠ级钢筋，ΦⅡ级钢筋。",
        // Bar quantity table.
        "钢筋数量表", "编号", "直径(mm)", "图 式", "每根长(mm)", "根组数", "总长(m)",
        "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "见大样", "1846",
        // Works quantity table.
        "工程数量表", "项 目", "单位", "数量", "Ⅰ级钢筋 / Ⅱ级钢筋", "C15混凝土（滑板、锚梁、过渡梁）/ C30混凝土后背",
        "碎石垫层", "润滑层", "挡土板（厚3cm）", "工作坑挖方 / 顶进挖方", "后背夯填土 / 前背夯填土", "后背梁钢板 δ=20mm",
        "导向墩，50kg 旧轨，L= 0.7m", "拉锚钢筋L= m 根/m / 5米P43钢轨锚桩", "待定",
        // View titles.
        "滑板、后背梁、锚梁平面图", "滑板、后背梁、锚梁 1－1 断面图（1：100）", "滑板三角块配筋（1：100）",
        "后背梁截面（1：50）", "滑板锚梁（纵、横梁）配筋图（1：50）", "滑板顶面钢筋布置示意图",
        // Labels.
        "纵梁", "横梁", "C15混凝土过渡段", "钢轨导向墩@300", "碎石垫层，厚10cm", "C35钢筋混凝土底板", "C30混凝土后背梁",
        "钢板20mm厚", "挡土板", "N4φ10@20", "N5Φ16", "N6Φ16@20", "N3φ10", "N8φ10@20", "N7φ10@20", "N1φ10@20",
        "N2φ10@20", "N2(N1)", "N1(N2)", "N3φ10 L=1846 @20",
        // The track names and their marks, one character after another.
        "×", "下", "上"};
}

// The texts of a sheet of this design. The corner block of the slide plate
// has legs of W / n1 across and W / n1 / |tan a1| along the axis (two
// unequal spans: the wider span's share of W, up to the middle wall's axis,
// its own wall and the metre beyond it); when the second cannot hold two N7
// bars, the first 0.05 from the corner and the next 0.2 further (a square
// or nearly square crossing), the block's detail is left out and the bar
// table has no rows for N7 and N8.
bool HasCornerBlock(const CDrawGrp& g) {
    const double share = g.n1 == 2 && g.lr > 0
                             ? std::max(1 + g.d4 + g.l1 + g.d5 / 2, g.d5 / 2 + g.lr + g.d4r + 1)
                             : FactsOf(g).width / g.n1;
    return share / std::fabs(std::tan(g.a1)) >= 0.25;
}

std::vector<std::string> SheetTexts(const CDrawGrp& g) {
    std::vector<std::string> texts = FixedTexts();
    if (HasCornerBlock(g)) return texts;
    for (const char* detail : {"滑板三角块配筋（1：100）", "N7φ10@20", "N8φ10@20", "N7", "N8"})
        texts.erase(std::find(texts.begin(), texts.end(), detail));
    return texts;
}

// Keeps the drawing for the read-back, with what the sheet must show (texts
// compared without their outer blanks).
// Further expectations (JSON members, each followed by a comma) go in
// extra.
void KeepForReadBack(const std::string& drawing, const std::string& name, const CDrawGrp& grp,
                     std::vector<std::string> texts, const std::string& extra = {}) {
    const SheetFacts f = FactsOf(grp);
    texts.push_back(platform::StrFormat("    2. 本桥为顶进施工， 最大顶力：%.0lfkN， 顶程：%.2lfm。", grp.f, f.stroke));
    texts.push_back(platform::StrFormat("Ⅰ后背桩 L=%.1lf, x根/m", grp.y1 + grp.y2));
    texts.push_back(grp.t2 == 2 ? "工字钢" : "钢轨");
    texts.push_back(platform::StrFormat("顶程%.0lf", f.stroke * 100));
    texts.push_back(platform::StrFormat("轨底  %.3lf", grp.h3));
    texts.push_back(platform::StrFormat("轨底  %.3lf", grp.h2));
    std::vector<std::string> layers = kSheetLayers;
    if (!HasCornerBlock(grp)) layers.erase(std::find(layers.begin(), layers.end(), "vosHbPj"));
    std::filesystem::create_directories(ZUM_PIT_DRAWINGS_DIR);
    const std::string base = std::string(ZUM_PIT_DRAWINGS_DIR) + "/" + name;
    std::filesystem::copy_file(drawing, base + ".dxf", std::filesystem::copy_options::overwrite_existing);
    const std::string json = platform::StrFormat(
        "{\"texts\": %s,\n \"layers\": %s,\n \"frame\": [%.3f, %.3f, %.3f, %.3f],\n%s"
        " \"bar_table\": [%.3f, %.3f],\n \"works_table\": [%.3f, %.3f]}\n",
        List(texts).c_str(), List(layers).c_str(), f.left, f.bottom, f.right, f.top, extra.c_str(), f.right - 370,
        f.bottom + 180, f.right - 170, f.top - 30);
    platform::WriteBinaryFile(base + ".json", json);
}

// Draws the pit sheet of a design into dir at the tests' origin and
// scales, and keeps it for the read-back with its texts and its width.
void DrawAndKeep(const zum::site_works::PitSheetDesign& design, const zum::test::TempDir& dir,
                 const std::string& name, const std::string& extra = {}) {
    platform::HeadlessHost host;
    zum::site_works::DrawGrpSheet<CDrawGrp> sheet;
    sheet.SetDesign(design);
    sheet.SetOrgXY(100, 100);
    sheet.SetScale2(50);
    sheet.SetScale1(100);
    sheet.SetFilePath(dir / "project");
    ASSERT_EQ(sheet.DrawTable(), 1);
    EXPECT_TRUE(host.Finished()) << host.Error();
    std::vector<std::string> texts = SheetTexts(sheet.Object());
    texts.push_back(platform::StrFormat("%.0lf", FactsOf(sheet.Object()).width * 100));
    KeepForReadBack(dir / "project_gzk.dxf", name, sheet.Object(), texts, extra);
}

std::string FileBytes(const std::string& path) {
    std::string bytes;
    platform::ReadBinaryFile(path, bytes);
    return bytes;
}

}  // namespace

// The object as constructed (four spans, -42.81 degrees turned into 137.19,
// cutting edge on the left), in the program's calling order.
TEST(PitSheet, DefaultDesign) {
    zum::test::TempDir dir;
    platform::HeadlessHost host;
    CDrawGrp grp;
    Prepare(grp, dir / "bridge");
    ASSERT_EQ(grp.DrawTable(), 1);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_NEAR(grp.a1, (180 - 42.81) * kDegree, 1e-12);
    const std::string drawing = dir / "bridge_gzk.dxf";
    ASSERT_TRUE(platform::FileExists(drawing));
    EXPECT_GT(grp.m_dSteelI, 0);
    EXPECT_GT(grp.m_dSteelII, 0);
    std::vector<std::string> texts = FixedTexts();
    texts.push_back("137.19°");
    texts.push_back("2840");   // the plate width in the top-bar sketch, in centimetres
    KeepForReadBack(drawing, "default", grp, texts);
}

// Sample projects as the pit command hands them over.
TEST(PitSheet, SampleProjects) {
    for (const SamplePit& sample : kSamples) {
        SCOPED_TRACE(sample.name);
        zum::test::TempDir dir;
        platform::HeadlessHost host;
        CDrawGrp grp;
        Prepare(grp, dir / "project");
        Fill(grp, sample);
        ASSERT_EQ(grp.DrawTable(), 1);
        EXPECT_TRUE(host.Finished()) << host.Error();
        const std::string drawing = dir / "project_gzk.dxf";
        ASSERT_TRUE(platform::FileExists(drawing));
        std::vector<std::string> texts = SheetTexts(grp);
        texts.push_back(platform::StrFormat("%.0lf", FactsOf(grp).width * 100));
        KeepForReadBack(drawing, sample.name, grp, texts);
    }
}

// Every crossing angle that the sheet treats apart (skew, nearly square,
// square, just past square, obtuse), with the cutting edge on either side,
// for one to four spans, as the pit command hands them over: each sheet is
// kept for the read-back, which finds every entity inside the frame, every
// number finite, the frame where the design puts it and the bar table
// adding up. A square crossing has no triangular corner block, nor has a
// nearly square one (89 and 91 degrees leave each span's block a leg of
// about 0.15 m along the axis, too short for two N7 bars), so the N7 and
// N8 bars count nothing.
TEST(PitSheet, EveryAngleStaysOnTheSheet) {
    for (int spans = 1; spans <= 4; ++spans) {
        for (const double angle : {30.0, 45.0, 60.0, 75.0, 89.0, 90.0, 91.0, 105.0, 120.0, 135.0, 150.0}) {
            for (int side = 0; side <= 1; ++side) {
                const std::string name = platform::StrFormat("angle_%d_spans_%.0f_side_%d", spans, angle, side);
                SCOPED_TRACE(name);
                zum::test::TempDir dir;
                platform::HeadlessHost host;
                CDrawGrp grp;
                Prepare(grp, dir / "project");
                Fill(grp, SamplePit{"", angle, spans, side, side, 1 - side, 5000, 7000, 600, 500});
                ASSERT_EQ(grp.DrawTable(), 1);
                EXPECT_TRUE(host.Finished()) << host.Error();
                const bool square = std::fabs(angle - 90) < 1.5;
                EXPECT_EQ(grp.m_dN7Span == 0 && grp.m_dN8Span == 0, square);
                std::vector<std::string> texts = SheetTexts(grp);
                texts.push_back(platform::StrFormat("%.0lf", FactsOf(grp).width * 100));
                KeepForReadBack(dir / "project_gzk.dxf", name, grp, texts);
            }
        }
    }
}

// Crossings near square, where the triangle block's leg along the axis
// holds two to five N7 bars: its bar field ("1X20=20" at 88 degrees,
// "2X20=40" at 86) is too narrow for its value, which then stands beyond
// the acute corner before the rest's value, clear of it and of every
// extension line; the N8 label stands clear above the N7 label, which the
// tall N7 bars lift level with it. Two spans and two unequal spans, the
// cutting edge at either end; each sheet is kept for the read-back and its
// label check.
TEST(PitSheet, NearlySquareCornerBlocksReadClear) {
    const SamplePit kinds[] = {{"two", 0, 2, 0, 0, 0, 7000, 7000, 600, 500},
                               {"unequal", 0, 2, 0, 0, 0, 9000, 0, 600, 500, 6000, 450}};
    for (const SamplePit& kind : kinds)
        for (const double angle : {84.0, 86.0, 88.0, 88.5, 91.5, 92.0, 96.0})
            for (int side = 0; side <= 1; ++side) {
                const std::string name = platform::StrFormat("near_square_%s_%.1f_side_%d", kind.name, angle, side);
                SCOPED_TRACE(name);
                zum::test::TempDir dir;
                platform::HeadlessHost host;
                CDrawGrp grp;
                Prepare(grp, dir / "project");
                SamplePit sample = kind;
                sample.angle_deg = angle;
                sample.side = side;
                sample.beamIndex = side;
                sample.pileIndex = 1 - side;
                Fill(grp, sample);
                ASSERT_EQ(grp.DrawTable(), 1);
                EXPECT_TRUE(host.Finished()) << host.Error();
                std::vector<std::string> texts = SheetTexts(grp);
                texts.push_back(platform::StrFormat("%.0lf", FactsOf(grp).width * 100));
                KeepForReadBack(dir / "project_gzk.dxf", name, grp, texts);
            }
}

// A crossing a and its supplement 180 - a are mirror bridges. Handed over
// by the pit command's own conversion of the general-drawing data, for one
// to four spans, two spans of unequal clear widths entered and the cutting
// edge at either end, the sheet at 180 - a prints the numbers of the sheet
// at a (angle texts aside), none negative, with the same steel. One value
// by hand, one span at 60 and 120: the slide plate is (w1 + w2 + w3 - w9 +
// 1) / sin 60 + w11 + w12 + 2.5 - (d4 + 1) / tan 60 long, with w11 = d4 /
// tan 60 = 0.6 / 1.7320508 = 0.34641: 21.215 / 0.8660254 + 0.34641 + 0.8
// + 2.5 - 1.6 / 1.7320508 = 27.2196 m, so N2 is (27.2196 - 0.06) x 1000 +
// 2 x 43 = 27246 mm. Two unequal spans take the spans and the right wall
// from the structure data, here 9000 and 6000 with a right wall of 450:
// the plate is 0.6 + 9 + 0.5 + 6 + 0.45 + 2 = 18.55 m wide, printed 1855
// (two spans of 9000 would be 21.7 m).
TEST(PitSheet, MirrorCrossingsPrintTheSameNumbers) {
    struct Spans {
        int n1;
        double l1, l2;
        bool unequal;
    };
    const Spans spanCases[] = {{1, 5000, 7000, false},
                               {2, 5000, 7000, false},
                               {3, 5000, 7000, false},
                               {4, 5000, 7000, false},
                               {2, 9000, 6000, true}};
    for (const Spans& sp : spanCases) {
        // What the structure data give of two unequal spans.
        UnequalSpanWidths spans;
        if (sp.unequal) {
            spans.present = true;
            spans.left = sp.l1, spans.right = sp.l2, spans.leftWall = 600, spans.rightWall = 450;
        }
        for (const double a : {30.0, 31.0, 44.0, 45.0, 46.0, 60.0, 75.0, 89.0}) {
            for (int side = 0; side <= 1; ++side) {
                std::multiset<std::string> numbers[2];
                double steel[2][2] = {};
                for (int k = 0; k < 2; ++k) {
                    const double angle = k == 0 ? a : 180 - a;
                    const std::string name = platform::StrFormat("mirror_%d_spans_%.0f_%.0f_side_%d", sp.n1, sp.l1,
                                                                 angle, side);
                    SCOPED_TRACE(name);
                    GeneralDrawingData gt;
                    gt.f1 = 1;
                    gt.a1 = angle;
                    gt.h1 = 718540, gt.h2 = 725140, gt.h3 = 725270, gt.d1 = 800;
                    gt.w1 = 8166, gt.w2 = 7797, gt.w3 = 8552;
                    gt.n1 = sp.n1, gt.l1 = sp.l1, gt.l2 = sp.l2;
                    g_spanCount = gt.n1;   // "zum.GT" holds the box of the project's type
                    gt.h4 = 5690, gt.d2 = 850, gt.d3 = 950, gt.d4 = 600, gt.d5 = 500;
                    gt.w9 = 4300, gt.d6 = 400, gt.d7 = 700, gt.w10 = 1500, gt.d8 = 350, gt.d9 = 500;
                    gt.f2 = side;
                    gt.w12 = 800;
                    PitData kj;
                    kj.b2 = 4.834;
                    zum::test::TempDir dir;
                    platform::HeadlessHost host;
                    zum::site_works::DrawGrpSheet<CDrawGrp> sheet;
                    sheet.SetDesign(zum::site_works::PitSheetDesignFrom(gt, kj, spans));
                    sheet.SetOrgXY(100, 100);
                    sheet.SetScale2(50);
                    sheet.SetScale1(100);
                    sheet.SetFilePath(dir / "project");
                    ASSERT_EQ(sheet.DrawTable(), 1);
                    EXPECT_TRUE(host.Finished()) << host.Error();
                    const std::string drawing = dir / "project_gzk.dxf";
                    const auto entities = ReadEntities(FileBytes(drawing));
                    numbers[k] = PrintedNumbers(entities);
                    EXPECT_EQ(NegativeNumbers(numbers[k]), std::vector<std::string>{});
                    steel[k][0] = sheet.Object().m_dSteelI;
                    steel[k][1] = sheet.Object().m_dSteelII;
                    if (sp.n1 == 1 && a == 60) {
                        EXPECT_EQ(numbers[k].count("27246"), 1u);
                    }
                    if (sp.unequal) {
                        EXPECT_GE(numbers[k].count("1855"), 1u);
                        EXPECT_EQ(numbers[k].count("2170"), 0u);
                    }
                    std::vector<std::string> texts = SheetTexts(sheet.Object());
                    texts.push_back(platform::StrFormat("%.0lf", FactsOf(sheet.Object()).width * 100));
                    KeepForReadBack(drawing, name, sheet.Object(), texts);
                }
                SCOPED_TRACE(platform::StrFormat("%d spans of %.0f, %.0f and %.0f degrees, side %d", sp.n1, sp.l1, a,
                                                 180 - a, side));
                EXPECT_EQ(NumberDifference(numbers[0], numbers[1]), "");
                EXPECT_NEAR(steel[0][0], steel[1][0], 1e-6);
                EXPECT_NEAR(steel[0][1], steel[1][1], 1e-6);
            }
        }
    }
}

// The examples' boxes with the general drawing's and the pit's default data
// (tracks 4000 apart and 3000 from each road shoulder, cantilever slabs
// 3000 and 2000), at the angles and ends where their labels ran into
// lines: four spans (skew spans 7000 and 6400, walls 700 and 600) with the
// cutting edge on the right at 45 degrees (the guide piers' label towards
// the back beam's dimensions) and 120 (the chains of heights through the
// back beam's staircase), on the left at 31 (the box walls' chain in the
// staircase) and 90 (the transverse beam's label on the walls' chain);
// three spans (7000 and 7400) at 150 degrees (the chain across the lines
// over the angle's value); two spans of 7000 with the cutting edge on the
// right at 75 (the beams' labels on the walls' chain). Square to the box
// the spans, walls and slabs are the skew lengths times the sine, to the
// millimetre. Each sheet is kept for the read-back and its label check.
TEST(PitSheet, ExampleBoxesAtCrowdedAngles) {
    struct Case {
        int spans;
        double l1, l2, h4;   // skew lengths, clear height
        double angle;
        int side;
    };
    const Case cases[] = {{4, 7000, 6400, 4500, 45, 1}, {4, 7000, 6400, 4500, 120, 1}, {4, 7000, 6400, 4500, 31, 0},
                          {4, 7000, 6400, 4500, 90, 0}, {3, 7000, 7400, 4500, 150, 0}, {2, 7000, 0, 4900, 75, 1}};
    for (const Case& c : cases) {
        const std::string name = platform::StrFormat("example_%d_spans_%.0f_side_%d", c.spans, c.angle, c.side);
        SCOPED_TRACE(name);
        const double sine = std::sin(c.angle * kDegree);
        auto square = [&](double skew) { return std::floor(skew * sine + 1e-9); };
        GeneralDrawingData gt;
        gt.f1 = 1;
        gt.a1 = c.angle;
        gt.h1 = 4000, gt.h2 = 4500, gt.h3 = 4500, gt.d1 = 950;
        gt.w1 = 3000, gt.w2 = 3000, gt.w3 = 4000;
        gt.n1 = c.spans, gt.l1 = square(c.l1), gt.l2 = square(c.l2);
        g_spanCount = gt.n1;
        gt.h4 = c.h4, gt.d2 = 700, gt.d3 = 800, gt.d4 = square(700), gt.d5 = square(600);
        gt.w9 = 3000, gt.d6 = 250, gt.d7 = 500, gt.w10 = 2000, gt.d8 = 200, gt.d9 = 400;
        gt.f2 = c.side;
        gt.w12 = 100;
        zum::test::TempDir dir;
        DrawAndKeep(zum::site_works::PitSheetDesignFrom(gt, PitData{}), dir, name);
    }
}

// A drawing held open by a viewer is neither replaced nor touched; the
// message comes from inside the library and reaches the program's host.
TEST(PitSheet, DrawingHeldOpenElsewhere) {
    enum class Lock { WholeFile, RecordLock, None };
    for (const Lock lock : {Lock::WholeFile, Lock::RecordLock, Lock::None}) {
        SCOPED_TRACE(static_cast<int>(lock));
        zum::test::TempDir dir;
        const std::string drawing = dir / "held_gzk.dxf";
        platform::WriteBinaryFile(drawing, "earlier drawing");
        const int fd = ::open(drawing.c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
        if (lock == Lock::WholeFile) {
            ASSERT_EQ(::flock(fd, LOCK_SH), 0);
        }
        if (lock == Lock::RecordLock) {
            struct flock record = {};
            record.l_type = F_WRLCK;
            record.l_whence = SEEK_SET;
            ASSERT_EQ(::fcntl(fd, F_SETLK, &record), 0);
        }
        platform::HeadlessHost host;
        if (lock != Lock::None)
            host.Script("message " + ScriptText("请先关闭AutoCAD中打开的图形文件 '" + drawing + "'!") + "\n");
        CDrawGrp grp;
        Prepare(grp, dir / "held");
        EXPECT_EQ(grp.DrawTable(), lock == Lock::None ? 1 : 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        if (lock != Lock::None) {
            EXPECT_EQ(FileBytes(drawing), "earlier drawing");
        } else {
            EXPECT_NE(FileBytes(drawing).find("EOF"), std::string::npos);
        }
        ::close(fd);
    }
}

// A sheet that cannot be written for a cause the file system tells is named
// by that cause, as every drawing names it, not blamed on a drawing held
// open: a file marked read-only, a folder in its place, a folder that takes
// no file (one that grants nobody writing, read-only for every user). What
// stood there stays as it was.
TEST(PitSheet, ASheetThatCannotBeWrittenSaysWhy) {
    enum class Block { ReadOnlyFile, Folder, ReadOnlyFolder };
    struct Case {
        Block block;
        const char* format;
    };
    for (const Case c : {Case{Block::ReadOnlyFile, kDrawingFileReadOnly}, Case{Block::Folder, kDrawingPathIsFolder},
                         Case{Block::ReadOnlyFolder, kDrawingFolderNotWritable}}) {
        SCOPED_TRACE(static_cast<int>(c.block));
        zum::test::TempDir dir;
        const std::string drawing = dir / "blocked_gzk.dxf";
        if (c.block == Block::Folder)
            std::filesystem::create_directory(drawing);
        else
            platform::WriteBinaryFile(drawing, "earlier drawing");
        if (c.block == Block::ReadOnlyFile) std::filesystem::permissions(drawing, std::filesystem::perms::owner_read);
        if (c.block == Block::ReadOnlyFolder) std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read |
                                                                                          std::filesystem::perms::owner_exec);
        platform::HeadlessHost host;
        host.Script("message " + ScriptText(platform::StrFormat(c.format, drawing.c_str())) + "\n");
        CDrawGrp grp;
        Prepare(grp, dir / "blocked");
        const int drawn = grp.DrawTable();
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
        EXPECT_EQ(drawn, 0);
        EXPECT_TRUE(host.Finished()) << host.Error();
        if (c.block == Block::Folder) {
            EXPECT_TRUE(std::filesystem::is_directory(drawing));
        } else {
            EXPECT_EQ(FileBytes(drawing), "earlier drawing");
        }
        EXPECT_FALSE(std::filesystem::exists(drawing + ".part"));
        std::filesystem::permissions(drawing, std::filesystem::perms::owner_all);
    }
}

// A sheet whose writing fails part way, as it does on a full disk (a limit
// on the size of the files this process writes stands in for one), keeps the
// earlier sheet and says, as every drawing says, whether the disk was full
// or the drawing passed the writer's bound, from the bytes left free.
TEST(PitSheet, ASheetNotStoredSaysWhy) {
    zum::test::TempDir dir;
    const std::string drawing = dir / "full_gzk.dxf";
    platform::WriteBinaryFile(drawing, "earlier drawing");
    platform::HeadlessHost host;
    host.Script("message " + ScriptText(DrawingNotStoredMessage(drawing, platform::FreeDiskBytes(drawing))) + "\n");
    CDrawGrp grp;
    Prepare(grp, dir / "full");
    rlimit unlimited{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = unlimited;
    small.rlim_cur = 16 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int drawn = grp.DrawTable();
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(drawn, 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(FileBytes(drawing), "earlier drawing");
    EXPECT_FALSE(platform::FileExists(drawing + ".part"));
}

// Every new object sends the drawing to the program's folder again; the
// file lies beside that folder, named after it.
TEST(PitSheet, NewObjectResetsTheOutputPath) {
    zum::test::TempDir dir;
    platform::HeadlessHost host;
    CDrawGrp first;
    first.SetFilePath((dir / "first").c_str());
    first.SetFilePath(static_cast<const char*>(nullptr));   // leaves the path alone
    CDrawGrp second;
    const std::string besideProgram = platform::ExecutableDirectory() + "_gzk.dxf";
    std::filesystem::remove(besideProgram);
    ASSERT_EQ(second.DrawTable(), 1);
    EXPECT_TRUE(platform::FileExists(besideProgram));
    EXPECT_FALSE(platform::FileExists(dir / "first_gzk.dxf"));
    std::filesystem::remove(besideProgram);

    // The last SetFilePath of any object wins.
    CDrawGrp::SetFilePath(dir / "shared");
    ASSERT_EQ(first.DrawTable(), 1);
    EXPECT_TRUE(platform::FileExists(dir / "shared_gzk.dxf"));
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// Once bound, pexdwg stays: a later drawing does not look for it again.
// Names of any length are written (no fixed-size name buffer).
TEST(PitSheet, LaterDrawingsKeepTheBinding) {
    zum::test::TempDir dir;
    platform::HeadlessHost host;
    CDrawGrp grp;
    Prepare(grp, dir / "first");
    ASSERT_EQ(grp.DrawTable(), 1);

    platform::SetLibraryDirectory(dir.path());   // no writer library here
    const std::string folder = dir / std::string(120, 'd');
    std::filesystem::create_directories(folder);
    Prepare(grp, folder + "/" + std::string(40, 'p'));
    EXPECT_EQ(grp.DrawTable(), 1);
    platform::SetLibraryDirectory({});
    EXPECT_TRUE(platform::FileExists(folder + "/" + std::string(40, 'p') + "_gzk.dxf"));
    EXPECT_TRUE(host.Finished()) << host.Error();
}


// The largest boxes the structure data take (40 m long, one span of 30 m
// from wall axis to wall axis, 8 m high) at a square crossing and at 120
// and 150 degrees: each sheet is kept for the read-back, which finds it
// inside its frame.
TEST(PitSheet, LargestBoxesStayOnTheSheet) {
    for (int spans = 1; spans <= 4; ++spans) {
        for (const double angle : {90.0, 150.0}) {
            const std::string name = platform::StrFormat("largest_%d_spans_%.0f", spans, angle);
            SCOPED_TRACE(name);
            const double sn = std::sin(angle * kDegree);
            // Clear spans of a 40 m frame with walls of 800 and 600 along
            // the skew, square to the box.
            const double l1 = std::round(sn * (spans == 1 ? 29200 : spans == 2 ? 18900 : spans == 3 ? 12433 : 9400));
            const double l2 = spans >= 3 ? std::round(sn * (spans == 3 ? 12733 : 9400)) : 0;
            zum::test::TempDir dir;
            platform::HeadlessHost host;
            CDrawGrp grp;
            Prepare(grp, dir / "project");
            Fill(grp, SamplePit{"", angle, spans, 1, 1, 0, l1, l2, std::round(sn * 800), spans >= 2 ? std::round(sn * 600) : 0});
            grp.h4 = 6.3;
            grp.d2 = 0.8;
            grp.d3 = 0.9;
            ASSERT_EQ(grp.DrawTable(), 1);
            EXPECT_TRUE(host.Finished()) << host.Error();
            std::vector<std::string> texts = SheetTexts(grp);
            texts.push_back(platform::StrFormat("%.0lf", FactsOf(grp).width * 100));
            KeepForReadBack(dir / "project_gzk.dxf", name, grp, texts);
        }
    }
}

// The corners of what the general-drawing and pit data admit, handed over
// by the pit command's own conversion: a frame's outline 1 to 40 m long
// along the skew and 1 to 8 m high at 30 to 150 degrees, and the site works
// at the bounds of their ranges. Each sheet is kept for the read-back, which
// finds every entity and every text's box inside the frame and the title
// block in its lower right corner, and every label readable. The cases
// that once left the frame: a slide plate 360 to 400 units wide (the plan's
// title stood above a top margin of a few units), and a short tall box at
// 30 or 150 degrees (the line plan stood above the frame); rails 30 m above
// the box, the ground 10 m above or 30 m under the rails; a box 1.2 m high.
TEST(PitSheet, AdmittedSizesStayOnTheSheet) {
    struct Case {
        const char* name;
        double angle;
        int spans;
        double outline, height;   // the frame's outline along the skew, mm
        std::function<void(GeneralDrawingData&, PitData&)> works;
    };
    const auto none = [](GeneralDrawingData&, PitData&) {};
    const Case cases[] = {
        {"wide_plate_105", 105, 4, 34000, 6000, none},
        // Plates 36 to 40 m long, where the chain of heights in the plan
        // once ran through the beams' labels "横梁" and "纵梁".
        {"long_plate_75", 75, 3, 36000, 6000, none},
        {"long_plate_90", 90, 2, 36000, 6000, none},
        {"long_plate_120", 120, 4, 40000, 6000, none},
        {"short_tall_30", 30, 1, 12000, 8000, none},
        {"short_tall_150", 150, 1, 12000, 8000, none},
        {"deep_fill_high_ground_60", 60, 2, 20000, 8000,
         [](GeneralDrawingData& g, PitData&) { g.d1 = 30000, g.h1 = g.h3 + 10000, g.h2 = g.h3 - 10000; }},
        {"low_ground_high_left_rail_120", 120, 3, 30000, 8000,
         [](GeneralDrawingData& g, PitData&) { g.h1 = g.h3 - 30000, g.h2 = g.h3 + 10000; }},
        // The lowest box: the labels of the slide plate's layers rose into
        // section 1-1's title, which now stands over them.
        {"low_box_90", 90, 1, 12000, 1200, none},
        {"largest_end_members_45", 45, 1, 20000, 8000,
         [](GeneralDrawingData& g, PitData&) {
             g.w9 = g.w10 = g.w12 = 10000, g.d6 = g.d7 = g.d8 = g.d9 = 3000;
             g.w1 = g.w2 = 15000;
         }},
    };
    for (const Case& c : cases) {
        for (int side = 0; side <= 1; ++side) {
            const std::string name = platform::StrFormat("admitted_%s_side_%d", c.name, side);
            SCOPED_TRACE(name);
            // The box members as the general-drawing dialog derives them
            // from the structure data: walls of 800 and 600 along the skew,
            // slabs of 700 and 800, square to the box.
            const double sn = std::sin(c.angle * kDegree);
            const double edgeWall = std::min(800.0, (c.outline - 1000) / 2), middleWall = 600;
            const double clear = c.outline - 2 * edgeWall - (c.spans - 1) * middleWall;
            const double slab = std::min(700.0, (c.height - 1000) / 2);
            GeneralDrawingData gt;
            gt.f1 = 1;
            gt.a1 = c.angle;
            gt.h1 = 718540, gt.h2 = 725140, gt.h3 = 725270, gt.d1 = 800;
            gt.w1 = 6000, gt.w2 = 6000, gt.w3 = 5000;
            gt.n1 = c.spans;
            g_spanCount = gt.n1;
            gt.l1 = std::round(sn * clear / c.spans);
            gt.l2 = c.spans >= 3 ? gt.l1 : 0;
            gt.h4 = c.height - 2 * slab, gt.d2 = slab, gt.d3 = slab;
            gt.d4 = std::round(sn * edgeWall), gt.d5 = c.spans >= 2 ? std::round(sn * middleWall) : 0;
            gt.w9 = 3000, gt.d6 = 250, gt.d7 = 500, gt.w10 = 2000, gt.d8 = 200, gt.d9 = 400, gt.w12 = 100;
            gt.f2 = side;
            PitData kj;
            c.works(gt, kj);
            zum::test::TempDir dir;
            // What the file of these values reads back as: the data are
            // inside their ranges.
            g_projectBasePath = dir / "project";
            ASSERT_TRUE(platform::CreateDirectory(g_projectBasePath));
            ASSERT_TRUE(WriteGeneralDrawingData(gt));
            ASSERT_TRUE(WritePitData(kj));
            std::string message;
            ASSERT_TRUE(ReadGeneralDrawingData(gt, nullptr, &message)) << message;
            ASSERT_TRUE(ReadPitData(kj, nullptr, &message)) << message;
            g_projectBasePath.clear();

            DrawAndKeep(zum::site_works::PitSheetDesignFrom(gt, kj, {}), dir, name);
        }
    }
    g_spanCount = 0;
}

// Three and four spans at strong skews with the cutting edge on the left,
// a box 11 m wide across the tracks (the spans, walls and height square to
// the box): the plans lean under section 1-1, which must rise over them or
// move right of them. A rise of 90 to 140 units made the sheet that much
// taller and left a band over the plans with nothing in it, where the move
// right adds less paper. The read-back finds the frame as high as the
// layout gives it and no empty rectangle over an eighth of the sheet.
TEST(PitSheet, StrongSkewsKeepTheLayoutsHeight) {
    struct Case {
        int spans;
        double angle;
        double l1, l2;   // clear spans, the outer and the inner
    };
    for (const Case c : {Case{3, 30, 4450, 4700}, Case{4, 30, 4950, 4175}, Case{4, 37, 4950, 4175}}) {
        const std::string name = platform::StrFormat("strong_skew_%d_spans_%.0f_left", c.spans, c.angle);
        SCOPED_TRACE(name);
        GeneralDrawingData gt;
        gt.f1 = 1;
        gt.a1 = c.angle;
        gt.h1 = 4000, gt.h2 = 4500, gt.h3 = 4500, gt.d1 = 950;
        gt.w1 = 3000, gt.w2 = 3000, gt.w3 = 11000;
        gt.n1 = c.spans, gt.l1 = c.l1, gt.l2 = c.l2;
        g_spanCount = gt.n1;
        gt.h4 = 5300, gt.d2 = 800, gt.d3 = 900, gt.d4 = 400, gt.d5 = 300;
        gt.w9 = 3000, gt.d6 = 250, gt.d7 = 500, gt.w10 = 2000, gt.d8 = 200, gt.d9 = 400;
        gt.f2 = 0;
        gt.w12 = 100;
        const zum::site_works::PitSheetDesign design = zum::site_works::PitSheetDesignFrom(gt, PitData{});
        zum::site_works::DrawGrpSheet<CDrawGrp> layout;
        layout.SetDesign(design);
        layout.SetOrgXY(100, 100);
        layout.SetScale2(50);
        layout.SetScale1(100);
        const SheetFacts facts = FactsOf(layout.Object());
        zum::test::TempDir dir;
        DrawAndKeep(design, dir, name,
                    platform::StrFormat(" \"frame_height\": %.3f,\n \"empty_share\": 0.125,\n", facts.top - facts.bottom));
    }
    g_spanCount = 0;
}
