#pragma once
// What a data dialog shows of its file when it opens: the file read value
// by value, so that one damaged value, line or line end costs only itself.
// Every value that can be read is shown; each one that cannot keeps the
// value the dialog had for it and is named; OK then writes back the file's
// own values for everything read. Every data dialog reads its file through
// here: the structure, material and load files, the site-works files and
// the diameters of an earlier rebar design. (The commands read the same
// files strictly or as they always have: core/number_file.h.)
//
// How a file is read against its layout (its lines of values in order):
// - each line is split at its commas, or at its blanks where it has none,
//   blanks around a value dropped; one comma may end a line; blank lines
//   are passed over;
// - a line holding as many values as its layout line: each value is placed
//   by its position; one that is no value of its kind is not read, the
//   others are;
// - a line holding values missing or too many: the values up to the first
//   that is no value of its kind are placed from the line's start and, on
//   a line that ends as written, those after it from the line's end, so
//   that the line's own values are kept rather than the dialog's; what
//   cannot be placed is not read;
// - a file whose lines end with a line end, ending without one, was cut
//   (a file without a line end after its last line, where that line lacks
//   values): the last value before the cut may be cut too and is not read
//   (unless a comma or blank after it ends it whole);
// - one line more than the layout has, where passing over one line lets
//   the others fit their layout lines (the later of two that fit alike): that
//   line is passed over and named, and every other line is read;
// - lines missing at the end: their values are not read (an older file
//   may lack the last ones).
#include <string>
#include <vector>

#include "core/number_file.h"

// One value of a line as a dialog reads it.
class ShownValue {
public:
    // A whole number into value, within range (a list position within its
    // list), or a real, within range (by default any finite real: the
    // dialog shows what the file holds and its OK holds the range).
    ShownValue(int& value, ValueRange range) : m_integer(&value), m_range(range) {}
    ShownValue(double& value, ValueRange range = kAnyFinite) : m_real(&value), m_range(range) {}
    // A code word (the structure file's bar codes): any text without blanks.
    static ShownValue Word(std::string& word);
    // A value the dialog has no use for (OK derives it afresh, or the
    // dialog's type lacks it): a real, named when it is none, never kept.
    static ShownValue Dropped() { return ShownValue(); }

    // Why text, the value at position (from 1) of its line, is no value of
    // this kind; empty when it is one.
    std::string Fault(int position, const std::string& text) const;
    // Stores text, which Fault accepted.
    void Take(const std::string& text) const;

    static constexpr ValueRange kAnyFinite{-1.0e300, 1.0e300};

private:
    ShownValue() : m_range(kAnyFinite) {}
    int* m_integer = nullptr;
    double* m_real = nullptr;
    std::string* m_word = nullptr;
    ValueRange m_range;
};

// The lines of values of a file, in file order.
struct ShownLayout {
    std::vector<std::vector<ShownValue>> lines;
    // Every line of the file ends with a line end ("zum.KJ" and ".fjg"
    // keep none on their last line): a last line without one was cut.
    bool lastLineEnded = true;
    // The word that opens a header line before the values ("ZUMJG" of the
    // versioned structure file), compared upper-cased; a file without it is
    // not of this layout and nothing of it is read (headerMissing says so).
    const char* header = nullptr;
    const char* headerMissing = nullptr;
    // An older form of line olderLine (from 1) ends after olderCount values;
    // the values after them then keep theirs ("%dhz" lines of eleven values).
    int olderLine = 0;
    size_t olderCount = 0;
    // An older file ends after this many lines (0: none is older); the
    // lines after them then keep their values, unless the file was cut.
    size_t olderLines = 0;
    // A file without any value counts as missing (".hz").
    bool emptyIsMissing = false;
};

// What could not be read: a value of the layout (line and position from 1)
// or, with position 0, a line of the file that holds none of them; fileLine
// (from 1) is where in the file, detail what is wrong there.
struct ShownFault {
    int line = 0, position = 0;
    int fileLine = 0;
    std::string detail;
};

// What a dialog shows of its file: read, the file was there and read (a
// file of another layout is not); message, what the dialog says on opening
// (the lines of the file it could not read and what it did with them, or
// that the file cannot be read), empty when every value was read; line and
// position (from 1), the first value not read, 0 when none.
struct ValuesShown {
    bool read = false;
    std::string message;
    int line = 0, position = 0;
    std::vector<ShownFault> faults;
};

// Reads the file at path against layout, into the values' members (see
// above). A missing file reads nothing and says nothing.
ValuesShown ShowFileValues(const std::string& path, const ShownLayout& layout);

// The lines of a file as the dialogs read them, blank lines passed over:
// each with its number in the file (from 1); whether the last one ends the
// file without a line end, and whether the file was cut there (its writer
// gives every line one). found: the file was read; unreadable: something
// stands at the path that cannot be read (a folder, a file this user may
// not read).
struct ShownLines {
    bool found = false, unreadable = false;
    std::vector<std::string> texts;
    std::vector<int> numbers;
    bool lastOpen = false, lastCut = false;
};
ShownLines ReadShownLines(const std::string& path, bool lastLineEnded = true);
// Splits a line into its value texts (see above); an empty value between
// two commas is kept as an empty text, so that the values after it keep
// their places.
std::vector<std::string> SplitShownLine(const std::string& line);

// The dialogs' message on opening a file with these faults: each line of
// the file named with what is wrong there, then what the dialog did
// (closing; by default that the values named were not read and show their
// defaults, or that the lines too many were passed over). Empty without
// faults.
std::string ShownFaultsMessage(const std::string& path, const std::vector<ShownFault>& faults,
                               const char* closing = nullptr);
// The detail of the last value of a cut file, and of a line too many
// between lines that fit.
std::string CutValueDetail(int position, const std::string& text);
extern const char* const kNotReadClosing;    // values not read
extern const char* const kExtraLineClosing;  // only lines or values too many
