#include "rebar_drawing/two_unequal/structure_data_2u.h"

#include "core/struct_data_file.h"
#include "rebar_drawing/common/rebar_drawing.h"

void StoreStructData2U(CRebarDrawing& dwg, const StructDataRecord& r) {
    dwg.m_AF = r.AF;
    dwg.m_B = r.B;
    dwg.m_L = r.L;
    dwg.m_H = r.H;
    dwg.m_D1 = r.D1;
    dwg.m_D2 = r.D2;
    dwg.m_D3 = r.D3;
    dwg.m_D4 = r.D4;
    dwg.m_H1 = r.H1;
    dwg.m_H2 = r.H2;
    dwg.m_H3 = r.H3;
    dwg.m_L1 = r.L1;
    dwg.m_L2 = r.L2;
    dwg.m_spare1 = r.reserved1;
    dwg.m_spare2 = r.reserved2;
    dwg.m_A1 = r.A1;
    dwg.m_B1 = r.B1;
    dwg.m_A2 = r.A2;
    dwg.m_B2 = r.B2;
    dwg.m_A3 = r.A3;
    dwg.m_B3 = r.B3;
    dwg.m_A4 = r.A4;
    dwg.m_B4 = r.B4;
    dwg.m_ZB = r.ZB;
    dwg.m_ZD = r.ZD;
    dwg.m_HC = r.HC;
    dwg.m_barPlacement = r.placementCode;
    dwg.m_countMode = r.countingCode;
    dwg.m_slabLayout = r.arrangementCode;
    dwg.m_scale = dwg.m_drawScale;
}

bool ReadStructData2U(CRebarDrawing& dwg, const std::string& basePath) {
    CStructDataFile file(basePath);
    if (!file.Read()) return false;
    StructDataRecord record;
    file.Get(record);
    StoreStructData2U(dwg, record);
    return true;
}

double HaunchSlope2U(double A, double B) { return A > 0 && B > 0 ? B / A : 1; }

bool HasBlockLibrary2U(const CRebarDrawing& dwg) { return dwg.m_L1 != 0; }

void CRebarDrawing::LoadDrawingData2U() {
    LoadDrawingData();
    ReadStructData2U(*this, m_basePath);
}
