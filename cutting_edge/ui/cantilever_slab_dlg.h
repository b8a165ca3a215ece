#pragma once
// Dialog 208 "悬 臂 板 钢 筋 计 算": the material constants of the
// cantilever-slab design and check, offered afresh for every run.
#include "platform/dialog.h"

class CCantileverSlabDlg : public platform::Dialog {
public:
    CCantileverSlabDlg() : Dialog(208) {}

    double n = 10;          // modular ratio of steel to concrete (edit 1090)
    double sigmaG = 180;    // allowable tensile stress of the steel, MPa (1089)
    double sigmaW = 12.3;   // allowable compressive stress of the concrete, MPa (1088)

protected:
    void DoDataExchange(platform::DataExchange& dx) override {
        dx.Real(1090, n);
        dx.Real(1089, sigmaG);
        dx.Real(1088, sigmaW);
    }
};
