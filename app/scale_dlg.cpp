#include "app/scale_dlg.h"

const char* const kScaleTooSmall = "比例尺输入错误，应大于等于10！";

void CScaleDlg::Accept() {
    const int preset = m_scale;
    if (!UpdateData(true)) return;
    if (m_scale > 9.99) {
        EndDialog(platform::IDOK);
        return;
    }
    // A refused value is not kept, so that Escape afterwards still leaves
    // the scale the dialog was opened with.
    m_scale = preset;
    platform::AfxMessageBox(kScaleTooSmall, platform::MB_ICONINFORMATION);
    SetFocusTo(1021);
}
