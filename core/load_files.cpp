/*
 * Turns the one-line top load file and the five-line bottom load file into records, and formats
 * the top one back to text. The top line is driven by kTopLoadFields: reading, fault finding and
 * writing walk that table, so its order is the file's order. The bottom file is mapped by hand,
 * line by line or in one stream scan, according to the mode. A reader first sets found, then gives
 * the faulty line counted from 1, or 0 when there is none.
 */
#include "core/load_files.h"

#include <vector>

#include "core/number_file.h"
#include "platform/format.h"

const char* const kBottomLoadLineKinds[5] = {"fff", "ddfff", "ddfff", "ff", "dfdf"};

// Compares only the integer pointers, so real fields are passed over but still counted: designLoad
// gives 10, although liveLoadFactor stands before it at 6. 0 means the field is not in the table.
int TopLoadPosition(int TopLoadRecord::*field) {
    for (size_t k = 0; k < kTopLoadFieldCount; ++k)
        if (kTopLoadFields[k].integer == field) return static_cast<int>(k) + 1;
    return 0;
}

int TopLoadPosition(double TopLoadRecord::*field) {
    for (size_t k = 0; k < kTopLoadFieldCount; ++k)
        if (kTopLoadFields[k].real == field) return static_cast<int>(k) + 1;
    return 0;
}

// Built from the table on the first call, giving "dddddfddddfff". The string is static, so the
// returned pointer stays valid after the call.
const char* TopLoadLineKinds() {
    static const std::string kinds = [] {
        std::string k;
        for (const TopLoadField& f : kTopLoadFields) k += f.Kind();
        return k;
    }();
    return kinds.c_str();
}

// The first eleven values are tested alone, so a line that is too short is reported before the
// added zeros can fill its gap. Only then does the full pattern test the two spacings.
std::string TopLoadLineFault(const std::string& line) {
    // The eleven values every line holds, then the two spacings a newer
    // line adds.
    const std::string older(TopLoadLineKinds(), kOlderTopLoadFieldCount);
    const std::string fault = NumberLineFault(line, older.c_str(), true);
    return fault.empty() ? NumberLineFault(line + ",0,0", TopLoadLineKinds(), true) : fault;
}

DataFileStatus ReadTopLoadRecord(const std::string& path, TopLoadRecord& r) {
    std::vector<std::string> lines;
    if (!ReadDataLines(path, lines)) return DataFileStatus{};
    return ReadTopLoadLines(lines, r);
}

DataFileStatus ReadTopLoadLines(const std::vector<std::string>& lines, TopLoadRecord& r) {
    DataFileStatus status;
    if (lines.empty()) return status;
    status.found = true;
    // ",0,0" supplies the two spacings that eleven-field lines lack.
    std::vector<double> f;
    // On a line of thirteen values the added zeros fall in places 14 and 15, beyond the last kind,
    // and no field takes them.
    if (!ParseLeadingNumbers(lines[0] + ",0,0", TopLoadLineKinds(), f)) {
        status.faultyLine = 1;
        status.detail = TopLoadLineFault(lines[0]);
        return status;
    }
    for (size_t k = 0; k < kTopLoadFieldCount; ++k) {
        const TopLoadField& field = kTopLoadFields[k];
        if (field.integer)
            r.*field.integer = static_cast<int>(f[k]);
        else
            r.*field.real = f[k];
    }
    // The file is its one line: a second one is a file put together from two.
    status.faultyLine = FirstExtraLine(lines, 1);
    if (status.faultyLine) status.detail = kLineExtraDetail;
    return status;
}

// Writes all thirteen fields, so a record read from an eleven-field line goes out with 0.00 for
// both spacings. Reals are rounded to two decimals: 1.236 is stored as 1.24.
std::string FormatTopLoadRecord(const TopLoadRecord& r) {
    std::string line;
    for (const TopLoadField& field : kTopLoadFields) {
        if (!line.empty()) line += ',';
        line += field.integer ? platform::StrFormat("%d", r.*field.integer) : platform::StrFormat("%.2lf", r.*field.real);
    }
    return line + "\n";
}

namespace {

void SetSpanLoad(const std::vector<double>& f, SpanLoadRecord& load) {
    load.loadingCase = static_cast<int>(f[0]);
    load.designLoad = static_cast<int>(f[1]);
    load.axleLoad = f[2];
    load.axleSpacing = f[3];
    load.lineSpacing = f[4];
}

// The first faulty line (from 1), 0 when all five parse; the lines before
// it are kept.
int ParseBottomLoadLines(const std::vector<std::string>& lines, BottomLoadRecord& d, std::string& detail) {
    for (int n = 0; n < 5; ++n) {
        std::vector<double> f;
        if (n >= static_cast<int>(lines.size())) {
            detail = kLineMissingDetail;
            return n + 1;
        }
        // A line's values reach the record only once the whole line has parsed.
        if (!ParseNumberLine(lines[n], kBottomLoadLineKinds[n], f)) {
            detail = NumberLineFault(lines[n], kBottomLoadLineKinds[n]);
            return n + 1;
        }
        switch (n) {
            case 0:
                d.stirrupDiameter = f[0];
                d.railToSlabAxis = f[1];
                d.lineLoad = f[2];
                break;
            case 1: SetSpanLoad(f, d.middle); break;
            case 2: SetSpanLoad(f, d.edge); break;
            case 3:
                d.middleIntensity = f[0];
                d.edgeIntensity = f[1];
                break;
            case 4:
                d.middle.soil = static_cast<int>(f[0]);
                d.middle.soilThickness = f[1];
                d.edge.soil = static_cast<int>(f[2]);
                d.edge.soilThickness = f[3];
                break;
        }
    }
    return 0;
}

}  // namespace

DataFileStatus ReadBottomLoadRecord(const std::string& path, BottomLoadRecord& d, LoadReadMode mode) {
    DataFileStatus status;
    if (mode == LoadReadMode::kLineChecked) {
        std::vector<std::string> lines;
        if (!ReadDataLines(path, lines)) return status;
        status.found = true;
        status.faultyLine = ParseBottomLoadLines(lines, d, status.detail);
        return status;
    }
    ScanText scan;
    if (!ScanText::Load(path, scan)) return status;
    status.found = true;
    // The targets must follow the format field by field. They are the record's own members, so
    // values matched before a stop stay in it.
    scan.Scan("%lf,%lf,%lf\n%d,%d,%lf,%lf,%lf\n%d,%d,%lf,%lf,%lf\n",
              {d.stirrupDiameter, d.railToSlabAxis, d.lineLoad, d.middle.loadingCase, d.middle.designLoad,
               d.middle.axleLoad, d.middle.axleSpacing, d.middle.lineSpacing, d.edge.loadingCase, d.edge.designLoad,
               d.edge.axleLoad, d.edge.axleSpacing, d.edge.lineSpacing});
    scan.Scan("%lf,%lf", {d.middleIntensity, d.edgeIntensity});
    status.faultyLine = scan.RefusedLine();
    return status;
}
