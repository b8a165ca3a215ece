#pragma once
// What the dimension dialogs store for each bridge type: the derived and
// absent fields, the structure file in the type's layout and the side copy
// named by the span count in the project folder.
#include <string>

#include "core/bridge_type.h"
#include "core/struct_data_file.h"

// The record as it is written for a type: scale 75, the haunches as entered
// (a length of 0 is no haunch, or is refused with a height; the structure
// check holds them), the edge span L1 derived for three spans ((L - L2) / 2) and
// four spans ((L - 2 L2) / 2), the right span L2 of two unequal spans
// derived as L - L1, and the fields the type does not have set to 0.
StructDataRecord DimensionDataForType(const StructDataRecord& entered, BridgeType type);

// "1pjs.txt" to "4pjs.txt" by the span count; two unequal spans "2pjs.txt".
std::string SideCopyName(BridgeType type);
std::string FormatSideCopy(const StructDataRecord& record, BridgeType type);

struct DimensionSaveResult {
    bool structureSaved = false;
    std::string failedPath;  // the file that could not be written, if any
};

// Writes the structure file of g_projectBasePath in the type's layout, then
// enters the project folder and writes the side copy there. Nothing further
// is written once the structure file fails.
DimensionSaveResult SaveDimensionData(const StructDataRecord& record, BridgeType type);
