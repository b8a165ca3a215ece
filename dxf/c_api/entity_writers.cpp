// Entity writers shared by all three builds: each call writes its records at once.
#include "dxf_api.h"
#include "entity_records.h"
#include "geometry.h"
#include "output_stream.h"

#include <cmath>
#include <utility>

namespace zum::dxf {

void writeEntityHeader(const char* entity, const char* layer, int colour)
{
    if (colour != 0)
        g_dxfFile.print("  0\n%s\n  8\n%s\n 62\n%d\n", entity, layer, colour);
    else
        g_dxfFile.print("  0\n%s\n  8\n%s\n", entity, layer);
}

void writePolylineHeader(const char* layer, int colour, const PolylineStyle& style)
{
    writeEntityHeader("POLYLINE", layer, colour);
    if (style.withLinetypeScale) g_dxfFile.print(" 48\n%.1lf\n", style.linetypeScale);
    g_dxfFile.write(" 66\n    1\n");
}

void writePolyline(const double* xs, const double* ys, const double* bulges, int count, int flag, double width,
                   const char* layer, int colour, const PolylineStyle& style)
{
    writePolylineHeader(layer, colour, style);
    const bool writeFlag = style.flagRule == PolylineFlagRule::ClosedOnly ? flag == 1 : flag != 0;
    if (writeFlag) g_dxfFile.print(" 70\n%5d\n", flag);
    if (width != 0.0) g_dxfFile.print(" 40\n%.3lf\n 41\n%.3lf\n", width, width);
    for (int i = 0; i < count; ++i) {
        g_dxfFile.print("  0\nVERTEX\n  8\n%s\n", layer);
        if (bulges != nullptr)
            g_dxfFile.print(" 10\n%.3lf\n 20\n%.3lf\n 42\n%.3lf\n", xs[i], ys[i], bulges[i]);
        else
            g_dxfFile.print(" 10\n%.3lf\n 20\n%.3lf\n", xs[i], ys[i]);
    }
    g_dxfFile.print("  0\nSEQEND\n  8\n%s\n", layer);
}

}  // namespace zum::dxf

using namespace zum::dxf;

namespace {

// zumDwg passes any non-zero PLINE flag through; zumwg and pexdwg close on exactly 1.
#ifdef ZUM_DXF_PLINE_ANY_FLAG
constexpr PolylineFlagRule kPlineFlagRule = PolylineFlagRule::AnyNonZero;
#else
constexpr PolylineFlagRule kPlineFlagRule = PolylineFlagRule::ClosedOnly;
#endif

// One closed POLYLINE header with its colour always written, as MyELLIPSE and CIRW have it.
void writeClosedPolylineHeader(const char* layer, int colour)
{
    g_dxfFile.print("%3d\n%s\n%3d\n%s\n%3d\n%d\n%3d\n%5d\n", 0, "POLYLINE", 8, layer, 62, colour, 66, 1);
    g_dxfFile.print("%3d\n%5d\n", 70, 1);
}

void writeVertexStart(const char* layer)
{
    g_dxfFile.print("%3d\n%s\n%3d\n%s\n", 0, "VERTEX", 8, layer);
}

void writeSeqend(const char* layer)
{
    g_dxfFile.print("%3d\n%s\n%3d\n%s\n", 0, "SEQEND", 8, layer);
}

}  // namespace

extern "C" {

void LINE(double x1, double y1, double x2, double y2, const char* layer, int colour)
{
    writeEntityHeader("LINE", layer, colour);
    g_dxfFile.print(" 10\n%.3lf\n 20\n%.3lf\n 11\n%.3lf\n 21\n%.3lf\n", x1, y1, x2, y2);
}

void LINEsc(double x1, double y1, double x2, double y2, double linetypeScale, const char* layer, int colour)
{
    writeEntityHeader("LINE", layer, colour);
    g_dxfFile.print(" 48\n%3.1lf\n", linetypeScale);
    g_dxfFile.print(" 10\n%.3lf\n 20\n%.3lf\n 11\n%.3lf\n 21\n%.3lf\n", x1, y1, x2, y2);
}

void MyPOINT(double x, double y, const char* layer, int colour)
{
    writeEntityHeader("POINT", layer, colour);
    g_dxfFile.print(" 10\n%.3lf\n 20\n%.3lf\n", x, y);
}

void CIRCLE(double x, double y, double radius, const char* layer, int colour)
{
    g_dxfFile.print("%3d\n%s\n%3d\n%s\n%3d\n%d\n", 0, "CIRCLE", 8, layer, 62, colour);
    g_dxfFile.print("%3d\n%.3lf\n%3d\n%.3lf\n%3d\n%.3lf\n", 10, x, 20, y, 40, radius);
}

void ARC(double x, double y, double radius, double startDeg, double endDeg, const char* layer, int colour)
{
    g_dxfFile.print("%3d\n%s\n%3d\n%s\n%3d\n%d\n", 0, "ARC", 8, layer, 62, colour);
    g_dxfFile.print("%3d\n%.3lf\n%3d\n%.3lf\n%3d\n%.3lf\n%3d\n%.3lf\n%3d\n%.3lf\n", 10, x, 20, y, 40, radius, 50,
                    startDeg, 51, endDeg);
}

// The arc always runs counter-clockwise, from the direction of the third point to that of
// the first; for three points on the arc a left turn at p2 exchanges p1 and p3 first.
void ARC3(double x1, double y1, double x2, double y2, double x3, double y3, int mode, const char* layer,
          int colour)
{
    double cx = x2, cy = y2;
    if (mode != 0) {
        const double d1 = toDegrees(ANGLE(x2 - x1, y2 - y1));
        const double d2 = toDegrees(ANGLE(x3 - x2, y3 - y2));
        if (d1 == d2) {  // collinear: the chord and a marker circle on the middle point
            LINE(x1, y1, x3, y3, layer, colour);
            CIRCLE(x2, y2, 1.0, layer, colour);
            return;
        }
        double turn = d2 - d1;
        if (turn > 180.0)
            turn -= 360.0;
        else if (turn < -180.0)
            turn += 360.0;
        if (turn > 0.0) {
            std::swap(x1, x3);
            std::swap(y1, y3);
        }
        ArcCenterFrom3Points(x1, y1, x2, y2, x3, y3, &cx, &cy);
    }
    const double radius = std::sqrt((x1 - cx) * (x1 - cx) + (y1 - cy) * (y1 - cy));
    ARC(cx, cy, radius, toDegrees(ANGLE(x3 - cx, y3 - cy)), toDegrees(ANGLE(x1 - cx, y1 - cy)), layer, colour);
}

// Corners 10 and 11 lie half the width to the right of p1p2, 12 and 13 to the left.
void TRACE(double x1, double y1, double x2, double y2, double width, const char* layer, int colour)
{
    const double a = ANGLE(x2 - x1, y2 - y1);
    const double h = width * 0.5;
    const double rx = h * std::cos(a - kUp), ry = h * std::sin(a - kUp);
    const double lx = h * std::cos(a + kUp), ly = h * std::sin(a + kUp);
    writeEntityHeader("TRACE", layer, colour);
    g_dxfFile.print(" 10\n%.3lf\n 20\n%.3lf\n 11\n%.3lf\n 21\n%.3lf\n", x1 + rx, y1 + ry, x2 + rx, y2 + ry);
    g_dxfFile.print(" 12\n%.3lf\n 22\n%.3lf\n 13\n%.3lf\n 23\n%.3lf\n", x1 + lx, y1 + ly, x2 + lx, y2 + ly);
}

// A fan of triangles (p0, p[k-1], p[k]); corner 3 repeats corner 1.
void SOLID(const double* xs, const double* ys, int count, const char* layer, int colour)
{
    for (int k = 2; k < count; ++k) {
        writeEntityHeader("SOLID", layer, colour);
        g_dxfFile.print("10\n%.3lf\n20\n%.3lf\n11\n%.3lf\n21\n%.3lf\n", xs[0], ys[0], xs[k - 1], ys[k - 1]);
        g_dxfFile.print("12\n%.3lf\n22\n%.3lf\n13\n%.3lf\n23\n%.3lf\n", xs[0], ys[0], xs[k], ys[k]);
    }
}

void PLINE(const double* xs, const double* ys, int count, int closedFlag, double width, const char* layer,
           int colour)
{
    writePolyline(xs, ys, nullptr, count, closedFlag, width, layer, colour, {kPlineFlagRule, false, 0.0});
}

void PLINEsc(const double* xs, const double* ys, int count, int closedFlag, double width, const char* layer,
             int colour, double linetypeScale)
{
    writePolyline(xs, ys, nullptr, count, closedFlag, width, layer, colour,
                  {PolylineFlagRule::ClosedOnly, true, linetypeScale});
}

#ifdef ZUM_DXF_WITH_PLINER
// The header alone: the caller writes the vertices and SEQEND itself.
void PLINER(const double*, const double*, const double*, int, int, double, const char* layer, int colour)
{
    writePolylineHeader(layer, colour, {PolylineFlagRule::ClosedOnly, false, 0.0});
}
#endif

// 36 vertices, every 10 degrees from 0 to 350; closed by its flag.
void MyELLIPSE(double cx, double cy, double rx, double ry, const char* layer, int colour)
{
    writeClosedPolylineHeader(layer, colour);
    for (int k = 0; k < 36; ++k) {
        const double t = (10 * k) * kRadiansPerDegree;
        writeVertexStart(layer);
        g_dxfFile.print("%3d\n%.3lf\n%3d\n%.3lf\n", 10, cx + rx * std::cos(t), 20, cy + ry * std::sin(t));
    }
    writeSeqend(layer);
}

// Two half-circle segments (bulge 1) of width outer - inner draw the ring; with no inner
// radius left they draw a filled disc.
void CIRW(double x, double y, double innerRadius, double outerRadius, const char* layer, int colour)
{
    if (outerRadius <= innerRadius) innerRadius = 0.0;
    const double w = outerRadius - innerRadius;
    writeClosedPolylineHeader(layer, colour);
    g_dxfFile.print("%3d\n%.3lf\n%3d\n%.3lf\n", 40, w, 41, w);

    writeVertexStart(layer);
    g_dxfFile.print("%3d\n%.3lf\n%3d\n%.3lf\n", 10, x + innerRadius + w / 2, 20, y);
    g_dxfFile.print("%3d\n%.3lf\n", 42, 1.0);
    g_dxfFile.print("%3d\n%.3lf\n%3d\n%.3lf\n", 40, w, 41, w);

    writeVertexStart(layer);
    g_dxfFile.print("%3d\n%.3lf\n%3d\n%.3lf\n", 10, x - innerRadius - w / 2, 20, y);
    g_dxfFile.print("%3d\n%.3lf\n", 42, 1.0);
    writeSeqend(layer);
}

// Scales of 1 and a rotation of 0 are left out.
void INSERT(double x, double y, double xScale, double yScale, double rotationDeg, const char* block,
            const char* layer)
{
    g_dxfFile.print("%3d\n%s\n%3d\n%s\n", 0, "INSERT", 8, layer);
    g_dxfFile.print("%3d\n%s\n%3d\n%.3lf\n%3d\n%.3lf\n", 2, block, 10, x, 20, y);
    if (xScale != 1.0) g_dxfFile.print("%3d\n%.3lf\n", 41, xScale);
    if (yScale != 1.0) g_dxfFile.print("%3d\n%.3lf\n", 42, yScale);
    if (rotationDeg != 0.0) g_dxfFile.print("%3d\n%.3lf\n", 50, rotationDeg);
}

void WriteStringtoDxf(const char* text)
{
    if (text != nullptr) g_dxfFile.write(text);
}

}  // extern "C"
