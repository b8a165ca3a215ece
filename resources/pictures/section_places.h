#pragma once
// Where the control sections lie on the half frame: at the default element
// rows of a frame of ten divisions in an edge span, twelve in a middle span
// and five in a wall, counted from the top slab's left end and from the
// wall's top.
#include <vector>

#include "resources/pictures/frame_shape.h"

namespace zum::resources::pictures {

FrameKind KindOfSpans(int spans);

struct SectionPlaces {
    std::vector<double> top;     // x of the top-slab sections 1, 2, ...
    std::vector<double> bottom;  // x of the bottom-slab sections
    std::vector<double> wall;    // y of the wall sections 1 to 3
};

SectionPlaces DefaultSections(const FrameShape& frame, int spans);

// The walls whose sections are numbered, in the order of the area files:
// the side wall (E, F), the middle wall next to it (G, H) from two spans
// on, and the centre wall (I, J) of four spans.
std::vector<const Wall*> NumberedWalls(const FrameShape& frame, int spans);

}  // namespace zum::resources::pictures
