// The short-bar table of the obtuse-corner sheet. Each drawn mark has a row
// of two lines: its diameter and count of one corner zone times the number
// of like zones, then the total length likewise. Every span has four
// obtuse corners of each face; the edge spans are two once there are two
// spans, the middle spans two with four spans. Two unequal spans have a row
// pair each, for the left and the right span.
#include <numeric>

#include "platform/format.h"
#include "site_works/obtuse_bar_drawing.h"
#include "site_works/sheet_pen.h"

using platform::StrFormat;
using zum::site_works::SheetPen;

void CObtuseBarDrawing::DrawShortBarTable(double x, double y, int spans, int d18, int d19, int d20, int d21,
                                          const BarLengths& n18, const BarLengths& n19, const BarLengths& n20,
                                          const BarLengths& n21) {
    const SheetPen pen(m_dxf, kObtuseBarLayer);
    const double gx = x + 30, gy = y + 50;
    // Two unequal spans: one row pair per span, each span's zones once.
    const bool unequal = spans == 2 && rightSpanLength > 0;
    const bool middle = spans == 3 || spans == 4 || unequal;
    const int lines = middle ? 6 : 4;

    pen.Polyline({{gx + 53, gy + 10}, {gx + 77, gy + 10}}, 0, 1);
    pen.Text({gx + 54, gy + 10.5}, 3.5, "短钢筋计算表", 7);
    pen.Polyline({{gx + 53, gy + 9.5}, {gx + 77, gy + 9.5}}, 0, 3);

    for (int k = 0; k < lines; ++k) pen.Polyline({{gx, gy - 10 * k}, {gx + 130, gy - 10 * k}}, 0, 3);
    for (double column : {0.0, 20.0, 100.0, 130.0})
        pen.Polyline({{gx + column, gy}, {gx + column, gy - 10 * (lines - 1)}}, 0, 3);

    pen.Text({gx + 1, gy - 7}, 3.5, "钢 筋 直 径       根 数 及 长 度 计 算            备  注", 7);
    pen.Text({gx + 101, gy - 14.5}, 3.5, unequal ? "左  跨" : "边  跨", 7);
    pen.Text({gx + 101, gy - 24.5}, 3.5, unequal ? "左  跨" : "边  跨", 7);
    if (middle) {
        pen.Text({gx + 101, gy - 34.5}, 3.5, unequal ? "右  跨" : "中  跨", 7);
        pen.Text({gx + 101, gy - 44.5}, 3.5, unequal ? "右  跨" : "中  跨", 7);
    }

    struct Row {
        int mark, diameter;
        const BarLengths& lengths;
        int zones;
    };
    std::vector<Row> rows;
    const int edgeZones = spans == 1 || unequal ? 4 : 8;
    if (spans >= 1 && spans <= 4) {
        rows.push_back({18, d18, n18, edgeZones});
        rows.push_back({19, d19, n19, edgeZones});
    }
    if (middle) {
        const int middleZones = spans == 4 ? 8 : 4;
        rows.push_back({20, d20, n20, middleZones});
        rows.push_back({21, d21, n21, middleZones});
    }
    for (size_t r = 1; r <= rows.size(); ++r) {
        const Row& row = rows[r - 1];
        const int count = static_cast<int>(row.lengths.size());
        const double total = std::accumulate(row.lengths.begin(), row.lengths.end(), 0.0);
        const double rowY = gy - 10.0 * r;
        if (row.zones == 4) {
            pen.Text({gx + 1, rowY - 4.5}, 3.0,
                     StrFormat(" N%dφ%d    总根数 = %d×4 = %d 根", row.mark, row.diameter, count, count * 4), 7);
            pen.Text({gx + 1, rowY - 8.5}, 3.0,
                     StrFormat("          总长度 L = %.0lf×4 = %.0lf  (mm)", total, total * 4), 7);
        } else {
            pen.Text({gx + 1, rowY - 4.5}, 3.0,
                     StrFormat(" N%dφ%d    总根数 = %d×8 = %d 根", row.mark, row.diameter, count, count * 8), 7);
            pen.Text({gx + 1, rowY - 8.5}, 3.0,
                     StrFormat("          总长度 L = %.0lf×8 = %.0lf  (mm)", total, total * 8), 7);
        }
    }
}
