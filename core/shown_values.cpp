#include "core/shown_values.h"

#include <algorithm>
#include <cctype>

#include "core/data_file_lines.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/text_file.h"

const char* const kNotReadClosing = "无法识别的数没有读入，显示为默认值；其余的数都已读入。";
const char* const kExtraLineClosing = "多余的内容没有读入；文件中的数都已读入。";

ShownValue ShownValue::Word(std::string& word) {
    ShownValue value;
    value.m_word = &word;
    return value;
}

std::string ShownValue::Fault(int position, const std::string& text) const {
    if (m_word) {
        if (text.empty()) return platform::StrFormat("第%d个数是空的", position);
        if (text.find_first_of(" \t") != std::string::npos)
            return platform::StrFormat("第%d个数“%s”不是代码", position, QuotedValue(text).c_str());
        return {};
    }
    double value = 0;
    if (m_integer) return ValueFault(position, text, ReadField(*m_integer, m_range), value);
    double dropped = 0;
    return ValueFault(position, text, ReadField(m_real ? *m_real : dropped, m_range), value);
}

void ShownValue::Take(const std::string& text) const {
    if (m_word) {
        *m_word = text;
        return;
    }
    double value = 0;
    if (m_integer) {
        const ReadField field(*m_integer, m_range);
        if (field.Parses(text, value)) field.Store(value);
    } else if (m_real) {
        const ReadField field(*m_real, m_range);
        if (field.Parses(text, value)) field.Store(value);
    }
}

std::vector<std::string> SplitShownLine(const std::string& line) {
    const auto trimmed = [](const std::string& text) {
        const size_t first = text.find_first_not_of(" \t");
        if (first == std::string::npos) return std::string();
        return text.substr(first, text.find_last_not_of(" \t") - first + 1);
    };
    std::vector<std::string> texts;
    if (line.find(',') == std::string::npos) {
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            const size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
            if (i > start) texts.push_back(line.substr(start, i - start));
        }
        return texts;
    }
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        texts.push_back(trimmed(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // One comma may end a line, as several writers end a record with one.
    if (texts.size() > 1 && texts.back().empty()) texts.pop_back();
    return texts;
}

ShownLines ReadShownLines(const std::string& path, bool lastLineEnded) {
    ShownLines shown;
    std::string content;
    shown.found = platform::ReadTextFile(path, content);
    if (!shown.found) {
        const std::string native = platform::ResolveCaseInsensitive(path);
        shown.unreadable = platform::FileExists(native) || platform::DirectoryExists(native);
        return shown;
    }
    const std::vector<std::string> lines = platform::SplitLines(content);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find_first_not_of(" \t") == std::string::npos) continue;
        shown.texts.push_back(lines[i]);
        shown.numbers.push_back(static_cast<int>(i) + 1);
    }
    // A file cut between the carriage return and the line feed ends its
    // last line all the same.
    const bool ended = content.empty() || content.back() == '\n' || content.back() == '\r';
    shown.lastOpen = !ended && !shown.numbers.empty() && shown.numbers.back() == static_cast<int>(lines.size());
    shown.lastCut = lastLineEnded && shown.lastOpen;
    return shown;
}

std::string CutValueDetail(int position, const std::string& text) {
    return platform::StrFormat("第%d个数“%s”后文件就结束了，该行没有行尾，此数可能不完整", position,
                               QuotedValue(text).c_str());
}

std::string ShownFaultsMessage(const std::string& path, const std::vector<ShownFault>& faults, const char* closing) {
    if (faults.empty()) return {};
    // What is wrong, line by line of the file, each thing said once.
    std::vector<std::pair<int, std::string>> lines;
    bool valueNotRead = false;
    std::vector<ShownFault> sorted = faults;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ShownFault& a, const ShownFault& b) { return a.fileLine < b.fileLine; });
    for (const ShownFault& f : sorted) {
        valueNotRead = valueNotRead || f.position != 0;
        if (lines.empty() || lines.back().first != f.fileLine) {
            lines.emplace_back(f.fileLine, f.detail);
        } else if (("；" + lines.back().second + "；").find("；" + f.detail + "；") == std::string::npos) {
            lines.back().second += "；" + f.detail;
        }
    }
    const std::string native = platform::NativePath(path);
    if (!closing) closing = valueNotRead ? kNotReadClosing : kExtraLineClosing;
    if (lines.size() == 1)
        return platform::StrFormat("数据文件第%d行无法识别：\n%s\n%s。\n%s", lines[0].first, native.c_str(),
                                   lines[0].second.c_str(), closing);
    std::string text = platform::StrFormat("数据文件有%d行无法识别：\n%s\n", static_cast<int>(lines.size()), native.c_str());
    for (const auto& [line, detail] : lines) text += platform::StrFormat("第%d行：%s。\n", line, detail.c_str());
    return text + closing;
}

namespace {

bool StartsWithWord(const std::string& line, const char* word) {
    const size_t start = std::min(line.find_first_not_of(" \t"), line.size());
    std::string first = line.substr(start, line.find_first_of(" \t,", start) - start);
    for (char& c : first) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return first == word;
}

// How well a line of the file fits a line of the layout: 2 with as many
// values, each of its kind; 1 with as many values; 0 otherwise.
int Fit(const std::string& line, const std::vector<ShownValue>& values, size_t olderCount) {
    const std::vector<std::string> texts = SplitShownLine(line);
    if (texts.size() != values.size() && (olderCount == 0 || texts.size() != olderCount)) return 0;
    for (size_t k = 0; k < texts.size(); ++k)
        if (!values[k].Fault(static_cast<int>(k) + 1, texts[k]).empty()) return 1;
    return 2;
}

// Places the values of one line of the file on layout line (from 1).
// open: the line ends the file without a line end; lastLineEnded: the
// file's writer ends every line, so that such a line was cut (a line
// without one by its format was cut where it lacks values).
void PlaceLine(const std::string& text, bool open, bool lastLineEnded, int line, int fileLine,
               const std::vector<ShownValue>& values, size_t olderCount, std::vector<ShownFault>& faults) {
    const std::vector<std::string> all = SplitShownLine(text);
    std::vector<std::string> texts = all;
    const size_t written = all.size();
    const size_t expected = values.size();
    const bool cut = open && (lastLineEnded || written < expected);
    std::vector<bool> done(expected, false);
    const auto fault = [&](size_t k, const std::string& detail) {
        done[k] = true;
        faults.push_back({line, static_cast<int>(k) + 1, fileLine, detail});
    };
    // Places texts[at] on value k; false (and named) when it is none of its kind.
    const auto place = [&](size_t k, size_t at) {
        const std::string why = values[k].Fault(static_cast<int>(k) + 1, texts[at]);
        if (!why.empty()) {
            fault(k, why);
            return false;
        }
        values[k].Take(texts[at]);
        done[k] = true;
        return true;
    };
    // The value the file was cut in is not taken (a comma or blank after it
    // ends it whole).
    const size_t end = text.find_last_not_of(" \t");
    if (cut && !texts.empty() && end != std::string::npos && text[end] != ',' && end + 1 == text.size()) {
        const std::string last = texts.back();
        texts.pop_back();
        if (texts.size() < expected) fault(texts.size(), CutValueDetail(static_cast<int>(texts.size()) + 1, last));
    }
    const bool older = olderCount != 0 && !cut && texts.size() == olderCount;
    if (texts.size() == expected || older) {
        for (size_t k = 0; k < texts.size(); ++k) place(k, k);
        // An older line's later values keep theirs.
        std::fill(done.begin(), done.end(), true);
    } else {
        // From the line's start up to the first value that is none of its
        // kind; then, on a line that ends as written, from its end.
        size_t from = 0;
        while (from < texts.size() && from < expected && place(from, from)) ++from;
        if (!cut) {
            size_t at = texts.size(), k = expected;
            while (at > from + 1 && k > from + 1 && !done[k - 1] &&
                   values[k - 1].Fault(static_cast<int>(k), texts[at - 1]).empty())
                place(--k, --at);
        }
    }
    // The line itself: values missing or too many.
    if (written != expected && !(older && written == olderCount)) {
        const std::string detail = ValueCountFault(written, expected, written > expected ? all[expected] : "");
        bool named = false;
        for (size_t k = 0; k < expected; ++k)
            if (!done[k]) {
                fault(k, detail);
                named = true;
            }
        if (!named) faults.push_back({line, 0, fileLine, detail});
    }
}

}  // namespace

ValuesShown ShowFileValues(const std::string& path, const ShownLayout& layout) {
    ValuesShown shown;
    const ShownLines file = ReadShownLines(path, layout.lastLineEnded);
    if (!file.found) {
        if (file.unreadable) shown.message = ReadFailedMessage(path);
        return shown;
    }
    if (layout.emptyIsMissing && file.texts.empty()) return shown;
    size_t first = 0;
    if (layout.header) {
        if (file.texts.empty() || !StartsWithWord(file.texts[0], layout.header)) {
            // A file of another layout: none of it is read.
            shown.faults.push_back({0, 0, 1, layout.headerMissing ? layout.headerMissing : ""});
            shown.message = FaultyLineMessage(path, 1, shown.faults[0].detail);
            return shown;
        }
        first = 1;
    }
    shown.read = true;
    const size_t n = layout.lines.size();
    const size_t m = file.texts.size() - first;
    const auto olderOf = [&layout](size_t i) {
        return static_cast<int>(i) + 1 == layout.olderLine ? layout.olderCount : 0;
    };
    // Which line of the file each layout line reads: in order, but one
    // line more than the layout has is the line whose passing over lets the
    // others fit best (the later one of two alike).
    constexpr size_t kNone = static_cast<size_t>(-1);
    size_t skipped = kNone;
    if (n > 0 && m == n + 1) {
        int best = -1;
        for (size_t skip = 0; skip < m; ++skip) {
            int score = 0;
            for (size_t i = 0, j = 0; i < n; ++i, ++j) {
                if (j == skip) ++j;
                score += Fit(file.texts[first + j], layout.lines[i], olderOf(i));
            }
            if (score >= best) best = score, skipped = skip;
        }
    }
    size_t j = 0;
    for (size_t i = 0; i < n; ++i, ++j) {
        if (j == skipped) ++j;
        if (j >= m) {
            // The file ended before this line; an older file ends there.
            if (layout.olderLines != 0 && i >= layout.olderLines && !file.lastCut) continue;
            const int fileLine = (file.numbers.empty() ? 0 : file.numbers.back()) + static_cast<int>(j - m) + 1;
            for (size_t k = 0; k < layout.lines[i].size(); ++k)
                shown.faults.push_back({static_cast<int>(i) + 1, static_cast<int>(k) + 1, fileLine, kLineMissingDetail});
            if (layout.lines[i].empty()) shown.faults.push_back({static_cast<int>(i) + 1, 0, fileLine, kLineMissingDetail});
            continue;
        }
        const bool open = file.lastOpen && first + j + 1 == file.texts.size();
        PlaceLine(file.texts[first + j], open, layout.lastLineEnded, static_cast<int>(i) + 1, file.numbers[first + j],
                  layout.lines[i], olderOf(i), shown.faults);
    }
    // Lines of the file that no layout line read.
    for (size_t k = 0; k < m; ++k)
        if (k == skipped || k >= j) shown.faults.push_back({0, 0, file.numbers[first + k], kLineExtraDetail});
    shown.message = ShownFaultsMessage(path, shown.faults);
    for (const ShownFault& f : shown.faults)
        if (f.position != 0) {
            shown.line = f.line;
            shown.position = f.position;
            break;
        }
    return shown;
}
