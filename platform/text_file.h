#pragma once
// Project, work and report files are text files as the Windows program wrote
// them: every line feed is CR LF on disk. TextFile gives the program a stdio
// stream with that text mode: writing turns "\n" into "\r\n", reading drops
// the CR of each CR LF pair, and plain LF files read the same way.
//
// Names are matched without regard to letter case, because the program writes
// "2fjs.txt" in one place and reads "2FJS.TXT" in another; paths may use '\'.
// Written content reaches the disk only on Close, through a temporary file
// renamed over the old one, so a failed write never leaves half a file.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class TextFile {
public:
    enum class Mode { Read, Write, Append };

    TextFile() = default;
    TextFile(const std::string& path, Mode mode) { Open(path, mode); }
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // False when the file is missing (read) or cannot be created (write).
    bool Open(const std::string& path, Mode mode);
    bool IsOpen() const { return m_stream != nullptr; }
    // The stdio stream for fprintf, fscanf, fgets and the like.
    FILE* Stream() const { return m_stream; }
    operator FILE*() const { return m_stream; }
    // Writes the content out (write and append modes). False when the data
    // could not be stored; the earlier file is then left as it was.
    bool Close();
    const std::string& Path() const { return m_path; }

    // A piece of the text written (see m_written).
    struct Piece {
        std::unique_ptr<char[]> bytes;
        size_t size = 0;
        size_t capacity = 0;
    };

private:
    FILE* m_stream = nullptr;
    Mode m_mode = Mode::Read;
    std::string m_path;
    std::string m_readBuffer;
    // What is written, with CR LF line ends already: the stream hands its
    // buffer over in large pieces and each line feed gets its CR on the way.
    // Held in pieces of a megabyte or more, so that a log of many megabytes
    // is never copied over as it grows; a piece's room is left as it was
    // allocated (no zeros laid first), filled only as the text comes.
    std::vector<Piece> m_written;
};

// A file's bytes as the text readers take them: the carriage return of
// every CR LF pair dropped, a lone one kept.
std::string DropCarriageReturns(const std::string& raw);
// Whole-file helpers with the same text-mode rules.
bool ReadTextFile(const std::string& path, std::string& content);
bool WriteTextFile(const std::string& path, const std::string& content);
// Several text files that count only together: each content goes to a
// temporary beside its file; only when every temporary is written are they
// renamed over their files. False, with the path of the file that failed,
// when one cannot be stored; none of the files is then left on disk.
bool WriteTextFilesTogether(const std::vector<std::pair<std::string, std::string>>& files,
                            std::string* failedPath = nullptr);
std::vector<std::string> SplitLines(const std::string& content);

// True when a file may be written at path: a file there that this user may
// change and that grants writing to someone (a file that grants nobody
// writing is read-only for every user, as the Windows attribute is), or no
// file there in a folder this user may write into. A folder in its place
// may not be replaced.
bool CanReplaceFile(const std::string& path);
// True when files may be made in the folder that holds path: this user may
// write into it and it grants writing to someone (a folder that grants
// nobody writing is read-only for every user, as such a file is).
bool CanWriteInFolderOf(const std::string& path);
// The bytes free for this user on the disk that holds path's folder; the
// largest value when that cannot be told.
unsigned long long FreeDiskBytes(const std::string& path);

// Binary helpers: exact bytes, no line-end translation.
bool ReadBinaryFile(const std::string& path, std::string& bytes);
bool WriteBinaryFile(const std::string& path, const std::string& bytes);

}  // namespace platform
