/*
 * Shows the sketch for the current span count on both pages of a property sheet and hides the
 * sheet's buttons.
 */
#include "design/ui/sketchfram_sheet.h"

#include "core/project_globals.h"
#include "platform/dialog_template.h"

bool CSketchframPage::OnInitDialog() {
    PropertyPage::OnInitDialog();
    // The picture of each span count; both two-span kinds share one.
    const int kPictures[] = {1181, 1180, 1184, 1182};
    // Span count 2 takes entry 1, picture 1180; a count outside 1 to 4 shows none.
    if (g_spanCount >= 1 && g_spanCount <= 4) ShowItem(kPictures[g_spanCount - 1], true);
    return true;
}

CSketchframSheet::CSketchframSheet() : PropertySheet(platform::LoadString(120)) {
    AddPage(&m_page1);
    AddPage(&m_page2);
}

bool CSketchframSheet::OnInitDialog() {
    PropertySheet::OnInitDialog();
    for (int button : {9, 12321, int{platform::IDCANCEL}, int{platform::IDOK}}) HideButton(button);
    return true;
}
