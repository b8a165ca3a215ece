#include "core/data_file_lines.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/text_file.h"

const char* const kNonFiniteValueMessage = "数据中有无效的数值（无穷大或非数），请改正后再确定。";

namespace {

const char* SkipBlanks(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    return p;
}

// One number at p; p moves past it and the blanks after it.
bool ParseNumber(const char*& p, char kind, double& value) {
    p = SkipBlanks(p);
    char* end = nullptr;
    errno = 0;
    if (kind == 'd') {
        const long v = std::strtol(p, &end, 10);
        if (end == p || errno == ERANGE || v > INT_MAX || v < INT_MIN) return false;
        value = static_cast<double>(v);
    } else {
        const double v = std::strtod(p, &end);
        if (end == p || !std::isfinite(v)) return false;
        value = v;
    }
    p = SkipBlanks(end);
    return true;
}

bool ParseNumbers(const std::string& line, const char* kinds, std::vector<double>& values, bool moreAllowed) {
    std::vector<double> parsed;
    const char* p = line.c_str();
    for (const char* k = kinds; *k; ++k) {
        double v = 0;
        if (!ParseNumber(p, *k, v)) return false;
        parsed.push_back(v);
        if (k[1] == '\0') break;
        if (*p != ',') return false;
        ++p;
    }
    if (*p != '\0' && !(moreAllowed && *p == ',')) return false;
    values = parsed;
    return true;
}

}  // namespace

bool ReadDataLines(const std::string& path, std::vector<std::string>& lines) {
    std::string content;
    if (!platform::ReadTextFile(path, content)) return false;
    lines = platform::SplitLines(content);
    return true;
}

bool ParseNumberLine(const std::string& line, const char* kinds, std::vector<double>& values) {
    return ParseNumbers(line, kinds, values, false);
}

bool ParseLeadingNumbers(const std::string& line, const char* kinds, std::vector<double>& values) {
    return ParseNumbers(line, kinds, values, true);
}

bool WriteDataFile(const std::string& path, const std::string& content) {
    return platform::WriteTextFile(path, content);
}

// Paths are shown as the engineer finds them on this system, with '/'.
std::string FaultyLineMessage(const std::string& path, int line) {
    // No line to name: the file itself could not be read.
    if (line < 1) return ReadFailedMessage(path);
    return platform::StrFormat("数据文件第%d行无法识别：\n%s\n该行起的数据没有读入。", line,
                               platform::NativePath(path).c_str());
}

std::string WriteFailedMessage(const std::string& path) {
    return platform::StrFormat("无法写入数据文件：\n%s\n数据没有保存。", platform::NativePath(path).c_str());
}

std::string ReadFailedMessage(const std::string& path) {
    return platform::StrFormat("无法读取数据文件：\n%s\n请检查它是否是一个可以打开的文件。",
                               platform::NativePath(path).c_str());
}
