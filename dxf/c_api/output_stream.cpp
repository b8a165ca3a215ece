#include "output_stream.h"

#include <clocale>
#include <cstdarg>
#include <filesystem>
#include <system_error>
#include <locale.h>

namespace zum::dxf {

OutputStream g_dxfFile;

namespace {

// Formats in the C locale: the host program may have set LC_NUMERIC to a locale whose
// decimal mark is a comma, which no DXF reader accepts.
std::string formatInCLocale(const char* format, va_list args)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t previous = uselocale(cLocale);

    char buffer[512];
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    std::string text;
    if (length >= 0 && static_cast<size_t>(length) < sizeof buffer) {
        text.assign(buffer, static_cast<size_t>(length));
    } else if (length >= 0) {
        text.resize(static_cast<size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);

    uselocale(previous);
    return text;
}

}  // namespace

std::string formatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatInCLocale(format, args);
    va_end(args);
    return text;
}

bool OutputStream::open(const std::string& path)
{
    discard();
    // The target must be replaceable when the drawing is done: a folder or a
    // read-only file in its place fails the open, as writing in place did.
    // A target made only for this test is removed again. A file that grants
    // nobody writing is read-only for every user, as the Windows attribute
    // is.
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    const bool existed = probe != nullptr;
    if (probe != nullptr) std::fclose(probe);
    std::error_code error;
    const std::filesystem::perms perms = std::filesystem::status(path, error).permissions();
    const std::filesystem::perms anyWrite =
        std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write;
    if (existed && !error && (perms & anyWrite) == std::filesystem::perms::none) return false;
    probe = std::fopen(path.c_str(), "ab");
    if (probe == nullptr) return false;
    std::fclose(probe);
    if (!existed) std::remove(path.c_str());
    // Binary mode: write() itself turns each line feed into CR LF.
    const std::string temporary = path + ".part";
    file_ = std::fopen(temporary.c_str(), "wb");
    if (file_ == nullptr) return false;
    written_ = 0;
    target_ = path;
    temporary_ = temporary;
    return true;
}

void OutputStream::close()
{
    if (file_ == nullptr) return;
    const bool written = std::ferror(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!(written && closed) || std::rename(temporary_.c_str(), target_.c_str()) != 0)
        std::remove(temporary_.c_str());
    target_.clear();
    temporary_.clear();
}

void OutputStream::discard()
{
    if (file_ == nullptr) return;
    std::fclose(file_);
    file_ = nullptr;
    std::remove(temporary_.c_str());
    target_.clear();
    temporary_.clear();
}

void OutputStream::write(std::string_view text)
{
    if (file_ == nullptr) return;
    // Each line feed becomes two bytes.
    size_t lineFeeds = 0;
    for (char c : text)
        if (c == '\n') ++lineFeeds;
    written_ += text.size() + lineFeeds;
    if (written_ > kMaxDrawingBytes) {
        discard();
        return;
    }
    size_t start = 0;
    for (size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', start)) {
        std::fwrite(text.data() + start, 1, lf - start, file_);
        std::fwrite("\r\n", 1, 2, file_);
        start = lf + 1;
    }
    std::fwrite(text.data() + start, 1, text.size() - start, file_);
}

void OutputStream::print(const char* format, ...)
{
    if (file_ == nullptr) return;
    va_list args;
    va_start(args, format);
    const std::string text = formatInCLocale(format, args);
    va_end(args);
    write(text);
}

}  // namespace zum::dxf
