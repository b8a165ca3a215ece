#include "rebar_drawing/common/rebar_drawing.h"

// The two-equal-span generator computes its bars first; the notes take the
// skew in radians and the table's bottom from the haunch-stirrup step. The
// structure check has given the cranked slab bars of both cells their
// straight piece (core/crank_room.h).
void CRebarDrawing::DrawSpan2() {
    static const SpanGenerator kTwoEqualSpans{
        &CRebarDrawing::DrawLongBarSketch2,
        {&CRebarDrawing::CalcBars2, &CRebarDrawing::DrawBarRacks2,
         &CRebarDrawing::DrawFrameBars2, &CRebarDrawing::DrawBarTable2, &CRebarDrawing::DrawSections2,
         &CRebarDrawing::DrawHaunchStirrups2, &CRebarDrawing::DrawNotes2},
    };
    RunSpanGenerator(kTwoEqualSpans);
}
