#pragma once
// Directories and paths. The program builds its paths with '\' as the Windows
// program did ("base\zum.GT"); NativePath turns them into real paths here.
#include <string>
#include <vector>

namespace platform {

// '\' becomes '/'; nothing else changes.
std::string NativePath(const std::string& path);

// The path made absolute against the current folder, with '\' as '/' and
// "." components and doubled separators dropped; "folder/.." becomes the
// folder's parent when the folder is a real one ("/p/bridge/../new.zum" is
// "/p/new.zum"), and stays after a symbolic link or a folder that does not
// exist, so that the path names what the system would open. Paths the
// user names (command line, file dialogs, recent files, dropped files) pass
// through it once where they enter the program: the program later makes the
// project folder current, and a relative path would then point elsewhere.
std::string AbsolutePath(const std::string& path);

// The longest name a file may have in folder (the file system's bound,
// 255 bytes on the usual ones), and the longest path the system opens
// (4095 bytes on Linux): the bounds a path really cannot pass.
size_t LongestFileName(const std::string& folder);
size_t LongestPath();

// True when path, as it stands, names a file or folder with a '\' in its
// name: the path itself exists, or its folder (up to the last '/') exists
// while the folder that '\' read as a separator gives does not. The
// program cannot keep such a project: '\' separates folders in every path
// it builds (NativePath).
bool NamesBackslashLiterally(const std::string& path);
extern const char* const kBackslashInPath;   // "%s": the path

// Creates one folder; an existing folder counts as success.
bool CreateDirectory(const std::string& path);
bool SetCurrentDirectory(const std::string& path);
std::string GetCurrentDirectory();
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
bool RemoveFile(const std::string& path);
// Renames a file, replacing what stands at to.
bool RenameFile(const std::string& from, const std::string& to);
// Gives the file at path a second name, keep, that holds its present
// content while writers replace path (they write a new file and rename it
// over path): a second link where the file system allows one, else a copy.
// False when path is no file or keep cannot be made.
bool KeepFileAs(const std::string& path, const std::string& keep);
// True when both files exist and the first was modified after the second.
bool IsFileNewer(const std::string& path, const std::string& than);
// Which file stands at path: device and file number, 0 when there is none.
// A file put in place by a rename is another file than the one it replaced.
unsigned long long FileIdentity(const std::string& path);

// True when no other program holds the file: it opens for reading and
// writing and no other open of it holds a lock (flock or fcntl, as CAD
// programs and editors take them). It stands in for the exclusive-sharing
// open with which the Windows program found a drawing that AutoCAD had
// open. A missing file, a folder or a read-only file counts as held.
bool CanOpenExclusively(const std::string& path);
// Whether another program holds the file open so that it must not be
// replaced: the stand-in for opening it for reading with exclusive sharing.
// Linux has no sharing modes, so a file counts as held when another open
// file holds a lock on it, on the whole file (flock) or on a byte range
// (fcntl), as viewers and editors take them. A file that does not exist or
// cannot be read is not held.
bool IsFileLockedElsewhere(const std::string& path);

// Finds an existing file whose name matches the last component of path
// without regard to letter case ("2FJS.TXT" finds "2fjs.txt"). Returns the
// native path of the match, or the native path as given when none exists.
std::string ResolveCaseInsensitive(const std::string& path);

// The running executable, links resolved, and its folder (no trailing '/').
std::string ExecutablePath();
std::string ExecutableDirectory();
// True when both paths lead to one file, through links or not; false when
// either is missing.
bool SameFile(const std::string& a, const std::string& b);
// The value of an environment variable, empty when it is not set; and
// setting one (empty: removing it) for this process and those it runs.
std::string EnvironmentValue(const char* name);
void SetEnvironmentValue(const char* name, const std::string& value);
// Runs the program at path in place of this process, with argv (argv[0]
// first), the environment as it is. Returns only when the program cannot
// be run.
void RunInstead(const std::string& path, const std::vector<std::string>& argv);

// Per-user configuration folder, created on demand. It stands in for the
// Windows system directory, where the program kept its ini file.
// $ZUM_CONFIG_DIR overrides it (tests use a folder of their own).
std::string UserConfigDirectory();
// Overrides the per-user folder (tests); an empty string removes the override.
void SetUserConfigDirectory(const std::string& dir);

// File name of a path without its folder ("D:\a\b.zum" gives "b.zum").
std::string FileNameOf(const std::string& path);
// File title: file name without its extension.
std::string FileTitleOf(const std::string& path);

std::vector<std::string> ListDirectory(const std::string& path);

// Every file the program stores through the platform (text and binary
// files, drawings) is noted here by its absolute path, so that the main
// window can name what a command wrote. TakeWrittenFiles returns the files
// noted since its last call, each once, in the order first written.
void NoteFileWritten(const std::string& path);
std::vector<std::string> TakeWrittenFiles();

}  // namespace platform
