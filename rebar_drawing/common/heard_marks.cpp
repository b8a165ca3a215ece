// A dry run of a drawing step through a writer that writes nothing.
#include "rebar_drawing/common/heard_marks.h"

#include <cmath>
#include <cstring>
#include <optional>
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

// The marks the tap under way hears, the writer it passes them on to, and
// the unit it records turned texts in (none: it records none).
HeardMarks* g_tapped = nullptr;
DxfEntryPoints g_tapWriting;
std::optional<zum::core::TurnUnit> g_tapTurn;

void TapLine(double x1, double y1, double x2, double y2, const char* layer, int colour) {
    g_tapped->lines.push_back({x1, y1, x2, y2});
    g_tapWriting.LINE(x1, y1, x2, y2, layer, colour);
}

void TapPolyline(const double* xs, const double* ys, int n, int flag, double width, const char* layer, int colour) {
    for (int i = 0; i + 1 < n; ++i) g_tapped->lines.push_back({xs[i], ys[i], xs[i + 1], ys[i + 1]});
    if (n > 2 && (flag & 1) != 0) g_tapped->lines.push_back({xs[n - 1], ys[n - 1], xs[0], ys[0]});
    g_tapWriting.PLINE(xs, ys, n, flag, width, layer, colour);
}

void TapArcPolyline(const double* xs, const double* ys, const double* bulges, int n, int flag, double width,
                    const char* layer, int colour) {
    for (int i = 0; i + 1 < n; ++i) g_tapped->lines.push_back({xs[i], ys[i], xs[i + 1], ys[i + 1]});
    g_tapWriting.PLINEarc(xs, ys, bulges, n, flag, width, layer, colour);
}

void TapText(double x, double y, double height, double rotation, double widthFactor, const char* text,
             int justification, const char* layer, int colour) {
    if (justification == 0) {
        const double run = WidestRun(text, height);
        if (std::fabs(rotation - 90) < 1e-6)
            g_tapped->values.push_back({x - height, y, x, y + run});
        else if (std::fabs(rotation) < 1e-6)
            g_tapped->values.push_back({x, y, x + run, y + height});
        if (g_tapTurn) g_tapped->texts.push_back({x, y, rotation, run, height, *g_tapTurn});
    }
    g_tapWriting.MyTEXT(x, y, height, rotation, widthFactor, text, justification, layer, colour);
}

}  // namespace

void TapStep(HeardMarks& marks, const std::function<void()>& step, std::optional<zum::core::TurnUnit> turnedTexts) {
    HeardMarks* const outer = g_tapped;
    const DxfEntryPoints outerWriting = g_tapWriting;
    const std::optional<zum::core::TurnUnit> outerTurn = g_tapTurn;
    g_tapped = &marks;
    g_tapTurn = turnedTexts;
    g_tapWriting = g_dxfEntryPoints;
    g_dxfEntryPoints.LINE = TapLine;
    g_dxfEntryPoints.PLINE = TapPolyline;
    g_dxfEntryPoints.PLINEarc = TapArcPolyline;
    g_dxfEntryPoints.MyTEXT = TapText;
    step();
    g_dxfEntryPoints.LINE = g_tapWriting.LINE;
    g_dxfEntryPoints.PLINE = g_tapWriting.PLINE;
    g_dxfEntryPoints.PLINEarc = g_tapWriting.PLINEarc;
    g_dxfEntryPoints.MyTEXT = g_tapWriting.MyTEXT;
    g_tapped = outer;
    g_tapWriting = outerWriting;
    g_tapTurn = outerTurn;
}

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
