#include "core/site_works_files.h"

#include <algorithm>
#include <cstdio>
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

}  // namespace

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

bool WriteCuttingEdgeData(const CuttingEdgeData& d) {
    TextFile f(SiteWorksFilePath("zum.RJ"), TextFile::Mode::Write);
    if (!f.IsOpen()) return false;
    std::fprintf(f, "%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.o1, d.s1, d.l8, d.l9, d.o9, d.s9);
    std::fprintf(f, "%9d,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.simplified, d.o15, d.l6, d.o16, d.o17, d.s2);
    std::fprintf(f, "%9d,%9.4lf,%9.4lf,%9d,%9d,%9d,%9d,%9d,%9d,%9d\n", d.o90, d.l91, d.s92, d.o93, d.o94, d.o95,
                 d.o96, d.o97, d.o98, d.o99);
    std::fprintf(f, "%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.o14, d.s8, d.o18, d.s12, d.o19, d.s13);
    std::fprintf(f, "%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9d\n", d.o20, d.o21, d.o22, d.o23,
                 d.s17, d.o26, d.s20, d.o27, d.scaleIndex);
    return f.Close();
}

namespace {

// The fields of "zum.RJ" line by line, each with its range and label.
std::vector<std::vector<ReadField>> CuttingEdgeLayout(CuttingEdgeData& read) {
    using read_ranges::kCuttingEdgeLines;
    return {
        Fields(kCuttingEdgeLines[0], kCuttingEdgeLabels[0], {R(read.o1), R(read.s1), R(read.l8), R(read.l9), R(read.o9), R(read.s9)}),
        Fields(kCuttingEdgeLines[1], kCuttingEdgeLabels[1], {I(read.simplified), R(read.o15), R(read.l6), R(read.o16), R(read.o17), R(read.s2)}),
        Fields(kCuttingEdgeLines[2], kCuttingEdgeLabels[2], {I(read.o90), R(read.l91), R(read.s92), I(read.o93), I(read.o94), I(read.o95), I(read.o96),
                        I(read.o97), I(read.o98), I(read.o99)}),
        Fields(kCuttingEdgeLines[3], kCuttingEdgeLabels[3], {R(read.o14), R(read.s8), R(read.o18), R(read.s12), R(read.o19), R(read.s13)}),
        Fields(kCuttingEdgeLines[4], kCuttingEdgeLabels[4], {R(read.o20), R(read.o21), R(read.o22), R(read.o23), R(read.s17), R(read.o26), R(read.s20),
                       R(read.o27), I(read.scaleIndex)}),
    };
}

}  // namespace

bool ReadCuttingEdgeData(CuttingEdgeData& d, int* faultyLine, std::string* message) {
    CuttingEdgeData read = d;
    const std::vector<std::vector<ReadField>> lines = CuttingEdgeLayout(read);
    if (!ReadSiteWorksLines(SiteWorksFilePath("zum.RJ"), lines, faultyLine, message)) return false;
    d = read;
    return true;
}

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
                                 std::vector<std::vector<ReadField>> (*layoutOf)(Record&)) {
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

SiteWorksShown ShowGeneralDrawingData(GeneralDrawingData& data) {
    return ShowSiteWorksData("zum.GT", data, GeneralDrawingLayout);
}

SiteWorksShown ShowCuttingEdgeData(CuttingEdgeData& data) { return ShowSiteWorksData("zum.RJ", data, CuttingEdgeLayout); }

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
