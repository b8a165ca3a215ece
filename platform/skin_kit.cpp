/*
 * Records skin calls in one process-wide list and holds a settable platform number, both without
 * locking.
 */
#include "platform/skin_kit.h"

namespace platform {
namespace {
std::vector<std::string>& Calls() {
    // Built on first use, so even a call during static initialisation finds it ready.
    static std::vector<std::string> calls;
    return calls;
}
int g_platformId = 2;
}  // namespace

int LoadSkin(const std::string& skinFile) {
    Calls().push_back("load " + skinFile);
    return 1;
}

void ExitSkin() { Calls().push_back("exit"); }

const std::vector<std::string>& SkinCalls() { return Calls(); }

void ClearSkinCalls() { Calls().clear(); }

int VersionPlatformId() { return g_platformId; }

void SetVersionPlatformId(int id) { g_platformId = id; }

}  // namespace platform
