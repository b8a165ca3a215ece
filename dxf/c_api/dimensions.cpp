// Linear dimensions drawn as plain entities on layer "Dim": an extension line with a
// 45-degree tick at both ends, the dimension line and the value as centred text.
#include "dxf_api.h"
#include "geometry.h"
#include "output_stream.h"

#include <cmath>
#include <string>

using namespace zum::dxf;

namespace {

// Where the value text sits beside the dimension line and how it is written. The
// zumwg offsets grow with the size; pexdwg has fixed offsets and a height that grows.
struct DimTextStyle {
    double along, across;  // offsets from the middle of the line, text not turned round
    double height, widthFactor;
};

[[maybe_unused]] DimTextStyle zumwgTextStyle(double size, double height, double widthFactor)
{
    return {-1.5 * size, 2.5 * size, height, widthFactor};
}

DimTextStyle dimTextStyle(double size)
{
#ifdef ZUM_DXF_DIM_TEXT_PEX
    return {-0.2, 1.2, 15.0 * size, 0.75};
#else
    return zumwgTextStyle(size, 2.0, 0.75);
#endif
}

// Lines in the frame of the dimension (x, y, direction r): u along it, v to its left.
struct DimFrame {
    double x, y, cosR, sinR;
    double worldX(double u, double v) const { return x + u * cosR - v * sinR; }
    double worldY(double u, double v) const { return y + u * sinR + v * cosR; }
    void line(double u1, double v1, double u2, double v2) const
    {
        LINE(worldX(u1, v1), worldY(u1, v1), worldX(u2, v2), worldY(u2, v2), "Dim", 0);
    }
};

// Both ends, the dimension line and the text, read from below or from the right: a
// direction between 90 and 270 degrees (either way round) turns the text by half a turn.
void drawDimension(double x, double y, double directionDeg, double length, double size, const char* text,
                   const DimTextStyle& style)
{
    const double r = directionDeg * kRadiansPerDegree;
    DimLine(x, y, 0.0, 0.0, r, size);
    DimLine(x, y, length, 0.0, r, size);
    LINE(x, y, x + length * std::cos(r), y + length * std::sin(r), "Dim", 0);

    const bool turned = DxfDimTextTurned(directionDeg);
    const double along = turned ? -style.along : style.along;
    const double across = turned ? -style.across : style.across;
    const double rotation = turned ? directionDeg + 180.0 : directionDeg;
    const DimFrame frame{x, y, std::cos(r), std::sin(r)};
    const double u = length / 2 + along;
    MyTEXT(frame.worldX(u, across), frame.worldY(u, across), style.height, rotation, style.widthFactor, text, 1,
           "Dim", 0);
}

}  // namespace

extern "C" {

void DimLine(double x, double y, double along, double across, double directionRad, double size)
{
    const DimFrame frame{x, y, std::cos(directionRad), std::sin(directionRad)};
    frame.line(along, across - 10 * size, along, across + 10 * size);
    frame.line(along - 5 * size, across - 5 * size, along + 5 * size, across + 5 * size);
}

void Dim(double x, double y, double directionDeg, double length, double value, double size)
{
    drawDimension(x, y, directionDeg, length, size, formatText("%.0lf", value).c_str(), dimTextStyle(size));
}

#ifdef ZUM_DXF_WITH_EX_DIM
void EX_Dim(double x, double y, double directionDeg, double length, double value, double size, double textScale)
{
    drawDimension(x, y, directionDeg, length, size, formatText("%.0lf", value).c_str(),
                  zumwgTextStyle(size, 3 * textScale, 0.7));
}

void EX_Dim1(double x, double y, double directionDeg, double length, const char* text, double size,
             double textScale)
{
    drawDimension(x, y, directionDeg, length, size, text, zumwgTextStyle(size, 3 * textScale, 0.9));
}
#endif

}  // extern "C"
