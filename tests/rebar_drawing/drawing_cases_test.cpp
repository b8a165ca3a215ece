// Whole drawings of every span count over a table of frames and click
// orders, written through the real zumDwg and kept for the read-back by
// ezdxf (check_rebar_drawings.py): no number that is not finite, every
// entity on its sheet, every inserted block defined, the quantity table's
// steel total the sum of its rows. Beside them the drawings the command
// refuses, and the bar counts after a change of the frame between two
// drawings of one project.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "design/design_adequacy.h"
#include "design/section_area_file.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_codec.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"
#include "tests/design/design_project.h"
#include "tests/fem_drawings/drawing_entities.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing/one_span_project.h"
#include "tests/rebar_drawing_four_span/four_span_project.h"
#include "tests/rebar_drawing_three_span/three_span_project.h"
#include "tests/rebar_drawing_two_equal/two_equal_project.h"
#include "tests/rebar_drawing_two_unequal/two_unequal_project.h"
#include "tests/support/script_text.h"
#include "tests/support/refused_line.h"

using zum::rebar_drawing::kDistributionSpacingMissing;
using zum::rebar_drawing::kDrawScaleNotPositive;
using zum::rebar_drawing::kRebarDesignMissing;

namespace {

// The three-span frame written as the dimension dialog writes it for a
// project of the given span count: one span has no middle wall, one and two
// spans no middle span or its haunch (the file holds 0 there), four spans a
// centre wall (H3) and a frame long enough for their edge spans' haunches.
std::string PlainFrameText(ThreeSpanFrame frame, int spans) {
    if (spans <= 2) frame.L1 = frame.L2 = frame.A2 = frame.B2 = 0;
    if (spans == 1) frame.H2 = 0;
    std::string structure = frame.Text();
    if (spans == 4) {
        structure.replace(structure.find(",600,0,"), 7, ",600,600,");
        structure.replace(structure.find(",20000,"), 7, ",28000,");   // 2 L1 + 2 L2
    }
    return structure;
}

using platform::StrFormat;

const char* const kQuestion = "图形已生成，是否以AutoCAD方式打开查看";

// Draws the open project at 1:scale, answering the question after the
// structure drawing; the total weight of the schedule it leaves.
double Draw(double scale) {
    platform::HeadlessHost host;
    host.Script("message " + ScriptText(kQuestion) + " no\n");
    CRebarDrawing dwg(g_projectBasePath);
    dwg.DrawRebarStructure(scale);
    EXPECT_TRUE(host.Finished()) << host.Error();
    double weight = 0;
    for (int i = 0; i < dwg.m_rowCount; ++i) weight += dwg.m_schedule[i].weight;
    return weight;
}

// Keeps the drawings the project folder holds under the case's name, the
// structure sheet with its expectations.
void Keep(const std::string& name, const char* expected = "{}") {
    for (const char* kind : {"zjt", "pjt"}) {
        const std::string file = StrFormat("%d%s.dxf", g_spanCount, kind);
        if (std::filesystem::exists(file))
            KeepForReadBack(file, name + "_" + kind, std::string(kind) == "pjt" ? expected : "{}");
    }
}

// All auxiliary marks of a span count, each with count bars.
std::vector<std::string> AllAuxBars(int first, int last, int count) {
    std::vector<std::string> bars;
    for (int g = first; g <= last; ++g) bars.push_back(StrFormat("G%d%d", g, count));
    return bars;
}

RebarDesign Design(std::vector<std::string> bars = {}) {
    RebarDesign design;
    design.auxBars = std::move(bars);
    return design;
}

const char* const kLabelsAndBarsClear = R"({"labels_clear": true, "bars_clear": true})";

struct Case {
    const char* name;
    double scale;
    // What the read-back holds of the structure sheet.
    const char* expected = "{}";
};

// Runs every case in a project of its own.
template <typename Project, typename Frame>
void RunCases(const std::vector<std::pair<Case, std::pair<Frame, RebarDesign>>>& cases) {
    BindWriterOnce();
    for (const auto& [c, data] : cases) {
        SCOPED_TRACE(c.name);
        Project project(data.first, data.second);
        Draw(c.scale);
        ASSERT_TRUE(std::filesystem::exists(StrFormat("%dpjt.dxf", g_spanCount)));
        Keep(c.name, c.expected);
    }
}

template <typename Frame>
std::pair<Frame, RebarDesign> With(Frame frame, RebarDesign design = Design()) {
    return {std::move(frame), std::move(design)};
}

template <typename Frame>
Frame Skew(Frame frame, double AF, const char* layout) {
    frame.AF = AF;
    frame.layout = layout;
    return frame;
}

}  // namespace

TEST(DrawingCases, OneSpan) {
    OneSpanFrame plain, noHaunch = plain, flatHaunch = plain, wide = plain, topShort = plain, bothShort = plain;
    // Slabs of 3000: the sheet takes the A1 size for the rows of the
    // single-bar drawings.
    OneSpanFrame thickTop = plain, thickBottom = plain;
    thickTop.D1 = 3000;
    thickBottom.D2 = 3000;
    wide.L = 14000;
    wide.H = 8000;
    // At 60 and 120 degrees: the top slab's lower face without long bars
    // (its bottom slab's short bars are "N20-3"), and both inner faces.
    topShort.B = 11200;
    bothShort.B = 12000;
    noHaunch.A1 = noHaunch.B1 = noHaunch.A3 = noHaunch.B3 = 0;
    flatHaunch.B1 = 0;   // a haunch without height
    RunCases<OneSpanProject, OneSpanFrame>({
        {{"one_square", 50}, With(plain)},
        {{"one_skew_zh", 50}, With(Skew(plain, 60, "ZH"))},
        {{"one_obtuse_zh_100", 100}, With(Skew(plain, 120, "ZH"), Design(AllAuxBars(22, 32, 1)))},
        {{"one_no_haunch", 50}, With(noHaunch)},
        {{"one_flat_haunch", 50}, With(flatHaunch)},
        {{"one_square_100", 100}, With(plain)},
        {{"one_obtuse_xe_100", 100}, With(Skew(plain, 120, "XE"), Design(AllAuxBars(22, 32, 1)))},
        {{"one_wide_xe_80", 80}, With(Skew(wide, 70, "XE"))},
        {{"one_wide_zh_80", 80}, With(Skew(wide, 70, "ZH"), Design(AllAuxBars(22, 32, 1)))},
        {{"one_top_short_zh_60", 50}, With(Skew(topShort, 60, "ZH"))},
        {{"one_top_short_zh_120", 50}, With(Skew(topShort, 120, "ZH"))},
        {{"one_inner_short_zh_120", 50}, With(Skew(bothShort, 120, "ZH"))},
        {{"one_thick_top_slab", 50}, With(thickTop)},
        {{"one_thick_bottom_slab", 50}, With(thickBottom)},
    });
}

TEST(DrawingCases, TwoEqualSpans) {
    TwoSpanFrame plain, noHaunch = plain;
    noHaunch.A1 = noHaunch.B1 = noHaunch.A3 = noHaunch.B3 = 0;
    RunCases<TwoSpanProject, TwoSpanFrame>({
        {{"two_square_all_aux", 50}, With(plain, Design(AllAuxBars(27, 41, 1)))},
        {{"two_skew_zh", 50}, With(Skew(plain, 60, "ZH"))},
        {{"two_xe_100", 100}, With(Skew(plain, 70, "XE"), Design(AllAuxBars(27, 41, 1)))},
        {{"two_no_haunch", 50}, With(noHaunch)},
    });
}

TEST(DrawingCases, TwoUnequalSpans) {
    TwoUnequalFrame plain, noHaunch = plain, shortRight = Skew(plain, 60, "ZH");
    noHaunch.A1 = noHaunch.B1 = noHaunch.A2 = noHaunch.B2 = 0;
    noHaunch.A3 = noHaunch.B3 = noHaunch.A4 = noHaunch.B4 = 0;
    // Without a haunch beside the middle wall G29, which the long frame
    // gets, passes over the wall while H2 / 2 + 200 keeps the top slab's
    // layer distance, 800 - 2 x 35: a middle wall of 1100. (A thinner top
    // slab, 670 at most beside the wall of 800, set a value of the bar
    // sheet over a dimension line at 1:100.)
    noHaunch.H2 = 1100;
    shortRight.B = 8000;
    shortRight.L = 15000;
    shortRight.L1 = 9000;
    shortRight.L2 = 6000;
    // A haunch and a boss as long as the right span's cranked bars take
    // (657 and 257 beside a slope of 200).
    shortRight.A2 = 600;
    shortRight.A4 = 250;
    RunCases<TwoUnequalProject, TwoUnequalFrame>({
        {{"two_unequal_square_all_aux", 50}, With(plain, Design(AllAuxBars(27, 41, 1)))},
        {{"two_unequal_short_right_zh", 50}, With(shortRight)},
        // At 1:100 the short pieces brought values together. Without
        // haunches: the lower hook values of N15 and x15 under their
        // lengths, N6's risen label on a bend's value and its value across
        // the middle wall on the bends' values, N5's value across the wall
        // on the radius, N10's radius on its legs' values; in the section
        // N10's right reach value on its extension line and the right
        // cell's tie label by the middle wall on the wall's face label.
        // Skewed (XE) with all auxiliary bars: the leg values of G27 and G32
        // on their hook and bend values, G29's run value on its slope's,
        // N9's run value on the value up N1's right leg; in the section
        // N24's label on G30's number, G35's number on an upright line
        // through its row. Each now stands clear.
        {{"two_unequal_no_haunch_100", 100, kLabelsAndBarsClear}, With(noHaunch)},
        {{"two_unequal_skew_100", 100, kLabelsAndBarsClear},
         With(Skew(plain, 70, "XE"), Design(AllAuxBars(27, 41, 1)))},
    });
}

TEST(DrawingCases, ThreeSpans) {
    ThreeSpanFrame plain, noTopHaunch = plain, longest = plain;
    noTopHaunch.A1 = noTopHaunch.B1 = noTopHaunch.A2 = noTopHaunch.B2 = 0;
    // Without haunches beside the middle wall, G31 (every frame of three
    // spans gets it) keeps its piece between its cranks under a top slab of
    // at most 2 x 35 + (600 + 400) / 2.
    noTopHaunch.D1 = 570;
    // The longest frame the check takes: the sheet grows by half the
    // length, the notes' usual place with slab bars square to the frame by
    // all of it; they stand right of the stirrup detail instead.
    longest.L = 40000, longest.L1 = 16000;
    RunCases<ThreeSpanProject, ThreeSpanFrame>({
        {{"three_square_all_aux_twice", 50}, With(plain, Design(AllAuxBars(28, 45, 2)))},
        {{"three_skew_zh", 50}, With(Skew(plain, 60, "ZH"))},
        {{"three_obtuse_zh_100", 100}, With(Skew(plain, 110, "ZH"), Design(AllAuxBars(28, 45, 1)))},
        {{"three_no_top_haunch", 50}, With(noTopHaunch)},
        {{"three_no_top_haunch_zh", 50}, With(Skew(noTopHaunch, 60, "ZH"))},
        {{"three_xe_100", 100}, With(Skew(plain, 70, "XE"))},
        {{"three_skew_zh_all_aux_twice", 50}, With(Skew(plain, 60, "ZH"), Design(AllAuxBars(28, 45, 2)))},
        {{"three_square_all_aux_twice_100", 100}, With(plain, Design(AllAuxBars(28, 45, 2)))},
        {{"three_square_all_aux_twice_80", 80}, With(plain, Design(AllAuxBars(28, 45, 2)))},
        {{"three_longest_zh_30", 50}, With(Skew(longest, 30, "ZH"))},
        {{"three_longest_zh_150", 50}, With(Skew(longest, 150, "ZH"))},
    });
}

// The one-span frame of the bundled example (8.6 m by 6.4 m, haunches of
// 600 by 300 in the top corners only) with its slab bars laid square to the
// frame, from 75 to 105 degrees: the lower leg of the cranked wall bar N6'
// with its hook and the hook's length reaches past the usual left side of
// the notes, whose heading and lines the read-back requires clear of every
// bar and label.
namespace {

// The one-span frame of the bundled example (8.6 m by 6.4 m, haunches of
// 600 by 300 in the top corners only).
OneSpanFrame OneSpanExample() {
    OneSpanFrame example;
    example.L = 8600, example.H = 6400, example.D1 = 700, example.D2 = 800, example.H1 = 700;
    example.A1 = 600, example.B1 = 300, example.A3 = 0, example.B3 = 0;
    example.ZB = 100, example.ZD = 100, example.HC = 40;
    example.counting = "Q";
    return example;
}

// The example's bars: 18 mm main bars, whose N6' reaches 1434 into the
// slabs, and the auxiliary bars G23, G27 and G30, one each.
RebarDesign OneSpanExampleDesign() {
    RebarDesign design;
    design.line1 = {8, 12, 12, 12, 10, 10};
    design.line2 = {18, 22, 18};
    design.line3 = {14, 14, 14, 14, 14, 14};
    design.auxBars = {"G231", "G271", "G301"};
    return design;
}

// A text of a sheet with the box it takes: its run the wider of a TrueType
// CJK font's and the rendered one, upright or turned a quarter.
struct TextBox {
    std::string text;
    double x, y, x0, y0, x1, y1, height;
    bool Overlaps(const TextBox& o) const {
        const double m = 0.05 * std::min(height, o.height);
        return x0 + m < o.x1 - m && o.x0 + m < x1 - m && y0 + m < o.y1 - m && o.y0 + m < y1 - m;
    }
};

std::vector<TextBox> SheetTexts(const std::string& drawing) {
    std::string bytes;
    platform::ReadBinaryFile(drawing, bytes);
    std::vector<TextBox> texts;
    for (const DrawingEntity& e : ReadEntities(bytes)) {
        if (e.type != "TEXT") continue;
        const std::string text = platform::GbkToUtf8(e.Group(1));
        const double h = e.Real(40), x = e.Real(10), y = e.Real(20), turn = e.Real(50);
        const double run =
            std::max(zum::rebar_drawing::TextRunTrueType(text, h), zum::rebar_drawing::RenderedRun(text, h));
        if (turn == 0)
            texts.push_back({text, x, y, x, y, x + run, y + h, h});
        else if (turn == 90)
            texts.push_back({text, x, y, x - h, y, x, y + run, h});
    }
    return texts;
}

}  // namespace

TEST(DrawingCases, OneSpanNotesClearOfTheCrankedWallBar) {
    const OneSpanFrame example = OneSpanExample();
    const RebarDesign design = OneSpanExampleDesign();
    std::vector<std::pair<Case, std::pair<OneSpanFrame, RebarDesign>>> cases;
    static const char* const kNames[] = {"one_zh_75", "one_zh_80", "one_zh_85", "one_zh_88", "one_zh_92",
                                         "one_zh_95", "one_zh_100", "one_zh_105"};
    const double angles[] = {75, 80, 85, 88, 92, 95, 100, 105};
    for (size_t i = 0; i < std::size(angles); ++i) cases.push_back({{kNames[i], 50}, With(Skew(example, angles[i], "ZH"), design)});
    RunCases<OneSpanProject, OneSpanFrame>(cases);
}

// The example's frame with its slab bars square to the frame at 88
// degrees: the note numbers of two digits end before their point, and the
// vertical labels of the cranked wall bar N6' ("N6'", its diameter and
// length) keep clear of the stirrup detail beside them (its short hook's
// allowance "(46)"), each text measured by the wider of its TrueType and
// its rendered run.
TEST(DrawingCases, OneSpanNoteNumbersAndCrankedBarLabelsStandClear) {
    BindWriterOnce();
    OneSpanProject project(Skew(OneSpanExample(), 88, "ZH"), OneSpanExampleDesign());
    Draw(50);
    const std::vector<TextBox> texts = SheetTexts("1pjt.dxf");
    int numbers = 0, labels = 0;
    for (const TextBox& t : texts) {
        if (t.text == "10" || t.text == "11") {
            for (const TextBox& point : texts)
                if (point.text == "." && std::fabs(point.y - (t.y - 0.4 * 50)) < 1e-3 && point.x > t.x &&
                    point.x < t.x + 10 * 50) {
                    ++numbers;
                    EXPECT_FALSE(t.Overlaps(point)) << t.text << " [" << t.x0 << ", " << t.x1 << "] over its point at "
                                                    << point.x0;
                }
        }
        if (t.text.rfind("N6'", 0) == 0 && t.y1 > t.y0 + t.height) {
            ++labels;
            for (const TextBox& o : texts)
                if (&o != &t && o.Overlaps(t))
                    ADD_FAILURE() << "\"" << t.text << "\" over \"" << o.text << "\" at (" << o.x << ", " << o.y << ")";
        }
    }
    EXPECT_EQ(numbers, 1);
    EXPECT_EQ(labels, 1);
}

// One span with a slab of 3000 mm, or a boss of 2650 (the top of B3's
// range), at 1:50: the rows of the single-bar drawings, each as high as
// its slab, cranks or legs, would overlap on the A2 sheet (the label under
// the cranked N3 of the top slab printed over that of the straight N2, or
// hung below it); the frame takes the A1 sheet, as from the scale 80 on,
// and its rows keep their order from the top: the labels of N1, N3, N2, N4
// and N5 each a text height (3 units) clear of the next. The sample frame
// keeps the A2 sheet.
TEST(DrawingCases, OneSpanDeepMembersKeepTheirBarRowsApart) {
    BindWriterOnce();
    OneSpanFrame sample, thickTop = sample, thickBottom = sample, highBoss = sample;
    thickTop.D1 = 3000;
    thickBottom.D2 = 3000;
    highBoss.B3 = 2650;
    const struct {
        const char* name;
        OneSpanFrame frame;
        double sheetHeight;
    } cases[] = {{"sample", sample, 420},
                 {"D1 3000", thickTop, 594},
                 {"D2 3000", thickBottom, 594},
                 {"B3 2650", highBoss, 594}};
    const double u = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OneSpanProject project(c.frame);
        Draw(u);
        const std::vector<TextBox> texts = SheetTexts("1pjt.dxf");
        // The label of a main bar's drawing: the leftmost text of its mark
        // (the quantity table lists the marks on the right).
        const auto label = [&](const char* mark) {
            const TextBox* found = nullptr;
            for (const TextBox& t : texts)
                if (t.text == mark && t.y1 == t.y0 + t.height && (!found || t.x < found->x)) found = &t;
            EXPECT_TRUE(found) << mark;
            return found ? found->y : 0.0;
        };
        const double order[] = {label(" N1"), label(" N3"), label(" N2"), label(" N4"), label(" N5")};
        for (size_t k = 1; k < std::size(order); ++k) EXPECT_GT(order[k - 1], order[k] + 3 * u) << k;
        // The sheet's height: the top of its outer frame (layer "X").
        std::string bytes;
        platform::ReadBinaryFile("1pjt.dxf", bytes);
        double top = 0;
        for (const DrawingEntity& e : ReadEntities(bytes))
            if (e.type == "POLYLINE" && e.layer == "X")
                for (const auto& vertex : e.vertices) top = std::max(top, vertex.second);
        EXPECT_EQ(top, c.sheetHeight * u);
    }
}

// The cranked slab bars N3 and N4 with a short leg between the hook and
// the crank: a frame without haunches (a leg of some 300) and slabs of 3000
// (the crank moved out to a leg of 124). The leg's value stood over the
// bend's "236", and the first bend's "R=300" over the hook's "106"; each
// now stands outside the hook's value. No text prints over a bend's value
// or radius of the 25 mm main bars.
TEST(DrawingCases, OneSpanShortCrankLegsReadClear) {
    BindWriterOnce();
    OneSpanFrame sample, noHaunch = sample, thickTop = sample, thickBottom = sample;
    noHaunch.A1 = noHaunch.B1 = noHaunch.A3 = noHaunch.B3 = 0;
    thickTop.D1 = 3000;
    thickBottom.D2 = 3000;
    const struct {
        const char* name;
        OneSpanFrame frame;
        double scale;
    } cases[] = {{"no haunch", noHaunch, 50}, {"D1 3000", thickTop, 50}, {"D2 3000", thickBottom, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OneSpanProject project(c.frame);
        Draw(c.scale);
        const std::vector<TextBox> texts = SheetTexts("1pjt.dxf");
        int bends = 0;
        for (const TextBox& t : texts) {
            if (t.text != "R=300" && t.text != "236") continue;
            ++bends;
            for (const TextBox& o : texts)
                if (&o != &t && o.Overlaps(t))
                    ADD_FAILURE() << "\"" << o.text << "\" over \"" << t.text << "\" at (" << t.x << ", " << t.y << ")";
        }
        EXPECT_GE(bends, 8);
    }
}

// The exponents "3" of the volume and of the steel content (one and four
// spans) stand where their texts end, by the texts' run in the TrueType
// font a reader renders them in (its blanks, full stops and colons narrower
// than a figure, its "M" wider, a Chinese character one height), which also
// clears the SHX fonts, however many digits the texts hold: a whole bridge
// of 100 m counts thousands of cubic metres. The run by a figure's width for
// every character left the exponent about a character beyond the "M". The
// two-span tables have their own test.
TEST(DrawingCases, VolumeExponentsFollowTheirTexts) {
    BindWriterOnce();
    auto check = [](int spans) {
        const std::vector<TextBox> texts = SheetTexts(StrFormat("%dpjt.dxf", spans));
        int read = 0;
        for (const TextBox& t : texts) {
            if (t.text.size() < 2 || t.text.back() != 'M' || t.text.find_first_of("0123456789") == std::string::npos)
                continue;
            ++read;
            const double end = t.x + zum::rebar_drawing::ExponentOffset(t.text, t.height);
            bool beside = false;
            for (const TextBox& e : texts)
                beside |= e.text == "3" && std::fabs(e.x - end) < 1e-3 && e.y > t.y && e.y < t.y + t.height;
            EXPECT_TRUE(beside) << t.text;
        }
        EXPECT_EQ(read, 2);
    };
    for (const double B : {12000.0, 100000.0}) {
        SCOPED_TRACE(B);
        OneSpanFrame one = OneSpanExample();
        one.B = B;
        {
            OneSpanProject project(one, OneSpanExampleDesign());
            Draw(50);
            check(1);
        }
        FourSpanFrame four;
        four.B = B;
        four.counting = "Q";
        FourSpanProject project(four);
        Draw(100);
        check(4);
    }
}

// The stirrup detail's total of the haunch ties: "每延米" (or "全桥"), its
// caption and the count each end before the next begins, by their runs in a
// TrueType CJK font, square and skew, per metre and for the whole bridge.
template <typename Project, typename Frame>
void ExpectHaunchTieTotalReadsClear() {
    BindWriterOnce();
    for (const char* counting : {"MI", "Q"}) {
        for (const double angle : {90.0, 60.0}) {
            SCOPED_TRACE(std::string(counting) + StrFormat(" %.0f", angle));
            Frame frame = angle == 90 ? Frame() : Skew(Frame(), angle, "XE");
            frame.counting = counting;
            Project project(frame);
            Draw(100);
            const std::vector<TextBox> texts = SheetTexts(StrFormat("%dpjt.dxf", Frame::kSpanCount));
            const TextBox* caption = nullptr;
            for (const TextBox& t : texts)
                if (t.text.rfind("梗胁内箍筋总根数", 0) == 0) caption = &t;
            ASSERT_NE(caption, nullptr);
            int beside = 0;
            for (const TextBox& t : texts) {
                if (&t == caption || std::fabs(t.y - caption->y) > caption->height) continue;
                if (t.text == (std::string(counting) == "MI" ? "每延米" : "全桥") || t.text.rfind("=", 0) == 0) {
                    ++beside;
                    EXPECT_FALSE(t.Overlaps(*caption)) << t.text << " [" << t.x0 << ", " << t.x1 << "] over the caption ["
                                                      << caption->x0 << ", " << caption->x1 << "]";
                }
            }
            EXPECT_EQ(beside, 2);
        }
    }
}

TEST(DrawingCases, FourSpanHaunchTieTotalReadsClear) { ExpectHaunchTieTotalReadsClear<FourSpanProject, FourSpanFrame>(); }

TEST(DrawingCases, ThreeSpanHaunchTieTotalReadsClear) {
    ExpectHaunchTieTotalReadsClear<ThreeSpanProject, ThreeSpanFrame>();
}

// Four spans with distribution bars 1000 apart laid along the skew (1154
// at 60 degrees): no dot of the section's top slab lies beside the side
// wall's inner face, and the dots along the top corner bar start from the
// dot the spacing puts there, inside the section, never at the sheet's
// origin.
TEST(DrawingCases, FourSpanWideSpacingDotsStayInTheSection) {
    BindWriterOnce();
    FourSpanFrame four = Skew(FourSpanFrame(), 60, "XE");
    four.ZB = 1000;
    FourSpanProject project(four);
    Draw(100);
    std::string bytes;
    platform::ReadBinaryFile("4pjt.dxf", bytes);
    int dots = 0;
    for (const DrawingEntity& e : ReadEntities(bytes)) {
        if (e.type != "CIRCLE") continue;
        ++dots;
        EXPECT_GT(e.Real(10), 100 * 100.0) << "a dot at (" << e.Real(10) << ", " << e.Real(20) << ")";
    }
    EXPECT_GT(dots, 0);
}

// The three-span frame of the bundled example (24 m, spans 8 m, distribution
// bars 100 apart) with its slab bars laid square to the frame: on the plan
// of the top slab's lower face the count of an edge span's graded bars
// stands on one row with their run "57X100" beside it (at 135 and 150
// degrees; at 120 they stand on rows of their own). Every count keeps clear
// of the run beside it, each text measured by its run in a TrueType CJK
// font, the widest a reader shows it.
TEST(DrawingCases, ThreeSpanCountsClearOfTheRunBeside) {
    BindWriterOnce();
    ThreeSpanFrame example;
    example.B = 10000, example.L = 24000, example.L1 = 8000, example.L2 = 8000;
    example.A1 = 500, example.B1 = 250, example.A2 = 500, example.B2 = 250, example.A3 = 0, example.B3 = 0;
    example.ZB = 100, example.ZD = 100, example.HC = 40;
    example.counting = "Q";
    const std::regex count("\\( \\d+ 根\\)"), run("\\d+X\\d+");
    for (double angle : {120.0, 135.0, 150.0}) {
        SCOPED_TRACE(angle);
        ThreeSpanProject project(Skew(example, angle, "ZH"));
        Draw(50);
        std::string bytes;
        platform::ReadBinaryFile("3zjt.dxf", bytes);
        struct Label {
            std::string text;
            double x0, x1, y;
        };
        std::vector<Label> counts, runs;
        for (const DrawingEntity& e : ReadEntities(bytes)) {
            if (e.type != "TEXT" || e.Real(50) != 0) continue;
            const std::string text = platform::GbkToUtf8(e.Group(1));
            const double width = zum::rebar_drawing::TextRunTrueType(text, e.Real(40));
            const Label label{text, e.Real(10), e.Real(10) + width, e.Real(20)};
            if (std::regex_match(label.text, count)) counts.push_back(label);
            if (std::regex_match(label.text, run)) runs.push_back(label);
        }
        ASSERT_FALSE(counts.empty());
        int rowsShared = 0;
        for (const Label& c : counts)
            for (const Label& r : runs) {
                if (std::fabs(c.y - r.y) > 1e-3) continue;
                ++rowsShared;
                EXPECT_TRUE(c.x1 <= r.x0 || r.x1 <= c.x0)
                    << c.text << " [" << c.x0 << ", " << c.x1 << "] over " << r.text << " [" << r.x0 << ", " << r.x1
                    << "] at y " << c.y;
            }
        if (angle >= 135) {
            EXPECT_GT(rowsShared, 0);
        }
    }
}

TEST(DrawingCases, FourSpans) {
    FourSpanFrame plain, noHaunch = plain;
    noHaunch.A1 = noHaunch.B1 = noHaunch.A2 = noHaunch.B2 = noHaunch.A3 = noHaunch.B3 = 0;
    RunCases<FourSpanProject, FourSpanFrame>({
        {{"four_square_all_aux_twice", 100}, With(plain, Design(AllAuxBars(29, 53, 2)))},
        {{"four_skew_zh", 100}, With(Skew(plain, 60, "ZH"))},
        {{"four_no_haunch", 100}, With(noHaunch)},
        {{"four_xe_50", 50}, With(Skew(plain, 70, "XE"))},
        {{"four_skew_zh_all_aux", 50}, With(Skew(plain, 60, "ZH"), Design(AllAuxBars(29, 53, 1)))},
        {{"four_square_all_aux_twice_50", 50}, With(plain, Design(AllAuxBars(29, 53, 2)))},
    });
}

// A drawing is refused with a message, and no drawing file is written,
// without a rebar design, with a distribution-bar spacing of 0 or with a
// scale that is not positive.
TEST(DrawingCases, RefusedWithoutTheirData) {
    BindWriterOnce();
    struct Refusal {
        const char* name;
        double scale, ZB, ZD;
        bool design;
        const char* message;
    };
    const Refusal refusals[] = {
        {"no rebar design", 50, 200, 150, false, kRebarDesignMissing},
        // A spacing of 0 is refused with the structure file's line 4.
        {"ZB 0", 50, 0, 150, true, nullptr},
        {"ZD 0", 50, 200, 0, true, nullptr},
        {"scale 0", 0, 200, 150, true, kDrawScaleNotPositive},
        {"scale -50", -50, 200, 150, true, kDrawScaleNotPositive},
    };
    for (int spans = 1; spans <= 4; ++spans) {
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(StrFormat("%d spans, %s", spans, r.name));
            ThreeSpanFrame frame;   // the plain layout reads alike for one to four spans
            frame.ZB = r.ZB;
            frame.ZD = r.ZD;
            TempProject project(spans);
            project.WriteBeside(".pjs", PlainFrameText(frame, spans));
            if (r.design) Design().Write(spans);
            platform::HeadlessHost host;
            host.Script("message " + ScriptText(r.message ? r.message : RefusedLine(project.Base() + ".pjs", 4)) +
                        "\n");
            CRebarDrawing dwg(g_projectBasePath);
            dwg.DrawRebarStructure(r.scale);
            EXPECT_TRUE(host.Finished()) << host.Error();
            EXPECT_FALSE(std::filesystem::exists(StrFormat("%dpjt.dxf", spans)));
            EXPECT_FALSE(std::filesystem::exists(StrFormat("%dzjt.dxf", spans)));
        }
    }
}

// A frame whose top slab top face would get no long bar (two equal, two
// unequal and three spans with the slab bars square to the frame) was
// refused by the layout step, after the dimension dialog, the analysis and
// the design had taken it. The structure check, which the dialog and the
// drawing's reading of the structure file share, now refuses it: the
// drawing command names the file, the width and the widest bridge the
// angle takes, writes no drawing and leaves the sheets of an earlier state
// as they were, as for any structure file it refuses.
TEST(DrawingCases, TopFaceWithoutLongBarsIsRefusedWhereItIsEntered) {
    BindWriterOnce();
    auto run = []() {
        for (const char* stale : {"zjt.dxf", "pjt.dxf"})
            platform::WriteTextFile(StrFormat("%d%s", g_spanCount, stale), "0\n");
        platform::HeadlessHost host;
        host.Script("message " +
                    ScriptText("数据文件第*行无法识别：*第3个数 * 超出正桥实际宽(B)的范围：1000 至 *"
                               "（正交(ZH)布置的顶板顶面须有长钢筋：*也可改用斜交(XE)布置）。*") +
                    "\n");
        CRebarDrawing dwg(g_projectBasePath);
        dwg.DrawRebarStructure(50);
        EXPECT_TRUE(host.Finished()) << host.Error();
        for (const char* kept : {"zjt.dxf", "pjt.dxf"}) {
            std::string text;
            platform::ReadTextFile(StrFormat("%d%s", g_spanCount, kept), text);
            EXPECT_EQ(text, "0\n") << kept;
        }
    };
    {
        SCOPED_TRACE("two equal spans at 30 degrees");
        TwoSpanProject project(Skew(TwoSpanFrame(), 30, "ZH"));
        run();
    }
    {
        SCOPED_TRACE("two unequal spans, 26 m wide at 60 degrees");
        TwoUnequalFrame wide = Skew(TwoUnequalFrame(), 60, "ZH");
        wide.B = 26000;
        TwoUnequalProject project(wide);
        run();
    }
    {
        SCOPED_TRACE("three spans at 30 degrees");
        ThreeSpanProject project(Skew(ThreeSpanFrame(), 30, "ZH"));
        run();
    }
}

// A drawing removes the sheets and layout files that the present data no
// longer make: one span "ZH" drawn at 60 degrees, then square; the layout
// sheet of 60 degrees goes, and so do the sheets and layout files a
// two-span state of the project left. The files the present data make
// stay, each of them a drawing ezdxf reads with entities.
TEST(DrawingCases, NoSheetOfAnEarlierState) {
    BindWriterOnce();
    OneSpanProject project(Skew(OneSpanFrame(), 60, "ZH"));
    Draw(50);
    ASSERT_TRUE(std::filesystem::exists("1zjt.dxf"));
    for (const char* stale : {"2zjt.dxf", "2pjt.dxf", "2ZS.NST", "2TYN.NST"}) platform::WriteTextFile(stale, "0\n");
    project.project.WriteBeside(".pjs", Skew(OneSpanFrame(), 90, "ZH").Text());
    Draw(50);
    for (const char* gone : {"1zjt.dxf", "1ZS.NST", "2zjt.dxf", "2pjt.dxf", "2ZS.NST", "2TYN.NST"})
        EXPECT_FALSE(std::filesystem::exists(gone)) << gone;
    ASSERT_TRUE(std::filesystem::exists("1pjt.dxf"));
    Keep("one_square_after_skew");
}

// A damaged design file stops the drawing with the file and line named, and
// no drawing is written: a bar count of -1 or a count beyond int in the
// diameter list, a count file that overflows, a diameter beyond int, and a
// design without its diameter list (the schedule would weigh 0.0 kg).
TEST(DrawingCases, RefusedWithDamagedDesignFiles) {
    BindWriterOnce();
    struct Damage {
        const char* name;
        const char* file;   // after the span count
        const char* text;   // nullptr: the file is removed
        int line;           // 0: no rebar design
    };
    const Damage damages[] = {
        {"list count -1", "dss.txt", "-1\n", 1},
        {"list count beyond int", "dss.txt", "4294967297\n25\n", 1},
        {"list shorter than its count", "dss.txt", "3\n25, 22\n", 2},
        {"no diameter list", "dss.txt", nullptr, 0},
        {"count file overflows", "fgs.txt", "99999999999\n", 1},
        {"count file negative", "fgs.txt", "-5\n", 1},
        {"diameter beyond int", "ddd.txt", "8, 10, 10, 10, 10, 10\n99999999999, 18, 16\n14, 14, 14, 14, 14, 14\n", 2},
        {"a diameter too many", "ddd.txt", "8, 10, 10, 10, 10, 10\n16, 18, 16, 5\n14, 14, 14, 14, 14, 14\n", 2},
    };
    for (int spans = 1; spans <= 4; ++spans) {
        for (const Damage& d : damages) {
            SCOPED_TRACE(StrFormat("%d spans, %s", spans, d.name));
            ThreeSpanFrame frame;
            TempProject project(spans);
            project.WriteBeside(".pjs", PlainFrameText(frame, spans));
            Design().Write(spans);
            const std::string file = StrFormat("%d", spans) + d.file;
            if (d.text)
                platform::WriteTextFile(file, d.text);
            else
                platform::RemoveFile(file);
            // The design files are named by their paths.
            const std::string message = d.line ? RefusedLine(platform::GetCurrentDirectory() + "/" + file, d.line)
                                               : std::string(kRebarDesignMissing);
            platform::HeadlessHost host;
            host.Script("message " + platform::ScriptQuote(message) + "\n");
            CRebarDrawing dwg(g_projectBasePath);
            dwg.DrawRebarStructure(50);
            EXPECT_TRUE(host.Finished()) << host.Error();
            EXPECT_FALSE(std::filesystem::exists(StrFormat("%dpjt.dxf", spans)));
            EXPECT_FALSE(std::filesystem::exists(StrFormat("%dzjt.dxf", spans)));
        }
    }
}

// A slab thinner than the cover and bars of both its faces would have its
// two layers of bars cross (a 100 mm slab with 35 mm cover would stop the
// drawing at its own "1JGS.NST" as a damaged work file): the drawing is
// refused naming the slab by its label and thickness, and the earlier sheet
// stays. Each face needs 12.5 + 12 + 35 + 1 = 60.5 mm to the axis of its
// 25 mm main bars (half the bar, the 12 mm distribution bar, the cover and
// 1 mm of play): a slab of 120 mm is refused. One of 125 mm holds both
// layers, but its cranked main bars, whose two bends take 176 mm between
// the layers, have no slope left and are refused as such; one of 298 mm
// draws.
TEST(DrawingCases, SlabTooThinForItsBarsRefused) {
    BindWriterOnce();
    // label null: drawn.
    auto run = [](const char* label, int thickness, auto makeProject) {
        SCOPED_TRACE(StrFormat("%s %d", label ? label : "drawn", thickness));
        auto project = makeProject(thickness);
        const std::string drawing = StrFormat("%dpjt.dxf", g_spanCount);
        platform::WriteBinaryFile(drawing, "earlier");
        platform::HeadlessHost host;
        host.Script(label ? "message " + ScriptText(StrFormat("%s %d mm 放不下上下两层受力筋*", label, thickness)) + "\n"
                          : "message " + ScriptText(kQuestion) + " no\n");
        CRebarDrawing dwg(g_projectBasePath);
        dwg.DrawRebarStructure(50);
        EXPECT_TRUE(host.Finished()) << host.Error();
        std::string content;
        ASSERT_TRUE(platform::ReadBinaryFile(drawing, content));
        EXPECT_EQ(content == "earlier", label != nullptr);
        if (!label) KeepForReadBack(drawing, StrFormat("slab_of_%d_mm", thickness), "{}");
    };
    auto oneSpan = [](int d1) {
        OneSpanFrame frame;
        frame.D1 = d1;
        return std::make_unique<OneSpanProject>(frame);
    };
    auto rightSpan = [](int d3) {
        TwoUnequalFrame frame;
        frame.D3 = d3;
        return std::make_unique<TwoUnequalProject>(frame);
    };
    run("框架顶板厚(D1)", 100, oneSpan);
    run("框架顶板厚(D1)", 120, oneSpan);
    run(nullptr, 298, oneSpan);
    run("顶板厚(D3)", 100, rightSpan);
}

// The files the rebar design writes together must agree, or the sheet
// would leave out bars the design chose (or their weight): a count of
// auxiliary bars that is missing, unreadable, 0 or other than the marks, a
// marks file missing or unreadable while bars are counted, a diameter that
// the list of distinct diameters does not hold. Each refuses the drawing
// with both files named by their paths; no drawing is made, and the
// earlier one stays.
TEST(DrawingCases, RefusedWhenDesignFilesDisagree) {
    BindWriterOnce();
    enum class Put { Text, Missing, Folder };
    struct Disagreement {
        const char* name;
        const char* file;  // after the span count
        Put put;
        const char* text;
        const char* first;   // the two files the message names, in order
        const char* second;
    };
    const Disagreement cases[] = {
        {"count missing", "fgs.txt", Put::Missing, "", "fgs.txt", "fjs.txt"},
        {"count unreadable", "fgs.txt", Put::Folder, "", "fgs.txt", "fjs.txt"},
        {"count 0", "fgs.txt", Put::Text, "0\n", "fgs.txt", "fjs.txt"},
        {"count below the marks", "fgs.txt", Put::Text, "1\n", "fgs.txt", "fjs.txt"},
        {"count above the marks", "fgs.txt", Put::Text, "3\n", "fgs.txt", "fjs.txt"},
        {"marks missing", "fjs.txt", Put::Missing, "", "fgs.txt", "fjs.txt"},
        {"marks unreadable", "fjs.txt", Put::Folder, "", "fgs.txt", "fjs.txt"},
        {"diameter not listed", "ddd.txt", Put::Text, "8, 10, 10, 10, 10, 10\n28, 18, 16\n14, 14, 14, 14, 14, 14\n",
         "ddd.txt", "dss.txt"},
    };
    for (int spans : {1, 3}) {
        for (const Disagreement& d : cases) {
            SCOPED_TRACE(StrFormat("%d spans, %s", spans, d.name));
            ThreeSpanFrame frame;
            TempProject project(spans);
            project.WriteBeside(".pjs", PlainFrameText(frame, spans));
            const std::vector<std::string> bars = spans == 1 ? std::vector<std::string>{"G224", "G301"}
                                                             : std::vector<std::string>{"G312", "G361"};
            Design(bars).Write(spans);
            project.WriteBeside(".abs", StageAreaText(AllAreas(0)));
            project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
            platform::WriteBinaryFile(StrFormat("%dpjt.dxf", spans), "earlier");
            const std::string file = StrFormat("%d", spans) + d.file;
            platform::RemoveFile(file);
            if (d.put == Put::Text) platform::WriteTextFile(file, d.text);
            if (d.put == Put::Folder) std::filesystem::create_directory(file);
            const std::string folder = platform::GetCurrentDirectory() + "/";
            const std::string pattern =
                "*" + folder + StrFormat("%d", spans) + d.first + "*" + folder + StrFormat("%d", spans) + d.second + "*";
            platform::HeadlessHost host;
            host.Script("message " + ScriptText(pattern) + "\n");
            CRebarDrawing dwg(g_projectBasePath);
            dwg.DrawRebarStructure(50);
            EXPECT_TRUE(host.Finished()) << host.Error();
            std::string earlier;
            platform::ReadBinaryFile(StrFormat("%dpjt.dxf", spans), earlier);
            EXPECT_EQ(earlier, "earlier");
            EXPECT_FALSE(std::filesystem::exists(StrFormat("%dzjt.dxf", spans)));
        }
    }
    // Files that agree draw: no bars counted and no marks file at all.
    ThreeSpanFrame frame;
    TempProject project(3);
    project.WriteBeside(".pjs", frame.Text());
    Design().Write(3);
    project.WriteBeside(".abs", StageAreaText(AllAreas(0)));
    project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
    platform::RemoveFile("3fjs.txt");
    EXPECT_GT(Draw(50), 0);
    EXPECT_TRUE(std::filesystem::exists("3pjt.dxf"));
}

// A diameter of 0 for a bar the sheet draws would put "Ф0" on it and drop
// the bar's weight out of the table: the drawing is refused naming the
// design file, the line and place of the diameter and its field, and the
// earlier sheet stays. A 0 for a bar the span count's layout does not draw
// (an auxiliary bar the design did not choose, the middle wall of one span)
// draws as before.
TEST(DrawingCases, ZeroDiameterOfADrawnBarRefused) {
    BindWriterOnce();
    struct Case {
        int spans;
        int index;                      // of the fifteen, in file order
        std::vector<std::string> bars;  // the auxiliary bars chosen
        const char* named;              // the line, place and field; null: drawn
    };
    const Case cases[] = {
        {1, 0, {}, "第1行第1个数（箍筋直径）为 0"},
        {1, 4, {}, "第1行第5个数（梗胁钢筋直径(N7,N12)）为 0"},
        {1, 8, {}, "第2行第3个数（基本受力立筋直径(N6)）为 0"},
        {1, 7, {}, "第2行第2个数（基本受力平筋直径(N2)）为 0"},
        {1, 13, {"G301"}, "第3行第5个数（外墙受力辅助弯筋直径）为 0"},
        {1, 13, {"G224"}, nullptr},
        {1, 14, {"G224", "G301"}, nullptr},
        {3, 6, {"G312", "G361"}, "第2行第1个数（基本受力平筋直径(N1,N3-N8)）为 0"},
        {3, 9, {"G312", "G361"}, "第3行第1个数（顶板受力辅助弯筋直径）为 0"},
        {3, 11, {"G312", "G361"}, "第3行第3个数（底板受力辅助弯筋直径）为 0"},
        {3, 10, {"G312", "G361"}, nullptr},
        {3, 14, {"G312"}, nullptr},
        {3, 14, {"G401"}, "第3行第6个数（中墙受力辅助直筋直径）为 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StrFormat("%d spans, diameter %d", c.spans, c.index + 1));
        ThreeSpanFrame frame;
        TempProject project(c.spans);
        project.WriteBeside(".pjs", PlainFrameText(frame, c.spans));
        RebarDesign design = Design(c.bars);
        std::vector<int>* lines[] = {&design.line1, &design.line2, &design.line3};
        const int line = c.index < 6 ? 0 : c.index < 9 ? 1 : 2;
        (*lines[line])[c.index - (line == 0 ? 0 : line == 1 ? 6 : 9)] = 0;
        design.Write(c.spans);
        // The list of distinct diameters holds none of 0.
        std::vector<int> list = design.Distinct(c.spans);
        list.erase(std::remove(list.begin(), list.end(), 0), list.end());
        platform::WriteTextFile(StrFormat("%ddss.txt", c.spans), std::to_string(list.size()) + "\n" + design.Join(list));
        project.WriteBeside(".abs", StageAreaText(AllAreas(0)));
        project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
        const std::string pjt = StrFormat("%dpjt.dxf", c.spans);
        platform::WriteBinaryFile(pjt, "earlier");
        if (c.named) {
            const std::string path = platform::GetCurrentDirectory() + StrFormat("/%dddd.txt", c.spans);
            platform::HeadlessHost host;
            host.Script("message " + ScriptText("钢筋直径为 0，无法绘制配筋图：\n" + path + "\n" + c.named + "*") + "\n");
            CRebarDrawing dwg(g_projectBasePath);
            dwg.DrawRebarStructure(50);
            EXPECT_TRUE(host.Finished()) << host.Error();
            std::string earlier;
            platform::ReadBinaryFile(pjt, earlier);
            EXPECT_EQ(earlier, "earlier");
        } else {
            EXPECT_GT(Draw(50), 0);
            // The sheet's texts are GBK.
            const std::string text = DrawingText(pjt);
            EXPECT_NE(text.find(platform::Utf8ToGbk("Ф")), std::string::npos);
            EXPECT_EQ(text.find(platform::Utf8ToGbk("Ф0")), std::string::npos);
            KeepForReadBack(pjt, StrFormat("zero_undrawn_%d_%d", c.spans, c.index), "{}");
        }
    }
}

// The click order of a skew change: a drawing of the skew frame ("ZH" at 60
// degrees) leaves its long-bar values; the frame is then made square and
// drawn again. The second drawing counts the distribution bars as a square
// frame does, not with the first drawing's values: its steel equals that
// of the same square frame drawn in a fresh project.
TEST(DrawingCases, SkewChangeBetweenTwoDrawings) {
    BindWriterOnce();
    auto run = [](int spans, const std::string& skewText, const std::string& squareText) {
        SCOPED_TRACE(spans);
        double fresh = 0;
        const auto noSteelRequired = [](const TempProject& project) {
            project.WriteBeside(".abs", StageAreaText(AllAreas(0)));
            project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
        };
        {
            TempProject project(spans);
            project.WriteBeside(".pjs", squareText);
            Design().Write(spans);
            noSteelRequired(project);
            fresh = Draw(50);
        }
        ASSERT_GT(fresh, 0);
        TempProject project(spans);
        project.WriteBeside(".pjs", skewText);
        Design().Write(spans);
        noSteelRequired(project);
        Draw(50);
        ASSERT_TRUE(std::filesystem::exists(StrFormat("%dZS.NST", spans)));
        project.WriteBeside(".pjs", squareText);
        EXPECT_NEAR(Draw(50), fresh, 1e-6 * fresh);
    };
    run(1, Skew(OneSpanFrame(), 60, "ZH").Text(), Skew(OneSpanFrame(), 90, "ZH").Text());
    run(2, Skew(TwoSpanFrame(), 60, "ZH").Text(), Skew(TwoSpanFrame(), 90, "ZH").Text());
    run(3, Skew(ThreeSpanFrame(), 60, "ZH").Text(), Skew(ThreeSpanFrame(), 90, "ZH").Text());
    run(4, Skew(FourSpanFrame(), 60, "ZH").Text(), Skew(FourSpanFrame(), 90, "ZH").Text());
}

// No sheet carries less steel than the analysis requires unless the engineer
// kept that design knowingly. The analysis asks 99999 mm² of B1, which no
// design here gives: without a record of the shortfall every generator
// refuses and writes nothing; with it, every generator draws, and its notes
// say in one more line that the design was kept short (read back by ezdxf,
// clear of the other views). On one span that note stands beside the title
// block and takes two lines, so that it keeps clear of the block in a
// TrueType CJK font as well.
TEST(DrawingCases, ShortDesignRefusedUnlessKept) {
    BindWriterOnce();
    const std::string note = "9. 本图配筋有截面小于计算所需钢筋面积，系设计者确认后保留。";
    auto run = [&](const char* name, auto makeProject, std::vector<std::string> lines = {}) {
        if (lines.empty()) lines = {note};
        std::string texts;
        for (const std::string& line : lines) texts += (texts.empty() ? "\"" : ", \"") + line + "\"";
        for (bool kept : {false, true}) {
            SCOPED_TRACE(StrFormat("%s, %s", name, kept ? "kept" : "not kept"));
            auto project = makeProject();
            zum::design::SectionValues required{};
            required[zum::design::SectionIndex('B', 1)] = 99999;
            project->project.WriteBeside(".abs", StageAreaText(required));
            project->project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
            if (kept) platform::WriteTextFile(StrFormat("%dshort.txt", g_spanCount), "B1-1 M 999999\n");
            platform::HeadlessHost host;
            host.Script(kept ? "message " + ScriptText(kQuestion) + " no\n"
                             : "message \"配筋设计的钢筋面积小于有限元计算所需面积*B1-1 受力筋 少 *\"\n");
            CRebarDrawing dwg(g_projectBasePath);
            dwg.DrawRebarStructure(50);
            EXPECT_TRUE(host.Finished()) << host.Error();
            const std::string drawing = StrFormat("%dpjt.dxf", g_spanCount);
            ASSERT_EQ(std::filesystem::exists(drawing), kept);
            if (kept) KeepForReadBack(drawing, std::string(name) + "_kept_short", "{\"texts\": [" + texts + "]}");
        }
    };
    run("one", [] { return std::make_unique<OneSpanProject>(); },
        {"9. 本图配筋有截面小于计算所需钢筋面积，系设计者确认后保", "留。"});
    run("two", [] { return std::make_unique<TwoSpanProject>(); });
    run("two_unequal", [] { return std::make_unique<TwoUnequalProject>(); });
    run("three", [] { return std::make_unique<ThreeSpanProject>(); });
    run("four", [] { return std::make_unique<FourSpanProject>(); });

    // A damaged record of the kept shortfall keeps nothing: the drawing is
    // refused with the record's file and line.
    OneSpanProject project;
    zum::design::SectionValues required{};
    required[zum::design::SectionIndex('B', 1)] = 99999;
    project.project.WriteBeside(".abs", StageAreaText(required));
    project.project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
    platform::WriteTextFile("1short.txt", "B1-1 M 4294967297\n");
    platform::HeadlessHost host;
    host.Script("message " + ScriptText(RefusedLine("1short.txt", 1)) + "\n");
    CRebarDrawing dwg(g_projectBasePath);
    dwg.DrawRebarStructure(50);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_FALSE(std::filesystem::exists("1pjt.dxf"));
}

// Every sheet of a design kept short says so, the longitudinal-bar layout
// sheets too; and a refusal takes the sheets of an earlier drawing with it,
// so that no sheet of the design now refused stays in the folder. Each skew
// "ZH" frame is drawn sound, then refused when the analysis asks 99999 mm²
// of B1, then drawn again once that shortfall is kept.
TEST(DrawingCases, EverySheetOfAKeptDesignAndNoneOfARefusedOne) {
    BindWriterOnce();
    const std::string note = platform::Utf8ToGbk(zum::design::kDesignShortKeptNote);
    auto run = [&](const char* name, auto makeProject) {
        SCOPED_TRACE(name);
        auto project = makeProject();
        const std::string zjt = StrFormat("%dzjt.dxf", g_spanCount), pjt = StrFormat("%dpjt.dxf", g_spanCount);
        Draw(50);
        ASSERT_TRUE(std::filesystem::exists(zjt));
        ASSERT_TRUE(std::filesystem::exists(pjt));
        EXPECT_EQ(DrawingText(zjt).find(note), std::string::npos);

        zum::design::SectionValues required{};
        required[zum::design::SectionIndex('B', 1)] = 99999;
        project->project.WriteBeside(".abs", StageAreaText(required));
        {
            platform::HeadlessHost host;
            host.Script("message \"配筋设计的钢筋面积小于有限元计算所需面积*B1-1 受力筋 少 *\"\n");
            CRebarDrawing dwg(g_projectBasePath);
            dwg.DrawRebarStructure(50);
            EXPECT_TRUE(host.Finished()) << host.Error();
        }
        EXPECT_FALSE(std::filesystem::exists(zjt));
        EXPECT_FALSE(std::filesystem::exists(pjt));

        platform::WriteTextFile(StrFormat("%dshort.txt", g_spanCount), "B1-1 M 999999\n");
        Draw(50);
        for (const std::string& sheet : {zjt, pjt}) {
            SCOPED_TRACE(sheet);
            const std::string text = DrawingText(sheet);
            const size_t at = text.find(note);
            EXPECT_NE(at, std::string::npos);
            EXPECT_EQ(text.find(note, at + 1), std::string::npos);
        }
        KeepForReadBack(zjt, std::string(name) + "_kept_short_layout", "{}");
    };
    run("one", [] { return std::make_unique<OneSpanProject>(Skew(OneSpanFrame(), 60, "ZH")); });
    run("two", [] { return std::make_unique<TwoSpanProject>(Skew(TwoSpanFrame(), 60, "ZH")); });
    run("two_unequal", [] { return std::make_unique<TwoUnequalProject>(Skew(TwoUnequalFrame(), 60, "ZH")); });
    run("three", [] { return std::make_unique<ThreeSpanProject>(Skew(ThreeSpanFrame(), 60, "ZH")); });
    run("four", [] { return std::make_unique<FourSpanProject>(Skew(FourSpanFrame(), 60, "ZH")); });
}

// Without readable required areas nothing shows that a design provides
// what the analysis requires: the drawing is refused with the file's name
// (a damaged one with its line). The same holds for the record of kept
// shortfalls of a short design and for the design's own files: only a
// record that is not there keeps nothing, and a design file that stands
// but cannot be read is no design missing. A refusal because a file cannot
// be read or is damaged loses nothing: the earlier sheets and ".NST" files
// of every span count stay byte for byte, in all five span types. Only a
// design found short (the last row) takes the sheets it no longer supports.
TEST(DrawingCases, RequiredAreasUnreadRefusedKeepingEarlierSheets) {
    BindWriterOnce();
    enum class Damage { Folder, NoReadPermission, Missing, Empty, Cut, LineTooMany, NotANumber, OutOfRange, Garbled };
    struct Case {
        const char* name;
        const char* file;  // an extension beside the folder, or a name after the span count in it
        Damage damage;
    };
    const Case cases[] = {
        {"abs folder", ".abs", Damage::Folder},         {"abs not readable", ".abs", Damage::NoReadPermission},
        {"abs missing", ".abs", Damage::Missing},
        {"abs empty", ".abs", Damage::Empty},           {"abs cut", ".abs", Damage::Cut},
        {"abs line too many", ".abs", Damage::LineTooMany}, {"abs nan", ".abs", Damage::NotANumber},
        {"abs out of range", ".abs", Damage::OutOfRange}, {"bbs folder", ".bbs", Damage::Folder},
        {"bbs missing", ".bbs", Damage::Missing},       {"bbs nan", ".bbs", Damage::NotANumber},
        {"kept record garbled", "short.txt", Damage::Garbled}, {"kept record empty", "short.txt", Damage::Empty},
        {"kept record folder", "short.txt", Damage::Folder},
        {"kept record not readable", "short.txt", Damage::NoReadPermission},
        {"kept record cut at a line end", "short.txt", Damage::Cut},
        {"diameters folder", "ddd.txt", Damage::Folder}, {"diameters not readable", "ddd.txt", Damage::NoReadPermission},
        {"diameter list folder", "dss.txt", Damage::Folder},
        {"diameter list not readable", "dss.txt", Damage::NoReadPermission},
        {"design short", "short.txt", Damage::Missing},
    };
    auto run = [&](const char* span, auto makeProject) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(span) + ": " + c.name);
            // The superuser reads a file whatever its permissions.
            if (c.damage == Damage::NoReadPermission && ::geteuid() == 0) continue;
            auto project = makeProject();
            const std::vector<std::string> earlier = WriteEarlierDrawingSet();
            const bool beside = c.file[0] == '.';
            const bool record = std::string(c.file) == "short.txt";
            // The record is read for a design found short: B1 asks for more
            // than any design gives.
            if (record) {
                zum::design::SectionValues required{};
                required[zum::design::SectionIndex('B', 1)] = 99999;
                project->project.WriteBeside(".abs", StageAreaText(required));
            }
            // The record is named as the design names it, in the project
            // folder; the design files by their full path.
            const std::string inFolder = StrFormat("%d", g_spanCount) + c.file;
            const std::string path = beside ? g_projectBasePath + c.file
                                     : record ? inFolder
                                              : platform::GetCurrentDirectory() + "/" + inFolder;
            auto put = [&](const std::string& text) {
                if (beside)
                    project->project.WriteBeside(c.file, text);
                else
                    platform::WriteTextFile(inFolder, text);
            };
            std::string sound = StageAreaText(AllAreas(0));
            const size_t firstValue = sound.find(' ');
            std::string message;   // the message expected, a script pattern
            switch (c.damage) {
                case Damage::Folder:
                    std::filesystem::remove(path);
                    std::filesystem::create_directory(path);
                    message = ScriptText(ReadFailedMessage(path));
                    break;
                case Damage::NoReadPermission:
                    if (record) put("B1-1 M 999999\n");
                    std::filesystem::permissions(path, std::filesystem::perms::none);
                    message = ScriptText(ReadFailedMessage(path));
                    break;
                case Damage::Missing:
                    std::filesystem::remove(path);
                    message = record ? "\"配筋设计的钢筋面积小于有限元计算所需面积*B1-1 受力筋 少 *\""
                                     : ScriptText(StrFormat(zum::design::kRequiredAreasMissing, path.c_str()));
                    break;
                case Damage::Empty:
                    put("");
                    message = ScriptText(RefusedLine(path, 1));
                    break;
                case Damage::Cut:
                    // A record loses its last line end and reads as a
                    // shorter one that keeps B1.
                    put(record ? std::string("B1-1 M 999999\nB2-2 M 5") : sound.substr(0, sound.find('\n') + 1));
                    message = ScriptText(RefusedLine(path, 2));
                    break;
                case Damage::LineTooMany:
                    put(sound + "0\n");
                    message = ScriptText(RefusedLine(path, 11));
                    break;
                case Damage::NotANumber:
                    put("nan" + sound.substr(firstValue));
                    message = ScriptText(RefusedLine(path, 1));
                    break;
                case Damage::OutOfRange:
                    put("2000000" + sound.substr(firstValue));
                    message = ScriptText(RefusedLine(path, 1));
                    break;
                case Damage::Garbled:
                    put("B1-1 M 4294967297\n");
                    message = ScriptText(RefusedLine(path, 1));
                    break;
            }
            platform::HeadlessHost host;
            host.Script("message " + message + "\n");
            CRebarDrawing dwg(g_projectBasePath);
            dwg.DrawRebarStructure(50);
            EXPECT_TRUE(host.Finished()) << host.Error();
            for (const std::string& name : earlier) {
                const bool ownSet = name[0] == '0' + g_spanCount;
                std::string content;
                if (record && c.damage == Damage::Missing) {
                    // The short design's own set goes; the other span
                    // counts' sheets go too, as the data no longer make them.
                    EXPECT_FALSE(std::filesystem::exists(name)) << name << (ownSet ? " (own set)" : "");
                    continue;
                }
                EXPECT_TRUE(platform::ReadBinaryFile(name, content)) << name;
                EXPECT_EQ(content, "earlier " + name);
            }
        }
    };
    run("one", [] { return std::make_unique<OneSpanProject>(); });
    run("two", [] { return std::make_unique<TwoSpanProject>(); });
    run("two_unequal", [] { return std::make_unique<TwoUnequalProject>(); });
    run("three", [] { return std::make_unique<ThreeSpanProject>(); });
    run("four", [] { return std::make_unique<FourSpanProject>(); });
}
