#include "core/default_control_sections.h"

DefaultSectionRows DefaultControlSections(int spans, int edgeDivisions, int middleDivisions, int wallDivisions) {
    const int n = edgeDivisions;
    const int m = middleDivisions;
    const int w = wallDivisions;
    // The middle strip of a span of k strips: with an odd k the one strip
    // on the span's centre line, with an even k the left of the two beside
    // it (their moments are equal by symmetry).
    const int middle = (n - 1) / 2;
    const int middleSpanMiddle = n + (m - 1) / 2;
    DefaultSectionRows s;
    switch (spans) {
    case 1:
        s.top = {1, 2, middle - 1, middle};
        s.bottom = {1, 2, middle};
        break;
    case 2:
        s.top = {1, 2, n / 2 - 2, n / 2 - 1, n / 2, n - 3, n - 2};
        s.bottom = {1, 2, n / 2 - 1, n - 3, n - 2};
        break;
    case 3:
        s.top = {1, 2, n / 2 - 1, n - 3, n - 2, n + 1, n + 2, middleSpanMiddle - 2, middleSpanMiddle};
        s.bottom = {1, n / 2 - 1, n - 2, n + 1, n + 2, middleSpanMiddle};
        break;
    case 4:
        s.top = {1, 2, n / 2 - 1, n - 3, n - 2, n + 1, n + 2, m / 2 + n - 2, m / 2 + n - 1,
                 m / 2 + n + 1, m + n - 3, m + n - 2};
        s.bottom = {1, n / 2 - 1, n - 2, n + 1, n + 2, m / 2 + n - 1, m / 2 + n + 1, m + n - 2};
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
