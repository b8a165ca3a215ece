// The three site sheets of one bridge, each written by its own command
// through its real writer library: the general arrangement ("_GT"), the
// cutting edge ("_RJ") and the working pit ("_gzk"), for one, three and
// four spans of the sample frame, the example's skew two spans and two
// unequal spans, the cutting edge at either end, at a crossing
// angle. Every sheet is kept for check_site_sheets.py, which reads it back
// with Debian's ezdxf after the tests: every chain of every view adds up,
// no dimension prints 0 or less, no label stands on another label or on a
// dimension line (on the cutting edge, nor on an extension line; on the
// general arrangement, nor on a member's hatching: the thicknesses of the
// slabs and walls of section 1-1 and the half cross-section, 80 and 90,
// stood on their own hatching at every angle), no line
// runs through a label of the cutting edge's plan or sections, no line of
// that plan through a dimension's value, no bar of that plan runs past
// its outlines, and the crossing angle is printed.
//
// The suite writes the cases of kSuiteCases. With ZUM_SITE_SHEET_SWEEP=full
// in the environment the test writes every whole angle from 30 to 150
// degrees and the tenths from 87.1 to 88.9 and from 91.1 to 92.9, for every
// span kind and both ends (scripts/site-sheet-sweep), into the folder
// ZUM_SITE_SHEETS_OUT names where it is set. ZUM_SITE_SHEET_SWEEP may also
// list the cases to write, as kind:angle:end separated by commas
// ("3:83:0,4:97:1").
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/drawing_file.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "core/project_summary.h"
#include "core/site_works_files.h"
#include "core/struct_data_file.h"
#include "cutting_edge/ui/cutting_edge_dlg.h"
#include "general_drawing/general_drawing_data.h"
#include "general_drawing/ui/general_drawing_dlg.h"
#include "pit_drawing/draw_grp.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "resources/resources.h"
#include "site_works/working_pit_drawing.h"
#include "tests/cutting_edge/sample_design.h"
#include "tests/support/sample_project.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"
#include "tests/support/unequal_structure.h"

namespace {

using platform::StrFormat;

// One bridge: the span kind (1 to 4 spans of the sample frame, 5 two
// unequal spans), the crossing angle and the end with the cutting edge
// (0 left, 1 right, as the general-drawing data store it).
struct Case {
    int kind;
    double angle;
    int end;
};

// Each span kind and both ends at least once: the skew two spans at 59
// degrees with the cutting edge on the right (the value 100 of the
// cantilever slab's dimension stood on the chain across the half plan's
// box), at 37 and 140 (the lip bars' label N117 of the cutting edge's wall
// section stood on the count of the run above it), near square in tenths
// of a degree, one span at 41 (the other cantilever printed 457 in one
// chain of section 1-1 and 458 in the chain beside it), three and four
// spans at strong skews with the cutting edge on the left (the plan leant
// over the pit's details, its dimension lines through the triangle block's
// title, its labels N7 and N8 and the anchor beam's labels), and angles
// between. On the pit's plan the digit of the walls' section mark 1 stood
// on the line plan's slanted dimension at 86 and 109 degrees (one span),
// and on the cells' chain of heights at 67 (four spans, the cutting edge
// on the left). With the cutting edge on the left, section 1-1 stood on
// the plan at 31 to 40 degrees: the plan's title on the section's track
// names (three spans at 31) and on its rail level "轨底 4.500", the track
// names on the plan's dimension lines (four spans at 35), the stroke's
// dimension "顶程" over the walls' section mark (two unequal spans at 32).
// A degree or less from where the plan is drawn square (one span at 87,
// two unequal spans at 92.6 with the cutting edge on the right), the
// acute corner's first bars 2N 211/2N 212 ran on to the wall's bar line
// almost along it, some 300 units past the plan's far end across the
// sheet: they end where the plan does. Three and four spans at 83, 97 and
// 105 degrees printed one width by two figures on the general arrangement
// ("2898/2" over a half chain of 1448, "2897/2" on the elevation), and from
// 125 degrees the track's centre line ran through the crossing angle's text
// on its half plan; on the pit the slide plate's lines ran through "6X20=130",
// bars and outlines through "N8φ10@20", "钢板20mm厚", the anchor beams'
// labels and the plan's values on every sheet. One span at 30 and 150
// degrees and two unequal spans at 147, where the slide plate's top bars
// run closer together than N1's label is high, had the bars through it,
// and two spans at 90 with the cutting edge on the right the section's
// slope through the down line's name. Within half a degree of where the
// cutting edge's plan is drawn square, with the cutting edge on the left
// (two spans at 92.1, one span at 87.9), the returns of the acute corner's bars N207 to 2N 210 met the
// lower wall's bar line past the plan's other end, across section II-II:
// they keep their own length there. A degree or two from square (three
// spans at 88 and 89, four at 89 and 91, two unequal spans at 92) the box
// walls' or the cells' chain of heights ran up a transverse beam's strip
// between two columns of cells, whose leaning sides struck its values
// ("60", "579", "541") on both sides of the line; one span at 87.2 had the
// transverse beam's leader and its tick through a cell's value moved beside
// its chain. With the texts measured as the font sets them, two spans at 37,
// 41, 126 and 140 degrees had their rail level "3.900" on a line right of its
// mark, the mark's own corner keeping it from the left; and one span at 30
// (the cutting edge on the right) had N1's label on the slide plate's top
// bars, N2's label, now wider, standing where N1's leaned out to.
const Case kSuiteCases[] = {
    {2, 37, 1}, {2, 41, 1}, {2, 59, 1}, {2, 88.3, 1}, {2, 91.7, 0}, {2, 140, 1}, {1, 41, 0}, {1, 45, 1},
    {1, 86, 0}, {1, 87, 0}, {1, 109, 1}, {3, 31, 0}, {3, 38, 0}, {3, 66, 0}, {4, 35, 0}, {4, 40, 0},
    {4, 67, 0}, {4, 120, 1}, {4, 137, 0}, {5, 32, 0}, {5, 88.5, 0}, {5, 92.6, 1}, {5, 132, 1},
    {3, 83, 0}, {3, 97, 1}, {4, 105, 1}, {4, 83, 1}, {2, 126, 0}, {5, 140, 0}, {1, 30, 1}, {1, 150, 0},
    {5, 147, 1}, {2, 90, 1}, {2, 92.1, 0}, {1, 87.9, 0}, {3, 88, 0}, {3, 89, 0}, {4, 89, 1}, {4, 91, 0},
    {5, 92, 0}, {1, 87.2, 0},
};

std::vector<Case> Cases() {
    const char* sweep = std::getenv("ZUM_SITE_SHEET_SWEEP");
    if (!sweep || !*sweep) return {std::begin(kSuiteCases), std::end(kSuiteCases)};
    if (std::string(sweep) != "full") {
        std::vector<Case> listed;
        std::stringstream list(sweep);
        std::string item;
        while (std::getline(list, item, ',')) {
            Case c{};
            char colon1 = 0, colon2 = 0;
            std::stringstream one(item);
            if (one >> c.kind >> colon1 >> c.angle >> colon2 >> c.end && colon1 == ':' && colon2 == ':')
                listed.push_back(c);
        }
        return listed;
    }
    std::vector<double> angles;
    for (int a = 30; a <= 150; ++a) angles.push_back(a);
    for (const int whole : {87, 88, 91, 92})
        for (int tenth = 1; tenth <= 9; ++tenth) angles.push_back(whole + tenth / 10.0);
    std::vector<Case> cases;
    for (int kind = 1; kind <= 5; ++kind)
        for (const double angle : angles)
            for (int end = 0; end <= 1; ++end) cases.push_back({kind, angle, end});
    return cases;
}

std::string CaseName(const Case& c) {
    return StrFormat("%s_%05.1f_end_%d", c.kind == 5 ? "unequal" : StrFormat("%d_spans", c.kind).c_str(), c.angle,
                     c.end);
}

// Copies a sheet into the folder of the read-back, with what it must
// print of the angle: the angle, or its supplement where the sheet draws
// the mirror bridge.
void KeepForReadBack(const std::string& drawing, const std::string& sheet, const Case& c) {
    const char* out = std::getenv("ZUM_SITE_SHEETS_OUT");
    const std::string folder = out && *out ? out : ZUM_SITE_SHEETS_DIR;
    std::filesystem::create_directories(folder);
    const std::string base = folder + "/" + sheet + "_" + CaseName(c);
    std::filesystem::copy_file(drawing, base + ".dxf", std::filesystem::copy_options::overwrite_existing);
    platform::WriteBinaryFile(base + ".json",
                              StrFormat("{\"sheet\": \"%s\", \"angles\": [\"%.2f°\", \"%.2f°\"]}\n", sheet.c_str(),
                                        c.angle, 180 - c.angle));
}

// Writes the three sheets of a case into its project and keeps them.
void WriteSheets(const Case& c) {
    const int spans = c.kind == 5 ? 2 : c.kind;
    TempProject project(spans, c.kind == 5);
    SampleProject sample;
    sample.structure = PlainStructure(spans, StrFormat("%06.2f", c.angle));
    // Two spans are the skew two spans of the example (16 m wide, 6.4 m
    // high, walls of 0.7 and 0.6 m).
    if (c.kind == 2)
        sample.structure = StrFormat("75,%06.2f,12000,16000,6400\n700,800,700,600,0,0,0\n600,300,0,0,400,150\n"
                                     "100,100,40,Y,MI,Z0\n",
                                     c.angle);
    sample.WriteTo(project);
    if (c.kind == 5) {
        ASSERT_NO_FATAL_FAILURE(WriteUnequalStructure(project, c.angle));
    }
    const CProjectSummary summary;
    // The general-drawing data as the dialog derives them from the
    // structure data, the widths across the tracks making up its B.
    GeneralDrawingData gt = zum::general_drawing::GeneralDrawingDefaults();
    zum::general_drawing::DeriveBoxMembers(summary, gt);
    gt.w3 = summary.B * 1000 + gt.w9 + gt.w10 - gt.w1 - gt.w2;
    gt.f2 = c.end;
    ASSERT_TRUE(WriteGeneralDrawingData(gt));
    ASSERT_TRUE(WriteCuttingEdgeData(SampleCuttingEdge()));
    const std::string no = "message " + ScriptText(kOpenDrawingQuestion) + " no\n";
    {
        platform::HeadlessHost host;
        const std::string widths = zum::general_drawing::WidthsDisagreeWithB(gt, summary);
        ASSERT_TRUE(host.Script((widths.empty() ? "" : "message " + ScriptText(widths) + " yes\n") + no))
            << host.Error();
        CGeneralDrawingDlg dlg;
        dlg.GenerateDrawing();
        ASSERT_TRUE(host.Finished()) << host.Error();
        KeepForReadBack(GeneralDrawingBaseName() + ".dxf", "general", c);
    }
    {
        platform::HeadlessHost host;
        ASSERT_TRUE(host.Script(no)) << host.Error();
        CCuttingEdgeDlg dlg;
        dlg.GenerateDrawing();
        ASSERT_TRUE(host.Finished()) << host.Error();
        KeepForReadBack(CuttingEdgeDrawingBaseName() + ".dxf", "cutting_edge", c);
    }
    {
        platform::HeadlessHost host;
        PitData kj;
        kj.b2 = 4.834;
        zum::site_works::DrawGrpSheet<CDrawGrp> sheet;
        sheet.SetDesign(zum::site_works::PitSheetDesignFrom(gt, kj, SquareUnequalSpans(summary)));
        sheet.SetOrgXY(100, 100);
        sheet.SetScale2(50);
        sheet.SetScale1(100);
        sheet.SetFilePath(project.Base());
        ASSERT_EQ(sheet.DrawTable(), 1);
        ASSERT_TRUE(host.Finished()) << host.Error();
        KeepForReadBack(project.Base() + "_gzk.dxf", "pit", c);
    }
}

}  // namespace

// Every case writes its three sheets; the read-back after the tests reads
// them.
TEST(SiteSheets, EveryViewOfTheThreeSheets) {
    zum::resources::InstallResources();
    platform::SetToday({2008, 8, 8});
    for (const Case& c : Cases()) {
        SCOPED_TRACE(CaseName(c));
        ASSERT_NO_FATAL_FAILURE(WriteSheets(c));
    }
    platform::SetToday({});
}
