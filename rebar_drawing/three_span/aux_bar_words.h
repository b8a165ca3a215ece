#pragma once
// The words of the three-span auxiliary-bar file "3FJS.TXT": the letter G,
// the two-digit mark number and the count chosen per rack ("G3012" is G30
// with the count 12); the count is the whole number after the mark.
#include "rebar_drawing/common/aux_bar_count.h"

using zum::rebar_drawing::AuxBarMarkNumber;

// The auxiliary bars the three-span drawing knows: G28 to G45.
constexpr int kFirstAuxMark3 = 28;
constexpr int kLastAuxMark3 = 45;
