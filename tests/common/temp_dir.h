#pragma once
// A fresh folder for one test, removed afterwards. It also points the
// per-user settings at a folder of its own, and restores the current folder.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/file_system.h"

namespace zum::test {

class TempDir {
public:
    TempDir() {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        do {
            m_path = (base / ("zum-test-" + std::to_string(random()))).string();
        } while (!std::filesystem::create_directory(m_path));
        m_previous = std::filesystem::current_path().string();
        platform::SetUserConfigDirectory(m_path + "/config");
    }
    ~TempDir() {
        std::filesystem::current_path(m_previous);
        platform::SetUserConfigDirectory({});
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
    std::string m_previous;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

}  // namespace zum::test
