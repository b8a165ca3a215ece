// The frame's cross-section and its dimensions, as every result drawing
// draws them first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dxf_entry_points.h"
#include "core/project_globals.h"
#include "fem/result_drawing.h"
#include "platform/format.h"
#include "tests/fem_drawings/drawing_test_support.h"

namespace {

// Writes what body draws into a drawing of its own and returns the text of
// its entities section (line feeds, no CR).
template <typename Body>
std::string EntitiesOf(const Body& body) {
    const std::string name = g_projectBasePath + "test";
    if (!zum::fem::drawing::OpenDrawing(name, "70\n     0\n", {{"0", 7, "CONTINUOUS"}})) return "cannot open";
    body();
    g_dxfEntryPoints.CLODWG();
    const std::string text = WithLineFeeds(FileBytes(name + ".dxf"));
    const std::string start = "  0\nSECTION\n  2\nENTITIES\n";
    const size_t from = text.find(start);
    const size_t to = text.rfind("  0\nENDSEC\n  0\nEOF");
    if (from == std::string::npos || to == std::string::npos) return "no entities section";
    return text.substr(from + start.size(), to - from - start.size());
}

// The entities of an entities section's text.
std::vector<DrawingEntity> Parsed(const std::string& section) {
    return ReadEntities("  0\nSECTION\n  2\nENTITIES\n" + section);
}

// A LINE record as the writer formats it.
std::string Line(double x1, double y1, double x2, double y2, const std::string& layer, int colour) {
    std::string head = "  0\nLINE\n  8\n" + layer + "\n";
    if (colour != 0) head += platform::StrFormat(" 62\n%d\n", colour);
    return head + platform::StrFormat(" 10\n%.3lf\n 20\n%.3lf\n 11\n%.3lf\n 21\n%.3lf\n", x1, y1, x2, y2);
}

class BoxOutline : public testing::Test {
protected:
    void SetUp() override { BindWriterOnce(); }
};

}  // namespace

// One dimension at 100 units per metre: the line, at each end a tick 20
// units long and a slash, and the text 15 high and 5 off the line, centred
// (its start estimated from its width: 0.5 x bytes x 15 x 0.8 to the left).
TEST_F(BoxOutline, Dimension) {
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        const char* layer;
        double value;
        int colour;
        const char* text;
        std::string expected;
    };
    const Case cases[] = {
        {"horizontal value", 0, 0, 300, 0, "2", 3.0, 7, "",
         Line(0, 0, 300, 0, "2", 7) + Line(0, -10, 0, 10, "2", 7) + Line(-10, -10, 10, 10, "2", 7) +
             Line(300, -10, 300, 10, "2", 7) + Line(290, -10, 310, 10, "2", 7) +
             "  0\nTEXT\n  8\n2\n 62\n7\n 10\n126.000\n 20\n5.000\n 40\n15.000\n  1\n3000\n  7\nHZ\n 41\n0.800\n"
             " 72\n    1\n 11\n150.000\n 21\n5.000\n"},
        {"vertical value", 0, 0, 0, 200, "2", 2.0, 7, "",
         Line(0, 0, 0, 200, "2", 7) + Line(-10, 0, 10, 0, "2", 7) + Line(-10, -10, 10, 10, "2", 7) +
             Line(-10, 200, 10, 200, "2", 7) + Line(-10, 190, 10, 210, "2", 7) +
             "  0\nTEXT\n  8\n2\n 62\n7\n 10\n-29.000\n 20\n100.000\n 40\n15.000\n  1\n2000\n  7\nHZ\n 50\n90.000\n"
             " 41\n0.800\n 72\n    1\n 11\n-5.000\n 21\n100.000\n"},
        {"value 0 with a text", 0, 0, 100, 0, "0", 0.0, 0, "8 x 1500.0",
         Line(0, 0, 100, 0, "0", 0) + Line(0, -10, 0, 10, "0", 0) + Line(-10, -10, 10, 10, "0", 0) +
             Line(100, -10, 100, 10, "0", 0) + Line(90, -10, 110, 10, "0", 0) +
             "  0\nTEXT\n  8\n0\n 10\n-10.000\n 20\n5.000\n 40\n15.000\n  1\n8 x 1500.0\n  7\nHZ\n 41\n0.800\n"
             " 72\n    1\n 11\n50.000\n 21\n5.000\n"},
        {"value 0 without a text", 0, 0, 100, 0, "2", 0.0, 7, "", ""},
        // A text of more than 19 bytes keeps its first 19.
        {"long text", 0, 0, 100, 0, "0", 1.0, 0, "12345678901234567890123",
         Line(0, 0, 100, 0, "0", 0) + Line(0, -10, 0, 10, "0", 0) + Line(-10, -10, 10, 10, "0", 0) +
             Line(100, -10, 100, 10, "0", 0) + Line(90, -10, 110, 10, "0", 0) +
             "  0\nTEXT\n  8\n0\n 10\n-64.000\n 20\n5.000\n 40\n15.000\n  1\n1234567890123456789\n  7\nHZ\n"
             " 41\n0.800\n 72\n    1\n 11\n50.000\n 21\n5.000\n"},
    };
    MeshedProject sample(1);
    sample.model.drawScale = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EntitiesOf([&] { sample.model.DrawDimension(c.x1, c.y1, c.x2, c.y2, c.layer, c.value, c.colour, c.text); }),
                  c.expected);
    }
}

// Without dimensions the outline is polylines only: the axis frame, the
// outer outline, a wall axis per middle wall and an opening of ten points
// per span; the axis frame is yellow for one span only.
TEST_F(BoxOutline, PolylinesBySpanCount) {
    for (int spans = 1; spans <= 4; ++spans) {
        SCOPED_TRACE(spans);
        SampleProject sample;
        sample.structure = PlainStructure(spans);
        MeshedProject project(spans, sample);
        ASSERT_TRUE(project.ready);
        project.model.drawScale = 100;
        const auto all = Parsed(EntitiesOf([&] { project.model.DrawBoxOutline(0); }));
        ASSERT_EQ(all.size(), Only(all, "POLYLINE").size());
        ASSERT_EQ(all.size(), static_cast<size_t>(2 + (spans - 1) + spans));

        EXPECT_EQ(all[0].layer, "dash");
        EXPECT_EQ(all[0].colour, spans == 1 ? 2 : 7);
        EXPECT_EQ(all[0].Group(70), "    1");
        EXPECT_EQ(all[0].Real(40), 0.05);
        EXPECT_EQ(all[1].layer, "3");
        const auto axes = Only(all, "POLYLINE", "2");
        ASSERT_EQ(axes.size(), static_cast<size_t>(spans - 1));
        for (const auto& axis : axes) {
            EXPECT_EQ(axis.vertices.size(), 2u);
            EXPECT_EQ(axis.Group(70), "");   // open
        }
        for (size_t i = 2 + axes.size(); i < all.size(); ++i) {
            EXPECT_EQ(all[i].layer, "3");
            EXPECT_EQ(all[i].vertices.size(), 10u);
        }
    }
}

// The sample frames (h = 40, bottom slab 90, height 700): two equal spans of
// 18 m leave the scaled second span equal to the first, and the second
// opening mirrors the first about the centre line x = (L - H1) / 2; four
// spans with a 70 centre wall between 60 middle walls end the inner openings
// 35 either side of the centre wall's axis and dimension their clear spans
// as 9000 - 300 - 350.
TEST_F(BoxOutline, OpeningsOfEqualSpansAndOfTheCentreWall) {
    {
        SampleProject sample;
        sample.structure = PlainStructure(2);
        MeshedProject project(2, sample);
        project.model.drawScale = 100;
        const auto openings = Only(Parsed(EntitiesOf([&] { project.model.DrawBoxOutline(0); })), "POLYLINE", "3");
        EXPECT_EQ(project.model.scaled.L2, project.model.scaled.L1);
        EXPECT_EQ(project.model.scaled.L1, 900.0);
        ASSERT_EQ(openings.size(), 3u);
        const double centre = (1800.0 - 80.0) / 2;
        for (size_t i = 0; i < 10; ++i) {
            EXPECT_NEAR(openings[2].vertices[9 - i].first, 2 * centre - openings[1].vertices[i].first, 1e-9);
            EXPECT_NEAR(openings[2].vertices[9 - i].second, openings[1].vertices[i].second, 1e-9);
        }
        EXPECT_EQ(openings[1].vertices[2], std::make_pair(40.0, 45.0 + 15.0));   // left face above the boss
    }
    {
        SampleProject sample;
        sample.structure = PlainStructure(4);
        MeshedProject project(4, sample);
        project.model.drawScale = 100;
        const std::string entities = EntitiesOf([&] { project.model.DrawBoxOutline(1); });
        const auto all = Parsed(entities);
        const auto openings = Only(all, "POLYLINE", "3");
        ASSERT_EQ(openings.size(), 5u);
        const double centreWall = 1100 + 900 - 40;
        EXPECT_NEAR(openings[2].vertices[6].first, centreWall - 35, 1e-9);   // right face of the second
        EXPECT_NEAR(openings[3].vertices[2].first, centreWall + 35, 1e-9);   // left face of the third
        int clearSpans = 0;
        for (const auto& text : Only(all, "TEXT")) clearSpans += text.Group(1) == "8350";
        EXPECT_EQ(clearSpans, 2);
    }
}

// One span with a top slab thinner than the bottom slab: the outline's top
// edge lies H above its bottom edge, and the D1 dimension spans exactly the
// top slab at x = L/2 - H1.
TEST_F(BoxOutline, OneSpanTopSlabDimension) {
    MeshedProject project(1);
    project.model.drawScale = 100;
    const auto all = Parsed(EntitiesOf([&] { project.model.DrawBoxOutline(1); }));
    const auto outline = Only(all, "POLYLINE", "3")[0].vertices;
    EXPECT_EQ(outline[0], std::make_pair(-40.0, -45.0));
    EXPECT_EQ(outline[2], std::make_pair(860.0, 655.0));
    bool found = false;
    for (const auto& line : Only(all, "LINE", "2"))
        found |= line.Real(10) == 370 && line.Real(20) == 575 && line.Real(11) == 370 && line.Real(21) == 655;
    EXPECT_TRUE(found);
    // Ten dimensions of one span: each a line, four tick lines and a text.
    EXPECT_EQ(Only(all, "TEXT").size(), 10u);
    EXPECT_EQ(Only(all, "LINE").size(), 50u);
}
