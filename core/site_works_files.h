#pragma once
// The data files of the general-arrangement, cutting-edge and working-pit
// drawings, in the project folder: "zum.GT", "zum.RJ" and "zum.KJ". The
// document writes them after their dialogs return OK; the dialogs and the
// drawings read them. Integers are written "%9d" and reals "%9.4lf",
// separated by "," without blanks. Each value of each file is one row of
// its table (kGeneralDrawingFields, kCuttingEdgeFields, kPitFields), from
// which the writer, the readers, the range checks and the dialogs
// (core/ui/site_works_dialog.h) all work.
#include <string>
#include <string_view>
#include <vector>

#include "core/field_labels.h"
#include "core/field_ranges.h"
#include "core/shown_values.h"

// "zum.GT": general-drawing data, 45 fields on 7 lines; millimetres, degrees.
struct GeneralDrawingData {
    int f1 = 0;            // 1: built by jacking
    int scaleIndex = 1;    // hidden scale list of the dialog; no reader uses it
    double a1 = 0, h1 = 0, h2 = 0, h3 = 0, d1 = 0, w1 = 0, w2 = 0, w3 = 0;
    int n1 = 0;
    double l1 = 0, l2 = 0, h4 = 0, d2 = 0, d3 = 0, d4 = 0;
    double d5 = 0, h5 = 0, m1 = 0, h6 = 0, m2 = 0, h7 = 0, w4 = 0;
    double w5 = 0;
    int wingMode = 0;      // 0: top slope 1:m given, 1: wing-wall length l4 given
    double m = 0, l4 = 0, p = 0, a2 = 0;
    double l3 = 0, l5 = 0, h8 = 0, h10 = 0, w7 = 0, w8 = 0;
    double w9 = 0, d6 = 0, d7 = 0, w10 = 0;
    double d8 = 0, d9 = 0;
    int f2 = 0;            // cutting-edge side: 0 left, 1 right
    double w11 = 0, w12 = 0;
};

// "zum.RJ": cutting-edge data, 37 fields on 5 lines. The list positions
// o90 to o99 are kept as positions in the dialog's diameter lists.
struct CuttingEdgeData {
    double o1 = 0, s1 = 0, l8 = 0, l9 = 0, o9 = 0, s9 = 0;
    int simplified = 0;
    double o15 = 0, l6 = 0, o16 = 0, o17 = 0, s2 = 0;
    int o90Index = 0;
    double l91 = 0, s92 = 0;
    int o93Index = 0, o94Index = 0, o95Index = 0, o96Index = 0, o97Index = 0, o98Index = 0, o99Index = 0;
    double o14 = 0, s8 = 0, o18 = 0, s12 = 0, o19 = 0, s13 = 0;
    double o20 = 0, o21 = 0, o22 = 0, o23 = 0, s17 = 0, o26 = 0, s20 = 0, o27 = 0;
    int scaleIndex = 1;
};

// "zum.KJ": working-pit data, one line of 10 fields without a
// line end; metres and kN. Each value starts from the one its dialog shows
// before the file exists (kPitFields).
struct PitData {
    PitData();
    int t1;            // back-beam type
    int t2;            // back-pile type
    double h1, y1, y2, b1, b2, m1, m2, f;
};

// How a value of a site-works file is entered in its dialog.
enum class SiteWorksControl {
    Edit,   // an edit holding the value
    Check,  // a check box: 0 or 1
    Radio,  // the first of a group of radio buttons: the button checked, from 0
    List,   // a drop-down list: the entry chosen, from 0
};

// One value of a site-works file, and all that is said of it, once: its
// symbol, where it stands in the file (line and position, from 1), the
// member of the file's record that holds it (a whole number, written
// "%9d", or a real, written "%9.4lf"), the range its reader and its
// dialog's OK hold it to, the value the dialog shows before the file
// exists, and its control in the dialog with the label that names it there
// (none for a hidden control or radio buttons, each named by its own text:
// the value then keeps the name of its range). The reader, the writer, the
// range check, the messages and the dialog's exchange all take the value
// from this row.
template <typename Record>
struct SiteWorksField {
    const char* symbol;
    int line, position;
    int Record::*integer;
    double Record::*real;
    ValueRange range;
    double initial;
    SiteWorksControl control;
    int controlId;
    const char* label;

    double Value(const Record& r) const { return integer ? r.*integer : r.*real; }
    // The range named by the label, where the value has one.
    ValueRange NamedRange() const {
        ValueRange named = range;
        if (label) named.name = label;
        return named;
    }
};

// The values of one file in file order, with its name, its dialog, and
// whether its last line ends with a line end ("zum.KJ" keeps none).
template <typename Record>
struct SiteWorksFields {
    const char* name;
    int dialogId;
    bool lastLineEnded;
    const SiteWorksField<Record>* first;
    size_t count;

    const SiteWorksField<Record>* begin() const { return first; }
    const SiteWorksField<Record>* end() const { return first + count; }
    int Lines() const { return count == 0 ? 0 : first[count - 1].line; }
    // The value at line and position (from 1); nullptr where none stands.
    const SiteWorksField<Record>* At(int line, int position) const {
        for (const SiteWorksField<Record>& f : *this)
            if (f.line == line && f.position == position) return &f;
        return nullptr;
    }
    // The value of a symbol ("s92"); nullptr for none.
    const SiteWorksField<Record>* Of(std::string_view symbol) const {
        for (const SiteWorksField<Record>& f : *this)
            if (symbol == f.symbol) return &f;
        return nullptr;
    }
    // Every value set to the value its dialog shows before the file exists.
    void SetInitial(Record& record) const {
        for (const SiteWorksField<Record>& f : *this) {
            if (f.integer)
                record.*f.integer = static_cast<int>(f.initial);
            else
                record.*f.real = f.initial;
        }
    }
};

// "zum.GT", dialog 205; "zum.RJ", dialog 207; "zum.KJ", dialog 138.
extern const SiteWorksFields<GeneralDrawingData> kGeneralDrawingFields;
extern const SiteWorksFields<CuttingEdgeData> kCuttingEdgeFields;
extern const SiteWorksFields<PitData> kPitFields;

// Path of a site-works file: the base path, "\" and the name.
std::string SiteWorksFilePath(const char* name);

// Writers replace the whole file; false when it cannot be written.
bool WriteGeneralDrawingData(const GeneralDrawingData& data);
bool WriteCuttingEdgeData(const CuttingEdgeData& data);
bool WritePitData(const PitData& data);

// Readers fill every field or none: false when the file is missing or a
// line breaks the rule of NumberFile (a value missing or too many, not a
// number of its kind, or outside the range of its row). faultyLine,
// when given, becomes the first line that failed (0: missing or sound);
// message, when given, the message for the engineer naming the file and the
// line (and, for a value outside its range, the value and its bounds).
// "zum.GT" also holds the span count of the open project's type, and its
// values keep their bounds against each other (CheckGeneralDrawingRelations).
bool ReadGeneralDrawingData(GeneralDrawingData& data, int* faultyLine = nullptr, std::string* message = nullptr);
bool ReadCuttingEdgeData(CuttingEdgeData& data, int* faultyLine = nullptr, std::string* message = nullptr);
bool ReadPitData(PitData& data, int* faultyLine = nullptr, std::string* message = nullptr);

// What a dialog shows of its file, so that OK writes back the file's own
// values for everything it read (core/shown_values.h): every value that can
// be read, each real value as it stands whatever its range (the dialog
// marks one outside it, and its OK refuses it until mended), a list
// position or flag within its list; a value that cannot be read keeps what
// the record held and is named in message; line and position (from 1) the
// first such value, 0 when none.
using SiteWorksShown = ValuesShown;

// The same for any site-works file, from its table: the writer, the reader
// (all or nothing, every value in its range) and what its dialog shows.
template <typename Record>
bool WriteSiteWorksFile(const SiteWorksFields<Record>& fields, const Record& data);
template <typename Record>
bool ReadSiteWorksFile(const SiteWorksFields<Record>& fields, Record& data, int* faultyLine = nullptr,
                       std::string* message = nullptr);
template <typename Record>
SiteWorksShown ShowSiteWorksFile(const SiteWorksFields<Record>& fields, Record& data);

// A value a dialog holds outside its range: its line and position (from 1)
// in the file, line 0 when every value keeps its range; range named by the
// value's label.
struct SiteWorksValueFault {
    int line = 0, position = 0;
    double value = 0;
    ValueRange range{};
};
// The first value of data outside its range, in file order, its range
// named by the value's label; rangeOf, when given, gives each value's range
// in place of its row's.
template <typename Record>
SiteWorksValueFault FirstValueOutOfRange(const SiteWorksFields<Record>& fields, const Record& data,
                                         ValueRange (*rangeOf)(const SiteWorksField<Record>&) = nullptr);
// The first value a dialog's OK refuses, in file order: one the next read
// of its file would refuse. "zum.GT": outside its range, a span count not
// the project's, or out of its bounds against the others.
SiteWorksValueFault FirstRefusedValue(const GeneralDrawingData& data);
SiteWorksValueFault FirstRefusedValue(const CuttingEdgeData& data);
SiteWorksValueFault FirstRefusedValue(const PitData& data);
// The message of a dialog that opens on a file holding such a value: the
// file, the line, the value and its range, and that the rest was read.
std::string ValueShownOutOfRangeMessage(const char* name, const SiteWorksValueFault& fault);
// A file read whole that holds a value outside its range (stored before the
// range was drawn closer), the first the dialog's OK refuses: shown as it
// stands, named by the message and marked, until it is mended.
void MarkValueOutOfRange(SiteWorksShown& shown, const char* name, const SiteWorksValueFault& fault);
extern const char* const kValueShownOutOfRange;

// A value of "zum.GT" outside its bounds against the other values (see
// read_ranges.h): the ground h1 and the left rail bottom h2 against the
// right rail bottom h3, the haunches' slopes m1 and m2 against their spans,
// the front wall h8 against the box. line and position (1-based) name it in
// the file, range holds its bounds named by its label; line 0 when every
// value keeps them.
using GeneralDrawingRelationFault = SiteWorksValueFault;
GeneralDrawingRelationFault CheckGeneralDrawingRelations(const GeneralDrawingData& data);

// 1 when "zum.GT" exists and its f1 (built by jacking) is non-zero.
int HasGeneralDrawingData();
