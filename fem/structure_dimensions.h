#pragma once
// The frame's dimensions as the finite-element model reads them from the
// structure file (base path + ".pjs"): millimetres and degrees, as stored.
// The layout follows the bridge type: the plain four-line layout, or the
// versioned layout of the two-unequal-span type ("ZUMJG V5.0" first). The
// model's view of the structure-data reader (core/struct_data_file.h) in
// its mode StructReadMode::kScannedNumbersOnly; the arrangement code of the
// slab bars as the stream reader takes it.
#include <string>

struct StructureDimensions {
    double scale = 0.0;
    double skewAngle = 90.0;   // AF, 90 = orthogonal crossing
    double B = 0.0, L = 0.0, H = 0.0;
    double D1 = 0.0, D2 = 0.0;
    double D3 = 0.0, D4 = 0.0;   // slabs of the right span of two unequal spans
    double H1 = 0.0, H2 = 0.0, H3 = 0.0;
    double L1 = 0.0, L2 = 0.0;
    double A1 = 0.0, B1 = 0.0, A2 = 0.0, B2 = 0.0, A3 = 0.0, B3 = 0.0;
    double ZB = 0.0, ZD = 0.0, HC = 0.0;
    std::string arrangementCode;   // slab bars "Z0", "ZH" or "XE"; kept when not read
};

// False when the file is missing. Numbers the file does not hold keep the
// values above; a versioned file whose header is not "ZUMJG" gives them all.
bool ReadStructureDimensions(StructureDimensions& dims);

// The skew angle of the structure file. Leaves angle unchanged when nothing
// is read; false only when a plain-layout file is missing.
bool ReadSkewAngle(double& angle);
