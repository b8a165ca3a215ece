// Where the bars of the cutting-edge plan end: a bar cut at a wall's bar
// line runs almost along it near a square end, and the plan keeps every
// bar within its own outlines. The sheets are written through the real
// zumwg and kept for the read-back by ezdxf
// (check_cutting_edge_drawings.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/project_globals.h"
#include "core/project_paths.h"
#include "core/project_summary.h"
#include "core/site_works_files.h"
#include "core/struct_data_file.h"
#include "cutting_edge/plan_pen.h"
#include "cutting_edge/ui/cutting_edge_dlg.h"
#include "general_drawing/general_drawing_data.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "resources/resources.h"
#include "tests/cutting_edge/sample_design.h"
#include "tests/fem_drawings/drawing_entities.h"
#include "tests/support/sample_project.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"

using platform::StrFormat;
using zum::cutting_edge::MeetsPastEdge;
using zum::cutting_edge::Pt;

// The line from a point along a direction against the wall-bar line
// y = 0 and the plan's edge x = 10: whether it meets the line past that
// edge, seen from the point.
TEST(PlanBarEnds, MeetsTheWallBarLinePastThePlansEdge) {
    struct Case {
        const char* what;
        Pt from;
        Pt dir;
        bool past;
    };
    const Case cases[] = {
        {"meets the line before the edge", {0, 1}, {1, -1}, false},
        {"meets it beyond the edge, almost along it", {0, 1}, {0.9995, -0.0316}, true},
        {"from right of the edge, meeting it left of the edge", {20, 1}, {-0.9995, -0.0316}, true},
        {"from right of the edge, meeting it right of the edge", {20, 1}, {-1, -1}, false},
        {"running away from the edge", {0, 1}, {-0.9995, -0.0316}, false},
        {"running along the line, never meeting it", {0, 1}, {1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MeetsPastEdge(c.from, c.dir, 0, 10), c.past);
    }
}

namespace {

const std::string kAnswerNo = std::string("message ") + ScriptText(kOpenDrawingQuestion) + " no\n";

// One span of the sample frame (kind 1) or the skew two spans of the
// example (kind 2) at the angle given, the general drawing's data as its
// dialog derives them, with the cutting edge at the end given.
void WriteFrame(const TempProject& project, int kind, double angle, int end) {
    SampleProject sample;
    sample.structure = PlainStructure(1, StrFormat("%06.2f", angle));
    if (kind == 2)
        sample.structure = StrFormat("75,%06.2f,12000,16000,6400\n700,800,700,600,0,0,0\n600,300,0,0,400,150\n"
                                     "100,100,40,Y,MI,Z0\n",
                                     angle);
    sample.WriteTo(project);
    const CProjectSummary summary;
    GeneralDrawingData gt = zum::general_drawing::GeneralDrawingDefaults();
    zum::general_drawing::DeriveBoxMembers(summary, gt);
    gt.w3 = summary.B * 1000 + gt.w9 + gt.w10 - gt.w1 - gt.w2;
    gt.f2 = end;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
}

// The segments of the plan's bars (colour 5 on its layer) that end more
// than margin outside the box of its outlines (its colour-1 polylines of
// 8 vertices or more); segments of 15 units or less (ticks and barbs of
// the section marks) are left out.
std::vector<std::string> BarsPastThePlan(const std::vector<DrawingEntity>& entities, double margin) {
    const std::string layer = platform::Utf8ToGbk("平面图");
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const DrawingEntity& e : Only(entities, "POLYLINE", layer)) {
        if (e.colour != 1 || e.vertices.size() < 8) continue;
        for (const auto& [x, y] : e.vertices) {
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    std::vector<std::string> past;
    if (x0 > x1) return {"the plan has no outline"};
    auto outside = [&](std::pair<double, double> p) {
        return p.first < x0 - margin || p.first > x1 + margin || p.second < y0 - margin || p.second > y1 + margin;
    };
    std::vector<std::vector<std::pair<double, double>>> bars;
    for (const DrawingEntity& e : Only(entities, "POLYLINE", layer))
        if (e.colour == 5) bars.push_back(e.vertices);
    for (const DrawingEntity& e : Only(entities, "LINE", layer))
        if (e.colour == 5) bars.push_back({{e.Real(10), e.Real(20)}, {e.Real(11), e.Real(21)}});
    for (const auto& bar : bars)
        for (size_t i = 0; i + 1 < bar.size(); ++i) {
            const auto a = bar[i], b = bar[i + 1];
            if (std::hypot(b.first - a.first, b.second - a.second) > 15 && (outside(a) || outside(b)))
                past.push_back(StrFormat("(%.1f, %.1f)-(%.1f, %.1f)", a.first, a.second, b.first, b.second));
        }
    return past;
}

}  // namespace

// A few tenths of a degree short of where the plan is drawn square, with
// the cutting edge on the left (the plan drawn mirrored), the returns of
// the acute corner's bars N207 to 2N 210 and their companions ran almost
// along the lower wall's bar line to meet it some 200 units past the
// plan's other end, across section II-II. They now keep their own length
// there, as at a square end; half a degree further off square they still
// meet the line within the plan, and square they end at their length.
// Every bar of each plan ends within 8 units of the box of its outlines;
// each sheet is kept for the read-back.
TEST(PlanBarEnds, AcuteCornerReturnsNearASquareEndStayInThePlan) {
    zum::resources::InstallResources();
    struct Frame {
        int kind;   // 1 one span of the sample frame, 2 the skew two spans
        double angle;
        int end;
    };
    const Frame frames[] = {
        {2, 87.7, 0}, {2, 92.1, 0}, {2, 87.6, 0}, {1, 87.9, 0}, {1, 92.1, 0}, {2, 87.5, 0}, {2, 88.0, 0},
    };
    for (const Frame& f : frames) {
        const std::string name = StrFormat("plan_bars_%d_%.1f_end_%d", f.kind, f.angle, f.end);
        SCOPED_TRACE(name);
        TempProject project(f.kind);
        ASSERT_NO_FATAL_FAILURE(WriteFrame(project, f.kind, f.angle, f.end));
        platform::HeadlessHost host;
        ASSERT_TRUE(host.Script(kAnswerNo)) << host.Error();
        CCuttingEdgeDlg dlg;
        dlg.GenerateDrawing();
        ASSERT_TRUE(host.Finished()) << host.Error();
        const std::string file = CuttingEdgeDrawingBaseName() + ".dxf";
        std::string bytes;
        ASSERT_TRUE(platform::ReadBinaryFile(file, bytes));
        for (const std::string& bar : BarsPastThePlan(ReadEntities(bytes), 8)) ADD_FAILURE() << "bar " << bar;
        std::filesystem::create_directories(ZUM_CUTTING_EDGE_DRAWINGS_DIR);
        const std::string base = std::string(ZUM_CUTTING_EDGE_DRAWINGS_DIR) + "/" + name;
        std::filesystem::copy_file(file, base + ".dxf", std::filesystem::copy_options::overwrite_existing);
        platform::WriteBinaryFile(base + ".json", "{}");
    }
}
