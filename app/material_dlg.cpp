#include "app/material_dlg.h"

#include <algorithm>

#include "core/bridge_type.h"
#include "core/number_file.h"
#include "core/project_file_checks.h"
#include "core/project_globals.h"
#include "platform/dialog_template.h"
#include "core/project_paths.h"
#include "platform/message_box.h"

namespace {
// The thicker top slab of the structure data in metres (two unequal spans
// have one each); 0 without usable structure data.
double TopSlabThickness_m() {
    const bool unequal = CurrentBridgeType() == BridgeType::TwoUnequalSpans;
    StructDataRecord r;
    if (!ReadCheckedStructData(g_projectBasePath, unequal, r).Usable()) return 0;
    return (unequal ? std::max(r.D1, r.D3) : r.D1) * 0.001;
}
}  // namespace

CMaterialDlg::CMaterialDlg() : Dialog(195), m_values(MaterialDefaults()) {}

void CMaterialDlg::DoDataExchange(platform::DataExchange& dx) {
    for (int i = 0; i < kMaterialCount; ++i) dx.Real(kMaterialFields[i].control, m_values[i]);
}

bool CMaterialDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // Every value of the file is shown as far as it can be read, so that OK
    // writes back the file's own values; one that cannot be read keeps its
    // default and is named, and the first such that the dialog shows has
    // the focus.
    const ValuesShown shown = ShowMaterialFile(MaterialFilePath(), m_values);
    if (!shown.message.empty()) platform::AfxMessageBox(shown.message);
    m_values = ToDialogUnits(m_values);
    UpdateData(false);
    for (const ShownFault& fault : shown.faults) {
        const int index = MaterialIndex(fault.line, fault.position);
        if (index < 0 || !IsItemVisible(kMaterialFields[index].control)) continue;
        SetFocusTo(kMaterialFields[index].control);
        break;
    }
    return true;
}

void CMaterialDlg::OnOK() {
    if (!UpdateData(true)) return;
    const MaterialValues file = ToFileUnits(m_values);
    if (!AllFinite(file)) {
        platform::AfxMessageBox(kNonFiniteValueMessage);
        return;
    }
    // Every value within the range of its field, as the analysis will hold
    // the file: a modulus or a subgrade coefficient of 0 leaves the frame
    // without stiffness.
    // The values the dialog keeps hidden are not the engineer's to mend
    // here; the analysis holds the file to their ranges.
    for (int i = 0; i < kMaterialCount; ++i) {
        const int id = kMaterialFields[i].control;
        if (!IsItemVisible(id) || kMaterialRanges[i].Holds(m_values[i])) continue;
        platform::AfxMessageBox(OutOfRangeMessage(platform::ControlLabel(TemplateId(), id), kMaterialRanges[i]));
        SetFocusTo(id);
        return;
    }
    // The allowables in their order, and the rail above the top slab of
    // the structure data when they exist.
    const MaterialOrderFault order = FirstMaterialOutOfOrder(m_values, TopSlabThickness_m());
    if (order.index >= 0) {
        const int id = kMaterialFields[order.index].control;
        const std::string other =
            order.other >= 0 ? platform::ControlLabel(TemplateId(), kMaterialFields[order.other].control) : "";
        platform::AfxMessageBox(MaterialOrderMessage(m_values, order, platform::ControlLabel(TemplateId(), id), other));
        SetFocusTo(id);
        return;
    }
    const std::string path = MaterialFilePath();
    if (!WriteDataFile(path, FormatMaterialFile(file))) {
        platform::AfxMessageBox(WriteFailedMessage(path));
        return;
    }
    EndDialog(platform::IDOK);
}
