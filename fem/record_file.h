#pragma once
// A binary work file of the analysis: fixed-size records of little-endian
// IEEE doubles, record r (counted from 1) at byte (r - 1) x record size.
// Work files are opened bare-named in the project folder.
//
// The stages go through these files record by record, tens of thousands of
// small records a stage, so a file is held whole in memory while it is open:
// opening for reading reads it at once, writing a new file fills the memory
// (whose records read back from there) and closing stores it at once. The
// bytes on disk are the same as record by record. A file opened for update
// ("dgrw2", one record more a load case) is written record by record.
//
// Every reader of a work file of records goes through here, with one rule:
// only whole records are read; a record beyond them, or one holding a word
// that is no finite number, reads as zeros and fails, and the first damaged
// record is named.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

class RecordFile {
public:
    explicit RecordFile(int recordWords) : m_words(recordWords) {}
    ~RecordFile() { Close(); }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // A new, empty file for writing and reading; an older one is replaced.
    bool Create(const std::string& name);
    // An existing file for reading only; false when it cannot be read.
    bool OpenRead(const std::string& name);
    // An existing file for writing records in place; created when missing.
    bool OpenUpdate(const std::string& name);
    bool IsOpen() const { return m_mode != Mode::Closed; }
    // Stores what was written; false when it could not be stored (or the
    // file was not open).
    bool Close();

    int RecordWords() const { return m_words; }
    // Takes the records of a file opened for reading as words words each
    // from now on: for a file whose first word tells the width of its
    // records.
    void SetRecordWords(int words);
    // Whole records in the file.
    int RecordCount() const { return m_records; }
    // Reads record r into words[0 .. RecordWords() - 1]; false (and all zero)
    // when the record lies beyond the whole records of the file, and when a
    // word of it is no finite number, which DamagedRecord then names.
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
    // Writes record r from words[0 .. RecordWords() - 1]; records skipped
    // over on the way become zeros.
    bool Write(int record, const double* words);
    // Stores records 1 .. records from words, which hold them one after
    // another, as the file's whole content, and closes the file: for a
    // writer that has the whole file in memory already, which is written
    // from there instead of being copied record by record. Only for a file
    // just created (nothing written yet); false, as Write and Close, when
    // it could not be stored.
    bool WriteWholeAndClose(const double* words, int records);
    // Makes room for records 1 .. records at once, for a writer that knows
    // how many it writes: the file's memory is then not moved as it grows.
    void Reserve(int records);

private:
    enum class Mode { Closed, Reading, Writing, Updating };
    size_t RecordBytes() const { return sizeof(double) * static_cast<size_t>(m_words); }
    // Room for at least `bytes` in memory, the bytes held kept; what is
    // added is not cleared.
    void Grow(size_t bytes);

    int m_words;
    Mode m_mode = Mode::Closed;
    std::FILE* m_file = nullptr;       // open while writing or updating
    // Memory from malloc, so that growing it may move its pages instead
    // of copying them.
    struct FreeBytes {
        void operator()(char* bytes) const { std::free(bytes); }
    };
    std::unique_ptr<char, FreeBytes> m_bytes;   // the whole file, its doubles as they lie on disk
    size_t m_size = 0;                 // bytes of the file held
    size_t m_capacity = 0;             // room in m_bytes
    int m_records = 0;                 // whole records in the file
    std::string m_name;                // as opened
    int m_damagedRecord = 0;
};
