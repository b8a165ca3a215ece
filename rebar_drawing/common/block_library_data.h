#pragma once
// The fixed DXF texts of the block libraries, kept as data files in
// rebar_drawing/common/blocks/ (NAME.dxf, UTF-8, whole lines) and built into
// the program from there.
#include <string_view>

namespace zum::rebar_drawing {

// The text of the library NAME (the file name without ".dxf"); empty when
// the program carries no such library.
std::string_view BlockLibraryText(std::string_view name);

}  // namespace zum::rebar_drawing
