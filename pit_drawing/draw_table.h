#pragma once
// CDrawTable: a ruled table with merged cells, centred cell texts and a
// centred, double-underlined title, written into the open pit drawing. The
// caller sets origin, layer, colours and heights, gives the row heights and
// column widths, places the texts (a text over several cells merges them)
// and then asks for the title, the grid and the texts.
#include <string>
#include <vector>

class CDrawTable {
public:
    CDrawTable() = default;
    virtual ~CDrawTable();

    void mfvSetOrigin(double x, double y);
    void mfvSetLayer(const char* name);
    void mfvSetLineColor(int colour);
    void mfvSetTextHeight(double height);
    // Appends rows and columns, every grid piece visible; returns the rows.
    int mfvSetSize(const std::vector<double>& rowHeights, const std::vector<double>& columnWidths);
    // A text over rows row.. and columns column..; the grid inside is hidden.
    void mfvSetCellText(int row, int column, int rowSpan, int columnSpan, const std::string& text);
    void mfvGetCellCenter(int row, int column, double& x, double& y) const;
    double mfdGetColX(int j) const;
    double mfdGetRowY(int i) const;

    void mfvCalcGrid();
    // mode 1 draws the bottom line thin, mode -1 leaves the top line out.
    void mfvDrawGrid(int mode);
    void mfvDrawText();
    void mfvDrawTitle(const std::string& text);
    void mfvRemoveAll();

    double m_dSegX[2] = {0, 0};
    double m_dSegY[2] = {0, 0};
    double m_dOrgX = 0;
    double m_dOrgY = 0;
    double m_dFactor = 1.0;
    std::vector<double> m_aRowH;
    std::vector<double> m_aColW;
    std::vector<int> m_aHVis;   // row edge i, column j at i * columns + j
    std::vector<int> m_aVVis;   // column edge j, row i at j * rows + i
    std::vector<double> m_aHX1, m_aHX2, m_aHY;
    std::vector<double> m_aVX, m_aVY1, m_aVY2;
    std::vector<double> m_aTextX, m_aTextY;
    std::vector<std::string> m_aText;
    char m_szLayer[32] = "vosTable";
    int m_nLineColor = 3;
    int m_nTextColor = 1;
    double m_dTitleH = 8.0;
    double m_dTextH = 4.0;
    double m_dWidthFactor = 0.5;

private:
    void WriteSegment(double x1, double y1, double x2, double y2, double width);
    int Rows() const { return static_cast<int>(m_aRowH.size()); }
    int Columns() const { return static_cast<int>(m_aColW.size()); }
};
