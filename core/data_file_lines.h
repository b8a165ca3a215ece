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
    bool Usable() const { return found && faultyLine == 0; }
};

// The lines of a text file, CR LF or LF; false when the file is missing.
bool ReadDataLines(const std::string& path, std::vector<std::string>& lines);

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

// Messages of the data dialogs about their files.
std::string FaultyLineMessage(const std::string& path, int line);
std::string WriteFailedMessage(const std::string& path);
// A file that stands but cannot be read (a folder in its place, a file this
// user may not read).
std::string ReadFailedMessage(const std::string& path);
extern const char* const kNonFiniteValueMessage;
