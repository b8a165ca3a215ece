#pragma once
// A fresh project for one test: a temporary folder with the project base
// path "<folder>/bridge" set as g_projectBasePath and the bridge type set in
// g_spanCount and g_unequalSpans. Settings go to a folder of the test's own
// (ZUM_CONFIG_DIR). The current directory and the globals are restored and
// the folder removed afterwards.
#include <string>

class TempProject {
public:
    // docType: 1 one span, 2 two equal spans, 3 three, 4 four, 5 two unequal spans.
    explicit TempProject(int docType = 1);
    ~TempProject();
    TempProject(const TempProject&) = delete;
    TempProject& operator=(const TempProject&) = delete;

    const std::string& Base() const { return m_base; }
    // Exact bytes of a file named base path + suffix (".pjs") or, with a
    // name without a leading '.', of a file in the project folder.
    std::string Bytes(const std::string& name) const;
    bool Exists(const std::string& name) const;
    void Put(const std::string& name, const std::string& bytes) const;
    // Makes the file impossible to write: a folder takes its name.
    void Block(const std::string& name) const;

private:
    std::string PathOf(const std::string& name) const;
    std::string m_root;
    std::string m_base;
    std::string m_oldCwd;
};

// Text with every "\n" turned into "\r\n", as files are stored on disk.
std::string Crlf(const std::string& text);
