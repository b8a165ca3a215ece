#include "core/struct_data_ranges.h"

#include <algorithm>
#include <cmath>

#include "core/angle_factors.h"
#include "core/crank_room.h"
#include "core/field_labels.h"
#include "core/number_file.h"
#include "platform/file_system.h"
#include "platform/format.h"

namespace fr = field_ranges;
using R = StructDataRecord;

const StructField kStructFields[24] = {
    {&R::AF, "AF", fr::kCrossingAngle_deg, 1, 2},  {&R::B, "B", fr::kBridgeWidth_mm, 1, 2},
    {&R::L, "L", fr::kSpanLength_mm, 1, 2},        {&R::H, "H", fr::kFrameHeight_mm, 1, 2},
    {&R::D1, "D1", fr::kSlabThickness_mm, 2, 3},   {&R::D2, "D2", fr::kSlabThickness_mm, 2, 3},
    {&R::D3, "D3", fr::kSlabThickness_mm, 0, 3},   {&R::D4, "D4", fr::kSlabThickness_mm, 0, 3},
    {&R::H1, "H1", fr::kWallThickness_mm, 2, 3},   {&R::H2, "H2", fr::kWallThickness_mm, 2, 3},
    {&R::H3, "H3", fr::kWallThickness_mm, 2, 3},   {&R::L1, "L1", fr::kSpanLength_mm, 2, 3},
    {&R::L2, "L2", fr::kSpanLength_mm, 2, 3},      {&R::A1, "A1", fr::kHaunchLength_mm, 3, 4},
    {&R::B1, "B1", fr::kHaunchHeight_mm, 3, 4},    {&R::A2, "A2", fr::kHaunchLength_mm, 3, 4},
    {&R::B2, "B2", fr::kHaunchHeight_mm, 3, 4},    {&R::A3, "A3", fr::kHaunchLength_mm, 3, 4},
    {&R::B3, "B3", fr::kHaunchHeight_mm, 3, 4},    {&R::A4, "A4", fr::kHaunchLength_mm, 0, 4},
    {&R::B4, "B4", fr::kHaunchHeight_mm, 0, 4},    {&R::ZB, "ZB", fr::kBarSpacing_mm, 4, 5},
    {&R::ZD, "ZD", fr::kBarSpacing_mm, 4, 5},      {&R::HC, "HC", fr::kCover_mm, 4, 5},
};

const StructField kStructScaleField = {&R::Scale, "比例尺", fr::kStructureScale, 1, 2};

namespace {

const StructField* FieldOf(double R::*field) {
    for (const StructField& f : kStructFields)
        if (f.field == field) return &f;
    return nullptr;
}

// The shortest clear opening of a span, mm: 1 m, as the span's own range.
constexpr double kMinClear_mm = fr::kSpanLength_mm.lo;

}  // namespace

bool TypeHasField(BridgeType type, double R::*f) {
    if (f == &R::D3 || f == &R::D4 || f == &R::A4 || f == &R::B4) return type == BridgeType::TwoUnequalSpans;
    if (f == &R::H2) return type != BridgeType::OneSpan && type != BridgeType::None;
    if (f == &R::H3) return type == BridgeType::FourSpans || type == BridgeType::TwoUnequalSpans;
    // L1 of three and four spans is derived from L and L2; the rule on the
    // edge spans' clear opening checks it.
    if (f == &R::L1) return type == BridgeType::TwoUnequalSpans;
    if (f == &R::L2 || f == &R::A2 || f == &R::B2)
        return type == BridgeType::ThreeSpans || type == BridgeType::FourSpans || type == BridgeType::TwoUnequalSpans;
    return true;
}

namespace {

// The range a field is held to: its own, narrowed by the rules across
// fields, each narrowing with the reason a message gives when it is the
// bound that refuses the value.
struct HeldRange {
    ValueRange range;
    std::string whyLo, whyHi;
    explicit HeldRange(double R::*field) : range(FieldOf(field)->range) {}
    HeldRange& AtLeast(double lo, std::string why = {}) {
        if (lo > range.lo) {
            range.lo = lo;
            whyLo = std::move(why);
        }
        return *this;
    }
    HeldRange& AtMost(double hi, std::string why = {}) {
        if (hi < range.hi) {
            range.hi = hi;
            whyHi = std::move(why);
        }
        return *this;
    }
};

// The thickest bar, whose bends the cranked slab bars are given room for.
const double kThickestBar_mm = fr::kBarDiameter_mm.hi;

// Why a bound of the cranked slab bars (core/crank_room.h) holds: the
// bars, the straight piece they need, and the values the bound rests on.
class CrankReasons {
public:
    CrankReasons(const R& r, BridgeType type) : m_r(r), m_type(type) {}

    // A span too short for its bars even without haunches and bosses.
    std::string Span(const CrankOpening& o) const {
        return platform::StrFormat("%s两处45度弯起之间须留直段：不设%s时%s净跨也至少需 %.0f mm（板厚按 %.10g mm、%s）",
                                   o.needOfBottom ? o.bottomBars : o.topBars, o.needOfBottom ? "凸台" : "梗胁",
                                   o.where, std::ceil(o.need), fr::kSlabThickness_mm.lo, Bars().c_str());
    }
    // A slab too thick for its bars without a haunch or boss beside them;
    // layers: the distance of its bar layers at the bound.
    std::string Slab(const CrankOpening& o, bool bottom, double layers) const {
        return platform::StrFormat(
            "%s两处45度弯起之间须留直段：%s净跨 %.10g mm 中不设%s时，板内两层钢筋至多相距 %.10g mm"
            "（板厚减去两侧%s %.10g mm，%s）",
            bottom ? o.bottomBars : o.topBars, o.where, o.clear, bottom ? "凸台" : "梗胁", layers,
            StructFieldLabel(m_type, &R::HC), m_r.HC, Bars().c_str());
    }
    // A top haunch too high for the longest its bars leave it.
    std::string HaunchHeight(const CrankOpening& o, double room) const {
        return platform::StrFormat("%s两处45度弯起之间须留直段：%s%s梗胁斜长至多 %.10g mm，梗胁高至多为斜长的 %.10g 倍（%s）",
                                   o.topBars, Slab(&R::D1, "", " 时").c_str(), o.where, room, fr::kSteepestHaunchSlope,
                                   Bars().c_str());
    }
    // A bottom boss whose slope alone takes more than its bars leave it.
    std::string BossHeight(const CrankOpening& o, double room) const {
        return platform::StrFormat("%s两处45度弯起之间须留直段：%s%s凸台连同其斜坡沿板至多 %.10g mm（%s）", o.bottomBars,
                                   Slab(&R::D2, "", " 时").c_str(), o.where, room, Bars().c_str());
    }
    // A top haunch too long for its bars.
    std::string HaunchLength(const CrankOpening& o) const {
        return platform::StrFormat("%s两处45度弯起之间须留直段（%s净跨 %.10g mm%s，%s）", o.topBars, o.where, o.clear,
                                   Slab(&R::D1, "，", "").c_str(), Bars().c_str());
    }
    // A bottom boss too long for its bars beside its slope (height).
    std::string BossLength(const CrankOpening& o, double R::*height, double room) const {
        return platform::StrFormat("%s两处45度弯起之间须留直段：凸台斜长连同%s %.10g mm 沿板至多 %.10g mm（%s净跨 %.10g mm%s，%s）",
                                   o.bottomBars, StructFieldLabel(m_type, height), m_r.*height, room, o.where, o.clear,
                                   Slab(&R::D2, "，", "").c_str(), Bars().c_str());
    }

    // The hat bar of a long frame: a top slab too thick for the haunches
    // to give it and the spans' cranked bars room ...
    std::string HatSlab(const CrankHat& hat, double layers) const {
        return platform::StrFormat("%s两处45度弯起之间须留直段，%s（框架长于 %.10g mm 时配筋设计加设此筋），"
                                   "而梗胁又须容下各跨的弯起钢筋：板内两层钢筋至多相距 %.10g mm（板厚减去两侧%s %.10g mm，%s）",
                                   hat.bar, hat.rule, kLongFrame_mm, layers, StructFieldLabel(m_type, &R::HC), m_r.HC,
                                   Bars().c_str());
    }
    // ... and a haunch too short for it.
    std::string Hat(const CrankHat& hat) const {
        return platform::StrFormat(
            "%s两处45度弯起之间须留直段，%s（框架长于 %.10g mm 时配筋设计加设此筋）；%s 时两层钢筋至多相距 %.10g mm"
            "（板厚减去两侧%s %.10g mm）",
            hat.bar, hat.rule, kLongFrame_mm, Slab(&R::D1, "", "").c_str(), hat.layers,
            StructFieldLabel(m_type, &R::HC), m_r.HC);
    }

private:
    // The bars the bounds are worked out for.
    static std::string Bars() { return platform::StrFormat("钢筋直径按 %.10g mm 计", kThickestBar_mm); }
    // "框架顶板厚(D1) 700 mm" with what goes before and after it; nothing
    // for one span, whose bend points do not move with the slab.
    std::string Slab(double R::*slab, const char* before, const char* after) const {
        if (m_type == BridgeType::OneSpan) return {};
        return platform::StrFormat("%s%s %.10g mm%s", before, StructFieldLabel(m_type, slab), m_r.*slab, after);
    }
    const R& m_r;
    BridgeType m_type;
};

// Two to four spans at a skew with the slab bars square to the frame
// ("ZH"): the layout drawing needs long bars on the top face of the top
// slab. Its skew end runs ahead by B / tan a over the acute angle a (pi as
// 3.1416, as the drawing takes it), no further than the face is long and a
// spacing, L - 2 H1 + 200 + ZB. Two unequal spans lay the outer faces'
// bars from wall to wall, L - H1 - H3 + 200 long, and count the long bars
// between the graded ones at both ends: with a thick right wall, or the
// face a spacing short, they came out fewer than none (-2 at 30 degrees
// and a width the first rule takes); they keep one at least while the end
// runs ahead by L - H1 - H3 + 199 - ZB at most.
struct ZhTopFace {
    bool applies = false;
    double tanAcute = 0;
    double face = 0;           // how far the skew end may run ahead
    const char* rule = "";     // ... in the fields' terms
};
ZhTopFace ZhTopFaceOf(const R& r, BridgeType type) {
    if (type == BridgeType::OneSpan || type == BridgeType::None || r.arrangementCode != "ZH" || r.AF == 90) return {};
    const double k = zum::core::kRadPerDegreePi4;
    const double acute = r.AF > 90 ? zum::core::kHalfTurnPi4 - r.AF * k : r.AF * k;
    ZhTopFace zh{true, std::tan(acute), r.L - 2 * r.H1 + 200 + r.ZB, "L - 2 H1 + 200 + ZB"};
    if (type == BridgeType::TwoUnequalSpans && r.L - r.H1 - r.H3 + 199 - r.ZB < zh.face) {
        zh.face = r.L - r.H1 - r.H3 + 199 - r.ZB;
        zh.rule = "L - H1 - H3 + 199 - ZB";
    }
    return zh;
}

// The rules across fields, for a record whose fields each lie in their
// own range. Each field is checked once, against the whole range its own
// range and the rules give it with the fields checked before it: the
// spans, then the frame's height, the width, the slabs and the haunches,
// each haunch's height before its length. So every range named holds
// whatever the later fields are, and is never empty: a value moved into
// it is not refused again for the same field.
StructRangeBreak CrossFieldBreak(const StructDataRecord& r, BridgeType type) {
    StructRangeBreak broken;
    const auto breaks = [&](double R::*field, const HeldRange& held) {
        const double value = r.*field;
        if (held.range.Holds(value)) return false;
        broken.field = FieldOf(field);
        broken.value = value;
        broken.range = held.range;
        broken.reason = value > held.range.hi ? held.whyHi : value < held.range.lo ? held.whyLo : std::string();
        return true;
    };
    const CrankRoom crank = CrankRoomOf(r, type);
    const CrankOpening& edge = crank.opening[0];
    const CrankOpening& middle = crank.opening[1];
    const CrankReasons why(r, type);

    // Spans. Each opening clears 1 m between its walls, and what its
    // cranked slab bars need without haunches (the edge span's opening
    // with L1 = L - L2 ... for three and four spans). Axis to axis an edge
    // span is L1 - H1 / 2, so its clear opening is L1 - H1 - H2 / 2; no
    // span from wall axis to wall axis is longer than the analysis takes,
    // the frame length setting it for one and two equal spans and for the
    // edge spans of three and four, L2 for a middle span, L1 and L2 for
    // two unequal spans.
    const auto clearOf = [&](const CrankOpening& o, std::string& reason) {
        if (o.need > kMinClear_mm) {
            reason = why.Span(o);
            return o.need;
        }
        return kMinClear_mm;
    };
    std::string edgeWhy, middleWhy;
    const double edgeOpen = edge.present ? clearOf(edge, edgeWhy) : kMinClear_mm;
    const double middleOpen = middle.present ? clearOf(middle, middleWhy) : kMinClear_mm;
    const double s = fr::kAxisSpan_mm.hi;
    const double longest = fr::kSpanLength_mm.hi;
    const double edgeWalls = r.H1 + r.H2 / 2;   // an edge span's side of the openings
    // With the slab bars square to the frame ("ZH") at a skew, the top
    // face of the top slab needs long bars (below): the frame is at least
    // as long as leaves the narrowest bridge the width's range takes them.
    const ZhTopFace zh = ZhTopFaceOf(r, type);
    const double narrowest = fr::kBridgeWidth_mm.lo;
    const double zhLeast = zh.applies ? std::ceil(r.L - zh.face + narrowest / zh.tanAcute) : 0;
    const std::string zhWhy =
        zh.applies ? platform::StrFormat("正交(ZH)布置的顶板顶面须有长钢筋：桥宽在桥交角下斜出 B / tan a（a 为锐角），"
                                         "桥宽 %.10g mm 时 %s 也须不小于 %.10g mm；也可改用斜交(XE)布置",
                                         narrowest, zh.rule, std::ceil(narrowest / zh.tanAcute))
                   : std::string();
    switch (type) {
        case BridgeType::OneSpan:
            if (breaks(&R::L, HeldRange(&R::L).AtLeast(std::ceil(2 * r.H1 + edgeOpen), edgeWhy).AtMost(s + r.H1)))
                return broken;
            break;
        case BridgeType::TwoSpans:
            if (breaks(&R::L, HeldRange(&R::L)
                                  .AtLeast(std::ceil(2 * r.H1 + r.H2 + 2 * edgeOpen), edgeWhy)
                                  .AtLeast(zhLeast, zhWhy)
                                  .AtMost(2 * s + r.H1)))
                return broken;
            break;
        case BridgeType::ThreeSpans:
        case BridgeType::FourSpans: {
            // The middle span first, no longer than leaves the frame its
            // edge spans within the longest frame; then the frame.
            const int n = type == BridgeType::ThreeSpans ? 1 : 2;
            const double walls = type == BridgeType::ThreeSpans ? r.H2 : r.H2 / 2 + r.H3 / 2;
            if (breaks(&R::L2, HeldRange(&R::L2)
                                   .AtLeast(std::ceil(walls + middleOpen), middleWhy)
                                   .AtMost(std::min(s, std::floor((longest - 2 * (edgeWalls + edgeOpen)) / n)))))
                return broken;
            if (breaks(&R::L, HeldRange(&R::L)
                                  .AtLeast(std::ceil(n * r.L2 + 2 * (edgeWalls + edgeOpen)), edgeWhy)
                                  .AtLeast(zhLeast, zhWhy)
                                  .AtMost(n * r.L2 + 2 * s + r.H1)))
                return broken;
            // The edge span L1 is written as derived: the frame adds up to
            // 2 L1 + (n - 1) L2 = L, to the whole millimetre it is written in.
            const double derived = (r.L - n * r.L2) * 0.5;
            if (!(std::fabs(r.L1 - derived) <= 0.5 + 1e-6)) {
                broken.field = FieldOf(&R::L1);
                broken.value = r.L1;
                broken.range = ValueRange{derived, derived, false, false, "L1"};
                broken.derivedAs = n == 1 ? "(L - L2) / 2" : "(L - 2 L2) / 2";
                return broken;
            }
            break;
        }
        case BridgeType::TwoUnequalSpans: {
            // The right span (L2, what the left leaves of the frame, as the
            // dialog derives it) opens 1 m between its walls too, and gives
            // its cranked bars their room; the frame length L sets it.
            const double rightWalls = r.H3 + r.H2 / 2;
            if (breaks(&R::L1, HeldRange(&R::L1)
                                   .AtLeast(std::ceil(edgeWalls + edgeOpen), edgeWhy)
                                   .AtMost(std::min(s + r.H1 / 2, std::floor(longest - rightWalls - middleOpen)))) ||
                breaks(&R::L, HeldRange(&R::L)
                                  .AtLeast(std::ceil(r.L1 + rightWalls + middleOpen), middleWhy)
                                  .AtLeast(zhLeast, zhWhy)
                                  .AtMost(r.L1 + s + r.H3 / 2)))
                return broken;
            break;
        }
        default: break;
    }

    // Clear heights: the slabs leave 1 m between them.
    const double m_h = fr::kFrameHeight_mm.lo;
    double slabs = r.D1 + r.D2;
    if (type == BridgeType::TwoUnequalSpans) slabs = std::max(slabs, r.D3 + r.D4);
    if (breaks(&R::H, HeldRange(&R::H).AtLeast(slabs + m_h))) return broken;
    const double leftHeight = r.H - r.D1 - r.D2;
    const double rightHeight = type == BridgeType::TwoUnequalSpans ? r.H - r.D3 - r.D4 : leftHeight;

    // The top face's long bars: the width runs ahead no further than the
    // face allows.
    if (zh.applies) {
        // A hair below the product, so that the width at the bound runs
        // ahead no further than the face as the drawing works it out.
        const double widest = std::floor(zh.face * zh.tanAcute - 1e-6);
        const std::string reason = platform::StrFormat(
            "正交(ZH)布置的顶板顶面须有长钢筋：桥宽在桥交角下斜出 B / tan a（a 为锐角），不得超过顶板顶面的 "
            "%.10g mm（%s），桥交角 %.10g 度时桥宽至多 %.10g mm；也可改用斜交(XE)布置",
            zh.face, zh.rule, r.AF, widest);
        if (breaks(&R::B, HeldRange(&R::B).AtMost(widest, reason))) return broken;
    }

    // Slabs: each no thicker than its cranked bars take without a haunch
    // or boss beside them; the top slab of a long frame also no thicker
    // than leaves the haunches room for the hat bar over the middle wall.
    const auto slabBound = [&](double R::*slab, double deepest, int at, bool bottom, bool byHat) {
        const double hi = std::floor(2 * r.HC + deepest);
        const std::string reason =
            byHat ? why.HatSlab(crank.hat, hi - 2 * r.HC) : why.Slab(crank.opening[at], bottom, hi - 2 * r.HC);
        return breaks(slab, HeldRange(slab).AtMost(hi, reason));
    };
    if (edge.present && (slabBound(&R::D1, crank.deepestTop, crank.deepestTopAt, false, crank.deepestTopByHat) ||
                         slabBound(&R::D2, crank.deepestBottom, crank.deepestBottomAt, true, false)))
        return broken;

    // Haunches: one stands at each end of its span, so no longer than half
    // the clear opening, and no higher than half the clear height. A bottom
    // boss runs A3 (A4) along the slab and slopes down over its height B3
    // (B4): the two take half the opening at most. Each leaves its cranked
    // slab bars their room. A top haunch with a height runs at least its
    // height over the steepest slope along the slab: its length's range
    // then starts there and no longer takes 0; its height is held to what
    // that leaves. The haunches beside the first middle wall of a long
    // frame reach as far as the hat bar there needs: A1 takes what the
    // middle span's haunch at its longest leaves of it, A2 the rest.
    const auto topHaunch = [&](double R::*length, double R::*height, const CrankOpening& o, double clearHeight,
                               double hatLeast) {
        const double room = std::floor(o.topRoom);
        if (breaks(height, HeldRange(height)
                               .AtMost(clearHeight / 2)
                               .AtMost(fr::kSteepestHaunchSlope * room, why.HaunchHeight(o, room))))
            return true;
        HeldRange held(length);
        held.AtMost(o.clear / 2).AtMost(room, why.HaunchLength(o));
        const double steepest = r.*height > 0 ? std::ceil(r.*height / fr::kSteepestHaunchSlope) : 0;
        const double least = std::max(steepest, std::ceil(hatLeast));
        if (least > 0) {
            held.range.lo = least;
            held.range.zeroAllowed = false;
            if (least > steepest) held.whyLo = why.Hat(crank.hat);
        }
        return breaks(length, held);
    };
    const CrankHat& hat = crank.hat;
    double hatA1 = 0;
    if (hat.bar) hatA1 = hat.bothHaunches ? hat.need - std::floor(middle.topRoom) : hat.need;
    const auto boss = [&](double R::*length, double R::*height, double room, const CrankOpening& o,
                          double clear, double clearHeight) {
        room = std::floor(room);
        if (breaks(height,
                   HeldRange(height).AtMost(clearHeight / 2).AtMost(room, why.BossHeight(o, room))))
            return true;
        return breaks(length, HeldRange(length)
                                  .AtMost(clear / 2 - r.*height)
                                  .AtMost(std::floor(room - r.*height), why.BossLength(o, height, room)));
    };
    // The boss of three and four spans stands in every span: the opening
    // that leaves it the least holds it.
    const bool sharedBoss = type == BridgeType::ThreeSpans || type == BridgeType::FourSpans;
    const CrankOpening& bossAt = sharedBoss && middle.bossRoom < edge.bossRoom ? middle : edge;
    if (edge.present && (topHaunch(&R::A1, &R::B1, edge, leftHeight, hatA1) ||
                         boss(&R::A3, &R::B3, bossAt.bossRoom, bossAt, edge.clear, leftHeight)))
        return broken;
    const double hatA2 = hat.bar && hat.bothHaunches ? hat.need - r.A1 : 0;
    if (TypeHasField(type, &R::A2) && topHaunch(&R::A2, &R::B2, middle, rightHeight, hatA2)) return broken;
    if (type == BridgeType::TwoUnequalSpans &&
        boss(&R::A4, &R::B4, middle.bossRoom, middle, r.L2 - r.H3 - r.H2 / 2, rightHeight))
        return broken;
    return broken;
}

}  // namespace

StructRangeBreak FirstStructRangeBreak(const StructDataRecord& r, BridgeType type) {
    StructRangeBreak broken;
    for (const StructField& f : kStructFields) {
        if (!TypeHasField(type, f.field) || f.range.Holds(r.*f.field)) continue;
        broken.field = &f;
        broken.value = r.*f.field;
        broken.range = f.range;
        break;
    }
    if (type == BridgeType::None) return broken;
    if (!broken) return CrossFieldBreak(r, type);
    // A value out of its own range is named with the range the frame gives
    // it, where every other field lies in its own: the range the rules
    // across fields give it at the end of its own range (or at the other
    // end, where the near one is within them). The engineer who moves it
    // there is not refused again for the same field.
    const StructField& f = *broken.field;
    const double value = r.*f.field;
    const double nearEnd = value > f.range.hi ? f.range.hi : f.range.lo;
    for (const double end : {nearEnd, nearEnd == f.range.hi ? f.range.lo : f.range.hi}) {
        StructDataRecord probe = r;
        probe.*f.field = end;
        // The spans the dialogs derive follow, as in a frame that adds up.
        if (type == BridgeType::ThreeSpans) probe.L1 = (probe.L - probe.L2) * 0.5;
        if (type == BridgeType::FourSpans) probe.L1 = (probe.L - 2 * probe.L2) * 0.5;
        if (type == BridgeType::TwoUnequalSpans) probe.L2 = probe.L - probe.L1;
        bool othersHold = true;
        for (const StructField& other : kStructFields)
            if (TypeHasField(type, other.field) && !other.range.Holds(probe.*other.field)) othersHold = false;
        if (!othersHold) continue;
        const StructRangeBreak across = CrossFieldBreak(probe, type);
        if (!across) continue;
        if (across.field == broken.field && !across.derivedAs) {
            broken.range = across.range;
            // The reason of the bound on the value's side of the range.
            if ((value > across.range.hi) == (end > across.range.hi)) broken.reason = across.reason;
        }
        break;
    }
    return broken;
}

StructRangeBreak StructScaleBreak(const StructDataRecord& r) {
    StructRangeBreak broken;
    if (kStructScaleField.range.Holds(r.Scale)) return broken;
    broken.field = &kStructScaleField;
    broken.value = r.Scale;
    broken.range = kStructScaleField.range;
    return broken;
}

int StructFieldPosition(BridgeType type, double R::*field) {
    const bool versioned = type == BridgeType::TwoUnequalSpans;
    const std::initializer_list<double R::*> line1 = {&R::Scale, &R::AF, &R::B, &R::L, &R::H};
    const std::initializer_list<double R::*> plain2 = {&R::D1, &R::D2, &R::H1, &R::H2, &R::H3, &R::L1, &R::L2};
    const std::initializer_list<double R::*> versioned2 = {&R::D1, &R::D2, &R::D3, &R::D4, &R::H1,
                                                           &R::H2, &R::H3, &R::L1, &R::L2};
    const std::initializer_list<double R::*> plain3 = {&R::A1, &R::B1, &R::A2, &R::B2, &R::A3, &R::B3};
    const std::initializer_list<double R::*> versioned3 = {&R::A1, &R::B1, &R::A2, &R::B2,
                                                           &R::A3, &R::B3, &R::A4, &R::B4};
    const std::initializer_list<double R::*> codeLine = {&R::ZB, &R::ZD, &R::HC};
    for (const auto& line : {line1, versioned ? versioned2 : plain2, versioned ? versioned3 : plain3, codeLine}) {
        int k = 1;
        for (double R::*x : line) {
            if (x == field) return k;
            ++k;
        }
    }
    return 0;
}

std::string StructRangeMessage(const std::string& path, BridgeType type, const StructRangeBreak& broken) {
    const StructField& f = *broken.field;
    const int line = type == BridgeType::TwoUnequalSpans ? f.versionedLine : f.plainLine;
    const int position = StructFieldPosition(type, f.field);
    if (broken.derivedAs)
        return OutOfRangeLineMessage(
            path, line,
            platform::StrFormat("第%d个数 %s = %.10g 与框架尺寸不符：应为 %s = %.10g", position, f.symbol, broken.value,
                                broken.derivedAs, broken.range.lo));
    ValueRange named = broken.range;
    named.name = StructFieldLabel(type, f.field);
    // Nothing but a hand or damage puts another scale there; the dimension
    // dialog's OK writes it back as 75.
    const char* mend = f.field == &R::Scale ? "，结构尺寸数据对话框总是写入 75，在该对话框中按“确定”即可改正" : "";
    std::string detail = OutOfRangeDetail(position, broken.value, named);
    if (!broken.reason.empty()) detail += "（" + broken.reason + "）";
    return OutOfRangeLineMessage(path, line, detail + mend);
}

std::string StructRangeDialogMessage(BridgeType type, const StructRangeBreak& broken) {
    const std::string message = OutOfRangeMessage(StructFieldLabel(type, broken.field->field), broken.range);
    return broken.reason.empty() ? message : message + "\n" + broken.reason + "。";
}

const char* BridgeTypeName(BridgeType type) {
    switch (type) {
        case BridgeType::OneSpan: return "单跨";
        case BridgeType::TwoSpans: return "双跨等跨";
        case BridgeType::ThreeSpans: return "三跨";
        case BridgeType::FourSpans: return "四跨";
        case BridgeType::TwoUnequalSpans: return "双跨不等跨";
        default: return "未设置";
    }
}

StructTypeMismatch PlainLayoutTypeMismatch(const StructDataRecord& r, BridgeType type) {
    StructTypeMismatch mismatch;
    if (type == BridgeType::None || type == BridgeType::TwoUnequalSpans) return mismatch;
    // The fields by which the plain layout's types differ, in file order;
    // L1 is written (derived) for three and four spans only.
    for (double R::*field : {&R::H2, &R::H3, &R::L1, &R::L2, &R::A2, &R::B2}) {
        // L1 of three and four spans is derived; the rule that the frame
        // adds up holds it.
        const bool derived = field == &R::L1 && (type == BridgeType::ThreeSpans || type == BridgeType::FourSpans);
        if (derived || TypeHasField(type, field) == (r.*field != 0)) continue;
        mismatch.field = FieldOf(field);
        mismatch.value = r.*field;
        break;
    }
    if (!mismatch) return mismatch;
    // The type the file was written for: the centre wall only four spans
    // have, an edge or middle span three and four, a middle wall every type
    // of more than one span. A file of the project's own type with a field
    // missing is left to the ranges, which name the field.
    mismatch.writtenFor = r.H3 != 0                 ? BridgeType::FourSpans
                          : r.L2 != 0 || r.L1 != 0 ? BridgeType::ThreeSpans
                          : r.H2 != 0               ? BridgeType::TwoSpans
                                                    : BridgeType::OneSpan;
    if (mismatch.writtenFor == type) return StructTypeMismatch{};
    return mismatch;
}

std::string StructTypeMismatchMessage(const std::string& path, BridgeType type, const StructTypeMismatch& mismatch) {
    std::string evidence;
    if (mismatch.field) {
        const StructField& f = *mismatch.field;
        evidence = platform::StrFormat("（第%d行第%d个数 %s = %.10g，%s%s）", f.plainLine, StructFieldPosition(type, f.field),
                                       f.symbol, mismatch.value, BridgeTypeName(type),
                                       mismatch.value != 0 ? "没有此项，应为 0" : "应有此项");
    } else {
        evidence = "（第1行为文件头“ZUMJG V5.0”）";
    }
    return platform::StrFormat(
        "结构尺寸数据文件：\n%s\n是按“%s”写的，与项目的孔跨类型“%s”不符%s。\n"
        "请在“孔跨设置”中选择“%s”，或在“结构尺寸数据”中按“%s”重新输入尺寸。",
        platform::NativePath(path).c_str(), BridgeTypeName(mismatch.writtenFor), BridgeTypeName(type), evidence.c_str(),
        BridgeTypeName(mismatch.writtenFor), BridgeTypeName(type));
}
