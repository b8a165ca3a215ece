/*
 * Lets the user edit the bottom-slab loads and saves them on OK. Opening reads the file into
 * m_load, then enables controls to suit the values and shows them. Each change handler takes the
 * controls into m_load, clears what no longer applies, and shows the result again, so the two stay
 * in step. Both spans run through the same code, told apart by a set of control ids. OK checks the
 * ranges, reads the span lengths, computes the intensities and writes the file, in that order; a
 * failure at any step leaves the dialog open.
 */
#include "app/bottom_load_dlg.h"

#include <algorithm>
#include <vector>

#include "core/number_file.h"
#include "core/project_globals.h"
#include "platform/dialog_template.h"
#include "core/project_paths.h"
#include "platform/message_box.h"

const char* const kNoStructureDimensions = "没有结构尺寸数据！";

namespace {
constexpr int kStirrupDiameter = 1038;
constexpr int kRailToSlabAxis = 1013;
constexpr int kLineLoad = 1036;
}  // namespace

// In the member order of SpanControls, not in numerical order: the last two are the soil check
// box, 1183, and its thickness, 1182.
const CBottomLoadDlg::SpanControls CBottomLoadDlg::kMiddleControls{1024, 1163, 1178, 1001, 1002, 1183, 1182};
const CBottomLoadDlg::SpanControls CBottomLoadDlg::kEdgeControls{1026, 1166, 1003, 1005, 1004, 1184, 1006};

CBottomLoadDlg::CBottomLoadDlg() : Dialog(162) {
    OnSelChange(kMiddleControls.loadingCase, [this] { OnSelChangeMidCase(); });
    OnSelChange(kEdgeControls.loadingCase, [this] { OnSelChangeSideCase(); });
    OnSelChange(kMiddleControls.designLoad, [this] { OnSelChangeMidLoad(); });
    OnSelChange(kEdgeControls.designLoad, [this] { OnSelChangeSideLoad(); });
    OnClicked(kMiddleControls.soilCheck, [this] { OnSoilMid(); });
    OnClicked(kEdgeControls.soilCheck, [this] { OnSoilSide(); });
}

// One list serves both directions: UpdateData(true) moves the controls into load,
// UpdateData(false) moves load into the controls.
void CBottomLoadDlg::ExchangeSpan(platform::DataExchange& dx, const SpanControls& c, SpanLoad& load) {
    dx.ComboIndex(c.loadingCase, load.loadingCase);
    dx.ComboIndex(c.designLoad, load.designLoad);
    dx.Real(c.axleLoad, load.axleLoad_kN);
    dx.Real(c.axleSpacing, load.axleSpacing_m);
    dx.Real(c.lineSpacing, load.lineSpacing_m);
    dx.Check(c.soilCheck, load.soil);
    dx.Real(c.soilThickness, load.soilThickness_m);
}

void CBottomLoadDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Real(kStirrupDiameter, m_load.stirrupDiameter_cm);
    dx.Real(kRailToSlabAxis, m_load.railToSlabAxis_m);
    dx.Real(kLineLoad, m_load.lineLoad);
    ExchangeSpan(dx, kMiddleControls, m_load.middle);
    ExchangeSpan(dx, kEdgeControls, m_load.edge);
}

bool CBottomLoadDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // Every value of the file is shown as far as it can be read, so that OK
    // writes back the file's own values; one that cannot be read keeps its
    // default and is named, and the first such that the dialog shows has
    // the focus.
    const ValuesShown shown = ShowBottomLoadFile(BottomLoadFilePath(), m_load);
    if (!shown.message.empty()) platform::AfxMessageBox(shown.message);
    // Must come before the search for a focus below, which passes over controls that are still
    // disabled.
    EnableControls();
    for (const ShownFault& fault : shown.faults) {
        const int id = ControlAt(fault.line, fault.position);
        // Id 0 means the file position has no control. A fault in a hidden or disabled control is
        // passed over for the next one that can take the focus.
        if (id == 0 || !IsItemVisible(id) || !IsItemEnabled(id)) continue;
        SetFocusTo(id);
        break;
    }
    return true;
}

int CBottomLoadDlg::ControlAt(int line, int position) {
    const SpanControls* span = line == 2 ? &kMiddleControls : line == 3 ? &kEdgeControls : nullptr;
    const int lineControls[][5] = {
        {kStirrupDiameter, kRailToSlabAxis, kLineLoad},
        {span ? span->loadingCase : 0, span ? span->designLoad : 0, span ? span->axleLoad : 0,
         span ? span->axleSpacing : 0, span ? span->lineSpacing : 0},
        {kMiddleControls.soilCheck, kMiddleControls.soilThickness, kEdgeControls.soilCheck,
         kEdgeControls.soilThickness},
    };
    // Keeps the index inside the five columns below.
    if (position < 1 || position > 5) return 0;
    if (line == 1) return lineControls[0][position - 1];
    if (span) return lineControls[1][position - 1];
    return line == 5 ? lineControls[2][position - 1] : 0;
}

// Only enables: a control the load does not call for keeps the state it had. Disabling is left to
// the change handlers.
void CBottomLoadDlg::EnableSpan(const SpanControls& c, const SpanLoad& load) {
    if (load.loadingCase > 0) EnableItem(c.lineSpacing);
    if (load.designLoad == kBottomSpecialAxleLoad || load.designLoad == kBottomConcentratedLoad) {
        EnableItem(c.axleLoad);
        EnableItem(c.axleSpacing);
    }
}

void CBottomLoadDlg::EnableControls() {
    // Edge spans with a load of their own exist from three spans on.
    if (g_spanCount > 2) {
        EnableItem(kEdgeControls.loadingCase);
        EnableItem(kEdgeControls.designLoad);
        EnableSpan(kEdgeControls, m_load.edge);
    }
    EnableSpan(kMiddleControls, m_load.middle);
    EnableItem(kMiddleControls.soilThickness, m_load.middle.soil != 0);
    EnableItem(kEdgeControls.soilThickness, m_load.edge.soil != 0);
    // The base class's initialisation ran before the file was read, so the values are sent to the
    // controls here.
    UpdateData(false);
}

void CBottomLoadDlg::OnSelChangeCase(const SpanControls& c, SpanLoad& load) {
    // When the controls cannot be read, the handler leaves the enabled states as they are.
    if (!UpdateData(true)) return;
    // Only two or more lines have a line spacing.
    const bool lineSpacing = load.loadingCase > 0;
    // The spacing is lost, not set aside: going from double line to single and back leaves 0 to be
    // entered anew.
    if (!lineSpacing) load.lineSpacing_m = 0;
    EnableItem(c.lineSpacing, lineSpacing);
    UpdateData(false);
}

void CBottomLoadDlg::OnSelChangeLoad(const SpanControls& c, SpanLoad& load) {
    if (!UpdateData(true)) return;
    const bool axle = load.designLoad == kBottomSpecialAxleLoad || load.designLoad == kBottomConcentratedLoad;
    EnableItem(c.axleLoad, axle);
    EnableItem(c.axleSpacing, axle);
    // The disabled fields would otherwise keep values that OK still checks and writes.
    if (!axle) load.axleLoad_kN = load.axleSpacing_m = 0;
    // Pedestrians have no lanes.
    EnableItem(c.loadingCase, load.designLoad != kPedestrians);
    UpdateData(false);
}

void CBottomLoadDlg::OnSoil(const SpanControls& c, SpanLoad& load) {
    if (!UpdateData(true)) return;
    EnableItem(c.soilThickness, load.soil != 0);
    // Cleared on ticking as well as unticking, so a thickness has to be entered after each change
    // of the box.
    load.soilThickness_m = 0;
    UpdateData(false);
}

void CBottomLoadDlg::OnSelChangeMidCase() { OnSelChangeCase(kMiddleControls, m_load.middle); }
void CBottomLoadDlg::OnSelChangeSideCase() { OnSelChangeCase(kEdgeControls, m_load.edge); }
void CBottomLoadDlg::OnSelChangeMidLoad() { OnSelChangeLoad(kMiddleControls, m_load.middle); }
void CBottomLoadDlg::OnSelChangeSideLoad() { OnSelChangeLoad(kEdgeControls, m_load.edge); }
void CBottomLoadDlg::OnSoilMid() { OnSoil(kMiddleControls, m_load.middle); }
void CBottomLoadDlg::OnSoilSide() { OnSoil(kEdgeControls, m_load.edge); }

// m_geometry changes only when the structure file was found and had no faulty line. On false OnOK
// stops before anything is computed or written.
bool CBottomLoadDlg::ReadSpanGeometry() {
    StructDataRecord structure;
    // The file is read in a different layout for two unequal spans.
    const DataFileStatus status = ReadStructData(g_projectBasePath, g_unequalSpans == 1, structure);
    if (!status.found) {
        platform::AfxMessageBox(kNoStructureDimensions, platform::MB_ICONINFORMATION);
        return false;
    }
    if (status.faultyLine) {
        platform::AfxMessageBox(FaultyLineMessage(StructureFilePath(), status));
        return false;
    }
    m_geometry = SpanGeometryOf(structure);
    return true;
}

void CBottomLoadDlg::OnOK() {
    if (!UpdateData(true)) return;
    // Every value within the range the analysis holds the file to: a
    // negative line load analysed to a success over a frame lifted by it.
    using namespace read_ranges;
    const SpanLoad& mid = m_load.middle;
    const SpanLoad& edge = m_load.edge;
    std::vector<RangedValue> values = {
        {kStirrupDiameter, m_load.stirrupDiameter_cm, kBottomLoadLines[0][0]},
        {kRailToSlabAxis, m_load.railToSlabAxis_m, kBottomLoadLines[0][1]},
        {kLineLoad, m_load.lineLoad, kBottomLoadLines[0][2]},
        {kMiddleControls.axleLoad, mid.axleLoad_kN, kBottomLoadLines[1][2]},
        {kMiddleControls.axleSpacing, mid.axleSpacing_m, kBottomLoadLines[1][3]},
        {kMiddleControls.lineSpacing, mid.lineSpacing_m, kBottomLoadLines[1][4]},
        {kMiddleControls.soilThickness, mid.soilThickness_m, kBottomLoadLines[4][1]},
        {kEdgeControls.axleLoad, edge.axleLoad_kN, kBottomLoadLines[2][2]},
        {kEdgeControls.axleSpacing, edge.axleSpacing_m, kBottomLoadLines[2][3]},
        {kEdgeControls.lineSpacing, edge.lineSpacing_m, kBottomLoadLines[2][4]},
        {kEdgeControls.soilThickness, edge.soilThickness_m, kBottomLoadLines[4][3]},
    };
    // The values the dialog keeps hidden are not the engineer's to mend
    // here; the analysis holds the file to their ranges.
    values.erase(std::remove_if(values.begin(), values.end(),
                                [this](const RangedValue& v) { return !IsItemVisible(v.controlId); }),
                 values.end());
    // The result points into values, which must therefore outlive its use here.
    if (const RangedValue* refused = FirstOutOfRange(values)) {
        platform::AfxMessageBox(OutOfRangeMessage(platform::ControlLabel(TemplateId(), refused->controlId), refused->range));
        SetFocusTo(refused->controlId);
        return;
    }
    // Read anew on every OK, so the intensities follow the structure file as it is now.
    if (!ReadSpanGeometry()) return;
    const BottomLoadResult loads = ComputeBottomLoads(m_load, m_geometry, g_spanCount, g_unequalSpans == 1);
    if (!loads.error.empty()) {
        platform::AfxMessageBox(loads.error);
        return;
    }
    // The intensities go into a copy, so a failed write leaves m_load as the controls gave it.
    BottomLoadData out = m_load;
    out.middleIntensity = loads.middleIntensity;
    out.edgeIntensity = loads.edgeIntensity;
    // The computed intensities have had no range check: dividing by a very small span or spacing
    // can overflow to infinity.
    if (!out.AllFinite()) {
        platform::AfxMessageBox(kNonFiniteValueMessage);
        return;
    }
    const std::string path = BottomLoadFilePath();
    if (!WriteDataFile(path, FormatBottomLoadFile(out))) {
        platform::AfxMessageBox(WriteFailedMessage(path));
        return;
    }
    m_load = out;
    EndDialog(platform::IDOK);
}
