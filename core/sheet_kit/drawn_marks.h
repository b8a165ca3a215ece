#pragma once
// What a drawing step drew, as a label drawn later keeps clear of it: its
// lines (the pieces of its polylines, an arc as its chord) and the boxes of
// its texts as they were drawn: level and upright ones as boxes, or turned. A sheet records a step's marks as it draws
// them, or by a dry run that writes nothing.
#include <vector>

#include "core/sheet_kit/text_extent.h"
#include "core/sheet_kit/turned_box.h"

namespace zum::core {

struct DrawnMarks {
    struct Segment {
        double x1, y1, x2, y2;
    };
    // A level or upright text's box, from its lower left to its upper
    // right corner.
    struct Box {
        double x0, y0, x1, y1;
    };
    std::vector<Segment> lines;
    std::vector<Box> values;
    // Texts at any angle, as drawn.
    std::vector<TurnedBox> texts = {};
};

// Whether the line l runs into the box b (touching its edge is not; a line
// that runs less than 1e-12 across or up is taken as parallel to that side).
inline bool RunsInto(const DrawnMarks::Segment& l, const DrawnMarks::Box& b) {
    return SegmentNearBox(l.x1, l.y1, l.x2, l.y2, b.x0, b.y0, b.x1, b.y1, 0, EdgeContact::kClear, 1e-12);
}

}  // namespace zum::core
