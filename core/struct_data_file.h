#pragma once
// The structure data of a project: the frame's dimensions in millimetres,
// its skew angle in degrees (90 = orthogonal crossing), bar spacings, cover
// and three bar-layout codes, kept in base path + ".pjs" beside the project
// folder. One, two equal, three and four spans use the plain layout (four
// lines, no header); two unequal spans use the versioned layout, whose first
// line is "ZUMJG V5.0", read and written only through CStructDataFile.
// Every reader chooses the layout by the bridge type (CurrentBridgeType).
#include <string>
#include <vector>

#include "core/data_file_lines.h"

// The structure data in the field order of the versioned layout. The plain
// layout carries a subset (no D3, D4, A4, B4 and reserved fields).
struct StructDataRecord {
    double Scale = 0;       // drawing scale; the dimension dialogs write 75
    double AF = 90;         // skew angle between the axes of line and road, degrees
    double B = 0;           // actual width of the bridge
    double L = 0;           // skew length of the frame outline
    double H = 0;           // height of the frame outline
    double D1 = 0, D2 = 0;  // top and bottom slab (left span of two unequal spans)
    double D3 = 0, D4 = 0;  // top and bottom slab of the right span (two unequal spans)
    double H1 = 0;          // edge wall (left wall of two unequal spans)
    double H2 = 0;          // middle wall; the left and right middle walls of four spans
    double H3 = 0;          // centre wall of four spans; right wall of two unequal spans
    double L1 = 0;          // edge span
    double L2 = 0;          // middle span; right span of two unequal spans
    double reserved1 = 0, reserved2 = 0;
    double A1 = 0, B1 = 0;        // top-slab haunch of the edge (left) span
    double A2 = 0, B2 = 0;        // top-slab haunch of the middle (right) span
    double A3 = 0, B3 = 0;        // bottom-slab boss (left span)
    double A4 = 0, B4 = 0;        // bottom-slab boss of the right span
    double ZB = 0;                // slab bar spacing
    double ZD = 0;                // wall bar spacing
    double HC = 0;                // clear concrete cover
    std::string placementCode;    // "Y" distribution bars outside the main bars, "N" inside
    std::string countingCode;     // "MI" quantities per metre, "Q" over the full length
    std::string arrangementCode;  // slab distribution bars "Z0", "ZH" or "XE"

    bool AllFinite() const;
};

// The record of a computation or drawing made before any structure data are
// read: every value 0, the skew angle too, the codes empty.
inline StructDataRecord NoStructureData() {
    StructDataRecord none;
    none.AF = 0;
    return none;
}

// Codes and the list positions of the dimension dialogs.
int PlacementPosition(const std::string& code);    // "Y" 0, anything else 1
int CountingPosition(const std::string& code);     // "MI" 0, anything else 1
int ArrangementPosition(const std::string& code);  // "Z0" 0, "ZH" 1, anything else 2
std::string PlacementCode(int position);           // 0 "Y", else "N"
std::string CountingCode(int position);            // 0 "MI", else "Q"
std::string ArrangementCode(int position);         // 0 "Z0", 1 "ZH", else "XE"

// The lines of reals of a layout, field by field in file order (the code
// line ZB, ZD, HC and the three codes follows them; the versioned layout's
// header line comes before them).
using StructNumberLines = std::vector<std::vector<double StructDataRecord::*>>;
const StructNumberLines& StructDataNumberLines(bool unequalSpans);

// The plain layout. Reading fills the fields the layout has and leaves the
// others as they were; it stops at the first line that does not parse.
DataFileStatus ReadPlainStructData(const std::string& path, StructDataRecord& record);
std::string FormatPlainStructData(const StructDataRecord& record);

// Lines that both layouts share, and the versioned layout after its header.
std::string FormatStructDataLine1(const StructDataRecord& record);  // Scale, AF, B, L, H
std::string FormatStructCodeLine(const StructDataRecord& record);   // ZB, ZD, HC and the codes
std::string FormatVersionedStructBody(const StructDataRecord& record);

// Reader and writer of the versioned layout; built on the stack, used once.
class CStructDataFile {
public:
    explicit CStructDataFile(std::string basePath) : m_basePath(std::move(basePath)) {}
    virtual ~CStructDataFile() = default;

    // 0 when the file is missing, else 1. A file whose first token is not
    // "ZUMJG" (a plain-layout file after the type was changed, an empty
    // file) reads as cleared values (AF 90, every other number 0) with its
    // line 1 faulty.
    int Read();
    // 0 when the file could not be stored, else 1.
    int Write();
    void Get(StructDataRecord& record) const { record = m_record; }
    void Set(const StructDataRecord& record) { m_record = record; }
    // First line that did not parse in the last Read; 0 when all did.
    int FaultyLine() const { return m_faultyLine; }
    // Which value of that line and what is wrong with it.
    const std::string& FaultDetail() const { return m_faultDetail; }
    std::string Path() const { return m_basePath + ".pjs"; }

private:
    std::string m_basePath;
    StructDataRecord m_record;
    int m_faultyLine = 0;
    std::string m_faultDetail;
};

// Whether a first line is the versioned layout's header: its first word,
// upper-cased, is "ZUMJG" (the version after it is not checked).
bool StartsWithVersionHeader(const std::string& line);
// The detail of a versioned-layout file without its header.
extern const char* const kVersionHeaderMissing;

// The structure data of the project at basePath in the layout of its type,
// line by line: every line must parse whole; the first one that does not
// ends the reading and is reported. The fields from that line on keep what
// they held (plain layout) or read as cleared: AF 90, the other numbers 0,
// the codes empty (versioned layout). A missing file leaves the record
// alone. Every reader of ".pjs" takes it through here, the commands once per
// command (and check what they read, core/project_file_checks.h).
DataFileStatus ReadStructData(const std::string& basePath, bool unequalSpans, StructDataRecord& record);
// The same from the file's text as read (carriage returns dropped, see
// ProjectInputs in core/analysis_inputs.h); found is always true.
DataFileStatus StructDataFromText(const std::string& text, bool unequalSpans, StructDataRecord& record);
