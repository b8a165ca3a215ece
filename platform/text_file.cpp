#include "platform/text_file.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/file_system.h"

namespace platform {

std::string DropCarriageReturns(const std::string& raw) {
    std::string out;
    out.reserve(raw.size());
    // Copied a stretch at a time, from one CR LF pair's CR to the next.
    const char* p = raw.data();
    const char* const end = p + raw.size();
    while (p < end) {
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', end - p));
        if (!cr) {
            out.append(p, end - p);
            break;
        }
        out.append(p, cr - p);
        if (cr + 1 >= end || cr[1] != '\n') out += '\r';
        p = cr + 1;
    }
    return out;
}

namespace {

using Piece = TextFile::Piece;

// Appends size bytes of data to the last of pieces, every line feed as
// CR LF. Where the last has no room for twice the data (every byte a line
// feed at worst) a new piece begins: the first just as large (most files
// are written in one go on closing), further ones of at least kPieceBytes.
const size_t kPieceBytes = size_t{1} << 20;

// Pieces of kPieceBytes that closed files gave back, kept for the next
// ones (up to kSparePieces of them): a long log is then written into memory
// already in use instead of fresh pages, each of which costs the kernel a
// fault. Held for the whole process, never freed.
const size_t kSparePieces = 16;
class SparePieces {
public:
    Piece Take() {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pieces.empty()) return {};
        Piece piece = std::move(m_pieces.back());
        m_pieces.pop_back();
        return piece;
    }
    void Give(std::vector<Piece>& used) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Piece& piece : used) {
            // A piece of another size (the first, or one an appended file's
            // old text filled) is not kept.
            if (piece.capacity < kPieceBytes || piece.capacity > 4 * kPieceBytes || m_pieces.size() >= kSparePieces)
                continue;
            piece.size = 0;
            m_pieces.push_back(std::move(piece));
        }
        used.clear();
    }

private:
    std::mutex m_mutex;
    std::vector<Piece> m_pieces;
};
SparePieces& Spares() {
    static SparePieces* const spares = new SparePieces;
    return *spares;
}
void AppendWithCarriageReturns(std::vector<Piece>& pieces, const char* data, size_t size) {
    const size_t room = 2 * size;
    if (pieces.empty() || pieces.back().capacity - pieces.back().size < room) {
        Piece piece = pieces.empty() ? Piece() : Spares().Take();
        const size_t wanted = pieces.empty() ? room : std::max(kPieceBytes, room);
        if (piece.capacity < wanted) {
            piece.bytes.reset(new char[wanted]);
            piece.capacity = wanted;
        }
        piece.size = 0;
        pieces.push_back(std::move(piece));
    }
    Piece& out = pieces.back();
    char* to = out.bytes.get() + out.size;
    const char* p = data;
    const char* const end = data + size;
#ifdef __SSE2__
    // Thirty-two bytes at a time, copied whole and cut short at their first
    // line feed (the logs' lines are some 70 bytes): no call a line. The
    // room for twice the data leaves every store inside the piece, and no
    // load reaches beyond the data.
    const __m128i lineFeed = _mm_set1_epi8('\n');
    while (end - p >= 32) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        const unsigned feeds = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, lineFeed))) |
                               static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, lineFeed))) << 16;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16), high);
        if (feeds == 0) {
            p += 32;
            to += 32;
            continue;
        }
        const int before = __builtin_ctz(feeds);
        to += before;
        *to++ = '\r';
        *to++ = '\n';
        p += before + 1;
    }
#endif
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
        const char* stop = nl ? nl : end;
        std::memcpy(to, p, stop - p);
        to += stop - p;
        if (!nl) break;
        *to++ = '\r';
        *to++ = '\n';
        p = nl + 1;
    }
    out.size = static_cast<size_t>(to - out.bytes.get());
}

std::string AddCarriageReturns(const char* data, size_t size) {
    const char* const end = data + size;
    size_t lines = 0;
    for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr; ++p) ++lines;
    std::string out(size + lines, '\0');
    char* to = out.data();
    for (const char* p = data; p < end;) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
        const char* stop = nl ? nl : end;
        std::memcpy(to, p, stop - p);
        to += stop - p;
        if (!nl) break;
        *to++ = '\r';
        *to++ = '\n';
        p = nl + 1;
    }
    return out;
}

// The bytes of a piece of text to write.
const char* DataOf(const std::string& piece) { return piece.data(); }
size_t SizeOf(const std::string& piece) { return piece.size(); }
const char* DataOf(const Piece& piece) { return piece.bytes.get(); }
size_t SizeOf(const Piece& piece) { return piece.size; }

// Writes pieces[0 .. count - 1] one after the other to a temporary beside
// target, then renames it over target.
template <class Bytes>
bool ReplaceFile(const std::string& target, const Bytes* pieces, size_t count) {
    const std::string tmp = target + ".zumtmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool written = true;
    for (size_t i = 0; i < count; ++i)
        written = written && (SizeOf(pieces[i]) == 0 ||
                              std::fwrite(DataOf(pieces[i]), 1, SizeOf(pieces[i]), f) == SizeOf(pieces[i]));
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || std::rename(tmp.c_str(), target.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    NoteFileWritten(target);
    return true;
}

bool ReplaceFile(const std::string& target, const std::string& bytes) { return ReplaceFile(target, &bytes, 1); }

// True when a file can be created or changed at this path. A file that
// grants nobody writing is read-only, for every user, as the Windows
// attribute is: the engineer marked it so, and the superuser's access
// alone does not overrule that.
bool CanWrite(const std::string& native) {
    struct stat st;
    if (::stat(native.c_str(), &st) == 0)
        return S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0 && ::access(native.c_str(), W_OK) == 0;
    const auto slash = native.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
    return ::access(dir.c_str(), W_OK) == 0;
}

}  // namespace

TextFile::~TextFile() { Close(); }

bool TextFile::Open(const std::string& path, Mode mode) {
    Close();
    m_mode = mode;
    m_path = ResolveCaseInsensitive(path);
    if (mode == Mode::Read) {
        std::string raw;
        if (!ReadBinaryFile(m_path, raw)) return false;
        m_readBuffer = DropCarriageReturns(raw);
        if (m_readBuffer.empty())
            m_stream = std::fopen("/dev/null", "r");
        else
            m_stream = fmemopen(m_readBuffer.data(), m_readBuffer.size(), "r");
        return m_stream != nullptr;
    }
    if (!CanWrite(m_path)) return false;
    m_written.clear();
    if (mode == Mode::Append) {
        std::string raw;
        if (ReadBinaryFile(m_path, raw)) {
            const std::string text = DropCarriageReturns(raw);
            const std::string old = AddCarriageReturns(text.data(), text.size());
            Piece piece;
            piece.bytes.reset(new char[old.size() + 1]);
            std::memcpy(piece.bytes.get(), old.data(), old.size());
            piece.size = old.size();
            piece.capacity = old.size() + 1;
            m_written.push_back(std::move(piece));
        }
    }
    cookie_io_functions_t io{};
    io.write = [](void* cookie, const char* data, size_t size) -> ssize_t {
        AppendWithCarriageReturns(*static_cast<std::vector<Piece>*>(cookie), data, size);
        return static_cast<ssize_t>(size);
    };
    m_stream = fopencookie(&m_written, "w", io);
    if (m_stream) std::setvbuf(m_stream, nullptr, _IOFBF, 1 << 16);
    return m_stream != nullptr;
}

bool TextFile::Close() {
    if (!m_stream) return false;
    bool ok = true;
    if (m_mode == Mode::Read) {
        std::fclose(m_stream);
        m_readBuffer.clear();
    } else {
        ok = std::fclose(m_stream) == 0;
        ok = ReplaceFile(m_path, m_written.data(), m_written.size()) && ok;
        Spares().Give(m_written);
    }
    m_stream = nullptr;
    return ok;
}

bool CanReplaceFile(const std::string& path) { return CanWrite(ResolveCaseInsensitive(path)); }

namespace {

std::string FolderOf(const std::string& native) {
    const auto slash = native.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
}

}  // namespace

bool CanWriteInFolderOf(const std::string& path) {
    const std::string dir = FolderOf(NativePath(path));
    struct stat st;
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 0222) != 0 &&
           ::access(dir.c_str(), W_OK) == 0;
}

unsigned long long FreeDiskBytes(const std::string& path) {
    struct statvfs vfs;
    if (::statvfs(FolderOf(NativePath(path)).c_str(), &vfs) != 0) return ~0ull;
    return static_cast<unsigned long long>(vfs.f_bavail) * vfs.f_frsize;
}

bool ReadTextFile(const std::string& path, std::string& content) {
    std::string raw;
    if (!ReadBinaryFile(ResolveCaseInsensitive(path), raw)) return false;
    content = DropCarriageReturns(raw);
    return true;
}

bool WriteTextFile(const std::string& path, const std::string& content) {
    const std::string native = ResolveCaseInsensitive(path);
    return CanWrite(native) && ReplaceFile(native, AddCarriageReturns(content.data(), content.size()));
}

bool WriteTextFilesTogether(const std::vector<std::pair<std::string, std::string>>& files,
                            std::string* failedPath) {
    std::vector<std::string> targets;
    for (const auto& file : files) targets.push_back(ResolveCaseInsensitive(file.first));
    size_t started = 0;
    auto fail = [&](size_t i) {
        for (size_t k = 0; k < started; ++k) ::unlink((targets[k] + ".zumtmp").c_str());
        for (const std::string& target : targets) ::unlink(target.c_str());
        if (failedPath) *failedPath = files[i].first;
        return false;
    };
    for (size_t i = 0; i < files.size(); ++i) {
        if (!CanWrite(targets[i])) return fail(i);
        FILE* f = std::fopen((targets[i] + ".zumtmp").c_str(), "wb");
        if (!f) return fail(i);
        ++started;
        const std::string bytes = AddCarriageReturns(files[i].second.data(), files[i].second.size());
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        if (std::fclose(f) != 0 || !written) return fail(i);
    }
    for (size_t i = 0; i < files.size(); ++i)
        if (std::rename((targets[i] + ".zumtmp").c_str(), targets[i].c_str()) != 0) return fail(i);
    for (const std::string& target : targets) NoteFileWritten(target);
    return true;
}

std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t nl = content.find('\n', start);
        if (nl == std::string::npos) nl = content.size();
        std::string line = content.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = nl + 1;
    }
    return lines;
}

bool ReadBinaryFile(const std::string& path, std::string& bytes) {
    FILE* f = std::fopen(NativePath(path).c_str(), "rb");
    if (!f) return false;
    bytes.clear();
    // A regular file is read into memory of its size at once; whatever it
    // holds beyond that (a file still growing, or one that tells no size)
    // is appended piece by piece.
    struct stat st;
    if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        bytes.resize(static_cast<size_t>(st.st_size));
        bytes.resize(std::fread(&bytes[0], 1, bytes.size(), f));
    }
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool WriteBinaryFile(const std::string& path, const std::string& bytes) {
    const std::string native = ResolveCaseInsensitive(path);
    return CanWrite(native) && ReplaceFile(native, bytes);
}

}  // namespace platform
