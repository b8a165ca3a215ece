#pragma once
// The document archive: values in the platform's binary layout, here
// 32-bit little-endian integers, which is all the program stores.
#include <cstdint>
#include <string>

namespace platform {

class Archive {
public:
    // A storing archive starts empty; a loading one reads the given bytes.
    static Archive ForStoring() { return Archive(true, {}); }
    static Archive ForLoading(std::string bytes) { return Archive(false, std::move(bytes)); }

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }
    Archive& operator<<(int32_t value);
    Archive& operator>>(int32_t& value);
    // True after a read past the end of the data.
    bool Failed() const { return m_failed; }
    const std::string& Bytes() const { return m_bytes; }

private:
    Archive(bool storing, std::string bytes) : m_storing(storing), m_bytes(std::move(bytes)) {}
    bool m_storing;
    std::string m_bytes;
    size_t m_pos = 0;
    bool m_failed = false;
};

}  // namespace platform
