// The steps of the single-span structure drawing on a recording DXF table:
// sheet and racks, quantity table, single-bar drawings, section, notes and
// stirrup detail, each checked for what its drawing fixes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "core/sheet_kit/text_metric.h"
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

// The one-span drawing whose layout step only hands on given values, as
// the layout step leaves them in the object (and in "1ZS.NST" when they are
// its own), so that the structure drawing can be seen on values the layout
// of no frame at hand would give.
class GivenLayoutDrawing : public CRebarDrawing {
public:
    using CRebarDrawing::CRebarDrawing;
    std::array<double, 6> given{};
    bool ownValues = true;
    void GiveLayout() {
        if (ownValues) m_longBarValues = given;
        m_longBarValuesWritten = ownValues;
    }
};

// A whole structure drawing of a project, recorded.
struct Drawn {
    // zs: longitudinal-bar values in place of those of the layout step;
    // when ownValues is set they are this drawing's own, as its layout step
    // leaves them in the object and in "1ZS.NST", else they are a file an
    // earlier drawing left (none when zs is empty) and the layout step
    // wrote none.
    // blockedFile: a folder of that name in the project folder, so that the
    // step writing it fails and the steps reading it find nothing.
    Drawn(const OneSpanFrame& frame, const RebarDesign& design, double scale, const std::string& zs = "",
          bool ownValues = true, const std::string& blockedFile = "")
        : project(frame, design), dwg(g_projectBasePath) {
        platform::HeadlessHost host;
        if (!blockedFile.empty()) platform::CreateDirectory(blockedFile);
        host.Script("message " + ScriptText("图形已生成，是否以AutoCAD方式打开查看") + " no\n");
        if (!zs.empty() || !ownValues) {
            if (!zs.empty()) platform::WriteTextFile("1ZS.NST", zs);
            std::array<double, 6>& v = dwg.given;
            if (ownValues) {
                EXPECT_EQ(std::sscanf(zs.c_str(), "%lf,%lf,%lf,%lf,%lf,%lf", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]),
                          6);
            }
            dwg.ownValues = ownValues;
            dwg.m_scale = scale;
            LoadProject(dwg);
            dwg.RunSpanGenerator({static_cast<CRebarDrawing::Step>(&GivenLayoutDrawing::GiveLayout),
                                  {&CRebarDrawing::DrawBarRacks1, &CRebarDrawing::CalcBars1,
                                   &CRebarDrawing::DrawBarTable1, &CRebarDrawing::DrawFrameBars1,
                                   &CRebarDrawing::DrawSections1, &CRebarDrawing::DrawNotes1,
                                   &CRebarDrawing::DrawHaunchStirrups1}});
        } else {
            dwg.DrawRebarStructure(scale);
        }
        EXPECT_TRUE(host.Finished()) << host.Error();
    }
    // The calls of the structure drawing (after its open).
    std::vector<DxfCall> Structure(const std::string& kind) const {
        std::vector<DxfCall> found;
        bool inStructure = false;
        for (const DxfCall& c : rec.Calls()) {
            if (c.kind == "OPEN") inStructure = c.text.size() >= 4 && c.text.substr(c.text.size() - 4) == "1pjt";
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

    OneSpanProject project;
    RecordingDxf rec;
    GivenLayoutDrawing dwg;
};

RebarDesign Design(std::vector<std::string> auxBars) {
    RebarDesign design;
    design.auxBars = std::move(auxBars);
    return design;
}

OneSpanFrame Frame(double L, const char* layout = "Z0", double AF = 90) {
    OneSpanFrame frame;
    frame.L = L;
    frame.layout = layout;
    frame.AF = AF;
    return frame;
}

void ExpectAt(const DxfCall& c, double x, double y) {
    EXPECT_NEAR(c.numbers[c.kind == "INSERT" ? 1 : 0], x, 1e-6) << c.kind << " " << c.text;
    EXPECT_NEAR(c.numbers[c.kind == "INSERT" ? 2 : 1], y, 1e-6) << c.kind << " " << c.text;
}

}  // namespace

// The sheet: A2 (420 high) below the scale 80, A1 (594) from it; the racks
// and the caption placed by the sheet and the slab layout.
TEST(OneSpanSheet, SizeAndRacks) {
    struct Case {
        double scale;
        const char* layout;
        double H, W, x0, y1, y2, captionY;
    };
    const Case cases[] = {
        {50, "Z0", 21000, 38000, 16000, 18400, 13900, 19650},
        {100, "Z0", 59400, 68000, 24000, 53400, 42400, 55400},
        {50, "ZH", 21000, 35300, 14000, 18400, 13900, 19650},
        {50, "zh", 21000, 35300, 16000, 18400, 13900, 19650},
        {80, "ZH", 47520, 55600, 20400, 42720, 33920, 44320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StrFormat("%g %s", c.scale, c.layout));
        Drawn d(Frame(6000, c.layout, 90), RebarDesign(), c.scale);
        EXPECT_EQ(d.dwg.m_sheetHeight, c.H);
        ExpectAt(d.Inserts("1K1").at(0), c.x0, c.y1);
        ExpectAt(d.Inserts("1K2").at(0), c.x0, c.y2);
        EXPECT_EQ(d.Inserts("1K1")[0].numbers[0], c.scale);
        ExpectAt(d.Texts("钢筋排架示例图").at(0), c.x0 + 65 * c.scale, c.captionY);
        // The outer frame is the sheet; the title block stands in its corner.
        const DxfCall outer = d.Structure("PLINE").at(2);
        EXPECT_EQ(outer.xs, (std::vector<double>{0, 0, c.W, c.W}));
        EXPECT_EQ(outer.ys, (std::vector<double>{0, c.H, c.H, 0}));
        ExpectAt(d.Texts("第  张  共    张").at(0), c.W - 160 * c.scale + 111 * c.scale, 11 * c.scale);
    }
}

// Each chosen auxiliary bar is shown on its rack under the next free number
// from N22; every line of the list uses up a number, and from the first mark
// past G29 on the labels stand upright.
TEST(OneSpanSheet, AuxiliaryOverlays) {
    const double u = 50, x0 = 16000, y1 = 18400, y2 = 13900;
    {
        Drawn d(Frame(6000), Design({"G224", "G254", "G304"}), u);
        ExpectAt(d.Inserts("G22").at(0), x0, y1);
        ExpectAt(d.Inserts("G25").at(0), x0, y2);
        ExpectAt(d.Inserts("G30").at(0), x0, y2);
        EXPECT_EQ(d.Inserts("G22")[0].layer, "F");
        const auto n22 = d.Texts("N22");
        ExpectAt(n22.at(0), x0 + 165 * u, y1 + 3 * u);
        EXPECT_EQ(n22[0].numbers[3], 0);
        ExpectAt(d.Texts("N23").at(0), x0 + 95 * u, y2 - 9 * u);
        const auto n24 = d.Texts("N24");
        ASSERT_GE(n24.size(), 2u);
        ExpectAt(n24[0], x0 + 7.5 * u, y2 - 32 * u);
        ExpectAt(n24[1], x0 + 175.5 * u, y2 - 32 * u);
        EXPECT_EQ(n24[0].numbers[3], 90);
        EXPECT_EQ(n24[0].layer, "F");
    }
    {
        // G33 has no overlay on a single span: its number N23 goes unused.
        Drawn d(Frame(6000), Design({"G224", "G331", "G244"}), u);
        EXPECT_TRUE(d.Inserts("G33").empty());
        const auto n24 = d.Texts("N24");
        ExpectAt(n24.at(0), x0 + 80 * u, y1 - 18 * u);
        EXPECT_EQ(n24[0].numbers[3], 90);
        EXPECT_EQ(d.Inserts("G24").size(), 1u);
    }
}

// The quantity table: placed by the sheet, one row per main bar (N6' only
// from L = 7000), one per chosen auxiliary bar with its icon and rack.
TEST(OneSpanSheet, QuantityTableRows) {
    struct Case {
        double scale, L;
        bool n6Long;
        const char* icons[3];
        double x0, y0, rowHeight;
    };
    const Case cases[] = {
        {50, 6999, false, {"J2", "J6", "J6"}, 6999 + 422 * 50, 21000 - 38 * 50, 8},
        {50, 7000, true, {"J2", "J6", "J6"}, 7000 + 422 * 50, 21000 - 38 * 50, 8},
        {100, 7000, true, {"B23", "B30", "B31"}, 7000 + 395 * 100, 59400 - 58.3 * 100, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StrFormat("%g %g", c.scale, c.L));
        RebarDesign design = Design({"G231", "G301", "G311"});
        Drawn d(Frame(c.L), design, c.scale);
        const double u = c.scale;
        EXPECT_EQ(d.HasText(" N6'"), c.n6Long);
        EXPECT_EQ(d.Inserts("t6").size(), c.n6Long ? 1u : 0u);
        // The frame holds 22 + 3 bar rows whether N6' is shown or not.
        const int nd = static_cast<int>(design.Distinct().size());
        const double yb = c.y0 - ((nd + 24 + 3) * c.rowHeight + 14) * u;
        const double ys = yb + (nd + 2) * c.rowHeight * u;
        bool frame = false, separator = false;
        for (const DxfCall& p : d.Structure("PLINE")) {
            frame |= p.xs == std::vector<double>{c.x0, c.x0, c.x0 + 200 * u, c.x0 + 200 * u} &&
                     std::fabs(p.ys[0] - c.y0) < 1e-6 && std::fabs(p.ys[1] - yb) < 1e-6;
            separator |= p.xs == std::vector<double>{c.x0 + 200 * u, c.x0} && std::fabs(p.ys[0] - ys) < 1e-6;
        }
        EXPECT_TRUE(frame);
        EXPECT_TRUE(separator);
        // The auxiliary rows follow the main rows: N22, N23, N24.
        const double h = c.rowHeight * u;
        const double firstAux = c.y0 - 14 * u - ((c.n6Long ? 22 : 21) + 1) * h;
        for (int k = 0; k < 3; ++k) {
            const double y = firstAux - k * h;
            bool found = false;
            for (const DxfCall& i : d.Inserts(c.icons[k])) found |= std::fabs(i.numbers[2] - y) < 1e-6;
            EXPECT_TRUE(found) << c.icons[k];
            EXPECT_TRUE(d.HasTextAt(StrFormat("N%d", 22 + k), c.x0 + 3.5 * u, y + (c.rowHeight - 4) * u / 2));
        }
        // G23 and G30 in the second rack, G31 in the first.
        const double rack1 = c.x0 + 181.95 * u - (c.scale < 80 ? 1.15 * u : 0);
        const double rack2 = c.x0 + 181.35 * u - (c.scale < 80 ? 1.2 * u : 0);
        EXPECT_TRUE(d.HasTextAt("②", rack2, firstAux + 3.5 * u));
        EXPECT_TRUE(d.HasTextAt("②", rack2, firstAux - h + 3.5 * u));
        EXPECT_TRUE(d.HasTextAt("①", rack1, firstAux - 2 * h + 3.5 * u));
    }
}

// The totals: per diameter the rows shown whose diameter the design lists,
// the total weight, and the steel content in whole kg per m3.
TEST(OneSpanSheet, QuantityTableTotals) {
    for (double L : {6999.0, 9000.0}) {
        SCOPED_TRACE(L);
        Drawn d(Frame(L), Design({"G224", "G301"}), 50);
        const CRebarDrawing& w = d.dwg;
        double total = 0;
        auto add = [&](const BarScheduleRow& r) {
            for (int i = 0; i < w.m_diameterListCount; ++i)
                if (w.m_diameterList[i] == r.diameter) {
                    total += r.weight;
                    break;
                }
        };
        for (int i = 0; i < 22; ++i)
            if (!(w.m_schedule[i].mark == " N61" && L < 7000)) add(w.m_schedule[i]);
        add(w.m_schedule[22]);
        add(w.m_schedule[30]);
        EXPECT_TRUE(d.HasText(StrFormat("   %.1lf  kg", total))) << total;
        // Concrete per metre: H L - cell + haunches + bosses, mm2 to m3.
        const double volume = (7000 * L - (7000 - 800 - 900) * (L - 1600) + 200 * 600 + (2 * 400 + 150) * 150) * 1e-6;
        EXPECT_TRUE(d.HasText(StrFormat("  %.0lf  M", volume)));
        EXPECT_TRUE(d.HasText(StrFormat("   %.1lf  kg/M", total / volume)));
        // The per-diameter rows add up to the total.
        double rows = 0;
        for (const DxfCall& t : d.Structure("TEXT"))
            if (t.numbers[0] == L + 422 * 50 + 164 * 50) rows += std::atof(t.text.c_str());
        EXPECT_NEAR(rows, total, 0.05 * w.m_diameterListCount);
    }
}

// N19 of no long bars shows "*" in the table; N20 of none shows 0 and the
// single-bar drawing labels it "N20-4".
TEST(OneSpanSheet, BarsOfNoLongBars) {
    Drawn d(Frame(9000, "ZH", 75), RebarDesign(), 50, "0,1.5,4000,0,2.5,3000");
    EXPECT_EQ(d.dwg.m_schedule[19].count, 0);
    EXPECT_EQ(d.dwg.m_schedule[20].count, 0);
    EXPECT_TRUE(d.HasText("*"));
    EXPECT_TRUE(d.HasText("N20-4"));
}

// A longitudinal-bar file that this drawing did not write (its layout
// step wrote none) is not read: the distribution bars are
// counted as for the other layouts, as when there is no file at all, never
// as none.
TEST(OneSpanSheet, LongBarFileOfAnEarlierDrawingIsNotRead) {
    Drawn stale(Frame(9000, "ZH", 75), RebarDesign(), 50, "0,1.5,4000,0,2.5,3000", false);
    Drawn none(Frame(9000, "ZH", 75), RebarDesign(), 50, "", false);
    for (int row : {19, 20}) {
        SCOPED_TRACE(row);
        EXPECT_GT(stale.dwg.m_schedule[row].count, 0);
        EXPECT_EQ(stale.dwg.m_schedule[row].count, none.dwg.m_schedule[row].count);
        EXPECT_DOUBLE_EQ(stale.dwg.m_schedule[row].totalLength, none.dwg.m_schedule[row].totalLength);
    }
}

// The single-bar drawings: "1HYB.NST" holds the y below them; the auxiliary
// bars are shown under N22, N23 in the order of the list; the cranked wall
// bar N6' only when the wall bar axes lie 7000 or more apart.
TEST(OneSpanSheet, SingleBarDrawings) {
    struct Case {
        double L;
        bool cranked;
    };
    for (const Case c : {Case{7000, false}, Case{7118, true}}) {
        SCOPED_TRACE(c.L);
        Drawn d(Frame(c.L), Design({"G254", "G302"}), 50);
        const std::string hyb = d.File("1HYB.NST");
        EXPECT_EQ(hyb.find('\n'), std::string::npos);
        EXPECT_EQ(StrFormat("%lf", std::atof(hyb.c_str())), hyb);
        EXPECT_EQ(d.HasText("N6'  "), c.cranked);
        // G25 drawn as a cranked bar labelled N22, G30 as a wall bar N23.
        const auto n22 = d.Texts("N22");
        const auto n23 = d.Texts("N23");
        ASSERT_FALSE(n22.empty());
        ASSERT_FALSE(n23.empty());
        EXPECT_EQ(n23.back().numbers[3], 90);
        EXPECT_TRUE(d.HasText("钢筋及框架结构配筋图"));
        // The section's outer bar loop starts at the y handed on.
        bool loop = false;
        for (const DxfCall& p : d.Structure("PLINE"))
            loop |= p.xs.size() == 5 && p.xs[0] == 105 * 50 && std::fabs(p.ys[0] - std::atof(hyb.c_str())) < 1e-5;
        EXPECT_TRUE(loop);
    }
}

// The section: ties at 2ZB for a short clear span, a middle zone at 3ZB from
// 5000.1 on; the slab spacing along the skew for "XE"; the haunch ties
// handed to the stirrup detail.
TEST(OneSpanSheet, Section) {
    struct Case {
        double L, AF;
        const char* layout;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {6600, 90, "Z0", {"N16 @400", "N17 @400", "N19 @200", "N20 @200", "N21 @150", "N18 @300"}, {"N16 @600"}},
        {6601, 90, "Z0", {"N16 @600", "N17 @600", "N16 @400", "N17 @400"}, {}},
        // T(200 / sin 60) = 230
        {9000, 60, "XE", {"N19 @230", "N20 @230", "N16 @690"}, {"N19 @200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        Drawn d(Frame(c.L, c.layout, c.AF), RebarDesign(), 50);
        for (const std::string& t : c.present) EXPECT_TRUE(d.HasText(t)) << t;
        for (const std::string& t : c.absent) EXPECT_FALSE(d.HasText(t)) << t;
        const std::string sk = d.File("1SK.NST");
        EXPECT_EQ(sk.find('\n'), std::string::npos);
        EXPECT_EQ(StrFormat("%lf", std::atof(sk.c_str())), sk);
        EXPECT_GT(std::atof(sk.c_str()), 0);
    }
}

// The notes: the bridge type and skew, the racks over the true width, and
// for "ZH" the two notes on the longitudinal bars.
TEST(OneSpanSheet, Notes) {
    struct Case {
        const char* layout;
        double AF, B;
        const char* note1;
        const char* note4;
        bool layoutNotes;
    };
    const Case cases[] = {
        {"Z0", 90, 12000, "本图为铁路公路立交桥钢筋混凝土框架结构配筋图，交角为 90 度。",
         "钢筋排架①②循环排列，间距均为125mm。本桥排架共96个。", false},
        {"XE", 30, 1000, "本图为铁路公路斜立交桥钢筋混凝土框架结构配筋图，斜交角为 30 度。",
         "钢筋排架①②循环排列，间距均为125mm。本桥排架共8个。", false},
        {"ZH", 75, 12000, "本图为铁路公路斜立交桥钢筋混凝土框架结构配筋图，斜交角为 75 度。",
         "钢筋排架①②循环排列，间距均为125mm。本桥排架共96个。", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        OneSpanFrame frame = Frame(9000, c.layout, c.AF);
        frame.B = c.B;
        Drawn d(frame, RebarDesign(), 50);
        ASSERT_TRUE(d.HasText(c.note1));
        EXPECT_TRUE(d.HasText(c.note4));
        EXPECT_TRUE(d.HasText("8.图中直径≤10mm 为 I 级钢筋；直径＞10mm 为 II 级钢筋"));
        EXPECT_EQ(d.HasText("斜梗斜内纵筋，其数量归入边墙纵筋(N21)内统计。"), c.layoutNotes);
        // The anchor by the sheet and the layout; note 1 six units above it.
        const double u = 50;
        const double X = c.layoutNotes ? 9000 + 170 * u : 9000 + 355 * u;
        const double Y = c.layoutNotes ? 110 * u : 80 * u;
        ExpectAt(d.Texts(c.note1)[0], X + 6 * u, Y + 5.6 * u);
        EXPECT_EQ(d.Texts(c.note1)[0].layer, "T");
    }
}

// The skew has one unit in each member: the structure file's degrees stay
// in m_AF, and the radians of the bar computation go to m_afRad. A bar
// geometry file ("1JGS.NST") that cannot be written stops the drawing with
// its message, before any step could take the degrees for radians ("5157
// 度" and a dot spacing of 111 mm), and the skew keeps its unit.
TEST(OneSpanSheet, SkewKeepsItsUnitWithoutTheGeometryFile) {
    for (const char* layout : {"Z0", "XE"}) {
        SCOPED_TRACE(layout);
        {
            const Drawn sound(Frame(9000, layout, 60), RebarDesign(), 50);
            EXPECT_EQ(sound.dwg.m_AF, 60);
            const std::string skew = std::string(layout) == "Z0" ? "" : "斜";
            EXPECT_TRUE(
                sound.HasText("本图为铁路公路" + skew + "立交桥钢筋混凝土框架结构配筋图，" + skew + "交角为 60 度。"));
        }

        OneSpanProject project(Frame(9000, layout, 60), RebarDesign());
        RecordingDxf rec;
        CRebarDrawing dwg(g_projectBasePath);
        platform::HeadlessHost host;
        platform::CreateDirectory("1JGS.NST");
        host.Script("message " + ScriptText(WriteFailedMessage("1JGS.NST")) + "\n");
        dwg.DrawRebarStructure(50);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(dwg.m_workFault, WriteFailedMessage("1JGS.NST"));
        EXPECT_EQ(dwg.m_AF, 60);
        EXPECT_NEAR(dwg.m_afRad, 60 * 3.1416 / 180, 1e-6);
        for (const DxfCall& c : rec.Calls())
            EXPECT_EQ(c.text.find("度"), std::string::npos) << c.text;
    }
}

// Note 7 runs beside the title block of the sheet 640 units wider than the
// span (its left side 160 units left of the sheet's side, its top 44 units
// up): measured in a TrueType CJK font (a Chinese character 1.4 heights,
// another one 0.8, times the width factor 0.8) none of its lines there
// reaches the block, 2 units clear, and its lines joined give its text byte
// for byte. With the layout notes of "ZH" it stands higher and keeps its
// four lines.
TEST(OneSpanSheet, NoteBesideTheTitleBlockIsWrappedClearOfIt) {
    const std::string note7 =
        "框架顶板上的箍筋(N16)，在钢筋表上所列出的长度及根数只包括斜梗斜外箍筋的长度及根数。"
        "斜梗斜内各箍筋的长度及根数，应按箍筋大样式图右侧的说明进行计算。钢筋表上总长度及总重量，则包括"
        "梗斜内外所有箍筋。";
    // A line's run in the TrueType font, by the advances measured from it.
    auto trueTypeRun = [](const std::string& t, double h) {
        return zum::core::TextWidth(t, h, 1, zum::core::TextForm::kTrueType);
    };
    struct Case {
        const char* layout;
        size_t lines;
    };
    for (const Case& c : {Case{"Z0", 5}, Case{"XE", 5}, Case{"ZH", 4}}) {
        SCOPED_TRACE(c.layout);
        Drawn d(Frame(9000, c.layout, c.layout[0] == 'Z' && c.layout[1] == '0' ? 90 : 60), RebarDesign(), 50);
        const double u = 50, blockLeft = 9000 + 640 * u - 160 * u, blockTop = 44 * u;
        const std::vector<DxfCall> texts = d.Structure("TEXT");
        auto at = std::find_if(texts.begin(), texts.end(),
                               [](const DxfCall& t) { return t.text.rfind("框架顶板上的箍筋(N16)", 0) == 0; });
        ASSERT_NE(at, texts.end());
        // The note's lines: the texts that follow at its left side.
        const double left = at->numbers[0];
        std::string joined;
        size_t lines = 0;
        for (; at != texts.end() && at->numbers[0] == left && joined.size() < note7.size(); ++at, ++lines) {
            joined += at->text;
            const double x = at->numbers[0], y = at->numbers[1], h = at->numbers[2], factor = at->numbers[4];
            if (y < blockTop + 2 * u) {
                EXPECT_LE(x + trueTypeRun(at->text, h) * factor, blockLeft - 2 * u) << at->text;
            }
        }
        EXPECT_EQ(joined, note7);
        EXPECT_EQ(lines, c.lines);
    }
}

// On the tall sheet (from 1:80) the usual place of the notes for layouts
// other than "ZH" lies over the frame section and the bars beside it: the
// notes stand 70 units right of the section's side (clear of the cranked
// wall bar N6' and its labels) and under the longitudinal-bar sketch, whose
// lowest point is 66.5 units under its insertion point at 220 units. "ZH",
// without a sketch, keeps its place right of the section.
TEST(OneSpanSheet, NotesOnTheTallSheetStandClearOfTheSection) {
    const double u = 100;
    for (const char* layout : {"Z0", "XE", "ZH"}) {
        SCOPED_TRACE(layout);
        const bool zh = std::string(layout) == "ZH";
        Drawn d(Frame(9000, layout, zh ? 75 : 70), RebarDesign(), u);
        const auto heading = d.Texts("附注");
        ASSERT_EQ(heading.size(), 1u);
        if (zh) {
            EXPECT_NEAR(heading[0].numbers[1], 150 * u, 1e-6);
            EXPECT_LT(heading[0].numbers[0], d.dwg.m_refX + 70 * u);
            continue;
        }
        const double X = d.dwg.m_refX + 72 * u;
        // The heading's top 2 units under the sketch: 17 units above the anchor.
        const double Y = (220 - 66.5 - 2 - 17) * u;
        ExpectAt(heading[0], X + 20 * u, Y + 10 * u);
        ASSERT_EQ(d.Texts("图上尺寸以毫米(mm)为单位。").size(), 1u);
        ExpectAt(d.Texts("图上尺寸以毫米(mm)为单位。")[0], X + 6 * u, Y - 0.8 * u);
    }
}

// The stirrup detail: hook allowances 5.75d and 7.32d, the length rule of
// the haunch stirrups that the top slab's row leaves out, and the sketch of
// the longitudinal bars for every layout but "ZH", whose detail stands
// nearer the frame, clear of the cranked wall bar's labels.
TEST(OneSpanSheet, StirrupDetail) {
    struct Case {
        const char* layout;
        double AF;
        const char* sketch;
        const char* counting;
    };
    const Case cases[] = {
        {"Z0", 90, "XE0", "MI"}, {"XE", 90, "XE1", "Q"}, {"XE", 60, "XE2", "MI"}, {"ZH", 75, nullptr, "MI"},
        {"zh", 90, nullptr, "Q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + std::to_string(c.AF));
        OneSpanFrame frame = Frame(9000, c.layout, c.AF);
        frame.counting = c.counting;
        RebarDesign design;
        design.line1[0] = 20;
        Drawn d(frame, design, 50);
        const double u = 50;
        const auto gj = d.Inserts("GJ");
        ASSERT_EQ(gj.size(), 1u);
        if (std::string(c.layout) == "ZH") {
            // Beside the cranked wall bar N6': the detail's left column (18.5
            // units left of its point) keeps 2 units clear of the bar's
            // vertical labels, whose text boxes end at their point.
            const auto n6 = d.Texts("N6'  ");
            ASSERT_EQ(n6.size(), 1u);
            ExpectAt(gj[0], std::max(9000 + 160 * u, n6[0].numbers[0] + 20.5 * u), 142.3 * u);
        } else {
            ExpectAt(gj[0], 9000 + 205.8 * u, 142.3 * u);
        }
        EXPECT_TRUE(d.HasText("(115)"));
        EXPECT_TRUE(d.HasText("(146)"));
        // The stirrups per haunch and rack that the bar computation leaves
        // out of N16, R(A1 / 2s), the slab spacing s along the skew for "XE":
        // R(600 / 2 R(200 / sin 60)) = 1, else R(600 / 400) = 2.
        const double v = std::string(c.layout) == "XE" && c.AF == 60 ? 1 : 2;
        const double racks = std::string(c.counting) == "MI" ? 8 : 96;
        EXPECT_TRUE(d.HasText(StrFormat("(I=1~%.0lf)", 2 * v)));
        EXPECT_TRUE(d.HasText(StrFormat("=%.0lf", 4 * v)));
        EXPECT_TRUE(d.HasText(StrFormat("=%.0lf", racks * 2 * v)));
        EXPECT_TRUE(d.HasText(std::string(c.counting) == "MI" ? "每延米梗胁内箍筋总根数" : "全桥梗胁内箍筋总根数"));
        for (const char* sketch : {"XE0", "XE1", "XE2"})
            EXPECT_EQ(d.Inserts(sketch).size(), c.sketch && std::string(c.sketch) == sketch ? 1u : 0u) << sketch;
    }
}
