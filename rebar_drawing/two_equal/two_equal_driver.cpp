#include <cmath>
#include <string>

#include "core/bar_bending.h"
#include "core/bridge_type.h"
#include "core/field_labels.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "rebar_drawing/common/bar_axes.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace {

using R = StructDataRecord;

// The bent slab bars of a cell (N3 and N5 in the top slab, N4 and N6 in the
// bottom one) bend down 200 (250) mm past the end of the haunch (boss) at
// the side wall, run along the inner face and bend up again as far from the
// middle wall; the two cranks and the stagger of the bars take three times
// the distance of the slab's bar layers and four 45 degree bends between
// them. What is left of the clear span is the straight piece of the inner
// face; a frame that leaves it below nothing is refused, naming the haunch
// and the longest it may be, or the slab where no haunch would do.
const char* const kCrankedBarsNoRoom =
    "%s %.10g mm 放不下%s的弯起钢筋(%s)：每孔净跨 %.10g mm 中，两端%s、弯起点外伸和斜弯段共需 %.0f mm，"
    "弯起钢筋在两道斜弯之间没有直段，无法绘制配筋图。\n此框架下 %s 不大于 %.10g mm。";

struct CrankedSlab {
    const char* slab;        // "顶板", "底板"
    const char* bars;        // the bent bars' marks
    const char* haunchWord;  // "梗胁", "凸台"
    double R::*haunch;       // its length along the slab
    double R::*thickness;    // the slab
    const char* symbols[2];  // of the two
    double slope;            // what the haunch adds to its length (the boss's slope B3)
    double past;             // how far past the haunch the bars bend
    double gap;              // between the slab's bar layers
};

}  // namespace

// The two-equal-span generator computes its bars first; the notes take the
// skew in radians and the table's bottom from the haunch-stirrup step.
void CRebarDrawing::DrawSpan2() {
    const R& r = Project();
    const zum::rebar_drawing::BarAxisDistances axes = BarAxes(1.0, zum::rebar_drawing::kBarAxesOneTwoSpans);
    const double layers = axes.outer + axes.inner;
    const double bends = 4 * zum::core::Bend45Setback(m_dMainH);
    const double clear = r.L / 2 - r.H1 - r.H2 / 2;
    const CrankedSlab slabs[] = {{"顶板", "N3、N5", "梗胁", &R::A1, &R::D1, {"A1", "D1"}, 0, 200, r.D1 - layers},
                                 {"底板", "N4、N6", "凸台", &R::A3, &R::D2, {"A3", "D2"}, r.B3, 250, r.D2 - layers}};
    for (const CrankedSlab& c : slabs) {
        const double haunch = r.*c.haunch + c.slope;
        const double needed = 2 * (haunch + c.past) + 3 * c.gap + bends;
        if (!(clear - needed < 0)) continue;
        // The haunch's longest, or the slab's thickest when the haunch
        // would have to go below its own least.
        const double least = c.haunch == &R::A1 && r.B1 > 0 ? std::ceil(r.B1 / 2) : 0;
        const double longest = std::floor((clear - 2 * c.past - 3 * c.gap - bends) / 2 - c.slope);
        double R::*named = c.haunch;
        const char* symbol = c.symbols[0];
        double bound = longest;
        if (longest < least) {
            named = c.thickness;
            symbol = c.symbols[1];
            bound = std::floor((clear - 2 * (haunch + c.past) - bends) / 3 + layers);
        }
        const BridgeType type = BridgeType::TwoSpans;
        platform::AfxMessageBox(platform::StrFormat(kCrankedBarsNoRoom, StructFieldLabel(type, named), r.*named,
                                                    c.slab, c.bars, clear, c.haunchWord, needed,
                                                    symbol, bound));
        return;
    }
    static const SpanGenerator kTwoEqualSpans{
        &CRebarDrawing::DrawLongBarSketch2,
        {&CRebarDrawing::CalcBars2, &CRebarDrawing::DrawBarRacks2,
         &CRebarDrawing::DrawFrameBars2, &CRebarDrawing::DrawBarTable2, &CRebarDrawing::DrawSections2,
         &CRebarDrawing::DrawHaunchStirrups2, &CRebarDrawing::DrawNotes2},
    };
    RunSpanGenerator(kTwoEqualSpans);
}
