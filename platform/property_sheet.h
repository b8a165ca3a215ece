#pragma once
// Property sheets: a tabbed dialog of pages. A page is created and
// initialised the first time it is shown; OK applies every page that was
// shown, after the active page has accepted its data.
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace platform {

class PropertySheet;

class PropertyPage : public Dialog {
public:
    explicit PropertyPage(int templateId) : Dialog(templateId) {}
    virtual bool OnSetActive() { return true; }
    virtual bool OnKillActive() { return UpdateData(true); }
    // OK of the sheet: by default a page's OnOK, which does nothing.
    virtual bool OnApply() {
        OnOK();
        return true;
    }
    void OnOK() override {}
    void OnCancel() override {}
    PropertySheet* Sheet() const { return m_sheet; }
    bool Visited() const { return HasWindow(); }

private:
    friend class PropertySheet;
    PropertySheet* m_sheet = nullptr;
};

class PropertySheet {
public:
    explicit PropertySheet(const std::string& title) : m_title(title) {}
    virtual ~PropertySheet() = default;

    void AddPage(PropertyPage* page);
    int DoModal();
    // Runs once the first page has been created and initialised.
    virtual bool OnInitDialog() { return true; }
    void SetTitle(const std::string& title) { m_title = title; }
    const std::string& Title() const { return m_title; }
    // Hides a standard button: IDOK 1, IDCANCEL 2, help 9, apply 12321.
    void HideButton(int id) { m_hiddenButtons.push_back(id); }
    bool IsButtonHidden(int id) const;

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    PropertyPage* Page(int index) const { return m_pages[index]; }
    int ActiveIndex() const { return m_active; }
    // Leaves the active page (which may refuse) and shows another.
    bool SetActivePage(int index);

    // The user presses OK, Cancel or the close box.
    void UserOK();
    void UserCancel();
    void EndDialog(int result);
    bool IsEnded() const { return m_ended; }
    int Result() const { return m_result; }

    void* hostData = nullptr;

private:
    bool ActivatePage(int index);
    std::string m_title;
    std::vector<PropertyPage*> m_pages;
    std::vector<int> m_hiddenButtons;
    int m_active = -1;
    bool m_ended = false;
    int m_result = 0;
};

}  // namespace platform
