#include "fem/work_record_file.h"

#include <algorithm>
#include <cmath>

#include "core/data_file_lines.h"

#include "platform/file_system.h"
#include "platform/text_file.h"

// The records hold the doubles as they lie in memory; the files are only
// ever exchanged between machines of the same, little-endian, kind.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "work files hold little-endian doubles");

bool WorkRecordFile::Create(const std::string& name) {
    Close();
    m_data.clear();
    // As RecordFile::Create: the old file is replaced, never cut in place,
    // and a file marked read-only stays.
    if (!platform::CanReplaceFile(name) || (platform::FileExists(name) && !platform::RemoveFile(name))) return false;
    m_file = std::fopen(name.c_str(), "w+b");
    return m_file != nullptr;
}

bool WorkRecordFile::Open(const std::string& name) {
    Close();
    // Read straight into the doubles; bytes after the last whole double are
    // no record's.
    std::FILE* file = std::fopen(platform::NativePath(name).c_str(), "rb");
    if (!file) return false;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    bool read = size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (read && size >= static_cast<long>(sizeof(double))) {
        m_data.resize(static_cast<size_t>(size) / sizeof(double));
        m_data.resize(std::fread(m_data.data(), sizeof(double), m_data.size(), file));
    }
    read = read && !std::ferror(file);
    std::fclose(file);
    if (!read) {
        m_data.clear();
        return false;
    }
    m_reading = true;
    m_name = name;
    m_damagedRecord = 0;
    return true;
}

std::string WorkRecordFile::Fault() const {
    return m_damagedRecord == 0 ? std::string() : FaultyLineMessage(m_name, m_damagedRecord);
}

bool WorkRecordFile::Close() {
    if (m_reading) {
        m_reading = false;
        m_data.clear();
        return true;
    }
    if (!m_file) return false;
    // An empty record set writes nothing (its data() may be null, which
    // fwrite must not be given).
    const bool written =
        m_data.empty() || std::fwrite(m_data.data(), sizeof(double), m_data.size(), m_file) == m_data.size();
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    m_data.clear();
    return written && closed;
}

bool WorkRecordFile::Read(int record, double* words) {
    std::fill(words, words + m_words, 0.0);
    if (!IsOpen() || record < 1) return false;
    const size_t first = static_cast<size_t>(record - 1) * m_words;
    if (first >= m_data.size()) return false;
    const size_t got = std::min(m_data.size() - first, static_cast<size_t>(m_words));
    std::copy(m_data.begin() + first, m_data.begin() + first + got, words);
    if (!std::all_of(words, words + got, [](double w) { return std::isfinite(w); })) {
        if (m_damagedRecord == 0) m_damagedRecord = record;
        return false;
    }
    return got == static_cast<size_t>(m_words);
}

void WorkRecordFile::Reserve(int records) {
    if (records > 0) m_data.reserve(static_cast<size_t>(records) * m_words);
}

bool WorkRecordFile::Write(int record, const double* words) {
    if (!m_file || record < 1) return false;
    const size_t first = static_cast<size_t>(record - 1) * m_words;
    if (m_data.size() < first + m_words) m_data.resize(first + m_words, 0.0);
    std::copy(words, words + m_words, m_data.begin() + first);
    return true;
}
