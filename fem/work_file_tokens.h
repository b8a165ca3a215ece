#pragma once
// Reading the analysis' text work files. They are written with fixed printf
// formats, a fixed number of values a line; a reader only needs the values in
// order, whatever the line they stand on, so a table may begin in the middle
// of a line. Values are separated by blanks and commas. The reader keeps the
// line of the first value it could not take, for the engineer's message.
#include <string>
#include <vector>

class WorkFileTokens {
public:
    // False when the file is missing. Names are matched without regard to
    // letter case, in the current directory unless a path is given.
    bool Open(const std::string& name);
    bool IsOpen() const { return m_open; }

    // The values of the first line only; empty when the file has none.
    std::vector<std::string> FirstLine() const;

    // The next value of the file; false at its end.
    bool Next(std::string& token);
    // The next value as a number; false at the end of the file or when the
    // value is not a finite number of its kind (an integer takes no fraction
    // and nothing beyond int), the value then left unchanged: a damaged
    // table reads as one that could not be read.
    bool NextInt(int& value);
    bool NextReal(double& value);

    // A value by the same rule; false (value unchanged) when it breaks it.
    static bool Parse(const std::string& token, int& value);
    static bool Parse(const std::string& token, double& value);
    // A value by the same rule, 0 when it breaks it.
    static int ToInt(const std::string& token);
    static double ToReal(const std::string& token);

    // The line (from 1) of the first value NextInt or NextReal could not
    // take, or of the end of the file when it ended first; 0 while every
    // value was taken. Fail marks a line the caller found faulty.
    int FaultyLine() const { return m_faultyLine; }
    // Which value of that line and what is wrong with it (may be empty).
    const std::string& FaultDetail() const { return m_detail; }
    bool Fail(int line, const std::string& detail = {});
    // The line of the value taken last, for a value the caller refuses.
    int ValueLine() const { return m_tokenLine; }
    // The line that holds the file's end: its last line (1 when empty).
    int LastLine() const;

private:
    // The next value's text, in place; false at the end of the file.
    bool NextPlain(const char*& begin, const char*& end);

    std::string m_text;
    size_t m_pos = 0;
    int m_line = 1;  // the line m_pos stands on
    int m_tokenLine = 1;  // the line of the value Next took last
    int m_faultyLine = 0;
    std::string m_detail;
    bool m_open = false;
};
