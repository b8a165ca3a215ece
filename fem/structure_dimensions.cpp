#include "fem/structure_dimensions.h"

#include "core/bridge_type.h"
#include "core/project_globals.h"
#include "core/struct_data_file.h"

namespace {

// The model's fields in the record, both ways: fields the file does not
// hold keep what the caller's dimensions held.
using D = StructureDimensions;
using R = StructDataRecord;
constexpr struct {
    double D::*dims;
    double R::*record;
} kFields[] = {
    {&D::scale, &R::Scale}, {&D::skewAngle, &R::AF}, {&D::B, &R::B},   {&D::L, &R::L},   {&D::H, &R::H},
    {&D::D1, &R::D1},       {&D::D2, &R::D2},        {&D::D3, &R::D3}, {&D::D4, &R::D4}, {&D::H1, &R::H1},
    {&D::H2, &R::H2},       {&D::H3, &R::H3},        {&D::L1, &R::L1}, {&D::L2, &R::L2}, {&D::A1, &R::A1},
    {&D::B1, &R::B1},       {&D::A2, &R::A2},        {&D::B2, &R::B2}, {&D::A3, &R::A3}, {&D::B3, &R::B3},
    {&D::ZB, &R::ZB},       {&D::ZD, &R::ZD},        {&D::HC, &R::HC},
};

}  // namespace

bool ReadStructureDimensions(StructureDimensions& dims) {
    StructDataRecord record;
    for (const auto& f : kFields) record.*f.record = dims.*f.dims;
    const bool unequal = CurrentBridgeType() == BridgeType::TwoUnequalSpans;
    if (!ReadStructData(g_projectBasePath, unequal, record, StructReadMode::kScannedNumbersOnly).found)
        return false;
    for (const auto& f : kFields) dims.*f.dims = record.*f.record;
    // The numbers as the model has always scanned them; the code line's
    // codes read once more as tokens, for the arrangement alone.
    StructDataRecord codes;
    codes.arrangementCode = dims.arrangementCode;
    ReadStructData(g_projectBasePath, unequal, codes, StructReadMode::kScanned);
    dims.arrangementCode = codes.arrangementCode;
    return true;
}

bool ReadSkewAngle(double& angle) {
    if (CurrentBridgeType() == BridgeType::TwoUnequalSpans) {
        // The versioned reader counts a missing file as read, as the
        // structure-file class does; the caller's preset then stays.
        StructureDimensions dims;
        if (ReadStructureDimensions(dims)) angle = dims.skewAngle;
        return true;
    }
    StructureDimensions dims;
    dims.skewAngle = angle;
    if (!ReadStructureDimensions(dims)) return false;
    angle = dims.skewAngle;
    return true;
}
