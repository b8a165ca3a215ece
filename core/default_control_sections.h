#pragma once
// The control sections a frame gets when none are stored: the strips
// (0-based element rows along the slabs, up a wall) whose forces the
// section design takes. The analysis uses them, and the sketch of the
// control-section sheet shows where they lie.

#include <cstddef>
#include <vector>

struct DefaultSectionRows {
    std::vector<int> top;
    std::vector<int> bottom;
    std::vector<int> wall;
};

// spans: 1 to 4; edgeDivisions, middleDivisions: elements along an edge
// span and along a middle span; wallDivisions: elements up a wall. Any
// other span count gives no slab sections.
DefaultSectionRows DefaultControlSections(int spans, int edgeDivisions, int middleDivisions, int wallDivisions);

// The control sections of a frame of two spans lie in the left span and
// serve the right one as its mirror image. Two unequal spans are no mirror
// images: the right span's own strips of largest sagging moment, top and
// bottom slab, are designed besides them (strips of the slab, 0-based,
// each span having edgeDivisions strips) and counted with the left span's
// mid-span sections, top section 4 and bottom section 3.
struct RightSpanRows {
    int top;
    int bottom;
};
RightSpanRows RightSpanSaggingRows(int edgeDivisions);
