/*
 * Serves records out of one byte string, in one of two modes that exclude each other. Create opens
 * a stream, Write fills the string and Close stores it; Open loads the string and Close merely
 * drops it. Read works in both modes, so a writer can read back what it has not stored yet.
 */
#include "fem/work_record_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/data_file_lines.h"

#include "platform/file_system.h"
#include "platform/text_file.h"

// The records hold the doubles as they lie in memory; the files are only
// ever exchanged between machines of the same, little-endian, kind.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "work files hold little-endian doubles");

// Anything still open is closed first, its result dropped. On success the file exists at once but
// stays empty until Close.
bool WorkRecordFile::Create(const std::string& name) {
    Close();
    m_bytes.clear();
    // As RecordFile::Create: the old file is replaced, never cut in place,
    // and a file marked read-only stays.
    if (!platform::CanReplaceFile(name) || (platform::FileExists(name) && !platform::RemoveFile(name))) return false;
    m_file = std::fopen(name.c_str(), "w+b");
    return m_file != nullptr;
}

bool WorkRecordFile::Open(const std::string& name) {
    Close();
    if (!platform::ReadBinaryFile(name, m_bytes)) {
        m_bytes.clear();
        return false;
    }
    m_reading = true;
    m_name = name;
    // Close leaves this number and the name alone, so Fault can still be asked afterwards.
    m_damagedRecord = 0;
    return true;
}

std::string WorkRecordFile::Fault() const {
    return m_damagedRecord == 0 ? std::string() : FaultyLineMessage(m_name, m_damagedRecord);
}

bool WorkRecordFile::Close() {
    if (m_reading) {
        m_reading = false;
        m_bytes.clear();
        return true;
    }
    if (!m_file) return false;
    const bool written = std::fwrite(m_bytes.data(), 1, m_bytes.size(), m_file) == m_bytes.size();
    // Closed even after a short write; buffered bytes may fail to reach the disk only at this
    // point, so both results count.
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    m_bytes.clear();
    return written && closed;
}

bool WorkRecordFile::Read(int record, double* words) {
    std::fill(words, words + m_words, 0.0);
    if (!IsOpen() || record < 1) return false;
    // Bytes after the last whole double are no record's.
    const size_t held = m_bytes.size() / sizeof(double);
    const size_t first = static_cast<size_t>(record - 1) * m_words;
    if (first >= held) return false;
    // A record cut off by the end of the file is filled as far as it goes: with 3 words a record
    // and 5 doubles held, record 2 gets two words and a zero, and Read gives false.
    const size_t got = std::min(held - first, static_cast<size_t>(m_words));
    std::memcpy(words, m_bytes.data() + first * sizeof(double), got * sizeof(double));
    if (!std::all_of(words, words + got, [](double w) { return std::isfinite(w); })) {
        if (m_damagedRecord == 0) m_damagedRecord = record;
        return false;
    }
    return got == static_cast<size_t>(m_words);
}

// Only capacity grows; the size, and so what Close stores, stays the same.
void WorkRecordFile::Reserve(int records) {
    if (records > 0) m_bytes.reserve(static_cast<size_t>(records) * m_words * sizeof(double));
}

bool WorkRecordFile::Write(int record, const double* words) {
    if (!m_file || record < 1) return false;
    const size_t first = static_cast<size_t>(record - 1) * m_words * sizeof(double);
    const size_t bytes = static_cast<size_t>(m_words) * sizeof(double);
    // Records may come in any order. With 4 words a record, writing record 3 first grows the
    // string to 96 bytes, the first 64 zero; an earlier record is overwritten in place.
    if (m_bytes.size() < first + bytes) m_bytes.resize(first + bytes, '\0');
    std::memcpy(&m_bytes[first], words, bytes);
    return true;
}
