#pragma once
// What an analysis is computed from, as one short text that changes whenever
// any of it changes: the bridge type, and the size and a 64-bit FNV-1a hash
// of the bytes of the structure, material, top-slab load, bottom-slab load
// and mesh-division files and of the current control sections ("dgctrl").
// Every solver input file is made from these alone.
//
// The analysis stores the text of the data its solver input files were made
// from in the work file "dginput" of the project folder. The results of an
// analysis are current while the project's data give the same text; a
// project without "dginput" (analysed by an older program) has results whose
// data nobody knows, and they count as out of date.
//
// One line per item, names without the base path so that a project folder
// may be moved: "type 2 1", ".pjs 212 5f0c...", ".dfs -" for a missing
// file, "dgctrl ?" for one that exists but cannot be read.
#include <string>

namespace zum::core {

// The input files as one command reads them, once: the text above, and the
// structure file's text, from which the command takes its structure data
// (ReadCheckedStructData), so that the data it checks for being current and
// the data it works on are the same bytes.
class ProjectInputs {
public:
    // Reads the files of the project open now.
    static ProjectInputs Read();
    const std::string& Text() const { return m_text; }
    // The structure file's text with its carriage returns dropped; null
    // when the file is missing or cannot be read.
    const std::string* StructureText() const { return m_structureRead ? &m_structure : nullptr; }

private:
    std::string m_text;
    std::string m_structure;
    bool m_structureRead = false;
};

class AnalysisInputs {
public:
    // The work file in the project folder that holds the text.
    static const char* const kRecordFile;

    // The text of the project open now; the project folder is the current
    // directory.
    static std::string OfProject();
    // Stores the text in "dginput"; false when it cannot be stored.
    static bool Record(const std::string& text);
    // The stored text; empty when there is none.
    static std::string Recorded();
    // True when "dginput" holds the text of the project as it is now, or
    // as a command read it.
    static bool RecordedIsCurrent();
    static bool RecordedIsCurrent(const ProjectInputs& inputs);
    // FNV-1a, 64 bits, of bytes (Fowler, Noll and Vo).
    static unsigned long long Hash(const std::string& bytes);
};

}  // namespace zum::core
