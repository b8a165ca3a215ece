// The solver input files as a whole: the model files, then the output and
// design files, each written anew in the project folder.
#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "fem/fem_model.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"

const char* const kInputFilesNotWritten = "无法写入计算文件：\n%s\n有限元网格没有生成，请检查项目文件夹后重新生成！";

namespace {

// The files of the project folder, one a line, as the engineer finds them.
std::string FolderFileLines(const std::vector<std::string>& names) {
    std::string lines;
    for (const std::string& name : names)
        lines += (lines.empty() ? "" : "\n") + platform::NativePath(g_projectBasePath + "\\" + name);
    return lines;
}

}  // namespace

// Every file is written, also after one that failed, so that none is left
// from an older generation beside the new ones where it can be helped.
std::vector<std::string> CFemModel::UnwrittenInputFiles() {
    std::vector<std::string> unwritten = WriteModelInputFiles();
    for (const std::string& name : WriteDesignInputFiles()) unwritten.push_back(name);
    return unwritten;
}

bool CFemModel::WriteInputFiles() {
    // The model has members for the walls of one to four spans only.
    if (g_spanCount < 1 || g_spanCount > 4) return false;
    return AllWritten(UnwrittenInputFiles());
}

bool CFemModel::AllWritten(const std::vector<std::string>& unwritten) {
    if (unwritten.empty()) return true;
    platform::AfxMessageBox(
        WithNotWrittenCause(platform::StrFormat(kInputFilesNotWritten, FolderFileLines(unwritten).c_str()),
                            unwritten.front()));
    return false;
}
