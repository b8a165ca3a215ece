/*
 * Reads number files under two policies and words the faults found in them. The strict path takes
 * one line at a time: the line is split into texts, each text is parsed and range-checked against
 * its field, and the targets are written only after the whole line has passed. Its first fault is
 * kept with its line number and blocks later reads, so a caller may chain reads and ask for the
 * message at the end. The lenient path walks one character stream along a pattern, storing fields
 * as it goes, until a refused number stops it for good. Both paths refuse non-finite numbers and
 * integers that do not fit an int.
 */
#include "core/number_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/data_file_lines.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/text_file.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// The finiteness test comes first so that NaN and infinity fail under every kind of range. Zero is
// tested before the bounds, which lets a range of 30 to 150 with zeroAllowed take 0 but still
// refuse 8. With signedMagnitude the bounds apply to the absolute value, so -40 passes 30 to 150.
bool ValueRange::Holds(double value) const {
    if (!std::isfinite(value)) return false;
    if (zeroAllowed && value == 0) return true;
    const double v = signedMagnitude ? std::fabs(value) : value;
    return v >= lo && v <= hi && (!listed || IsListedDiameter(v));
}

// Exact comparison is enough here: the list holds ints, which convert to double without loss, so a
// value with a fraction matches nothing.
bool IsListedDiameter(double diameter_mm) {
    for (int d : kDiameterList_mm)
        if (diameter_mm == d) return true;
    return false;
}

const char* DiameterListText() {
    // Built once, on the first call, and kept for the life of the program, so the returned pointer
    // stays valid after the call.
    static const std::string kText = [] {
        std::string text;
        for (int d : kDiameterList_mm) text += (text.empty() ? "" : "、") + std::to_string(d);
        return text;
    }();
    return kText.c_str();
}

const char* const kEmptyValueDetail = "有空缺的数（两个逗号相连，或行首是逗号）";

// The value is parsed first and held to its range second, so value is already overwritten when
// only the range fails.
std::string ValueFault(int position, const std::string& text, const ReadField& field, double& value) {
    if (!field.Parses(text, value)) {
        const std::string fault = NumberTextFault(position, text, field.Integer() ? 'd' : 'f');
        // An empty result means "accepted" to the caller, so a text that did not parse must still
        // yield some wording even when NumberTextFault finds nothing to say.
        return fault.empty() ? platform::StrFormat("第%d个数 %s 不是可用的数", position, QuotedValue(text).c_str())
                             : fault;
    }
    if (!field.Range().Holds(value)) return OutOfRangeDetail(position, value, field.Range());
    return {};
}

// A text that parses but lies outside the range has still changed value; callers must go by the
// result.
bool ReadField::Accepts(const std::string& text, double& value) const {
    return Parses(text, value) && m_range.Holds(value);
}

bool ReadField::Parses(const std::string& text, double& value) const {
    const char* p = text.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // otherwise refuse a good integer.
    errno = 0;
    if (m_integer) {
        const long long v = std::strtoll(p, &end, 10);
        // end == p catches text without a number, and *end catches anything left over, so "12.5"
        // stops at the point and is refused. ERANGE covers numbers beyond long long; the int
        // bounds cover those between, such as 4294967297.
        if (end == p || *end != '\0' || errno == ERANGE || v > INT_MAX || v < INT_MIN) return false;
        value = static_cast<double>(v);
    } else {
        const double v = std::strtod(p, &end);
        // An overflow such as 1e999 comes back from strtod as infinity and is refused here; a
        // number too small to represent is not treated as a fault.
        if (end == p || *end != '\0' || !std::isfinite(v)) return false;
        value = v;
    }
    return true;
}

// The cast to int relies on value having come through Parses, which keeps an integer field's value
// whole and within int.
void ReadField::Store(double value) const {
    if (m_integer)
        *m_integer = static_cast<int>(value);
    else
        *m_real = value;
}

// Each pass takes one text and then at most one comma with the blanks around it. "1, 2 3," gives
// 1, 2 and 3, the last comma simply ending the line. In "1,,2" the second pass starts on a comma
// and fails, with "1" left in texts. A blank line succeeds with no texts, so the caller's count
// check has to catch it.
bool SplitValueLine(const std::string& line, std::vector<std::string>& texts) {
    texts.clear();
    size_t i = 0;
    const size_t n = line.size();
    while (i < n && IsBlank(line[i])) ++i;
    while (i < n) {
        size_t start = i;
        while (i < n && !IsBlank(line[i]) && line[i] != ',') ++i;
        if (i == start) return false;  // a comma where a value belongs
        texts.push_back(line.substr(start, i - start));
        while (i < n && IsBlank(line[i])) ++i;
        if (i < n && line[i] == ',') {
            ++i;
            while (i < n && IsBlank(line[i])) ++i;
        }
    }
    return true;
}

NumberFile::NumberFile(std::string path) : m_path(std::move(path)) {
    std::string content;
    m_found = platform::ReadTextFile(m_path, content);
    if (m_found) {
        m_lines = platform::SplitLines(content);
        m_endsWithLineEnd = content.empty() || content.back() == '\n';
    } else {
        // Reading failed, so look whether anything stands at the path: that separates a file that
        // is missing from one that cannot be read.
        const std::string native = platform::ResolveCaseInsensitive(m_path);
        m_unreadable = platform::FileExists(native) || platform::DirectoryExists(native);
    }
}

std::string NumberFile::Message() const {
    if (m_unreadable) return ReadFailedMessage(m_path);
    if (!m_found) return FaultyLineMessage(m_path, 1);
    if (m_faultyLine == 0) return {};
    return FaultyLineMessage(m_path, m_faultyLine, m_detail);
}

// NextLine has already moved m_next past the line, so the index of the next line equals the
// number, from 1, of the line just read. Only the first fault is kept. The result is false so that
// readers can return the call directly.
bool NumberFile::Fail(const std::string& detail, int position) {
    if (m_faultyLine == 0) {
        m_faultyLine = static_cast<int>(m_next);
        m_faultyPosition = position;
        m_detail = detail;
    }
    return false;
}

void NumberFile::FailLastLine(const std::string& detail) {
    if (m_faultyLine == 0) {
        m_faultyLine = m_next == 0 ? 1 : static_cast<int>(m_next);
        m_detail = detail;
    }
}

bool NumberFile::NextLine(std::string& line) {
    // Once a fault is recorded no further line is handed out, so later reads fail without
    // disturbing the first fault.
    if (!m_found || m_faultyLine != 0) return false;
    if (m_next >= m_lines.size()) {
        // The file ends where a line belongs: the missing line is the faulty one.
        m_faultyLine = static_cast<int>(m_lines.size()) + 1;
        m_faultyPosition = 1;
        m_detail = kLineMissingDetail;
        return false;
    }
    line = m_lines[m_next++];
    return true;
}

bool NumberFile::ReadLine(std::initializer_list<ReadField> fields) {
    return ReadLine(std::vector<ReadField>(fields));
}

bool NumberFile::ReadLine(const std::vector<ReadField>& fields) {
    std::string line;
    if (!NextLine(line)) return false;
    std::vector<std::string> texts;
    if (!SplitValueLine(line, texts)) return Fail(kEmptyValueDetail, 1);
    std::vector<double> values(fields.size());
    // The values present are checked before their count, so a bad value in a short line is
    // reported as that value and not as a wrong count.
    for (size_t k = 0; k < fields.size() && k < texts.size(); ++k) {
        const std::string fault = ValueFault(static_cast<int>(k) + 1, texts[k], fields[k], values[k]);
        if (!fault.empty()) return Fail(fault, static_cast<int>(k) + 1);
    }
    if (texts.size() != fields.size())
        return Fail(ValueCountFault(texts.size(), fields.size(), texts.size() > fields.size() ? texts[fields.size()] : ""),
                    static_cast<int>(std::min(texts.size(), fields.size() - 1)) + 1);
    // Reached only when every value and the count have passed, which is what keeps a failed line
    // from changing some of its targets.
    for (size_t k = 0; k < fields.size(); ++k) fields[k].Store(values[k]);
    return true;
}

bool NumberFile::ReadWord(std::string& word) {
    std::string line;
    if (!NextLine(line)) return false;
    std::vector<std::string> texts;
    if (!SplitValueLine(line, texts)) return Fail(kEmptyValueDetail);
    if (texts.size() != 1) return Fail(ValueCountFault(texts.size(), 1, texts.size() > 1 ? texts[1] : ""));
    word = texts[0];
    return true;
}

bool NumberFile::ReadWords(std::vector<std::string>& words, size_t count) {
    std::string line;
    if (!NextLine(line)) return false;
    std::vector<std::string> texts;
    if (!SplitValueLine(line, texts)) return Fail(kEmptyValueDetail);
    if (texts.size() != count) return Fail(ValueCountFault(texts.size(), count, texts.size() > count ? texts[count] : ""));
    words = texts;
    return true;
}

// Blank lines are consumed, but the first line with content is left for the next read, since the
// return comes before m_next moves on.
bool NumberFile::HasMoreLines() {
    if (!m_found || m_faultyLine != 0) return false;
    for (; m_next < m_lines.size(); ++m_next)
        for (char c : m_lines[m_next])
            if (!IsBlank(c)) return true;
    return false;
}

bool NumberFile::AtEnd() {
    if (!m_found || m_faultyLine != 0) return false;
    for (; m_next < m_lines.size(); ++m_next) {
        const std::string& line = m_lines[m_next];
        for (char c : line)
            if (!IsBlank(c)) {
                ++m_next;
                return Fail(kLineExtraDetail);
            }
    }
    return true;
}

// The text, position and refusal are all replaced on success; on failure scan keeps what it had.
bool ScanText::Load(const std::string& path, ScanText& scan) {
    std::string content;
    if (!platform::ReadTextFile(path, content)) return false;
    scan = ScanText(std::move(content));
    return true;
}

// The unsigned char cast keeps a byte such as 0xFF distinct from EOF and valid for the character
// tests made on it.
int ScanText::Get() { return m_at < m_text.size() ? static_cast<unsigned char>(m_text[m_at++]) : EOF; }

// Get does not advance at the end of the text, so putting EOF back must not move the position
// either.
void ScanText::Unget(int c) {
    if (c != EOF) --m_at;
}

void ScanText::SkipSpace() {
    while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at]))) ++m_at;
}

// Counts the line ends before the position from the start of the text, so the cost grows with the
// distance read.
int ScanText::LineReached() const {
    return 1 + static_cast<int>(std::count(m_text.begin(), m_text.begin() + static_cast<long>(m_at), '\n'));
}

// Moves back to the start of the number so that the line reported is the one it stands on. A
// nonzero m_refusedLine then stops Scan and ReadLine for good.
void ScanText::Refuse(size_t at) {
    m_at = at;
    m_refusedLine = LineReached();
}

// The C scanner's "%lf": the characters that may form a number are
// gathered (a sign, "nan", "inf" or "infinity", digits with one point and
// an exponent, hexadecimal after "0x") and the longest number at their
// start is converted; the characters gathered are used up even where the
// number ends before them.
ScanText::Field ScanText::ScanReal(double& value) {
    SkipSpace();
    const size_t start = m_at;
    int c = Get();
    if (c == EOF) return Field::kEnd;
    std::string gathered;
    auto lower = [](int ch) { return ch == EOF ? EOF : std::tolower(ch); };
    // Gathers the letters of word after the one in c; false at a mismatch.
    auto gatherWord = [&](const char* word) {
        for (const char* w = word; *w; ++w) {
            c = Get();
            if (lower(c) != *w) return false;
            gathered += static_cast<char>(c);
        }
        return true;
    };
    if (c == '-' || c == '+') {
        gathered += static_cast<char>(c);
        c = Get();
        if (c == EOF) return Field::kNoMatch;
    }
    // A word such as "nan" or "-inf" is gathered in full before it is refused; one that breaks
    // off, such as "nab", is a plain mismatch and does not end the reading of the file.
    if (lower(c) == 'n' || lower(c) == 'i') {
        gathered += static_cast<char>(c);
        if (lower(c) == 'n') {
            if (!gatherWord("an")) return Field::kNoMatch;
        } else {
            if (!gatherWord("nf")) return Field::kNoMatch;
            c = Get();
            if (lower(c) == 'i') {
                gathered += static_cast<char>(c);
                if (!gatherWord("nity")) return Field::kNoMatch;
            } else {
                Unget(c);
            }
        }
        // Not a finite number: never taken.
        Refuse(start);
        return Field::kRefused;
    }
    char exponent = 'e';
    bool hexadecimal = false, digit = false, point = false, exponentSeen = false;
    // A leading 0 is held back until the next character shows whether it opens a hexadecimal
    // number. Without an x it counts as a digit, so "0" alone and "0e5" are complete numbers.
    if (c == '0') {
        gathered += '0';
        c = Get();
        if (lower(c) == 'x') {
            gathered += static_cast<char>(c);
            hexadecimal = true;
            exponent = 'p';
            c = Get();
        } else {
            digit = true;
        }
    }
    for (;;) {
        if (c != EOF && std::isdigit(c)) {
            gathered += static_cast<char>(c);
            digit = true;
        } else if (c != EOF && !exponentSeen && hexadecimal && std::isxdigit(c)) {
            gathered += static_cast<char>(c);
            // A sign is taken only directly after the exponent letter; anywhere else it ends the
            // number, so "1-2" gives 1 and leaves "-2".
            digit = true;
        } else if (exponentSeen && gathered.back() == exponent && (c == '-' || c == '+')) {
            gathered += static_cast<char>(c);
        } else if (digit && !exponentSeen && lower(c) == exponent) {
            // The letter is stored in lower case so that the sign test above also works after "E".
            // Setting point as well keeps a decimal point out of the exponent: "1e2.5" stops
            // before ".5".
            gathered += exponent;
            exponentSeen = point = true;
        } else if (!point && c == '.') {
            gathered += '.';
            point = true;
        } else {
            Unget(c);
            break;
        }
        c = Get();
        if (c == EOF) break;
    }
    const size_t sign = gathered.empty() || (gathered[0] != '-' && gathered[0] != '+') ? 0 : 1;
    // A sign alone, or "0x" with nothing after it, is no number. The 2 counts the prefix, and sign
    // allows for a leading + or -.
    if (gathered.size() == sign || (hexadecimal && gathered.size() == 2 + sign)) return Field::kNoMatch;
    char* end = nullptr;
    const double v = std::strtod(gathered.c_str(), &end);
    if (end == gathered.c_str()) return Field::kNoMatch;
    if (!std::isfinite(v)) {
        Refuse(start);
        return Field::kRefused;
    }
    value = v;
    return Field::kTaken;
}

// The C scanner's "%d": a sign and the decimal digits after it.
ScanText::Field ScanText::ScanInteger(int& value) {
    SkipSpace();
    const size_t start = m_at;
    int c = Get();
    if (c == EOF) return Field::kEnd;
    std::string gathered;
    if (c == '-' || c == '+') {
        gathered += static_cast<char>(c);
        c = Get();
    }
    while (c != EOF && std::isdigit(c)) {
        gathered += static_cast<char>(c);
        c = Get();
    }
    // The character that ended the digits goes back, so that the pattern's next separator can
    // match it.
    Unget(c);
    if (gathered.empty() || gathered == "-" || gathered == "+") return Field::kNoMatch;
    errno = 0;
    const long long v = std::strtoll(gathered.c_str(), nullptr, 10);
    if (errno == ERANGE || v > INT_MAX || v < INT_MIN) {
        // The C scanner would wrap it around; never taken.
        Refuse(start);
        return Field::kRefused;
    }
    value = static_cast<int>(v);
    return Field::kTaken;
}

// A pattern character other than a blank or % must match exactly. With "%lf,%lf" on "1.5;2" the
// first field is stored, ";" is put back and 1 is returned. Compare the count with the number of
// targets to see whether all were filled.
int ScanText::Scan(const char* pattern, std::initializer_list<ScanTarget> targets) {
    int taken = 0;
    if (m_refusedLine != 0) return taken;
    auto target = targets.begin();
    for (const char* p = pattern; *p; ++p) {
        if (std::isspace(static_cast<unsigned char>(*p))) {
            SkipSpace();
            continue;
        }
        if (*p != '%') {
            const int c = Get();
            if (c == EOF) return taken;
            if (c != static_cast<unsigned char>(*p)) {
                Unget(c);
                return taken;
            }
            continue;
        }
        if (target == targets.end()) return taken;
        Field field;
        if (p[1] == 'd' && target->Integer()) {
            // Stops on the last letter of the conversion; the loop's own step then moves past it.
            p += 1;
            int v = 0;
            field = ScanInteger(v);
            // The number is scanned into a local first, so a target whose field was not taken
            // keeps its old value.
            if (field == Field::kTaken) *target->Integer() = v;
        } else if (p[1] == 'l' && p[2] == 'f' && target->Real()) {
            p += 2;
            double v = 0;
            field = ScanReal(v);
            if (field == Field::kTaken) *target->Real() = v;
        } else {
            return taken;
        }
        if (field != Field::kTaken) return taken;
        ++target;
        ++taken;
    }
    return taken;
}

std::string ScanText::ReadLine(size_t size) {
    std::string line;
    if (m_refusedLine != 0) return line;
    // One place is kept for the terminator a C buffer would need, so a size of 0 or 1 takes
    // nothing. A longer line is not skipped: its rest comes with the next call.
    while (line.size() + 1 < size && m_at < m_text.size()) {
        const char c = m_text[m_at++];
        line += c;
        if (c == '\n') break;
    }
    // Characters after a NUL byte are dropped from the result but have been consumed all the same.
    return line.substr(0, line.find('\0'));
}

// Trailing text is ignored, so "12kN" gives 12, and value is left alone when the number is not
// finite.
bool LeadingFiniteNumber(const std::string& text, double& value) {
    const double v = std::atof(text.c_str());
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

// The result points into values and is valid only while that vector lives unchanged.
const RangedValue* FirstOutOfRange(const std::vector<RangedValue>& values) {
    for (const RangedValue& v : values)
        if (!v.range.Holds(v.value)) return &v;
    return nullptr;
}

std::string OutOfRangeMessage(const std::string& label, const ValueRange& range) {
    char text[512];
    // When the range starts at 0, zero already lies inside it, so the wording "0 or between" is
    // kept for ranges with a gap above zero.
    if (range.zeroAllowed && range.lo == 0)
        std::snprintf(text, sizeof text, "%s 应在 0 至 %.10g 之间！", label.c_str(), range.hi);
    else if (range.signedMagnitude)
        std::snprintf(text, sizeof text, "%s 的绝对值应在 %.10g 至 %.10g 之间！", label.c_str(), range.lo, range.hi);
    else if (range.zeroAllowed)
        std::snprintf(text, sizeof text, "%s 应为 0 或在 %.10g 至 %.10g 之间！", label.c_str(), range.lo, range.hi);
    else
        std::snprintf(text, sizeof text, "%s 应在 %.10g 至 %.10g 之间！", label.c_str(), range.lo, range.hi);
    if (range.listed) return std::string(text) + "\n钢筋直径应为直径表中的尺寸：" + DiameterListText();
    return text;
}

std::string OutOfRangeDetail(int position, double value, const ValueRange& range) {
    char text[512];
    // The joining particle is added only with a name, so the sentence still reads properly for a
    // range without one.
    const std::string name = range.name ? std::string(range.name) + "的" : std::string();
    // Zero is mentioned apart only when it lies outside the bounds: a range of 10 to 50 with
    // zeroAllowed reads as 0 or 10 to 50.
    if (range.zeroAllowed && range.lo != 0)
        std::snprintf(text, sizeof text, "第%d个数 %.10g 超出%s范围：0 或 %.10g 至 %.10g", position, value, name.c_str(),
                      range.lo, range.hi);
    else if (range.signedMagnitude)
        std::snprintf(text, sizeof text, "第%d个数 %.10g 超出%s范围：绝对值 %.10g 至 %.10g", position, value, name.c_str(),
                      range.lo, range.hi);
    else
        std::snprintf(text, sizeof text, "第%d个数 %.10g 超出%s范围：%.10g 至 %.10g", position, value, name.c_str(), range.lo,
                      range.hi);
    if (range.listed) return std::string(text) + "，直径表中的尺寸：" + DiameterListText();
    return text;
}

std::string OutOfRangeLineMessage(const std::string& path, int line, const std::string& detail) {
    return FaultyLineMessage(path, line, detail);
}
