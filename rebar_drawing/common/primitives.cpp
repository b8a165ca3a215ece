// The small operations every generator shares: the schedule row, texts,
// ticks, arc polylines, the title block, line intersections, and the
// writer calls the steps make most.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/angle_factors.h"
#include "core/dxf_entry_points.h"
#include "platform/text_codec.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/heard_marks.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/text_run.h"
#include "core/sheet_kit/title_block.h"

using zum::rebar_drawing::BarAxesOf;
using zum::rebar_drawing::BarAxisDistances;
using zum::rebar_drawing::BarAxisInput;
using zum::rebar_drawing::BarAxisRule;
using zum::rebar_drawing::BarRow;
using zum::rebar_drawing::BarWeight_kg;
using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::PolylineFlag;
using zum::rebar_drawing::RoundBar;
using zum::rebar_drawing::kScheduleRows;

double g_crossX = 0;
double g_crossY = 0;

namespace {

// GBK bytes of a UTF-8 text into a buffer of 100, cut at 99 bytes without
// splitting a two-byte character.
void ToBuffer(const std::string& utf8, char (&buffer)[100]) {
    const std::string gbk = platform::Utf8ToGbk(utf8);
    size_t n = 0;
    while (n < gbk.size()) {
        const size_t step = static_cast<unsigned char>(gbk[n]) >= 0x81 ? 2 : 1;
        if (n + step > sizeof buffer - 1) break;
        n += step;
    }
    n = std::min(n, gbk.size());
    std::memcpy(buffer, gbk.data(), n);
    buffer[n] = '\0';
}

// Structure data that give a bar no geometry (a haunch without height, a
// spacing of 0) make coordinates that are not numbers; such an entity is
// left out, since a DXF reader refuses the whole file for one of them.
bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

bool Finite(const double* values, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(values[i])) return false;
    return true;
}

}  // namespace

void CRebarDrawing::NoteDrawnSegment(double x1, double y1, double x2, double y2, double bulge) {
    // An arc of the given bulge bows out of its chord by bulge x chord / 2.
    const double bow = std::fabs(bulge) * 0.5 * std::hypot(x2 - x1, y2 - y1);
    m_drawnBoxes.push_back({std::min(x1, x2) - bow, std::min(y1, y2) - bow, std::max(x1, x2) + bow,
                            std::max(y1, y2) + bow});
}

void CRebarDrawing::NoteDrawnText(double x, double y, double height, double rotation, const char* gbk) {
    // As long as the widest font a reader may show it in sets it.
    const double run = WidestRun(platform::GbkToUtf8(gbk), height);
    const double a = rotation * zum::core::kRadPerDegree;
    const double c = std::cos(a), s = std::sin(a);
    double x0 = x, y0 = y, x1 = x, y1 = y;
    // The corners of the text along its baseline and up from it.
    for (const auto& [along, up] : {std::pair<double, double>{run, 0}, {run, height}, {0, height}}) {
        const double px = x + along * c - up * s, py = y + along * s + up * c;
        x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
    }
    m_drawnBoxes.push_back({x0, y0, x1, y1});
}

double CRebarDrawing::ClearPlaceAbove(double x, double y, const DrawnBox& block, double margin, double top) const {
    auto box = [&](double at) {
        return DrawnBox{x + block.x0 - margin, at + block.y0 - margin, x + block.x1 + margin, at + block.y1 + margin};
    };
    auto touches = [](const DrawnBox& a, const DrawnBox& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    };
    const DrawnBox usual = box(y);
    bool clear = true;
    for (const DrawnBox& d : m_drawnBoxes) clear = clear && !touches(d, usual);
    if (clear) return y;
    // Above everything drawn in the block's column from its usual place up
    // to `top` (the sheet's border there is no drawing), so that it does not
    // stand between the drawings it heads.
    double above = y;
    for (const DrawnBox& d : m_drawnBoxes)
        if (d.x0 < usual.x1 && usual.x0 < d.x1 && d.y1 > usual.y0 && d.y1 < top)
            above = std::max(above, d.y1 + margin - block.y0);
    return above + block.y1 + margin <= top ? above : y;
}

void CRebarDrawing::DrawFrameBarsCaption(double x, double underlineWidth, double raise) {
    const double u = m_scale;
    m_textAngle = 0;
    m_textHeight = 7 * u;
    m_layer = "C";
    // Its usual place lies above the single-bar drawings of a common sheet;
    // many auxiliary bars raise the drawings past it. The caption then
    // stands above them, 2 units clear of every bar and text as a TrueType
    // font shows them, and never above the sheet's inner border.
    const DrawnBox caption{-1 * u, -4 * u, 78 * u, 7 * u};
    const double y = ClearPlaceAbove(x + 60 * u, 565 * u + raise, caption, 2 * u, m_sheetHeight - 10 * u);
    TextAt(x + 60 * u, y, "钢筋及框架结构配筋图");
    WritePolyline({{x + 59 * u, y - 2 * u}, {x + 138 * u, y - 2 * u}}, Code(PolylineFlag::Open), underlineWidth, "C",
                  Code(Colour::ByLayer));
    WriteLine(x + 136 * u, y - 4 * u, x + 61 * u, y - 4 * u, "X", Code(Colour::White));
}

void CRebarDrawing::AddBarRow(const BarRow& bar) {
    // No generator fills the 80 rows; a row beyond them is dropped.
    if (m_rowCount < 0 || m_rowCount >= kScheduleRows) return;
    m_schedule[m_rowCount] = KeptRow(bar);
    ++m_rowCount;
}

void CRebarDrawing::PutText() {
    ToBuffer(m_text, m_buffer);
    RepeatText(m_x, m_y, m_textAngle);
}

void CRebarDrawing::PutText2() {
    ToBuffer(m_text2, m_buffer);
    RepeatText(m_x, m_y, m_textAngle);
}

void CRebarDrawing::RepeatText(double x, double y, double rotation) {
    if (!Finite({x, y, m_textHeight, rotation})) return;
    g_dxfEntryPoints.MyTEXT(x, y, m_textHeight, rotation, 0.8, m_buffer, 0, m_layer, Code(Colour::Green));
    NoteDrawnText(x, y, m_textHeight, rotation, m_buffer);
}

void CRebarDrawing::DrawTick(int direction) {
    // One paper unit to each side of the point in both axes.
    const double u = m_scale;
    m_x2 = m_x + u;
    m_y2 = direction == 1 ? m_y + u : m_y - u;
    const double y1 = direction == 1 ? m_y - u : m_y + u;
    WriteLine(m_x - u, y1, m_x2, m_y2, "X", Code(Colour::White));
}

void CRebarDrawing::DrawArcPolyline(const double* xs, const double* ys, int n, int flag, double width,
                                    const char* layer, int colour) {
    n = std::min(n, static_cast<int>(m_bulges.size()));
    if (Finite(xs, n) && Finite(ys, n) && Finite(m_bulges.data(), n)) {
        g_dxfEntryPoints.PLINEarc(xs, ys, m_bulges.data(), n, flag, width, layer, colour);
        for (int i = 0; i + 1 < n; ++i) NoteDrawnSegment(xs[i], ys[i], xs[i + 1], ys[i + 1], m_bulges[i]);
    }
    m_bulges.fill(0);
}

void CRebarDrawing::DrawTitleBlock(double u, double right) {
    // Its right and bottom sides are the sheet's inner border, which the
    // calling step draws.
    const double x0 = right - 160 * u;
    const double y0 = 10 * u;
    m_anchorX = x0;
    m_anchorY = y0;
    m_titleBlockX = x0;
    m_titleBlockY = y0;
    class Pen : public zum::core::TitleBlockPen {
    public:
        explicit Pen(CRebarDrawing& dwg) : m_dwg(dwg) {}
        void Outline(const std::vector<double>&, const std::vector<double>&) override {}
        void Rule(double x1, double y1, double x2, double y2) override {
            m_dwg.WriteLine(x1, y1, x2, y2, m_dwg.m_layer, Code(Colour::White));
        }
        void Text(double x, double y, double height, const std::string& text) override {
            m_dwg.WriteText(x, y, height, 0, text, m_dwg.m_layer, Code(Colour::ByLayer));
        }

    private:
        CRebarDrawing& m_dwg;
    } pen(*this);
    zum::core::DrawTitleBlock(pen, x0, y0, u, zum::core::ReinforcementTitleBlock());
}

void IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    const double a1 = y1 - y2, b1 = x2 - x1, c1 = x1 * y2 - x2 * y1;
    const double a2 = y3 - y4, b2 = x4 - x3, c2 = x3 * y4 - x4 * y3;
    const double d = a1 * b2 - a2 * b1;
    if (d == 0) return;
    g_crossX = (b1 * c2 - b2 * c1) / d;
    g_crossY = (a2 * c1 - a1 * c2) / d;
}

void CRebarDrawing::WriteLine(double x1, double y1, double x2, double y2, const char* layer, int colour) {
    if (!Finite({x1, y1, x2, y2})) return;
    g_dxfEntryPoints.LINE(x1, y1, x2, y2, layer, colour);
    NoteDrawnSegment(x1, y1, x2, y2, 0);
}

void CRebarDrawing::WriteCircle(double x, double y, double r, const char* layer, int colour) {
    if (!Finite({x, y, r})) return;
    g_dxfEntryPoints.CIRCLE(x, y, r, layer, colour);
    m_drawnBoxes.push_back({x - r, y - r, x + r, y + r});
}

void CRebarDrawing::WritePolyline(std::initializer_list<std::pair<double, double>> points, int flag, double width,
                                  const char* layer, int colour) {
    WritePolyline(std::vector<std::pair<double, double>>(points), flag, width, layer, colour);
}

void CRebarDrawing::WritePolyline(const std::vector<std::pair<double, double>>& points, int flag, double width,
                                  const char* layer, int colour) {
    int n = 0;
    for (const auto& p : points) {
        if (n == static_cast<int>(m_xs.size())) break;
        m_xs[n] = p.first;
        m_ys[n] = p.second;
        ++n;
    }
    if (!Finite(m_xs.data(), n) || !Finite(m_ys.data(), n)) return;
    g_dxfEntryPoints.PLINE(m_xs.data(), m_ys.data(), n, flag, width, layer, colour);
    for (int i = 0; i + 1 < n; ++i) NoteDrawnSegment(m_xs[i], m_ys[i], m_xs[i + 1], m_ys[i + 1], 0);
}

void CRebarDrawing::TextAt(double x, double y, const std::string& text) {
    m_x = x;
    m_y = y;
    m_text = text;
    PutText();
}

void CRebarDrawing::Text2At(double x, double y, const std::string& text) {
    m_x = x;
    m_y = y;
    m_text2 = text;
    PutText2();
}

void CRebarDrawing::SkewSketchValues(double x, double y, const std::string& length, const std::string& endA,
                                     const std::string& endB, const std::string& chain) {
    // The sketch's chain runs 60 units under its origin from 5 to 115 units
    // right of it, its end gaps 10 units each; the length's line runs 66.5
    // units under the origin.
    const double u = m_scale;
    auto centred = [&](double middle, double depth, const std::string& text) {
        TextAt(x + middle * u - 0.5 * zum::rebar_drawing::TextRunTrueType(text, m_textHeight), y - depth * u, text);
    };
    centred(60, 65.5, length);
    centred(10, 59, endA);
    centred(110, 59, endB);
    centred(60, 59, chain);
}

void CRebarDrawing::WriteText(double x, double y, double height, double rotation, const std::string& text,
                              const char* layer, int colour) {
    ToBuffer(text, m_buffer);
    if (!Finite({x, y, height, rotation})) return;
    g_dxfEntryPoints.MyTEXT(x, y, height, rotation, 0.8, m_buffer, 0, layer, colour);
    NoteDrawnText(x, y, height, rotation, m_buffer);
}

void CRebarDrawing::InsertBlock(const std::string& name, double x, double y, const char* layer) {
    m_text = name;
    ToBuffer(m_text, m_buffer);
    if (Finite({m_scale, x, y})) g_dxfEntryPoints.InsertBlk(m_scale, x, y, layer, m_buffer);
}

BarAxisDistances CRebarDrawing::BarAxes(double sinAf, const BarAxisRule& rule) const {
    return BarAxes(sinAf, rule, m_slabLayout == "XE" || m_slabLayout == "ZH");
}

BarAxisDistances CRebarDrawing::BarAxes(double sinAf, const BarAxisRule& rule, bool alongSkew) const {
    const BarAxisInput in{static_cast<double>(m_dMainV),
                          static_cast<double>(m_dMainH),
                          static_cast<double>(m_dDistWall),
                          static_cast<double>(m_dDistOuter),
                          static_cast<double>(m_dDistInner),
                          m_HC,
                          m_barPlacement == "N",
                          alongSkew,
                          sinAf};
    return BarAxesOf(in, rule);
}
