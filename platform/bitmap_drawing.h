#pragma once
// Pictures of the bitmap resources, drawn with a painter. The resources
// register each bitmap's size (RegisterBitmap) and the function that draws
// its picture; a host draws the picture at that size, the headless host
// keeps only the size.
#include <functional>

#include "platform/painter.h"

namespace platform {

// Draws a picture of width x height pixels with its top-left corner at (0, 0).
using BitmapDrawing = std::function<void(Painter& painter, int width, int height)>;

void RegisterBitmapDrawing(int id, BitmapDrawing drawing);

// Draws bitmap id at its registered size; false when the bitmap has no size
// or no drawing.
bool DrawBitmap(int id, Painter& painter);

// The bitmaps that have a drawing, in increasing order.
std::vector<int> DrawnBitmapIds();

}  // namespace platform
