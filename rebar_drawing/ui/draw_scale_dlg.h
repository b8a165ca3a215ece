#pragma once
// Dialog 161 "绘图": the scale of the reinforcement drawing, 1:m_scale
// (edit 1173, 50 when the dialog is built). The command reads the member
// only after OK.
#include "platform/dialog.h"

class CDrawScaleDlg : public platform::Dialog {
public:
    explicit CDrawScaleDlg(platform::Dialog* parent = nullptr);

    double m_scale = 50.0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
