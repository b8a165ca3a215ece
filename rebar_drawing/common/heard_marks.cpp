// A dry run of a drawing step through a writer that writes nothing.
#include "rebar_drawing/common/heard_marks.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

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

// The taps under way, innermost last: the marks each hears, the writer it
// passes the entities on to, the unit it records turned texts in (none: it
// records none) and whether it was started inside the tap before it, with
// no dry run between. A tap inside another hears into both and writes
// through the writer under the outer one, so that each entity is written
// once.
struct TapFrame {
    HeardMarks* marks;
    DxfEntryPoints writing;
    std::optional<zum::core::TurnUnit> turn;
    bool inTapBefore;
};
std::vector<TapFrame> g_taps;

// Calls hear for the innermost tap and every tap it was started directly
// inside.
template <typename Hear>
void EveryTapHears(Hear&& hear) {
    for (auto t = g_taps.rbegin(); t != g_taps.rend(); ++t) {
        hear(*t);
        if (!t->inTapBefore) break;
    }
}

void TapLine(double x1, double y1, double x2, double y2, const char* layer, int colour) {
    EveryTapHears([&](TapFrame& t) { t.marks->lines.push_back({x1, y1, x2, y2}); });
    g_taps.back().writing.LINE(x1, y1, x2, y2, layer, colour);
}

void TapPolyline(const double* xs, const double* ys, int n, int flag, double width, const char* layer, int colour) {
    EveryTapHears([&](TapFrame& t) {
        for (int i = 0; i + 1 < n; ++i) t.marks->lines.push_back({xs[i], ys[i], xs[i + 1], ys[i + 1]});
        if (n > 2 && (flag & 1) != 0) t.marks->lines.push_back({xs[n - 1], ys[n - 1], xs[0], ys[0]});
    });
    g_taps.back().writing.PLINE(xs, ys, n, flag, width, layer, colour);
}

void TapArcPolyline(const double* xs, const double* ys, const double* bulges, int n, int flag, double width,
                    const char* layer, int colour) {
    EveryTapHears([&](TapFrame& t) {
        for (int i = 0; i + 1 < n; ++i) t.marks->lines.push_back({xs[i], ys[i], xs[i + 1], ys[i + 1]});
    });
    g_taps.back().writing.PLINEarc(xs, ys, bulges, n, flag, width, layer, colour);
}

void TapText(double x, double y, double height, double rotation, double widthFactor, const char* text,
             int justification, const char* layer, int colour) {
    if (justification == 0) {
        const double run = WidestRun(text, height);
        EveryTapHears([&](TapFrame& t) {
            if (std::fabs(rotation - 90) < 1e-6)
                t.marks->values.push_back({x - height, y, x, y + run});
            else if (std::fabs(rotation) < 1e-6)
                t.marks->values.push_back({x, y, x + run, y + height});
            if (t.turn) t.marks->texts.push_back({x, y, rotation, run, height, *t.turn});
        });
    }
    g_taps.back().writing.MyTEXT(x, y, height, rotation, widthFactor, text, justification, layer, colour);
}

}  // namespace

void TapStep(HeardMarks& marks, const std::function<void()>& step, std::optional<zum::core::TurnUnit> turnedTexts) {
    const DxfEntryPoints before = g_dxfEntryPoints;
    const bool inTapBefore = !g_taps.empty() && before.LINE == TapLine;
    g_taps.push_back({&marks, inTapBefore ? g_taps.back().writing : before, turnedTexts, inTapBefore});
    g_dxfEntryPoints.LINE = TapLine;
    g_dxfEntryPoints.PLINE = TapPolyline;
    g_dxfEntryPoints.PLINEarc = TapArcPolyline;
    g_dxfEntryPoints.MyTEXT = TapText;
    step();
    g_dxfEntryPoints.LINE = before.LINE;
    g_dxfEntryPoints.PLINE = before.PLINE;
    g_dxfEntryPoints.PLINEarc = before.PLINEarc;
    g_dxfEntryPoints.MyTEXT = before.MyTEXT;
    g_taps.pop_back();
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
