#include "app/path_set_dlg.h"

#include "core/data_file_lines.h"
#include "platform/format.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/ui_host.h"

const char* const kCadIniNotSaved = "无法保存设置文件：\n%s";

std::string CadIniPath() { return platform::GetSystemDirectory() + "/cad.ini"; }

// The whole stored path is read (the Windows program cut it at 99
// characters, which would lose the end of a long path).
std::string ReadAutoCadPath() { return platform::GetPrivateProfileString("CONFIG", "AutoCAD", "0", CadIniPath()); }

CPathSetDlg::CPathSetDlg() : Dialog(192) {
    OnClicked(1030, [this] { OnBrowse(); });
}

bool CPathSetDlg::OnInitDialog() {
    m_iniPath = CadIniPath();
    m_autoCadPath = ReadAutoCadPath();
    return Dialog::OnInitDialog();
}

void CPathSetDlg::OnBrowse() {
    // The file dialog starts in the folder of the path shown. The current
    // folder stays the project folder, where working files are opened.
    platform::FileDialogRequest request;
    request.open = true;
    request.hideReadOnly = true;
    request.filter = "AutoCAD(acad.exe)|acad.exe|所有文件(*)|*||";
    const auto slash = m_autoCadPath.find_last_of("\\/");
    if (slash != std::string::npos) request.initialFolder = m_autoCadPath.substr(0, slash + 1);
    if (!platform::Host().FileDialog(request)) return;
    m_autoCadPath = request.chosenPath;
    UpdateData(false);
}

void CPathSetDlg::OnOK() {
    if (!UpdateData(true)) return;
    if (!platform::WritePrivateProfileString("CONFIG", "AutoCAD", m_autoCadPath, m_iniPath)) {
        platform::AfxMessageBox(
            WithNotWrittenCause(platform::StrFormat(kCadIniNotSaved, m_iniPath.c_str()), m_iniPath));
        return;
    }
    EndDialog(platform::IDOK);
}
