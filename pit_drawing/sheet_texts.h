#pragma once
// The fixed texts of the working-pit sheet and of its messages: the title
// block's date, notes, view titles and the headings and items of both tables.
namespace zum::pit_drawing::texts {

// Messages.
extern const char* const kLibraryBroken;
extern const char* const kLibraryOutdated;
extern const char* const kDrawingHeldOpen;   // "%s": the drawing's file name

// The title block's date (its words are those of every sheet's block,
// core/sheet_kit/title_block.h).
extern const char* const kDateFormat;  // year, month, day

// Notes, top to bottom; kNotes[2] takes the jacking force (kN) and stroke (m).
extern const char* const kNotes[6];

// View titles; those with "%.0lf" take the scale denominator.
extern const char* const kDefaultTitle;
extern const char* const kPlanTitle;
extern const char* const kSectionTitle;
extern const char* const kTriangleTitle;
extern const char* const kBackBeamTitle;
extern const char* const kAnchorBeamTitle;
extern const char* const kTopBarsTitle;

// Bar quantity table.
extern const char* const kBarTableTitle;
extern const char* const kBarTableHeadings[6];
extern const char* const kBarTableTotal;     // φ10 m and kg, Φ16 m and kg

// Works quantity table: its rows in order, the unit either a text or a power
// of metres drawn with a raised exponent.
struct WorksRow {
    const char* item;       // row 5 takes the pile length
    const char* unit;       // null: metres to the power below
    int power;
};
extern const char* const kWorksTableTitle;
extern const char* const kWorksTableHeadings[4];
extern const WorksRow kWorksRows[11];
extern const char* const kToBeDecided;

}  // namespace zum::pit_drawing::texts
