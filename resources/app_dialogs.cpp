/*
 * Describes four small dialogs as plain data and registers each under its dialog number. A
 * template fixes the ids, kinds, texts and starting styles of its controls and holds no behaviour.
 * Control ids need to be unique only within one template, and 1 and 2 are the customary OK and
 * Cancel ids of Windows dialogs.
 */
#include "platform/dialog_template.h"
#include "resources/control_builders.h"
#include "resources/resources.h"

namespace zum::resources {

using platform::ControlKind;
using platform::DialogTemplate;
using platform::IDC_STATIC;

// In the span set-up only radio button 1068 carries CS_GROUP, so 1069 to 1072 must stay directly
// behind it to belong to the same group.
void InstallAppDialogs() {
    // About box.
    platform::RegisterDialogTemplate(DialogTemplate{
        100,
        "关于地道桥系统",
        {Picture(IDC_STATIC, 159), C(IDC_STATIC, ControlKind::Static, "铁路ZumCAD系统 ZUM V5.5 版"),
         C(1, ControlKind::Button, "确定", platform::CS_DEFAULT | platform::CS_GROUP)},
    });

    // Span set-up: no Cancel button.
    platform::RegisterDialogTemplate(DialogTemplate{
        142,
        "孔跨设置",
        {C(1157, ControlKind::Static, "修改孔跨数可能会引起某些数据丢失！"),
         C(1068, ControlKind::RadioButton, "单跨", platform::CS_GROUP), C(1069, ControlKind::RadioButton, "双跨等跨"),
         C(1070, ControlKind::RadioButton, "三跨"), C(1071, ControlKind::RadioButton, "四跨"),
         C(1072, ControlKind::RadioButton, "双跨不等跨"), C(1, ControlKind::Button, "确定", platform::CS_DEFAULT)},
    });

    // Progress of the analysis: a borderless pop-up without caption.
    DialogTemplate progress{199,
                            "",
                            {C(1013, ControlKind::ProgressBar, ""), C(1015, ControlKind::Static, "文件名"),
                             C(2, ControlKind::Button, "")},
                            platform::DS_NOCAPTION};
    // The size is set by name after the braces, which is why this template needs a variable; it
    // must be complete before the registration.
    progress.cx = 238;
    progress.cy = 39;
    platform::RegisterDialogTemplate(progress);

    // Path settings: the AutoCAD program.
    platform::RegisterDialogTemplate(DialogTemplate{
        192,
        "路径设置",
        {C(IDC_STATIC, ControlKind::Static, "AutoCAD路径："), C(1148, ControlKind::Edit, ""),
         C(1030, ControlKind::Button, "浏览..."), C(1, ControlKind::Button, "确定", platform::CS_DEFAULT)},
    });
}

}  // namespace zum::resources
