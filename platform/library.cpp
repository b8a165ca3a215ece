/*
 * Turns a DLL name into a shared object's path and opens it. The folder passed in comes first,
 * then the one set by SetLibraryDirectory, then the executable's. LoadLibrary passes none, so the
 * set folder governs it.
 */
#include "platform/library.h"

#include <dlfcn.h>

#include "platform/file_system.h"

namespace platform {
namespace {
std::string& LibraryDirectoryOverride() {
    static std::string dir;
    return dir;
}
}  // namespace

std::string LibraryPathFor(const std::string& dllName, const std::string& dir) {
    std::string base = FileNameOf(dllName);
    const auto dot = base.rfind('.');
    if (dot != std::string::npos) base = base.substr(0, dot);
    std::string folder = dir;
    if (folder.empty()) folder = LibraryDirectoryOverride();
    if (folder.empty()) folder = ExecutableDirectory();
    return folder + "/lib" + base + ".so";
}

LibraryHandle LoadLibrary(const std::string& dllName) { return LoadLibraryFromPath(LibraryPathFor(dllName)); }

LibraryHandle LoadLibraryFromPath(const std::string& absolutePath) {
    // Also makes LoadLibrary return null when SetLibraryDirectory was given a relative folder.
    if (absolutePath.empty() || absolutePath[0] != '/') return nullptr;
    // RTLD_NOW makes an unresolved function fail here rather than at its first call.
    return ::dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* GetProcAddress(LibraryHandle library, const char* name) {
    if (!library || !name) return nullptr;
    return ::dlsym(library, name);
}

void SetLibraryDirectory(const std::string& dir) { LibraryDirectoryOverride() = dir; }

}  // namespace platform
