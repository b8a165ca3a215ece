#pragma once
// The numbers a drawing prints, as a reader of the sheet sees them: every
// run of digits (with its decimals) in the TEXT entities, a minus sign kept
// when it stands right before the digits and not after a digit, a letter
// or another dash (so "1--5" reads 1 and 5, "-2" reads -2). Texts with a
// degree sign are angle marks and left out: a mirrored sheet prints the
// supplement there.
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "tests/fem_drawings/drawing_entities.h"

inline bool IsAngleText(const std::string& text) { return text.find("°") != std::string::npos; }

// The numbers of one text, in order.
inline std::vector<std::string> NumbersIn(const std::string& text) {
    std::vector<std::string> numbers;
    for (size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) ||
                                     (text[end] == '.' && end + 1 < text.size() &&
                                      std::isdigit(static_cast<unsigned char>(text[end + 1])))))
            ++end;
        bool negative = false;
        if (i > 0 && text[i - 1] == '-') {
            const unsigned char before = i > 1 ? static_cast<unsigned char>(text[i - 2]) : ' ';
            negative = !(std::isalnum(before) || before == '-');
        }
        numbers.push_back((negative ? "-" : "") + text.substr(i, end - i));
        i = end;
    }
    return numbers;
}

// Every number printed by the TEXT entities of the drawing whose layer
// (as written, GBK) is accepted by keep, angle texts aside.
template <typename Keep>
std::multiset<std::string> PrintedNumbers(const std::vector<DrawingEntity>& entities, Keep keep) {
    std::multiset<std::string> numbers;
    for (const DrawingEntity& e : entities) {
        if (e.type != "TEXT" || !keep(e.layer)) continue;
        const std::string text = platform::GbkToUtf8(e.Group(1));
        if (IsAngleText(text)) continue;
        for (const std::string& n : NumbersIn(text)) numbers.insert(n);
    }
    return numbers;
}
inline std::multiset<std::string> PrintedNumbers(const std::vector<DrawingEntity>& entities) {
    return PrintedNumbers(entities, [](const std::string&) { return true; });
}

// Where two multisets differ: "only in first: ...; only in second: ...",
// empty when they are equal.
inline std::string NumberDifference(const std::multiset<std::string>& a, const std::multiset<std::string>& b) {
    std::map<std::string, int> count;
    for (const std::string& n : a) ++count[n];
    for (const std::string& n : b) --count[n];
    std::ostringstream first, second;
    for (const auto& [n, c] : count) {
        if (c > 0) first << " " << n << " x" << c;
        if (c < 0) second << " " << n << " x" << -c;
    }
    if (first.str().empty() && second.str().empty()) return {};
    return "only in first:" + first.str() + "; only in second:" + second.str();
}

// The negative numbers among them (a printed length is never negative).
inline std::vector<std::string> NegativeNumbers(const std::multiset<std::string>& numbers) {
    std::vector<std::string> negative;
    for (const std::string& n : numbers)
        if (!n.empty() && n[0] == '-') negative.push_back(n);
    return negative;
}
