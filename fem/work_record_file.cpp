#include "fem/work_record_file.h"

#include <algorithm>

// The records hold the doubles as they lie in memory; the files are only
// ever exchanged between machines of the same, little-endian, kind.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "work files hold little-endian doubles");

bool WorkRecordFile::Create(const std::string& name) {
    Close();
    m_file = std::fopen(name.c_str(), "w+b");
    return m_file != nullptr;
}

bool WorkRecordFile::Open(const std::string& name) {
    Close();
    m_file = std::fopen(name.c_str(), "rb");
    return m_file != nullptr;
}

bool WorkRecordFile::Close() {
    const bool ok = m_file && std::fclose(m_file) == 0;
    m_file = nullptr;
    return ok;
}

bool WorkRecordFile::Read(int record, double* words) {
    std::fill(words, words + m_words, 0.0);
    if (!m_file || record < 1) return false;
    const long offset = static_cast<long>(record - 1) * m_words * static_cast<long>(sizeof(double));
    if (std::fseek(m_file, offset, SEEK_SET) != 0) return false;
    const size_t got = std::fread(words, sizeof(double), m_words, m_file);
    if (got < static_cast<size_t>(m_words)) std::fill(words + got, words + m_words, 0.0);
    return got == static_cast<size_t>(m_words);
}

bool WorkRecordFile::Write(int record, const double* words) {
    if (!m_file || record < 1) return false;
    const long offset = static_cast<long>(record - 1) * m_words * static_cast<long>(sizeof(double));
    if (std::fseek(m_file, offset, SEEK_SET) != 0) return false;
    return std::fwrite(words, sizeof(double), m_words, m_file) == static_cast<size_t>(m_words);
}
