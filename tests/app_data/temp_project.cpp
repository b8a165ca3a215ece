/*
 * Builds a throwaway project on disk and points the program's global project state at it, then
 * clears that state on destruction. The state belongs to the whole process, so with two objects
 * alive the later one sets the globals and the first one destroyed clears them for both.
 */
#include "temp_project.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/project_globals.h"
#include "resources/resources.h"

namespace fs = std::filesystem;

TempProject::TempProject(int docType) {
    zum::resources::InstallResources();
    std::string pattern = (fs::temp_directory_path() / "zum-data-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so it needs a writable buffer.
    m_root = mkdtemp(pattern.data());
    fs::create_directory(m_root + "/config");
    setenv("ZUM_CONFIG_DIR", (m_root + "/config").c_str(), 1);
    m_oldCwd = fs::current_path().string();
    m_base = m_root + "/bridge";
    fs::create_directory(m_base);
    g_projectBasePath = m_base;
    // Type 5 becomes two spans with the unequal flag; type 3 is simply three spans.
    g_spanCount = docType == 5 ? 2 : docType;
    g_unequalSpans = docType == 5 ? 1 : 0;
}

TempProject::~TempProject() {
    fs::current_path(m_oldCwd);
    g_projectBasePath.clear();
    g_spanCount = 0;
    g_unequalSpans = 0;
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

std::string TempProject::PathOf(const std::string& name) const {
    return name.empty() || name[0] == '.' ? m_base + name : m_base + "/" + name;
}

std::string TempProject::Bytes(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool TempProject::Exists(const std::string& name) const { return fs::exists(PathOf(name)); }

void TempProject::Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
}

void TempProject::Block(const std::string& name) const { fs::create_directory(PathOf(name)); }

std::string Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Text that already has CR LF would get a second CR, so pass LF text only.
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}
