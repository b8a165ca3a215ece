#pragma once
// The skin kit and the operating-system version query of the Windows
// program. Skins have no meaning here: loading and unloading are recorded
// and change nothing, which is all the program relies on.
#include <string>
#include <vector>

namespace platform {

// Loads a skin file (the kit's ordinal 1); returns 1.
int LoadSkin(const std::string& skinFile);
void ExitSkin();
// What the kit was asked to do, in order ("load Minimized.ssk", "exit").
const std::vector<std::string>& SkinCalls();
void ClearSkinCalls();

// Platform identifier of the version query: 2 (NT family) here; 1 is the
// Windows 95/98 family; 0 makes the query fail. Tests may change it.
int VersionPlatformId();
void SetVersionPlatformId(int id);

}  // namespace platform
