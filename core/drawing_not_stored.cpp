/*
 * Turns a path and a count of free bytes into the cause of a failed write, and a cause into a
 * message. NotWrittenCauseAt ranks the causes, with FolderTakesNoFile and DiskWasFull among its
 * tests, and DrawingNotWritableMessage picks the text for the cause it gets back.
 * DrawingNotStoredMessage skips that ranking and chooses by free space alone. No result is kept,
 * so each call asks the file system afresh.
 */
#include "core/drawing_not_stored.h"

#include <algorithm>

#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/text_file.h"

const char* const kDrawingTooLarge =
    "图形没有生成：图形文件超过 32 MB（远大于任何图纸），\n原有的图形文件保持不变。\n请检查数据中的角度、间距和数量：\n%s";
const char* const kDrawingDiskFull =
    "图形没有生成：磁盘已满，图形文件无法写完，\n原有的图形文件保持不变。\n请腾出磁盘空间后重新出图：\n%s";

const char* const kDrawingFolderNotWritable =
    "无法写入图形文件：\n%s\n它所在的文件夹不允许写入，请检查该文件夹的权限后重新出图！";
const char* const kDrawingFileReadOnly = "无法写入图形文件：\n%s\n该文件被设为只读，请去掉只读属性后重新出图！";
const char* const kDrawingPathIsFolder =
    "无法写入图形文件：\n%s\n该文件的位置被一个同名的文件夹占据，请移走该文件夹后重新出图！";

namespace {

// The size bound of the drawing writer: a drawing that grows past it is
// dropped (a damaged value, never a sheet).
constexpr unsigned long long kDrawingSizeBound = 32ull << 20;

}  // namespace

// The limit is 64 MB, 67108864 bytes; exactly that many free already counts as not full.
bool DiskWasFull(unsigned long long freeBytes) { return freeBytes < 2 * kDrawingSizeBound; }

std::string DrawingNotStoredMessage(const std::string& path, unsigned long long freeBytes) {
    return platform::StrFormat(DiskWasFull(freeBytes) ? kDrawingDiskFull : kDrawingTooLarge, path.c_str());
}

bool FolderTakesNoFile(const std::string& path) {
    const std::string native = platform::NativePath(path);
    const size_t slash = native.rfind('/');
    // Keeping at least one character makes "/a.dxf" give the root "/" and not an empty name.
    const std::string folder = slash == std::string::npos ? "." : native.substr(0, std::max<size_t>(slash, 1));
    return platform::DirectoryExists(folder) && !platform::CanWriteInFolderOf(path);
}

// The first test that holds wins, so a read-only file on a full disk is reported as FileReadOnly.
NotWrittenCause NotWrittenCauseAt(const std::string& path, unsigned long long freeBytes) {
    if (platform::DirectoryExists(path)) return NotWrittenCause::PathIsFolder;
    if (FolderTakesNoFile(path)) return NotWrittenCause::FolderTakesNoFile;
    if (platform::FileExists(path) && !platform::CanReplaceFile(path)) return NotWrittenCause::FileReadOnly;
    if (DiskWasFull(freeBytes)) return NotWrittenCause::DiskFull;
    return NotWrittenCause::Unknown;
}

std::string DrawingNotWritableMessage(const std::string& path) {
    const char* format = nullptr;
    // kNoSpaceNeeded is the largest value of its type, so DiskFull cannot come back here and the
    // default case stands for Unknown.
    switch (NotWrittenCauseAt(path, kNoSpaceNeeded)) {
        case NotWrittenCause::PathIsFolder: format = kDrawingPathIsFolder; break;
        case NotWrittenCause::FolderTakesNoFile: format = kDrawingFolderNotWritable; break;
        case NotWrittenCause::FileReadOnly: format = kDrawingFileReadOnly; break;
        default: break;
    }
    return format ? platform::StrFormat(format, platform::NativePath(path).c_str()) : std::string();
}
