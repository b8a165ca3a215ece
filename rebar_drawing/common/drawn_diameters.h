#pragma once
// Which of the fifteen diameters of a rebar design ("Nddd.txt") the
// reinforcement drawing of a span count draws. The design writes 0 for a
// bar the span count lacks; a 0 for a bar the drawing draws would put a bar
// "Ф0" on the sheet and drop its weight out of the quantity table.
#include <functional>

namespace zum::rebar_drawing {

// Where a diameter stands in "Nddd.txt" (line and place, from 1).
struct DiameterPlace {
    int line;
    int position;
};
extern const DiameterPlace kDiameterPlaces[15];

// Whether the drawing of spanCount spans (two unequal spans draw their
// auxiliary bars as two equal spans do) draws the diameter at index (0 to
// 14, in file order). The stirrups, distribution, haunch, corner and main
// bars are on every sheet; an auxiliary bar only when its mark is chosen
// (markPresent of its number, "G22" is 22).
bool DrawsDiameter(int spanCount, int index, const std::function<bool(int)>& markPresent);

// A diameter of 0 for a bar the drawing draws: "%s" the design file, "%d"
// its line, "%d" the place, "%s" the field.
extern const char* const kDrawnDiameterZero;

}  // namespace zum::rebar_drawing
