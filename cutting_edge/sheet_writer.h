#pragma once
// Writing the cutting-edge sheet through its own table of zumwg entry
// points: points as values, polylines from point lists, texts of width
// factor 0.8 in style HZ and dimensions of size 0.15. Texts and layer names
// are UTF-8 here and reach the writer as GBK.
#include <cmath>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/dxf_entry_points.h"
#include "core/sheet_kit/drawn_marks.h"
#include "core/sheet_kit/turned_box.h"

namespace zum::cutting_edge {

struct Pt {
    double x = 0, y = 0;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator-(Pt a) { return {-a.x, -a.y}; }
inline Pt operator*(double k, Pt a) { return {k * a.x, k * a.y}; }
inline Pt operator*(Pt a, double k) { return {k * a.x, k * a.y}; }

// Text justification of the writer.
enum Justify { kLeft = 0, kCentre = 1, kRight = 2 };

// How the sheet turns its texts: degrees times the radians per degree, the
// upright side a quarter turn from the run as (-sin, cos).
inline constexpr core::TurnUnit kTextTurn = core::DegreesTimesUpright(core::kRadPerDegree);

// A text's box as the sheet prints it: from the start of its baseline along
// its rotation (degrees), as wide as the sheet kit's rendered width and as
// high as the text, for a text written at a point with this justification.
core::TurnedBox TextBoxOf(Pt at, double height, double rotation, double widthFactor, const std::string& text,
                          int justification);

// The start of a box's baseline, the unit vector along it and the one up
// its upright side.
inline Pt Origin(const core::TurnedBox& box) { return {box.x, box.y}; }
inline Pt Along(const core::TurnedBox& box) {
    const double r = core::Radians(box.angle, box.unit);
    return {std::cos(r), std::sin(r)};
}
inline Pt Up(const core::TurnedBox& box) {
    const Pt along = Along(box);
    return {-along.y, along.x};
}
inline void MoveTo(core::TurnedBox& box, Pt origin) {
    box.x = origin.x;
    box.y = origin.y;
}

// A line as the sheet kit records it, and its two ends.
using Segment = core::DrawnMarks::Segment;
inline Segment SegmentOf(Pt a, Pt b) { return {a.x, a.y, b.x, b.y}; }
inline Pt Start(const Segment& l) { return {l.x1, l.y1}; }
inline Pt End(const Segment& l) { return {l.x2, l.y2}; }

// Whether the segment a-b runs into the box further than inset from each of
// its sides.
inline bool StruckBy(const core::TurnedBox& box, Pt a, Pt b, double inset) {
    return core::SegmentNearTurnedBox(a.x, a.y, b.x, b.y, box, -inset);
}
inline bool StruckBy(const core::TurnedBox& box, const Segment& l, double inset) {
    return core::SegmentNearTurnedBox(l.x1, l.y1, l.x2, l.y2, box, -inset);
}
// Whether two boxes come nearer than gap (overlap for a negative gap),
// the room between their sides weighed against the gap.
inline bool Near(const core::TurnedBox& a, const core::TurnedBox& b, double gap) {
    return core::TurnedBoxesMeet(a, b, gap, core::GapRule::kRoomBetween);
}

// What a trial of a view takes down in place of writing it, as the sheet
// kit records what a step drew: everything it drew (the segments of
// polylines and lines, a dimension's lines among them, and the labels'
// boxes as its texts), the dimensions' own lines and values apart, and the
// point and text each label was written with (in the order of its box).
struct SheetTrial {
    struct Written {
        Pt at;
        std::string text;
    };
    core::DrawnMarks drawn;
    core::DrawnMarks dimensions;
    std::vector<Written> labels;

    // Takes down a label written at a point, with its box as written.
    void AddLabel(Pt at, const std::string& text, const core::TurnedBox& box) {
        labels.push_back({at, text});
        drawn.texts.push_back(box);
    }
};

class SheetWriter {
public:
    explicit SheetWriter(const DxfEntryPoints& dxf) : m_dxf(dxf) {}
    // A writer that takes down what it is given in trial and writes nothing.
    SheetWriter(const DxfEntryPoints& dxf, SheetTrial* trial) : m_dxf(dxf), m_trial(trial) {}

    // Whether this writer takes down a trial.
    bool InTrial() const { return m_trial != nullptr; }
    // The table the sheet writes through, for the drawing kit's pieces.
    const DxfEntryPoints& Table() const { return m_dxf; }

    // closedFlag 1 closes the outline.
    void Polyline(const std::vector<Pt>& points, int closedFlag, double width, const std::string& layer,
                  int colour) const;
    void Line(Pt a, Pt b, const std::string& layer, int colour) const;
    void Text(Pt at, double height, double rotation, const std::string& text, int justification,
              const std::string& layer, int colour) const;
    void Circle(Pt centre, double radius, const std::string& layer, int colour) const;
    // A dimension from a point in a direction (degrees) of a drawn length,
    // printing a value; on the writer's layer "Dim".
    void Dim(Pt at, double angle, double length, double value) const;
    // The same dimension drawn from its parts (an extension line and a tick
    // at each end, the line) with its value, in Dim's height, width and
    // layer, centred at `along` from its start instead of over the middle;
    // otherSide sets the value across the line from Dim's side, lifted sets
    // it beyond the ends of the extension lines (kDimLift off the line
    // instead of kDimTextUp). For a piece too short to hold its value.
    void DimValueAt(Pt at, double angle, double length, double value, double along, bool otherSide,
                    bool lifted = false) const;
    // The box of the value DimValueAt writes.
    static core::TurnedBox DimValueAtBox(Pt at, double angle, double value, double along, bool otherSide,
                                 bool lifted = false);
    // The lines of a dimension as Dim draws them: the dimension line and at
    // each end an extension line across it with a 45-degree tick.
    void DimParts(Pt at, double angle, double length) const;
    // A dimension's value as Dim writes it, centred at centre on its
    // baseline, turned by rotation (degrees).
    void DimValue(Pt centre, double rotation, double value) const;

    // Dim's size, which sets its extension lines (10 sizes each side of
    // the line), ticks (5) and the value's place (2.5 off the line, 1.5
    // back from the middle), and the height and width factor of its value.
    static constexpr double kDimSize = 0.15;
    static constexpr double kDimTextHeight = 2.0;
    static constexpr double kDimWidthFactor = 0.75;
    static constexpr double kDimTextBack = 1.5 * kDimSize;
    static constexpr double kDimTextUp = 2.5 * kDimSize;
    static constexpr double kDimStub = 10 * kDimSize;
    static constexpr double kDimTick = 5 * kDimSize;
    // How far off the line a lifted value stands: 0.3 past the extension
    // lines' ends.
    static constexpr double kDimLift = kDimStub + 0.3;
    // The width of a dimension's value as the sheet prints it: the sheet
    // kit's rendered width in Dim's height and width factor.
    static double DimTextWidth(double value);

private:
    const DxfEntryPoints& m_dxf;
    SheetTrial* m_trial = nullptr;
};

// The width of a text of the writer (width factor 0.8) as the sheet prints
// it: the sheet kit's rendered width.
double WrittenTextWidth(const std::string& text, double height);

// The bar label "N 200 Φ12" (a mark with a prime: "N 213'Φ12"): Φ above
// 10 mm, φ at 10 mm and below; prefix "2N" for the paired bars of the plan
// and a suffix (" S" top layer, " D" bottom layer) where the plan asks.
std::string BarLabel(const char* mark, double diameter, const char* prefix = "N", const char* suffix = "");

// "1--%d": the number of bars of a run.
std::string CountLabel(int count);

}  // namespace zum::cutting_edge
