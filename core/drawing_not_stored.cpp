#include "core/drawing_not_stored.h"

#include "platform/format.h"

const char* const kDrawingTooLarge =
    "图形没有生成：图形文件超过 32 MB（远大于任何图纸），\n原有的图形文件保持不变。\n请检查数据中的角度、间距和数量：\n%s";
const char* const kDrawingDiskFull =
    "图形没有生成：磁盘已满，图形文件无法写完，\n原有的图形文件保持不变。\n请腾出磁盘空间后重新出图：\n%s";

namespace {

// The size bound of the drawing writer: a drawing that grows past it is
// dropped (a damaged value, never a sheet).
constexpr unsigned long long kDrawingSizeBound = 32ull << 20;

}  // namespace

bool DiskWasFull(unsigned long long freeBytes) { return freeBytes < 2 * kDrawingSizeBound; }

std::string DrawingNotStoredMessage(const std::string& path, unsigned long long freeBytes) {
    return platform::StrFormat(DiskWasFull(freeBytes) ? kDrawingDiskFull : kDrawingTooLarge, path.c_str());
}
