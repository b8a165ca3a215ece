/*
 * Turns what a dimension dialog holds into the files of its bridge type, and the structure file
 * back into the dialog's values. On opening, the dialog has its values read through a layout of
 * expected lines, and a fault's line and position in that layout is turned into a control to
 * focus. On OK, the entered record is first completed for the type and then saved, as the
 * structure file and then the side copy. The saving code derives nothing itself, so it must be
 * given the completed record.
 */
#include "app/dimension_data.h"

#include "core/field_labels.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "core/struct_data_ranges.h"
#include "platform/format.h"

using platform::StrFormat;

StructDataRecord DimensionDataForType(const StructDataRecord& entered, BridgeType type) {
    StructDataRecord r = entered;
    r.Scale = 75;
    // With L = 20000 and L2 = 8000 each edge span gets 6000; whatever L1 was entered is
    // overwritten.
    if (type == BridgeType::ThreeSpans) r.L1 = (r.L - r.L2) * 0.5;
    if (type == BridgeType::FourSpans) r.L1 = (r.L - 2 * r.L2) * 0.5;
    // The right span of two unequal spans is what the left leaves, also
    // when L changed after L1 was entered.
    if (type == BridgeType::TwoUnequalSpans) r.L2 = r.L - r.L1;
    r.reserved1 = r.reserved2 = 0;
    if (type != BridgeType::TwoUnequalSpans) r.D3 = r.D4 = r.A4 = r.B4 = 0;
    if (type == BridgeType::OneSpan) r.H2 = 0;
    if (type <= BridgeType::ThreeSpans) r.H3 = 0;
    // These comparisons rest on the order of the BridgeType values: a type sorted at or below
    // TwoSpans loses its L1 and L2 here, even if they were derived above.
    if (type <= BridgeType::TwoSpans) r.L1 = r.L2 = r.A2 = r.B2 = 0;
    return r;
}

namespace {

// The combos of the three codes, in the order of the code line.
constexpr int kCodeControls[3] = {1042, 1041, 1040};

// Whether the dialog of a type reads a field from the file.
bool ShownField(BridgeType type, double StructDataRecord::*field) {
    if (field == &StructDataRecord::Scale || !TypeHasField(type, field)) return false;
    return !(field == &StructDataRecord::L1 && (type == BridgeType::ThreeSpans || type == BridgeType::FourSpans));
}

}  // namespace

ValuesShown ShowDimensionData(BridgeType type, StructDataRecord& record) {
    const bool unequal = type == BridgeType::TwoUnequalSpans;
    ShownLayout layout;
    for (const auto& line : StructDataNumberLines(unequal)) {
        layout.lines.emplace_back();
        // A field that is not shown still takes its place as a dropped value, so the values after
        // it keep their positions, which DimensionControlAt counts on.
        for (double StructDataRecord::*field : line)
            layout.lines.back().push_back(ShownField(type, field) ? ShownValue(record.*field) : ShownValue::Dropped());
    }
    // The order of these six must agree with the numbers array and kCodeControls in
    // DimensionControlAt, or a fault would move the focus to the wrong control.
    layout.lines.push_back({ShownValue(record.ZB), ShownValue(record.ZD), ShownValue(record.HC),
                            ShownValue::Word(record.placementCode), ShownValue::Word(record.countingCode),
                            ShownValue::Word(record.arrangementCode)});
    if (unequal) {
        layout.header = "ZUMJG";
        layout.headerMissing = kVersionHeaderMissing;
    }
    return ShowFileValues(StructureFilePath(), layout);
}

int DimensionControlAt(BridgeType type, int line, int position) {
    const StructNumberLines& lines = StructDataNumberLines(type == BridgeType::TwoUnequalSpans);
    if (line < 1 || position < 1) return 0;
    if (line <= static_cast<int>(lines.size())) {
        const auto& fields = lines[line - 1];
        return position <= static_cast<int>(fields.size()) ? StructFieldControlId(fields[position - 1]) : 0;
    }
    // Only the line straight after the number lines is left, the one with ZB, ZD, HC and the
    // codes.
    if (line != static_cast<int>(lines.size()) + 1) return 0;
    double StructDataRecord::*const numbers[] = {&StructDataRecord::ZB, &StructDataRecord::ZD, &StructDataRecord::HC};
    if (position <= 3) return StructFieldControlId(numbers[position - 1]);
    // Positions 4 to 6 are the codes: position 5 gives index 1, control 1041, the counting combo.
    return position <= 6 ? kCodeControls[position - 4] : 0;
}

std::string SideCopyName(BridgeType type) { return StrFormat("%dpjs.txt", SpanCountOf(type)); }

// Lengths are rounded to whole numbers where the format is spelled out here, so 1234.6 is written
// as 1235. Four spans take the default branch and get the same text as their structure file.
std::string FormatSideCopy(const StructDataRecord& r, BridgeType type) {
    const std::string line1 = FormatStructDataLine1(r);
    switch (type) {
        case BridgeType::OneSpan:
            return line1 +
                   StrFormat("%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%.0lf\n", r.D1, r.D2, r.H1, r.A1, r.B1, r.A3, r.B3) +
                   StrFormat("%.0lf,%.0lf,%.0lf,%s,%s,%s,420\n", r.ZB, r.ZD, r.HC, r.placementCode.c_str(),
                             r.countingCode.c_str(), r.arrangementCode.c_str());
        case BridgeType::TwoSpans:
            return line1 +
                   StrFormat("%.0lf,%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%.0lf\n", r.D1, r.D2, r.H1, r.H2, r.A1, r.B1,
                             r.A3, r.B3) +
                   FormatStructCodeLine(r);
        case BridgeType::ThreeSpans:
            return line1 + StrFormat("%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n", r.D1, r.D2, r.H1, r.H2, r.L1, r.L2) +
                   StrFormat("%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n", r.A1, r.B1, r.A2, r.B2, r.A3, r.B3) +
                   FormatStructCodeLine(r);
        case BridgeType::TwoUnequalSpans: return FormatVersionedStructBody(r);
        default: return FormatPlainStructData(r);
    }
}

DimensionSaveResult SaveDimensionData(const StructDataRecord& record, BridgeType type) {
    DimensionSaveResult result;
    if (type == BridgeType::TwoUnequalSpans) {
        CStructDataFile file(g_projectBasePath);
        file.Set(record);
        if (file.Write() == 0) {
            result.failedPath = file.Path();
            return result;
        }
    } else if (!WriteDataFile(StructureFilePath(), FormatPlainStructData(record))) {
        result.failedPath = StructureFilePath();
        return result;
    }
    // Set before the side copy is tried, so a result can be saved and still carry a failedPath;
    // the dialog then reports the path and closes.
    result.structureSaved = true;
    const std::string folder = EnterProjectFolder();
    const std::string name = SideCopyName(type);
    // An empty folder ends the test before the write, as the bare file name would otherwise land
    // in whatever folder is current.
    if (folder.empty() || !WriteDataFile(name, FormatSideCopy(record, type)))
        result.failedPath = (folder.empty() ? g_projectBasePath + "\\" : folder) + name;
    return result;
}
