/*
 * Builds the texts with which the finite-element run reports progress and stops. Some constants
 * are complete sentences, others are formats that the functions fill in. For bad input, a function
 * joins the error line to a hint that names the input file to edit; for a file failure, it adds
 * the cause where one can be told. Only the two StopOver functions show a message box, and both
 * return 0; the rest hand back text for the caller to show.
 */
#include "fem/analysis_messages.h"

#include "core/bridge_type.h"
#include "core/drawing_file.h"
#include "core/project_paths.h"
#include "fem/analysis_sizes.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

const char* const kAnalysisRunning = "正在进行有限元计算...";
const char* const kAnalysisFinished = "截面面积计算已经完成!";
const char* const kPrincipalTensionExceeded =
    "以下控制截面的主拉应力超过容许应力（钢筋面积按计算结果，未加大；请加厚板或设置箍筋、斜筋，"
    "详见计算结果输出）：\n%s";
const char* const kDs21Missing = "错误: 尚未生成计算用的数据文件ds21！";
const char* const kSpanTooLong = "孔跨过长，输入有误!";
const char* const kTooManyElements = "划分单元数过多!";
const char* const kNodeTooLargeForBlock = "节点%d的刚度矩阵列超过分块容量,程序将中断！";
const char* const kDs5Missing = "缺少数据文件DS5,程序将中断！";
const char* const kDs5Empty = "没有ds5数据文件！程序将中断";
const char* const kStiffnessNotPositive = "总刚度矩阵奇异或非正定(方程%d),程序将中断！";
const char* const kWorkFileNotWritten = "无法写入计算文件%s,程序将中断！";
const char* const kWorkFileIsFolder = "该文件的位置被一个同名的文件夹占据，请移走该文件夹后重新计算。";
const char* const kWorkFolderNotWritable = "项目文件夹不允许写入，请检查该文件夹的权限后重新计算。";
const char* const kWorkFileReadOnly = "该文件被设为只读，请去掉只读属性后重新计算。";
const char* const kWorkDiskFull = "磁盘已满，请腾出磁盘空间后重新计算。";
const char* const kWorkFileNotRead = "无法读取计算文件%s,程序将中断！";
const char* const kInputFileMissing = "缺少数据文件%s,程序将中断！";
const char* const kResultNotRemoved = "无法删除上次计算的结果文件%s,程序将中断！";

const char* const kStiffnessInputHint =
    "总刚度矩阵由输入数据形成，请检查：\n材料数据 %s 中的弹性模量E和地基系数K，\n"
    "结构尺寸数据 %s 中的跨度、高度、板厚和墙厚。";

// Takes, in this order, the file path, the field name, the span and the limit, the last two as
// doubles in metres.
const char* const kSpanTooLongHint =
    "结构尺寸数据 %s 中的跨径 %s 使计算跨径（轴线间距）为 %.3f m，有限元计算的一孔至多 %.0f m。";
// Each count is followed by its limit, so the four integers go in as nodes, kMaxNodes, elements,
// kMaxElements.
const char* const kMeshTooLargeHint =
    "网格划分数据 %s 的划分数使节点数为 %d（至多 %d）、单元数为 %d（至多 %d），请减少划分数。";
const char* const kMeshBlockHint = "网格划分数据 %s 的划分数过多，请减少划分数。";

std::string StiffnessNotPositiveMessage(int equation) {
    return platform::StrFormat(kStiffnessNotPositive, equation) + "\n" +
           platform::StrFormat(kStiffnessInputHint, platform::NativePath(MaterialFilePath()).c_str(),
                               platform::NativePath(StructureFilePath()).c_str());
}

// The spans of the solver files: the first is the edge span, the second
// the next (the right span of two unequal spans, the middle span of three
// and four). The field that sets each, by the type.
std::string SpanTooLongMessage(int span, double length_m) {
    // "L" stands for a single span, for equal spans and for the side spans of three or four, whose
    // length is derived from L. With ThreeSpans, span 0 therefore names "L" and span 1 names "L2";
    // with TwoUnequalSpans they name "L1" and "L2".
    const BridgeType type = CurrentBridgeType();
    const char* field = "L";
    if (type == BridgeType::TwoUnequalSpans)
        field = span == 0 ? "L1" : "L2";
    else if ((type == BridgeType::ThreeSpans || type == BridgeType::FourSpans) && span == 1)
        field = "L2";
    return std::string(kSpanTooLong) + "\n" +
           platform::StrFormat(kSpanTooLongHint, platform::NativePath(StructureFilePath()).c_str(), field, length_m,
                               kMaxSpan_m);
}

std::string TooManyElementsMessage(int nodes, int elements) {
    return std::string(kTooManyElements) + "\n" +
           platform::StrFormat(kMeshTooLargeHint, platform::NativePath(MeshDivisionFilePath()).c_str(), nodes,
                               kMaxNodes, elements, kMaxElements);
}

std::string NodeTooLargeMessage(int node) {
    return platform::StrFormat(kNodeTooLargeForBlock, node) + "\n" +
           platform::StrFormat(kMeshBlockHint, platform::NativePath(MeshDivisionFilePath()).c_str());
}

const char* FileNotWrittenCause(const std::string& path, unsigned long long freeBytes) {
    switch (NotWrittenCauseAt(path, freeBytes)) {
        case NotWrittenCause::PathIsFolder: return kWorkFileIsFolder;
        case NotWrittenCause::FolderTakesNoFile: return kWorkFolderNotWritable;
        case NotWrittenCause::FileReadOnly: return kWorkFileReadOnly;
        case NotWrittenCause::DiskFull: return kWorkDiskFull;
        // Null tells FileNotWrittenMessage to leave out the cause line.
        default: return nullptr;
    }
}

// The format must hold exactly one "%s". The cause is joined on after formatting, so its text is
// never read as a format.
std::string FileNotWrittenMessage(const char* format, const std::string& path, unsigned long long freeBytes) {
    const std::string message = platform::StrFormat(format, path.c_str());
    const char* cause = FileNotWrittenCause(path, freeBytes);
    return cause ? message + "\n" + cause : message;
}

std::string WorkFileNotWrittenMessage(const std::string& name, unsigned long long freeBytes) {
    return FileNotWrittenMessage(kWorkFileNotWritten, name, freeBytes);
}

int StopOverWorkFile(const char* format, const std::string& name) {
    std::string message;
    // Compares the pointers, not the characters: a caller must pass the constant itself, since a
    // copy of its text would fall to the last branch and lose the cause. Free space is asked for
    // only here, for a failed write.
    if (format == kWorkFileNotWritten)
        message = WorkFileNotWrittenMessage(name, platform::FreeDiskBytes(name));
    else if (format == kResultNotRemoved)
        message = FileNotWrittenMessage(format, name, kRemovalNeedsNoSpace);
    else
        message = platform::StrFormat(format, name.c_str());
    platform::AfxMessageBox(message, platform::MB_ICONINFORMATION);
    return 0;
}

// The message arrives complete, so no format is applied and no cause is looked up.
int StopOverDamagedFile(const std::string& message) {
    platform::AfxMessageBox(message, platform::MB_ICONINFORMATION);
    return 0;
}
