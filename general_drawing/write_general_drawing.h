#pragma once
// Writing the general arrangement drawing, base path + "_GT" + ".dxf",
// beside the project folder, and offering to open it.
#include <string>

#include "core/drawing_file.h"
#include "core/dxf_entry_points.h"
#include "general_drawing/general_drawing_data.h"

namespace zum::general_drawing {

// The general drawing's own entry points, bound to zumwg each time the
// drawing is made; the start-up table is neither used nor changed.
extern DxfEntryPoints g_zumwgEntryPoints;

extern const char* const kNoGeneralDrawingData;
extern const char* const kBadGeneralDrawingData;   // "%s": the reason
using ::kDrawingFileHeld;
using ::kOpenDrawingQuestion;

// Why the views cannot be drawn from these members (centimetres), in the
// words of the data dialog; empty when they can. The views divide by the
// sines and tangents of the crossing angle and of its difference to the
// flare, and take the direction of the toe and heel widths.
std::string UndrawableReason(const SheetData& data);

// Draws the sheet from the data read from "zum.GT" (millimetres) through dxf,
// an entry-point table bound to zumwg. drawScale is what reading the file
// gave: 0.1, or -1 when there was no file, which is reported. Data that
// cannot be drawn and a drawing file that is held by another program are
// reported too, and nothing is written then. right gives what the file does
// not hold of two unequal spans (DeriveRightSpan).
void WriteGeneralDrawing(const GeneralDrawingData& data, double drawScale, const DxfEntryPoints& dxf,
                         const RightSpanData& right = {});

}  // namespace zum::general_drawing
