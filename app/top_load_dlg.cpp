/*
 * Loads the top slab's live load into a dialog, keeps dependent fields in step with two combo
 * boxes, and on OK turns the entries into a load factor and one line of the load file. Values move
 * between the controls and m_load through UpdateData, so each selection handler reads the
 * controls, adjusts m_load and writes it back. OnOK needs ReadSpanGeometry to have filled
 * m_geometry and railToSlabAxis before the factor is computed. The project globals supply the base
 * path, the span count and the unequal-span flag.
 */
#include "app/top_load_dlg.h"

#include <algorithm>
#include <vector>

#include "core/field_labels.h"
#include "core/material_data.h"
#include "core/number_file.h"
#include "core/project_globals.h"
#include "platform/dialog_template.h"
#include "core/project_paths.h"
#include "platform/message_box.h"

const char* const kNoStructureDataForLoads = "请先输入结构数据文件！";

namespace {
constexpr int kBarCase = 1030;
constexpr int kParity = 1033;
constexpr int kLoadingCase = TopLoadControlId(kTopLoadLoadingCase);
constexpr int kStructureKind = 1032;
constexpr int kShearMode = 1027;
constexpr int kReinforcementMode = 1031;
constexpr int kAnalysisMode = 1028;
constexpr int kAxialMode = 1025;
constexpr int kAxleLoad = TopLoadControlId(kTopLoadAxleLoad);
constexpr int kDesignLoad = TopLoadControlId(kTopLoadDesignLoad);
constexpr int kAxleSpacing = TopLoadControlId(kTopLoadAxleSpacing);
constexpr int kAxleSpacingLabel = 1164;
constexpr int kLineSpacing = TopLoadControlId(kTopLoadLineSpacing);
constexpr int kLineSpacingLabel = 1165;
constexpr int kDoubleLine = 1;  // "双线加载（双车道）"
}  // namespace

CTopLoadDlg::CTopLoadDlg() : Dialog(197) {
    OnSelChange(kDesignLoad, [this] { OnSelChangeDesignLoad(); });
    OnSelChange(kLoadingCase, [this] { OnSelChangeLoadingCase(); });
}

void CTopLoadDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.ComboIndex(kBarCase, m_load.barCase);
    dx.ComboIndex(kParity, m_load.parity);
    dx.ComboIndex(kLoadingCase, m_load.loadingCase);
    dx.ComboIndex(kStructureKind, m_load.structureKind);
    dx.ComboIndex(kShearMode, m_load.shearMode);
    dx.ComboIndex(kReinforcementMode, m_load.reinforcementMode);
    dx.ComboIndex(kAnalysisMode, m_load.analysisMode);
    dx.ComboIndex(kAxialMode, m_load.axialMode);
    dx.Real(kAxleLoad, m_load.axleLoad_kN);
    dx.ComboIndex(kDesignLoad, m_load.designLoad);
    dx.Real(kAxleSpacing, m_load.axleSpacing_m);
    dx.Real(kLineSpacing, m_load.lineSpacing_m);
}

bool CTopLoadDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    StructDataRecord structure;
    // The mode is derived from the structure data, with -1 when that data is not usable.
    const int reinforcementMode = ReadStructData(g_projectBasePath, g_unequalSpans == 1, structure).Usable()
                                      ? ReinforcementModeFor(structure.arrangementCode)
                                      : -1;
    // Every value of the line is shown as far as it can be read, so that OK
    // writes back the file's own values; one that cannot be read keeps its
    // default and is named, and the first such that the dialog shows has
    // the focus.
    const ValuesShown shown = ShowTopLoadFile(TopLoadFilePath(), m_load);
    if (!shown.message.empty()) platform::AfxMessageBox(shown.message);
    // Set after ShowTopLoadFile, which fills m_load, and before UpdateData(false), so that the
    // combo box shows the derived mode and not the one in the load file.
    m_load.reinforcementMode = reinforcementMode;
    UpdateData(false);
    // Both handlers begin by reading the controls back, so they must follow UpdateData(false) or
    // they would replace the loaded values. They also settle which fields are visible and enabled,
    // which the focus search below tests.
    OnSelChangeDesignLoad();
    OnSelChangeLoadingCase();
    for (const ShownFault& fault : shown.faults)
        for (const TopLoadFieldLabel& field : kTopLoadFieldLabels)
            if (field.position == fault.position && IsItemVisible(field.controlId) && IsItemEnabled(field.controlId)) {
                SetFocusTo(field.controlId);
                return true;
            }
    return true;
}

void CTopLoadDlg::OnSelChangeDesignLoad() {
    if (!UpdateData(true)) return;
    // Two load kinds use an axle load, but only kSpecialAxleLoad has a spacing. With
    // kConcentratedLoad the load stays editable while the spacing is hidden and becomes 0; with
    // other kinds both become 0.
    const bool axleLoad = m_load.designLoad == kSpecialAxleLoad || m_load.designLoad == kConcentratedLoad;
    EnableItem(kAxleLoad, axleLoad);
    if (!axleLoad) m_load.axleLoad_kN = 0;
    const bool spacing = m_load.designLoad == kSpecialAxleLoad;
    ShowItem(kAxleSpacing, spacing);
    ShowItem(kAxleSpacingLabel, spacing);
    // OnOK skips hidden fields in its range check but still passes m_load to the factor and the
    // file, so a leftover spacing has to be cleared here. A typed value is lost once the selection
    // moves away.
    if (!spacing) m_load.axleSpacing_m = 0;
    UpdateData(false);
}

void CTopLoadDlg::OnSelChangeLoadingCase() {
    if (!UpdateData(true)) return;
    const bool lineSpacing = m_load.loadingCase == kDoubleLine;
    ShowItem(kLineSpacing, lineSpacing);
    ShowItem(kLineSpacingLabel, lineSpacing);
    if (!lineSpacing) m_load.lineSpacing_m = 0;
    UpdateData(false);
}

bool CTopLoadDlg::ReadSpanGeometry() {
    StructDataRecord structure;
    const DataFileStatus status = ReadStructData(g_projectBasePath, g_unequalSpans == 1, structure);
    // Without structure data there is no geometry to compute with, so a missing file stops here,
    // unlike a missing material file below.
    if (!status.found) {
        platform::AfxMessageBox(kNoStructureDataForLoads);
        return false;
    }
    if (status.faultyLine) {
        platform::AfxMessageBox(FaultyLineMessage(StructureFilePath(), status));
        return false;
    }
    m_geometry = SpanGeometryOf(structure);

    // Stays in force when there is no material file; only a file that exists and has a faulty line
    // is refused.
    double rail = 0.95;
    const std::string path = MaterialFilePath();
    const DataFileStatus material = ReadRailToSlabAxis(path, rail);
    if (material.found && material.faultyLine) {
        platform::AfxMessageBox(FaultyLineMessage(path, material));
        return false;
    }
    railToSlabAxis = CappedRailToSlabAxis(rail);
    return true;
}

void CTopLoadDlg::OnOK() {
    // Read again at each OK, so the factor follows the files as they stand now. Each early return
    // below leaves the dialog open with its entries.
    if (!ReadSpanGeometry()) return;
    if (!UpdateData(true)) return;
    // Comes before the range check because comparisons with NaN are false, which can let such a
    // value slip past limits.
    if (!m_load.AllFinite()) {
        platform::AfxMessageBox(kNonFiniteValueMessage);
        return;
    }
    // The loads within the ranges the analysis holds the file to.
    std::vector<RangedValue> values = {{kAxleLoad, m_load.axleLoad_kN, field_ranges::kAxleLoad_kN},
                                       {kAxleSpacing, m_load.axleSpacing_m, field_ranges::kWorksDistance_m},
                                       {kLineSpacing, m_load.lineSpacing_m, field_ranges::kWorksDistance_m}};
    // Fields hidden by the selections are not checked, since the user could not correct them. The
    // axle load is disabled but not hidden, so it stays in the list even when it is 0.
    values.erase(std::remove_if(values.begin(), values.end(),
                                [this](const RangedValue& v) { return !IsItemVisible(v.controlId); }),
                 values.end());
    if (const RangedValue* refused = FirstOutOfRange(values)) {
        // Some labels of this dialog are set as the design load changes.
        const std::string label = platform::ControlLabel(TemplateId(), refused->controlId);
        platform::AfxMessageBox(OutOfRangeMessage(label.empty() ? refused->range.name : label, refused->range));
        SetFocusTo(refused->controlId);
        return;
    }
    LiveLoadFactorInput in;
    in.data = m_load;
    in.geometry = m_geometry;
    in.spanCount = g_spanCount;
    in.unequalSpans = g_unequalSpans == 1;
    in.railToSlabAxis_m = railToSlabAxis;
    const LiveLoadFactorResult factor = ComputeLiveLoadFactor(in);
    if (!factor.error.empty()) {
        platform::AfxMessageBox(factor.error);
        return;
    }
    // Set before the file is written, so after a failed write the member already holds the new
    // factor.
    liveLoadFactor = factor.factor;
    const std::string path = TopLoadFilePath();
    if (!WriteDataFile(path, FormatTopLoadLine(m_load, liveLoadFactor))) {
        platform::AfxMessageBox(WriteFailedMessage(path));
        return;
    }
    // CZumDoc::OnDataCommand regenerates the mesh only on IDOK, so this is reached only once the
    // file has been written.
    EndDialog(platform::IDOK);
}
