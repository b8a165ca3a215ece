#pragma once
// The structure data held to the one range of each field (field_ranges.h)
// and to the rules across fields that make a frame: walls that leave each
// span a clear opening, slabs that leave a clear height, and haunches no
// longer than half their clear span (one stands at each end) nor higher
// than half the clear height, and top haunches no steeper than their bars
// can follow (a height needs a length). The dimension dialogs check on OK, the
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
// The drawing scale, first on the line of AF: always 75 (its range).
extern const StructField kStructScaleField;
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
    // A value derived from others that does not add up: the formula it
    // must follow, whose value is range.lo (e.g. "(L - L2) / 2").
    const char* derivedAs = nullptr;
    explicit operator bool() const { return field != nullptr; }
};

// The first field of the record, as the type writes it, outside its range
// or breaking a rule across fields. A type None checks only the fields
// every type has.
StructRangeBreak FirstStructRangeBreak(const StructDataRecord& record, BridgeType type);
// The scale of a structure file when it is not 75; field null when it is.
// Checked by the file's readers, not by the dimension dialogs, which write
// 75 whatever the file held.
StructRangeBreak StructScaleBreak(const StructDataRecord& record);

// The reader's message: the file, the line, the value and its bounds, the
// field named by its label in the type's dimension dialog.
std::string StructRangeMessage(const std::string& path, BridgeType type, const StructRangeBreak& broken);

// A plain-layout file written for another bridge type than the project's
// (the document file says two equal spans, the structure file holds four):
// the first field of the type's layout that is 0 where the type has it, or
// set where the type writes 0, with the type the file was written for.
// field is null when the file fits the type.
struct StructTypeMismatch {
    const StructField* field = nullptr;
    double value = 0;
    BridgeType writtenFor = BridgeType::None;
    explicit operator bool() const { return field != nullptr; }
};
StructTypeMismatch PlainLayoutTypeMismatch(const StructDataRecord& record, BridgeType type);
// The name of a type as the span set-up dialog shows it ("四跨").
const char* BridgeTypeName(BridgeType type);
// The message for a structure file that does not fit the project's type:
// the file, the type it was written for, the field that tells and what to
// do. A versioned file (two unequal spans) read for a plain type passes a
// mismatch without a field.
std::string StructTypeMismatchMessage(const std::string& path, BridgeType type, const StructTypeMismatch& mismatch);
