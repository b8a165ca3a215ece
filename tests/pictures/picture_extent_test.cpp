// Every picture control of the dialogs has a drawing, and every drawing stays
// inside its bitmap's size: the points of its figures and the room its texts
// take.
#include <gtest/gtest.h>

#include <set>

#include "platform/bitmap_drawing.h"
#include "platform/dialog_template.h"
#include "resources/pictures/sketch.h"
#include "resources/resources.h"
#include "tests/pictures/picture_text.h"

namespace {

class PictureExtent : public ::testing::Test {
protected:
    void SetUp() override { zum::resources::InstallResources(); }
};

// The bitmaps of the program: splash, toolbar, logo, about box, the
// dimension sketches, the section sketches, the bar sketches and the wall.
const int kBitmaps[] = {117, 128, 158, 159, 131, 133, 134, 155, 160, 135, 136, 137, 153,
                        138, 139, 140, 157, 143, 144, 145, 156, 132};

TEST_F(PictureExtent, EveryPictureControlAndBitmapHasADrawing) {
    const std::vector<int> drawn = platform::DrawnBitmapIds();
    const std::set<int> drawnSet(drawn.begin(), drawn.end());
    for (int id : platform::RegisteredDialogIds()) {
        const platform::DialogTemplate* t = platform::FindDialogTemplate(id);
        for (const platform::ControlTemplate& c : t->controls) {
            if (c.kind == platform::ControlKind::Picture && c.bitmap != 0) {
                EXPECT_EQ(drawnSet.count(c.bitmap), 1u) << "dialog " << id << " bitmap " << c.bitmap;
            }
        }
    }
    for (int bitmap : kBitmaps) EXPECT_EQ(drawnSet.count(bitmap), 1u) << bitmap;
    EXPECT_EQ(drawnSet.size(), std::size(kBitmaps));
}

TEST_F(PictureExtent, EveryDrawingStaysInsideItsBitmap) {
    for (int bitmap : kBitmaps) {
        SCOPED_TRACE(bitmap);
        int width = 0, height = 0;
        ASSERT_TRUE(platform::FindBitmap(bitmap, width, height));
        const picture_test::Drawn d = picture_test::Record(bitmap);
        ASSERT_TRUE(d.drawn);
        EXPECT_FALSE(d.points.empty());
        for (const platform::Point& p : d.points) {
            EXPECT_GE(p.x, 0);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.x, width);
            EXPECT_LE(p.y, height);
        }
        for (const picture_test::DrawnText& t : d.texts) {
            SCOPED_TRACE(t.text);
            // A text stands a twelfth of its room into the box it keeps.
            const int room = zum::resources::pictures::TextWidth(t.text, t.height);
            EXPECT_GT(t.height, 0);
            EXPECT_GE(t.x - room / 12, 0);
            EXPECT_GE(t.y, 0);
            EXPECT_LE(t.x - room / 12 + room, width);
            EXPECT_LE(t.y + zum::resources::pictures::TextHeight(t.height), height);
        }
    }
}

TEST_F(PictureExtent, AnUnknownBitmapDrawsNothing) {
    platform::RecordingPainter painter;
    EXPECT_FALSE(platform::DrawBitmap(99999, painter));
    EXPECT_TRUE(painter.ops.empty());
}

}  // namespace

namespace {

// A painter that can only draw lines: it keeps the polylines it is given.
class LinePainter : public platform::Painter {
public:
    void SetPen(platform::PenStyle, int, unsigned) override {}
    void SetInvert(bool) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Polyline(const std::vector<platform::Point>& points) override { polylines.push_back(points); }
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void SetFont(const std::string&, int, int) override {}
    void TextOut(int, int, const std::string&) override {}

    std::vector<std::vector<platform::Point>> polylines;
};

TEST(PainterDefaults, APainterThatCannotFillDrawsTheOutline) {
    LinePainter painter;
    painter.SetTextColor(0xff0000);
    painter.FillPolygon({{1, 2}, {5, 2}, {5, 7}}, 0x00ff00);
    painter.FillPolygon({}, 0x00ff00);
    ASSERT_EQ(painter.polylines.size(), 1u);
    const std::vector<platform::Point> closed = {{1, 2}, {5, 2}, {5, 7}, {1, 2}};
    EXPECT_EQ(painter.polylines[0], closed);
}

TEST(PainterDefaults, TheRecordingPainterKeepsFillsAndTextColours) {
    platform::RecordingPainter painter;
    painter.FillPolygon({{0, 0}, {3, 0}, {3, 4}}, 0x1f4e9a);
    painter.SetTextColor(0xc00000);
    EXPECT_EQ(painter.ops, (std::vector<std::string>{"fill 1f4e9a 0 0 3 0 3 4", "textcolor c00000"}));
}

}  // namespace
