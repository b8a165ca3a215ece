#include "platform/dialog_template.h"
#include "resources/resources.h"

namespace zum::resources {

using platform::MenuItem;

namespace {
MenuItem Item(int id, const char* text, bool grayed = false) {
    MenuItem m;
    m.id = id;
    m.text = text;
    m.grayed = grayed;
    return m;
}
MenuItem Separator() { return MenuItem{}; }
MenuItem Popup(const char* text, std::vector<MenuItem> children) {
    MenuItem m;
    m.text = text;
    m.children = std::move(children);
    return m;
}
}  // namespace

void InstallMenus() {
    platform::MenuResource menu;
    menu.id = 128;
    menu.popups = {
        Popup("文件(&F)", {Item(32798, "新建项目(&N)..."), Item(57601, "项目名称(&O)..."),
                           Item(32782, "孔跨设置(&R)..."), Item(32783, "路径设置(&P)..."), Item(32781, "AutoCAD"),
                           Separator(), Item(57616, "最近文件"), Separator(), Item(57665, "退出(&X)")}),
        Popup("数据处理(&C)", {Item(42784, "结构尺寸数据(&J)\tCtrl+J"), Item(42785, "材料特性数据(&C)\tCtrl+C"),
                               Item(42786, "顶板荷载特性数据(&H)\tCtrl+C"),
                               Item(42788, "底板荷载特性数据(&D)\tCtrl+D")}),
        Popup("设计计算(S)",
              {Item(32792, "有限元网格划分..."),
               Popup("显示网格图", {Item(32771, "顶板"), Item(32772, "底板"), Item(32773, "竖墙1"),
                                    Item(32774, "竖墙2"), Item(32775, "竖墙3"), Item(32776, "竖墙4"),
                                    Item(32777, "竖墙5")}),
               Separator(), Item(32808, "控制截面位置..."), Item(32793, "有限元计算"),
               Item(42789, "受力筋面积..."), Item(42787, "构造筋面积"), Item(32802, "绘制网格图"),
               Item(32795, "绘制弯矩包络图"),
               Popup("绘制面积包络图", {Item(32812, "受力筋面积包络图"), Item(32811, "构造筋面积包络图")})}),
        Popup("配筋计算(&J)", {Item(32789, "配筋设计、计算"), Item(32790, "绘制配筋结构图")}),
        Popup("数据输出(&O)", {Item(32814, "原始数据输出"), Item(32816, "绕度及裂缝输出"),
                               Item(32815, "计算结果输出")}),
        Popup("屏幕显示(&P)", {Item(32817, "图形显示比例"), Item(32818, "显示全图", true),
                               Item(32821, "窗口显示", true), Item(32823, "图形缩小", true),
                               Item(32819, "图形移动", true)}),
        Popup("查看(&V)", {Separator(), Item(59392, "工具栏(&T)"), Item(59393, "状态栏(&S)")}),
        Popup("帮助(&H)", {Item(57667, "帮助主题(&H)"), Separator(), Item(57664, "关于 zum(&A)...")}),
        Popup("", {Item(32833, "挡墙设计...", true), Separator(), Item(32832, "钝角加强筋布置", true), Separator(),
                   Item(32826, "编辑概图数据", true), Item(32829, "生成概图图形", true), Separator(),
                   Item(32827, "编辑刃角数据", true), Item(32830, "生成刃角图形", true), Separator(),
                   Item(32828, "编辑工作坑数据", true), Item(32831, "生成工作坑图", true)}),
    };
    menu.toolbar = {32798, 57601, 57603, 0, 57664, 57669, 32801};
    menu.accelerators = {
        {"Ctrl+N", 57600},      {"Ctrl+O", 57601},       {"Ctrl+S", 57603},        {"Ctrl+P", 57607},
        {"Ctrl+Z", 57643},      {"Ctrl+X", 57635},       {"Ctrl+C", 57634},        {"Ctrl+V", 57637},
        {"Alt+Backspace", 57643}, {"Shift+Delete", 57635}, {"Ctrl+Insert", 57634}, {"Shift+Insert", 57637},
        {"F6", 57680},          {"Shift+F6", 57681},     {"Shift+F1", 57669},      {"F1", 57670},
    };
    platform::RegisterMenu(menu);
}

}  // namespace zum::resources
