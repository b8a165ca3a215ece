// The road of the reinforcement drawing command: the drawing scale, the
// dispatch by span count, the span drivers and the drawing files.
#include <cmath>
#include <cstring>

#include "core/angle_factors.h"
#include "core/bridge_type.h"
#include "core/drawing_file.h"
#include "core/dxf_entry_points.h"
#include "core/field_labels.h"
#include "core/project_file_checks.h"
#include "core/project_globals.h"
#include "core/struct_data_ranges.h"
#include "design/design_adequacy.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/shell_open.h"
#include "rebar_drawing/common/bar_axes.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace {

using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;

const char* const kStructureDataMissing = "结构尺寸数据不存在！";

// The body of the active viewport entry of every reinforcement drawing.
const char* const kActiveViewport =
    "70\n     0\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n1.0\n 12\n27150.000126427029\n 22\n15750.000073341649\n"
    " 13\n0.0\n 23\n0.0\n 14\n1.0\n 24\n1.0\n 15\n0.0\n 25\n0.0\n 16\n0.0\n 26\n0.0\n 36\n1.0\n 17\n0.0\n"
    " 27\n0.0\n 37\n0.0\n 40\n31846.83416881927\n 41\n1.8336380255941489\n 42\n50.0\n 43\n0.0\n 44\n0.0\n"
    " 50\n0.0\n 51\n0.0\n 71\n     0\n 72\n   100\n 73\n     1\n 74\n     1\n 75\n     0\n 76\n     0\n"
    " 77\n     0\n 78\n     0\n";

struct LayerEntry {
    const char* name;
    Colour colour;
};
// "B" concrete outlines and section dimension texts, "C" bars, tables and
// blocks, "T" notes, "X" leaders, dimension and centre lines.
const LayerEntry kLayers[] = {{"0", Colour::White}, {"B", Colour::Red},   {"C", Colour::Yellow}, {"H", Colour::White},
                              {"T", Colour::Green}, {"X", Colour::White}, {"Z", Colour::White}};

// The keys of the files the steps of every span count hand on to later
// steps (span count + key + ".NST").
const char* const kLayoutFileKeys[] = {"ZS",  "JGS", "N07", "HYB", "SK",  "TTT", "N10",
                                       "TYN", "G30", "N30", "GYB", "G31", "N31", "W3"};

}  // namespace

namespace zum::rebar_drawing {

const char* const kRebarDesignMissing = "请先进行“配筋设计、计算”";
const char* const kDistributionSpacingMissing = "结构数据中分布钢筋间距ZB、ZD应大于0，无法绘制配筋图！";
const char* const kDrawScaleNotPositive = "绘图比例应大于0！";
const char* const kAuxFilesDisagree =
    "辅助钢筋的数量与编号不一致，无法绘制配筋图：\n%s：%s\n%s：%s\n请重新进行“配筋设计、计算”。";
const char* const kAuxCountWord = "数量为 %d";
const char* const kAuxMarksWord = "有 %d 个编号";
const char* const kFileMissingWord = "文件不存在";
const char* const kFileUnreadableWord = "文件无法读取";
const char* const kSlabTooThin =
    "%s %.10g mm 放不下上下两层受力筋：保护层和钢筋共需 %.10g mm（外侧 %.10g mm，内侧 %.10g mm），"
    "两层钢筋将相交，无法绘制配筋图。\n请加大板厚，或减小保护层厚度、钢筋直径。";
const char* const kWallTooThin =
    "%s %.10g mm 放不下两侧受力筋：沿斜交方向保护层和钢筋共需 %.10g mm（每侧 %.10g mm），"
    "两侧钢筋将相交，无法绘制配筋图。\n请加大墙厚，或减小保护层厚度、钢筋直径，或加大交角。";
const char* const kDiameterNotListed =
    "钢筋直径与直径表不一致，无法绘制配筋图：\n%s 中的直径 %d mm\n不在 %s 的直径表中。\n请重新进行“配筋设计、计算”。";

}  // namespace zum::rebar_drawing

using zum::rebar_drawing::kDistributionSpacingMissing;
using zum::rebar_drawing::kDrawScaleNotPositive;
using zum::rebar_drawing::kRebarDesignMissing;

const char* CRebarDrawing::MissingDataMessage() const {
    if (!(m_scale > 0)) return kDrawScaleNotPositive;
    if (m_dMainH <= 0 || m_dMainV <= 0) return kRebarDesignMissing;
    if (!(m_ZB > 0) || !(m_ZD > 0)) return kDistributionSpacingMissing;
    return nullptr;
}

std::string CRebarDrawing::SlabTooThinMessage() const {
    using zum::rebar_drawing::BarAxisRule;
    const BridgeType type = CurrentBridgeType();
    const BarAxisRule& rule = type == BridgeType::TwoUnequalSpans ? zum::rebar_drawing::kBarAxesUnequalSpans
                              : g_spanCount >= 3                   ? zum::rebar_drawing::kBarAxesThreeFourSpans
                                                                   : zum::rebar_drawing::kBarAxesOneTwoSpans;
    // The slab faces' distances do not depend on the skew.
    const zum::rebar_drawing::BarAxisDistances axes = BarAxes(1.0, rule);
    const double needed = axes.outer + axes.inner;
    std::vector<double StructDataRecord::*> slabs = {&StructDataRecord::D1, &StructDataRecord::D2};
    if (type == BridgeType::TwoUnequalSpans) slabs.insert(slabs.end(), {&StructDataRecord::D3, &StructDataRecord::D4});
    for (double StructDataRecord::*slab : slabs)
        if (m_project.*slab < needed)
            return platform::StrFormat(zum::rebar_drawing::kSlabTooThin, StructFieldLabel(type, slab),
                                       m_project.*slab, needed, axes.outer, axes.inner);
    // A wall's faces are met along the skew: the cover, the distribution and
    // half the main bar of each face, divided by the sine of the angle, as
    // the wall ties take them (a tie of -46 mm in a wall of 600 at 30
    // degrees with a cover of 200).
    const double side = BarAxes(std::sin(std::fabs(m_AF) * zum::core::kRadPerDegreePi7), rule, true).wall;
    std::vector<double StructDataRecord::*> walls = {&StructDataRecord::H1};
    if (TypeHasField(type, &StructDataRecord::H2)) walls.push_back(&StructDataRecord::H2);
    if (TypeHasField(type, &StructDataRecord::H3)) walls.push_back(&StructDataRecord::H3);
    for (double StructDataRecord::*wall : walls)
        if (m_project.*wall < 2 * side)
            return platform::StrFormat(zum::rebar_drawing::kWallTooThin, StructFieldLabel(type, wall),
                                       m_project.*wall, 2 * side, side);
    if (type == BridgeType::ThreeSpans) return CrankedBarsMessage3();
    return {};
}

void CRebarDrawing::DrawRebarStructure(double scale, const zum::core::ProjectInputs* inputs) {
    if (!StartupEntryPointsReady()) return;
    // Nothing is drawn without sound structure data: a damaged file would
    // give a sheet of no structure, and a missing one a sheet of zeros.
    // The structure file is read once, here or by the command with its
    // check for current results, and the drawing is made from what was
    // read and checked.
    const DataFileCheck structure = LoadCheckedProject(inputs);
    if (!structure.Usable()) {
        platform::AfxMessageBox(structure.found ? structure.message : std::string(kStructureDataMissing));
        return;
    }
    // The drawing is made at the scale of the dialog, never at the file's.
    m_scale = scale;
    m_bulges.fill(0);
    // Only the span counts 1 to 4 have a generator; another draws nothing.
    if (g_spanCount < 1 || g_spanCount > 4) return;
    if (!m_designFault.empty()) {
        platform::AfxMessageBox(m_designFault);
        return;
    }
    // No drawing is made of data that are not there: a sheet of zeros or of
    // negative bar counts would be announced as a finished drawing.
    if (const char* message = MissingDataMessage()) {
        platform::AfxMessageBox(message);
        return;
    }
    if (const std::string message = SlabTooThinMessage(); !message.empty()) {
        platform::AfxMessageBox(message);
        return;
    }
    // No sheet carries less steel than the analysis requires, unless the
    // engineer kept that design knowingly; its notes then say so. Without
    // readable required areas nothing shows that the design is enough. The
    // sheets of an earlier run go with a refusal: they may show the steel
    // that now falls short.
    const zum::design::DesignVerdict verdict = zum::design::JudgeWrittenDesign(&Project());
    if (const std::string refusal = zum::design::RefusalMessage(verdict); !refusal.empty()) {
        // Only a design found short takes the earlier sheets with it. An
        // area file or a record of kept shortfalls that cannot be read, or
        // is damaged, tells nothing about them: they stay as they are.
        if (zum::design::ShortfallRemovesSheets(verdict)) RemoveOutdatedDrawingFiles(false, false);
        platform::AfxMessageBox(refusal);
        return;
    }
    m_designKeptShort = verdict.status == zum::design::DesignVerdict::kKept;
    switch (g_spanCount) {
        case 1:
            DrawSpan1();
            break;
        case 2:
            if (CurrentBridgeType() == BridgeType::TwoUnequalSpans)
                DrawSpan2U();
            else
                DrawSpan2();
            break;
        case 3:
            DrawSpan3();
            break;
        case 4:
            DrawSpan4();
            break;
        default:
            break;
    }
}

std::string CRebarDrawing::KeptShortNote(int number) const {
    if (!m_designKeptShort) return {};
    return platform::StrFormat("%d. %s", number, zum::design::kDesignShortKeptNote);
}

void CRebarDrawing::RunSpanGenerator(const SpanGenerator& generator) {
    m_refused = false;
    m_workFault.clear();
    m_workWriteFailed = false;
    // The longitudinal-bar layout exists only for bars laid square to a skew
    // frame; the structure drawing is made after it, unless the layout
    // refused the frame, a work file failed or the layout sheet could not
    // be written.
    const bool layoutSheet = m_slabLayout == "ZH" && m_AF != 90.0;
    // A run that fails for a reason outside the data (a drawing or work file
    // it cannot write) leaves the set as it found it: the files keep their
    // present content aside until the run is over, and nothing is removed
    // before the run has made its drawing or the data refused it.
    KeptFiles kept(EnterProjectFolder().empty() ? std::vector<std::string>() : DrawingSetFiles());
    if (layoutSheet) {
        // Without its layout sheet the structure drawing would count the
        // slab bars of no layout: nothing is drawn and the set stays.
        if (OpenDrawingDxf("zjt")) {
            kept.PutBack();
            return;
        }
        (this->*generator.longBarSketch)();
        if (DropDrawingOnWorkFault("zjt", kept)) return;
        CloseDrawingDxf(1, "zjt");
        // A refused frame gets no drawing at all: its structure drawing
        // would count the slab bars of a layout the program cannot make.
        if (m_refused) {
            RemoveOutdatedDrawingFiles(false, false);
            return;
        }
        if (!m_drawingStored) {
            kept.PutBack();
            return;
        }
    }
    if (OpenDrawingDxf("pjt")) {
        kept.PutBack();
        return;
    }
    // Every step runs until one refuses or a work file fails; a step that
    // refuses has told the user itself, and its half-written drawing is not
    // left behind.
    for (Step step : generator.structureSteps) {
        (this->*step)();
        if (m_refused || !m_workFault.empty()) break;
    }
    if (DropDrawingOnWorkFault("pjt", kept)) return;
    if (m_refused) {
        CloseDrawingDxf(1, "pjt");
        RemoveOutdatedDrawingFiles(false, false);
        return;
    }
    CloseDrawingDxf(0, "pjt");
    if (!m_drawingStored) {
        kept.PutBack();
        return;
    }
    RemoveOutdatedDrawingFiles(layoutSheet, true, m_longBarValuesWritten);
}

void CRebarDrawing::Refuse(const std::string& message) {
    platform::AfxMessageBox(message, platform::MB_OK);
    m_refused = true;
}

std::vector<std::string> CRebarDrawing::DrawingSetFiles() const {
    const std::string prefix = std::to_string(g_spanCount);
    std::vector<std::string> names = {prefix + "zjt.dxf", prefix + "pjt.dxf"};
    for (const char* key : kLayoutFileKeys) names.push_back(prefix + key + ".NST");
    return names;
}

void CRebarDrawing::RemoveOutdatedDrawingFiles(bool layoutSheet, bool structureSheet, bool layoutValues) {
    if (EnterProjectFolder().empty()) return;
    auto remove = [](const std::string& name) {
        const std::string path = platform::ResolveCaseInsensitive(name);
        if (platform::FileExists(path)) platform::RemoveFile(path);
    };
    // The files of this span count that the run made stay; the layout
    // sheet's values ("ZS") stay only when this run wrote them.
    for (int spans = 1; spans <= 4; ++spans) {
        const bool thisSet = spans == g_spanCount;
        const std::string prefix = std::to_string(spans);
        if (!thisSet || !layoutSheet) remove(prefix + "zjt.dxf");
        if (!thisSet || !structureSheet) remove(prefix + "pjt.dxf");
        for (const char* key : kLayoutFileKeys)
            if (!thisSet || !(std::strcmp(key, "ZS") == 0 ? layoutSheet && layoutValues : structureSheet))
                remove(prefix + key + ".NST");
    }
}

bool CRebarDrawing::OpenDrawingDxf(std::string name) {
    const DxfEntryPoints& dxf = g_dxfEntryPoints;
    // A project folder that cannot be entered counts as a drawing that
    // cannot be opened: nothing is written into whatever folder is current.
    const std::string folder = EnterProjectFolder();
    const std::string path = folder + std::to_string(g_spanCount) + name;
    if (!folder.empty()) m_drawingWatch.emplace(platform::NativePath(path) + ".dxf");
    if (folder.empty() || !dxf.open(-15.0, -10.0, 830.0, 320.0, platform::NativePath(path).c_str())) {
        platform::AfxMessageBox(DxfFileNotOpenedMessage(folder.empty() ? g_projectBasePath + "\\" + std::to_string(g_spanCount) + name + ".dxf"
                                                                       : path + ".dxf"));
        return true;
    }
    m_drawingWatch->Opened();
    dxf.BeginTab();
    dxf.SetViewPort(kActiveViewport);
    for (const LayerEntry& layer : kLayers) dxf.SetLayer(layer.name, Code(layer.colour), "CONTINUOUS");

    BeginBlocksSection();
    if (name == "zjt") {
        // The layout sketches of the span count, skewed to the right (AF
        // below 90) or to the left.
        const bool right = m_AF < 90.0;
        switch (g_spanCount) {
            case 1:
                right ? WriteZBRBlocks1() : WriteZBDBlocks1();
                break;
            case 2:
                right ? WriteZBRBlocks2() : WriteZBDBlocks2();
                break;
            case 3:
                right ? WriteZBRBlocks3() : WriteZBDBlocks3();
                break;
            case 4:
                right ? WriteZBRBlocks4() : WriteZBDBlocks4();
                break;
            default:
                break;
        }
    } else if (name == "pjt") {
        if (g_spanCount == 1) {
            if (m_L < 7000.0)
                WritePjtBlocks1();
            else
                WritePjtBlocks1Long();
        }
        if (CurrentBridgeType() == BridgeType::TwoUnequalSpans) {
            WritePjtBlocks2UnequalB();
        } else if (g_spanCount == 2) {
            WritePjtBlocks2();
        }
        if (g_spanCount == 3) WritePjtBlocks3();
        if (g_spanCount == 4) WritePjtBlocks4();
        WriteT6Block();
        // The haunch-stirrup steps insert the skew-slab sketches only for
        // layouts other than "ZH".
        if (m_slabLayout != "ZH" && m_slabLayout != "zh") WriteZXEBBlocks();
    }
    BeginEntitiesSection();
    m_drawnBoxes.clear();
    m_crankedWallBarBoxes.clear();
    return false;
}

void CRebarDrawing::CloseDrawingDxf(int noAsk, std::string name) {
    g_dxfEntryPoints.CLODWG();
    m_drawingStored = !m_drawingWatch || m_drawingWatch->Stored();
    if (!m_drawingStored) return;
    if (noAsk == 1) return;
    const std::string folder = EnterProjectFolder();
    if (platform::AfxMessageBox(kOpenDrawingQuestion, platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES &&
        !folder.empty())
        platform::ShellOpen(platform::NativePath(folder + std::to_string(g_spanCount) + name + ".dxf"));
}
