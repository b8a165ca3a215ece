/*
 * Runs a tabbed dialog whose pages get their controls when first shown. DoModal shows page 0,
 * hands over to the host's loop, then tears down the pages that have a window and returns the
 * result. UserOK and UserCancel finish through EndDialog, which just records the result. Pages are
 * held as plain pointers and not deleted here, so they must outlive DoModal.
 */
#include "platform/property_sheet.h"

#include <algorithm>

#include "platform/ui_host.h"

namespace platform {

void PropertySheet::AddPage(PropertyPage* page) {
    page->m_sheet = this;
    m_pages.push_back(page);
}

bool PropertySheet::IsButtonHidden(int id) const {
    return std::find(m_hiddenButtons.begin(), m_hiddenButtons.end(), id) != m_hiddenButtons.end();
}

bool PropertySheet::ActivatePage(int index) {
    if (index < 0 || index >= PageCount()) return false;
    PropertyPage* page = m_pages[index];
    if (!page->HasWindow()) {
        page->CreateControls();
        page->m_hasWindow = true;
        page->m_visible = true;
        Host().BeginDialog(*page);
        page->OnInitDialog();
    }
    m_active = index;
    page->OnSetActive();
    return true;
}

bool PropertySheet::SetActivePage(int index) {
    if (index == m_active) return true;
    // A refusal leaves the current page active and the new one uncreated.
    if (m_active >= 0 && !m_pages[m_active]->OnKillActive()) return false;
    return ActivatePage(index);
}

int PropertySheet::DoModal() {
    m_ended = false;
    m_result = 0;
    m_active = -1;
    if (!m_pages.empty()) ActivatePage(0);
    OnInitDialog();
    // EndDialog called from OnInitDialog skips the loop but not the teardown.
    if (!m_ended) Host().RunSheetLoop(*this);
    for (PropertyPage* page : m_pages) {
        if (!page->HasWindow()) continue;
        page->OnDestroy();
        Host().EndDialogWindow(*page);
        page->DestroyControls();
    }
    return m_result;
}

void PropertySheet::UserOK() {
    if (m_active >= 0 && !m_pages[m_active]->OnKillActive()) return;
    for (PropertyPage* page : m_pages)
        if (page->HasWindow() && !page->OnApply()) return;
    EndDialog(IDOK);
}

void PropertySheet::UserCancel() {
    for (PropertyPage* page : m_pages)
        if (page->HasWindow()) page->OnCancel();
    EndDialog(IDCANCEL);
}

void PropertySheet::EndDialog(int result) {
    m_result = result;
    m_ended = true;
}

}  // namespace platform
