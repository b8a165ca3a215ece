#pragma once
// The labels of the face plans on the three-span longitudinal-bar layout
// sheet. Each plan block comes in two mirror drawings: the skew below 90
// degrees and above it. Labels are given for the first; on the mirror
// drawing a label moves to the mirrored place, so that it ends where its
// text began (the plans are 288 paper units wide).
#include <string>
#include <vector>

class CRebarDrawing;

struct SketchLabel {
    double x = 0, y = 0;   // paper units from the plan's anchor (m_anchorX, m_anchorY)
    std::string text;
    double angle = 0;
    double height = 2.5;   // paper units
    bool fixedPlace = false;   // placed by the caller for both drawings
};

// Writes the labels through PutText on the current layer; mirror: the plan
// is the drawing for a skew above 90 degrees.
void WriteSketchLabels(CRebarDrawing& dwg, const std::vector<SketchLabel>& labels, bool mirror);

// The run of a label of the plans as the sheet renders it, at the labels'
// height, in paper units.
double SketchLabelRun(const std::string& text);

// Texts of the plans: a count "( 12 根)", a run "12X200", a dimension "2400".
// A count or run of no bars has none.
std::string SketchCount(double n);
std::string SketchRun(double n, double spacing);
std::string SketchNumber(double v);
// The remainder past a group of graded bars, none without such bars.
std::string SketchRemainder(double v, double graded);
