#pragma once
// The structure data of a two-unequal-span frame in the drawing object.
// The versioned structure file holds the haunch pairs by meaning (A1/B1
// and A2/B2 the top haunches of the left and right span, A3/B3 and A4/B4
// the bottom fillets of the left and right span); the generator of two
// unequal spans reads them so, which is not the order the shared loader
// leaves in the members for the other span counts.
#include <string>

class CRebarDrawing;
struct StructDataRecord;

// Copies a versioned record into the project members, haunch pairs by
// meaning. The drawing scale stays the one chosen for the drawing.
void StoreStructData2U(CRebarDrawing& dwg, const StructDataRecord& record);

// Reads base path + ".pjs" in the versioned layout and stores it; false,
// leaving the members alone, when the file is missing.
bool ReadStructData2U(CRebarDrawing& dwg, const std::string& basePath);

// The slope B / A of a top haunch. A span without one (no length or no
// height) has 45-degree corner bars where the haunch bars would be, so its
// missing haunch counts as the slope 1.
double HaunchSlope2U(double A, double B);

// The structure drawing carries the block library of two unequal spans
// (racks, overlays, icons, stirrup detail) only for a left span other than
// 0; without it the steps insert none of its blocks.
bool HasBlockLibrary2U(const CRebarDrawing& dwg);
