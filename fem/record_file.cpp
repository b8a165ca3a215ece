#include "fem/record_file.h"

#include <algorithm>
#include <cmath>

#include "core/data_file_lines.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

// The records hold the doubles as they lie in memory; the files are only
// ever exchanged between machines of the same, little-endian, kind.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "record files hold little-endian doubles");

bool RecordFile::Create(const std::string& name) {
    Close();
    Name(name);
    // The new file takes the name of the old one, which is never cut short
    // in place: a run that stops puts back what the old file held (the
    // analysis keeps a second name of it). A file marked read-only stays.
    const std::string path = platform::ResolveCaseInsensitive(name);
    if (!platform::CanReplaceFile(path) || (platform::FileExists(path) && !platform::RemoveFile(path))) return false;
    m_file = std::fopen(path.c_str(), "w+b");
    m_records = 0;
    return m_file != nullptr;
}

bool RecordFile::OpenRead(const std::string& name) {
    Close();
    Name(name);
    m_file = std::fopen(platform::ResolveCaseInsensitive(name).c_str(), "rb");
    if (m_file == nullptr || !CountRecords()) return false;
    ReadWhole();
    return true;
}

void RecordFile::ReadWhole() {
    const size_t words = static_cast<size_t>(m_records) * m_words;
    if (words == 0 || std::fseek(m_file, 0, SEEK_SET) != 0) return;
    m_held.resize(words);
    // What cannot be read now is read record by record, as it is asked for.
    if (std::fread(m_held.data(), sizeof(double), words, m_file) != words) {
        m_held.clear();
        return;
    }
    m_isHeld.assign(m_records, true);
}

const double* RecordFile::Held(int record) const {
    const size_t r = static_cast<size_t>(record - 1);
    return r < m_isHeld.size() && m_isHeld[r] ? &m_held[r * m_words] : nullptr;
}

void RecordFile::Hold(int record, const double* words) {
    const size_t r = static_cast<size_t>(record - 1);
    if (m_isHeld.size() <= r) {
        m_isHeld.resize(r + 1, false);
        m_held.resize((r + 1) * m_words);
    }
    std::copy(words, words + m_words, &m_held[r * m_words]);
    m_isHeld[r] = true;
}

bool RecordFile::OpenUpdate(const std::string& name) {
    Close();
    Name(name);
    const std::string path = platform::ResolveCaseInsensitive(name);
    m_file = std::fopen(path.c_str(), "r+b");
    if (!m_file) m_file = std::fopen(path.c_str(), "w+b");
    return m_file != nullptr && CountRecords();
}

bool RecordFile::CountRecords() {
    if (std::fseek(m_file, 0, SEEK_END) != 0) return false;
    m_records = static_cast<int>(std::ftell(m_file) / RecordBytes());
    return true;
}

void RecordFile::KeepWritten(int records) {
    m_keepWritten = true;
    if (records > 0) m_held.reserve(static_cast<size_t>(records) * m_words);
}

bool RecordFile::Close() {
    m_held.clear();
    m_isHeld.clear();
    m_keepWritten = false;
    if (!m_file) return false;
    const bool ok = std::fclose(m_file) == 0;
    m_file = nullptr;
    return ok;
}

int RecordFile::RecordCount() const { return m_file ? m_records : 0; }

bool RecordFile::Read(int record, double* words) {
    const double* held = m_file && record >= 1 && record <= m_records ? Held(record) : nullptr;
    if (held) std::copy(held, held + m_words, words);
    bool ok = held || (m_file && record >= 1 && record <= m_records &&
                       std::fseek(m_file, (record - 1) * RecordBytes(), SEEK_SET) == 0 &&
                       std::fread(words, sizeof(double), m_words, m_file) == static_cast<size_t>(m_words));
    // A word that is no finite number comes from a damaged file or from a
    // computation gone wrong; either way no later result could be trusted.
    if (ok && !std::all_of(words, words + m_words, [](double w) { return std::isfinite(w); })) {
        MarkDamaged(record);
        ok = false;
    }
    if (!ok) std::fill(words, words + m_words, 0.0);
    return ok;
}

void RecordFile::MarkDamaged(int record) {
    if (m_damagedRecord == 0) m_damagedRecord = record;
}

std::string RecordFile::Fault() const {
    return m_damagedRecord == 0 ? std::string() : FaultyLineMessage(m_name, m_damagedRecord);
}

void RecordFile::Name(const std::string& name) {
    m_name = name;
    m_damagedRecord = 0;
}

bool RecordFile::Write(int record, const double* words) {
    if (!m_file || record < 1) return false;
    if (m_records < record - 1) {
        // Seeking past the end is not portable: write the gap out.
        const std::vector<double> zeros(m_words, 0.0);
        if (std::fseek(m_file, m_records * RecordBytes(), SEEK_SET) != 0) return false;
        for (; m_records < record - 1; ++m_records)
            if (std::fwrite(zeros.data(), sizeof(double), m_words, m_file) != static_cast<size_t>(m_words))
                return false;
    }
    if (std::fseek(m_file, (record - 1) * RecordBytes(), SEEK_SET) != 0 ||
        std::fwrite(words, sizeof(double), m_words, m_file) != static_cast<size_t>(m_words))
        return false;
    m_records = std::max(m_records, record);
    if (m_keepWritten) Hold(record, words);
    return true;
}
