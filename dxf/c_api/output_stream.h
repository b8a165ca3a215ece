#pragma once
// The one drawing file of a loaded writer library. Every build links its own copy, with
// hidden visibility, so two builds loaded in one process never share a file.
#include <cstdio>
#include <string>
#include <string_view>

namespace zum::dxf {

// A drawing is written to a temporary file beside its target (the target's name and
// ".part") and renamed over the target only when it is closed complete. A drawing that
// stops half-way (a refusal, a crash, a full disk) therefore never replaces the last good
// drawing of that name with a truncated one.
// A drawing that grows past kMaxDrawingBytes is dropped the same way: no sheet of the
// program comes near that size (the largest are well under 1 MB), and a damaged value
// (a skew of a millionth of a degree, a spacing of a hundredth of a millimetre) once
// wrote drawings of hundreds of megabytes.
constexpr size_t kMaxDrawingBytes = 32u << 20;

class OutputStream {
public:
    OutputStream() = default;
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;
    // A drawing still open when the library is unloaded is dropped.
    ~OutputStream() { discard(); }

    // Opens the temporary file of path for writing. A drawing still open is dropped
    // first: its temporary file is removed and its target stays as it was. False when
    // the file cannot be opened; no drawing is open then.
    bool open(const std::string& path);
    // Closes the open drawing as complete and puts it in place of its target; when it
    // cannot be stored completely the target stays as it was. Nothing happens when no
    // drawing is open.
    void close();
    // Drops the open drawing: the temporary file is removed, the target left alone.
    void discard();
    bool isOpen() const { return file_ != nullptr; }

    // Writes text unchanged except that every line feed reaches the file as CR LF, as
    // the drawing files are DXF text for a Windows reader. Nothing when no file is open.
    // A write that would take the drawing past kMaxDrawingBytes drops it instead.
    void write(std::string_view text);
    // printf-style, always in the C locale (a '.' before the decimals whatever the
    // process locale), then written as by write().
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    std::FILE* file_ = nullptr;
    size_t written_ = 0;
    std::string target_;
    std::string temporary_;
};

// The stream of this loaded library.
extern OutputStream g_dxfFile;

// printf-style into a string, in the C locale; the string grows to whatever is needed.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zum::dxf
