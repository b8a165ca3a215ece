// The sketches of the control sections for one to four spans, shared by the
// control-section sheet and the steel-area sheet: the half frame with every
// section drawn as a cut across its member, numbered at both ends ("3" and
// "3" read "3-3"), and the letters of the faces (A upper and B lower face of
// the top slab, C and D of the bottom slab, E and F of the side wall, G and
// H of the middle wall, I and J of the centre wall).
#include <algorithm>
#include <string>
#include <vector>

#include "resources/pictures/picture_set.h"
#include "resources/pictures/section_places.h"

namespace zum::resources::pictures {
namespace {

// A cut mark with its number at the face point, pointing away (dx, dy);
// a number that would touch another moves further out.
void CutMark(Sketch& s, Point face, int dx, int dy, int number) {
    s.Pen(PenStyle::Solid, 2, kInk);
    s.Line({face.x + 2 * dx, face.y + 2 * dy}, {face.x + 8 * dx, face.y + 8 * dy});
    const std::string text = std::to_string(number);
    const Anchor anchor = dy < 0 ? Anchor::Above : dy > 0 ? Anchor::Below : dx < 0 ? Anchor::Left : Anchor::Right;
    // Nearest first: out from the mark, then beside it (for slab cuts that
    // stand close together), then further out.
    const int width = TextWidth(text, s.FontHeight());
    const int step = dy != 0 ? TextHeight(s.FontHeight()) : width + 2;
    std::vector<Point> places;
    const int lift = TextHeight(s.FontHeight()) / 2 + 1;
    for (int tier = 0; tier < 4; ++tier) {
        const int reach = 9 + tier * step;
        const Point at{face.x + reach * dx, face.y + reach * dy};
        places.push_back(at);
        if (dy != 0) {
            // Beside the mark, first close, then a whole number's width away
            // (the cuts of a narrow cell stand close together).
            for (int side : {width / 2 + 2, width + 4}) {
                places.push_back({at.x + side, at.y});
                places.push_back({at.x - side, at.y});
            }
        }
        // A wall's cut near a slab (the corners of a narrow cell) may also
        // take its number a little above or below the mark.
        if (dx != 0 && tier <= 1) {
            places.push_back({at.x, at.y + lift});
            places.push_back({at.x, at.y - lift});
        }
    }
    for (const Point& at : places) {
        if (s.Free(s.TextBox(at, text, anchor))) {
            if (at.x != face.x + 9 * dx || at.y != face.y + 9 * dy) {
                s.Pen(PenStyle::Solid, 1, kInk);
                s.Line({face.x + 8 * dx, face.y + 8 * dy}, at);
            }
            s.Text(at, text, anchor);
            return;
        }
    }
    s.Text(places.front(), text, anchor);
}

// A face letter near a point, at the first free place of those tried.
void FaceLetter(Sketch& s, const std::vector<Point>& places, Anchor anchor, const char* letter) {
    for (const Point& at : places) {
        if (s.Free(s.TextBox(at, letter, anchor))) {
            s.Text(at, letter, anchor, kDimension);
            return;
        }
    }
    s.Text(places.front(), letter, anchor, kDimension);
}

void DrawSectionSketch(Sketch& s, int spans) {
    const FrameShape f = MakeFrame(KindOfSpans(spans));
    const SectionPlaces places = DefaultSections(f, spans);
    const double width = f.cut - f.walls.front().left;
    const int marginX = 26, marginTop = 34, marginBottom = 34;
    // The frame drawn flatter than it is, so that the sections stand apart,
    // but not beyond twice as wide.
    const double scaleY = (s.Height() - marginTop - marginBottom) / f.height;
    const double scaleX = std::min((s.Width() - 2 * marginX) / width, 2 * scaleY);
    const int frameWidth = static_cast<int>(width * scaleX);
    s.SetFontHeight(11);
    s.SetView(scaleX, scaleY, (s.Width() - frameWidth) / 2, marginTop + f.height * scaleY);
    DrawFrame(s, f);

    // The walls first: the slab numbers near them then move aside.
    const char* const letters[][2] = {{"E", "F"}, {"G", "H"}, {"I", "J"}};
    const std::vector<const Wall*> walls = NumberedWalls(f, spans);
    std::vector<std::pair<std::vector<Point>, std::vector<Point>>> wallLetters;
    for (size_t k = 0; k < walls.size(); ++k) {
        const Wall& w = *walls[k];
        for (size_t i = 0; i < places.wall.size(); ++i) {
            CutMark(s, s.P(w.left, places.wall[i]), -1, 0, static_cast<int>(i + 1));
            CutMark(s, s.P(w.right, places.wall[i]), 1, 0, static_cast<int>(i + 1));
        }
        // The letters beside the wall's faces, above its cuts or further down.
        std::vector<Point> left, right;
        for (int y = s.Y(places.wall.front()) - 14; y <= s.Y(places.wall.back()) + 14; y += 7) {
            left.push_back({s.X(w.left) - 4, y});
            right.push_back({s.X(w.right) + 4, y});
        }
        wallLetters.push_back({left, right});
    }

    // Top slab: cuts above the slab and under it, in the cell below.
    for (size_t i = 0; i < places.top.size(); ++i) {
        const double x = places.top[i];
        const Cell* c = f.CellAt(x);
        CutMark(s, s.P(x, f.height), 0, -1, static_cast<int>(i + 1));
        CutMark(s, s.P(x, c ? c->top : f.height), 0, 1, static_cast<int>(i + 1));
    }
    for (size_t i = 0; i < places.bottom.size(); ++i) {
        const double x = places.bottom[i];
        const Cell* c = f.CellAt(x);
        CutMark(s, s.P(x, c ? c->bottom : 0), 0, -1, static_cast<int>(i + 1));
        CutMark(s, s.P(x, 0), 0, 1, static_cast<int>(i + 1));
    }
    // The letters last, where the numbers left room.
    for (size_t k = 0; k < wallLetters.size(); ++k) {
        FaceLetter(s, wallLetters[k].first, Anchor::Left, letters[k][0]);
        FaceLetter(s, wallLetters[k].second, Anchor::Right, letters[k][1]);
    }

    // The slab faces, near the right end of the drawn frame.
    const int xr = s.X(f.Right()) - 6;
    const Cell* last = f.CellAt(f.axis >= 0 && f.CellAt(f.axis) ? f.axis : places.top.back());
    const double top = last ? last->top : f.height, bottom = last ? last->bottom : 0;
    auto along = [&](int y) {
        std::vector<Point> at;
        for (int dx = 0; dx < 120; dx += 8) at.push_back({xr - dx, y});
        return at;
    };
    FaceLetter(s, along(s.Y(f.height) - 3), Anchor::Above, "A");
    FaceLetter(s, along(s.Y(top) + 3), Anchor::Below, "B");
    FaceLetter(s, along(s.Y(bottom) - 3), Anchor::Above, "C");
    FaceLetter(s, along(s.Y(0) + 3), Anchor::Below, "D");
}

}  // namespace

void InstallSectionSketches() {
    // 136 one span, 135 two, 137 three, 153 four.
    const int bitmaps[] = {136, 135, 137, 153};
    for (int spans = 1; spans <= 4; ++spans) {
        platform::RegisterBitmapDrawing(bitmaps[spans - 1], [spans](platform::Painter& painter, int width, int height) {
            Sketch s(painter, width, height);
            s.Background(kPaper);
            DrawSectionSketch(s, spans);
        });
    }
}

}  // namespace zum::resources::pictures
