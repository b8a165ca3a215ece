#include <cmath>
#include <string>

#include "core/bar_bending.h"
#include "core/field_labels.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "rebar_drawing/common/bar_axes.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace {

using R = StructDataRecord;

// A slab's cranked bars in one span with no straight piece left between
// their two cranks.
const char* const kCrankedBarsNoRoom =
    "%s的弯起钢筋放不下：%s %.10g mm 应%s %.10g mm（%s净跨 %.10g mm，%s外每端弯起需 %.0f mm），"
    "两处弯起将相交，无法绘制配筋图。\n请减小%s或板厚、钢筋直径，或加大跨径。";

// The bent bars of a slab run over each wall, past the end of the haunch
// (boss) by `past`, and crank at 45 degrees across the slab's two bar
// layers (t apart) into the span and back; the straight bottom (top) piece
// between the cranks is the clear span less, at each end, the haunch, the
// run past it, one and a half layer distances and two bends' setbacks. A
// span where that piece would be shorter than nothing is refused: the
// haunch or boss length (A, the boss with its slope B) is named with the
// longest it may be, or, where even none leaves room, the span length with
// the shortest it may be.
std::string CrankRoomMessage(const CRebarDrawing& w, const char* where, const char* haunchWord, double R::*length,
                             double slope, double R::*span, double clear, double past, double t) {
    const BridgeType type = BridgeType::TwoUnequalSpans;
    const StructDataRecord& r = w.Project();
    const double each = past + 1.5 * t + 2 * zum::core::Bend45Setback(w.m_dMainH);
    const double haunch = r.*length + slope;
    if (clear - 2 * (haunch + each) >= 0) return {};
    const char* const side = span == &R::L1 ? "左跨" : "右跨";
    const double longest = std::floor(clear / 2 - each) - slope;
    if (longest >= 0)
        return platform::StrFormat(kCrankedBarsNoRoom, where, StructFieldLabel(type, length), r.*length, "不大于", longest,
                                   side, clear, haunchWord, each, haunchWord);
    const double shortest = std::ceil(r.*span + 2 * (haunch + each) - clear);
    return platform::StrFormat(kCrankedBarsNoRoom, where, StructFieldLabel(type, span), r.*span, "不小于", shortest, side,
                               clear, haunchWord, each, haunchWord);
}

// The auxiliary bar G29 over the middle wall with its two cranks passing
// each other.
const char* const kMiddleHatNoRoom =
    "顶板辅助钢筋G29放不下：%s %.10g mm 应%s %.10g mm（G29在中墙两侧距中墙轴线 %.10g mm 处弯起，"
    "须不小于顶板两层钢筋间距 %.0f mm），两处弯起将相交，无法绘制配筋图。\n请加长梗胁或减小顶板厚，或不选用G29。";

// G29 cranks down over the middle wall one layer distance (t) nearer its
// axis than the top slab's bent bars, which bend H2 / 2 + A1 + 200 from it:
// its straight top piece is twice the difference. A frame where that piece
// would be shorter than nothing is refused while G29 is chosen: the left
// haunch is named with the shortest it may be, or, where that leaves the
// slab's cranked bars no room, the top slab with the thickest it may be.
std::string MiddleHatNoRoomMessage(const CRebarDrawing& w, double t, double leftClear) {
    const BridgeType type = BridgeType::TwoUnequalSpans;
    const StructDataRecord& r = w.Project();
    const double reach = r.H2 / 2 + r.A1 + 200;
    if (!w.AuxBarPresent(29) || reach - t >= 0) return {};
    const double shortest = std::ceil(t - r.H2 / 2 - 200);
    const double longest = std::floor(leftClear / 2 - (200 + 1.5 * t + 2 * zum::core::Bend45Setback(w.m_dMainH)));
    if (shortest <= longest)
        return platform::StrFormat(kMiddleHatNoRoom, StructFieldLabel(type, &R::A1), r.A1, "不小于", shortest, reach, t);
    return platform::StrFormat(kMiddleHatNoRoom, StructFieldLabel(type, &R::D1), r.D1, "不大于",
                               std::floor(r.D1 - (t - reach)), reach, t);
}

// The first slab and span of the frame whose cranked bars find no room, or
// an empty text.
std::string CrankedBarsNoRoomMessage(const CRebarDrawing& w) {
    const StructDataRecord& r = w.Project();
    // The slab faces' distances do not depend on the skew.
    const zum::rebar_drawing::BarAxisDistances axes = w.BarAxes(1.0, zum::rebar_drawing::kBarAxesUnequalSpans);
    const double top = r.D1 - axes.outer - axes.inner;
    const double bottom = r.D2 - axes.outer - axes.inner;
    // The right span as the bars take it: what the left leaves of the frame.
    const double leftClear = r.L1 - r.H1 - r.H2 / 2;
    const double rightClear = r.L - r.L1 - r.H3 - r.H2 / 2;
    for (const std::string& message :
         {CrankRoomMessage(w, "顶板左跨", "梗胁", &R::A1, 0, &R::L1, leftClear, 200, top),
          CrankRoomMessage(w, "顶板右跨", "梗胁", &R::A2, 0, &R::L2, rightClear, 200, top),
          CrankRoomMessage(w, "底板左跨", "凸台", &R::A3, r.B3, &R::L1, leftClear, 250, bottom),
          CrankRoomMessage(w, "底板右跨", "凸台", &R::A4, r.B4, &R::L2, rightClear, 250, bottom)})
        if (!message.empty()) return message;
    return MiddleHatNoRoomMessage(w, top, leftClear);
}

}  // namespace

// The frame of two unequal spans: the longitudinal-bar layout drawing
// first (it hands its slab bars on, and writes them to "2ZS.NST"), then the
// structure drawing, whose bar computation fills the schedule the later
// steps draw. A frame whose cranked slab bars (or the chosen G29) would
// pass each other gets no drawing, and the sheets of an earlier run stay
// as they were.
void CRebarDrawing::DrawSpan2U() {
    if (const std::string message = CrankedBarsNoRoomMessage(*this); !message.empty()) {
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
