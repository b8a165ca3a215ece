#pragma once
// Writing the cutting-edge sheet into base path + "_RJ" + ".dxf" beside the
// project folder, as the zumwg sheets are written: the file is made when
// missing and tested for another program holding it, then opened with the
// sheet's limits (-10, 10) to (800, 700), drawn and closed.
#include <string>

#include "core/dxf_entry_points.h"
#include "cutting_edge/cutting_edge_design.h"

namespace zum::cutting_edge {

enum class SheetResult {
    Written,
    FileHeld,     // another program holds the file, it is read-only, or it cannot be made
    OpenFailed,   // the writer could not open it
    NotStored,    // the drawing was not put in place (too large, disk full); the engineer was told
};

// The drawing's name without ".dxf": the project base path and "_RJ".
std::string CuttingEdgeDrawingName();

SheetResult WriteCuttingEdgeSheet(const CuttingEdgeDesign& design, const DxfEntryPoints& dxf);

}  // namespace zum::cutting_edge
