#include "core/site_works_files.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <utility>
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

// The fields of a line with the ranges of their row of a table, each named
// by its label in the dialog where it is typed.
template <size_t N>
std::vector<ReadField> Fields(const ValueRange (&ranges)[N], const DialogFieldLabel (&labels)[N],
                              std::initializer_list<std::pair<int*, double*>> targets) {
    std::vector<ReadField> fields;
    size_t k = 0;
    for (const auto& [integer, real] : targets) {
        ValueRange range = ranges[k];
        if (labels[k].label) range.name = labels[k].label;
        ++k;
        if (integer)
            fields.emplace_back(*integer, range);
        else
            fields.emplace_back(*real, range);
    }
    return fields;
}
std::pair<int*, double*> I(int& v) { return {&v, nullptr}; }
std::pair<int*, double*> R(double& v) { return {nullptr, &v}; }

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
SiteWorksValueFault FirstValueOutOfRange(const SiteWorksFields<Record>& fields, const Record& data) {
    SiteWorksValueFault fault;
    for (const SiteWorksField<Record>& f : fields) {
        const double value = f.Value(data);
        if (f.range.Holds(value)) continue;
        fault.line = f.line;
        fault.position = f.position;
        fault.value = value;
        fault.range = f.NamedRange();
        break;
    }
    return fault;
}

bool WriteGeneralDrawingData(const GeneralDrawingData& d) {
    TextFile f(SiteWorksFilePath("zum.GT"), TextFile::Mode::Write);
    if (!f.IsOpen()) return false;
    std::fprintf(f, "%9d,%9d,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.f1, d.scaleIndex, d.a1,
                 d.h1, d.h2, d.h3, d.d1, d.w1, d.w2, d.w3);
    std::fprintf(f, "%9d,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.n1, d.l1, d.l2, d.h4, d.d2, d.d3, d.d4);
    std::fprintf(f, "%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.d5, d.h5, d.m1, d.h6, d.m2, d.h7, d.w4);
    std::fprintf(f, "%9.4lf,%9d,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.w5, d.wingMode, d.m, d.l4, d.p, d.a2);
    std::fprintf(f, "%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.l3, d.l5, d.h8, d.h10, d.w7, d.w8);
    std::fprintf(f, "%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.w9, d.d6, d.d7, d.w10);
    std::fprintf(f, "%9.4lf,%9.4lf,%9d,%9.4lf,%9.4lf\n", d.d8, d.d9, d.f2, d.w11, d.w12);
    return f.Close();
}

namespace {

// The fields of "zum.GT" line by line, each with its range and label.
std::vector<std::vector<ReadField>> GeneralDrawingLayout(GeneralDrawingData& read) {
    using read_ranges::kGeneralDrawingLines;
    return {
        Fields(kGeneralDrawingLines[0], kGeneralDrawingLabels[0], {I(read.f1), I(read.scaleIndex), R(read.a1), R(read.h1), R(read.h2), R(read.h3), R(read.d1),
                        R(read.w1), R(read.w2), R(read.w3)}),
        Fields(kGeneralDrawingLines[1], kGeneralDrawingLabels[1], {I(read.n1), R(read.l1), R(read.l2), R(read.h4), R(read.d2), R(read.d3), R(read.d4)}),
        Fields(kGeneralDrawingLines[2], kGeneralDrawingLabels[2], {R(read.d5), R(read.h5), R(read.m1), R(read.h6), R(read.m2), R(read.h7), R(read.w4)}),
        Fields(kGeneralDrawingLines[3], kGeneralDrawingLabels[3], {R(read.w5), I(read.wingMode), R(read.m), R(read.l4), R(read.p), R(read.a2)}),
        Fields(kGeneralDrawingLines[4], kGeneralDrawingLabels[4], {R(read.l3), R(read.l5), R(read.h8), R(read.h10), R(read.w7), R(read.w8)}),
        Fields(kGeneralDrawingLines[5], kGeneralDrawingLabels[5], {R(read.w9), R(read.d6), R(read.d7), R(read.w10)}),
        Fields(kGeneralDrawingLines[6], kGeneralDrawingLabels[6], {R(read.d8), R(read.d9), I(read.f2), R(read.w11), R(read.w12)}),
    };
}

// The span count of "zum.GT" is the open project's; the range that says so.
bool SpanCountOfProject(const GeneralDrawingData& read, ValueRange& count) {
    if (g_spanCount < 1 || g_spanCount > 4 || read.n1 == g_spanCount) return true;
    count = read_ranges::kSpanCount;
    count.lo = count.hi = g_spanCount;
    count.name = kGeneralDrawingLabels[1][0].label;
    return false;
}

}  // namespace

bool ReadGeneralDrawingData(GeneralDrawingData& d, int* faultyLine, std::string* message) {
    GeneralDrawingData read = d;
    const std::vector<std::vector<ReadField>> lines = GeneralDrawingLayout(read);
    const std::string path = SiteWorksFilePath("zum.GT");
    if (!ReadSiteWorksLines(path, lines, faultyLine, message)) return false;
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

GeneralDrawingRelationFault CheckGeneralDrawingRelations(const GeneralDrawingData& d) {
    using namespace read_ranges;
    struct Relation {
        int line, position;
        double value;
        ValueRange range;
    };
    const Relation relations[] = {
        {1, 4, d.h1, {d.h3 - kGroundBelowRail_mm, d.h3 + kGroundAboveRail_mm}},
        {1, 5, d.h2, {d.h3 - kRailLevelSpread_mm, d.h3 + kRailLevelSpread_mm}},
        {3, 3, d.m1, {0, HaunchSlopeLimit(d.l1, d.h5)}},
        {3, 5, d.m2, {0, HaunchSlopeLimit(d.l2, d.h6)}},
        // The front wall stands no higher than the top of the box, where the
        // straight wall beside it ends: the wing wall's coping falls from the
        // one to the other (given by its slope, the wing wall is that fall
        // times m long), and a front wall above the box would turn the wing
        // wall back into the straight wall.
        {5, 3, d.h8, {0, d.h4 + d.d2}},
    };
    GeneralDrawingRelationFault fault;
    for (const Relation& r : relations) {
        if (r.range.Holds(r.value)) continue;
        fault.line = r.line;
        fault.position = r.position;
        fault.value = r.value;
        fault.range = r.range;
        fault.range.name = kGeneralDrawingLabels[r.line - 1][r.position - 1].label;
        break;
    }
    return fault;
}

namespace {

using RJ = CuttingEdgeData;
using read_ranges::kBarDiameter_mm, read_ranges::kBarSpacing_mm, read_ranges::kCornerOffset_mm,
    read_ranges::kCuttingEdgeList, read_ranges::kCuttingEdgeStirrupList, read_ranges::kFlag, read_ranges::kLength_mm,
    read_ranges::kStirrupSpacingOrNone_mm, read_ranges::ListPosition;
constexpr SiteWorksControl kEdit = SiteWorksControl::Edit, kCheck = SiteWorksControl::Check,
                           kRadio = SiteWorksControl::Radio, kList = SiteWorksControl::List;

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

bool WritePitData(const PitData& d) {
    TextFile f(SiteWorksFilePath("zum.KJ"), TextFile::Mode::Write);
    if (!f.IsOpen()) return false;
    std::fprintf(f, "%9d,%9d,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf", d.t1, d.t2, d.h1, d.y1, d.y2,
                 d.b1, d.b2, d.m1, d.m2, d.f);
    return f.Close();
}

bool ReadPitData(PitData& d, int* faultyLine, std::string* message) {
    PitData read = d;
    const std::vector<std::vector<ReadField>> lines = {Fields(read_ranges::kPitLine, kPitLabels, {I(read.t1), I(read.t2), R(read.h1), R(read.y1), R(read.y2), R(read.b1),
                                                  R(read.b2), R(read.m1), R(read.m2), R(read.f)})};
    if (!ReadSiteWorksLines(SiteWorksFilePath("zum.KJ"), lines, faultyLine, message)) return false;
    d = read;
    return true;
}

const char* const kValueShownOutOfRange =
    "数据文件第%d行有数超出范围：\n%s\n%s。\n文件中的数都已读入，请改正光标所在的数后再按“确定”。";

namespace {

// Reads what the dialog shows: every line up to the first that is no line
// of numbers of its fields' kinds, each real value whatever its range (a
// list position or flag only within its list). The shown record keeps the
// lines read; the rest keeps its values.
NumberFile ReadShownLines(const std::string& path, const std::vector<std::vector<ReadField>>& layout) {
    NumberFile file(path);
    if (!file.Found()) return file;
    for (const std::vector<ReadField>& line : layout) {
        std::vector<ReadField> shown;
        for (const ReadField& field : line)
            shown.push_back(field.Integer() ? field : field.WithRange({-1e300, 1e300, false, false, field.Range().name}));
        file.ReadLine(shown);
    }
    file.AtEnd();
    return file;
}

// The reading of a file for its dialog: the record as far as it was read,
// and the value that stopped the reading.
template <typename Record>
SiteWorksShown ShowSiteWorksData(const char* name, Record& data,
                                 const std::function<std::vector<std::vector<ReadField>>(Record&)>& layoutOf) {
    SiteWorksShown shown;
    Record read = data;
    const std::vector<std::vector<ReadField>> layout = layoutOf(read);
    const NumberFile file = ReadShownLines(SiteWorksFilePath(name), layout);
    if (!file.Found()) {
        if (file.Unreadable()) shown.message = file.Message();
        return shown;
    }
    shown.read = true;
    data = read;
    if (file.Failed()) {
        // The lines before keep their values; this one and those after
        // were not read, as the message says.
        shown.message = file.Message();
        shown.line = file.FaultyLine();
        shown.position = std::max(1, file.FaultyPosition());
        // A line too many has no value to mark.
        if (shown.line > static_cast<int>(layout.size())) shown.line = shown.position = 0;
    }
    return shown;
}

}  // namespace

template <typename Record>
SiteWorksShown ShowSiteWorksFile(const SiteWorksFields<Record>& fields, Record& data) {
    return ShowSiteWorksData<Record>(fields.name, data,
                                     [&fields](Record& read) { return Layout(fields, read); });
}

SiteWorksShown ShowGeneralDrawingData(GeneralDrawingData& data) {
    return ShowSiteWorksData<GeneralDrawingData>("zum.GT", data, GeneralDrawingLayout);
}

SiteWorksShown ShowCuttingEdgeData(CuttingEdgeData& data) { return ShowSiteWorksFile(kCuttingEdgeFields, data); }

SiteWorksValueFault FirstValueOutOfRange(const std::vector<std::vector<double>>& lines, const ValueRange (*ranges)[10],
                                         const DialogFieldLabel (*labels)[10]) {
    SiteWorksValueFault fault;
    for (size_t line = 0; line < lines.size(); ++line)
        for (size_t k = 0; k < lines[line].size(); ++k) {
            if (ranges[line][k].Holds(lines[line][k])) continue;
            fault.line = static_cast<int>(line) + 1;
            fault.position = static_cast<int>(k) + 1;
            fault.value = lines[line][k];
            fault.range = ranges[line][k];
            if (labels[line][k].label) fault.range.name = labels[line][k].label;
            return fault;
        }
    return fault;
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
template SiteWorksValueFault FirstValueOutOfRange(const SiteWorksFields<CuttingEdgeData>&, const CuttingEdgeData&);
