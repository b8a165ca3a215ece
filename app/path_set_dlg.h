#pragma once
// Dialog 192 "路径设置": the AutoCAD program's path, kept in "cad.ini" in
// the settings folder (section "CONFIG", key "AutoCAD"; "0" when not set).
#include <string>

#include "platform/dialog.h"

// Path of "cad.ini" and the stored AutoCAD path ("0" when none is set).
std::string CadIniPath();
std::string ReadAutoCadPath();

class CPathSetDlg : public platform::Dialog {
public:
    CPathSetDlg();

    std::string m_autoCadPath;   // edit 1148
    std::string m_iniPath;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override { dx.Text(1148, m_autoCadPath); }

private:
    void OnBrowse();
};

extern const char* const kCadIniNotSaved;
