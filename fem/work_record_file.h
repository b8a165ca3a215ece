#pragma once
// A binary work file of the analysis: fixed-size records of little-endian
// IEEE doubles, record r (counted from 1) at byte (r - 1) x record size.
// Work files are opened bare-named in the project folder.
#include <cstdio>
#include <string>

class WorkRecordFile {
public:
    explicit WorkRecordFile(int wordsPerRecord) : m_words(wordsPerRecord) {}
    ~WorkRecordFile() { Close(); }
    WorkRecordFile(const WorkRecordFile&) = delete;
    WorkRecordFile& operator=(const WorkRecordFile&) = delete;

    // Creates the file anew, empty, for writing and reading.
    bool Create(const std::string& name);
    // Opens an existing file for reading.
    bool Open(const std::string& name);
    // False when what was written could not be stored.
    bool Close();
    bool IsOpen() const { return m_file != nullptr; }

    // Reads record r into words[0 .. wordsPerRecord - 1]. A record beyond the
    // end of the file reads as zeros and gives false.
    bool Read(int record, double* words);
    // Writes record r from words[0 .. wordsPerRecord - 1]; records skipped
    // over on the way become zeros.
    bool Write(int record, const double* words);

private:
    std::FILE* m_file = nullptr;
    int m_words;
};
