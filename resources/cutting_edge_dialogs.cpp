/*
 * Builds the cutting-edge dialog 207 and the cantilever-slab calculation dialog 208 as data and
 * registers them. Small helpers append a static and its field as a pair, so the order of the calls
 * is the order of the controls. The bar lists are namespace constants filled during start-up, so
 * the installer must run after static initialization. Ids are separate in each dialog: 1090 is a
 * bar list in 207 but an edit in 208.
 */
#include <string>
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

// The items come by value and are moved into the control, so a call with kBarList works on a copy
// and the shared list stays whole.
ControlTemplate List(int id, std::vector<std::string> items, unsigned style = 0) {
    ControlTemplate c = C(id, ControlKind::DropList, "", style);
    c.items = std::move(items);
    return c;
}

// Bar diameters with the area of one bar in mm²; stirrups also come in 6 to 10.
const std::vector<std::string> kBarList = {"φ12, 113.097", "φ14, 153.938", "φ16, 201.062", "φ18, 254.469",
                                           "φ20, 314.159", "φ22, 380.132", "φ25, 490.874", "φ28, 615.752",
                                           "φ30, 706.858", "φ32, 804.247", "φ34, 907.920", "φ36, 1017.87",
                                           "φ40, 1256.64"};

// Puts three thin bars before the 13 of kBarList, 16 entries in all. The same bar therefore has
// another index in the two lists: φ12 is entry 0 in kBarList but entry 3 here, so an index must be
// read against the list it was chosen from.
std::vector<std::string> StirrupList() {
    std::vector<std::string> list = {"φ6, 28.274", "φ8, 50.265", "φ10, 78.54"};
    list.insert(list.end(), kBarList.begin(), kBarList.end());
    return list;
}

// Appends the label first and the field right behind it; the label has only the shared IDC_STATIC,
// so its place in the list is what links it to the field.
void Row(DialogTemplate& t, const char* label, ControlTemplate field) {
    t.controls.push_back(C(IDC_STATIC, ControlKind::Static, label));
    t.controls.push_back(std::move(field));
}

void Edit(DialogTemplate& t, const char* label, int id) { Row(t, label, C(id, ControlKind::Edit, "")); }

}  // namespace

void InstallCuttingEdgeDialogs() {
    // Starts with no controls and is filled step by step below, since the helpers append to it;
    // the registration has to wait until the last button is in.
    DialogTemplate edge{207, "刃角", {}};
    edge.controls.push_back(C(IDC_STATIC, ControlKind::Static, "长度单位：毫米 mm"));
    // The drawing scale is fixed at 1:50; its list stays hidden.
    edge.controls.push_back(C(IDC_STATIC, ControlKind::Static, "出图比例", platform::CS_HIDDEN));
    edge.controls.push_back(List(1004, {"1:5", "1:10", "1:15", "1:20", "1:25", "1:30", "1:35"}, platform::CS_HIDDEN));

    edge.controls.push_back(C(IDC_STATIC, ControlKind::GroupBox, "主体结构部分"));
    Edit(edge, "主体结构纵筋直径       o1", 1024);
    Edit(edge, "间距       s1", 1025);
    Edit(edge, "到锐角点距离 l8", 1026);
    Edit(edge, "到钝角点距离 l9", 1027);
    Edit(edge, "箱体侧面水平温度筋直径 o9", 1028);
    Edit(edge, "间距 s9", 1029);
    // A check box carries its own text, so it goes in directly instead of through Row.
    edge.controls.push_back(C(1069, ControlKind::CheckBox, "简化(构造界面，建议用户首选)"));
    Edit(edge, "悬臂板加强筋直径      o15", 1030);
    Edit(edge, "加强筋伸进主体长度    l6", 1031);
    Edit(edge, "温度筋直径           o16", 1032);
    Edit(edge, "箍筋直径             o17", 1033);
    Edit(edge, "钢筋间距             s2", 1034);

    edge.controls.push_back(C(IDC_STATIC, ControlKind::GroupBox, "悬臂板"));
    Row(edge, "顶底面纵向分布筋    o90", List(1090, kBarList));
    Edit(edge, "加筋伸进主体锚固长度 l91", 1106);
    Edit(edge, "箍筋间距            s92", 1107);
    edge.controls.push_back(C(IDC_STATIC, ControlKind::Static, "----------------- 刃角端 -------------------"));
    Row(edge, "上缘受拉筋 加筋1 o93", List(1092, kBarList));
    Row(edge, "加筋2 o94", List(1093, kBarList));
    // Six edits share this label and differ only by id and place: each belongs to the bar list or
    // lists just above it. Here 1096 follows both top bar lists, 1092 and 1093, while 1098 belongs
    // to 1094 and 1099 to the stirrups 1095.
    Edit(edge, "需钢筋面积", 1096);
    Row(edge, "下缘受压筋      o95", List(1094, kBarList));
    Edit(edge, "需钢筋面积", 1098);
    Row(edge, "箍  筋          o96", List(1095, StirrupList()));
    Edit(edge, "需钢筋面积", 1099);
    edge.controls.push_back(C(IDC_STATIC, ControlKind::Static, "----------------- 非刃角端 -----------------"));
    // The ids do not follow the kinds of control: 1097 is a list between the area edits 1096 and
    // 1098, so a loop over a range of ids would mix lists and edits.
    Row(edge, "上缘受拉筋 加筋1 o97", List(1097, kBarList));
    Edit(edge, "需钢筋面积", 1102);
    Row(edge, "下缘受压筋       o98", List(1100, kBarList));
    Edit(edge, "需钢筋面积", 1103);
    Row(edge, "箍  筋          o99", List(1101, StirrupList()));
    Edit(edge, "需钢筋面积", 1104);
    edge.controls.push_back(C(1091, ControlKind::Button, "悬 臂 板 配 筋 计 算"));
    edge.controls.push_back(C(1105, ControlKind::Button, "根 据 实 配 钢 筋 检 算"));

    edge.controls.push_back(C(IDC_STATIC, ControlKind::GroupBox, "刃角、补墙、尾墙"));
    Edit(edge, "刃角  顶面水平筋  钢筋直径   o14", 1052);
    Edit(edge, "钢筋间距   s8", 1053);
    Edit(edge, "竖直筋      钢筋直径   o18", 1054);
    Edit(edge, "    钢筋间距   s12", 1055);
    Edit(edge, "刃口筋      钢筋直径   o19", 1056);
    Edit(edge, "    钢筋间距   s13", 1057);
    Edit(edge, "补墙  水平筋   上方钢筋直径  o20", 1058);
    Edit(edge, "对应底板部分钢筋直径 o21", 1059);
    Edit(edge, "竖直筋   钢筋直径      o22", 1060);
    Edit(edge, "尾墙  顶面水平筋   钢筋直径  o23", 1061);
    Edit(edge, "箍筋间距  s17", 1062);
    Edit(edge, "竖直筋       钢筋直径  o26", 1063);
    Edit(edge, "箍筋间距  s20", 1064);
    Edit(edge, "箍筋直径               o27", 1065);

    edge.controls.push_back(C(1, ControlKind::Button, "确   定", platform::CS_DEFAULT));
    edge.controls.push_back(C(2, ControlKind::Button, "取   消"));
    platform::RegisterDialogTemplate(edge);

    // The material constants of the cantilever-slab design; Escape cancels.
    platform::RegisterDialogTemplate(DialogTemplate{
        208,
        "悬 臂 板 钢 筋 计 算",
        {C(IDC_STATIC, ControlKind::Static, "钢弹性模量、混变形模量比n"), C(1090, ControlKind::Edit, ""),
         C(IDC_STATIC, ControlKind::Static, "受拉容许应力[σg]"), C(1089, ControlKind::Edit, ""),
         C(IDC_STATIC, ControlKind::Static, "受压容许应力[σw]"), C(1088, ControlKind::Edit, ""),
         C(1, ControlKind::Button, "计算需要钢筋面积", platform::CS_DEFAULT)},
    });
}

}  // namespace zum::resources
