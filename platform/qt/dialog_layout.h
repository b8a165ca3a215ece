#pragma once
// Where the controls of a dialog template go in a window.
//
// A template whose every control has a position and size is placed as
// given (dialog units). Otherwise the controls are laid out from their
// order in the template:
// - a static text followed by an edit, combo box or list box is one row,
//   the label beside the field;
// - a group box holds the controls that follow it up to the next group box
//   (controls outside every group come before the first group box);
// - consecutive push buttons inside the dialog share a row;
// - buttons OK (1) and Cancel (2), and the push buttons that end the
//   template, form the button row at the bottom;
// - every other control is a row of its own.
#include <vector>

#include "platform/dialog_template.h"

namespace platform::qtui {

struct LayoutRow {
    enum class Kind { Field, Single, Buttons };
    Kind kind = Kind::Single;
    int label = -1;               // Field rows: index of the label, -1 none
    std::vector<int> controls;    // indices into the template's controls
};

struct LayoutBlock {
    int groupBox = -1;            // index of the group box; -1 outside groups
    std::vector<LayoutRow> rows;
};

struct LayoutPlan {
    bool placed = false;          // every control has a position and size
    std::vector<LayoutBlock> blocks;
    std::vector<int> bottomButtons;
};

LayoutPlan PlanDialogLayout(const DialogTemplate& dialog);

}  // namespace platform::qtui
