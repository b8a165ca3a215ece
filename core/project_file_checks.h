#pragma once
// Checks of the project's data files before a command computes or draws
// from them. A file edited by hand or copied in part can hold "nan", "inf",
// 1e308 or a word where a number belongs; such a value must stop the
// command with the file and line named, never run through to a result or a
// drawing. Each number must parse, be finite and lie within what its field
// can hold. The checks read only; they never change a file.
#include <string>

#include "core/data_file_lines.h"
#include "core/load_files.h"
#include "core/struct_data_file.h"

namespace zum::core {
class ProjectInputs;
}

// The largest magnitude of a number in the top-load file. The structure
// file's fields keep the ranges of struct_data_ranges.h, the material
// file's those of field_ranges.h.
constexpr double kMaxDataMagnitude = 1.0e9;

// What a check found: whether the file exists, and the message to show
// when it is not usable (empty when it is, or when it is missing: a missing
// file is reported by the caller in its own words).
struct DataFileCheck {
    bool found = false;
    std::string message;
    bool Usable() const { return found && message.empty(); }
    bool Damaged() const { return found && !message.empty(); }
};

DataFileCheck CheckStructDataFile(const std::string& basePath, bool unequalSpans);  // ".pjs"
// The structure file read once for a command and checked as above: record
// holds what was read (from a cleared record: AF 90, every other field 0),
// to compute or draw from when the check is usable.
DataFileCheck ReadCheckedStructData(const std::string& basePath, bool unequalSpans, StructDataRecord& record);
// The same of the structure file as a command read it once with its check
// for current results (core/analysis_inputs.h); null inputs read the file.
DataFileCheck ReadCheckedStructData(const zum::core::ProjectInputs* inputs, const std::string& basePath,
                                    bool unequalSpans, StructDataRecord& record);
// The same check of what ReadStructData gave from a cleared record.
DataFileCheck CheckStructData(const std::string& basePath, bool unequalSpans, const DataFileStatus& status,
                              const StructDataRecord& record);
DataFileCheck CheckMaterialFile(const std::string& path);                            // ".cl"
DataFileCheck CheckTopLoadFile(const std::string& path);                             // ".hz"
// The top-load file read once for a command and checked as above.
DataFileCheck ReadCheckedTopLoad(const std::string& path, TopLoadRecord& record);
DataFileCheck CheckBottomLoadFile(const std::string& path);                          // ".dhz"

// The mesh division file (".dfs"): one line "width,wall,edge span,middle
// span". Counts below what the mesh-division dialog accepts, or above
// kMaxDivisions, are refused, as is anything but four integers. No frame
// of more divisions than that along one member stays within the 700 nodes
// the analysis holds (four elements across give five nodes a row), so the
// bound keeps damaged counts away from the mesh's arrays without refusing a
// mesh the analysis could take.
constexpr int kMaxDivisions = 140;
struct MeshDivisions {
    int width = 4;
    int wall = 5;
    int edgeSpan = 9;
    int middleSpan = 10;
};
// The counts held to what the mesh-division dialog takes for a frame of
// spanCount spans (a middle span of at least 8 for three and four spans, or
// 0 as stored for fewer spans; a width below 14 for one span).
DataFileStatus ReadMeshDivisionFile(const std::string& path, int spanCount, MeshDivisions& divisions);

// The first line (from 1) of lines, starting at index first, whose numbers
// do not parse against kinds (one string per line, as ParseNumberLine), or
// whose magnitude exceeds limit; 0 when all lines are sound. detail (when
// given) says which value of that line and what is wrong with it.
int FirstFaultyNumberLine(const std::vector<std::string>& lines, size_t first,
                          const std::vector<const char*>& kinds, double limit, std::string* detail = nullptr);
