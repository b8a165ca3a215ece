// The bar tables of every span kind read as a cutter orders from them, over
// the structure fields at both ends of the ranges the structure check
// accepts, at square, near-square and strong skews and in the three slab
// bar arrangements: every schedule row orders a real count of bars of a
// real length, and its total is its count times its length; no text of the
// sheets prints a count below zero or a run of no bars. A frame the check
// refuses is not drawn, and its message names the field, its value and the
// bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "app/dimension_data.h"
#include "core/project_globals.h"
#include "core/struct_data_file.h"
#include "core/struct_data_ranges.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "platform/text_codec.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/design/design_project.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing/rebar_design_files.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"

namespace {

using platform::StrFormat;
using R = StructDataRecord;

struct Kind {
    const char* name;
    BridgeType type;
    int spans;
    bool unequal;
};

// The sample frames of the span kinds' own tests.
R SampleFrame(BridgeType type) {
    R r;
    r.Scale = 75;
    r.AF = 90;
    r.B = 12000;
    r.ZB = 200, r.ZD = 150, r.HC = 35;
    r.placementCode = "Y", r.countingCode = "MI", r.arrangementCode = "Z0";
    switch (type) {
        case BridgeType::OneSpan:
            r.L = 9000, r.H = 7000, r.D1 = 800, r.D2 = 900, r.H1 = 800;
            r.A1 = 600, r.B1 = 200, r.A3 = 400, r.B3 = 150;
            break;
        case BridgeType::TwoSpans:
            r.L = 12000, r.H = 6000, r.D1 = 700, r.D2 = 800, r.H1 = 700, r.H2 = 600;
            r.A1 = 600, r.B1 = 200, r.A3 = 400, r.B3 = 150;
            break;
        case BridgeType::ThreeSpans:
            r.L = 20000, r.H = 6000, r.D1 = 700, r.D2 = 800, r.H1 = 700, r.H2 = 600, r.L2 = 8000;
            r.A1 = 600, r.B1 = 200, r.A2 = 900, r.B2 = 300, r.A3 = 150, r.B3 = 150;
            break;
        case BridgeType::FourSpans:
            r.L = 33000, r.H = 7000, r.D1 = 800, r.D2 = 900, r.H1 = 800, r.H2 = 700, r.H3 = 800, r.L2 = 8500;
            r.A1 = 600, r.B1 = 200, r.A2 = 500, r.B2 = 250, r.A3 = 300, r.B3 = 150;
            break;
        case BridgeType::TwoUnequalSpans:
            r.L = 16000, r.H = 7000, r.D1 = 800, r.D2 = 900, r.D3 = 800, r.D4 = 900;
            r.H1 = 800, r.H2 = 800, r.H3 = 900, r.L1 = 7000;
            r.A1 = 600, r.B1 = 200, r.A2 = 750, r.B2 = 250, r.A3 = 300, r.B3 = 180, r.A4 = 400, r.B4 = 200;
            break;
        default: break;
    }
    return r;
}

// The frame as the dimension dialog stores it.
R Stored(const R& r, BridgeType type) { return DimensionDataForType(r, type); }

// Moves one field of the frame to the end of the range the check allows it
// with the others as they are: the check's own bound, found by offering a
// value beyond every bound. Returns false when the field has no such end
// (the check refuses another field first).
bool ToRangeEnd(R& r, BridgeType type, double R::*field, bool high) {
    R probe = r;
    probe.*field = high ? 1e9 : -1e9;
    // The field's own range first, then the bounds the other fields set.
    for (int step = 0; step < 4; ++step) {
        const StructRangeBreak broken = FirstStructRangeBreak(Stored(probe, type), type);
        if (!broken) {
            r = probe;
            return true;
        }
        if (broken.field->field != field) return false;
        probe.*field = high ? std::floor(broken.range.hi) : std::ceil(broken.range.lo);
        if (!high && broken.range.zeroAllowed) probe.*field = 0;
    }
    return false;
}

// The texts of a drawing (group code 1 of TEXT and MTEXT), in UTF-8.
std::vector<std::string> Texts(const std::string& path) {
    const std::string text = DrawingText(path);
    std::vector<std::string> texts;
    size_t at = 0;
    while ((at = text.find("\n  1\n", at)) != std::string::npos) {
        at += 5;
        const size_t end = text.find('\n', at);
        texts.push_back(platform::GbkToUtf8(text.substr(at, end - at)));
    }
    return texts;
}

struct Sweep {
    int drawn = 0, refused = 0;
    int starRows = 0;   // rows of no bars of their own that total others
    // The first case of each kind of fault, and how often it came.
    std::map<std::string, std::pair<std::string, int>> faults;
    void Fault(const std::string& where, const std::string& what) {
        const std::string kind = where.substr(0, where.find(' ')) + " " + what;
        auto& f = faults[kind];
        if (f.second++ == 0) f.first = where;
    }
};

const char* const kQuestion = "图形已生成，是否以AutoCAD方式打开查看";

// What a drawing left for a test to look at: the texts of both sheets and
// the long-bar values of the layout sheet ("nZS.NST").
struct Sheets {
    std::vector<std::string> texts;
    std::string layoutValues;
    int starRows = 0;
    std::vector<BarScheduleRow> rows;   // the schedule as kept
    bool Has(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
};

// Draws one frame and reads its schedule and sheets back.
// checkDimensions: no text of the bar sheet is a number below zero, as none
// of the layout sheet is.
void DrawAndRead(const Kind& kind, const R& frame, const std::string& where, Sweep& sweep, Sheets* sheets = nullptr,
                 bool checkDimensions = true) {
    const R stored = Stored(frame, kind.type);
    if (const StructRangeBreak broken = FirstStructRangeBreak(stored, kind.type)) {
        ++sweep.refused;
        const std::string message = StructRangeMessage("x.pjs", kind.type, broken);
        if (message.find("超出") == std::string::npos && message.find("不符") == std::string::npos)
            sweep.Fault(where, "refusal without bound: " + message);
        return;
    }
    TempProject project(kind.spans, kind.unequal);
    project.WriteBeside(".pjs",
                        kind.unequal ? "ZUMJG V5.0\n" + FormatVersionedStructBody(stored)
                                     : FormatPlainStructData(stored));
    RebarDesign().Write(kind.spans);
    project.WriteBeside(".abs", StageAreaText(AllAreas(0)));
    project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
    platform::HeadlessHost host;
    host.Script("message " + ScriptText(kQuestion) + " no\n");
    CRebarDrawing dwg(g_projectBasePath);
    dwg.DrawRebarStructure(50);
    if (!host.Finished()) {
        // A frame the drawing cannot hold is refused with its reason: a
        // slab or wall too thin for its bars, a top face without long bars.
        // A work file's message (a layout value out of its rule) names no
        // field of the frame and is a fault.
        const std::vector<std::string> said = host.Messages();
        const std::string last = said.empty() ? host.Error() : said.back();
        if (last.find("放不下") != std::string::npos || last.find("无长钢筋") != std::string::npos)
            ++sweep.refused;
        else
            sweep.Fault(where, "not drawn: " + last);
        return;
    }
    ++sweep.drawn;
    if (sheets) sheets->rows.assign(dwg.m_schedule.begin(), dwg.m_schedule.begin() + dwg.m_rowCount);
    for (int i = 0; i < dwg.m_rowCount; ++i) {
        const BarScheduleRow& row = dwg.m_schedule[i];
        const std::string mark = row.mark + " ";
        if (!(row.count >= 0)) sweep.Fault(where, mark + StrFormat("count %.0f", row.count));
        if (row.count > 0 && !(row.length > 0)) sweep.Fault(where, mark + StrFormat("length %.0f", row.length));
        if (!(row.totalLength >= 0) || !std::isfinite(row.weight) || row.weight < 0)
            sweep.Fault(where, mark + StrFormat("total %.3f m, %.3f kg", row.totalLength, row.weight));
        if (row.count == 0 && row.totalLength > 0) ++(sheets ? sheets->starRows : sweep.starRows);
    }
    // Counts and runs below zero or of no bars; a graded length rule
    // "L(V)=-11+346*V" whose first bar is positive is a rule, not a count.
    static const std::regex negative(R"((^|[^0-9A-Za-z.])-[0-9]+X|~-|根数=-|=-[0-9]+X|\( ?-[0-9]|-[0-9]+根|^0X|=0根|\( ?0 ?根\)|\(0根\))");
    // A dimension's value: a plain number, never below zero.
    static const std::regex dimension(R"(-[0-9]+(\.[0-9]+)?)");
    for (const char* sheet : {"zjt", "pjt"}) {
        const std::string file = StrFormat("%d%s.dxf", kind.spans, sheet);
        for (const std::string& t : Texts(file)) {
            if (std::regex_search(t, negative)) sweep.Fault(where, std::string(sheet) + " text \"" + t + "\"");
            if ((checkDimensions || std::string(sheet) == "zjt") && std::regex_match(t, dimension))
                sweep.Fault(where, std::string(sheet) + " dimension \"" + t + "\"");
            if (sheets) sheets->texts.push_back(t);
        }
    }
    if (sheets) platform::ReadBinaryFile(StrFormat("%dZS.NST", kind.spans), sheets->layoutValues);
}

const Kind kKinds[] = {{"one", BridgeType::OneSpan, 1, false},
                       {"two", BridgeType::TwoSpans, 2, false},
                       {"three", BridgeType::ThreeSpans, 3, false},
                       {"four", BridgeType::FourSpans, 4, false},
                       {"unequal", BridgeType::TwoUnequalSpans, 2, true}};

// Draws a frame the structure check takes and expects the drawing to
// refuse it with a message that matches pattern ("*" for any text), and
// to leave neither sheet.
void ExpectDrawingRefused(const Kind& kind, const R& frame, const std::string& pattern) {
    const R stored = Stored(frame, kind.type);
    ASSERT_FALSE(FirstStructRangeBreak(stored, kind.type));
    TempProject project(kind.spans, kind.unequal);
    project.WriteBeside(".pjs", kind.unequal ? "ZUMJG V5.0\n" + FormatVersionedStructBody(stored)
                                             : FormatPlainStructData(stored));
    RebarDesign().Write(kind.spans);
    project.WriteBeside(".abs", StageAreaText(AllAreas(0)));
    project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
    platform::HeadlessHost host;
    host.Script("message \"" + pattern + "\"\n");
    CRebarDrawing(g_projectBasePath).DrawRebarStructure(50);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_FALSE(std::filesystem::exists(StrFormat("%dpjt.dxf", kind.spans)));
    EXPECT_FALSE(std::filesystem::exists(StrFormat("%dzjt.dxf", kind.spans)));
}

void Report(const Sweep& sweep, double seconds) {
    std::printf("drawn %d, refused %d, %.1f s\n", sweep.drawn, sweep.refused, seconds);
    for (const auto& [what, first] : sweep.faults)
        ADD_FAILURE() << what << " (" << first.second << "x, first: " << first.first << ")";
}

}  // namespace

// Every structure field of every span kind at both ends of the range the
// check gives it (the others as in the kind's sample frame), at the
// angle's ends, on both sides of square and square, in the three slab bar
// arrangements (square only "Z0"): every frame the check takes is drawn,
// and its schedule and layout sheet order real bars. The bar sheet's own
// dimensions are read at the sample frames (SectionChainsHaveNoPieceBelowZero).
TEST(BarTableSweep, StructureRangeEnds) {
    BindWriterOnce();
    const auto start = std::chrono::steady_clock::now();
    Sweep sweep;
    for (const Kind& kind : kKinds) {
        for (const StructField& f : kStructFields) {
            if (f.field == &R::AF || !TypeHasField(kind.type, f.field)) continue;
            for (const bool high : {false, true}) {
                R frame = SampleFrame(kind.type);
                if (!ToRangeEnd(frame, kind.type, f.field, high)) continue;
                for (const double angle : {30.0, 89.0, 90.0, 91.0, 150.0}) {
                    for (const char* layout : {"Z0", "ZH", "XE"}) {
                        if (angle == 90 && std::string(layout) != "Z0") continue;
                        R r = frame;
                        r.AF = angle;
                        r.arrangementCode = layout;
                        const std::string where =
                            StrFormat("%s %s=%.0f %.0f° %s", kind.name, f.symbol, r.*f.field, angle, layout);
                        DrawAndRead(kind, r, where, sweep, nullptr, false);
                    }
                }
            }
        }
    }
    Report(sweep, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// A near-square skew end: the offset of the end (B / tan 89 degrees, 209
// mm over a width of 12 m) is smaller than the end gap of each face, so
// no face has graded short bars; none is counted below zero, and the long
// bars of a face are all the ones that fit. Four spans: the outer faces
// take (33000 + 209 - 1600 + 200) / 200 - 2 = 157 spaces, 158 bars each.
TEST(BarTableSweep, NearSquareEndsHaveNoGradedBarsBelowZero) {
    BindWriterOnce();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        for (const double angle : {89.0, 91.0}) {
            R r = SampleFrame(kind.type);
            r.AF = angle;
            r.arrangementCode = "ZH";
            Sweep sweep;
            Sheets sheets;
            DrawAndRead(kind, r, StrFormat("%s %.0f", kind.name, angle), sweep, &sheets);
            for (const auto& [what, first] : sweep.faults)
                if (what.find('-') != std::string::npos && what.find("L(V)=") == std::string::npos)
                    ADD_FAILURE() << what << " (" << first.first << ")";
            if (kind.type == BridgeType::FourSpans) {
                EXPECT_EQ(sheets.layoutValues.rfind("316,0.00,", 0), 0u) << sheets.layoutValues;
            }
        }
    }
}

// Haunches as long as the range takes: the stirrups of the top slab
// between them are none, never fewer. One span: 9000 - 1600 = 7400 clear,
// A1 = 7400 / 2 - 250 - 2 x 4.97 x 40 = 3052 (the cranked bars' room), with
// 15 stirrups over the clear span and 8 left out at each haunch.
TEST(BarTableSweep, StirrupsBetweenHaunchesThatTakeTheSlab) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    R r = SampleFrame(one.type);
    ASSERT_TRUE(ToRangeEnd(r, one.type, &R::A1, true));
    EXPECT_EQ(r.A1, 3052);
    Sweep sweep;
    DrawAndRead(one, r, "one", sweep);
    for (const auto& [what, first] : sweep.faults) EXPECT_EQ(what.find("count -"), std::string::npos) << what;
}

// One span: a top haunch or a bottom boss so long that the cranked slab
// bars, bent 250 mm past its end over two 45 degree bends each, would run
// past each other at mid-span is refused with the field, its value and
// the bound; the clear span of 7400 leaves 7400 / 2 - 250 - 2 x 4.97 x 40
// = 3052.4 for A1, and 150 less for A3 beside its 45 degree slope B3. At
// the bounds every piece of the bar sheet measures above zero.
TEST(BarTableSweep, OneSpanHaunchesLeaveTheCrankedBarsTheirMiddle) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    const struct {
        double R::*field;
        const char* symbol;
        double bound;
    } cases[] = {{&R::A1, "A1", 3052}, {&R::A3, "A3", 2902}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        R r = SampleFrame(one.type);
        // Just past the end, and past half the opening too: either names
        // the one upper end.
        for (const double value : {c.bound + 1, 4000.0}) {
            r.*c.field = value;
            const StructRangeBreak broken = FirstStructRangeBreak(Stored(r, one.type), one.type);
            ASSERT_TRUE(broken);
            EXPECT_STREQ(broken.field->symbol, c.symbol);
            EXPECT_EQ(std::floor(broken.range.hi), c.bound);
            const std::string message = StructRangeMessage("x.pjs", one.type, broken);
            EXPECT_NE(message.find(StrFormat("%.0f", value)), std::string::npos) << message;
            EXPECT_NE(message.find(StrFormat("至 %.0f", c.bound)), std::string::npos) << message;
        }
        r.*c.field = c.bound;
        for (const double angle : {30.0, 90.0, 150.0}) {
            r.AF = angle;
            Sweep sweep;
            DrawAndRead(one, r, StrFormat("one %s %.0f", c.symbol, angle), sweep);
            EXPECT_EQ(sweep.drawn, 1);
            for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
        }
    }
}

// Four spans without top haunches: the stirrup detail has no rule for
// ties in a haunch ("(I=1~-1)", "=-4"); it says there are none.
TEST(BarTableSweep, FourSpansWithoutHaunchesHaveNoHaunchTies) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    R r = SampleFrame(four.type);
    r.A1 = r.B1 = r.A2 = r.B2 = 0;
    Sweep sweep;
    Sheets sheets;
    DrawAndRead(four, r, "four", sweep, &sheets);
    EXPECT_EQ(sweep.drawn, 1);
    EXPECT_FALSE(sheets.Has("(I=1~-1)"));
    EXPECT_FALSE(sheets.Has("=-4"));
    EXPECT_EQ(std::count(sheets.texts.begin(), sheets.texts.end(), "无梗胁内箍筋"), 2);
}

// The section's dimension chains measure every piece the right way round:
// the outer wall's bar dots of two unequal spans start at the bottom bar
// line (not 75 below it), those of three spans end at the top one (not 15
// above it); the bundled examples' frames.
TEST(BarTableSweep, SectionChainsHaveNoPieceBelowZero) {
    BindWriterOnce();
    R unequal = SampleFrame(BridgeType::TwoUnequalSpans);
    unequal.B = 11000, unequal.L = 17000, unequal.H = 6200, unequal.D1 = 700, unequal.D2 = 800;
    unequal.D3 = 650, unequal.D4 = 750, unequal.H1 = 700, unequal.H2 = 600, unequal.H3 = 700, unequal.L1 = 9000;
    unequal.A1 = 500, unequal.B1 = 250, unequal.A2 = 500, unequal.B2 = 250;
    unequal.A3 = unequal.B3 = unequal.A4 = unequal.B4 = 0;
    unequal.ZB = unequal.ZD = 100, unequal.HC = 40;
    R three = SampleFrame(BridgeType::ThreeSpans);
    three.AF = 75, three.B = 10000, three.L = 24000, three.H = 6000, three.H1 = 700, three.H2 = 600, three.L2 = 8000;
    three.A1 = 500, three.B1 = 250, three.A2 = 500, three.B2 = 250, three.A3 = three.B3 = 0;
    three.ZB = three.ZD = 100, three.HC = 40;
    std::vector<std::pair<Kind, R>> frames = {{kKinds[4], unequal}};
    // Heights that leave the wall's grid every remainder of its spacing
    // over the bar lines' distance.
    for (double H = 6000; H < 6100; H += 10) {
        three.H = H;
        frames.push_back({kKinds[2], three});
    }
    Sweep sweep;
    for (const auto& [kind, frame] : frames) DrawAndRead(kind, frame, StrFormat("%s H=%.0f", kind.name, frame.H), sweep);
    EXPECT_EQ(sweep.drawn, 11);
    for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
}

// A row of no long bars whose total holds the short bars of the layout
// sheet (one span at 30 degrees, the top slab's lower face too short for
// long bars) or the stirrups inside the haunches shows "*" for its count,
// as the notes explain, not a count of 0 beside its total.
TEST(BarTableSweep, RowsOfNoBarsOfTheirOwnShowAStar) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    R r = SampleFrame(one.type);
    r.AF = 30;
    r.arrangementCode = "ZH";
    Sweep sweep;
    Sheets sheets;
    DrawAndRead(one, r, "one", sweep, &sheets);
    ASSERT_EQ(sweep.drawn, 1);
    ASSERT_GE(sheets.starRows, 1);
    EXPECT_GE(std::count(sheets.texts.begin(), sheets.texts.end(), "*"), sheets.starRows);
}

// A wall too thin for the cover and bars of its two faces along the skew
// (the side wall of 700 mm at 30 degrees with a cover of 200, whose ties
// would be shorter than nothing) is
// refused with the wall, its thickness and what its faces need.
TEST(BarTableSweep, WallTooThinAlongTheSkewIsRefused) {
    BindWriterOnce();
    const Kind& two = kKinds[1];
    R r = SampleFrame(two.type);
    r.AF = 30;
    r.HC = 200;
    ExpectDrawingRefused(two, r, "框架边墙斜厚(H1) 700 mm 放不下两侧受力筋：*");
}

// Four spans whose skewed end runs ahead further than the top face is long
// (30 degrees over a width of 100 m, slab bars square to the frame) leave
// the outer top face without long bars: the drawing is refused with the
// width, the angle and the widest frame the angle takes (here (33000 -
// 1600 + 200 + 200) x tan 30 degrees), and no sheet is written.
TEST(BarTableSweep, FourSpansWithoutTopLongBarsNameTheWidth) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    R r = SampleFrame(four.type);
    r.AF = 30;
    r.B = 100000;
    r.arrangementCode = "ZH";
    ExpectDrawingRefused(four, r, "*框架正宽(B) 100000 mm 在斜交角(AF) 30 度下*此交角下正宽(B)不大于 18359 mm*");
}

namespace {

// Draws four spans at a frame and expects every shape dimension of the
// schedule, and every number the bar sheet prints, above zero or zero.
void ExpectFourSpansMeasuredAboveZero(const R& frame, const std::string& where, Sweep& sweep) {
    Sheets sheets;
    DrawAndRead(kKinds[3], frame, where, sweep, &sheets);
    for (const BarScheduleRow& row : sheets.rows)
        for (size_t k = 0; k < row.dims.size(); ++k)
            if (row.dims[k] < 0) sweep.Fault(where, row.mark + StrFormat(" dimension %zu: %d", k + 1, row.dims[k]));
}

}  // namespace

// Four spans: the cranked slab bars keep a straight piece between the
// cranks of every span. The sample frame opens 6850 in the edge spans and
// 7750 in the middle ones; with its bars (25 mm main bars, 4 x 4.97 x 25 =
// 497 of bends between two cranks) a top haunch, a bottom boss, a slab or a
// middle span that leaves a piece shorter than nothing is refused with the
// field, its value and the end it takes (the ends the structure check gives
// the fields, where the bar sheet printed -505 to -2555). At that end the
// frame draws with every piece measured above zero, one past it is refused.
// A slab too thick for its cranks even without haunches is refused as the
// slab, before any haunch; D2 and B3 are taken without a boss beside them.
TEST(BarTableSweep, FourSpanCranksKeepTheirMiddle) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    const struct {
        double R::*field;
        const char* symbol;
        double refused, end;
        double R::*zeroed[2];   // fields set to 0 first
    } cases[] = {
        {&R::A1, "A1", 3425, 2637, {}},  {&R::A2, "A2", 3875, 3087, {}},
        {&R::A3, "A3", 3275, 1997, {}},  {&R::B3, "B3", 2650, 2147, {&R::A3}},
        {&R::D1, "D1", 3000, 2338, {}},  {&R::D2, "D2", 3000, 2372, {&R::A3, &R::B3}},
        {&R::L2, "L2", 1750, 4984, {}},
    };
    Sweep sweep;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        R r = SampleFrame(four.type);
        for (double R::*z : c.zeroed)
            if (z) r.*z = 0;
        const bool high = c.refused > c.end;
        r.*c.field = c.refused;
        ExpectDrawingRefused(four, r,
                             StrFormat("*(%s) %.0f mm 放不下*(%s)%s %.0f mm 时可以绘制。", c.symbol, c.refused, c.symbol,
                                       high ? "不大于" : "不小于", c.end));
        r.*c.field = c.end + (high ? 1 : -1);
        ExpectDrawingRefused(four, r, "*放不下*弯起钢筋*");
        r.*c.field = c.end;
        for (const double angle : {30.0, 90.0, 150.0}) {
            r.AF = angle;
            ExpectFourSpansMeasuredAboveZero(r, StrFormat("four %s=%.0f %.0f°", c.symbol, c.end, angle), sweep);
        }
    }
    EXPECT_EQ(sweep.drawn, 21);
    for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
}

// Four spans at both ends of every structure field's range, at the
// angle's ends and square, square and skew slab bars: every piece of the
// bar sheet measures above zero, or the drawing refuses the frame (the
// haunches, slabs and middle span whose cranked bars have no room). The
// wall's outer dots of the section rise from the bottom bar line's first
// step to the top one at most (the frame height at its ends, the cover and
// the wall spacing printed -18 to -119 above it).
TEST(BarTableSweep, FourSpanRangeEndsMeasureEveryPieceAboveZero) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    Sweep sweep;
    for (const StructField& f : kStructFields) {
        if (f.field == &R::AF || !TypeHasField(four.type, f.field)) continue;
        for (const bool high : {false, true}) {
            R frame = SampleFrame(four.type);
            if (!ToRangeEnd(frame, four.type, f.field, high)) continue;
            for (const double angle : {30.0, 90.0, 150.0}) {
                for (const char* layout : {"Z0", "ZH", "XE"}) {
                    if ((angle == 90) != (std::string(layout) == "Z0")) continue;
                    R r = frame;
                    r.AF = angle;
                    r.arrangementCode = layout;
                    ExpectFourSpansMeasuredAboveZero(
                        r, StrFormat("four %s=%.0f %.0f° %s", f.symbol, r.*f.field, angle, layout), sweep);
                }
            }
        }
    }
    EXPECT_GE(sweep.drawn, 90);
    for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
}

// Two unequal spans whose left wall is much thicker than the right (H1 at
// the top of its range, 3000, against H3 = 900; 89 degrees, slab bars
// square to the frame): the outer faces' bars stand in the middle of the
// field between the walls, so each end margin takes its own wall. The
// field is 209 + 16000 - 3000 - 900 + 200 = 12509 long and takes 60
// spaces, leaving 255 to each wall's field end: less than the run-ahead
// (209) plus half a spacing needs for a graded bar, so the 61 bars of
// each face are all long ones, and the margins read 2900 + 255 at the
// left wall and 800 + 255 at the right.
TEST(BarTableSweep, UnequalWallsGiveEachOuterEndItsOwnMargin) {
    BindWriterOnce();
    const Kind& unequal = kKinds[4];
    R r = SampleFrame(unequal.type);
    ASSERT_TRUE(ToRangeEnd(r, unequal.type, &R::H1, true));
    ASSERT_EQ(r.H1, 3000);
    r.AF = 89;
    r.arrangementCode = "ZH";
    Sweep sweep;
    Sheets sheets;
    // The bar sheet's bend dimensions at a range end are another matter;
    // the layout sheet is read in full.
    DrawAndRead(unequal, r, "unequal", sweep, &sheets, false);
    ASSERT_EQ(sweep.drawn, 1);
    for (const auto& [what, first] : sweep.faults) ADD_FAILURE() << what << " (" << first.first << ")";
    EXPECT_EQ(sheets.layoutValues.rfind("122,0.00,", 0), 0u) << sheets.layoutValues;
    EXPECT_TRUE(sheets.Has("3155"));
    EXPECT_TRUE(sheets.Has("1055"));
    EXPECT_TRUE(sheets.Has("60X200"));
}
