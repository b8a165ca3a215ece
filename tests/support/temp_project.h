#pragma once
// A project in a fresh temporary folder for one test: the base path
// "<tmp>/bridge", its folder made the current directory as when a project is
// open, the span kind set, and the user's settings redirected. Everything is
// removed and the globals cleared again at the end of the test.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/project_globals.h"
#include "platform/text_file.h"

class TempProject {
public:
    explicit TempProject(int spanCount, bool unequalSpans = false) : m_previous(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zum-test-XXXXXX").string();
        m_root = mkdtemp(pattern.data());
        setenv("ZUM_CONFIG_DIR", (m_root + "/config").c_str(), 1);
        g_projectBasePath = m_root + "/bridge";
        g_spanCount = spanCount;
        g_unequalSpans = unequalSpans ? 1 : 0;
        EnterProjectFolder();
    }
    // A project made while this one still exists takes over the globals and
    // the current folder; this one then leaves them alone, so that files
    // written for the new one never land where the program was started (the
    // source tree, when a test runs from there).
    ~TempProject() {
        const std::string cwd = std::filesystem::current_path().string();
        if (cwd.compare(0, m_root.size(), m_root) == 0) std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_root);
        if (g_projectBasePath == m_root + "/bridge") {
            g_projectBasePath.clear();
            g_spanCount = 0;
            g_unequalSpans = 0;
        }
    }
    TempProject(const TempProject&) = delete;
    TempProject& operator=(const TempProject&) = delete;

    // A project file beside the folder (base path + extension), written as
    // the program writes text: CR LF line ends.
    void WriteBeside(const std::string& extension, const std::string& text) const {
        platform::WriteTextFile(m_root + "/bridge" + extension, text);
    }
    // The bytes of a file beside the folder or, without a leading '.', in it.
    std::string Bytes(const std::string& name) const {
        std::string bytes;
        platform::ReadBinaryFile(name[0] == '.' ? g_projectBasePath + name : name, bytes);
        return bytes;
    }
    bool Exists(const std::string& name) const {
        return std::filesystem::exists(name[0] == '.' ? g_projectBasePath + name : name);
    }
    void Remove(const std::string& name) const {
        std::filesystem::remove(name[0] == '.' ? g_projectBasePath + name : name);
    }

private:
    std::filesystem::path m_previous;
    std::string m_root;
};
