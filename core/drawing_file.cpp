#include "core/drawing_file.h"

#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/shell_open.h"
#include "platform/text_file.h"

const char* const kDrawingFileHeld = "此图形文件正被其他程序打开，\n 请关闭后重新出图！";
const char* const kOpenDrawingQuestion = "图形已生成，是否以AutoCAD方式打开查看";
const char* const kDxfFileNotOpened = "无法打开AutoCAD Dxf文件!\n%s\n___查看是否已经被打开!";

// A drawing that cannot be written for a cause the file system tells (a
// folder in its place or that takes no file, a file marked read-only) is
// named by that cause, not blamed on another program that would hold it.
std::string DrawingFileHeldMessage(const std::string& path) {
    const std::string message = DrawingNotWritableMessage(path);
    if (!message.empty()) return message;
    return platform::StrFormat("此图形文件正被其他程序打开，\n%s\n 请关闭后重新出图！", platform::NativePath(path).c_str());
}

std::string DxfFileNotOpenedMessage(const std::string& path) {
    const std::string message = DrawingNotWritableMessage(path);
    if (!message.empty()) return message;
    return platform::StrFormat(kDxfFileNotOpened, platform::NativePath(path).c_str());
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
