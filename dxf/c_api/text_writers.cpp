// Single-line TEXT entities. For justified text the start point (groups 10 and 20) is
// estimated from the byte count of the text, so that a reader which does not re-justify
// still shows the text near its place; a GBK character counts as two widths.
#include "dxf_api.h"
#include "entity_records.h"
#include "geometry.h"
#include "output_stream.h"

#include <cmath>
#include <cstring>

using namespace zum::dxf;

namespace {

enum Justification { Left = 0, Centre = 1, Right = 2, Aligned = 3, Middle = 4, Fit = 5 };

void writeText(double x, double y, double heightOrX2, double rotationOrY2, double widthFactor, const char* text,
               int justification, const char* layer, int colour, const char* style)
{
    if (text == nullptr) text = "";
    const double n = static_cast<double>(std::strlen(text));

    double height, rotation, charWidth;
    double alignX = x, alignY = y;
    if (justification == Aligned || justification == Fit) {
        alignX = heightOrX2;
        alignY = rotationOrY2;
        const double dx = alignX - x, dy = alignY - y;
        rotation = toDegrees(ANGLE(dx, dy));
        // An empty text is taken as one character, so no division by zero reaches the file.
        charWidth = std::sqrt(dx * dx + dy * dy) / (n > 0.0 ? n : 1.0);
        height = charWidth / widthFactor;
    } else {
        height = heightOrX2;
        rotation = rotationOrY2;
        charWidth = heightOrX2 * widthFactor;
    }

    double startX = x, startY = y;
    switch (justification) {
    case Centre: startX = x - 0.5 * n * charWidth; break;
    case Right: startX = x - n * charWidth; break;
    case Middle:
        startX = x - 0.5 * n * charWidth;
        startY = y - 0.5 * height;
        break;
    default: break;
    }

    writeEntityHeader("TEXT", layer, colour);
    g_dxfFile.print(" 10\n%.3lf\n 20\n%.3lf\n", startX, startY);
    g_dxfFile.print(" 40\n%.3lf\n  1\n%s\n  7\n%s\n", height, text, style);
    if (rotation != 0.0) g_dxfFile.print(" 50\n%.3lf\n", rotation);
    if (widthFactor != 1.0) g_dxfFile.print(" 41\n%.3lf\n", widthFactor);
    if (justification != Left)
        g_dxfFile.print(" 72\n%5d\n 11\n%.3lf\n 21\n%.3lf\n", justification, alignX, alignY);
}

}  // namespace

extern "C" {

void MyTEXT(double x, double y, double heightOrX2, double rotationOrY2, double widthFactor, const char* text,
            int justification, const char* layer, int colour)
{
    writeText(x, y, heightOrX2, rotationOrY2, widthFactor, text, justification, layer, colour, "HZ");
}

void KTEXT(double x, double y, double heightOrX2, double rotationOrY2, double widthFactor, const char* text,
           int justification, const char* layer, int colour)
{
    writeText(x, y, heightOrX2, rotationOrY2, widthFactor, text, justification, layer, colour, "KHZ");
}

}  // extern "C"
