#include "rebar_drawing/common/rebar_drawing.h"

// The four-span generator computes the bars first; every later step works
// on what the computation left in the object. The ".NST" files the steps
// write stay in the project folder; none is read back: the later steps take
// the values from the object as the files hold them.
void CRebarDrawing::DrawSpan4() {
    static const SpanGenerator kFourSpans{
        &CRebarDrawing::DrawLongBarSketch4,
        {&CRebarDrawing::CalcBars4, &CRebarDrawing::DrawBarRacks4, &CRebarDrawing::DrawBarTable4,
         &CRebarDrawing::DrawFrameBars4, &CRebarDrawing::DrawSections4, &CRebarDrawing::DrawNotes4,
         &CRebarDrawing::DrawHaunchStirrups4},
    };
    RunSpanGenerator(kFourSpans);
}
