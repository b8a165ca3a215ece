#pragma once
// The one reader of the files of numbers that one command writes and another
// reads back: the analysis results (".abs", ".bbs", ".cbs", "dgaga.abs",
// "dgagb.abs"), the rebar design lists ("Nddd.txt", "Ndss.txt", "Nfgs.txt",
// "Nfjs.txt"), the site-works data ("zum.GT", "zum.RJ", "zum.KJ") and the
// bottom-load file. Such a file may have been cut short by a full disk,
// edited by hand or left by an older run, and a value read without a check
// has ended in a runaway loop, a drawing of hundreds of megabytes or a
// report of "nan" announced as a success.
//
// The rule at the file boundary: a line holds exactly the values asked for,
// separated by a comma or by blanks (a comma may end the line, as several
// writers end a record with one); each value is a number of its field's kind
// (an integer field takes no fraction and no value beyond int, so 4294967297
// is refused, not wrapped to 1), finite and inside its field's range. The
// first line that breaks the rule stops the reading; Message() then names the
// file and that line, and no value of that line has been stored.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/read_ranges.h"

// Where one value of a line goes, and what it may be.
class ReadField {
public:
    ReadField(int& value, ValueRange range) : m_integer(&value), m_range(range) {}
    ReadField(double& value, ValueRange range) : m_real(&value), m_range(range) {}

    // Checks text as this field's value; stores nothing.
    bool Accepts(const std::string& text, double& value) const;
    // Stores a value that Accepts gave.
    void Store(double value) const;

private:
    int* m_integer = nullptr;
    double* m_real = nullptr;
    ValueRange m_range;
};

// Splits a line into its value texts: separated by one comma (blanks may
// stand around it) or by blanks; one comma may end the line. False when a
// value is empty (",,", a leading comma).
bool SplitValueLine(const std::string& line, std::vector<std::string>& texts);

class NumberFile {
public:
    // Reads the file (CR LF or LF); Found() tells whether it exists.
    explicit NumberFile(std::string path);

    bool Found() const { return m_found; }
    bool Failed() const { return m_faultyLine != 0; }
    // The line (from 1) that broke the rule; 0 when none did.
    int FaultyLine() const { return m_faultyLine; }
    // The message for the engineer: the file and the line (or that the file
    // is missing); empty while nothing failed.
    std::string Message() const;
    const std::string& Path() const { return m_path; }

    // Reads the next line into fields, all or none. False (and nothing
    // stored) when the file is missing, an earlier line failed, the file has
    // no more lines, or the line breaks the rule.
    bool ReadLine(std::initializer_list<ReadField> fields);
    bool ReadLine(const std::vector<ReadField>& fields);
    // Reads the next line as count values of one kind and range.
    bool ReadValues(std::vector<double>& values, size_t count, ValueRange range);
    bool ReadValues(std::vector<int>& values, size_t count, ValueRange range);
    // The next line as one word without blanks (the auxiliary-bar list).
    bool ReadWord(std::string& word);
    // True when a line that is not empty follows (empty lines are passed).
    bool HasMoreLines();
    // True when only empty lines follow; otherwise the first other line is
    // the faulty one (a value too many on a line of its own).
    bool AtEnd();
    // Marks the line last read faulty, for a rule across fields (a count that
    // must match the values that follow it).
    void FailLastLine();

private:
    bool NextLine(std::string& line);
    bool Fail();

    std::string m_path;
    std::vector<std::string> m_lines;
    size_t m_next = 0;
    bool m_found = false;
    int m_faultyLine = 0;
};
