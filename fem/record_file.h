#pragma once
// A binary work file of fixed-size records of doubles: record r (from 1)
// starts at byte (r - 1) x record size; every double is stored as its
// little-endian IEEE bytes, whatever the machine. The file is named bare and
// lies in the current directory (the project folder).
//
// A file opened for reading is read whole at once; a writer that reads its
// records back can have them kept in memory as it writes them (see
// KeepWritten). Reading a record held so takes no seek and no disk read.
#include <cstdio>
#include <string>
#include <vector>

class RecordFile {
public:
    explicit RecordFile(int recordWords) : m_words(recordWords) {}
    ~RecordFile() { Close(); }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // A new, empty file for writing and reading; an older one is replaced.
    bool Create(const std::string& name);
    // An existing file for reading only.
    bool OpenRead(const std::string& name);
    // An existing file for reading and writing; created when missing.
    bool OpenUpdate(const std::string& name);
    bool IsOpen() const { return m_file != nullptr; }
    bool Close();

    int RecordWords() const { return m_words; }
    // Whole records in the file.
    int RecordCount() const;
    // Reads record r into words[0 .. RecordWords() - 1]; false (and all zero)
    // when the record lies beyond the end of the file, and so when a word of
    // it is no finite number, which DamagedRecord then names.
    bool Read(int record, double* words);
    // The first record read that held a word not a finite number (or that a
    // reader refused through MarkDamaged), 0 while none did.
    int DamagedRecord() const { return m_damagedRecord; }
    // Notes record r as damaged when no earlier one was: for a reader that
    // checks more of a record than its words being finite.
    void MarkDamaged(int record);
    // The message naming the file and its first damaged record (a record is
    // the line of the table the file holds), or empty.
    std::string Fault() const;
    // Writes record r; records between the end of the file and r are filled
    // with zeros first. What is written reaches the disk at the latest on
    // Close, whose result says whether it did.
    bool Write(int record, const double* words);
    // Keeps every record written from now on in memory too, with room for
    // `records` of them made at once: the factorisation reads each earlier
    // block of the factor many times while it writes the later ones.
    void KeepWritten(int records);

private:
    long RecordBytes() const { return 8L * m_words; }
    bool CountRecords();
    void Name(const std::string& name);
    // Record r's words in memory, or null when they are not held.
    const double* Held(int record) const;
    void Hold(int record, const double* words);
    void ReadWhole();
    int m_words;
    int m_records = 0;   // whole records in the file
    std::vector<double> m_held;   // record r at (r - 1) x m_words, when m_isHeld[r - 1]
    std::vector<bool> m_isHeld;
    bool m_keepWritten = false;
    std::FILE* m_file = nullptr;
    std::string m_name;   // as opened
    int m_damagedRecord = 0;
};
