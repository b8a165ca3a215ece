#include "rebar_drawing/common/rebar_drawing.h"

// The single-span generator draws its bar racks before it computes the
// bars; the schedule then feeds the quantity table and the single-bar
// drawings.
void CRebarDrawing::DrawSpan1() {
    static const SpanGenerator kOneSpan{
        &CRebarDrawing::DrawLongBarSketch1,
        {&CRebarDrawing::DrawBarRacks1, &CRebarDrawing::CalcBars1, &CRebarDrawing::DrawBarTable1,
         &CRebarDrawing::DrawFrameBars1, &CRebarDrawing::DrawSections1, &CRebarDrawing::DrawNotes1,
         &CRebarDrawing::DrawHaunchStirrups1},
    };
    RunSpanGenerator(kOneSpan);
}
