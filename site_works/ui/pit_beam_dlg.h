#pragma once
// Dialog 143 "计算 y1 y2": the soil and steel values of the back-pile
// estimate. Its one button "计算" is OK; Escape cancels.
#include "platform/dialog.h"

class CPitBeamDlg : public platform::Dialog {
public:
    CPitBeamDlg() : Dialog(143) {}

    double m_h = 10.4;       // 1099 pit depth, m
    double m_gamma = 17;     // 1108 fill unit weight, kN/m3
    double m_phi = 22;       // 1109 fill friction angle, degrees
    double m_b = 0.162;      // 1110 flange width of the I-beam, m
    double m_sigma = 140;    // 1111 allowable stress of the I-beam, MPa
    double m_E = 2080;       // 1096 the value labelled as the I-beam's modulus
    double m_P = 2000;       // 1097 jacking force per metre, kN
    double m_T = 100;        // 1098 allowable force of one tie rod, kN

protected:
    void DoDataExchange(platform::DataExchange& dx) override {
        dx.Real(1099, m_h);
        dx.Real(1108, m_gamma);
        dx.Real(1109, m_phi);
        dx.Real(1110, m_b);
        dx.Real(1111, m_sigma);
        dx.Real(1096, m_E);
        dx.Real(1097, m_P);
        dx.Real(1098, m_T);
    }
};
