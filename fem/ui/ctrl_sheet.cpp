/*
 * Lets the engineer set each control section in use to its default position or to one of the two
 * beside it. EditControlSections copies the model's positions into the pages before the sheet
 * opens, because the pages build their combos from those arrays while they initialise. On OK the
 * pages put the chosen positions into m_current, and from there they go to the model, then to the
 * file and into a new mesh. The model counts positions from 0 and the pages from 1, so one is
 * added on the way in and taken off on the way out.
 */
#include "fem/ui/ctrl_sheet.h"

#include <string>

#include "core/data_file_lines.h"
#include "core/number_file.h"
#include "core/project_globals.h"
#include "fem/fem_model.h"
#include "platform/dialog_template.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"

const char* const kControlSectionsNotEditable = "\n控制截面位置无法修改；确认一次数据对话框可恢复默认位置。";

namespace {
constexpr int kPicture = 1063;
constexpr int kHelpButton = 9;
constexpr int kApplyNowButton = 12321;
}  // namespace

CCtrlPage::CCtrlPage(int templateId, int firstCombo, int slots, std::array<int, 4> usedBySpans)
    : PropertyPage(templateId), m_firstCombo(firstCombo), m_slots(slots), m_usedBySpans(usedBySpans) {}

int CCtrlPage::UsedCount() const {
    // Two spans on the first page give 7 of its 12 slots. A span count outside 1 to 4 gives 0,
    // which disables every combo and makes OnApply store nothing.
    return g_spanCount >= 1 && g_spanCount <= 4 ? m_usedBySpans[g_spanCount - 1] : 0;
}

void CCtrlPage::DoDataExchange(platform::DataExchange& dx) {
    for (int i = 0; i < m_slots; ++i) dx.ComboIndex(m_firstCombo + i, m_selected[i]);
}

void CCtrlPage::FillCombos() {
    const int used = UsedCount();
    for (int i = 0; i < m_slots; ++i) {
        const int id = m_firstCombo + i;
        if (i >= used) {
            EnableItem(id, false);
            continue;
        }
        // A position stored by hand that is none of the three offered shows
        // no selection and is kept on OK.
        ResetContent(id);
        // Stays -1, no selection, unless one of the three entries below equals the current
        // position.
        m_selected[i] = -1;
        for (int offset = -1; offset <= 1; ++offset) {
            // A default of 5 offers 4, 5 and 6; with a current position of 6 the last of them is
            // selected.
            const int index = AddString(id, platform::StrFormat("%d", m_default[i] + offset));
            if (m_default[i] + offset == m_current[i]) m_selected[i] = index;
        }
    }
    // Carries m_selected into the combos through DoDataExchange, so it has to follow the loop that
    // sets it.
    UpdateData(false);
}

bool CCtrlPage::OnApply() {
    const int used = UsedCount();
    // Slots beyond the used ones keep the m_current they were loaded with.
    for (int i = 0; i < used && i < m_slots; ++i) {
        const int id = m_firstCombo + i;
        const int sel = GetCurSel(id);
        // The entries are the positions written above with "%d".
        const ReadField entry(m_current[i], read_ranges::kAnyValue);
        double position = 0;
        // The position is taken from the entry's text, not worked out from its index. Without a
        // selection m_current stays as it was.
        if (sel >= 0 && entry.Accepts(GetLBText(id, sel), position)) entry.Store(position);
    }
    return true;
}

void CCtrlPage::ShowSheetBitmap() {
    // Draws nothing when the page sits in another kind of sheet. The sheet must have chosen
    // m_bitmap before this runs.
    if (const auto* sheet = dynamic_cast<const CCtrlSheet*>(Sheet())) SetBitmap(kPicture, sheet->m_bitmap);
}

CCtrlPage1::CCtrlPage1() : CCtrlPage(200, 1200, 12, {4, 7, 9, 12}) {}

CCtrlPage2::CCtrlPage2() : CCtrlPage(201, 1260, 8, {3, 5, 6, 8}) {}

bool CCtrlPage2::OnInitDialog() {
    CCtrlPage::OnInitDialog();
    ShowSheetBitmap();
    FillCombos();
    return true;
}

CCtrlPage3::CCtrlPage3() : CCtrlPage(202, 1306, 3, {3, 3, 3, 3}) {}

bool CCtrlPage3::OnInitDialog() {
    CCtrlPage::OnInitDialog();
    ShowSheetBitmap();
    FillCombos();
    return true;
}

CCtrlSheet::CCtrlSheet() : PropertySheet(platform::LoadString(113)) {
    AddPage(&m_page1);
    AddPage(&m_page2);
    AddPage(&m_page3);
}

bool CCtrlSheet::OnInitDialog() {
    PropertySheet::OnInitDialog();
    HideButton(kHelpButton);
    HideButton(kApplyNowButton);
    struct Choice {
        const char* title;
        int bitmap;
    };
    static const Choice kChoices[] = {{"单跨钢筋截面位置", 136},
                                      {"双跨钢筋截面位置", 135},
                                      {"三跨钢筋截面位置", 137},
                                      {"四跨钢筋截面位置", 153}};
    // For any other span count the title from the constructor stays and m_bitmap remains 0.
    if (g_spanCount >= 1 && g_spanCount <= 4) {
        SetTitle(kChoices[g_spanCount - 1].title);
        m_bitmap = kChoices[g_spanCount - 1].bitmap;
    }
    // The first page does not fill itself, so it gets its sketch and combos here, once the bitmap
    // is known.
    m_page1.SetBitmap(kPicture, m_bitmap);
    m_page1.FillCombos();
    return true;
}

void EditControlSections(CFemModel& model) {
    CCtrlSheet sheet;
    // The sizes equal the slot counts of the three pages.
    int top[12] = {}, bottom[8] = {}, wall[3] = {};
    const bool current = model.ReadControlSections();
    // The defaults are read only after the current positions were, so current also tells which of
    // the two files to name in the message.
    if (!current || !model.ReadDefaultControlSections(top, bottom, wall)) {
        const std::string path = platform::NativePath(EnterProjectFolder() + (current ? "dgdft" : "dgctrl"));
        platform::AfxMessageBox(platform::StrFormat(kControlSectionFileUnreadable, path.c_str()) +
                                kControlSectionsNotEditable);
        return;
    }

    const int topCount = static_cast<int>(model.topControlSections.size());
    const int bottomCount = static_cast<int>(model.bottomControlSections.size());
    for (int i = 0; i < 12; ++i) {
        // A stored 4 is shown as 5. Slots the model has no section for get 0.
        sheet.m_page1.m_current[i] = i < topCount ? model.topControlSections[i] + 1 : 0;
        sheet.m_page1.m_default[i] = top[i];
    }
    for (int i = 0; i < bottomCount && i < 8; ++i) {
        sheet.m_page2.m_current[i] = model.bottomControlSections[i] + 1;
        sheet.m_page2.m_default[i] = bottom[i];
    }
    for (int i = 0; i < 3; ++i) {
        sheet.m_page3.m_current[i] = model.wallControlSections[i] + 1;
        sheet.m_page3.m_default[i] = wall[i];
    }

    if (sheet.DoModal() != platform::IDOK) return;

    // A position that was not changed returns to its old value, as the 1 added above is taken off
    // again.
    for (int i = 0; i < topCount && i < 12; ++i) model.topControlSections[i] = sheet.m_page1.m_current[i] - 1;
    for (int i = 0; i < bottomCount && i < 8; ++i) model.bottomControlSections[i] = sheet.m_page2.m_current[i] - 1;
    for (int i = 0; i < 3; ++i) model.wallControlSections[i] = sheet.m_page3.m_current[i] - 1;
    if (!model.WriteControlSections()) {
        platform::AfxMessageBox(WriteFailedMessage(platform::NativePath(EnterProjectFolder() + "dgctrl")));
        return;
    }
    model.GenerateMesh(false);
}
