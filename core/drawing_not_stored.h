#pragma once
// Why a file that could not be written was not stored, told from the bytes
// free on its disk. It depends on the formatting of the platform only, so
// that the working-pit library, which holds no copy of the program's core,
// compiles it in as well.
#include <string>

extern const char* const kDrawingTooLarge;
extern const char* const kDrawingDiskFull;

// True when a disk with freeBytes free after a failed write was full: the
// writer drops what it wrote, at most the drawing writer's 32 MB bound, so
// less than twice that bound free means the disk had no room.
bool DiskWasFull(unsigned long long freeBytes);

// Why a drawing the writer dropped was not stored, from the bytes free on
// its disk afterwards: a full disk, or a drawing past the writer's bound.
std::string DrawingNotStoredMessage(const std::string& path, unsigned long long freeBytes);
