/*
 * Builds the main menu bar, the toolbar and the keyboard table as one menu resource and registers
 * it, followed by the command names. Three small builders make command items, separators and
 * popups, and popups nest to form submenus. Menu, toolbar and keys refer to a command by the same
 * id constants, so one command can be reached from several places. The key shown after a tab in a
 * caption is written separately from the keyboard table, so changing a shortcut means editing
 * both.
 */
#include "platform/command.h"
#include "platform/dialog_template.h"
#include "resources/command_ids.h"
#include "resources/resources.h"

namespace zum::resources {

using platform::MenuItem;

namespace {
// A command entry without children. The grayed flag sets how the item looks when the menu is
// installed.
MenuItem Item(int id, const char* text, bool grayed = false) {
    MenuItem m;
    m.id = id;
    m.text = text;
    m.grayed = grayed;
    return m;
}
// A separator is simply an item with nothing filled in, so a real entry must have an id or a text
// to be told apart from it.
MenuItem Separator() { return MenuItem{}; }
// A popup gets a text and children but no command id, because choosing it opens a list instead of
// running a command.
MenuItem Popup(const char* text, std::vector<MenuItem> children) {
    MenuItem m;
    m.text = text;
    // The list was passed by value and belongs to this call, so moving it avoids copying the whole
    // subtree again.
    m.children = std::move(children);
    return m;
}
}  // namespace

void InstallMenus() {
    using namespace platform;
    MenuResource menu;
    menu.id = 128;
    // Popups appear in the order listed. An ampersand in a caption marks its access key. The
    // commands of the last popup all start grayed, as do four of the five display commands.
    menu.popups = {
        Popup("文件(&F)", {Item(ID_NEW_PROJECT, "新建项目(&N)..."), Item(ID_FILE_OPEN, "项目名称(&O)..."),
                           Item(ID_SPAN_SETUP, "孔跨设置(&R)..."), Item(ID_PATH_SETTINGS, "路径设置(&P)..."),
                           Item(ID_AUTOCAD, "AutoCAD"), Separator(), Item(ID_FILE_PRINT, "打印(&T)...\tCtrl+P"),
                           Item(ID_FILE_PRINT_PREVIEW, "打印预览(&V)"), Item(ID_FILE_PRINT_SETUP, "打印设置(&U)..."),
                           Separator(), Item(ID_FILE_MRU_FILE1, "最近文件"),
                           Separator(), Item(ID_APP_EXIT, "退出(&X)")}),
        Popup("数据处理(&C)", {Item(ID_STRUCTURE_DATA, "结构尺寸数据(&J)\tCtrl+J"),
                               Item(ID_MATERIAL_DATA, "材料特性数据(&C)\tCtrl+C"),
                               Item(ID_TOP_LOAD_DATA, "顶板荷载特性数据(&H)\tCtrl+H"),
                               Item(ID_BOTTOM_LOAD_DATA, "底板荷载特性数据(&D)\tCtrl+D")}),
        Popup("设计计算(S)",
              {Item(ID_MESH_DIVISION, "有限元网格划分..."),
               Popup("显示网格图", {Item(ID_SHOW_TOP_SLAB, "顶板"), Item(ID_SHOW_BOTTOM_SLAB, "底板"),
                                    Item(ID_SHOW_WALL1, "竖墙1"), Item(ID_SHOW_WALL2, "竖墙2"),
                                    Item(ID_SHOW_WALL3, "竖墙3"), Item(ID_SHOW_WALL4, "竖墙4"),
                                    Item(ID_SHOW_WALL5, "竖墙5")}),
               Separator(), Item(ID_CONTROL_SECTIONS, "控制截面位置..."), Item(ID_FEM_RUN, "有限元计算"),
               Item(ID_MAIN_BAR_AREAS, "受力筋面积..."), Item(ID_DISTRIBUTION_BAR_AREAS, "构造筋面积"),
               Item(ID_MESH_DRAWING, "绘制网格图"), Item(ID_MOMENT_ENVELOPE, "绘制弯矩包络图"),
               Popup("绘制面积包络图", {Item(ID_MAIN_AREA_ENVELOPE, "受力筋面积包络图"),
                                        Item(ID_DISTRIBUTION_AREA_ENVELOPE, "构造筋面积包络图")})}),
        Popup("配筋计算(&J)", {Item(ID_REBAR_DESIGN, "配筋设计、计算"), Item(ID_REBAR_DRAWINGS, "绘制配筋结构图")}),
        Popup("数据输出(&O)", {Item(ID_INPUT_REPORT, "原始数据输出"), Item(ID_DEFLECTION_REPORT, "绕度及裂缝输出"),
                               Item(ID_RESULT_REPORT, "计算结果输出")}),
        Popup("屏幕显示(&P)", {Item(ID_DISPLAY_SCALE, "图形显示比例"), Item(ID_DISPLAY_FIT, "显示全图", true),
                               Item(ID_DISPLAY_WINDOW, "窗口显示", true), Item(ID_DISPLAY_ZOOM_OUT, "图形缩小", true),
                               Item(ID_DISPLAY_PAN, "图形移动", true)}),
        Popup("查看(&V)", {Separator(), Item(ID_VIEW_TOOLBAR, "工具栏(&T)"), Item(ID_VIEW_STATUS_BAR, "状态栏(&S)")}),
        Popup("帮助(&H)", {Item(ID_HELP_FINDER, "帮助主题(&H)"), Separator(), Item(ID_APP_ABOUT, "关于 zum(&A)...")}),
        Popup("附属工程(&G)", {Item(ID_RETAINING_WALL, "挡墙设计...", true), Separator(),
                   Item(ID_OBTUSE_BARS, "钝角加强筋布置", true), Separator(),
                   Item(ID_EDIT_GENERAL_DRAWING, "编辑概图数据", true), Item(ID_GENERAL_DRAWING, "生成概图图形", true),
                   Separator(), Item(ID_EDIT_CUTTING_EDGE, "编辑刃角数据", true),
                   Item(ID_CUTTING_EDGE_DRAWING, "生成刃角图形", true), Separator(),
                   Item(ID_EDIT_PIT, "编辑工作坑数据", true), Item(ID_PIT_DRAWING, "生成工作坑图", true)}),
    };
    // The order here is the order of the buttons. The 0 is no command; it separates the file
    // buttons from the help ones.
    menu.toolbar = {ID_NEW_PROJECT, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_APP_ABOUT, ID_CONTEXT_HELP, ID_TOOLBAR_UNUSED};
    // The editing and pane keys have no handlers and do nothing.
    menu.accelerators = {
        {"Ctrl+N", ID_FILE_NEW},          {"Ctrl+O", ID_FILE_OPEN},        {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+P", ID_FILE_PRINT},        {"Ctrl+Z", ID_EDIT_UNDO},        {"Ctrl+X", ID_EDIT_CUT},
        {"Ctrl+C", ID_EDIT_COPY},         {"Ctrl+V", ID_EDIT_PASTE},       {"Alt+Backspace", ID_EDIT_UNDO},
        {"Shift+Delete", ID_EDIT_CUT},    {"Ctrl+Insert", ID_EDIT_COPY},   {"Shift+Insert", ID_EDIT_PASTE},
        {"F6", ID_NEXT_PANE},             {"Shift+F6", ID_PREV_PANE},      {"Shift+F1", ID_CONTEXT_HELP},
        {"F1", ID_HELP},
    };
    // Registered once the popups, toolbar and keys are all in place.
    RegisterMenu(menu);
    RegisterCommandNames(CommandNames());
}

}  // namespace zum::resources
