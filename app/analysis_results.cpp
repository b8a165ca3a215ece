/*
 * Decides whether saved result files may still be presented. Both list forms and the single-path
 * form end in one helper, which looks for the files first, then compares the recorded inputs with
 * the project's, and shows the message only when a file exists and the inputs differ.
 */
#include "app/analysis_results.h"

#include <string>

#include "core/analysis_inputs.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

const char* const kResultsOutOfDate =
    "计算结果与当前的结构、材料、荷载、网格划分或控制截面数据不符，已经过时！\n请重新进行有限元计算。";

bool ResultOutOfDate(const std::string& path) { return ResultsOutOfDate({path}); }

namespace {

// inputs null: the project's files read now.
bool OutOfDate(const std::vector<std::string>& paths, const zum::core::ProjectInputs* inputs) {
    bool any = false;
    // The || stops the lookups at the first file found.
    for (const std::string& path : paths) any = any || platform::FileExists(platform::ResolveCaseInsensitive(path));
    if (!any) return false;
    using zum::core::AnalysisInputs;
    if (inputs ? AnalysisInputs::RecordedIsCurrent(*inputs) : AnalysisInputs::RecordedIsCurrent()) return false;
    platform::AfxMessageBox(kResultsOutOfDate);
    return true;
}

}  // namespace

bool ResultsOutOfDate(const std::vector<std::string>& paths) { return OutOfDate(paths, nullptr); }

bool ResultsOutOfDate(const std::vector<std::string>& paths, const zum::core::ProjectInputs& inputs) {
    return OutOfDate(paths, &inputs);
}
