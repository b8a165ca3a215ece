#pragma once
// The rows of a bar schedule as a generator builds them: one row at a time,
// each added to the drawing's schedule when its rule is done. A row starts
// from the one before it: a rule sets the values it names and the others
// carry over (the schedule shows the carried dimensions, and a bar the
// design did not choose repeats the row before under its own mark).
#include <initializer_list>
#include <string>

#include "core/bar_bending.h"
#include "rebar_drawing/common/bar_schedule.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace zum::rebar_drawing {

class BarRowRecorder {
public:
    // The first row starts empty.
    explicit BarRowRecorder(CRebarDrawing& drawing) : m_drawing(drawing) {}

    // The row being built.
    BarRow row;
    // Whether a new row keeps the dimensions of the row before that its
    // rule does not set; without, a row holds only its own dimensions.
    bool carryDimensions = true;
    // Dimension k (from 1) of the row.
    double& dim(int k) { return row.dims[k - 1]; }

    // A new row: its mark and diameter, and dimensions 1, 2, ... if given
    // (the further ones carry over, or are none).
    void begin(const std::string& mark, double diameter, std::initializer_list<double> dims = {}) {
        row.mark = mark;
        row.diameter = diameter;
        if (!carryDimensions) row.dims = {};
        int k = 1;
        for (double v : dims) dim(k++) = v;
    }
    // Adds the row as it stands to the schedule.
    void add() { m_drawing.AddBarRow(row); }
    // The common close of a row: one bar's length and the count, the total
    // count x single in metres; adds the row.
    void finish(double single, double count) {
        row.length = single;
        row.count = count;
        row.total = count * single * 0.001;
        add();
    }
    // A bar with a hook at each end: two hooks (dimension 1, the bending
    // rule's BarHook) and the length between (dimension 2).
    void hooked(const std::string& mark, double diameter, double between, double count) {
        begin(mark, diameter, {core::BarHook(diameter), between});
        finish(2 * dim(1) + dim(2), count);
    }

private:
    CRebarDrawing& m_drawing;
};

}  // namespace zum::rebar_drawing
