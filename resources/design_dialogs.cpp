// Dialogs of the reinforcement design: the rebar design dialog with its
// three section dialogs and the distribution-bar check, the pages of the
// steel-area sheet and of the rebar sketch sheet, with their strings and the
// sizes of the sketch bitmaps.
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/format.h"
#include "resources/control_builders.h"
#include "resources/resources.h"

namespace zum::resources {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::IDC_STATIC;

namespace {

ControlTemplate Label(const std::string& text, int id = IDC_STATIC) {
    ControlTemplate c = C(id, ControlKind::Static, "");
    c.text = text;
    return c;
}
ControlTemplate Group(const char* text) { return C(IDC_STATIC, ControlKind::GroupBox, text); }
ControlTemplate Button(int id, const char* text, unsigned style = 0) { return C(id, ControlKind::Button, text, style); }

// One column of control sections: a group box, then per section its name
// ("A1-1"), its edit and, when the dialog has them, its label static.
void AddColumn(std::vector<ControlTemplate>& controls, const char* group, char column, int count, int firstEdit,
               unsigned editStyle, int firstLabel = 0) {
    if (group) controls.push_back(Group(group));
    for (int n = 1; n <= count; ++n) {
        controls.push_back(Label(platform::StrFormat("%c%d-%d", column, n, n)));
        controls.push_back(C(firstEdit + n - 1, ControlKind::Edit, "", editStyle));
        if (firstLabel) controls.push_back(Label("", firstLabel + n - 1));
    }
}

// What the number of each section of a section dialog is.
const char* const kSurplusNote = "注：各截面数值为提供面积减所需面积(平方毫米/米)，负数为不足";

// A section dialog of the auxiliary bars: the columns with the note on
// their numbers, then the mark lists, the add and delete counts, the
// one-bar areas and the three buttons.
DialogTemplate SectionBarDialog(int id, const char* caption, const std::vector<ControlTemplate>& columns) {
    DialogTemplate dialog{id, caption, columns};
    auto& c = dialog.controls;
    c.insert(c.end(), {Label(kSurplusNote), Label("辅助钢筋号"), C(1133, ControlKind::ListBox, ""), Label("根数"),
                       C(1060, ControlKind::Edit, ""), Button(3, "选定 ->"), Label("已选辅助钢筋号"),
                       C(1134, ControlKind::ListBox, ""), Label("根数"), C(1061, ControlKind::Edit, ""),
                       Button(4, "<- 删除"), Label("", 1102), Button(1, "返回", platform::CS_DEFAULT)});
    return dialog;
}

void InstallRebarDesignDialog() {
    std::vector<ControlTemplate> c;
    struct Row {
        int label;          // static of the label, or IDC_STATIC
        const char* text;   // the fixed label; empty for the statics set per span count
        int edit;
    };
    static const Row kRows[] = {
        {IDC_STATIC, "箍筋直径", 1070},
        {IDC_STATIC, "顶板顶面、底板底面构造筋直径", 1071},
        {IDC_STATIC, "顶板底面、底板顶面构造筋直径", 1072},
        {IDC_STATIC, "墙构造筋直径", 1073},
        {1138, "", 1074},
        {1139, "", 1075},
        {1140, "", 1076},
        {1141, "基本受力平筋直径(N2)", 1077},
        {1142, "", 1079},
        {IDC_STATIC, "顶板受力辅助\n弯筋直径", 1080},
        {IDC_STATIC, "顶板受力辅助直筋直径", 1081},
        {IDC_STATIC, "底板受力辅助弯筋直径", 1082},
        {IDC_STATIC, "底板受力辅助直筋直径", 1083},
        {IDC_STATIC, "外墙受力辅助弯筋直径", 1084},
        {IDC_STATIC, "中墙受力辅助直筋直径", 1085},
    };
    for (const Row& row : kRows) {
        c.push_back(Label(row.text, row.label));
        c.push_back(C(row.edit, ControlKind::Edit, ""));
    }
    c.insert(c.end(), {Button(1064, "顶板配筋"), Button(1065, "底板配筋"), Button(1066, "边墙中墙配筋"),
                       Button(1067, "受力筋示意图"), Button(1068, "构造筋配筋")});
    for (int list : {1133, 1134, 1136}) {
        c.push_back(Label("已选钢筋号"));
        c.push_back(Label("根数"));
        c.push_back(C(list, ControlKind::ListBox, ""));
    }
    c.push_back(Button(1, "关闭", platform::CS_DEFAULT));
    platform::RegisterDialogTemplate(DialogTemplate{136, "地道桥配筋计算", c});
}

void InstallSectionDialogs() {
    const unsigned readOnly = platform::CS_READONLY;
    std::vector<ControlTemplate> top;
    AddColumn(top, "上缘各截面配筋情况", 'A', 12, 1200, readOnly, 1104);
    AddColumn(top, "下缘各截面配筋情况", 'B', 12, 1231, readOnly, 1120);
    platform::RegisterDialogTemplate(SectionBarDialog(147, "顶板上、下缘各截面配筋情况", top));

    std::vector<ControlTemplate> bottom;
    AddColumn(bottom, "上缘各截面配筋情况", 'C', 8, 1260, readOnly, 1104);
    AddColumn(bottom, "下缘各截面配筋情况", 'D', 8, 1275, readOnly, 1120);
    platform::RegisterDialogTemplate(SectionBarDialog(193, "底板上、下缘各截面配筋情况", bottom));

    std::vector<ControlTemplate> walls;
    AddColumn(walls, "外墙各截面配筋情况", 'E', 3, 1306, readOnly, 1104);
    AddColumn(walls, nullptr, 'F', 3, 1309, readOnly, 1107);
    AddColumn(walls, "左中墙各截面配筋情况", 'G', 3, 1325, readOnly, 1120);
    AddColumn(walls, nullptr, 'H', 3, 1328, readOnly, 1123);
    AddColumn(walls, "中墙各截面配筋情况", 'I', 3, 1290, readOnly, 1164);
    platform::RegisterDialogTemplate(SectionBarDialog(146, "边墙、中墙截面配筋情况", walls));

    std::vector<ControlTemplate> distribution;
    AddColumn(distribution, "顶板上缘", 'A', 12, 1200, readOnly);
    AddColumn(distribution, "顶板下缘", 'B', 12, 1231, readOnly);
    AddColumn(distribution, "底板上缘", 'C', 8, 1260, readOnly);
    AddColumn(distribution, "底板下缘", 'D', 8, 1275, readOnly);
    AddColumn(distribution, "外墙", 'E', 3, 1306, readOnly);
    AddColumn(distribution, nullptr, 'F', 3, 1309, readOnly);
    AddColumn(distribution, "左中墙", 'G', 3, 1325, readOnly);
    AddColumn(distribution, nullptr, 'H', 3, 1328, readOnly);
    AddColumn(distribution, "中墙", 'I', 3, 1290, readOnly);
    AddColumn(distribution, nullptr, 'J', 3, 1293, readOnly);
    distribution.push_back(Label(kSurplusNote));
    distribution.push_back(Button(1, "关闭", platform::CS_DEFAULT));
    platform::RegisterDialogTemplate(DialogTemplate{203, "构造筋各截面配筋", distribution});
}

// A page of the steel-area sheet: the sketch of the section positions, the
// columns of one member and the note on the units.
DialogTemplate AreaPage(int id, const char* caption, const std::vector<ControlTemplate>& columns) {
    DialogTemplate page{id, caption, {Label("检算截面位置示意图"), C(1063, ControlKind::Picture, "")}};
    page.controls.insert(page.controls.end(), columns.begin(), columns.end());
    page.controls.push_back(Label("注：截面面积单位为平方毫米/宽度方向每延米"));
    return page;
}

void InstallAreaPages() {
    std::vector<ControlTemplate> top, bottom, walls;
    AddColumn(top, "顶板上缘", 'A', 12, 1200, 0);
    AddColumn(top, "顶板下缘", 'B', 12, 1231, 0);
    platform::RegisterDialogTemplate(AreaPage(103, "顶板", top));
    AddColumn(bottom, "底板上缘", 'C', 8, 1260, 0);
    AddColumn(bottom, "底板下缘", 'D', 8, 1275, 0);
    platform::RegisterDialogTemplate(AreaPage(132, "底板", bottom));
    AddColumn(walls, "边墙外侧", 'E', 3, 1306, 0);
    AddColumn(walls, "边墙内侧", 'F', 3, 1309, 0);
    AddColumn(walls, "左(右)中墙外侧", 'G', 3, 1325, 0);
    AddColumn(walls, "左(右)中墙内侧", 'H', 3, 1328, 0);
    AddColumn(walls, "中墙外侧", 'I', 3, 1290, 0);
    AddColumn(walls, "中墙内侧", 'J', 3, 1293, 0);
    platform::RegisterDialogTemplate(AreaPage(133, "边墙、中墙", walls));
    platform::RegisterString(102, "钢筋截面面积");
}

// The pages of the rebar sketch sheet: one hidden picture per span count
// (1181 one span, 1180 two, 1184 three, 1182 four).
void InstallSketchPages() {
    struct Page {
        int id;
        const char* caption;
        int bitmaps[4];   // for 1181, 1180, 1184, 1182
    };
    static const Page kPages[] = {{121, "基本受力筋示意图", {138, 139, 140, 157}},
                                  {122, "辅助筋示意图", {145, 144, 143, 156}}};
    const int pictures[] = {1181, 1180, 1184, 1182};
    for (const Page& page : kPages) {
        DialogTemplate t{page.id, page.caption, {}};
        for (int i = 0; i < 4; ++i) {
            ControlTemplate picture = Picture(pictures[i], page.bitmaps[i]);
            picture.style = platform::CS_HIDDEN;
            t.controls.push_back(picture);
            platform::RegisterBitmap(page.bitmaps[i], 640, 420);
        }
        platform::RegisterDialogTemplate(t);
    }
    platform::RegisterString(120, "钢筋布置示意图");
}

}  // namespace

void InstallDesignDialogs() {
    InstallRebarDesignDialog();
    InstallSectionDialogs();
    InstallAreaPages();
    InstallSketchPages();
}

}  // namespace zum::resources
