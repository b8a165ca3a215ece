#pragma once
// One rebar design session: the required areas of the analysis, the
// structure data, the chosen bar diameters and auxiliary bars, and the
// provided main-bar area at every control section. The rebar design dialog
// (dialog 136) is this state with a window; everything here runs without one.
//
// Lengths in millimetres, areas in mm² per metre of width.
#include <array>
#include <string>
#include <vector>

#include "core/analysis_inputs.h"
#include "design/rebar_design_files.h"
#include "design/section_area_file.h"
#include "design/sections.h"
#include "core/struct_data_file.h"

namespace zum::design {

// Added to the wall dialog's text for two unequal spans: E and F stand for
// both side walls.
extern const char* const kUnequalSideWalls;
// The long-frame flag decided by the structure data (the flag, the frame
// length in mm, "大于" or "不大于"), or without structure data.
extern const char* const kLongFrameFlagDerived;
extern const char* const kLongFrameFlagWithoutStructure;

// The three mark lists a section dialog offers, each mark followed by a tab.
struct MarkTexts {
    std::string available;     // marks that can get bars
    std::string chosenOnce;    // marks with one bar
    std::string chosenTwice;   // marks with two bars (three and four spans)
};

// The one-bar area kinds, in the order of edits 1080 to 1085.
enum AuxBarKind { kTopBent, kTopStraight, kBottomBent, kBottomStraight, kOuterWall, kMiddleWall };

class RebarDesign : public RebarDiameters {
public:
    // Takes the span count of the open project.
    RebarDesign();

    // ---- required areas and structure data ----

    // Fills m_required from base path + ".abs" and m_requiredDist from
    // ".bbs": 0 when the main-bar file is missing, -1 when the
    // distribution-bar file is, 1 when both were read. A damaged file gives
    // 0 and its message in fault (when given).
    int ReadRequiredAreas(std::string* fault = nullptr);
    // Fills m_structure through the checked reader, from the structure
    // file as the command read it when inputs are given; false when the
    // plain structure file is missing (the values then stay zero). A
    // missing versioned file of two unequal spans is no error here.
    bool ReadStructureData(const zum::core::ProjectInputs* inputs = nullptr);
    // Takes the structure data a command has read and checked already.
    void TakeStructureData(const StructDataRecord& structure);
    // The default diameters of the span count, the distribution bars by the
    // skew of m_structure.
    void SetDefaultDiameters();
    // Reads the design files of an earlier session into the diameters and
    // counts, all or nothing, for the judgment of a written design: a
    // damaged diameter file leaves both as they were, a damaged
    // auxiliary-bar file or long-frame flag the counts (the diameters of a
    // sound diameter file are taken); its message is returned, and damaged
    // (when given) says so. Otherwise the counts are taken as
    // TakeEarlierCounts takes them, and its message comes back.
    std::string ReloadEarlierDesign(bool* damaged = nullptr);
    // The same for the rebar design dialog, each file read value by value
    // (ShowRebarDiameterFile and its neighbours): the diameters that can be
    // read, the counts of every sound line of the auxiliary-bar file, and
    // the long-frame flag, which the frame length of the structure data
    // decides where it cannot be read beside counts that depend on it (and
    // that is said). The message for the engineer comes back, empty when
    // all was read; focusId (when given) becomes the edit of the first
    // diameter not read, 0 when none.
    std::string ShowEarlierDesign(int* focusId = nullptr);
    // Takes the counts of an earlier design: the long frame's extra bars
    // taken back where longFrame is 1, and a count above MaxAuxCount (a file
    // written by hand or by another program) cut to it, so that the lists
    // show what the checks credit; the message naming those marks comes
    // back, empty when none was cut.
    std::string TakeEarlierCounts(const AuxCounts& counts, int longFrame);

    // ---- bar geometry ----

    // a1, a2, k, the section lengths q1 to q4, the layer depths y1 and y2,
    // and the one-bar areas when asked for.
    void ComputeBarGeometry();
    void ComputeAuxBarAreas();

    int& AuxCount(int mark) { return m_auxCount[mark - kFirstAuxMark]; }
    int AuxCount(int mark) const { return m_auxCount[mark - kFirstAuxMark]; }
    // The most bars the engineer gives one auxiliary mark: one for one and
    // two spans, two (one per rack of a pair) for three and four spans. The
    // section checks credit, the bar file holds (with the long frame's extra
    // bar) and the drawings draw no more than that.
    int MaxAuxCount() const { return m_spanCount >= 3 ? 2 : 1; }

    // ---- provided areas (provided_areas.cpp) ----

    // The group's lever value c and the base area of its sections; for the
    // walls first the corner counts, and at E1 and E3 the corner value while
    // the corner mark has bars.
    void SetGroupBase(MemberGroup group);
    // The area of the slab's basic bars that run round an outer corner into
    // the wall: 2 a1, with three and four spans 4 a1.
    double CornerValue() const;
    // Applies every mark of the group with its current count, area only.
    void ApplyGroupMarks(MemberGroup group);
    // Adds n bars of mark to the provided areas of the sections it serves;
    // areaOnly 0 also adds n to its count. A mark the group does not have
    // for the span count changes nothing.
    void ApplyTopSlabAuxBar(int n, const std::string& mark, int areaOnly);
    void ApplyBottomSlabAuxBar(int n, const std::string& mark, int areaOnly);
    void ApplyWallAuxBar(int n, const std::string& mark, int areaOnly);
    void ApplyAuxBar(MemberGroup group, int n, const std::string& mark, int areaOnly);

    // Provided minus required, rounded, for the sections the group uses; 0
    // for every other section.
    std::array<int, kSectionCount> Surpluses(MemberGroup group) const;
    MarkTexts GroupMarkTexts(MemberGroup group) const;
    // The geometric hints of the top and bottom section dialogs.
    int SectionFlag1(MemberGroup group) const;
    int SectionFlag2(MemberGroup group) const;
    // The one-bar areas shown in a section dialog.
    std::string InfoText(MemberGroup group) const;

    // ---- before the design is written ----

    // The bar diameters the design offers, mm, smallest first.
    static const std::vector<int>& DiameterList();
    // The control id (1070 to 1085) of the first diameter that is not in
    // the list (0 and negative values never are); 0 when all are. One span
    // has no middle wall, so its middle-wall auxiliary diameter is not
    // looked at.
    int FirstUnlistedDiameter() const;

    // ---- chosen-bar lists ----

    // The rows "G22  1" of the group's marks that have bars.
    std::vector<std::string> ChosenBarRows(MemberGroup group) const;
    // The corner bookkeeping of filling a list: the counts of the corner
    // marks, from which the wall check starts.
    void TakeCornerValues(MemberGroup group);

    int m_spanCount = 0;

    SectionValues m_required{};       // main bars, base path + ".abs"
    SectionValues m_requiredDist{};   // distribution bars, ".bbs", whole mm²
    int m_areaState = 0;

    // Without structure data every value is 0, the skew angle too.
    StructDataRecord m_structure = NoStructureData();
    bool m_hasStructure = false;   // m_structure holds the project's data

    AuxCounts m_auxCount{};

    // Derived by ComputeBarGeometry.
    double a1 = 0, a2 = 0, k = 0, y1 = 0, y2 = 0, q1 = 0, q2 = 0, q3 = 0, q4 = 0;
    std::array<int, 6> m_auxArea{};
    int m_recalcAuxAreas = 1;

    // Provided main-bar areas A1 to I3 and the lever value of the group
    // last set up.
    std::array<double, kProvidedCount> m_provided{};
    double c = 0;

    // The corner values the last wall check started from at E1 and E3.
    double m_topCornerArea = 0, m_bottomCornerArea = 0;
    int m_topCornerCount = 0, m_bottomCornerCount = 0;
};

}  // namespace zum::design
