// The page of the dialogs' controls (docs/dialog-controls.md) says what the
// dialogs do: the ranges it gives for the loads are those OK refuses, its
// rows name the controls a script author looks for.
#include "app/dialog_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/bottom_load_dlg.h"
#include "app/scale_dlg.h"
#include "app/top_load_dlg.h"
#include "fem/ui/mesh_division_dlg.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "resources/resources.h"
#include "tests/support/sample_project.h"

namespace {

using zum::app::AllDialogControls;
using zum::app::ControlRow;
using zum::app::DialogControls;

const DialogControls* Dialog(const std::vector<DialogControls>& all, int id) {
    for (const DialogControls& d : all)
        if (d.id == id) return &d;
    return nullptr;
}

const ControlRow* Row(const DialogControls* d, int id) {
    if (!d) return nullptr;
    for (const ControlRow& r : d->rows)
        if (r.id == id) return &r;
    return nullptr;
}

// Runs a dialog under a script that must be used up and end it with the
// result given.
template <typename Dlg>
void RunScript(const std::string& steps, int expected = platform::IDCANCEL) {
    zum::resources::InstallResources();
    platform::HeadlessHost host;
    EXPECT_TRUE(host.Script(steps)) << host.Error();
    Dlg dlg;
    EXPECT_EQ(dlg.DoModal(), expected);
    EXPECT_TRUE(host.Finished()) << host.Error();
}

}  // namespace

// The loads' ranges the page gives are those OK holds each edit to: a value
// just outside either bound is refused with the focus on its edit. The
// steps before enable every edit: a design load with an axle load and its
// spacing, two lines, soil on the bottom slab, three spans for the edge
// spans of the bottom-slab loads.
TEST(DialogControls, LoadRangesAreTheDialogs) {
    TempProject project(3);
    SampleProject sample;
    sample.structure = PlainStructure(3);
    sample.WriteTo(project);
    const std::vector<DialogControls> all = AllDialogControls();
    struct Case {
        int dialog;
        const char* enable;
        int ranged;  // edits with a range on the page
    };
    const Case cases[] = {
        {197, "select 1163 3\nselect 1024 1\n", 3},
        {162, "select 1163 3\nselect 1024 1\nclick 1183\nselect 1166 3\nselect 1026 1\nclick 1184\n", 8},
    };
    for (const Case& c : cases) {
        const DialogControls* d = Dialog(all, c.dialog);
        ASSERT_NE(d, nullptr);
        int ranged = 0;
        for (const ControlRow& r : d->rows) {
            double lo = 0, hi = 0;
            if (r.kind.rfind("edit", 0) != 0 || std::sscanf(r.range.c_str(), "%lf to %lf", &lo, &hi) != 2) continue;
            ++ranged;
            const double step = std::max(std::fabs(hi), 1.0) * 1e-3;
            for (double value : {lo - step, hi + step}) {
                SCOPED_TRACE(testing::Message() << c.dialog << ": " << r.id << " = " << value);
                const std::string steps = platform::StrFormat("dialog %d\n%sset %d %.10g\nok\nmessage *\nexpect-focus %d\ncancel\n",
                                                              c.dialog, c.enable, r.id, value, r.id);
                if (c.dialog == 197)
                    RunScript<CTopLoadDlg>(steps);
                else
                    RunScript<CBottomLoadDlg>(steps);
            }
        }
        EXPECT_EQ(ranged, c.ranged) << c.dialog;
    }
}

// The whole numbers the page gives for the mesh divisions and the display
// scale: the first value outside each is refused with the focus on its
// edit. The mesh divisions can be left only with divisions it takes (its
// Cancel checks them too), so a value it takes closes it.
TEST(DialogControls, CountRangesAreTheDialogs) {
    const std::vector<DialogControls> all = AllDialogControls();
    EXPECT_EQ(Row(Dialog(all, 194), 1135)->range, "4 to 13 for one span, 4 to 140 for more; even");
    EXPECT_EQ(Row(Dialog(all, 194), 1061)->range, "5 to 140");
    EXPECT_EQ(Row(Dialog(all, 194), 1137)->range, "8 to 140");
    EXPECT_EQ(Row(Dialog(all, 198), 1021)->range, "10 or more");
    struct Case {
        int spans, id, value, taken;
    };
    for (const Case c : {Case{1, 1135, 3, 6}, Case{1, 1135, 14, 6}, Case{1, 1135, 5, 6}, Case{3, 1135, 141, 6},
                         Case{1, 1061, 4, 6}, Case{1, 1061, 141, 6}, Case{1, 1137, 7, 10}, Case{1, 1137, 141, 10},
                         Case{3, 1062, 7, 10}, Case{3, 1062, 141, 10}}) {
        SCOPED_TRACE(testing::Message() << c.spans << " spans: " << c.id << " = " << c.value);
        TempProject project(c.spans);
        SampleProject sample;
        sample.structure = PlainStructure(c.spans);
        sample.WriteTo(project);
        RunScript<CMeshDivisionDlg>(platform::StrFormat("dialog 194\nset %d %d\nok\nmessage *\nexpect-focus %d\n"
                                                        "set %d %d\nok\n",
                                                        c.id, c.value, c.id, c.id, c.taken),
                                    platform::IDOK);
    }
    RunScript<CScaleDlg>("dialog 198\nset 1021 9\nok\nmessage *\nexpect-focus 1021\ncancel\n");
}

// What a script author looks for: the rebar design's diameters with their
// labels for each span count, the auxiliary marks a section dialog offers,
// the material edits with their ranges, the radio groups.
TEST(DialogControls, RowsNameWhatAScriptNeeds) {
    const std::vector<DialogControls> all = AllDialogControls();
    const ControlRow* corner = Row(Dialog(all, 136), 1075);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->label, "one span: 角隅钢筋直径(N8-N16); two spans: 角隅钢筋直径(N12-N18); "
                             "three and four spans: 角隅钢筋直径(N14-N20)");
    EXPECT_EQ(Row(Dialog(all, 136), 1071)->label, "顶板顶面、底板底面构造筋直径");
    EXPECT_EQ(Row(Dialog(all, 136), 1071)->range, "a size of the diameter list");
    EXPECT_EQ(Row(Dialog(all, 162), 1182)->label, "底板上覆土厚(m)");
    const ControlRow* marks = Row(Dialog(all, 147), 1133);
    ASSERT_NE(marks, nullptr);
    EXPECT_NE(marks->range.find("one span: G22 G23 G24 G25; two spans: G27 G28 G29 G30 G31"), std::string::npos);
    const ControlRow* rail = Row(Dialog(all, 195), 1013);
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(rail->label, "轨底至顶板轴线距离(m)");
    EXPECT_EQ(rail->kind, "edit");
    EXPECT_EQ(rail->range, "0.2 to 30");
    EXPECT_EQ(Row(Dialog(all, 142), 1070)->range, "one button of 1068, 1069, 1070, 1071, 1072");
    EXPECT_EQ(Row(Dialog(all, 205), 1015)->range, "0 to 100000");
    const std::string page = zum::app::DialogControlsPage();
    EXPECT_NE(page.find("| top slab | B3-3 | G23 G24 G25 or G23 G24 |"), std::string::npos);
}
