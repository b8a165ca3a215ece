/*
 * Runs the choice of one auxiliary-bar change for a member group, with one base class serving
 * three dialogs that differ only in template, group and section columns. The caller fills the
 * public members first; OnInitDialog turns them into labels, list rows and enabled buttons.
 * OnSelect and OnDelete read the edits back, check the count and record the choice. Every ending
 * written here passes IDOK, so the caller has to tell them apart by m_result. The lists of chosen
 * marks are not changed here.
 */
#include "design/ui/section_bar_dlg.h"

#include <algorithm>

#include "core/bar_mark.h"
#include "core/project_globals.h"
#include "design/section_labels.h"
#include "platform/message_box.h"

using zum::design::MemberGroup;

namespace zum::design {
const char* const kOnlyOneOrTwoBars = "only 1, 2 are allowed";
const char* const kAtMostTwoBars = "每个辅助钢筋号最多2根，已选1根的只能再加1根！";
const char* const kDeleteAtMostChosen = "应小于选定的根数";
const char* const kDeleteNotNegative = "删除的根数不能小于零！";
}  // namespace zum::design

using zum::design::kOnlyOneOrTwoBars;
using zum::design::kAtMostTwoBars;
using zum::design::kDeleteAtMostChosen;
using zum::design::kDeleteNotNegative;

namespace {
constexpr int kAvailableList = 1133;
constexpr int kChosenList = 1134;
constexpr int kAddCount = 1060;
constexpr int kDeleteCount = 1061;
constexpr int kInfo = 1102;
constexpr int kSelectButton = 3;
constexpr int kDeleteButton = 4;

// The marks of a text of marks each followed by a tab.
std::vector<std::string> SplitMarks(const std::string& text) {
    std::vector<std::string> marks;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\t', at);
        if (end == std::string::npos) end = text.size();
        // Two tabs in a row give no empty mark, and a last mark without its tab is still taken.
        if (end > at) marks.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return marks;
}
}  // namespace

CSectionBarDlg::CSectionBarDlg(int templateId, MemberGroup group, std::vector<Column> columns)
    : Dialog(templateId), m_group(group), m_columns(std::move(columns)), m_spanCount(g_spanCount) {
    OnClicked(kSelectButton, [this] { OnSelect(); });
    OnClicked(kDeleteButton, [this] { OnDelete(); });
}

void CSectionBarDlg::DoDataExchange(platform::DataExchange& dx) {
    for (const Column& column : m_columns)
        for (int n = 1; n <= zum::design::ColumnSize(column.letter); ++n) {
            // Both arrays go by section index, while control ids run on from the column's first:
            // A3 is edit 1200 + 2 = 1202 and label 1104 + 2 = 1106.
            const int i = zum::design::SectionIndex(column.letter, n);
            dx.Int(column.firstEdit + n - 1, m_surplus[i]);
            dx.Text(column.firstLabel + n - 1, m_label[i]);
        }
    dx.Text(kInfo, m_info);
    dx.Int(kAddCount, m_addCount);
    dx.Int(kDeleteCount, m_deleteCount);
}

bool CSectionBarDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    bool deficit = false;
    for (const Column& column : m_columns) {
        const int used = zum::design::SectionsUsed(column.letter, m_spanCount);
        for (int n = 1; n <= zum::design::ColumnSize(column.letter); ++n) {
            const int i = zum::design::SectionIndex(column.letter, n);
            if (zum::design::SectionDisabled(m_group, m_spanCount, i)) {
                EnableItem(column.firstEdit + n - 1, false);
                EnableItem(column.firstLabel + n - 1, false);
            }
            // A surplus of exactly 0 counts as enough; a single used section below 0 opens the
            // list of marks.
            if (n <= used && m_surplus[i] < 0) {
                m_label[i] = zum::design::SectionLabel(m_group, m_spanCount, i, m_sectionFlag1, m_sectionFlag2);
                deficit = true;
            }
        }
    }
    // Marks are offered only where a section lacks area; deleting is always open.
    if (deficit)
        for (const std::string& mark : SplitMarks(m_available)) AddString(kAvailableList, mark);
    for (const std::string& mark : SplitMarks(m_chosenOnce)) AddString(kChosenList, mark + "  1");
    for (const std::string& mark : SplitMarks(m_chosenTwice)) AddString(kChosenList, mark + "  2");
    EnableItem(kSelectButton, deficit);
    // One and two spans always add a single bar.
    EnableItem(kAddCount, m_spanCount >= 3);
    // Counts the rows just added, so it has to follow both loops above.
    EnableItem(kDeleteButton, GetCount(kChosenList) > 0);
    // Comes last so that the labels set in the loop reach their statics.
    UpdateData(false);
    return true;
}

void CSectionBarDlg::OnSelect() {
    if (!UpdateData(true)) return;
    const int sel = GetCurSel(kAvailableList);
    if (sel < 0) return;
    if (m_addCount < 0 || m_addCount > 2) {
        SetFocusTo(kAddCount);
        platform::AfxMessageBox(kOnlyOneOrTwoBars, platform::MB_OK);
        return;
    }
    // A mark takes two bars at most: one that has one gets one more.
    const std::string mark = GetLBText(kAvailableList, sel);
    const std::vector<std::string> once = SplitMarks(m_chosenOnce);
    if (m_addCount > 1 && std::find(once.begin(), once.end(), mark) != once.end()) {
        SetFocusTo(kAddCount);
        platform::AfxMessageBox(kAtMostTwoBars, platform::MB_OK);
        return;
    }
    m_selectedAvailable = mark;
    m_result = 1;
    EndDialog(platform::IDOK);
}

void CSectionBarDlg::OnDelete() {
    if (!UpdateData(true)) return;
    const int sel = GetCurSel(kChosenList);
    if (sel < 0) return;
    const std::string row = GetLBText(kChosenList, sel);
    // The row is the mark, blanks and its count: "G30  2"; a row without a
    // count allows no deletion.
    const size_t countAt = row.find_first_not_of(' ', row.find(' '));
    // Stays 0 when the row has no count. In "G30  2" the first blank is at position 3 and the
    // count at 5, so "2" is read.
    int chosen = 0;
    if (countAt != std::string::npos) WholeNumber(row.substr(countAt), read_ranges::kAuxBarCount, chosen);
    // Deleting 2 from a row with 1 stops here; a negative count passes this test and needs the
    // next one.
    if (chosen < m_deleteCount) {
        SetFocusTo(kDeleteCount);
        platform::AfxMessageBox(kDeleteAtMostChosen, platform::MB_OK);
        return;
    }
    // A negative count would add bars past the add count's limit.
    if (m_deleteCount < 0) {
        SetFocusTo(kDeleteCount);
        platform::AfxMessageBox(kDeleteNotNegative, platform::MB_OK);
        return;
    }
    // Keeps the whole row with its count, unlike m_selectedAvailable, which holds the mark alone.
    m_selectedChosen = row;
    m_result = 2;
    EndDialog(platform::IDOK);
}

// Leaves without UpdateData, so a bad count in an edit cannot keep the engineer from returning.
void CSectionBarDlg::OnOK() {
    m_result = 0;
    EndDialog(platform::IDOK);
}

CTopSlabBarDlg::CTopSlabBarDlg() : CSectionBarDlg(147, MemberGroup::TopSlab, {{'A', 1200, 1104}, {'B', 1231, 1120}}) {}

// The label ids repeat those of the top slab, which works because they belong to another template.
CBottomSlabBarDlg::CBottomSlabBarDlg()
    : CSectionBarDlg(193, MemberGroup::BottomSlab, {{'C', 1260, 1104}, {'D', 1275, 1120}}) {}

CWallRebarDlg::CWallRebarDlg()
    : CSectionBarDlg(146, MemberGroup::Walls,
                     {{'E', 1306, 1104}, {'F', 1309, 1107}, {'G', 1325, 1120}, {'H', 1328, 1123}, {'I', 1290, 1164}}) {}
