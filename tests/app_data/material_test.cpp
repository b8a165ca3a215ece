#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/material_dlg.h"
#include "core/number_file.h"
#include "platform/dialog_template.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "run_dialog.h"
#include "tests/support/crlf.h"
#include "tests/support/sample_project.h"
#include "tests/support/temp_project.h"
#include "tests/support/refused_line.h"

namespace {
using platform::StrFormat;

const char* const kDefaultFile =
    "2000.000000,3300000.000000,0.200000,0.950000,0.267000\n"
    "4.600000,1.460000,1800.000000,118.000000,8.300000\n"
    "4.200000,22.500000,15.000000,1.400000,15.000000,1.000000\n";
}  // namespace

TEST(MaterialData, DefaultsAreWrittenAsStored) { EXPECT_EQ(FormatMaterialFile(MaterialDefaults()), kDefaultFile); }

// File units to dialog units and back, field by field.
TEST(MaterialData, UnitConversionsBothWays) {
    struct Case {
        int control;
        double file, dialog;
    };
    const Case cases[] = {
        {1014, 2000, 20000},                        // t/m4 -> kPa/m2
        {1016, 3300000, 33000},                     // t/m2 -> MPa
        {1015, 0.2, 0.2},       {1013, 18, 18},     // stored as entered, no cap
        {1012, 0.267, 0.267},   {1011, 4.6, 46},    // t/m2 -> kN/m2
        {1004, 1.46, 14.6},     {1005, 2000, 200},  // kg/cm2 -> MPa
        {1007, 118, 11.8},      {1009, 8.3, 0.83}, {1010, 4.2, 0.42},
        {1008, 22.5, 2.25},     {1035, 15, 15},    {1036, 1.4, 14},  // t/m -> kN/m
        {1037, 15, 15},         {1038, 1.0, 1.0},
    };
    ASSERT_EQ(std::size(cases), static_cast<size_t>(kMaterialCount));
    MaterialValues file{}, dialog{};
    for (int i = 0; i < kMaterialCount; ++i) {
        ASSERT_EQ(kMaterialFields[i].control, cases[i].control);
        file[i] = cases[i].file;
        dialog[i] = cases[i].dialog;
    }
    const MaterialValues shown = ToDialogUnits(file);
    const MaterialValues stored = ToFileUnits(dialog);
    for (int i = 0; i < kMaterialCount; ++i) {
        SCOPED_TRACE(cases[i].control);
        EXPECT_NEAR(shown[i], cases[i].dialog, 1e-9 * cases[i].dialog);
        EXPECT_NEAR(stored[i], cases[i].file, 1e-9 * cases[i].file);
    }
    EXPECT_EQ(FormatMaterialFile(stored).substr(0, 44), "2000.000000,3300000.000000,0.200000,18.00000");
}

// A new project shows the defaults converted; OK writes them unchanged.
TEST(MaterialDlg, NewProjectShowsConvertedDefaults) {
    TempProject project;
    EXPECT_EQ(
        RunDialog<CMaterialDlg>(
            "dialog 195\nexpect 1014 20000\nexpect 1016 33000\nexpect 1015 0.2\nexpect 1013 0.95\nexpect 1012 0.267\n"
            "expect 1011 46\nexpect-hidden 1011\nexpect 1004 14.6\nexpect 1005 180\nexpect 1007 11.8\nexpect 1009 "
            "0.83\n"
            "expect 1010 0.42\nexpect 1008 2.25\nexpect 1035 15\nexpect 1036 14\nexpect 1037 15\nexpect 1038 1\n"
            "expect-hidden 1038\nok\n"),
        platform::IDOK);
    EXPECT_EQ(project.Bytes(".cl"), Crlf(kDefaultFile));
}

// Values entered in MPa and metres reach the file in its units; the stored
// file opens converted again.
TEST(MaterialDlg, EnteredValuesAreStoredInFileUnits) {
    TempProject project;
    {
        EXPECT_EQ(RunDialog<CMaterialDlg>("dialog 195\nset 1005 200\nset 1013 18\nset 1014 30000\nok\n"),
                  platform::IDOK);
    }
    EXPECT_EQ(project.Bytes(".cl"), Crlf("3000.000000,3300000.000000,0.200000,18.000000,0.267000\n"
                                         "4.600000,1.460000,2000.000000,118.000000,8.300000\n"
                                         "4.200000,22.500000,15.000000,1.400000,15.000000,1.000000\n"));
    EXPECT_EQ(RunDialog<CMaterialDlg>("dialog 195\nexpect 1005 200\nexpect 1013 18\nexpect 1014 30000\ncancel\n"),
              platform::IDCANCEL);
}

// The faults the dialog guards against: a file that cannot be written, a
// value that is not finite, and a damaged line, each reported; the file is
// not replaced behind the engineer's back.
TEST(MaterialDlg, FaultsAreReported) {
    {
        TempProject project;
        project.Block(".cl");
        EXPECT_EQ(
            RunDialog<CMaterialDlg>("dialog 195\nmessage " +
                                    platform::ScriptQuote(ReadFailedMessage(project.Base() + ".cl")) + "\nok\nmessage " +
                                    platform::ScriptQuote(WriteFailedMessage(project.Base() + ".cl")) + "\ncancel\n"),
            platform::IDCANCEL);
    }
    {
        TempProject project;
        EXPECT_EQ(RunDialog<CMaterialDlg>("dialog 195\nset 1016 1e307\nok\nmessage " +
                                          platform::ScriptQuote(kNonFiniteValueMessage) + "\ncancel\n"),
                  platform::IDCANCEL);
        EXPECT_FALSE(project.Exists(".cl"));
    }
    {
        TempProject project;
        // Line 2 lost its last value: every other value is shown (the steel
        // stress of line 2, the temperature of line 3), the one lost shows
        // its default and has the focus.
        const std::string damaged = Crlf("1000,3300000,0.2,0.95,0.267\n4.6,1.46,2000,118\n4.2,22.5,20,1.4,15,1\n");
        project.Put(".cl", damaged);
        EXPECT_EQ(RunDialog<CMaterialDlg>("dialog 195\nmessage " +
                                          platform::ScriptQuote(NotReadLine(project.Base() + ".cl", 2)) +
                                          "\nexpect 1014 10000\nexpect 1005 200\nexpect 1035 20\nexpect 1009 0.83\n"
                                          "expect-focus 1009\ncancel\n"),
                  platform::IDCANCEL);
        EXPECT_EQ(project.Bytes(".cl"), damaged);
    }
}

// Every value of the dialog, from the range table itself: just below its
// lower bound, just above its upper one, and 0 where 0 is no value of it (a
// modulus or a subgrade coefficient of 0 once stopped the analysis at a
// singular stiffness matrix; a negative line load analysed to a success).
// OK names the field by its label with the bounds, puts the focus on it and
// writes nothing.
TEST(MaterialDlg, EveryValueOutsideItsRangeIsRefused) {
    for (int i = 0; i < kMaterialCount; ++i) {
        const ValueRange& r = kMaterialRanges[i];
        const double step = std::max({std::fabs(r.lo), std::fabs(r.hi), 1.0}) * 1e-3;
        std::vector<double> bad = {r.lo - step, r.hi + step};
        if (!r.zeroAllowed && !(r.lo <= 0 && 0 <= r.hi)) bad.push_back(0);
        const int id = kMaterialFields[i].control;
        // The dialog keeps the two road loads and the stirrup hidden; the
        // analysis holds the file to their ranges.
        if (id == 1011 || id == 1004 || id == 1038) continue;
        for (double value : bad) {
            SCOPED_TRACE(testing::Message() << "control " << id << " = " << value);
            TempProject project;
            const std::string message = OutOfRangeMessage(platform::ControlLabel(195, id), r);
            EXPECT_EQ(RunDialog<CMaterialDlg>("dialog 195\nset " + std::to_string(id) + " " +
                                              platform::StrFormat("%.10g", value) + "\nok\nmessage " +
                                              platform::ScriptQuote(message) + "\nexpect-focus " +
                                              std::to_string(id) + "\ncancel\n"),
                      platform::IDCANCEL);
            EXPECT_FALSE(project.Exists(".cl"));
        }
    }
}

// Values that keep their ranges but not their bounds against each other are
// refused, naming both: the allowable principal tensions in their order
// (carried by the concrete <= without stirrups <= with stirrups; 0.1 MPa
// with stirrups below 5 MPa without was once analysed), and the rail bottom
// at least half the 800 mm top slab above the slab's axis (0.2 m put the
// rail inside the slab, which the general arrangement drew). Equal values
// and a project without structure data pass.
TEST(MaterialDlg, ValuesOutOfTheirOrderAreRefused) {
    const std::string with = platform::ControlLabel(195, 1008), without = platform::ControlLabel(195, 1009),
                      concrete = platform::ControlLabel(195, 1010), rail = platform::ControlLabel(195, 1013);
    ASSERT_EQ(with, "有箍筋、斜筋主拉力容许应力(MPa)");
    struct Case {
        bool structure;
        const char* steps;
        std::string message;  // empty: accepted
        int focus;
    };
    const Case cases[] = {
        {true, "set 1009 5\nset 1008 0.1\n", StrFormat(kTensionsOutOfOrder, with.c_str(), 0.1, without.c_str(), 5.0),
         1008},
        {true, "set 1010 0.9\n", StrFormat(kTensionsOutOfOrder, without.c_str(), 0.83, concrete.c_str(), 0.9), 1009},
        {true, "set 1013 0.2\n", StrFormat(kRailInsideTopSlab, rail.c_str(), 0.2, 0.4), 1013},
        {true, "set 1010 0.83\nset 1008 0.83\nset 1013 0.4\n", "", 0},
        {false, "set 1013 0.2\n", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        TempProject project;
        if (c.structure) project.WriteBeside(".pjs", PlainStructure(1));
        if (c.message.empty()) {
            EXPECT_EQ(RunDialog<CMaterialDlg>(std::string("dialog 195\n") + c.steps + "ok\n"), platform::IDOK);
            EXPECT_TRUE(project.Exists(".cl"));
            continue;
        }
        EXPECT_EQ(RunDialog<CMaterialDlg>(std::string("dialog 195\n") + c.steps + "ok\nmessage " +
                                          platform::ScriptQuote(c.message) + "\nexpect-focus " +
                                          std::to_string(c.focus) + "\ncancel\n"),
                  platform::IDCANCEL);
        EXPECT_FALSE(project.Exists(".cl"));
    }
    EXPECT_EQ(StrFormat(kTensionsOutOfOrder, with.c_str(), 0.1, without.c_str(), 5.0),
              "有箍筋、斜筋主拉力容许应力(MPa) 0.1 小于 无箍筋、斜筋主拉力容许应力(MPa) 5！\n"
              "主拉力容许应力应为：由混凝土承受的 ≤ 无箍筋、斜筋的 ≤ 有箍筋、斜筋的。");
}
