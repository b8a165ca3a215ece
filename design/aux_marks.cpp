/*
 * Function-local tables, indexed by span count minus one, tie mark numbers to slabs and walls, and
 * the corner lookups read the first entry of those same tables. A number means little without its
 * span count: G28 lies in the bottom slab for one span but in the top slab for three.
 */
#include "design/aux_marks.h"

#include "core/bar_mark.h"
#include "platform/format.h"

namespace zum::design {

namespace {

// Both ends are included, so Range(22, 25) gives four marks; first above last gives none.
std::vector<int> Range(int first, int last) {
    std::vector<int> marks;
    for (int m = first; m <= last; ++m) marks.push_back(m);
    return marks;
}

std::vector<int> Join(std::vector<int> head, const std::vector<int>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

}  // namespace

std::string AuxMarkName(int mark) { return platform::StrFormat("G%d", mark); }

// Zero can mean "no mark" because the accepted numbers start at 22.
int AuxMarkNumber(const std::string& name) {
    if (name.size() != 3 || name[0] != 'G') return 0;
    int mark = 0;
    return WholeNumber(name.substr(1), {kFirstAuxMark, kLastAuxMark}, mark) ? mark : 0;
}

const std::vector<int>& GroupMarks(MemberGroup group, int spanCount) {
    static const std::vector<int> kNone;
    static const std::vector<int> kTop[] = {Range(22, 25), Range(27, 31), Range(28, 32), Range(29, 35)};
    static const std::vector<int> kBottom[] = {Range(26, 29), Range(32, 36), Range(33, 37), Range(36, 42)};
    static const std::vector<int> kWalls[] = {{22, 26, 30, 31, 32},
                                              Join({27, 32}, Range(37, 41)),
                                              Join({28, 33}, Range(38, 45)),
                                              Join({29, 36}, Range(43, 53))};
    // Must precede the table lookups, which would otherwise index out of bounds.
    if (spanCount < 1 || spanCount > 4) return kNone;
    switch (group) {
        case MemberGroup::TopSlab: return kTop[spanCount - 1];
        case MemberGroup::BottomSlab: return kBottom[spanCount - 1];
        default: return kWalls[spanCount - 1];
    }
}

// Depends on the table order: three spans give 28, the front of Range(28, 32).
int TopCornerMark(int spanCount) {
    const auto& marks = GroupMarks(MemberGroup::TopSlab, spanCount);
    return marks.empty() ? 0 : marks.front();
}

int BottomCornerMark(int spanCount) {
    const auto& marks = GroupMarks(MemberGroup::BottomSlab, spanCount);
    return marks.empty() ? 0 : marks.front();
}

// One span has no such marks; the others take theirs from both slab groups, none from the walls
// alone.
const std::vector<int>& LongFrameMarks(int spanCount) {
    static const std::vector<int> kMarks[] = {{}, {29, 35}, {31, 36}, {32, 35, 39, 42}};
    static const std::vector<int> kNone;
    return spanCount >= 1 && spanCount <= 4 ? kMarks[spanCount - 1] : kNone;
}

std::string ChosenBarRow(int mark, int count) { return platform::StrFormat("G%d  %d", mark, count); }

}  // namespace zum::design
