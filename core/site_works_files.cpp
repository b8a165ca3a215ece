#include "core/site_works_files.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include "core/data_file_lines.h"
#include "core/field_labels.h"
#include "core/number_file.h"
#include "core/read_ranges.h"
#include "core/project_globals.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/text_file.h"

using platform::TextFile;

std::string SiteWorksFilePath(const char* name) { return g_projectBasePath + "\\" + name; }

namespace {

// Reads the lines of a site-works file, every value checked against its
// range (read_ranges.h); all or nothing. faultyLine (when given) becomes the
// first line that failed, 0 for a missing or sound file.
bool ReadSiteWorksLines(const std::string& path, const std::vector<std::vector<ReadField>>& layout, int* faultyLine,
                        std::string* message) {
    if (faultyLine) *faultyLine = 0;
    NumberFile file(path);
    if (!file.Found()) {
        // Something at its name that cannot be read is no missing file.
        if (file.Unreadable() && message) *message = file.Message();
        return false;
    }
    for (const std::vector<ReadField>& line : layout) file.ReadLine(line);
    file.AtEnd();
    if (faultyLine) *faultyLine = file.FaultyLine();
    if (message) *message = file.Message();
    return !file.Failed();
}

// The fields of a file line by line, each reading into its member of read
// with its range named by its label.
template <typename Record>
std::vector<std::vector<ReadField>> Layout(const SiteWorksFields<Record>& fields, Record& read) {
    std::vector<std::vector<ReadField>> lines(fields.Lines());
    for (const SiteWorksField<Record>& f : fields) {
        if (f.integer)
            lines[f.line - 1].emplace_back(read.*f.integer, f.NamedRange());
        else
            lines[f.line - 1].emplace_back(read.*f.real, f.NamedRange());
    }
    return lines;
}

}  // namespace

template <typename Record>
bool WriteSiteWorksFile(const SiteWorksFields<Record>& fields, const Record& d) {
    TextFile f(SiteWorksFilePath(fields.name), TextFile::Mode::Write);
    if (!f.IsOpen()) return false;
    int line = 1;
    for (const SiteWorksField<Record>& field : fields) {
        if (field.line != line) {
            std::fputs("\n", f);
            line = field.line;
        } else if (&field != fields.begin()) {
            std::fputs(",", f);
        }
        if (field.integer)
            std::fprintf(f, "%9d", d.*field.integer);
        else
            std::fprintf(f, "%9.4lf", d.*field.real);
    }
    if (fields.lastLineEnded) std::fputs("\n", f);
    return f.Close();
}

template <typename Record>
bool ReadSiteWorksFile(const SiteWorksFields<Record>& fields, Record& d, int* faultyLine, std::string* message) {
    Record read = d;
    if (!ReadSiteWorksLines(SiteWorksFilePath(fields.name), Layout(fields, read), faultyLine, message)) return false;
    d = read;
    return true;
}

template <typename Record>
SiteWorksValueFault FirstValueOutOfRange(const SiteWorksFields<Record>& fields, const Record& data,
                                         ValueRange (*rangeOf)(const SiteWorksField<Record>&)) {
    SiteWorksValueFault fault;
    for (const SiteWorksField<Record>& f : fields) {
        const double value = f.Value(data);
        const ValueRange range = rangeOf ? rangeOf(f) : f.range;
        if (range.Holds(value)) continue;
        fault.line = f.line;
        fault.position = f.position;
        fault.value = value;
        fault.range = range;
        if (f.label) fault.range.name = f.label;
        break;
    }
    return fault;
}

namespace {

using GT = GeneralDrawingData;
using namespace read_ranges;
using field_ranges::kSlabThickness_mm, field_ranges::kWallThickness_mm, field_ranges::kHaunchHeight_mm,
    field_ranges::kHaunchLength_mm;
constexpr SiteWorksControl kEdit = SiteWorksControl::Edit, kCheck = SiteWorksControl::Check,
                           kRadio = SiteWorksControl::Radio, kList = SiteWorksControl::List;

// The box members (a1, n1, d1 to d5, l1 l2, h4 to h7, m1 m2, w4) are
// derived from the structure data each time the dialog opens, square to
// the box: their initial values are never shown. A jacked box (f1) has the
// cantilever slabs, the cutting edge's side and the tail walls of lines 6
// and 7; w11 the drawing derives, and its control is hidden.
const SiteWorksField<GT> kGeneralDrawingRows[] = {
    {"f1", 1, 1, &GT::f1, nullptr, kFlag, 1, kCheck, 1000, "顶进法施工 f1"},
    // The scale list, hidden: the drawing is always 1:100.
    {"scale", 1, 2, &GT::scaleIndex, nullptr, ListPosition(20), 1, kList, 1168, nullptr},
    {"a1", 1, 3, nullptr, &GT::a1, kCrossingAngle_deg, 0, kEdit, 1167, "角度 a1"},
    // The ground and the rail bottoms of the two outer lines.
    {"h1", 1, 4, nullptr, &GT::h1, kElevation_mm, 4000, kEdit, 1166, "原地面高程 h1"},
    {"h2", 1, 5, nullptr, &GT::h2, kElevation_mm, 4500, kEdit, 1165, "轨底高 左侧外线 h2"},
    {"h3", 1, 6, nullptr, &GT::h3, kElevation_mm, 4500, kEdit, 1164, "轨底高 右侧外线 h3"},
    {"d1", 1, 7, nullptr, &GT::d1, kRailToBoxTop_mm, 0, kEdit, 1012, "右侧轨底至箱顶距离 d1"},
    // The outer lines to the road shoulders, and their distance.
    {"w1", 1, 8, nullptr, &GT::w1, kLineToShoulder_mm, 3000, kEdit, 1170, "宽度 刃角端外线中心至路肩边缘 w1"},
    {"w2", 1, 9, nullptr, &GT::w2, kLineToShoulder_mm, 3000, kEdit, 1014, "宽度 非刃角端外线中心至路肩边缘 w2"},
    {"w3", 1, 10, nullptr, &GT::w3, kOuterLines_mm, 4000, kEdit, 1015, "宽度 左右侧外线中心距 w3"},
    // The box: spans (no middle span for one and two spans), clear height,
    // slabs and side wall.
    {"n1", 2, 1, &GT::n1, nullptr, kSpanCount, 0, kEdit, 1016, "孔数 n1"},
    {"l1", 2, 2, nullptr, &GT::l1, kClearSpan_mm, 0, kEdit, 1018, "跨径 边跨 l1"},
    {"l2", 2, 3, nullptr, &GT::l2, OrNone(kClearSpan_mm), 0, kEdit, 1019, "跨径 中跨 l2"},
    {"h4", 2, 4, nullptr, &GT::h4, kClearHeight_mm, 0, kEdit, 1020, "净高 h4"},
    {"d2", 2, 5, nullptr, &GT::d2, kSlabThickness_mm, 0, kEdit, 1021, "板厚 顶板 d2"},
    {"d3", 2, 6, nullptr, &GT::d3, kSlabThickness_mm, 0, kEdit, 1022, "板厚 底板 d3"},
    {"d4", 2, 7, nullptr, &GT::d4, SquareToBox(kWallThickness_mm), 0, kEdit, 1023, "墙厚 边墙 d4"},
    // The middle wall (none for one span) and the haunches: the top
    // haunches' heights and slopes, the bottom boss's height and width.
    {"d5", 3, 1, nullptr, &GT::d5, OrNone(SquareToBox(kWallThickness_mm)), 0, kEdit, 1024, "墙厚 中墙 d5"},
    {"h5", 3, 2, nullptr, &GT::h5, kHaunchHeight_mm, 0, kEdit, 1025, "加腋 顶板 边跨 高度 h5"},
    {"m1", 3, 3, nullptr, &GT::m1, kHaunchSlope, 0, kEdit, 1026, "顶板 边跨 斜坡比例 m1"},
    {"h6", 3, 4, nullptr, &GT::h6, kHaunchHeight_mm, 0, kEdit, 1027, "顶板 中跨 高度 h6"},
    {"m2", 3, 5, nullptr, &GT::m2, kHaunchSlope, 0, kEdit, 1028, "顶板 中跨 斜坡比例 m2"},
    {"h7", 3, 6, nullptr, &GT::h7, kHaunchHeight_mm, 0, kEdit, 1029, "底板 高度 h7"},
    {"w4", 3, 7, nullptr, &GT::w4, SquareToBox(kHaunchLength_mm), 0, kEdit, 1030, "底板 平台宽 w4"},
    // The retaining walls: the wing wall given by the slope of its coping
    // or by its length (radio buttons), its back batter and flare.
    {"w5", 4, 1, nullptr, &GT::w5, kWallWidth_mm, 500, kEdit, 1035, "挡墙顶面宽度 w5"},
    {"wingMode", 4, 2, &GT::wingMode, nullptr, kFlag, 0, kRadio, 1070, nullptr},
    {"m", 4, 3, nullptr, &GT::m, kCopingSlope, 1.5, kEdit, 1171, "翼墙顶面坡度 1：m"},
    {"l4", 4, 4, nullptr, &GT::l4, kWallLength_mm, 0, kEdit, 1033, "翼墙长度 l4"},
    {"p", 4, 5, nullptr, &GT::p, kBackBatter, 0.4, kEdit, 1073, "墙背高宽比 1:p"},
    {"a2", 4, 6, nullptr, &GT::a2, kFlareAngle_deg, 0, kEdit, 1031, "外撇角 a2"},
    // The front and straight walls, the foundation and its toes.
    {"l3", 5, 1, nullptr, &GT::l3, kWallLength_mm, 3000, kEdit, 1032, "前墙长度 l3"},
    {"l5", 5, 2, nullptr, &GT::l5, kWallLength_mm, 3500, kEdit, 1034, "直墙长度 l5"},
    {"h8", 5, 3, nullptr, &GT::h8, kWallHeight_mm, 2500, kEdit, 1039, "前墙高度 h8"},
    {"h10", 5, 4, nullptr, &GT::h10, kWallWidth_mm, 1200, kEdit, 1041, "基础厚度 h10"},
    {"w7", 5, 5, nullptr, &GT::w7, kWallWidth_mm, 300, kEdit, 1037, "前襟边 w7"},
    {"w8", 5, 6, nullptr, &GT::w8, kWallWidth_mm, 100, kEdit, 1038, "后襟边 w8"},
    // A jacked box: the cantilever slabs at the cutting-edge end and at the
    // other end, the cutting edge's side (radio buttons: left, right), the
    // tail walls.
    {"w9", 6, 1, nullptr, &GT::w9, kCantileverWidth_mm, 3000, kEdit, 1042, "悬臂板 刃角端 宽 w9"},
    {"d6", 6, 2, nullptr, &GT::d6, kCantileverThickness_mm, 250, kEdit, 1043, "悬臂板 刃角端 端部厚 d6"},
    {"d7", 6, 3, nullptr, &GT::d7, kCantileverThickness_mm, 500, kEdit, 1044, "悬臂板 刃角端 跟部厚 d7"},
    {"w10", 6, 4, nullptr, &GT::w10, kCantileverWidth_mm, 2000, kEdit, 1045, "悬臂板 非刃角端 宽 w10"},
    {"d8", 7, 1, nullptr, &GT::d8, kCantileverThickness_mm, 200, kEdit, 1046, "悬臂板 非刃角端 端部厚 d8"},
    {"d9", 7, 2, nullptr, &GT::d9, kCantileverThickness_mm, 400, kEdit, 1047, "悬臂板 非刃角端 跟部厚 d9"},
    {"f2", 7, 3, &GT::f2, nullptr, kFlag, 1, kRadio, 1003, nullptr},
    {"w11", 7, 4, nullptr, &GT::w11, kTailWall_mm, 0, kEdit, 1049, nullptr},
    {"w12", 7, 5, nullptr, &GT::w12, kTailWall_mm, 100, kEdit, 1050, "尾墙宽度 非刃角端 w12"},
};

// The span count of "zum.GT" is the open project's; the range that says so.
bool SpanCountOfProject(const GeneralDrawingData& read, ValueRange& count) {
    if (g_spanCount < 1 || g_spanCount > 4 || read.n1 == g_spanCount) return true;
    count = kGeneralDrawingFields.Of("n1")->NamedRange();
    count.lo = count.hi = g_spanCount;
    return false;
}

// Each value's range, the span count narrowed to the open project's.
ValueRange GeneralDrawingRange(const SiteWorksField<GT>& f) {
    ValueRange range = f.range;
    if (f.integer == &GT::n1 && g_spanCount >= 1 && g_spanCount <= 4) range.lo = range.hi = g_spanCount;
    return range;
}

}  // namespace

const SiteWorksFields<GeneralDrawingData> kGeneralDrawingFields = {
    "zum.GT", kGeneralDrawingDialogId, true, kGeneralDrawingRows, std::size(kGeneralDrawingRows)};

bool WriteGeneralDrawingData(const GeneralDrawingData& d) { return WriteSiteWorksFile(kGeneralDrawingFields, d); }

bool ReadGeneralDrawingData(GeneralDrawingData& d, int* faultyLine, std::string* message) {
    GeneralDrawingData read = d;
    const std::string path = SiteWorksFilePath(kGeneralDrawingFields.name);
    if (!ReadSiteWorksFile(kGeneralDrawingFields, read, faultyLine, message)) return false;
    // The box of the drawings is the project's: a span count other than its
    // type's draws a box that was never analysed.
    if (ValueRange count; !SpanCountOfProject(read, count)) {
        if (faultyLine) *faultyLine = 2;
        if (message) *message = OutOfRangeLineMessage(path, 2, OutOfRangeDetail(1, read.n1, count));
        return false;
    }
    if (const GeneralDrawingRelationFault fault = CheckGeneralDrawingRelations(read); fault.line != 0) {
        if (faultyLine) *faultyLine = fault.line;
        if (message)
            *message = OutOfRangeLineMessage(path, fault.line, OutOfRangeDetail(fault.position, fault.value, fault.range));
        return false;
    }
    d = read;
    return true;
}

SiteWorksValueFault FirstRefusedValue(const GeneralDrawingData& d) {
    // The box drawn is the project's: its span count is the type's. Then
    // the values against each other, as the file's reader holds them.
    const SiteWorksValueFault fault = FirstValueOutOfRange(kGeneralDrawingFields, d, GeneralDrawingRange);
    return fault.line != 0 ? fault : CheckGeneralDrawingRelations(d);
}

GeneralDrawingRelationFault CheckGeneralDrawingRelations(const GeneralDrawingData& d) {
    using namespace read_ranges;
    struct Relation {
        const char* symbol;
        ValueRange range;
    };
    const Relation relations[] = {
        {"h1", {d.h3 - kGroundBelowRail_mm, d.h3 + kGroundAboveRail_mm}},
        {"h2", {d.h3 - kRailLevelSpread_mm, d.h3 + kRailLevelSpread_mm}},
        {"m1", {0, HaunchSlopeLimit(d.l1, d.h5)}},
        {"m2", {0, HaunchSlopeLimit(d.l2, d.h6)}},
        // The front wall stands no higher than the top of the box, where the
        // straight wall beside it ends: the wing wall's coping falls from the
        // one to the other (given by its slope, the wing wall is that fall
        // times m long), and a front wall above the box would turn the wing
        // wall back into the straight wall.
        {"h8", {0, d.h4 + d.d2}},
    };
    GeneralDrawingRelationFault fault;
    for (const Relation& r : relations) {
        const SiteWorksField<GeneralDrawingData>& f = *kGeneralDrawingFields.Of(r.symbol);
        if (r.range.Holds(f.Value(d))) continue;
        fault.line = f.line;
        fault.position = f.position;
        fault.value = f.Value(d);
        fault.range = r.range;
        fault.range.name = f.label;
        break;
    }
    return fault;
}

namespace {

using RJ = CuttingEdgeData;

// s92 may stay 0: the dialog leaves the cantilever stirrups unset until the
// cantilever slab is designed. The detailed diameters are positions in the
// dialog's lists: 13 diameters, 16 for the stirrups (o96, o99).
const SiteWorksField<RJ> kCuttingEdgeRows[] = {
    // Main structure: longitudinal bars, the first from the corners, the
    // temperature bars of the box sides.
    {"o1", 1, 1, nullptr, &RJ::o1, kBarDiameter_mm, 10, kEdit, 1024, "主体结构纵筋直径 o1"},
    {"s1", 1, 2, nullptr, &RJ::s1, kBarSpacing_mm, 150, kEdit, 1025, "间距 s1"},
    {"l8", 1, 3, nullptr, &RJ::l8, kCornerOffset_mm, 75, kEdit, 1026, "到锐角点距离 l8"},
    {"l9", 1, 4, nullptr, &RJ::l9, kCornerOffset_mm, 25, kEdit, 1027, "到钝角点距离 l9"},
    {"o9", 1, 5, nullptr, &RJ::o9, kBarDiameter_mm, 10, kEdit, 1028, "箱体侧面水平温度筋直径 o9"},
    {"s9", 1, 6, nullptr, &RJ::s9, kBarSpacing_mm, 150, kEdit, 1029, "间距 s9"},
    // The simplified input: the construction bars of the cantilever slabs.
    {"simplified", 2, 1, &RJ::simplified, nullptr, kFlag, 1, kCheck, 1069, "简化(构造界面，建议用户首选)"},
    {"o15", 2, 2, nullptr, &RJ::o15, kBarDiameter_mm, 12, kEdit, 1030, "悬臂板加强筋直径 o15"},
    {"l6", 2, 3, nullptr, &RJ::l6, kLength_mm, 1000, kEdit, 1031, "加强筋伸进主体长度 l6"},
    {"o16", 2, 4, nullptr, &RJ::o16, kBarDiameter_mm, 10, kEdit, 1032, "温度筋直径 o16"},
    {"o17", 2, 5, nullptr, &RJ::o17, kBarDiameter_mm, 8, kEdit, 1033, "箍筋直径 o17"},
    {"s2", 2, 6, nullptr, &RJ::s2, kBarSpacing_mm, 150, kEdit, 1034, "钢筋间距 s2"},
    // The detailed input of the cantilever slabs.
    {"o90", 3, 1, &RJ::o90Index, nullptr, kCuttingEdgeList, 0, kList, 1090, "顶底面纵向分布筋 o90"},
    {"l91", 3, 2, nullptr, &RJ::l91, kLength_mm, 0, kEdit, 1106, "加筋伸进主体锚固长度 l91"},
    {"s92", 3, 3, nullptr, &RJ::s92, kStirrupSpacingOrNone_mm, 0, kEdit, 1107, "箍筋间距 s92"},
    {"o93", 3, 4, &RJ::o93Index, nullptr, kCuttingEdgeList, 0, kList, 1092, "上缘受拉筋 加筋1 o93"},
    {"o94", 3, 5, &RJ::o94Index, nullptr, kCuttingEdgeList, 0, kList, 1093, "加筋2 o94"},
    {"o95", 3, 6, &RJ::o95Index, nullptr, kCuttingEdgeList, 0, kList, 1094, "下缘受压筋 o95"},
    {"o96", 3, 7, &RJ::o96Index, nullptr, kCuttingEdgeStirrupList, 0, kList, 1095, "箍 筋 o96"},
    {"o97", 3, 8, &RJ::o97Index, nullptr, kCuttingEdgeList, 0, kList, 1097, "上缘受拉筋 加筋1 o97"},
    {"o98", 3, 9, &RJ::o98Index, nullptr, kCuttingEdgeList, 0, kList, 1100, "下缘受压筋 o98"},
    {"o99", 3, 10, &RJ::o99Index, nullptr, kCuttingEdgeStirrupList, 0, kList, 1101, "箍 筋 o99"},
    // The cutting edge: top horizontal, vertical and lip bars.
    {"o14", 4, 1, nullptr, &RJ::o14, kBarDiameter_mm, 10, kEdit, 1052, "刃角 顶面水平筋 钢筋直径 o14"},
    {"s8", 4, 2, nullptr, &RJ::s8, kBarSpacing_mm, 150, kEdit, 1053, "钢筋间距 s8"},
    {"o18", 4, 3, nullptr, &RJ::o18, kBarDiameter_mm, 10, kEdit, 1054, "竖直筋 钢筋直径 o18"},
    {"s12", 4, 4, nullptr, &RJ::s12, kBarSpacing_mm, 150, kEdit, 1055, "钢筋间距 s12"},
    {"o19", 4, 5, nullptr, &RJ::o19, kBarDiameter_mm, 10, kEdit, 1056, "刃口筋 钢筋直径 o19"},
    {"s13", 4, 6, nullptr, &RJ::s13, kBarSpacing_mm, 150, kEdit, 1057, "钢筋间距 s13"},
    // The fill wall and the tail wall; the scale list, hidden (the sheet is
    // always drawn at 1:50).
    {"o20", 5, 1, nullptr, &RJ::o20, kBarDiameter_mm, 10, kEdit, 1058, "补墙 水平筋 上方钢筋直径 o20"},
    {"o21", 5, 2, nullptr, &RJ::o21, kBarDiameter_mm, 10, kEdit, 1059, "对应底板部分钢筋直径 o21"},
    {"o22", 5, 3, nullptr, &RJ::o22, kBarDiameter_mm, 10, kEdit, 1060, "竖直筋 钢筋直径 o22"},
    {"o23", 5, 4, nullptr, &RJ::o23, kBarDiameter_mm, 10, kEdit, 1061, "尾墙 顶面水平筋 钢筋直径 o23"},
    {"s17", 5, 5, nullptr, &RJ::s17, kBarSpacing_mm, 150, kEdit, 1062, "箍筋间距 s17"},
    {"o26", 5, 6, nullptr, &RJ::o26, kBarDiameter_mm, 10, kEdit, 1063, "竖直筋 钢筋直径 o26"},
    {"s20", 5, 7, nullptr, &RJ::s20, kBarSpacing_mm, 150, kEdit, 1064, "箍筋间距 s20"},
    {"o27", 5, 8, nullptr, &RJ::o27, kBarDiameter_mm, 10, kEdit, 1065, "箍筋直径 o27"},
    {"scale", 5, 9, &RJ::scaleIndex, nullptr, ListPosition(20), 0, kList, 1004, nullptr},
};

}  // namespace

const SiteWorksFields<CuttingEdgeData> kCuttingEdgeFields = {"zum.RJ", kCuttingEdgeDialogId, true, kCuttingEdgeRows,
                                                             std::size(kCuttingEdgeRows)};

bool WriteCuttingEdgeData(const CuttingEdgeData& d) { return WriteSiteWorksFile(kCuttingEdgeFields, d); }

bool ReadCuttingEdgeData(CuttingEdgeData& d, int* faultyLine, std::string* message) {
    return ReadSiteWorksFile(kCuttingEdgeFields, d, faultyLine, message);
}

SiteWorksValueFault FirstRefusedValue(const CuttingEdgeData& d) { return FirstValueOutOfRange(kCuttingEdgeFields, d); }

namespace {

using KJ = PitData;

// The working pit, in metres and kN: the back beam's and the back piles'
// types (lists of two), the rail bottom to the box top, the back piles'
// lengths above and below the slide plate, the pit's distances to the
// embankment's slope toe and to the road shoulder (either side), the slopes
// 1:m of the embankment and of the pit, the largest jacking force (the
// largest jacks push 100 MN).
const SiteWorksField<KJ> kPitRows[] = {
    {"t1", 1, 1, &KJ::t1, nullptr, ListPosition(2), 0, kList, 1084, "后背梁类型 t1"},
    {"t2", 1, 2, &KJ::t2, nullptr, ListPosition(2), 0, kList, 1087, "后背桩类型 t2"},
    {"h1", 1, 3, nullptr, &KJ::h1, {0, 100}, 0.5, kEdit, 1172, "轨底至箱顶高h1"},
    {"y1", 1, 4, nullptr, &KJ::y1, {0, 100}, 4.5, kEdit, 1076, "后背桩底板以上长 y1"},
    {"y2", 1, 5, nullptr, &KJ::y2, {0, 100}, 3.2, kEdit, 1077, "后背桩底板以下长 y2"},
    {"b1", 1, 6, nullptr, &KJ::b1, {-100, 100}, 1.0, kEdit, 1078, "坑顶至路基坡角距离 b1"},
    {"b2", 1, 7, nullptr, &KJ::b2, {-100, 100}, 1.5, kEdit, 1079, "尾墙边缘至路肩边缘距离 b2"},
    {"m1", 1, 8, nullptr, &KJ::m1, kSlopeRatio, 1.5, kEdit, 1080, "路基边坡比 m1"},
    {"m2", 1, 9, nullptr, &KJ::m2, kSlopeRatio, 1.5, kEdit, 1081, "基坑边坡比 m2"},
    {"f", 1, 10, nullptr, &KJ::f, {0, 1.0e5}, 2000.0, kEdit, 1082, "最大顶力估算 f"},
};

}  // namespace

// "zum.KJ" is one line without a line end.
const SiteWorksFields<PitData> kPitFields = {"zum.KJ", kPitDialogId, false, kPitRows, std::size(kPitRows)};

PitData::PitData() { kPitFields.SetInitial(*this); }

bool WritePitData(const PitData& d) { return WriteSiteWorksFile(kPitFields, d); }

bool ReadPitData(PitData& d, int* faultyLine, std::string* message) {
    return ReadSiteWorksFile(kPitFields, d, faultyLine, message);
}

SiteWorksValueFault FirstRefusedValue(const PitData& d) { return FirstValueOutOfRange(kPitFields, d); }

const char* const kValueShownOutOfRange =
    "数据文件第%d行有数超出范围：\n%s\n%s。\n文件中的数都已读入，请改正光标所在的数后再按“确定”。";

template <typename Record>
SiteWorksShown ShowSiteWorksFile(const SiteWorksFields<Record>& fields, Record& data) {
    // Each value as it stands, whatever its range (the dialog marks one
    // outside it and its OK refuses it until mended); a list position or
    // flag only within its list, which its control can show.
    Record read = data;
    ShownLayout layout;
    layout.lines.resize(fields.Lines());
    layout.lastLineEnded = fields.lastLineEnded;
    for (const SiteWorksField<Record>& f : fields) {
        if (f.integer)
            layout.lines[f.line - 1].emplace_back(read.*f.integer, f.NamedRange());
        else
            layout.lines[f.line - 1].emplace_back(read.*f.real);
    }
    const SiteWorksShown shown = ShowFileValues(SiteWorksFilePath(fields.name), layout);
    if (shown.read) data = read;
    return shown;
}

void MarkValueOutOfRange(SiteWorksShown& shown, const char* name, const SiteWorksValueFault& fault) {
    if (!shown.read || !shown.message.empty() || fault.line == 0) return;
    shown.message = ValueShownOutOfRangeMessage(name, fault);
    shown.line = fault.line;
    shown.position = fault.position;
}

std::string ValueShownOutOfRangeMessage(const char* name, const SiteWorksValueFault& fault) {
    return platform::StrFormat(kValueShownOutOfRange, fault.line, platform::NativePath(SiteWorksFilePath(name)).c_str(),
                               OutOfRangeDetail(fault.position, fault.value, fault.range).c_str());
}

int HasGeneralDrawingData() {
    // The jacking flag leads the first line; the rest of the file is the
    // drawing's to check.
    std::vector<std::string> lines, texts;
    int f1 = 0;
    double value = 0;
    const ReadField flag(f1, read_ranges::kAnyValue);
    if (!ReadDataLines(SiteWorksFilePath("zum.GT"), lines) || lines.empty() || !SplitValueLine(lines[0], texts) ||
        texts.empty() || !flag.Accepts(texts[0], value))
        return 0;
    return value != 0 ? 1 : 0;
}

template bool WriteSiteWorksFile(const SiteWorksFields<CuttingEdgeData>&, const CuttingEdgeData&);
template bool ReadSiteWorksFile(const SiteWorksFields<CuttingEdgeData>&, CuttingEdgeData&, int*, std::string*);
template SiteWorksShown ShowSiteWorksFile(const SiteWorksFields<CuttingEdgeData>&, CuttingEdgeData&);
template SiteWorksValueFault FirstValueOutOfRange(const SiteWorksFields<CuttingEdgeData>&, const CuttingEdgeData&,
                                                  ValueRange (*)(const SiteWorksField<CuttingEdgeData>&));
template bool WriteSiteWorksFile(const SiteWorksFields<GeneralDrawingData>&, const GeneralDrawingData&);
template bool ReadSiteWorksFile(const SiteWorksFields<GeneralDrawingData>&, GeneralDrawingData&, int*, std::string*);
template SiteWorksShown ShowSiteWorksFile(const SiteWorksFields<GeneralDrawingData>&, GeneralDrawingData&);
template SiteWorksValueFault FirstValueOutOfRange(const SiteWorksFields<GeneralDrawingData>&, const GeneralDrawingData&,
                                                  ValueRange (*)(const SiteWorksField<GeneralDrawingData>&));
template bool WriteSiteWorksFile(const SiteWorksFields<PitData>&, const PitData&);
template bool ReadSiteWorksFile(const SiteWorksFields<PitData>&, PitData&, int*, std::string*);
template SiteWorksShown ShowSiteWorksFile(const SiteWorksFields<PitData>&, PitData&);
template SiteWorksValueFault FirstValueOutOfRange(const SiteWorksFields<PitData>&, const PitData&,
                                                  ValueRange (*)(const SiteWorksField<PitData>&));
