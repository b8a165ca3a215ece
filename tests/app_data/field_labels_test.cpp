// The readers name a refused value as the dialog where it is typed names
// it: the labels are read here from the dialog resources themselves.
#include "core/field_labels.h"
#include "core/site_works_files.h"

#include <gtest/gtest.h>

#include <string>

#include "core/number_file.h"
#include "core/struct_data_ranges.h"
#include "platform/dialog_template.h"

namespace {

bool DialogHasControl(int dialogId, int controlId) {
    const platform::DialogTemplate* t = platform::FindDialogTemplate(dialogId);
    if (!t) return false;
    for (const platform::ControlTemplate& c : t->controls)
        if (c.id == controlId) return true;
    return false;
}

const BridgeType kTypes[] = {BridgeType::OneSpan, BridgeType::TwoSpans, BridgeType::ThreeSpans,
                             BridgeType::FourSpans, BridgeType::TwoUnequalSpans};

}  // namespace

// Each field of ".pjs" a type's dimension dialog shows is named by that
// dialog's label; a field the dialog does not show (L1 of three and four
// spans, derived) keeps its symbol. Every edit of the dialog that takes a
// field of the file is one of them.
TEST(FieldLabels, StructureFieldsByTheirDimensionDialog) {
    for (const BridgeType type : kTypes) {
        const int dialog = DimensionDialogId(type);
        SCOPED_TRACE(dialog);
        ASSERT_NE(platform::FindDialogTemplate(dialog), nullptr);
        int shown = 0;
        for (const StructField& f : kStructFields) {
            SCOPED_TRACE(f.symbol);
            if (!TypeHasField(type, f.field)) continue;
            const int control = StructFieldControlId(f.field);
            ASSERT_NE(control, 0);
            if (DialogHasControl(dialog, control)) {
                EXPECT_EQ(StructFieldLabel(type, f.field), platform::ControlLabel(dialog, control));
                ++shown;
            } else {
                EXPECT_STREQ(StructFieldLabel(type, f.field), f.symbol);
            }
        }
        // The dialog's edits of the file's fields, less the two-unequal
        // dialog's derived right span that the type still shows.
        int edits = 0;
        for (const platform::ControlTemplate& c : platform::FindDialogTemplate(dialog)->controls)
            for (const StructField& f : kStructFields)
                if (c.kind == platform::ControlKind::Edit && c.id == StructFieldControlId(f.field)) ++edits;
        EXPECT_EQ(shown, edits);
    }
    // Three and four spans derive L1 from L and L2: no dialog shows it.
    EXPECT_STREQ(StructFieldLabel(BridgeType::ThreeSpans, &StructDataRecord::L1), "L1");
    EXPECT_STREQ(StructFieldLabel(BridgeType::FourSpans, &StructDataRecord::L1), "L1");
}

// The refusal of a ".pjs" value keeps file, line, value and bounds and
// names the field by its label: the four-span dialog names the middle
// walls apart, the two-unequal dialog the slabs without "框架".
TEST(FieldLabels, StructureMessageNamesTheLabel) {
    struct Case {
        BridgeType type;
        double StructDataRecord::*field;
        int control;
    };
    const Case cases[] = {{BridgeType::OneSpan, &StructDataRecord::D1, 1275},
                          {BridgeType::FourSpans, &StructDataRecord::H2, 1329},
                          {BridgeType::TwoUnequalSpans, &StructDataRecord::D1, 1275}};
    for (const Case& c : cases) {
        const int dialog = DimensionDialogId(c.type);
        SCOPED_TRACE(dialog);
        StructRangeBreak broken;
        for (const StructField& f : kStructFields)
            if (f.field == c.field) broken.field = &f;
        broken.value = 50;
        broken.range = broken.field->range;
        const std::string message = StructRangeMessage("/p/a.pjs", c.type, broken);
        const std::string label = platform::ControlLabel(dialog, c.control);
        EXPECT_NE(message.find("第" + std::to_string(StructFieldPosition(c.type, c.field)) + "个数 50 超出" + label +
                               "的范围：100 至 3000"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("a.pjs"), std::string::npos);
    }
}

// The top-load file's values the load dialog shows, by their labels there.
TEST(FieldLabels, TopLoadFieldsByTheLoadDialog) {
    ASSERT_NE(platform::FindDialogTemplate(kTopLoadDialogId), nullptr);
    for (const TopLoadFieldLabel& f : kTopLoadFieldLabels) {
        SCOPED_TRACE(f.position);
        EXPECT_TRUE(DialogHasControl(kTopLoadDialogId, f.controlId));
        EXPECT_EQ(f.label, platform::ControlLabel(kTopLoadDialogId, f.controlId));
        EXPECT_STREQ(TopLoadLabel(f.position), f.label);
    }
    // The live-load factor the dialog computes is shown nowhere.
    EXPECT_EQ(TopLoadLabel(6), nullptr);
}

// The site-works files' values by the labels of their dialogs; a value
// without a label has a hidden control or a choice of radio buttons. Each
// value's control is of the kind its row says, and the rows keep their file
// order: line by line, positions from 1 without a gap.
template <typename Record>
void CheckSiteWorksFields(const SiteWorksFields<Record>& fields) {
    SCOPED_TRACE(fields.name);
    const platform::DialogTemplate* dialog = platform::FindDialogTemplate(fields.dialogId);
    ASSERT_NE(dialog, nullptr);
    int line = 1, position = 0;
    for (const SiteWorksField<Record>& f : fields) {
        SCOPED_TRACE(f.symbol);
        if (f.line != line) {
            EXPECT_EQ(f.line, line + 1);
            line = f.line;
            position = 0;
        }
        EXPECT_EQ(f.position, ++position);
        EXPECT_TRUE((f.integer == nullptr) != (f.real == nullptr));
        EXPECT_EQ(fields.Of(f.symbol), &f);
        const platform::ControlTemplate* control = nullptr;
        for (const platform::ControlTemplate& c : dialog->controls)
            if (c.id == f.controlId) control = &c;
        ASSERT_NE(control, nullptr);
        if (f.label)
            EXPECT_EQ(f.label, platform::ControlLabel(fields.dialogId, f.controlId));
        else
            EXPECT_TRUE((control->style & platform::CS_HIDDEN) || control->kind == platform::ControlKind::RadioButton);
        switch (f.control) {
            case SiteWorksControl::Edit: EXPECT_EQ(control->kind, platform::ControlKind::Edit); break;
            case SiteWorksControl::Check: EXPECT_EQ(control->kind, platform::ControlKind::CheckBox); break;
            case SiteWorksControl::Radio: EXPECT_EQ(control->kind, platform::ControlKind::RadioButton); break;
            case SiteWorksControl::List:
                EXPECT_TRUE(control->kind == platform::ControlKind::DropList ||
                            control->kind == platform::ControlKind::DropDown);
                EXPECT_TRUE(f.integer != nullptr);
                break;
        }
        // A dialog starts from a value its file's reader takes (a box
        // member derived from the structure data starts from none).
        EXPECT_TRUE(f.range.Holds(f.initial) || f.initial == 0) << f.initial;
    }
}

TEST(FieldLabels, SiteWorksFieldsByTheirDialogs) {
    CheckSiteWorksFields(kGeneralDrawingFields);
    CheckSiteWorksFields(kCuttingEdgeFields);
    CheckSiteWorksFields(kPitFields);
}
