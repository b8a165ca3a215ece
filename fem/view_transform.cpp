#include "fem/view_transform.h"

double g_viewScale = 30.0;
double g_viewOriginX = 0.0;
double g_viewOriginY = 0.0;
int g_viewOffsetX = 10;
int g_viewOffsetY = 10;

namespace {
// Far outside any window, yet safe to convert and to offset by a window size.
constexpr double kPixelLimit = 1.0e9;

int ToPixel(double value) {
    // The negated test also catches a NaN left by a zoom out of range.
    if (!(value > -kPixelLimit)) return static_cast<int>(-kPixelLimit);
    if (value > kPixelLimit) return static_cast<int>(kPixelLimit);
    return static_cast<int>(value);
}
}  // namespace

platform::Point WorldToScreen(double x, double y) {
    return {ToPixel((x - g_viewOriginX) * g_viewScale + g_viewOffsetX),
            ToPixel((y - g_viewOriginY) * g_viewScale + g_viewOffsetY)};
}

double ScreenToWorldX(int px) { return (px - g_viewOffsetX) / g_viewScale + g_viewOriginX; }

double ScreenToWorldY(int py) { return (py - g_viewOffsetY) / g_viewScale + g_viewOriginY; }

double ClampViewScale(double scale) { return scale > kMaxViewScale ? kMaxViewScale : scale; }
