#pragma once
// Why a drawing, or any file, could not be written or was not stored: told
// from the file system (a folder that takes no file, a file marked
// read-only, a folder in the file's place) and from the bytes free on its
// disk. It depends on the platform's files and formatting only, so that
// the working-pit library, which holds no copy of the program's core,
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

extern const char* const kDrawingFolderNotWritable;
extern const char* const kDrawingFileReadOnly;
extern const char* const kDrawingPathIsFolder;

// True when the folder that holds path stands but takes no file (this user
// may not write into it, or it grants nobody writing).
bool FolderTakesNoFile(const std::string& path);

// Why a file could not be written (or removed), where the file system
// tells: a folder in its place, a folder that takes no file, a file marked
// read-only (whoever runs the program), or a full disk, told from freeBytes,
// the bytes free on its disk after the failed write (DiskWasFull). The one
// rule by which every message of a file not written names its cause: the
// drawings, the analysis's work and result files, the data files, each in
// its own words. Unknown where the file system tells nothing.
enum class NotWrittenCause { Unknown, PathIsFolder, FolderTakesNoFile, FileReadOnly, DiskFull };
NotWrittenCause NotWrittenCauseAt(const std::string& path, unsigned long long freeBytes);
// The bytes free given for a file that could not be removed, or opened
// before anything was written: a full disk is then not its cause.
constexpr unsigned long long kNoSpaceNeeded = ~0ull;

// Why the drawing at path cannot be written, with its path, where the file
// system tells: a folder in its place, a folder that takes no file, or a
// file marked read-only (whoever runs the program). Empty otherwise.
std::string DrawingNotWritableMessage(const std::string& path);
