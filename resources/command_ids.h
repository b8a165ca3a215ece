#pragma once
// The program's own command ids: the menu, the toolbar, the document's and
// the view's handlers and the enabling rules all name a command from here.
// The numbers are those of the menu resource and never change; scripts may
// give a command by its number or by its name ("command ID_FEM_RUN").
// The platform's standard commands (open, save, print, exit, ...) are
// platform::StandardCommand.
#include <vector>

#include "platform/command.h"

enum CommandId : int {
    // "文件(&F)"
    ID_NEW_PROJECT = 32798,               // "新建项目(&N)..."
    ID_SPAN_SETUP = 32782,                // "孔跨设置(&R)...": the bridge type
    ID_PATH_SETTINGS = 32783,             // "路径设置(&P)...": the AutoCAD program
    ID_AUTOCAD = 32781,                   // "AutoCAD" on the reinforcement drawing

    // "数据处理(&C)"
    ID_STRUCTURE_DATA = 42784,            // "结构尺寸数据(&J)"
    ID_MATERIAL_DATA = 42785,             // "材料特性数据(&C)"
    ID_TOP_LOAD_DATA = 42786,             // "顶板荷载特性数据(&H)"
    ID_BOTTOM_LOAD_DATA = 42788,          // "底板荷载特性数据(&D)"

    // "设计计算(S)"
    ID_SHOW_TOP_SLAB = 32771,             // "显示网格图" "顶板"
    ID_SHOW_BOTTOM_SLAB = 32772,          // "底板"
    ID_SHOW_WALL1 = 32773,                // "竖墙1" to "竖墙5": 32773 to 32777
    ID_SHOW_WALL2 = 32774,
    ID_SHOW_WALL3 = 32775,
    ID_SHOW_WALL4 = 32776,
    ID_SHOW_WALL5 = 32777,
    ID_SHOW_LAST_WALL = ID_SHOW_WALL5,
    ID_MESH_DIVISION = 32792,             // "有限元网格划分..."
    ID_CONTROL_SECTIONS = 32808,          // "控制截面位置..."
    ID_FEM_RUN = 32793,                   // "有限元计算"
    ID_MAIN_BAR_AREAS = 42789,            // "受力筋面积...": the steel-area sheet of ".abs"
    ID_DISTRIBUTION_BAR_AREAS = 42787,    // "构造筋面积": the steel-area sheet of ".bbs"
    ID_MESH_DRAWING = 32802,              // "绘制网格图"
    ID_MOMENT_ENVELOPE = 32795,           // "绘制弯矩包络图"
    ID_MAIN_AREA_ENVELOPE = 32812,        // "受力筋面积包络图"
    ID_DISTRIBUTION_AREA_ENVELOPE = 32811,   // "构造筋面积包络图"

    // "配筋计算(&J)"
    ID_REBAR_DESIGN = 32789,              // "配筋设计、计算"
    ID_REBAR_DRAWINGS = 32790,            // "绘制配筋结构图"

    // "数据输出(&O)"
    ID_INPUT_REPORT = 32814,              // "原始数据输出"
    ID_DEFLECTION_REPORT = 32816,         // "绕度及裂缝输出"
    ID_RESULT_REPORT = 32815,             // "计算结果输出"

    // "屏幕显示(&P)": 32817 to 32823 run the view's display command
    ID_DISPLAY_SCALE = 32817,             // "图形显示比例": fixed scale from the scale dialog
    ID_DISPLAY_FIT = 32818,               // "显示全图"
    ID_DISPLAY_WINDOW = 32821,            // "窗口显示"
    ID_DISPLAY_ZOOM_OUT = 32823,          // "图形缩小"
    ID_DISPLAY_PAN = 32819,               // "图形移动"

    // The ninth popup, its title empty: the site works
    ID_RETAINING_WALL = 32833,            // "挡墙设计..."
    ID_OBTUSE_BARS = 32832,               // "钝角加强筋布置"
    ID_EDIT_GENERAL_DRAWING = 32826,      // "编辑概图数据": "zum.GT"
    ID_GENERAL_DRAWING = 32829,           // "生成概图图形"
    ID_EDIT_CUTTING_EDGE = 32827,         // "编辑刃角数据": "zum.RJ"
    ID_CUTTING_EDGE_DRAWING = 32830,      // "生成刃角图形"
    ID_EDIT_PIT = 32828,                  // "编辑工作坑数据": "zum.KJ"
    ID_PIT_DRAWING = 32831,               // "生成工作坑图"

    // The toolbar's last button; no target handles it, so it stays greyed.
    ID_TOOLBAR_UNUSED = 32801,
    // The view's skins; no menu item, button or key sends them.
    ID_SKIN_MINIMIZED = 32835,
    ID_SKIN_STEALTH = 32837,
};

namespace zum::resources {

// Every command id above with its name, for scripts.
const std::vector<platform::CommandName>& CommandNames();

}  // namespace zum::resources
