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
    // True when "dginput" holds the text of the project as it is now.
    static bool RecordedIsCurrent();
    // FNV-1a, 64 bits, of bytes (Fowler, Noll and Vo).
    static unsigned long long Hash(const std::string& bytes);
};

}  // namespace zum::core
