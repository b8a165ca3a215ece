#include "core/struct_data_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/number_file.h"
#include "platform/format.h"
#include "platform/text_file.h"

using platform::StrFormat;

const char* const kVersionHeaderMissing = "第1行应为文件头“ZUMJG V5.0”（两孔不等跨的结构尺寸）";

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
                                         record, status.detail);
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

bool StartsWithVersionHeader(const std::string& line) {
    // Only the upper-cased first word of the header counts, not the version.
    const size_t start = std::min(line.find_first_not_of(' '), line.size());
    std::string word = line.substr(start, line.find(' ', start) - start);
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word == "ZUMJG";
}

int CStructDataFile::Read() {
    // Numbers are cleared first; the codes keep what the object holds.
    StructDataRecord cleared;
    cleared.placementCode = m_record.placementCode;
    cleared.countingCode = m_record.countingCode;
    cleared.arrangementCode = m_record.arrangementCode;
    m_record = cleared;
    m_faultyLine = 0;
    m_faultDetail.clear();

    std::vector<std::string> lines;
    if (!ReadDataLines(Path(), lines)) return 0;
    // Without its header the file is not of this layout (a plain file after
    // the type was changed, an empty or foreign file): its first line is
    // faulty and the values stay cleared, never taken as a frame of zeros.
    if (lines.empty() || !StartsWithVersionHeader(lines[0])) {
        m_faultyLine = 1;
        m_faultDetail = kVersionHeaderMissing;
        return 1;
    }
    m_faultyLine = ParseStructLines(
        lines, 1,
        {kLine1,
         {&R::D1, &R::D2, &R::D3, &R::D4, &R::H1, &R::H2, &R::H3, &R::L1, &R::L2, &R::reserved1, &R::reserved2},
         {&R::A1, &R::B1, &R::A2, &R::B2, &R::A3, &R::B3, &R::A4, &R::B4}},
        m_record, m_faultDetail);
    return 1;
}

int CStructDataFile::Write() {
    return WriteDataFile(Path(), "ZUMJG V5.0\n" + FormatVersionedStructBody(m_record)) ? 1 : 0;
}

namespace {

// The next token of text from at, ended by any of the delimiters; leading
// delimiters are skipped. Empty when the text is used up.
std::string NextToken(const std::string& text, size_t& at, const char* delimiters) {
    at = text.find_first_not_of(delimiters, at);
    if (at == std::string::npos) {
        at = text.size();
        return {};
    }
    const size_t end = std::min(text.find_first_of(delimiters, at), text.size());
    std::string token = text.substr(at, end - at);
    at = end < text.size() ? end + 1 : end;
    return token;
}

// The code line as a stream reader takes it: read into 50 characters, ZB,
// ZD and HC, the placement and counting codes each ended by a comma or a
// blank, the arrangement code up to a blank or the line end. A token that
// is not there ends the reading; the fields after it keep what they held.
// A number is its token's leading number (0 when there is none); one that
// is not finite ends the reading too; the line is then returned as refused
// (0 otherwise).
int ScanCodeLine(ScanText& scan, StructDataRecord& r) {
    const int lineNumber = scan.LineReached();
    const std::string line = scan.ReadLine(50);
    size_t at = 0;
    for (double* number : {&r.ZB, &r.ZD, &r.HC}) {
        const std::string token = NextToken(line, at, ", ");
        if (token.empty()) return 0;
        if (!LeadingFiniteNumber(token, *number)) return lineNumber;
    }
    for (std::string* code : {&r.placementCode, &r.countingCode}) {
        const std::string token = NextToken(line, at, ", ");
        if (token.empty()) return 0;
        *code = token;
    }
    const std::string arrangement = NextToken(line, at, " \r\n");
    if (!arrangement.empty()) r.arrangementCode = arrangement;
    return 0;
}

int ScanCodeLine(ScanText& scan, StructDataRecord& r, StructReadMode mode) {
    if (mode != StructReadMode::kScannedNumbersOnly) return ScanCodeLine(scan, r);
    scan.Scan("%lf,%lf,%lf,", {r.ZB, r.ZD, r.HC});
    return scan.RefusedLine();
}

// Whether the first token of the first line, read into 50 characters and
// upper-cased, is the header word. The version after it is not checked.
bool ScanVersionHeader(ScanText& scan) {
    const std::string line = scan.ReadLine(50);
    std::string word;
    for (const char* p = line.c_str(); *p && *p != ' ' && *p != '\r' && *p != '\n'; ++p)
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return word == "ZUMJG";
}

DataFileStatus ScanStructData(const std::string& basePath, bool unequalSpans, StructDataRecord& r,
                              StructReadMode mode) {
    DataFileStatus status;
    ScanText scan;
    if (!ScanText::Load(basePath + ".pjs", scan)) return status;
    status.found = true;
    if (unequalSpans) {
        StructDataRecord cleared;
        cleared.placementCode = r.placementCode;
        cleared.countingCode = r.countingCode;
        cleared.arrangementCode = r.arrangementCode;
        r = cleared;
        if (!ScanVersionHeader(scan)) {
            status.faultyLine = 1;
            return status;
        }
        scan.Scan("%lf,%lf,%lf,%lf,%lf\n", {r.Scale, r.AF, r.B, r.L, r.H});
        scan.Scan("%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n",
                  {r.D1, r.D2, r.D3, r.D4, r.H1, r.H2, r.H3, r.L1, r.L2, r.reserved1, r.reserved2});
        scan.Scan("%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", {r.A1, r.B1, r.A2, r.B2, r.A3, r.B3, r.A4, r.B4});
    } else {
        scan.Scan("%lf,%lf,%lf,%lf,%lf\n", {r.Scale, r.AF, r.B, r.L, r.H});
        scan.Scan("%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", {r.D1, r.D2, r.H1, r.H2, r.H3, r.L1, r.L2});
        scan.Scan("%lf,%lf,%lf,%lf,%lf,%lf\n", {r.A1, r.B1, r.A2, r.B2, r.A3, r.B3});
    }
    const int refusedCode = ScanCodeLine(scan, r, mode);
    status.faultyLine = scan.RefusedLine() != 0 ? scan.RefusedLine() : refusedCode;
    return status;
}

}  // namespace

DataFileStatus ReadStructData(const std::string& basePath, bool unequalSpans, StructDataRecord& record,
                              StructReadMode mode) {
    if (mode != StructReadMode::kLineChecked) return ScanStructData(basePath, unequalSpans, record, mode);
    if (!unequalSpans) return ReadPlainStructData(basePath + ".pjs", record);
    CStructDataFile file(basePath);
    DataFileStatus status;
    status.found = file.Read() == 1;
    status.faultyLine = file.FaultyLine();
    status.detail = file.FaultDetail();
    if (status.found) file.Get(record);
    return status;
}
