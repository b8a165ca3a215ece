#pragma once
// The structure data held to the one range of each field (field_ranges.h)
// and to the rules across fields that make a frame: walls that leave each
// span a clear opening, slabs that leave a clear height, and haunches no
// longer than half their clear span (one stands at each end) nor higher
// than half the clear height. The dimension dialogs check on OK, the
// readers of ".pjs" before a command computes or draws.
#include <string>

#include "core/bridge_type.h"
#include "core/field_ranges.h"
#include "core/struct_data_file.h"

// One field of the structure data: its symbol, its range, and its line in
// the plain and the versioned layout (from 1; the versioned layout's header
// is line 1).
struct StructField {
    double StructDataRecord::*field;
    const char* symbol;
    ValueRange range;
    int plainLine;
    int versionedLine;
};

// Every numeric field of the structure data but the drawing scale and the
// reserved ones, in the order of the versioned layout.
extern const StructField kStructFields[24];
// The position (from 1) of a field on its line in the type's layout.
int StructFieldPosition(BridgeType type, double StructDataRecord::*field);

// Whether a bridge type has a field (the others are written as 0).
bool TypeHasField(BridgeType type, double StructDataRecord::*field);

// What broke: the field, its value and the range it had to lie in (the
// field's own range, or the bound a rule across fields gives it); field is
// null when nothing broke.
struct StructRangeBreak {
    const StructField* field = nullptr;
    double value = 0;
    ValueRange range{0, 0};
    explicit operator bool() const { return field != nullptr; }
};

// The first field of the record, as the type writes it, outside its range
// or breaking a rule across fields. A type None checks only the fields
// every type has.
StructRangeBreak FirstStructRangeBreak(const StructDataRecord& record, BridgeType type);

// The reader's message: the file, the line, the value and its bounds.
std::string StructRangeMessage(const std::string& path, BridgeType type, const StructRangeBreak& broken);
