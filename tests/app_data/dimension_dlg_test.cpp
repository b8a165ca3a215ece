#include "app/dimension_dlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "core/number_file.h"
#include "core/struct_data_ranges.h"
#include "core/struct_data_file.h"
#include "platform/dialog_template.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "run_dialog.h"
#include "tests/support/crlf.h"
#include "tests/support/temp_project.h"
#include "tests/support/refused_line.h"

namespace {

struct DialogKind {
    int templateId;
    int docType;
    std::function<std::unique_ptr<CDimensionDlg>()> make;
};

const DialogKind kKinds[] = {
    {131, 1, [] { return std::make_unique<CDim1SpanDlg>(); }},
    {130, 2, [] { return std::make_unique<CDim2SpanDlg>(); }},
    {134, 3, [] { return std::make_unique<CDim3SpanDlg>(); }},
    {148, 4, [] { return std::make_unique<CDim4SpanDlg>(); }},
    {119, 5, [] { return std::make_unique<CDim2UnequalDlg>(); }},
};

const DialogKind& Kind(int docType) { return kKinds[docType - 1]; }

// Runs the dialog of a type under a script; returns its result.
int RunDimensions(int docType, const std::string& script) {
    const auto dlg = Kind(docType).make();
    return RunDialog(*dlg, script);
}

// Steps that give a dialog a sound frame, which OK requires: every field
// within its range and the walls and haunches fitting their spans. A new
// project shows 0 everywhere.
std::string SoundFrame(int docType) {
    const platform::DialogTemplate* t = platform::FindDialogTemplate(Kind(docType).templateId);
    const char* length = docType == 1 ? "10000" : docType == 3 ? "30000" : docType == 4 ? "40000" : "20000";
    const std::pair<int, std::string> values[] = {
        {1013, "12000"}, {1021, length}, {1023, "6000"}, {1275, "500"}, {1276, "500"}, {1277, "500"},
        {1278, "500"},   {1328, "500"},  {1329, "500"},  {1330, "500"}, {1022, "10000"}, {1036, "100"},
        {1037, "100"},   {1038, "40"},
    };
    std::string steps;
    for (const auto& [id, value] : values)
        for (const auto& control : t->controls)
            if (control.id == id) steps += "set " + std::to_string(id) + " " + value + "\n";
    if (docType == 3 || docType == 4) steps += "set 1029 10000\n";
    return steps;
}

const char* const kOneSpanZhAt90 =
    "75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\n150,150,50,N,MI,ZH\n";

}  // namespace

// A new project opens every dimension dialog with angle 90, all dimensions
// 0, "全长(Q)", "主筋外(Y)" and only "零正交(Z0)" offered, selected.
TEST(DimensionDlg, NewProjectDefaults) {
    for (const DialogKind& k : kKinds) {
        SCOPED_TRACE(k.templateId);
        TempProject project = TempProjectOfType(k.docType);
        const std::string script = "dialog " + std::to_string(k.templateId) +
                                   "\n"
                                   "expect 1012 90\nexpect 1013 0\nexpect 1021 0\nexpect 1200 0\nexpect 1038 0\n"
                                   "expect-items 1040 \"零正交(Z0)\"\nexpect-sel 1040 0\n"
                                   "expect-items 1041 \"每延米(MI)|全长(Q)\"\nexpect-sel 1041 1\n"
                                   "expect-items 1042 \"主筋外(Y)|主筋内(N)\"\nexpect-sel 1042 0\n" +
                                   SoundFrame(k.docType) + "ok\n";
        EXPECT_EQ(RunDimensions(k.docType, script), platform::IDOK);
        const std::string codes = project.Bytes(".pjs");
        EXPECT_NE(codes.find("\r\n0,0,0,0,0,0"), std::string::npos) << codes;  // no haunch: A1 left at 0 stays 0
        EXPECT_EQ(codes.substr(codes.size() - 19), "100,100,40,Y,Q,Z0\r\n");
    }
}

// The dialogs show the controls of their type only.
TEST(DimensionDlg, ControlsOfEachType) {
    struct Case {
        int docType;
        const char* caption;
        std::vector<int> present, absent;
    };
    const Case cases[] = {
        {1, "单跨地道桥结构尺寸数据", {1012, 1328, 1200, 1202}, {1329, 1330, 1029, 1201, 1022, 1277}},
        {2, "双跨地道桥结构尺寸数据", {1329}, {1330, 1029, 1201, 1022}},
        {3, "三跨地道桥结构尺寸数据", {1329, 1029, 1201, 1232}, {1330, 1022, 1277}},
        {4, "四跨地道桥结构尺寸数据", {1329, 1330, 1029, 1201, 1232}, {1022, 1277, 1203}},
        {5, "双跨地道桥结构尺寸数据", {1277, 1278, 1330, 1022, 1029, 1203, 1234}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.docType);
        TempProject project = TempProjectOfType(c.docType);
        std::string script = "dialog " + std::to_string(Kind(c.docType).templateId) + "\nexpect-caption " +
                             c.caption + "\n";
        for (int id : c.present) script += "expect-visible " + std::to_string(id) + "\n";
        script += "cancel\n";
        EXPECT_EQ(RunDimensions(c.docType, script), platform::IDCANCEL);
        // Absent controls: the template has none of them.
        const platform::DialogTemplate* t = platform::FindDialogTemplate(Kind(c.docType).templateId);
        ASSERT_NE(t, nullptr);
        for (int id : c.absent)
            for (const auto& control : t->controls) EXPECT_NE(control.id, id);
        EXPECT_FALSE(project.Exists(".pjs"));  // Cancel writes nothing
    }
}

// Exactly 90 degrees offers only "零正交(Z0)"; 89.99 offers all three. A
// position beyond the list leaves no selection, which OK writes as "XE".
TEST(DimensionDlg, AngleDecidesTheArrangementCodes) {
    struct Case {
        const char* steps;
        const char* line1;
        const char* codes;
    };
    const Case cases[] = {
        {"set 1012 89.99\nleave\nexpect-items 1040 \"零正交(Z0)|正交(ZH)|斜交(XE)\"\nexpect-sel 1040 0\n"
         "select 1040 1\n",
         "75,089.99,12000,10000,6000", "Y,Q,ZH"},
        {"set 1012 89.99\nleave\nselect 1040 2\nset 1012 90\nleave\nexpect-items 1040 \"零正交(Z0)\"\n"
         "expect-sel 1040 -1\n",
         "75,090.00,12000,10000,6000", "Y,Q,XE"},
        {"set 1012 60\nleave\nselect 1040 0\nselect 1041 0\nselect 1042 1\n", "75,060.00,12000,10000,6000", "N,MI,Z0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        TempProject project(1);
        EXPECT_EQ(RunDimensions(1, std::string("dialog 131\n") + c.steps + SoundFrame(1) + "ok\n"), platform::IDOK);
        const std::string file = project.Bytes(".pjs");
        EXPECT_EQ(file.substr(0, file.find('\r')), c.line1);
        const std::string codes = std::string(",") + c.codes + "\r\n";
        EXPECT_EQ(file.substr(file.size() - codes.size()), codes);
    }
}

// "ZH" stored with an angle of 90 opens with no arrangement selected; OK
// then writes "XE". Values read are shown as they were stored.
TEST(DimensionDlg, StoredZhAt90OpensUnselected) {
    TempProject project(1);
    project.Put(".pjs", Crlf(kOneSpanZhAt90));
    EXPECT_EQ(RunDimensions(
                  1,
                  "dialog 131\nexpect 1013 12000\nexpect 1328 800\nexpect 1200 300\n"
                  "expect-items 1040 \"零正交(Z0)\"\nexpect-sel 1040 -1\nexpect-sel 1041 0\nexpect-sel 1042 1\nok\n"),
              platform::IDOK);
    EXPECT_EQ(project.Bytes(".pjs"),
              Crlf("75,090.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,300,0,0,300,100\n150,150,50,N,MI,XE\n"));
    EXPECT_EQ(project.Bytes("1pjs.txt"),
              Crlf("75,090.00,12000,8000,6000\n600,700,800\n300,300,300,100\n150,150,50,N,MI,XE,420\n"));
}

// The type changed from two equal to two unequal spans: dialog 119 finds
// the plain file without the versioned layout's header, says so (line 1 of
// the file), and shows angle 90, zeros and its own first choices ("全长(Q)",
// "主筋外(Y)", "零正交(Z0)"), never the foreign file read as a frame of
// zeros; OK writes the versioned layout.
TEST(DimensionDlg, TypeTwoToFiveStartsFromClearedValues) {
    TempProject project(2, true);
    project.Put(".pjs", Crlf(kOneSpanZhAt90));
    EXPECT_EQ(RunDimensions(5,
                            "dialog 119\nmessage " + platform::ScriptQuote(FaultyLineMessage(project.Base() + ".pjs", 1, kVersionHeaderMissing)) +
                                "\nexpect 1012 90\nexpect 1013 0\nexpect 1021 0\nexpect 1328 0\n"
                                "expect-sel 1041 1\nexpect-sel 1042 0\nexpect-sel 1040 0\n" +
                                SoundFrame(5) + "ok\n"),
              platform::IDOK);
    const std::string body =
        "75,090.00,12000,20000,6000\n500,500,500,500,500,500,500,10000,10000,0,0\n0,0,0,0,0,0,0,0\n100,100,40,Y,Q,Z0\n";
    EXPECT_EQ(project.Bytes(".pjs"), Crlf("ZUMJG V5.0\n" + body));
    EXPECT_EQ(project.Bytes("2pjs.txt"), Crlf(body));
}

// Leaving L1 fills the read-only L2 with L - L1; a later change of L does
// not touch the edit, but OK writes the right span the frame leaves.
TEST(DimensionDlg, UnequalRightSpanFollowsL1) {
    TempProject project(2, true);
    EXPECT_EQ(RunDimensions(5, "dialog 119\n" + SoundFrame(5) +
                                   "set 1021 15000\nset 1022 9000\nleave\nexpect 1029 6000\n"
                                   "set 1021 16000\nleave\nexpect 1029 6000\nok\n"),
              platform::IDOK);
    const std::string file = project.Bytes(".pjs");
    EXPECT_NE(file.find("\r\n500,500,500,500,500,500,500,9000,7000,0,0\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("75,090.00,12000,16000,6000"), std::string::npos) << file;
}

// OK derives the edge span L1 of three and four spans.
TEST(DimensionDlg, EdgeSpanDerivedOnOk) {
    struct Case {
        int docType;
        const char* L;
        const char* line2;
    };
    for (const Case c : {Case{3, "30000", "500,500,500,500,0,10000,10000"},
                         Case{4, "40000", "500,500,500,500,500,10000,10000"},
                         Case{4, "36000", "500,500,500,500,500,8000,10000"}}) {
        SCOPED_TRACE(c.L);
        TempProject project = TempProjectOfType(c.docType);
        EXPECT_EQ(RunDimensions(c.docType, "dialog " + std::to_string(Kind(c.docType).templateId) + "\n" +
                                               SoundFrame(c.docType) + "set 1021 " + c.L + "\nset 1029 10000\nok\n"),
                  platform::IDOK);
        const std::string file = project.Bytes(".pjs");
        EXPECT_EQ(file.substr(file.find('\n') + 1, std::string(c.line2).size()), c.line2);
    }
}

// The warning of an angle outside its range names the range.
const std::string kAngleWarning = "message " + platform::ScriptQuote("角度输入有误：桥交角应在 30 至 150 度之间！") + "\n";

// An angle outside the crossing angle's range (30 to 150 degrees) is
// warned about whenever the angle edit loses the focus and once on opening;
// the warning names the bounds and the focus returns to the edit. OK
// refuses it naming the field and its bounds, and writes nothing.
TEST(DimensionDlg, AngleOutsideItsRangeIsWarnedAndRefused) {
    TempProject project(1);
    EXPECT_EQ(AngleInputErrorMessage(), "角度输入有误：桥交角应在 30 至 150 度之间！");
    const std::string refusal = OutOfRangeMessage("桥交角(轴线间夹角.度)", field_ranges::kCrossingAngle_deg);
    for (const char* angle : {"29", "151", "3", "175"}) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(RunDimensions(1, "dialog 131\n" + SoundFrame(1) + "set 1012 " + angle +
                                       "\nleave\n" + kAngleWarning + "expect-focus 1012\n"
                                       "expect-items 1040 \"零正交(Z0)|正交(ZH)|斜交(XE)\"\nenter\nmessage " +
                                       platform::ScriptQuote(refusal) + "\nexpect-focus 1012\nenter\nmessage " +
                                       platform::ScriptQuote(refusal) + "\nset 1012 30\nenter\n"),
                  platform::IDOK);
        EXPECT_EQ(project.Bytes(".pjs").substr(0, 15), "75,030.00,12000");
        project.Remove(".pjs");
    }
    // A file that holds such an angle warns on opening.
    project.Put(".pjs", Crlf("75,003.00,12000,10000,6000\n500,500,500,0,0,0,0\n10,0,0,0,0,0\n100,100,40,Y,Q,Z0\n"));
    EXPECT_EQ(RunDimensions(1, "dialog 131\n" + kAngleWarning + "expect-focus 1012\nexpect 1012 3\ncancel\n"),
              platform::IDCANCEL);
}

// A structure file that cannot be written is named and the dialog stays
// open; nothing is reported as saved.
TEST(DimensionDlg, UnwritableStructureFileKeepsTheDialogOpen) {
    TempProject project(2);
    project.Block(".pjs");
    const std::string message = WriteFailedMessage(project.Base() + ".pjs");
    EXPECT_EQ(RunDimensions(2, "dialog 130\nmessage " + platform::ScriptQuote(ReadFailedMessage(project.Base() + ".pjs")) +
                                   "\nset 1013 12000\n" + SoundFrame(2) + "ok\nmessage " +
                                   platform::ScriptQuote(message) +
                                   "\nexpect 1013 12000\ncancel\n"),
              platform::IDCANCEL);
    EXPECT_FALSE(project.Exists("2pjs.txt"));
}

// A side copy that cannot be written is named; the structure file is saved
// and the dialog closes.
TEST(DimensionDlg, UnwritableSideCopyIsNamed) {
    TempProject project(1);
    project.Block("1pjs.txt");
    const std::string message = WriteFailedMessage(project.Base() + "\\1pjs.txt");
    EXPECT_EQ(RunDimensions(1, "dialog 131\n" + SoundFrame(1) + "ok\nmessage " + platform::ScriptQuote(message) + "\n"),
              platform::IDOK);
    EXPECT_TRUE(project.Exists(".pjs"));
}

// Every field of every dimension dialog, taken from the range table itself:
// just below its lower bound, just above its upper bound, and 0 where 0 is
// no value of the field. OK names the field by its label with the bounds,
// puts the focus on it and writes nothing. (A new project shows 0 in every
// field; B = 0, H = 0 and a slab of 0 once analysed to a solver message.)
TEST(DimensionDlg, EveryFieldOutsideItsRangeIsRefused) {
    for (const DialogKind& k : kKinds) {
        const BridgeType type = static_cast<BridgeType>(k.docType);
        for (const StructField& f : kStructFields) {
            // The derived spans have no edit of their own to type into.
            if (!TypeHasField(type, f.field) || (type == BridgeType::TwoUnequalSpans && f.field == &StructDataRecord::L2))
                continue;
            // The edit of each field, as the dialogs' templates number them.
            static const std::map<std::string, int> kIds = {
                {"AF", 1012}, {"B", 1013},  {"L", 1021},  {"H", 1023},  {"D1", 1275}, {"D2", 1276}, {"D3", 1277},
                {"D4", 1278}, {"H1", 1328}, {"H2", 1329}, {"H3", 1330}, {"L1", 1022}, {"L2", 1029}, {"A1", 1200},
                {"B1", 1231}, {"A2", 1201}, {"B2", 1232}, {"A3", 1202}, {"B3", 1233}, {"A4", 1203}, {"B4", 1234},
                {"ZB", 1036}, {"ZD", 1037}, {"HC", 1038}};
            const int id = kIds.at(f.symbol);
            std::vector<double> bad = {f.range.lo - 1, f.range.hi + 1};
            if (!f.range.zeroAllowed && f.range.lo > 0) bad.push_back(0);
            for (double value : bad) {
                SCOPED_TRACE(testing::Message() << k.templateId << " " << f.symbol << " = " << value);
                TempProject project = TempProjectOfType(k.docType);
                const std::string label = platform::ControlLabel(k.templateId, id);
                ASSERT_FALSE(label.empty());
                std::string steps = "dialog " + std::to_string(k.templateId) + "\n" + SoundFrame(k.docType) + "set " +
                                    std::to_string(id) + " " + platform::StrFormat("%.10g", value) + "\n";
                // The angle's own warning comes first when its edit loses the focus.
                if (id == 1012) steps += "leave\n" + kAngleWarning + "enter\n";
                else steps += "ok\n";
                steps += "message " + platform::ScriptQuote(OutOfRangeMessage(label, f.range)) + "\nexpect-focus " +
                         std::to_string(id) + "\n";
                steps += id == 1012 ? "set 1012 90\nenter\n" : "cancel\n";
                const int result = RunDimensions(k.docType, steps);
                if (id == 1012) {
                    EXPECT_EQ(result, platform::IDOK);
                } else {
                    EXPECT_EQ(result, platform::IDCANCEL);
                    EXPECT_FALSE(project.Exists(".pjs"));
                }
            }
        }
    }
}

// The rules across fields: walls that leave each span a clear opening of
// 1 m, slabs that leave 1 m of clear height, haunches no longer than half
// their clear span nor higher than half the clear height, top haunches at
// least half as long as high. The bound named
// is the one the other fields give (by hand: one span L 10000, walls 500,
// so a clear span of 9000 and haunches up to 4500, less 250 + 2 x 4.97 x 40
// where the cranked slab bars of one span bend past them: 3852; clear
// height 5000).
TEST(DimensionDlg, FrameThatDoesNotFitIsRefused) {
    struct Case {
        int docType;
        const char* steps;
        int edit;
        ValueRange bound;
    };
    const ValueRange haunch = field_ranges::kHaunchLength_mm;
    const Case cases[] = {
        // A haunch longer than the frame.
        {1, "set 1200 1000000\n", 1200, haunch},
        {1, "set 1200 4501\n", 1200, {0, 3852, true}},
        {1, "set 1202 6000\n", 1202, {0, 3852, true}},
        {1, "set 1231 2501\n", 1231, {0, 2500, true}},
        // A haunch 300 high runs at least 150 along the slab: one of no
        // length is refused, not drawn as a wall of haunch bars.
        {1, "set 1231 300\n", 1200, {150, 3852}},
        {1, "set 1200 149\nset 1231 300\n", 1200, {150, 3852}},
        // A bottom boss and its slope (B3 along the slab) take half the
        // clear span at most.
        {1, "set 1202 3653\nset 1233 200\n", 1202, {0, 3652, true}},
        // A frame of 2 m between walls of 500: no opening of 1 m left.
        {1, "set 1021 1999\n", 1021, {2000, 40000}},
        // One span of L - H1 = 30001 axis to axis: longer than the analysis takes.
        {1, "set 1021 30501\n", 1021, {1000, 30500}},
        // A frame higher than the general arrangement holds.
        {3, "set 1023 8001\n", 1023, {1000, 8000}},
        // Slabs of 2.6 m in a frame 6 m high.
        {1, "set 1275 2600\nset 1276 2600\n", 1023, {6200, 8000}},
        // Three spans: the middle span 10000 with a middle wall of 500 opens
        // 9500; its haunch may be 4750.
        {3, "set 1201 4751\n", 1201, {0, 4750, true}},
        {3, "set 1201 100\nset 1232 300\n", 1201, {150, 4750}},
        {3, "set 1029 1400\n", 1029, {1500, 40000}},
        // Two unequal spans: L1 10000 with walls of 500 opens 9250.
        {5, "set 1022 1600\nleave\n", 1022, {1750, 40000}},
        {5, "set 1203 4626\n", 1203, {0, 4625, true}},
        {5, "set 1234 2501\n", 1234, {0, 2500, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        TempProject project = TempProjectOfType(c.docType);
        const int templateId = Kind(c.docType).templateId;
        const std::string message = OutOfRangeMessage(platform::ControlLabel(templateId, c.edit), c.bound);
        EXPECT_EQ(RunDimensions(c.docType, "dialog " + std::to_string(templateId) + "\n" + SoundFrame(c.docType) +
                                               c.steps + "ok\nmessage " + platform::ScriptQuote(message) +
                                               "\nexpect-focus " + std::to_string(c.edit) + "\ncancel\n"),
                  platform::IDCANCEL);
        EXPECT_FALSE(project.Exists(".pjs"));
    }
}

// Infinite or not-a-number values never reach the file.
TEST(DimensionDlg, NonFiniteValueIsRefused) {
    for (const char* value : {"inf", "nan", "1e999"}) {
        SCOPED_TRACE(value);
        TempProject project(4);
        EXPECT_EQ(RunDimensions(4, std::string("dialog 148\nset 1013 ") + value + "\nok\nmessage " +
                                       platform::ScriptQuote(kNonFiniteValueMessage) + "\ncancel\n"),
                  platform::IDCANCEL);
        EXPECT_FALSE(project.Exists(".pjs"));
    }
}

// A damaged structure file is reported when the dialog opens; every value
// that can be read is shown, the bar codes of the last line too, and only
// the damaged value keeps its default and has the focus. The file is left
// alone unless the engineer confirms the dialog. (The lines from the
// damaged one on, and the codes after any fault, once showed their
// defaults, which OK wrote over the file's.)
TEST(DimensionDlg, FaultyStructureFileIsReported) {
    const std::string damaged =
        Crlf("75,045.00,12000,8000,6000\n600,700,800,0,0,0,0\n300,x,0,0,300,100\n150,150,50,N,MI,ZH\n");
    TempProject project(1);
    project.Put(".pjs", damaged);
    EXPECT_EQ(RunDimensions(1, "dialog 131\nmessage " + platform::ScriptQuote(NotReadLine(project.Base() + ".pjs", 3)) +
                                   "\nexpect 1012 45\nexpect 1328 800\nexpect 1200 300\nexpect 1231 0\n"
                                   "expect 1202 300\nexpect 1038 50\nexpect-sel 1042 1\nexpect-sel 1041 0\n"
                                   "expect-sel 1040 1\nexpect-focus 1231\ncancel\n"),
              platform::IDCANCEL);
    EXPECT_EQ(project.Bytes(".pjs"), damaged);
}

// A line too many, at the end or between the lines (a file put together
// from two), is named and passed over; every value is read, the codes too,
// and OK writes back the file's own values. (The codes once fell back to
// "Z0" after any fault: OK wrote "Z0" where the file said "ZH", and the
// next analysis gave other areas.)
TEST(DimensionDlg, LineTooManyLosesNoValue) {
    const std::string sound = "75,060.00,12000,16000,6400\n700,800,700,600,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,Q,ZH\n";
    for (size_t after : {1, 2, 3, 4}) {
        SCOPED_TRACE(after);
        TempProject project(2);
        std::string text = sound;
        size_t at = 0;
        for (size_t n = 0; n < after; ++n) at = text.find('\n', at) + 1;
        text.insert(at, "1,2,3\n");
        project.Put(".pjs", Crlf(text));
        const std::string message =
            ShownFaultsMessage(project.Base() + ".pjs", {{0, 0, static_cast<int>(after) + 1, kLineExtraDetail}});
        EXPECT_EQ(RunDimensions(2, "dialog 130\nmessage " + platform::ScriptQuote(message) +
                                       "\nexpect-sel 1040 1\nok\n"),
                  platform::IDOK);
        EXPECT_EQ(project.Bytes(".pjs"), Crlf(sound));
    }
}
