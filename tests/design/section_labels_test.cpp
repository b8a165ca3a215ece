// The hints beside sections in deficit and the sections each section
// dialog disables.
#include <gtest/gtest.h>

#include <string>

#include "design/section_labels.h"

using namespace zum::design;

namespace {

// All labels of a group and span count as "A1=G22 G25;A2=..." in section order.
std::string Labels(MemberGroup group, int spans, int flag1, int flag2) {
    std::string out;
    // Walks the index range of all groups, not just the columns of the group asked for, so a label
    // that turns up on a foreign section adds an entry and fails the comparison.
    for (int i = 0; i < kProvidedCount; ++i) {
        const std::string label = SectionLabel(group, spans, i, flag1, flag2);
        // An empty label means the section gets no entry at all, while 无 is a label of its own and
        // is kept. The one-span top slab therefore lists A3=无 and A4=无, then goes straight on to
        // B1.
        if (label.empty()) continue;
        const std::string name = SectionName(i);
        // The name is cut before its first dash, leaving the short form such as A1; a name without
        // a dash would be taken whole, since find then returns npos. The semicolon goes only
        // before later entries, so the text neither starts nor ends with one.
        out += (out.empty() ? "" : ";") + name.substr(0, name.find('-')) + "=" + label;
    }
    return out;
}

}  // namespace

TEST(SectionLabels, EveryGroupAndSpanCount) {
    struct Case {
        MemberGroup group;
        // The flags change single sections. With one span, flag2 adds G25 to B4 of the top slab
        // and G29 to C2 of the bottom slab; setting flag1 as well drops those marks again from
        // every section that had them. With three spans, flag1 turns A3 from 无 into G30.
        int spans, flag1, flag2;
        const char* labels;
    };
    const MemberGroup top = MemberGroup::TopSlab, bottom = MemberGroup::BottomSlab, walls = MemberGroup::Walls;
    const Case kCases[] = {
        {top, 1, 0, 0, "A1=G22 G25;A2=G22 G25;A3=无;A4=无;B1=G23;B2=G23;B3=G23 G24 G25;B4=G23 G24"},
        {top, 1, 0, 1, "A1=G22 G25;A2=G22 G25;A3=无;A4=无;B1=G23;B2=G23;B3=G23 G24 G25;B4=G23 G24 G25"},
        {top, 1, 1, 1, "A1=G22;A2=G22;A3=无;A4=无;B1=G23;B2=G23;B3=G23 G24;B4=G23 G24"},
        {top, 2, 0, 0,
         "A1=G27;A2=G27;A3=无;A4=无;A5=无;A6=G30;A7=G29 G30;B1=无;B2=G31;B3=G28 G31;B4=G28 G31;B5=G31;B6=G31;B7=无"},
        {top, 3, 0, 0,
         "A1=G28;A2=G28;A3=无;A4=G30;A5=G30 G31;A6=G30 G31;A7=G30;A8=无;A9=无;"
         "B1=无;B2=G29;B3=G29;B4=G29;B5=无;B6=无;B7=G32;B8=G32;B9=G32"},
        {top, 3, 1, 0,
         "A1=G28;A2=G28;A3=G30;A4=G30;A5=G30 G31;A6=G30 G31;A7=G30;A8=无;A9=无;"
         "B1=无;B2=G29;B3=G29;B4=G29;B5=无;B6=无;B7=G32;B8=G32;B9=G32"},
        {top, 4, 1, 0,
         "A1=G29;A2=G29;A3=G31;A4=G31;A5=G31 G32;A6=G31 G32;A7=G31;A8=无;A9=无;A10=无;A11=G34;A12=G34 G35;"
         "B1=无;B2=G30;B3=G30;B4=G30;B5=无;B6=无;B7=G33;B8=G33;B9=G33;B10=G33;B11=G33;B12=无"},
        {bottom, 1, 0, 0, "C1=G27;C2=G27 G28;C3=G27 G28 G29;D1=G26 G29;D2=无;D3=无"},
        {bottom, 1, 0, 1, "C1=G27;C2=G27 G28 G29;C3=G27 G28 G29;D1=G26 G29;D2=无;D3=无"},
        {bottom, 1, 1, 1, "C1=G27;C2=G27 G28;C3=G27 G28;D1=G26;D2=无;D3=无"},
        {bottom, 2, 1, 0, "C1=无;C2=G36;C3=G33 G36;C4=G36;C5=无;D1=G32;D2=无;D3=无;D4=G34;D5=G34 G35"},
        {bottom, 3, 0, 0,
         "C1=无;C2=G34;C3=无;C4=无;C5=G37;C6=G37;D1=G33;D2=G33;D3=G33 G35;D4=G35 G36;D5=无;D6=无"},
        {bottom, 4, 1, 0,
         "C1=无;C2=G37;C3=无;C4=无;C5=G40;C6=G40;C7=G40;C8=无;"
         "D1=G36;D2=无;D3=G38 G39;D4=G38 G39;D5=G38;D6=无;D7=无;D8=G41 G42"},
        {walls, 1, 0, 0, "E1=G22 G30;E2=G30 G32;E3=G26 G30 G32;F1=G31;F2=G31;F3=G31"},
        {walls, 2, 0, 0, "E1=G27;E2=无;E3=G32;F1=G37;F2=G37;F3=G37;G1=G38;G2=无;G3=G39;H1=G40;H2=无;H3=G41"},
        {walls, 3, 0, 0,
         "E1=G28 G38;E2=G38;E3=G33 G38;F1=G39;F2=G39;F3=G39;"
         "G1=G40 G42;G2=G40;G3=G40 G44;H1=G41 G43;H2=G41;H3=G41 G45"},
        {walls, 4, 0, 0,
         "E1=G29 G43;E2=G43;E3=G36 G43;F1=G44;F2=G44;F3=G44;G1=G45 G47;G2=G45;G3=G45 G49;"
         "H1=G46 G48;H2=G46;H3=G46 G50;I1=G51 G52;I2=G51;I3=G51 G53"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(Labels(c.group, c.spans, c.flag1, c.flag2), c.labels)
            << static_cast<int>(c.group) << " " << c.spans << " " << c.flag1 << c.flag2;
}

TEST(SectionLabels, DisabledSections) {
    struct Case {
        MemberGroup group;
        int spans;
        // Must follow column order, then section number, because the test compares the joined text
        // as a whole.
        const char* disabled;   // section names, blank separated
    };
    // Enabled does not mean labelled: the bottom slab of two spans disables nothing, although its
    // labels stop at C5 and D5.
    const Case kCases[] = {
        {MemberGroup::TopSlab, 1, "A5 A6 A7 A8 A9 A10 A11 A12 B5 B6 B7 B8 B9 B10 B11 B12"},
        {MemberGroup::TopSlab, 2, "A8 A9 A10 A11 A12 B8 B9 B10 B11 B12"},
        {MemberGroup::TopSlab, 3, ""},   // A10-A12 stay enabled and show 0
        {MemberGroup::BottomSlab, 1, "C4 C5 C6 C7 C8 D4 D5 D6 D7 D8"},
        {MemberGroup::BottomSlab, 2, ""},
        {MemberGroup::Walls, 1, "G1 G2 G3 H1 H2 H3 I1 I2 I3"},
        {MemberGroup::Walls, 2, "I1 I2 I3"},
        {MemberGroup::Walls, 3, "I1 I2 I3"},
        {MemberGroup::Walls, 4, ""},
    };
    for (const Case& c : kCases) {
        std::string disabled;
        // The columns come as a zero-terminated string of letters, so the loop ends at the
        // terminator. Section numbers within a column count from 1, unlike the flat index that
        // SectionIndex makes of them.
        for (const char* column = GroupColumns(c.group); *column; ++column)
            for (int n = 1; n <= ColumnSize(*column); ++n)
                if (SectionDisabled(c.group, c.spans, SectionIndex(*column, n))) {
                    const std::string name = SectionName(SectionIndex(*column, n));
                    disabled += (disabled.empty() ? "" : " ") + name.substr(0, name.find('-'));
                }
        EXPECT_EQ(disabled, c.disabled) << static_cast<int>(c.group) << " " << c.spans;
    }
}
