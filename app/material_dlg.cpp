#include "app/material_dlg.h"

#include "core/project_globals.h"
#include "core/project_paths.h"
#include "platform/message_box.h"

CMaterialDlg::CMaterialDlg() : Dialog(195), m_values(MaterialDefaults()) {}

void CMaterialDlg::DoDataExchange(platform::DataExchange& dx) {
    for (int i = 0; i < kMaterialCount; ++i) dx.Real(kMaterialFields[i].control, m_values[i]);
}

bool CMaterialDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    const std::string path = MaterialFilePath();
    const DataFileStatus status = ReadMaterialFile(path, m_values);
    if (status.found && status.faultyLine) platform::AfxMessageBox(FaultyLineMessage(path, status.faultyLine));
    m_values = ToDialogUnits(m_values);
    UpdateData(false);
    return true;
}

void CMaterialDlg::OnOK() {
    if (!UpdateData(true)) return;
    const MaterialValues file = ToFileUnits(m_values);
    if (!AllFinite(file)) {
        platform::AfxMessageBox(kNonFiniteValueMessage);
        return;
    }
    const std::string path = MaterialFilePath();
    if (!WriteDataFile(path, FormatMaterialFile(file))) {
        platform::AfxMessageBox(WriteFailedMessage(path));
        return;
    }
    EndDialog(platform::IDOK);
}
