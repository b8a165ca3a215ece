/*
 * Runs the program without a desktop: a script plays the user, and what the user would have seen
 * goes into a transcript of lines. The script is first cut into numbered steps, which the message
 * loop then runs one at a time at the top level. When a step makes the program show a dialog,
 * sheet, message box or file dialog, the program calls back into the host, and that call takes the
 * following steps itself, so nesting in the script follows the call stack. The first failure is
 * kept, and the loops then close what is open and unwind. Timers run on a clock that only the
 * script moves.
 */
#include "platform/headless_host.h"

#include <algorithm>

#include <cstdio>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/popup_window.h"
#include "platform/print_page.h"
#include "platform/property_sheet.h"
#include "platform/text_file.h"
#include "platform/view.h"

namespace platform {
namespace {

// Splits a script line into words; "..." keeps blanks and knows \" \\ \n.
bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
    // Quotes count only at the start of a word, and a closing quote ends the word even with no
    // blank after it: "a"b gives the two words a and b. An escaped t gives a tab, and any escaped
    // character other than n and t stands for itself.
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A comment starts only where a word could start, so a#b stays one word and a quoted # is
        // text.
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // A backslash that is the last character of the line has nothing to escape and is
                // kept as it stands; the quote is then unclosed and the line is refused below.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    const char e = line[i + 1];
                    word += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += line[i++];
                }
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        // Pushed even when empty, so that "" in a script is an argument of its own and not a
        // missing one.
        words.push_back(word);
    }
    return true;
}

// A number of a script: decimal digits with an optional sign, between min
// and max. A word that is no number, or a number outside the bounds, is
// refused whole: it is never wrapped or cut to some other number.
bool ToInt(const std::string& s, int& value, long long min = INT_MIN, long long max = INT_MAX) {
    // strtoll reads an empty string as 0 with end at the nul, which the test below would accept as
    // a number, so it is refused first.
    if (s.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success; a stale ERANGE would refuse
    // a good number.
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    // On refusal value keeps what the caller put there, which the select step relies on for its
    // -1. With the bounds 0 and 65535, "70000" and "12x" are both refused, and "12" gives 12.
    if (*end != '\0' || errno == ERANGE || v < min || v > max) return false;
    value = static_cast<int>(v);
    return true;
}

// A word written as a whole number, whatever its size.
bool IsNumberWord(const std::string& s) {
    // The sign is skipped only where something follows it, so a lone "-" is tested as a digit and
    // refused.
    size_t i = s.size() > 1 && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i >= s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// The bounds of the numbers the steps take: control ids are 16-bit as on
// the original platform; a wait is at most a day on the script's clock; a
// client area is 0 to 32767 pixels each way, and a mouse position a signed
// 16-bit coordinate.
constexpr long long kMaxControlId = 65535;
// 24 * 60 * 60 * 1000. The bounds here must stay within int, since ToInt casts to it after
// checking them.
constexpr long long kMaxWaitMs = 86400000;
constexpr long long kMaxClientSize = 32767;
constexpr long long kMinMouse = -32768, kMaxMouse = 32767;

// Writes s so that Tokenize reads the same text back from between the quotes. A tab needs no
// escape, as Tokenize takes a raw one inside quotes.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

// A text pattern of a script: exact, or with '*' standing for any run of
// characters (a pattern ending in '*' matches by the beginning).
bool Matches(const std::string& pattern, const std::string& text) {
    // What stands before the first '*' must begin the text; the rest of the pattern is then tried
    // at each later position by recursion. For "a*c" and "abc", star is 1 and the rest "c" fails
    // on "bc" and matches on "c". There is no escape for '*', so a star in the text can only be
    // matched by a star that also matches other runs.
    const auto star = pattern.find('*');
    if (star == std::string::npos) return pattern == text;
    if (text.compare(0, star, pattern, 0, star) != 0) return false;
    const std::string rest = pattern.substr(star + 1);
    // The end of the text is tried too, so that '*' can stand for no characters: "ab*" matches
    // "ab".
    for (size_t from = star; from <= text.size(); ++from)
        if (Matches(rest, text.substr(from))) return true;
    return false;
}

// The words for a control in error messages; a kind outside the switch falls through to "control".
const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Static: return "static";
        case ControlKind::Edit: return "edit";
        case ControlKind::CheckBox: return "check box";
        case ControlKind::RadioButton: return "radio button";
        case ControlKind::DropList: return "drop-down list";
        case ControlKind::DropDown: return "combo box";
        case ControlKind::ListBox: return "list box";
        case ControlKind::Button: return "button";
        case ControlKind::GroupBox: return "group box";
        case ControlKind::Picture: return "picture";
        case ControlKind::ProgressBar: return "progress bar";
    }
    return "control";
}

// Collects drawing operations and hands them to the host only when it is destroyed, so the host's
// overlay stays unchanged while the painter is in use. It keeps a reference to the host, which
// must outlive it.
class OverlayPainter : public RecordingPainter {
public:
    explicit OverlayPainter(HeadlessHost& host) : m_host(host) {}
    ~OverlayPainter() override { m_host.AddOverlay(ops); }

private:
    HeadlessHost& m_host;
};

}  // namespace

// Gives other files the quoting that error messages here use, as Quote itself is local to this
// file.
std::string ScriptQuote(const std::string& text) { return Quote(text); }

std::string ScriptStep::Text() const {
    std::string s = verb;
    // An empty argument is quoted too, as it would otherwise vanish from the text of an error.
    for (const auto& a : args) s += " " + (a.find_first_of(" \t\n\"") == std::string::npos && !a.empty() ? a : Quote(a));
    return s;
}

HeadlessHost::HeadlessHost() {
    // Hosts nest: the one in force before is remembered, and the destructor puts it back.
    m_previousHost = HasHost() ? &Host() : nullptr;
    SetHost(this);
}

HeadlessHost::~HeadlessHost() {
    // Only the host still in force restores its predecessor; if another was set since, that one
    // stays.
    if (&Host() == this) SetHost(m_previousHost);
}

// Appends to the steps already held, so several scripts run one after the other. Blank and comment
// lines give no step but still count, which keeps the line numbers in errors true to the text. On
// a bad line the steps before it stay in the list and the rest of the text is not read.
bool HeadlessHost::Script(const std::string& text, int firstLine) {
    int lineNo = firstLine;
    for (const std::string& line : SplitLines(text)) {
        std::vector<std::string> words;
        std::string error;
        if (!Tokenize(line, words, error)) {
            m_error = StrFormat("line %d: %s", lineNo, error.c_str());
            return false;
        }
        if (!words.empty()) {
            ScriptStep step;
            step.line = lineNo;
            step.verb = words[0];
            step.args.assign(words.begin() + 1, words.end());
            m_steps.push_back(step);
        }
        ++lineNo;
    }
    return true;
}

bool HeadlessHost::LoadScriptFile(const std::string& path) {
    std::string text;
    if (!ReadTextFile(path, text)) {
        m_error = "cannot read the script " + path;
        return false;
    }
    // Relative paths in the script start from the directory current at the first load, not from
    // the folder the script lies in. Keeping it here means that a later cd step does not move
    // them.
    if (m_scriptFolder.empty()) m_scriptFolder = GetCurrentDirectory();
    return Script(text);
}

std::vector<std::string> HeadlessHost::Messages() const {
    std::vector<std::string> out;
    // Reads the messages back from the transcript by the prefix that MessageBox logs. "message: "
    // is 9 characters, the offset of the text; change the prefix in both places together.
    for (const auto& line : m_transcript)
        if (line.rfind("message: ", 0) == 0) out.push_back(line.substr(9));
    return out;
}

void HeadlessHost::AddOverlay(const std::vector<std::string>& ops) {
    m_overlay.insert(m_overlay.end(), ops.begin(), ops.end());
}

// The transcript is also data: expect-log and expect-message search it, so the wording of a logged
// line is something scripts may depend on.
void HeadlessHost::Log(const std::string& line) {
    m_transcript.push_back(line);
    if (m_echo) std::printf("%s\n", line.c_str());
}

void HeadlessHost::Fail(const ScriptStep* step, const std::string& reason) {
    // The first failure is the one reported. Later ones, often its consequences as open dialogs
    // are forced shut, are dropped. step is null where no step can be blamed, as when the script
    // has run out.
    if (Failed()) return;
    m_error = step ? StrFormat("line %d: %s: %s", step->line, step->Text().c_str(), reason.c_str()) : reason;
    Log("error: " + m_error);
}

std::string HeadlessHost::Resolve(const std::string& path) const {
    // May still return a relative or empty path, for instance when no script folder is set; the
    // callers that need an absolute one put the current directory before it.
    if (path.empty() || path[0] == '/' || m_scriptFolder.empty()) return path;
    return m_scriptFolder + "/" + path;
}

// On failure returns 0 with ok false. The caller must test ok and not the id, since 0 is within
// the accepted range.
int HeadlessHost::ControlArg(const ScriptStep& step, size_t index, bool& ok) {
    int id = 0;
    ok = index < step.args.size() && ToInt(step.args[index], id, 0, kMaxControlId);
    if (!ok)
        Fail(&step, index < step.args.size()
                        ? StrFormat("%s is no control id (0 to %lld)", step.args[index].c_str(), kMaxControlId)
                        : std::string("a control id is expected"));
    return id;
}

// ---- dialogs ----

void HeadlessHost::BeginDialog(Dialog& dialog) {
    // Modeless dialogs and the pages of a sheet are logged but need no step of their own: a page
    // is driven by RunSheetLoop, and a modeless dialog does not hold up the script.
    if (dialog.IsModeless()) {
        Log(StrFormat("modeless %d %s", dialog.TemplateId(), dialog.WindowText().c_str()));
        return;
    }
    if (dynamic_cast<PropertyPage*>(&dialog)) {
        Log(StrFormat("page %d %s", dialog.TemplateId(), dialog.WindowText().c_str()));
        return;
    }
    Log(StrFormat("dialog %d %s", dialog.TemplateId(), dialog.WindowText().c_str()));
    if (Failed()) return;
    // Only looked at here and taken at the end, once it is known to name this dialog, so that in
    // lenient mode a step meant for something later is still there.
    const ScriptStep* step = Peek();
    int id = 0;
    const bool named = step && step->verb == "dialog" && !step->args.empty() &&
                       (step->args[0] == "*" || (ToInt(step->args[0], id) && id == dialog.TemplateId()));
    if (!named) {
        if (m_lenient) {
            Log(StrFormat("dialog %d dismissed", dialog.TemplateId()));
            // The dialog is only marked here; RunModalLoop ends it when it starts. The pointer
            // serves just to recognise the dialog again.
            m_dismissed.push_back(&dialog);
            return;
        }
        Fail(step, StrFormat("unexpected dialog %d %s", dialog.TemplateId(), dialog.WindowText().c_str()));
        return;
    }
    Take();
}

// Feeds script steps to the dialog until one of them, or something it sets off, ends it. Dialogs
// opened by a step run their own loop inside this one and take their steps from the same list.
void HeadlessHost::RunModalLoop(Dialog& dialog) {
    const auto dismissed = std::find(m_dismissed.begin(), m_dismissed.end(), &dialog);
    if (dismissed != m_dismissed.end()) {
        // The mark goes before the dialog is ended, so that a later dialog at the same address is
        // not dismissed by it.
        m_dismissed.erase(dismissed);
        if (!dialog.IsEnded()) dialog.EndDialog(IDCANCEL);
    }
    while (!dialog.IsEnded()) {
        // After a failure no more steps are run: each open dialog is cancelled in turn, so that
        // the nested calls return to the top level.
        if (Failed()) {
            dialog.EndDialog(IDCANCEL);
            break;
        }
        const ScriptStep* step = Take();
        if (!step) {
            Fail(nullptr, StrFormat("the script ended while dialog %d was open", dialog.TemplateId()));
            // The next pass sees the failure just recorded and cancels the dialog.
            continue;
        }
        if (!RunDialogStep(dialog, *step)) continue;
    }
    Log(StrFormat("dialog %d closed with %d", dialog.TemplateId(), dialog.Result()));
}

// There is no window to take down, and the closing is logged at the end of RunModalLoop.
void HeadlessHost::EndDialogWindow(Dialog&) {}

void HeadlessHost::ShowModeless(Dialog& dialog, bool show) {
    Log(StrFormat("%s %d", show ? "show" : "hide", dialog.TemplateId()));
}

// Handles the steps that only look at the dialog. True means that the verb was a check, passed or
// not, and a mismatch is told through Fail; false leaves the verb to RunDialogStep.
bool HeadlessHost::RunCheckStep(Dialog& dialog, const ScriptStep& step) {
    const std::string& v = step.verb;
    bool ok = true;
    if (v == "expect-caption") {
        if (step.args.empty() || !Matches(step.args[0], dialog.WindowText()))
            Fail(&step, "the caption is " + Quote(dialog.WindowText()));
        return true;
    }
    if (v == "expect-focus") {
        const int id = ControlArg(step, 0, ok);
        if (ok && dialog.FocusedItem() != id) Fail(&step, StrFormat("the focus is on %d", dialog.FocusedItem()));
        return true;
    }
    // A new check on a control must be added to this list as well as below. The last branch of the
    // chain takes whatever is left as expect-visible or expect-hidden, so the list is what keeps
    // other verbs out of it.
    if (v != "expect" && v != "expect-check" && v != "expect-sel" && v != "expect-items" &&
        v != "expect-enabled" && v != "expect-disabled" && v != "expect-visible" && v != "expect-hidden" &&
        v != "expect-bitmap" && v != "expect-pos")
        return false;
    const int id = ControlArg(step, 0, ok);
    if (!ok) return true;
    const ControlState* c = dialog.Control(id);
    if (!c) {
        Fail(&step, StrFormat("dialog %d has no control %d", dialog.TemplateId(), id));
        return true;
    }
    // A missing value reads as empty text: "expect 5" then passes only if the control's text is
    // empty, while the checks on a number fail, as ToInt refuses an empty word.
    const std::string arg = step.args.size() > 1 ? step.args[1] : std::string();
    int n = 0;
    if (v == "expect") {
        const std::string text = dialog.GetDlgItemText(id);
        if (!Matches(arg, text)) Fail(&step, "the text is " + Quote(text));
    } else if (v == "expect-check") {
        if (!ToInt(arg, n) || c->check != n) Fail(&step, StrFormat("the check is %d", c->check));
    } else if (v == "expect-sel") {
        if (!ToInt(arg, n) || c->curSel != n) Fail(&step, StrFormat("the selection is %d", c->curSel));
    } else if (v == "expect-pos") {
        if (!ToInt(arg, n) || c->pos != n) Fail(&step, StrFormat("the position is %d", c->pos));
    } else if (v == "expect-bitmap") {
        if (!ToInt(arg, n) || c->bitmap != n) Fail(&step, StrFormat("the bitmap is %d", c->bitmap));
    } else if (v == "expect-items") {
        std::string joined;
        // Two entries A and B give "A|B". The comparison below is exact, so '*' is no pattern
        // here, unlike in expect.
        for (size_t i = 0; i < c->items.size(); ++i) joined += (i ? "|" : "") + c->items[i];
        if (joined != arg) Fail(&step, "the items are " + Quote(joined));
    } else if (v == "expect-enabled" || v == "expect-disabled") {
        if (c->enabled != (v == "expect-enabled")) Fail(&step, c->enabled ? "it is enabled" : "it is disabled");
    } else {
        if (c->visible != (v == "expect-visible")) Fail(&step, c->visible ? "it is visible" : "it is hidden");
    }
    return true;
}

// Runs one step on an open dialog or on the active page of a sheet. The steps without a control id
// come first, then the checks, then the steps that act on a control. It returns true on every
// path, and a failure is seen through Failed(). "return Fail(...), true" reports and returns in
// one statement.
bool HeadlessHost::RunDialogStep(Dialog& dialog, const ScriptStep& step) {
    const std::string& v = step.verb;
    if (v == "ok") {
        dialog.UserOK();
        return true;
    }
    if (v == "cancel") {
        dialog.UserCancel();
        return true;
    }
    if (v == "enter") {
        dialog.UserEnter();
        return true;
    }
    if (v == "close") {
        dialog.UserClose();
        return true;
    }
    if (v == "wait") {
        int ms = 0;
        if (step.args.empty() || !ToInt(step.args[0], ms, 0, kMaxWaitMs))
            return Fail(&step, StrFormat("milliseconds from 0 to %lld expected", kMaxWaitMs)), true;
        // Timers that fall due run in here, with the dialog still open, and may show boxes that
        // take further steps of the script.
        AdvanceClock(ms);
        return true;
    }
    if (RunCheckStep(dialog, step)) return true;
    // Takes no id, so it must be handled before ControlArg, which would refuse it. The focus goes
    // to IDC_STATIC, so no control has to be named to leave the current one.
    if (v == "leave") {
        dialog.UserFocus(IDC_STATIC);
        return true;
    }
    bool ok = true;
    const int id = ControlArg(step, 0, ok);
    if (!ok) return true;
    ControlState* c = dialog.Control(id);
    if (!c) return Fail(&step, StrFormat("dialog %d has no control %d", dialog.TemplateId(), id)), true;
    // As a user could not reach such a control, steps on it fail; only focus is let through. A
    // control both disabled and hidden is reported as disabled.
    if (v != "focus" && (!c->enabled || !c->visible))
        return Fail(&step, StrFormat("control %d is %s", id, c->enabled ? "hidden" : "disabled")), true;
    if (v == "focus") {
        dialog.UserFocus(id);
    } else if (v == "set") {
        if (step.args.size() < 2) return Fail(&step, "a value is expected"), true;
        const std::string& value = step.args[1];
        if (c->kind == ControlKind::Edit || c->kind == ControlKind::DropDown) {
            if (c->readOnly) return Fail(&step, StrFormat("edit %d is read-only", id)), true;
            // Moving the focus can itself set off a message box or end the dialog. The count
            // before and after shows this, and the value is then not typed, without a failure: the
            // box has already had its own step.
            const int boxes = dialog.MessageBoxesShown();
            dialog.UserFocus(id);
            if (dialog.MessageBoxesShown() != boxes || dialog.IsEnded()) return true;
            dialog.UserSetText(id, value);
        } else if (c->kind == ControlKind::CheckBox || c->kind == ControlKind::RadioButton) {
            int n = 0;
            if (!ToInt(value, n, 0, 1)) return Fail(&step, "0 or 1 expected"), true;
            // Clicked only when the state differs, so that setting a box to what it already shows
            // does nothing. A check value above 1 counts as set.
            if ((c->check != 0) != (n != 0)) {
                dialog.UserFocus(id);
                dialog.UserClick(id);
            }
        } else {
            return Fail(&step, StrFormat("cannot type into a %s", KindName(c->kind))), true;
        }
    } else if (v == "select") {
        if (c->kind != ControlKind::DropList && c->kind != ControlKind::DropDown && c->kind != ControlKind::ListBox)
            return Fail(&step, StrFormat("control %d is a %s", id, KindName(c->kind))), true;
        if (step.args.size() < 2) return Fail(&step, "an index or a text is expected"), true;
        // A number is taken as an index first, so an entry whose text is "12" is chosen by its
        // position and not by that text. Otherwise the whole text must match, and of equal entries
        // the last is taken. With no match index stays -1 and is refused below.
        int index = -1;
        if (!ToInt(step.args[1], index)) {
            for (size_t i = 0; i < c->items.size(); ++i)
                if (c->items[i] == step.args[1]) index = static_cast<int>(i);
        }
        if (index < 0 || index >= static_cast<int>(c->items.size()))
            return Fail(&step, StrFormat("control %d has no such entry", id)), true;
        // As for set: if leaving the previous control brings up a box or ends the dialog, the
        // selection is not made.
        const int boxes = dialog.MessageBoxesShown();
        dialog.UserFocus(id);
        if (dialog.MessageBoxesShown() != boxes || dialog.IsEnded()) return true;
        dialog.UserSelect(id, index);
    } else if (v == "click") {
        // The focus moves before the click, as with a real mouse. A box shown on the way keeps the
        // click from happening, so the script has to click again.
        const int boxes = dialog.MessageBoxesShown();
        dialog.UserFocus(id);
        if (dialog.MessageBoxesShown() != boxes || dialog.IsEnded()) return true;
        dialog.UserClick(id);
    } else {
        // An unknown verb gets here only if its first argument names an enabled and visible
        // control; otherwise one of the tests above reports first.
        Fail(&step, StrFormat("not a step inside dialog %d", dialog.TemplateId()));
    }
    return true;
}

// Runs a property sheet: a "sheet" step must announce it, and the steps after that go to the sheet
// or its active page until it ends. As in RunModalLoop, a failure cancels the sheet so that the
// calls can unwind.
void HeadlessHost::RunSheetLoop(PropertySheet& sheet) {
    Log("sheet " + sheet.Title());
    if (!Failed()) {
        const ScriptStep* step = Peek();
        if (step && step->verb == "sheet") {
            Take();
        } else if (m_lenient) {
            Log("sheet dismissed");
            // Ended at once, so the loop below is passed over; no mark is needed as for dialogs,
            // since announcing and running happen in this one method.
            sheet.EndDialog(IDCANCEL);
        } else {
            Fail(step, "unexpected property sheet " + sheet.Title());
        }
    }
    while (!sheet.IsEnded()) {
        if (Failed()) {
            sheet.EndDialog(IDCANCEL);
            break;
        }
        const ScriptStep* step = Take();
        if (!step) {
            Fail(nullptr, "the script ended while the property sheet " + sheet.Title() + " was open");
            continue;
        }
        // ok, cancel and close are tested before the page gets the step, as they belong to the
        // whole sheet and would otherwise end only the page.
        if (step->verb == "ok") {
            sheet.UserOK();
        } else if (step->verb == "cancel" || step->verb == "close") {
            sheet.UserCancel();
        } else if (step->verb == "page") {
            int index = 0;
            // Pages count from 0, so a sheet of three takes 0 to 2.
            if (step->args.empty() || !ToInt(step->args[0], index) || index < 0 || index >= sheet.PageCount())
                Fail(step, "no such page");
            else
                sheet.SetActivePage(index);
        } else if (step->verb == "expect-title") {
            if (step->args.empty() || !Matches(step->args[0], sheet.Title()))
                Fail(step, "the title is " + Quote(sheet.Title()));
        } else if (step->verb == "expect-page") {
            int index = 0;
            if (step->args.empty() || !ToInt(step->args[0], index) || index != sheet.ActiveIndex())
                Fail(step, StrFormat("the active page is %d", sheet.ActiveIndex()));
        } else if (sheet.ActiveIndex() >= 0) {
            // Whatever the sheet does not know itself, wait and the checks on controls included,
            // runs on the active page. A control on another page needs a page step first.
            RunDialogStep(*sheet.Page(sheet.ActiveIndex()), *step);
        }
    }
    Log(StrFormat("sheet closed with %d", sheet.Result()));
}

// ---- message boxes and file dialogs ----

int HeadlessHost::MessageBox(const std::string& text, unsigned style) {
    // Logged before the step is examined, so the transcript holds the text even of a box that
    // fails the script.
    Log("message: " + text);
    // The low four bits of the style say which buttons the box has; the bits above them, such as
    // the icon, do not matter for the answer.
    const unsigned buttons = style & 0xF;
    const int fallback = DefaultMessageBoxAnswer(style);
    if (Failed()) return fallback;
    const ScriptStep* step = Peek();
    // In lenient mode a message step whose text does not match is left for a later box, and this
    // one gets its default answer. In strict mode the step is taken and the mismatch reported
    // below.
    if (!step || step->verb != "message" || (m_lenient && (step->args.empty() || !Matches(step->args[0], text)))) {
        if (m_lenient) {
            Log("message answered by default");
            return fallback;
        }
        Fail(step, "unexpected message box " + Quote(text));
        return fallback;
    }
    // step is still read after this, here and in the file and print methods, so Take must leave
    // the step in place.
    Take();
    if (step->args.empty() || !Matches(step->args[0], text)) {
        Fail(step, "the message box says " + Quote(text));
        return fallback;
    }
    // Without an answer ok is assumed, which only an MB_OK box accepts: a box with yes and no must
    // have its answer written in the script.
    const std::string answer = step->args.size() > 1 ? step->args[1] : "ok";
    int result = IDOK;
    if (answer == "yes")
        result = IDYES;
    else if (answer == "no")
        result = IDNO;
    else if (answer == "cancel")
        result = IDCANCEL;
    // Only these three sets of buttons can be answered by a step. Since result is one of four
    // values, being other than IDOK leaves yes, no and cancel for the third set.
    const bool allowed = (buttons == MB_OK && result == IDOK) ||
                         (buttons == MB_YESNO && (result == IDYES || result == IDNO)) ||
                         (buttons == MB_YESNOCANCEL && result != IDOK);
    if (!allowed) {
        Fail(step, "that box has no button " + answer);
        return fallback;
    }
    return result;
}

// Returns true with chosenPath set only when a path was accepted; on a cancel, a refusal or a
// failure the request is left as it came.
bool HeadlessHost::FileDialog(FileDialogRequest& request) {
    // Where the dialog starts, when the program says: a name typed into a
    // real dialog lands there.
    Log(StrFormat("file dialog %s %s%s%s", request.open ? "open" : "save", request.title.c_str(),
                  request.initialFolder.empty() ? "" : " in ", request.initialFolder.c_str()));
    if (Failed()) return false;
    const ScriptStep* step = Peek();
    if (!step || step->verb != "file" || step->args.empty()) {
        if (m_lenient) {
            Log("file dialog cancelled");
            return false;
        }
        Fail(step, "unexpected file dialog " + request.title);
        return false;
    }
    Take();
    if (step->args[0] == "cancel") return false;
    std::string path = Resolve(step->args[0]);
    // Only the file name is searched for a dot, as a folder may have one: with the extension
    // "txt", /a.b/model becomes /a.b/model.txt, while /a.b/model.x stays.
    if (!request.defaultExtension.empty() && FileNameOf(path).find('.') == std::string::npos)
        path += "." + request.defaultExtension;
    if (path[0] != '/') path = GetCurrentDirectory() + "/" + path;
    // The question goes through MessageBox like one of the program's own, so the script needs a
    // message step after its file step, unless it is lenient.
    if (!request.open && request.overwritePrompt && FileExists(path)) {
        if (MessageBox(FileNameOf(path) + " 已存在。\n要替换它吗?", MB_YESNO) != IDYES) return false;
    }
    if (request.open && !FileExists(path)) {
        MessageBox(FileNameOf(path) + "\n找不到文件。\n请检查文件名是否正确。", MB_OK);
        return false;
    }
    request.chosenPath = path;
    Log("file chosen: " + path);
    return true;
}

// ---- timers, windows, programs ----

void HeadlessHost::SetTimer(TimerTarget& target, int id, int milliseconds) {
    // The key is the target and the id together, so setting a timer again replaces it and starts
    // its interval anew from the script's present time.
    m_timers[{&target, id}] = Timer{milliseconds, m_clock + milliseconds};
}

void HeadlessHost::KillTimer(TimerTarget& target, int id) { m_timers.erase({&target, id}); }

// Moves the script's clock by ms without any real waiting and fires the timers that fall due, in
// order of time. A timer of 100 ms set at 0 fires at 100 and 200 during a wait of 250; the clock
// then stands at 250 and the timer is due at 300.
void HeadlessHost::AdvanceClock(long long ms) {
    const long long end = m_clock + ms;
    while (true) {
        // The next timer due before the end of the wait fires first.
        auto next = m_timers.end();
        // Searched anew on each pass, because OnTimer may set or kill timers. Of two due at the
        // same time, the first in the map's order fires.
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
            if (it->second.due <= end && (next == m_timers.end() || it->second.due < next->second.due)) next = it;
        if (next == m_timers.end()) break;
        m_clock = next->second.due;
        // Moved on before OnTimer is called, since the call may erase this entry and leave next
        // dangling; target and id are copied out for the same reason. An interval of 0 counts as
        // 1, or the loop would find the same timer due for ever.
        next->second.due += next->second.interval > 0 ? next->second.interval : 1;
        TimerTarget* target = next->first.first;
        const int id = next->first.second;
        target->OnTimer(id);
    }
    m_clock = end;
}

bool HeadlessHost::CreatePopup(PopupWindow& window) {
    Log(StrFormat("popup %d %dx%d", window.BitmapId(), window.Width(), window.Height()));
    return true;
}

void HeadlessHost::DestroyPopup(PopupWindow& window) {
    // The timers are keyed by pointer, so those of the window must go with it, or AdvanceClock
    // would call a window that is gone.
    for (auto it = m_timers.begin(); it != m_timers.end();)
        it = it->first.first == &window ? m_timers.erase(it) : std::next(it);
    Log(StrFormat("popup %d closed", window.BitmapId()));
}

bool HeadlessHost::StartProgram(const std::vector<std::string>& argv) {
    std::string line;
    for (const auto& a : argv) line += (line.empty() ? "" : " ") + a;
    Log("run: " + line);
    // Unless programs are to be run, the start is only logged and reported as a success.
    return !m_runPrograms || SpawnProgram(argv);
}

bool HeadlessHost::OpenWithDesktop(const std::string& path) {
    Log("open: " + path);
    if (!m_runOpener) return true;
    const OpenerOutcome outcome = OpenWithDesktopOpener(path);
    // A failed opening is told to the user by a message box, which the script has to answer; the
    // caller gets true all the same.
    if (outcome != OpenerOutcome::Shown) MessageBox(OpenerOutcomeMessage(path, outcome), MB_ICONINFORMATION);
    return true;
}

// Printing: the script names the PDF file that stands for the paper, as the
// answer of the print dialog ("print PATH" or "print cancel"), also for
// printing at once, where the real host needs no answer; the preview is
// answered with "preview PATH" (the page shown goes into that file) or
// "preview close".
bool HeadlessHost::PrintView(View& view, const PrintRequest& request) {
    const bool preview = request.job == PrintJob::Preview;
    const char* kind = preview ? "preview" : request.job == PrintJob::Print ? "print dialog" : "print";
    Log(StrFormat("%s %s%s%s", kind, request.documentName.c_str(), request.printerName.empty() ? "" : " on ",
                  request.printerName.c_str()));
    if (Failed()) return false;
    const char* verb = preview ? "preview" : "print";
    const ScriptStep* step = Peek();
    // Lenient mode makes no difference here or in PrintSetup: printing that the script does not
    // expect is a failure.
    if (!step || step->verb != verb || step->args.empty()) {
        Fail(step, StrFormat("unexpected %s of the view", preview ? "print preview" : "printing"));
        return false;
    }
    Take();
    if (step->args[0] == (preview ? "close" : "cancel")) return false;
    std::string path = Resolve(step->args[0]);
    if (path[0] != '/') path = GetCurrentDirectory() + "/" + path;
    // The view draws the page by the same OnDraw as on the screen, with its present client size
    // handed to the page.
    PdfPage page(m_landscape, view.ClientWidth(), view.ClientHeight());
    view.OnDraw(page);
    if (!page.Save(path, request.documentName)) {
        MessageBox(StrFormat(kPrintFailedMessage, path.c_str()), MB_OK);
        return false;
    }
    Log(StrFormat("%s: %s", preview ? "previewed" : "printed", path.c_str()));
    // True only when something was printed: a preview writes its file but returns false, as
    // nothing went to paper.
    return !preview;
}

// "print-setup portrait", "print-setup landscape" or "print-setup cancel".
bool HeadlessHost::PrintSetup() {
    Log("print setup");
    if (Failed()) return false;
    const ScriptStep* step = Peek();
    if (!step || step->verb != "print-setup" || step->args.empty()) {
        Fail(step, "unexpected print set-up");
        return false;
    }
    Take();
    const std::string& choice = step->args[0];
    if (choice == "cancel") return false;
    if (choice != "portrait" && choice != "landscape") {
        Fail(step, "portrait, landscape or cancel expected");
        return false;
    }
    // Kept for every later PrintView, previews included, until another print-setup step changes
    // it.
    m_landscape = choice == "landscape";
    return true;
}

void HeadlessHost::ShowMainWindow(Application& app) {
    m_app = &app;
    // Remembered so that MainWindowChanged logs a title only when it differs from the last one.
    m_lastTitle = app.MainWindowTitle();
    Log("main window: " + m_lastTitle);
}

void HeadlessHost::MainWindowChanged(Application& app) {
    // Changes to an application other than the one shown are ignored.
    if (m_app != &app) return;
    const std::string title = app.MainWindowTitle();
    if (title != m_lastTitle) {
        m_lastTitle = title;
        Log("title: " + title);
    }
}

// The view is not used: what is drawn between paints is gathered in the host's overlay, apart from
// the operations of a paint step.
std::unique_ptr<Painter> HeadlessHost::ClientPainter(View&) { return std::make_unique<OverlayPainter>(*this); }

// ---- the top level ----

bool HeadlessHost::RunTopStep(const ScriptStep& step) {
    const std::string& v = step.verb;
    // Before a main window is shown or the message loop starts, m_app may be unset and the global
    // application is used. That can be null too, so each step that uses app calls needApp first.
    Application* app = m_app ? m_app : TheApp();
    auto needApp = [&]() {
        if (!app) Fail(&step, "no application is running");
        return app != nullptr;
    };
    // A command is given by its number or by its name.
    int command = 0;
    // Turns the first argument into command, or fails. A word that looks like a number gets the
    // range in its message, a name is reported as unknown.
    auto needCommand = [&]() {
        if (step.args.empty()) return Fail(&step, "a command id is expected"), false;
        if (!CommandIdFromWord(step.args[0], command))
            return Fail(&step, IsNumberWord(step.args[0])
                                   ? StrFormat("%s is no command number (0 to %d)", step.args[0].c_str(), kMaxCommandId)
                                   : "no command has the number or name " + step.args[0]),
                   false;
        return true;
    };
    if (v == "command") {
        if (!needCommand() || !needApp()) return false;
        // A user could not choose a disabled command, so the step fails instead of running it.
        if (!app->QueryCommand(command).enabled)
            return Fail(&step, StrFormat("command %d is disabled", command)), false;
        // Logged before it runs, so that whatever the command logs comes after it in the
        // transcript.
        Log(StrFormat("command %d", command));
        app->ExecuteCommand(command);
    } else if (v == "expect-enabled" || v == "expect-disabled" || v == "expect-checked" ||
               v == "expect-unchecked") {
        if (!needCommand() || !needApp()) return false;
        const CmdUI ui = app->QueryCommand(command);
        if (v == "expect-enabled" && !ui.enabled) Fail(&step, "it is disabled");
        if (v == "expect-disabled" && ui.enabled) Fail(&step, "it is enabled");
        if (v == "expect-checked" && !ui.checked) Fail(&step, "it is not checked");
        if (v == "expect-unchecked" && ui.checked) Fail(&step, "it is checked");
    } else if (v == "open") {
        if (step.args.empty()) return Fail(&step, "a file is expected"), false;
        if (!needApp()) return false;
        std::string path = Resolve(step.args[0]);
        if (path[0] != '/') path = GetCurrentDirectory() + "/" + path;
        Log("open document: " + path);
        app->OpenDocumentFile(path);
    } else if (v == "wait") {
        int ms = 0;
        if (step.args.empty() || !ToInt(step.args[0], ms, 0, kMaxWaitMs))
            return Fail(&step, StrFormat("milliseconds from 0 to %lld expected", kMaxWaitMs)), false;
        AdvanceClock(ms);
    } else if (v == "key" || v == "mouse" || v == "rmouse" || v == "move" || v == "ncmouse") {
        if (!needApp()) return false;
        Message m;
        m.id = v == "key" ? WM_KEYDOWN : v == "mouse" ? WM_LBUTTONDOWN : v == "rmouse" ? WM_RBUTTONDOWN
               : v == "move" ? WM_MOUSEMOVE : WM_NCLBUTTONDOWN;
        // The position is optional: with fewer than two arguments x and y stay as Message set
        // them.
        if (step.args.size() >= 2 &&
            (!ToInt(step.args[0], m.x, kMinMouse, kMaxMouse) || !ToInt(step.args[1], m.y, kMinMouse, kMaxMouse)))
            return Fail(&step, StrFormat("x and y from %lld to %lld expected", kMinMouse, kMaxMouse)), false;
        const bool consumed = app->DispatchMessage(m);
        Log(StrFormat("%s %d %d%s", v.c_str(), m.x, m.y, consumed ? " (consumed)" : ""));
    } else if (v == "resize") {
        if (!needApp() || !app->GetView()) return false;
        int w = 0, h = 0;
        if (step.args.size() < 2 || !ToInt(step.args[0], w, 0, kMaxClientSize) ||
            !ToInt(step.args[1], h, 0, kMaxClientSize))
            return Fail(&step, StrFormat("width and height from 0 to %lld pixels expected", kMaxClientSize)), false;
        app->GetView()->SetClientSize(w, h);
    } else if (v == "paint") {
        if (!needApp() || !app->GetView()) return false;
        RecordingPainter painter;
        app->GetView()->OnDraw(painter);
        // Holds the latest paint only; each paint step replaces the one before.
        m_lastPaint = painter.ops;
        Log(StrFormat("paint: %zu operations", m_lastPaint.size()));
    } else if (v == "expect-title") {
        if (!needApp()) return false;
        if (step.args.empty() || !Matches(step.args[0], app->MainWindowTitle()))
            Fail(&step, "the title is " + Quote(app->MainWindowTitle()));
    } else if (v == "expect-status") {
        if (!needApp()) return false;
        // Without a main frame the text counts as empty, which expect-status "" accepts.
        const std::string text = app->GetMainFrame() ? app->GetMainFrame()->MessageText() : std::string();
        if (step.args.empty() || !Matches(step.args[0], text)) Fail(&step, "the status bar says " + Quote(text));
    } else if (v == "expect-file" || v == "expect-no-file") {
        if (step.args.empty()) return Fail(&step, "a file is expected"), false;
        const bool exists = FileExists(ResolveCaseInsensitive(Resolve(step.args[0])));
        if (exists != (v == "expect-file")) Fail(&step, exists ? "the file exists" : "the file is missing");
    } else if (v == "expect-message") {
        // Compares the last message only; an earlier one can be found with expect-log, as
        // "message: " and its text.
        const auto messages = Messages();
        if (step.args.empty() || messages.empty() || !Matches(step.args[0], messages.back()))
            Fail(&step, messages.empty() ? "no message was shown" : "the last message was " + Quote(messages.back()));
    } else if (v == "expect-log") {
        // Searches the whole transcript from its start, so a line from long before this step, or
        // one written by echo, counts as well.
        bool found = false;
        for (const auto& line : m_transcript)
            if (!step.args.empty() && Matches(step.args[0], line)) found = true;
        if (!found) Fail(&step, "the transcript has no such line");
    } else if (v == "echo") {
        Log(step.args.empty() ? std::string() : step.args[0]);
    } else if (v == "cd") {
        // Resolved like the other paths: with a script folder set, "cd a" and then "cd b" leads to
        // b in the script folder and not to a/b.
        if (step.args.empty() || !SetCurrentDirectory(Resolve(step.args[0])))
            Fail(&step, "cannot enter that folder");
    } else if (v == "lenient") {
        // No step switches this off again, so it holds for the rest of the script.
        m_lenient = true;
    } else if (v == "exit") {
        if (!needApp()) return false;
        Log("exit");
        app->CloseMainWindow();
    } else if (v == "dialog" || v == "message" || v == "file" || v == "sheet" || v == "print" || v == "preview" ||
               v == "print-setup") {
        // These steps answer something the program shows and are taken by the method that shows
        // it. One that turns up here means the program asked nothing.
        Fail(&step, "no " + v + " was shown here");
    } else {
        Fail(&step, "not a step at the top level (no dialog is open)");
    }
    return !Failed();
}

bool HeadlessHost::RunPendingSteps() {
    while (!Failed()) {
        // Tested before a step is taken, so that the step after the closing is still in the list
        // and can be named below.
        if (m_app && m_app->MainWindowClosed()) break;
        const ScriptStep* step = Take();
        if (!step) break;
        RunTopStep(*step);
    }
    // Steps left over mean that the program closed earlier than the script expects, which is a
    // failure even though each step that ran passed.
    if (!Failed() && m_next < m_steps.size())
        Fail(&m_steps[m_next], "the program was closed before this step");
    return !Failed();
}

int HeadlessHost::RunMessageLoop(Application& app) {
    m_app = &app;
    RunPendingSteps();
    // Closes the program when the script ends without an exit step, and after a failure too. This
    // comes before the result is read, so an unexpected box shown while closing also makes the
    // result 2.
    if (!app.MainWindowClosed()) app.CloseMainWindow();
    return Failed() ? 2 : 0;
}

}  // namespace platform
