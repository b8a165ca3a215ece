#pragma once
// The message of a reader that refused a line, as a headless script matches
// it: the file and the line, then anything (a value outside its range is
// named there with its bounds), then the closing line.
#include <string>

#include "core/data_file_lines.h"
#include "core/shown_values.h"

inline std::string RefusedLine(const std::string& path, int line) {
    const std::string named = FaultyLineMessage(path, line);
    const size_t cut = named.rfind('\n') + 1;
    return named.substr(0, cut) + "*" + named.substr(cut);
}

// Whether message is that refusal (see RefusedLine), with or without the
// value named.
inline bool IsRefusalOf(const std::string& message, const std::string& path, int line) {
    const std::string named = FaultyLineMessage(path, line);
    const size_t cut = named.rfind('\n') + 1;
    const std::string tail = named.substr(cut);
    return message.size() >= named.size() && message.compare(0, cut, named, 0, cut) == 0 &&
           message.compare(message.size() - tail.size(), tail.size(), tail) == 0;
}

// The message of a dialog that could not read some values of its file
// (core/shown_values.h), as a headless script matches it: the file and its
// one line named, then anything, then the closing that says the rest was
// read.
inline std::string NotReadLine(const std::string& path, int line) {
    const std::string named = FaultyLineMessage(path, line);
    return named.substr(0, named.rfind('\n') + 1) + "*" + kNotReadClosing;
}
