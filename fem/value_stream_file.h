#pragma once
// The input files of the analysis stages whose values run on over lines
// ("DS16", "DS21"): the writer breaks its lines where it likes (ten load
// positions a line, a list per line), and the stage takes the values in
// order. Each value is checked by the rule of the checked reader
// (core/number_file.h): a number of its field's kind, finite and in its
// range; the values end where the stage's counts say, and nothing follows.
// The first value that breaks the rule stops the reading; Message() names
// the file and its line.
#include <string>
#include <vector>

#include "core/number_file.h"

class ValueStreamFile {
public:
    explicit ValueStreamFile(std::string path);

    bool Found() const { return m_found; }
    bool Failed() const { return m_faultyLine != 0; }
    // Takes the next value into field; false (nothing stored) when the file
    // ends, the value breaks the rule, or an earlier value did.
    bool Next(const ReadField& field);
    // True when no value is left; otherwise the line of the first value too
    // many is the faulty one.
    bool AtEnd();
    // The message for the engineer: the file, the faulty line, the value
    // and the rule it broke.
    std::string Message() const;

private:
    bool Fail(int line, const std::string& detail);

    std::string m_path;
    std::vector<std::string> m_lines;
    bool m_found = false;
    size_t m_line = 0;  // lines taken
    std::vector<std::string> m_texts;  // the values of line m_line
    size_t m_next = 0;
    int m_faultyLine = 0;
    std::string m_detail;  // which value of the faulty line and what is wrong with it
};
