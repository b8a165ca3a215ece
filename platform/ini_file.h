#pragma once
// Private profile (ini) files: [section] and key=value lines, CR LF on disk.
#include <string>

namespace platform {

// Value of key in section, or defaultValue; at most maxChars - 1 characters
// are returned, as with the fixed buffer of the Windows call.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& iniPath,
                                    int maxChars = 0);
// Sets key in section, creating the file and section as needed.
bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& iniPath);

// Stand-in for the Windows system directory, where "cad.ini" lives.
std::string GetSystemDirectory();

}  // namespace platform
