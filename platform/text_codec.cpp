/*
 * Converts text between UTF-8 and GBK through one iconv loop shared by both directions, and checks
 * bytes for the form of UTF-8. The loop fills a small stack buffer, appends it to the result and
 * puts a replacement where iconv stops. No conversion reports an error: text comes back with
 * replacements, or unchanged when iconv cannot open the pair.
 */
#include "platform/text_codec.h"

#include <iconv.h>

#include <cerrno>

namespace platform {
namespace {

// Converts with iconv, replacing what cannot be converted, one input byte at a time.
std::string Convert(const char* to, const char* from, const std::string& in, const std::string& replacement) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return in;
    std::string out;
    out.reserve(in.size() * 2);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buf[256];
    while (srcLeft > 0) {
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, dst - buf);
        if (r == static_cast<size_t>(-1)) {
            // Only the buffer is full: src and srcLeft already stand past what was converted, so
            // the next round goes on from there.
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: skip the offending character.
            out += replacement;
            size_t skip = 1;
            if (std::string(from) == "UTF-8") {
                const unsigned char c = static_cast<unsigned char>(*src);
                skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
                // A text cut off after E4 B8 gives skip 3 with 2 bytes left; uncut, srcLeft would
                // wrap round.
                if (skip > srcLeft) skip = srcLeft;
            } else if (static_cast<unsigned char>(*src) >= 0x81 && srcLeft >= 2) {
                skip = 2;
            }
            src += skip;
            srcLeft -= skip;
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string Utf8ToGbk(const std::string& utf8) { return Convert("GBK", "UTF-8", utf8, "?"); }

std::string GbkToUtf8(const std::string& gbk) { return Convert("UTF-8", "GBK", gbk, "\xEF\xBF\xBD"); }

// Counts after replacement, so a four-byte emoji that becomes '?' counts 1.
int GbkByteLength(const std::string& utf8) { return static_cast<int>(Utf8ToGbk(utf8).size()); }

bool IsValidUtf8(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        size_t trail;
        if (c < 0x80) trail = 0;
        else if ((c >> 5) == 0x6) trail = 1;
        else if ((c >> 4) == 0xE) trail = 2;
        else if ((c >> 3) == 0x1E) trail = 3;
        else return false;
        // A sequence cut off by the end fails here, before the loop below could read past it.
        if (i + trail >= bytes.size() && trail > 0) return false;
        for (size_t k = 1; k <= trail; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 0x2) return false;
        i += trail + 1;
    }
    return true;
}

}  // namespace platform
