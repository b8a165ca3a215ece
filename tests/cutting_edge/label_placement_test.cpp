// Where the cutting-edge sheet's pens set dimension values and labels,
// drawn through a writer whose table records each call or measured as text
// boxes: a section chain's values beside its short pieces and off the
// dimension and extension lines, and a plan's values and labels moved along
// their piece, their row or their baseline to the nearest clear place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/dxf_entry_points.h"
#include "cutting_edge/plan_pen.h"
#include "cutting_edge/section_pen.h"
#include "cutting_edge/sheet_writer.h"

namespace {

// Lines given end to end, as a trial records them.
std::vector<zum::cutting_edge::Segment> Segments(const std::vector<std::pair<zum::cutting_edge::Pt, zum::cutting_edge::Pt>>& lines) {
    std::vector<zum::cutting_edge::Segment> segments;
    for (const auto& [a, b] : lines) segments.push_back(zum::cutting_edge::SegmentOf(a, b));
    return segments;
}

// What a section's dimensions write through the table: LINE, TEXT and Dim.
struct ChainCall {
    std::string kind;
    double x = 0, y = 0, h = 0, rotation = 0, value = 0;
    std::string text;
};
std::vector<ChainCall> g_chainCalls;

void ChainLine(double, double, double, double, const char* layer, int) {
    g_chainCalls.push_back({"LINE", 0, 0, 0, 0, 0, layer});
}
void ChainText(double x, double y, double h, double rotation, double, const char* text, int, const char*, int) {
    g_chainCalls.push_back({"TEXT", x, y, h, rotation, 0, text});
}
void ChainDim(double x, double y, double, double, double value, double) {
    g_chainCalls.push_back({"DIM", x, y, 0, 0, value, ""});
}


// The section chains' tests draw through a writer whose table records each
// call, and look up the texts it wrote.
class SectionChain : public ::testing::Test {
protected:
    static DxfEntryPoints RecordingTable() {
        DxfEntryPoints table;
        table.LINE = ChainLine;
        table.MyTEXT = ChainText;
        table.Dim = ChainDim;
        return table;
    }
    // Every text written as `text`, and the first of them (or none).
    static std::vector<ChainCall> Texts(const std::string& text) {
        std::vector<ChainCall> found;
        for (const ChainCall& c : g_chainCalls)
            if (c.kind == "TEXT" && c.text == text) found.push_back(c);
        return found;
    }
    static ChainCall Text(const std::string& text) {
        const std::vector<ChainCall> found = Texts(text);
        return found.empty() ? ChainCall{} : found.front();
    }

    DxfEntryPoints table = RecordingTable();
    const zum::cutting_edge::SheetWriter writer{table};
};

}  // namespace

// A chain of dimensions leaves the value of a piece that fits at Dim's
// place; where the values of neighbouring short pieces would run into each
// other (a figure prints 0.772 x 2.0 x 0.75 = 1.158 wide, a millimetre 0.02), the
// run's first value goes before it and its last after it, 0.4 off the
// pieces' ends, those between over their pieces past the ends of the
// extension lines (1.5 + 0.3 off the line), alternately on Dim's side and
// across the line. A value alone in a piece too short for it goes before
// the chain at its first piece, after it at its last, and between longer
// pieces into the next one. Each is drawn from its parts: an extension
// line and a tick at each end and the line, all on "Dim".
TEST_F(SectionChain, ShortPiecesSetTheirValuesBeside) {
    auto dims = [] {
        std::vector<double> values;
        for (const ChainCall& c : g_chainCalls)
            if (c.kind == "DIM") values.push_back(c.value);
        return values;
    };

    // Upwards from (100, 100): 57 and 56 over 1.14 and 1.12, then 6150 and
    // 37 over 0.74, alone at the chain's end.
    g_chainCalls.clear();
    zum::cutting_edge::SectionPen(writer, "2-2截面", {100, 100}, 0.02, false).VChain(0, 0, {57, 56, 6150, 37});
    EXPECT_EQ(dims(), (std::vector<double>{6150}));
    ASSERT_EQ(Texts("57").size(), 1u);
    ASSERT_EQ(Texts("56").size(), 1u);
    ASSERT_EQ(Texts("37").size(), 1u);
    EXPECT_NEAR(Texts("57")[0].y, 100 - 0.4 - 1.158, 1e-9);           // centred below the start
    EXPECT_NEAR(Texts("56")[0].y, 100 + 2.26 + 0.4 + 1.158, 1e-9);    // above the end of 56
    EXPECT_NEAR(Texts("37")[0].y, 100 + 2.26 + 123 + 0.74 + 0.4 + 1.158, 1e-9);   // above the chain's end
    for (const char* t : {"57", "56", "37"}) {
        EXPECT_NEAR(Texts(t)[0].x, 100 - 0.375, 1e-9);
        EXPECT_EQ(Texts(t)[0].h, 2.0);
        EXPECT_EQ(Texts(t)[0].rotation, 90.0);
    }
    EXPECT_EQ(std::count_if(g_chainCalls.begin(), g_chainCalls.end(),
                            [](const ChainCall& c) { return c.kind == "LINE" && c.text == "Dim"; }),
              15);

    // Mirrored, leftwards from (100, 100): 20, 25, 30, 35 and 1000, so that
    // on the sheet the run reads 35, 30, 25, 20 left to right.
    g_chainCalls.clear();
    zum::cutting_edge::SectionPen(writer, "3-3截面", {100, 100}, 0.02, true).HChain(0, 0, {20, 25, 30, 35, 1000});
    EXPECT_EQ(dims(), (std::vector<double>{1000}));
    for (const char* t : {"20", "25", "30", "35"}) ASSERT_EQ(Texts(t).size(), 1u) << t;
    EXPECT_NEAR(Texts("35")[0].x, 100 - 2.2 - 0.4 - 1.158, 1e-9);     // before the left end of 35
    EXPECT_NEAR(Texts("20")[0].x, 100 + 0.4 + 1.158, 1e-9);           // after the right end of 20
    EXPECT_NEAR(Texts("30")[0].x, 100 - 0.9 - 0.3 - 0.225, 1e-9);   // over 30, past the extension lines
    EXPECT_NEAR(Texts("30")[0].y, 100 + 1.8, 1e-9);
    EXPECT_NEAR(Texts("25")[0].x, 100 - 0.4 - 0.25 - 0.225, 1e-9);  // over 25, across the line
    EXPECT_NEAR(Texts("25")[0].y, 100 - 1.8 - 2.0, 1e-9);
    EXPECT_NEAR(Texts("35")[0].y, 100 + 0.375, 1e-9);

    // Rightwards: 60 alone before 2850, 50 alone between two pieces of
    // 1000 (into the next one, 0.4 past its end) and 90 alone at the end.
    g_chainCalls.clear();
    zum::cutting_edge::SectionPen(writer, "2-2截面", {100, 100}, 0.02, false)
        .HChain(0, 0, {60, 2850, 1000, 50, 1000, 90});
    EXPECT_EQ(dims(), (std::vector<double>{2850, 1000, 1000}));
    for (const char* t : {"60", "50", "90"}) ASSERT_EQ(Texts(t).size(), 1u) << t;
    EXPECT_NEAR(Texts("60")[0].x, 100 - 0.4 - 1.158, 1e-9);
    EXPECT_NEAR(Texts("50")[0].x, 100 + 1.2 + 57 + 20 + 1 + 0.4 + 1.158, 1e-9);
    EXPECT_NEAR(Texts("90")[0].x, 100 + 1.2 + 57 + 20 + 1 + 20 + 1.8 + 0.4 + 1.158, 1e-9);
    for (const char* t : {"60", "50", "90"}) EXPECT_NEAR(Texts(t)[0].y, 100.375, 1e-9) << t;

    // A piece too short to print a unit is not dimensioned, and its length
    // stays in the run: 1000.4 + 0.3 + 2000.4 prints 1000 and 2001, the
    // 3001 of the whole.
    g_chainCalls.clear();
    zum::cutting_edge::SectionPen(writer, "2-2截面", {100, 100}, 1, false).HChain(0, 0, {1000.4, 0.3, 2000.4});
    EXPECT_EQ(dims(), (std::vector<double>{1000, 2001}));
}

// A value set over its piece past the extension lines' ends (122 between
// 39 and 39) stands on Dim's side, 1.8 over the line; where another
// dimension line runs parallel 5 units over it, it would read as that
// line's value, and it goes across its own line.
TEST_F(SectionChain, ALiftedValueKeepsOffTheNextDimensionLine) {
    for (const bool lineOver : {false, true}) {
        SCOPED_TRACE(lineOver ? "a dimension line 5 over it" : "alone");
        zum::cutting_edge::SectionClearance clearance;
        if (lineOver) clearance.trial.dimensions.lines.push_back(zum::cutting_edge::SegmentOf({90, 105}, {110, 105}));
        g_chainCalls.clear();
        zum::cutting_edge::SectionPen(writer, "1-1截面", {100, 100}, 0.02, false, &clearance).HChain(0, 0, {39, 122, 39});
        EXPECT_NEAR(Text("122").x, 100 + 0.78 + 1.22 - 0.225, 1e-9);
        EXPECT_NEAR(Text("122").y, lineOver ? 100 - 1.8 - 2.0 : 100 + 1.8, 1e-9);
        EXPECT_NEAR(Text("39").y, 100.375, 1e-9);
    }
}

// The same between dimension lines 5 units off on both sides (section
// I-I's slab-end chain between the overall "800" and the bars' chain), so
// that neither lifted side keeps off another line: a value that fits over
// its piece ("200" in 4 units) stands there at Dim's place, and one that
// would reach past the piece's ends onto the extension lines there ("150"
// in 3 units, 3.47 wide) stands lifted on Dim's side all the same.
TEST_F(SectionChain, ALiftedValueWithNoSideApartKeepsOffTheExtensionLines) {
    struct Case {
        double middle;  // mm, between 400 and 250
        double y;       // of the middle value's baseline
    };
    for (const Case& c : {Case{200, 100.375}, Case{150, 100 + 1.8}}) {
        const std::string value = std::to_string(static_cast<int>(c.middle));
        SCOPED_TRACE(value);
        zum::cutting_edge::SectionClearance clearance;
        clearance.trial.dimensions.lines.push_back(zum::cutting_edge::SegmentOf({90, 105}, {130, 105}));
        clearance.trial.dimensions.lines.push_back(zum::cutting_edge::SegmentOf({90, 95}, {130, 95}));
        g_chainCalls.clear();
        zum::cutting_edge::SectionPen(writer, "1-1截面", {100, 100}, 0.02, false, &clearance)
            .HChain(0, 0, {400, c.middle, 250});
        EXPECT_NEAR(Text(value).x, 100 + 8 + 0.01 * c.middle - 0.225, 1e-9);
        EXPECT_NEAR(Text(value).y, c.y, 1e-9);
    }
}

// The plan's dimension values that do not fit their pieces: along a
// horizontal line of pieces (paper units), a value that fits stays over its
// piece; a short piece at the end of the line has its value beyond the end;
// two short pieces side by side have theirs outside, one on each side; the
// middle one of three short pieces goes into the row above. No two values
// of a row meet, none in the line's own row reaches over an extension
// line, and one after an end stands clear of the tip of its tick, which
// leans forward 0.75 past the end above the line. Widths as printed:
// figures 0.772 of the height 2 in the width factor 0.75.
TEST(PlanDimensionValues, ShortPiecesHaveTheirValuesBeside) {
    using zum::cutting_edge::RunValue;
    struct Case {
        const char* name;
        std::vector<double> lengths;  // paper units; printed as 50 x length
        std::vector<int> rows;        // expected row of each value
        std::vector<int> sides;       // -1 before its piece, 1 after, 0 over it
    };
    const Case cases[] = {
        {"fits", {20, 30}, {0, 0}, {0, 0}},
        {"short at the start", {1.5, 30}, {0, 0}, {-1, 0}},
        {"short at the end", {30, 1.5}, {0, 0}, {0, 1}},
        {"two short", {30, 1.5, 1.5, 30}, {0, 0, 0, 0}, {0, -1, 1, 0}},
        {"three short", {30, 1.5, 1.5, 1.5, 30}, {0, 0, 1, 0, 0}, {0, -1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RunValue> values;
        double x = 0;
        std::vector<std::pair<double, double>> pieces;
        for (double length : c.lengths) {
            values.push_back(RunValue::Of({x, 0}, 0, length, 50 * length));
            pieces.push_back({x, x + length});
            x += length;
        }
        zum::cutting_edge::ValuesBeside(values);
        for (size_t i = 0; i < values.size(); ++i) {
            const RunValue& v = values[i];
            const double centre = v.Where().x, w = v.Width();
            EXPECT_EQ(v.row, c.rows[i]) << i;
            const int side = centre + w / 2 <= pieces[i].first ? -1 : centre - w / 2 >= pieces[i].second ? 1 : 0;
            EXPECT_EQ(side, c.sides[i]) << i;
            EXPECT_NEAR(v.Where().y, 0.375 + 2.4 * v.row, 1e-9);
            for (size_t j = i + 1; j < values.size(); ++j) {
                if (values[j].row != v.row) continue;
                EXPECT_GE(std::fabs(values[j].Where().x - centre), (w + values[j].Width()) / 2) << i << "/" << j;
            }
            EXPECT_NEAR(w, 0.772 * 2 * 0.75 * std::to_string(std::lround(v.printed)).size(), 1e-9);
            if (v.row == 0) {
                for (const auto& [a, b] : pieces)
                    for (double end : {a, b}) {
                        EXPECT_FALSE(centre - w / 2 < end && end < centre + w / 2) << i << " " << end;
                        EXPECT_FALSE(end <= centre - w / 2 && centre - w / 2 < end + 0.75 - 1e-9) << i << " " << end;
                    }
            }
        }
    }
}

// A piece shorter than nothing moves the next one back, so that a piece
// may lie inside the one before it (the cutting-edge face's chain near a
// square crossing: "445" over the piece that holds "25"). A value that
// fits its piece but has such a piece's extension lines under it moves
// along its own piece to where it stands clear, the nearest place first;
// with no room there it stands beside as a value that does not fit. No
// value of the line's own row has an extension line under it or within
// 0.75 after one (the tick's tip), and none meets another.
TEST(PlanDimensionValues, AValueOverAnotherPiecesExtensionLinesMovesClear) {
    using zum::cutting_edge::RunValue;
    struct Piece {
        double from, to;  // paper units along the line
        double printed;
    };
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        int moved;       // the value that leaves its place over the middle
        bool inside;     // whether it stays between its piece's ends
    };
    const Case cases[] = {
        {"room after the inner piece", {{0, 30, 1500}, {30, 38.9, 445}, {33, 33.5, 25}}, 1, true},
        {"room before the inner piece", {{0, 30, 1500}, {30, 38.9, 445}, {35.4, 35.9, 25}}, 1, true},
        {"no room either side", {{0, 30, 1500}, {30, 36, 300}, {32.5, 33, 25}}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RunValue> values;
        for (const Piece& p : c.pieces) values.push_back(RunValue::Of({p.from, 0}, 0, p.to - p.from, p.printed));
        ASSERT_TRUE(values[c.moved].Fits());
        zum::cutting_edge::ValuesBeside(values);
        for (size_t i = 0; i < values.size(); ++i) {
            const RunValue& v = values[i];
            const double centre = v.Where().x, w = v.Width();
            const bool within = centre - w / 2 > c.pieces[i].from && centre + w / 2 < c.pieces[i].to;
            if (i == static_cast<size_t>(c.moved)) {
                EXPECT_TRUE(v.row != 0 || v.shift != 0);
                EXPECT_EQ(within && v.row == 0, c.inside);
            }
            for (size_t j = i + 1; j < values.size(); ++j) {
                if (values[j].row != v.row) continue;
                EXPECT_GE(std::fabs(values[j].Where().x - centre), (w + values[j].Width()) / 2) << i << "/" << j;
            }
            if (v.row != 0) continue;
            for (const Piece& p : c.pieces)
                for (double end : {p.from, p.to}) {
                    EXPECT_FALSE(centre - w / 2 < end && end < centre + w / 2) << i << " " << end;
                    EXPECT_FALSE(end <= centre - w / 2 && centre - w / 2 < end + 0.75 - 1e-9) << i << " " << end;
                }
        }
    }
}

// A label of the plan stays where it is meant to stand while no line of the
// plan runs into it (its leader along its baseline, or a line grazing its
// top); a line through it moves it along its baseline, half a unit at a
// time, to the nearest place clear of the lines and of the other labels.
TEST(PlanLabels, AStruckLabelMovesAlongItsBaselineClearOfLinesAndLabels) {
    using zum::cutting_edge::ClearPlace;
    using zum::cutting_edge::PlanClearance;
    using zum::cutting_edge::Pt;
    using zum::cutting_edge::TextBoxOf;
    // "N 207 Φ16 S" at (100, 100), height 2.5, width factor 0.8, by the
    // font's advances: N 1.021, three blanks 0.364, five figures 0.772, the
    // wide sign 1 and S 0.727, 2.5 x 0.8 x 7.7 = 15.4 long.
    const std::string label = "N 207 Φ16 S";
    const double width = 2.5 * 0.8 * (1.021 + 3 * 0.364 + 5 * 0.772 + 1 + 0.727);
    struct Case {
        const char* name;
        std::vector<std::pair<Pt, Pt>> lines;
        double movedBy;   // along the baseline
    };
    const Case cases[] = {
        {"its leader along its baseline", {{{90, 100}, {120, 100}}}, 0},
        {"a line along its top", {{{90, 102.5}, {120, 102.5}}}, 0},
        {"a line across its start", {{{100.5, 95}, {100.5, 105}}}, 0.5},
        {"a line across its end", {{{100 + width - 0.5, 95}, {100 + width - 0.5, 105}}}, -0.5},
        // Back until the line is 0.1 of the height inside its end (6.5),
        // nearer than forwards until it is inside its start (9).
        {"a line across its middle", {{{109, 95}, {109, 105}}}, -6.5},
        {"a line through it lengthwise", {{{90, 101}, {130, 101}}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanClearance clearance;
        clearance.trial.drawn.lines = Segments(c.lines);
        clearance.trial.AddLabel({100, 100}, label, TextBoxOf({100, 100}, 2.5, 0, 0.8, label, 0));
        const Pt at = ClearPlace(clearance, {100, 100}, 2.5, 0, label, 0);
        if (std::string(c.name) == "a line through it lengthwise") {
            // A step across is nearer than the line's end: it moves up
            // until the line runs under its box's inner part.
            EXPECT_NEAR(at.x, 100, 1e-9);
            EXPECT_NEAR(at.y, 101, 1e-9);
        } else {
            EXPECT_NEAR(at.x, 100 + c.movedBy, 1e-9);
            EXPECT_NEAR(at.y, 100, 1e-9);
        }
    }
    // Another label just past its end: along the baseline it stays in the
    // way forwards up to 20.5 units, and back past the line takes 15; half a
    // unit forwards and 3 up (a step across counting as two along) is
    // nearer.
    PlanClearance clearance;
    clearance.trial.drawn.lines = Segments({{{100.5, 95}, {100.5, 105}}});
    clearance.trial.AddLabel({100, 100}, label, TextBoxOf({100, 100}, 2.5, 0, 0.8, label, 0));
    clearance.trial.AddLabel({100 + width + 0.2, 100}, "1--4", TextBoxOf({100 + width + 0.2, 100}, 2.5, 0, 0.8, "1--4", 0));
    const Pt at = ClearPlace(clearance, {100, 100}, 2.5, 0, label, 0);
    EXPECT_NEAR(at.x, 100.5, 1e-9);
    EXPECT_NEAR(at.y, 103, 1e-9);
}

// A value a section's chain sets beyond the end of its run, where it would
// stand on another text of the sheet, goes across its line; where both
// sides are taken, further out.
TEST_F(SectionChain, AValueBesideTheRunKeepsClearOfTheSheetsTexts) {
    using zum::cutting_edge::TextBoxOf;
    // Rightwards from (100, 100): 20 and 25 over 0.4 and 0.5, then 1000; 20
    // goes before the run, centred 0.4 + 1.158 left of 100, 0.375 above.
    zum::cutting_edge::SectionClearance clearance;
    g_chainCalls.clear();
    zum::cutting_edge::SectionPen(writer, "2-2截面", {100, 100}, 0.02, false, &clearance).HChain(0, 0, {20, 25, 1000});
    EXPECT_NEAR(Text("20").x, 100 - 0.4 - 1.158, 1e-9);
    EXPECT_NEAR(Text("20").y, 100.375, 1e-9);
    // A label over that place: 20 goes under the line.
    clearance = {};
    clearance.trial.AddLabel({97, 100.5}, "N 200", TextBoxOf({97, 100.5}, 2.5, 0, 0.8, "N 200", 1));
    g_chainCalls.clear();
    zum::cutting_edge::SectionPen(writer, "2-2截面", {100, 100}, 0.02, false, &clearance).HChain(0, 0, {20, 25, 1000});
    EXPECT_NEAR(Text("20").x, 100 - 0.4 - 1.158, 1e-9);
    EXPECT_NEAR(Text("20").y, 100 - 0.375 - 2.0, 1e-9);
    // Labels on both sides: further out, under the line, where the label
    // there is the shorter.
    clearance.placed.clear();
    clearance.trial.AddLabel({97, 96.5}, "1--4", TextBoxOf({97, 96.5}, 2.5, 0, 0.8, "1--4", 1));
    g_chainCalls.clear();
    zum::cutting_edge::SectionPen(writer, "2-2截面", {100, 100}, 0.02, false, &clearance).HChain(0, 0, {20, 25, 1000});
    // "1--4": two figures 0.772 and two dashes 0.451 of the font.
    EXPECT_LT(Text("20").x + 1.158, 97 - (2 * 0.772 + 2 * 0.451) * 2.5 * 0.8 / 2 - 0.3 + 1e-9);
    EXPECT_NEAR(Text("20").y, 100 - 0.375 - 2.0, 1e-9);
}

// A value over its own piece stays where the writer puts it while no line
// of the plan runs into it by more than 0.15 of its height; a line through
// it moves it along its piece, a quarter unit at a time, or across its
// line (as far as it then moves across), to the nearest place where no
// line comes into it by more than 0.1 of its height and it keeps clear of
// the other values; with no such place over its piece it stays.
TEST(PlanDimensionValues, AStruckValueOverItsPieceMovesAlongItOrAcrossItsLine) {
    using zum::cutting_edge::PlanClearance;
    using zum::cutting_edge::Pt;
    using zum::cutting_edge::RunValue;
    using zum::cutting_edge::TextBoxOf;
    // "1000" over a piece 20 long from (0, 0) rightwards: 4 figures of
    // 0.772 x 2 x 0.75, centred 0.225 back from the middle, 0.375 over the
    // line, 2 high; across the line its box hangs from 0.375 to 2.375 under it.
    const double w = 0.772 * 2 * 0.75 * 4, centre = 10 - 0.225;
    struct Case {
        const char* name;
        std::vector<std::pair<Pt, Pt>> lines;
        std::vector<zum::core::TurnedBox> values;   // of other dimensions
        bool moved;
        double shift;
        bool otherSide;
    };
    const zum::core::TurnedBox acrossHome = TextBoxOf({centre, -2.375}, 2, 0, 0.75, "1000", 1);
    const Case cases[] = {
        {"a line grazing its top", {{{-5, 2.1}, {25, 2.1}}}, {}, false, 0, false},
        // Out of the box but for 0.2 of its height: forwards first.
        {"a line across its middle", {{{centre, -5}, {centre, 5}}}, {}, true, 2.25, false},
        {"a line along it", {{{-5, 1.4}, {25, 1.4}}}, {}, true, 0, true},
        {"a line along it, the place across taken", {{{-5, 1.4}, {25, 1.4}}}, {acrossHome}, true,
         std::ceil((w + 0.3) / 0.25) * 0.25, true},
        {"lines along both sides", {{{-5, 1.4}, {25, 1.4}}, {{-5, -1.4}, {25, -1.4}}}, {}, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanClearance clearance;
        clearance.trial.drawn.lines = Segments(c.lines);
        RunValue v = RunValue::Of({0, 0}, 0, 20, 1000);
        ASSERT_TRUE(v.Fits());
        clearance.trial.dimensions.texts = c.values;
        clearance.trial.dimensions.texts.push_back(zum::cutting_edge::PlanValueBox(v));
        EXPECT_EQ(zum::cutting_edge::PlaceValueOverItsPiece(clearance, v), c.moved);
        EXPECT_EQ(v.row, 0);
        EXPECT_NEAR(v.shift, c.shift, 1e-9);
        EXPECT_EQ(v.otherSide, c.otherSide);
        const zum::core::TurnedBox box = zum::cutting_edge::PlanValueBox(v);
        EXPECT_NEAR(box.x, centre + c.shift - w / 2, 1e-9);
        EXPECT_NEAR(box.y, c.otherSide ? -2.375 : 0.375, 1e-9);
    }
}

// A value set in a row above its line (a short piece whose place beside it
// is taken) that a line of the plan runs through moves along its row, a
// quarter unit at a time up to 4 units, out first, then back where out is
// taken, to the nearest place where no line comes into it by more than 0.1
// of its height and it keeps 0.3 clear of the other texts.
TEST(PlanDimensionValues, AStruckValueInARowAboveItsLineMovesAlongItsRow) {
    using zum::cutting_edge::PlanClearance;
    using zum::cutting_edge::Pt;
    using zum::cutting_edge::RunValue;
    using zum::cutting_edge::TextBoxOf;
    // "25" over a piece 0.5 long from (0, 0) rightwards, in row 1: centred
    // 0.225 back from the middle, 2.4 + 0.375 over the line, 2 x 0.772 x
    // 2 x 0.75 wide. Out is back along the line, away from the piece.
    const double w = 2 * 0.772 * 2 * 0.75, centre = 0.25 - 0.225;
    struct Case {
        const char* name;
        std::vector<zum::core::TurnedBox> values;   // of other dimensions
        double shift;
    };
    const Case cases[] = {
        {"out", {}, -1.0},
        {"back, a value out there", {TextBoxOf({-2.5, 2.775}, 2, 0, 0.75, "15", 1)}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanClearance clearance;
        // A line across the value's middle: it leaves it for 0.2 of its height.
        clearance.trial.drawn.lines = Segments({{{centre, -1}, {centre, 10}}});
        RunValue v = RunValue::Of({0, 0}, 0, 0.5, 25);
        v.row = 1;
        clearance.trial.dimensions.texts = c.values;
        clearance.trial.dimensions.texts.push_back(zum::cutting_edge::PlanValueBox(v));
        EXPECT_NEAR(zum::cutting_edge::PlanValueBox(v).x, centre - w / 2, 1e-9);
        EXPECT_NEAR(zum::cutting_edge::PlanValueClearShift(clearance, v, true), c.shift, 1e-9);
    }
}

// A value that a line of the plan still runs through where its other
// moves leave it (beside a short piece among a wall's bar lines) goes to
// the nearest clear place near its piece: in the first or second row above
// its line or across it, a quarter unit at a time along the line, forwards
// first; in a row it keeps 1.2 from a value on its line, so that the two
// do not read as one number. Where every place is struck, it stays.
TEST(PlanDimensionValues, AValueStillStruckGoesToTheNearestClearPlaceNearItsPiece) {
    using zum::cutting_edge::PlanClearance;
    using zum::cutting_edge::Pt;
    using zum::cutting_edge::RunValue;
    using zum::cutting_edge::TextBoxOf;
    // "25" over a piece 0.5 long from (0, 0) rightwards: 2 x 0.772 x 2 x
    // 0.75 wide, its centre 0.225 back from the middle; over the line it
    // stands 0.375 up, across it hangs to 2.375 under it, the rows stand
    // 2.4 and 4.8 higher.
    const double w = 2 * 0.772 * 2 * 0.75, centre = 0.25 - 0.225;
    auto along = [](double y) { return std::pair<Pt, Pt>{{-20, y}, {20, y}}; };
    // A "75" written in the first row over the value's place.
    const zum::core::TurnedBox rowValue = TextBoxOf({centre, 2.775}, 2, 0, 0.75, "75", 1);
    const double next = std::ceil((w + 1.2) / 0.25) * 0.25;
    auto Shifted = [](zum::core::TurnedBox box, double dx) {
        box.x += dx;
        return box;
    };
    struct Case {
        const char* name;
        std::vector<std::pair<Pt, Pt>> lines;
        std::vector<zum::core::TurnedBox> values;   // of other dimensions
        bool moved;
        int row;
        bool otherSide;
        double shift;
    };
    const Case cases[] = {
        {"a line grazing its top", {along(2.3)}, {}, false, 0, false, 0},
        // The first row stands 2.4 up, across the line is 2.75 down.
        {"a line along it", {along(1.4)}, {}, true, 1, false, 0},
        {"lines along it and the first row", {along(1.4), along(3.8)}, {}, true, 0, true, 0},
        {"lines along both sides", {along(1.4), along(-1.4)}, {}, true, 1, false, 0},
        // Beside the 75 in its row, its width and 1.2 on (a quarter unit at
        // a time), is nearer than the second row.
        {"the first row taken", {along(1.4), along(-1.4)}, {rowValue}, true, 1, false, next},
        {"the first row taken on both sides", {along(1.4), along(-1.4)}, {rowValue, Shifted(rowValue, next),
         Shifted(rowValue, -next)}, true, 2, false, 0},
        {"every row struck", {along(1.4), along(-1.4), along(3.8), along(6.2)}, {}, false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanClearance clearance;
        clearance.trial.drawn.lines = Segments(c.lines);
        RunValue v = RunValue::Of({0, 0}, 0, 0.5, 25);
        clearance.trial.dimensions.texts = c.values;
        clearance.trial.dimensions.texts.push_back(zum::cutting_edge::PlanValueBox(v));
        EXPECT_EQ(zum::cutting_edge::PlaceValueNearItsPiece(clearance, v), c.moved);
        EXPECT_EQ(v.row, c.row);
        EXPECT_EQ(v.otherSide, c.otherSide);
        EXPECT_NEAR(v.shift, c.shift, 1e-9);
        const zum::core::TurnedBox box = zum::cutting_edge::PlanValueBox(v);
        EXPECT_NEAR(box.x, centre + c.shift - w / 2, 1e-9);
        EXPECT_NEAR(box.y, c.otherSide ? -2.375 : 0.375 + 2.4 * c.row, 1e-9);
    }
}
