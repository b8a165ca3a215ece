/*
 * Loads a work file whole and walks it once from front to back, handing out the stretches between
 * separators as text, integers or reals. Next, NextInt and NextReal share one cursor, so calls of
 * them can be mixed and each takes up where the last stopped. A number is first tried by a quick
 * scan in place, and what that refuses goes to the checked reader, which decides. The first fault
 * is kept with its line until the next Open.
 */
#include "fem/work_file_tokens.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "core/data_file_lines.h"
#include "core/number_file.h"
#include "platform/text_file.h"

namespace {
// The work files of the stages hold any finite number the program wrote;
// the stage that uses a value bounds it for its own use.
constexpr ValueRange kAnyWorkValue{-DBL_MAX, DBL_MAX};
// The file ends where a value belongs.
const char* const kEndDetail = "文件在该行结束，缺少后面的数";
// '\r' counts as a separator so that a line ending in CR LF leaves no stray character on its last
// value.
bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

// Cursor, line count and fault are reset before the read, so one object can go through several
// files in turn, even after a failed one.
bool WorkFileTokens::Open(const std::string& name) {
    m_pos = 0;
    m_line = m_tokenLine = 1;
    m_faultyLine = 0;
    m_detail.clear();
    m_text.clear();
    m_open = platform::ReadTextFile(name, m_text);
    return m_open;
}

std::vector<std::string> WorkFileTokens::FirstLine() const {
    std::vector<std::string> tokens;
    // Without a line break find gives npos, and substr then takes the whole text.
    const std::string line = m_text.substr(0, m_text.find('\n'));
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && IsSeparator(line[pos])) ++pos;
        const size_t start = pos;
        while (pos < line.size() && !IsSeparator(line[pos])) ++pos;
        // Separators at the end of the line leave an empty stretch here, which is no value.
        if (pos > start) tokens.push_back(line.substr(start, pos - start));
    }
    return tokens;
}

// Reaching the end marks no fault here, unlike in NextInt and NextReal, and leaves token
// unchanged.
bool WorkFileTokens::Next(std::string& token) {
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!NextPlain(begin, end)) return false;
    token.assign(begin, end);
    return true;
}

namespace {

// A value as the program writes it, "-?[0-9]+(.[0-9]+)?", read in place:
// the same number strtod reads (both round correctly), with no copy of the
// token. False for any other form, which the checked reader then judges.
bool PlainReal(const char* begin, const char* end, double& value) {
    const char* p = begin;
    if (p < end && *p == '-') ++p;
    const char* digits = p;
    while (p < end && *p >= '0' && *p <= '9') ++p;
    // A lone "-", ".5" and "+3" stop here, since a digit must follow the optional minus.
    if (p == digits) return false;
    if (p < end && *p == '.') {
        const char* decimals = ++p;
        while (p < end && *p >= '0' && *p <= '9') ++p;
        if (p == decimals) return false;
    }
    // Anything left over, such as the exponent of "1e5", makes it another form.
    if (p != end) return false;
    double read = 0.0;
    const std::from_chars_result r = std::from_chars(begin, end, read);
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(read)) return false;
    value = read;
    return true;
}

// An integer of at most nine digits, "-?[0-9]{1,9}", read in place.
bool PlainInt(const char* begin, const char* end, int& value) {
    const char* p = begin;
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    // Nine digits reach 999999999 at most, below the int limit of 2147483647, so the sum below
    // cannot overflow; ten digits are left to the checked reader.
    if (p == end || end - p > 9) return false;
    int read = 0;
    for (; p < end; ++p) {
        if (*p < '0' || *p > '9') return false;
        read = 10 * read + (*p - '0');
    }
    value = negative ? -read : read;
    return true;
}

}  // namespace

bool WorkFileTokens::NextPlain(const char*& begin, const char*& end) {
    while (m_pos < m_text.size() && IsSeparator(m_text[m_pos])) {
        // Line breaks are counted only here, which suffices because a value never contains one.
        if (m_text[m_pos] == '\n') ++m_line;
        ++m_pos;
    }
    if (m_pos >= m_text.size()) return false;
    const size_t start = m_pos;
    while (m_pos < m_text.size() && !IsSeparator(m_text[m_pos])) ++m_pos;
    m_tokenLine = m_line;
    // Both pointers lead into m_text and hold only until Open replaces it.
    begin = m_text.data() + start;
    end = m_text.data() + m_pos;
    return true;
}

// A refused value is still consumed: the cursor already stands behind it, and the next call takes
// the one after.
bool WorkFileTokens::NextInt(int& value) {
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!NextPlain(begin, end)) return Fail(LastLine(), kEndDetail);
    if (PlainInt(begin, end, value)) return true;
    const std::string token(begin, end);
    return Parse(token, value) || Fail(m_tokenLine, NumberTextFault(0, token, 'd'));
}

bool WorkFileTokens::NextReal(double& value) {
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!NextPlain(begin, end)) return Fail(LastLine(), kEndDetail);
    if (PlainReal(begin, end, value)) return true;
    const std::string token(begin, end);
    return Parse(token, value) || Fail(m_tokenLine, NumberTextFault(0, token, 'f'));
}

bool WorkFileTokens::Fail(int line, const std::string& detail) {
    if (m_faultyLine == 0) {
        m_faultyLine = std::max(line, 1);
        m_detail = detail;
    }
    return false;
}

// Text after the last break counts as one more line: "a\nb" and "a\nb\n" both give 2.
int WorkFileTokens::LastLine() const {
    const int breaks = static_cast<int>(std::count(m_text.begin(), m_text.end(), '\n'));
    const bool open = !m_text.empty() && m_text.back() != '\n';
    return std::max(breaks + (open ? 1 : 0), 1);
}

bool WorkFileTokens::Parse(const std::string& token, int& value) {
    double read = 0.0;
    if (!ReadField(value, kAnyWorkValue).Accepts(token, read)) return false;
    // The range passed above does not bound an int, so this cast relies on the int form of
    // ReadField refusing fractions and values beyond int.
    value = static_cast<int>(read);
    return true;
}

bool WorkFileTokens::Parse(const std::string& token, double& value) {
    double read = 0.0;
    if (!ReadField(value, kAnyWorkValue).Accepts(token, read)) return false;
    value = read;
    return true;
}

// A refused value cannot be told from a real 0; use Parse where that matters.
int WorkFileTokens::ToInt(const std::string& token) {
    int value = 0;
    return Parse(token, value) ? value : 0;
}

double WorkFileTokens::ToReal(const std::string& token) {
    double value = 0.0;
    return Parse(token, value) ? value : 0.0;
}
