/*
 * Turns lines of comma-separated numbers into values and words the messages shown when a file
 * cannot be read, parsed or written. Parsing and diagnosis are separate passes: ParseNumbers only
 * accepts or refuses a line, and NumberLineFault, once it has refused, splits the line again at
 * its commas to find the first value at fault. The resulting detail goes into FaultyLineMessage.
 * Write failures take another path, where WithNotWrittenCause looks up the cause from the path and
 * the free disk bytes and appends it to the message.
 */
#include "core/data_file_lines.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/drawing_not_stored.h"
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
    // On failure p may already have moved, so the caller must give the line up and not retry from
    // p.
    p = SkipBlanks(p);
    char* end = nullptr;
    errno = 0;
    if (kind == 'd') {
        const long v = std::strtol(p, &end, 10);
        // Where long has 32 bits an overflow shows only in errno; where it has 64, only in the
        // comparison with the int limits. "1.5" passes here as 1 and leaves ".5", which
        // ParseNumbers then refuses because neither a comma nor the end follows.
        if (end == p || errno == ERANGE || v > INT_MAX || v < INT_MIN) return false;
        value = static_cast<double>(v);
    } else {
        const double v = std::strtod(p, &end);
        // strtod accepts "inf" and "nan" and turns "1e999" into infinity, so success alone is not
        // enough. A value too small to represent is still taken, since errno is not consulted for
        // reals.
        if (end == p || !std::isfinite(v)) return false;
        value = v;
    }
    p = SkipBlanks(end);
    return true;
}

bool ParseNumbers(const std::string& line, const char* kinds, std::vector<double>& values, bool moreAllowed) {
    // Collected apart so that the caller's values stay as they were when a later field fails.
    std::vector<double> parsed;
    const char* p = line.c_str();
    for (const char* k = kinds; *k; ++k) {
        double v = 0;
        if (!ParseNumber(p, *k, v)) return false;
        parsed.push_back(v);
        // The last kind must not demand a comma after it; what may follow is decided below the
        // loop.
        if (k[1] == '\0') break;
        if (*p != ',') return false;
        ++p;
    }
    // With kinds "dd" and moreAllowed, "1,2,abc" passes but "1,2 abc" does not: the ignored part
    // must begin with a comma.
    if (*p != '\0' && !(moreAllowed && *p == ',')) return false;
    values = parsed;
    return true;
}

// The value texts of a line as the strict parser separates them: at each
// comma, blanks around a value trimmed.
std::vector<std::string> CommaTexts(const std::string& line) {
    // Never returned empty: a blank line gives one empty text, and "1,2," gives three, the last
    // empty. NumberLineFault tells both cases by this.
    std::vector<std::string> texts;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        std::string text = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t first = text.find_first_not_of(" \t");
        const size_t last = text.find_last_not_of(" \t");
        texts.push_back(first == std::string::npos ? std::string() : text.substr(first, last - first + 1));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return texts;
}

}  // namespace

const char* const kLineMissingDetail = "文件在该行之前已结束，缺少该行的数";
const char* const kLineExtraDetail = "数已读完，该行多余";

std::string QuotedValue(const std::string& text) {
    const size_t kShown = 24;
    std::string shown;
    // Works byte by byte, so a multibyte character shows as several '?' and the cut at 24 bytes
    // cannot leave half a character behind.
    for (char c : text.substr(0, kShown)) shown += c >= 0x20 && c < 0x7f ? c : '?';
    if (text.size() > kShown) shown += "...";
    return shown;
}

std::string NumberTextFault(int position, const std::string& text, char kind) {
    const std::string quoted = QuotedValue(text);
    // Without a position (a value of a stream of values): "数".
    const std::string which = position > 0 ? platform::StrFormat("第%d个数", position) : std::string("数");
    if (text.empty()) return which + "是空的";
    const char* p = text.c_str();
    char* end = nullptr;
    errno = 0;
    // Read as a real first even for 'd', so that "abc" is reported as no number but "1.5" as not
    // whole.
    const double real = std::strtod(p, &end);
    if (end == p || *end != '\0') return which + "“" + quoted + "”不是数";
    if (!std::isfinite(real)) return which + " " + quoted + " 不是有限的数";
    if (kind != 'd') return {};
    errno = 0;
    // long long holds values beyond int, so "3000000000" gets the range message; errno catches
    // those beyond long long too.
    const long long whole = std::strtoll(p, &end, 10);
    if (end == p || *end != '\0') return which + " " + quoted + " 应为整数";
    if (errno == ERANGE || whole > INT_MAX || whole < INT_MIN)
        return which + " " + quoted + platform::StrFormat(" 超出整数的范围：%d 至 %d", INT_MIN, INT_MAX);
    return {};
}

std::string ValueCountFault(size_t count, size_t expected, const std::string& extra) {
    if (count < expected)
        return count == 0 ? platform::StrFormat("该行没有数，应为%d个", static_cast<int>(expected))
                          : platform::StrFormat("只有%d个数，应为%d个", static_cast<int>(count), static_cast<int>(expected));
    return platform::StrFormat("多出第%d个数 %s，应为%d个", static_cast<int>(expected) + 1, QuotedValue(extra).c_str(),
                               static_cast<int>(expected));
}

std::string NumberLineFault(const std::string& line, const char* kinds, bool moreAllowed) {
    std::vector<double> values;
    // The parser itself decides, so a line that reads never gets a fault text.
    if (ParseNumbers(line, kinds, values, moreAllowed)) return {};
    const std::vector<std::string> texts = CommaTexts(line);
    const size_t expected = std::strlen(kinds);
    if (texts.size() == 1 && texts[0].empty()) return ValueCountFault(0, expected);
    // A bad value is named before a wrong count: "1,x" against "ddd" reports the second value, not
    // the missing third.
    for (size_t k = 0; k < expected && k < texts.size(); ++k) {
        const std::string fault = NumberTextFault(static_cast<int>(k) + 1, texts[k], kinds[k]);
        if (!fault.empty()) return fault;
    }
    if (texts.size() < expected) return ValueCountFault(texts.size(), expected);
    // Reached when each text reads alone but the line does not, as with a NUL byte before a comma,
    // which ends the parse early.
    if (texts.size() == expected) return "该行的数不能这样分隔";
    // Nothing may follow the last value, not even a comma.
    if (texts[expected].empty() && texts.size() == expected + 1)
        return platform::StrFormat("第%d个数后不应有逗号", static_cast<int>(expected));
    return ValueCountFault(texts.size(), expected, texts[expected]);
}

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
std::string FaultyLineMessage(const std::string& path, int line) { return FaultyLineMessage(path, line, {}); }

std::string FaultyLineMessage(const std::string& path, int line, const std::string& detail) {
    // No line to name: the file itself could not be read.
    if (line < 1) return ReadFailedMessage(path);
    const std::string named = detail.empty() ? std::string() : detail + "。\n";
    return platform::StrFormat("数据文件第%d行无法识别：\n%s\n%s该行起的数据没有读入。", line,
                               platform::NativePath(path).c_str(), named.c_str());
}

// A status without a faulty line, such as that of a file not found, carries 0 and so gets the
// read-failure message.
std::string FaultyLineMessage(const std::string& path, const DataFileStatus& status) {
    return FaultyLineMessage(path, status.faultyLine, status.detail);
}

const char* const kDataFileIsFolder = "该文件的位置被一个同名的文件夹占据，请移走该文件夹后重试。";
const char* const kDataFolderNotWritable = "它所在的文件夹不允许写入，请检查该文件夹的权限后重试。";
const char* const kDataFileReadOnly = "该文件被设为只读，请去掉只读属性后重试。";
const char* const kDataDiskFull = "磁盘已满，请腾出磁盘空间后重试。";

std::string WriteFailedMessage(const std::string& path) {
    return WithNotWrittenCause(
        platform::StrFormat("无法写入数据文件：\n%s\n数据没有保存。", platform::NativePath(path).c_str()), path);
}

std::string WithNotWrittenCause(const std::string& message, const std::string& path) {
    // The free space is measured now, after the failed write, not at the moment it failed.
    return WithNotWrittenCause(message, path, platform::FreeDiskBytes(path));
}

std::string WithNotWrittenCause(const std::string& message, const std::string& path, unsigned long long freeBytes) {
    const char* cause = nullptr;
    switch (NotWrittenCauseAt(path, freeBytes)) {
        case NotWrittenCause::PathIsFolder: cause = kDataFileIsFolder; break;
        case NotWrittenCause::FolderTakesNoFile: cause = kDataFolderNotWritable; break;
        case NotWrittenCause::FileReadOnly: cause = kDataFileReadOnly; break;
        case NotWrittenCause::DiskFull: cause = kDataDiskFull; break;
        default: break;
    }
    return cause ? message + "\n" + cause : message;
}

std::string ReadFailedMessage(const std::string& path) {
    return platform::StrFormat("无法读取数据文件：\n%s\n请检查它是否是一个可以打开的文件。",
                               platform::NativePath(path).c_str());
}

int FirstExtraLine(const std::vector<std::string>& lines, size_t from) {
    // Starting past the end gives 0. With from 3, a blank lines[3] and text in lines[4], the
    // result is 5, counted from 1.
    for (size_t at = from; at < lines.size(); ++at)
        if (lines[at].find_first_not_of(" \t") != std::string::npos) return static_cast<int>(at) + 1;
    return 0;
}
