#include "core/drawing_file.h"

#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/shell_open.h"
#include "platform/text_file.h"

const char* const kDrawingFileHeld = "此图形文件正被其他程序打开，\n 请关闭后重新出图！";
const char* const kOpenDrawingQuestion = "图形已生成，是否以AutoCAD方式打开查看";

bool DrawingFileFree(const std::string& path) {
    if (!platform::FileExists(path)) platform::WriteBinaryFile(path, "");
    if (platform::CanOpenExclusively(path)) return true;
    platform::AfxMessageBox(kDrawingFileHeld);
    return false;
}

void OfferToOpenDrawing(const std::string& path) {
    if (platform::AfxMessageBox(kOpenDrawingQuestion, platform::MB_YESNO | platform::MB_ICONQUESTION) ==
        platform::IDYES)
        platform::ShellOpen(path);
}

