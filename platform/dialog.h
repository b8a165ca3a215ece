#pragma once
// A dialog built from its template: the controls' state lives here, so a
// dialog runs the same under the headless host and in a real window, and a
// dialog object that is never shown still carries its members and methods.
//
// Derived classes follow the usual pattern: members exchanged with controls
// in DoDataExchange, handlers registered in the constructor with OnClicked,
// OnKillFocus, OnEditChange and OnSelChange, and OnInitDialog / OnOK /
// OnCancel / OnClose / OnDestroy overridden where the dialog needs it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/message_box.h"
#include "platform/timer.h"

namespace platform {

class Dialog;

struct ControlState {
    int id = IDC_STATIC;
    ControlKind kind = ControlKind::Static;
    unsigned style = 0;
    std::string text;                     // edit / static / button text; combo edit text
    int check = 0;                        // check box and radio button
    std::vector<std::string> items;       // combo and list box
    int curSel = -1;
    bool enabled = true;
    bool visible = true;
    bool readOnly = false;
    int bitmap = 0;
    int rangeLow = 0, rangeHigh = 100, pos = 0, step = 10;   // progress bar
    int templateIndex = 0;                // position in the template
};

// Data exchange between controls and members. Saving stops at the first
// value that does not parse: the platform's message is shown, the focus goes
// to that control and UpdateData returns false.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saveAndValidate) : m_dialog(dialog), m_save(saveAndValidate) {}
    bool Saving() const { return m_save; }
    bool Failed() const { return m_failed; }

    void Int(int id, int& value);
    void Real(int id, double& value);
    void Text(int id, std::string& value);
    void Check(int id, int& value);
    void Radio(int firstId, int& value);        // index of the checked button, -1 none
    void ComboIndex(int id, int& value);
    void ListString(int id, std::string& value);

private:
    void Fail(int id, const char* message);
    Dialog& m_dialog;
    bool m_save;
    bool m_failed = false;
};

// Texts of the platform's own parse-error boxes.
extern const char* const kParseIntMessage;
extern const char* const kParseRealMessage;

class Dialog : public TimerTarget {
public:
    explicit Dialog(int templateId);
    ~Dialog() override;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    int TemplateId() const { return m_templateId; }

    // Runs modally; returns the value given to EndDialog.
    int DoModal();
    // Modeless use: create once, then show and hide.
    bool Create();
    void ShowWindow(bool show);
    bool IsWindowVisible() const { return m_visible; }
    void DestroyWindow();
    bool HasWindow() const { return m_hasWindow; }
    bool IsModeless() const { return m_modeless; }

    void EndDialog(int result);
    bool IsEnded() const { return m_ended; }
    int Result() const { return m_result; }

    bool UpdateData(bool saveAndValidate = true);

    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnClose();               // the close box: OnCancel by default
    virtual void OnDestroy() {}
    // A modeless dialog was shown or hidden.
    virtual void OnShowWindow(bool) {}
    void OnTimer(int) override {}
    virtual void DoDataExchange(DataExchange&) {}

    // Window caption.
    void SetWindowText(const std::string& caption);
    const std::string& WindowText() const { return m_caption; }

    // Controls. Calls on an id the template lacks do nothing.
    bool HasControl(int id) const;
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const std::string& text);
    void EnableItem(int id, bool enable = true);
    bool IsItemEnabled(int id) const;
    void ShowItem(int id, bool show = true);
    bool IsItemVisible(int id) const;
    void SetFocusTo(int id);
    int FocusedItem() const { return m_focus; }
    int GetCheck(int id) const;
    void SetCheck(int id, int check);
    void SetBitmap(int id, int bitmapId);

    // Combo boxes and list boxes.
    void ResetContent(int id);
    int AddString(int id, const std::string& text);
    int GetCount(int id) const;
    int GetCurSel(int id) const;
    void SetCurSel(int id, int index);
    std::string GetLBText(int id, int index) const;

    // Progress bars.
    void SetRange(int id, int low, int high);
    void SetPos(int id, int pos);
    void SetStep(int id, int step);
    void StepIt(int id);

    void SetTimer(int timerId, int milliseconds);
    void KillTimer(int timerId);

    // Host side: the controls and the notifications a user causes.
    std::vector<ControlState>& Controls() { return m_controls; }
    const std::vector<ControlState>& Controls() const { return m_controls; }
    ControlState* Control(int id);
    const ControlState* Control(int id) const;
    // A click on a button, check box or radio button (auto check included).
    void UserClick(int id);
    // Text typed into an edit or an editable combo (fires edit change).
    void UserSetText(int id, const std::string& text);
    // A new selection in a combo or list box (fires selection change).
    void UserSelect(int id, int index);
    // The focus moves to another control (fires kill focus of the old one).
    void UserFocus(int id);
    // The Enter key: the default button's command (IDOK when no button is
    // the default), the focus staying where it is, so no kill focus runs.
    void UserEnter();
    // OK or Cancel pressed, or the close box.
    void UserOK();
    void UserCancel();
    void UserClose();
    // True while a message box raised by this dialog's handlers is shown;
    // the host uses it not to fire another kill focus meanwhile.
    bool InHandler() const { return m_handlerDepth > 0; }
    int MessageBoxesShown() const { return m_messageBoxes; }
    void CountMessageBox() { ++m_messageBoxes; }

    // Parent when run from inside another dialog's handler.
    Dialog* Parent() const { return m_parent; }
    void SetParent(Dialog* parent) { m_parent = parent; }

    // Opaque per-host data (the host's window for this dialog).
    void* hostData = nullptr;

protected:
    using Handler = std::function<void()>;
    void OnClicked(int id, Handler handler) { m_clicked[id] = std::move(handler); }
    void OnKillFocus(int id, Handler handler) { m_killFocus[id] = std::move(handler); }
    void OnEditChange(int id, Handler handler) { m_editChange[id] = std::move(handler); }
    void OnSelChange(int id, Handler handler) { m_selChange[id] = std::move(handler); }

    void CreateControls();

private:
    friend class PropertySheet;
    void Changed(int id);
    void Fire(const std::map<int, Handler>& map, int id);
    void DestroyControls();

    int m_templateId;
    std::string m_caption;
    std::vector<ControlState> m_controls;
    std::map<int, Handler> m_clicked, m_killFocus, m_editChange, m_selChange;
    std::map<int, int> m_timers;
    int m_focus = IDC_STATIC;
    bool m_hasWindow = false;
    bool m_visible = false;
    bool m_ended = false;
    bool m_modeless = false;
    int m_result = 0;
    int m_handlerDepth = 0;
    int m_messageBoxes = 0;
    Dialog* m_parent = nullptr;
};

// The dialog whose handler is running, if any (message boxes count on it).
Dialog* ActiveDialog();

}  // namespace platform
