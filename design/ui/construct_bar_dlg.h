#pragma once
// Dialog 203 "构造筋各截面配筋": the distribution-bar surplus (provided
// less required, mm² per metre) of every control section, read-only.
#include <array>

#include "design/sections.h"
#include "platform/dialog.h"

class CConstructBarDlg : public platform::Dialog {
public:
    CConstructBarDlg();

    // By section index A1 to J3; 0 for the sections not used.
    std::array<int, zum::design::kSectionCount> m_surplus{};

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
