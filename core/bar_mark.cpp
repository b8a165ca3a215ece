#include "core/bar_mark.h"

#include <climits>

bool WholeNumber(const std::string& text, const ValueRange& range, int& number) {
    if (text.empty()) return false;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Past the top no further digit brings it back.
        if (value > range.hi || value > INT_MAX) return false;
    }
    if (!range.Holds(static_cast<double>(value))) return false;
    number = static_cast<int>(value);
    return true;
}

bool BarMarkNumber(const std::string& mark, char letter, const ValueRange& range, int& number) {
    const size_t at = mark.find_first_not_of(' ');
    if (at == std::string::npos || mark[at] != letter) return false;
    return WholeNumber(mark.substr(at + 1), range, number);
}

bool AuxListMarkNumber(const std::string& word, int& number) {
    // The mark is the word's first three characters, no blank before the G.
    return word.size() >= 3 && word[0] == 'G' && WholeNumber(word.substr(1, 2), read_ranges::kAuxBarMark, number);
}
