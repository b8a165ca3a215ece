#pragma once
// GBK on disk and in DXF texts, UTF-8 in memory and in the user interface:
// every conversion between the two goes through these functions.
#include <string>

namespace platform {

// UTF-8 to GBK; a character that GBK cannot hold becomes '?'.
std::string Utf8ToGbk(const std::string& utf8);
// GBK to UTF-8; an invalid byte sequence becomes U+FFFD.
std::string GbkToUtf8(const std::string& gbk);
// Length of a UTF-8 text once written as GBK (a Chinese character counts 2).
int GbkByteLength(const std::string& utf8);
// True when the bytes are valid UTF-8 (pure ASCII included).
bool IsValidUtf8(const std::string& bytes);

}  // namespace platform
