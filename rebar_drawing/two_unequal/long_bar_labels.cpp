// The labels of the three plans of the two-unequal-span longitudinal-bar
// layout sheet. Every label stands at a fixed offset from its plan's anchor
// so that it lands on the block drawn there; the offsets differ between
// the two skew directions (their blocks are mirror drawings) and between
// the plans with and without long bars.
#include <string>

#include "platform/format.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/two_unequal/long_bar_layout_2u.h"
#include "rebar_drawing/common/number_text.h"

using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::Num;

namespace {

using platform::StrFormat;

// A label's place in paper units from the plan's anchor, for a skew above
// 90 degrees and for one below.
struct At {
    double xObtuse, yObtuse, xAcute, yAcute;
};

class PlanLabels {
public:
    PlanLabels(CRebarDrawing& dwg, const LongBarSheet2U& sheet, double y, const char* layer)
        : w(dwg), sheet(sheet), u(sheet.u), x0(sheet.originX), y0(y), layer(layer) {}

    // A number, a run of equal spacings ("22X200") or the bar size ("12@200").
    // A length of 0 (a boss the frame does not have) is not dimensioned.
    void Value(double value, At at) {
        if (Num(value) != "0") Text(at, Num(value), 2.5);
    }
    // A run or count of no bars (the short bars a near-square end does not
    // have) is left out.
    void Group(double count, At at) {
        if (count > 0) Text(at, Num(count) + "X" + Num(sheet.sp), 2.5);
    }
    void Diameter(At at) { Text(at, StrFormat("%d@%s", sheet.dOut, Num(sheet.sp).c_str()), 2.5); }
    void Digit(const std::string& digit, At at) { Text(at, digit, 2.5); }
    // "(" with the count, "根", ")": laid out by the width of the left
    // span's count text `reference`; a centred count stands half its width
    // to the left. shift moves "根" and ")" further right.
    void Count(double count, const std::string& reference, bool centred, At at, double shift = 0) {
        const double l = reference.size() > 2 ? 2.4 : static_cast<double>(reference.size());
        const double du = l * 2.5 * u + 2.2 * u;
        const double dc = centred ? (l + 2.2) * 2.5 * u / 2 : 0;
        const double x = X(at) - dc, y = Y(at);
        if (!(count > 0)) return;
        Write(x, y, 2.5, "(" + Num(count));
        Write(x + du + shift * u, y - 0.2 * u, 3, "根");
        Write(x + du + shift * u + 3 * u, y, 2.5, ")");
    }
    // The bridge width along the skew end.
    void Width() {
        const double x = x0 + (sheet.obtuse ? -7 : 245) * u, y = y0 - 28 * u;
        w.WriteText(x, y, 2.5 * u, 90, Num(sheet.B), layer, Code(Colour::Green));
    }

private:
    double X(At at) const { return x0 + (sheet.obtuse ? at.xObtuse : at.xAcute) * u; }
    double Y(At at) const { return y0 + (sheet.obtuse ? at.yObtuse : at.yAcute) * u; }
    void Text(At at, const std::string& text, double height) { Write(X(at), Y(at), height, text); }
    void Write(double x, double y, double height, const std::string& text) {
        w.WriteText(x, y, height * u, 0, text, layer, Code(Colour::Green));
    }

    CRebarDrawing& w;
    const LongBarSheet2U& sheet;
    double u, x0, y0;
    const char* layer;
};

// The outer faces: the graded bars of both ends alike; each end margin
// from its own wall (the upper one stands at the left end of the obtuse
// plan and at the right end of the acute one, the lower one the other way).
void OuterLabels(PlanLabels& p, const LongBarSheet2U& s) {
    const FaceBars2U& f = s.outer;
    const std::string k = Num(f.k), c = Num(f.c);
    p.Value(s.obtuse ? f.e : f.eR, {4.3, 6.6, 229.3, 6.6});
    p.Group(f.k, {24, 6.6, 24, 6.6});
    p.Group(f.n - 2 * f.k, {113, 6.6, 113, 6.6});
    p.Group(f.k, {202, 6.6, 202, 6.6});
    p.Value(s.obtuse ? f.eR : f.e, {229.3, -23.5, 4.3, -23.5});
    p.Count(f.k, k, false, {26.5, -11.3, 203, -11.3});
    p.Count(f.k, k, false, {202.5, -46.2, 26.5, -46.2});
    p.Diameter({134.5, -18.9, 103, -18.9});
    p.Count(f.c, c, false, {129.5, -23.6, 98, -23.6});
    const double values[] = {s.H1, s.clearL, s.H2, s.clearR, s.H3};
    const double xo[] = {41.8, 87, 136.8, 182, 231.8}, xa[] = {1.8, 48, 96.8, 143, 191.8};
    for (int i = 0; i < 5; ++i) p.Value(values[i], {xo[i], -64.2, xa[i], -64.2});
}

// An inner face without long bars: the right span repeats the left's
// numbers; placed by the table of the face (top slab or bottom slab).
struct NoLongPlaces {
    At eUpper[2], groupUpper[2], middle[2], countUpper[2], countLower[2], bars[2], eLower[2], groupLower[2];
    double haunchObtuse[4], haunchAcute[4];
    double wallObtuse[3], wallAcute[3];
};

const NoLongPlaces kTopNoLong = {
    {{34, 7, 109.4, 6.6}, {128, 7, 203.4, 6.6}},
    {{49, 6.6, 83.5, 6.6}, {143, 6.6, 177.5, 6.6}},
    {{71.5, 7, 61.5, 7}, {165.5, 7, 155.5, 7}},
    {{57, -13.4, 89.5, -13.3}, {151, -13.4, 183.5, -13.3}},
    {{88.5, -45.6, 57.5, -45.8}, {182.5, -45.6, 151.5, -45.8}},
    {{82, -28.7, 83, -28.8}, {176, -28.7, 177, -28.8}},
    {{109.4, -58.1, 31, -58.1}, {203.4, -58.1, 125, -58.1}},
    {{84, -58.1, 48, -58.1}, {178, -58.1, 142, -58.1}},
    {61.7, 115.7, 155.7, 209.7},
    {22, 76, 116, 170},
    {43.7, 136, 229.7},
    {3.8, 97.3, 189.8},
};

const NoLongPlaces kBottomNoLong = {
    {{35, 6.6, 113.4, 6.6}, {121, 6.6, 199.4, 6.6}},
    {{53, 6.6, 87, 6.6}, {139, 6.6, 173, 6.6}},
    {{76.5, 7, 64.5, 7}, {161.5, 7, 150.5, 7}},
    {{61, -13.3, 93, -13.3}, {147, -13.3, 179, -13.3}},
    {{93.5, -45.8, 61, -45.8}, {179.5, -45.8, 147, -45.8}},
    {{86, -28.8, 86, -28.8}, {172, -28.8, 172, -28.8}},
    {{114.5, -58.1, 33.8, -58.1}, {200.5, -58.1, 119.8, -58.1}},
    {{88, -58.1, 52, -58.1}, {174, -58.1, 138, -58.1}},
    {72.2, 116.2, 158.2, 202.2},
    {32.3, 75.3, 118.3, 161.3},
    {51, 136, 222},
    {11.3, 97.3, 182.3},
};

void NoLongLabels(PlanLabels& p, const LongBarSheet2U& s, const FaceBars2U& f, const NoLongPlaces& at, double haunch) {
    const std::string k = Num(f.k), c = Num(f.c);
    for (int side = 0; side < 2; ++side) {
        p.Group(f.n - 2 * f.k, at.middle[side]);
        p.Value(f.e, at.eUpper[side]);
        p.Group(f.k, at.groupUpper[side]);
        p.Count(f.k, k, true, at.countUpper[side]);
        p.Count(f.k, k, true, at.countLower[side]);
        p.Count(f.c, c, false, at.bars[side]);
        p.Value(f.e, at.eLower[side]);
        p.Group(f.k, at.groupLower[side]);
    }
    for (int i = 0; i < 4; ++i) p.Value(haunch, {at.haunchObtuse[i], -64.2, at.haunchAcute[i], -64.2});
    const double walls[] = {s.H1, s.H2, s.H1};
    for (int i = 0; i < 3; ++i) p.Value(walls[i], {at.wallObtuse[i], -64.2, at.wallAcute[i], -64.2});
}

// An inner face with long bars: each span with its own counts.
void LongLabels(PlanLabels& p, const LongBarSheet2U& s, const FaceBars2U& f, bool bottom) {
    const std::string k = Num(f.k), c = Num(f.c);
    // A right span too short for long bars shows its middle bars here.
    const double cR = f.cR;
    const double eRight = bottom ? f.eR : f.e;
    p.Value(f.e, {13, 6.6, 125.4, 6.6});
    p.Value(eRight, {109, 6.6, 221.4, 6.6});
    p.Group(f.k, {33, 6.6, 97, 6.6});
    p.Group(f.kR, {129, 6.6, 193, 6.6});
    p.Group(f.n - 2 * f.k, {65, 6.6, 65, 6.6});
    p.Group(f.nR - 2 * f.kR, {161, 6.6, 161, 6.6});
    if (bottom) {
        p.Count(f.k, k, true, {41.5, -13.8, 104, -13.3});
        p.Count(f.kR, k, true, {136.5, -13.8, 199, -13.3});
        // On the obtuse plan the left lower count's "根" clears the bar ends.
        p.Count(f.k, k, true, {104, -45.3, 41, -45.8}, s.obtuse ? 1 : 0);
        p.Count(f.kR, k, true, {200, -45.3, 136, -45.8});
        // The digit completes the block's marks of the graded bars.
        const std::string digit = s.top.hasLong ? "2" : "3";
        for (At at : {At{46, -9, 109, -8.5}, At{141, -9, 204, -8.5}, At{109, -40.5, 46, -41}, At{204, -40.5, 141, -41}})
            p.Digit(digit, at);
    } else {
        p.Count(f.k, k, true, {41, -13.7, 104, -13.3});
        p.Count(f.kR, k, true, {136, -13.7, 199, -13.3});
        p.Count(f.k, k, true, {103, -45.2, 41, -45.8});
        p.Count(f.kR, k, true, {199, -45.2, 136, -45.8});
    }
    p.Count(f.c, c, true, {72, -28.7, 72, -28.8});
    p.Count(cR, c, true, {168, -28.7, 168, -28.8});
    p.Group(f.k, {97, -58.1, 33, -58.1});
    p.Group(f.kR, {193, -58.1, 129, -58.1});
    p.Value(f.e, {125.4, -58.1, 13, -58.1});
    p.Value(eRight, {221.4, -58.1, 109, -58.1});
    if (bottom) {
        p.Value(s.fL, {148.3, -58.1, 85.3, -58.1});
        p.Value(s.fR, {52.3, -64.2, 181.3, -64.2});
        p.Value(s.fL, {125.3, -64.2, 12.3, -64.2});
        p.Value(s.fR, {221.3, -64.2, 108.3, -64.2});
        p.Value(s.H1, {42.3, -58.1, 2.3, -64.2});
        p.Value(s.H2, {136.7, -64.2, 96.8, -64.2});
        p.Value(s.H3, {231.3, -64.2, 191.3, -64.2});
    } else {
        p.Value(s.A1, {146.8, -58.1, 85.2, -58.1});
        p.Value(s.A2, {50.8, -64.2, 181.2, -64.2});
        p.Value(s.A2, {125.8, -64.2, 106.2, -64.2});
        p.Value(s.A1, {221.8, -64.2, 10.2, -64.2});
        p.Value(s.H1, {41.3, -58.1, 1.3, -64.2});
        p.Value(s.H2, {136.8, -64.2, 96.8, -64.2});
        p.Value(s.H3, {232.3, -64.2, 192.3, -64.2});
    }
}

}  // namespace

void WriteLongBarLabels2U(CRebarDrawing& dwg, const LongBarSheet2U& sheet, SlabFace2U face, double y) {
    PlanLabels p(dwg, sheet, y, face == SlabFace2U::Outer ? "T" : "C");
    switch (face) {
        case SlabFace2U::Outer:
            OuterLabels(p, sheet);
            break;
        case SlabFace2U::TopSlabBottom:
            if (sheet.top.hasLong)
                LongLabels(p, sheet, sheet.top, false);
            else
                NoLongLabels(p, sheet, sheet.top, kTopNoLong, sheet.A1);
            break;
        case SlabFace2U::BottomSlabTop:
            if (sheet.bottom.hasLong)
                LongLabels(p, sheet, sheet.bottom, true);
            else
                NoLongLabels(p, sheet, sheet.bottom, kBottomNoLong, sheet.fL);
            break;
    }
    p.Width();
}
