#pragma once
// The mark and count of an auxiliary bar in a word of the auxiliary-bar
// file: the word is the letter G, the two-digit mark number and the count the rebar
// design chose, with nothing between ("G3012" is G30 with 12 bars). Every
// generator takes the whole number after the mark, so that the drawing
// draws and totals what the section check credited and the file holds.
#include <cctype>
#include <string>

namespace zum::rebar_drawing {

// The mark number in the word's second and third characters; -1 when they
// are not digits.
inline int AuxBarMarkNumber(const std::string& word) {
    if (word.size() < 3 || !std::isdigit(static_cast<unsigned char>(word[1])) ||
        !std::isdigit(static_cast<unsigned char>(word[2])))
        return -1;
    return (word[1] - '0') * 10 + (word[2] - '0');
}

// The number written by the digits after the word's third character; 0 when
// none follow.
inline int AuxBarCount(const std::string& word) {
    int count = 0;
    for (size_t i = 3; i < word.size() && std::isdigit(static_cast<unsigned char>(word[i])); ++i) {
        count = count * 10 + (word[i] - '0');
        if (count > 99) return 99;   // no mark takes more bars than a sheet can show
    }
    return count;
}

}  // namespace zum::rebar_drawing
