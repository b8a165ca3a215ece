// The short-bar table of the three-span longitudinal-bar layout sheet: one
// row per graded group or group of substitute bars, with its count and the
// rule of its lengths. The remarks column names the slab face as one merged
// cell per face, so a row's lower rule stops at the remarks column while
// the next row belongs to the same face.
#include <string>

#include "platform/text_codec.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/heard_marks.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/short_bar_group.h"
#include "rebar_drawing/common/table_frame.h"

using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::DrawTableFrame;
using zum::rebar_drawing::ShortBarGroup;
using zum::rebar_drawing::TableFrame;

void CRebarDrawing::DrawShortBarTable3(double threshold, std::string mark) {
    const double u = m_scale, X0 = m_shortTableLeft, Y0 = m_shortTableTop;
    m_textAngle = 0;
    // Five rows, and one more for every face part without long bars.
    double bottom = Y0 - 100 * u;
    for (double reach : {m_topEdgeLongBarReach, m_topMiddleLongBarReach, m_bottomEdgeLongBarReach,
                         m_bottomMiddleLongBarReach})
        if (reach < threshold) bottom -= 18 * u;
    // The table on the layer the step before left, in colour 2.
    TableFrame frame;
    frame.title = {{X0 + 76 * u, Y0 + 14 * u, 6.5 * u, "短钢筋计算表"}};
    frame.titleTexts = frame.headingTexts = TableFrame::Texts::Put2;
    frame.layerToC = false;
    frame.frameWidth = frame.underlineWidth = 0.6 * u;
    frame.underline = {{X0 + 78 * u, Y0 + 12 * u}, {X0 + 112 * u, Y0 + 12 * u}};
    frame.underlineFlag = TableFrame::PolylineFlag::Unflagged;
    frame.underlineColour = frame.outlineColour = frame.separatorColour = frame.lineColour =
        TableFrame::Colour::Yellow;
    frame.lineLayer = "C";
    frame.ruleFrom = {X0 + 80 * u, Y0 + 12 * u};
    frame.ruleTo = {X0 + 112 * u, Y0 + 12 * u};
    frame.outline = {{X0, bottom}, {X0, Y0}, {X0 + 205 * u, Y0}, {X0 + 205 * u, bottom}};
    frame.outlineFlag = TableFrame::PolylineFlag::Closed;
    frame.separators = {{{X0 + 205 * u, Y0 - 10 * u}, {X0, Y0 - 10 * u}}};
    frame.separatorFlag = TableFrame::PolylineFlag::Unflagged;
    frame.columns = {{X0 + 30 * u, Y0, bottom}, {X0 + 150 * u, bottom, Y0}};
    // The first row covers both outer faces.
    frame.headings = {{X0 + 4.5 * u, Y0 - 7.5 * u, 5 * u, "钢筋编号"},
                      {X0 + 61.5 * u, Y0 - 7.5 * u, 5 * u, "根数及长度计算"},
                      {X0 + 164 * u, Y0 - 7.5 * u, 5 * u, "备注"},
                      {X0 + 155 * u, m_shortTableRowTop - 7 * u, 5 * u, "顶板顶面"},
                      {X0 + 177 * u, m_shortTableRowTop - 7 * u, 5 * u, "底板底面"}};
    DrawTableFrame(*this, frame);
    m_tableY = bottom;
    DrawShortBarRow3(mark);
}

void CRebarDrawing::DrawShortBarRow3(std::string mark) {
    const double u = m_scale, X0 = m_shortTableLeft, R = m_shortTableRowTop;
    m_textAngle = 0;
    m_textHeight = 4.6 * u;
    TextAt(X0 + 5 * u, R - 6.8 * u, mark);
    // A graded group of no bars keeps only its mark and remark; the form of
    // its length (graded or one) follows from the plan below.
    ShortBarGroup group{mark, m_rowCountText, m_rowLengthText, m_gradedStepText, m_rowRangeText};
    if (group.HasBars()) {
        m_textHeight = 5 * u;
        Text2At(X0 + 35 * u, R - 7 * u, "根数");
        const std::string count = "=" + m_rowCountText;
        m_textHeight = 4.4 * u;
        TextAt(X0 + 47 * u, R - 6.7 * u, count);
        // The unit follows the count a unit past its run as the widest font
        // a reader may show it in sets it.
        m_textHeight = 5 * u;
        Text2At(X0 + 47 * u + WidestRun(count, 4.4 * u) + u, R - 7 * u, "根");
        Text2At(X0 + 35 * u, R - 16 * u, "长度");
    }

    // The form of the length, the remark and the lower rule, by the plan
    // last inserted and which face parts lack long bars.
    const double t = m_longBarThreshold;
    const bool topEdge = m_topEdgeLongBarReach < t, topMiddle = m_topMiddleLongBarReach < t;
    const bool bottomEdge = m_bottomEdgeLongBarReach < t, bottomMiddle = m_bottomMiddleLongBarReach < t;
    const std::string& block = m_sketchBlockName;
    bool formula = true, full = true;
    std::string remark;
    if (block == "ZT2" || block == "ZT4" || block == "ZT6") {
        if (mark == "N26-2") {
            full = !topEdge;
        } else if (mark == "N26-3") {
            formula = false;
            full = !topMiddle;
        } else if (mark == "N26-4") {
            formula = false;
        } else {
            remark = "顶板底面";
            full = false;
        }
    } else if (block == "ZT3" || block == "ZT5" || block == "ZT7") {
        if (mark == "N26-3") {
            remark = "底板顶面";
            full = false;
        } else if (mark == "N26-4") {
            if (topEdge) remark = "底板顶面";
            full = !topEdge;
        } else if (mark == "N26-5") {
            if (topMiddle) remark = "底板顶面";
            full = !topMiddle && !bottomEdge;
        } else if (mark == "N26-6") {
            formula = topMiddle;
            full = !topMiddle;
        } else if (mark == "N26-7") {
            formula = false;
            full = !bottomMiddle;
        } else if (mark == "N26-8") {
            formula = false;
        } else {
            remark = "底板顶面";
            full = false;
        }
    }
    if (!formula) group.step.clear();
    m_textHeight = 4.4 * u;
    if (group.HasBars()) {
        TextAt(X0 + 50 * u, R - 15.7 * u, group.LengthRule());
        if (formula) TextAt(X0 + 115 * u, R - 15.7 * u, group.RangeText());
    }
    if (!remark.empty()) {
        m_textHeight = 5 * u;
        Text2At(X0 + 155 * u, R - 7 * u, remark);
    }
    WriteLine(X0, R - 18 * u, X0 + (full ? 205 : 150) * u, R - 18 * u, "X", Code(Colour::White));
}
