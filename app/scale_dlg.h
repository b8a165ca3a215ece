#pragma once
// Dialog 198 "图形显示比例": the fixed display scale of the view, in pixels
// per metre. OK and the close box accept only a scale of at least 10;
// Escape leaves the dialog with the scale it was opened with.
#include "platform/dialog.h"

extern const char* const kScaleTooSmall;

class CScaleDlg : public platform::Dialog {
public:
    CScaleDlg() : Dialog(198) {}

    int m_scale = 30;   // edit 1021

protected:
    void DoDataExchange(platform::DataExchange& dx) override { dx.Int(1021, m_scale); }
    void OnOK() override { Accept(); }
    void OnClose() override { Accept(); }

private:
    void Accept();
};
