#include "fem/fem_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/analysis_inputs.h"
#include "core/angle_factors.h"
#include "core/bottom_slab_intensity.h"
#include "core/bridge_type.h"
#include "core/load_files.h"
#include "core/material_data.h"
#include "core/project_file_checks.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "fem/mesh_division_check.h"
#include "fem/section_thickness.h"
#include "platform/format.h"
#include "platform/message_box.h"

const char* const kTopLoadMissing = "顶板荷载特性数据不存在！\n必须输入，方可进行有限元计算、生成文件！";
const char* const kMaterialMissing = "材料特性的数据不存在！\n必须输入，方可进行有限元计算、生成文件！";
const char* const kBottomLoadMissing = "底板荷载特性的数据不存在！\n必须输入，方可进行有限元计算、生成文件！";
const char* const kWidthHint = "提示：请确认实际正宽B与填土高的关系是否合理";
const char* const kSpanCountInvalid = "孔跨数据应为1跨到4跨！";
const char* const kWallRowTooThick =
    "墙（%s）顶部第1排单元连同其旁的顶板梗胁厚 %.2f m，有限元计算的单元厚度须小于 10 m，网格没有生成。\n"
    "请在“结构尺寸数据”中减小墙厚，或减小顶板梗胁的斜长、高。";

void TrimLeadingBlanks(char* line) {
    size_t blanks = 0;
    while (line[blanks] == ' ') ++blanks;
    if (blanks > 0) std::memmove(line, line + blanks, std::strlen(line + blanks) + 1);
}

CFemModel::CFemModel() = default;

void CFemModel::Clear() {
    CFemModel fresh;
    fresh.makeProgressDisplay = std::move(makeProgressDisplay);
    fresh.progressDialog = std::move(progressDialog);
    fresh.loadVectorSolver = std::move(loadVectorSolver);
    *this = std::move(fresh);
}

namespace {
// False after telling the engineer which line of a data file is damaged.
bool DataFileSound(const DataFileCheck& check) {
    if (!check.Damaged()) return true;
    platform::AfxMessageBox(check.message);
    return false;
}
}  // namespace

bool CFemModel::GenerateMesh(bool reset) {
    meshInputs.clear();
    structure = StructDataRecord{};
    structureStatus =
        ReadStructData(g_projectBasePath, CurrentBridgeType() == BridgeType::TwoUnequalSpans, structure);
    if (!LoadMaterialData()) return false;
    if (!LoadTopSlabOptions()) return false;
    if (!LoadStructureData()) return false;

    static const int kTopCounts[] = {4, 7, 9, 12};
    static const int kBottomCounts[] = {3, 5, 6, 8};
    topControlCount = kTopCounts[g_spanCount - 1];
    bottomControlCount = kBottomCounts[g_spanCount - 1];
    topControlSections.resize(topControlCount);
    bottomControlSections.resize(bottomControlCount);
    wallControlSections.resize(3);

    std::vector<std::string> unwritten = LoadControlSections(reset);

    BuildMemberMeshes();
    for (const std::string& name : UnwrittenInputFiles()) unwritten.push_back(name);
    if (!AllWritten(unwritten)) return false;
    // What every solver input file was made from: the analysis hands it on
    // to its results.
    meshInputs = zum::core::AnalysisInputs::OfProject();
    return true;
}

int CFemModel::LoadMaterialData() {
    // The fields in file order; the sixteenth (stirrup diameter) is taken
    // from the bottom-load file below. Each file is read into a copy and
    // taken over only when its check passed.
    double unused = 0;
    double* const fields[kMaterialCount] = {
        &soilCoefficient, &elasticModulus,      &poissonRatio,          &fillHeight, &fillFriction, &midSpanLoad,
        &sideSpanLoad,    &steelAllowable,      &concreteAllowable,     &tensionNoStirrups,
        &tensionConcrete, &tensionWithStirrups, &temperatureDifference, &lineLoad,   &modularRatio, &unused};
    MaterialValues values{};
    for (int i = 0; i < kMaterialCount; ++i) values[i] = *fields[i];
    // The check first: a file that stands but cannot be read is named as
    // such, not reported missing.
    if (!DataFileSound(CheckMaterialFile(MaterialFilePath()))) return 0;
    if (!ReadMaterialFile(MaterialFilePath(), values, MaterialReadMode::kScanned).found) {
        platform::AfxMessageBox(kMaterialMissing);
        return 0;
    }
    for (int i = 0; i < kMaterialCount; ++i) *fields[i] = values[i];
    if (fillHeight >= 15.0) fillHeight = 15.0;

    // Only the stirrup diameter of the first three lines is used; the
    // intensities of line 4 replace those of the material file.
    BottomLoadRecord loads;
    loads.stirrupDiameter = stirrupDiameter;
    loads.middleIntensity = midSpanLoad;
    loads.edgeIntensity = sideSpanLoad;
    if (!DataFileSound(CheckBottomLoadFile(BottomLoadFilePath()))) return 0;
    if (!ReadBottomLoadRecord(BottomLoadFilePath(), loads, LoadReadMode::kScanned).found) {
        platform::AfxMessageBox(kBottomLoadMissing);
        return 0;
    }
    stirrupDiameter = loads.stirrupDiameter;
    midSpanLoad = -loads.middleIntensity;
    sideSpanLoad = -loads.edgeIntensity;
    // Each of two unequal spans carries its own intensity: the right span
    // the middle one, the left span the edge one (an older file's are
    // worked out from the structure read above).
    if (g_spanCount == 2 && CurrentBridgeType() == BridgeType::TwoUnequalSpans) {
        const UnequalSpanIntensities own = UnequalSpanIntensitiesOf(loads, SpanGeometryOf(structure));
        midSpanLoad = -own.right;
        sideSpanLoad = -own.left;
    }
    return 1;
}

bool CFemModel::LoadTopSlabOptions() {
    // An older line of eleven values reads 0 for the last two; the design
    // load, axle load and axle spacing are not used here, nor the modes
    // that are fixed below.
    TopLoadRecord r;
    const DataFileCheck top = ReadCheckedTopLoad(TopLoadFilePath(), r);
    if (!DataFileSound(top)) return false;
    if (!top.found) {
        platform::AfxMessageBox(kTopLoadMissing);
        return false;
    }
    loadingPoints = r.loadingPoints;
    loadingCase = r.loadingCase;
    barMode = r.barCase;
    liveLoadValue = r.liveLoadFactor;
    rebarMode = r.reinforcementMode;
    lineSpacing = r.lineSpacing;
    // The analysis runs only as a frame, by element, with shear and with
    // moments and axial forces, whatever the file says.
    femMode = 2;
    axialMode = 1;
    shearMode = 2;
    skewSlabChoice = 1;
    analysisOptions[2] = 2;
    analysisOptions[3] = 2;
    return true;
}

void CFemModel::TakeStructure(const StructDataRecord& record) {
    structure = record;
}

double CFemModel::L1() const {
    if (g_spanCount == 1) return L();
    if (g_spanCount == 2 && CurrentBridgeType() != BridgeType::TwoUnequalSpans) return L() / 2;
    return Metres(structure.L1);
}

int CFemModel::LoadStructureData() {
    const bool unequal = CurrentBridgeType() == BridgeType::TwoUnequalSpans;
    if (!DataFileSound(CheckStructData(g_projectBasePath, unequal, structureStatus, structure))) return 0;
    if (!structureStatus.found) return 0;
    const double angle = structure.AF;
    skewDeviation = angle <= 90.0 ? 90.0 - angle : angle - 90.0;
    slabBarLayout = SlabBarLayoutOfCode(structure.arrangementCode);

    // Axis-to-axis span lengths; spans that do not exist keep theirs.
    if (g_spanCount == 2 && unequal) {
        spanLength[0] = L1() - H1() / 2;
        spanLength[1] = L2() - H3() / 2;
    } else if (g_spanCount == 1) {
        spanLength[0] = spanLength[1] = L() - H1();
    } else if (g_spanCount == 2) {
        spanLength[0] = spanLength[1] = L() / 2 - H1() / 2;
    } else if (g_spanCount == 3) {
        spanLength[0] = spanLength[2] = L1() - H1() / 2;
        spanLength[1] = L2();
    } else if (g_spanCount == 4) {
        spanLength[0] = spanLength[3] = L1() - H1() / 2;
        spanLength[1] = spanLength[2] = L2();
    }

    ApplyWidthRule();
    // Two unequal spans are no mirror image of themselves: a single line
    // cannot be loaded over half the slab and mirrored onto the other
    // half. It is loaded at every node row instead, as lanes are: one line
    // over the whole influence line, with nothing taken off.
    if (CurrentBridgeType() == BridgeType::TwoUnequalSpans && loadingCase == 1) loadingCase = 3;
    // Axis to axis; the slabs of two unequal spans differ from span to
    // span, and the walls stand between the mean of their axes.
    wallHeight = H() - (unequal ? (D1() + D2() + D3() + D4()) / 4 : (D1() + D2()) / 2);

    if (g_spanCount < 1 || g_spanCount > 4) {
        platform::AfxMessageBox(kSpanCountInvalid);
        return 0;
    }

    if (!LoadMeshDivisions()) return 0;
    int* d = spanDivisions;
    switch (g_spanCount) {
    case 1:
        d[1] = d[2] = d[3] = 0;
        break;
    case 2:
        d[1] = d[0];
        d[2] = d[3] = 0;
        break;
    case 3:
        d[2] = d[0];
        d[3] = 0;
        break;
    default:
        d[3] = d[0];
        d[2] = d[1];
        break;
    }

    // A wall's top row thicker than the analysis keeps would come back from
    // its own work file as damaged: said here, with what to change.
    const zum::fem::solver_input::ThickWallRow thick = zum::fem::solver_input::TooThickWallRow(
        zum::fem::solver_input::ComputeSectionThickness(*this), g_spanCount, unequal);
    if (thick.wall) {
        platform::AfxMessageBox(platform::StrFormat(kWallRowTooThick, thick.wall, thick.thickness));
        return 0;
    }
    return 1;
}

bool CFemModel::MirrorImageOfItself() const {
    return !(g_spanCount == 2 && CurrentBridgeType() == BridgeType::TwoUnequalSpans);
}

int CFemModel::InfluenceCaseCount() const {
    const int strips = static_cast<int>(members[0].strips.size());
    return loadingCase == 1 ? (strips + 2) / 2 : strips + 1;
}

int CFemModel::RightEarthPressureCase() const { return MirrorImageOfItself() ? 0 : 6 + InfluenceCaseCount(); }

std::vector<int> CFemModel::BottomTrafficCases() const {
    std::vector<int> cases = {1};
    int next = 6 + InfluenceCaseCount() + (RightEarthPressureCase() > 0 ? 1 : 0);
    for (int span = 1; span < std::clamp(g_spanCount, 1, 4); ++span) cases.push_back(next++);
    return cases;
}

int CFemModel::LastLoadCase() const {
    return std::max({5 + InfluenceCaseCount(), RightEarthPressureCase(), BottomTrafficCases().back()});
}

// The computational width: the fill spreads the load over the top slab's
// thickness plus twice the fill height plus 2.5 m (a second line adds its
// spacing when the two spreads overlap), but never wider than the skew
// width of the bridge.
void CFemModel::ApplyWidthRule() {
    const double h = fillHeight;
    const double skewWidth = skewDeviation == 0.0 ? B() : B() / std::cos(skewDeviation * g_pi / 180.0);
    // Two unequal spans spread the load through the mean of their top slabs.
    const double slab = MirrorImageOfItself() ? D1() : (D1() + D3()) / 2;
    double width = slab + 2 * h + 2.5;
    if (loadingCase == 2) {
        if (2 * h + 0.5 >= lineSpacing)
            width += lineSpacing;
        else
            loadingCase = 1;
    }
    const double check = h <= 8.0 ? slab + 2 * h + 2.5 : (slab / 2 + h - 8) * 2.5 + 18.5;
    if (check > skewWidth) platform::AfxMessageBox(kWidthHint);
    modelWidth = width < skewWidth ? width : skewWidth;
}

// A missing file gives the default divisions; a damaged one is reported
// and the mesh is not made, so that the engineer mends it in the dialog.
bool CFemModel::LoadMeshDivisions() {
    const std::string path = MeshDivisionFilePath();
    MeshDivisions divisions;
    DataFileStatus status = ReadMeshDivisionFile(path, g_spanCount, divisions);
    // The file holds what the dialog would store for this frame: a middle
    // span of its own for three and four spans (0 is a file of fewer spans,
    // which the dialog fills in), an even count across the width and a mesh
    // the analysis holds. Refused here, nothing of the mesh is written, the
    // control sections included.
    if (status.Usable()) status.detail = MeshDivisionFault(divisions);
    if (!status.detail.empty() && status.faultyLine == 0) status.faultyLine = 1;
    meshDivisionFileDamaged = status.found && !status.Usable();
    if (meshDivisionFileDamaged) {
        platform::AfxMessageBox(FaultyLineMessage(path, status));
        return false;
    }
    widthDivisions = divisions.width;
    wallDivisions = divisions.wall;
    spanDivisions[0] = divisions.edgeSpan;
    spanDivisions[1] = divisions.middleSpan;
    return true;
}

int CFemModel::GetModelExtents(double& x, double& y, int kind) const {
    if (kind == 1) {
        x = 0.0;
        for (int i = 0; i < g_spanCount && i < 4; ++i) x += spanLength[i];
        const double a = structure.AF * g_pi / 180.0;
        x += modelWidth * std::cos(a);
        y = modelWidth * std::sin(a);
    } else if (kind == 2) {
        x = modelWidth;
        y = wallHeight;
    }
    return 1;
}

int CFemModel::GetDrawnExtents(double& x, double& y, int kind) const {
    const int member = kind == 1 ? 0 : kind == 2 ? 2 : -1;
    if (member >= 0 && member < static_cast<int>(members.size()) && members[member].DrawnExtent(x, y)) return 1;
    return GetModelExtents(x, y, kind);
}

void CFemModel::ShowProgress() {
    if (!progressDialog) {
        if (!makeProgressDisplay) return;
        std::unique_ptr<ProgressDisplay> display = makeProgressDisplay();
        if (!display || !display->CreateDisplay()) return;
        progressDialog = std::move(display);
    }
    if (!progressDialog->IsDisplayVisible()) progressDialog->ShowDisplay();
}
