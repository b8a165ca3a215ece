/*
 * Packs 32-bit integers into a byte string, lowest byte first, and reads them back in the same
 * order. Once a read finds fewer than four bytes left, later reads fail too.
 */
#include "platform/archive.h"

namespace platform {

Archive& Archive::operator<<(int32_t value) {
    const uint32_t u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) m_bytes += static_cast<char>((u >> (8 * i)) & 0xFF);
    return *this;
}

Archive& Archive::operator>>(int32_t& value) {
    if (m_failed || m_pos + 4 > m_bytes.size()) {
        m_failed = true;
        return *this;
    }
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<unsigned char>(m_bytes[m_pos + i])) << (8 * i);
    m_pos += 4;
    value = static_cast<int32_t>(u);
    return *this;
}

}  // namespace platform
