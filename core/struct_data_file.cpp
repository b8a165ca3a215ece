#include "core/struct_data_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/format.h"

using platform::StrFormat;

bool StructDataRecord::AllFinite() const {
    for (double v : {Scale,     AF,        B,  L,  H,  D1, D2, D3, D4, H1, H2, H3, L1, L2,
                     reserved1, reserved2, A1, B1, A2, B2, A3, B3, A4, B4, ZB, ZD, HC})
        if (!std::isfinite(v)) return false;
    return true;
}

int PlacementPosition(const std::string& code) { return code == "Y" ? 0 : 1; }
int CountingPosition(const std::string& code) { return code == "MI" ? 0 : 1; }
int ArrangementPosition(const std::string& code) { return code == "Z0" ? 0 : code == "ZH" ? 1 : 2; }
std::string PlacementCode(int position) { return position == 0 ? "Y" : "N"; }
std::string CountingCode(int position) { return position == 0 ? "MI" : "Q"; }
std::string ArrangementCode(int position) { return position == 0 ? "Z0" : position == 1 ? "ZH" : "XE"; }

namespace {

// The code line: ZB, ZD and HC, then placement and counting codes, each
// ended by a comma or a blank; the arrangement code is the rest of the line
// up to a blank.
bool ParseCodeLine(const std::string& line, StructDataRecord& record) {
    const auto isDelimiter = [](char c) { return c == ',' || c == ' '; };
    std::vector<std::string> tokens;
    size_t i = 0;
    while (tokens.size() < 5) {
        while (i < line.size() && isDelimiter(line[i])) ++i;
        if (i == line.size()) return false;
        const size_t start = i;
        while (i < line.size() && !isDelimiter(line[i])) ++i;
        tokens.push_back(line.substr(start, i - start));
        if (i < line.size()) ++i;  // the delimiter that ended the token
    }
    while (i < line.size() && line[i] == ' ') ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    const std::string arrangement = line.substr(start, i - start);
    if (arrangement.empty()) return false;

    std::vector<double> numbers;
    if (!ParseNumberLine(tokens[0] + "," + tokens[1] + "," + tokens[2], "fff", numbers)) return false;
    record.ZB = numbers[0];
    record.ZD = numbers[1];
    record.HC = numbers[2];
    record.placementCode = tokens[3];
    record.countingCode = tokens[4];
    record.arrangementCode = arrangement;
    return true;
}

// Lines of reals into the record's fields, then the code line; the first
// line that does not parse ends the reading and is returned (0: none).
int ParseStructLines(const std::vector<std::string>& lines, size_t first,
                     const std::vector<std::vector<double StructDataRecord::*>>& numberLines,
                     StructDataRecord& record) {
    size_t at = first;
    for (const auto& fields : numberLines) {
        std::vector<double> values;
        if (at >= lines.size() || !ParseNumberLine(lines[at], std::string(fields.size(), 'f').c_str(), values))
            return static_cast<int>(at) + 1;
        for (size_t k = 0; k < fields.size(); ++k) record.*fields[k] = values[k];
        ++at;
    }
    if (at >= lines.size() || !ParseCodeLine(lines[at], record)) return static_cast<int>(at) + 1;
    return 0;
}

using R = StructDataRecord;
const std::vector<double R::*> kLine1 = {&R::Scale, &R::AF, &R::B, &R::L, &R::H};

std::string Join(const StructDataRecord& r, const std::vector<double R::*>& fields) {
    std::string out;
    for (size_t k = 0; k < fields.size(); ++k) out += StrFormat(k ? ",%.0lf" : "%.0lf", r.*fields[k]);
    return out + "\n";
}

}  // namespace

std::string FormatStructDataLine1(const StructDataRecord& r) {
    return StrFormat("%.0lf,%06.2lf,%.0lf,%.0lf,%.0lf\n", r.Scale, r.AF, r.B, r.L, r.H);
}

std::string FormatStructCodeLine(const StructDataRecord& r) {
    return StrFormat("%.0lf,%.0lf,%.0lf,%s,%s,%s\n", r.ZB, r.ZD, r.HC, r.placementCode.c_str(), r.countingCode.c_str(),
                     r.arrangementCode.c_str());
}

DataFileStatus ReadPlainStructData(const std::string& path, StructDataRecord& record) {
    DataFileStatus status;
    std::vector<std::string> lines;
    if (!ReadDataLines(path, lines)) return status;
    status.found = true;
    status.faultyLine = ParseStructLines(lines, 0,
                                         {kLine1,
                                          {&R::D1, &R::D2, &R::H1, &R::H2, &R::H3, &R::L1, &R::L2},
                                          {&R::A1, &R::B1, &R::A2, &R::B2, &R::A3, &R::B3}},
                                         record);
    return status;
}

std::string FormatPlainStructData(const StructDataRecord& r) {
    return FormatStructDataLine1(r) + Join(r, {&R::D1, &R::D2, &R::H1, &R::H2, &R::H3, &R::L1, &R::L2}) +
           Join(r, {&R::A1, &R::B1, &R::A2, &R::B2, &R::A3, &R::B3}) + FormatStructCodeLine(r);
}

std::string FormatVersionedStructBody(const StructDataRecord& r) {
    return FormatStructDataLine1(r) +
           Join(r, {&R::D1, &R::D2, &R::D3, &R::D4, &R::H1, &R::H2, &R::H3, &R::L1, &R::L2, &R::reserved1,
                    &R::reserved2}) +
           Join(r, {&R::A1, &R::B1, &R::A2, &R::B2, &R::A3, &R::B3, &R::A4, &R::B4}) + FormatStructCodeLine(r);
}

int CStructDataFile::Read() {
    // Numbers are cleared first; the codes keep what the object holds.
    StructDataRecord cleared;
    cleared.placementCode = m_record.placementCode;
    cleared.countingCode = m_record.countingCode;
    cleared.arrangementCode = m_record.arrangementCode;
    m_record = cleared;
    m_faultyLine = 0;

    std::vector<std::string> lines;
    if (!ReadDataLines(Path(), lines)) return 0;
    // Only the upper-cased first word of the header counts, not the version.
    std::string word;
    if (!lines.empty()) {
        const size_t start = std::min(lines[0].find_first_not_of(' '), lines[0].size());
        word = lines[0].substr(start, lines[0].find(' ', start) - start);
    }
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (word != "ZUMJG") return 1;
    m_faultyLine = ParseStructLines(
        lines, 1,
        {kLine1,
         {&R::D1, &R::D2, &R::D3, &R::D4, &R::H1, &R::H2, &R::H3, &R::L1, &R::L2, &R::reserved1, &R::reserved2},
         {&R::A1, &R::B1, &R::A2, &R::B2, &R::A3, &R::B3, &R::A4, &R::B4}},
        m_record);
    return 1;
}

int CStructDataFile::Write() {
    return WriteDataFile(Path(), "ZUMJG V5.0\n" + FormatVersionedStructBody(m_record)) ? 1 : 0;
}

DataFileStatus ReadStructData(const std::string& basePath, bool unequalSpans, StructDataRecord& record) {
    if (!unequalSpans) return ReadPlainStructData(basePath + ".pjs", record);
    CStructDataFile file(basePath);
    DataFileStatus status;
    status.found = file.Read() == 1;
    status.faultyLine = file.FaultyLine();
    if (status.found) file.Get(record);
    return status;
}
