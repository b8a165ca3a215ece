// The retaining-wall data file and dialog 209, driven headless: the file is
// read when the dialog opens and written before a design and whenever the
// dialog closes, also by its close box.
#include <gtest/gtest.h>

#include <string>

#include "core/data_file_lines.h"
#include "core/project_paths.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "resources/resources.h"
#include "site_works/retaining_wall_data.h"
#include "site_works/ui/retaining_wall_dlg.h"
#include "tests/common/temp_dir.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"

using zum::site_works::RetainingWallData;

namespace {

const std::string kFirstOpeningFile =
    "3.00,1.20,17.00,1,1,1.50,\r\n1.50,4.50,35.00,23.00,0.50,220.00,1300.00,100.00,";

class RetainingWallDlgTest : public ::testing::Test {
protected:
    void SetUp() override { zum::resources::InstallResources(); }
    // Runs the dialog under a script that must be used up exactly.
    void Run(const std::string& script) {
        platform::HeadlessHost host;
        ASSERT_TRUE(host.Script("dialog 209\n" + script)) << host.Error();
        CRetainingWallDlg dlg;
        dlg.DoModal();
        EXPECT_TRUE(host.Finished()) << host.Error();
    }
    std::string File() const { return zum::test::ReadBytes(RetainingWallFilePath()); }
    TempProject project{1};
};

// Every value followed by a comma; line 2 without a line end.
TEST(RetainingWallData, FileLayout) {
    EXPECT_EQ(zum::site_works::FormatRetainingWallFile(RetainingWallData()),
              "3.00,1.20,17.00,1,1,1.50,\n1.50,4.50,35.00,23.00,0.50,220.00,1300.00,100.00,");
}

// A line that does not read keeps what the data held, from that line on.
TEST(RetainingWallData, DamagedFiles) {
    struct Case {
        const char* content;
        int faultyLine;
        double hq, m;
        int loIndex;
    };
    for (const Case c : {Case{"4.00,1.00,18.00,2,0,1.00,\n2.00,4.00,30.00,20.00,0.40,200.00,1000.00,90.00,", 0, 4, 2, 2},
                         Case{"4.00,1.00,18.00,2,0,1.00,\r\n2.00,4.00,30.00,20.00,0.40,200.00,1000.00,90.00,\r\n", 0,
                              4, 2, 2},
                         Case{"4.00,1.00,18.00,2,0,1.00,\n2.00,4.00,30.00", 2, 4, 1.5, 2},
                         Case{"4.00,1.00,18.00,7,0,1.00,\n2.00,4.00,30.00,20.00,0.40,200.00,1000.00,90.00,", 1, 3,
                              1.5, 1},
                         Case{"4.00,1.00,x", 1, 3, 1.5, 1}, Case{"", 1, 3, 1.5, 1},
                         // A value too many would shift every later value into
                         // the next field: refused with its line.
                         Case{"4.00,1.00,18.00,2,0,1.00,5.00,\n2.00,4.00,30.00,20.00,0.40,200.00,1000.00,90.00,", 1,
                              3, 1.5, 1},
                         Case{"4.00,1.00,18.00,2,0,1.00,\n2.00,4.00,30.00,20.00,0.40,200.00,1000.00,90.00,7.00,", 2,
                              4, 1.5, 2},
                         Case{"4.00,1.00,18.00,2,0,1.00,\n2.00,4.00,30.00,20.00,0.40,200.00,1000.00,90.00,\n1.00,",
                              3, 4, 2, 2}}) {
        SCOPED_TRACE(c.content);
        RetainingWallData data;
        const DataFileStatus status = zum::site_works::ParseRetainingWallFile(c.content, data);
        EXPECT_EQ(status.faultyLine, c.faultyLine);
        EXPECT_EQ(data.hq, c.hq);
        EXPECT_EQ(data.m, c.m);
        EXPECT_EQ(data.loIndex, c.loIndex);
    }
}

// Every input of the design within the values a gravity wall has: each
// bound taken, just outside refused with its line, the value and the bounds;
// the refused line keeps what the data held.
TEST(RetainingWallData, RangesOfTheInputs) {
    for (const zum::site_works::RetainingWallField& f : zum::site_works::kRetainingWallFields) {
        for (const double value : {f.range.lo, f.range.hi, f.range.lo - 0.01, f.range.hi + 0.01}) {
            SCOPED_TRACE(testing::Message() << f.label << " " << value);
            RetainingWallData data;
            data.*f.field = value;
            const std::string content = zum::site_works::FormatRetainingWallFile(data);
            RetainingWallData read;
            read.hq = read.m = 99;
            const DataFileStatus status = zum::site_works::ParseRetainingWallFile(content, read);
            const bool inside = value >= f.range.lo && value <= f.range.hi;
            EXPECT_EQ(status.Usable(), inside);
            EXPECT_EQ(zum::site_works::FirstRetainingWallFieldOutOfRange(data) == nullptr, inside);
            if (inside) {
                EXPECT_EQ(read.*f.field, value);
                continue;
            }
            EXPECT_EQ(status.faultyLine, f.line);
            EXPECT_NE(status.detail.find(platform::StrFormat("第%d个数 %.10g 超出%s的范围：%.10g 至 %.10g", f.position,
                                                             value, f.label, f.range.lo, f.range.hi)),
                      std::string::npos)
                << status.detail;
            EXPECT_EQ(read.m, 99);
            if (f.line == 1) {
                EXPECT_EQ(read.hq, 99);
            }
        }
    }
    // The values of a stem of -1, 0 and 1000 m, a unit weight or allowable
    // stress of 0 or -1, that were designed and saved without a word.
    for (const char* content : {"-1.00,1.20,17.00,1,1,1.50,\n1.50,4.50,35.00,23.00,0.50,220.00,1300.00,100.00,",
                                "0.00,1.20,17.00,1,1,1.50,\n1.50,4.50,35.00,23.00,0.50,220.00,1300.00,100.00,",
                                "1000.00,1.20,17.00,1,1,1.50,\n1.50,4.50,35.00,23.00,0.50,220.00,1300.00,100.00,",
                                "3.00,1.20,0.00,1,1,1.50,\n1.50,4.50,35.00,23.00,0.50,220.00,1300.00,100.00,",
                                "3.00,1.20,17.00,1,1,1.50,\n1.50,4.50,35.00,23.00,0.50,-1.00,1300.00,100.00,",
                                "3.00,1.20,17.00,1,1,1.50,\n1.50,4.50,35.00,23.00,0.50,220.00,0.00,100.00,"}) {
        SCOPED_TRACE(content);
        RetainingWallData read;
        EXPECT_FALSE(zum::site_works::ParseRetainingWallFile(content, read).Usable());
    }
}

// A value outside its range is named with its bounds by the design button,
// which then neither designs nor stores; closing the dialog with it says
// that nothing was saved and leaves the file as it was.
TEST_F(RetainingWallDlgTest, ValuesOutsideTheirRangesAreNotDesignedNorSaved) {
    struct Case {
        int control;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {1022, "0", "墙身高度hq 应在 0.5 至 15 之间！"},
        {1022, "1000", "墙身高度hq 应在 0.5 至 15 之间！"},
        {1024, "0", "填土容重v 应在 10 至 30 之间！"},
        {1028, "-1", "地基容许承载力 应在 50 至 10000 之间！"},
        {1027, "0", "挡墙材料容许压应力 应在 100 至 50000 之间！"},
        {1031, "0", "填料内摩擦角 应在 15 至 50 之间！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        platform::WriteBinaryFile(RetainingWallFilePath(), kFirstOpeningFile);
        const std::string set = platform::StrFormat("set %d %s\n", c.control, c.value);
        Run(set + "click 1034\nmessage " + ScriptText(c.message) + "\n" +
            platform::StrFormat("expect-focus %d\nexpect 1035 \"\"\n", c.control) + "close\nmessage " +
            ScriptText(std::string(c.message) + kWallDataNotSaved) + "\n");
        EXPECT_EQ(File(), kFirstOpeningFile);
    }
}

// First opening: the defaults show with "3.5 m" and "石质地基", and closing
// at once with the close box creates the file.
TEST_F(RetainingWallDlgTest, FirstOpeningClosedAtOnce) {
    Run("expect 1022 3\nexpect 1023 1.2\nexpect 1024 17\nexpect-sel 1018 1\nexpect-sel 1016 1\n"
        "expect 1025 1.5\nexpect 1072 1.5\nexpect 1032 4.5\nexpect 1031 35\nexpect 1030 23\nexpect 1029 0.5\n"
        "expect 1028 220\nexpect 1027 1300\nexpect 1026 100\nexpect 1037 0\nexpect 1038 0\nexpect 1013 0\n"
        "expect 1035 \"\"\nclose\n");
    EXPECT_EQ(File(), kFirstOpeningFile);
}

// The design button stores the values, designs on them as stored, and
// shows the report and the shape; result fields typed over are not kept.
TEST_F(RetainingWallDlgTest, DesignShowsTheReportAndShape) {
    Run("click 1034\nexpect 1037 21.04\nexpect 1038 0.4\nexpect 1013 0.3\n"
        "expect 1035 \"墙背斜角 21.04 (俯斜.度)*墙顶面宽度 0.40 (m)*抗滑稳定系数Kc = 1.308556 > 1.3*\"\n"
        "set 1037 99\nclose\n");
    EXPECT_EQ(File(), kFirstOpeningFile);
    Run("expect 1037 0\nexpect 1035 \"\"\nclose\n");
}

// More than two decimals are stored as two, the design uses them so, and
// the next opening shows them so.
TEST_F(RetainingWallDlgTest, ValuesAreKeptToTwoDecimals) {
    Run("set 1031 35.126\nclick 1034\nexpect 1031 35.126\nclose\n");
    EXPECT_EQ(File(), "3.00,1.20,17.00,1,1,1.50,\r\n1.50,4.50,35.13,23.00,0.50,220.00,1300.00,100.00,");
    Run("expect 1031 35.13\nclose\n");
}

// The lists store their positions: "3.0 m" is 6, "土质地基" 0.
TEST_F(RetainingWallDlgTest, ListChoicesAreKept) {
    Run("select 1018 \"3.0 m\"\nselect 1016 土质地基\nclose\n");
    EXPECT_EQ(File(), "3.00,1.20,17.00,6,0,1.50,\r\n1.50,4.50,35.00,23.00,0.50,220.00,1300.00,100.00,");
    Run("expect-sel 1018 6\nexpect-sel 1016 0\nclose\n");
}

// However the dialog closes, edited values are saved without a design:
// the close box, Escape and Enter.
TEST_F(RetainingWallDlgTest, EveryWayOfClosingSaves) {
    struct Case {
        const char* close;
        const char* hq;
    };
    for (const Case c : {Case{"close", "5.5"}, Case{"cancel", "6"}, Case{"enter", "6.25"}}) {
        SCOPED_TRACE(c.close);
        Run(std::string("set 1022 ") + c.hq + "\n" + c.close + "\n");
        Run(std::string("expect 1022 ") + c.hq + "\nclose\n");
    }
}

// A damaged file is reported when the dialog opens; its unread line shows
// the values of a first opening. Closing with Enter rewrites the file whole;
// closing with Cancel or the close box leaves it as it was, since nobody
// confirmed the values that replace the unread ones.
TEST_F(RetainingWallDlgTest, DamagedFileIsReported) {
    const std::string damaged = "4.00,1.00,18.00,2,0,1.00,\n2.00,x\n";
    struct Case {
        const char* close;
        std::string stored;
    };
    const Case cases[] = {
        {"enter", "4.00,1.00,18.00,2,0,1.00,\r\n1.50,4.50,35.00,23.00,0.50,220.00,1300.00,100.00,"},
        {"close", "4.00,1.00,18.00,2,0,1.00,\r\n2.00,x\r\n"},
        {"cancel", "4.00,1.00,18.00,2,0,1.00,\r\n2.00,x\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.close);
        project.WriteBeside("_dq.des", damaged);
        const std::string message = FaultyLineMessage(RetainingWallFilePath(), 2);
        platform::HeadlessHost host;
        ASSERT_TRUE(host.Script("dialog 209\nmessage " + ScriptText(message) + "\nexpect 1022 4\nexpect 1072 1.5\n" +
                                c.close + "\n"))
            << host.Error();
        CRetainingWallDlg dlg;
        dlg.DoModal();
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(File(), c.stored);
    }
}

}  // namespace
