// Every value the site-works ranges admit draws its sheets inside their
// frames: each field of "zum.GT", "zum.RJ" and "zum.KJ" at both bounds of
// its range (and at 0 where it may be left empty), the rest as the
// one-span and the four-span examples enter them through the dialogs. The
// general arrangement, the cutting edge and the working pit are drawn by
// their commands through the real zumwg and pexdwg and read back; every
// point of every sheet must lie inside its outer frame. A sheet that
// fails would draw past its frame or into the next sheet of the set.
//
// Where other values hold a field to tighter bounds (the ground and the
// left rail against the right rail's level, a haunch's slope against its
// span, the front wall against the top of the box), the field goes to the
// bound it then has, and a field that narrows another's bounds moves that
// one into them, as the engineer would have to: the file the test writes is
// one the reader takes. The span count is the project's own.
#include <gtest/gtest.h>

#include "general_drawing/general_drawing_data.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/drawing_file.h"
#include "core/project_paths.h"
#include "core/read_ranges.h"
#include "core/site_works_files.h"
#include "cutting_edge/ui/cutting_edge_dlg.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "tests/app/started_program.h"
#include "tests/common/sheet_frame.h"
#include "tests/fem_drawings/drawing_test_support.h"
#include "tests/support/script_text.h"

namespace {

// The sheets a value reaches.
enum Sheet { kGeneral = 1, kCuttingEdge = 2, kPit = 4 };
// Values that go to their bounds together, in one drawing: the cutting
// edge's bar diameters, which size its labels and shift its bars by half a
// diameter, and its lists of cantilever bars, which only choose diameters.
enum Together { kDiameters = 8, kLists = 16 };

// One value of a site-works file: its line and place in the file (from 0),
// its member and the sheets that draw with it.
template <class Data>
struct Field {
    const char* name;
    int line, position;
    double Data::*real;
    int Data::*whole;
    int sheets;
};

using GT = GeneralDrawingData;
using RJ = CuttingEdgeData;
using KJ = PitData;

// "zum.GT": the cutting edge and the pit take the box, its cantilever slabs
// and tail walls, the pit also the levels and the widths across the tracks.
// The span count is left out: the reader holds it to the project's type.
const int kAll = kGeneral | kCuttingEdge | kPit;
const Field<GT> kGeneralFields[] = {
    {"f1", 0, 0, nullptr, &GT::f1, kAll},          {"scale", 0, 1, nullptr, &GT::scaleIndex, kGeneral},
    {"a1", 0, 2, &GT::a1, nullptr, kAll},          {"h1", 0, 3, &GT::h1, nullptr, kGeneral | kPit},
    {"h2", 0, 4, &GT::h2, nullptr, kGeneral | kPit}, {"h3", 0, 5, &GT::h3, nullptr, kGeneral | kPit},
    {"d1", 0, 6, &GT::d1, nullptr, kGeneral | kPit}, {"w1", 0, 7, &GT::w1, nullptr, kGeneral | kPit},
    {"w2", 0, 8, &GT::w2, nullptr, kGeneral | kPit}, {"w3", 0, 9, &GT::w3, nullptr, kGeneral | kPit},
    {"l1", 1, 1, &GT::l1, nullptr, kAll},          {"l2", 1, 2, &GT::l2, nullptr, kAll},
    {"h4", 1, 3, &GT::h4, nullptr, kAll},          {"d2", 1, 4, &GT::d2, nullptr, kAll},
    {"d3", 1, 5, &GT::d3, nullptr, kAll},          {"d4", 1, 6, &GT::d4, nullptr, kAll},
    {"d5", 2, 0, &GT::d5, nullptr, kAll},          {"h5", 2, 1, &GT::h5, nullptr, kGeneral},
    {"m1", 2, 2, &GT::m1, nullptr, kGeneral},      {"h6", 2, 3, &GT::h6, nullptr, kGeneral},
    {"m2", 2, 4, &GT::m2, nullptr, kGeneral},      {"h7", 2, 5, &GT::h7, nullptr, kGeneral},
    {"w4", 2, 6, &GT::w4, nullptr, kGeneral},      {"w5", 3, 0, &GT::w5, nullptr, kGeneral},
    {"wingMode", 3, 1, nullptr, &GT::wingMode, kGeneral}, {"m", 3, 2, &GT::m, nullptr, kGeneral},
    {"l4", 3, 3, &GT::l4, nullptr, kGeneral},      {"p", 3, 4, &GT::p, nullptr, kGeneral},
    {"a2", 3, 5, &GT::a2, nullptr, kGeneral},      {"l3", 4, 0, &GT::l3, nullptr, kGeneral},
    {"l5", 4, 1, &GT::l5, nullptr, kGeneral},      {"h8", 4, 2, &GT::h8, nullptr, kGeneral},
    {"h10", 4, 3, &GT::h10, nullptr, kGeneral},    {"w7", 4, 4, &GT::w7, nullptr, kGeneral},
    {"w8", 4, 5, &GT::w8, nullptr, kGeneral},      {"w9", 5, 0, &GT::w9, nullptr, kAll},
    {"d6", 5, 1, &GT::d6, nullptr, kAll},          {"d7", 5, 2, &GT::d7, nullptr, kAll},
    {"w10", 5, 3, &GT::w10, nullptr, kAll},        {"d8", 6, 0, &GT::d8, nullptr, kAll},
    {"d9", 6, 1, &GT::d9, nullptr, kAll},          {"f2", 6, 2, nullptr, &GT::f2, kAll},
    {"w11", 6, 3, &GT::w11, nullptr, kAll},        {"w12", 6, 4, &GT::w12, nullptr, kAll},
};

// "zum.RJ" reaches the cutting edge alone.
const Field<RJ> kCuttingEdgeFields[] = {
    {"o1", 0, 0, &RJ::o1, nullptr, kCuttingEdge | kDiameters},   {"s1", 0, 1, &RJ::s1, nullptr, kCuttingEdge},
    {"l8", 0, 2, &RJ::l8, nullptr, kCuttingEdge},   {"l9", 0, 3, &RJ::l9, nullptr, kCuttingEdge},
    {"o9", 0, 4, &RJ::o9, nullptr, kCuttingEdge | kDiameters},   {"s9", 0, 5, &RJ::s9, nullptr, kCuttingEdge},
    {"simplified", 1, 0, nullptr, &RJ::simplified, kCuttingEdge},
    {"o15", 1, 1, &RJ::o15, nullptr, kCuttingEdge | kDiameters}, {"l6", 1, 2, &RJ::l6, nullptr, kCuttingEdge},
    {"o16", 1, 3, &RJ::o16, nullptr, kCuttingEdge | kDiameters}, {"o17", 1, 4, &RJ::o17, nullptr, kCuttingEdge | kDiameters},
    {"s2", 1, 5, &RJ::s2, nullptr, kCuttingEdge},   {"o90", 2, 0, nullptr, &RJ::o90Index, kCuttingEdge | kLists},
    {"l91", 2, 1, &RJ::l91, nullptr, kCuttingEdge}, {"s92", 2, 2, &RJ::s92, nullptr, kCuttingEdge},
    {"o93", 2, 3, nullptr, &RJ::o93Index, kCuttingEdge | kLists}, {"o94", 2, 4, nullptr, &RJ::o94Index, kCuttingEdge | kLists},
    {"o95", 2, 5, nullptr, &RJ::o95Index, kCuttingEdge | kLists}, {"o96", 2, 6, nullptr, &RJ::o96Index, kCuttingEdge | kLists},
    {"o97", 2, 7, nullptr, &RJ::o97Index, kCuttingEdge | kLists}, {"o98", 2, 8, nullptr, &RJ::o98Index, kCuttingEdge | kLists},
    {"o99", 2, 9, nullptr, &RJ::o99Index, kCuttingEdge | kLists}, {"o14", 3, 0, &RJ::o14, nullptr, kCuttingEdge | kDiameters},
    {"s8", 3, 1, &RJ::s8, nullptr, kCuttingEdge},   {"o18", 3, 2, &RJ::o18, nullptr, kCuttingEdge | kDiameters},
    {"s12", 3, 3, &RJ::s12, nullptr, kCuttingEdge}, {"o19", 3, 4, &RJ::o19, nullptr, kCuttingEdge | kDiameters},
    {"s13", 3, 5, &RJ::s13, nullptr, kCuttingEdge}, {"o20", 4, 0, &RJ::o20, nullptr, kCuttingEdge | kDiameters},
    {"o21", 4, 1, &RJ::o21, nullptr, kCuttingEdge | kDiameters}, {"o22", 4, 2, &RJ::o22, nullptr, kCuttingEdge | kDiameters},
    {"o23", 4, 3, &RJ::o23, nullptr, kCuttingEdge | kDiameters}, {"s17", 4, 4, &RJ::s17, nullptr, kCuttingEdge},
    {"o26", 4, 5, &RJ::o26, nullptr, kCuttingEdge | kDiameters}, {"s20", 4, 6, &RJ::s20, nullptr, kCuttingEdge},
    {"o27", 4, 7, &RJ::o27, nullptr, kCuttingEdge | kDiameters}, {"scale", 4, 8, nullptr, &RJ::scaleIndex, kCuttingEdge},
};

// "zum.KJ" reaches the pit alone.
const Field<KJ> kPitFields[] = {
    {"t1", 0, 0, nullptr, &KJ::t1, kPit}, {"t2", 0, 1, nullptr, &KJ::t2, kPit}, {"h1", 0, 2, &KJ::h1, nullptr, kPit},
    {"y1", 0, 3, &KJ::y1, nullptr, kPit}, {"y2", 0, 4, &KJ::y2, nullptr, kPit}, {"b1", 0, 5, &KJ::b1, nullptr, kPit},
    {"b2", 0, 6, &KJ::b2, nullptr, kPit}, {"m1", 0, 7, &KJ::m1, nullptr, kPit}, {"m2", 0, 8, &KJ::m2, nullptr, kPit},
    {"f", 0, 9, &KJ::f, nullptr, kPit},
};

// Both bounds of a range, and 0 where the field may be left empty.
std::vector<double> Bounds(const ValueRange& r) {
    std::vector<double> values = {r.lo, r.hi};
    if (r.zeroAllowed && r.lo != 0) values.push_back(0);
    return values;
}

template <class Data>
void Set(Data& data, const Field<Data>& f, double value) {
    if (f.real)
        data.*(f.real) = value;
    else
        data.*(f.whole) = static_cast<int>(value);
}

// Moves the values that other values hold to tighter bounds into those
// bounds, one at a time, until the general-drawing data keep them all.
void KeepRelations(GT& data) {
    for (int round = 0; round < 8; ++round) {
        const GeneralDrawingRelationFault fault = CheckGeneralDrawingRelations(data);
        if (fault.line == 0) return;
        for (const Field<GT>& f : kGeneralFields)
            if (f.line == fault.line - 1 && f.position == fault.position - 1)
                data.*(f.real) = std::clamp(data.*(f.real), fault.range.lo, fault.range.hi);
    }
}

class SheetsAtRangeBounds : public StartedProgram {
protected:
    // A project of the example's span count with its structure and
    // materials, and the site-works data its dialogs enter as the examples
    // do: widths across the tracks of 6, 6 and 5 m, the rest as offered
    // (and the general-drawing dialog's further steps). The rail bottom
    // lies 1.5 m over the top slab's axis, the half of the thickest slab
    // the structure data take: that slab has the rail on its top (d1 0).
    void MakeProject(int spans, const std::string& structure, const std::string& generalSteps = "",
                     const std::string& file = "bridge") {
        const int typeButton = spans == 1 ? 1068 : 1071;
        Run(platform::StrFormat("command ID_NEW_PROJECT\nfile %s.zum\ndialog 142\nclick %d\nok\n", file.c_str(),
                                typeButton));
        platform::WriteTextFile(StructureFilePath(), structure);
        platform::WriteTextFile(MaterialFilePath(),
                                "2000.000000,3300000.000000,0.200000,1.500000,0.267000\n"
                                "4.600000,1.460000,1800.000000,118.000000,8.300000\n"
                                "4.200000,22.500000,15.000000,1.400000,15.000000,1.000000\n");
        Run("command ID_EDIT_GENERAL_DRAWING\ndialog 205\nset 1170 6000\nset 1014 6000\nset 1015 5000\n" + generalSteps +
            "ok\n"
            "command ID_EDIT_CUTTING_EDGE\ndialog 207\nok\n"
            "command ID_EDIT_PIT\ndialog 138\nok\n");
        ASSERT_TRUE(ReadGeneralDrawingData(gt));
        ASSERT_TRUE(ReadCuttingEdgeData(rj));
        ASSERT_TRUE(ReadPitData(kj));
        prefix = platform::StrFormat("%dspan", spans);
        // The crossing angle: the second field of the structure's first line.
        angle = std::stod(structure.substr(structure.find(',') + 1));
    }

    // Writes the three files, draws the sheets the case reaches and reads
    // each back against its frame. refused: the cutting-edge sheet lacks
    // what it draws and says so.
    void DrawAndRead(const std::string& name, const GT& g, const RJ& r, const KJ& k, int sheets, bool refused) {
        SCOPED_TRACE(prefix + " " + name);
        ASSERT_TRUE(WriteGeneralDrawingData(g) && WriteCuttingEdgeData(r) && WritePitData(k));
        std::string message;
        GT readG;
        RJ readR;
        KJ readK;
        ASSERT_TRUE(ReadGeneralDrawingData(readG, nullptr, &message)) << message;
        ASSERT_TRUE(ReadCuttingEdgeData(readR, nullptr, &message)) << message;
        ASSERT_TRUE(ReadPitData(readK, nullptr, &message)) << message;
        const std::string offer = "message " + ScriptText(kOpenDrawingQuestion) + " no\n";
        // The outer frame each layout gives an ordinary bridge (the pit's
        // grows with the slide plate).
        const struct {
            Sheet sheet;
            const char* command;
            std::string drawing;
            double left, bottom, top;
        } kinds[] = {
            {kGeneral, "ID_GENERAL_DRAWING", GeneralDrawingBaseName() + ".dxf", 80, 180, 600},
            {kCuttingEdge, "ID_CUTTING_EDGE_DRAWING", CuttingEdgeDrawingBaseName() + ".dxf", 10, 180, 600},
            {kPit, "ID_PIT_DRAWING", WorkingPitDrawingPath(), -HUGE_VAL, -HUGE_VAL, HUGE_VAL},
        };
        for (const auto& kind : kinds) {
            if (!(sheets & kind.sheet) || (kind.sheet != kGeneral && g.f1 == 0)) continue;
            SCOPED_TRACE(kind.command);
            platform::RemoveFile(kind.drawing);
            if (kind.sheet == kCuttingEdge && refused) {
                Run(std::string("command ") + kind.command + "\nmessage \"刃角或概图数据不完整：*（zum.*）为 *，无法出图！\"\n");
                EXPECT_FALSE(platform::FileExists(kind.drawing));
                continue;
            }
            // Widths that give another box than B are said first; the sheet
            // is drawn all the same.
            const std::string widths = zum::general_drawing::WidthsDisagreeWithB(g, CProjectSummary());
            const std::string askWidths =
                kind.sheet == kGeneral && !widths.empty() ? "message " + ScriptText(widths) + " yes\n" : "";
            Run(std::string("command ") + kind.command + "\n" + askWidths + offer);
            std::string bytes;
            ASSERT_TRUE(platform::ReadBinaryFile(kind.drawing, bytes));
            KeepSheet(kind.drawing, kind.sheet, name);
            const OffTheSheet off = PointsOffTheSheet(ReadEntities(bytes));
            EXPECT_TRUE(off.framed);
            EXPECT_EQ(off.points, 0) << off.first;
            // A sheet whose frame grew is read back by ezdxf too, after the
            // tests, against its frame (those of one of the two sweeps).
            if (keepGrown && (off.left < kind.left || off.bottom < kind.bottom || off.top > kind.top)) {
                std::string kept = prefix + "-" + name;
                for (char& c : kept)
                    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') c = '_';
                KeepForReadBack(kind.drawing, std::string("bounds-") + kept + "-" + kind.command, "{}");
            }
        }
        ++drawn;
    }

    // With ZUM_BOUNDS_SHEETS_OUT set, copies every sheet drawn into that
    // folder as KIND-NAME.dxf with the JSON tests/site_sheets/
    // check_site_sheets.py reads beside it (the sheet and the crossing
    // angle it must print), to read all of them back by hand.
    void KeepSheet(const std::string& drawing, Sheet sheet, const std::string& name) const {
        const char* out = std::getenv("ZUM_BOUNDS_SHEETS_OUT");
        if (!out || !*out) return;
        const char* kind = sheet == kGeneral ? "general" : sheet == kCuttingEdge ? "cutting_edge" : "pit";
        std::string base = std::string(kind) + "-" + prefix + "-" + name;
        for (char& c : base)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') c = '_';
        base = std::string(out) + "/" + base;
        std::filesystem::create_directories(out);
        std::filesystem::copy_file(drawing, base + ".dxf", std::filesystem::copy_options::overwrite_existing);
        platform::WriteBinaryFile(base + ".json", platform::StrFormat("{\"sheet\": \"%s\", \"angles\": [\"%.2f°\", "
                                                                      "\"%.2f°\"]}\n",
                                                                      kind, angle, 180 - angle));
    }

    // Each field at each of its bounds, the others as the example has them.
    void SweepEveryField() {
        for (const Field<GT>& f : kGeneralFields)
            for (const double v : Bounds(::kGeneralDrawingFields.At(f.line + 1, f.position + 1)->range)) {
                GT g = gt;
                Set(g, f, v);
                KeepRelations(g);
                // The value the others let the field take, where that is tighter.
                const double kept = f.real ? g.*(f.real) : v;
                const std::string name = platform::StrFormat("zum.GT %s = %.10g", f.name, v) +
                                         (kept != v ? platform::StrFormat(" (%.10g)", kept) : std::string());
                DrawAndRead(name, g, rj, kj, f.sheets, CuttingEdgeRefuses(g, rj));
            }
        for (const Field<RJ>& f : kCuttingEdgeFields) {
            if (f.sheets & (kDiameters | kLists)) continue;
            for (const double v : Bounds(::kCuttingEdgeFields.At(f.line + 1, f.position + 1)->range)) {
                RJ r = rj;
                Set(r, f, v);
                DrawAndRead(platform::StrFormat("zum.RJ %s = %.10g", f.name, v), gt, r, kj, f.sheets,
                            CuttingEdgeRefuses(gt, r));
            }
        }
        for (const Together together : {kDiameters, kLists})
            for (const bool upper : {false, true}) {
                RJ r = rj;
                for (const Field<RJ>& f : kCuttingEdgeFields) {
                    const ValueRange& range = ::kCuttingEdgeFields.At(f.line + 1, f.position + 1)->range;
                    if (f.sheets & together) Set(r, f, upper ? range.hi : range.lo);
                }
                DrawAndRead(platform::StrFormat("zum.RJ %s at their %s bounds",
                                                together == kDiameters ? "diameters" : "lists",
                                                upper ? "upper" : "lower"),
                            gt, r, kj, kCuttingEdge, CuttingEdgeRefuses(gt, r));
            }
        for (const Field<KJ>& f : kPitFields)
            for (const double v : Bounds(::kPitFields.At(1, f.position + 1)->range)) {
                KJ k = kj;
                Set(k, f, v);
                DrawAndRead(platform::StrFormat("zum.KJ %s = %.10g", f.name, v), gt, rj, k, f.sheets, false);
            }
    }

    // The cutting-edge sheet draws cantilever slabs at both ends and, with
    // the bars given in detail, the cantilever stirrups at their spacing:
    // without one of them it says what it lacks and draws nothing.
    static bool CuttingEdgeRefuses(const GT& g, const RJ& r) {
        return g.w9 == 0 || g.w10 == 0 || (r.simplified == 0 && r.s92 == 0);
    }

    GT gt;
    RJ rj;
    KJ kj;
    std::string prefix;
    double angle = 90;
    bool keepGrown = true;
    int drawn = 0;
};

}  // namespace

// The one-span example: a square frame 8.6 m long and 6.4 m high.
TEST_F(SheetsAtRangeBounds, OneSpan) {
    MakeProject(1, "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,Q,Z0\n");
    SweepEveryField();
    EXPECT_GT(drawn, 140);
}

// The four-span example: a square frame 30 m long, middle spans of 7 m.
TEST_F(SheetsAtRangeBounds, FourSpans) {
    MakeProject(4, "75,090.00,10000,30000,6000\n700,800,700,600,600,8000,7000\n500,250,500,250,0,0\n"
                   "100,100,40,Y,Q,Z0\n");
    keepGrown = false;
    SweepEveryField();
    EXPECT_GT(drawn, 140);
}

// Frames at the ends of the structure data's ranges, entered through the
// dialogs, each drawn on all three sheets: the smallest frame (2.4 m long,
// 1.2 m high, members of 100 mm, no haunch, and so a front wall no higher
// than 1.1 m); a frame 8 m high with walls and slabs of 3 m; a span of
// 30.7 m at 30 degrees, 8 m high; four spans 40 m long at 150 degrees.
TEST_F(SheetsAtRangeBounds, FramesAtTheEndsOfTheStructureRanges) {
    struct Case {
        const char* name;
        int spans;
        const char* structure;
        const char* generalSteps;
    };
    const Case cases[] = {
        {"smallest", 1, "75,090.00,12000,2400,1200\n100,100,100,0,0,0,0\n0,0,0,0,0,0\n100,100,40,Y,Q,Z0\n",
         "set 1039 1100\n"},
        {"thick", 1, "75,090.00,12000,10000,8000\n3000,3000,3000,0,0,0,0\n0,0,0,0,0,0\n100,100,40,Y,Q,Z0\n", ""},
        {"long-skew", 1, "75,030.00,12000,30700,8000\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,Q,Z0\n",
         ""},
        {"four-long", 4,
         "75,150.00,10000,40000,8000\n700,800,700,600,600,11000,9000\n500,250,500,250,0,0\n100,100,40,Y,Q,Z0\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeProject(c.spans, c.structure, c.generalSteps, c.name);
        DrawAndRead(c.name, gt, rj, kj, kAll, CuttingEdgeRefuses(gt, rj));
    }
    EXPECT_EQ(drawn, 4);
}
