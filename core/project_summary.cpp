#include "core/project_summary.h"

#include <cmath>

#include "core/angle_factors.h"
#include "core/bridge_type.h"
#include "core/material_data.h"
#include "core/project_file_checks.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "core/struct_data_file.h"

CProjectSummary::CProjectSummary() { m_valid = Load(); }

int CProjectSummary::Load() {
    m_spanCount = g_spanCount;
    m_unequalSpans = g_unequalSpans;
    // A damaged structure or material file makes the summary unusable
    // rather than a snapshot of half-read values; so does a structure file
    // the analysis refuses (a field outside its range, a frame that does
    // not close), by the same check.
    const bool unequal = CurrentBridgeType() == BridgeType::TwoUnequalSpans;
    StructDataRecord r;
    if (!ReadCheckedStructData(g_projectBasePath, unequal, r).Usable()) return 0;
    AF = r.AF;
    B = r.B;
    L = r.L;
    H = r.H;
    D1 = r.D1;
    D2 = r.D2;
    D3 = r.D3;
    D4 = r.D4;
    H1 = r.H1;
    H2 = r.H2;
    H3 = r.H3;
    L2 = r.L2;
    A1 = r.A1;
    B1 = r.B1;
    A2 = r.A2;
    B2 = r.B2;
    A3 = r.A3;
    B3 = r.B3;
    A4 = r.A4;
    B4 = r.B4;
    ZB = r.ZB;
    ZD = r.ZD;
    HC = r.HC;

    if (!ReadRailToSlabAxis(MaterialFilePath(), railToSlabAxis).Usable()) return 0;

    for (double* v : {&B, &L, &H, &D1, &D2, &D3, &D4, &H1, &H2, &H3, &L2, &A1, &B1, &A2, &B2, &A3, &B3, &A4, &B4,
                      &ZB, &ZD})
        *v *= 0.001;
    return 1;
}

UnequalSpanWidths SquareUnequalSpans(const CProjectSummary& s) {
    UnequalSpanWidths u;
    if (s.m_valid != 1 || s.m_spanCount != 2 || !s.m_unequalSpans) return u;
    // Metres to whole millimetres: 0.005 mm is added before the cut, so
    // that a value stored as 0.4999996 m is 500 mm.
    auto whole = [](double metres) { return std::trunc((metres * 100000 + 0.5) * 0.01); };
    const double sn = std::sin(std::fabs(s.AF) * zum::core::kRadPerDegreePi5);
    u.present = true;
    u.left = whole(sn * (s.L - s.L2 - s.H1 - s.H2 / 2));
    u.right = whole(sn * (s.L2 - s.H3 - s.H2 / 2));
    u.leftWall = whole(sn * s.H1);
    u.rightWall = whole(sn * s.H3);
    return u;
}
