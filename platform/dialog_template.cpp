#include "platform/dialog_template.h"

namespace platform {
namespace {
struct Registry {
    std::map<int, DialogTemplate> dialogs;
    std::map<int, MenuResource> menus;
    std::map<int, std::string> strings;
    std::map<int, std::pair<int, int>> bitmaps;
};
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

bool FindBitmap(int id, int& width, int& height) {
    const auto it = R().bitmaps.find(id);
    if (it == R().bitmaps.end()) return false;
    width = it->second.first;
    height = it->second.second;
    return true;
}

}  // namespace platform
