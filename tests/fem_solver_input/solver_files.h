#pragma once
// Reading the solver input files back in a test: their bytes, their lines
// without the line ends, and their numbers split on commas, blanks and line
// ends as the analysis splits them.
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/support/crlf.h"

// The bytes of a work file in the project folder (the current directory).
inline std::string FileBytes(const std::string& name) {
    std::string bytes;
    platform::ReadBinaryFile(name, bytes);
    return bytes;
}

inline std::vector<std::string> FileLines(const std::string& name) {
    std::string text;
    platform::ReadTextFile(name, text);
    return platform::SplitLines(text);
}

inline std::vector<double> NumbersOf(const std::string& text) {
    std::vector<double> numbers;
    std::string token;
    auto flush = [&] {
        if (!token.empty()) numbers.push_back(std::strtod(token.c_str(), nullptr));
        token.clear();
    };
    for (char c : text) {
        if (c == ',' || c == ' ' || c == '\r' || c == '\n')
            flush();
        else
            token += c;
    }
    flush();
    return numbers;
}

inline std::vector<double> FileNumbers(const std::string& name) { return NumbersOf(FileBytes(name)); }

// The whole numbers of a file, for files that hold only those.
inline std::vector<int> FileIntegers(const std::string& name) {
    std::vector<int> values;
    for (double v : FileNumbers(name)) values.push_back(static_cast<int>(v));
    return values;
}

// True when no file of the list holds "nan" or "inf" in any letter case.
inline bool OnlyFiniteNumbers(const std::vector<std::string>& files, std::string& offender) {
    for (const std::string& file : files) {
        std::string text = FileBytes(file);
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) {
            offender = file;
            return false;
        }
    }
    return true;
}

// Every solver input file, in the order they are written.
inline const std::vector<std::string>& SolverInputFiles() {
    static const std::vector<std::string> files = {"DS",   "DS4",  "DS9",  "DS1",  "DS5",   "DS6",
                                                   "DS2",  "DS33", "DS3",  "DS12", "DS21",  "DS22",
                                                   "DS16", "DS222", "DS15", "DSDK1", "dgarg"};
    return files;
}
