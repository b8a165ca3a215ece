#include "core/analysis_inputs.h"

#include "core/project_globals.h"
#include "core/project_paths.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/text_file.h"

namespace zum::core {

const char* const AnalysisInputs::kRecordFile = "dginput";

namespace {

// One line for a file: its name, then its size and hash, "-" when it is
// missing, "?" when it is there but cannot be read (the results then never
// pass for current, whatever the file holds).
std::string FileLine(const std::string& name, const std::string& path) {
    const std::string native = platform::ResolveCaseInsensitive(path);
    std::string bytes;
    if (platform::ReadBinaryFile(native, bytes))
        return platform::StrFormat("%s %zu %016llx\n", name.c_str(), bytes.size(), AnalysisInputs::Hash(bytes));
    const bool present = platform::FileExists(native) || platform::DirectoryExists(native);
    return name + (present ? " ?\n" : " -\n");
}

}  // namespace

unsigned long long AnalysisInputs::Hash(const std::string& bytes) {
    unsigned long long h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string AnalysisInputs::OfProject() {
    std::string text = platform::StrFormat("type %d %d\n", g_spanCount, g_unequalSpans);
    const struct {
        const char* name;
        std::string path;
    } files[] = {
        {".pjs", StructureFilePath()},  {".cl", MaterialFilePath()},       {".hz", TopLoadFilePath()},
        {".dhz", BottomLoadFilePath()}, {".dfs", MeshDivisionFilePath()}, {"dgctrl", "dgctrl"},
    };
    for (const auto& f : files) text += FileLine(f.name, f.path);
    return text;
}

bool AnalysisInputs::Record(const std::string& text) { return platform::WriteTextFile(kRecordFile, text); }

std::string AnalysisInputs::Recorded() {
    std::string text;
    if (!platform::ReadTextFile(kRecordFile, text)) return {};
    return text;
}

bool AnalysisInputs::RecordedIsCurrent() {
    const std::string recorded = Recorded();
    return !recorded.empty() && recorded == OfProject();
}

}  // namespace zum::core
