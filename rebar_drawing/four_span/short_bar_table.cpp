// The short-bar table of the four-span longitudinal-bar layout drawing: a
// row per group of short or equal distribution bars at the skewed slab
// ends, with its mark, count and length rule, and the sum that turns a
// graded group into its total length.
#include <cstdlib>
#include <string>

#include "core/bar_mark.h"
#include "rebar_drawing/common/counting.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/common/short_bar_group.h"
#include "rebar_drawing/common/table_frame.h"

using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::CountOf;
using zum::rebar_drawing::DrawTableFrame;
using zum::rebar_drawing::ShortBarGroup;
using zum::rebar_drawing::TableFrame;

namespace {

// How the table's rows fall into the groups of the three slab faces: the
// outer faces ("N26-1"), the top slab's inner face (N27-1 on), the bottom
// slab's (numbered on after the top slab's).
struct RowGroups {
    explicit RowGroups(const CRebarDrawing& w) {
        auto without = [&w](int zone) { return w.m_zoneTest[zone] < -w.m_ZB ? 1 : 0; };
        topRows = 2 + without(0) + without(1);
        bottomRows = 2 + without(2) + without(3);
        const int k = without(0) + without(1);
        const std::string& b = w.m_sketchBlock;
        if (b == "ZT3")
            bottomFirst = 3 + k;
        else if (b == "ZT9")
            bottomFirst = 5;
        else
            bottomFirst = 4 + (k == 2 ? 1 : 0);
    }
    int topRows, bottomRows, bottomFirst;
};

bool TopSlab(const std::string& block) {
    return block == "ZT2" || block == "ZT4" || block == "ZT6" || block == "ZT8";
}

}  // namespace

void CRebarDrawing::DrawShortBarTable4() {
    const double u = m_scale;
    const double x = m_shortTableX, top = m_shortTableTop;
    m_textAngle = 0;
    // The heading and five rows, one more for every inner zone without long bars.
    double yb = top - 100 * u;
    for (double test : m_zoneTest)
        if (test < -m_ZB) yb -= 18 * u;
    TableFrame frame;
    frame.title = {{x + 80 * u, top + 14 * u, 6.5 * u, "短钢筋计算表"}};
    frame.titleTexts = frame.headingTexts = TableFrame::Texts::Put2;
    frame.frameWidth = frame.underlineWidth = 0.6 * u;
    frame.underline = {{x + 78 * u, top + 12 * u}, {x + 114 * u, top + 12 * u}};
    frame.ruleFrom = {x + 80 * u, top + 12 * u};
    frame.ruleTo = {x + 112 * u, top + 12 * u};
    frame.outline = {{x, yb}, {x, top}, {x + 205 * u, top}, {x + 205 * u, yb}};
    frame.separators = {{{x + 205 * u, top - 10 * u}, {x, top - 10 * u}}};
    frame.columns = {{x + 30 * u, top, yb}, {x + 150 * u, top, yb}};
    frame.headings = {{x + 4.5 * u, top - 7.5 * u, 5 * u, "钢筋编号"},
                      {x + 61.5 * u, top - 7.5 * u, 5 * u, "根 数 及 长 度 计 算"},
                      {x + 164 * u, top - 7.5 * u, 5 * u, "备 注"},
                      {x + 155 * u, m_shortRowY - 7 * u, 5 * u, "顶板顶面"},
                      {x + 177 * u, m_shortRowY - 7 * u, 5 * u, "底板底面"}};
    DrawTableFrame(*this, frame);
    m_tableY = yb;
    DrawShortBarRow4();
}

void CRebarDrawing::DrawShortBarRow4() {
    const double u = m_scale;
    const double x0 = m_shortTableX, y0 = m_shortRowY;
    const RowGroups groups(*this);
    const bool outer = m_sketchBlock == "ZT1";
    const bool topSlab = TopSlab(m_sketchBlock);
    // The row within its family after the dash: N26-1 to N27-8.
    const size_t dash = m_shortRowMark.find('-');
    int number = 0;
    if (dash == std::string::npos || !WholeNumber(m_shortRowMark.substr(dash + 1), {1, 8}, number)) return;
    bool graded, lastOfGroup;
    if (outer) {
        graded = true;
        lastOfGroup = true;
    } else if (topSlab) {
        graded = number <= 2;
        lastOfGroup = number == groups.topRows;
    } else {
        graded = number < groups.bottomFirst + 2;
        lastOfGroup = number == groups.bottomFirst + groups.bottomRows - 1;
    }

    m_textAngle = 0;
    m_textHeight = 4.6 * u;
    TextAt(x0 + 5 * u, y0 - 6.8 * u, m_shortRowMark);
    // A graded group of no bars keeps only its mark and remark.
    const ShortBarGroup group{m_shortRowMark, m_shortRowCount, m_shortRowLength, graded ? m_barStepText : "",
                              graded ? m_shortRowN : ""};
    m_textHeight = 5 * u;
    if (group.HasBars()) {
        Text2At(x0 + 35 * u, y0 - 7 * u, "根数=" + group.count + "根");
        Text2At(x0 + 35 * u, y0 - 16 * u, "长度");
        m_textHeight = 4.4 * u;
        TextAt(x0 + 45 * u, y0 - 15.7 * u, group.LengthRule());
        if (graded) TextAt(x0 + 115 * u, y0 - 15.7 * u, group.RangeText());
    }
    m_textHeight = 5 * u;
    if (topSlab && (m_shortRowMark == "N27-1" || m_shortRowMark == "N27-3"))
        Text2At(x0 + 155 * u, y0 - 7 * u, "顶板底面");
    if (!outer && !topSlab && number == groups.bottomFirst) Text2At(x0 + 155 * u, y0 - 7 * u, "底板顶面");
    // The remark cell spans a slab's group: its lines stop at the remark column.
    WriteLine(x0, y0 - 18 * u, lastOfGroup ? x0 + 205 * u : x0 + 150 * u, y0 - 18 * u, "X", Code(Colour::White));
}

void CRebarDrawing::AddGradedBarLength4() {
    const int count = CountOf(m_gradedCount);
    for (int v = 1; v <= count; ++v) m_gradedSum += m_gradedFirst + v * m_barStep;
    m_shortBarLength += m_gradedFactor * m_gradedSum;
    m_gradedSum = 0;
}
