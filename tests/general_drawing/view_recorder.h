#pragma once
// An entry-point table that records what the general drawing writes instead
// of writing DXF, so that tests can look at the entities of one view: layers
// and texts back in UTF-8, coordinates as passed. A dimension the drawing
// draws from its parts (four lines for the ends, the dimension line, its
// continuation under the value, and the value on layer "Dim") is recorded
// as one dimension, as the writer's own are. (RecordingDxf of
// tests/support records every call of the table as it was made; this one
// keeps only the entities, as the geometry of a view.)
#include <cstddef>
#include <string>
#include <vector>

#include "core/dxf_entry_points.h"
#include "general_drawing/general_drawing.h"

struct Recorded {
    enum Kind { Polyline, Line, Text, Dimension, Hatch };
    Kind kind = Polyline;
    std::vector<zum::general_drawing::Point> points;   // vertices; a line's ends; a text's or dimension's point
    bool closed = false;
    std::string layer;
    int colour = 0;
    std::string text;
    double height = 0, rotation = 0;
    int justification = 0;
    double angle = 0, length = 0, value = 0;      // dimensions (angle also of a hatch)
    // A dimension drawn from its parts with its value beside the piece: the
    // value's point follows the start in points.
    bool beside = false;
    double spacing = 0;                           // hatches
};

class ViewRecorder {
public:
    ViewRecorder();
    ~ViewRecorder();
    ViewRecorder(const ViewRecorder&) = delete;
    ViewRecorder& operator=(const ViewRecorder&) = delete;

    // The table, writing into this recording from now on (the table's plain
    // functions record into the recording whose table was asked for last).
    const DxfEntryPoints& Table();
    void Clear() { entities.clear(); }

    std::vector<const Recorded*> Of(Recorded::Kind kind, const std::string& layer = "") const;
    std::vector<std::string> Texts(const std::string& layer = "") const;
    // Printed values of the dimensions, in order.
    std::vector<double> DimensionValues() const;

    std::vector<Recorded> entities;

private:
    DxfEntryPoints m_table;
};

// A generator on the recording table, from the dialog's defaults (centimetres)
// for a jacked one-span box 600 cm wide and 500 cm high at the given angle.
zum::general_drawing::SheetData SampleSheet(double a1 = 90);
