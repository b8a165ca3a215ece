// The work files (".NST") the steps of the drawings write: a file that a
// later step still reads and that was damaged between its writer and its
// reader, or one that cannot be stored, stops the drawing with one message
// naming the file and the line; no drawing is left and the engineer is not
// told of a finished one. A file whose values the later steps take from the
// drawing object may be damaged or removed without changing the drawing; a
// value so taken that breaks its file's rule stops the drawing as the file
// did. The skew keeps its degrees in m_AF whatever the steps take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "core/read_ranges.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing/one_span_project.h"
#include "tests/rebar_drawing_four_span/four_span_project.h"
#include "tests/rebar_drawing_three_span/three_span_project.h"
#include "tests/rebar_drawing_two_equal/two_equal_project.h"
#include "tests/rebar_drawing_two_unequal/two_unequal_project.h"
#include "tests/support/script_text.h"

namespace {

const char* const kQuestion = "图形已生成，是否以AutoCAD方式打开查看";

// The lines of a work file as the steps wrote it (CR LF dropped).
std::vector<std::string> Lines(const std::string& content) { return platform::SplitLines(content); }

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

// The fields of one line, split at the commas.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::string Line(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
    return line;
}

// The `after` of a damage between the layout drawing and the first step.
constexpr size_t kAfterSketch = static_cast<size_t>(-1);

// The one-span drawing with one more step: after the step at index
// `after` it damages the work file that step (or an earlier one) wrote.
class DamagingDrawing : public CRebarDrawing {
public:
    using CRebarDrawing::CRebarDrawing;
    std::string file;
    std::function<std::string(const std::string&)> damage;
    bool removeFile = false;
    void Damage() {
        std::string content;
        ASSERT_TRUE(platform::ReadTextFile(file, content)) << file;
        if (removeFile)
            std::filesystem::remove(file);
        else
            platform::WriteTextFile(file, damage(content));
    }
    // Runs the steps of a generator with the damage after step `after`.
    void Run(std::vector<Step> steps, size_t after, Step sketch) {
        const size_t at = after == kAfterSketch ? 0 : after + 1;
        steps.insert(steps.begin() + static_cast<long>(at), static_cast<Step>(&DamagingDrawing::Damage));
        m_scale = 50;
        LoadProject(*this);
        RunSpanGenerator({sketch, steps});
    }
    void Run(size_t after) {
        Run({&CRebarDrawing::DrawBarRacks1, &CRebarDrawing::CalcBars1, &CRebarDrawing::DrawBarTable1,
             &CRebarDrawing::DrawFrameBars1, &CRebarDrawing::DrawSections1, &CRebarDrawing::DrawNotes1,
             &CRebarDrawing::DrawHaunchStirrups1},
            after, &CRebarDrawing::DrawLongBarSketch1);
    }
};

// Field k of line n (from 0) replaced by text.
std::function<std::string(const std::string&)> Replace(size_t n, size_t k, std::string text) {
    return [=](const std::string& content) {
        std::vector<std::string> lines = Lines(content);
        std::vector<std::string> fields = Fields(lines.at(n));
        fields.at(k) = text;
        lines[n] = Line(fields);
        return Joined(lines);
    };
}
// Line n without its last field, or with one field more.
std::function<std::string(const std::string&)> Shorter(size_t n) {
    return [=](const std::string& content) {
        std::vector<std::string> lines = Lines(content);
        std::vector<std::string> fields = Fields(lines.at(n));
        fields.pop_back();
        lines[n] = Line(fields);
        return Joined(lines);
    };
}
std::function<std::string(const std::string&)> Longer(size_t n) {
    return [=](const std::string& content) {
        std::vector<std::string> lines = Lines(content);
        lines.at(n) += ",1.000000";
        return Joined(lines);
    };
}
// The content cut after line n, or with one more line.
std::function<std::string(const std::string&)> CutAfter(size_t n) {
    return [=](const std::string& content) {
        std::vector<std::string> lines = Lines(content);
        lines.resize(n);
        return Joined(lines);
    };
}
std::function<std::string(const std::string&)> ExtraLine() {
    return [](const std::string& content) { return Joined(Lines(content)) + "\n1.000000"; };
}
std::function<std::string(const std::string&)> Unchanged() {
    return [](const std::string& content) { return content; };
}

OneSpanFrame SkewFrame(const char* layout) {
    OneSpanFrame frame;
    frame.AF = 60;
    frame.layout = layout;
    return frame;
}

// Step indices of the writers: the bar computation writes "1JGS.NST" and
// "1N07.NST", the single-bar drawings "1HYB.NST", the section "1SK.NST".
constexpr size_t kCalc = 1, kFrameBars = 3, kSection = 4;

// The later steps take every value handed on from the drawing object as
// its file holds it: the frame axes ("1JGS.NST"), the haunch and corner
// bars ("1N07.NST"), the y below the single-bar drawings ("1HYB.NST") and
// the haunch ties ("1SK.NST"). A file damaged or removed after its writer
// leaves the drawing byte for byte as it was.
TEST(OneSpanWorkFiles, LaterStepsTakeTheValuesNotTheFiles) {
    struct Case {
        const char* name;
        const char* file;
        size_t after;
        std::function<std::string(const std::string&)> damage;
        bool removeFile = false;
    };
    const Case cases[] = {
        {"sound", "1JGS.NST", kCalc, Unchanged()},
        {"skew in degrees", "1JGS.NST", kCalc, Replace(0, 0, "90.000000")},
        {"nan cover", "1JGS.NST", kCalc, Replace(0, 3, "nan")},
        {"axes missing", "1JGS.NST", kCalc, Unchanged(), true},
        {"haunch reach too many", "1N07.NST", kCalc, Longer(0)},
        {"corner third not a number", "1N07.NST", kCalc, Replace(1, 1, "x")},
        {"haunch bars missing", "1N07.NST", kCalc, Unchanged(), true},
        {"foot infinite", "1HYB.NST", kFrameBars, Replace(0, 0, "-inf")},
        {"ties negative", "1SK.NST", kSection, Replace(0, 0, "-1.000000")},
        {"ties missing", "1SK.NST", kSection, Unchanged(), true},
    };
    BindWriterOnce();
    std::string sound;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneSpanProject project(SkewFrame("XE"));
        platform::HeadlessHost host;
        host.Script("message " + ScriptText(kQuestion) + " no\n");
        DamagingDrawing dwg(g_projectBasePath);
        dwg.file = c.file;
        dwg.damage = c.damage;
        dwg.removeFile = c.removeFile;
        dwg.Run(c.after);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(dwg.m_workFault, "");
        EXPECT_NEAR(dwg.m_afRad, 60 * 0.017453333333333335, 1e-6);
        EXPECT_FALSE(std::filesystem::exists("1pjt.dxf.part"));
        std::string drawing;
        platform::ReadBinaryFile("1pjt.dxf", drawing);
        ASSERT_FALSE(drawing.empty());
        if (sound.empty()) {
            sound = drawing;
            KeepForReadBack("1pjt.dxf", "work_files_1", "{}");
        }
        EXPECT_TRUE(drawing == sound);
    }
}

// A work file that cannot be stored (a folder stands in its place) stops
// the drawing through the command, the layout drawing's file as well.
TEST(OneSpanWorkFiles, UnwritableFileStopsTheDrawing) {
    struct Case {
        const char* layout;
        const char* file;
    };
    BindWriterOnce();
    for (const Case& c : {Case{"Z0", "1JGS.NST"}, Case{"XE", "1N07.NST"}, Case{"Z0", "1HYB.NST"},
                          Case{"XE", "1SK.NST"}, Case{"ZH", "1ZS.NST"}}) {
        SCOPED_TRACE(c.file);
        OneSpanProject project(SkewFrame(c.layout));
        std::filesystem::create_directory(c.file);
        platform::HeadlessHost host;
        host.Script("message " + ScriptText(WriteFailedMessage(c.file)) + "\n");
        CRebarDrawing dwg(g_projectBasePath);
        dwg.DrawRebarStructure(50);
        EXPECT_TRUE(host.Finished()) << host.Error();
        for (const char* drawing : {"1pjt.dxf", "1pjt.dxf.part", "1zjt.dxf", "1zjt.dxf.part"})
            EXPECT_FALSE(std::filesystem::exists(drawing)) << drawing;
    }
}

// A drawing or work file that cannot be written, a folder in its place or
// a file marked read-only, fails the command for a reason outside the data
// (the layout sheet's too: the structure sheet is not made without it):
// every drawing and work file of every span count stays as it was, also
// those the run had written afresh before the failure (the layout drawing
// and its values, the bar computation's files), and nothing of the run is
// left beside them.
template <typename Frame>
void RunUnwritableCases() {
    BindWriterOnce();
    enum class Fault { Folder, ReadOnly };
    struct Case {
        const char* key;  // after the span count: the file that cannot be written
        Fault fault;
    };
    const Case cases[] = {{"SK.NST", Fault::Folder},   {"SK.NST", Fault::ReadOnly}, {"JGS.NST", Fault::ReadOnly},
                          {"ZS.NST", Fault::Folder},   {"pjt.dxf", Fault::ReadOnly}, {"pjt.dxf", Fault::Folder},
                          {"zjt.dxf", Fault::ReadOnly}, {"zjt.dxf", Fault::Folder}};
    Frame frame;
    frame.AF = 60;
    frame.layout = "ZH";
    for (const Case& c : cases) {
        const std::string target = std::to_string(Frame::kSpanCount) + c.key;
        SCOPED_TRACE(target + (c.fault == Fault::Folder ? " folder" : " read-only"));
        SpanProject<Frame> project(frame);
        // The earlier set of every span count, each file with its own text.
        const std::vector<std::string> earlier = WriteEarlierDrawingSet();
        if (c.fault == Fault::Folder) {
            std::filesystem::remove(target);
            std::filesystem::create_directory(target);
        } else {
            std::filesystem::permissions(target, std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
        }
        // A sheet is named by its path; no other message follows.
        const bool sheet = std::string(c.key).find(".dxf") != std::string::npos;
        const std::string message =
            sheet ? DxfFileNotOpenedMessage(g_projectBasePath + "/" + target) : WriteFailedMessage(target);
        platform::HeadlessHost host;
        host.Script("message " + ScriptText(message) + "\n");
        CRebarDrawing dwg(g_projectBasePath);
        dwg.DrawRebarStructure(50);
        EXPECT_TRUE(host.Finished()) << host.Error();
        for (const std::string& name : earlier) {
            if (name == target && c.fault == Fault::Folder) {
                EXPECT_TRUE(std::filesystem::is_directory(name));
                continue;
            }
            std::string content;
            EXPECT_TRUE(platform::ReadBinaryFile(name, content)) << name;
            EXPECT_EQ(content, "earlier " + name);
        }
        for (const auto& entry : std::filesystem::directory_iterator("."))
            EXPECT_TRUE(std::find(earlier.begin(), earlier.end(), entry.path().filename().string()) != earlier.end() ||
                        entry.path().extension() == ".txt")
                << entry.path();
    }
}

TEST(UnwritableWorkFiles, LeaveEveryDrawingAsItWas) {
    RunUnwritableCases<OneSpanFrame>();
    RunUnwritableCases<TwoSpanFrame>();
    RunUnwritableCases<TwoUnequalFrame>();
    RunUnwritableCases<ThreeSpanFrame>();
    RunUnwritableCases<FourSpanFrame>();
}

// Once the file can be written again the same command makes the set and
// removes the sheets of the other span counts, which the data no longer
// support.
TEST(UnwritableWorkFiles, MendedFolderDrawsAndRemovesOtherSpanCounts) {
    BindWriterOnce();
    OneSpanProject project(SkewFrame("ZH"));
    for (const char* name : {"2pjt.dxf", "2zjt.dxf", "3JGS.NST", "1SK.NST"})
        platform::WriteBinaryFile(name, "earlier");
    std::filesystem::permissions("1SK.NST", std::filesystem::perms::owner_read);
    {
        platform::HeadlessHost host;
        host.Script("message " + ScriptText(WriteFailedMessage("1SK.NST")) + "\n");
        CRebarDrawing dwg(g_projectBasePath);
        dwg.DrawRebarStructure(50);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_FALSE(std::filesystem::exists("1pjt.dxf"));
        EXPECT_FALSE(std::filesystem::exists("1zjt.dxf"));
        EXPECT_FALSE(std::filesystem::exists("1JGS.NST"));
        EXPECT_TRUE(std::filesystem::exists("2pjt.dxf"));
    }
    std::filesystem::permissions("1SK.NST", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    platform::HeadlessHost host;
    host.Script("message " + ScriptText(kQuestion) + " no\n");
    CRebarDrawing dwg(g_projectBasePath);
    dwg.DrawRebarStructure(50);
    EXPECT_TRUE(host.Finished()) << host.Error();
    for (const char* name : {"1pjt.dxf", "1zjt.dxf", "1ZS.NST", "1JGS.NST", "1SK.NST"})
        EXPECT_TRUE(std::filesystem::exists(name)) << name;
    for (const char* name : {"2pjt.dxf", "2zjt.dxf", "3JGS.NST"}) EXPECT_FALSE(std::filesystem::exists(name)) << name;
    EXPECT_NE(DrawingText("1pjt.dxf"), "earlier");
    KeepForReadBack("1pjt.dxf", "work_files_mended", "{}");
}

// The skew stays in degrees in m_AF after a whole drawing, and the notes
// give it in degrees, worked back from the radians the bar computation
// kept (and wrote to "1JGS.NST").
TEST(OneSpanWorkFiles, SkewKeepsOneUnit) {
    BindWriterOnce();
    for (const char* layout : {"Z0", "XE", "ZH"}) {
        SCOPED_TRACE(layout);
        OneSpanProject project(SkewFrame(layout));
        platform::HeadlessHost host;
        host.Script("message " + ScriptText(kQuestion) + " no\n");
        CRebarDrawing dwg(g_projectBasePath);
        dwg.DrawRebarStructure(50);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(dwg.m_AF, 60);
        EXPECT_NEAR(dwg.m_afRad, 60 * 3.14159265 / 180, 1e-4);
        const std::string text = DrawingText("1pjt.dxf");
        EXPECT_NE(text.find("\xBD\xBB\xBD\xC7\xCE\xAA 60 \xB6\xC8"), std::string::npos);  // GBK "交角为 60 度"
    }
}

// The work files of the other span counts: a value that is not finite, a
// value too many, a mark that is none and a file gone each stop the drawing
// with the file and the line.
struct GeneratorCase {
    const char* file;
    size_t after;  // the step that writes the file
    std::function<std::string(const std::string&)> damage;
    int line;
    bool removeFile = false;
};

template <typename Project>
void RunGeneratorCases(const std::vector<CRebarDrawing::Step>& steps, CRebarDrawing::Step sketch,
                       const std::vector<GeneratorCase>& cases) {
    BindWriterOnce();
    for (const GeneratorCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line));
        Project project;
        platform::HeadlessHost host;
        const std::string message = FaultyLineMessage(c.file, c.line);
        host.Script("message " + ScriptText(c.line ? message : kQuestion) + (c.line ? "\n" : " no\n"));
        DamagingDrawing dwg(g_projectBasePath);
        dwg.file = c.file;
        dwg.damage = c.damage;
        dwg.removeFile = c.removeFile;
        dwg.Run(steps, c.after, sketch);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(dwg.m_workFault, c.line ? message : "");
        const std::string drawing = std::to_string(g_spanCount) + "pjt.dxf";
        EXPECT_EQ(std::filesystem::exists(drawing), c.line == 0);
        EXPECT_FALSE(std::filesystem::exists(drawing + ".part"));
        if (c.line == 0 && std::filesystem::exists(drawing))
            KeepForReadBack(drawing, "work_files_" + std::string(c.file).substr(0, 1) + (g_unequalSpans ? "u" : ""),
                            "{}");
    }
}

// Files the later steps no longer read: their values come from the drawing
// object, as the files hold them, so a file damaged or removed after its
// writer leaves the drawing byte for byte as it was (every case's `line`
// is 0). With readBack, the first drawing is kept for the read-back under
// that name.
template <typename Project>
void RunHandedCases(const std::vector<CRebarDrawing::Step>& steps, CRebarDrawing::Step sketch,
                    const std::vector<GeneratorCase>& cases, const std::string& readBack = "") {
    BindWriterOnce();
    std::string sound;
    for (const GeneratorCase& c : cases) {
        SCOPED_TRACE(c.file);
        Project project;
        platform::HeadlessHost host;
        host.Script("message " + ScriptText(kQuestion) + " no\n");
        DamagingDrawing dwg(g_projectBasePath);
        dwg.file = c.file;
        dwg.damage = c.damage;
        dwg.removeFile = c.removeFile;
        dwg.Run(steps, c.after, sketch);
        EXPECT_TRUE(host.Finished()) << host.Error();
        EXPECT_EQ(dwg.m_workFault, "");
        std::string drawing;
        platform::ReadBinaryFile(std::to_string(g_spanCount) + "pjt.dxf", drawing);
        ASSERT_FALSE(drawing.empty());
        if (sound.empty()) {
            sound = drawing;
            if (!readBack.empty()) KeepForReadBack(std::to_string(g_spanCount) + "pjt.dxf", readBack, "{}");
        }
        EXPECT_TRUE(drawing == sound);
    }
}

using Drawing = CRebarDrawing;

const std::vector<CRebarDrawing::Step> kTwoEqualSteps = {
    &Drawing::CalcBars2,     &Drawing::DrawBarRacks2,       &Drawing::DrawFrameBars2, &Drawing::DrawBarTable2,
    &Drawing::DrawSections2, &Drawing::DrawHaunchStirrups2, &Drawing::DrawNotes2,
};
const std::vector<CRebarDrawing::Step> kTwoUnequalSteps = {
    &Drawing::CalcBars2U,    &Drawing::DrawBarRacks2U,       &Drawing::DrawFrameBars2U, &Drawing::DrawBarTable2U,
    &Drawing::DrawSections2U, &Drawing::DrawHaunchStirrups2U, &Drawing::DrawNotes2U,
};

// The table's widening flags ("2TTT.NST"), the haunch bars of the section
// ("2N10.NST"), the table's bottom ("2TYN.NST") and the haunch ties
// ("2SK.NST") of two equal spans come from the drawing object.
TEST(TwoEqualSpanWorkFiles, LaterStepsTakeTheValuesNotTheFiles) {
    RunHandedCases<TwoSpanProject>(kTwoEqualSteps, &Drawing::DrawLongBarSketch2,
                                   {
                                       {"2TTT.NST", 0, Unchanged(), 0},
                                       {"2TTT.NST", 0, Replace(0, 0, "2"), 0},
                                       {"2TTT.NST", 0, Shorter(0), 0},
                                       {"2N10.NST", 0, Replace(0, 7, "1e300"), 0},
                                       {"2N10.NST", 0, Unchanged(), 0, true},
                                       {"2TYN.NST", 3, ExtraLine(), 0},
                                       {"2SK.NST", 4, Replace(0, 0, "-3"), 0},
                                   },
                                   "work_files_2");
}

// A skew two-unequal-span frame whose slab bars are laid square to it:
// its longitudinal-bar layout drawing hands its slab bars on ("2ZS.NST").
struct SkewTwoUnequalProject : TwoUnequalProject {
    static TwoUnequalFrame Frame() {
        TwoUnequalFrame frame;
        frame.AF = 60;
        frame.layout = "ZH";
        return frame;
    }
    SkewTwoUnequalProject() : TwoUnequalProject(Frame()) {}
};

// The frame axes of two spans of either kind, the y under the single-bar
// rows and, for two unequal spans, the haunch bars, the haunch ties, the
// table's widening and bottom and the layout drawing's slab bars come from
// the drawing object.
TEST(TwoSpanWorkFiles, LaterStepsTakeTheValuesNotTheFiles) {
    RunHandedCases<TwoSpanProject>(kTwoEqualSteps, &Drawing::DrawLongBarSketch2,
                                   {
                                       {"2JGS.NST", 0, Unchanged(), 0},
                                       {"2JGS.NST", 0, Replace(0, 0, "nan"), 0},
                                       {"2JGS.NST", 0, Replace(0, 0, "90"), 0},
                                       {"2HYB.NST", 2, Replace(0, 0, "inf"), 0},
                                   });
    RunHandedCases<TwoUnequalProject>(kTwoUnequalSteps, &Drawing::DrawLongBarSketch2U,
                                      {
                                          {"2JGS.NST", 0, Unchanged(), 0},
                                          {"2JGS.NST", 0, Replace(0, 1, "x"), 0},
                                          {"2JGS.NST", 0, Unchanged(), 0, true},
                                          {"2N10.NST", 0, Replace(0, 14, "nan"), 0},
                                          {"2N10.NST", 0, Shorter(0), 0},
                                          {"2HYB.NST", 2, Replace(0, 0, "-1e9"), 0},
                                          {"2SK.NST", 4, Replace(0, 1, "1e6"), 0},
                                          {"2TTT.NST", 0, Longer(0), 0},
                                          {"2TYN.NST", 3, Unchanged(), 0, true},
                                      });
    // The layout drawing's file damaged before the bar computation.
    RunHandedCases<SkewTwoUnequalProject>(kTwoUnequalSteps, &Drawing::DrawLongBarSketch2U,
                                          {
                                              {"2ZS.NST", kAfterSketch, Unchanged(), 0},
                                              {"2ZS.NST", kAfterSketch, Replace(0, 1, "nan"), 0},
                                              {"2ZS.NST", kAfterSketch, Unchanged(), 0, true},
                                          });
}

const std::vector<CRebarDrawing::Step> kThreeSpanSteps = {
    &Drawing::CalcBars3,     &Drawing::DrawBarRacks3, &Drawing::DrawBarTable3,       &Drawing::DrawFrameBars3,
    &Drawing::DrawSections3, &Drawing::DrawNotes3,    &Drawing::DrawHaunchStirrups3,
};

// No step of three spans reads a work file back.
TEST(ThreeSpanWorkFiles, LaterStepsTakeTheValuesNotTheFiles) {
    RunHandedCases<ThreeSpanProject>(kThreeSpanSteps, &Drawing::DrawLongBarSketch3,
                                     {
                                         {"3N10.NST", 0, Unchanged(), 0},
                                         {"3N10.NST", 0, Longer(0), 0},
                                         {"3G30.NST", 0, Replace(0, 6, "nan"), 0},
                                         {"3TTT.NST", 0, Replace(0, 2, "inf"), 0},
                                         {"3GYB.NST", 1, Shorter(0), 0},
                                         {"3GYB.NST", 1, Replace(0, 30, "abc"), 0},
                                         {"3GYB.NST", 1, Unchanged(), 0, true},
                                         {"3TYN.NST", 2, ExtraLine(), 0},
                                         {"3N30.NST", 3, Replace(0, 0, "nan"), 0},
                                         {"3N30.NST", 3, Longer(0), 0},
                                         {"3SK.NST", 4, Replace(0, 1, "-0.5"), 0},
                                         {"3SK.NST", 4, Unchanged(), 0, true},
                                     });
}

const std::vector<CRebarDrawing::Step> kFourSpanSteps = {
    &Drawing::CalcBars4,     &Drawing::DrawBarRacks4, &Drawing::DrawBarTable4,       &Drawing::DrawFrameBars4,
    &Drawing::DrawSections4, &Drawing::DrawNotes4,    &Drawing::DrawHaunchStirrups4,
};

TEST(FourSpanWorkFiles, LaterStepsTakeTheValuesNotTheFiles) {
    RunHandedCases<FourSpanProject>(kFourSpanSteps, &Drawing::DrawLongBarSketch4,
                                    {
                                        {"4JGS.NST", 0, Unchanged(), 0},
                                        {"4TTT.NST", 0, Replace(0, 1, "yes"), 0},
                                        {"4TYN.NST", 2, Replace(0, 0, "99999999999"), 0},
                                        {"4TYN.NST", 2, Unchanged(), 0, true},
                                        {"4JGS.NST", 0, Replace(0, 0, "0.000001"), 0},
                                        {"4W3.NST", 0, Longer(0), 0},
                                        {"4N10.NST", 0, Replace(0, 10, "nan"), 0},
                                        {"4G31.NST", 0, Shorter(0), 0},
                                        {"4GYB.NST", 1, Replace(6, 5, "inf"), 0},
                                        {"4GYB.NST", 1, CutAfter(6), 0},
                                        {"4N31.NST", 3, Shorter(0), 0},
                                        {"4SK.NST", 4, Unchanged(), 0, true},
                                    },
                                    "work_files_4");
}

// Marks handed on are checked under their file's rule: as many as the file
// holds, each empty or a capital letter and one to three digits; a fault
// names the file's only line and which mark broke the rule.
TEST(WorkValues, MarksTakenUnderTheFilesRule) {
    struct Case {
        std::vector<std::string> marks;
        const char* detail;  // empty: taken
    };
    const Case cases[] = {
        {{"N28", "G31", "", "N132"}, ""},
        {{"N28", "G31", "G35"}, "有3个编号，应为4个"},
        {{"N28", "G31", "G35", "N1000"}, "第4个编号“N1000”应为一个大写字母加一至三位数字"},
        {{"n28", "G31", "G35", "G36"}, "第1个编号“n28”应为"},
        {{"N", "G31", "G35", "G36"}, "第1个编号“N”应为"},
        {{"N2x", "G31", "G35", "G36"}, "第1个编号“N2x”应为"},
    };
    for (const Case& k : cases) {
        CRebarDrawing dwg("");
        const bool taken = !*k.detail;
        EXPECT_EQ(dwg.TakeWorkMarks("9N30.NST", 4, k.marks), taken) << k.marks.size() << " " << k.marks.back();
        if (taken) {
            EXPECT_EQ(dwg.m_workFault, "");
        } else {
            const std::string start = zum::rebar_drawing::WorkValueMessage("9N30.NST", 1, k.detail);
            EXPECT_EQ(dwg.m_workFault.substr(0, start.find(k.detail) + std::strlen(k.detail)),
                      start.substr(0, start.find(k.detail) + std::strlen(k.detail)));
        }
    }
}

// A value handed on is taken as the file holds it, "%lf" to six decimals,
// and under the file's rule: one that breaks it stops the drawing naming the
// file and the line, and the lines before it are taken.
TEST(WorkValues, TakenAsTheFileHoldsThem) {
    CRebarDrawing dwg("");
    double third = 1.0 / 3, big = 2.5e6, count = 3;
    EXPECT_TRUE(dwg.TakeWorkValues("9AB.NST",
                                   {{{third, read_ranges::kWorkCoordinate}}, {{count, read_ranges::kWorkCount}}}));
    EXPECT_EQ(third, 0.333333);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(dwg.m_workFault, "");
    const double nan = std::nan("");
    struct Case {
        double value;
        bool taken;
        const char* detail;  // the value (second on line 2) and its rule
    };
    for (const Case& k : {Case{nan, false, "第2个数 nan 不是有限的数"}, Case{HUGE_VAL, false, "第2个数 inf 不是有限的数"},
                          Case{-1, false, "第2个数 -1 超出"}, Case{1.0e5, true, ""},
                          Case{1.0e5 + 1, false, "第2个数 100001 超出"}, Case{0.0000004, true, ""}}) {
        SCOPED_TRACE(k.value);
        CRebarDrawing w("");
        double first = 1.0 / 7, second = k.value;
        const bool taken = w.TakeWorkValues("9AB.NST", {{{first, read_ranges::kWorkCoordinate}},
                                                        {{big, read_ranges::kWorkCoordinate},
                                                         {second, read_ranges::kWorkCount}}});
        EXPECT_EQ(taken, k.taken);
        EXPECT_EQ(first, 0.142857);
        if (k.taken) {
            EXPECT_EQ(w.m_workFault, "");
        } else {
            // The file, the line the value is written to, the value and the
            // rule, the drawing not made.
            EXPECT_EQ(w.m_workFault.rfind("工作文件第2行的数据有误：\n9AB.NST\n" + std::string(k.detail), 0), 0u)
                << w.m_workFault;
            EXPECT_NE(w.m_workFault.find("钢筋图没有生成"), std::string::npos);
        }
        if (k.taken) {
            EXPECT_EQ(second, std::strtod(platform::StrFormat("%lf", k.value).c_str(), nullptr));
        }
    }
}

// The drawing with one more step after step `after` that sets a value a
// later step takes from the object.
class AlteringDrawing : public CRebarDrawing {
public:
    using CRebarDrawing::CRebarDrawing;
    std::function<void(CRebarDrawing&)> alter;
    void Alter() { alter(*this); }
    void Run(std::vector<Step> steps, size_t after, Step sketch) {
        steps.insert(steps.begin() + static_cast<long>(after) + 1, static_cast<Step>(&AlteringDrawing::Alter));
        m_scale = 50;
        LoadProject(*this);
        RunSpanGenerator({sketch, steps});
    }
};

struct AlteredCase {
    const char* file;
    size_t after;  // the step that writes the file and leaves the value
    std::function<void(CRebarDrawing&)> alter;
    int line;
    const char* detail;  // which value of the line and the rule it broke
};

template <typename Project>
void RunAlteredCases(const std::vector<CRebarDrawing::Step>& steps, CRebarDrawing::Step sketch,
                     const std::vector<AlteredCase>& cases) {
    BindWriterOnce();
    for (const AlteredCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line));
        Project project;
        platform::HeadlessHost host;
        // The file and the line the value is written to, the value and the
        // rule it broke, and that the drawing was not made.
        const std::string message = zum::rebar_drawing::WorkValueMessage(c.file, c.line, "*");
        host.Script("message " + ScriptText(message) + "\n");
        AlteringDrawing dwg(g_projectBasePath);
        dwg.alter = c.alter;
        dwg.Run(steps, c.after, sketch);
        EXPECT_TRUE(host.Finished()) << host.Error();
        const std::string before = message.substr(0, message.find('*'));
        EXPECT_EQ(dwg.m_workFault.substr(0, before.size()), before);
        EXPECT_NE(dwg.m_workFault.find(c.detail, before.size()), std::string::npos) << dwg.m_workFault;
        const std::string drawing = std::to_string(g_spanCount) + "pjt.dxf";
        EXPECT_FALSE(std::filesystem::exists(drawing));
        EXPECT_FALSE(std::filesystem::exists(drawing + ".part"));
    }
}

// A value handed on through the object that breaks its file's rule stops
// the drawing as the damaged file did: one message with the file and the
// line the value stands on, and no drawing.
TEST(WorkValues, ValueOutOfItsFileRuleStopsTheDrawing) {
    const double nan = std::nan("");
    RunAlteredCases<OneSpanProject>(
        {&Drawing::DrawBarRacks1, &Drawing::CalcBars1, &Drawing::DrawBarTable1, &Drawing::DrawFrameBars1,
         &Drawing::DrawSections1, &Drawing::DrawNotes1, &Drawing::DrawHaunchStirrups1},
        &Drawing::DrawLongBarSketch1,
        {
            {"1N07.NST", kCalc, [=](CRebarDrawing& w) { w.m_haunchReaches1[4] = nan; }, 2, "第2个数 nan 不是有限的数"},
            {"1HYB.NST", kFrameBars, [](CRebarDrawing& w) { w.m_sectionTop1 = 4294967297; }, 1,
             "第1个数 4294967297 超出"},
        });
    RunAlteredCases<TwoSpanProject>(kTwoEqualSteps, &Drawing::DrawLongBarSketch2,
                                    {
                                        {"2TTT.NST", 0, [](CRebarDrawing& w) { w.m_tableWidening2[0] = 2; }, 1,
                                         "第1个数 2 超出"},
                                        {"2N10.NST", 0, [](CRebarDrawing& w) { w.m_haunchReaches2[7] = 1e300; }, 1,
                                         "个数 1e+300 超出"},
                                        {"2TYN.NST", 3, [=](CRebarDrawing& w) { w.m_quantityTableBottom = nan; }, 1,
                                         "第1个数 nan 不是有限的数"},
                                    });
    RunAlteredCases<FourSpanProject>(
        kFourSpanSteps, &Drawing::DrawLongBarSketch4,
        {
            {"4TTT.NST", 0, [](CRebarDrawing& w) { w.m_totalColumnWide = 2; }, 1, "第2个数 2 超出"},
            {"4TYN.NST", 2, [](CRebarDrawing& w) { w.m_quantityTableBottom = 99999999999; }, 1,
             "第1个数 1e+11 超出"},
        });
}

}  // namespace
