#pragma once
// The control sections of the reinforcement design, in the order of the
// area files: A1-A12 top slab upper face, B1-B12 top slab lower face, C1-C8
// bottom slab upper face, D1-D8 bottom slab lower face, E1-E3 and F1-F3 side
// wall, G1-G3 and H1-H3 middle wall, I1-I3 and J1-J3 centre wall.
#include <string>

namespace zum::design {

constexpr int kSectionCount = 58;
// Sections A1 to I3: the J column carries no provided main-bar area.
constexpr int kProvidedCount = 55;

// Index of section `number` (from 1) of column 'A' to 'J'.
constexpr int SectionIndex(char column, int number) {
    constexpr int kFirst[] = {0, 12, 24, 32, 40, 43, 46, 49, 52, 55};
    return kFirst[column - 'A'] + number - 1;
}

// Sections of a column in the area files: 12, 12, 8, 8, then 3 for E to J.
int ColumnSize(char column);

// How many sections of a column a frame of spanCount spans uses: top slab
// 4, 7, 9, 12; bottom slab 3, 5, 6, 8; E and F always 3, G and H from two
// spans, I and J with four spans. 0 for a span count outside 1 to 4.
int SectionsUsed(char column, int spanCount);

// Column letter of a section index.
char ColumnOf(int index);

// The name the dialogs give a section: "A1-1", "B12-12", "E3-3".
std::string SectionName(int index);

// The member groups that the section checks work on.
enum class MemberGroup { TopSlab, BottomSlab, Walls };

// The columns of a group: "AB", "CD" or "EFGHI".
const char* GroupColumns(MemberGroup group);

}  // namespace zum::design
