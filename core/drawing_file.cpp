#include "core/drawing_file.h"

#include <algorithm>

#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/shell_open.h"
#include "platform/text_file.h"

const char* const kDrawingFileHeld = "此图形文件正被其他程序打开，\n 请关闭后重新出图！";
const char* const kOpenDrawingQuestion = "图形已生成，是否以AutoCAD方式打开查看";
const char* const kDxfFileNotOpened = "无法打开AutoCAD Dxf文件!\n%s\n___查看是否已经被打开!";
const char* const kDrawingTooLarge =
    "图形没有生成：图形文件超过 32 MB（远大于任何图纸），\n原有的图形文件保持不变。\n请检查数据中的角度、间距和数量：\n%s";
const char* const kDrawingDiskFull =
    "图形没有生成：磁盘已满，图形文件无法写完，\n原有的图形文件保持不变。\n请腾出磁盘空间后重新出图：\n%s";
const char* const kDrawingFolderNotWritable =
    "无法写入图形文件：\n%s\n它所在的文件夹不允许写入，请检查该文件夹的权限后重新出图！";

namespace {

// The size bound of the drawing writer: a drawing that grows past it is
// dropped (a damaged value, never a sheet).
constexpr unsigned long long kDrawingSizeBound = 32ull << 20;

// A folder that stands but takes no file is named as such, not as a
// drawing that another program holds.
bool FolderRefuses(const std::string& path, std::string& message) {
    const std::string native = platform::NativePath(path);
    const size_t slash = native.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : native.substr(0, std::max<size_t>(slash, 1));
    if (!platform::DirectoryExists(folder) || platform::CanWriteInFolderOf(path)) return false;
    message = platform::StrFormat(kDrawingFolderNotWritable, platform::NativePath(path).c_str());
    return true;
}

}  // namespace

std::string DrawingFileHeldMessage(const std::string& path) {
    std::string message;
    if (FolderRefuses(path, message)) return message;
    return platform::StrFormat("此图形文件正被其他程序打开，\n%s\n 请关闭后重新出图！", platform::NativePath(path).c_str());
}

std::string DxfFileNotOpenedMessage(const std::string& path) {
    std::string message;
    if (FolderRefuses(path, message)) return message;
    return platform::StrFormat(kDxfFileNotOpened, platform::NativePath(path).c_str());
}

std::string DrawingNotStoredMessage(const std::string& path, unsigned long long freeBytes) {
    // The writer drops its temporary file either way, which gives back what
    // it had written, at most the bound: a disk with less than twice the
    // bound free after that was full, a disk with more held a drawing
    // that passed the bound.
    return platform::StrFormat(freeBytes < 2 * kDrawingSizeBound ? kDrawingDiskFull : kDrawingTooLarge, path.c_str());
}

bool DrawingFileFree(const std::string& path) {
    if (!platform::FileExists(path) && !platform::DirectoryExists(path)) platform::WriteBinaryFile(path, "");
    // The writer refuses a file marked read-only, whoever runs the program.
    if (platform::CanReplaceFile(path) && platform::CanOpenExclusively(path)) return true;
    platform::AfxMessageBox(DrawingFileHeldMessage(path));
    return false;
}

void OfferToOpenDrawing(const std::string& path) {
    if (platform::AfxMessageBox(kOpenDrawingQuestion, platform::MB_YESNO | platform::MB_ICONQUESTION) ==
        platform::IDYES)
        platform::ShellOpen(path);
}


DrawingWatch::DrawingWatch(std::string path) : m_path(std::move(path)) {
    const std::string part = m_path + ".part";
    if (platform::FileExists(part)) platform::RemoveFile(part);
    m_before = platform::FileIdentity(m_path);
}

void DrawingWatch::Opened() { m_writing = platform::FileExists(m_path + ".part"); }

bool DrawingWatch::Stored() const {
    if (!m_writing) return true;
    const unsigned long long after = platform::FileIdentity(m_path);
    if (after != 0 && after != m_before) {
        platform::NoteFileWritten(m_path);
        return true;
    }
    platform::AfxMessageBox(DrawingNotStoredMessage(m_path, platform::FreeDiskBytes(m_path)));
    return false;
}
