/*
 * Holds which project is open and its span kind for the whole process, cuts a chosen file's path
 * to its base path, and enters the folder of that name.
 */
#include "core/project_globals.h"

#include "platform/file_system.h"

std::string g_projectBasePath;
int g_spanCount = 0;
int g_unequalSpans = 0;

std::string BasePathFromFile(const std::string& path) {
    const auto nameStart = path.find_last_of("/\\");
    const auto dot = path.find('.', nameStart == std::string::npos ? 0 : nameStart + 1);
    return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string EnterProjectFolder() { return EnterProjectFolder(g_projectBasePath); }

std::string EnterProjectFolder(const std::string& basePath) {
    if (basePath.empty()) return {};
    platform::CreateDirectory(basePath);
    // Entering the folder alone decides success; the creation before it is not judged.
    if (!platform::SetCurrentDirectory(basePath)) return {};
    return basePath + "\\";
}
