#pragma once
// A project in a fresh temporary folder for one test: the base path
// "<tmp>/bridge", its folder made the current directory as when a project is
// open, the span kind set, and the user's settings redirected into
// "<tmp>/config". Everything is removed and the globals cleared again at the
// end of the test.
//
// Files are named as the program names them: with a leading '.', the file
// beside the folder (base path + extension, ".pjs"); otherwise a file in the
// project folder ("2pjs.txt").
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/project_globals.h"
#include "platform/text_file.h"

class TempProject {
public:
    explicit TempProject(int spanCount = 1, bool unequalSpans = false)
        : m_previous(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zum-test-XXXXXX").string();
        m_root = mkdtemp(pattern.data());
        m_base = m_root + "/bridge";
        std::filesystem::create_directory(m_root + "/config");
        setenv("ZUM_CONFIG_DIR", (m_root + "/config").c_str(), 1);
        g_projectBasePath = m_base;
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
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
        if (g_projectBasePath == m_base) {
            g_projectBasePath.clear();
            g_spanCount = 0;
            g_unequalSpans = 0;
        }
    }
    TempProject(const TempProject&) = delete;
    TempProject& operator=(const TempProject&) = delete;

    // The base path, "<tmp>/bridge".
    const std::string& Base() const { return m_base; }

    // A project file beside the folder (base path + extension), written as
    // the program writes text: CR LF line ends.
    void WriteBeside(const std::string& extension, const std::string& text) const {
        platform::WriteTextFile(m_base + extension, text);
    }
    // Exactly these bytes into a file.
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
    }
    // Makes a file impossible to write: a folder takes its name.
    void Block(const std::string& name) const { std::filesystem::create_directory(PathOf(name)); }

    // The bytes of a file.
    std::string Bytes(const std::string& name) const {
        std::string bytes;
        platform::ReadBinaryFile(PathOf(name), bytes);
        return bytes;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }
    void Remove(const std::string& name) const { std::filesystem::remove(PathOf(name)); }

private:
    std::string PathOf(const std::string& name) const {
        return !name.empty() && name[0] == '.' ? m_base + name : m_base + "/" + name;
    }

    std::filesystem::path m_previous;
    std::string m_root;
    std::string m_base;
};

// A bridge type as the program numbers its documents: 1 to 4 spans, 5 two
// unequal spans.
inline TempProject TempProjectOfType(int docType) {
    return TempProject(docType == 5 ? 2 : docType, docType == 5);
}
