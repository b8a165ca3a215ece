/*
 * Plans rows for a dialog whose template does not give a size to all its controls. If every
 * control has one, the plan is only marked as placed. Otherwise the bottom buttons are picked out
 * first, then one pass sorts the rest into blocks and rows, which refer to controls by their index
 * in the template.
 */
#include "platform/qt/dialog_layout.h"

#include "platform/message_box.h"

namespace platform::qtui {
namespace {

bool IsField(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::DropList || kind == ControlKind::DropDown ||
           kind == ControlKind::ListBox;
}

bool HasPlace(const ControlTemplate& c) { return c.cx > 0 && c.cy > 0; }

}  // namespace

LayoutPlan PlanDialogLayout(const DialogTemplate& dialog) {
    LayoutPlan plan;
    const std::vector<ControlTemplate>& controls = dialog.controls;
    const int count = static_cast<int>(controls.size());

    plan.placed = count > 0;
    for (const ControlTemplate& c : controls) plan.placed = plan.placed && HasPlace(c);
    if (plan.placed) return plan;

    // The push buttons at the end of the template, and OK and Cancel.
    std::vector<bool> bottom(count, false);
    for (int i = count - 1; i >= 0 && controls[i].kind == ControlKind::Button; --i) bottom[i] = true;
    for (int i = 0; i < count; ++i)
        if (controls[i].kind == ControlKind::Button && (controls[i].id == IDOK || controls[i].id == IDCANCEL))
            bottom[i] = true;
    for (int i = 0; i < count; ++i)
        if (bottom[i]) plan.bottomButtons.push_back(i);

    plan.blocks.push_back(LayoutBlock{});
    // Static, Edit, Button, Button, ListBox, OK gives a field row with label 0 and control 1, a
    // button row of 2 and 3, a field row of 4, and 5 at the bottom.
    for (int i = 0; i < count; ++i) {
        if (bottom[i]) continue;
        const ControlTemplate& c = controls[i];
        // Fetched anew on every turn, as adding a block can move the others in memory.
        std::vector<LayoutRow>& rows = plan.blocks.back().rows;
        if (c.kind == ControlKind::GroupBox) {
            // Controls after a group box belong to its block until the next group box.
            plan.blocks.push_back(LayoutBlock{i, {}});
            continue;
        }
        LayoutRow row;
        if (c.kind == ControlKind::Static && i + 1 < count && !bottom[i + 1] && IsField(controls[i + 1].kind)) {
            row.kind = LayoutRow::Kind::Field;
            row.label = i;
            // Steps over the field, which is now used up by its label.
            row.controls = {++i};
        } else if (IsField(c.kind)) {
            row.kind = LayoutRow::Kind::Field;
            row.controls = {i};
        } else if (c.kind == ControlKind::Button) {
            if (!rows.empty() && rows.back().kind == LayoutRow::Kind::Buttons) {
                rows.back().controls.push_back(i);
                continue;
            }
            row.kind = LayoutRow::Kind::Buttons;
            row.controls = {i};
        } else {
            row.controls = {i};
        }
        rows.push_back(row);
    }
    // Nothing outside the groups: drop the empty first block.
    if (plan.blocks.size() > 1 && plan.blocks.front().rows.empty()) plan.blocks.erase(plan.blocks.begin());
    return plan;
}

}  // namespace platform::qtui
