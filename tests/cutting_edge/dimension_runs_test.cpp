// One rule for every dimension run of the cutting-edge sheet: the sheet is
// drawn onto a recording table at every whole crossing angle, and where two
// runs on parallel lines near each other (a chain and the overall length
// beside it, or the chains along one end face) both have a boundary at the
// same two places, what they print between those places adds up alike.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cutting_edge/cutting_edge_sheet.h"
#include "platform/format.h"
#include "tests/common/dimension_runs.h"
#include "tests/cutting_edge/sample_design.h"

namespace {

// What the sheet writes through the table that a dimension is made of: the
// writer's dimensions, and the lines and texts on the layer "Dim" of the
// dimensions it draws from their parts (the dimension line last, then the
// value).
struct Call {
    enum Kind { Line, Text, Dim } kind;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
};
std::vector<Call> g_calls;

bool OnDimLayer(const char* layer) { return std::string(layer) == "Dim"; }
void RecordLine(double x1, double y1, double x2, double y2, const char* layer, int) {
    if (OnDimLayer(layer)) g_calls.push_back({Call::Line, x1, y1, x2, y2, ""});
}
void RecordText(double x, double y, double, double, double, const char* text, int, const char* layer, int) {
    if (OnDimLayer(layer)) g_calls.push_back({Call::Text, x, y, x, y, text});
}
void RecordDim(double x, double y, double angle, double length, double value, double) {
    const double r = angle * M_PI / 180;
    g_calls.push_back({Call::Dim, x, y, x + length * std::cos(r), y + length * std::sin(r),
                       platform::StrFormat("%.0lf", value)});
}
void IgnorePline(const double*, const double*, int, int, double, const char*, int) {}
void IgnoreCircle(double, double, double, const char*, int) {}
void IgnoreArc(double, double, double, double, double, const char*, int) {}
void IgnoreSolid(const double*, const double*, int, const char*, int) {}

DxfEntryPoints RecordingTable() {
    DxfEntryPoints table;
    table.LINE = RecordLine;
    table.MyTEXT = RecordText;
    table.Dim = RecordDim;
    table.PLINE = IgnorePline;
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
