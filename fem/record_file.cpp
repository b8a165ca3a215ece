#include "fem/record_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/data_file_lines.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

// The records hold the doubles as they lie in memory; the files are only
// ever exchanged between machines of the same, little-endian, kind.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "record files hold little-endian doubles");

namespace {

// Copies count words from bytes to words; true when every one is a finite
// number. One pass: a word times zero is zero when it is finite and no
// number when it is infinite or none.
bool CopyFiniteWords(const char* bytes, double* words, int count) {
    int i = 0;
    bool finite = true;
#if defined(__SSE2__)
    const double* const from = reinterpret_cast<const double*>(bytes);
    const __m128d zero = _mm_setzero_pd();
    __m128d unordered = zero;
    for (; i + 1 < count; i += 2) {
        const __m128d w = _mm_loadu_pd(from + i);
        _mm_storeu_pd(words + i, w);
        unordered = _mm_or_pd(unordered, _mm_cmpunord_pd(_mm_mul_pd(w, zero), zero));
    }
    finite = _mm_movemask_pd(unordered) == 0;
#endif
    if (i < count) {
        std::memcpy(words + i, bytes + sizeof(double) * i, sizeof(double) * (count - i));
        for (; i < count; ++i) finite = finite && std::isfinite(words[i]);
    }
    return finite;
}

}  // namespace

bool RecordFile::Create(const std::string& name) {
    Close();
    m_name = name;
    m_damagedRecord = 0;
    // The new file takes the name of the old one, which is never cut short
    // in place: a run that stops puts back what the old file held (the
    // analysis keeps a second name of it). A file marked read-only stays.
    const std::string path = platform::ResolveCaseInsensitive(name);
    if (!platform::CanReplaceFile(path) || (platform::FileExists(path) && !platform::RemoveFile(path))) return false;
    m_file = std::fopen(path.c_str(), "wb");
    if (!m_file) return false;
    m_mode = Mode::Writing;
    return true;
}

void RecordFile::SetRecordWords(int words) {
    m_words = words;
    if (m_mode == Mode::Reading) m_records = static_cast<int>(m_size / RecordBytes());
}

bool RecordFile::OpenRead(const std::string& name) {
    Close();
    m_name = name;
    m_damagedRecord = 0;
    // A folder in the file's place opens, but holds no records.
    const std::string path = platform::ResolveCaseInsensitive(name);
    if (platform::DirectoryExists(path)) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    // The whole file at once, into memory that is not cleared first.
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    bool ok = size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok && size > 0) {
        Grow(static_cast<size_t>(size));
        ok = std::fread(m_bytes.get(), 1, static_cast<size_t>(size), file) == static_cast<size_t>(size);
    }
    ok = ok && !std::ferror(file);
    std::fclose(file);
    if (!ok) {
        m_bytes.reset();
        m_capacity = 0;
        return false;
    }
    m_size = static_cast<size_t>(size);
    m_records = static_cast<int>(m_size / RecordBytes());
    m_mode = Mode::Reading;
    return true;
}

bool RecordFile::OpenUpdate(const std::string& name) {
    Close();
    m_name = name;
    m_damagedRecord = 0;
    const std::string path = platform::ResolveCaseInsensitive(name);
    m_file = std::fopen(path.c_str(), "r+b");
    if (!m_file) m_file = std::fopen(path.c_str(), "w+b");
    if (!m_file) return false;
    m_mode = Mode::Updating;
    if (std::fseek(m_file, 0, SEEK_END) != 0) return false;
    m_records = static_cast<int>(std::ftell(m_file) / static_cast<long>(RecordBytes()));
    return true;
}

void RecordFile::Grow(size_t bytes) {
    if (bytes <= m_capacity) return;
    const size_t capacity = std::max(bytes, 2 * m_capacity);
    // The bytes held are kept; a large block grows in place or has its
    // pages moved, not copied.
    char* const grown = static_cast<char*>(std::realloc(m_bytes.get(), capacity));
    if (!grown) throw std::bad_alloc();
    m_bytes.release();
    m_bytes.reset(grown);
    m_capacity = capacity;
}

bool RecordFile::WriteWholeAndClose(const double* words, int records) {
    if (m_mode != Mode::Writing || m_size != 0 || records < 0) {
        Close();
        return false;
    }
    const size_t bytes = static_cast<size_t>(records) * RecordBytes();
    const bool written = bytes == 0 || std::fwrite(words, 1, bytes, m_file) == bytes;
    return Close() && written;
}

void RecordFile::Reserve(int records) {
    if (records > 0 && m_mode == Mode::Writing) Grow(static_cast<size_t>(records) * RecordBytes());
}

bool RecordFile::Close() {
    const Mode mode = m_mode;
    bool ok = mode == Mode::Reading;
    if (m_file) {
        const bool written =
            mode != Mode::Writing || m_size == 0 || std::fwrite(m_bytes.get(), 1, m_size, m_file) == m_size;
        ok = std::fclose(m_file) == 0 && written;
        m_file = nullptr;
    }
    m_mode = Mode::Closed;
    m_bytes.reset();
    m_size = m_capacity = 0;
    m_records = 0;
    return ok;
}

bool RecordFile::Read(int record, double* words) {
    bool ok = record >= 1 && record <= m_records;
    // A word that is no finite number comes from a damaged file or from a
    // computation gone wrong; either way no later result could be trusted.
    bool finite = true;
    if (ok && m_mode == Mode::Updating) {
        ok = std::fseek(m_file, static_cast<long>((record - 1) * RecordBytes()), SEEK_SET) == 0 &&
             std::fread(words, sizeof(double), m_words, m_file) == static_cast<size_t>(m_words);
        finite = !ok || std::all_of(words, words + m_words, [](double w) { return std::isfinite(w); });
    } else if (ok) {
        finite = CopyFiniteWords(m_bytes.get() + (record - 1) * RecordBytes(), words, m_words);
    }
    if (ok && !finite) {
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

bool RecordFile::Write(int record, const double* words) {
    if (record < 1) return false;
    const size_t first = (record - 1) * RecordBytes();
    if (m_mode == Mode::Writing) {
        Grow(first + RecordBytes());
        // Records skipped over become zeros.
        if (m_size < first) std::memset(m_bytes.get() + m_size, 0, first - m_size);
        std::memcpy(m_bytes.get() + first, words, RecordBytes());
        m_size = std::max(m_size, first + RecordBytes());
        m_records = std::max(m_records, record);
        return true;
    }
    if (m_mode != Mode::Updating) return false;
    if (m_records < record - 1) {
        // Seeking past the end is not portable: write the gap out.
        const std::vector<double> zeros(m_words, 0.0);
        if (std::fseek(m_file, static_cast<long>(m_records * RecordBytes()), SEEK_SET) != 0) return false;
        for (; m_records < record - 1; ++m_records)
            if (std::fwrite(zeros.data(), sizeof(double), m_words, m_file) != static_cast<size_t>(m_words))
                return false;
    }
    if (std::fseek(m_file, static_cast<long>(first), SEEK_SET) != 0 ||
        std::fwrite(words, sizeof(double), m_words, m_file) != static_cast<size_t>(m_words))
        return false;
    m_records = std::max(m_records, record);
    return true;
}
