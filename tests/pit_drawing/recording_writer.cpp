/*
 * Catches drawing calls in memory so that tests can query them as data. Constructing a
 * RecordingWriter puts the free functions below into the global entry table. Drawing code that
 * calls through that table then appends one RecordedEntity per supported call to a shared list, in
 * call order. The query methods read that list, so the object must be alive while the drawing code
 * runs.
 */
#include "tests/pit_drawing/recording_writer.h"

#include <cmath>

#include "pit_drawing/library_state.h"
#include "platform/text_codec.h"

namespace {

// The entries are plain functions with no object argument, so the record lives at file scope and
// is shared by every RecordingWriter; constructing a second one empties it for the first.
std::vector<RecordedEntity> g_record;

int RecordOpen(double, double, double, double, const char*) { return 1; }
void RecordClose() {}

void RecordLine(double x1, double y1, double x2, double y2, const char* layer, int colour) {
    RecordedEntity e;
    e.kind = "LINE";
    e.layer = layer;
    e.colour = colour;
    e.xs = {x1, x2};
    e.ys = {y1, y2};
    g_record.push_back(e);
}

void RecordPline(const double* xs, const double* ys, int count, int closed, double width, const char* layer, int colour) {
    RecordedEntity e;
    e.kind = "PLINE";
    e.layer = layer;
    e.colour = colour;
    // Copies the points, so the caller may reuse or free its arrays after the call.
    e.xs.assign(xs, xs + count);
    e.ys.assign(ys, ys + count);
    e.closed = closed;
    e.width = width;
    g_record.push_back(e);
}

void RecordText(double x, double y, double height, double rotation, double widthFactor, const char* text,
          int justification, const char* layer, int colour) {
    RecordedEntity e;
    e.kind = "TEXT";
    e.layer = layer;
    e.colour = colour;
    e.xs = {x};
    e.ys = {y};
    // Text arrives in GBK and is kept as UTF-8, so tests can compare it with their own literals.
    e.text = platform::GbkToUtf8(text);
    e.height = height;
    e.rotation = rotation;
    e.widthFactor = widthFactor;
    e.justification = justification;
    g_record.push_back(e);
}

void RecordCircle(double x, double y, double radius, const char* layer, int colour) {
    RecordedEntity e;
    e.kind = "CIRCLE";
    e.layer = layer;
    e.colour = colour;
    e.xs = {x};
    e.ys = {y};
    e.width = radius;
    g_record.push_back(e);
}

void RecordArc(double x, double y, double radius, double from, double to, const char* layer, int colour) {
    RecordedEntity e;
    e.kind = "ARC";
    e.layer = layer;
    e.colour = colour;
    // The first elements hold the centre; the second hold the start angle in xs and the end angle
    // in ys. The radius goes into width, as for circles.
    e.xs = {x, from};
    e.ys = {y, to};
    e.width = radius;
    g_record.push_back(e);
}

void RecordShade(double* xs, double* ys, double spacing, int count, double, double) {
    RecordedEntity e;
    e.kind = "SHADE";
    // The call carries no layer or colour, so a fixed layer name lets OnLayer find shades, and
    // colour stays 0.
    e.layer = "shade";
    e.xs.assign(xs, xs + count);
    e.ys.assign(ys, ys + count);
    e.width = spacing;
    g_record.push_back(e);
}

// Treats both pairs as endless lines: (0,0)-(1,0) and (3,1)-(3,2) give d = 1, t = 3 and the point
// (3,0), outside both segments, with result 1. Parallel lines give 0 and the point (0,0).
int RecordCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double* x,
          double* y) {
    const double d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    *x = *y = 0;
    if (std::fabs(d) < 1e-12) return 0;
    const double t = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / d;
    *x = x1 + t * (x2 - x1);
    *y = y1 + t * (y2 - y1);
    return 1;
}

void RecordTrace(double, double, double, double, double, const char*, int) {}
double RecordAngle(double dx, double dy) { return std::atan2(dy, dx); }
void RecordSolid(const double*, const double*, int, const char*, int) {}
int RecordCrossA(double, double, double, double, double, double, double*, double*) { return 0; }
void RecordDim(double, double, double, double, double, double) {}

}  // namespace

RecordingWriter::RecordingWriter() {
    g_record.clear();
    // The initialiser is positional, so its order must match the members of PexdwgEntries.
    g_dwgEntries = PexdwgEntries{RecordOpen,  RecordCircle, RecordClose, RecordLine,   RecordText,
                                 RecordPline, RecordTrace,  RecordArc,   RecordAngle,  RecordSolid,
                                 RecordCrossA, RecordCross, RecordDim,  RecordShade};
}

RecordingWriter::~RecordingWriter() { g_dwgEntries = PexdwgEntries{}; }

// Returns the live list: later drawing calls or Clear change it and may invalidate iterators,
// while OfKind and OnLayer return copies.
const std::vector<RecordedEntity>& RecordingWriter::Entities() const { return g_record; }

std::vector<RecordedEntity> RecordingWriter::OfKind(const std::string& kind) const {
    std::vector<RecordedEntity> found;
    for (const auto& e : g_record)
        if (e.kind == kind) found.push_back(e);
    return found;
}

std::vector<RecordedEntity> RecordingWriter::OnLayer(const std::string& layer) const {
    std::vector<RecordedEntity> found;
    for (const auto& e : g_record)
        if (e.layer == layer) found.push_back(e);
    return found;
}

std::vector<std::string> RecordingWriter::Texts() const {
    std::vector<std::string> texts;
    for (const auto& e : g_record)
        if (e.kind == "TEXT") texts.push_back(e.text);
    return texts;
}

void RecordingWriter::Clear() { g_record.clear(); }
