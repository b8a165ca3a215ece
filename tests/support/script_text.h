#pragma once
// A text as one word of a headless script: quoted, line feeds as \n.
#include <string>

inline std::string ScriptText(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    return quoted + "\"";
}
