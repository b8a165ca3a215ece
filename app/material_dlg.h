#pragma once
// Dialog 195 "材料特性": the material and site constants in SI units,
// converted from the file's units when it opens and back on OK.
#include "core/material_data.h"
#include "platform/dialog.h"

class CMaterialDlg : public platform::Dialog {
public:
    CMaterialDlg();

    // One value per edit, in the order of the file; in file units until the
    // dialog opens, then in the dialog's units.
    MaterialValues m_values;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override;
};
