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
