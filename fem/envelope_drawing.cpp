// The envelope drawings: over the frame's cross-section, at every control
// section of every member, the moments (t.m, 1 unit per t.m) or the required
// steel areas (mm2, 1 unit per 100 mm2) of the two faces from the envelope
// files of the analysis, as curves along the member's axis.
//
// Face 1 is the upper face of a slab or a wall's face towards the frame's
// left end (the outer side of the left side wall), drawn left of the wall's
// axis; face 2 the lower face or the other side. The files hold the top
// slab's sections, then the bottom slab's, then three for each wall from
// the left; of the walls only the left (spans + 2) / 2 are drawn.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "core/drawing_file.h"
#include "core/dxf_entry_points.h"
#include "core/number_file.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "fem/fem_model.h"
#include "fem/result_drawing.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace {

using zum::fem::drawing::Polyline;
using zum::fem::drawing::WriteText;

const char* const kEnvelopeViewport =
    "70\n     0\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n1.0\n 12\n4453.8017428080693\n 22\n-277.27662920908318\n"
    " 13\n0.0\n 23\n0.0\n 14\n10.0\n 24\n10.0\n 15\n10.0\n 25\n10.0\n 16\n0.0\n 26\n0.0\n 36\n1.0\n 17\n0.0\n"
    " 27\n0.0\n 37\n0.0\n 40\n5492.6426846378572\n 41\n1.791071428571428\n 42\n50.0\n 43\n0.0\n 44\n0.0\n"
    " 50\n0.0\n 51\n0.0\n 71\n     0\n 72\n   100\n 73\n     1\n 74\n     3\n 75\n     0\n 76\n     0\n"
    " 77\n     0\n 78\n     0\n";

const double kCurveWidth = 0.1;

// One line of an envelope file: the extremes of the two faces' moments and
// their areas.
struct EnvelopeRecord {
    double M1min, M1max, As1, M2min, M2max, As2;
};

enum class Drawing { Moment, MainArea, DistributionArea };

// The section positions of one slab, in groups that are each drawn as one
// curve: with three and four spans the first group (5 sections of the top
// slab, 3 of the bottom slab) lies in the side span and the rest is placed
// on from its last section with the middle span's element length.
struct SlabGeometry {
    double axis;                          // y of the slab's axis
    std::vector<std::vector<double>> groups;   // x of each section
};

SlabGeometry SlabSections(const std::vector<int>& sections, int firstGroup, double e1, double e2, double axis) {
    SlabGeometry slab{axis, {}};
    const bool twoGroups = g_spanCount >= 3;
    const size_t m = twoGroups ? std::min(sections.size(), static_cast<size_t>(firstGroup)) : sections.size();
    std::vector<double> first;
    for (size_t k = 0; k < m; ++k) first.push_back(sections[k] * e1 + e1 / 2);
    slab.groups.push_back(first);
    if (m < sections.size()) {
        std::vector<double> rest;
        for (size_t k = m; k < sections.size(); ++k)
            rest.push_back(first.back() + (sections[k] - sections[m - 1]) * e2);
        slab.groups.push_back(rest);
    }
    return slab;
}

// Everything both kinds of drawing need of the model.
struct EnvelopeLayout {
    std::vector<SlabGeometry> slabs;   // top slab, then bottom slab
    std::vector<double> wallAxes;      // x of the drawn walls
    std::vector<double> wallY;         // y of the three wall sections
    double labelHeight;
    size_t recordsNeeded;
};

// The records a drawing needs: one per control section of the slabs and
// three per drawn wall.
size_t RecordsNeeded(const CFemModel& m) {
    const int walls = (g_spanCount + 2) / 2;
    return m.topControlSections.size() + m.bottomControlSections.size() + 3 * static_cast<size_t>(walls);
}

EnvelopeLayout Layout(const CFemModel& m) {
    const double u = m.drawScale;
    auto part = [](double length, int count) { return count > 0 ? length / count : 0.0; };
    const double e1 = u * part(m.spanLength[0], m.spanDivisions[0]);
    const double e2 = u * part(m.spanLength[1], m.spanDivisions[1]);
    const double ew = u * part(m.wallHeight, m.wallDivisions);
    const CFemModel::ScaledLengths& s = m.scaled;
    const double yA = s.H - (s.D1 + s.D2) / 2;

    EnvelopeLayout layout;
    layout.slabs.push_back(SlabSections(m.topControlSections, 5, e1, e2, yA));
    layout.slabs.push_back(SlabSections(m.bottomControlSections, 3, e1, e2, 0.0));
    const int walls = (g_spanCount + 2) / 2;
    const double axes[] = {0.0, s.L1 - s.H1 / 2, s.L1 - s.H1 / 2 + s.L2};
    for (int w = 0; w < walls && w < 3; ++w) layout.wallAxes.push_back(axes[w]);
    for (int c : m.wallControlSections) layout.wallY.push_back(yA - ew / 2 - c * ew);
    layout.labelHeight = g_spanCount <= 2 ? 15 : 25;
    layout.recordsNeeded = RecordsNeeded(m);
    return layout;
}

// Reads the announced count and then exactly that many records, every value
// checked (read_ranges.h): the section number 1 to the count, finite
// moments, areas from 0. False when the file is damaged; the message then
// names its line.
bool ReadRecords(NumberFile& file, std::vector<EnvelopeRecord>& records) {
    using namespace read_ranges;
    int count = 0;
    if (!file.ReadLine({{count, kControlSectionCount}})) return false;
    records.clear();
    for (int n = 0; n < count; ++n) {
        EnvelopeRecord r{};
        int index = 0;
        if (!file.ReadLine({{index, {1, static_cast<double>(count)}},
                            {r.M1min, kEnvelopeMoment},
                            {r.M1max, kEnvelopeMoment},
                            {r.As1, kEnvelopeArea_mm2},
                            {r.M2min, kEnvelopeMoment},
                            {r.M2max, kEnvelopeMoment},
                            {r.As2, kEnvelopeArea_mm2}}))
            return false;
        records.push_back(r);
    }
    return file.AtEnd();
}

std::string Rounded(double v) { return platform::StrFormat("%.0lf", v); }

// A moment's label keeps its sign, as the calculation report prints it: a
// bare magnitude would let a sagging moment read as a hogging one. What
// rounds to zero reads "0", never "-0".
std::string SignedMoment(double v) {
    const std::string text = Rounded(v);
    return text == "-0" ? "0" : text;
}

// Pass 1 plots face 1's largest moment, pass 2 face 2's smallest, each as
// its offset from the member's axis, labelled in kN.m with its sign.
void DrawMoments(const EnvelopeLayout& layout, const std::vector<EnvelopeRecord>& records) {
    const double t = layout.labelHeight;
    for (int pass = 1; pass <= 2; ++pass) {
        size_t r = 0;
        auto value = [&](size_t i) { return pass == 1 ? records[i].M1max : records[i].M2min; };
        for (const SlabGeometry& slab : layout.slabs) {
            for (const std::vector<double>& group : slab.groups) {
                Polyline curve;
                for (double x : group) {
                    const double v = value(r++);
                    const double y = slab.axis + v;
                    curve.Add(x, y);
                    if (pass == 1)
                        WriteText(x, y + 2 * t, t, 90, SignedMoment(v * 10), 0, "txt", 3);
                    else
                        WriteText(x, y - 2 * t, t, 90, SignedMoment(v * 10), 2, "txt", 3);
                }
                curve.Write(2, kCurveWidth, "wj", 0);
            }
        }
        for (double x0 : layout.wallAxes) {
            Polyline curve;
            for (double y : layout.wallY) {
                const double v = value(r++);
                const double x = x0 - v;
                curve.Add(x, y);
                if (pass == 1)
                    WriteText(x - 2 * t, y, t, 0, SignedMoment(v * 10), 2, "txt", 3);
                else
                    WriteText(x + 2 * t, y, t, 0, SignedMoment(v * 10), 0, "txt", 3);
            }
            curve.Write(2, kCurveWidth, "wj", 0);
        }
    }
}

// The two faces' areas on either side of the axis, joined at each section.
// One span is symmetric, so its slab curves run on over the mirror images
// of their points about the frame's centre line.
void DrawAreas(const CFemModel& m, const EnvelopeLayout& layout, const std::vector<EnvelopeRecord>& records) {
    const double t = layout.labelHeight;
    const double mirror = m.scaled.L - m.scaled.H1;   // x' = mirror - x
    auto connect = [](const Polyline& upper, const Polyline& lower) {
        for (size_t i = 0; i < upper.Size() && i < lower.Size(); ++i)
            Polyline{{upper.X(i), upper.Y(i)}, {lower.X(i), lower.Y(i)}}.Write(0, kCurveWidth, "mj", 0);
    };
    size_t r = 0;
    for (const SlabGeometry& slab : layout.slabs) {
        for (const std::vector<double>& group : slab.groups) {
            // Points with their labels, the mirrored ones appended for one span.
            auto curve = [&](bool upper) {
                std::vector<std::pair<double, double>> points;   // x, area
                for (size_t k = 0; k < group.size(); ++k) {
                    const EnvelopeRecord& rec = records[r + k];
                    points.emplace_back(group[k], upper ? rec.As1 : rec.As2);
                }
                if (g_spanCount == 1)
                    for (size_t k = group.size(); k-- > 0;) points.emplace_back(mirror - points[k].first, points[k].second);
                Polyline line;
                for (const auto& p : points) {
                    const double x = p.first;
                    const double y = upper ? slab.axis + 0.01 * p.second : slab.axis - 0.01 * p.second;
                    line.Add(x, y);
                    WriteText(x, upper ? y + 2 * t : y - 2 * t, t, 90, Rounded(p.second), upper ? 0 : 2, "txt", 3);
                }
                line.Write(2, kCurveWidth, "mj", 0);
                return line;
            };
            const Polyline upper = curve(true);
            const Polyline lower = curve(false);
            connect(upper, lower);
            r += group.size();
        }
    }
    for (double x0 : layout.wallAxes) {
        Polyline left, right;
        for (size_t k = 0; k < layout.wallY.size(); ++k) {
            const double y = layout.wallY[k];
            const double x = x0 - 0.01 * records[r + k].As1;
            left.Add(x, y);
            WriteText(x - 2 * t, y, t, 0, Rounded(records[r + k].As1), 2, "txt", 3);
        }
        left.Write(2, kCurveWidth, "mj", 0);
        for (size_t k = 0; k < layout.wallY.size(); ++k) {
            const double y = layout.wallY[k];
            const double x = x0 + 0.01 * records[r + k].As2;
            right.Add(x, y);
            WriteText(x + 2 * t, y, t, 0, Rounded(records[r + k].As2), 0, "txt", 3);
        }
        right.Write(2, kCurveWidth, "mj", 0);
        connect(left, right);
        r += layout.wallY.size();
    }
}

// The frame common to the three drawings: the envelope file, the drawing's
// tables and outline, the records, the border and note, the curves, and
// the offer to open the drawing.
int DrawEnvelope(CFemModel& m, Drawing kind) {
    if (!StartupEntryPointsReady()) return 0;
    const bool moment = kind == Drawing::Moment;
    NumberFile file(kind == Drawing::DistributionArea ? "dgagb.abs" : "dgaga.abs");
    if (!file.Found()) {
        // One that stands but cannot be read is named.
        platform::AfxMessageBox(file.Unreadable() ? ReadFailedMessage(g_projectBasePath + "\\" + file.Path())
                                                  : std::string(zum::fem::drawing::kAnalysisMissing));
        return 0;
    }
    // The records are read before the drawing is opened, so that a damaged
    // file leaves the last drawing as it was. A file that holds fewer
    // records than the drawing has sections is refused: its curves would
    // have nothing to plot.
    std::vector<EnvelopeRecord> records;
    if (!ReadRecords(file, records)) {
        platform::AfxMessageBox(file.Message());
        return 0;
    }
    if (records.size() < RecordsNeeded(m)) {
        platform::AfxMessageBox(zum::fem::drawing::kEnvelopeDataInvalid);
        return 0;
    }
    const std::string name = moment                        ? MomentEnvelopeDrawingBaseName()
                             : kind == Drawing::MainArea ? MainAreaDrawingBaseName()
                                                         : DistributionAreaDrawingBaseName();
    DrawingWatch watch(name + ".dxf");
    const zum::fem::drawing::Layer curveLayer = moment ? zum::fem::drawing::Layer{"wj", 1, "CONTINUOUS"}
                                                 : zum::fem::drawing::Layer{"mj", 1, "CONTINUOUS"};
    if (!zum::fem::drawing::OpenDrawing(name, kEnvelopeViewport,
                                  {{"0", 7, "CONTINUOUS"}, {"1", 7, "CONTINUOUS"}, curveLayer, {"dash", 2, "DASHED"}})) {
        platform::AfxMessageBox(DxfFileNotOpenedMessage(name + ".dxf"));
        return 0;
    }
    watch.Opened();
    m.drawScale = 100;
    m.DrawBoxOutline(0);

    const EnvelopeLayout layout = Layout(m);

    // "dgagb.abs" holds the designed distribution-bar areas, the skew's
    // distribution factor already applied: they are drawn as they stand.

    const double L = m.scaled.L, H = m.scaled.H;
    if (moment) {
        Polyline{{-100, -180}, {-100, H + 120}, {L + 200, H + 120}, {L + 200, -180}}.Write(1, kCurveWidth, "wj", 1);
        WriteText(L - 80, -110, 15, 0, "说明：本图所有数据单位为 kN.m", 0, "txt", 3);
        DrawMoments(layout, records);
    } else {
        Polyline{{-150, -230}, {-150, H + 170}, {L + 150, H + 170}, {L + 150, -230}}.Write(1, kCurveWidth, "wj", 1);
        WriteText(L - 130, -160, 15, 0, "说明：本图所有数据单位为 平方毫米", 0, "txt", 3);
        DrawAreas(m, layout, records);
    }
    g_dxfEntryPoints.CLODWG();
    if (!watch.Stored()) return 0;
    zum::fem::drawing::OfferToOpen(moment ? zum::fem::drawing::kMomentDrawingDone : zum::fem::drawing::kAreaDrawingDone,
                             name + ".dxf");
    return 1;
}

}  // namespace

int CFemModel::DrawMomentEnvelope() { return DrawEnvelope(*this, Drawing::Moment); }

int CFemModel::DrawAreaEnvelope(int kind) {
    return DrawEnvelope(*this, kind == 0 ? Drawing::MainArea : Drawing::DistributionArea);
}
