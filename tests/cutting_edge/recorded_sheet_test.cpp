// The cutting-edge sheet drawn onto a recording table: its dimension runs
// at every whole crossing angle, and the plan near a square crossing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cutting_edge/cutting_edge_sheet.h"
#include "platform/format.h"
#include "platform/text_codec.h"
#include "tests/common/dimension_runs.h"
#include "tests/cutting_edge/sample_design.h"

namespace {

// What the sheet writes through the table: the writer's dimensions, the
// lines and texts on the layer "Dim" of the dimensions it draws from their
// parts (the dimension line last, then the value), and the plan's
// polylines (each segment) and texts.
struct Call {
    enum Kind { Line, Text, Dim, PlanSegment, PlanText } kind;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
};
std::vector<Call> g_calls;

bool OnDimLayer(const char* layer) { return std::string(layer) == "Dim"; }
bool OnPlanLayer(const char* layer) { return platform::GbkToUtf8(layer) == "平面图"; }
void RecordLine(double x1, double y1, double x2, double y2, const char* layer, int) {
    if (OnDimLayer(layer)) g_calls.push_back({Call::Line, x1, y1, x2, y2, ""});
    if (OnPlanLayer(layer)) g_calls.push_back({Call::PlanSegment, x1, y1, x2, y2, ""});
}
void RecordText(double x, double y, double, double, double, const char* text, int, const char* layer, int) {
    if (OnDimLayer(layer)) g_calls.push_back({Call::Text, x, y, x, y, text});
    if (OnPlanLayer(layer)) g_calls.push_back({Call::PlanText, x, y, x, y, platform::GbkToUtf8(text)});
}
void RecordDim(double x, double y, double angle, double length, double value, double) {
    const double r = angle * M_PI / 180;
    g_calls.push_back({Call::Dim, x, y, x + length * std::cos(r), y + length * std::sin(r),
                       platform::StrFormat("%.0lf", value)});
}
void RecordPline(const double* xs, const double* ys, int count, int closed, double, const char* layer, int) {
    if (!OnPlanLayer(layer)) return;
    for (int i = 0; i + 1 < count + (closed == 1 ? 1 : 0); ++i)
        g_calls.push_back({Call::PlanSegment, xs[i], ys[i], xs[(i + 1) % count], ys[(i + 1) % count], ""});
}
void IgnoreCircle(double, double, double, const char*, int) {}
void IgnoreArc(double, double, double, double, double, const char*, int) {}
void IgnoreSolid(const double*, const double*, int, const char*, int) {}

DxfEntryPoints RecordingTable() {
    DxfEntryPoints table;
    table.LINE = RecordLine;
    table.MyTEXT = RecordText;
    table.Dim = RecordDim;
    table.PLINE = RecordPline;
    table.CIRCLE = IgnoreCircle;
    table.ARC = IgnoreArc;
    table.SOLID = IgnoreSolid;
    return table;
}

bool IsNumber(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::vector<DimensionPiece> DimensionPieces() {
    std::vector<DimensionPiece> pieces;
    const Call* line = nullptr;
    for (const Call& c : g_calls) {
        if (c.kind == Call::Line) line = &c;
        if (c.kind == Call::Dim && IsNumber(c.text)) pieces.push_back({c.x1, c.y1, c.x2, c.y2, std::stol(c.text)});
        if (c.kind == Call::Text && IsNumber(c.text) && line)
            pieces.push_back({line->x1, line->y1, line->x2, line->y2, std::stol(c.text)});
    }
    return pieces;
}

// The sample cutting edge on a box of one to four spans (clear spans 5000
// and 7000, middle walls 500) or of two unequal spans (9000 and 6000, the
// right wall 450 with slabs 550 and 650 and a clear height of 5100).
zum::cutting_edge::CuttingEdgeDesign Design(int kind, int angle, int side) {
    zum::cutting_edge::CuttingEdgeDesign d = SampleDesign(angle, side);
    d.n1 = kind == 5 ? 2 : kind;
    d.l1 = 5000, d.l2 = 7000, d.d5 = 500;
    if (kind == 5) {
        d.l1 = 9000;
        d.lr = 6000, d.d4r = 450, d.d2r = 550, d.d3r = 650, d.h4r = 5100;
    }
    return d;
}

}  // namespace

// One rule for every dimension run: where two runs on parallel lines near
// each other (a chain and the overall length beside it, or the chains along
// one end face) both have a boundary at the same two places, what they
// print between those places adds up alike, for one to four spans and two
// unequal spans, the cutting edge at either end, at every whole angle.
TEST(CuttingEdgeDimensions, EveryRunAddsUpAtEveryAngle) {
    const DxfEntryPoints table = RecordingTable();
    int compared = 0;
    for (int kind = 1; kind <= 5; ++kind)
        for (int angle = 30; angle <= 150; ++angle)
            for (int side = 0; side <= 1; ++side) {
                SCOPED_TRACE(testing::Message() << "span kind " << kind << " at " << angle << ", side " << side);
                const zum::cutting_edge::CuttingEdgeDesign d = Design(kind, angle, side);
                g_calls.clear();
                zum::cutting_edge::CuttingEdgeSheet(d, table).DrawSheet();
                const RunCheck check = RunsThatDisagree(DimensionPieces(), 30);
                EXPECT_EQ(check.faults, std::vector<std::string>{});
                compared += check.compared;
            }
    RecordProperty("compared", compared);
    EXPECT_GT(compared, 1210);
}

double Length(const Call& c) { return std::hypot(c.x2 - c.x1, c.y2 - c.y1); }
// Neither level nor upright: off both by more than the noise of the sheet's
// own pi (3.1415927) in a right angle, a ten-thousandth of the length.
bool Slanted(const Call& c) { return std::min(std::fabs(c.x2 - c.x1), std::fabs(c.y2 - c.y1)) > 1e-4 * Length(c); }

// From 88 degrees on the plan is drawn square and says so under the angle
// ("平面按正交绘制"): its walls, slabs and bars run along and across the box,
// every line of the plan longer than the labels' leaders (up to 14.4 units)
// is level or upright, as at 90 degrees, which prints its angle as "90.00°"
// and no note. At 87 degrees the plan is drawn at its skew.
TEST(CuttingEdgePlan, NearlySquareCrossingsAreDrawnSquareAsTheNoteSays) {
    const DxfEntryPoints table = RecordingTable();
    struct Case {
        double angle;
        bool note;
    };
    for (const Case c : {Case{88, true}, Case{89, true}, Case{90, false}, Case{91, true}, Case{92, true}})
        for (int side = 0; side <= 1; ++side) {
            SCOPED_TRACE(testing::Message() << c.angle << " degrees, side " << side);
            g_calls.clear();
            zum::cutting_edge::CuttingEdgeSheet(Design(1, static_cast<int>(c.angle), side), table).DrawSheet();
            int longLines = 0, slanted = 0;
            bool angle = false, note = false;
            for (const Call& call : g_calls) {
                if (call.kind == Call::PlanText) {
                    angle = angle || call.text == platform::StrFormat("%.2lf°", c.angle);
                    note = note || call.text == "平面按正交绘制";
                }
                if (call.kind != Call::PlanSegment || Length(call) <= 15) continue;
                ++longLines;
                if (Slanted(call)) ++slanted;
            }
            EXPECT_GT(longLines, 60);
            EXPECT_EQ(slanted, 0);
            EXPECT_TRUE(angle);
            EXPECT_EQ(note, c.note);
        }
    // A skew of 87 degrees is drawn as such.
    g_calls.clear();
    zum::cutting_edge::CuttingEdgeSheet(Design(1, 87, 0), table).DrawSheet();
    EXPECT_GT(std::count_if(g_calls.begin(), g_calls.end(),
                            [](const Call& call) { return call.kind == Call::PlanSegment && Length(call) > 15 && Slanted(call); }),
              60);
}
