// The pictures as the window host paints them: no pixel outside the bitmap's
// size, every text narrower than the room the sketches keep for it, and the
// toolbar's buttons cut from its bitmap.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "platform/bitmap_drawing.h"
#include "platform/dialog_template.h"
#include "platform/qt/pictures.h"
#include "resources/pictures/sketch.h"
#include "resources/resources.h"
#include "tests/pictures/picture_text.h"

namespace {

class QtPictures : public ::testing::Test {
protected:
    void SetUp() override {
        zum::resources::InstallResources();
        // Fonts and pixmaps need a running application object, and a process may hold just one, so
        // the first test makes it and later ones reuse it. QApplication keeps references to argc
        // and argv, which is why they are static too.
        if (!QApplication::instance()) {
            static int argc = 1;
            static char name[] = "qt_picture_tests";
            static char* argv[] = {name, nullptr};
            static QApplication app(argc, argv);
        }
    }
};

TEST_F(QtPictures, NoPixelFallsOutsideTheBitmap) {
    // The image is larger than the bitmap by this much on each side, so that a stroke crossing the
    // edge lands on transparent pixels and is counted instead of being clipped away.
    const int margin = 20;
    for (int bitmap : platform::DrawnBitmapIds()) {
        SCOPED_TRACE(bitmap);
        int width = 0, height = 0;
        ASSERT_TRUE(platform::FindBitmap(bitmap, width, height));
        QImage image(width + 2 * margin, height + 2 * margin, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The painter's scope ends before the pixels are read, so that painting is finished by
            // then.
            QPainter p(&image);
            p.translate(margin, margin);
            ASSERT_TRUE(platform::qtui::PaintBitmap(p, bitmap));
        }
        int outside = 0, inside = 0;
        QRect spill;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool in = x >= margin && x < margin + width && y >= margin && y < margin + height;
                if (qAlpha(image.pixel(x, y)) == 0) continue;
                (in ? inside : outside)++;
                // Grows to enclose the stray pixels, in bitmap coordinates: image pixel (19, 20)
                // is reported as (-1, 0).
                if (!in) spill |= QRect(x - margin, y - margin, 1, 1);
            }
        }
        EXPECT_EQ(outside, 0) << "from (" << spill.left() << ", " << spill.top() << ") to (" << spill.right() << ", "
                              << spill.bottom() << ")";
        // More than half of the area must be painted, or an almost blank picture would pass the
        // check above.
        EXPECT_GT(inside, width * height / 2);
    }
}

TEST_F(QtPictures, TextsFitTheRoomKeptForThem) {
    for (int bitmap : platform::DrawnBitmapIds()) {
        SCOPED_TRACE(bitmap);
        for (const picture_test::DrawnText& t : picture_test::Record(bitmap).texts) {
            SCOPED_TRACE(t.text);
            QFont font;
            font.setFamilies({QString::fromUtf8(zum::resources::pictures::kLabelFace), QStringLiteral("WenQuanYi Micro Hei")});
            // Set in pixels, not points, so that the metrics share the unit of the sketches
            // whatever the screen's resolution.
            font.setPixelSize(t.height);
            const QFontMetrics metrics(font);
            const int room = zum::resources::pictures::TextWidth(t.text, t.height);
            // The text starts a twelfth into its room, so the advance has to fit in what is left:
            // a room of 60 leaves 55.
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(t.text)) + room / 12, room);
            EXPECT_LE(metrics.height(), zum::resources::pictures::TextHeight(t.height));
        }
    }
}

TEST_F(QtPictures, ToolbarButtonsComeFromTheToolbarBitmap) {
    for (int i = 0; i < 6; ++i) {
        const QPixmap button = platform::qtui::ToolbarButtonPicture(128, i, 16, 15);
        ASSERT_FALSE(button.isNull()) << i;
        EXPECT_EQ(button.size(), QSize(16, 15));
        // Part of it is the button face, shown through.
        const QImage image = button.toImage();
        int clear = 0;
        // Each comparison adds 1 for a fully transparent pixel and 0 for any other.
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x) clear += qAlpha(image.pixel(x, y)) == 0;
        EXPECT_GT(clear, 0) << i;
        // Together the two bounds reject a button that is a solid block and one with nothing drawn
        // on it.
        EXPECT_LT(clear, 16 * 15) << i;
    }
    // Indices run from 0 to 5, so 6 is the first past the last button and must give a null pixmap.
    EXPECT_TRUE(platform::qtui::ToolbarButtonPicture(128, 6, 16, 15).isNull());
    // A bitmap without a drawing has no buttons.
    EXPECT_TRUE(platform::qtui::ToolbarButtonPicture(99999, 0, 16, 15).isNull());
}

}  // namespace
