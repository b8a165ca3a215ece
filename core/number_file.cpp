#include "core/number_file.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/data_file_lines.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool ValueRange::Holds(double value) const {
    if (!std::isfinite(value)) return false;
    if (zeroAllowed && value == 0) return true;
    const double v = signedMagnitude ? std::fabs(value) : value;
    return v >= lo && v <= hi;
}

bool ReadField::Accepts(const std::string& text, double& value) const {
    const char* p = text.c_str();
    char* end = nullptr;
    errno = 0;
    if (m_integer) {
        const long long v = std::strtoll(p, &end, 10);
        if (end == p || *end != '\0' || errno == ERANGE || v > INT_MAX || v < INT_MIN) return false;
        value = static_cast<double>(v);
    } else {
        const double v = std::strtod(p, &end);
        if (end == p || *end != '\0' || !std::isfinite(v)) return false;
        value = v;
    }
    return m_range.Holds(value);
}

void ReadField::Store(double value) const {
    if (m_integer)
        *m_integer = static_cast<int>(value);
    else
        *m_real = value;
}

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

NumberFile::NumberFile(std::string path) : m_path(std::move(path)) { m_found = ReadDataLines(m_path, m_lines); }

std::string NumberFile::Message() const {
    if (!m_found) return FaultyLineMessage(m_path, 1);
    if (m_faultyLine == 0) return {};
    return FaultyLineMessage(m_path, m_faultyLine);
}

bool NumberFile::Fail() {
    if (m_faultyLine == 0) m_faultyLine = static_cast<int>(m_next);
    return false;
}

void NumberFile::FailLastLine() {
    if (m_faultyLine == 0) m_faultyLine = m_next == 0 ? 1 : static_cast<int>(m_next);
}

bool NumberFile::NextLine(std::string& line) {
    if (!m_found || m_faultyLine != 0) return false;
    if (m_next >= m_lines.size()) {
        // The file ends where a line belongs: the missing line is the faulty one.
        m_faultyLine = static_cast<int>(m_lines.size()) + 1;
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
    if (!SplitValueLine(line, texts) || texts.size() != fields.size()) return Fail();
    std::vector<double> values(fields.size());
    for (size_t k = 0; k < fields.size(); ++k)
        if (!fields[k].Accepts(texts[k], values[k])) return Fail();
    for (size_t k = 0; k < fields.size(); ++k) fields[k].Store(values[k]);
    return true;
}

bool NumberFile::ReadValues(std::vector<double>& values, size_t count, ValueRange range) {
    std::vector<double> read(count);
    std::vector<ReadField> fields;
    for (double& v : read) fields.emplace_back(v, range);
    if (!ReadLine(fields)) return false;
    values = read;
    return true;
}

bool NumberFile::ReadValues(std::vector<int>& values, size_t count, ValueRange range) {
    std::vector<int> read(count);
    std::vector<ReadField> fields;
    for (int& v : read) fields.emplace_back(v, range);
    if (!ReadLine(fields)) return false;
    values = read;
    return true;
}

bool NumberFile::ReadWord(std::string& word) {
    std::string line;
    if (!NextLine(line)) return false;
    std::vector<std::string> texts;
    if (!SplitValueLine(line, texts) || texts.size() != 1) return Fail();
    word = texts[0];
    return true;
}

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
                return Fail();
            }
    }
    return true;
}
