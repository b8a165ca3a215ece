#pragma once
#include <string>
#include <vector>

// Keeps a set of files as they stand while a command writes them afresh,
// so that a command that stops (a file it cannot write, an analysis that
// cannot go on) can leave the set as it found it. Each file present gets a
// second name (".zumkeep") that holds its content while the writers replace
// it (they write a new file and rename it over the old); the second names
// are dropped when the object goes.
class KeptFiles {
public:
    // Paths, or names in the current folder; matched without letter case.
    explicit KeptFiles(const std::vector<std::string>& names);
    ~KeptFiles();
    KeptFiles(const KeptFiles&) = delete;
    KeptFiles& operator=(const KeptFiles&) = delete;
    // Puts every file back as it was: a file that was there gets its earlier
    // content again, one that was not is removed. A name that held a folder
    // or another kind of file is left alone.
    void PutBack();

private:
    struct Entry {
        std::string path;
        bool existed;
    };
    std::vector<Entry> m_entries;
};
