// The mesh-division dialog: its limits, what it shows and what it stores.
#include <gtest/gtest.h>

#include <string>

#include "core/project_paths.h"
#include "fem/ui/mesh_division_dlg.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "resources/resources.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"

// Each rejected set shows its message and puts the focus on the field to
// mend; the engineer mends it and OK stores the file. Beyond the limits of
// each field the dialog refuses what the analysis would refuse or get
// wrong: an odd width (the unit loads would stand off the centre line),
// more than 700 nodes or 600 elements, more than 200 control-section
// elements; the largest meshes the analysis takes pass.
TEST(MeshDivisionDlg, Limits) {
    struct Case {
        int spans;
        const char* width;
        const char* wall;
        const char* edge;
        const char* middle;    // typed only from three spans on
        std::string message;   // empty: accepted at once
        int focus;
        const char* stored;
    };
    using platform::StrFormat;
    const Case cases[] = {
        {1, "14", "5", "10", nullptr, kWidthDivisionsTooMany, 1135, "4,5,10,0"},
        {1, "13", "5", "8", nullptr, kWidthDivisionsOdd, 1135, "4,5,10,0"},
        {2, "5", "5", "8", nullptr, kWidthDivisionsOdd, 1135, "4,5,10,0"},
        {1, "12", "5", "8", nullptr, "", 0, "12,5,8,0"},
        {3, "4", "5", "10", "7", kSpanDivisionsTooFew, 1062, "4,5,10,10"},
        {4, "4", "5", "7", "10", kSpanDivisionsTooFew, 1137, "4,5,10,10"},
        {1, "3", "4", "10", nullptr, kWidthOrWallDivisionsTooFew, 1135, "4,5,10,0"},
        {2, "4", "4", "10", nullptr, kWidthOrWallDivisionsTooFew, 1061, "4,5,10,0"},
        // 700 nodes and 600 elements at once pass; one more wall division
        // gives a row of nodes and of elements more on each of two walls.
        {1, "6", "5", "45", nullptr, "", 0, "6,5,45,0"},
        {1, "6", "6", "45", nullptr, StrFormat(kMeshTooLarge, 714, 612), 1135, "4,5,10,0"},
        {1, "4", "5", "65", nullptr, "", 0, "4,5,65,0"},
        {1, "4", "5", "66", nullptr, StrFormat(kMeshTooLarge, 710, 568), 1135, "4,5,10,0"},
        {2, "14", "5", "10", nullptr, StrFormat(kMeshTooLarge, 810, 770), 1135, "4,5,10,0"},
        {3, "20", "5", "8", "8", StrFormat(kMeshTooLarge, 1386, 1360), 1135, "4,5,10,10"},
        // Two spans have 18 control sections: 10 across gives 180 output
        // positions, 12 across 216.
        {2, "10", "5", "8", nullptr, "", 0, "10,5,8,0"},
        {2, "12", "5", "8", nullptr, StrFormat(kTooManyOutputPositions, 216), 1135, "4,5,10,0"},
        // Three spans with twelve elements over the walls: the split middle
        // walls couple node 281 with nodes so far back that its stiffness
        // columns alone overflow a block of the solver.
        {3, "6", "12", "8", "8", StrFormat(kNodeTooTallForBlock, 281), 1135, "4,5,10,10"},
        {3, "6", "11", "8", "8", "", 0, "6,11,8,8"},
        // The largest four-span mesh: 658 nodes, 582 elements, 174 positions.
        {4, "6", "5", "8", "10", "", 0, "6,5,8,10"},
        {4, "8", "5", "8", "8", StrFormat(kMeshTooLarge, 774, 712), 1135, "4,5,10,10"},
    };
    zum::resources::InstallResources();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << " spans, " << c.width << "/" << c.wall << "/" << c.edge);
        TempProject project(c.spans);
        std::string script = "dialog 194\n";
        auto type = [&](const char* width, const char* wall, const char* edge, const char* middle) {
            script += std::string("set 1135 ") + width + "\nset 1061 " + wall + "\nset 1137 " + edge + "\n";
            if (c.spans >= 3) script += std::string("set 1062 ") + middle + "\n";
            script += "ok\n";
        };
        type(c.width, c.wall, c.edge, c.middle);
        if (!c.message.empty()) {
            script += "message " + ScriptText(c.message) + "\nexpect-focus " + std::to_string(c.focus) + "\n";
            type("4", "5", "10", "10");
        }
        platform::HeadlessHost host;
        host.Script(script);
        CMeshDivisionDlg dlg;
        EXPECT_EQ(dlg.DoModal(), platform::IDOK);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(project.Bytes(".dfs"), c.stored);
    }
}

// What the dialog shows: the stored values, the middle span only from three
// spans on, the edge value for a middle span stored as 0.
TEST(MeshDivisionDlg, ShowsTheStoredValues) {
    struct Case {
        int spans;
        const char* file;   // nullptr: none
        const char* shown[4];
        bool middleEnabled;
    };
    const Case cases[] = {
        {1, nullptr, {"4", "5", "9", "0"}, false},
        {3, nullptr, {"4", "5", "9", "10"}, true},
        {2, "6,7,12,0", {"6", "7", "12", "0"}, false},
        {3, "6,7,12,0", {"6", "7", "12", "12"}, true},
        {4, "6,5,8,10", {"6", "5", "8", "10"}, true},
    };
    zum::resources::InstallResources();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << " spans, file " << (c.file ? c.file : "none"));
        TempProject project(c.spans);
        if (c.file) project.WriteBeside(".dfs", c.file);
        platform::HeadlessHost host;
        host.Script(std::string("dialog 194\nexpect 1135 ") + c.shown[0] + "\nexpect 1061 " + c.shown[1] +
                    "\nexpect 1137 " + c.shown[2] + "\nexpect 1062 " + c.shown[3] +
                    (c.middleEnabled ? "\nexpect-enabled 1062" : "\nexpect-disabled 1062") +
                    "\nexpect-hidden 2\nok\n");
        CMeshDivisionDlg dlg;
        EXPECT_EQ(dlg.DoModal(), platform::IDOK);
        EXPECT_TRUE(host.Finished()) << host.Error();
    }
}

// Escape stores valid values too, but ends the dialog with Cancel, so that
// the view does not regenerate the mesh; invalid values keep it open. The
// edge span offered without a file is the model's own default, 9, so that
// Escape does not change the mesh.
TEST(MeshDivisionDlg, EscapeStoresValidValues) {
    zum::resources::InstallResources();
    TempProject project(1);
    platform::HeadlessHost host;
    host.Script("dialog 194\nset 1135 2\ncancel\nmessage " + ScriptText(kWidthOrWallDivisionsTooFew) +
                "\nset 1135 6\ncancel\n");
    CMeshDivisionDlg dlg;
    EXPECT_EQ(dlg.DoModal(), platform::IDCANCEL);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(project.Bytes(".dfs"), "6,5,9,0");
}

// A damaged file is named with its line and the defaults are shown; Escape
// then writes nothing, so the unread values are not replaced unasked, while
// OK stores the values shown. Counts above 60 are refused like too few.
TEST(MeshDivisionDlg, DamagedFileIsNamedAndKeptOnEscape) {
    zum::resources::InstallResources();
    struct Case {
        const char* file;
        const char* steps;
        int result;
        const char* stored;
    };
    const Case cases[] = {
        {"-1,5,10,0", "cancel\n", platform::IDCANCEL, "-1,5,10,0"},
        {"4,5", "cancel\n", platform::IDCANCEL, "4,5"},
        {"4,5,nan,0", "ok\n", platform::IDOK, "4,5,9,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempProject project(1);
        platform::WriteBinaryFile(MeshDivisionFilePath(), c.file);
        platform::HeadlessHost host;
        host.Script("dialog 194\nmessage \"数据文件第1行无法识别：\\n*.dfs\\n*该行起的数据没有读入。\"\nexpect 1137 9\n" +
                    std::string(c.steps));
        CMeshDivisionDlg dlg;
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(project.Bytes(".dfs"), c.stored);
    }
    TempProject project(1);
    platform::HeadlessHost host;
    host.Script("dialog 194\nset 1061 141\nok\nmessage \"分块数不能大于140 !\"\nexpect-focus 1061\nset 1061 60\nok\n");
    CMeshDivisionDlg dlg;
    EXPECT_EQ(dlg.DoModal(), platform::IDOK);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_EQ(project.Bytes(".dfs"), "4,60,9,0");
}
