/*
 * Holds the program's dialogs, menus, strings and bitmap sizes in one registry of maps keyed by
 * id. A Register call replaces what stood under the same id. The dialog and menu lookups return
 * pointers into the maps, so a later registration of that id changes what an earlier pointer
 * shows. ControlLabel builds on the dialog lookup and works out a control's label from its
 * position, or from template order.
 */
#include "platform/dialog_template.h"

#include <cstdlib>

namespace platform {
namespace {
struct Registry {
    std::map<int, DialogTemplate> dialogs;
    std::map<int, MenuResource> menus;
    std::map<int, std::string> strings;
    std::map<int, std::pair<int, int>> bitmaps;
};
// Built on the first call, so code that registers during static initialisation finds the maps
// ready.
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

void RegisterDialogTemplate(const DialogTemplate& dialog) { R().dialogs[dialog.id] = dialog; }

const DialogTemplate* FindDialogTemplate(int id) {
    const auto it = R().dialogs.find(id);
    return it == R().dialogs.end() ? nullptr : &it->second;
}

namespace {
// Leading blanks are dropped because out is still empty, and at most one is left to trim at the
// end: "  a \t b " gives "a b".
std::string OneBlankBetweenWords(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}
bool HasText(const ControlTemplate& c) {
    return c.kind == ControlKind::Static || c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton;
}
}  // namespace

std::string ControlLabel(int templateId, int controlId) {
    const DialogTemplate* t = FindDialogTemplate(templateId);
    if (!t) return {};
    const ControlTemplate* control = nullptr;
    std::string before;
    for (const ControlTemplate& c : t->controls) {
        // IDC_STATIC is shared by controls without an id of their own, so it cannot pick one out.
        if (c.id == controlId && c.id != IDC_STATIC) {
            control = &c;
            break;
        }
        if (c.kind == ControlKind::Static) before = c.text;
    }
    if (!control) return {};
    if (control->kind == ControlKind::CheckBox || control->kind == ControlKind::RadioButton)
        return OneBlankBetweenWords(control->text);
    const bool placed = control->x != 0 || control->y != 0 || control->cx != 0 || control->cy != 0;
    if (placed) {
        // Of the texts to the left whose middle lies within the control's
        // height, the one nearest to the control, so that a label across the
        // dialog in another group on about the same row does not name it; of
        // two at the same place, the one whose middle is nearer.
        const int middle = control->y + control->cy / 2;
        const ControlTemplate* best = nullptr;
        int bestDistance = 0;
        for (const ControlTemplate& c : t->controls) {
            if (&c == control || !HasText(c) || c.text.empty() || c.x >= control->x) continue;
            const int distance = std::abs(c.y + c.cy / 2 - middle);
            // The middles may differ by up to the control's full height: with y 20 and cy 12 the
            // middle is 26, and texts with middles from 14 to 38 pass.
            if (distance > control->cy) continue;
            if (!best || c.x > best->x || (c.x == best->x && distance < bestDistance))
                best = &c, bestDistance = distance;
        }
        if (best) return OneBlankBetweenWords(best->text);
    }
    // Reached for an automatically laid out control, and for a placed one with no text to its
    // left.
    return OneBlankBetweenWords(before);
}

std::vector<int> RegisteredDialogIds() {
    std::vector<int> ids;
    for (const auto& [id, d] : R().dialogs) ids.push_back(id);
    return ids;
}

void RegisterMenu(const MenuResource& menu) { R().menus[menu.id] = menu; }

const MenuResource* FindMenu(int id) {
    const auto it = R().menus.find(id);
    return it == R().menus.end() ? nullptr : &it->second;
}

void RegisterString(int id, const std::string& text) { R().strings[id] = text; }

std::string LoadString(int id) {
    const auto it = R().strings.find(id);
    return it == R().strings.end() ? std::string() : it->second;
}

void RegisterBitmap(int id, int width, int height) { R().bitmaps[id] = {width, height}; }

// Leaves width and height untouched when the id is unknown.
bool FindBitmap(int id, int& width, int& height) {
    const auto it = R().bitmaps.find(id);
    if (it == R().bitmaps.end()) return false;
    width = it->second.first;
    height = it->second.second;
    return true;
}

}  // namespace platform
