#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/one_span/long_bar_labels.h"

#include <vector>

#include "platform/format.h"
#include "rebar_drawing/common/rebar_drawing.h"

using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;

namespace {

using platform::StrFormat;

struct At {
    double x, y;
};

// How the first count label of the short bars measures its width.
enum class Measure {
    Count,       // its own count text
    Edge,        // the edge text written before it
    MidSpaces,   // the middle field's spacing text written before it
};

// The label places of one plan, paper units from its anchor. Count labels
// of the short bars are centred on x; the middle field's count stands at x
// or is centred on it.
struct PlanLabels {
    std::vector<At> edge;
    std::vector<At> shortSpaces;
    At midSpaces;
    At shortCounts[2];
    std::vector<At> shortMark;   // the short-bar groups' mark, by the acute corners
    bool hasDiameter;
    At diameter;
    At midCount;
    bool midCentred;
    // The chain under the face runs 62 units under the anchor with ticks a
    // unit either side; its values (walls, haunches or clear span) stand
    // under it, clear of the line and the ticks.
    std::vector<At> haunch;   // A1, A3 + B3 or the clear span
    std::vector<At> h1;
    Measure firstMeasure;
    bool unlimitedWidth;      // the count width is not limited to 2.4 characters
};

// Plans with and without long bars, for the skew below and above 90 degrees.
const PlanLabels kOuterLong[2] = {
    {{{227.8, 6.6}, {5.7, -23.5}}, {{27, 6.6}, {199, 6.6}}, {113, 6.6}, {{206, -11.3}, {34, -46}}, {}, true,
     {118, -19}, {114, -23.7}, false, {{95, -66.5}}, {{3.2, -66.5}, {190.2, -66.5}}, Measure::Count, false},
    {{{5.5, 6.6}, {228, -23.5}}, {{27, 6.6}, {199, 6.6}}, {113, 6.6}, {{34, -11.3}, {205.5, -46}}, {}, true,
     {118, -19}, {114, -23.7}, false, {{135, -66.5}}, {{43, -66.5}, {230, -66.5}}, Measure::Count, false},
};
const PlanLabels kOuterShort[2] = {
    {{{222, 6.6}, {10, -23.8}}, {{57, 6.6}, {153, 6.6}}, {117, 7.1}, {{156, -13.3}, {75, -44.3}}, {}, true,
     {140, -22}, {134, -26.7}, false, {{55, -66.5}}, {{6, -66.5}, {114, -66.5}}, Measure::Count, false},
    {{{10, 6.6}, {222, -23.5}}, {{65, 6.6}, {161, 6.6}}, {117, 7.1}, {{78.5, -13.3}, {164, -44.3}}, {}, true,
     {140.5, -27.2}, {135, -31.9}, false, {{170, -66.5}}, {{117.5, -66.5}, {225.5, -66.5}}, Measure::Edge, false},
};
const PlanLabels kTopLong[2] = {
    {{{194, 6.6}, {39.5, -58.1}}, {{165, 6.6}, {60.5, -58.1}}, {113, 6.6}, {{171, -13.4}, {68, -46}}, {}, true,
     {117.8, -24}, {119.5, -28.8}, true, {{29, -66.5}, {163, -66.5}}, {{6.2, -66.5}, {187.2, -66.5}},
     Measure::MidSpaces, false},
    {{{43, 7}, {194.4, -58.1}}, {{60.5, 6.6}, {165.5, -58.1}}, {112, 6.6}, {{68.5, -13.7}, {171.8, -46}}, {}, true,
     {117.5, -24}, {119.5, -28.8}, true, {{69, -66.5}, {202.5, -66.5}}, {{46.3, -66.5}, {227.3, -66.5}},
     Measure::MidSpaces, false},
};
const PlanLabels kTopShort[2] = {
    {{{153.5, 7}, {77, -58.1}}, {{131, 7}, {96, -58.1}}, {105, 7}, {{135.5, -13.3}, {104, -45.8}}, {}, false,
     {0, 0}, {129, -28.8}, false, {{56, -66.5}, {138, -66.5}}, {{14, -66.5}, {181, -66.5}}, Measure::Count, false},
    {{{81, 7}, {157.4, -58.1}}, {{96, 6.6}, {130.5, -58.1}}, {118.5, 7}, {{104.7, -13.4}, {135.7, -45.6}}, {},
     false, {0, 0}, {128, -28.7}, false, {{95, -66.5}, {177, -66.5}}, {{53.5, -66.5}, {219.5, -66.5}},
     Measure::Count, false},
};
const PlanLabels kBottomLong[2] = {
    {{{194, 6.6}, {39.5, -58.1}}, {{165, 6.6}, {60.5, -58.1}}, {113, 6.6}, {{171, -13.4}, {68, -46}},
     {{169, -8.5}, {66, -41}}, true, {117.8, -24}, {119.5, -28.8}, true, {{33.5, -66.5}, {160.5, -66.5}},
     {{10, -66.5}, {184, -66.5}}, Measure::MidSpaces, false},
    {{{43, 7}, {194.4, -58.1}}, {{60.5, 6.6}, {165.5, -58.1}}, {112, 6.6}, {{68.5, -13.7}, {171.8, -46}},
     {{66, -8.5}, {169, -41}}, true, {117.5, -24}, {119.5, -28.7}, true, {{73, -66.5}, {200, -66.5}},
     {{50, -66.5}, {224, -66.5}}, Measure::MidSpaces, false},
};
const PlanLabels kBottomShort[2] = {
    {{{153.4, 7}, {77, -58.1}}, {{131, 7}, {96, -58.1}}, {106, 7}, {{135, -13.3}, {104, -45.8}},
     {{169, -8.5}, {66, -41}}, false, {0, 0}, {129, -28.8}, false, {{62.3, -66.5}, {132.3, -66.5}}, {{20, -66.5}, {174, -66.5}}, Measure::Count, true},
    {{{81, 7}, {157.4, -58.1}}, {{96, 6.6}, {130.5, -58.1}}, {118.5, 7}, {{104.7, -13.4}, {135.7, -45.6}},
     {{66, -8.5}, {169, -41}}, false, {0, 0}, {128, -28.7}, false, {{101, -66.5}, {171, -66.5}}, {{60, -66.5}, {214, -66.5}},
     Measure::Count, false},
};

const PlanLabels& PlanOf(LongBarFace face, bool hasLongBars, bool obtuse) {
    const int i = obtuse ? 1 : 0;
    switch (face) {
        case LongBarFace::Outer:
            return hasLongBars ? kOuterLong[i] : kOuterShort[i];
        case LongBarFace::TopSlabLower:
            return hasLongBars ? kTopLong[i] : kTopShort[i];
        default:
            return hasLongBars ? kBottomLong[i] : kBottomShort[i];
    }
}

}  // namespace

void WriteLongBarViewLabels(CRebarDrawing& dwg, LongBarFace face, bool hasLongBars, bool obtuse, double anchorX,
                            double anchorY, const LongBarViewTexts& texts) {
    const double u = dwg.m_scale;
    const PlanLabels& plan = PlanOf(face, hasLongBars, obtuse);
    // A length of 0 (a boss the frame does not have) is not dimensioned.
    auto text = [&](double x, double y, double height, const std::string& t) {
        if (t == "0") return;
        dwg.m_textHeight = height * u;
        dwg.TextAt((anchorX + x) * u, (anchorY + y) * u, t);
    };
    // "(" and the count, the character 根, ")": f is the width in
    // characters, at most 2.4 unless the plan says otherwise.
    auto widthOf = [&](const std::string& measured) {
        double f = static_cast<double>(measured.size());
        if (f > 2 && !plan.unlimitedWidth) f = 2.4;
        return f;
    };
    auto count = [&](double x, double y, double f, const std::string& t) {
        const double w = 2.5 * f + 2.2;
        text(x, y, 2.5, "(" + t);
        text(x + w, y - 0.2, 3, "根");
        text(x + w + 3, y, 2.5, ")");
    };
    dwg.m_textAngle = 0;

    for (const At& p : plan.edge) text(p.x, p.y, 2.5, texts.edge);
    // A near-square end has no short bars: their run and counts are left out.
    const bool shortBars = texts.shortCount != "0";
    const std::string shortSpaces = StrFormat("%sX%.0lf", texts.shortCount.c_str(), texts.ZB);
    if (shortBars)
        for (const At& p : plan.shortSpaces) text(p.x, p.y, 2.5, shortSpaces);
    const std::string midSpaces = StrFormat("%sX%.0lf", texts.midSpaces.c_str(), texts.ZB);
    // A field of no spaces (haunches that take the face) has no run.
    if (texts.midSpaces != "0" && texts.midSpaces != "-0") text(plan.midSpaces.x, plan.midSpaces.y, 2.5, midSpaces);
    // Both counts of the short bars take the width of the first.
    const std::string& measured = plan.firstMeasure == Measure::Edge        ? texts.edge
                                  : plan.firstMeasure == Measure::MidSpaces ? midSpaces
                                                                            : texts.shortCount;
    const double f = widthOf(measured);
    const double shift = (f + 2.2) * 1.25;
    if (shortBars) count(plan.shortCounts[0].x - shift, plan.shortCounts[0].y, f, texts.shortCount);
    // The bottom slab's short bars carry the mark of their row in the
    // short-bar table, written whole beside the acute corners: a mark
    // pieced from a block text and a digit comes apart in other fonts.
    for (const At& p : plan.shortMark)
        dwg.WriteText((anchorX + p.x) * u, (anchorY + p.y) * u, 3 * u, 0, texts.shortMark, "T", Code(Colour::Green));
    if (shortBars) count(plan.shortCounts[1].x - shift, plan.shortCounts[1].y, f, texts.shortCount);
    if (plan.hasDiameter)
        text(plan.diameter.x, plan.diameter.y, 2.5, StrFormat("%d@%.0lf", texts.diameter, texts.ZB));
    const double fm = widthOf(texts.midBars);
    count(plan.midCentred ? plan.midCount.x - (fm + 2.2) * 1.25 : plan.midCount.x, plan.midCount.y, fm,
          texts.midBars);
    for (const At& p : plan.haunch) text(p.x, p.y, 2.5, texts.haunch);
    for (const At& p : plan.h1) text(p.x, p.y, 2.5, texts.H1);
    // The bridge width, upright beside the plan.
    dwg.m_textAngle = 90;
    text(obtuse ? -7 : 245, -28, 2.5, StrFormat("%.0lf", texts.B));
    dwg.m_textAngle = 0;
}
