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
    // Every value of the file is shown as far as it can be read, the codes
    // too, so that OK writes back the file's own values; a value that
    // cannot be read keeps the dialog's first choice and is named.
    StructDataRecord read = m_data;
    read.placementCode = PlacementCode(m_placement);
    read.countingCode = CountingCode(m_counting);
    read.arrangementCode = ArrangementCode(m_arrangement);
    const ValuesShown shown = ShowDimensionData(m_docType, read);
    if (shown.read) {
        m_data = read;
        m_placement = PlacementPosition(read.placementCode);
        m_counting = CountingPosition(read.countingCode);
        m_arrangement = ArrangementPosition(read.arrangementCode);
    }
    if (!shown.message.empty()) platform::AfxMessageBox(shown.message);
    UpdateData(false);
    OnKillFocusAngle();
    // The first value not read that the dialog shows has the focus, unless
    // the angle's warning took it.
    if (!field_ranges::kCrossingAngle_deg.Holds(m_data.AF)) return true;
    for (const ShownFault& fault : shown.faults) {
        const int id = DimensionControlAt(m_docType, fault.line, fault.position);
        if (id == 0 || !HasControl(id)) continue;
        SetFocusTo(id);
        break;
    }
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
        platform::AfxMessageBox(OutOfRangeMessage(StructFieldLabel(m_docType, broken.field->field), broken.range));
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
