#include "core/struct_data_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/number_file.h"
#include "platform/format.h"
#include "platform/text_file.h"

using platform::StrFormat;

const char* const kVersionHeaderMissing = "第1行应为文件头“ZUMJG V5.0”（两孔不等跨的结构尺寸）";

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

// The code line's fault: which of its first three values, or that the
// codes are missing.
std::string CodeLineFault(const std::string& line) {
    const std::string numbers = NumberLineFault(line, "fff", true);
    if (!numbers.empty()) return numbers;
    return "第3个数后应有布置、计数和排列代码（如 Y,MI,ZH）";
}

// Lines of reals into the record's fields, then the code line; the first
// line that does not parse ends the reading and is returned (0: none), with
// what is wrong with it in detail.
int ParseStructLines(const std::vector<std::string>& lines, size_t first,
                     const std::vector<std::vector<double StructDataRecord::*>>& numberLines,
                     StructDataRecord& record, std::string& detail) {
    size_t at = first;
    for (const auto& fields : numberLines) {
        std::vector<double> values;
        const std::string kinds(fields.size(), 'f');
        if (at >= lines.size()) {
            detail = kLineMissingDetail;
            return static_cast<int>(at) + 1;
        }
        if (!ParseNumberLine(lines[at], kinds.c_str(), values)) {
            detail = NumberLineFault(lines[at], kinds.c_str());
            return static_cast<int>(at) + 1;
        }
        for (size_t k = 0; k < fields.size(); ++k) record.*fields[k] = values[k];
        ++at;
    }
    if (at >= lines.size()) {
        detail = kLineMissingDetail;
        return static_cast<int>(at) + 1;
    }
    if (!ParseCodeLine(lines[at], record)) {
        detail = CodeLineFault(lines[at]);
        return static_cast<int>(at) + 1;
    }
    // Nothing follows the code line but empty lines: a line too many is a
    // file put together from two.
    if (const int extra = FirstExtraLine(lines, at + 1)) {
        detail = kLineExtraDetail;
        return extra;
    }
    return 0;
}

// The lines of reals of each layout, field by field in file order: read
// and written from these rows alone. Line 1 is written with the skew angle
// as "%06.2lf" (FormatStructDataLine1); every other real as "%.0lf".
using R = StructDataRecord;
using NumberLines = std::vector<std::vector<double R::*>>;
const std::vector<double R::*> kLine1 = {&R::Scale, &R::AF, &R::B, &R::L, &R::H};
const NumberLines kPlainLines = {
    kLine1,
    {&R::D1, &R::D2, &R::H1, &R::H2, &R::H3, &R::L1, &R::L2},
    {&R::A1, &R::B1, &R::A2, &R::B2, &R::A3, &R::B3},
};
const NumberLines kVersionedLines = {
    kLine1,
    {&R::D1, &R::D2, &R::D3, &R::D4, &R::H1, &R::H2, &R::H3, &R::L1, &R::L2, &R::reserved1, &R::reserved2},
    {&R::A1, &R::B1, &R::A2, &R::B2, &R::A3, &R::B3, &R::A4, &R::B4},
};

std::string Join(const StructDataRecord& r, const std::vector<double R::*>& fields) {
    std::string out;
    for (size_t k = 0; k < fields.size(); ++k) out += StrFormat(k ? ",%.0lf" : "%.0lf", r.*fields[k]);
    return out + "\n";
}

// Lines 2 and 3 of a layout as written.
std::string JoinBody(const StructDataRecord& r, const NumberLines& lines) {
    return Join(r, lines[1]) + Join(r, lines[2]);
}

}  // namespace

const StructNumberLines& StructDataNumberLines(bool unequalSpans) {
    return unequalSpans ? kVersionedLines : kPlainLines;
}

bool StructDataRecord::AllFinite() const {
    // The versioned layout holds every number of the record.
    for (const auto& line : kVersionedLines)
        for (double R::*field : line)
            if (!std::isfinite(this->*field)) return false;
    for (double v : {ZB, ZD, HC})
        if (!std::isfinite(v)) return false;
    return true;
}

std::string FormatStructDataLine1(const StructDataRecord& r) {
    return StrFormat("%.0lf,%06.2lf,%.0lf,%.0lf,%.0lf\n", r.Scale, r.AF, r.B, r.L, r.H);
}

std::string FormatStructCodeLine(const StructDataRecord& r) {
    return StrFormat("%.0lf,%.0lf,%.0lf,%s,%s,%s\n", r.ZB, r.ZD, r.HC, r.placementCode.c_str(), r.countingCode.c_str(),
                     r.arrangementCode.c_str());
}

namespace {

// AF 90 and every other number 0; the codes stay.
void ClearNumbers(StructDataRecord& record) {
    StructDataRecord cleared;
    cleared.placementCode = std::move(record.placementCode);
    cleared.countingCode = std::move(record.countingCode);
    cleared.arrangementCode = std::move(record.arrangementCode);
    record = std::move(cleared);
}

// The versioned layout's lines into record: its numbers cleared first, its
// codes kept until read. Without its header the file is not of this layout
// (a plain file after the type was changed, an empty or foreign file): its
// first line is faulty and the values stay cleared, never taken as a frame
// of zeros. Returns the first faulty line, 0 when all parsed.
int ParseVersionedLines(const std::vector<std::string>& lines, StructDataRecord& record, std::string& detail) {
    ClearNumbers(record);
    detail.clear();
    if (lines.empty() || !StartsWithVersionHeader(lines[0])) {
        detail = kVersionHeaderMissing;
        return 1;
    }
    return ParseStructLines(lines, 1, kVersionedLines, record, detail);
}

DataFileStatus StructDataFromLines(const std::vector<std::string>& lines, bool unequalSpans,
                                   StructDataRecord& record) {
    DataFileStatus status;
    status.found = true;
    if (!unequalSpans) {
        status.faultyLine = ParseStructLines(lines, 0, kPlainLines, record, status.detail);
        return status;
    }
    StructDataRecord versioned;   // the codes empty too
    status.faultyLine = ParseVersionedLines(lines, versioned, status.detail);
    record = versioned;
    return status;
}

}  // namespace

DataFileStatus ReadPlainStructData(const std::string& path, StructDataRecord& record) {
    std::vector<std::string> lines;
    if (!ReadDataLines(path, lines)) return {};
    return StructDataFromLines(lines, false, record);
}

std::string FormatPlainStructData(const StructDataRecord& r) {
    return FormatStructDataLine1(r) + JoinBody(r, kPlainLines) + FormatStructCodeLine(r);
}

std::string FormatVersionedStructBody(const StructDataRecord& r) {
    return FormatStructDataLine1(r) + JoinBody(r, kVersionedLines) + FormatStructCodeLine(r);
}

bool StartsWithVersionHeader(const std::string& line) {
    // Only the upper-cased first word of the header counts, not the version.
    const size_t start = std::min(line.find_first_not_of(' '), line.size());
    std::string word = line.substr(start, line.find(' ', start) - start);
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word == "ZUMJG";
}

int CStructDataFile::Read() {
    // Numbers are cleared first; the codes keep what the object holds.
    ClearNumbers(m_record);
    m_faultyLine = 0;
    m_faultDetail.clear();
    std::vector<std::string> lines;
    if (!ReadDataLines(Path(), lines)) return 0;
    m_faultyLine = ParseVersionedLines(lines, m_record, m_faultDetail);
    return 1;
}

int CStructDataFile::Write() {
    return WriteDataFile(Path(), "ZUMJG V5.0\n" + FormatVersionedStructBody(m_record)) ? 1 : 0;
}

DataFileStatus ReadStructData(const std::string& basePath, bool unequalSpans, StructDataRecord& record) {
    std::vector<std::string> lines;
    if (!ReadDataLines(basePath + ".pjs", lines)) return {};
    return StructDataFromLines(lines, unequalSpans, record);
}

DataFileStatus StructDataFromText(const std::string& text, bool unequalSpans, StructDataRecord& record) {
    return StructDataFromLines(platform::SplitLines(text), unequalSpans, record);
}
