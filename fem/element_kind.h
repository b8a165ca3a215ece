#pragma once
// The kind of a shell element of the frame. The stage-1 tables carry it as
// the integer part of the element's packed attribute ("DS9", "dgaoa01");
// a damaged table may hold another number, so a reader checks the range
// before it trusts one.

enum ElementKind : int {
    kTopSlabElement = 1,
    kBottomSlabElement = 2,
    kWallElement = 3,          // stands in the x-z plane; slabs lie in x-y
};

// True for the numbers 1 to 3 that name a kind.
inline bool IsElementKind(int number) { return number >= kTopSlabElement && number <= kWallElement; }
inline bool IsSlabElement(int kind) { return kind == kTopSlabElement || kind == kBottomSlabElement; }
