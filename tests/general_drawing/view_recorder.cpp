/*
 * Stands in for a drawing library by turning each call into a stored entity. The constructor fills
 * a table with plain functions, which build a Recorded and pass it to Push. Push appends to
 * whichever recorder g_recording names, and Table() sets that pointer, so it must be called before
 * anything is drawn. The query methods then filter the stored entities in drawing order.
 */
#include "tests/general_drawing/view_recorder.h"

#include <cmath>
#include <string>

#include "general_drawing/general_drawing_data.h"
#include "platform/text_codec.h"

namespace {

ViewRecorder* g_recording = nullptr;

void Push(Recorded r) { g_recording->entities.push_back(std::move(r)); }

void RecordPline(const double* xs, const double* ys, int count, int flag, double, const char* layer, int colour) {
    Recorded r;
    r.kind = Recorded::Polyline;
    for (int i = 0; i < count; ++i) r.points.push_back({xs[i], ys[i]});
    r.closed = flag == 1;
    r.layer = platform::GbkToUtf8(layer);
    r.colour = colour;
    Push(r);
}

void RecordLine(double x1, double y1, double x2, double y2, const char* layer, int colour) {
    Recorded r;
    r.kind = Recorded::Line;
    r.points = {{x1, y1}, {x2, y2}};
    r.layer = platform::GbkToUtf8(layer);
    r.colour = colour;
    Push(r);
}

// The value of a dimension drawn from its parts closes it: the six lines
// before it on layer "Dim" become one dimension.
bool RecordDimensionFromParts(double x, double y, const char* text, const std::string& layer) {
    auto& entities = g_recording->entities;
    // The size test comes first because size() is unsigned: with fewer than six entities, the
    // subtraction below would wrap round.
    if (layer != "Dim" || entities.size() < 6) return false;
    for (size_t i = entities.size() - 6; i < entities.size(); ++i)
        if (entities[i].kind != Recorded::Line || entities[i].layer != "Dim") return false;
    // Of the six lines the fifth is the dimension line and the sixth its continuation under the
    // value, hence size() - 2.
    const Recorded line = entities[entities.size() - 2];
    const zum::general_drawing::Point a = line.points[0], b = line.points[1];
    Recorded r;
    r.kind = Recorded::Dimension;
    r.points = {a, {x, y}};
    r.angle = std::atan2(b.y - a.y, b.x - a.x) / 0.017453292519943295;
    // atan2 gives -180 to 180 degrees, so a line running straight down comes out as -90 and is
    // stored as 270. The small tolerance keeps rounding noise just below zero from becoming nearly
    // 360.
    if (r.angle < -1e-9) r.angle += 360;
    r.length = std::hypot(b.x - a.x, b.y - a.y);
    r.value = std::stod(text);
    r.layer = "Dim";
    r.beside = true;
    // The six lines go before the push, so the dimension takes their place in the order.
    entities.resize(entities.size() - 6);
    Push(r);
    return true;
}

void RecordText(double x, double y, double height, double rotation, double, const char* text, int justification,
                const char* layer, int colour) {
    if (RecordDimensionFromParts(x, y, text, platform::GbkToUtf8(layer))) return;
    Recorded r;
    r.kind = Recorded::Text;
    r.points = {{x, y}};
    r.height = height;
    r.rotation = rotation;
    r.text = platform::GbkToUtf8(text);
    r.justification = justification;
    r.layer = platform::GbkToUtf8(layer);
    r.colour = colour;
    Push(r);
}

// Stores a single point and leaves beside false; only a dimension built from parts has a second
// point.
void RecordDim(double x, double y, double angle, double length, double value, double) {
    Recorded r;
    r.kind = Recorded::Dimension;
    r.points = {{x, y}};
    r.angle = angle;
    r.length = length;
    r.value = value;
    r.layer = "Dim";
    Push(r);
}

void RecordShade(double* xs, double* ys, double spacing, int count, double angle, double) {
    Recorded r;
    r.kind = Recorded::Hatch;
    for (int i = 0; i < count; ++i) r.points.push_back({xs[i], ys[i]});
    r.spacing = spacing;
    r.angle = angle;
    r.layer = "shade";
    Push(r);
}

}  // namespace

ViewRecorder::ViewRecorder() {
    m_table.PLINE = RecordPline;
    m_table.LINE = RecordLine;
    m_table.MyTEXT = RecordText;
    m_table.Dim = RecordDim;
    m_table.shade = RecordShade;
}

ViewRecorder::~ViewRecorder() {
    // Another recorder may have taken over since, and its recording must go on.
    if (g_recording == this) g_recording = nullptr;
}

const DxfEntryPoints& ViewRecorder::Table() {
    g_recording = this;
    return m_table;
}

// An empty layer matches every layer. The pointers refer into entities, so drawing more or
// clearing invalidates them.
std::vector<const Recorded*> ViewRecorder::Of(Recorded::Kind kind, const std::string& layer) const {
    std::vector<const Recorded*> found;
    for (const Recorded& r : entities)
        if (r.kind == kind && (layer.empty() || r.layer == layer)) found.push_back(&r);
    return found;
}

std::vector<std::string> ViewRecorder::Texts(const std::string& layer) const {
    std::vector<std::string> texts;
    for (const Recorded* r : Of(Recorded::Text, layer)) texts.push_back(r->text);
    return texts;
}

std::vector<double> ViewRecorder::DimensionValues() const {
    std::vector<double> values;
    for (const Recorded* r : Of(Recorded::Dimension)) values.push_back(r->value);
    return values;
}

// Lengths are set in millimetres and scaled by 0.1, so an l1 of 6000 becomes 600.
zum::general_drawing::SheetData SampleSheet(double a1) {
    GeneralDrawingData mm = zum::general_drawing::GeneralDrawingDefaults();
    mm.a1 = a1;
    mm.n1 = 1;
    mm.l1 = 6000;
    mm.h4 = 5000;
    mm.d1 = 1200;
    mm.d2 = 500;
    mm.d3 = 600;
    mm.d4 = 600;
    return zum::general_drawing::ToCentimetres(mm, 0.1);
}
