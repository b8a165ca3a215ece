#pragma once
// Run-time loaded libraries. The program names them as "zumDwg.dll"; here that
// is the shared object "libzumDwg.so" beside the executable, loaded by absolute
// path only (never from the current folder or a search path). Libraries are
// never unloaded; loading one twice gives the same module.
#include <string>

namespace platform {

using LibraryHandle = void*;

// "zumDwg.dll" -> "<dir>/libzumDwg.so"; dir defaults to the executable's folder.
std::string LibraryPathFor(const std::string& dllName, const std::string& dir = {});

// Loads the library named like "zumDwg.dll"; null when it cannot be loaded.
LibraryHandle LoadLibrary(const std::string& dllName);
// Loads a library by its absolute path; null for a relative path.
LibraryHandle LoadLibraryFromPath(const std::string& absolutePath);
// Looks an export up by its undecorated name; null when missing.
void* GetProcAddress(LibraryHandle library, const char* name);

// Folder in which LoadLibrary looks; tests point it at a folder of stub
// libraries. An empty string restores the executable's folder.
void SetLibraryDirectory(const std::string& dir);

}  // namespace platform
