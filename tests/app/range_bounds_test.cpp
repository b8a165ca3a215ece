// zum never refuses what it wrote itself. Every field of the structure data
// is taken to both ends of what the dimension dialog accepts, the others as
// in the bundled example of each span kind; then the smallest and the
// largest frame (every field pushed to its end in turn), and the crossing
// angle at 30 and 150 degrees with the slab bars laid square ("ZH") and
// along the skew ("XE"). Each frame is entered through the dialogs and
// taken through every command that reads the work files of another: the
// mesh drawing, the analysis, its envelopes and report, the rebar design
// (a shortfall kept), the reinforcement drawing and the deflection and
// crack-width check, with the highest allowable stresses. An analysis that
// stops at a section no bar can design has said why; the design and the
// drawing are then made from areas of nothing. No command may refuse a
// file zum wrote (150 degrees come back from "1JGS.NST" as 2.618 radians,
// beyond 2.617994 in exact radians; a 3 m wall with its 10 m haunch gives
// a first wall row of 13 m, which "DS9" cannot hold and the mesh
// generation says; a 100 mm slab with 40 mm cover cannot take its two bar
// layers, which the drawing says), and every frame gets its
// reinforcement drawing unless a step says why it cannot be made; every
// drawing is read back (check_bound_drawings.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/dimension_data.h"
#include "app/zum_view.h"
#include "core/analysis_inputs.h"
#include "core/bridge_type.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "core/struct_data_ranges.h"
#include "design/design_adequacy.h"
#include "design/rebar_design.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/app/started_program.h"
#include "tests/design/design_project.h"

namespace {

using R = StructDataRecord;
using platform::StrFormat;

struct SpanKind {
    const char* name;
    BridgeType type;
    int typeButton;   // in the span set-up dialog 142
    int dialog;       // the dimension dialog
    R example;
};

// A square frame with the bundled examples' cover, spacings and codes and
// the given dimensions.
R Example(std::initializer_list<std::pair<double R::*, double>> values) {
    R r;
    r.Scale = 75;
    r.AF = 90;
    r.ZB = r.ZD = 100;
    r.HC = 40;
    r.placementCode = "Y";
    r.countingCode = "MI";
    r.arrangementCode = "Z0";
    for (const auto& [field, value] : values) r.*field = value;
    return r;
}

// The frames of the bundled examples, square.
std::vector<SpanKind> Kinds() {
    return {
        {"one span", BridgeType::OneSpan, 1068, 131,
         Example({{&R::B, 12000}, {&R::L, 8600}, {&R::H, 6400}, {&R::D1, 700}, {&R::D2, 800}, {&R::H1, 700},
                  {&R::A1, 600}, {&R::B1, 300}})},
        {"two equal spans", BridgeType::TwoSpans, 1069, 130,
         Example({{&R::B, 12000}, {&R::L, 16000}, {&R::H, 6400}, {&R::D1, 700}, {&R::D2, 800}, {&R::H1, 700},
                  {&R::H2, 600}, {&R::A1, 600}, {&R::B1, 300}})},
        {"two unequal spans", BridgeType::TwoUnequalSpans, 1072, 119,
         Example({{&R::B, 11000}, {&R::L, 17000}, {&R::L1, 9000}, {&R::H, 6200}, {&R::D1, 700}, {&R::D2, 800},
                  {&R::D3, 650}, {&R::D4, 750}, {&R::H1, 700}, {&R::H2, 600}, {&R::H3, 700}, {&R::A1, 500},
                  {&R::B1, 250}, {&R::A2, 500}, {&R::B2, 250}})},
        {"three spans", BridgeType::ThreeSpans, 1070, 134,
         Example({{&R::B, 10000}, {&R::L, 24000}, {&R::L2, 8000}, {&R::H, 6000}, {&R::D1, 700}, {&R::D2, 800},
                  {&R::H1, 700}, {&R::H2, 600}, {&R::A1, 500}, {&R::B1, 250}, {&R::A2, 500}, {&R::B2, 250}})},
        {"four spans", BridgeType::FourSpans, 1071, 148,
         Example({{&R::B, 10000}, {&R::L, 30000}, {&R::L2, 7000}, {&R::H, 6000}, {&R::D1, 700}, {&R::D2, 800},
                  {&R::H1, 700}, {&R::H2, 600}, {&R::H3, 600}, {&R::A1, 500}, {&R::B1, 250}, {&R::A2, 500},
                  {&R::B2, 250}})},
    };
}

// The edit of each field in the dimension dialogs.
int EditOf(double R::*field) {
    const std::pair<double R::*, int> edits[] = {
        {&R::AF, 1012}, {&R::B, 1013},  {&R::L, 1021},  {&R::H, 1023},  {&R::D1, 1275}, {&R::D2, 1276},
        {&R::D3, 1277}, {&R::D4, 1278}, {&R::H1, 1328}, {&R::H2, 1329}, {&R::H3, 1330}, {&R::L1, 1022},
        {&R::L2, 1029}, {&R::A1, 1200}, {&R::B1, 1231}, {&R::A2, 1201}, {&R::B2, 1232}, {&R::A3, 1202},
        {&R::B3, 1233}, {&R::A4, 1203}, {&R::B4, 1234}, {&R::ZB, 1036}, {&R::ZD, 1037}, {&R::HC, 1038}};
    for (const auto& [f, id] : edits)
        if (f == field) return id;
    return 0;
}

// Whether the dialog's OK takes the frame, as it completes it.
bool Accepted(const R& r, BridgeType type) { return !FirstStructRangeBreak(DimensionDataForType(r, type), type); }

// The fields the engineer enters for a type; a field the dialog derives
// from the others on OK (L1 of three and four spans, L2 of two unequal
// spans) reaches its ends through them.
std::vector<const StructField*> EnteredFields(BridgeType type, const R& r) {
    std::vector<const StructField*> fields;
    for (const StructField& f : kStructFields) {
        if (!TypeHasField(type, f.field) || !EditOf(f.field)) continue;
        R changed = r;
        changed.*f.field += 1;
        if (DimensionDataForType(changed, type).*f.field == DimensionDataForType(r, type).*f.field) continue;
        fields.push_back(&f);
    }
    return fields;
}

// The far end of what OK takes for one field, the others as in r: its own
// bound when the frame takes it, else the last whole millimetre (degree)
// before the bound another field sets.
double End(const R& r, BridgeType type, const StructField& f, bool upper) {
    R trial = r;
    const double bound = upper ? f.range.hi : f.range.lo;
    trial.*f.field = bound;
    if (Accepted(trial, type)) return bound;
    double inside = r.*f.field, outside = bound;
    while (std::fabs(outside - inside) > 1) {
        const double middle = std::round((inside + outside) / 2);
        trial.*f.field = middle;
        (Accepted(trial, type) ? inside : outside) = middle;
    }
    return inside;
}

struct Case {
    std::string name;
    R frame;
};

// The frames of a kind: each field at both ends, the smallest and largest
// frame, the angle's ends with the slab bars laid square and along the skew.
std::vector<Case> CasesOf(const SpanKind& kind) {
    std::vector<Case> cases;
    const std::vector<const StructField*> fields = EnteredFields(kind.type, kind.example);
    for (const StructField* f : fields)
        for (bool upper : {false, true}) {
            R r = kind.example;
            r.*f->field = End(r, kind.type, *f, upper);
            cases.push_back({StrFormat("%s %s %.10g", f->symbol, upper ? "max" : "min", r.*f->field), r});
        }
    for (bool upper : {false, true}) {
        // Each field in turn to its end, until none moves: a corner of what
        // the dialog takes. The angle keeps its square.
        R r = kind.example;
        for (int pass = 0; pass < 4; ++pass)
            for (const StructField* f : fields)
                if (f->field != &R::AF) r.*f->field = End(r, kind.type, *f, upper);
        cases.push_back({upper ? "largest frame" : "smallest frame", r});
    }
    for (double angle : {30.0, 150.0})
        for (const char* code : {"ZH", "XE"}) {
            R r = kind.example;
            r.AF = angle;
            r.arrangementCode = code;
            cases.push_back({StrFormat("%g degrees %s", angle, code), r});
        }
    return cases;
}

// A message that refuses a file or a value zum wrote itself.
bool RefusesOwnFile(const std::string& message) {
    return message.find("无法识别") != std::string::npos || message.find("数据有误") != std::string::npos ||
           message.find("无法读取") != std::string::npos;
}

// The materials of the example with the highest allowable stresses their
// ranges take (steel 1000 MPa, concrete 100 MPa, principal tension 20 MPa),
// so that the analysis designs the sections of every frame here and the
// commands after it have its files to read.
const char kGenerousAllowables[] = "set 1005 1000\nset 1007 100\nset 1009 20\nset 1010 20\nset 1008 20\n";

// The example's rail bottom 0.95 m over the top slab's axis, or half the
// thicker top slab where that is more: the materials dialog refuses a rail
// inside the slab.
double RailToSlabAxis_m(const R& frame) { return std::max(0.95, std::max(frame.D1, frame.D3) / 2000); }

// The reasons the analysis gives for a frame it cannot take: a section no
// bar can design, a wall row with its haunches 10 m thick or more.
bool SaysWhyNoAnalysis(const std::string& message) {
    return message.find("超过容许应力") != std::string::npos || message.find("单元厚度须小于 10 m") != std::string::npos;
}

// The reasons a step gives for a frame it cannot draw: a slab too thin for
// the cover and bars of both faces (a 100 mm slab with 40 mm cover), a wall
// too thin for them along the skew, no long bar on the top face of a
// square-laid skew frame, cranked slab bars that keep no straight piece
// between two bends (haunches, bosses or slabs too large for their spans:
// each span kind names the bars and the field that leaves them no room).
bool SaysWhyNoDrawing(const std::string& message) {
    return message.find("放不下上下两层受力筋") != std::string::npos ||
           message.find("放不下两侧受力筋") != std::string::npos || message.find("无长钢筋") != std::string::npos ||
           (message.find("弯起钢筋") != std::string::npos && message.find("放不下") != std::string::npos);
}

// A drawing the test wrote, kept for the read-back by ezdxf under a name
// of its frame.
void KeepForReadBack(const std::string& drawing, std::string name) {
    if (!platform::FileExists(drawing)) return;
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    std::filesystem::create_directories(ZUM_APP_DRAWINGS_DIR);
    std::filesystem::copy_file(drawing, std::string(ZUM_APP_DRAWINGS_DIR) + "/" + name + ".dxf",
                               std::filesystem::copy_options::overwrite_existing);
}

class RangeBounds : public StartedProgram, public testing::WithParamInterface<int> {
protected:
    // The project of one case, entered through the dialogs.
    void Enter(const SpanKind& kind, const R& frame, int number) {
        std::string dims;
        for (const StructField* f : EnteredFields(kind.type, frame))
            dims += StrFormat("set %d %.10g\n", EditOf(f->field), frame.*f->field);
        Run(StrFormat("command ID_NEW_PROJECT\nfile p%d.zum\ndialog 142\nclick %d\nok\n", number, kind.typeButton));
        Run(StrFormat("command ID_STRUCTURE_DATA\ndialog %d\n%sselect 1040 %d\nok\n", kind.dialog, dims.c_str(),
                      ArrangementPosition(frame.arrangementCode)) +
            "command ID_MATERIAL_DATA\ndialog 195\n" + kGenerousAllowables +
            StrFormat("set 1013 %.10g\n", RailToSlabAxis_m(frame)) + "ok\ncommand ID_BOTTOM_LOAD_DATA\ndialog 162\nok\n"
            "command ID_TOP_LOAD_DATA\ndialog 197\nselect 1163 2\nok\n");
    }
    bool DocumentViewMeshReady() {
        const CZumView* view = dynamic_cast<const CZumView*>(app.GetView());
        return view && view->MeshReady();
    }
    // The rebar design dialog's defaults, written with "关闭"; a shortfall
    // is kept ("是").
    void Design() {
        zum::design::RebarDesign design;
        design.m_areaState = design.ReadRequiredAreas();
        design.ReadStructureData();
        design.SetDefaultDiameters();
        const bool asks = !zum::design::Shortfalls(design).empty();
        Run(std::string("command ID_REBAR_DESIGN\ndialog 136\nok\n") + (asks ? "message 以下截面* yes\n" : ""));
    }
};

}  // namespace

TEST_P(RangeBounds, EveryCommandTakesWhatZumWrote) {
    const SpanKind kind = Kinds().at(GetParam());
    Run("lenient\n");
    int number = 0;
    for (const Case& c : CasesOf(kind)) {
        SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
        const size_t firstMessage = host.Messages().size();
        Enter(kind, c.frame, ++number);
        ASSERT_EQ(g_spanCount, SpanCountOf(kind.type));
        // The dialog took the frame: the file holds the values entered.
        StructDataRecord stored;
        ASSERT_TRUE(ReadStructData(g_projectBasePath, kind.type == BridgeType::TwoUnequalSpans, stored).Usable());
        const R entered = DimensionDataForType(c.frame, kind.type);
        for (const StructField* f : EnteredFields(kind.type, c.frame))
            EXPECT_EQ(stored.*f->field, entered.*f->field) << f->symbol;

        // The mesh is made unless the analysis could not keep a wall row's
        // thickness, which is said when the dialog is confirmed.
        if (DocumentViewMeshReady()) Run("command ID_MESH_DRAWING\ncommand ID_FEM_RUN\n");
        std::string drawingSaid;   // the drawing's last message
        if (platform::FileExists(MainBarAreaFilePath())) {
            Run("command ID_MOMENT_ENVELOPE\ncommand ID_MAIN_AREA_ENVELOPE\ncommand ID_DISTRIBUTION_AREA_ENVELOPE\n"
                "command ID_RESULT_REPORT\n");
            Design();
            Run("command ID_REBAR_DRAWINGS\ndialog 161\nok\n");
            drawingSaid = host.Messages().back();
            Run("command ID_DEFLECTION_REPORT\n");
        } else {
            // A slab or wall that no bar lets carry its loads (a 100 mm slab
            // over 6 m), or a wall row too thick for the analysis: the
            // program has said why it stops. The design and the drawing are
            // made from areas of nothing, as the steel-area sheets would
            // enter them.
            ASSERT_TRUE(SaysWhyNoAnalysis(host.Messages().back())) << host.Messages().back();
            platform::WriteTextFile(MainBarAreaFilePath(), StageAreaText(AllAreas(0)));
            platform::WriteTextFile(DistributionAreaFilePath(), StageAreaText(AllAreas(0)));
            ASSERT_TRUE(zum::core::AnalysisInputs::Record(zum::core::AnalysisInputs::OfProject()));
            Design();
            CRebarDrawing(g_projectBasePath).DrawRebarStructure(50);
            drawingSaid = host.Messages().back();
        }
        ASSERT_TRUE(host.Finished()) << host.Error();

        const std::vector<std::string> said = host.Messages();
        for (size_t i = firstMessage; i < said.size(); ++i) EXPECT_FALSE(RefusesOwnFile(said[i])) << said[i];
        const std::string folder = g_projectBasePath + "/";
        const bool drawn = platform::FileExists(folder + StrFormat("%dpjt.dxf", g_spanCount));
        const bool layout = c.frame.arrangementCode == "ZH" && c.frame.AF != 90;
        EXPECT_TRUE(drawn || SaysWhyNoDrawing(drawingSaid)) << drawingSaid;
        EXPECT_EQ(platform::FileExists(folder + StrFormat("%dzjt.dxf", g_spanCount)), layout && drawn);
        for (const char* sheet : {"pjt", "zjt"})
            KeepForReadBack(folder + StrFormat("%d%s.dxf", g_spanCount, sheet),
                            std::string(kind.name) + " " + c.name + " " + sheet);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySpanKind, RangeBounds, testing::Range(0, 5));
