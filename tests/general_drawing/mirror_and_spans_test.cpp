// The general arrangement at any crossing angle the structure dialog takes,
// for one to four spans and for two unequal spans, with the cutting edge at
// either end: a crossing at a and one at 180 - a are mirror images of one
// bridge and print the same numbers and quantities; nothing leaves the
// frame, no length prints negative, no outline crosses itself. The sheets
// are drawn onto a recording table; write_general_drawing_test.cpp writes
// the same table of sheets through zumwg for the read-back with ezdxf.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/project_summary.h"
#include "core/sheet_kit/text_extent.h"
#include "general_drawing/general_drawing.h"
#include "general_drawing/general_drawing_data.h"
#include "platform/format.h"
#include "tests/general_drawing/view_recorder.h"

namespace {

using zum::general_drawing::GeneralDrawing;
using zum::general_drawing::Point;
using zum::general_drawing::Quantities;
using zum::general_drawing::RightSpanData;
using zum::general_drawing::SheetData;

constexpr int kUnequal = 5;   // the span kind "two unequal spans" in the tables below

// The structure data of the frames (metres): the sample frames of one to
// four spans, and the two unequal spans of the example (17 m, the right
// span 8 m, its slabs thinner than the left span's).
CProjectSummary Frame(int kind, double angle) {
    CProjectSummary s;   // no project open: every value 0
    s.m_valid = 1;
    s.m_spanCount = kind == kUnequal ? 2 : kind;
    s.m_unequalSpans = kind == kUnequal ? 1 : 0;
    s.AF = angle;
    s.H = 7.0;
    s.D1 = 0.8;
    s.D2 = 0.9;
    s.H1 = 0.8;
    s.A1 = 0.6;
    s.B1 = 0.2;
    s.A3 = 0.4;
    s.B3 = 0.15;
    switch (kind) {
        case 1: s.L = 9; break;
        case 2: s.L = 18, s.H2 = 0.6; break;
        case 3: s.L = 30, s.L2 = 10, s.H2 = 0.6, s.A2 = 0.5, s.B2 = 0.18; break;
        case 4: s.L = 40, s.L2 = 9, s.H2 = 0.6, s.H3 = 0.7, s.A2 = 0.5, s.B2 = 0.18; break;
        default:
            s.L = 17, s.L2 = 8, s.H = 6.2;
            s.D1 = 0.7, s.D2 = 0.8, s.D3 = 0.65, s.D4 = 0.75;
            s.H1 = 0.7, s.H2 = 0.6, s.H3 = 0.7;
            s.A1 = 0.5, s.B1 = 0.25, s.A2 = 0.4, s.B2 = 0.2;
            s.A3 = 0.3, s.B3 = 0.15, s.A4 = 0.2, s.B4 = 0.1;
            break;
    }
    s.railToSlabAxis = 1.2;
    return s;
}

// The sheet's members as the generator holds them (centimetres).
SheetData Sheet(int kind, double angle, int end) {
    const CProjectSummary s = Frame(kind, angle);
    GeneralDrawingData mm = zum::general_drawing::GeneralDrawingDefaults();
    zum::general_drawing::DeriveBoxMembers(s, mm);
    mm.f2 = end;
    mm.a2 = 15;
    return zum::general_drawing::ToCentimetres(mm, 0.1, zum::general_drawing::DeriveRightSpan(s));
}

struct Drawn {
    ViewRecorder dxf;
    Quantities quantities{};
};

void Draw(const SheetData& sheet, Drawn& drawn) {
    GeneralDrawing(sheet, drawn.dxf.Table()).DrawSheet();
    drawn.quantities = GeneralDrawing(sheet, drawn.dxf.Table()).ComputeQuantities();
}

std::string Printed(double value) { return platform::StrFormat("%.0lf", value); }

// Every number the sheet prints: the dimensions as the writer prints them
// and the texts, but for the crossing angle (the half plan's mark and the
// third note), which a mirror image prints as its own.
std::map<std::string, int> PrintedNumbers(const ViewRecorder& dxf) {
    std::map<std::string, int> numbers;
    for (const Recorded* r : dxf.Of(Recorded::Dimension)) ++numbers[Printed(r->value)];
    for (const Recorded* r : dxf.Of(Recorded::Text))
        if (r->text.find("°") == std::string::npos && r->text.find("夹角") == std::string::npos) ++numbers[r->text];
    return numbers;
}

// The numbers printed a different number of times, as "number: a / b".
std::vector<std::string> Differences(const std::map<std::string, int>& a, const std::map<std::string, int>& b) {
    std::map<std::string, int> all = a;
    all.insert(b.begin(), b.end());
    std::vector<std::string> differ;
    for (const auto& [number, count] : all) {
        const int inA = a.count(number) ? a.at(number) : 0, inB = b.count(number) ? b.at(number) : 0;
        if (inA != inB) differ.push_back(number + ": " + std::to_string(inA) + " / " + std::to_string(inB));
    }
    return differ;
}

// Whether two segments cross at a point inside both (touching ends and
// overlapping collinear pieces do not count).
bool Cross(Point a, Point b, Point c, Point d) {
    auto side = [](Point p, Point q, Point r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const double scale = 1e-9 * (std::fabs(b.x - a.x) + std::fabs(b.y - a.y) + std::fabs(d.x - c.x) +
                                 std::fabs(d.y - c.y) + 1);
    const double s1 = side(a, b, c), s2 = side(a, b, d), s3 = side(c, d, a), s4 = side(c, d, b);
    return ((s1 > scale && s2 < -scale) || (s1 < -scale && s2 > scale)) &&
           ((s3 > scale && s4 < -scale) || (s3 < -scale && s4 > scale));
}

// The first two edges of a closed outline that cross, as "i/j"; empty when none do.
std::string SelfCrossing(const std::vector<Point>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;   // neighbours through the closing edge
            if (Cross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return std::to_string(i) + "/" + std::to_string(j);
        }
    return {};
}

// What breaks the sheet: an entity outside the outer frame, a length
// printed negative, an outline that crosses itself.
std::vector<std::string> SheetFaults(const ViewRecorder& dxf) {
    std::vector<std::string> faults;
    // The outer frame, the first of the title layer's outlines in colour 1.
    double left = 0, bottom = 0, right = 0, top = 0;
    for (const Recorded* r : dxf.Of(Recorded::Polyline, zum::general_drawing::kTitleLayer))
        if (r->colour == 1) {
            left = r->points[0].x, top = r->points[0].y, bottom = r->points[1].y, right = r->points[2].x;
            break;
        }
    auto inside = [&](Point p) {
        return p.x >= left - 1e-6 && p.x <= right + 1e-6 && p.y >= bottom - 1e-6 && p.y <= top + 1e-6;
    };
    for (const Recorded& r : dxf.entities) {
        std::vector<Point> points = r.points;
        if (r.kind == Recorded::Dimension) {
            const double t = r.angle * M_PI / 180;
            points.push_back({r.points[0].x + r.length * std::cos(t), r.points[0].y + r.length * std::sin(t)});
            if (Printed(r.value)[0] == '-')
                faults.push_back("dimension prints " + Printed(r.value) + " at x " + Printed(r.points[0].x));
        }
        for (const Point& p : points)
            if (!inside(p)) {
                faults.push_back("outside the frame on layer " + r.layer + " at " + Printed(p.x) + ", " + Printed(p.y));
                break;
            }
        if (r.kind == Recorded::Polyline && r.closed) {
            const std::string edges = SelfCrossing(r.points);
            if (!edges.empty()) faults.push_back("outline on " + r.layer + " crosses itself, edges " + edges);
        }
    }
    return faults;
}

// A dimension as a piece of a line: its direction (turned to point right,
// or up), the line's offset and where it starts and ends along it (paper).
struct Piece {
    double angle, offset, from, to;
    std::string printed;
    Point start;   // on paper, where the piece starts
};

Piece PieceOf(const Recorded& r) {
    const double t = r.angle * M_PI / 180;
    double dx = std::cos(t), dy = std::sin(t);
    Point a = r.points[0];
    if (dx < -1e-9 || (std::fabs(dx) <= 1e-9 && dy < 0)) {
        a = {a.x + r.length * dx, a.y + r.length * dy};
        dx = -dx, dy = -dy;
    }
    const double from = a.x * dx + a.y * dy;
    return {std::atan2(dy, dx), a.x * dy - a.y * dx, from, from + r.length, Printed(r.value), a};
}

// Every chain of two or more dimensions laid end to end on one line that
// has an overall dimension beside it (alone on a parallel line, from the
// same start to the same end): the chains whose printed values do not add up to
// the overall one's, as "a + b + ... = sum against overall from (x, y)"
// (where the chain starts on paper). count receives
// the number of chains checked.
std::vector<std::string> ChainsOffTheirOverall(const ViewRecorder& dxf, int& count) {
    constexpr double kSame = 1e-5;
    std::vector<Piece> pieces;
    for (const Recorded* r : dxf.Of(Recorded::Dimension)) pieces.push_back(PieceOf(*r));
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        if (std::fabs(a.angle - b.angle) > kSame) return a.angle < b.angle;
        if (std::fabs(a.offset - b.offset) > kSame) return a.offset < b.offset;
        return a.from < b.from;
    });
    std::vector<std::string> off;
    for (size_t i = 0; i < pieces.size();) {
        size_t end = i + 1;
        auto sameLine = [&](const Piece& a, const Piece& b) {
            return std::fabs(a.angle - b.angle) <= kSame && std::fabs(a.offset - b.offset) <= kSame;
        };
        while (end < pieces.size() && sameLine(pieces[i], pieces[end]) &&
               std::fabs(pieces[end].from - pieces[end - 1].to) <= kSame)
            ++end;
        if (end - i >= 2) {
            const Piece& first = pieces[i];
            const Piece& last = pieces[end - 1];
            for (size_t o = 0; o < pieces.size(); ++o) {
                const Piece& overall = pieces[o];
                const bool alone = (o == 0 || !sameLine(pieces[o - 1], overall)) &&
                                   (o + 1 == pieces.size() || !sameLine(pieces[o + 1], overall));
                if (!alone || std::fabs(overall.angle - first.angle) > kSame || std::fabs(overall.offset - first.offset) <= kSame ||
                    std::fabs(overall.from - first.from) > kSame || std::fabs(overall.to - last.to) > kSame)
                    continue;
                ++count;
                long sum = 0;
                std::string terms;
                for (size_t k = i; k < end; ++k) {
                    sum += std::stol(pieces[k].printed);
                    terms += (k > i ? " + " : "") + pieces[k].printed;
                }
                if (std::to_string(sum) != overall.printed)
                    off.push_back(terms + " = " + std::to_string(sum) + " against " + overall.printed + " from (" +
                                  Printed(first.start.x) + ", " + Printed(first.start.y) + ")");
            }
        }
        i = end;
    }
    return off;
}

// The bounds of the accepted range and just inside them, 45 and 75 where a
// truncation lands on a whole length, and both sides of square.
const double kAcute[] = {30, 31, 44, 45, 46, 60, 75, 89};
const double kAngles[] = {30, 31, 45, 60, 75, 89, 90, 91, 105, 120, 135, 149, 150};

}  // namespace

// Every angle either side of square, one to four spans and two unequal
// spans, the cutting edge at either end: the sheet stays in its frame,
// prints no negative length and draws no outline that crosses itself.
TEST(MirrorAndSpans, EverySheetIsSound) {
    for (int kind = 1; kind <= kUnequal; ++kind)
        for (double angle : kAngles)
            for (int end = 0; end <= 1; ++end) {
                SCOPED_TRACE(testing::Message() << "span kind " << kind << " at " << angle << ", end " << end);
                Drawn drawn;
                Draw(Sheet(kind, angle, end), drawn);
                EXPECT_EQ(SheetFaults(drawn.dxf), std::vector<std::string>{});
            }
}

// A crossing at a and one at 180 - a are the same bridge mirrored: the
// sheets print the same numbers, as often each, and the quantities are the
// same; only the angle texts differ, each printing the angle entered.
TEST(MirrorAndSpans, ObtuseCrossingIsTheMirrorOfItsSupplement) {
    for (int kind = 1; kind <= kUnequal; ++kind)
        for (double angle : kAcute)
            for (int end = 0; end <= 1; ++end) {
                SCOPED_TRACE(testing::Message() << "span kind " << kind << " at " << angle << ", end " << end);
                Drawn acute, obtuse;
                Draw(Sheet(kind, angle, end), acute);
                Draw(Sheet(kind, 180 - angle, end), obtuse);
                EXPECT_EQ(Differences(PrintedNumbers(acute.dxf), PrintedNumbers(obtuse.dxf)), std::vector<std::string>{});
                for (int i = 0; i < 28; ++i) EXPECT_DOUBLE_EQ(acute.quantities[i], obtuse.quantities[i]) << i;
                const std::string note = "3.本设计公路中轴线与铁路中轴线相交夹角为 %.1lf 度";
                auto texts = [](const Drawn& d) { return d.dxf.Texts(); };
                auto has = [](const std::vector<std::string>& all, const std::string& t) {
                    return std::find(all.begin(), all.end(), t) != all.end();
                };
                EXPECT_TRUE(has(texts(acute), platform::StrFormat(note.c_str(), angle)));
                EXPECT_TRUE(has(texts(obtuse), platform::StrFormat(note.c_str(), 180 - angle)));
                EXPECT_TRUE(has(texts(obtuse), platform::StrFormat("%.2lf°", 180 - angle)));
            }
}

// Every whole angle from 30 to 150 degrees, one to four spans and two
// unequal spans, the cutting edge at either end: each chain of dimensions
// that has an overall dimension beside it prints values that add up to it
// (each piece rounded on its own, 80 chains of these sheets missed by a
// unit, such as 346 + 462 + 115 + 231 = 1154 under 1155 at 60 degrees).
TEST(MirrorAndSpans, EveryChainAddsUpToItsOverallDimension) {
    int checked = 0;
    for (int kind = 1; kind <= kUnequal; ++kind)
        for (int angle = 30; angle <= 150; ++angle)
            for (int end = 0; end <= 1; ++end) {
                SCOPED_TRACE(testing::Message() << "span kind " << kind << " at " << angle << ", end " << end);
                Drawn drawn;
                Draw(Sheet(kind, angle, end), drawn);
                int count = 0;
                EXPECT_EQ(ChainsOffTheirOverall(drawn.dxf, count), std::vector<std::string>{});
                EXPECT_GE(count, 6);
                checked += count;
            }
    RecordProperty("chains", checked);
}

// Every view of the sheet prints one figure for the box's width, and each
// chain across the box adds up to the figure it spans. The half
// cross-section prints the width over a "2" in each half, across the skew on
// the left and square to the box on the right; each half of its chain at
// mid-height adds up to its half, so the figure printed is twice a whole
// half, within a unit of the width entered. The members square to the box
// are each cut to a whole millimetre, and their sum stretched again missed
// the width entered by a unit ("2999" over "2" for a box of 30 m at 45
// degrees). The entrance elevation prints the square figure over its "2"s
// and its chain across the portal adds up to it; the half plan's chain
// across the box adds up to the square half. Four spans at 105 degrees
// printed "2898/2" over a half chain of 1448 and "2897/2" on the
// elevation; three and four spans at 89 and 91 degrees "3000/2" over 1499.
// At every whole angle from 30 to 150, one to four spans (the four-span frame
// here has a middle wall thicker than the others, which the view draws as
// thick as them: its members do not add up to the width entered, and it
// prints their sum).
TEST(MirrorAndSpans, OneWidthOneFigure) {
    // The dimensions along one line (angle, and y or x), in order along it.
    using Line = std::vector<const Recorded*>;
    auto along = [](const ViewRecorder& dxf, double angle, double at) {
        Line line;
        for (const Recorded* r : dxf.Of(Recorded::Dimension)) {
            const double offset = angle == 0 ? r->points[0].y : r->points[0].x;
            if (std::fabs(r->angle - angle) < 1e-9 && std::fabs(offset - at) < 1e-6) line.push_back(r);
        }
        const bool across = angle == 0;
        std::sort(line.begin(), line.end(), [&](const Recorded* a, const Recorded* b) {
            return across ? a->points[0].x < b->points[0].x : a->points[0].y < b->points[0].y;
        });
        return line;
    };
    auto sum = [](const Line& line, size_t from, size_t to) {
        long total = 0;
        for (size_t i = from; i < to; ++i) total += std::stol(Printed(line[i]->value));
        return total;
    };
    int checked = 0;
    for (int kind = 1; kind <= 4; ++kind)
        for (int angle = 30; angle <= 150; ++angle) {
            SCOPED_TRACE(testing::Message() << "span kind " << kind << " at " << angle);
            const CProjectSummary frame = Frame(kind, angle);
            const SheetData sheet = Sheet(kind, angle, 1);
            const double sine = std::sin(std::fabs(sheet.a1) * M_PI / 180), s = sheet.drawScale;
            double skew = frame.L * 100, square = skew * sine;
            if (kind == 4) {
                double B = sheet.d4 + sheet.l1 + sheet.d5 + sheet.l2 + sheet.d5 / 2;
                skew = 2 * B / sine, square = 2 * B;
                EXPECT_GT(std::fabs(skew - frame.L * 100), 1);
            }
            const size_t members = 2 * sheet.n1 + 2;

            // The half cross-section: the chain at mid-height, the halves under the view.
            ViewRecorder section;
            double x = 0, y = 0;
            GeneralDrawing(sheet, section.Table()).DrawHalfCrossSection(x, y);
            const double H = sheet.d2 + sheet.d3 + sheet.h4;
            const Line chain = along(section, 0, -H * s / 2), halves = along(section, 0, -(H + 100) * s);
            ASSERT_EQ(chain.size(), members);
            ASSERT_EQ(halves.size(), 2u);
            const long skewFigure = std::stol(Printed(halves[0]->value)), squareFigure = std::stol(Printed(halves[1]->value));
            EXPECT_EQ(2 * sum(chain, 0, members / 2), skewFigure);
            EXPECT_EQ(2 * sum(chain, members / 2, members), squareFigure);
            EXPECT_LE(std::fabs(skewFigure - skew), 1);
            EXPECT_LE(std::fabs(squareFigure - square), 1);

            // The entrance elevation: both halves and the chain across the portal.
            ViewRecorder elevation;
            x = 0, y = 0;
            GeneralDrawing(sheet, elevation.Table()).DrawEntranceElevationBox(x, y);
            const double zB = -20 - sheet.d2 - sheet.h4 - sheet.d3;
            const Line portalHalves = along(elevation, 0, (zB - 180) * s);
            const Line portal = along(elevation, 0, (-10 - (sheet.d3 + sheet.d6 + sheet.h4) / 2) * s);
            ASSERT_EQ(portalHalves.size(), 2u);
            for (const Recorded* half : portalHalves) EXPECT_EQ(Printed(half->value), Printed(squareFigure));
            ASSERT_EQ(portal.size(), 2 * sheet.n1 + 1);
            EXPECT_EQ(sum(portal, 0, portal.size()), squareFigure);

            // The half plan: the chain across the box, from its centre line out.
            if (sheet.n1 >= 2) {
                ViewRecorder plan;
                x = 0, y = 0;
                GeneralDrawing(sheet, plan.Table()).DrawHalfPlanBox(x, y);
                std::map<long, Line> columns;
                for (const Recorded* r : plan.Of(Recorded::Dimension))
                    if (std::fabs(r->angle - 90) < 1e-9) columns[std::lround(r->points[0].x * 1e6)].push_back(r);
                int found = 0;
                for (const auto& [column, line] : columns) {
                    double length = 0;
                    for (const Recorded* r : line) length += r->length;
                    if (line.size() != members / 2 || std::fabs(length - square / 2 * s) > 0.05) continue;
                    ++found;
                    EXPECT_EQ(2 * sum(line, 0, line.size()), squareFigure);
                }
                EXPECT_EQ(found, 1);
            }
            ++checked;
        }
    RecordProperty("sheets", checked);
}

// The crossing angle's text on the half plan stands under the box's centre
// line on the side its arc opens to; at an obtuse crossing the track's
// dash-dot centre line runs down through that side, and from 125 degrees
// it ran through "132.00°" ... "150.00°" on every span kind, at both ends.
// No line of the half plan, nor a track's centre line, runs into the text.
TEST(MirrorAndSpans, AngleTextClearOfTheTrackLines) {
    for (int kind = 1; kind <= kUnequal; ++kind)
        for (int angle = 30; angle <= 150; ++angle)
            for (int end = 0; end <= 1; ++end) {
                if (angle > 60 && angle < 120) continue;
                SCOPED_TRACE(testing::Message() << "span kind " << kind << " at " << angle << ", end " << end);
                ViewRecorder dxf;
                double x = 0, y = 0;
                GeneralDrawing(Sheet(kind, angle, end), dxf.Table()).DrawHalfPlanBox(x, y);
                const std::string printed = platform::StrFormat("%.2lf°", static_cast<double>(angle));
                const Recorded* text = nullptr;
                for (const Recorded* r : dxf.Of(Recorded::Text, zum::general_drawing::kHalfPlanLayer))
                    if (r->text == printed) text = r;
                ASSERT_NE(text, nullptr);
                const double width = zum::core::RenderedTextWidth(printed, text->height, 0.8);
                const double left = text->justification == 2 ? text->points[0].x - width : text->points[0].x;
                const double bottom = text->points[0].y;
                for (const char* layer : {zum::general_drawing::kHalfPlanLayer, zum::general_drawing::kTrackLineLayer}) {
                    std::vector<std::pair<Point, Point>> lines;
                    for (const Recorded* r : dxf.Of(Recorded::Polyline, layer))
                        for (size_t i = 0; i + 1 < r->points.size(); ++i) lines.push_back({r->points[i], r->points[i + 1]});
                    for (const Recorded* r : dxf.Of(Recorded::Line, layer)) lines.push_back({r->points[0], r->points[1]});
                    for (const auto& [a, b] : lines)
                        EXPECT_FALSE(zum::core::SegmentNearBox(a.x, a.y, b.x, b.y, left, bottom, left + width,
                                                               bottom + text->height, 0))
                            << layer << " (" << a.x << ", " << a.y << ")-(" << b.x << ", " << b.y << ")";
                }
            }
}

// The mirror image leans the other way: at 120 degrees the end faces of the
// half plan run down to the left where at 60 they run down to the right, and
// the skewed front wall stands at the other end of the box.
TEST(MirrorAndSpans, ObtuseCrossingLeansTheOtherWay) {
    Drawn acute, obtuse;
    Draw(Sheet(2, 60, 1), acute);
    Draw(Sheet(2, 120, 1), obtuse);
    // The end face drawn by the outline polyline: its last two points.
    auto endFace = [](const Drawn& d) {
        for (const Recorded* r : d.dxf.Of(Recorded::Polyline, zum::general_drawing::kHalfPlanLayer))
            if (r->colour == 5 && r->points.size() == 6) return std::pair{r->points[4], r->points[5]};
        return std::pair{Point{0, 0}, Point{0, 0}};
    };
    const auto [a0, a1] = endFace(acute);
    const auto [o0, o1] = endFace(obtuse);
    EXPECT_GT(a1.x, a0.x);   // down to the right
    EXPECT_LT(o1.x, o0.x);   // down to the left
    EXPECT_NEAR(a0.y - a1.y, o0.y - o1.y, 1e-9);
    EXPECT_NEAR(std::fabs(a1.x - a0.x), std::fabs(o1.x - o0.x), 1e-9);
}

// Two unequal spans are drawn as entered: the portal's chain across the box
// gives each span and each side wall; the right span shows its own slabs;
// the half cross-section's right half is the right span. The box concrete,
// recomputed by hand from the frame: 17 m long, the right span 8 m, walls
// 0.7, 0.6 and 0.7 m, so clear spans of 8.0 and 7.0 m; the left span's slabs
// 0.7 and 0.8 m, the right span's 0.65 and 0.75 m, the box 6.2 m high.
TEST(MirrorAndSpans, TwoUnequalSpansAsEntered) {
    const SheetData sheet = Sheet(kUnequal, 90, 1);
    EXPECT_DOUBLE_EQ(sheet.l1, 800);
    EXPECT_DOUBLE_EQ(sheet.l2, 700);
    Drawn drawn;
    Draw(sheet, drawn);
    std::vector<std::string> portal;
    for (const Recorded* r : drawn.dxf.Of(Recorded::Dimension)) portal.push_back(Printed(r->value));
    auto contains = [&](const std::vector<std::string>& run) {
        return std::search(portal.begin(), portal.end(), run.begin(), run.end()) != portal.end();
    };
    EXPECT_TRUE(contains({"70", "800", "60", "700", "70"}));   // wall, left span, middle wall, right span, wall
    EXPECT_TRUE(contains({"80", "470", "70", "20"}));          // left span: bottom slab, clear height, top slab
    EXPECT_TRUE(contains({"75", "480", "65", "20"}));          // right span
    EXPECT_TRUE(contains({"70", "800", "30", "30", "700", "70"}));   // the half cross-section's widths
    EXPECT_FALSE(contains({"70", "800", "60", "800", "70"}));

    // Cross-section of the box (m2): each span's slabs over its width (side
    // wall, span, half the middle wall), the walls between the slabs, the
    // bottom bosses (0.3 x 0.15 and 0.2 x 0.1 with 45-degree chamfers) and
    // the top haunches (run 0.5 over 0.25 and 0.4 over 0.2, one at each corner).
    const double left = (0.7 + 8.0 + 0.3) * (0.7 + 0.8);           // 13.5
    const double right = (0.3 + 7.0 + 0.7) * (0.65 + 0.75);        // 11.2
    const double walls = 0.7 * 4.7 + 0.3 * 4.7 + 0.3 * 4.8 + 0.7 * 4.8;   // 9.5
    const double bosses = 2 * (0.3 * 0.15 + 0.15 * 0.15 / 2) + 2 * (0.2 * 0.1 + 0.1 * 0.1 / 2);   // 0.1625
    const double haunches = 2 * (0.5 * 0.25 / 2) + 2 * (0.4 * 0.2 / 2);   // 0.205
    const double section = left + right + walls + bosses + haunches;   // 34.5675
    // Over the track-bed width without the two cantilever slabs (3 + 4 + 3
    // m less 3 and 2 m), along the box: sin 90 degrees with pi as 3.14.
    const double volume = section * 5.0 / std::sin(90 * 3.14 / 180);
    EXPECT_NEAR(section, 34.5675, 1e-9);
    EXPECT_NEAR(drawn.quantities[1], volume, 1e-9);
    const std::vector<std::string> table = drawn.dxf.Texts(zum::general_drawing::kQuantityLayer);
    EXPECT_NE(std::find(table.begin(), table.end(), platform::StrFormat("%.2lf", volume)), table.end());
    EXPECT_EQ(platform::StrFormat("%.2lf", volume), "172.84");
}

// Each side wall of two unequal spans goes on into its own cutting edge,
// fill wall and tail walls. The example's frame with the right wall 0.5 m
// along the skew, at 60 degrees and at its mirror 120: square to the box
// the walls are 0.606 and 0.433 m, the cutting-edge end's tail walls
// 0.606 / tan 60 = 0.34987 and 0.433 / tan 60 = 0.24999 m; the fill wall
// under each wall's cutting edge (cantilever 3 m along the box, sin 60
// taken with pi as 3.14) is as high as its span's bottom slab and half its
// clear height: 0.606 x (3 / sin 60 + 0.34987) x (0.8 + 4.7 / 2) +
// 0.433 x (3 / sin 60 + 0.24999) x (0.75 + 4.8 / 2) = 12.35 m3 (the left
// wall taken twice would give 14.57).
TEST(MirrorAndSpans, TwoUnequalSpansEachSideWallItsOwn) {
    for (const double angle : {60.0, 120.0}) {
        SCOPED_TRACE(testing::Message() << angle << " degrees");
        CProjectSummary s = Frame(kUnequal, angle);
        s.H3 = 0.5;
        GeneralDrawingData mm = zum::general_drawing::GeneralDrawingDefaults();
        zum::general_drawing::DeriveBoxMembers(s, mm);
        mm.f2 = 1;
        mm.a2 = 15;
        const SheetData sheet = zum::general_drawing::ToCentimetres(mm, 0.1, zum::general_drawing::DeriveRightSpan(s));
        EXPECT_DOUBLE_EQ(sheet.d4, 60.6);
        EXPECT_DOUBLE_EQ(sheet.d4r, 43.3);
        Drawn drawn;
        Draw(sheet, drawn);
        const double sinA = std::sin(60 * 3.14 / 180), tan60 = std::tan(60 * 3.1415927 / 180);
        const double w11 = 0.606 / tan60, w11r = 0.433 / tan60;
        const double fill = 0.606 * (3 / sinA + w11) * (0.8 + 4.7 / 2) + 0.433 * (3 / sinA + w11r) * (0.75 + 4.8 / 2);
        EXPECT_NEAR(drawn.quantities[7], fill, 1e-9);
        EXPECT_EQ(platform::StrFormat("%.2lf", fill), "12.35");
        // The cutting edges above the slabs' other halves, and both tail
        // walls of the other end (cantilever 2 m, tail wall 0.1 m) the
        // whole 6.2 m high, beside the two cantilever slabs.
        const double walls = 0.606 * (3 / sinA + w11) * (0.7 + 4.7 / 2) +
                             0.433 * (3 / sinA + w11r) * (0.65 + 4.8 / 2) + (0.606 + 0.433) * (2 / sinA + 0.1) * 6.2;
        const double wi = (sheet.l1 + sheet.d5 + sheet.l2) * 0.01;
        const double slabs = 0.5 * wi * ((0.25 + 0.5) * 3 + (0.2 + 0.4) * 2) / sinA;
        EXPECT_NEAR(drawn.quantities[4], walls + slabs, 1e-9);
        const std::vector<std::string> table = drawn.dxf.Texts(zum::general_drawing::kQuantityLayer);
        EXPECT_NE(std::find(table.begin(), table.end(), "12.35"), table.end());
    }
}
