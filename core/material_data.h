#pragma once
// The material and site constants of a project, kept in base path + ".cl"
// in the older engineering units (t/m4, t/m2, kg/cm2, t/m) and shown by the
// materials dialog in SI units (kPa/m2, MPa, kN). Three lines of reals.
#include <array>
#include <string>

#include "core/data_file_lines.h"
#include "core/field_ranges.h"
#include "core/shown_values.h"

// One value: its edit in dialog 195, the factors between the units and its
// default in the file.
struct MaterialField {
    int control;
    double toDialog;  // dialog value = file value x toDialog
    double toFile;    // file value = dialog value x toFile
    double fileDefault;
};

constexpr int kMaterialCount = 16;
// In file order: line 1 fields 1-5, line 2 fields 1-5, line 3 fields 1-6.
extern const std::array<MaterialField, kMaterialCount> kMaterialFields;

// Position of the rail bottom to top-slab axis distance (metres), line 1 field 4.
constexpr int kRailToSlabAxis = 3;

using MaterialValues = std::array<double, kMaterialCount>;

// The range of each value in the dialog's units (field_ranges.h), in file
// order; the file holds each within the same range in its own units.
extern const std::array<ValueRange, kMaterialCount> kMaterialRanges;
// The first value (dialog units) outside its range; -1 when all hold.
int FirstMaterialOutOfRange(const MaterialValues& dialogValues);
// The line (from 1) and the position on it (from 1) of a value.
int MaterialLine(int index);
int MaterialPosition(int index);

// Positions of the three allowable principal tensions: without stirrups or
// bent bars, carried by the concrete alone, with stirrups or bent bars.
constexpr int kTensionNoStirrups = 9;
constexpr int kTensionConcrete = 10;
constexpr int kTensionWithStirrups = 11;

// Values that each keep their range but not their bounds against each
// other, or against the structure: the principal tensions out of their
// order (carried by the concrete <= without stirrups <= with stirrups), or
// the rail bottom less than half the top slab above the slab's axis, which
// puts the rail inside the slab. index: the value refused (its position);
// other: the value it is held to, -1 for the slab; bound: the other value,
// or half the slab in metres. index -1 when all hold.
struct MaterialOrderFault {
    int index = -1;
    int other = -1;
    double bound = 0;
};
// dialogValues in the dialog's units; topSlab_m the thickest top slab of
// the structure data, 0 where they are not known.
MaterialOrderFault FirstMaterialOutOfOrder(const MaterialValues& dialogValues, double topSlab_m);
// The message naming both values: the labels are the dialog's.
std::string MaterialOrderMessage(const MaterialValues& dialogValues, const MaterialOrderFault& fault,
                                 const std::string& label, const std::string& otherLabel);
extern const char* const kTensionsOutOfOrder;
extern const char* const kRailInsideTopSlab;

// The number kinds of the three lines, as ParseNumberLine takes them.
extern const char* const kMaterialLineKinds[3];

MaterialValues MaterialDefaults();  // file units
MaterialValues ToDialogUnits(const MaterialValues& file);
MaterialValues ToFileUnits(const MaterialValues& dialog);
bool AllFinite(const MaterialValues& values);

// How a reader takes the file. Sound files read the same in both modes.
enum class MaterialReadMode {
    // Line by line: every line must parse whole; the first one that does
    // not ends the reading and is reported (the dialog, the summary).
    kLineChecked,
    // As a stream, the way the analysis, the deflection check and the input
    // report have always taken it: each line scanned "%lf,%lf,...\n" until
    // a field does not match; the values not reached keep what they held.
    // The faulty line is reported only for a number that is not finite:
    // never taken, it ends the reading there (ScanText, core/number_file.h).
    kScanned,
};

// Reads the file into values (file units); lines up to a faulty one are kept.
DataFileStatus ReadMaterialFile(const std::string& path, MaterialValues& values,
                                MaterialReadMode mode = MaterialReadMode::kLineChecked);
std::string FormatMaterialFile(const MaterialValues& file);
// What the materials dialog shows of the file (core/shown_values.h): every
// value that can be read, into values (file units).
ValuesShown ShowMaterialFile(const std::string& path, MaterialValues& values);
// The index of the value at line and position (from 1); -1 for none.
int MaterialIndex(int line, int position);

// The rail to slab axis distance as stored (line 1 field 4); the status is
// usable when line 1 parsed.
DataFileStatus ReadRailToSlabAxis(const std::string& path, double& value);
// The readers that load the structure take 15 m for anything above.
double CappedRailToSlabAxis(double value);
