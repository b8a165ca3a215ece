#include "fem/work_file_tokens.h"

#include <cstdlib>

#include "platform/text_file.h"

namespace {
bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

bool WorkFileTokens::Open(const std::string& name) {
    m_pos = 0;
    m_text.clear();
    m_open = platform::ReadTextFile(name, m_text);
    return m_open;
}

std::vector<std::string> WorkFileTokens::FirstLine() const {
    std::vector<std::string> tokens;
    const std::string line = m_text.substr(0, m_text.find('\n'));
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && IsSeparator(line[pos])) ++pos;
        const size_t start = pos;
        while (pos < line.size() && !IsSeparator(line[pos])) ++pos;
        if (pos > start) tokens.push_back(line.substr(start, pos - start));
    }
    return tokens;
}

bool WorkFileTokens::Next(std::string& token) {
    while (m_pos < m_text.size() && IsSeparator(m_text[m_pos])) ++m_pos;
    if (m_pos >= m_text.size()) return false;
    const size_t start = m_pos;
    while (m_pos < m_text.size() && !IsSeparator(m_text[m_pos])) ++m_pos;
    token = m_text.substr(start, m_pos - start);
    return true;
}

bool WorkFileTokens::NextInt(int& value) {
    std::string token;
    if (!Next(token)) return false;
    value = ToInt(token);
    return true;
}

bool WorkFileTokens::NextReal(double& value) {
    std::string token;
    if (!Next(token)) return false;
    value = ToReal(token);
    return true;
}

int WorkFileTokens::ToInt(const std::string& token) { return static_cast<int>(std::strtol(token.c_str(), nullptr, 10)); }

double WorkFileTokens::ToReal(const std::string& token) { return std::strtod(token.c_str(), nullptr); }
