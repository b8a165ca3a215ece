// The work files of the reinforcement drawing steps and the stop of a
// drawing whose work files fail.
#include <cctype>

#include "core/data_file_lines.h"
#include "core/dxf_entry_points.h"
#include "core/number_file.h"
#include "core/project_globals.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "rebar_drawing/common/rebar_drawing.h"

namespace zum::rebar_drawing {

const char* const kWorkValueRefused =
    "工作文件第%d行的数据有误：\n%s\n%s。\n这是本次绘图由结构尺寸和钢筋设计数据算出的数，钢筋图没有生成；"
    "请检查这些数据。";

std::string WorkValueMessage(const std::string& name, int line, const std::string& detail) {
    return platform::StrFormat(kWorkValueRefused, line, platform::NativePath(name).c_str(), detail.c_str());
}

}  // namespace zum::rebar_drawing

using zum::rebar_drawing::WorkValueMessage;

bool CRebarDrawing::CloseWorkFile() {
    const bool stored = m_file.IsOpen() && m_file.Close();
    if (!stored && m_workFault.empty()) {
        m_workFault = WriteFailedMessage(m_fileName);
        m_workWriteFailed = true;
    }
    return stored;
}

bool CRebarDrawing::TakeWorkMarks(const std::string& name, size_t count, const std::vector<std::string>& marks) {
    // A mark is a letter and one to three digits.
    auto isMark = [](const std::string& word) {
        if (word.empty()) return true;
        if (word.size() < 2 || word.size() > 4 || !std::isupper(static_cast<unsigned char>(word[0]))) return false;
        for (size_t i = 1; i < word.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(word[i]))) return false;
        return true;
    };
    std::string fault;
    for (size_t k = 0; k < marks.size() && fault.empty(); ++k)
        if (!isMark(marks[k]))
            fault = platform::StrFormat("第%d个编号“%s”应为一个大写字母加一至三位数字", static_cast<int>(k) + 1,
                                        QuotedValue(marks[k]).c_str());
    if (fault.empty() && marks.size() != count)
        fault = platform::StrFormat("有%d个编号，应为%d个", static_cast<int>(marks.size()), static_cast<int>(count));
    if (!fault.empty() && m_workFault.empty()) m_workFault = WorkValueMessage(name, 1, fault);
    return fault.empty();
}

bool CRebarDrawing::TakeWorkValues(const std::string& name, const std::vector<std::vector<ReadField>>& lines) {
    int line = 0;
    for (const std::vector<ReadField>& fields : lines) {
        ++line;
        std::vector<double> values(fields.size());
        for (size_t i = 0; i < fields.size(); ++i) {
            // The value as the step wrote it to this line of the file.
            const std::string fault = ValueFault(static_cast<int>(i) + 1, platform::StrFormat("%lf", fields[i].Value()),
                                                 fields[i], values[i]);
            if (!fault.empty()) {
                if (m_workFault.empty()) m_workFault = WorkValueMessage(name, line, fault);
                return false;
            }
        }
        for (size_t i = 0; i < fields.size(); ++i) fields[i].Store(values[i]);
    }
    return true;
}

bool CRebarDrawing::DropDrawingOnWorkFault(const std::string& name, KeptFiles& kept) {
    if (m_workFault.empty()) return false;
    g_dxfEntryPoints.CLODWG();
    if (m_workWriteFailed) {
        // A file that could not be written says nothing against the data:
        // the drawings and work files stand as the run found them.
        kept.PutBack();
    } else {
        // The writer keeps the drawing apart until it is closed; closed, the
        // half-made drawing is removed with the rest of the set, as after a
        // refusal, so that no sheet of a stopped run is taken for a finished one.
        const std::string folder = EnterProjectFolder();
        if (!folder.empty())
            platform::RemoveFile(platform::NativePath(folder + std::to_string(g_spanCount) + name + ".dxf"));
        RemoveOutdatedDrawingFiles(false, false);
    }
    platform::AfxMessageBox(m_workFault);
    return true;
}

bool CRebarDrawing::TakeQuantityTableBottom() {
    m_tableY = m_quantityTableBottom;
    return TakeWorkValues(std::to_string(g_spanCount) + "TYN.NST", {{{m_tableY, read_ranges::kSheetY}}});
}

bool CRebarDrawing::TakeFrameAxes() {
    double* const members[] = {&m_afRad,  &m_haunchAngle, &m_aWall,         &m_aOuter,
                               &m_aInner, &m_topLayerGap, &m_bottomLayerGap};
    std::vector<ReadField> fields;
    for (size_t i = 0; i < m_frameAxes.size(); ++i) {
        *members[i] = m_frameAxes[i];
        fields.emplace_back(*members[i], read_ranges::kFrameAxes[i]);
    }
    return TakeWorkValues(std::to_string(g_spanCount) + "JGS.NST", {fields});
}

bool CRebarDrawing::TakeSheetLayout3(std::array<double, 31>& layout) {
    std::array<double, 31> values = m_barSheetLayout;
    std::vector<ReadField> fields;
    for (double& v : values) fields.emplace_back(v, read_ranges::kSheetLayout3);
    if (!TakeWorkValues("3GYB.NST", {fields})) return false;
    layout = values;
    return true;
}
