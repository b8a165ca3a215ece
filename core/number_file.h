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
//
// Beside it, ScanText (below) is the lenient reading of the project files
// that the computing commands have always done, under the same value rule.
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
    // Whether text is a number of this field's kind, whatever its range.
    bool Parses(const std::string& text, double& value) const;
    const ValueRange& Range() const { return m_range; }
    // The same target under another range (a dialog that shows a value
    // outside its range for the engineer to mend).
    ReadField WithRange(const ValueRange& range) const {
        ReadField field = *this;
        field.m_range = range;
        return field;
    }
    // Stores a value that Accepts gave.
    void Store(double value) const;
    // The value the field's target holds now.
    double Value() const { return m_integer ? *m_integer : *m_real; }
    // An integer field (else a real one).
    bool Integer() const { return m_integer != nullptr; }

private:
    int* m_integer = nullptr;
    double* m_real = nullptr;
    ValueRange m_range;
};

// Why text, the value at position (from 1) of its line, is no value of
// field: not a number of its kind, or outside its range (see
// OutOfRangeDetail); empty, with value set, when field accepts it.
std::string ValueFault(int position, const std::string& text, const ReadField& field, double& value);
// The detail of a line with an empty value (",,", a leading comma).
extern const char* const kEmptyValueDetail;

// Splits a line into its value texts: separated by one comma (blanks may
// stand around it) or by blanks; one comma may end the line. False when a
// value is empty (",,", a leading comma).
bool SplitValueLine(const std::string& line, std::vector<std::string>& texts);

class NumberFile {
public:
    // Reads the file (CR LF or LF); Found() tells whether it exists.
    explicit NumberFile(std::string path);

    bool Found() const { return m_found; }
    // Something stands at the path (a folder, a file this user may not
    // read) but it cannot be read.
    bool Unreadable() const { return m_unreadable; }
    bool Failed() const { return m_faultyLine != 0; }
    // The file ends with a line end (or is empty). Every writer of these
    // files ends its last line, except where a format says otherwise: a last
    // line without one was cut short.
    bool EndsWithLineEnd() const { return m_endsWithLineEnd; }
    // The line (from 1) that broke the rule; 0 when none did.
    int FaultyLine() const { return m_faultyLine; }
    // The value (from 1) of that line that broke it: the first that is no
    // value of its field, or the first missing or extra one; 0 when the
    // line as a whole did (a rule across fields, a line too many).
    int FaultyPosition() const { return m_faultyPosition; }
    // The message for the engineer: the file and the line, with the value
    // and the rule it broke (or that the file is missing); empty while
    // nothing failed.
    std::string Message() const;
    const std::string& Path() const { return m_path; }

    // Reads the next line into fields, all or none. False (and nothing
    // stored) when the file is missing, an earlier line failed, the file has
    // no more lines, or the line breaks the rule.
    bool ReadLine(std::initializer_list<ReadField> fields);
    bool ReadLine(const std::vector<ReadField>& fields);
    // Reads the next line as count values of one kind (int or double, as
    // ReadField takes them) and range; values is left alone when it fails.
    template <typename T>
    bool ReadValues(std::vector<T>& values, size_t count, ValueRange range) {
        std::vector<T> read(count);
        std::vector<ReadField> fields;
        for (T& v : read) fields.emplace_back(v, range);
        if (!ReadLine(fields)) return false;
        values = read;
        return true;
    }
    // The next line as one word without blanks (the auxiliary-bar list).
    bool ReadWord(std::string& word);
    // The next line as count words separated by blanks or commas (a record
    // of names and numbers; the caller checks each word).
    bool ReadWords(std::vector<std::string>& words, size_t count);
    // True when a line that is not empty follows (empty lines are passed).
    bool HasMoreLines();
    // True when only empty lines follow; otherwise the first other line is
    // the faulty one (a value too many on a line of its own).
    bool AtEnd();
    // Marks the line last read faulty, for a rule across fields (a count that
    // must match the values that follow it); detail says which rule.
    void FailLastLine(const std::string& detail = {});

private:
    bool NextLine(std::string& line);
    bool Fail(const std::string& detail, int position = 0);

    std::string m_path;
    std::vector<std::string> m_lines;
    size_t m_next = 0;
    bool m_found = false;
    bool m_unreadable = false;
    bool m_endsWithLineEnd = true;
    int m_faultyLine = 0;
    int m_faultyPosition = 0;
    std::string m_detail;  // which value of the faulty line and what is wrong with it
};

// Where one value of a scanned pattern goes: an int ("%d") or a double
// ("%lf").
class ScanTarget {
public:
    ScanTarget(int& value) : m_integer(&value) {}
    ScanTarget(double& value) : m_real(&value) {}
    int* Integer() const { return m_integer; }
    double* Real() const { return m_real; }

private:
    int* m_integer = nullptr;
    double* m_real = nullptr;
};

// The lenient reading of a project file that the analysis, the design, the
// deflection check and the input report have always done: the file as one
// stream of characters, taken field by field along a pattern such as
// "%lf,%lf,%lf\n". Sound files read the same as through NumberFile; on
// damaged ones a pattern takes its fields in order, across its separators
// and line ends, and stops at the first field or separator that does not
// match, leaving the fields not reached as they were. The next pattern goes
// on from where the last one stopped, as a C stream would: a number is taken
// as the C library's scanner takes it (blanks and line ends before it
// skipped, "1e" read as 1, a lone sign used up), so a good or partly good
// file gives the values it always gave.
//
// Unlike the C scanner, a number that is not finite (nan, inf, 1e999) or an
// integer beyond int (4294967297, which the C scanner wraps to 1) is never
// taken: it ends the reading of the whole file there, and RefusedLine()
// names its line for a caller that refuses a damaged file.
class ScanText {
public:
    ScanText() = default;
    explicit ScanText(std::string text) : m_text(std::move(text)) {}
    // Reads the file as a text file (CR LF or LF); false when it is missing.
    static bool Load(const std::string& path, ScanText& scan);

    // Takes fields along the pattern: "%d" an int, "%lf" a double, a blank
    // or line end skips any blanks and line ends, any other character must
    // come next. Returns the count of fields taken.
    int Scan(const char* pattern, std::initializer_list<ScanTarget> targets);
    // The next line as a C stream's line reader takes it into a buffer of
    // size characters: at most size - 1 of them, through the line end when
    // it comes first, up to a NUL byte as a C string ends. Empty at the end
    // of the text or after a refusal.
    std::string ReadLine(size_t size);
    // The line (from 1) the reading has come to.
    int LineReached() const;
    // The line (from 1) of a refused number; 0 when none was refused.
    int RefusedLine() const { return m_refusedLine; }

private:
    enum class Field { kTaken, kNoMatch, kEnd, kRefused };
    int Get();
    void Unget(int c);
    void SkipSpace();
    Field ScanReal(double& value);
    Field ScanInteger(int& value);
    void Refuse(size_t at);

    std::string m_text;
    size_t m_at = 0;
    int m_refusedLine = 0;
};

// A number as the C library's atof reads it (the leading number of text, 0
// when there is none); false when it is not finite, for the rule above.
bool LeadingFiniteNumber(const std::string& text, double& value);

// A value a dialog is about to store, the control it came from and the range
// its file gives it, so that OK refuses what the next read would refuse.
struct RangedValue {
    int controlId;
    double value;
    ValueRange range;
};
// The first value outside its range, or nullptr when all hold.
const RangedValue* FirstOutOfRange(const std::vector<RangedValue>& values);
// The message naming a field by its label with the bounds of its range.
std::string OutOfRangeMessage(const std::string& label, const ValueRange& range);
// For a reader's message: the value at position (from 1) of its line, and
// the range it left, as "第3个数 8 超出桥交角(度)的范围：30 至 150".
std::string OutOfRangeDetail(int position, double value, const ValueRange& range);
// The message of a reader that refused a value outside its range: the file,
// the line, the value and its bounds.
std::string OutOfRangeLineMessage(const std::string& path, int line, const std::string& detail);
