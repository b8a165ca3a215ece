#include "rebar_drawing/two_unequal/structure_data_2u.h"

#include "rebar_drawing/common/rebar_drawing.h"

double HaunchSlope2U(double A, double B) { return A > 0 && B > 0 ? B / A : 1; }

bool HasBlockLibrary2U(const CRebarDrawing& dwg) { return dwg.m_L1 > 0; }
