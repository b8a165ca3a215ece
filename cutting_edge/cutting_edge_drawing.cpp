/*
 * Takes a design to a stored DXF sheet and reports the step that stopped it; drawing starts only
 * once the path has passed its checks and the writer has opened.
 */
#include "core/drawing_file.h"
#include "cutting_edge/cutting_edge_drawing.h"

#include "core/project_globals.h"
#include "core/project_paths.h"
#include "cutting_edge/cutting_edge_sheet.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace zum::cutting_edge {

std::string CuttingEdgeDrawingName() { return platform::NativePath(CuttingEdgeDrawingBaseName()); }

SheetResult WriteCuttingEdgeSheet(const CuttingEdgeDesign& design, const DxfEntryPoints& dxf) {
    const std::string name = CuttingEdgeDrawingName();
    const std::string file = name + ".dxf";
    // Gives the exclusive-open test below a file to try; if none can be made, the result is
    // FileHeld.
    if (!platform::FileExists(file) && !platform::DirectoryExists(file)) platform::WriteBinaryFile(file, "");
    // A file marked read-only is refused as the writer would refuse it.
    if (!platform::CanReplaceFile(file) || !platform::CanOpenExclusively(file)) return SheetResult::FileHeld;
    DrawingWatch watch(file);
    if (!dxf.open(-10.0, 10.0, 800.0, 700.0, name.c_str())) return SheetResult::OpenFailed;
    watch.Opened();
    CuttingEdgeSheet(design, dxf).DrawSheet();
    dxf.CLODWG();
    // Asked only after CLODWG, as closing finishes the file.
    return watch.Stored() ? SheetResult::Written : SheetResult::NotStored;
}

}  // namespace zum::cutting_edge
