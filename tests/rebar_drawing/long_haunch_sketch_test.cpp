// The four-span single-bar drawings of long haunches: the corner bar N14
// along the side wall's top haunch and the haunch bar N11 at the central
// wall are drawn at their length unless they would run into the bars drawn
// beside them, over the top row or past the break mark; they are then drawn
// shorter, as sketches, and keep printing the bar's own lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/format.h"
#include "platform/text_file.h"
#include "tests/fem_drawings/drawing_entities.h"
#include "tests/rebar_drawing/bar_table_sweep.h"

using namespace bar_table_sweep;

namespace {

using Segment = std::pair<std::pair<double, double>, std::pair<double, double>>;

double Turn(std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> c) {
    return (b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first);
}

// Whether two segments cross each other inside both (touching ends and
// running along each other do not count).
bool Cross(const Segment& s, const Segment& t) {
    const double a = Turn(s.first, s.second, t.first), b = Turn(s.first, s.second, t.second);
    const double c = Turn(t.first, t.second, s.first), d = Turn(t.first, t.second, s.second);
    return ((a > 0 && b < 0) || (a < 0 && b > 0)) && ((c > 0 && d < 0) || (c < 0 && d > 0));
}

std::vector<Segment> Segments(const DrawingEntity& e) {
    std::vector<Segment> segments;
    if (e.type == "POLYLINE")
        for (size_t i = 0; i + 1 < e.vertices.size(); ++i) segments.push_back({e.vertices[i], e.vertices[i + 1]});
    else if (e.type == "LINE")
        segments.push_back({{e.Real(10), e.Real(20)}, {e.Real(11), e.Real(21)}});
    return segments;
}

// The bar of N14: the polyline of four vertices whose run rises to the
// left at 21.6 degrees.
int N14Bar(const std::vector<DrawingEntity>& all) {
    for (size_t i = 0; i < all.size(); ++i) {
        const auto& v = all[i].vertices;
        if (all[i].type != "POLYLINE" || all[i].layer != "C" || v.size() != 4) continue;
        const double angle = std::atan2(v[2].second - v[1].second, v[2].first - v[1].first) * 180 / M_PI;
        if (std::fabs(angle - (180 - 21.6)) < 0.05) return static_cast<int>(i);
    }
    return -1;
}

// The bar of N11: the polyline of six vertices, a trough with a flat
// bottom between arms of equal run and fall.
int N11Bar(const std::vector<DrawingEntity>& all) {
    for (size_t i = 0; i < all.size(); ++i) {
        const auto& v = all[i].vertices;
        if (all[i].type != "POLYLINE" || all[i].layer != "C" || v.size() != 6) continue;
        if (v[2].second == v[3].second && v[1].second == v[4].second && v[2].second < v[1].second &&
            std::fabs((v[2].first - v[1].first) - (v[4].first - v[3].first)) < 0.01)
            return static_cast<int>(i);
    }
    return -1;
}

// The bar N1: the polyline of five vertices whose last run is the top row
// to the break mark.
int N1Bar(const std::vector<DrawingEntity>& all) {
    for (size_t i = 0; i < all.size(); ++i) {
        const auto& v = all[i].vertices;
        if (all[i].type == "POLYLINE" && all[i].layer == "C" && v.size() == 5 && v[3].second == v[4].second &&
            v[1].first == v[2].first && v[2].second < v[3].second)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// Four spans with the edge haunch (N14 some 11.6 m, N11 short), the middle
// haunch (N11's arms some 11.2 m at 5 degrees) or the top slab (N14 some
// 7.9 m) at the top of its range, square and at 60 degrees: neither bar
// crosses another bar's sketch or N1, N11 stays left of the break mark,
// each prints its own lengths, and the sheet reads back with its labels
// clear.
TEST(FourSpanLongHaunchSketches, KeepClearAndPrintTheirLengths) {
    BindWriterOnce();
    const Kind& four = kKinds[3];
    struct Case {
        double R::*field;
        const char* name;
    };
    for (const Case c : {Case{&R::A1, "A1"}, Case{&R::A2, "A2"}, Case{&R::D1, "D1"}}) {
        R frame = SampleFrame(four.type);
        ASSERT_TRUE(ToRangeEnd(frame, four.type, c.field, true)) << c.name;
        for (const double angle : {90.0, 60.0}) {
            R r = frame;
            r.AF = angle;
            r.arrangementCode = angle == 90 ? "Z0" : "ZH";
            Sweep sweep;
            Sheets sheets;
            sheets.readBackName = StrFormat("four_long_haunch_%s_%.0f", c.name, angle);
            sheets.readBackExpected = kLabelsClear;
            SCOPED_TRACE(sheets.readBackName);
            DrawAndRead(four, r, sheets.readBackName, sweep, &sheets);
            ASSERT_EQ(sweep.drawn, 1);
            std::string bytes;
            ASSERT_TRUE(platform::ReadBinaryFile(
                std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + sheets.readBackName + "_pjt.dxf", bytes));
            const std::vector<DrawingEntity> all = ReadEntities(bytes);
            for (const char* mark : {"N14", "N11"}) {
                const int bar = std::string(mark) == "N14" ? N14Bar(all) : N11Bar(all);
                ASSERT_GE(bar, 0) << mark;
                const std::vector<Segment> own = Segments(all[bar]);
                // N14 rises from under N7's row (2 units under it, across
                // N7's bend): it is read against N1 and the sketches between
                // N1's and N7's rows. N11 is read against every other
                // polyline; its own radius lines start on it.
                const double y1 = all[N1Bar(all)].vertices.back().second;
                const double y7 = std::string(mark) == "N14" ? all[bar].vertices[1].second + 1 : -1e300;
                for (size_t i = 0; i < all.size(); ++i) {
                    if (static_cast<int>(i) == bar || all[i].type != "POLYLINE") continue;
                    const bool between = std::all_of(all[i].vertices.begin(), all[i].vertices.end(), [&](const auto& v) {
                        return v.second > y7 && v.second < y1;
                    });
                    if (!between && static_cast<int>(i) != N1Bar(all)) continue;
                    for (const Segment& t : Segments(all[i]))
                        for (const Segment& s : own)
                            EXPECT_FALSE(Cross(s, t)) << mark << " crosses a " << all[i].type << " of layer "
                                                      << all[i].layer << " at (" << t.first.first << ", "
                                                      << t.first.second << ")";
                }
                // The values printed are the bar's own: N14's run and N11's arm.
                const BarScheduleRow* row = sheets.Row(mark);
                ASSERT_NE(row, nullptr);
                EXPECT_TRUE(sheets.Has(StrFormat("%d", row->dims[1]))) << mark << " " << row->dims[1];
            }
            // N11 ends left of the break mark, where N1's top run ends.
            const int n1 = N1Bar(all);
            ASSERT_GE(n1, 0);
            const double breakX = all[n1].vertices.back().first;
            for (const auto& v : all[N11Bar(all)].vertices) EXPECT_LT(v.first, breakX);
        }
    }
}
