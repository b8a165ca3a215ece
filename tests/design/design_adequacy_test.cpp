// Provided against required: the comparison of a design with the analysis'
// areas, the record of a shortfall kept knowingly, and the verdict on the
// design as written.
#include <gtest/gtest.h>

#include "core/data_file_lines.h"
#include "design/design_adequacy.h"
#include "tests/design/design_project.h"
#include "tests/support/refused_line.h"

using zum::design::DesignVerdict;
using zum::design::SectionIndex;
using zum::design::SectionShortfall;
using zum::design::SteelKind;

namespace {

// The sample one-span frame (slab spacing 100 mm, wall spacing 150 mm) with
// the default bars: 16 mm N1 (a1 = 804.25), 18 mm N2 (a2 = 1017.88), 16 mm
// vertical bars (w = 2 x 3.1416 x 256 = 1608.50), 14 mm auxiliary bars
// (616 mm² each), 10 mm distribution bars (785.40 per metre at 100 mm,
// 523.60 at 150 mm).
zum::design::RebarDesign DefaultDesign(const zum::design::SectionValues& main,
                                       const zum::design::SectionValues& distribution) {
    zum::design::RebarDesign design;
    EXPECT_TRUE(design.ReadStructureData());
    design.SetDefaultDiameters();
    design.m_required = main;
    design.m_requiredDist = distribution;
    design.m_areaState = 1;
    return design;
}

std::string Listed(const std::vector<SectionShortfall>& shortfalls) {
    return zum::design::FormatShortDesignKept(shortfalls);
}

}  // namespace

// Every used section of both kinds is compared, rounded as the section
// dialogs show it: B4 (2 a2 + a1 = 2840.0 against 3000) is 160 short; A1
// (3 a1 = 2412.74 against 2413) rounds to 0 and is not; E2 (1608.50 against
// 1609) rounds half away to -1 and is; the distribution bars of A1 (785.40
// against 800) are 15 short, those of E1 (523.60 against 524) are not.
// Sections one span does not use are never short. One G23 bar (616 at
// B1 to B4) covers B4.
TEST(DesignAdequacy, ShortfallsOfEveryUsedSection) {
    TempProject project(1);
    SampleProject().WriteTo(project);
    zum::design::SectionValues main{}, distribution{};
    main[SectionIndex('B', 4)] = 3000;
    main[SectionIndex('A', 1)] = 2413;
    main[SectionIndex('E', 2)] = 1609;
    main[SectionIndex('B', 5)] = main[SectionIndex('G', 1)] = 99999;
    distribution[SectionIndex('A', 1)] = 800;
    distribution[SectionIndex('E', 1)] = 524;
    distribution[SectionIndex('C', 4)] = 99999;
    zum::design::RebarDesign design = DefaultDesign(main, distribution);
    EXPECT_EQ(Listed(Shortfalls(design)), "B4-4 M 160\nE2-2 M 1\nA1-1 D 15\n");
    EXPECT_EQ(zum::design::ShortfallLines(Shortfalls(design)), "B4-4 受力筋 少 160\nE2-2 受力筋 少 1\nA1-1 构造筋 少 15");

    design.AuxCount(23) = 1;
    EXPECT_EQ(Listed(Shortfalls(design)), "E2-2 M 1\nA1-1 D 15\n");
    // The distribution bars count only when their areas were read.
    design.m_areaState = -1;
    EXPECT_EQ(Listed(Shortfalls(design)), "E2-2 M 1\n");
}

// The inner face of the four-span centre wall (J) carries the basic
// vertical bars: 2 x 3.1416 x 22² = 3041.07 with the default 22 mm bars.
TEST(DesignAdequacy, CentreWallInnerFaceOfFourSpans) {
    TempProject project(4);
    SampleProject sample;
    sample.structure = PlainStructure(4);
    sample.WriteTo(project);
    zum::design::SectionValues main{};
    main[SectionIndex('J', 1)] = 3041;
    main[SectionIndex('J', 3)] = 3100;
    zum::design::RebarDesign design = DefaultDesign(main, {});
    EXPECT_NEAR(zum::design::ProvidedMainAreas(design)[SectionIndex('J', 2)], 3041.07, 0.01);
    EXPECT_EQ(Listed(Shortfalls(design)), "J3-3 M 59\n");
}

// A shortfall counts as kept only when the record names the same section
// and kind with at least as much missing: a new analysis that asks for
// more, or another section short, was not seen by the engineer.
TEST(DesignAdequacy, ShortfallsKeptOnlyWithinTheRecord) {
    const SectionShortfall b4{SectionIndex('B', 4), SteelKind::Main, 160};
    struct Case {
        std::vector<SectionShortfall> kept;
        bool covered;
    };
    const Case kCases[] = {
        {{b4}, true},
        {{{b4.section, SteelKind::Main, 500}}, true},
        {{{b4.section, SteelKind::Main, 159}}, false},
        {{{b4.section, SteelKind::Distribution, 160}}, false},
        {{{SectionIndex('B', 3), SteelKind::Main, 160}}, false},
        {{}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(Listed(c.kept));
        EXPECT_EQ(zum::design::ShortfallsKept({b4}, c.kept), c.covered);
    }
    EXPECT_TRUE(zum::design::ShortfallsKept({}, {}));
}

// The design as the dialog wrote it, judged against the current areas: a
// missing or damaged ".abs" or ".bbs" leaves nothing to compare with and
// refuses, naming the file; a record is written for a kept shortfall and
// read back the same, and is removed for a sound design.
TEST(DesignAdequacy, VerdictOnTheWrittenDesign) {
    TempProject project(1);
    SampleProject().WriteTo(project);
    platform::WriteTextFile("1ddd.txt", "8, 10, 10, 10, 10, 10\n16, 18, 16\n14, 14, 14, 14, 14, 14\n");
    const auto unread = [](const std::string& path) {
        return platform::StrFormat(zum::design::kRequiredAreasMissing, path.c_str());
    };
    DesignVerdict verdict = zum::design::JudgeWrittenDesign();
    EXPECT_EQ(verdict.status, DesignVerdict::kAreasUnread);
    EXPECT_EQ(zum::design::RefusalMessage(verdict), unread(project.Base() + ".abs"));

    zum::design::SectionValues main{};
    main[SectionIndex('B', 4)] = 3000;
    project.WriteBeside(".abs", StageAreaText(main));
    verdict = zum::design::JudgeWrittenDesign();
    EXPECT_EQ(verdict.status, DesignVerdict::kAreasUnread);
    EXPECT_EQ(zum::design::RefusalMessage(verdict), unread(project.Base() + ".bbs"));
    project.WriteBeside(".bbs", "0 0 0\n");
    EXPECT_EQ(zum::design::RefusalMessage(zum::design::JudgeWrittenDesign()),
              FaultyLineMessage(project.Base() + ".bbs", 1, "只有3个数，应为12个"));
    project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
    verdict = zum::design::JudgeWrittenDesign();
    EXPECT_EQ(verdict.status, DesignVerdict::kShort);
    EXPECT_EQ(Listed(verdict.shortfalls), "B4-4 M 160\n");
    EXPECT_NEAR(verdict.provided[SectionIndex('B', 4)], 2840.0, 0.01);

    ASSERT_TRUE(zum::design::WriteShortDesignKept(1, verdict.shortfalls));
    EXPECT_EQ(project.Bytes("1short.txt"), "B4-4 M 160\r\n");
    std::vector<SectionShortfall> kept;
    ASSERT_TRUE(zum::design::ReadShortDesignKept(1, kept));
    EXPECT_EQ(Listed(kept), "B4-4 M 160\n");
    EXPECT_EQ(zum::design::JudgeWrittenDesign().status, DesignVerdict::kKept);

    // A new analysis that asks for more than was kept.
    main[SectionIndex('B', 4)] = 3100;
    project.WriteBeside(".abs", StageAreaText(main));
    EXPECT_EQ(zum::design::JudgeWrittenDesign().status, DesignVerdict::kShort);

    // The bar G23 written with the design covers it; the record goes.
    platform::WriteTextFile("1fjs.txt", "G231\n");
    EXPECT_EQ(zum::design::JudgeWrittenDesign().status, DesignVerdict::kSound);
    ASSERT_TRUE(zum::design::WriteShortDesignKept(1, {}));
    EXPECT_FALSE(project.Exists("1short.txt"));
    EXPECT_FALSE(zum::design::ReadShortDesignKept(1, kept));
}

// A record of kept shortfalls that is damaged keeps nothing and names its
// line: the design then counts as short, with that message.
TEST(DesignAdequacy, DamagedRecordOfKeptShortfalls) {
    TempProject project(1);
    const std::string name = zum::design::ShortDesignKeptFileName(1);
    struct Case {
        const char* text;
        int line;  // 0: read whole
        const char* kept;
    };
    const Case cases[] = {
        {"B4-4 M 160\r\nA1-1 D 289\r\n", 0, "B4-4 M 160\nA1-1 D 289\n"},
        {"B4-4 M 160\n\nA1-1 D 289\n", 0, "B4-4 M 160\nA1-1 D 289\n"},
        {"B4-4 M\r\n", 1, ""},
        {"B4-4 M 160 7\r\n", 1, ""},
        {"B4-4 M 160\r\nA1-1 X 289\r\n", 2, ""},
        {"B4-4 M 160\r\nZ9-9 M 289\r\n", 2, ""},
        {"B4-4 M abc\r\n", 1, ""},
        {"B4-4 M 4294967457\r\n", 1, ""},
        {"B4-4 M 160.5\r\n", 1, ""},
        {"B4-4 M 0\r\n", 1, ""},
        {"B4-4 M -160\r\n", 1, ""},
        // A record cut where a line ends, before its line end, reads as a
        // shorter record: every line is written with its end, so the last
        // one without it was cut (a fifth line lost, or 1087 cut to 10).
        {"B4-4 M 160\r\nA1-1 D 289\r\nB1-1 M 7\r\nB2-2 M 8", 4, ""},
        {"B4-4 M 160\r\nA1-1 D 28", 2, ""},
        {"B4-4 M 160\r", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        project.Put(name, c.text);
        std::vector<SectionShortfall> kept;
        std::string fault;
        EXPECT_EQ(zum::design::ReadShortDesignKept(1, kept, &fault), c.line == 0);
        EXPECT_EQ(Listed(kept), c.kept);
        if (c.line == 0) {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_TRUE(IsRefusalOf(fault, name, c.line)) << fault;
        }
    }

    // The verdict on a short design whose record is damaged.
    SampleProject().WriteTo(project);
    platform::WriteTextFile("1ddd.txt", "8, 10, 10, 10, 10, 10\n16, 18, 16\n14, 14, 14, 14, 14, 14\n");
    zum::design::SectionValues main{};
    main[SectionIndex('B', 4)] = 3000;
    project.WriteBeside(".abs", StageAreaText(main));
    project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
    project.Put(name, "B4-4 M 1e999\r\n");
    const DesignVerdict verdict = zum::design::JudgeWrittenDesign();
    EXPECT_EQ(verdict.status, DesignVerdict::kShort);
    EXPECT_EQ(verdict.recordFault, FaultyLineMessage(name, 1, "第3个数 1e999 不是有限的数"));
    project.Put(name, "B4-4 M 160\r\n");
    EXPECT_EQ(zum::design::JudgeWrittenDesign().status, DesignVerdict::kKept);
    EXPECT_TRUE(zum::design::JudgeWrittenDesign().recordFault.empty());
}
