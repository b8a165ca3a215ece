#pragma once
// The modeless progress dialog shown while the analysis computes: a bar that
// advances once a second and once per status text, and one status line.
#include <string>

#include "fem/progress_display.h"
#include "platform/dialog.h"

class CProgressDlg : public platform::Dialog, public ProgressDisplay {
public:
    CProgressDlg();

    // The model's progress window (modeless).
    bool CreateDisplay() override { return Create(); }
    bool IsDisplayVisible() const override { return IsWindowVisible(); }
    void ShowDisplay() override { ShowWindow(true); }
    // Steps the bar once and shows the text.
    void SetProgressText(const std::string& text) override;
    // Relabels button 2 "关闭" and hides the dialog (its timer keeps running).
    void CloseProgress() override;

    std::string m_statusText;

protected:
    bool OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void OnTimer(int timerId) override;
    void OnCancel() override;
};
