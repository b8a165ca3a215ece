/*
 * Builds a ruled table in memory and writes it as polylines and GBK texts through the bound
 * g_dwgEntries, which must be loaded before any draw call. Sizes come first, because they set up
 * the visibility flags that cell texts then clear where they merge cells. Drawing the grid turns
 * these flags into joined lines, while the texts use positions stored when they were placed.
 * Coordinates stay unscaled until output, where m_dFactor multiplies them but not the line widths.
 */
#include "pit_drawing/draw_table.h"

#include <cstring>

#include "core/sheet_kit/text_extent.h"
#include "pit_drawing/library_state.h"
#include "platform/text_codec.h"

CDrawTable::~CDrawTable() { mfvRemoveAll(); }

void CDrawTable::mfvSetOrigin(double x, double y) {
    m_dOrgX = x;
    m_dOrgY = y;
}

void CDrawTable::mfvSetLayer(const char* name) {
    // A null name gives an empty layer. Names are cut to 31 bytes, and strncpy adds no terminator
    // to a cut one, so the next line does.
    std::strncpy(m_szLayer, name ? name : "", sizeof m_szLayer - 1);
    m_szLayer[sizeof m_szLayer - 1] = '\0';
}

void CDrawTable::mfvSetLineColor(int colour) { m_nLineColor = colour; }

void CDrawTable::mfvSetTextHeight(double height) { m_dTextH = height; }

int CDrawTable::mfvSetSize(const std::vector<double>& rowHeights, const std::vector<double>& columnWidths) {
    m_aRowH.insert(m_aRowH.end(), rowHeights.begin(), rowHeights.end());
    m_aColW.insert(m_aColW.end(), columnWidths.begin(), columnWidths.end());
    // Both flag arrays are rebuilt for the new totals, so merges made earlier are lost: call this
    // before placing texts. There is one more edge than rows or columns, hence the + 1.
    m_aHVis.assign((Rows() + 1) * Columns(), 1);
    m_aVVis.assign((Columns() + 1) * Rows(), 1);
    return Rows();
}

void CDrawTable::mfvSetCellText(int row, int column, int rowSpan, int columnSpan, const std::string& text) {
    // Only edges strictly inside the span are hidden. With 3 rows and 4 columns, a 2 by 2 text at
    // row 0, column 1 clears m_aHVis 5 and 6 and m_aVVis 6 and 7. The span must stay inside the
    // table, as the indices are not checked.
    if (rowSpan > 1)
        for (int i = row + 1; i < row + rowSpan; ++i)
            for (int j = column; j < column + columnSpan; ++j) m_aHVis[i * Columns() + j] = 0;
    if (columnSpan > 1)
        for (int j = column + 1; j < column + columnSpan; ++j)
            for (int i = row; i < row + rowSpan; ++i) m_aVVis[j * Rows() + i] = 0;
    // The position is fixed here from the current origin, sizes and text height; changing those
    // later moves the grid but not this text.
    m_aTextX.push_back((mfdGetColX(column) + mfdGetColX(column + columnSpan)) / 2);
    m_aTextY.push_back((mfdGetRowY(row) + mfdGetRowY(row + rowSpan) - m_dTextH) / 2);
    m_aText.push_back(text);
}

void CDrawTable::mfvGetCellCenter(int row, int column, double& x, double& y) const {
    x = (mfdGetColX(column) + mfdGetColX(column + 1)) / 2;
    // Half the text height is taken off so the text is centred: edges at 0 and -10 with height 4
    // give -7, and the text fills -7 to -3.
    y = (mfdGetRowY(row) + mfdGetRowY(row + 1) - m_dTextH) / 2;
}

double CDrawTable::mfdGetColX(int j) const {
    double x = m_dOrgX;
    // An index past the last column gives the right edge, a negative one the origin.
    for (int k = 0; k < j && k < Columns(); ++k) x += m_aColW[k];
    return x;
}

double CDrawTable::mfdGetRowY(int i) const {
    double y = m_dOrgY;
    // Rows run downwards, so each height is subtracted.
    for (int k = 0; k < i && k < Rows(); ++k) y -= m_aRowH[k];
    return y;
}

// Joins the visible pieces of every row edge and column edge into lines;
// a hidden piece ends the line before it.
void CDrawTable::mfvCalcGrid() {
    m_aHX1.clear();
    m_aHX2.clear();
    m_aHY.clear();
    m_aVX.clear();
    m_aVY1.clear();
    m_aVY2.clear();
    for (int i = 0; i <= Rows(); ++i) {
        const double y = mfdGetRowY(i);
        double start = mfdGetColX(0);
        for (int j = 0; j < Columns(); ++j) {
            if (m_aHVis[i * Columns() + j]) continue;
            // Exact comparison works because both values come from the same sum in mfdGetColX. It
            // drops empty lines: with column 0 hidden, or two hidden neighbours, start already
            // equals this edge.
            if (start != mfdGetColX(j)) {
                m_aHX1.push_back(start);
                m_aHX2.push_back(mfdGetColX(j));
                m_aHY.push_back(y);
            }
            start = mfdGetColX(j + 1);
        }
        if (start != mfdGetColX(Columns())) {
            m_aHX1.push_back(start);
            m_aHX2.push_back(mfdGetColX(Columns()));
            m_aHY.push_back(y);
        }
    }
    for (int j = 0; j <= Columns(); ++j) {
        const double x = mfdGetColX(j);
        double start = mfdGetRowY(0);
        for (int i = 0; i < Rows(); ++i) {
            if (m_aVVis[j * Rows() + i]) continue;
            if (start != mfdGetRowY(i)) {
                m_aVX.push_back(x);
                m_aVY1.push_back(start);
                m_aVY2.push_back(mfdGetRowY(i));
            }
            start = mfdGetRowY(i + 1);
        }
        if (start != mfdGetRowY(Rows())) {
            m_aVX.push_back(x);
            m_aVY1.push_back(start);
            m_aVY2.push_back(mfdGetRowY(Rows()));
        }
    }
}

// The outer lines 0.3 wide, the inner rules 0.1.
void CDrawTable::mfvDrawGrid(int mode) {
    mfvCalcGrid();
    const size_t horizontal = m_aHY.size();
    // Lines are stored from the top edge down, and merging leaves the top edge whole, so index 0
    // is the entire top line.
    for (size_t k = mode == -1 ? 1 : 0; k < horizontal; ++k) {
        const bool outer = k == 0 || (k + 1 == horizontal && mode != 1);
        WriteSegment(m_aHX1[k], m_aHY[k], m_aHX2[k], m_aHY[k], outer ? 0.3 : 0.1);
    }
    const size_t vertical = m_aVX.size();
    for (size_t k = 0; k < vertical; ++k) {
        const bool outer = k == 0 || k + 1 == vertical;
        WriteSegment(m_aVX[k], m_aVY1[k], m_aVX[k], m_aVY2[k], outer ? 0.3 : 0.1);
    }
}

void CDrawTable::mfvDrawText() {
    for (size_t k = 0; k < m_aText.size(); ++k)
        g_dwgEntries.MyTEXT(m_aTextX[k] * m_dFactor, m_aTextY[k] * m_dFactor, m_dTextH * m_dFactor, 0,
                            m_dWidthFactor, platform::Utf8ToGbk(m_aText[k]).c_str(), 1, m_szLayer, m_nTextColor);
}

void CDrawTable::mfvDrawTitle(const std::string& text) {
    const double x = (mfdGetColX(Columns()) + mfdGetColX(0)) / 2 * m_dFactor;
    // With text height 4 the title stands 8 above the table, and its two lines at 4 and 6.
    const double y = (mfdGetRowY(0) + 1.5 * m_dTextH + 2) * m_dFactor;
    g_dwgEntries.MyTEXT(x, y, m_dTitleH * m_dFactor, 0, m_dWidthFactor, platform::Utf8ToGbk(text).c_str(), 1,
                        m_szLayer, m_nTextColor);
    // The two lines under the title run a character's cell wider than it.
    const double cell = m_dTitleH * m_dWidthFactor;
    // Half the line length: a title 36 wide with a cell of 4 gives 20, so each end runs 2 past the
    // text.
    const double h = (zum::core::RenderedTextWidth(text, m_dTitleH, m_dWidthFactor) + cell) * m_dFactor / 2;
    for (const double above : {m_dTextH / 2 + 2, m_dTextH + 2}) {
        const double ly = (mfdGetRowY(0) + above) * m_dFactor;
        m_dSegX[0] = x - h;
        m_dSegX[1] = x + h;
        m_dSegY[0] = m_dSegY[1] = ly;
        g_dwgEntries.PLINE(m_dSegX, m_dSegY, 2, 0, 0.2, m_szLayer, m_nLineColor);
    }
}

// Settings such as origin, layer, colours and heights survive. Reusing the object for another
// table needs this call first, since mfvSetSize appends.
void CDrawTable::mfvRemoveAll() {
    m_aRowH.clear();
    m_aColW.clear();
    m_aHVis.clear();
    m_aVVis.clear();
    m_aHX1.clear();
    m_aHX2.clear();
    m_aHY.clear();
    m_aVX.clear();
    m_aVY1.clear();
    m_aVY2.clear();
    m_aTextX.clear();
    m_aTextY.clear();
    m_aText.clear();
}

void CDrawTable::WriteSegment(double x1, double y1, double x2, double y2, double width) {
    m_dSegX[0] = x1 * m_dFactor;
    m_dSegY[0] = y1 * m_dFactor;
    m_dSegX[1] = x2 * m_dFactor;
    m_dSegY[1] = y2 * m_dFactor;
    g_dwgEntries.PLINE(m_dSegX, m_dSegY, 2, 0, width, m_szLayer, m_nLineColor);
}
