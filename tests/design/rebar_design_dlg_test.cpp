// The rebar design dialog driven headless: construction messages, defaults
// and reloading, the section-check loops of the three member groups, the
// distribution-bar check, the sketch sheet and the files written on close.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_file_lines.h"
#include "core/shown_values.h"
#include "design/aux_marks.h"
#include "design/rebar_design_files.h"
#include "design/ui/rebar_design_dlg.h"
#include "design/ui/sketchfram_sheet.h"
#include "platform/headless_host.h"
#include "resources/resources.h"
#include "tests/design/design_project.h"
#include "tests/support/crlf.h"
#include "tests/support/script_text.h"

using zum::design::SectionIndex;

namespace {

// Required main-bar areas of a one-span frame: A1 and A3 fall short of the
// basic bars (3 a1 = 2412.7 and 2 a1 = 1608.5 with 16 mm bars), E1 of the
// two vertical bars (2 x 3.1416 x 16² = 1608.5).
zum::design::SectionValues OneSpanRequired() {
    zum::design::SectionValues v{};
    v[SectionIndex('A', 1)] = 3000;
    v[SectionIndex('A', 2)] = 1000;
    v[SectionIndex('A', 3)] = 2000;
    v[SectionIndex('A', 4)] = 1000;
    for (int n = 1; n <= 4; ++n) v[SectionIndex('B', n)] = 500;
    v[SectionIndex('E', 1)] = 4000;
    return v;
}

class RebarDesignDlgTest : public ::testing::Test {
protected:
    void SetUp() override { zum::resources::InstallResources(); }
    // A project of the sample frame with its data and the analysis' areas.
    void Prepare(int spans, const zum::design::SectionValues& required) {
        project.reset();   // the old project restores the globals when it goes
        project = std::make_unique<TempProject>(spans);
        SampleProject sample;
        sample.structure = PlainStructure(spans);
        sample.WriteTo(*project);
        project->WriteBeside(".abs", StageAreaText(required));
        project->WriteBeside(".bbs", StageAreaText(AllAreas(400)));
    }
    void Script(const std::string& text) { ASSERT_TRUE(host.Script(text)) << host.Error(); }

    std::unique_ptr<TempProject> project;
    platform::HeadlessHost host;
};

}  // namespace

TEST_F(RebarDesignDlgTest, WithoutMainAreasTheDialogIsNotShown) {
    TempProject empty(1);
    SampleProject().WriteTo(empty);
    Script("message 先进行有限元计算，再来配筋！\n");
    CRebarDesignDlg dlg;
    EXPECT_EQ(dlg.m_areaState, 0);
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// Missing distribution areas or structure data are told, and the dialog
// opens all the same: with a skew angle of 0 the distribution bars are 25.
TEST_F(RebarDesignDlgTest, MissingInputsAreTold) {
    Prepare(1, OneSpanRequired());
    project->Remove(".bbs");
    project->Remove(".pjs");
    Script("message 构造筋配筋面积数据被删除，请进行有限元计算！\nmessage 没有结构尺寸数据！\n"
           "dialog 136\nexpect 1071 25\ncancel\n");
    CRebarDesignDlg dlg;
    EXPECT_EQ(dlg.m_areaState, -1);
    EXPECT_EQ(dlg.DoModal(), platform::IDCANCEL);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_FALSE(project->Exists("1ddd.txt"));   // closing otherwise writes nothing
}

TEST_F(RebarDesignDlgTest, CaptionLabelsAndDefaultsBySpanCount) {
    struct Case {
        int spans;
        const char* caption;
        const char* haunch;
        const char* corner;
        const char* main;
        const char* vertical;
        const char* diameters;   // 1076 1077 1079 1080 1084
    };
    const Case kCases[] = {
        {1, "单跨地道桥配筋计算", "梗胁钢筋直径(N7,N12)", "角隅钢筋直径(N8-N16)", "基本受力平筋直径(N1,N3-N5)",
         "基本受力立筋直径(N6)", "16 18 16 14 14"},
        {2, "双跨地道桥配筋计算", "梗胁钢筋直径(N11,N15)", "角隅钢筋直径(N12-N18)",
         "基本受力平筋直径(N1,N3-N6,N8)", "基本受力立筋直径(N7)", "20 22 20 20 20"},
        {3, "三跨地道桥配筋计算", "梗胁钢筋直径(N10-N13)", "角隅钢筋直径(N14-N20)", "基本受力平筋直径(N1,N3-N8)",
         "基本受力立筋直径(N9)", "25 25 22 22 18"},
        {4, "四跨地道桥配筋计算", "梗胁钢筋直径(N10-N13)", "角隅钢筋直径(N14-N20)", "基本受力平筋直径(N1,N3-N8)",
         "基本受力立筋直径(N9)", "25 25 22 22 18"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.spans);
        Prepare(c.spans, AllAreas(0));
        platform::HeadlessHost local;
        std::string d = c.diameters;
        const auto word = [&d](int i) { return d.substr(i * 3, 2); };
        local.Script(std::string("dialog 136\nexpect-caption ") + c.caption + "\nexpect 1138 " + c.haunch +
                     "\nexpect 1139 " + c.corner + "\nexpect 1140 " + c.main + "\nexpect 1141 基本受力平筋直径(N2)" +
                     "\nexpect 1142 " + c.vertical + "\nexpect 1070 8\nexpect 1073 10\nexpect 1076 " + word(0) +
                     "\nexpect 1077 " + word(1) + "\nexpect 1079 " + word(2) + "\nexpect 1080 " + word(3) +
                     "\nexpect 1084 " + word(4) + "\nexpect-items 1133 \"\"\ncancel\n");
        CRebarDesignDlg dlg;
        dlg.DoModal();
        EXPECT_TRUE(local.Finished()) << local.Error();
    }
}

// An earlier four-span design of a long frame: its diameters replace the
// defaults and its lists show the engineer's bars, one fewer of each
// long-frame mark than the files hold.
TEST_F(RebarDesignDlgTest, ReloadsTheEarlierDesign) {
    Prepare(4, AllAreas(0));
    platform::WriteTextFile("4ddd.txt", "8, 12, 12, 12, 10, 10\n28, 28, 25\n25, 25, 25, 25, 20, 20\n");
    platform::WriteTextFile("4fjs.txt", "G291\nG322\nG351\nG362\nG392\nG421\nG431\n");
    project->WriteBeside(".fjg", "1");
    Script("dialog 136\nexpect 1071 12\nexpect 1076 28\nexpect 1085 20\n"
           "expect-items 1133 \"G29  1|G32  1\"\nexpect-items 1134 \"G36  2|G39  1\"\n"
           "expect-items 1136 \"G29  1|G36  2|G43  1\"\ncancel\n");
    CRebarDesignDlg dlg;
    dlg.DoModal();
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(dlg.m_topCornerCount, 1);
    EXPECT_EQ(dlg.m_bottomCornerCount, 2);
}

// A long-frame flag that is missing, damaged or cannot be read beside an
// earlier auxiliary-bar file is named when the dialog opens, and the frame
// length of the structure data decides it, as OK writes it, and that is
// said: every count of the bar file is kept, the long frame's extra bars
// taken back, and OK writes the bar file back as it was. (The counts were
// once left out: OK then reported shortfalls the damage made and wrote
// the bar file empty.)
TEST_F(RebarDesignDlgTest, LongFrameFlagNotReadIsDecidedByTheFrame) {
    enum class Flag { Missing, Damaged, Folder };
    const double kLengths[] = {0, 9000, 18000, 30000, 40000};
    for (int spans = 2; spans <= 4; ++spans) {
        for (Flag flag : {Flag::Missing, Flag::Damaged, Flag::Folder}) {
            SCOPED_TRACE(platform::StrFormat("%d spans, flag %d", spans, static_cast<int>(flag)));
            Prepare(spans, AllAreas(0));
            // A long frame's file: the corner bar chosen, and one bar of
            // each long-frame mark.
            zum::design::AuxCounts counts{};
            const int corner = zum::design::TopCornerMark(spans);
            counts[corner - zum::design::kFirstAuxMark] = 1;
            for (int mark : zum::design::LongFrameMarks(spans)) counts[mark - zum::design::kFirstAuxMark] = 1;
            const std::string marks = zum::design::FormatAuxBarFile(counts);
            const std::string fjs = platform::StrFormat("%dfjs.txt", spans);
            platform::WriteTextFile(fjs, marks);
            const std::string path = project->Base() + ".fjg";
            const std::string derived =
                platform::StrFormat(zum::design::kLongFrameFlagDerived, 1, kLengths[spans], "大于");
            std::string message;
            if (flag == Flag::Missing) {
                message = "找不到数据文件：\n" + path + "\n" + derived;
            } else if (flag == Flag::Damaged) {
                project->WriteBeside(".fjg", "x");
                message = ShownFaultsMessage(path, {{1, 1, 1, "第1个数“x”不是数"}}, derived.c_str());
            } else {
                std::filesystem::create_directory(path);
                message = ReadFailedMessage(path) + "\n" + derived;
            }
            Script("dialog 136\nmessage " + ScriptText(message) +
                   platform::StrFormat("\nexpect-items 1133 \"G%d  1\"\n", corner) +
                   (flag == Flag::Folder ? "cancel\n" : "ok\n"));
            CRebarDesignDlg dlg;
            dlg.DoModal();
            EXPECT_TRUE(host.Finished()) << host.Error();
            EXPECT_EQ(dlg.AuxCount(corner), 1);
            for (int mark : zum::design::LongFrameMarks(spans)) EXPECT_EQ(dlg.AuxCount(mark), 0);
            if (flag != Flag::Folder) {
                EXPECT_EQ(project->Bytes(fjs), Crlf(marks));
                EXPECT_EQ(project->Bytes(".fjg"), "1");
            }
        }
    }
    // Without an earlier auxiliary-bar file, or for one span (no mark gets
    // a long-frame bar), a missing flag changes nothing and says nothing.
    for (int spans : {4, 1}) {
        SCOPED_TRACE(spans);
        Prepare(spans, AllAreas(0));
        if (spans == 1) platform::WriteTextFile("1fjs.txt", "G221\n");
        Script("dialog 136\ncancel\n");
        CRebarDesignDlg dlg;
        dlg.DoModal();
        EXPECT_TRUE(host.Finished()) << host.Error();
        if (spans == 1) {
            EXPECT_EQ(dlg.AuxCount(22), 1);
        }
    }
}

// An earlier diameter or auxiliary-bar file with a folder in its place is
// named as a file that cannot be read when the dialog opens (not taken for
// no earlier design without a word), and the defaults are shown.
TEST_F(RebarDesignDlgTest, EarlierDesignFileNotReadableIsNamed) {
    for (const char* name : {"1ddd.txt", "1fjs.txt"}) {
        SCOPED_TRACE(name);
        Prepare(1, AllAreas(0));
        std::filesystem::remove(name);
        std::filesystem::create_directory(name);
        Script("dialog 136\nmessage " + ScriptText(ReadFailedMessage(project->Base() + "/" + name)) + "\ncancel\n");
        CRebarDesignDlg dlg;
        dlg.DoModal();
        EXPECT_TRUE(host.Finished()) << host.Error();
    }
}

// An earlier file with more bars of a mark than the design gives one (three
// spans: two) is read as two bars, said so when the dialog opens, and listed
// as what the checks credit.
TEST_F(RebarDesignDlgTest, CountAboveTheLimitIsCutOnOpening) {
    Prepare(3, AllAreas(0));
    platform::WriteTextFile("3fjs.txt", "G3011\n");
    project->WriteBeside(".fjg", "0");
    Script("dialog 136\nmessage " +
           ScriptText("以下辅助钢筋的根数超过每号最多2根，已按2根计（确认后写回配筋文件）：\nG30：11根\n") +
           "\nexpect-items 1133 \"G30  2\"\ncancel\n");
    CRebarDesignDlg dlg;
    dlg.DoModal();
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(dlg.AuxCount(30), 2);
}

// One span, top slab: the surpluses with 16/18 mm bars (a1 = 804.25,
// a2 = 1017.88), one G22 bar of 616 mm² added and taken away again, the
// refused delete of more bars than chosen, then the close that writes it all.
TEST_F(RebarDesignDlgTest, TopSlabLoopAddsAndDeletes) {
    Prepare(1, OneSpanRequired());
    Script(
        "dialog 136\n"
        "click 1064\n"
        "dialog 147\n"
        // 3 a1 - 3000, 2 a1 - 1000, 2 a1 - 2000, 2 a2 - 500, 2 a2 + a1 - 500
        "expect 1200 -587\nexpect 1201 608\nexpect 1202 -392\nexpect 1203 608\n"
        "expect 1231 1536\nexpect 1233 2340\nexpect 1204 0\nexpect-disabled 1204\nexpect-disabled 1242\n"
        // q1 = 1550: the hints flag G25 for A1
        "expect 1104 \"G22 G25\"\nexpect 1105 \"\"\nexpect 1106 无\n"
        "expect 1102 \"一根辅助弯筋增加面积: 616 平方毫米\\n一根辅助直筋增加面积: 616 平方毫米\"\n"
        "expect-items 1133 \"G22|G23|G24|G25\"\nexpect-items 1134 \"\"\n"
        "expect-enabled 3\nexpect-disabled 4\nexpect-disabled 1060\n"
        "select 1133 G22\nclick 3\n"
        "dialog 147\n"
        "expect 1200 29\nexpect 1201 1224\nexpect 1104 \"\"\n"
        "expect-items 1133 \"G23|G24|G25\"\nexpect-items 1134 \"G22  1\"\nexpect-enabled 4\n"
        "select 1134 \"G22  1\"\nset 1061 2\nclick 4\n"
        "message 应小于选定的根数\n"
        "expect-focus 1061\n"
        "set 1061 1\nclick 4\n"
        "dialog 147\n"
        "expect 1200 -587\nexpect-items 1134 \"\"\n"
        "select 1133 G22\nclick 3\n"
        "dialog 147\n"
        "click 1\n"
        "expect-items 1133 \"G22  1\"\nexpect-items 1136 \"G22  1\"\nexpect-items 1134 \"\"\n"
        // A3 (2 a1 - 2000) and E1 (2 x 1608.50 + 616 - 4000) stay short: kept knowingly
        "ok\nmessage " +
        platform::ScriptQuote(platform::StrFormat(zum::design::kDesignShortAsk,
                                                  "A3-3 受力筋 少 392\nE1-1 受力筋 少 167")) +
        " yes\n");
    CRebarDesignDlg dlg;
    EXPECT_EQ(dlg.DoModal(), platform::IDOK);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(dlg.AuxCount(22), 1);
    EXPECT_EQ(project->Bytes("1ddd.txt"), "8, 10, 10, 10, 10, 10\r\n16, 18, 16\r\n14, 14, 14, 14, 14, 14\r\n");
    EXPECT_EQ(project->Bytes("1dss.txt"), "5\r\n18, 16, 14, 10, 8\r\n");
    EXPECT_EQ(project->Bytes("1fgs.txt"), "1\r\n");
    EXPECT_EQ(project->Bytes("1fjs.txt"), "G221\r\n");
    EXPECT_EQ(project->Bytes(".fjg"), "1");
    EXPECT_EQ(project->Bytes("1short.txt"), "A3-3 M 392\r\nE1-1 M 167\r\n");
}

// The wall check counts the corner bar G22 once at E1, on top of the top
// slab's basic corner bars (2 a1) and the vertical bars:
// 1608.50 + 1608.50 + 616 - 4000 = -167, whether the top-slab check ran
// before it or not. Without a corner bar E1 has only the vertical bars:
// 1608.50 - 4000 = -2392.
TEST_F(RebarDesignDlgTest, WallCheckTakesTheTopCorner) {
    Prepare(1, OneSpanRequired());
    Script("dialog 136\n"
           "click 1066\ndialog 146\nexpect 1306 -2392\nexpect 1307 1608\nexpect 1104 \"G22 G30\"\n"
           "expect-disabled 1325\nexpect-disabled 1290\nexpect-enabled 1309\n"
           "expect 1102 \"外墙加设一根辅助钢筋增加面积: 616 平方毫米\\n中墙加设一根辅助钢筋增加面积: 616 平方毫米\"\n"
           "click 1\n"
           "click 1064\ndialog 147\nselect 1133 G22\nclick 3\ndialog 147\nclick 1\n"
           "click 1066\ndialog 146\nexpect 1306 -167\nexpect-items 1134 \"G22  1\"\nclick 1\n"
           // a second top-slab check changes nothing at E1
           "click 1064\ndialog 147\nclick 1\n"
           "click 1066\ndialog 146\nexpect 1306 -167\n"
           // deleting the corner bar from the wall dialog shows in the top-slab list too
           "select 1134 0\nclick 4\ndialog 146\nexpect 1306 -2392\nclick 1\n"
           "expect-items 1133 \"\"\nexpect-items 1136 \"\"\ncancel\n");
    CRebarDesignDlg dlg;
    dlg.DoModal();
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(dlg.AuxCount(22), 0);
}

// A reloaded design with a corner bar gives the wall check the same E1 when
// the wall button is the first one pressed.
TEST_F(RebarDesignDlgTest, ReloadedCornerBarWallCheckFirst) {
    Prepare(1, OneSpanRequired());
    platform::WriteTextFile("1fjs.txt", "G221\n");
    Script("dialog 136\nexpect-items 1136 \"G22  1\"\n"
           "click 1066\ndialog 146\nexpect 1306 -167\nclick 1\ncancel\n");
    CRebarDesignDlg dlg;
    dlg.DoModal();
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// "关闭" writes only diameters of real bars: 0, negative and unlisted ones
// are refused with the focus on their edit, and nothing is written. One span
// has no middle wall: its middle-wall auxiliary diameter is not looked at.
TEST_F(RebarDesignDlgTest, UnlistedDiameterIsRefused) {
    struct Case {
        int spans;
        int id;
        int value;
        const char* label;
    };
    const Case kCases[] = {
        {1, 1070, 0, "箍筋直径"},
        {1, 1076, -16, "基本受力平筋直径(N1,N3-N5)"},
        {1, 1073, 13, "墙构造筋直径"},
        {2, 1085, 17, "中墙受力辅助直筋直径"},
        {3, 1079, 50, "基本受力立筋直径(N9)"},
    };
    const std::string list = "6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25, 28, 30, 32, 34, 36, 40";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        Prepare(c.spans, AllAreas(0));
        Script(platform::StrFormat("dialog 136\nset %d %d\nok\n", c.id, c.value) + "message " +
               platform::ScriptQuote(platform::StrFormat(zum::design::kDiameterNotListed, c.label, c.value,
                                                         list.c_str())) +
               platform::StrFormat("\nexpect-focus %d\ncancel\n", c.id));
        CRebarDesignDlg dlg;
        EXPECT_EQ(dlg.DoModal(), platform::IDCANCEL);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_FALSE(project->Exists(platform::StrFormat("%dddd.txt", c.spans)));
    }
    Prepare(1, AllAreas(0));
    Script("dialog 136\nset 1085 0\nok\n");
    CRebarDesignDlg dlg;
    EXPECT_EQ(dlg.DoModal(), platform::IDOK);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(project->Bytes("1ddd.txt"), "8, 10, 10, 10, 10, 10\r\n16, 18, 16\r\n14, 14, 14, 14, 14, 0\r\n");
}

// Every "关闭" compares the design about to be written with the required
// areas, whatever was checked or changed before. A1 needs 2000 mm²: three
// 16 mm bars give 2412.7, three 12 mm bars 1357.2 (643 short). A shortfall
// is listed and asked about: "否" (the default answer, also of a box nobody
// answers) goes back to the dialog, "是" keeps it and records what was kept
// beside the design files; a sound design is written at once and takes an
// earlier record away.
TEST_F(RebarDesignDlgTest, EveryCloseComparesWithTheRequiredAreas) {
    zum::design::SectionValues required{};
    required[SectionIndex('A', 1)] = 2000;
    const std::string ask =
        "message " + platform::ScriptQuote(platform::StrFormat(zum::design::kDesignShortAsk, "A1-1 受力筋 少 643"));
    struct Case {
        const char* script;
        int written;        // the main diameter written, 0 for none
        const char* kept;   // the record beside the design, null for none
    };
    const Case kCases[] = {
        {"set 1076 12\nok\n{} no\ncancel\n", 0, nullptr},
        {"set 1076 12\nok\n{} yes\n", 12, "A1-1 M 643\r\n"},
        // back to the dialog, the bar made thicker, then written without a question
        {"set 1076 12\nok\n{} no\nset 1076 16\nok\n", 16, nullptr},
        // a section check that showed the deficit does not count as keeping it
        {"set 1076 12\nclick 1064\ndialog 147\nclick 1\nok\n{} no\ncancel\n", 0, nullptr},
        {"click 1064\ndialog 147\nclick 1\nset 1076 12\nok\n{} yes\n", 12, "A1-1 M 643\r\n"},
        // clicking "关闭" again asks again; each "否" stays in the dialog
        {"set 1076 12\nok\n{} no\nok\n{} no\ncancel\n", 0, nullptr},
        {"ok\n", 16, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.script);
        Prepare(1, required);
        // An earlier kept shortfall goes when a sound design is written.
        platform::WriteTextFile("1short.txt", "A1-1 M 9999\n");
        std::string script = c.script;
        for (auto at = script.find("{}"); at != std::string::npos; at = script.find("{}")) script.replace(at, 2, ask);
        Script("dialog 136\n" + script);
        CRebarDesignDlg dlg;
        dlg.DoModal();
        EXPECT_TRUE(host.Finished()) << host.Error();
        const std::string written = project->Bytes("1ddd.txt");
        if (c.written)
            EXPECT_EQ(written.substr(written.find('\n') + 1, 2), platform::StrFormat("%d", c.written));
        else
            EXPECT_FALSE(project->Exists("1ddd.txt"));
        if (c.kept) {
            EXPECT_EQ(project->Bytes("1short.txt"), c.kept);
        } else if (c.written) {
            EXPECT_FALSE(project->Exists("1short.txt"));
        }
    }
}

// A script that does not answer the question gets its default: the dialog
// stays open and, with nothing more to do, is closed without writing.
TEST_F(RebarDesignDlgTest, UnansweredShortfallGoesBack) {
    zum::design::SectionValues required{};
    required[SectionIndex('A', 1)] = 2000;
    Prepare(1, required);
    Script("lenient\ndialog 136\nset 1076 12\nok\n");
    CRebarDesignDlg dlg;
    EXPECT_EQ(dlg.DoModal(), platform::IDCANCEL);
    EXPECT_FALSE(project->Exists("1ddd.txt"));
}

// A kept shortfall whose record cannot be written is told, with why: the
// design is written, and the drawing and the check will refuse it as not
// kept.
TEST_F(RebarDesignDlgTest, KeptShortfallWithoutItsRecordIsTold) {
    zum::design::SectionValues required{};
    required[SectionIndex('A', 1)] = 2000;
    Prepare(1, required);
    project->Block("1short.txt");
    Script("dialog 136\nset 1076 12\nok\nmessage " +
           platform::ScriptQuote(platform::StrFormat(zum::design::kDesignShortAsk, "A1-1 受力筋 少 643")) +
           " yes\nmessage " +
           platform::ScriptQuote(platform::StrFormat(zum::design::kShortRecordNotWritten, "1short.txt") + "\n" +
                                 kDataFileIsFolder) +
           "\n");
    CRebarDesignDlg dlg;
    EXPECT_EQ(dlg.DoModal(), platform::IDOK);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_TRUE(project->Exists("1ddd.txt"));
}

// Three spans add up to two bars at a time: a mark with one bar stays on
// offer, with two it is listed as chosen twice; more than two is refused,
// an add count of 0 changes nothing.
TEST_F(RebarDesignDlgTest, ThreeSpansAddInPairs) {
    zum::design::SectionValues required{};
    required[SectionIndex('A', 4)] = 99999;   // a deficit keeps the marks on offer
    Prepare(3, required);
    Script("dialog 136\nclick 1064\n"
           "dialog 147\nexpect-enabled 1060\nselect 1133 G30\nclick 3\n"
           "dialog 147\nexpect-items 1133 \"G28|G29|G31|G32|G30\"\nexpect-items 1134 \"G30  1\"\n"
           "select 1133 G30\nclick 3\n"
           "dialog 147\nexpect-items 1133 \"G28|G29|G31|G32\"\nexpect-items 1134 \"G30  2\"\n"
           "select 1133 G31\nset 1060 3\nclick 3\nmessage \"only 1, 2 are allowed\"\nexpect-focus 1060\n"
           "set 1060 0\nclick 3\n"
           "dialog 147\nexpect-items 1134 \"G30  2\"\n"
           "select 1133 G31\nset 1060 2\nclick 3\n"
           "dialog 147\nexpect-items 1134 \"G30  2|G31  2\"\n"
           "select 1134 \"G30  2\"\nclick 4\n"
           "dialog 147\nexpect-items 1134 \"G30  1|G31  2\"\nclick 1\n"
           "expect-items 1133 \"G30  1|G31  2\"\ncancel\n");
    CRebarDesignDlg dlg;
    dlg.DoModal();
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(dlg.AuxCount(30), 1);
    EXPECT_EQ(dlg.AuxCount(31), 2);
}

// A basic main diameter of 0 stops the section check, with the focus on it.
TEST_F(RebarDesignDlgTest, ZeroMainDiameterIsRefused) {
    Prepare(2, AllAreas(0));
    Script("dialog 136\nset 1076 0\nclick 1065\nmessage 基本受力筋直径不能为零！\nexpect-focus 1076\n"
           "set 1076 20\nset 1077 0\nclick 1066\nmessage 基本受力筋直径不能为零！\nexpect-focus 1077\n"
           "set 1077 22\nclick 1065\ndialog 193\nexpect-disabled 3\nclick 1\ncancel\n");
    CRebarDesignDlg dlg;
    dlg.DoModal();
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// A new auxiliary diameter reaches the one-bar areas at the next check.
TEST_F(RebarDesignDlgTest, ChangedAuxiliaryDiameterCounts) {
    Prepare(1, AllAreas(0));
    Script("dialog 136\nclick 1065\ndialog 193\n"
           "expect 1102 \"一根辅助弯筋增加面积: 616 平方毫米\\n一根辅助直筋增加面积: 616 平方毫米\"\nclick 1\n"
           "set 1082 20\nclick 1065\ndialog 193\n"
           "expect 1102 \"一根辅助弯筋增加面积: 1257 平方毫米\\n一根辅助直筋增加面积: 616 平方毫米\"\nclick 1\n"
           "cancel\n");
    CRebarDesignDlg dlg;
    dlg.DoModal();
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// The distribution-bar check of a one-span frame: 10 mm bars at 100 mm
// (785.4 mm²) on the slabs, at 150 mm (523.6 mm²) on the walls, against 400.
TEST_F(RebarDesignDlgTest, DistributionBars) {
    Prepare(1, AllAreas(0));
    Script("dialog 136\nset 1072 12\nclick 1068\ndialog 203\n"
           "expect 1200 385\nexpect 1231 731\nexpect 1260 731\nexpect 1275 385\nexpect 1306 124\n"
           "expect 1311 124\nexpect 1204 0\nexpect 1325 0\nexpect 1295 0\nok\ncancel\n");
    CRebarDesignDlg dlg;
    dlg.DoModal();
    EXPECT_TRUE(host.Finished()) << host.Error();
}

// The sketch sheet shows the pictures of the span count on both pages; a
// project without a span count gets the four-span title and no picture.
TEST_F(RebarDesignDlgTest, SketchSheet) {
    struct Case {
        int spans;
        const char* title;
        int picture;   // 0: none
        int mainSketch, auxSketch;
    };
    const Case kCases[] = {{1, "单跨钢筋布置示意图", 1181, 138, 145}, {2, "双跨钢筋布置示意图", 1180, 139, 144},
                           {3, "三跨钢筋布置示意图", 1184, 140, 143}, {4, "四跨钢筋布置示意图", 1182, 157, 156},
                           {0, "四跨钢筋布置示意图", 0, 0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.spans);
        Prepare(c.spans == 0 ? 1 : c.spans, AllAreas(0));
        g_spanCount = c.spans;
        std::string pages;
        for (int page = 0; page < 2; ++page) {
            pages += platform::StrFormat("page %d\n", page);
            for (int picture : {1181, 1180, 1184, 1182})
                pages += platform::StrFormat("%s %d\n", picture == c.picture ? "expect-visible" : "expect-hidden",
                                             picture);
            if (c.picture)
                pages += platform::StrFormat("expect-bitmap %d %d\n", c.picture, page ? c.auxSketch : c.mainSketch);
        }
        platform::HeadlessHost local;
        local.Script(std::string("dialog 136\nclick 1067\nsheet\nexpect-title ") + c.title + "\n" + pages +
                     "close\ncancel\n");
        CRebarDesignDlg dlg;
        dlg.DoModal();
        EXPECT_TRUE(local.Finished()) << local.Error();
    }
}

// The sheet has no buttons: the title bar closes it.
TEST_F(RebarDesignDlgTest, SketchSheetHasNoButtons) {
    platform::HeadlessHost local;
    local.Script("sheet\nclose\n");
    CSketchframSheet sheet;
    EXPECT_EQ(sheet.DoModal(), platform::IDCANCEL);
    for (int button : {1, 2, 9, 12321}) EXPECT_TRUE(sheet.IsButtonHidden(button)) << button;
    EXPECT_TRUE(local.Finished()) << local.Error();
}

// Closing with "关闭" writes what the edits show, also a diameter typed
// after the last check. Without structure data the diameters are written,
// the bar files are not, and the dialog stays open.
TEST_F(RebarDesignDlgTest, CloseWritesWhatTheEditsShow) {
    Prepare(2, AllAreas(0));
    project->Remove(".pjs");
    Script("message 没有结构尺寸数据！\n"
           // without spacings no distribution bar counts: kept knowingly
           "dialog 136\nset 1085 30\nok\nmessage \"*A1-1 构造筋 少 400*\" yes\n"
           "message 请先输入结构数据文件！\nexpect-caption 双跨地道桥配筋计算\ncancel\n");
    {
        CRebarDesignDlg dlg;
        EXPECT_EQ(dlg.DoModal(), platform::IDCANCEL);
    }
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(project->Bytes("2ddd.txt"), "8, 25, 25, 25, 10, 10\r\n20, 22, 20\r\n20, 20, 20, 20, 20, 30\r\n");
    EXPECT_EQ(project->Bytes("2dss.txt"), "6\r\n30, 25, 22, 20, 10, 8\r\n");
    EXPECT_FALSE(project->Exists("2fjs.txt"));
    EXPECT_FALSE(project->Exists(".fjg"));
}

// A diameter file that cannot be read whole costs only the diameters it
// lost: the others are shown, the lost one shows its default with the
// focus, and the auxiliary bars of the sound bar file are listed and
// written back by OK. (A damaged diameter file once left the bar file
// unread: OK then reported the shortfalls of the missing bars, and "是"
// wrote the bar file empty.)
TEST_F(RebarDesignDlgTest, DamagedDiameterFileKeepsTheAuxiliaryBars) {
    Prepare(1, AllAreas(0));
    platform::WriteTextFile("1ddd.txt", "8, 12, 12, 12, 10, 10\n18, 22, 18\nx, 14, 14, 14, 14, 14\n");
    platform::WriteTextFile("1fjs.txt", "G231\nG271\nG301\n");
    project->WriteBeside(".fjg", "1");
    Script("dialog 136\nmessage \"数据文件第3行无法识别*1ddd.txt*第1个数“x”不是数*其余的数都已读入。\"\n"
           "expect 1071 12\nexpect 1076 18\nexpect 1080 14\nexpect-focus 1080\n"
           "expect-items 1133 \"G23  1\"\nexpect-items 1134 \"G27  1\"\nexpect-items 1136 \"G30  1\"\nok\n");
    CRebarDesignDlg dlg;
    EXPECT_EQ(dlg.DoModal(), platform::IDOK);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(project->Bytes("1fjs.txt"), "G231\r\nG271\r\nG301\r\n");
    EXPECT_EQ(project->Bytes("1ddd.txt"), "8, 12, 12, 12, 10, 10\r\n18, 22, 18\r\n14, 14, 14, 14, 14, 14\r\n");
}

// A damaged auxiliary-bar file or long-frame flag beside a sound diameter
// file is named, and the dialog shows the diameters that file holds (the
// 12 mm distribution bars of 1071, not the default 10): OK then writes back
// the diameters the engineer has seen, and the diameter file and the list
// of distinct diameters stay as they were.
TEST_F(RebarDesignDlgTest, DamagedAuxiliaryFilesKeepTheDiametersRead) {
    struct Case {
        int spans;
        const char* marks;   // "%dfjs.txt"
        const char* flag;    // ".fjg"; nullptr: none
        const char* named;
    };
    const Case cases[] = {
        {1, "x\n", nullptr, "1fjs.txt"},
        {2, "G291\n", "x", ".fjg"},
    };
    const std::string ddd = "8, 12, 10, 10, 10, 10\r\n16, 18, 16\r\n14, 14, 14, 14, 14, 14\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        Prepare(c.spans, AllAreas(0));
        const std::string dddName = platform::StrFormat("%dddd.txt", c.spans);
        const std::string dssName = platform::StrFormat("%ddss.txt", c.spans);
        project->Put(dddName, ddd);
        project->Put(dssName, "6\r\n18, 16, 14, 12, 10, 8\r\n");
        platform::WriteTextFile(platform::StrFormat("%dfjs.txt", c.spans), c.marks);
        if (c.flag) project->WriteBeside(".fjg", c.flag);
        Script(std::string("dialog 136\nmessage \"数据文件第1行无法识别*") + c.named +
               "*\"\nexpect 1071 12\nexpect 1076 16\nok\n");
        CRebarDesignDlg dlg;
        EXPECT_EQ(dlg.DoModal(), platform::IDOK);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(project->Bytes(dddName), ddd);
        EXPECT_EQ(project->Bytes(dssName), "6\r\n18, 16, 14, 12, 10, 8\r\n");
    }
}
