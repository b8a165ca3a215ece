// The main quantity table: concrete volumes, surfaces and earthworks that
// follow from the general-drawing data, in metres; the rows the program does
// not compute (reinforcement, joints, deck fittings) stay empty for the
// engineer. Jacked bridges get eight work items, others six.
#include <cmath>

#include "core/angle_factors.h"
#include "general_drawing/general_drawing.h"
#include "platform/format.h"

using zum::core::kRadPerDegreePi2;

namespace zum::general_drawing {

struct GeneralDrawing::TableRow {
    const char* item;
    const char* subItem;
    const char* specification;
    const char* unit;
    int quantity;   // index into the quantities; -1 for the header row
};

namespace {

// The rows of the jacking table; row i shows quantity i.
const char* const kJackedRows[28][4] = {
    {"", "", "工程项目及规格", "单 位"},
    {"", "", "300号钢筋混凝土,抗渗指标>B6", "m3"},
    {" 1    主体箱身 ", "", "钢筋:T20MnSi ", "Kg"},
    {"", "", "钢筋:A3", "Kg"},
    {"", "悬臂板", "300号钢筋混凝土,抗渗指标>B6", "m3"},
    {" 2      刃角", "", "钢筋:T20MnSi", "Kg"},
    {"", "及尾墙", "钢筋:A3", "Kg"},
    {"", "", "300号钢筋混凝土,抗渗指标>B6", "m3"},
    {" 3    补墙", "", "钢筋:T20MnSi", "Kg"},
    {"", "", "钢筋:A3", "Kg"},
    {"", "", "100号水泥砂浆抹面", "m2"},
    {" 4    箱体防水层", "", "箱体二侧:冷涂防水材料二度", "m2"},
    {"", "", "300号豆石混凝土保护层(最薄处5cm厚)内设#8铁丝网", "m3"},
    {"", " ", "冷涂防水材料二度", "m2"},
    {"", "", "帽石:150号混凝土", "m3"},
    {"", "", "墙身与基础:100号浆砌片石", "m3"},
    {" 5    出入口挡墙 ", "", "墙身与基础:150  混凝土", "m3"},
    {"", "", "钢筋:T20MnSi  钢筋:A3", "Kg"},
    {"", "", "碎石垫层10cm厚", "m3"},
    {"", "", "箱体之间设3cm宽沉降逢", "个"},
    {" 6    沉降逢", "", "箱体与挡墙间设3cm宽沉降逢", "个"},
    {"", "", "", ""},
    {"", "", "钢筋混凝土栏杆", "m"},
    {" 7    桥面附属工程", "", "钢筋混凝土电缆槽", "m"},
    {"", "", "护轮轨   m    轨型   kg/m", "股"},
    {"", "", "箱体顶进挖土方", "m3"},
    {" 8    土方", "", "出入口挡墙挖土方(  水)", "m3"},
    {"", "", "回填土方", "m3"},
};

// Without jacking the cantilever slabs, tail walls and fill walls (rows 4
// to 9) drop out and the work items are numbered anew.
const struct {
    int row;
    const char* item;
} kPlainItems[] = {{2, " 1    主体箱身 "}, {5, " 2    箱体防水层"}, {10, " 3    出入口挡墙 "},
                   {14, " 4    沉降逢"},     {17, " 5    桥面附属工程"}, {20, " 6    土方"}};

}  // namespace

Quantities GeneralDrawing::ComputeQuantities() const {
    Quantities q{};
    // Metres from here on.
    const double d1 = this->d1 * 0.01, d2 = this->d2 * 0.01, d3 = this->d3 * 0.01, d4 = this->d4 * 0.01;
    const double d5 = this->d5 * 0.01, d6 = this->d6 * 0.01, d7 = this->d7 * 0.01, d8 = this->d8 * 0.01;
    const double d9 = this->d9 * 0.01;
    const double h1 = this->h1 * 0.01, h3 = this->h3 * 0.01, h4 = this->h4 * 0.01, h5 = this->h5 * 0.01;
    const double h6 = this->h6 * 0.01, h7 = this->h7 * 0.01, h8 = this->h8 * 0.01, h9 = this->h9 * 0.01;
    const double h10 = this->h10 * 0.01;
    const double l1 = this->l1 * 0.01, l2 = this->l2 * 0.01, l3 = this->l3 * 0.01, l4 = this->l4 * 0.01;
    const double l5 = this->l5 * 0.01;
    const double w1 = this->w1 * 0.01, w2 = this->w2 * 0.01, w3 = this->w3 * 0.01, w4 = this->w4 * 0.01;
    const double w5 = this->w5 * 0.01, w7 = this->w7 * 0.01, w8 = this->w8 * 0.01, w9 = this->w9 * 0.01;
    const double w10 = this->w10 * 0.01, w11 = this->w11 * 0.01, w12 = this->w12 * 0.01;
    // The crossing and flare angles with pi taken as 3.14.
    const double A = std::fabs(a1) * kRadPerDegreePi2;
    const double A2 = std::fabs(a2) * kRadPerDegreePi2;
    const double sinA = std::sin(A);

    const double ls = w1 + w2 + w3;          // track-bed width across the tracks
    const double lb = ls - w9 - w10;         // without the cantilever slabs
    const double H = h4 + d2 + d3;           // overall height of the box
    double wt = 0, wi = 0, section = 0;      // overall and inner width, cross-section
    switch (n1) {
        case 1:
            wt = 2 * d4 + l1;
            wi = l1;
            section = (2 * d4 + l1) * (d2 + d3) + (2 * w4 + h7) * h7 + m1 * h5 * h5 + 2 * h4 * d4;
            break;
        case 2:
            if (unequalSpans) {
                // Each span with its own slabs, side wall and boss, the
                // middle wall halved between them.
                const double d2r = this->d2r * 0.01, d3r = this->d3r * 0.01, d4r = this->d4r * 0.01;
                const double h4r = this->h4r * 0.01, h7r = this->h7r * 0.01, w4r = this->w4r * 0.01;
                wt = d4 + l1 + d5 + l2 + d4r;
                wi = l1 + d5 + l2;
                section = (d4 + l1 + d5 / 2) * (d2 + d3) + (d5 / 2 + l2 + d4r) * (d2r + d3r) + (2 * w4 + h7) * h7 +
                          (2 * w4r + h7r) * h7r + d4 * h4 + d5 / 2 * (h4 + h4r) + d4r * h4r + m1 * h5 * h5 +
                          m2 * h6 * h6;
                break;
            }
            wt = 2 * l1 + 2 * d4 + d5;
            wi = 2 * l1 + d5;
            section = (2 * l1 + 2 * d4 + d5) * (d2 + d3) + (4 * w4 + 2 * h7) * h7 + (2 * d4 + d5) * h4 +
                      2 * m1 * h5 * h5;
            break;
        case 3:
            wt = 2 * l1 + l2 + 2 * d4 + 2 * d5;
            wi = 2 * l1 + l2 + 2 * d5;
            section = (2 * d4 + 2 * l1 + 2 * d5 + l2) * (d2 + d3) + (6 * w4 + 3 * h7) * h7 + 2 * (d4 + d5) * h4 +
                      m2 * h6 * h6 + 2 * m1 * h5 * h5;
            break;
        case 4:
            wt = 2 * l1 + 2 * l2 + 2 * d4 + 3 * d5;
            wi = 2 * l1 + 2 * l2 + 3 * d5;
            section = (2 * d4 + 2 * l1 + 2 * l2 + 3 * d5) * (d2 + d3) + (8 * w4 + 4 * h7) * h7 +
                      (2 * d4 + 3 * d5) * h4 + 2 * m2 * h6 * h6 + 2 * m1 * h5 * h5;
            break;
        default:
            break;
    }

    // The box, its cantilever slabs and tail walls, the fill wall.
    q[1] = section * lb / sinA;
    const double slabs = 0.5 * wi * ((d6 + d7) * w9 + (d8 + d9) * w10) / sinA;
    if (unequalSpans) {
        // Each side wall goes on into its own cutting edge, fill wall and
        // tail walls, with its own thickness and its span's slabs; the
        // cutting-edge end's tail wall makes up that wall's skew.
        const double d2r = this->d2r * 0.01, d3r = this->d3r * 0.01, d4r = this->d4r * 0.01;
        const double h4r = this->h4r * 0.01, w11r = this->w11r * 0.01;
        q[4] = d4 * (w9 / sinA + w11) * (d2 + h4 / 2) + d4r * (w9 / sinA + w11r) * (d2r + h4r / 2) +
               (d4 + d4r) * (w10 / sinA + w12) * H + slabs;
        q[7] = d4 * (w9 / sinA + w11) * (d3 + h4 / 2) + d4r * (w9 / sinA + w11r) * (d3r + h4r / 2);
        q[13] = H * (2 * ls / sinA + 2 * w12 + w11 + w11r);
    } else {
        q[4] = d4 * ((w9 / sinA + w11) * (2 * d2 + h4) + 2 * (w10 / sinA + w12) * H) + slabs;
        q[7] = d4 * (w9 / sinA + w11) * (2 * d3 + h4);
        q[13] = 2 * H * (ls / sinA + w12 + w11);
    }
    // Waterproofing of the top and the sides, and the protective layer.
    q[10] = q[11] = ls * wt / sinA;
    q[12] = 0.0015 * ls * wt * wt / sinA;

    // Entrance walls: coping, and walls with their foundations.
    q[14] = 0.18 * (l4 * std::sqrt(1 + m * m) / (m * std::cos(A2)) + l5) + 0.09 * l3 * (1 + 1 / sinA);
    const double bf = p * h8 + w8 + w7 + w5;   // foundation width under the front wall
    const double bw = p * h9 + w8 + w7 + w5;   // and under the wing wall
    const double r0 = std::sqrt(w7 * w7 + w8 * w8);
    const double phi = std::atan(w7 / w8) - A;
    const double T = std::tan(0.785398175 + A2 / 2);
    const double half = std::cos((A - A2) / 2);
    const double footprint =
        (2 * (l3 - r0 * std::sin(phi)) + bf * std::cos(A) -
         std::cos((A + A2) / 2) * (p * h8 + w8 + w5 - w7) / half) *
            bf / (2 * sinA) +
        std::sin((A + A2) / 2) * bf * bf / (2 * half * std::cos(A2)) +
        2 * (0.5 * (l4 - w5 - p * h8 - w8) * (bf / T + bw + bf * std::tan(A2)) + bw * l5) +
        0.5 * bf * (2 * (l3 + w7 / T) + bf * std::tan(A2));
    const double af = 0.5 * h8 * (2 * w5 + p * h8);   // front wall section
    const double aw = 0.5 * h9 * (2 * w5 + p * h9);   // wing wall section
    q[15] = 2 * h10 * footprint + (aw + af) * l4 + (1 + 1 / sinA) * af * l3 + aw * l5;

    // Earthworks: the box's way, the entrance walls' pits, the backfill.
    q[25] = H * (1 + w12 * sinA / ls) * ls * wt / sinA;
    const double depth = h1 - h3 + h4 + h10 + d2 + d1;
    q[26] = 2 * depth *
            ((l4 * std::tan(A2) + w7 + l3 - r0 * std::sin(phi) + std::cos(A) * (p * h8 + w8 + w7 + w5)) *
                 (l3 / std::tan(A) + r0 * std::cos(phi) + l5 + l4) +
             (w7 + l5 + l4) * (l4 * std::tan(A2) + w7 + l3));
    q[27] = 0.75 * q[25];
    return q;
}

void GeneralDrawing::DrawQuantityTableJacked(double x, double y, const Quantities& q) {
    std::vector<TableRow> rows;
    for (int i = 0; i < 28; ++i) {
        const auto& r = kJackedRows[i];
        rows.push_back({r[0], r[1], r[2], r[3], i == 0 ? -1 : i});
    }
    DrawTable(x, y, rows, {0, 3, 6, 9, 13, 18, 21, 24}, q);
}

void GeneralDrawing::DrawQuantityTable(double x, double y, const Quantities& q) {
    std::vector<TableRow> rows;
    for (int i = 0; i < 28; ++i) {
        if (i >= 4 && i <= 9) continue;
        const auto& r = kJackedRows[i];
        rows.push_back({"", i == 13 ? r[1] : "", r[2], r[3], i == 0 ? -1 : i});
    }
    for (const auto& item : kPlainItems) rows[item.row].item = item.item;
    DrawTable(x, y, rows, {0, 3, 7, 12, 15, 18}, q);
}

void GeneralDrawing::DrawTable(double x, double y, const std::vector<TableRow>& rows,
                               const std::vector<int>& groupRules, const Quantities& q) {
    const char* const layer = kQuantityLayer;
    auto rowY = [&](size_t i) { return y - 7.8 - 6.0 * i; };
    auto rule = [&](double xa, double ya, double xb, double yb, int colour) {
        Pline({{xa, ya}, {xb, yb}}, false, layer, colour);
    };
    auto text = [&](double tx, double ty, double height, const std::string& t, int colour) {
        Text({tx, ty}, height, 0, t, 0, layer, colour);
    };
    const double bottom = rowY(rows.size() - 1);

    Pline({{x, y}, {x, bottom}, {x + 204, bottom}, {x + 204, y}}, true, layer, 5);
    for (double column : {11.0, 135.0, 145.0, 165.0}) rule(x + column, y, x + column, bottom, 1);
    rule(x + 40, y - 7.8, x + 40, bottom, 1);
    rule(x, y - 7.8, x + 204, y - 7.8, 1);
    text(x + 150, y - 6.8, 3.5, "数 量        备    注", 1);

    for (size_t i = 0; i < rows.size(); ++i) {
        const TableRow& row = rows[i];
        const double yi = rowY(i);
        if (i + 1 < rows.size()) rule(x + 40, yi, x + 204, yi, 1);   // the last row's rule is the outline
        text(x, yi + 1, 3.5, row.item, 1);
        text(x + 15, yi + 1, 3.5, row.subItem, 1);
        text(x + 42, yi + 1, 3.5, row.specification, 1);
        text(x + 136, yi + 1, 3.5, row.unit, 1);
        if (row.quantity < 0) continue;
        // A quantity that could not be computed (a zero slope m, say) is left empty too.
        const double value = q[row.quantity];
        if (std::isfinite(value) && value > 0.01) text(x + 148, yi + 1, 3.5, platform::StrFormat("%.2lf", value), 2);
    }
    for (int i : groupRules) rule(x, rowY(i), x + 40, rowY(i), 1);

    rule(x + 80, y + 3, x + 102, y + 3, 1);
    rule(x + 80, y + 5, x + 102, y + 5, 5);
    text(x + 80, y + 6, 3.5, "主要工程数量表", 1);

    // The notes stand at fixed heights of the sheet.
    text(x + 37, 345, 6.0, "附注:", 1);
    const std::string notes[] = {
        "1.本图尺寸除标高以米计外,其余均以厘米计。",
        "2.本设计标高系统为     标高系统。",
        platform::StrFormat("3.本设计公路中轴线与铁路中轴线相交夹角为 %.1lf 度", PrintedCrossingAngle()),
        "4.出入口挡墙长、高每相距 2 米设 1 泄水孔。",
        "5.箱体两侧设泄水挡块。",
        "6.地质情况：详见“工程地质勘察报告”。",
    };
    for (int i = 0; i < 6; ++i) text(x + 39, 335 - 10 * i, 4.5, notes[i], 4);
}

}  // namespace zum::general_drawing
