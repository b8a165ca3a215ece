#pragma once
// A binary work file of the analysis: fixed-size records of little-endian
// IEEE doubles, record r (counted from 1) at byte (r - 1) x record size.
// Work files are opened bare-named in the project folder.
//
// The stages go through these files record by record, tens of thousands of
// small records a stage, so the file is held whole in memory while it is
// open: opening reads it at once, writing fills the memory, and closing
// stores it at once. The bytes on disk are the same as record by record.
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
    // Opens an existing file for reading; false when it cannot be read.
    bool Open(const std::string& name);
    // Stores what was written; false when it could not be stored (or the
    // file was not open).
    bool Close();
    bool IsOpen() const { return m_file != nullptr || m_reading; }

    // Reads record r into words[0 .. wordsPerRecord - 1]. A record beyond the
    // end of the file reads as zeros and gives false; so does a record with a
    // word that is not a finite number, which DamagedRecord then names.
    bool Read(int record, double* words);
    // The first record read that held a word not a finite number, 0 while
    // none did.
    int DamagedRecord() const { return m_damagedRecord; }
    // The message naming the file and its first damaged record (a record is
    // the line of the table the file holds), or empty.
    std::string Fault() const;
    // Writes record r from words[0 .. wordsPerRecord - 1]; records skipped
    // over on the way become zeros.
    bool Write(int record, const double* words);
    // Makes room for records 1 .. records at once, for a writer that knows
    // how many it writes: the file's memory is then not moved as it grows.
    void Reserve(int records);

private:
    std::FILE* m_file = nullptr;   // open while writing
    bool m_reading = false;
    std::string m_bytes;           // the whole file, its doubles as they lie on disk
    int m_words;
    std::string m_name;            // as opened for reading
    int m_damagedRecord = 0;
};
