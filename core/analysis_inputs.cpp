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
// pass for current, whatever the file holds). bytes gets what was read.
std::string FileLine(const std::string& name, const std::string& path, std::string& bytes, bool& read) {
    const std::string native = platform::ResolveCaseInsensitive(path);
    read = platform::ReadBinaryFile(native, bytes);
    if (read)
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

ProjectInputs ProjectInputs::Read() {
    ProjectInputs inputs;
    std::string& text = inputs.m_text;
    text = platform::StrFormat("type %d %d\n", g_spanCount, g_unequalSpans);
    const struct {
        const char* name;
        std::string path;
        bool structure;   // kept as text for the command's structure data
    } files[] = {
        {".pjs", StructureFilePath(), true},      {".cl", MaterialFilePath(), false},
        {".hz", TopLoadFilePath(), false},        {".dhz", BottomLoadFilePath(), false},
        {".dfs", MeshDivisionFilePath(), false}, {"dgctrl", "dgctrl", false},
    };
    for (const auto& f : files) {
        std::string bytes;
        bool read = false;
        text += FileLine(f.name, f.path, bytes, read);
        if (f.structure && read) {
            inputs.m_structure = platform::DropCarriageReturns(bytes);
            inputs.m_structureRead = true;
        }
    }
    return inputs;
}

std::string AnalysisInputs::OfProject() { return ProjectInputs::Read().Text(); }

bool AnalysisInputs::Record(const std::string& text) { return platform::WriteTextFile(kRecordFile, text); }

std::string AnalysisInputs::Recorded() {
    std::string text;
    if (!platform::ReadTextFile(kRecordFile, text)) return {};
    return text;
}

bool AnalysisInputs::RecordedIsCurrent() { return RecordedIsCurrent(ProjectInputs::Read()); }

bool AnalysisInputs::RecordedIsCurrent(const ProjectInputs& inputs) {
    const std::string recorded = Recorded();
    return !recorded.empty() && recorded == inputs.Text();
}

}  // namespace zum::core
