/*
 * Turns the default control section rows into frame coordinates, placing each section at the
 * middle of its element. The span count must match the frame passed in, because it selects the
 * rows and the walls while the positions come from the frame's own walls.
 */
#include "resources/pictures/section_places.h"

#include "core/default_control_sections.h"

namespace zum::resources::pictures {
namespace {

constexpr int kEdgeDivisions = 10, kMiddleDivisions = 12, kWallDivisions = 5;

}  // namespace

FrameKind KindOfSpans(int spans) {
    switch (spans) {
        case 1: return FrameKind::OneSpan;
        case 2: return FrameKind::TwoSpans;
        case 3: return FrameKind::ThreeSpans;
        default: return FrameKind::FourSpans;
    }
}

SectionPlaces DefaultSections(const FrameShape& f, int spans) {
    const int n = kEdgeDivisions, m = kMiddleDivisions, w = kWallDivisions;
    const DefaultSectionRows sections = DefaultControlSections(spans, n, m, w);
    // A row of the edge span lies between the first two wall axes, a row
    // of the middle span between the second and the third.
    auto place = [&](int row) {
        // A single span has no third wall, so its rows all stay in this branch. There row 0 lies
        // at 350 + 0.5 * 8700 / 10 = 785.
        if (row < n || f.walls.size() < 3) {
            const double from = f.walls[0].Centre(), to = f.walls[1].Centre();
            return from + (row + 0.5) * (to - from) / n;
        }
        const double from = f.walls[1].Centre(), to = f.walls[2].Centre();
        return from + (row - n + 0.5) * (to - from) / m;
    };
    SectionPlaces places;
    for (int row : sections.top) places.top.push_back(place(row));
    for (int row : sections.bottom) places.bottom.push_back(place(row));
    // Rows count downwards while y points up: at height 5600 row 0 gives 5040.
    for (int row : sections.wall) places.wall.push_back(f.height - (row + 0.5) * f.height / w);
    return places;
}

// The pointers lead into the frame's walls, so the frame must outlive the result.
std::vector<const Wall*> NumberedWalls(const FrameShape& f, int spans) {
    std::vector<const Wall*> walls = {&f.walls[0]};
    if (spans >= 2) walls.push_back(&f.walls[1]);
    if (spans == 4) walls.push_back(&f.walls[2]);
    return walls;
}

}  // namespace zum::resources::pictures
