#include "core/project_file_checks.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "core/analysis_inputs.h"
#include "core/checked_number.h"
#include "core/field_labels.h"
#include "core/load_files.h"
#include "core/material_data.h"
#include "core/number_file.h"
#include "core/struct_data_file.h"
#include "core/struct_data_ranges.h"
#include "platform/file_system.h"

namespace {

// What stands at the path of a file that did not read: nothing (missing),
// or something that cannot be read (a folder, a file this user may not
// read), which counts as found and damaged, never as missing.
DataFileCheck NotRead(const std::string& path) {
    DataFileCheck check;
    const std::string native = platform::ResolveCaseInsensitive(path);
    if (platform::FileExists(native) || platform::DirectoryExists(native)) {
        check.found = true;
        check.message = ReadFailedMessage(path);
    }
    return check;
}

DataFileCheck Faulty(const std::string& path, int line, const std::string& detail) {
    DataFileCheck check;
    check.found = true;
    check.message = FaultyLineMessage(path, line, detail);
    return check;
}

// appendToFirst supplies values an older first line lacks; firstLineFault
// then names the fault of the line as it stands.
// The check of lines read from the file at path.
DataFileCheck CheckDataLines(const std::string& path, std::vector<std::string> lines,
                             const std::vector<const char*>& kinds, double limit, const std::string& appendToFirst,
                             bool exact, std::string (*firstLineFault)(const std::string&)) {
    DataFileCheck check;
    check.found = true;
    const std::string firstLine = lines.empty() ? std::string() : lines[0];
    if (!lines.empty()) lines[0] += appendToFirst;
    std::string detail;
    if (const int line = FirstFaultyNumberLine(lines, 0, kinds, limit, &detail)) {
        // The values the line lacked were supplied: name its own values.
        if (line == 1 && firstLineFault && !lines.empty()) {
            const std::string own = firstLineFault(firstLine);
            if (!own.empty()) detail = own;
        }
        return Faulty(path, line, detail);
    }
    // Nothing after the file's lines: a line too many is a file put
    // together from two.
    if (const int extra = FirstExtraLine(lines, kinds.size())) return Faulty(path, extra, kLineExtraDetail);
    // A file whose lines hold exactly their values: one too many would be
    // read by the computing commands as the first value of the next line.
    if (exact) {
        for (size_t n = 0; n < kinds.size(); ++n) {
            std::vector<double> values;
            if (!ParseNumberLine(lines[n], kinds[n], values))
                return Faulty(path, static_cast<int>(n) + 1, NumberLineFault(lines[n], kinds[n]));
        }
    }
    return check;
}

DataFileCheck CheckLines(const std::string& path, const std::vector<const char*>& kinds, double limit,
                         const std::string& appendToFirst = {}, bool exact = false,
                         std::string (*firstLineFault)(const std::string&) = nullptr) {
    std::vector<std::string> lines;
    if (!ReadDataLines(path, lines)) return NotRead(path);
    return CheckDataLines(path, std::move(lines), kinds, limit, appendToFirst, exact, firstLineFault);
}

}  // namespace

int FirstFaultyNumberLine(const std::vector<std::string>& lines, size_t first,
                          const std::vector<const char*>& kinds, double limit, std::string* detail) {
    std::string why;
    int faulty = 0;
    for (size_t n = 0; n < kinds.size() && faulty == 0; ++n) {
        const size_t at = first + n;
        std::vector<double> values;
        if (at >= lines.size()) {
            why = kLineMissingDetail;
        } else if (!ParseLeadingNumbers(lines[at], kinds[n], values)) {
            why = NumberLineFault(lines[at], kinds[n], true);
        } else {
            for (size_t k = 0; k < values.size() && why.empty(); ++k)
                if (!(std::fabs(values[k]) <= limit))
                    why = OutOfRangeDetail(static_cast<int>(k) + 1, values[k], ValueRange{0, limit, false, true});
        }
        if (!why.empty() || at >= lines.size()) faulty = static_cast<int>(at) + 1;
    }
    if (detail) *detail = why;
    return faulty;
}

DataFileCheck CheckStructDataFile(const std::string& basePath, bool unequalSpans) {
    StructDataRecord r;
    return ReadCheckedStructData(basePath, unequalSpans, r);
}

DataFileCheck ReadCheckedStructData(const std::string& basePath, bool unequalSpans, StructDataRecord& r) {
    r = StructDataRecord{};
    const DataFileStatus status = ReadStructData(basePath, unequalSpans, r);
    return CheckStructData(basePath, unequalSpans, status, r);
}

DataFileCheck ReadCheckedStructData(const zum::core::ProjectInputs* inputs, const std::string& basePath,
                                    bool unequalSpans, StructDataRecord& r) {
    if (!inputs) return ReadCheckedStructData(basePath, unequalSpans, r);
    r = StructDataRecord{};
    const std::string* text = inputs->StructureText();
    const DataFileStatus status = text ? StructDataFromText(*text, unequalSpans, r) : DataFileStatus{};
    return CheckStructData(basePath, unequalSpans, status, r);
}

DataFileCheck CheckStructData(const std::string& basePath, bool unequalSpans, const DataFileStatus& status,
                              const StructDataRecord& r) {
    DataFileCheck check;
    const std::string path = basePath + ".pjs";
    if (!status.found) return NotRead(path);
    BridgeType type = CurrentBridgeType();
    if (unequalSpans) type = BridgeType::TwoUnequalSpans;
    else if (type == BridgeType::TwoUnequalSpans) type = BridgeType::None;
    // A file of the versioned layout read for a plain type was written for
    // two unequal spans.
    if (status.faultyLine == 1 && !unequalSpans && type != BridgeType::None) {
        std::vector<std::string> lines;
        if (ReadDataLines(path, lines) && !lines.empty() && StartsWithVersionHeader(lines[0])) {
            StructTypeMismatch mismatch;
            mismatch.writtenFor = BridgeType::TwoUnequalSpans;
            check.found = true;
            check.message = StructTypeMismatchMessage(path, type, mismatch);
            return check;
        }
    }
    if (status.faultyLine) return Faulty(path, status.faultyLine, status.detail);
    // A file written for another type than the document file says is not
    // taken as this type's frame: the analysis would overwrite the results
    // of the bridge the file describes.
    if (const StructTypeMismatch mismatch = PlainLayoutTypeMismatch(r, type)) {
        check.found = true;
        check.message = StructTypeMismatchMessage(path, type, mismatch);
        return check;
    }
    // The scale, first on its line, as the program writes it.
    if (const StructRangeBreak broken = StructScaleBreak(r)) {
        check.found = true;
        check.message = StructRangeMessage(path, type, broken);
        return check;
    }
    // Every field within its range and the frame sound as a whole, for the
    // type the project is; a plain-layout file read for a project without a
    // type is held to the ranges every type shares.
    if (const StructRangeBreak broken = FirstStructRangeBreak(r, type)) {
        check.found = true;
        check.message = StructRangeMessage(path, type, broken);
        return check;
    }
    check.found = true;
    return check;
}

DataFileCheck CheckMaterialFile(const std::string& path) {
    DataFileCheck check =
        CheckLines(path, {std::begin(kMaterialLineKinds), std::end(kMaterialLineKinds)}, kMaxDataMagnitude, {}, true);
    if (!check.Usable()) return check;
    // Every value within the range of its field, as the dialog holds it.
    MaterialValues file = MaterialDefaults();
    ReadMaterialFile(path, file);
    const int i = FirstMaterialOutOfRange(ToDialogUnits(file));
    if (i >= 0)
        check.message = OutOfRangeLineMessage(
            path, MaterialLine(i),
            OutOfRangeDetail(MaterialPosition(i), file[i], ScaledRange(kMaterialRanges[i], kMaterialFields[i].toFile)));
    return check;
}

namespace {
using read_ranges::kDesignLoadCode, read_ranges::kLoadingPointsCode, read_ranges::kLoadingCaseCode,
    read_ranges::kStructureCode, read_ranges::kShearModeCode, read_ranges::kBarCaseCode,
    read_ranges::kReinforcementCode, read_ranges::kAnalysisModeCode, read_ranges::kAxialModeCode;
}  // namespace

DataFileCheck CheckTopLoadFile(const std::string& path) {
    TopLoadRecord r;
    return ReadCheckedTopLoad(path, r);
}

DataFileCheck ReadCheckedTopLoad(const std::string& path, TopLoadRecord& r) {
    // The file read once, checked, then taken.
    std::vector<std::string> lines;
    if (!ReadDataLines(path, lines)) return NotRead(path);
    // An older line of eleven values lacks the two spacings.
    DataFileCheck check =
        CheckDataLines(path, lines, {TopLoadLineKinds()}, kMaxDataMagnitude, ",0,0", false, TopLoadLineFault);
    if (!check.Usable()) return check;
    // The option codes and the loads within the ranges of their fields
    // (positions from 1), in the order of the line.
    r = TopLoadRecord{};
    ReadTopLoadLines(lines, r);
    namespace fr = field_ranges;
    using T = TopLoadRecord;
    const struct {
        int position;
        double value;
        ValueRange range;
    } loads[] = {{TopLoadPosition(&T::loadingPoints), static_cast<double>(r.loadingPoints), kLoadingPointsCode},
                 {TopLoadPosition(&T::loadingCase), static_cast<double>(r.loadingCase), kLoadingCaseCode},
                 {TopLoadPosition(&T::structureChoice), static_cast<double>(r.structureChoice), kStructureCode},
                 {TopLoadPosition(&T::shearMode), static_cast<double>(r.shearMode), kShearModeCode},
                 {TopLoadPosition(&T::barCase), static_cast<double>(r.barCase), kBarCaseCode},
                 {TopLoadPosition(&T::reinforcementMode), static_cast<double>(r.reinforcementMode),
                  kReinforcementCode},
                 {TopLoadPosition(&T::analysisMode), static_cast<double>(r.analysisMode), kAnalysisModeCode},
                 {TopLoadPosition(&T::axialMode), static_cast<double>(r.axialMode), kAxialModeCode},
                 {TopLoadPosition(&T::designLoad), static_cast<double>(r.designLoad), kDesignLoadCode},
                 {TopLoadPosition(&T::liveLoadFactor), r.liveLoadFactor, fr::kLiveLoadFactor},
                 {TopLoadPosition(&T::axleLoad), r.axleLoad, fr::kAxleLoad_kN},
                 {TopLoadPosition(&T::axleSpacing), r.axleSpacing, fr::kWorksDistance_m},
                 {TopLoadPosition(&T::lineSpacing), r.lineSpacing, fr::kWorksDistance_m}};
    for (const auto& l : loads)
        if (!l.range.Holds(l.value)) {
            // Named as the load dialog names the field.
            ValueRange named = l.range;
            if (const char* label = TopLoadLabel(l.position)) named.name = label;
            check.message = OutOfRangeLineMessage(path, 1, OutOfRangeDetail(l.position, l.value, named));
            break;
        }
    return check;
}

DataFileCheck CheckBottomLoadFile(const std::string& path) {
    // The analysis reads the first four lines; the fifth is the dialog's and
    // may be missing from an older file. Every value within its range.
    DataFileCheck check;
    NumberFile file(path);
    if (!file.Found()) return NotRead(path);
    check.found = true;
    for (size_t n = 0; n < 5; ++n) {
        if (n == 4 && !file.HasMoreLines()) break;
        std::vector<double> values(std::strlen(kBottomLoadLineKinds[n]));
        std::vector<int> integers(values.size());
        std::vector<ReadField> fields;
        for (size_t k = 0; k < values.size(); ++k) {
            const ValueRange range = read_ranges::kBottomLoadLines[n][k];
            if (kBottomLoadLineKinds[n][k] == 'd')
                fields.emplace_back(integers[k], range);
            else
                fields.emplace_back(values[k], range);
        }
        if (!file.ReadLine(fields)) break;
    }
    if (!file.Failed()) file.AtEnd();
    if (file.Failed()) check.message = file.Message();
    return check;
}

DataFileStatus ReadMeshDivisionFile(const std::string& path, int spanCount, MeshDivisions& divisions) {
    DataFileStatus status;
    std::vector<std::string> lines;
    if (!ReadDataLines(path, lines)) return status;
    status.found = true;
    std::vector<double> v;
    MeshDivisions read;
    if (lines.empty() || !ParseNumberLine(lines[0], "dddd", v)) {
        status.faultyLine = 1;
        status.detail = lines.empty() ? std::string(kLineMissingDetail) : NumberLineFault(lines[0], "dddd");
        return status;
    }
    // Each count within what the mesh-division dialog takes, named by its label.
    const struct {
        int lo, hi;
        int& count;
        const char* name;
    } counts[] = {{4, spanCount == 1 ? 13 : kMaxDivisions, read.width, "沿宽度方向分块数"},
                  {5, kMaxDivisions, read.wall, "沿竖墙方向分块数"},
                  {8, kMaxDivisions, read.edgeSpan, "边跨沿跨度方向分块数"},
                  {0, kMaxDivisions, read.middleSpan, "中跨沿跨度方向分块数"}};
    for (int k = 0; k < 4; ++k) {
        // A middle span of three and four spans takes at least 8; 0 is a
        // file stored for fewer spans, which the dialog fills from the edge
        // span.
        int lo = counts[k].lo;
        if (k == 3 && spanCount >= 3 && v[k] != 0) lo = 8;
        if (!ToCheckedInt(v[k], lo, counts[k].hi, counts[k].count)) {
            status.faultyLine = 1;
            status.detail = OutOfRangeDetail(k + 1, v[k], ValueRange{static_cast<double>(lo),
                                                                      static_cast<double>(counts[k].hi), false, false,
                                                                      counts[k].name});
            return status;
        }
    }
    divisions = read;
    return status;
}
