#include "app/dimension_dlg.h"

#include "app/dimension_data.h"
#include "core/field_labels.h"
#include "core/project_globals.h"
#include "core/number_file.h"
#include "core/project_paths.h"
#include "core/struct_data_ranges.h"
#include "platform/format.h"
#include "platform/message_box.h"

std::string AngleInputErrorMessage() {
    const ValueRange& r = field_ranges::kCrossingAngle_deg;
    return platform::StrFormat("角度输入有误：桥交角应在 %.10g 至 %.10g 度之间！", r.lo, r.hi);
}

namespace {

constexpr int kAngleEdit = 1012;
constexpr int kL1Edit = 1022;
constexpr int kArrangementCombo = 1040;
constexpr int kCountingCombo = 1041;
constexpr int kPlacementCombo = 1042;

}  // namespace

CDimensionDlg::CDimensionDlg(int templateId, BridgeType type) : Dialog(templateId), m_docType(type) {
    OnKillFocus(kAngleEdit, [this] { OnKillFocusAngle(); });
}

void CDimensionDlg::DoDataExchange(platform::DataExchange& dx) {
    // Each dialog has the edits its type needs.
    for (const StructFieldLabels& e : kStructFieldLabels)
        if (HasControl(e.controlId)) dx.Real(e.controlId, m_data.*e.field);
    dx.ComboIndex(kArrangementCombo, m_arrangement);
    dx.ComboIndex(kCountingCombo, m_counting);
    dx.ComboIndex(kPlacementCombo, m_placement);
}

bool CDimensionDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    StructDataRecord read;
    const DataFileStatus status = ReadStructData(g_projectBasePath, m_docType == BridgeType::TwoUnequalSpans, read);
    // Values of fields this dialog does not show are dropped when it writes.
    if (status.found) m_data = read;
    if (status.Usable()) {
        m_placement = PlacementPosition(read.placementCode);
        m_counting = CountingPosition(read.countingCode);
        m_arrangement = ArrangementPosition(read.arrangementCode);
    } else if (status.found) {
        // The lines before the faulty one are shown; the codes, on the last
        // line, keep their defaults.
        platform::AfxMessageBox(FaultyLineMessage(StructureFilePath(), status));
    }
    UpdateData(false);
    OnKillFocusAngle();
    return true;
}

void CDimensionDlg::OnKillFocusAngle() {
    if (!UpdateData(true)) return;
    if (!field_ranges::kCrossingAngle_deg.Holds(m_data.AF)) {
        platform::AfxMessageBox(AngleInputErrorMessage(), platform::MB_OK);
        SetFocusTo(kAngleEdit);
    }
    ResetContent(kArrangementCombo);
    AddString(kArrangementCombo, "零正交(Z0)");
    if (m_data.AF != 90) {
        AddString(kArrangementCombo, "正交(ZH)");
        AddString(kArrangementCombo, "斜交(XE)");
    }
    // A stored position beyond the list leaves the combo without a selection.
    UpdateData(false);
}

void CDimensionDlg::OnOK() {
    if (!UpdateData(true)) return;
    StructDataRecord entered = m_data;
    entered.placementCode = PlacementCode(m_placement);
    entered.countingCode = CountingCode(m_counting);
    entered.arrangementCode = ArrangementCode(m_arrangement);
    const StructDataRecord record = DimensionDataForType(entered, m_docType);
    if (!record.AllFinite()) {
        platform::AfxMessageBox(kNonFiniteValueMessage);
        return;
    }
    // Every field within its range and the frame sound as a whole (walls
    // that leave each span open, haunches that fit their span), as the
    // readers of the file will hold it: a new project shows 0 in every
    // field, and a forgotten one would stop the analysis much later at a
    // singular stiffness matrix or a message about a work file.
    if (const StructRangeBreak broken = FirstStructRangeBreak(record, m_docType)) {
        const int id = StructFieldControlId(broken.field->field);
        platform::AfxMessageBox(StructRangeDialogMessage(m_docType, broken));
        SetFocusTo(id);
        return;
    }
    const DimensionSaveResult saved = SaveDimensionData(record, m_docType);
    if (!saved.failedPath.empty()) platform::AfxMessageBox(WriteFailedMessage(saved.failedPath));
    // Without the structure file nothing was saved: the dialog stays open.
    if (!saved.structureSaved) return;
    EndDialog(platform::IDOK);
}

CDim2UnequalDlg::CDim2UnequalDlg() : CDimensionDlg(119, BridgeType::TwoUnequalSpans) {
    OnKillFocus(kL1Edit, [this] { OnKillFocusL1(); });
}

void CDim2UnequalDlg::OnKillFocusL1() {
    if (!UpdateData(true)) return;
    m_data.L2 = m_data.L - m_data.L1;
    UpdateData(false);
}
