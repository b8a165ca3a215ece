#pragma once
// Dialogs, menus and strings as data: the resources of the program, addressed
// by their numeric identifiers, registered once at start-up.
#include <map>
#include <string>
#include <vector>

namespace platform {

enum class ControlKind {
    Static,        // static text
    Edit,          // edit box (see ES_ styles)
    CheckBox,
    RadioButton,   // auto radio button; CS_GROUP starts a group
    DropList,      // drop-down list combo
    DropDown,      // editable drop-down combo
    ListBox,
    Button,
    GroupBox,
    Picture,       // bitmap by id
    ProgressBar,
};

enum ControlStyle : unsigned {
    CS_HIDDEN = 1u << 0,
    CS_DISABLED = 1u << 1,
    CS_READONLY = 1u << 2,
    CS_MULTILINE = 1u << 3,
    CS_VSCROLL = 1u << 4,
    CS_GROUP = 1u << 5,       // first control of a radio group
    CS_DEFAULT = 1u << 6,     // default push button
    CS_SORT = 1u << 7,        // list sorted as strings are added
};

constexpr int IDC_STATIC = -1;

struct ControlTemplate {
    int id = IDC_STATIC;
    ControlKind kind = ControlKind::Static;
    std::string text;                     // label, initial text or button caption
    unsigned style = 0;
    std::vector<std::string> items;       // initial list of a combo or list box
    int bitmap = 0;                       // picture controls
    int x = 0, y = 0, cx = 0, cy = 0;     // dialog units; all 0: laid out automatically
                                          // (docs/window-host.md)
};

enum DialogStyle : unsigned {
    DS_NOCAPTION = 1u << 0,   // borderless pop-up without caption
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    std::vector<ControlTemplate> controls;
    unsigned style = 0;
    int cx = 0, cy = 0;                   // size in dialog units when known
};

struct MenuItem {
    int id = 0;                           // 0 with no children: separator
    std::string text;
    std::vector<MenuItem> children;       // a popup when not empty
    bool grayed = false;                  // greyed in the resource
    bool IsSeparator() const { return id == 0 && children.empty() && text.empty(); }
    bool IsPopup() const { return !children.empty(); }
};

struct Accelerator {
    std::string keys;                     // "Ctrl+N", "Shift+F1", "F6"
    int command = 0;
};

struct MenuResource {
    int id = 0;
    std::vector<MenuItem> popups;
    std::vector<int> toolbar;             // 0: separator
    std::vector<Accelerator> accelerators;
};

// The resource registry.
void RegisterDialogTemplate(const DialogTemplate& dialog);
const DialogTemplate* FindDialogTemplate(int id);
// The label a user reads for a control, its runs of blanks made one: a check
// box's or radio button's own text; for another control of a placed
// template the text (static, check box or radio button) to its left on its
// row, else the last static text before it in the template. Empty when the
// template or the control is unknown.
std::string ControlLabel(int templateId, int controlId);
std::vector<int> RegisteredDialogIds();
void RegisterMenu(const MenuResource& menu);
const MenuResource* FindMenu(int id);
void RegisterString(int id, const std::string& text);
std::string LoadString(int id);           // empty when unknown
void RegisterBitmap(int id, int width, int height);
bool FindBitmap(int id, int& width, int& height);

}  // namespace platform
