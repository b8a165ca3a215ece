/*
 * Runs dialogs whose controls live as plain state built from a template, with the host told of
 * changes to show. A modal run creates the controls, announces the dialog to the host, calls
 * OnInitDialog, enters the host's loop, then calls OnDestroy before the controls are cleared. User
 * actions come in through the User methods, which update the state first and then fire the
 * registered handler. UpdateData moves values between controls and members through a DataExchange.
 * While handlers run, their dialog sits on a shared stack, whose top is the active dialog.
 */
#include "platform/dialog.h"

#include <cerrno>
#include <cfloat>
#include <cstdlib>

#include "platform/format.h"
#include "platform/ui_host.h"

namespace platform {

const char* const kParseIntMessage = "请输入一个整数。";
const char* const kParseRealMessage = "请输入一个数字。";

namespace {

// A stack rather than a single pointer, because a handler may open another dialog; when that one's
// handler returns, the outer dialog is active again.
std::vector<Dialog*>& HandlerStack() {
    static std::vector<Dialog*> stack;
    return stack;
}

bool IsBlank(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    return *p == '\0';
}

// Integer as the platform reads it: optional blanks, sign and digits, blanks.
bool ParseInt(const std::string& text, int& value) {
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '\0') return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    const long v = std::strtol(p, &end, 10);
    // Where long has 64 bits, 2147483648 parses without ERANGE, and only the comparison with
    // INT32_MAX refuses it. Trailing blanks pass, so "12 " gives 12 and "12x" fails.
    if (end == p || !IsBlank(end) || errno == ERANGE || v > INT32_MAX || v < INT32_MIN) return false;
    value = static_cast<int>(v);
    return true;
}

bool ParseReal(const std::string& text, double& value) {
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '\0') return false;
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p || !IsBlank(end)) return false;
    value = v;
    return true;
}

bool IsEditKind(ControlKind kind) { return kind == ControlKind::Edit || kind == ControlKind::DropDown; }

}  // namespace

Dialog* ActiveDialog() { return HandlerStack().empty() ? nullptr : HandlerStack().back(); }

// ---- data exchange ----

void DataExchange::Fail(int id, const char* message) {
    // Once this is set, the remaining exchange calls return at once, so a save shows one message
    // at most. Members exchanged before the failure have already taken their new values; the later
    // ones keep their old ones.
    m_failed = true;
    AfxMessageBox(message, MB_OK);
    m_dialog.SetFocusTo(id);
}

void DataExchange::Int(int id, int& value) {
    if (m_failed) return;
    if (!m_save) {
        m_dialog.SetDlgItemText(id, StrFormat("%d", value));
        return;
    }
    int v = 0;
    // A text that does not parse leaves the member as it was.
    if (!ParseInt(m_dialog.GetDlgItemText(id), v)) return Fail(id, kParseIntMessage);
    value = v;
}

void DataExchange::Real(int id, double& value) {
    if (m_failed) return;
    if (!m_save) {
        // DBL_DIG is 15 significant digits for the usual double, so 0.1 appears as 0.1 and not as
        // 0.10000000000000001. A value needing more digits comes back slightly rounded after a
        // save.
        m_dialog.SetDlgItemText(id, StrFormat("%.*g", DBL_DIG, value));
        return;
    }
    double v = 0;
    if (!ParseReal(m_dialog.GetDlgItemText(id), v)) return Fail(id, kParseRealMessage);
    value = v;
}

void DataExchange::Text(int id, std::string& value) {
    if (m_failed) return;
    if (m_save)
        value = m_dialog.GetDlgItemText(id);
    else
        m_dialog.SetDlgItemText(id, value);
}

void DataExchange::Check(int id, int& value) {
    if (m_failed) return;
    if (m_save)
        value = m_dialog.GetCheck(id);
    else
        m_dialog.SetCheck(id, value);
}

void DataExchange::Radio(int firstId, int& value) {
    if (m_failed) return;
    auto& controls = m_dialog.Controls();
    const ControlState* first = m_dialog.Control(firstId);
    if (!first) return;
    // Stays -1 when no button of the group is checked. When loading, -1 matches no index and so
    // clears the whole group.
    if (m_save) value = -1;
    int index = 0;
    // The group is the run of radio buttons from firstId in template order. It ends at another
    // kind of control or at the next button with CS_GROUP; the first button usually carries that
    // style itself, so it is exempt from the test. With the third button of the run checked, value
    // becomes 2.
    for (size_t i = first->templateIndex; i < controls.size(); ++i) {
        ControlState& c = controls[i];
        if (c.kind != ControlKind::RadioButton) break;
        if (i != static_cast<size_t>(first->templateIndex) && (c.style & CS_GROUP)) break;
        if (m_save) {
            if (c.check) value = index;
        } else {
            m_dialog.SetCheck(c.id, index == value ? 1 : 0);
        }
        ++index;
    }
}

void DataExchange::ComboIndex(int id, int& value) {
    if (m_failed) return;
    if (m_save)
        value = m_dialog.GetCurSel(id);
    else
        m_dialog.SetCurSel(id, value);
}

void DataExchange::ListString(int id, std::string& value) {
    if (m_failed) return;
    if (m_save) {
        const int sel = m_dialog.GetCurSel(id);
        value = sel < 0 ? std::string() : m_dialog.GetLBText(id, sel);
        return;
    }
    // Select the first entry that begins with the value, as the platform does.
    for (int i = 0; i < m_dialog.GetCount(id); ++i) {
        // Only the beginning has to match: "A1" selects "A10" if that comes earlier in the list.
        // An empty value matches the first entry, and without a match the selection stays as it
        // was.
        if (m_dialog.GetLBText(id, i).compare(0, value.size(), value) == 0) {
            m_dialog.SetCurSel(id, i);
            return;
        }
    }
}

// ---- dialog ----

Dialog::Dialog(int templateId) : m_templateId(templateId) {
    // Sets the caption early, so WindowText works before the controls exist.
    if (const DialogTemplate* t = FindDialogTemplate(templateId)) m_caption = t->caption;
}

Dialog::~Dialog() {
    // Calls the host directly, because the member KillTimer would erase from m_timers while this
    // loop walks it. The host is tested since a dialog object may exist without one.
    for (const auto& [id, ms] : m_timers)
        if (HasHost()) Host().KillTimer(*this, id);
}

void Dialog::CreateControls() {
    m_controls.clear();
    m_focus = IDC_STATIC;
    const DialogTemplate* t = FindDialogTemplate(m_templateId);
    if (!t) return;
    m_caption = t->caption;
    int index = 0;
    for (const ControlTemplate& ct : t->controls) {
        ControlState c;
        c.id = ct.id;
        c.kind = ct.kind;
        c.style = ct.style;
        // Lists keep no text of their own; GetDlgItemText gives their selected entry instead.
        c.text = ct.kind == ControlKind::DropList || ct.kind == ControlKind::ListBox ? std::string() : ct.text;
        c.items = ct.items;
        c.enabled = !(ct.style & CS_DISABLED);
        c.visible = !(ct.style & CS_HIDDEN);
        c.readOnly = (ct.style & CS_READONLY) != 0;
        c.bitmap = ct.bitmap;
        // Equals the control's position in m_controls, which the radio group code relies on to
        // index that vector. Keep the controls in template order.
        c.templateIndex = index++;
        m_controls.push_back(c);
    }
}

void Dialog::DestroyControls() {
    m_controls.clear();
    m_hasWindow = false;
    m_visible = false;
}

int Dialog::DoModal() {
    CreateControls();
    // Cleared before OnInitDialog, which may end the dialog itself, and so that the same object
    // can run again.
    m_ended = false;
    m_result = 0;
    m_hasWindow = true;
    m_visible = true;
    // Must come before this dialog is pushed, or it would become its own parent. A parent given by
    // SetParent is kept.
    if (!m_parent) m_parent = ActiveDialog();
    Host().BeginDialog(*this);
    HandlerStack().push_back(this);
    ++m_handlerDepth;
    const bool defaultFocus = OnInitDialog();
    --m_handlerDepth;
    HandlerStack().pop_back();
    // The first visible, enabled control that can take input gets the focus, unless OnInitDialog
    // returned false or has already set one.
    if (defaultFocus && m_focus == IDC_STATIC) {
        for (const auto& c : m_controls) {
            if (c.visible && c.enabled && c.kind != ControlKind::Static && c.kind != ControlKind::GroupBox &&
                c.kind != ControlKind::Picture && c.kind != ControlKind::ProgressBar) {
                m_focus = c.id;
                break;
            }
        }
    }
    // Skipped when OnInitDialog has already called EndDialog.
    if (!m_ended) Host().RunModalLoop(*this);
    HandlerStack().push_back(this);
    // Runs while the controls still exist, so an override can read them; DestroyControls has to
    // stay after it.
    OnDestroy();
    HandlerStack().pop_back();
    Host().EndDialogWindow(*this);
    DestroyControls();
    return m_result;
}

bool Dialog::Create() {
    if (m_hasWindow) return true;
    CreateControls();
    // A template without controls is still valid; creation fails only when the template itself is
    // not found.
    if (m_controls.empty() && !FindDialogTemplate(m_templateId)) return false;
    m_modeless = true;
    m_hasWindow = true;
    m_visible = false;
    Host().BeginDialog(*this);
    HandlerStack().push_back(this);
    OnInitDialog();
    HandlerStack().pop_back();
    return true;
}

void Dialog::ShowWindow(bool show) {
    if (!m_hasWindow) return;
    m_visible = show;
    OnShowWindow(show);
    Host().ShowModeless(*this, show);
}

void Dialog::DestroyWindow() {
    if (!m_hasWindow) return;
    OnDestroy();
    Host().EndDialogWindow(*this);
    DestroyControls();
}

void Dialog::EndDialog(int result) {
    // For a modal dialog this only records the result and the end. DoModal does the teardown after
    // the host's loop returns, so the handler calling this can still use the controls.
    m_result = result;
    if (m_modeless) {
        ShowWindow(false);   // ending a modeless dialog only hides it
        return;
    }
    m_ended = true;
}

bool Dialog::UpdateData(bool saveAndValidate) {
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    // A value that does not parse keeps the dialog open, with the focus on the control at fault.
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

void Dialog::OnClose() {
    // The close box sends the cancel command.
    if (m_clicked.count(IDCANCEL))
        Fire(m_clicked, IDCANCEL);
    else
        OnCancel();
}

void Dialog::SetWindowText(const std::string& caption) {
    m_caption = caption;
    Changed(0);
}

// Gives the first control when ids repeat, or null. The pointer goes into m_controls and must not
// be kept after the controls are rebuilt or cleared.
ControlState* Dialog::Control(int id) {
    for (auto& c : m_controls)
        if (c.id == id) return &c;
    return nullptr;
}

const ControlState* Dialog::Control(int id) const {
    for (const auto& c : m_controls)
        if (c.id == id) return &c;
    return nullptr;
}

bool Dialog::HasControl(int id) const { return Control(id) != nullptr; }

std::string Dialog::GetDlgItemText(int id) const {
    const ControlState* c = Control(id);
    if (!c) return {};
    if (c->kind == ControlKind::DropList || c->kind == ControlKind::ListBox)
        return c->curSel >= 0 && c->curSel < static_cast<int>(c->items.size()) ? c->items[c->curSel] : std::string();
    return c->text;
}

void Dialog::SetDlgItemText(int id, const std::string& text) {
    ControlState* c = Control(id);
    if (!c) return;
    if (c->kind == ControlKind::DropList) {
        // A drop-down list shows only its entries: select the matching one.
        c->curSel = -1;
        // No match leaves nothing selected; among equal entries the last one is selected.
        for (size_t i = 0; i < c->items.size(); ++i)
            if (c->items[i] == text) c->curSel = static_cast<int>(i);
    } else {
        c->text = text;
    }
    Changed(id);
}

void Dialog::EnableItem(int id, bool enable) {
    if (ControlState* c = Control(id)) {
        c->enabled = enable;
        Changed(id);
    }
}

bool Dialog::IsItemEnabled(int id) const {
    const ControlState* c = Control(id);
    return c && c->enabled;
}

void Dialog::ShowItem(int id, bool show) {
    if (ControlState* c = Control(id)) {
        c->visible = show;
        Changed(id);
    }
}

bool Dialog::IsItemVisible(int id) const {
    const ControlState* c = Control(id);
    return c && c->visible;
}

void Dialog::SetFocusTo(int id) {
    m_focus = id;
    Changed(id);
}

int Dialog::GetCheck(int id) const {
    const ControlState* c = Control(id);
    return c ? c->check : 0;
}

void Dialog::SetCheck(int id, int check) {
    if (ControlState* c = Control(id)) {
        c->check = check;
        Changed(id);
    }
}

void Dialog::SetBitmap(int id, int bitmapId) {
    if (ControlState* c = Control(id)) {
        c->bitmap = bitmapId;
        Changed(id);
    }
}

void Dialog::ResetContent(int id) {
    if (ControlState* c = Control(id)) {
        c->items.clear();
        c->curSel = -1;
        // An editable combo has text apart from its entries, so it is cleared separately.
        if (c->kind == ControlKind::DropDown) c->text.clear();
        Changed(id);
    }
}

int Dialog::AddString(int id, const std::string& text) {
    ControlState* c = Control(id);
    if (!c) return -1;
    int at = static_cast<int>(c->items.size());
    if (c->style & CS_SORT) {
        at = 0;
        while (at < static_cast<int>(c->items.size()) && c->items[at] <= text) ++at;
    }
    c->items.insert(c->items.begin() + at, text);
    // Keeps the same entry selected when the new one lands at or before it. Adding "B" to a sorted
    // "A", "C" with "C" selected inserts at 1 and moves curSel from 1 to 2.
    if (c->curSel >= at) ++c->curSel;
    Changed(id);
    return at;
}

int Dialog::GetCount(int id) const {
    const ControlState* c = Control(id);
    return c ? static_cast<int>(c->items.size()) : 0;
}

int Dialog::GetCurSel(int id) const {
    const ControlState* c = Control(id);
    return c ? c->curSel : -1;
}

void Dialog::SetCurSel(int id, int index) {
    ControlState* c = Control(id);
    if (!c) return;
    c->curSel = index >= 0 && index < static_cast<int>(c->items.size()) ? index : -1;
    if (c->kind == ControlKind::DropDown) c->text = c->curSel >= 0 ? c->items[c->curSel] : std::string();
    Changed(id);
}

std::string Dialog::GetLBText(int id, int index) const {
    const ControlState* c = Control(id);
    if (!c || index < 0 || index >= static_cast<int>(c->items.size())) return {};
    return c->items[index];
}

void Dialog::SetRange(int id, int low, int high) {
    if (ControlState* c = Control(id)) {
        c->rangeLow = low;
        c->rangeHigh = high;
        Changed(id);
    }
}

void Dialog::SetPos(int id, int pos) {
    if (ControlState* c = Control(id)) {
        c->pos = pos;
        Changed(id);
    }
}

void Dialog::SetStep(int id, int step) {
    if (ControlState* c = Control(id)) c->step = step;
}

void Dialog::StepIt(int id) {
    ControlState* c = Control(id);
    if (!c) return;
    // The bar starts again at its lower end after passing the upper end.
    c->pos += c->step;
    // With the range 0 to 100 and a step of 10, 90 goes to 100 and stays there, while 95 reaches
    // 105 and returns to 0.
    if (c->pos > c->rangeHigh) c->pos = c->rangeLow;
    Changed(id);
}

void Dialog::SetTimer(int timerId, int milliseconds) {
    m_timers[timerId] = milliseconds;
    Host().SetTimer(*this, timerId, milliseconds);
}

void Dialog::KillTimer(int timerId) {
    m_timers.erase(timerId);
    Host().KillTimer(*this, timerId);
}

void Dialog::Changed(int id) {
    if (m_hasWindow && HasHost()) Host().DialogChanged(*this, id);
}

void Dialog::Fire(const std::map<int, Handler>& map, int id) {
    const auto it = map.find(id);
    if (it == map.end()) return;
    const Handler handler = it->second;   // the handler may change the maps
    // Lets a message box find the dialog to count on, and a dialog opened by the handler find its
    // parent.
    HandlerStack().push_back(this);
    ++m_handlerDepth;
    handler();
    --m_handlerDepth;
    HandlerStack().pop_back();
}

void Dialog::UserClick(int id) {
    ControlState* c = Control(id);
    if (c && c->kind == ControlKind::CheckBox) {
        // Changed before the click handler fires, so the handler reads the new state.
        c->check = c->check ? 0 : 1;
        Changed(id);
    } else if (c && c->kind == ControlKind::RadioButton) {
        // Auto radio button: check this one, clear the rest of its group.
        int groupStart = c->templateIndex;
        // Walks back to the button with CS_GROUP or to the start of the run. With buttons at 3, 4
        // and 5 and the style on 3, a click on 5 stops at 3; the loop below then clears 3 and 4
        // and checks 5.
        while (groupStart > 0 && !(m_controls[groupStart].style & CS_GROUP) &&
               m_controls[groupStart - 1].kind == ControlKind::RadioButton)
            --groupStart;
        for (size_t i = groupStart; i < m_controls.size(); ++i) {
            ControlState& r = m_controls[i];
            if (r.kind != ControlKind::RadioButton) break;
            if (static_cast<int>(i) != groupStart && (r.style & CS_GROUP)) break;
            r.check = r.id == id ? 1 : 0;
        }
        Changed(id);
    }
    // A registered handler replaces the default, so one for IDOK has to call OnOK itself if the
    // dialog is to save and close.
    if (m_clicked.count(id)) {
        Fire(m_clicked, id);
    } else if (id == IDOK) {
        HandlerStack().push_back(this);
        ++m_handlerDepth;
        OnOK();
        --m_handlerDepth;
        HandlerStack().pop_back();
    } else if (id == IDCANCEL) {
        HandlerStack().push_back(this);
        ++m_handlerDepth;
        OnCancel();
        --m_handlerDepth;
        HandlerStack().pop_back();
    }
}

void Dialog::UserSetText(int id, const std::string& text) {
    ControlState* c = Control(id);
    if (!c) return;
    c->text = text;
    // Typed text drops the selection even when it equals an entry.
    if (c->kind == ControlKind::DropDown) c->curSel = -1;
    Fire(m_editChange, id);
}

void Dialog::UserSelect(int id, int index) {
    ControlState* c = Control(id);
    if (!c) return;
    c->curSel = index >= 0 && index < static_cast<int>(c->items.size()) ? index : -1;
    if (c->kind == ControlKind::DropDown) c->text = c->curSel >= 0 ? c->items[c->curSel] : std::string();
    Fire(m_selChange, id);
}

void Dialog::UserFocus(int id) {
    if (m_focus == id) return;
    const int old = m_focus;
    // Moved before the kill-focus handler runs, so a handler that calls SetFocusTo, as a failed
    // UpdateData does, has the last word.
    m_focus = id;
    const ControlState* c = Control(old);
    if (c && IsEditKind(c->kind)) Fire(m_killFocus, old);
}

void Dialog::UserOK() {
    // Clicking OK takes the focus from the edit being typed in first, so its
    // kill-focus handler runs before OK. When that handler shows a message,
    // the box takes the click and OK does not happen.
    if (HasControl(IDOK)) {
        // Comparing the count before and after shows whether the kill-focus handler raised a box.
        // A handler that ended the dialog also stops the click, so OnOK cannot overwrite its
        // result.
        const int boxesBefore = m_messageBoxes;
        UserFocus(IDOK);
        if (m_messageBoxes != boxesBefore || m_ended) return;
    }
    UserClick(IDOK);
}

void Dialog::UserEnter() {
    int id = IDOK;
    for (const auto& c : m_controls)
        if (c.kind == ControlKind::Button && (c.style & CS_DEFAULT)) {
            id = c.id;
            break;
        }
    UserClick(id);
}

void Dialog::UserCancel() { UserClick(IDCANCEL); }

void Dialog::UserClose() {
    HandlerStack().push_back(this);
    ++m_handlerDepth;
    OnClose();
    --m_handlerDepth;
    HandlerStack().pop_back();
}

}  // namespace platform
