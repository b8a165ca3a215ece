/*
 * Puts POSIX file calls behind paths that may use '\' as separator. Most functions convert with
 * NativePath themselves, but FileIdentity, SameFile and NamesBackslashLiterally take the path
 * exactly as given. The lock and time checks go through ResolveCaseInsensitive, so a name in
 * another letter case still finds its file. Two pieces of state live for the whole process: the
 * override of the configuration folder, and the list of written files that NoteFileWritten fills
 * and TakeWrittenFiles empties.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits.h>

namespace platform {

std::string NativePath(const std::string& path) {
    std::string out = path;
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

std::string AbsolutePath(const std::string& path) {
    if (path.empty()) return path;
    std::string native = NativePath(path);
    if (native[0] != '/') native = GetCurrentDirectory() + "/" + native;
    std::string out;
    size_t start = 0;
    // The "<=" allows one last round at the end of the string; after the last component start is
    // size + 1, which ends the loop.
    while (start <= native.size()) {
        size_t slash = native.find('/', start);
        if (slash == std::string::npos) slash = native.size();
        const std::string part = native.substr(start, slash - start);
        start = slash + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // "folder/.." is the folder's parent when the folder is a real
            // one; after a symbolic link, or a folder that is not there, the
            // system resolves it, so it stays.
            const size_t last = out.rfind('/');
            const std::string name = last == std::string::npos ? std::string() : out.substr(last + 1);
            struct stat st;
            if (out.empty()) continue;   // "/.." is "/"
            // lstat looks at the link itself, where stat would follow it and take it for a real
            // folder. A ".." that was kept must not be cancelled by the next one, so
            // "/p/link/../.." keeps both.
            if (name != ".." && ::lstat(out.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
                // Cuts from the last '/': "/p/bridge" becomes "/p", and "/p" becomes empty, which
                // stands for the root.
                out.erase(last);
                continue;
            }
        }
        out += "/" + part;
    }
    return out.empty() ? "/" : out;
}

const char* const kBackslashInPath =
    "无法使用这个路径：\n%s\n其中的文件夹或文件名含有字符“\\”，而本系统把“\\”当作文件夹之间的分隔符。\n"
    "请把项目放在名称中没有“\\”的文件夹中，并使用不含“\\”的项目名称。";

size_t LongestFileName(const std::string& folder) {
    const long bound = ::pathconf(NativePath(folder).c_str(), _PC_NAME_MAX);
    // pathconf gives -1 both on an error and when there is no fixed bound; NAME_MAX serves for
    // both.
    return bound > 0 ? static_cast<size_t>(bound) : static_cast<size_t>(NAME_MAX);
}

// PATH_MAX counts the terminating null byte.
size_t LongestPath() { return PATH_MAX - 1; }

bool NamesBackslashLiterally(const std::string& path) {
    if (path.find('\\') == std::string::npos) return false;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return true;
    const auto folderOf = [](const std::string& p) {
        const size_t slash = p.rfind('/');
        return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : p.substr(0, slash);
    };
    // For "/p/a\b.zum" the literal folder is "/p" and the converted one "/p/a". If only "/p"
    // exists the '\' belongs to the name; if "/p/a" exists too, it is a separator.
    return ::stat(folderOf(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           !DirectoryExists(folderOf(NativePath(path)));
}

bool CreateDirectory(const std::string& path) {
    const std::string p = NativePath(path);
    if (::mkdir(p.c_str(), 0777) == 0) return true;
    // EEXIST is also reported when a plain file has that name, so the folder check decides. Parent
    // folders are not created.
    return errno == EEXIST && DirectoryExists(p);
}

bool SetCurrentDirectory(const std::string& path) { return ::chdir(NativePath(path).c_str()) == 0; }

std::string GetCurrentDirectory() {
    char buf[PATH_MAX];
    if (!::getcwd(buf, sizeof buf)) return {};
    return buf;
}

bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(NativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st;
    return ::stat(NativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool RemoveFile(const std::string& path) { return ::unlink(NativePath(path).c_str()) == 0; }

bool RenameFile(const std::string& from, const std::string& to) {
    return std::rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0;
}

bool KeepFileAs(const std::string& path, const std::string& keep) {
    const std::string from = NativePath(path), to = NativePath(keep);
    // Checked before the old keep is removed, so a missing source does not cost the earlier copy.
    // The removal is needed because link refuses a name that already exists.
    if (!FileExists(from)) return false;
    ::unlink(to.c_str());
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return false;
    FILE* out = std::fopen(to.c_str(), "wb");
    bool copied = out != nullptr;
    char buffer[1 << 16];
    for (size_t n; copied && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        copied = std::fwrite(buffer, 1, n, out) == n;
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart.
    copied = copied && !std::ferror(in);
    std::fclose(in);
    // fclose writes out the last buffered bytes, so a full disk may show only here.
    if (out && std::fclose(out) != 0) copied = false;
    // A partial copy must not pass for the kept content.
    if (!copied) ::unlink(to.c_str());
    return copied;
}

bool IsFileNewer(const std::string& path, const std::string& than) {
    struct stat a, b;
    if (::stat(ResolveCaseInsensitive(path).c_str(), &a) != 0 || ::stat(ResolveCaseInsensitive(than).c_str(), &b) != 0)
        return false;
    // Nanoseconds count only within the same second. Equal times give false, so neither file is
    // newer.
    if (a.st_mtim.tv_sec != b.st_mtim.tv_sec) return a.st_mtim.tv_sec > b.st_mtim.tv_sec;
    return a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}

unsigned long long FileIdentity(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return 0;
    // The device number is shifted above the low 40 bits, which leaves those to the file number:
    // device 1, file 5 gives 1099511627781.
    return (static_cast<unsigned long long>(st.st_dev) << 40) ^ static_cast<unsigned long long>(st.st_ino);
}

namespace {
// Whether another open file holds a lock on the file of fd: a whole-file
// lock (flock) or a byte-range lock (fcntl). The open-file-description
// query conflicts with every record lock, also with one this process holds
// through another descriptor.
bool LockedByAnother(int fd) {
    // Taking the lock without waiting is the test, and it is released at once. Errors other than
    // EWOULDBLOCK say nothing about a holder, so the record-lock query still follows.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::flock(fd, LOCK_UN);
    else if (errno == EWOULDBLOCK)
        return true;
    // Zero start and length cover the whole file, and the open-file-description commands require
    // l_pid to be 0. The query takes no lock; it sets l_type to F_UNLCK when nothing conflicts.
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}
}  // namespace

bool CanOpenExclusively(const std::string& path) {
    const int fd = ::open(ResolveCaseInsensitive(path).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool free = !LockedByAnother(fd);
    ::close(fd);
    return free;
}

// Not simply the opposite of CanOpenExclusively: a file that cannot be opened gives false from
// both.
bool IsFileLockedElsewhere(const std::string& path) {
    const int fd = ::open(ResolveCaseInsensitive(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = LockedByAnother(fd);
    ::close(fd);
    return held;
}

std::string ResolveCaseInsensitive(const std::string& path) {
    const std::string native = NativePath(path);
    struct stat st;
    // An exact match wins, and the folder is searched only without one. If several names differ
    // only in case, the first that readdir delivers is taken.
    if (::stat(native.c_str(), &st) == 0) return native;
    const auto slash = native.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
    const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return native;
    std::string found;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    if (found.empty()) return native;
    return slash == std::string::npos ? found : native.substr(0, slash + 1) + found;
}

std::string ExecutablePath() {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink adds no terminating null, so the length it returns bounds the string.
    return n <= 0 ? std::string() : std::string(buf, n);
}

std::string ExecutableDirectory() {
    const std::string p = ExecutablePath();
    const auto slash = p.rfind('/');
    return slash == std::string::npos ? "." : p.substr(0, slash);
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void SetEnvironmentValue(const char* name, const std::string& value) {
    if (value.empty())
        ::unsetenv(name);
    else
        ::setenv(name, value.c_str(), 1);
}

void RunInstead(const std::string& path, const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // The pointers refer to the strings in argv, which outlive the call; execv does not change
    // them, but its signature wants them non-const.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(path.c_str(), args.data());
}

namespace {
std::string& ConfigOverride() {
    static std::string dir;
    return dir;
}
}  // namespace

void SetUserConfigDirectory(const std::string& dir) { ConfigOverride() = dir; }

// The first non-empty source wins: the override, ZUM_CONFIG_DIR, XDG_CONFIG_HOME, HOME, then a
// fixed folder. With only HOME set to "/home/u" the result is "/home/u/.config/zum". mkdir makes
// one level at a time, hence the separate call for ".config"; its failure on an existing folder is
// harmless.
std::string UserConfigDirectory() {
    std::string dir = ConfigOverride();
    const char* z = std::getenv("ZUM_CONFIG_DIR");
    const char* x = std::getenv("XDG_CONFIG_HOME");
    const char* h = std::getenv("HOME");
    if (dir.empty() && z && *z) dir = z;
    if (dir.empty() && x && *x) dir = std::string(x) + "/zum";
    if (dir.empty() && h && *h) {
        ::mkdir((std::string(h) + "/.config").c_str(), 0700);
        dir = std::string(h) + "/.config/zum";
    }
    if (dir.empty()) dir = "/tmp/zum-config";
    ::mkdir(dir.c_str(), 0700);
    return dir;
}

std::string FileNameOf(const std::string& path) {
    const auto pos = path.find_last_of("/\\");
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

// Only the last extension goes: "a.tar.gz" gives "a.tar". Taking the file name first keeps a dot
// in a folder name out of the search.
std::string FileTitleOf(const std::string& path) {
    std::string name = FileNameOf(path);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// A folder that cannot be opened gives an empty list, just like an empty one. Names come in the
// order of readdir, unsorted, with subfolders and hidden files among them.
std::vector<std::string> ListDirectory(const std::string& path) {
    std::vector<std::string> names;
    DIR* d = ::opendir(NativePath(path).c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
    }
    ::closedir(d);
    return names;
}

namespace {
std::vector<std::string>& WrittenFiles() {
    static std::vector<std::string> files;
    return files;
}
}  // namespace

void NoteFileWritten(const std::string& path) {
    // Made absolute at once, since the current folder may change before the list is taken, and so
    // that different spellings of one path are noted once.
    const std::string absolute = AbsolutePath(path);
    auto& files = WrittenFiles();
    for (const std::string& f : files)
        if (f == absolute) return;
    files.push_back(absolute);
}

std::vector<std::string> TakeWrittenFiles() {
    std::vector<std::string> files;
    // The swap hands over the list and leaves an empty one behind for the next command.
    files.swap(WrittenFiles());
    return files;
}

}  // namespace platform
