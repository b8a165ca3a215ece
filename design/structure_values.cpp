/*
 * Fills the design's values by way of a StructDataRecord: the caller's values go in, the
 * structure-data reader runs over them, and the result is copied back. The project base path and
 * the bridge type are globals and must be set before the call.
 */
#include "design/structure_values.h"

#include "core/bridge_type.h"
#include "core/project_globals.h"
#include "core/struct_data_file.h"

namespace zum::design {

namespace {

// The design's fields in the record, both ways: fields the file does not
// hold keep what the caller's values held.
using V = StructureValues;
using R = StructDataRecord;
// One table drives both copies, so a number left out of it would neither be seeded nor returned.
constexpr struct {
    double V::*values;
    double R::*record;
} kFields[] = {
    {&V::AF, &R::AF}, {&V::B, &R::B},   {&V::L, &R::L},   {&V::H, &R::H},   {&V::D1, &R::D1}, {&V::D2, &R::D2},
    {&V::D3, &R::D3}, {&V::H1, &R::H1}, {&V::H2, &R::H2}, {&V::H3, &R::H3}, {&V::L1, &R::L1}, {&V::L2, &R::L2},
    {&V::A1, &R::A1}, {&V::B1, &R::B1}, {&V::A2, &R::A2}, {&V::B2, &R::B2}, {&V::A3, &R::A3}, {&V::B3, &R::B3},
    {&V::ZB, &R::ZB}, {&V::ZD, &R::ZD}, {&V::HC, &R::HC},
};

}  // namespace

bool ReadStructureValues(StructureValues& v) {
    StructDataRecord record;
    for (const auto& f : kFields) record.*f.record = v.*f.values;
    record.placementCode = v.placementCode;
    record.countingCode = v.countingCode;
    record.arrangementCode = v.arrangementCode;
    const bool unequal = CurrentBridgeType() == BridgeType::TwoUnequalSpans;
    // Leaving before the copy back keeps v untouched when no file is found.
    if (!ReadStructData(g_projectBasePath, unequal, record).found) return false;
    for (const auto& f : kFields) v.*f.values = record.*f.record;
    v.placementCode = record.placementCode;
    v.countingCode = record.countingCode;
    v.arrangementCode = record.arrangementCode;
    return true;
}

}  // namespace zum::design
