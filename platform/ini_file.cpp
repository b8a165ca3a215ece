/*
 * Reads and writes single values in ini files, working on the whole text of the file at each call.
 * A read tracks whether it is inside the wanted section and stops at the first matching key. A
 * write searches in the same way, changes or adds the key's line in memory and writes all lines
 * back. Section and key names match regardless of case.
 */
#include "platform/ini_file.h"

#include <strings.h>

#include <vector>

#include "platform/file_system.h"
#include "platform/text_file.h"

namespace platform {
namespace {

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

bool IsSection(const std::string& line, std::string& name) {
    const std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    name = Trim(t.substr(1, t.size() - 2));
    return true;
}

bool SplitKey(const std::string& line, std::string& key, std::string& value) {
    // Cuts at the first equals sign, so a value may hold more of them: "a = b=c" gives key "a" and
    // value "b=c".
    const auto eq = line.find('=');
    if (eq == std::string::npos) return false;
    key = Trim(line.substr(0, eq));
    value = Trim(line.substr(eq + 1));
    return true;
}

}  // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& iniPath, int maxChars) {
    std::string result = defaultValue;
    std::string content;
    if (ReadTextFile(iniPath, content)) {
        std::string current;
        bool inSection = false;
        for (const auto& line : SplitLines(content)) {
            std::string name, k, v;
            if (IsSection(line, name)) {
                inSection = ::strcasecmp(name.c_str(), section.c_str()) == 0;
            } else if (inSection && SplitKey(line, k, v) && ::strcasecmp(k.c_str(), key.c_str()) == 0) {
                result = v;
                break;
            }
        }
    }
    // The limit leaves room for a terminating null: 10 allows at most 9 bytes, for the default
    // value too. Zero means no limit.
    if (maxChars > 0 && static_cast<int>(result.size()) > maxChars - 1) result.resize(maxChars - 1);
    return result;
}

bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& iniPath) {
    std::string content;
    ReadTextFile(iniPath, content);
    std::vector<std::string> lines = SplitLines(content);
    int sectionLine = -1;
    // -1 until a non-blank line of the section is seen, then the index after the last such line;
    // -2 once the key has been replaced in place.
    int insertAt = -1;
    bool inSection = false;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        std::string name, k, v;
        if (IsSection(lines[i], name)) {
            if (inSection) break;
            inSection = ::strcasecmp(name.c_str(), section.c_str()) == 0;
            if (inSection) sectionLine = i;
            continue;
        }
        if (!inSection) continue;
        if (SplitKey(lines[i], k, v) && ::strcasecmp(k.c_str(), key.c_str()) == 0) {
            lines[i] = key + "=" + value;
            insertAt = -2;
            break;
        }
        // Blank lines do not move the mark: with "[a]", "x=1", "", "[b]" a new key of section a
        // goes in at index 2, ahead of the blank line.
        if (!Trim(lines[i]).empty()) insertAt = i + 1;
    }
    if (insertAt != -2) {
        if (sectionLine < 0) {
            lines.push_back("[" + section + "]");
            lines.push_back(key + "=" + value);
        } else {
            if (insertAt < 0) insertAt = sectionLine + 1;
            lines.insert(lines.begin() + insertAt, key + "=" + value);
        }
    }
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return WriteTextFile(iniPath, out);
}

std::string GetSystemDirectory() { return UserConfigDirectory(); }

}  // namespace platform
