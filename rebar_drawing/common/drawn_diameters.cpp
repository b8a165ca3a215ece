/*
 * Finds the first diameter of a rebar design that is 0 although the drawing needs that bar, and
 * words the message for it. The member function lines the fifteen diameters up in file order and
 * asks DrawsDiameter about each zero; that answers from the index alone for the first nine and
 * from the span count's mark table for the auxiliary ones. One index ties together the places
 * table, the diameter list, the label lookup and the constants 9 to 14, so a change of order in
 * one must be made in all.
 */
#include "rebar_drawing/common/drawn_diameters.h"

#include <string>

#include "core/project_globals.h"
#include "design/rebar_design_files.h"
#include "platform/format.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace zum::rebar_drawing {

const DiameterPlace kDiameterPlaces[15] = {
    {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 1}, {2, 2}, {2, 3},
    {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6},
};

const char* const kDrawnDiameterZero =
    "钢筋直径为 0，无法绘制配筋图：\n%s\n第%d行第%d个数（%s）为 0，而配筋图要画这种钢筋。\n"
    "请重新进行“配筋设计、计算”。";

namespace {

// The auxiliary marks of each span count and the diameter each is drawn
// with, as the bar computations of the span counts draw them.
constexpr int kTopBent = 9, kTopStraight = 10, kBottomBent = 11, kBottomStraight = 12, kOuterWall = 13,
              kMiddleWall = 14;
// Pairs a mark number with the index of its diameter in file order, not with a size in mm.
struct AuxMark {
    int mark;
    int diameter;
};
// Mark numbers mean different bars from table to table: 30 is an outer wall bar here, a bent top
// bar for two and three spans and a straight top bar for four. No entry uses kMiddleWall, so a 0
// there passes for one span.
const AuxMark kOneSpan[] = {{22, kTopBent},        {23, kTopStraight},    {24, kTopStraight}, {25, kTopBent},
                            {26, kBottomBent},     {27, kBottomStraight}, {28, kBottomStraight},
                            {29, kBottomBent},     {30, kOuterWall},      {31, kOuterWall},   {32, kOuterWall}};
const AuxMark kTwoSpans[] = {{27, kTopBent},        {28, kTopStraight}, {29, kTopBent},     {30, kTopBent},
                             {31, kTopStraight},    {32, kBottomBent},  {33, kBottomStraight},
                             {34, kBottomBent},     {35, kBottomBent},  {36, kBottomStraight},
                             {37, kOuterWall},      {38, kMiddleWall},  {39, kMiddleWall},  {40, kMiddleWall},
                             {41, kMiddleWall}};
const AuxMark kThreeSpans[] = {{28, kTopBent},     {29, kTopStraight},    {30, kTopBent},    {31, kTopBent},
                               {32, kTopStraight}, {33, kBottomBent},     {34, kBottomStraight},
                               {35, kBottomBent},  {36, kBottomBent},     {37, kBottomStraight},
                               {38, kOuterWall},   {39, kOuterWall},      {40, kMiddleWall}, {41, kMiddleWall},
                               {42, kMiddleWall},  {43, kMiddleWall},     {44, kMiddleWall}, {45, kMiddleWall}};
const AuxMark kFourSpans[] = {
    {29, kTopBent},    {30, kTopStraight},    {31, kTopBent},    {32, kTopBent},    {33, kTopStraight},
    {34, kTopBent},    {35, kTopBent},        {36, kBottomBent}, {37, kBottomStraight}, {38, kBottomBent},
    {39, kBottomBent}, {40, kBottomStraight}, {41, kBottomBent}, {42, kBottomBent}, {43, kOuterWall},
    {44, kOuterWall},  {45, kMiddleWall},     {46, kMiddleWall}, {47, kMiddleWall}, {48, kMiddleWall},
    {49, kMiddleWall}, {50, kMiddleWall},     {51, kMiddleWall}, {52, kMiddleWall}, {53, kMiddleWall}};

template <size_t N>
bool AnyDrawn(const AuxMark (&marks)[N], int index, const std::function<bool(int)>& markPresent) {
    // Several marks may share a diameter, and one chosen mark is enough: for one span, index 9
    // counts as drawn if 22 or 25 is present.
    for (const AuxMark& m : marks)
        if (m.diameter == index && markPresent(m.mark)) return true;
    return false;
}

}  // namespace

bool DrawsDiameter(int spanCount, int index, const std::function<bool(int)>& markPresent) {
    // These indices need no mark, whatever the span count; a negative index is not drawn.
    if (index < kTopBent) return index >= 0;
    switch (spanCount) {
        case 1: return AnyDrawn(kOneSpan, index, markPresent);
        case 2: return AnyDrawn(kTwoSpans, index, markPresent);
        case 3: return AnyDrawn(kThreeSpans, index, markPresent);
        case 4: return AnyDrawn(kFourSpans, index, markPresent);
        // With no table for the span count, a 0 in an auxiliary diameter is not reported.
        default: return false;
    }
}

}  // namespace zum::rebar_drawing

std::string CRebarDrawing::DrawnZeroDiameterMessage(const std::string& designFile) const {
    const int diameters[15] = {m_dStirrup,       m_dDistOuter,     m_dDistInner,      m_dDistWall,
                               m_dHaunch,        m_dCorner,        m_dMainH,          m_dMainN2,
                               m_dMainV,         m_dAuxTopBent,    m_dAuxTopStraight, m_dAuxBottomBent,
                               m_dAuxBottomStraight, m_dAuxOuterWall, m_dAuxMiddleWall};
    const auto present = [this](int mark) { return AuxBarPresent(mark); };
    for (int i = 0; i < 15; ++i) {
        // Marks are looked up only for diameters that are 0.
        if (diameters[i] != 0 || !zum::rebar_drawing::DrawsDiameter(g_spanCount, i, present)) continue;
        const zum::rebar_drawing::DiameterPlace& f = zum::rebar_drawing::kDiameterPlaces[i];
        return platform::StrFormat(zum::rebar_drawing::kDrawnDiameterZero, designFile.c_str(), f.line, f.position,
                                   zum::design::DiameterLabel(g_spanCount, i));
    }
    return {};
}
