/*
 * Turns a flat section index back into its column and number using the column starts behind
 * SectionIndex, and tells how many sections a column stores and uses. The sizes in ColumnSize must
 * match the gaps between those starts.
 */
#include "design/sections.h"

#include "platform/format.h"

namespace zum::design {

int ColumnSize(char column) {
    switch (column) {
        case 'A': case 'B': return 12;
        case 'C': case 'D': return 8;
        default: return 3;
    }
}

int SectionsUsed(char column, int spanCount) {
    if (spanCount < 1 || spanCount > 4) return 0;
    constexpr int kSlab[][4] = {{4, 7, 9, 12}, {3, 5, 6, 8}};
    switch (column) {
        case 'A': case 'B': return kSlab[0][spanCount - 1];
        case 'C': case 'D': return kSlab[1][spanCount - 1];
        case 'E': case 'F': return 3;
        case 'G': case 'H': return spanCount >= 2 ? 3 : 0;
        default: return spanCount == 4 ? 3 : 0;
    }
}

char ColumnOf(int index) {
    // Stopping at 'J' keeps SectionIndex within its ten starts, so an index past the end gives 'J'
    // and a negative one 'A'.
    char column = 'A';
    while (column < 'J' && index >= SectionIndex(static_cast<char>(column + 1), 1)) ++column;
    return column;
}

std::string SectionName(int index) {
    const char column = ColumnOf(index);
    // Index 31 lies in C, which starts at 24: 31 - 24 + 1 gives "C8-8".
    const int number = index - SectionIndex(column, 1) + 1;
    return platform::StrFormat("%c%d-%d", column, number, number);
}

const char* GroupColumns(MemberGroup group) {
    switch (group) {
        case MemberGroup::TopSlab: return "AB";
        case MemberGroup::BottomSlab: return "CD";
        default: return "EFGHI";
    }
}

}  // namespace zum::design
