/*
 * Gives the text that names the auxiliary bar marks at a control section, and tells whether a
 * section is out of use for a span count. SectionLabel builds the table of one member group afresh
 * on each call and looks the section up in it. The tables are written by column letter and number,
 * which Put turns into the section index that callers pass. Both public functions expect the group
 * and the section to belong together.
 */
#include "design/section_labels.h"

#include <map>

namespace zum::design {

namespace {

using Labels = std::map<int, std::string>;

// Labels of a run of sections of one column that share a text.
void Put(Labels& labels, char column, int first, int last, const std::string& text) {
    // Both ends are included, and a later call for the same section replaces the earlier text.
    for (int n = first; n <= last; ++n) labels[SectionIndex(column, n)] = text;
}

// "无" says that a section has no auxiliary bar, while a section without an entry ends up with an
// empty label. Mark numbers depend on the span count: G28 belongs to B3 and B4 with two spans but
// to A1 and A2 with three, so entries cannot be carried from one case to another.
Labels TopSlabLabels(int spans, int flag1, int flag2) {
    Labels l;
    switch (spans) {
        case 1: {
            // A nonzero flag1 removes G25 everywhere, and flag2 then has no effect. With flag1 at
            // 0, B3 reads "G23 G24 G25", and B4 reads the same only if flag2 is nonzero, otherwise
            // "G23 G24".
            const std::string s = flag1 ? "" : " G25";
            Put(l, 'A', 1, 2, "G22" + s);
            Put(l, 'A', 3, 4, "无");
            Put(l, 'B', 1, 2, "G23");
            Put(l, 'B', 3, 3, "G23 G24" + s);
            Put(l, 'B', 4, 4, "G23 G24" + (flag2 ? s : ""));
            break;
        }
        case 2:
            Put(l, 'A', 1, 2, "G27");
            Put(l, 'A', 3, 5, "无");
            Put(l, 'A', 6, 6, "G30");
            Put(l, 'A', 7, 7, "G29 G30");
            Put(l, 'B', 1, 1, "无");
            Put(l, 'B', 2, 2, "G31");
            Put(l, 'B', 3, 4, "G28 G31");
            Put(l, 'B', 5, 6, "G31");
            Put(l, 'B', 7, 7, "无");
            break;
        case 3:
            Put(l, 'A', 1, 2, "G28");
            // With three or four spans flag1 works the other way from one span: it adds a mark,
            // carrying the one of A4 on to A3. flag2 is used for one span only.
            Put(l, 'A', 3, 3, flag1 ? "G30" : "无");
            Put(l, 'A', 4, 4, "G30");
            Put(l, 'A', 5, 6, "G30 G31");
            Put(l, 'A', 7, 7, "G30");
            Put(l, 'A', 8, 9, "无");
            Put(l, 'B', 1, 1, "无");
            Put(l, 'B', 2, 4, "G29");
            Put(l, 'B', 5, 6, "无");
            Put(l, 'B', 7, 9, "G32");
            break;
        case 4:
            Put(l, 'A', 1, 2, "G29");
            Put(l, 'A', 3, 3, flag1 ? "G31" : "无");
            Put(l, 'A', 4, 4, "G31");
            Put(l, 'A', 5, 6, "G31 G32");
            Put(l, 'A', 7, 7, "G31");
            Put(l, 'A', 8, 10, "无");
            Put(l, 'A', 11, 11, "G34");
            Put(l, 'A', 12, 12, "G34 G35");
            Put(l, 'B', 1, 1, "无");
            Put(l, 'B', 2, 4, "G30");
            Put(l, 'B', 5, 6, "无");
            Put(l, 'B', 7, 11, "G33");
            Put(l, 'B', 12, 12, "无");
            break;
        default:
            break;
    }
    return l;
}

Labels BottomSlabLabels(int spans, int flag1, int flag2) {
    Labels l;
    switch (spans) {
        case 1: {
            // Works as in TopSlabLabels with G29 in place of G25: C3 and D1 follow flag1 alone,
            // while C2 also needs a nonzero flag2.
            const std::string s = flag1 ? "" : " G29";
            Put(l, 'C', 1, 1, "G27");
            Put(l, 'C', 2, 2, "G27 G28" + (flag2 ? s : ""));
            Put(l, 'C', 3, 3, "G27 G28" + s);
            Put(l, 'D', 1, 1, "G26" + s);
            Put(l, 'D', 2, 3, "无");
            break;
        }
        case 2:
            Put(l, 'C', 1, 1, "无");
            Put(l, 'C', 2, 2, "G36");
            Put(l, 'C', 3, 3, "G33 G36");
            Put(l, 'C', 4, 4, "G36");
            Put(l, 'C', 5, 5, "无");
            Put(l, 'D', 1, 1, "G32");
            Put(l, 'D', 2, 3, "无");
            // From two spans on, a nonzero flag1 extends a mark to one more section of column D:
            // D4 here, D5 with three or four spans.
            Put(l, 'D', 4, 4, flag1 ? "G34" : "无");
            Put(l, 'D', 5, 5, "G34 G35");
            break;
        case 3:
            Put(l, 'C', 1, 1, "无");
            Put(l, 'C', 2, 2, "G34");
            Put(l, 'C', 3, 4, "无");
            Put(l, 'C', 5, 6, "G37");
            Put(l, 'D', 1, 2, "G33");
            Put(l, 'D', 3, 3, "G33 G35");
            Put(l, 'D', 4, 4, "G35 G36");
            Put(l, 'D', 5, 5, flag1 ? "G35" : "无");
            Put(l, 'D', 6, 6, "无");
            break;
        case 4:
            Put(l, 'C', 1, 1, "无");
            Put(l, 'C', 2, 2, "G37");
            Put(l, 'C', 3, 4, "无");
            Put(l, 'C', 5, 7, "G40");
            Put(l, 'C', 8, 8, "无");
            Put(l, 'D', 1, 1, "G36");
            Put(l, 'D', 2, 2, "无");
            Put(l, 'D', 3, 4, "G38 G39");
            Put(l, 'D', 5, 5, flag1 ? "G38" : "无");
            Put(l, 'D', 6, 7, "无");
            Put(l, 'D', 8, 8, "G41 G42");
            break;
        default:
            break;
    }
    return l;
}

// E1 starts with the mark of A1 and E3 with the first mark of D1, for example G27 and G32 with two
// spans. A mark renumbered in a slab table has to be changed here as well.
Labels WallLabels(int spans) {
    Labels l;
    switch (spans) {
        case 1:
            Put(l, 'E', 1, 1, "G22 G30");
            Put(l, 'E', 2, 2, "G30 G32");
            Put(l, 'E', 3, 3, "G26 G30 G32");
            Put(l, 'F', 1, 3, "G31");
            break;
        case 2:
            Put(l, 'E', 1, 1, "G27");
            Put(l, 'E', 2, 2, "无");
            Put(l, 'E', 3, 3, "G32");
            Put(l, 'F', 1, 3, "G37");
            Put(l, 'G', 1, 1, "G38");
            Put(l, 'G', 2, 2, "无");
            Put(l, 'G', 3, 3, "G39");
            Put(l, 'H', 1, 1, "G40");
            Put(l, 'H', 2, 2, "无");
            Put(l, 'H', 3, 3, "G41");
            break;
        case 3:
            Put(l, 'E', 1, 1, "G28 G38");
            Put(l, 'E', 2, 2, "G38");
            Put(l, 'E', 3, 3, "G33 G38");
            Put(l, 'F', 1, 3, "G39");
            Put(l, 'G', 1, 1, "G40 G42");
            Put(l, 'G', 2, 2, "G40");
            Put(l, 'G', 3, 3, "G40 G44");
            Put(l, 'H', 1, 1, "G41 G43");
            Put(l, 'H', 2, 2, "G41");
            Put(l, 'H', 3, 3, "G41 G45");
            break;
        case 4:
            Put(l, 'E', 1, 1, "G29 G43");
            Put(l, 'E', 2, 2, "G43");
            Put(l, 'E', 3, 3, "G36 G43");
            Put(l, 'F', 1, 3, "G44");
            Put(l, 'G', 1, 1, "G45 G47");
            Put(l, 'G', 2, 2, "G45");
            Put(l, 'G', 3, 3, "G45 G49");
            Put(l, 'H', 1, 1, "G46 G48");
            Put(l, 'H', 2, 2, "G46");
            Put(l, 'H', 3, 3, "G46 G50");
            Put(l, 'I', 1, 1, "G51 G52");
            Put(l, 'I', 2, 2, "G51");
            Put(l, 'I', 3, 3, "G51 G53");
            break;
        default:
            break;
    }
    return l;
}

}  // namespace

std::string SectionLabel(MemberGroup group, int spanCount, int section, int flag1, int flag2) {
    // Any group other than the two slabs is taken as a wall, where the flags play no part.
    const Labels labels = group == MemberGroup::TopSlab      ? TopSlabLabels(spanCount, flag1, flag2)
                          : group == MemberGroup::BottomSlab ? BottomSlabLabels(spanCount, flag1, flag2)
                                                             : WallLabels(spanCount);
    const auto it = labels.find(section);
    // An empty text comes back for a span count outside 1 to 4 and for a section that the table
    // does not hold, such as a wall section asked for with a slab group.
    return it == labels.end() ? std::string() : it->second;
}

bool SectionDisabled(MemberGroup group, int spanCount, int section) {
    const char column = ColumnOf(section);
    // The place within the column, counted from 1 as in the tables above.
    const int number = section - SectionIndex(column, 1) + 1;
    switch (group) {
        case MemberGroup::TopSlab:
            // With one span A4 is still in use and A5 is not, which matches the four sections that
            // TopSlabLabels fills in each column.
            return (spanCount == 1 && number >= 5) || (spanCount == 2 && number >= 8);
        case MemberGroup::BottomSlab:
            return spanCount == 1 && number >= 4;
        default:
            // Compares column letters, so it relies on the wall columns following each other in
            // the alphabet: one span keeps E and F, and two or three spans lose I.
            return (spanCount == 1 && column >= 'G') || ((spanCount == 2 || spanCount == 3) && column == 'I');
    }
}

}  // namespace zum::design
