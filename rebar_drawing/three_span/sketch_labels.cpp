#include "rebar_drawing/three_span/sketch_labels.h"

#include "platform/format.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"

namespace {
// Width of the plans, and the labels' height, in paper units.
constexpr double kPlanWidth = 288;
constexpr double kLabelHeight = 2.5;
}  // namespace

void WriteSketchLabels(CRebarDrawing& dwg, const std::vector<SketchLabel>& labels, bool mirror) {
    const double u = dwg.m_scale;
    const double previousHeight = dwg.m_textHeight;
    for (const SketchLabel& l : labels) {
        // A length of 0 (a boss the frame does not have) is not dimensioned;
        // a run or count of no bars has no text.
        if (l.text == "0" || l.text.empty()) continue;
        double x = l.x;
        // Upright texts read along the y axis, so only their x mirrors.
        if (mirror && !l.fixedPlace) x = l.angle == 0 ? kPlanWidth - l.x - SketchLabelRun(l.text) * l.height / kLabelHeight
                                     : kPlanWidth - l.x;
        dwg.m_textHeight = l.height * u;
        dwg.m_textAngle = l.angle;
        dwg.TextAt(dwg.m_anchorX + x * u, dwg.m_anchorY + l.y * u, l.text);
    }
    dwg.m_textAngle = 0;
    dwg.m_textHeight = previousHeight;
}

double SketchLabelRun(const std::string& text) { return zum::rebar_drawing::RenderedRun(text, kLabelHeight); }

std::string SketchCount(double n) { return n > 0 ? platform::StrFormat("( %.0lf 根)", n) : std::string(); }
std::string SketchRun(double n, double spacing) {
    return n > 0 ? platform::StrFormat("%.0lfX%.0lf", n, spacing) : std::string();
}
std::string SketchNumber(double v) { return platform::StrFormat("%.0lf", v); }
std::string SketchRemainder(double v, double graded) { return graded > 0 ? SketchNumber(v) : std::string(); }
