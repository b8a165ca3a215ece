/*
 * Binds a built writer library's exports to function pointers and supplies the file helpers the
 * tests compare output with. drawEntities joins the two: it opens a drawing under the output
 * folder, lets the callback draw, closes it, then reads the file back and strips the fixed frame.
 * The closing text is part of that frame, so the read must follow CLODWG.
 */
#include "writer_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "expected_frame.h"
#include "platform/library.h"

WriterLibrary::WriterLibrary(const std::string& build)
    : WriterLibrary(build, std::string(ZUM_BIN_DIR) + "/lib" + build + ".so")
{
}

// A failed load is recorded as a test failure, not thrown, and leaves module and every entry
// pointer null.
WriterLibrary::WriterLibrary(const std::string& name_, const std::string& path) : name(name_)
{
    module = platform::LoadLibraryFromPath(path);
    if (module == nullptr) {
        ADD_FAILURE() << "cannot load " << path;
        return;
    }
// ZUM_DXF_ENTRY(LINE, DxfLineFn) looks up "LINE" and stores it in the member LINE.
#define ZUM_DXF_ENTRY(export_, type) export_ = reinterpret_cast<type>(platform::GetProcAddress(module, #export_));
    ZUM_DXF_ALL_EXPORTS(ZUM_DXF_ENTRY)
#undef ZUM_DXF_ENTRY
}

const WriterLibrary& zumwg()
{
    // Built on first call, so static initialisers in other files, such as geometryBuilds, can use
    // it whatever their order.
    static const WriterLibrary lib("zumwg");
    return lib;
}

const WriterLibrary& pexdwg()
{
    static const WriterLibrary lib("pexdwg");
    return lib;
}

const WriterLibrary& zumDwg()
{
    static const WriterLibrary lib("zumDwg");
    return lib;
}

std::string crlf(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        // Input must hold bare line feeds: an existing CR LF would become CR CR LF.
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string readFile(const std::string& path)
{
    // Binary mode keeps CR LF intact; a file that cannot be opened reads as "".
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool fileExists(const std::string& path)
{
    return std::filesystem::exists(path);
}

std::string outputStem(const std::string& name)
{
    std::filesystem::create_directories(ZUM_DXF_OUTPUT_DIR);
    return std::string(ZUM_DXF_OUTPUT_DIR) + "/" + name;
}

std::string unfinishedStem(const std::string& name)
{
    const std::string dir = std::string(ZUM_DXF_OUTPUT_DIR) + "/unfinished";
    std::filesystem::create_directories(dir);
    return dir + "/" + name;
}

std::string drawEntities(const WriterLibrary& lib, const std::string& caseName,
                         const std::function<void(const WriterLibrary&)>& draw)
{
    const std::string stem = outputStem(lib.name + "-" + caseName);
    EXPECT_EQ(lib.OPNDWG(0, 0, 420, 297, stem.c_str()), 1);
    draw(lib);
    lib.CLODWG();

    const std::string file = readFile(stem + ".dxf");
    const std::string head = crlf(expected::kOpnDwgFrame), tail = crlf(expected::kClose);
    // The size test comes first so that head and tail cannot overlap and the unsigned subtraction
    // cannot wrap.
    if (file.size() < head.size() + tail.size() || file.compare(0, head.size(), head) != 0 ||
        file.compare(file.size() - tail.size(), tail.size(), tail) != 0) {
        ADD_FAILURE() << stem << ".dxf has not the frame of OPNDWG ... CLODWG";
        return file;
    }
    return file.substr(head.size(), file.size() - head.size() - tail.size());
}
