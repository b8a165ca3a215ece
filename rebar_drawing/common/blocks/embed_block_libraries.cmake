# Writes a C++ source holding the block library files as string literals.
#   cmake -DOUTPUT=<file.cpp> -DLIBRARIES="<a.dxf;b.dxf;...>" -P embed_block_libraries.cmake
set(body "")
foreach(path IN LISTS LIBRARIES)
  get_filename_component(name ${path} NAME_WE)
  file(READ ${path} text)
  string(APPEND body "    {\"${name}\", R\"zumblocks(${text})zumblocks\"},\n")
endforeach()
file(WRITE ${OUTPUT}.tmp
"// Generated from rebar_drawing/common/blocks/*.dxf by embed_block_libraries.cmake.
#include \"rebar_drawing/common/block_library_data.h\"

namespace {
struct Library {
    std::string_view name;
    std::string_view text;
};
const Library kLibraries[] = {
${body}};
}  // namespace

std::string_view zum::rebar_drawing::BlockLibraryText(std::string_view name) {
    for (const Library& library : kLibraries)
        if (library.name == name) return library.text;
    return {};
}
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
