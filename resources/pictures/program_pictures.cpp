// The program's own pictures: the start-up splash, the toolbar buttons, the
// view's logo and the picture of the about box.
#include <algorithm>
#include <cmath>
#include <string>

#include "resources/pictures/picture_set.h"
#include "resources/pictures/sketch.h"

namespace zum::resources::pictures {
namespace {

constexpr const char* kTitle = "铁路ZumCAD系统";
constexpr const char* kVersion = "ZUM V5.5";
// The button face of toolbar bitmaps, shown as transparent.
constexpr unsigned kButtonFace = 0xc0c0c0;

unsigned Mix(unsigned a, unsigned b, double t) {
    unsigned out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
        out |= static_cast<unsigned>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

void Rect(Sketch& s, int left, int top, int right, int bottom, unsigned rgb) {
    s.Fill({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, rgb);
}

// A box frame of n cells in the rectangle, as light lines on a dark ground
// or dark lines on a light one.
void FrameGlyph(Sketch& s, int left, int top, int right, int bottom, int cells, int wall, unsigned concrete,
                unsigned hole) {
    Rect(s, left, top, right, bottom, concrete);
    const int inner = (right - left - wall * (cells + 1)) / cells;
    for (int i = 0; i < cells; ++i) {
        const int x = left + wall + i * (inner + wall);
        const int h = std::max(1, wall / 2);
        s.Fill({{x, top + wall + h},
                {x + h, top + wall},
                {x + inner - h, top + wall},
                {x + inner, top + wall + h},
                {x + inner, bottom - wall},
                {x, bottom - wall}},
               hole);
    }
}

void DrawSplash(Sketch& s) {
    const int w = s.Width(), h = s.Height();
    // Evening sky over the embankment.
    const int bands = 48;
    for (int i = 0; i < bands; ++i) {
        const int top = h * i / bands, bottom = std::min(h, h * (i + 1) / bands + 1);
        Rect(s, 0, top, w, bottom, Mix(0x15324f, 0x6f9cc6, static_cast<double>(i) / bands));
    }
    // The embankment and the box frame under it.
    const int ground = h * 3 / 4, rail = ground - 150;
    s.Fill({{0, rail + 40}, {170, rail}, {w - 170, rail}, {w, rail + 40}, {w, h}, {0, h}}, 0x3b4a3a);
    const int frameLeft = w / 2 - 230, frameRight = w / 2 + 230;
    FrameGlyph(s, frameLeft, rail + 8, frameRight, ground + 30, 3, 16, 0xbfc5cc, 0x26313d);
    // The road through the middle cell, with its lane marks.
    Rect(s, 0, ground + 30, w, h, 0x2c2f33);
    s.Pen(PenStyle::Dash, 3, 0xd8c36a);
    s.Line({0, ground + 62}, {w, ground + 62});
    // The track and a train crossing.
    Rect(s, 120, rail - 4, w - 120, rail, 0x9a9a9a);
    const int carTop = rail - 46;
    for (int car = 0; car < 4; ++car) {
        const int left = 180 + car * 118, right = left + 110;
        Rect(s, left, carTop, right, rail - 8, car == 0 ? 0xb3312c : 0x2f6d3f);
        for (int win = 0; win < 4; ++win) Rect(s, left + 10 + win * 25, carTop + 8, left + 28 + win * 25, carTop + 20, 0xe8eef2);
        s.Fill({{left + 12, rail - 8}, {left + 26, rail - 8}, {left + 26, rail - 2}, {left + 12, rail - 2}}, 0x111111);
        s.Fill({{right - 26, rail - 8}, {right - 12, rail - 8}, {right - 12, rail - 2}, {right - 26, rail - 2}}, 0x111111);
    }
    // The title.
    s.SetFontHeight(46);
    s.Caption({w / 2, 70}, kTitle, Anchor::Centre, 0xffffff);
    s.SetFontHeight(24);
    s.Caption({w / 2, 122}, kVersion, Anchor::Centre, 0xffffff);
    s.SetFontHeight(18);
    s.Caption({w / 2, h - 28}, "框架地道桥设计计算与绘图", Anchor::Centre, 0xe8eef2);
}

// The six toolbar buttons of 16 x 15 pixels, in the order of the toolbar.
void DrawToolbar(Sketch& s) {
    Rect(s, 0, 0, s.Width(), s.Height(), kButtonFace);
    const unsigned ink = 0x000000, paper = 0xffffff;
    // New project: a sheet with a folded corner and a small frame on it.
    {
        const int x = 0;
        s.Fill({{x + 3, 1}, {x + 10, 1}, {x + 13, 4}, {x + 13, 14}, {x + 3, 14}}, paper);
        s.Pen(PenStyle::Solid, 1, ink);
        s.Polyline({{x + 3, 1}, {x + 10, 1}, {x + 13, 4}, {x + 13, 14}, {x + 3, 14}, {x + 3, 1}});
        s.Polyline({{x + 10, 1}, {x + 10, 4}, {x + 13, 4}});
        FrameGlyph(s, x + 5, 7, x + 12, 12, 1, 1, 0x1f4e9a, paper);
    }
    // Open: a yellow folder.
    {
        const int x = 16;
        s.Fill({{x + 1, 3}, {x + 6, 3}, {x + 7, 5}, {x + 14, 5}, {x + 14, 13}, {x + 1, 13}}, 0xe0b33a);
        s.Fill({{x + 3, 7}, {x + 15, 7}, {x + 13, 13}, {x + 1, 13}}, 0xf6d56b);
        s.Pen(PenStyle::Solid, 1, 0x6b5212);
        s.Polyline({{x + 1, 13}, {x + 1, 3}, {x + 6, 3}, {x + 7, 5}, {x + 14, 5}, {x + 14, 7}});
        s.Polyline({{x + 1, 13}, {x + 3, 7}, {x + 15, 7}, {x + 13, 13}, {x + 1, 13}});
    }
    // Save: a disk.
    {
        const int x = 32;
        s.Fill({{x + 1, 1}, {x + 14, 1}, {x + 14, 14}, {x + 1, 14}}, 0x2a5a9a);
        Rect(s, x + 4, 2, x + 12, 7, paper);
        Rect(s, x + 4, 9, x + 12, 14, 0xb8c4d0);
        Rect(s, x + 9, 10, x + 11, 13, 0x2a5a9a);
    }
    // About: a round sign with an "i".
    {
        const int x = 48, cx = x + 8, cy = 7;
        std::vector<Point> circle;
        for (int k = 0; k < 16; ++k) {
            const double t = k * 3.14159265358979 / 8;
            circle.push_back({cx + static_cast<int>(std::lround(6.5 * std::cos(t))),
                              cy + static_cast<int>(std::lround(6.5 * std::sin(t)))});
        }
        s.Fill(circle, 0x1f5fbf);
        Rect(s, cx - 1, 3, cx + 1, 5, paper);
        Rect(s, cx - 1, 6, cx + 1, 12, paper);
    }
    // Context help: an arrow with a question mark.
    {
        const int x = 64;
        s.Fill({{x + 1, 1}, {x + 1, 12}, {x + 4, 9}, {x + 6, 14}, {x + 8, 13}, {x + 6, 8}, {x + 10, 8}}, ink);
        s.Pen(PenStyle::Solid, 2, 0x1f5fbf);
        s.Polyline({{x + 10, 3}, {x + 11, 1}, {x + 14, 1}, {x + 15, 3}, {x + 13, 6}, {x + 13, 8}});
        Rect(s, x + 12, 10, x + 14, 12, 0x1f5fbf);
    }
    // The last button: the box frame.
    FrameGlyph(s, 81, 3, 95, 13, 2, 2, 0x5a6a7a, kButtonFace);
}

// The view's logo: the frame beside the program's name.
void DrawLogo(Sketch& s) {
    Rect(s, 0, 0, s.Width(), s.Height(), 0xffffff);
    FrameGlyph(s, 8, 12, 64, s.Height() - 12, 2, 5, 0x5a6a7a, 0xffffff);
    s.SetFontHeight(22);
    s.Caption({74, s.Height() / 2}, "ZumCAD", Anchor::Right, 0x1f4e9a);
}

// The about box: a train over the box frame.
void DrawAbout(Sketch& s) {
    const int w = s.Width(), h = s.Height();
    for (int i = 0; i < 12; ++i)
        Rect(s, 0, h * i / 12, w, std::min(h, h * (i + 1) / 12 + 1), Mix(0x2a5a8a, 0xa8c4de, i / 12.0));
    const int rail = h / 2;
    s.Fill({{0, rail + 8}, {20, rail}, {w - 20, rail}, {w, rail + 8}, {w, h}, {0, h}}, 0x3b4a3a);
    FrameGlyph(s, 22, rail + 4, w - 22, h - 12, 2, 5, 0xbfc5cc, 0x26313d);
    Rect(s, 0, h - 12, w, h, 0x2c2f33);
    Rect(s, 14, rail - 2, w - 14, rail, 0x9a9a9a);
    Rect(s, 26, rail - 16, 62, rail - 3, 0xb3312c);
    Rect(s, 64, rail - 16, 100, rail - 3, 0x2f6d3f);
}

void Register(int id, void (*draw)(Sketch&)) {
    platform::RegisterBitmapDrawing(id, [draw](platform::Painter& painter, int width, int height) {
        Sketch s(painter, width, height);
        draw(s);
    });
}

}  // namespace

void InstallProgramPictures() {
    Register(117, DrawSplash);
    Register(128, DrawToolbar);
    Register(158, DrawLogo);
    Register(159, DrawAbout);
}

}  // namespace zum::resources::pictures
