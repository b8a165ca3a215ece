#pragma once
// The words of the three-span auxiliary-bar file "3FJS.TXT": the letter G,
// the two-digit mark number and the count chosen per rack ("G3012" is G30
// with the count 12); the count is the whole number after the mark.
#include <cctype>
#include <string>

#include "rebar_drawing/common/aux_bar_count.h"

// The mark number in the word's second and third characters; -1 when they
// are not digits.
inline int AuxBarMarkNumber(const std::string& word) {
    if (word.size() < 3 || !std::isdigit(static_cast<unsigned char>(word[1])) ||
        !std::isdigit(static_cast<unsigned char>(word[2])))
        return -1;
    return (word[1] - '0') * 10 + (word[2] - '0');
}


// The auxiliary bars the three-span drawing knows: G28 to G45.
constexpr int kFirstAuxMark3 = 28;
constexpr int kLastAuxMark3 = 45;
