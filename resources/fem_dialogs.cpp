#include <string>

#include "platform/dialog_template.h"
#include "platform/format.h"
#include "resources/resources.h"

namespace zum::resources {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::IDC_STATIC;

namespace {
ControlTemplate C(int id, ControlKind kind, const std::string& text, unsigned style = 0) {
    ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.text = text;
    c.style = style;
    return c;
}

// A page of the control-section editor: the sketch, a hint on how the
// positions count, and one labelled drop-down list per section.
DialogTemplate ControlSectionPage(int id, const char* caption, const char* hint, int firstCombo, int count) {
    DialogTemplate page{id, caption, {C(1063, ControlKind::Picture, ""), C(IDC_STATIC, ControlKind::Static, hint)}};
    for (int i = 0; i < count; ++i) {
        page.controls.push_back(C(IDC_STATIC, ControlKind::Static, platform::StrFormat("%d-%d", i + 1, i + 1)));
        page.controls.push_back(C(firstCombo + i, ControlKind::DropList, ""));
    }
    return page;
}
}  // namespace

void InstallFemDialogs() {
    // Mesh divisions: Cancel is hidden, Escape still reaches it.
    platform::RegisterDialogTemplate(DialogTemplate{
        194,
        "分块数据",
        {C(IDC_STATIC, ControlKind::Static, "沿宽度方向分块数（偶数）"), C(1135, ControlKind::Edit, ""),
         C(IDC_STATIC, ControlKind::Static, "沿竖墙方向分块数（奇、偶均可）"), C(1061, ControlKind::Edit, ""),
         C(IDC_STATIC, ControlKind::Static, "边跨沿跨度方向分块数（最好为偶数）"), C(1137, ControlKind::Edit, ""),
         C(IDC_STATIC, ControlKind::Static, "中跨沿跨度方向分块数（偶数）"), C(1062, ControlKind::Edit, ""),
         C(1, ControlKind::Button, "确定", platform::CS_DEFAULT), C(2, ControlKind::Button, "取消", platform::CS_HIDDEN)},
    });

    // The view's display scale.
    platform::RegisterDialogTemplate(DialogTemplate{
        198,
        "图形显示比例",
        {C(IDC_STATIC, ControlKind::Static, "显示比例"), C(1021, ControlKind::Edit, ""),
         C(1, ControlKind::Button, "确定", platform::CS_DEFAULT)},
    });

    const char* slabHint = "截面位置序号为从顶板左端至顶板右端的划分单元排数顺序号";
    platform::RegisterDialogTemplate(ControlSectionPage(200, "顶板", slabHint, 1200, 12));
    platform::RegisterDialogTemplate(ControlSectionPage(201, "底板", slabHint, 1260, 8));
    platform::RegisterDialogTemplate(
        ControlSectionPage(202, "墙", "截面位置序号为从竖墙顶端至底端的划分单元排数顺序号", 1306, 3));
    platform::RegisterString(113, "钢筋截面面积");

    // Sketches of the frame with its numbered control sections for one (136),
    // two (135), three (137) and four (153) spans; pictures and sizes are ours.
    for (int bitmap : {135, 136, 137, 153}) platform::RegisterBitmap(bitmap, 440, 210);
}

}  // namespace zum::resources
