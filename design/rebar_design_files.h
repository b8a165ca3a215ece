#pragma once
// The rebar design files, the one link between the rebar design and the
// drawings. Four lie in the project folder (the current directory), named by
// the span count n; the fifth lies beside the folder:
//   "%dddd.txt"  the fifteen bar diameters          (RebarDiameterFile)
//   "%ddss.txt"  the distinct diameters, largest first (RebarDiameterListFile)
//   "%dfgs.txt"  the number of lines of "%dfjs.txt"  (AuxBarCountFile)
//   "%dfjs.txt"  one line per auxiliary mark in use   (AuxBarFile)
//   base path + ".fjg"  1 for a frame longer than 6000 mm (LongFrameFlagFile)
#include <array>
#include <string>
#include <vector>

#include "core/shown_values.h"
#include "core/struct_data_file.h"
#include "design/aux_marks.h"

namespace zum::design {

// The fifteen bar diameters in millimetres, one per edit of dialog 136.
struct RebarDiameters {
    int m_diaStirrup = 0;           // 1070 stirrups
    int m_diaDistOuter = 0;         // 1071 distribution bars, top slab top face and bottom slab bottom face
    int m_diaDistInner = 0;         // 1072 distribution bars, top slab bottom face and bottom slab top face
    int m_diaDistWall = 0;          // 1073 wall distribution bars
    int m_diaHaunch = 0;            // 1074 haunch bars
    int m_diaCorner = 0;            // 1075 corner bars
    int m_diaMain = 0;              // 1076 basic horizontal main bars (N1 and the others of its label)
    int m_diaN2 = 0;                // 1077 main bar N2
    int m_diaWallMain = 0;          // 1079 basic vertical main bars
    int m_diaTopBent = 0;           // 1080 top-slab auxiliary bent bars
    int m_diaTopStraight = 0;       // 1081 top-slab auxiliary straight bars
    int m_diaBottomBent = 0;        // 1082 bottom-slab auxiliary bent bars
    int m_diaBottomStraight = 0;    // 1083 bottom-slab auxiliary straight bars
    int m_diaOuterWallAux = 0;      // 1084 outer-wall auxiliary bars
    int m_diaMiddleWallAux = 0;     // 1085 middle-wall auxiliary bars

    // The fifteen in file order (1070 to 1077, 1079 to 1085).
    std::array<int, 15> Values() const;
    void SetValues(const std::array<int, 15>& values);
};

// Counts of the marks G22 to G53 (index mark - 22); 0 = not used.
using AuxCounts = std::array<int, kAuxMarkCount>;

// The label of the diameter at index (0 to 14, in the order of "Nddd.txt")
// in the rebar design dialog: the span count names the bars of the haunch,
// corner and main bar fields.
const char* DiameterLabel(int spanCount, int index);

std::string RebarDiameterFileName(int spanCount);
std::string RebarDiameterListFileName(int spanCount);
std::string AuxBarCountFileName(int spanCount);
std::string AuxBarFileName(int spanCount);
std::string LongFrameFlagFileName();

// The file contents as written.
std::string FormatRebarDiameterFile(const RebarDiameters& diameters);
std::string FormatRebarDiameterList(const std::vector<int>& diameters);
std::string FormatAuxBarCountFile(const AuxCounts& counts);
std::string FormatAuxBarFile(const AuxCounts& counts);

// The distinct diameters, largest first, of the first 14 values (one span:
// the middle-wall auxiliary diameter has no bar there) or all 15.
std::vector<int> DistinctDiameters(const RebarDiameters& diameters, int spanCount);

// Readers of an earlier design, all or nothing: false when the file is
// missing, cannot be read or is damaged (a diameter not 0 and not from 6 to
// 40 mm, a line short or long); fault (when given) then names the file that
// cannot be read, or the file and line of the damage. Only a missing file
// leaves fault as it was.
bool ReadRebarDiameterFile(int spanCount, RebarDiameters& diameters, std::string* fault = nullptr);
// Sets the count of every mark the file names ("G45" followed by the
// count); a line that is no such mark and count is damage.
bool ReadAuxBarFile(int spanCount, AuxCounts& counts, std::string* fault = nullptr);
// "%dfgs.txt" counts the lines of "%dfjs.txt", which the design writes
// together: the message naming both files and what each holds when they
// disagree (the marks' file missing or empty where marks are counted),
// or the count file's own fault; empty when they agree or no count file
// was written.
std::string AuxBarFilesDisagreement(int spanCount);
extern const char* const kAuxFilesDisagreeInDesign;
// A line of "%dfjs.txt": mark 22 to 53 and its count; false when it is none.
bool ParseAuxBarWord(const std::string& word, int& mark, int& count);
// The flag of the long-frame file; 0 when it is missing. A file that
// cannot be read or holds no 0 or 1 gives 0 and its message in fault.
int ReadLongFrameFlag(std::string* fault = nullptr);

// What the rebar design dialog shows of an earlier design, each file read
// value by value (core/shown_values.h), so that a damaged file costs only
// what cannot be read in it: the diameters that can be read; the count of
// every sound line of the auxiliary-bar file (a line that is no mark and
// count is named and passed over); the long-frame flag.
ValuesShown ShowRebarDiameterFile(int spanCount, RebarDiameters& diameters);
ValuesShown ShowAuxBarFile(int spanCount, AuxCounts& counts);
ValuesShown ShowLongFrameFlag(int& flag);
// The closing line of a message about lines of the auxiliary-bar file.
extern const char* const kAuxBarLinesNotRead;
// The diameter edit (1070 to 1085) of the value at index 0 to 14 of
// "%dddd.txt"; 0 for none.
int DiameterControlId(int index);

// The long-frame flag of a frame: 1 when its outline is longer than 6000 mm.
int LongFrameFlagOf(const StructDataRecord& structure);

// What writing the design files came to.
struct RebarDesignFilesResult {
    enum Status { kWritten, kNoStructureData, kWriteFailed };
    Status status = kWritten;
    std::string failedFile;   // the file that could not be written
};

// Writes the five files in order: the diameters and their list, then the
// frame-length flag from the structure data the design was made on, then
// the auxiliary bars with one more bar on the long-frame marks when the
// flag is 1. Without structure data (null) the writing stops after the first
// two files. A file that cannot be written stops the writing there: the
// files after it keep their earlier contents rather than a bar list written
// without its flag.
RebarDesignFilesResult WriteRebarDesignFiles(const RebarDiameters& diameters, AuxCounts counts, int spanCount,
                                             const StructDataRecord* structure);

}  // namespace zum::design
