#pragma once
// What the section dialogs show beside a section in deficit: the auxiliary
// marks that can help there ("无" when none serves it), and which sections a
// dialog disables for a span count. Labels are hints only; the mark tables
// decide the areas.
#include <string>

#include "design/sections.h"

namespace zum::design {

// The label of a used section of the group; empty for a section the table
// does not list. flag1 and flag2 are the geometric hints of the top and
// bottom dialogs.
std::string SectionLabel(MemberGroup group, int spanCount, int section, int flag1, int flag2);

// True when the group's dialog disables the section's controls: top slab,
// one span A5-A12 and B5-B12, two spans A8-A12 and B8-B12; bottom slab, one
// span C4-C8 and D4-D8; walls, one span G, H and I, two and three spans I.
bool SectionDisabled(MemberGroup group, int spanCount, int section);

}  // namespace zum::design
