#include "rebar_drawing/two_equal/long_bar_labels.h"

#include <vector>

#include "platform/format.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace {

struct At {
    double x, y;
};
using Places = std::vector<At>;

// The label places of one plan, paper units from its anchor, for the skew
// below (index 0) and above 90 degrees (index 1).
struct PlanPlaces {
    Places edge, shortSpaces, midSpaces;
    Places shortCounts;
    bool shortCentred;
    Places midCounts;
    bool midCentred;
    Places markDigit;
    Places diameter;
    // The chain under the face runs 62 units under the anchor with ticks a
    // unit either side; its values (clear spans or haunches, side and middle
    // walls) stand under it, clear of the line and the ticks.
    Places span, h1, h2;
};

const PlanPlaces kOuter[2] = {
    {{{229.3, 6.6}, {4.3, -23.5}}, {{24, 6.6}, {202, 6.6}}, {{113, 6.6}}, {{203, -11.3}, {26.5, -46.2}}, false,
     {{98, -23.6}}, false, {}, {{103, -18.9}}, {{48, -66.5}, {143, -66.5}}, {{1.8, -66.5}, {191.8, -66.5}},
     {{96.8, -66.5}}},
    {{{4.3, 6.6}, {229.3, -23.5}}, {{24, 6.6}, {202, 6.6}}, {{113, 6.6}}, {{26.5, -11.3}, {202.5, -46.2}}, false,
     {{129.5, -23.6}}, false, {}, {{134.5, -18.9}}, {{87, -66.5}, {182, -66.5}}, {{41.8, -66.5}, {231.8, -66.5}},
     {{136.8, -66.5}}},
};
const PlanPlaces kTopLong[2] = {
    {{{125.4, 6.6}, {221.4, 6.6}, {13, -58.1}, {109, -58.1}}, {{97, 6.6}, {193, 6.6}, {33, -58.1}, {129, -58.1}},
     {{65, 6.6}, {161, 6.6}}, {{104, -13.3}, {199, -13.3}, {41, -45.8}, {136, -45.8}}, true,
     {{72, -28.8}, {168, -28.8}}, true, {}, {}, {{85.2, -58.1}, {181.2, -66.5}, {106.2, -66.5}, {10.2, -66.5}},
     {{1.3, -66.5}, {192.3, -66.5}}, {{96.8, -66.5}}},
    {{{13, 6.6}, {109, 6.6}, {125.4, -58.1}, {221.4, -58.1}}, {{33, 6.6}, {129, 6.6}, {97, -58.1}, {193, -58.1}},
     {{65, 6.6}, {161, 6.6}}, {{41, -13.7}, {136, -13.7}, {103, -45.2}, {199, -45.2}}, true,
     {{72, -28.7}, {168, -28.7}}, true, {}, {}, {{146.8, -58.1}, {50.8, -66.5}, {125.8, -66.5}, {221.8, -66.5}},
     {{41.3, -58.1}, {232.3, -66.5}}, {{136.8, -66.5}}},
};
const PlanPlaces kTopEqual[2] = {
    {{{109.4, 6.6}, {203.4, 6.6}, {31, -58.1}, {125, -58.1}}, {{83.5, 6.6}, {177.5, 6.6}, {48, -58.1}, {142, -58.1}},
     {{61.5, 7}, {155.5, 7}}, {{89.5, -13.3}, {183.5, -13.3}, {57.5, -45.8}, {151.5, -45.8}}, true,
     {{83, -28.8}, {177, -28.8}}, false, {}, {}, {{22, -66.5}, {116, -66.5}, {76, -66.5}, {170, -66.5}},
     {{3.8, -66.5}, {189.8, -66.5}}, {{97.3, -66.5}}},
    {{{34, 7}, {128, 7}, {109.4, -58.1}, {203.4, -58.1}}, {{49, 6.6}, {143, 6.6}, {84, -58.1}, {178, -58.1}},
     {{71.5, 7}, {165.5, 7}}, {{57, -13.4}, {151, -13.4}, {88.5, -45.6}, {182.5, -45.6}}, true,
     {{82, -28.7}, {176, -28.7}}, false, {}, {}, {{61.7, -66.5}, {155.7, -66.5}, {115.7, -66.5}, {209.7, -66.5}},
     {{43.7, -66.5}, {229.7, -66.5}}, {{136, -66.5}}},
};
const PlanPlaces kBottomLong[2] = {
    {{{125.4, 6.6}, {221.4, 6.6}, {13, -58.1}, {109, -58.1}}, {{97, 6.6}, {193, 6.6}, {33, -58.1}, {129, -58.1}},
     {{65, 6.6}, {161, 6.6}}, {{104, -13.3}, {199, -13.3}, {41, -45.8}, {136, -45.8}}, true,
     {{72, -28.8}, {168, -28.8}}, true, {{109, -8.5}, {204, -8.5}, {46, -41}, {141, -41}}, {},
     {{85.3, -58.1}, {181.3, -66.5}, {12.3, -66.5}, {108.3, -66.5}}, {{2.3, -66.5}, {191.3, -66.5}},
     {{96.8, -66.5}}},
    {{{13, 6.6}, {109, 6.6}, {125.4, -58.1}, {221.4, -58.1}}, {{33, 6.6}, {129, 6.6}, {97, -58.1}, {193, -58.1}},
     {{65, 6.6}, {161, 6.6}}, {{41.5, -13.8}, {136.5, -13.8}, {104, -45.3}, {200, -45.3}}, true,
     {{72, -28.7}, {168, -28.7}}, true, {{46, -9}, {141, -9}, {109, -40.5}, {204, -40.5}}, {},
     {{148.3, -58.1}, {52.3, -66.5}, {125.3, -66.5}, {221.3, -66.5}}, {{231.3, -66.5}, {42.3, -58.1}},
     {{136.7, -66.5}}},
};
const PlanPlaces kBottomEqual[2] = {
    {{{113.4, 6.6}, {199.4, 6.6}, {33.8, -58.1}, {119.8, -58.1}}, {{87, 6.6}, {173, 6.6}, {52, -58.1}, {138, -58.1}},
     {{64.5, 7}, {150.5, 7}}, {{93, -13.3}, {179, -13.3}, {61, -45.8}, {147, -45.8}}, true,
     {{86, -28.8}, {172, -28.8}}, false, {}, {}, {{32.3, -66.5}, {118.3, -66.5}, {75.3, -66.5}, {161.3, -66.5}},
     {{11.3, -66.5}, {182.3, -66.5}}, {{97.3, -66.5}}},
    {{{35, 6.6}, {121, 6.6}, {114.5, -58.1}, {200.5, -58.1}}, {{53, 6.6}, {139, 6.6}, {88, -58.1}, {174, -58.1}},
     {{76.5, 7}, {161.5, 7}}, {{61, -13.3}, {147, -13.3}, {93.5, -45.8}, {179.5, -45.8}}, true,
     {{86, -28.8}, {172, -28.8}}, false, {}, {}, {{72.2, -66.5}, {158.2, -66.5}, {116.2, -66.5}, {202.2, -66.5}},
     {{51, -66.5}, {222, -66.5}}, {{136, -66.5}}},
};

const PlanPlaces& PlacesOf(TwoSpanPlan plan, bool obtuse) {
    const int i = obtuse ? 1 : 0;
    switch (plan) {
        case TwoSpanPlan::Outer: return kOuter[i];
        case TwoSpanPlan::TopLong: return kTopLong[i];
        case TwoSpanPlan::TopEqual: return kTopEqual[i];
        case TwoSpanPlan::BottomLong: return kBottomLong[i];
        case TwoSpanPlan::BottomEqual: return kBottomEqual[i];
    }
    return kOuter[i];
}

}  // namespace

void WriteTwoSpanPlanLabels(CRebarDrawing& dwg, TwoSpanPlan plan, bool obtuse, double anchorX, double anchorY,
                            const TwoSpanPlanTexts& texts) {
    const double u = dwg.m_scale;
    const PlanPlaces& places = PlacesOf(plan, obtuse);
    // A length of 0 (a boss the frame does not have) is not dimensioned.
    auto put = [&](At at, double height, const std::string& text) {
        if (text == "0") return;
        dwg.m_textHeight = height * u;
        dwg.TextAt((anchorX + at.x) * u, (anchorY + at.y) * u, text);
    };
    auto all = [&](const Places& list, const std::string& text) {
        for (const At& at : list) put(at, 2.5, text);
    };
    // A count in brackets with the unit between: "(" and the count, then
    // "根" and ")". The width a count takes is held at 2.4 characters
    // beyond two, except in the plan of the bottom slab's equal bars.
    auto counts = [&](const Places& list, bool centred, const std::string& count) {
        double f = static_cast<double>(count.size());
        if (f > 2 && plan != TwoSpanPlan::BottomEqual) f = 2.4;
        const double w = 2.5 * f + 2.2;
        for (At at : list) {
            if (centred) at.x -= (f + 2.2) * 1.25;
            put(at, 2.5, "(" + count);
            put({at.x + w, at.y - 0.2}, 3, "根");
            put({at.x + w + 3, at.y}, 2.5, ")");
        }
    };

    dwg.m_textAngle = 0;
    all(places.edge, texts.edge);
    // A near-square end has no short bars: their run and counts are left out.
    const bool shortBars = texts.shortCount != "0";
    if (shortBars) all(places.shortSpaces, texts.shortCount + "X" + texts.ZB);
    // A field of no spaces (haunches that take the face) has no run.
    if (texts.midSpaces != "0" && texts.midSpaces != "-0") all(places.midSpaces, texts.midSpaces + "X" + texts.ZB);
    if (shortBars) counts(places.shortCounts, places.shortCentred, texts.shortCount);
    counts(places.midCounts, places.midCentred, texts.midBars);
    all(places.markDigit, texts.markDigit);
    all(places.diameter, platform::StrFormat("%d", texts.diameter) + "@" + texts.ZB);
    all(places.span, texts.span);
    all(places.h1, texts.H1);
    all(places.h2, texts.H2);
    dwg.m_textAngle = 90;
    put(obtuse ? At{-7, -28} : At{245, -28}, 2.5, texts.B);
    dwg.m_textAngle = 0;
}
