#include "rebar_drawing/common/rebar_drawing.h"

// The frame of two unequal spans: the longitudinal-bar layout drawing
// first (it hands its slab bars on, and writes them to "2ZS.NST"), then the
// structure drawing, whose bar computation fills the schedule the later
// steps draw.
void CRebarDrawing::DrawSpan2U() {
    static const SpanGenerator kTwoUnequalSpans{
        &CRebarDrawing::DrawLongBarSketch2U,
        {&CRebarDrawing::CalcBars2U, &CRebarDrawing::DrawBarRacks2U, &CRebarDrawing::DrawFrameBars2U,
         &CRebarDrawing::DrawBarTable2U, &CRebarDrawing::DrawSections2U, &CRebarDrawing::DrawHaunchStirrups2U,
         &CRebarDrawing::DrawNotes2U},
    };
    RunSpanGenerator(kTwoUnequalSpans);
}
