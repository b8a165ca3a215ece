// The command's drawing: "生成概图图形" builds the dialog without showing it
// and calls GenerateDrawing, which binds zumwg (from beside the test
// program), reads "zum.GT" and writes base path + "_GT.dxf". The drawings
// are kept with their expectations for check_general_drawings.py, which
// reads them back with Debian's ezdxf after the tests.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "core/data_file_lines.h"
#include "core/dxf_entry_points.h"
#include "core/project_file_checks.h"
#include "core/project_paths.h"
#include "core/project_summary.h"
#include "core/struct_data_file.h"
#include "core/sheet_kit/chain_values.h"
#include "general_drawing/dim_text.h"
#include "general_drawing/general_drawing.h"
#include "general_drawing/ui/general_drawing_dlg.h"
#include "general_drawing/write_general_drawing.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/library.h"
#include "platform/text_file.h"
#include "resources/resources.h"
#include "tests/common/temp_dir.h"
#include "tests/general_drawing/view_recorder.h"
#include "tests/support/sample_project.h"
#include "tests/support/script_text.h"
#include "tests/support/refused_line.h"
#include "tests/support/unequal_structure.h"

namespace {

using zum::general_drawing::kDrawingFileHeld;
using zum::general_drawing::kNoGeneralDrawingData;
using zum::general_drawing::kOpenDrawingQuestion;

// The structure file of two unequal spans as the example enters them: 17 m
// long, the left span 9 m and the right 8 m, the right span's slabs thinner.
void WriteUnequalStructure(const TempProject& project, const std::string& skew) {
    StructDataRecord r;
    r.Scale = 75;
    r.AF = std::stod(skew);
    r.B = 11000, r.L = 17000, r.H = 6200;
    r.D1 = 700, r.D2 = 800, r.D3 = 650, r.D4 = 750;
    r.H1 = 700, r.H2 = 600, r.H3 = 700, r.L1 = 9000, r.L2 = 8000;
    r.A1 = 500, r.B1 = 250, r.A2 = 500, r.B2 = 250, r.A3 = 100, r.B3 = 100, r.A4 = 100, r.B4 = 40;
    r.ZB = 100, r.ZD = 150, r.HC = 35;
    r.placementCode = "Y", r.countingCode = "MI", r.arrangementCode = "Z0";
    CStructDataFile file(project.Base());
    file.Set(r);
    ASSERT_EQ(file.Write(), 1);
}

// The widths across the tracks that give the structure data's B, as the
// engineer enters them: w3 takes what w1 and w2 leave.
void FitWidthsToB(GeneralDrawingData& data) {
    data.w3 = CProjectSummary().B * 1000 + (data.f1 != 0 ? data.w9 + data.w10 : 0) - data.w1 - data.w2;
}

// A project of the sample frame (or of two unequal spans) and the
// general-drawing data the dialog would store for it after OK, changed by
// the caller; right is what the sheet takes of two unequal spans from the
// structure data.
struct DrawingProject {
    DrawingProject(int spans, const std::string& skew, bool unequal = false, const std::string& structure = {})
        : project(spans, unequal) {
        SampleProject sample;
        sample.structure = structure.empty() ? PlainStructure(spans, skew) : structure;
        sample.WriteTo(project);
        if (unequal) WriteUnequalStructure(project, skew);
        data = zum::general_drawing::GeneralDrawingDefaults();
        const CProjectSummary summary;
        zum::general_drawing::DeriveBoxMembers(summary, data);
        right = zum::general_drawing::DeriveRightSpan(summary);
    }
    std::string Drawing() const { return GeneralDrawingBaseName() + ".dxf"; }
    TempProject project;
    GeneralDrawingData data;
    zum::general_drawing::RightSpanData right;
};

// Runs the command's drawing under a script; returns the transcript. The
// sample data's widths give a box of 5 m, not the frame's B: unless the
// script answers it, the question that says so is answered Yes.
std::vector<std::string> Generate(const std::string& script, bool answerWidths = true) {
    zum::resources::InstallResources();
    GeneralDrawingData stored;
    std::string widths;
    if (answerWidths && ReadGeneralDrawingData(stored))
        widths = zum::general_drawing::WidthsDisagreeWithB(stored, CProjectSummary());
    platform::HeadlessHost host;
    EXPECT_TRUE(host.Script((widths.empty() ? "" : "message " + ScriptText(widths) + " yes\n") + script))
        << host.Error();
    CGeneralDrawingDlg dlg;
    dlg.GenerateDrawing();
    EXPECT_TRUE(host.Finished()) << host.Error();
    return host.Transcript();
}

std::string Quoted(const std::string& text) {
    std::string q = "\"";
    for (char c : text) q += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return q + "\"";
}

std::string JsonList(const std::vector<std::string>& items) {
    std::string json = "[";
    for (size_t i = 0; i < items.size(); ++i) json += (i ? ", " : "") + Quoted(items[i]);
    return json + "]";
}

// The same sheet drawn onto a recording table: what the file must hold.
std::string Expectations(const GeneralDrawingData& data, const std::vector<std::string>& texts,
                         const std::string& chains = "[]", const zum::general_drawing::RightSpanData& right = {}) {
    ViewRecorder dxf;
    zum::general_drawing::GeneralDrawing(zum::general_drawing::ToCentimetres(data, 0.1, right), dxf.Table())
        .DrawSheet();
    std::vector<std::string> quantities;
    for (const Recorded* r : dxf.Of(Recorded::Text, zum::general_drawing::kQuantityLayer))
        if (r->colour == 2) quantities.push_back(r->text);
    std::set<std::string> layers = {"Dim"};
    for (const Recorded& r : dxf.entities) layers.insert(r.layer);
    const size_t polylines = dxf.Of(Recorded::Polyline).size();
    const size_t textCount = dxf.Of(Recorded::Text).size() + dxf.Of(Recorded::Dimension).size();
    return "{\"layers\": " + JsonList({layers.begin(), layers.end()}) + ",\n \"texts\": " + JsonList(texts) +
           ",\n \"quantities\": " + JsonList(quantities) + ",\n \"counts\": {\"POLYLINE\": " +
           std::to_string(polylines) + ", \"TEXT\": " + std::to_string(textCount) + "},\n \"frames\": [80, 100],\n"
           " \"chains\": " + chains + "}\n";
}

void KeepForReadBack(const std::string& drawing, const std::string& name, const std::string& json) {
    std::filesystem::create_directories(ZUM_GENERAL_DRAWINGS_DIR);
    const std::string base = std::string(ZUM_GENERAL_DRAWINGS_DIR) + "/" + name;
    std::filesystem::copy_file(drawing, base + ".dxf", std::filesystem::copy_options::overwrite_existing);
    platform::WriteBinaryFile(base + ".json", json);
}

std::string Bytes(const std::string& path) {
    std::string bytes;
    platform::ReadBinaryFile(path, bytes);
    return bytes;
}

}  // namespace

// Three bridges: one jacked span square to the line, three spans at 60
// degrees built without jacking, two spans at -70 degrees with the cutting
// edge on the left and the wing walls given by their length. Each drawing
// is written whole and offered for opening.
TEST(WriteGeneralDrawing, WritesTheSheetAndOffersToOpenIt) {
    struct Case {
        const char* name;
        int spans;
        const char* skew;
        void (*change)(GeneralDrawingData&);
        const char* answer;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"one_span_jacked", 1, "090.00", [](GeneralDrawingData&) {}, "yes",
         {"1-1 截面", "出入口立面", "半平面", "半箱身斜横截面", "半箱身横截面", "主要工程数量表", "附注:",
          "轨底      4.500", " 8    土方", "3.本设计公路中轴线与铁路中轴线相交夹角为 90.0 度", "90.00°",
          "比    例  1 : 100"}},
        {"three_spans_unjacked", 3, "060.00",
         [](GeneralDrawingData& d) {
             d.f1 = 0;
             d.a2 = 15;
         },
         "no", {"1-1 截面", " 6    土方", "3.本设计公路中轴线与铁路中轴线相交夹角为 60.0 度", "60.00°"}},
        {"two_spans_obtuse_angle", 2, "110.00",
         [](GeneralDrawingData& d) {
             d.a1 = 110;
             d.f2 = 0;
             d.wingMode = 1;
             d.l4 = 4000;
             d.h3 = 4600;
         },
         "yes", {"轨底      4.500", "轨底      4.600", "3.本设计公路中轴线与铁路中轴线相交夹角为 110.0 度"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingProject p(c.spans, c.skew);
        c.change(p.data);
        ASSERT_TRUE(WriteGeneralDrawingData(p.data));
        const auto transcript = Generate("message " + ScriptText(kOpenDrawingQuestion) + " " + c.answer + "\n");
        const bool opened = transcript.back() == "open: " + p.Drawing();
        EXPECT_EQ(opened, std::string(c.answer) == "yes");
        const std::string bytes = Bytes(p.Drawing());
        ASSERT_GT(bytes.size(), 1000u);
        EXPECT_EQ(bytes.substr(0, 20), "  0\r\nSECTION\r\n  2\r\nH");
        EXPECT_EQ(bytes.substr(bytes.size() - 8), "  0\r\nEOF");
        KeepForReadBack(p.Drawing(), c.name, Expectations(p.data, c.texts));
    }
}

// The dimensions that cross the box, as "zum.GT" gives its members in
// millimetres and the sheet prints them in centimetres: the entrance
// elevation's chain over the whole portal (wall, spans and middle walls,
// wall) and, from two spans on, the half plan's chain from the box's centre
// line out to the side wall. With equal spans the sheet prints one figure
// for the box's width: twice its square half rounded once (within a unit
// or two of the members' width), which the
// portal's chain adds up to, and the half plan's chain to the half (the
// values the half cross-section's square half prints). Two unequal spans
// print the portal's chain shared out so that it adds up to its whole
// length rounded (ChainValues, whose rule tests/sheet_kit/chain_values_test.cpp
// holds). The read-back finds the values in this order on one line and adds
// them up to that total, taken here from the members.
std::string CrossChains(const GeneralDrawingData& d, const zum::general_drawing::RightSpanData& right = {}) {
    std::vector<double> portal = {d.d4, d.l1};
    for (int span = 2; span <= d.n1; ++span) {
        portal.push_back(d.d5);
        portal.push_back(right.present ? right.l2 : span == d.n1 ? d.l1 : d.l2);
    }
    portal.push_back(right.present ? right.d4 : d.d4);
    double width = 0;   // centimetres
    for (double mm : portal) width += mm * 0.1;
    // The square half as the half cross-section prints it: the members'
    // half, or the width entered across the skew where the members, each
    // cut to a whole millimetre, agree with it.
    ViewRecorder unused;
    const zum::general_drawing::GeneralDrawing sheet(zum::general_drawing::ToCentimetres(d, 0.1, right),
                                                     unused.Table());
    const double half = sheet.AcrossWidthValues().rightHalf;
    auto chain = [&](int angle, const std::vector<double>& values, double total) {
        std::string list;
        for (double v : values) list += (list.empty() ? "" : ", ") + Quoted(platform::StrFormat("%.0lf", v));
        return "{\"angle\": " + std::to_string(angle) + ", \"values\": [" + list +
               "], \"total\": " + platform::StrFormat("%.0lf", total) + "}";
    };
    std::vector<double> centimetres;
    for (double mm : portal) centimetres.push_back(mm * 0.1);
    auto whole = [](double cm) { return std::nearbyint(std::round(cm * 1e5) * 1e-5); };
    if (right.present) {
        // The half plan's chain: the left span's half.
        const std::vector<double> left = {d.d5 * 0.05, d.l1 * 0.1, d.d4 * 0.1};
        return "[" + chain(0, zum::core::ChainValues(centimetres), whole(width)) + ", " +
               chain(90, zum::core::ChainValues(left), whole(left[0] + left[1] + left[2])) + "]";
    }
    EXPECT_LE(std::fabs(2 * half - width), 2);
    // The portal's pieces stretched alike where their own rounding misses the figure.
    std::vector<double> values = zum::core::ChainValues(centimetres);
    double sum = 0;
    for (double v : values) sum += v;
    if (sum != 2 * half) {
        for (double& c : centimetres) c *= 2 * half / width;
        values = zum::core::ChainValues(centimetres);
    }
    std::string chains = chain(0, values, 2 * half);
    if (d.n1 >= 2) chains += ", " + chain(90, sheet.SquareHalfValues(), half);
    return "[" + chains + "]";
}

// Every crossing angle that the views treat apart (the steepest and just
// inside them, skew, nearly square, square, just past square, obtuse, each
// obtuse one the mirror of an acute one), with the cutting edge at either
// end, for one to four spans and two unequal spans: each sheet is written
// whole and kept for the read-back, which finds every entity inside the
// frame, every number finite, every label clear of the others and of the
// dimension lines (at 30, 31, 149 and 150 degrees the dimensions across the
// tracks reached over the half plan's caption and the values of its tail
// walls and haunch), and the spans printed across the box (each of two
// unequal spans its own), adding up to the whole width.
TEST(WriteGeneralDrawing, EveryAngleStaysOnTheSheet) {
    const char* const angles[] = {"030.00", "031.00", "045.00", "060.00", "075.00", "089.00", "090.00",
                                  "091.00", "105.00", "120.00", "135.00", "149.00", "150.00"};
    for (int kind = 1; kind <= 5; ++kind) {
        const bool unequal = kind == 5;
        const int spans = unequal ? 2 : kind;
        for (const char* angle : angles) {
            for (int end = 0; end <= 1; ++end) {
                const std::string name =
                    unequal ? platform::StrFormat("angle_unequal_spans_%.3s_end_%d", angle, end)
                            : platform::StrFormat("angle_%d_spans_%.3s_end_%d", spans, angle, end);
                SCOPED_TRACE(name);
                DrawingProject p(spans, angle, unequal);
                ASSERT_EQ(p.right.present, unequal);
                p.data.f2 = end;
                ASSERT_TRUE(WriteGeneralDrawingData(p.data));
                Generate("message " + ScriptText(kOpenDrawingQuestion) + " no\n");
                ASSERT_TRUE(std::filesystem::exists(p.Drawing()));
                KeepForReadBack(p.Drawing(), name,
                                Expectations(p.data, {"半平面", "主要工程数量表"}, CrossChains(p.data, p.right),
                                             p.right));
            }
        }
    }
}

// The skew two spans of the example (16 m wide, 6.4 m high, walls 0.7 and
// 0.6 m) at a whole angle with the cutting edge at the end given, the
// general-drawing data derived from its structure data as the dialog
// derives them: the sheet is written and kept for the read-back as name,
// its expectations given more keys by extra (", \"key\": value").
namespace {

void DrawSkewTwoSpans(int angle, int end, const std::string& name, const std::string& extra = {}) {
    SCOPED_TRACE(name);
    const std::string skew = platform::StrFormat("%06.2f", static_cast<double>(angle));
    DrawingProject p(2, skew);
    p.project.WriteBeside(".pjs", "75," + skew +
                                      ",12000,16000,6400\n700,800,700,600,0,0,0\n600,300,0,0,400,150\n"
                                      "100,100,40,Y,MI,Z0\n");
    const CProjectSummary summary;
    zum::general_drawing::DeriveBoxMembers(summary, p.data);
    p.right = zum::general_drawing::DeriveRightSpan(summary);
    p.data.f2 = end;
    ASSERT_TRUE(WriteGeneralDrawingData(p.data));
    Generate("message " + ScriptText(kOpenDrawingQuestion) + " no\n");
    ASSERT_TRUE(std::filesystem::exists(p.Drawing()));
    std::string json = Expectations(p.data, {"半平面", "主要工程数量表"}, CrossChains(p.data, p.right), p.right);
    json.insert(json.rfind('}'), extra);
    KeepForReadBack(p.Drawing(), name, json);
}

}  // namespace

// The skew two spans of the example (16 m wide, 6.4 m high, walls 0.7 and
// 0.6 m) at 121 to 130 degrees with the cutting edge on the left: the chain
// across the box from its centre line has its half middle wall (25) beside
// its piece, which stood on the value of the cantilever slab's dimension
// across the tracks (100); it now stands on the side clear of it. With the
// cutting edge on the right at 50 to 80 degrees the other side holds the
// crossing angle's text, which the value keeps clear of too. Each sheet is
// kept for the read-back and its label check.
TEST(WriteGeneralDrawing, CrossChainKeepsClearOfTheDimensionsAcrossTheTracks) {
    std::vector<std::pair<int, int>> cases;
    for (int angle = 121; angle <= 130; ++angle) cases.push_back({angle, 0});
    for (const int angle : {50, 55, 58, 60, 70, 80}) cases.push_back({angle, 1});
    for (const auto& [angle, end] : cases)
        DrawSkewTwoSpans(angle, end, platform::StrFormat("skew_two_spans_%d_end_%d", angle, end));
}

// The same bridge with the cutting edge on the right at 50 to 90 degrees:
// the extension lines across the ends of the dimensions across the tracks
// reached down into the crossing angle's text under the centre line, which
// now goes lower where they would; at 58 and 59 degrees the value of the
// cantilever slab's dimension (100) stood on the chain across the box and
// the extension line where its first piece ends, and the chain now moves
// along the box until they are clear of it. Each sheet is kept for the
// read-back, which finds both texts, as every label, clear of every line of
// the dimensions but their ticks.
TEST(WriteGeneralDrawing, CrossingAngleAndCrossChainKeepClearOfTheExtensionLines) {
    for (const int angle : {50, 55, 58, 59, 65, 70, 75, 80, 85, 90})
        DrawSkewTwoSpans(angle, 1, platform::StrFormat("skew_two_spans_%d_end_1_extension_lines", angle));
}

// One span of the sample frame, its widths across the tracks making up its
// B, near the steepest crossings: at 36 to 39 degrees with the cutting edge
// on the left and 141 to 145 with it on the right, the extension line
// where the retaining wall's dimension starts ran through the value of the
// dimension across the tracks to the outer track (200). The value now
// moves along its line clear of it. Each sheet is kept for the read-back,
// which finds "200", as every label, clear of every line of the dimensions
// but their ticks.
TEST(WriteGeneralDrawing, ValuesAcrossTheTracksKeepClearOfTheWallsExtensionLines) {
    struct Case {
        int angle, end;
    };
    for (const Case c : {Case{36, 0}, Case{37, 0}, Case{38, 0}, Case{39, 0}, Case{141, 1}, Case{142, 1},
                         Case{143, 1}, Case{144, 1}, Case{145, 1}}) {
        const std::string name = platform::StrFormat("one_span_%d_end_%d_extension_lines", c.angle, c.end);
        SCOPED_TRACE(name);
        DrawingProject p(1, platform::StrFormat("%06.2f", static_cast<double>(c.angle)));
        FitWidthsToB(p.data);
        p.data.f2 = c.end;
        ASSERT_TRUE(WriteGeneralDrawingData(p.data));
        Generate("message " + ScriptText(kOpenDrawingQuestion) + " no\n");
        ASSERT_TRUE(std::filesystem::exists(p.Drawing()));
        KeepForReadBack(p.Drawing(), name, Expectations(p.data, {"半平面", "200"}));
    }
}

// A retaining wall with no slope on its back (p 0), no base beyond it (w5
// 0) or a heel of no height (h8 0): in the half plan the chain along the
// wall's base then has a piece of nothing between its base and its heel,
// and the values of both, too wide for their pieces, stood beside them:
// the base's below the chain, on the value of the chain across the wall's
// end set beyond that chain's end. The first of them written now takes its
// other side, clear of where the sheet draws the second. Each sheet is
// kept for the read-back, which finds no two labels on one another.
TEST(WriteGeneralDrawing, ValuesBesideAWallPieceOfNothingKeepApart) {
    struct Case {
        const char* name;
        double GeneralDrawingData::*field;
    };
    for (const int spans : {1, 4})
        for (const Case c : {Case{"p", &GeneralDrawingData::p}, Case{"w5", &GeneralDrawingData::w5},
                             Case{"h8", &GeneralDrawingData::h8}}) {
            const std::string name = platform::StrFormat("wall_%s_0_%d_spans", c.name, spans);
            SCOPED_TRACE(name);
            DrawingProject p(spans, "090.00");
            FitWidthsToB(p.data);
            p.data.*(c.field) = 0;
            ASSERT_TRUE(WriteGeneralDrawingData(p.data));
            Generate("message " + ScriptText(kOpenDrawingQuestion) + " no\n");
            ASSERT_TRUE(std::filesystem::exists(p.Drawing()));
            KeepForReadBack(p.Drawing(), name, Expectations(p.data, {"半平面"}));
        }
}

// Values too wide for their pieces, with no room beside them in their chain
// (the rail's 10 at the slab's end in section 1-1, the haunches' 20, the
// bosses' 10 and 18, a tail wall's 28), stood over their pieces, crossed by
// the extension lines at both ends. Each now stands beyond the outer
// extension line at the chain's end, or lifted over its piece past the ends
// of the extension lines on a short leader: drawn on a recording table, no
// value stands over a piece too short for it. Each sheet is kept for the
// read-back, which counts the extension lines too.
TEST(WriteGeneralDrawing, ShortValuesStandClearOfTheExtensionLines) {
    struct Case {
        int kind;   // spans, 5 for two unequal spans
        const char* angle;
        int end;
    };
    for (const Case c : {Case{1, "090.00", 0}, Case{2, "037.00", 1}, Case{3, "052.00", 1}, Case{4, "135.00", 0},
                         Case{5, "121.00", 0}}) {
        const bool unequal = c.kind == 5;
        const int spans = unequal ? 2 : c.kind;
        const std::string name = platform::StrFormat("short_values_%d_%.3s_end_%d", c.kind, c.angle, c.end);
        SCOPED_TRACE(name);
        DrawingProject p(spans, c.angle, unequal);
        p.data.f2 = c.end;
        ASSERT_TRUE(WriteGeneralDrawingData(p.data));
        Generate("message " + ScriptText(kOpenDrawingQuestion) + " no\n");
        ASSERT_TRUE(std::filesystem::exists(p.Drawing()));
        ViewRecorder dxf;
        zum::general_drawing::GeneralDrawing(zum::general_drawing::ToCentimetres(p.data, 0.1, p.right), dxf.Table())
            .DrawSheet();
        int placed = 0;
        for (const Recorded* r : dxf.Of(Recorded::Dimension)) {
            const double need = zum::general_drawing::DimValueWidth(r->value) + 2 * zum::general_drawing::kDimTickReach;
            if (r->beside)
                ++placed;
            else
                EXPECT_GE(r->length, need) << r->value << " at " << r->points[0].x << ", " << r->points[0].y;
        }
        EXPECT_GT(placed, 0);
        KeepForReadBack(p.Drawing(), name,
                        Expectations(p.data, {"半平面"}, CrossChains(p.data, p.right), p.right));
    }
}

// Three spans of the sample frame at 69 degrees with the cutting edge on
// the left, the widths across the tracks making up B: a value of the half
// plan, "29", too wide for its piece and held back, stood clear of every
// label and dimension line but on a line of the half plan. It now takes a
// place no line of the views runs through. The read-back finds no line of
// another layer through "29".
TEST(WriteGeneralDrawing, AHeldValueKeepsOffTheViewsOutlines) {
    DrawingProject p(3, "069.00");
    FitWidthsToB(p.data);
    p.data.f2 = 0;
    ASSERT_TRUE(WriteGeneralDrawingData(p.data));
    Generate("message " + ScriptText(kOpenDrawingQuestion) + " no\n");
    ASSERT_TRUE(std::filesystem::exists(p.Drawing()));
    std::string json = Expectations(p.data, {"半平面", "29"});
    json.insert(json.rfind('}'), ",\n \"unstruck\": [\"29\"]");
    KeepForReadBack(p.Drawing(), "three_spans_69_end_0_held_value_off_outlines", json);
}

// The two unequal spans of the site-sheet sweep (walls of 700, 600 and 500,
// 7 m high): the centre line of the entrance elevation runs up the middle
// of the haunch's run at the left span's right corner, whose value (40
// square, 35 at 60 and 120 degrees) is too wide for its piece and lifted
// over it on a leader; the centre line's dot or dash ran through it at
// every angle. It now stands to one side of the centre line, its leader
// leaning to its corner. The values lifted over pieces the centre line
// crosses are found on a recording table; the read-back finds no line of
// another layer through any of them.
TEST(WriteGeneralDrawing, ALiftedValueStandsBesideTheCentreLine) {
    struct Case {
        double angle;
        int end;
    };
    for (const Case c : {Case{90, 0}, Case{60, 1}, Case{120, 0}}) {
        const std::string name = platform::StrFormat("unequal_spans_%.0f_end_%d_lifted_value", c.angle, c.end);
        SCOPED_TRACE(name);
        DrawingProject p(2, platform::StrFormat("%06.2f", c.angle), true);
        ASSERT_NO_FATAL_FAILURE(WriteUnequalStructure(p.project, c.angle));
        const CProjectSummary summary;
        zum::general_drawing::DeriveBoxMembers(summary, p.data);
        p.right = zum::general_drawing::DeriveRightSpan(summary);
        FitWidthsToB(p.data);
        p.data.f2 = c.end;
        ASSERT_TRUE(WriteGeneralDrawingData(p.data));
        Generate("message " + ScriptText(kOpenDrawingQuestion) + " no\n");
        ASSERT_TRUE(std::filesystem::exists(p.Drawing()));
        ViewRecorder dxf;
        zum::general_drawing::GeneralDrawing(zum::general_drawing::ToCentimetres(p.data, 0.1, p.right), dxf.Table())
            .DrawSheet();
        // The centre line's dots, and the values drawn from their parts on
        // a level line across it that stand lifted: past the ends of the
        // extension lines across their line.
        std::set<double> centre;
        for (const Recorded* r : dxf.Of(Recorded::Line, zum::general_drawing::kElevationLayer))
            if (r->colour == 1) centre.insert(r->points[0].x);
        ASSERT_EQ(centre.size(), 1u);
        const double xc = *centre.begin();
        std::vector<std::string> lifted;
        for (const Recorded* r : dxf.Of(Recorded::Dimension))
            if (r->beside && r->angle == 0 && r->points[0].x < xc && xc < r->points[0].x + r->length &&
                std::fabs(r->points[1].y - r->points[0].y) > 2 * zum::general_drawing::kDimTickReach)
                lifted.push_back(zum::general_drawing::DimValueText(r->value));
        ASSERT_EQ(lifted.size(), 1u);
        std::string json = Expectations(p.data, {"出入口立面"}, "[]", p.right);
        json.insert(json.rfind('}'), ",\n \"unstruck\": " + JsonList(lifted));
        KeepForReadBack(p.Drawing(), name, json);
    }
}

// Values over their pieces stood where the writer centres them with the
// entrance elevation's centre line through them: the span's "740" of one
// span, the middle span's "940" of three, the middle wall's "60" of two and
// four spans. A value now moves along its piece to the nearest place no line
// of the views runs through ("740" and "940" a little to the left); one with
// no such place between its ticks stands beside its piece as a value too
// wide for it ("60" beyond the wall's face). Every span kind, the skew two
// spans of the example (16 m wide, walls of 0.7 and 0.6 m) among them, at
// both ends of the angle range and between, with the cutting edge at either
// end: the read-back finds no value with a centre line through it. At
// 87.7 degrees with the cutting edge on the right, the cantilever slab's
// "100" across the tracks of the skew two spans and of two unequal spans,
// moved along its line off a retaining wall's dimension, stood on the
// crossing angle's arc; it now moves to a place the arc does not cross.
// Nor does an outline of section 1-1 or of the entrance elevation run
// through a value: a cantilever's thickness too short for its value had it
// beside its piece on the parapet ("20", "25"); it now stands a unit further
// out, or across its dimension line where the parapet's post runs up beside
// it. Nor does a value stand on the hatching of a shaded member: the
// thicknesses of the slabs of section 1-1 and of the walls of the half
// cross-section stood on their own hatching at every angle; they now stand
// beside their members.
TEST(WriteGeneralDrawing, NoValueStandsOnACentreLine) {
    struct Kind {
        const char* name;
        int spans;
        bool unequal, skewTwo;
    };
    struct Case {
        double angle;
        int end;
    };
    for (const Kind k : {Kind{"one_span", 1, false, false}, Kind{"two_spans", 2, false, false},
                         Kind{"skew_two_spans", 2, false, true}, Kind{"three_spans", 3, false, false},
                         Kind{"four_spans", 4, false, false}, Kind{"unequal_spans", 2, true, false}})
        for (const Case c : {Case{30, 1}, Case{61, 0}, Case{87.7, 1}, Case{90, 0}, Case{119, 1}, Case{150, 0}}) {
            const std::string name = platform::StrFormat("%s_%.1f_end_%d_centre_lines", k.name, c.angle, c.end);
            SCOPED_TRACE(name);
            const std::string skew = platform::StrFormat("%06.2f", c.angle);
            const std::string structure =
                k.skewTwo ? platform::StrFormat("75,%s,12000,16000,6400\n700,800,700,600,0,0,0\n"
                                                "600,300,0,0,400,150\n100,100,40,Y,MI,Z0\n",
                                                skew.c_str())
                          : std::string();
            DrawingProject p(k.spans, skew, k.unequal, structure);
            FitWidthsToB(p.data);
            p.data.f2 = c.end;
            ASSERT_TRUE(WriteGeneralDrawingData(p.data));
            Generate("message " + ScriptText(kOpenDrawingQuestion) + " no\n");
            ASSERT_TRUE(std::filesystem::exists(p.Drawing()));
            std::string json = Expectations(p.data, {"出入口立面"}, "[]", p.right);
            json.insert(json.rfind('}'),
                        ",\n \"centre_lines_clear\": true,\n \"outlines_clear\": [\"1-1 截面\", \"出入口立面\"],"
                        "\n \"hatching_clear\": true");
            KeepForReadBack(p.Drawing(), name, json);
        }
}

// A second drawing in the same run loads zumwg again and writes the whole
// file anew; the start-up table stays as it was.
TEST(WriteGeneralDrawing, SecondDrawingReplacesTheFirst) {
    DrawingProject p(1, "090.00");
    ASSERT_TRUE(WriteGeneralDrawingData(p.data));
    const DxfEntryPoints before = g_dxfEntryPoints;
    const std::string answer = "message " + ScriptText(kOpenDrawingQuestion) + " no\n";
    Generate(answer);
    const std::string first = Bytes(p.Drawing());
    platform::WriteBinaryFile(p.Drawing(), "old");
    Generate(answer);
    EXPECT_EQ(Bytes(p.Drawing()), first);
    EXPECT_EQ(g_dxfEntryPoints.open, before.open);
    EXPECT_EQ(g_dxfEntryPoints.LINE, before.LINE);
}

// What stops the drawing, with its message; the drawing file is left as it
// was. A file held by another program is one that cannot be opened for
// writing (here a folder of that name, or a file marked read-only) or that
// another open has locked; the message names it.
TEST(WriteGeneralDrawing, RefusalsLeaveTheFileAlone) {
    const std::string broken = "应用系统被破坏，请重新安装,或与供应商联系！";
    struct Case {
        const char* what;
        std::string message;
    };
    const Case cases[] = {
        {"no data file", kNoGeneralDrawingData},
        // A span count the dialog would not write is refused at its line
        // (the message names the file of the project made below).
        {"no spans", {}},
        {"a folder in the way", {}},
        {"marked read-only", {}},
        {"locked by another program", {}},
        {"no writer library", broken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawingProject p(1, "090.00");
        const std::string what = c.what;
        if (what == "no spans") p.data.n1 = 0;
        if (what != "no data file") {
            ASSERT_TRUE(WriteGeneralDrawingData(p.data));
        }
        zum::test::TempDir empty;
        if (what == "no writer library") platform::SetLibraryDirectory(empty.path());
        int lock = -1;
        if (what == "a folder in the way") {
            std::filesystem::create_directory(p.Drawing());
        } else {
            platform::WriteBinaryFile(p.Drawing(), "kept");
        }
        if (what == "locked by another program") {
            lock = ::open(p.Drawing().c_str(), O_RDONLY);
            ASSERT_EQ(::flock(lock, LOCK_EX), 0);
        }
        if (what == "marked read-only") std::filesystem::permissions(p.Drawing(), std::filesystem::perms::owner_read);
        const std::string message = what == "no spans" ? RefusedLine(SiteWorksFilePath("zum.GT"), 2)
                                    : c.message.empty() ? DrawingFileHeldMessage(p.Drawing())
                                                        : c.message;
        // Without its writer library the command asks nothing.
        Generate("message " + (what == "no spans" ? platform::ScriptQuote(message) : ScriptText(message)) + "\n",
                 what != "no writer library");
        if (what != "a folder in the way") {
            EXPECT_EQ(Bytes(p.Drawing()), "kept");
        }
        if (lock >= 0) ::close(lock);
        platform::SetLibraryDirectory({});
    }
}


// The structure file of n spans (equal middle spans for three and four),
// L long and H high at a crossing angle, with the sample's walls and slabs.
std::string LargestFrame(int n, double angle, double L, double H) {
    const double L2 = n >= 3 ? std::round(L / n) : 0;
    const double L1 = n == 3 ? (L - L2) / 2 : n == 4 ? (L - 2 * L2) / 2 : 0;
    return platform::StrFormat("75,%06.2f,12000,%.0f,%.0f\n800,900,800,%d,%d,%.0f,%.0f\n600,200,%d,%d,400,150\n"
                               "100,150,35,Y,MI,Z0\n",
                               angle, L, H, n >= 2 ? 600 : 0, n == 4 ? 600 : 0, L1, L2, n >= 3 ? 500 : 0,
                               n >= 3 ? 180 : 0);
}

// The largest frames the structure data take (40 m long, one span of 30 m
// from wall axis to wall axis, 8 m high) at the steepest and square
// crossings: the sheet holds them inside its frame (read back after the
// tests), every label clear. Frames of 42 m or 9 m high left the half plan
// or the cross-section beyond it; at 90 degrees the retaining wall's heel
// "10", set above the chain of its base, stood on the chain along the wall
// of the 8 m box (it now goes below the chain's end there).
TEST(WriteGeneralDrawing, LargestFramesStayOnTheSheet) {
    for (int spans = 1; spans <= 4; ++spans) {
        for (const double angle : {30.0, 60.0, 75.0, 90.0, 120.0, 150.0}) {
            const std::string name = platform::StrFormat("largest_%d_spans_%.0f", spans, angle);
            SCOPED_TRACE(name);
            TempProject project(spans);
            SampleProject sample;
            sample.structure = LargestFrame(spans, angle, spans == 1 ? 30800 : 40000, 8000);
            sample.WriteTo(project);
            ASSERT_EQ(CheckStructDataFile(project.Base(), false).message, "");
            GeneralDrawingData data = zum::general_drawing::GeneralDrawingDefaults();
            zum::general_drawing::DeriveBoxMembers(CProjectSummary(), data);
            ASSERT_TRUE(WriteGeneralDrawingData(data));
            Generate("message " + ScriptText(kOpenDrawingQuestion) + " no\n");
            KeepForReadBack(GeneralDrawingBaseName() + ".dxf", name, Expectations(data, {"半平面", "主要工程数量表"}));
        }
    }
}

// Widths across the tracks that give another box than the structure data's
// B are said with both figures before the sheet is drawn: No draws
// nothing, Yes draws the sheet all the same. Without a jacked box the
// cantilever slabs take no part. Widths that give B ask nothing.
TEST(WriteGeneralDrawing, WidthsThatDoNotGiveBAreSaid) {
    DrawingProject p(1, "090.00");
    // B of the sample frame: 12 m; the dialog's first widths give
    // 3000 + 3000 + 4000 - 3000 - 2000 = 5000 mm.
    const std::string question = platform::StrFormat(zum::general_drawing::kWidthsDisagreeWithB,
                                                     "w1 + w2 + w3 - w9 - w10", 5000.0, 12000.0);
    ASSERT_EQ(zum::general_drawing::WidthsDisagreeWithB(p.data, CProjectSummary()), question);
    ASSERT_TRUE(WriteGeneralDrawingData(p.data));
    Generate("message " + ScriptText(question) + " no\n", false);
    EXPECT_FALSE(platform::FileExists(p.Drawing()));
    Generate("message " + ScriptText(question) + " yes\nmessage " + ScriptText(kOpenDrawingQuestion) + " no\n", false);
    EXPECT_TRUE(platform::FileExists(p.Drawing()));
    p.data.f1 = 0;
    EXPECT_EQ(zum::general_drawing::WidthsDisagreeWithB(p.data, CProjectSummary()),
              platform::StrFormat(zum::general_drawing::kWidthsDisagreeWithB, "w1 + w2 + w3", 10000.0, 12000.0));
    FitWidthsToB(p.data);
    EXPECT_EQ(zum::general_drawing::WidthsDisagreeWithB(p.data, CProjectSummary()), "");
}
