#pragma once
// The structure data as the reinforcement design reads them from base path
// + ".pjs": millimetres and degrees as stored, with the three bar-layout
// codes. The layout follows the bridge type: the plain four-line layout, or
// the versioned layout of the two-unequal-span type ("ZUMJG V5.0" first),
// of which the right span's D4, A4, B4 are not used here. The design's view
// of the structure-data reader (core/struct_data_file.h).
#include <string>

namespace zum::design {

struct StructureValues {
    double AF = 0, B = 0, L = 0, H = 0;
    double D1 = 0, D2 = 0;
    double D3 = 0;   // top slab of the right span, two unequal spans only
    double H1 = 0, H2 = 0, H3 = 0;
    double L1 = 0, L2 = 0;
    double A1 = 0, B1 = 0, A2 = 0, B2 = 0, A3 = 0, B3 = 0;
    double ZB = 0, ZD = 0, HC = 0;
    std::string placementCode;    // "Y" distribution bars outside the main bars, "N" inside
    std::string countingCode;     // "MI" or "Q"
    std::string arrangementCode;  // "Z0", "ZH" or "XE"
};

// Reads the project's structure file in the layout of its type. False when
// the file is missing; values the file does not hold keep what they were.
// A versioned file whose first word is not "ZUMJG" reads as cleared data:
// AF 90, every other number 0, the codes empty.
bool ReadStructureValues(StructureValues& values);

}  // namespace zum::design
