#pragma once
// The one transform from model coordinates (metres) to view pixels, shared by
// the view, which fits, zooms and pans, and by the mesh drawing, which places
// every element with it. Model y and pixel y grow in the same direction.
#include "platform/painter.h"

// Pixels per model unit.
extern double g_viewScale;
// Model point shown at the offset pixel.
extern double g_viewOriginX;
extern double g_viewOriginY;
// Pixel position of the origin point.
extern int g_viewOffsetX;
extern int g_viewOffsetY;

// Largest scale the view takes: a metre of 1e6 pixels keeps a frame of some
// hundred metres well inside the range of pixel coordinates.
constexpr double kMaxViewScale = 1.0e6;

// Pixel of a model point, truncated toward zero. A point that would lie
// beyond the range of pixel coordinates is drawn at the edge of that range.
platform::Point WorldToScreen(double x, double y);
double ScreenToWorldX(int px);
double ScreenToWorldY(int py);

// The scale limited to kMaxViewScale; every zoom of the view goes through it.
double ClampViewScale(double scale);
