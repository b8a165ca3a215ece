#include <algorithm>
#include <cmath>
#include <string>

#include "core/crank_room.h"
#include "core/field_labels.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "rebar_drawing/common/bar_axes.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace {

using R = StructDataRecord;

// The auxiliary bar G29 over the middle wall with its two cranks passing
// each other.
const char* const kMiddleHatNoRoom =
    "顶板辅助钢筋G29放不下：%s %.10g mm 应%s %.10g mm（G29在中墙两侧距中墙轴线 %.10g mm 处弯起，"
    "须不小于顶板两层钢筋间距 %.0f mm），两处弯起将相交，无法绘制配筋图。\n请加长梗胁或减小顶板厚，或不选用G29。";

// G29 cranks down over the middle wall one layer distance (t) nearer its
// axis than the top slab's bent bars, which bend H2 / 2 + A1 + 200 from it:
// its straight top piece is twice the difference. A frame where that piece
// would be shorter than nothing is refused while G29 is chosen: the left
// haunch is named with the shortest it may be, or, where that is longer
// than the structure check lets the haunch be beside the slab's cranked
// bars, the top slab with the thickest it may be.
std::string MiddleHatNoRoomMessage(const CRebarDrawing& w) {
    const BridgeType type = BridgeType::TwoUnequalSpans;
    const StructDataRecord& r = w.Project();
    // The slab faces' distances do not depend on the skew.
    const zum::rebar_drawing::BarAxisDistances axes = w.BarAxes(1.0, zum::rebar_drawing::kBarAxesUnequalSpans);
    const double t = r.D1 - axes.outer - axes.inner;
    const double reach = r.H2 / 2 + r.A1 + 200;
    if (!w.AuxBarPresent(29) || reach - t >= 0) return {};
    const double shortest = std::ceil(t - r.H2 / 2 - 200);
    const CrankOpening& left = CrankRoomOf(r, type).opening[0];
    const double longest = std::min(std::floor(left.topRoom), left.clear / 2);
    if (shortest <= longest)
        return platform::StrFormat(kMiddleHatNoRoom, StructFieldLabel(type, &R::A1), r.A1, "不小于", shortest, reach, t);
    return platform::StrFormat(kMiddleHatNoRoom, StructFieldLabel(type, &R::D1), r.D1, "不大于",
                               std::floor(r.D1 - (t - reach)), reach, t);
}

}  // namespace

// The frame of two unequal spans: the longitudinal-bar layout drawing
// first (it hands its slab bars on, and writes them to "2ZS.NST"), then the
// structure drawing, whose bar computation fills the schedule the later
// steps draw. The structure check has given the cranked slab bars of both
// spans their straight piece (core/crank_room.h); a chosen G29 whose cranks
// would pass each other gets no drawing, and the sheets of an earlier run
// stay as they were.
void CRebarDrawing::DrawSpan2U() {
    if (const std::string message = MiddleHatNoRoomMessage(*this); !message.empty()) {
        platform::AfxMessageBox(message);
        return;
    }
    static const SpanGenerator kTwoUnequalSpans{
        &CRebarDrawing::DrawLongBarSketch2U,
        {&CRebarDrawing::CalcBars2U, &CRebarDrawing::DrawBarRacks2U, &CRebarDrawing::DrawFrameBars2U,
         &CRebarDrawing::DrawBarTable2U, &CRebarDrawing::DrawSections2U, &CRebarDrawing::DrawHaunchStirrups2U,
         &CRebarDrawing::DrawNotes2U},
    };
    RunSpanGenerator(kTwoUnequalSpans);
}
