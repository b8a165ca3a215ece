#pragma once
// The project's data files (structure, materials, loads) are short text
// files of comma-separated numbers, one record per line. Lines are read whole
// and parsed strictly, so that a damaged line is found and reported instead
// of being read as zeros and written back as zeros on the next OK.
#include <string>
#include <vector>

// What reading one data file gave.
struct DataFileStatus {
    bool found = false;  // the file exists and was read
    int faultyLine = 0;  // first line (from 1) that did not parse; 0 when all did
    std::string detail;  // which value of that line and what is wrong with it (may be empty)
    bool Usable() const { return found && faultyLine == 0; }
};

// The lines of a text file, CR LF or LF; false when the file is missing.
bool ReadDataLines(const std::string& path, std::vector<std::string>& lines);

// The first line (from 1) at index from or after it that is not blank:
// a line after a file's last record; 0 when there is none.
int FirstExtraLine(const std::vector<std::string>& lines, size_t from);

// Parses a line of comma-separated numbers, one per letter of kinds: 'd' an
// integer, 'f' a real. Blanks may surround a number. A missing or extra
// field, anything else on the line, or a value that is not finite fails.
bool ParseNumberLine(const std::string& line, const char* kinds, std::vector<double>& values);
// The same for the leading fields of a line that may carry more fields after
// them (they are ignored).
bool ParseLeadingNumbers(const std::string& line, const char* kinds, std::vector<double>& values);

// Writes content as a text file; false when it was not stored (the earlier
// file is then left as it was).
bool WriteDataFile(const std::string& path, const std::string& content);

// Why a line fails ParseNumberLine (moreAllowed: ParseLeadingNumbers) with
// kinds: which value and what is wrong with it, as "第3个数 1.5 应为整数",
// "只有4个数，应为5个" or "多出第6个数 7，应为5个"; empty when it parses.
std::string NumberLineFault(const std::string& line, const char* kinds, bool moreAllowed = false);
// Why one value text (the value at position, from 1, of its line) is no
// number of its kind ('d' an integer, 'f' a real): not a number, not whole,
// beyond int, not finite. Empty when it is one. A position of 0 names no
// place ("数 abc 不是数"), for a value of a stream of values.
std::string NumberTextFault(int position, const std::string& text, char kind);
// A value's text as the messages quote it: printable characters only
// (others as '?'), long texts cut short with "...".
std::string QuotedValue(const std::string& text);
// The detail of a line with count values where expected belong (fewer, or
// the first one too many, whose text is extra).
std::string ValueCountFault(size_t count, size_t expected, const std::string& extra = {});
// The detail of a line that should be there after the file's end, and of a
// line after the end of the values.
extern const char* const kLineMissingDetail;
extern const char* const kLineExtraDetail;

// Messages of the data dialogs about their files.
std::string FaultyLineMessage(const std::string& path, int line);
// The same with the value and the rule it broke (detail, see
// NumberLineFault) between the path and the closing line; without detail
// as above.
std::string FaultyLineMessage(const std::string& path, int line, const std::string& detail);
// The message for a file status: its faulty line and detail.
std::string FaultyLineMessage(const std::string& path, const DataFileStatus& status);
// A data file that could not be written: its path, that nothing was
// saved, and why (WithNotWrittenCause).
std::string WriteFailedMessage(const std::string& path);
// message, followed on a line of its own by why the file at path could not
// be written, where the file system tells: a folder in its place, a folder
// that takes no file, a file marked read-only or a full disk, by the rule
// the drawings and the analysis follow (NotWrittenCauseAt, from the bytes
// now free on its disk). message alone where it tells nothing.
std::string WithNotWrittenCause(const std::string& message, const std::string& path);
// The same with the bytes free on the file's disk given.
std::string WithNotWrittenCause(const std::string& message, const std::string& path, unsigned long long freeBytes);
extern const char* const kDataFileIsFolder;
extern const char* const kDataFolderNotWritable;
extern const char* const kDataFileReadOnly;
extern const char* const kDataDiskFull;
// A file that stands but cannot be read (a folder in its place, a file this
// user may not read).
std::string ReadFailedMessage(const std::string& path);
extern const char* const kNonFiniteValueMessage;
