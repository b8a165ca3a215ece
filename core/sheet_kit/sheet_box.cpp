#include "core/sheet_kit/sheet_box.h"

#include <cstring>

#include "platform/format.h"

namespace zum::core {

namespace {

// The table of the box being widened and the writer's own entries.
SheetBox* g_box = nullptr;
const DxfEntryPoints* g_writer = nullptr;

void TakePoints(const double* xs, const double* ys, int count) {
    for (int i = 0; i < count; ++i) g_box->Take(xs[i], ys[i]);
}

void BoxLine(double x1, double y1, double x2, double y2, const char* layer, int colour) {
    g_box->Take(x1, y1);
    g_box->Take(x2, y2);
    g_writer->LINE(x1, y1, x2, y2, layer, colour);
}

void BoxPline(const double* xs, const double* ys, int count, int closedFlag, double width, const char* layer,
              int colour) {
    TakePoints(xs, ys, count);
    g_writer->PLINE(xs, ys, count, closedFlag, width, layer, colour);
}

void BoxText(double x, double y, double heightOrX2, double rotationOrY2, double widthFactor, const char* text,
             int justification, const char* layer, int colour) {
    g_box->TakeText(x, y, heightOrX2, rotationOrY2, widthFactor, text, justification);
    // The writer records a justified text's start where its byte count puts
    // it, along the x axis whatever the rotation: a reader that does not
    // justify again finds the text there.
    const double n = static_cast<double>(std::strlen(text)), w = heightOrX2 * widthFactor;
    if (justification == 1 || justification == 4)
        g_box->Take(x - 0.5 * n * w, justification == 4 ? y - 0.5 * heightOrX2 : y);
    else if (justification == 2)
        g_box->Take(x - n * w, y);
    g_writer->MyTEXT(x, y, heightOrX2, rotationOrY2, widthFactor, text, justification, layer, colour);
}

void BoxCircle(double x, double y, double radius, const char* layer, int colour) {
    g_box->Take(x - radius, y - radius);
    g_box->Take(x + radius, y + radius);
    g_writer->CIRCLE(x, y, radius, layer, colour);
}

void BoxArc(double x, double y, double radius, double startDeg, double endDeg, const char* layer, int colour) {
    g_box->Take(x - radius, y - radius);
    g_box->Take(x + radius, y + radius);
    g_writer->ARC(x, y, radius, startDeg, endDeg, layer, colour);
}

void BoxTrace(double x1, double y1, double x2, double y2, double width, const char* layer, int colour) {
    for (const double d : {-width / 2, width / 2}) {
        g_box->Take(x1 + d, y1 + d);
        g_box->Take(x2 + d, y2 + d);
    }
    g_writer->TRACE(x1, y1, x2, y2, width, layer, colour);
}

void BoxSolid(const double* xs, const double* ys, int count, const char* layer, int colour) {
    TakePoints(xs, ys, count);
    g_writer->SOLID(xs, ys, count, layer, colour);
}

void BoxShade(double* xs, double* ys, double spacing, int count, double angleDeg, double borderWidth) {
    TakePoints(xs, ys, count);
    g_writer->shade(xs, ys, spacing, count, angleDeg, borderWidth);
}

// The writer's dimension: an extension line 10 sizes to each side of the
// line at both ends, and the value, 2 high at width factor 0.75, centred
// 1.5 sizes before the middle of the line and 2.5 sizes beside it (the
// other way round on a line the value is turned on).
void BoxDim(double x, double y, double directionDeg, double length, double value, double size) {
    const double r = directionDeg * kRadPerDegree, c = std::cos(r), sn = std::sin(r);
    for (const double u : {0.0, length})
        for (const double v : {-10 * size, 10 * size}) g_box->Take(x + u * c - v * sn, y + u * sn + v * c);
    const bool turned = DxfDimTextTurned(directionDeg);
    const double along = length / 2 + (turned ? 1.5 : -1.5) * size, across = (turned ? -2.5 : 2.5) * size;
    g_box->TakeText(x + along * c - across * sn, y + along * sn + across * c, 2.0,
                    turned ? directionDeg + 180.0 : directionDeg, 0.75, platform::StrFormat("%.0lf", value).c_str(),
                    1);
    g_writer->Dim(x, y, directionDeg, length, value, size);
}

}  // namespace

SheetBoxTable::SheetBoxTable(const DxfEntryPoints& writer, SheetBox& box)
    : m_table(writer), m_outerWriter(g_writer), m_outerBox(g_box) {
    g_writer = &writer;
    g_box = &box;
    // Only the entries the writer has are put in place: an empty one stays
    // empty, as the sheet's binding left it.
    if (writer.LINE) m_table.LINE = BoxLine;
    if (writer.PLINE) m_table.PLINE = BoxPline;
    if (writer.MyTEXT) m_table.MyTEXT = BoxText;
    if (writer.CIRCLE) m_table.CIRCLE = BoxCircle;
    if (writer.ARC) m_table.ARC = BoxArc;
    if (writer.TRACE) m_table.TRACE = BoxTrace;
    if (writer.SOLID) m_table.SOLID = BoxSolid;
    if (writer.shade) m_table.shade = BoxShade;
    if (writer.Dim) m_table.Dim = BoxDim;
}

SheetBoxTable::~SheetBoxTable() {
    g_writer = m_outerWriter;
    g_box = m_outerBox;
}

}  // namespace zum::core
