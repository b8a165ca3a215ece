// Dialog 205 "概图" of the general-drawing data, laid out in dialog units
// as the original resource placed it: the data of a jacked box top left,
// the overall data top right, the box below left, the retaining walls below
// right. The box members are derived from the structure data and disabled;
// the wing-wall height h9, its base width w6 and the tail wall w11 are derived
// by the drawing and hidden, as is the scale list (the drawing is 1:100).
#include <string>

#include "platform/dialog_template.h"
#include "resources/control_builders.h"
#include "resources/resources.h"

namespace zum::resources {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::IDC_STATIC;

namespace {

// Adds the rectangle to a control that a builder has already filled in. The control comes in by
// value and is returned, so calls nest inside the dialog's initializer list. Positions count from
// the dialog's corner, with y growing downwards.
ControlTemplate Place(ControlTemplate c, int x, int y, int cx, int cy) {
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    return c;
}
// Fixed at 8 units high, one line of text. Labels share IDC_STATIC, so a label cannot be found by
// its id; one that must change at run time needs an id of its own.
ControlTemplate Label(const char* text, int x, int y, int cx, unsigned style = 0) {
    return Place(C(IDC_STATIC, ControlKind::Static, text, style), x, y, cx, 8);
}
// Starts with empty text, so the values must be put in by whoever opens the dialog. The style is
// left at 0 for a plain editable field.
ControlTemplate Edit(int id, int x, int y, int cx, int cy, unsigned style = 0) {
    return Place(C(id, ControlKind::Edit, "", style), x, y, cx, cy);
}
// The first button of each choice passes CS_GROUP and its partner leaves it out, which makes the
// pair exclusive: 1003 starts the left/right choice, 1070 the slope/length choice. A button added
// to a choice goes directly after its partner, without the style.
ControlTemplate Radio(int id, const char* text, int x, int y, int cx, int cy, unsigned style = 0) {
    return Place(C(id, ControlKind::RadioButton, text, style), x, y, cx, cy);
}
// Draws a captioned frame but owns nothing. The fields inside keep dialog coordinates, so moving a
// frame means moving its fields too: the first frame starts at 7, 15 and its first label at 20,
// 31.
ControlTemplate Group(const char* text, int x, int y, int cx, int cy) {
    return Place(C(IDC_STATIC, ControlKind::GroupBox, text), x, y, cx, cy);
}

}  // namespace

// Builds the whole template in memory and registers it as the last step.
void InstallGeneralDrawingDialogs() {
    // Built apart from the other controls because it carries a list of choices, which Place and
    // the control builder do not take.
    ControlTemplate scaleList = Place(C(1168, ControlKind::DropDown, "", platform::CS_HIDDEN | platform::CS_VSCROLL),
                                      168, 0, 48, 116);
    // The choices must be filled in before the dialog below is built, since the initializer list
    // copies the control as it stands at that moment.
    scaleList.items = {"1:5", "1:10", "1:15", "1:20", "1:25", "1:30", "1:35"};

    // The ids link these fields to the code that fills and reads them, and they hold within one
    // dialog: 1021 is d2 here but the display scale in dialog 198. The hidden h9 and w6 fields
    // share space with visible ones. The h9 field covers y 215 to 227, while l4 ends at 220 and p
    // starts at 225, so showing it means moving its neighbours. The m and l4 fields stand on the
    // rows of radio buttons 1070 and 1071, which choose between them.
    DialogTemplate dialog{205, "概图", {
        Place(C(1000, ControlKind::CheckBox, " 顶进法施工 f1"), 11, 2, 69, 10),
        Label("出图比例", 159, 0, 31, platform::CS_HIDDEN),
        scaleList,
        Group("顶进法施工增加数据", 7, 15, 200, 145),
        Group("总体", 210, 14, 208, 146),
        Group("箱体", 7, 161, 200, 205),
        Group("挡墙", 210, 161, 208, 205),
        // 顶进法施工增加数据
        Label("悬臂板  刃角端    宽      w9", 20, 31, 109),
        Edit(1042, 137, 26, 55, 12),   // w9
        Label("悬臂板  刃角端    端部厚  d6", 20, 44, 108),
        Edit(1043, 137, 41, 55, 12),   // d6
        Label("悬臂板  刃角端    跟部厚  d7", 20, 58, 108),
        Edit(1044, 137, 55, 55, 12),   // d7
        Label("悬臂板  非刃角端  宽     w10", 20, 73, 108),
        Edit(1045, 137, 70, 55, 12),   // w10
        Label("悬臂板  非刃角端  端部厚  d8", 20, 87, 107),
        Edit(1046, 137, 85, 55, 12),   // d8
        Label("悬臂板  非刃角端  跟部厚  d9", 20, 102, 107),
        Edit(1047, 137, 98, 55, 12),   // d9
        Label("刃角侧别             f2", 22, 114, 91),
        Radio(1003, "左", 138, 113, 23, 10, platform::CS_GROUP),
        Radio(1051, "右", 169, 113, 23, 10),
        Label("尾墙宽度    刃角端       w11", 20, 127, 109, platform::CS_HIDDEN),
        Edit(1049, 137, 124, 55, 12, platform::CS_HIDDEN),   // w11
        Label("尾墙宽度    非刃角端     w12", 20, 141, 108),
        Edit(1050, 137, 138, 55, 12),   // w12
        Label("尾墙宽度    左       w11", 113, 127, 94, platform::CS_HIDDEN),
        Label("右       w12", 158, 141, 48, platform::CS_HIDDEN),
        // 总体
        Label("角度                       a1", 217, 30, 116),
        Edit(1167, 355, 27, 55, 14, platform::CS_DISABLED),   // a1
        Label("原地面高程                  h1", 217, 46, 118),
        Edit(1166, 355, 43, 55, 14),   // h1
        Label("轨底高 左侧外线             h2", 217, 62, 117),
        Edit(1165, 355, 59, 55, 14),   // h2
        Label("轨底高 右侧外线             h3", 217, 79, 117),
        Edit(1164, 355, 75, 55, 14),   // h3
        Label("右侧轨底至箱顶距离          d1", 217, 94, 116),
        Edit(1012, 355, 91, 55, 14, platform::CS_DISABLED),   // d1
        Label("宽度 刃角端外线中心至路肩边缘  w1", 217, 110, 125),
        Edit(1170, 355, 109, 55, 14),   // w1
        Label("宽度 非刃角端外线中心至路肩边缘  w2", 217, 126, 132),
        Edit(1014, 355, 123, 55, 14),   // w2
        Label("宽度 左右侧外线中心距       w3", 217, 143, 115),
        Edit(1015, 355, 139, 55, 14),   // w3
        // 箱体
        Label("孔数                   n1", 28, 173, 100),
        Edit(1016, 137, 171, 55, 12, platform::CS_DISABLED),   // n1
        Label("跨径   边跨            l1", 28, 187, 99),
        Edit(1018, 137, 184, 55, 12, platform::CS_DISABLED),   // l1
        Label("跨径   中跨            l2", 28, 201, 99),
        Edit(1019, 137, 198, 55, 12, platform::CS_DISABLED),   // l2
        Label("净高                   h4", 28, 214, 100),
        Edit(1020, 137, 212, 55, 12, platform::CS_DISABLED),   // h4
        Label("板厚   顶板            d2", 28, 229, 99),
        Edit(1021, 137, 226, 55, 12, platform::CS_DISABLED),   // d2
        Label("板厚   底板            d3", 28, 242, 99),
        Edit(1022, 137, 240, 55, 12, platform::CS_DISABLED),   // d3
        Label("墙厚   边墙            d4", 28, 256, 99),
        Edit(1023, 137, 254, 55, 12, platform::CS_DISABLED),   // d4
        Label("墙厚   中墙            d5", 28, 270, 99),
        Edit(1024, 137, 268, 55, 12, platform::CS_DISABLED),   // d5
        Label("加腋 顶板 边跨 高度     h5", 28, 284, 100),
        Edit(1025, 137, 282, 55, 12, platform::CS_DISABLED),   // h5
        Label("顶板 边跨 斜坡比例  m1", 46, 297, 84),
        Edit(1026, 137, 295, 55, 12, platform::CS_DISABLED),   // m1
        Label("顶板 中跨 高度      h6", 46, 311, 86),
        Edit(1027, 137, 309, 55, 12, platform::CS_DISABLED),   // h6
        Label("顶板 中跨 斜坡比例  m2", 46, 324, 84),
        Edit(1028, 137, 322, 55, 12, platform::CS_DISABLED),   // m2
        Label("底板 高度          h7", 47, 337, 83),
        Edit(1029, 137, 335, 55, 12, platform::CS_DISABLED),   // h7
        Label("底板 平台宽        w4", 47, 351, 82),
        Edit(1030, 137, 349, 55, 12, platform::CS_DISABLED),   // w4
        // 挡墙
        Label("挡墙顶面宽度      w5", 244, 178, 78),
        Edit(1035, 355, 174, 55, 12),   // w5
        Radio(1070, "翼墙顶面坡度  1：m", 244, 193, 84, 10, platform::CS_GROUP),
        Radio(1071, "翼墙长度       l4", 244, 210, 82, 10),
        Edit(1171, 355, 191, 55, 12),   // m
        Edit(1033, 355, 208, 55, 12),   // l4
        Label("翼墙  h9", 355, 218, 32, platform::CS_HIDDEN),
        Edit(1040, 355, 215, 55, 12, platform::CS_HIDDEN),   // h9
        Label("墙背高宽比        1:p", 244, 229, 82),
        Edit(1073, 355, 225, 55, 12),   // p
        Label("底宽  w6", 355, 237, 32, platform::CS_HIDDEN),
        Edit(1036, 355, 234, 55, 12, platform::CS_HIDDEN),   // w6
        Label("外撇角            a2", 244, 246, 79),
        Edit(1031, 355, 242, 55, 12),   // a2
        Label("前墙长度         l3", 244, 263, 75),
        Edit(1032, 355, 259, 55, 12),   // l3
        Label("直墙长度         l5", 244, 280, 75),
        Edit(1034, 355, 276, 55, 12),   // l5
        Label("前墙高度         h8", 244, 297, 75),
        Edit(1039, 355, 293, 55, 12),   // h8
        Label("基础厚度         h10", 244, 314, 79),
        Edit(1041, 355, 310, 55, 12),   // h10
        Label("前襟边           w7", 244, 331, 75),
        Edit(1037, 355, 327, 55, 12),   // w7
        Label("后襟边           w8", 244, 348, 75),
        Edit(1038, 355, 344, 55, 12),   // w8
        Place(C(IDC_STATIC, ControlKind::Static, "注：数据长度单位  毫米 （mm）"), 145, 373, 199, 13),
        Place(C(1, ControlKind::Button, "确   定", platform::CS_DEFAULT), 423, 310, 50, 14),
        Place(C(2, ControlKind::Button, "取   消"), 422, 332, 50, 14),
    }};
    // The size must enclose the outermost controls: the OK button ends at x 423 + 50 = 473 and the
    // unit note at y 373 + 13 = 386, leaving 5 units on the right and 8 below. A control added
    // beyond that needs a larger size here.
    dialog.cx = 478;
    dialog.cy = 394;
    // Comes after the size is set, so that the registered template carries it.
    platform::RegisterDialogTemplate(dialog);
}

}  // namespace zum::resources
