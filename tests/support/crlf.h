#pragma once
// Text with every "\n" turned into "\r\n", as the program stores text files.
#include <string>

inline std::string Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}
