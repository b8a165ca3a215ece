#pragma once
// printf-style formatting into a std::string (the program's CString::Format).
// The process keeps the C numeric locale, so "%lf" always writes '.'.
#include <cstring>
#include <string>

namespace platform {

std::string StrFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Appends value as printf's "%<width>.<precision>f" writes it, the same
// digits (correctly rounded) and the same right-aligned padding, without
// printf's parsing: for logs that write hundreds of thousands of values.
void AppendFixed(std::string& out, double value, int width, int precision);
// Appends value as printf's "%<width>d" writes it.
void AppendInt(std::string& out, long long value, int width);

// The room WriteFixed needs at to: the 64 spaces it lays first and the
// longest number it writes (the largest double with 17 decimals, 328 bytes).
constexpr int kFixedRoom = 400;
// Writes value at to as AppendFixed writes it, for a width of at most 64
// and a precision of 0 to 17, and returns the end; to has kFixedRoom bytes
// (those after the end may be overwritten).
char* WriteFixed(char* to, double value, int width, int precision);

// Collects numbers and text for out in a buffer of its own and appends them
// to out a buffer at a time (and at Flush or its end), so that the logs'
// hundreds of thousands of values cost no call on the string each. Nothing
// else may write to out while it holds text: Flush first.
class TextAppender {
public:
    explicit TextAppender(std::string& out) : m_out(out), m_at(m_buffer) {}
    ~TextAppender() { Flush(); }
    TextAppender(const TextAppender&) = delete;
    TextAppender& operator=(const TextAppender&) = delete;

    // As AppendFixed(out, value, width, precision).
    void Fixed(double value, int width, int precision) {
        if (width > 64 || precision < 0 || precision > 17) {
            Flush();
            AppendFixed(m_out, value, width, precision);
            return;
        }
        Room(kFixedRoom);
        m_at = WriteFixed(m_at, value, width, precision);
    }
    // As AppendInt(out, value, width).
    void Int(long long value, int width);
    void Char(char c) {
        Room(1);
        *m_at++ = c;
    }
    // Inline, so that a piece of a set length (a literal) is copied in a
    // store or two.
    void Text(const char* text, size_t length) {
        if (length > sizeof m_buffer / 2) {
            LongText(text, length);
            return;
        }
        Room(length);
        std::memcpy(m_at, text, length);
        m_at += length;
    }
    void Text(const std::string& text) { Text(text.data(), text.size()); }
    // A nul-terminated text (a literal's length is folded where this is
    // inlined), without making a string of it: a char buffer writes its
    // text up to its nul, not the whole array.
    void Text(const char* text) { Text(text, std::strlen(text)); }
    void Flush() {
        if (m_at != m_buffer) m_out.append(m_buffer, static_cast<size_t>(m_at - m_buffer));
        m_at = m_buffer;
    }

private:
    // A piece longer than half the buffer, appended to out at once.
    void LongText(const char* text, size_t length);
    void Room(size_t bytes) {
        if (static_cast<size_t>(m_buffer + sizeof m_buffer - m_at) < bytes) Flush();
    }
    std::string& m_out;
    char* m_at;
    char m_buffer[8192];
};

// Sets LC_NUMERIC to "C" again (a toolkit may change it at start-up).
void KeepCNumericLocale();

}  // namespace platform
