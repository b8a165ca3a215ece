/*
 * Holds the sheet's wording and messages as constants, with no logic. Texts with % fields serve as
 * format strings, so the number, order and type of those fields must agree with the arguments
 * passed by the code that fills them in.
 */
#include "pit_drawing/sheet_texts.h"

namespace zum::pit_drawing::texts {

const char* const kLibraryBroken = "应用系统被破坏，请重新安装,或与供应商联系！";
const char* const kLibraryOutdated = "与供应商联系获得最新版本的系统！";
const char* const kDrawingHeldOpen = "请先关闭AutoCAD中打开的图形文件 '%s'!";

const char* const kDateFormat = "%d年%02d月%02d日";

const char* const kNotes[6] = {
    "附注：",
    "    1. 本图尺寸，标高以米计，钢筋以毫米计，其余均以厘米计。",
    "    2. 本桥为顶进施工， 最大顶力：%.0lfkN， 顶程：%.2lfm。",
    "    3. 为防止箱体顶进时扎头，滑板顶面可设相应的仰坡，底板前端设船头坡。",
    "    4. 顶进时箱体两侧除冷涂胶乳液防水层外，要涂以1：3机油滑石粉，减少顶进摩擦力，滑板表面要求光滑平整。",
    "    5. 钢筋：φⅠ级钢筋，ΦⅡ级钢筋。",
};

const char* const kDefaultTitle = "布置图";
const char* const kPlanTitle = "滑板、后背梁、锚梁平面图";
const char* const kSectionTitle = "滑板、后背梁、锚梁 1－1 断面图（1：%.0lf）";
const char* const kTriangleTitle = "滑板三角块配筋（1：%.0lf）";
const char* const kBackBeamTitle = "后背梁截面（1：%.0lf）";
const char* const kAnchorBeamTitle = "滑板锚梁（纵、横梁）配筋图（1：%.0lf）";
const char* const kTopBarsTitle = "滑板顶面钢筋布置示意图";

const char* const kBarTableTitle = "钢筋数量表";
const char* const kBarTableHeadings[6] = {"编号", "直径(mm)", "图 式", "每根长(mm)", "根组数", "总长(m)"};
const char* const kBarTableTotal = "总计 φ10  %.2lfm %.1lfkg  Φ16 %.2lfm %.1lf kg";

const char* const kWorksTableTitle = "工程数量表";
const char* const kWorksTableHeadings[4] = {"编号", "项 目", "单位", "数量"};
// Paired by position with the quantities in works_table.cpp: table row r takes kWorksRows[r - 1]
// and quantities[r - 1], so a row moved here must move there too. Only row 5 goes through the
// formatter, with y1 + y2; a % field in another row would be drawn as it stands. A null unit draws
// "m" with exponent 3 for power 3, otherwise 2.
const WorksRow kWorksRows[11] = {
    {"Ⅰ级钢筋 / Ⅱ级钢筋", "kg", 0},
    {"C15混凝土（滑板、锚梁、过渡梁）/ C30混凝土后背", nullptr, 3},
    {"碎石垫层", nullptr, 3},
    {"润滑层", nullptr, 2},
    {"Ⅰ后背桩 L=%.1lf, x根/m", "根", 0},
    {"挡土板（厚3cm）", nullptr, 2},
    {"工作坑挖方 / 顶进挖方", nullptr, 3},
    {"后背夯填土 / 前背夯填土", nullptr, 3},
    {"后背梁钢板 δ=20mm", "kg", 0},
    {"导向墩，50kg 旧轨，L= 0.7m", "根", 0},
    {"拉锚钢筋L= m 根/m / 5米P43钢轨锚桩", "kg/根", 0},
};
const char* const kToBeDecided = "待定";

}  // namespace zum::pit_drawing::texts
