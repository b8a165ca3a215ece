/*
 * Replays a bitmap's drawing into a recording painter and parses the recorded operation strings
 * back into numbers, so that tests can check positions without rasterising. The font height
 * carries over between operations: a text takes the height of the latest font operation before it,
 * or 0 if there was none.
 */
#pragma once
// What a picture of a bitmap draws, recorded: its texts with their boxes
// and every point of its figures.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/bitmap_drawing.h"
#include "platform/painter.h"

namespace picture_test {

struct DrawnText {
    int x = 0, y = 0, height = 0;
    std::string text;
};

struct Drawn {
    bool drawn = false;
    std::vector<DrawnText> texts;
    std::vector<platform::Point> points;
};

inline Drawn Record(int bitmap) {
    platform::RecordingPainter painter;
    Drawn out;
    out.drawn = platform::DrawBitmap(bitmap, painter);
    int height = 0;
    for (const std::string& op : painter.ops) {
        std::istringstream in(op);
        std::string kind;
        in >> kind;
        if (kind == "font") {
            // "font <face words> <height> <width>"
            std::vector<std::string> words;
            for (std::string w; in >> w;) words.push_back(w);
            // A face name may hold spaces, so the height is counted from the end: "font Times New
            // Roman -12 0" gives 12, its sign dropped.
            if (words.size() >= 2) height = std::abs(std::atoi(words[words.size() - 2].c_str()));
        } else if (kind == "text") {
            DrawnText t;
            in >> t.x >> t.y;
            // Skips the one separating space, so that getline keeps spaces inside the text.
            in.get();
            std::getline(in, t.text);
            t.height = height;
            out.texts.push_back(t);
        } else if (kind == "line" || kind == "polyline" || kind == "rect" || kind == "ellipse" || kind == "fill") {
            // Read as a word, since it is hexadecimal and would upset the pairing of coordinates.
            if (kind == "fill") in >> kind;  // the colour
            for (platform::Point p; in >> p.x >> p.y;) out.points.push_back(p);
        }
    }
    return out;
}

inline std::vector<std::string> Texts(int bitmap) {
    std::vector<std::string> texts;
    for (const DrawnText& t : Record(bitmap).texts) texts.push_back(t.text);
    return texts;
}

}  // namespace picture_test
