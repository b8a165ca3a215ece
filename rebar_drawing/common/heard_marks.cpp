// A dry run of a drawing step through a writer that writes nothing.
#include "rebar_drawing/common/heard_marks.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/dxf_entry_points.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace {

// The marks the dry run under way hears, and whether it keeps every
// layer's lines (one run at a time).
HeardMarks* g_heard = nullptr;
bool g_everyLayer = false;

void HearLine(double x1, double y1, double x2, double y2, const char* layer, int) {
    if (g_everyLayer || std::strcmp(layer, "X") == 0) g_heard->lines.push_back({x1, y1, x2, y2});
}

void HearPolyline(const double*, const double*, int, int, double, const char*, int) {}

void HearText(double x, double y, double height, double rotation, double, const char* text, int, const char*, int) {
    const double run = WidestRun(text, height);
    if (std::fabs(rotation - 90) < 1e-6)
        g_heard->values.push_back({x - height, y, x, y + run});
    else
        g_heard->values.push_back({x, y, x + run, y + height});
}

}  // namespace

HeardMarks HearStep(CRebarDrawing& dwg, const std::function<void()>& step, bool dimensionLayerOnly) {
    HeardMarks marks;
    const DxfEntryPoints entries = g_dxfEntryPoints;
    const char* const layer = dwg.m_layer;
    const double plineWidth = dwg.m_plineWidth, textHeight = dwg.m_textHeight, textAngle = dwg.m_textAngle;
    const size_t drawn = dwg.m_drawnBoxes.size();
    const std::string workFault = dwg.m_workFault;
    g_dxfEntryPoints.LINE = HearLine;
    g_dxfEntryPoints.PLINE = HearPolyline;
    g_dxfEntryPoints.MyTEXT = HearText;
    HeardMarks* const outer = g_heard;
    const bool outerEveryLayer = g_everyLayer;
    g_heard = &marks;
    g_everyLayer = !dimensionLayerOnly;
    step();
    g_heard = outer;
    g_everyLayer = outerEveryLayer;
    g_dxfEntryPoints = entries;
    dwg.m_layer = layer;
    dwg.m_plineWidth = plineWidth;
    dwg.m_textHeight = textHeight;
    dwg.m_textAngle = textAngle;
    dwg.m_drawnBoxes.resize(drawn);
    dwg.m_workFault = workFault;
    return marks;
}

bool HearingStep() { return g_heard != nullptr; }
