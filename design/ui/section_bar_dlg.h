#pragma once
// The section dialogs of the auxiliary bars: 147 top slab, 193 bottom slab,
// 146 walls. Each shows the surplus (provided less required main-bar area,
// negative in deficit) of every control section of its member group, with
// the marks that can help beside a section in deficit, and ends with the
// engineer's choice in m_result: 0 return, 1 add m_addCount bars of the mark
// selected in list 1133, 2 delete m_deleteCount bars of the row selected in
// list 1134. The rebar design dialog applies the choice and shows a fresh
// dialog until the engineer returns.
#include <array>
#include <string>
#include <vector>

#include "design/sections.h"
#include "platform/dialog.h"

class CSectionBarDlg : public platform::Dialog {
public:
    // Filled by the caller before the dialog is shown.
    std::string m_available;     // marks that can be added, each followed by a tab
    std::string m_chosenOnce;    // marks with one bar
    std::string m_chosenTwice;   // marks with two bars
    std::array<int, zum::design::kSectionCount> m_surplus{};   // by section index; 0 for sections not used
    std::string m_info;          // the one-bar areas, static 1102
    int m_sectionFlag1 = 0, m_sectionFlag2 = 0;   // geometric hints (top and bottom dialogs)

    int m_addCount = 1;      // edit 1060
    int m_deleteCount = 1;   // edit 1061
    // The row chosen when the dialog ended with 1 or 2.
    std::string m_selectedAvailable;
    std::string m_selectedChosen;
    int m_result = 0;

    // The label beside each section, set by OnInitDialog for sections in deficit.
    std::array<std::string, zum::design::kSectionCount> m_label;

    // Button 3 "选定 ->" and button 4 "<- 删除".
    void OnSelect();
    void OnDelete();

protected:
    // A column of sections: its letter and the first surplus edit and label static.
    struct Column {
        char letter;
        int firstEdit;
        int firstLabel;
    };
    CSectionBarDlg(int templateId, zum::design::MemberGroup group, std::vector<Column> columns);

    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;
    // Button 1 "返回".
    void OnOK() override;

private:
    zum::design::MemberGroup m_group;
    std::vector<Column> m_columns;
    int m_spanCount;
};

// Dialog 147 "顶板上、下缘各截面配筋情况": A1-A12 and B1-B12.
class CTopSlabBarDlg : public CSectionBarDlg {
public:
    CTopSlabBarDlg();
};

// Dialog 193 "底板上、下缘各截面配筋情况": C1-C8 and D1-D8.
class CBottomSlabBarDlg : public CSectionBarDlg {
public:
    CBottomSlabBarDlg();
};

// Dialog 146 "边墙、中墙截面配筋情况": E, F, G, H and I, three sections each.
class CWallRebarDlg : public CSectionBarDlg {
public:
    CWallRebarDlg();
};

namespace zum::design {
extern const char* const kOnlyOneOrTwoBars;
extern const char* const kAtMostTwoBars;
extern const char* const kDeleteAtMostChosen;
extern const char* const kDeleteNotNegative;
}  // namespace zum::design
