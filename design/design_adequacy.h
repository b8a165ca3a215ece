#pragma once
// Provided against required: the steel a rebar design gives every control
// section, compared with the areas the analysis requires there. Main bars
// (the basic bars with the auxiliary bars, as the section checks compute
// them) against base path + ".abs", distribution bars against ".bbs". The
// rebar design dialog asks before it writes a design that falls short; the
// reinforcement drawing and the deflection and crack-width check refuse one
// that the engineer did not keep knowingly.
//
// Areas in mm² per metre of width, rounded as the section dialogs show them:
// a section is short when provided minus required rounds below zero.
#include <string>
#include <vector>

#include "design/rebar_design.h"

namespace zum::design {

enum class SteelKind { Main, Distribution };

struct SectionShortfall {
    int section = 0;          // index in the order of sections.h
    SteelKind kind = SteelKind::Main;
    int shortfall_mm2 = 0;    // required minus provided, rounded, > 0
};

// The main-bar area the design provides at every section the span count
// uses (0 elsewhere): the basic bars of each section and the auxiliary bars
// of the design's counts. The inner face of the centre wall (J) has no
// auxiliary mark and carries the basic vertical bars alone.
SectionValues ProvidedMainAreas(const RebarDesign& design);

// Every used section whose provided main or distribution steel falls short
// of the design's required areas, main bars first, in section order.
// Distribution bars are compared only when their required areas were read
// (m_areaState 1).
std::vector<SectionShortfall> Shortfalls(const RebarDesign& design);

// "B4-4 受力筋 少 1087" lines, one per shortfall.
std::string ShortfallLines(const std::vector<SectionShortfall>& shortfalls);

// ---- The written design and its record of a shortfall kept knowingly ----

// "%dshort.txt" in the project folder beside the other design files: the
// shortfalls the engineer saw and kept when the design was written, one
// line each ("B4-4 M 1087", "A1-1 D 289"). No file: the design was written
// without a shortfall. Readers of the other design files never look at it.
std::string ShortDesignKeptFileName(int spanCount);
std::string FormatShortDesignKept(const std::vector<SectionShortfall>& shortfalls);
// The shortfalls the file records; false when there is no file, and false
// with the message naming the file (and line) in fault when something
// stands at its name that cannot be read, when it holds no record, or when
// a line is not a record of a section, its kind (M or D) and a shortfall
// (kept is then empty: a damaged record keeps nothing).
bool ReadShortDesignKept(int spanCount, std::vector<SectionShortfall>& kept, std::string* fault = nullptr);
// Writes the record for a kept design, or removes it for a sound one.
bool WriteShortDesignKept(int spanCount, const std::vector<SectionShortfall>& shortfalls);

// Loads the design as written (the design files of the project folder, the
// long frame's extra bars taken back) with the current required areas and
// structure data: those a command has read and checked already (structure),
// else read here. False when either area file, main or distribution bars,
// is missing or damaged, or a file of the design is damaged; fault (when
// given) then says which file and why.
bool LoadWrittenDesign(RebarDesign& design, std::string* fault = nullptr,
                       const StructDataRecord* structure = nullptr);

// What the drawing and the check make of the written design.
struct DesignVerdict {
    enum Status {
        kAreasUnread,     // ".abs" or ".bbs" missing or damaged, or the design damaged: nothing to compare
        kSound,           // no section short
        kKept,            // short, every shortfall within what the engineer kept
        kShort,           // short beyond what was kept (or nothing was kept)
    };
    Status status = kAreasUnread;
    std::vector<SectionShortfall> shortfalls;   // against the current areas
    // Provided and required main-bar area of every section, for callers
    // that work with the steel actually chosen.
    SectionValues provided{}, required{};
    // With kShort: the message naming a damaged or unreadable record of
    // kept shortfalls, which then counts as keeping nothing; empty otherwise.
    std::string recordFault;
    // With kAreasUnread: the message naming the area or design file that is
    // missing or damaged.
    std::string areaFault;
};

// Compares the written design with the current required areas, on the
// structure data a command has read already (else read here).
DesignVerdict JudgeWrittenDesign(const StructDataRecord* structure = nullptr);

// Why the drawings and the deflection and crack-width check refuse the
// written design: the area file that cannot be read, the damaged record of
// kept shortfalls, or the shortfalls themselves. Empty for a sound design
// and for one kept knowingly.
std::string RefusalMessage(const DesignVerdict& verdict);

// True when the refusal is a design found short, read whole: the earlier
// sheets may show the steel that now falls short and go with it. A file
// that is missing, damaged or cannot be read tells nothing about them.
bool ShortfallRemovesSheets(const DesignVerdict& verdict);

// True when every shortfall is recorded in `kept` for the same section and
// kind with at least as much shortfall: a shortfall that grew since (a new
// analysis, a changed design) was not kept knowingly.
bool ShortfallsKept(const std::vector<SectionShortfall>& shortfalls, const std::vector<SectionShortfall>& kept);

// Messages of the verdict.
extern const char* const kDesignShortRefused;     // %s: the shortfall lines
extern const char* const kDesignShortKeptNote;    // the drawing's note line
extern const char* const kRequiredAreasMissing;   // %s: the area file's path

}  // namespace zum::design
