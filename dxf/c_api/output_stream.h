#pragma once
// The one drawing file of a loaded writer library. Every build links its own copy, with
// hidden visibility, so two builds loaded in one process never share a file.
#include <cstdio>
#include <string>
#include <string_view>

namespace zum::dxf {

class OutputStream {
public:
    // Opens path for writing (created or truncated). A drawing still open is flushed and
    // closed first as it stands, without its end records. False when the file cannot be
    // opened; no drawing is open then.
    bool open(const std::string& path);
    // Closes the open file; nothing happens when none is open.
    void close();
    bool isOpen() const { return file_ != nullptr; }

    // Writes text unchanged except that every line feed reaches the file as CR LF, as
    // the drawing files are DXF text for a Windows reader. Nothing when no file is open.
    void write(std::string_view text);
    // printf-style, always in the C locale (a '.' before the decimals whatever the
    // process locale), then written as by write().
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    std::FILE* file_ = nullptr;
};

// The stream of this loaded library.
extern OutputStream g_dxfFile;

// printf-style into a string, in the C locale; the string grows to whatever is needed.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zum::dxf
