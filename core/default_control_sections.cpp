#include "core/default_control_sections.h"

namespace {

// The strip of an edge span's largest sagging moment, counted from the
// span's outer end, for a span of k strips. The outer end (a side wall)
// holds the slab less than the middle wall does, so the top slab's field
// moment peaks nearer the side wall: about a third of the span in from it
// in a two-span frame, two fifths where a middle span follows. The bottom
// slab, bedded on the soil, peaks nearer the middle of the span.
int TopEdgeSagging(int spans, int k) { return spans == 2 ? (2 * k + 1) / 6 : 2 * k / 5; }
int BottomEdgeSagging(int k) { return (9 * (k - 1) + 10) / 20; }

}  // namespace

DefaultSectionRows DefaultControlSections(int spans, int edgeDivisions, int middleDivisions, int wallDivisions) {
    const int n = edgeDivisions;
    const int m = middleDivisions;
    const int w = wallDivisions;
    // The middle strip of a span of k strips: with an odd k the one strip
    // on the span's centre line, with an even k the left of the two beside
    // it (their moments are equal by symmetry).
    const int middle = (n - 1) / 2;
    const int middleSpanMiddle = n + (m - 1) / 2;
    const int top = TopEdgeSagging(spans, n);
    const int bottom = BottomEdgeSagging(n);
    // The second span of four is held harder by the middle wall than by the
    // central one: its field moment peaks right of its centre, on strip
    // n + m / 2 of the bottom slab and at most one strip beside it on the
    // top slab.
    const int second = n + m / 2;
    DefaultSectionRows s;
    switch (spans) {
    case 1:
        s.top = {1, 2, middle - 1, middle};
        s.bottom = {1, 2, middle};
        break;
    case 2:
        s.top = {1, 2, top - 1, top, top + 1, n - 3, n - 2};
        s.bottom = {1, 2, bottom, n - 3, n - 2};
        break;
    case 3:
        s.top = {1, 2, top, n - 3, n - 2, n + 1, n + 2, middleSpanMiddle - 2, middleSpanMiddle};
        s.bottom = {1, bottom, n - 2, n + 1, n + 2, middleSpanMiddle};
        break;
    case 4:
        s.top = {1, 2, top, n - 3, n - 2, n + 1, n + 2, second - 1, second, second + 1, m + n - 3, m + n - 2};
        s.bottom = {1, bottom, n - 2, n + 1, n + 2, second, second + 1, m + n - 2};
        break;
    default:
        break;
    }
    s.wall = {1, w / 2, w - 2};
    // A coarse mesh can give one strip twice; the later section then moves
    // on to the next strip, so that every section designs a strip of its own.
    for (std::vector<int>* sections : {&s.top, &s.bottom, &s.wall})
        for (std::size_t i = 1; i < sections->size(); ++i)
            if ((*sections)[i] <= (*sections)[i - 1]) (*sections)[i] = (*sections)[i - 1] + 1;
    return s;
}
