// The primitives every generator shares: schedule rows, texts, ticks, arc
// polylines, the title block and line intersections, checked on a
// recording DXF table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "rebar_drawing/common/bar_pen.h"
#include "rebar_drawing/common/bar_row_recorder.h"
#include "rebar_drawing/common/heard_marks.h"
#include "rebar_drawing/common/quantity_table.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"
#include "tests/support/recording_dxf.h"

using zum::rebar_drawing::BarAxesOf;
using zum::rebar_drawing::BarAxisDistances;
using zum::rebar_drawing::BarAxisRule;
using zum::rebar_drawing::BarPen;
using zum::rebar_drawing::BarPenStyle;
using zum::rebar_drawing::DiameterTotals;
using zum::rebar_drawing::SteelContent_kg_m3;
using zum::rebar_drawing::TextRunTrueType;
using zum::rebar_drawing::WrapToRun;
using zum::rebar_drawing::kBarAxesOneTwoSpans;
using zum::rebar_drawing::kBarAxesThreeFourSpans;
using zum::rebar_drawing::kBarAxesUnequalSpans;
using zum::rebar_drawing::kScheduleRows;

// Rounding of a row: half added, then truncated toward zero; the weight
// from the unrounded diameter and total length.
TEST(BarScheduleRow, RoundsAndWeighs) {
    struct Case {
        double d, dim, length, total, count;
        int diameter, dimStored;
        double lengthStored, countStored, weight;
    };
    const Case cases[] = {
        // 22 x 22 x 27.6 x 0.00616539 = 82.3597 kg
        {22, 4.25 * 22, 3456.5, 27.6, 8.4, 22, 94, 3457, 8, 82.359746},
        {22, -2.5, 100, 1, 2.5, 22, -2, 100, 3, 484 * 0.00616539},
        {12.5, -2.3, 99.4, 0, 0.49, 13, -1, 99, 0, 0},
        {25, 2.5, 0.5, 10, 1, 25, 3, 1, 1, 625 * 10 * 0.00616539},
    };
    CRebarDrawing dwg("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        std::array<double, 12> dims{};
        dims[0] = c.dim;
        dims[11] = c.dim;
        const int row = dwg.m_rowCount;
        dwg.AddBarRow({" N1", c.d, dims, c.length, c.count, c.total});
        ASSERT_EQ(dwg.m_rowCount, row + 1);
        const BarScheduleRow& r = dwg.m_schedule[row];
        EXPECT_EQ(r.mark, " N1");
        EXPECT_EQ(r.diameter, c.diameter);
        EXPECT_EQ(r.dims[0], c.dimStored);
        EXPECT_EQ(r.dims[11], c.dimStored);
        EXPECT_EQ(r.dims[5], 0);
        EXPECT_EQ(r.length, c.lengthStored);
        EXPECT_EQ(r.count, c.countStored);
        EXPECT_EQ(r.totalLength, c.total);
        EXPECT_NEAR(r.weight, c.weight, 5e-5);
    }
}

// The schedule holds 80 rows; a row beyond them is dropped.
TEST(BarScheduleRow, FullScheduleDropsFurtherRows) {
    CRebarDrawing dwg("");
    for (int i = 0; i < 85; ++i) dwg.AddBarRow({"G22", 10, {}, 1, 1, 1});
    EXPECT_EQ(dwg.m_rowCount, kScheduleRows);
}

// Rows built one after another: a rule sets only what it names, so that a
// bar with fewer dimensions shows those of the row before and a bar the
// design did not choose repeats the row before under its own mark. By
// hand: a hooked bar of 20 mm over 3000 mm has hooks of 85 mm, is 3170 mm
// long, and 12 of them make 38.04 m.
TEST(BarRowRecorder, RowsCarryOverWhatTheirRuleLeavesOut) {
    using zum::rebar_drawing::BarRowRecorder;
    CRebarDrawing dwg("");
    BarRowRecorder rows(dwg);
    rows.begin(" N1", 25, {100, 200, 300});
    rows.finish(1000, 4);
    rows.hooked(" N2", 20, 3000, 12);
    rows.row.mark = "G22";
    rows.add();
    ASSERT_EQ(dwg.m_rowCount, 3);
    const BarScheduleRow& n1 = dwg.m_schedule[0];
    EXPECT_EQ(n1.mark, " N1");
    EXPECT_EQ(n1.dims[2], 300);
    EXPECT_DOUBLE_EQ(n1.totalLength, 4.0);
    const BarScheduleRow& n2 = dwg.m_schedule[1];
    EXPECT_EQ(n2.diameter, 20);
    EXPECT_EQ(n2.dims[0], 85);
    EXPECT_EQ(n2.dims[1], 3000);
    EXPECT_EQ(n2.dims[2], 300);   // carried over from N1
    EXPECT_EQ(n2.length, 3170);
    EXPECT_EQ(n2.count, 12);
    EXPECT_NEAR(n2.totalLength, 38.04, 1e-12);
    const BarScheduleRow& g22 = dwg.m_schedule[2];
    EXPECT_EQ(g22.mark, "G22");
    EXPECT_EQ(g22.diameter, n2.diameter);
    EXPECT_EQ(g22.dims, n2.dims);
    EXPECT_EQ(g22.length, n2.length);
    EXPECT_EQ(g22.totalLength, n2.totalLength);

    // A kept row comes back for the single-bar drawings as it was kept.
    const zum::rebar_drawing::BarRow back = zum::rebar_drawing::BarRowOf(n2);
    EXPECT_EQ(back.mark, " N2");
    EXPECT_EQ(back.diameter, 20);
    EXPECT_EQ(back.dims[1], 3000);
    EXPECT_EQ(back.length, 3170);
    EXPECT_EQ(back.count, 12);
}

// The bar-axis distances by hand: main bars 25 (walls) and 28 (slabs),
// distribution bars 12 (walls), 16 (outer faces) and 10 (inner faces),
// cover 35. Outside the main bars a thin distribution bar (up to 12) adds
// 1 mm of play, a thicker one 3 mm; inside, half the wall bar is 12 or 12.5
// by the rule; along a skew of sine 0.8 the wall distance is truncated or
// rounded.
TEST(BarAxes, EachRuleByHand) {
    struct Case {
        const char* name;
        BarAxisRule rule;
        bool inside, skew;
        double wall, outer, inner;
    };
    const Case cases[] = {
        {"one/two outside", kBarAxesOneTwoSpans, false, false, 60.5, 68, 60},
        {"three/four outside", kBarAxesThreeFourSpans, false, false, 60.5, 68, 60},
        {"unequal outside", kBarAxesUnequalSpans, false, false, 60.5, 68, 60},
        {"one/two inside", kBarAxesOneTwoSpans, true, false, 48, 50, 50},
        {"three/four inside", kBarAxesThreeFourSpans, true, false, 48.5, 50, 50},
        {"unequal inside", kBarAxesUnequalSpans, true, false, 48, 50, 50},
        {"one/two skew", kBarAxesOneTwoSpans, false, true, 75, 68, 60},        // 60.5 / 0.8 = 75.625
        {"three/four skew", kBarAxesThreeFourSpans, false, true, 75, 68, 60},
        {"unequal skew", kBarAxesUnequalSpans, false, true, 76, 68, 60},
        {"unequal inside skew", kBarAxesUnequalSpans, true, true, 60, 50, 50},   // 48 / 0.8 = 60
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BarAxisDistances a = BarAxesOf({25, 28, 12, 16, 10, 35, c.inside, c.skew, 0.8}, c.rule);
        EXPECT_DOUBLE_EQ(a.wall, c.wall);
        EXPECT_DOUBLE_EQ(a.outer, c.outer);
        EXPECT_DOUBLE_EQ(a.inner, c.inner);
    }
}

TEST(DiameterTotals, SumsPerListEntry) {
    DiameterTotals totals({25, 22, 12});
    totals.Add(22, 10, 2);
    totals.Add(22, 1, 0.5);
    totals.Add(25, 3, 4);
    totals.Add(16, 100, 100);   // not in the list: counted nowhere
    EXPECT_EQ(totals.Length_m(0), 3);
    EXPECT_EQ(totals.Length_m(1), 11);
    EXPECT_EQ(totals.Weight_kg(1), 2.5);
    EXPECT_EQ(totals.Length_m(2), 0);
    EXPECT_EQ(totals.TotalWeight_kg(), 6.5);
    // 1234.5 kg in 10.07 m3: 122.59 as worked, not cut to 122 (the sheets
    // print it to one place, 122.6).
    EXPECT_NEAR(SteelContent_kg_m3(1234.5, 10.07), 122.592, 0.001);
    EXPECT_EQ(SteelContent_kg_m3(2500, 20), 125);
    EXPECT_EQ(SteelContent_kg_m3(10, 0), 0);
}

// A quantity table's rows at 1:10: a bar of 8 mm stands at the column of
// small diameters, a count of 0 shows "*" where the sheet asks for it, the
// total takes the sheet's form, the icon comes before or after the values
// as the sheet has it, and a row on the separator draws no rule. The
// diameter rows show the sums by hand: 8 mm 2 x 12.5 m, 25 mm 3.75 m; the
// 16 mm bar lies outside the diameter list and counts nowhere.
TEST(QuantityTable, RowsAndDiameterSums) {
    using namespace zum::rebar_drawing;
    RecordingDxf rec;
    CRebarDrawing dwg("");
    dwg.AddBarRow({" N1", 8, {}, 1200.4, 0, 12.5});
    dwg.AddBarRow({" N2", 25, {}, 3750, 1, 3.75});
    dwg.AddBarRow({"G22", 16, {}, 500, 2, 1});
    const BarValueColumns columns{640, 660, 770, 1010, 1250, 1550};
    for (const bool iconFirst : {false, true}) {
        SCOPED_TRACE(iconFirst);
        rec.Clear();
        QuantityTable::Style style;
        style.left = 0;
        style.right = 2000;
        style.textHeight = 40;
        style.totalFormat = iconFirst ? "%.1lf" : "%.2lf";
        style.iconBeforeValues = iconFirst;
        QuantityTable table(dwg, style, {25, 8});
        for (int i = 0; i < 3; ++i) {
            const double bottom = -100.0 * (i + 1);
            QuantityRow row(bottom, bottom + 30, dwg.m_schedule[i].mark, 0);
            row.rule = i < 2;
            row.Values(dwg.m_schedule[i], columns, i == 0).Icon("B22", 165, bottom).Rack("①", 1800);
            table.BarRow(row);
        }
        EXPECT_EQ(rec.Calls("LINE").size(), 2u);
        const std::vector<std::string> values = {" N1", "8", "1200", "*", iconFirst ? "12.5" : "12.50", "4.9"};
        const std::vector<std::string> texts = rec.Texts();
        ASSERT_GE(texts.size(), values.size());
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 6), values);
        EXPECT_EQ(rec.FindText("8")->numbers, (std::vector<double>{660, -70, 40, 0, 0.8}));
        EXPECT_EQ(rec.FindText("25")->numbers[0], 640);
        // The first row: rule, mark, then the icon before or after the five values.
        const std::vector<DxfCall>& calls = rec.Calls();
        ASSERT_GE(calls.size(), 9u);
        EXPECT_EQ(calls[iconFirst ? 2 : 7].kind, "INSERT");

        rec.Clear();
        for (size_t i = 0; i < 2; ++i) {
            DiameterRowPlaces row(-500.0 - 100 * i, -470.0 - 100 * i, 200, 240);
            row.lengthCaption = {{440, row.baseline, 50, "累计总长(M)"}};
            row.length = {820, row.baseline, 50};
            row.weightCaption = {{1270, row.baseline, 50, "累计总重(kg)"}};
            row.weight = {1640, row.baseline, 40};
            table.DiameterRow(i, row);
        }
        EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"Ф", "25", "累计总长(M)", "3.75", "累计总重(kg)", "14.5", "Ф",
                                                         "8", "累计总长(M)", "12.50", "累计总重(kg)", "4.9"}));
        // 25 x 25 x 3.75 x 0.00616539 = 14.4501 kg, 8 x 8 x 12.5 x 0.00616539 = 4.9323 kg.
        EXPECT_NEAR(table.Totals().TotalWeight_kg(), 14.450133 + 4.932312, 1e-5);
    }
}

TEST(Primitives, TicksReachOnePaperUnitEachWay) {
    RecordingDxf rec;
    CRebarDrawing dwg("");
    dwg.m_scale = 50;
    struct Case {
        int direction;
        double x1, y1, x2, y2;
    };
    for (const Case c : {Case{1, 950, 1950, 1050, 2050}, Case{0, 950, 2050, 1050, 1950}, Case{2, 950, 2050, 1050, 1950}}) {
        SCOPED_TRACE(c.direction);
        rec.Clear();
        dwg.m_x = 1000;
        dwg.m_y = 2000;
        dwg.DrawTick(c.direction);
        const auto lines = rec.Calls("LINE");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].numbers, (std::vector<double>{c.x1, c.y1, c.x2, c.y2}));
        EXPECT_EQ(lines[0].layer, "X");
        EXPECT_EQ(lines[0].colour, 7);
        EXPECT_EQ(dwg.m_x, 1000);
        EXPECT_EQ(dwg.m_y, 2000);
        EXPECT_EQ(dwg.m_x2, c.x2);
        EXPECT_EQ(dwg.m_y2, c.y2);
    }
}

// The title block stands on the sheet's inner border: its left side at
// right - 160 paper units, its bottom 10 units up.
TEST(Primitives, TitleBlock) {
    RecordingDxf rec;
    CRebarDrawing dwg("");
    dwg.m_layer = "X";
    dwg.DrawTitleBlock(50, 40000);
    EXPECT_EQ(dwg.m_anchorX, 32000);
    EXPECT_EQ(dwg.m_anchorY, 500);
    const auto lines = rec.Calls("LINE");
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0].numbers, (std::vector<double>{32000, 500, 32000, 2200}));
    for (const DxfCall& l : lines) {
        EXPECT_EQ(l.layer, "X");
        EXPECT_EQ(l.colour, 7);
        // Nothing on the block's bottom or right side: the sheet frame is there.
        EXPECT_FALSE(l.numbers[1] == 500 && l.numbers[3] == 500);
        EXPECT_FALSE(l.numbers[0] == 39500 && l.numbers[2] == 39500);
    }
    EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"专业负责人", "复  核", "设  计", "工程名称", "图  号", "比  例",
                                                     "示  意", "日  期", "第  张  共    张"}));
    const DxfCall* last = rec.FindText("第  张  共    张");
    EXPECT_EQ(last->numbers, (std::vector<double>{32000 + 111 * 50, 500 + 50, 175, 0, 0.8}));
    EXPECT_EQ(last->colour, 0);
    EXPECT_EQ(rec.FindText("复  核")->numbers[2], 225);
}

// The pen of the section drawings at 1:40: a dot is two rings in colour 7
// on the current layer (0.25 and 0.13 units, the inner one as the style
// gives it), a dot with a non-finite place is left out; a tie is an open
// two-point polyline at the current width; a spacing label is a leader to
// the knee and a level line on layer "X" and the text.
TEST(Primitives, SectionPen) {
    RecordingDxf rec;
    CRebarDrawing dwg("");
    dwg.m_scale = 40;
    dwg.m_layer = "C";
    dwg.m_plineWidth = 28;
    BarPenStyle ringStyle;
    ringStyle.dotInnerRadius = 0.13;
    for (const BarPen& pen : {BarPen(dwg), BarPen(dwg, ringStyle)}) {
        rec.Clear();
        pen.Dot(100, 200);
        pen.Dot(NAN, 200);
        const auto circles = rec.Calls("CIRCLE");
        ASSERT_EQ(circles.size(), 2u);
        for (const DxfCall& c : circles) {
            EXPECT_EQ(c.layer, "C");
            EXPECT_EQ(c.colour, 7);
        }
        EXPECT_EQ(circles[0].numbers, (std::vector<double>{100, 200, 10}));
        EXPECT_NEAR(circles[1].numbers[2], 5.2, 1e-12);
    }

    rec.Clear();
    const BarPen pen(dwg);
    pen.Bar(0, 0, 0, -500);
    pen.SpacingLabel(0, -250, 200, 400, -880, -680, 440, "N16 @200");
    const auto bars = rec.Calls("PLINE");
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].xs, (std::vector<double>{0, 0}));
    EXPECT_EQ(bars[0].ys, (std::vector<double>{0, -500}));
    EXPECT_EQ(bars[0].flag, 2);
    EXPECT_EQ(bars[0].width, 28);
    EXPECT_EQ(bars[0].layer, "C");
    const auto lines = rec.Calls("LINE");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].numbers, (std::vector<double>{0, -250, 200, 400}));
    EXPECT_EQ(lines[1].numbers, (std::vector<double>{200, 400, -680, 400}));
    for (const DxfCall& l : lines) {
        EXPECT_EQ(l.layer, "X");
        EXPECT_EQ(l.colour, 7);
    }
    const DxfCall* text = rec.FindText("N16 @200");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->numbers[0], -680);
    EXPECT_EQ(text->numbers[1], 440);
}

TEST(Primitives, IntersectLines) {
    struct Case {
        double x1, y1, x2, y2, x3, y3, x4, y4, x, y;
    };
    const Case cases[] = {
        {0, 0, 2, 2, 0, 2, 2, 0, 1, 1},
        {0, 0, 1, 3, 5, 0, 5, 1, 5, 15},   // beyond both given segments
        {0, 0, 10, 0, 3, -1, 3, 1, 3, 0},
    };
    for (const Case& c : cases) {
        IntersectLines(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4);
        EXPECT_NEAR(g_crossX, c.x, 1e-12);
        EXPECT_NEAR(g_crossY, c.y, 1e-12);
    }
    // Parallel lines have no intersection: the last result stays.
    IntersectLines(0, 0, 1, 1, 0, 1, 1, 2);
    EXPECT_NEAR(g_crossX, 3, 1e-12);
    EXPECT_NEAR(g_crossY, 0, 1e-12);
}

// The bulges go with one polyline and are cleared after it.
TEST(Primitives, ArcPolylineClearsItsBulges) {
    RecordingDxf rec;
    CRebarDrawing dwg("");
    const double xs[] = {0, 10, 20}, ys[] = {0, 0, 10};
    dwg.m_bulges[1] = -0.414214;
    dwg.DrawArcPolyline(xs, ys, 3, 0, 35, "C", 0);
    dwg.DrawArcPolyline(xs, ys, 3, 0, 35, "C", 0);
    const auto arcs = rec.Calls("PLINEarc");
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0].bulges, (std::vector<double>{0, -0.414214, 0}));
    EXPECT_EQ(arcs[1].bulges, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(arcs[0].width, 35);
    for (double b : dwg.m_bulges) EXPECT_EQ(b, 0);
}

// Texts reach the writer as GBK, left-aligned, width factor 0.8, colour 3,
// at most 99 bytes without splitting a character.
TEST(Primitives, PutText) {
    RecordingDxf rec;
    CRebarDrawing dwg("");
    dwg.m_x = 10;
    dwg.m_y = 20;
    dwg.m_textHeight = 150;
    dwg.m_textAngle = 90;
    dwg.m_layer = "T";
    dwg.m_text = "附注";
    dwg.m_text2 = "N21 @150";
    dwg.PutText();
    dwg.PutText2();
    dwg.m_text = "N" + std::string(60, 'x') + "钢筋钢筋钢筋钢筋钢筋钢筋钢筋钢筋钢筋钢筋钢筋钢筋";
    dwg.PutText();
    const auto texts = rec.Calls("TEXT");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "附注");
    EXPECT_EQ(texts[0].numbers, (std::vector<double>{10, 20, 150, 90, 0.8}));
    EXPECT_EQ(texts[0].layer, "T");
    EXPECT_EQ(texts[0].colour, 3);
    EXPECT_EQ(texts[1].text, "N21 @150");
    EXPECT_EQ(platform::GbkByteLength(texts[2].text), 61 + 2 * 19);
    EXPECT_EQ(std::string(dwg.m_buffer), platform::Utf8ToGbk(texts[2].text));
}

// A note wrapped to a width: its lines joined give the text byte for byte;
// each line's run in a TrueType CJK font (a Chinese character 1.4 heights,
// another one 0.75, times 0.8) keeps within the width; no line breaks a
// mark or a number with its unit, starts with a closing mark or ends with
// an opening bracket; the
// first line may be given its own width.
TEST(TextRunWrap, SplitsWithinTheWidthAndKeepsTheText) {
    struct Case {
        std::string text;
        double width, firstWidth;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // 1.12 per Chinese character at height 1: four fit in 4.5.
        {"一二三四五六七八", 4.5, -1, {"一二三四", "五六七八"}},
        // "(N16)" would be cut after "(N1": it goes on the next line whole.
        {"一二三(N16)四", 5.5, -1, {"一二三", "(N16)四"}},
        // A comma never starts a line: the character before it goes along.
        {"一二三四，五六", 4.5, -1, {"一二三", "四，五六"}},
        // The first line wider than the others.
        {"一二三四五六七八", 2.3, 4.5, {"一二三四", "五六", "七八"}},
        // Nothing fits: one character a line, never an empty one.
        {"一二", 0.5, -1, {"一", "二"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<std::string> lines = WrapToRun(c.text, 1, c.width, c.firstWidth);
        EXPECT_EQ(lines, c.lines);
        std::string joined;
        for (const std::string& line : lines) joined += line;
        EXPECT_EQ(joined, c.text);
    }
    // A long note at a width of 20 heights.
    const std::string note = "框架顶板上的箍筋(N16)，在钢筋表上所列出的长度及根数只包括斜梗斜外箍筋的长度及根数。";
    std::string joined;
    for (const std::string& line : WrapToRun(note, 1, 20)) {
        EXPECT_LE(TextRunTrueType(line, 1), 20 + 1e-9) << line;
        EXPECT_NE(line.rfind("，", 0), 0u) << line;
        joined += line;
    }
    EXPECT_EQ(joined, note);
}

// A tap records what its step drew while the step writes as usual: the
// lines and the pieces of polylines, the level and upright texts as boxes,
// and, given the unit the sheet turns its texts by, every left-set text as
// a turned box from the place, angle and height it was written with. The
// boxes are read against the writer's own record of the same calls; an
// upright text's turned box lies on its upright box (the sheet's pi of
// 3.1416 turns it by a few millionths of a radian off the quarter turn).
TEST(Primitives, TapRecordsTheTextsAsWritten) {
    RecordingDxf rec;
    CRebarDrawing dwg("");
    dwg.m_scale = 40;
    dwg.m_textHeight = 100;
    const BarPen pen(dwg, {"C", "C", false});
    const zum::core::TurnUnit unit = zum::core::DegreesOver(180 / 3.1416);
    auto step = [&] {
        pen.Lines({{0, 0}, {-300, 200}, {-300, 0}});
        pen.Bar({{1000, 0}, {1500, 500}, {2000, 500}});
        pen.Number(-360, 50, 200, 90);
        pen.Number(-250, -160, 300);
        pen.Text(1200, 300, "N12", -45);
    };
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned);
        rec.Clear();
        HeardMarks marks;
        if (turned)
            TapStep(marks, step, unit);
        else
            TapStep(marks, step);
        const std::vector<DxfCall> texts = rec.Calls("TEXT");
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(rec.Calls("LINE").size() + rec.Calls("PLINE").size(), 3u);
        EXPECT_EQ(marks.lines.size(), 4u);
        // Level and upright texts only, as boxes.
        ASSERT_EQ(marks.values.size(), 2u);
        EXPECT_DOUBLE_EQ(marks.values[0].x0, -360 - 100.0);
        EXPECT_DOUBLE_EQ(marks.values[0].x1, -360);
        EXPECT_DOUBLE_EQ(marks.values[1].y1, -160 + 100.0);
        if (!turned) {
            EXPECT_TRUE(marks.texts.empty());
            continue;
        }
        ASSERT_EQ(marks.texts.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const zum::core::TurnedBox& b = marks.texts[i];
            const std::vector<double>& n = texts[i].numbers;
            EXPECT_EQ(b.x, n[0]);
            EXPECT_EQ(b.y, n[1]);
            EXPECT_EQ(b.height, n[2]);
            EXPECT_EQ(b.angle, n[3]);
            EXPECT_EQ(b.width, WidestRun(texts[i].text, n[2]));
            EXPECT_EQ(b.unit.factor, unit.factor);
            EXPECT_EQ(b.unit.divides, unit.divides);
        }
        const auto corners = zum::core::TurnedBoxCorners(marks.texts[0]);
        const HeardMarks::Box& upright = marks.values[0];
        const double far[4][2] = {
            {upright.x1, upright.y0}, {upright.x1, upright.y1}, {upright.x0, upright.y1}, {upright.x0, upright.y0}};
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(corners[k].first, far[k][0], 1e-2);
            EXPECT_NEAR(corners[k].second, far[k][1], 1e-2);
        }
    }
}

// A step tapped inside a tapped step: each tap hears what was written inside
// it, the outer one the inner one's entities too, and each entity is written
// once (a tap inside a tap once passed its entities on to itself for ever).
TEST(Primitives, TapInsideATapHearsIntoBothAndWritesOnce) {
    RecordingDxf rec;
    CRebarDrawing dwg("");
    dwg.m_scale = 40;
    dwg.m_textHeight = 100;
    const BarPen pen(dwg, {"C", "C", false});
    const zum::core::TurnUnit unit = zum::core::DegreesOver(180 / 3.1416);
    HeardMarks outer, inner, after;
    TapStep(
        outer,
        [&] {
            pen.Lines({{0, 0}, {100, 0}});
            TapStep(
                inner,
                [&] {
                    pen.Lines({{0, 50}, {100, 50}});
                    pen.Number(0, 100, 250);
                },
                unit);
            pen.Lines({{0, 200}, {100, 200}});
        },
        unit);
    EXPECT_EQ(rec.Calls("LINE").size() + rec.Calls("PLINE").size(), 3u);
    EXPECT_EQ(rec.Calls("TEXT").size(), 1u);
    EXPECT_EQ(outer.lines.size(), 3u);
    EXPECT_EQ(outer.values.size(), 1u);
    EXPECT_EQ(outer.texts.size(), 1u);
    ASSERT_EQ(inner.lines.size(), 1u);
    EXPECT_EQ(inner.lines[0].y1, 50);
    EXPECT_EQ(inner.values.size(), 1u);
    EXPECT_EQ(inner.texts.size(), 1u);
    // The writer is the real one again after both.
    rec.Clear();
    pen.Lines({{0, 300}, {100, 300}});
    EXPECT_EQ(rec.Calls("LINE").size() + rec.Calls("PLINE").size(), 1u);
    EXPECT_EQ(outer.lines.size(), 3u);
}
