// Dialogs of the site works: the gravity retaining wall (209), the working
// pit data (138) and its back-pile estimate (143), with the size of the
// retaining wall's sketch.
#include <vector>

#include "platform/dialog_template.h"
#include "resources/control_builders.h"
#include "resources/resources.h"

namespace zum::resources {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::IDC_STATIC;

namespace {

// Labels share IDC_STATIC, so none of them can be told apart by its id.
ControlTemplate Label(const char* text) { return C(IDC_STATIC, ControlKind::Static, text); }
ControlTemplate Edit(int id, unsigned style = 0) { return C(id, ControlKind::Edit, "", style); }
// The list is built empty and then given its choices, taken by value so that they can be moved in.
ControlTemplate List(int id, ControlKind kind, std::vector<std::string> items) {
    ControlTemplate c = C(id, kind, "");
    c.items = std::move(items);
    return c;
}

// The wall's inputs and results; the sketch 132 defines their symbols.
void RegisterRetainingWallDialog() {
    std::vector<ControlTemplate> controls = {C(IDC_STATIC, ControlKind::GroupBox, ""), Picture(IDC_STATIC, 132),
                                             C(1034, ControlKind::Button, "设 计 计 算 -->")};
    struct Row {
        const char* label;
        int id;
    };
    // Two labels carry the letter a: 1037 is the slope angle of the wall's back, drawn as α in the
    // sketch, and 1025 the height from the wall's top to the formation, drawn as a.
    const Row rows[] = {{"墙背斜角a", 1037},
                        {"墙顶面宽w", 1038},
                        {"挡墙前襟边宽w1", 1013},
                        {"墙身高度hq", 1022},
                        {"基础高度hz", 1023},
                        {"填土容重v", 1024},
                        {"荷载换算土柱分布宽lo", 1018},
                        {"地基类型", 1016},
                        {"路基面至挡墙顶高a", 1025},
                        {"墙后路基边坡比1：", 1072},
                        {"线路中心至路肩距s", 1032},
                        {"填料内摩擦角", 1031},
                        {"土与墙壁间的内摩擦角", 1030},
                        {"基底.地层间摩擦系数f", 1029},
                        {"地基容许承载力", 1028},
                        {"挡墙材料容许压应力", 1027},
                        {"挡墙材料容许弯拉应力", 1026}};
    // Each label goes in directly before its control, so the order of the rows is the order in the
    // dialog.
    for (const Row& row : rows) {
        controls.push_back(Label(row.label));
        // The two lists are picked out by id, so changing 1018 or 1016 in the table without
        // changing it here would turn that list into a plain edit field. The widths carry their
        // unit: an entry reads "3.6 m", not a bare number.
        if (row.id == 1018)
            controls.push_back(List(1018, ControlKind::DropDown,
                                    {"3.6 m", "3.5 m", "3.4 m", "3.3 m", "3.2 m", "3.1 m", "3.0 m"}));
        else if (row.id == 1016)
            controls.push_back(List(1016, ControlKind::DropDown, {"土质地基", "石质地基"}));
        else
            controls.push_back(Edit(row.id));
    }
    // Stands after the rows and has no label of its own; unlike the other fields it takes several
    // lines and scrolls.
    controls.push_back(Edit(1035, platform::CS_MULTILINE | platform::CS_VSCROLL));
    controls.push_back(Label("注：长度单位（m）；角度单位（度）；应力单位（kPa）"));
    DialogTemplate dialog{209, "重力挡墙设计计算", controls};
    // The size is set after construction because the initialiser gives just id, title and
    // controls.
    dialog.cx = 486;
    dialog.cy = 245;
    platform::RegisterDialogTemplate(dialog);
    // The number must match the Picture control above and the drawing registered for 132. At 300
    // by 300 the sketch's margins leave 218 by 180 pixels for 7.3 by 6.5 metres, so the height
    // decides the scale, about 27.7 pixels per metre.
    platform::RegisterBitmap(132, 300, 300);
}

// Button 1114 is for estimating y1 and y2, the pile lengths above and below the base slab that
// fields 1076 and 1077 hold; dialog 143 has the inputs for that calculation.
void RegisterPitDataDialog() {
    platform::RegisterDialogTemplate(DialogTemplate{
        138,
        "工作坑相关数据",
        {Label("长度单位：米 m"), Label("后背梁类型    t1"),
         List(1084, ControlKind::DropList, {"①  1.4*0.7；", "②  2.0*1.2；"}), Label("后背桩类型  t2"),
         List(1087, ControlKind::DropList, {"①  钢轨桩；", "②  工字钢；"}), Label("轨底至箱顶高h1"), Edit(1172),
         Label("最大顶力估算  f"), Edit(1082), Label("坑顶至路基坡角距离 b1"), Edit(1078),
         Label("尾墙边缘至路肩边缘距离  b2"), Edit(1079), Label("路基边坡比  m1"), Edit(1080),
         Label("基坑边坡比  m2"), Edit(1081), Label("后背桩底板以上长 y1"), Edit(1076),
         Label("后背桩底板以下长 y2"), Edit(1077), C(1114, ControlKind::Button, "估算桩底板以上长 y1、以下长 y2"),
         C(1, ControlKind::Button, "确   定", platform::CS_DEFAULT), C(2, ControlKind::Button, "取   消")},
    });
}

// Its one button has the OK id, 1, but reads "calculate". The allowable stress is in MPa here,
// while the retaining wall dialog takes its stresses in kPa, a factor of 1000.
void RegisterPitBeamDialog() {
    platform::RegisterDialogTemplate(DialogTemplate{
        143,
        "计算 y1 y2",
        {Label("坑深h(m)"), Edit(1099), Label("容重r值(KN/m3)"), Edit(1108), Label("填料内摩擦角θ(度)"), Edit(1109),
         Label("工字钢翼缘宽b(m)"), Edit(1110), Label("工字钢容许应力[σ](Mpa)"), Edit(1111),
         Label("工字钢弹性模量"), Edit(1096), Label("每米顶力(KN)"), Edit(1097), Label("拉杆允许拉力f(KN)"),
         Edit(1098), C(1, ControlKind::Button, "计算", platform::CS_DEFAULT)},
    });
}

}  // namespace

// A further dialog of this area needs its own function above and a call here; InstallResources
// stays unchanged.
void InstallSiteWorksDialogs() {
    RegisterRetainingWallDialog();
    RegisterPitDataDialog();
    RegisterPitBeamDialog();
}

}  // namespace zum::resources
