#include "core/load_files.h"

#include <vector>

#include "core/number_file.h"

const char* const kTopLoadLineKinds = "dddddfddddfff";
const char* const kBottomLoadLineKinds[5] = {"fff", "ddfff", "ddfff", "ff", "dfdf"};

std::string TopLoadLineFault(const std::string& line) {
    // The eleven values every line holds, then the two spacings a newer
    // line adds.
    const std::string eleven(kTopLoadLineKinds, 11);
    const std::string fault = NumberLineFault(line, eleven.c_str(), true);
    return fault.empty() ? NumberLineFault(line + ",0,0", kTopLoadLineKinds, true) : fault;
}

namespace {

// The thirteen fields of a top-load line, in file order.
constexpr const char* kTopLoadFields = "%d,%d,%d,%d,%d,%lf,%d,%d,%d,%d,%lf,%lf,%lf";

DataFileStatus CheckedTopLoad(const std::string& path, TopLoadRecord& r) {
    DataFileStatus status;
    std::vector<std::string> lines;
    if (!ReadDataLines(path, lines) || lines.empty()) return status;
    status.found = true;
    // ",0,0" supplies the two spacings that eleven-field lines lack.
    std::vector<double> f;
    if (!ParseLeadingNumbers(lines[0] + ",0,0", kTopLoadLineKinds, f)) {
        status.faultyLine = 1;
        status.detail = TopLoadLineFault(lines[0]);
        return status;
    }
    r.loadingPoints = static_cast<int>(f[0]);
    r.loadingCase = static_cast<int>(f[1]);
    r.structureChoice = static_cast<int>(f[2]);
    r.shearMode = static_cast<int>(f[3]);
    r.barCase = static_cast<int>(f[4]);
    r.liveLoadFactor = f[5];
    r.reinforcementMode = static_cast<int>(f[6]);
    r.analysisMode = static_cast<int>(f[7]);
    r.axialMode = static_cast<int>(f[8]);
    r.designLoad = static_cast<int>(f[9]);
    r.axleLoad = f[10];
    r.axleSpacing = f[11];
    r.lineSpacing = f[12];
    // The file is its one line: a second one is a file put together from two.
    status.faultyLine = FirstExtraLine(lines, 1);
    if (status.faultyLine) status.detail = kLineExtraDetail;
    return status;
}

// Scans the thirteen fields of a top-load line.
int ScanTopLoad(ScanText& scan, TopLoadRecord& r) {
    return scan.Scan(kTopLoadFields, {r.loadingPoints, r.loadingCase, r.structureChoice, r.shearMode, r.barCase,
                                      r.liveLoadFactor, r.reinforcementMode, r.analysisMode, r.axialMode,
                                      r.designLoad, r.axleLoad, r.axleSpacing, r.lineSpacing});
}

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

DataFileStatus ReadTopLoadRecord(const std::string& path, TopLoadRecord& r, LoadReadMode mode) {
    if (mode == LoadReadMode::kLineChecked) return CheckedTopLoad(path, r);
    DataFileStatus status;
    ScanText scan;
    if (!ScanText::Load(path, scan)) return status;
    status.found = true;
    if (mode == LoadReadMode::kScanned) {
        ScanTopLoad(scan, r);
        status.faultyLine = scan.RefusedLine();
        return status;
    }
    // The first line whole, without its line end, given the two spacings an
    // eleven-field line lacks. A long line (numbers written with many
    // digits) is read to its end as the load dialog and the checks read it,
    // never cut to other loads.
    std::string line = scan.ReadLine(std::string::npos);
    if (line.empty()) return status;
    line = line.substr(0, line.find('\n')) + ",0,0";
    ScanText first(line);
    ScanTopLoad(first, r);
    // The line is line 1 of the file.
    status.faultyLine = first.RefusedLine();
    return status;
}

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
    scan.Scan("%lf,%lf,%lf\n%d,%d,%lf,%lf,%lf\n%d,%d,%lf,%lf,%lf\n",
              {d.stirrupDiameter, d.railToSlabAxis, d.lineLoad, d.middle.loadingCase, d.middle.designLoad,
               d.middle.axleLoad, d.middle.axleSpacing, d.middle.lineSpacing, d.edge.loadingCase, d.edge.designLoad,
               d.edge.axleLoad, d.edge.axleSpacing, d.edge.lineSpacing});
    scan.Scan("%lf,%lf", {d.middleIntensity, d.edgeIntensity});
    status.faultyLine = scan.RefusedLine();
    return status;
}
