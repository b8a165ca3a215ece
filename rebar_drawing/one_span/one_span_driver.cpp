#include <string>

#include "platform/message_box.h"
#include "rebar_drawing/common/rebar_drawing.h"

// The single-span generator draws its bar racks before it computes the
// bars; the schedule then feeds the quantity table and the single-bar
// drawings.
void CRebarDrawing::DrawSpan1() {
    // A frame whose cranked slab bars cannot be bent is refused before any
    // sheet is written, so that the sheets of an earlier run stay.
    if (const std::string message = CrankedBarsMessage1(); !message.empty()) {
        platform::AfxMessageBox(message);
        return;
    }
    static const SpanGenerator kOneSpan{
        &CRebarDrawing::DrawLongBarSketch1,
        {&CRebarDrawing::DrawBarRacks1, &CRebarDrawing::CalcBars1, &CRebarDrawing::DrawBarTable1,
         &CRebarDrawing::DrawFrameBars1, &CRebarDrawing::DrawSections1, &CRebarDrawing::DrawNotes1,
         &CRebarDrawing::DrawHaunchStirrups1},
    };
    RunSpanGenerator(kOneSpan);
}
