#pragma once
// The modeless progress dialog shown while the analysis computes: a bar that
// advances once a second and once per status text, and one status line.
#include <string>

#include "platform/dialog.h"

class CProgressDlg : public platform::Dialog {
public:
    CProgressDlg();

    // Steps the bar once and shows the text.
    void SetProgressText(const std::string& text);
    // Relabels button 2 "关闭" and hides the dialog (its timer keeps running).
    void CloseProgress();

    std::string m_statusText;

protected:
    bool OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void OnTimer(int timerId) override;
    void OnCancel() override;
};
