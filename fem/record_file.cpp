#include "fem/record_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/file_system.h"

namespace {

void EncodeWords(const double* words, int count, unsigned char* bytes) {
    for (int i = 0; i < count; ++i) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &words[i], sizeof bits);
        for (int k = 0; k < 8; ++k) bytes[8 * i + k] = static_cast<unsigned char>(bits >> (8 * k));
    }
}

void DecodeWords(const unsigned char* bytes, int count, double* words) {
    for (int i = 0; i < count; ++i) {
        std::uint64_t bits = 0;
        for (int k = 0; k < 8; ++k) bits |= static_cast<std::uint64_t>(bytes[8 * i + k]) << (8 * k);
        std::memcpy(&words[i], &bits, sizeof bits);
    }
}

}  // namespace

bool RecordFile::Create(const std::string& name) {
    Close();
    m_file = std::fopen(platform::ResolveCaseInsensitive(name).c_str(), "w+b");
    return m_file != nullptr;
}

bool RecordFile::OpenRead(const std::string& name) {
    Close();
    m_file = std::fopen(platform::ResolveCaseInsensitive(name).c_str(), "rb");
    return m_file != nullptr;
}

bool RecordFile::OpenUpdate(const std::string& name) {
    Close();
    const std::string path = platform::ResolveCaseInsensitive(name);
    m_file = std::fopen(path.c_str(), "r+b");
    if (!m_file) m_file = std::fopen(path.c_str(), "w+b");
    return m_file != nullptr;
}

bool RecordFile::Close() {
    if (!m_file) return false;
    const bool ok = std::fclose(m_file) == 0;
    m_file = nullptr;
    return ok;
}

int RecordFile::RecordCount() const {
    if (!m_file || std::fseek(m_file, 0, SEEK_END) != 0) return 0;
    return static_cast<int>(std::ftell(m_file) / RecordBytes());
}

bool RecordFile::Read(int record, double* words) const {
    std::vector<unsigned char> bytes(RecordBytes());
    bool ok = m_file && record >= 1 && std::fseek(m_file, (record - 1) * RecordBytes(), SEEK_SET) == 0 &&
              std::fread(bytes.data(), 1, bytes.size(), m_file) == bytes.size();
    if (!ok) std::fill(bytes.begin(), bytes.end(), 0);
    DecodeWords(bytes.data(), m_words, words);
    return ok;
}

bool RecordFile::Write(int record, const double* words) {
    if (!m_file || record < 1) return false;
    const int count = RecordCount();
    if (count < record - 1) {
        // Seeking past the end is not portable: write the gap out.
        const std::vector<unsigned char> zeros(RecordBytes(), 0);
        if (std::fseek(m_file, count * RecordBytes(), SEEK_SET) != 0) return false;
        for (int r = count + 1; r < record; ++r)
            if (std::fwrite(zeros.data(), 1, zeros.size(), m_file) != zeros.size()) return false;
    }
    std::vector<unsigned char> bytes(RecordBytes());
    EncodeWords(words, m_words, bytes.data());
    return std::fseek(m_file, (record - 1) * RecordBytes(), SEEK_SET) == 0 &&
           std::fwrite(bytes.data(), 1, bytes.size(), m_file) == bytes.size() && std::fflush(m_file) == 0;
}
