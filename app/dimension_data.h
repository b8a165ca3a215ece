#pragma once
// What the dimension dialogs store for each bridge type: the derived and
// absent fields, the structure file in the type's layout and the side copy
// named by the span count in the project folder.
#include <string>

#include "core/bridge_type.h"
#include "core/shown_values.h"
#include "core/struct_data_file.h"

// What the dimension dialog of a type shows of the structure file
// (core/shown_values.h): every value of the fields the type has that can be
// read, into record, the three codes among them. The values OK writes
// afresh and shows nowhere are not read: the scale, the fields the type
// lacks and the edge span L1 of three and four spans.
ValuesShown ShowDimensionData(BridgeType type, StructDataRecord& record);
// The control of the value at line and position (from 1) of the layout
// that ShowDimensionData reads (its header not counted); 0 for none.
int DimensionControlAt(BridgeType type, int line, int position);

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
