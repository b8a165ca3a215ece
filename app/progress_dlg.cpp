/*
 * Moves a ten-step bar from two sources, the timer and the status texts, so it shows that work
 * goes on and not how much is done.
 */
#include "app/progress_dlg.h"

namespace {
constexpr int kBar = 1013;
constexpr int kText = 1015;
constexpr int kTimer = 1;
}  // namespace

CProgressDlg::CProgressDlg() : Dialog(199) {}

bool CProgressDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetTimer(kTimer, 1000);
    return true;
}

// The argument is ignored: a call that reaches this sets the bar back to 0 and puts the last text
// back.
void CProgressDlg::OnShowWindow(bool) {
    SetRange(kBar, 0, 10);
    SetStep(kBar, 1);
    SetPos(kBar, 0);
    SetDlgItemText(kText, m_statusText);
}

void CProgressDlg::OnTimer(int timerId) {
    if (timerId == kTimer) StepIt(kBar);
}

void CProgressDlg::SetProgressText(const std::string& text) {
    StepIt(kBar);
    m_statusText = text;
    SetDlgItemText(kText, m_statusText);
}

void CProgressDlg::CloseProgress() {
    SetDlgItemText(platform::IDCANCEL, "关闭");
    ShowWindow(false);
}

void CProgressDlg::OnCancel() {
    // Button 2 and the close request stop the timer and hide the dialog.
    KillTimer(kTimer);
    ShowWindow(false);
}
