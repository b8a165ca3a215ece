#include "rebar_drawing/common/rebar_drawing.h"

// The three-span generator: the layout drawing of the slabs' longitudinal
// bars first (it hands its bar counts to the bar computation, and writes
// them to "3ZS.NST"), then the structure drawing. The bar computation, the
// section and the stirrup detail each keep the skew in radians in m_afRad
// by their own factor; m_AF keeps the degrees of the project.
void CRebarDrawing::DrawSpan3() {
    static const SpanGenerator kThreeSpans{
        &CRebarDrawing::DrawLongBarSketch3,
        {&CRebarDrawing::CalcBars3, &CRebarDrawing::DrawBarRacks3,
         &CRebarDrawing::DrawBarTable3, &CRebarDrawing::DrawFrameBars3, &CRebarDrawing::DrawSections3,
         &CRebarDrawing::DrawNotes3, &CRebarDrawing::DrawHaunchStirrups3},
    };
    RunSpanGenerator(kThreeSpans);
}
