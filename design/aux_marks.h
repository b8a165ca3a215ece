#pragma once
// The auxiliary bar marks G22 to G53: which marks each member group offers
// for a span count, in the order they are applied, listed and written.
#include <string>
#include <vector>

#include "design/sections.h"

namespace zum::design {

constexpr int kFirstAuxMark = 22;
constexpr int kLastAuxMark = 53;
constexpr int kAuxMarkCount = kLastAuxMark - kFirstAuxMark + 1;

// "G22" for 22.
std::string AuxMarkName(int mark);
// 22 for "G22"; 0 for anything that is not one of "G22" to "G53".
int AuxMarkNumber(const std::string& name);

// The marks of a group for spanCount spans in their order; empty for a span
// count outside 1 to 4. The first mark of the top-slab group is the top
// corner mark, the first of the bottom-slab group the bottom corner mark;
// both open the wall group too.
const std::vector<int>& GroupMarks(MemberGroup group, int spanCount);
int TopCornerMark(int spanCount);
int BottomCornerMark(int spanCount);

// The marks that get one more bar in the written design of a frame longer
// than 6000 mm.
const std::vector<int>& LongFrameMarks(int spanCount);

// A row of a chosen-bar list: the mark, two blanks, the count ("G30  2").
std::string ChosenBarRow(int mark, int count);

}  // namespace zum::design
