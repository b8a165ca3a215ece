#include "core/sheet_kit/title_block.h"

namespace zum::core {

const TitleWords kSignatureRows[kSignatureCount] = {
    // large sheets         working pit           reinforcement
    {"设        计",        "设  计",             "设  计"},
    {"复        核",        "复  核",             "复  核"},
    {"专业设计负责人",      "专业设计负责人",     "专业负责人"},
    {"审        核",        "审  核",             nullptr},
    {"审        定",        "审  定",             nullptr},
    {"总(副总)工程师",      "总（副总）工程师",   nullptr},
};

const TitleWords kProjectFields[kProjectFieldCount] = {
    {nullptr,                 nullptr,        "工程名称"},
    {"工 程 号",              "工程号",       nullptr},
    {"图    号",              "图  号",       "图  号"},
    {"比    例",              "比  例",       "比  例"},
    {"第      张 共      张", "第  张共  张", "第  张  共    张"},
    {"      年     月    日", nullptr,        "日  期"},
};

TitleBlockLayout LargeSheetTitleBlock(const std::string& scaleText, LargeSheetOrder order) {
    TitleBlockLayout b;
    b.outlineX = {0, -180, -180, 0};
    b.outlineY = {0, 0, 40, 40};

    // The right column, bottom to top in rows of 8.
    const std::string right[] = {kProjectFields[kDate].largeSheet, kProjectFields[kSheetCount].largeSheet,
                                 kProjectFields[kScale].largeSheet + scaleText,
                                 kProjectFields[kDrawingNumber].largeSheet, kProjectFields[kJobNumber].largeSheet};
    auto rightRule = [&](int k) {
        if (order.rulesFromRight)
            b.Rule(0, 8 * k, -50, 8 * k);
        else
            b.Rule(-50, 8 * k, 0, 8 * k);
    };
    auto rightText = [&](int k) { b.Text(-49, 1 + 8 * k, 3.5, right[k]); };
    for (int k = 1; k <= 4; ++k) {
        rightRule(k);
        if (order.rowByRow) rightText(k - 1);
    }
    for (int k = order.rowByRow ? 4 : 0; k < 5; ++k) rightText(k);
    b.Rule(-30, 16, -30, 40);
    b.Rule(-50, 0, -50, 40);

    // The signatures, bottom to top in rows of 6.66.
    auto leftText = [&](int k) { b.Text(-179, 1 + 6.66 * k, 3.5, kSignatureRows[kSignatureCount - 1 - k].largeSheet); };
    for (int k = 1; k <= 5; ++k) {
        b.Rule(-130, 6.66 * k, -180, 6.66 * k);
        if (order.rowByRow) leftText(k - 1);
    }
    for (int k = order.rowByRow ? 5 : 0; k < 6; ++k) leftText(k);
    b.Rule(-130, 0, -130, 40);
    b.Rule(-150, 0, -150, 40);
    return b;
}

TitleBlockLayout PitSheetTitleBlock(const std::string& dateText) {
    TitleBlockLayout b;
    // Left and top sides only: the sheet's frame runs along the bottom and the right.
    b.outlineX = {-180, -180, 0};
    b.outlineY = {0, 40, 40};

    // The signatures, top to bottom in rows of 20/3.
    const double row = 20.0 / 3;
    for (double y = 40 - row; y > 1e-6; y -= row) b.Rule(-180, y, -130, y);
    b.Rule(-150, 40, -150, 0);
    b.Rule(-130, 40, -130, 0);
    for (int k = 0; k < kSignatureCount; ++k) b.Text(-165, 40 - row + 1 - k * row, 4.5, kSignatureRows[k].pitSheet);

    // The project's fields, top to bottom in rows of 8: the job and drawing
    // numbers and the scale by their words, the sheet count and the date.
    for (double y = 32; y > 1e-6; y -= 8) b.Rule(0, y, -50, y);
    b.Rule(-50, 40, -50, 0);
    b.Rule(-30, 40, -30, 16);
    const ProjectField named[] = {kJobNumber, kDrawingNumber, kScale};
    for (int k = 0; k < 3; ++k) b.Text(-40, 33 - 8 * k, 4.5, kProjectFields[named[k]].pitSheet);
    b.Text(-25, 9, 4.5, kProjectFields[kSheetCount].pitSheet);
    b.Text(-25, 1, 4.5, dateText);

    // The institute over lines left for the job's particulars.
    b.Text(-90, 30, 7.0, "×××勘测设计院");
    for (double y = 24; y > 1e-6; y -= 5) b.Text(-90, y, 4.5, "××××××");
    return b;
}

TitleBlockLayout ReinforcementTitleBlock() {
    TitleBlockLayout b;
    // The block's right and bottom sides are the sheet's inner border, which
    // the sheet draws.
    const double rules[][4] = {
        {0, 0, 0, 34},     {0, 34, 150, 34},   {0, 8, 50, 8},     {0, 16, 50, 16},   {0, 24, 150, 24},
        {25, 0, 25, 24},   {50, 0, 50, 24},    {70, 24, 70, 34},  {90, 24, 90, 34},  {110, 6, 150, 6},
        {110, 12, 150, 12}, {110, 18, 150, 18}, {125, 6, 125, 24}, {110, 0, 110, 24},
    };
    for (const auto& r : rules) b.Rule(r[0], r[1], r[2], r[3]);
    // Three signatures, bottom to top in rows of 8.
    b.Text(4, 1.5, 3.5, kSignatureRows[kDisciplineLead].reinforcement);
    b.Text(4, 9.5, 4.5, kSignatureRows[kChecker].reinforcement);
    b.Text(4, 17.5, 4.5, kSignatureRows[kDesigner].reinforcement);
    // The job's name across the top, the fields on the right in rows of 6.
    b.Text(72, 27, 4, kProjectFields[kJobName].reinforcement);
    b.Text(111, 19, 3.5, kProjectFields[kDrawingNumber].reinforcement);
    b.Text(111, 13, 3.5, kProjectFields[kScale].reinforcement);
    b.Text(130, 13, 3.5, "示  意");
    b.Text(111, 7, 3.5, kProjectFields[kDate].reinforcement);
    b.Text(111, 1, 3.5, kProjectFields[kSheetCount].reinforcement);
    return b;
}

void DrawTitleBlock(TitleBlockPen& pen, double x, double y, double unit, const TitleBlockLayout& layout) {
    if (!layout.outlineX.empty()) {
        std::vector<double> xs, ys;
        for (double dx : layout.outlineX) xs.push_back(x + dx * unit);
        for (double dy : layout.outlineY) ys.push_back(y + dy * unit);
        pen.Outline(xs, ys);
    }
    for (const TitleBlockLayout::Entry& e : layout.entries) {
        if (e.isText)
            pen.Text(x + e.x1 * unit, y + e.y1 * unit, e.height * unit, e.text);
        else
            pen.Rule(x + e.x1 * unit, y + e.y1 * unit, x + e.x2 * unit, y + e.y2 * unit);
    }
}

}  // namespace zum::core
