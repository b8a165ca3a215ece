/*
 * Registers dialog 161, where edit field 1173 follows a label ending in "1:", so the user enters
 * just the second number of the scale; buttons 1 and 2 carry the usual OK and Cancel ids.
 */
#include "platform/dialog_template.h"
#include "resources/control_builders.h"
#include "resources/resources.h"

namespace zum::resources {

using platform::ControlKind;
using platform::DialogTemplate;
using platform::IDC_STATIC;

void InstallRebarDrawingDialogs() {
    // The scale of the reinforcement drawing.
    platform::RegisterDialogTemplate(DialogTemplate{
        161,
        "绘图",
        {C(IDC_STATIC, ControlKind::Static, "框架结构配筋图图幅为："), C(IDC_STATIC, ControlKind::Static, "比例为： 1:"),
         C(1173, ControlKind::Edit, ""), C(1, ControlKind::Button, "OK", platform::CS_DEFAULT),
         C(2, ControlKind::Button, "Cancel")},
    });
}

}  // namespace zum::resources
