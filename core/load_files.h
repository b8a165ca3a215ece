#pragma once
// The two load files of a project as stored: base path + ".hz", one line
// of the top slab's live load and the analysis options, and base path +
// ".dhz", five lines of the bottom slab's loads. The load dialogs hold the
// values as list positions (app/top_load_data.h, app/bottom_load_data.h);
// the analysis, the deflection check and the input report take them as
// stored. Each file has this one reader.
#include <cstddef>
#include <string>

#include "core/data_file_lines.h"

// How the bottom-load file is read. Sound files read the same in every mode.
enum class LoadReadMode {
    // Line by line: every line must parse whole; the first one that does
    // not ends the reading and is reported (the load dialog, the checks).
    kLineChecked,
    // As a stream, the way the analysis and the input report have always
    // taken it: fields scanned
    // "%d" or "%lf" with a comma between them until one does not match;
    // the fields not reached keep what they held (ScanText,
    // core/number_file.h). The faulty line is reported only for a number
    // that is not finite or an integer beyond int: never taken, it ends the
    // reading there.
    kScanned,
};

// The one line of ".hz", in file order.
struct TopLoadRecord {
    int loadingPoints = 0;      // loading points on a full line: 1 odd, 2 even
    int loadingCase = 0;        // 1 single line (lane), 2 double line (lane), 3 three lanes, 4 four lanes
    int structureChoice = 0;    // 1 frame, 2 skew slab
    int shearMode = 0;          // 1 without shear, 2 with shear
    int barCase = 0;            // 0 single bars, 1 single and double, 2 double bars
    double liveLoadFactor = 0;  // the design load's intensity relative to the standard live load
    int reinforcementMode = 0;  // 1 orthogonal, 2 skew
    int analysisMode = 0;       // 1 by node, 2 by element
    int axialMode = 0;          // 1 moments and axial forces, 2 axial forces only
    int designLoad = 0;         // 0 to 12, the list of the load dialogs
    double axleLoad = 0;
    double axleSpacing = 0;     // absent from an older line of eleven fields
    double lineSpacing = 0;     // absent from an older line of eleven fields
};

// One field of the top-load line: an integer ("%d") or a real ("%.2lf" as
// written) of the record.
struct TopLoadField {
    int TopLoadRecord::*integer;
    double TopLoadRecord::*real;
    char Kind() const { return integer ? 'd' : 'f'; }
};
// The fields of the line in file order: the line is read, written and
// checked from this table alone. An older line holds the first eleven.
inline constexpr TopLoadField kTopLoadFields[] = {
    {&TopLoadRecord::loadingPoints, nullptr},
    {&TopLoadRecord::loadingCase, nullptr},
    {&TopLoadRecord::structureChoice, nullptr},
    {&TopLoadRecord::shearMode, nullptr},
    {&TopLoadRecord::barCase, nullptr},
    {nullptr, &TopLoadRecord::liveLoadFactor},
    {&TopLoadRecord::reinforcementMode, nullptr},
    {&TopLoadRecord::analysisMode, nullptr},
    {&TopLoadRecord::axialMode, nullptr},
    {&TopLoadRecord::designLoad, nullptr},
    {nullptr, &TopLoadRecord::axleLoad},
    {nullptr, &TopLoadRecord::axleSpacing},
    {nullptr, &TopLoadRecord::lineSpacing},
};
inline constexpr size_t kTopLoadFieldCount = sizeof(kTopLoadFields) / sizeof(kTopLoadFields[0]);
inline constexpr size_t kOlderTopLoadFieldCount = 11;
// The position (from 1) of a field on the line.
int TopLoadPosition(int TopLoadRecord::*field);
int TopLoadPosition(double TopLoadRecord::*field);

// The number kinds of the line, as ParseNumberLine takes them.
const char* TopLoadLineKinds();
// Which value of a top-load line is no number of its kind (an older line
// of eleven values lacks the two spacings); empty when the line parses.
std::string TopLoadLineFault(const std::string& line);

// The one reader of ".hz", line by line: the first line must parse (an
// older line of eleven fields gives 0 for the two spacings) and be the
// file's only line; otherwise line 1 (or the line too many) is reported
// and the record is left alone. An empty file counts as missing.
DataFileStatus ReadTopLoadRecord(const std::string& path, TopLoadRecord& record);
// The same from the file's lines, read already.
DataFileStatus ReadTopLoadLines(const std::vector<std::string>& lines, TopLoadRecord& record);
// The line as stored, with its line end: integers "%d", reals "%.2lf".
std::string FormatTopLoadRecord(const TopLoadRecord& record);

// The load of the middle span (or the only span) or of the edge spans.
struct SpanLoadRecord {
    int loadingCase = 0;  // 0 single line (lane), 1 double line (lane), 2 three lanes, 3 four lanes; -1 none
    int designLoad = 0;   // 0 to 12; -1 none
    double axleLoad = 0;
    double axleSpacing = 0;
    double lineSpacing = 0;
    int soil = 0;  // line 5: 1 when soil fill lies on the bottom slab
    double soilThickness = 0;
};

// The five lines of ".dhz", in file order.
struct BottomLoadRecord {
    double stirrupDiameter = 0;  // line 1, cm
    double railToSlabAxis = 0;   // line 1, m
    double lineLoad = 0;         // line 1
    SpanLoadRecord middle;       // line 2 (and line 5 fields 1, 2)
    SpanLoadRecord edge;         // line 3 (and line 5 fields 3, 4)
    double middleIntensity = 0;  // line 4, t/m2
    double edgeIntensity = 0;    // line 4
};

// The number kinds of the five lines, as ParseNumberLine takes them.
extern const char* const kBottomLoadLineKinds[5];

// kScanned reads lines 1 to 4 (line 5 belongs to the dialog).
DataFileStatus ReadBottomLoadRecord(const std::string& path, BottomLoadRecord& record,
                                    LoadReadMode mode = LoadReadMode::kLineChecked);
