#include "platform/qt/dialog_layout.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::qtui::LayoutPlan;
using platform::qtui::LayoutRow;

// A template from a list of kinds: S static, E edit, L drop list, D combo,
// X list box, C check box, R radio, G group box, P picture, B push button,
// OK and CANCEL the buttons 1 and 2.
DialogTemplate Template(const std::string& kinds) {
    DialogTemplate t;
    std::istringstream in(kinds);
    std::string k;
    int id = 1000;
    while (in >> k) {
        ControlTemplate c;
        c.id = ++id;
        if (k == "S") c.kind = ControlKind::Static;
        if (k == "E") c.kind = ControlKind::Edit;
        if (k == "L") c.kind = ControlKind::DropList;
        if (k == "D") c.kind = ControlKind::DropDown;
        if (k == "X") c.kind = ControlKind::ListBox;
        if (k == "C") c.kind = ControlKind::CheckBox;
        if (k == "R") c.kind = ControlKind::RadioButton;
        if (k == "G") c.kind = ControlKind::GroupBox;
        if (k == "P") c.kind = ControlKind::Picture;
        if (k == "B" || k == "OK" || k == "CANCEL") c.kind = ControlKind::Button;
        if (k == "OK") c.id = 1;
        if (k == "CANCEL") c.id = 2;
        t.controls.push_back(c);
    }
    return t;
}

// The plan as text: blocks split by " / ", a group block starting "g<i>:",
// rows "F<label>,<field>", "S<i>", "B<i>,<j>", then "| " and the bottom row.
std::string Describe(const LayoutPlan& plan) {
    std::ostringstream out;
    for (size_t b = 0; b < plan.blocks.size(); ++b) {
        if (b) out << " / ";
        if (plan.blocks[b].groupBox >= 0) out << "g" << plan.blocks[b].groupBox << ":";
        for (const LayoutRow& row : plan.blocks[b].rows) {
            out << " ";
            if (row.kind == LayoutRow::Kind::Field) out << "F" << row.label << "," << row.controls[0];
            if (row.kind == LayoutRow::Kind::Single) out << "S" << row.controls[0];
            if (row.kind == LayoutRow::Kind::Buttons) {
                out << "B";
                for (size_t i = 0; i < row.controls.size(); ++i) out << (i ? "," : "") << row.controls[i];
            }
        }
    }
    out << " |";
    for (int i : plan.bottomButtons) out << " " << i;
    return out.str();
}

TEST(DialogLayout, RowsFollowTheTemplateOrder) {
    struct Case {
        const char* kinds;
        const char* plan;
    };
    const Case cases[] = {
        // A label beside each field; a field without a label stands alone.
        {"S E S L S D S X OK CANCEL", " F0,1 F2,3 F4,5 F6,7 | 8 9"},
        {"E S", " F-1,0 S1 |"},
        // A static before a check box or a button is a line of text.
        {"S C S B", " S0 S1 S2 | 3"},
        // Group boxes hold what follows them; the controls before stay outside.
        {"S E G S E S E G R R OK", " F0,1 / g2: F3,4 F5,6 / g7: S8 S9 | 10"},
        {"G S E G S E", "g0: F1,2 / g3: F4,5 |"},
        // Buttons inside the dialog share a row; those ending it go below,
        // and OK goes below wherever it stands.
        {"OK S E B B S E B CANCEL", " F1,2 B3,4 F5,6 | 0 7 8"},
        // The progress dialog: bar, text and the small cancel button.
        {"P S CANCEL", " S0 S1 | 2"},
        {"", " |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        EXPECT_EQ(Describe(platform::qtui::PlanDialogLayout(Template(c.kinds))), c.plan);
    }
}

// With a place for every control the template is followed as it is; one
// control without a size sends the whole dialog to the automatic layout.
TEST(DialogLayout, PlacedTemplatesKeepTheirPlaces) {
    DialogTemplate t = Template("S E OK");
    for (ControlTemplate& c : t.controls) c.cx = c.cy = 10;
    EXPECT_TRUE(platform::qtui::PlanDialogLayout(t).placed);
    t.controls[1].cy = 0;
    EXPECT_FALSE(platform::qtui::PlanDialogLayout(t).placed);
}

}  // namespace
