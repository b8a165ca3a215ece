#pragma once
// The title block in the lower right corner of every sheet: one list of
// signature rows, one list of the project's fields, one drawer.
//
// Three kinds of sheet carry a block, each in its own size and order:
// - the large sheets (general arrangement, cutting edge, obtuse-corner
//   bars): 180 x 40 units left of and above its lower right corner, a right
//   column 50 wide in rows of 8 (date, sheet count, scale, drawing and job
//   number) and a left column 50 wide in rows of 6.66 (the six signatures);
//   texts 3.5 high;
// - the working-pit sheet: the same frame with rows of 20/3, texts 4.5 high
//   and centred, the institute, placeholders and the day's date filled in;
//   the outline is open on the bottom and the right, where the sheet's frame
//   runs;
// - the reinforcement sheets: 150 x 34 paper units right of and above its
//   lower left corner, three signatures, the job's name across the top.
// A layout is a kind's rules and texts, in the order the sheet writes them,
// as offsets from the block's anchor; the drawer walks it through the pen of
// the sheet, which writes a rule or a text in that sheet's own way (a line
// or a two-point polyline, its layer, colour and width factor).
//
// This file and title_block.cpp depend on nothing else; the working-pit
// library, which links no part of the program, builds them in with the rest
// of the sheet kit.
#include <string>
#include <vector>

struct DxfEntryPoints;

namespace zum::core {

// One word of the block as each kind of sheet spells it (nullptr: not on
// that block, or filled in by the sheet). The spellings differ in the spaces
// that spread a word over its cell, in the brackets of the chief engineer's
// row and in the discipline lead's title on the reinforcement sheets; each
// sheet keeps the words it has always printed.
struct TitleWords {
    const char* largeSheet;
    const char* pitSheet;
    const char* reinforcement;
};

// The signature rows, top to bottom.
enum Signature { kDesigner, kChecker, kDisciplineLead, kReviewer, kApprover, kChiefEngineer, kSignatureCount };
extern const TitleWords kSignatureRows[kSignatureCount];

// The project's fields, top to bottom.
enum ProjectField { kJobName, kJobNumber, kDrawingNumber, kScale, kSheetCount, kDate, kProjectFieldCount };
extern const TitleWords kProjectFields[kProjectFieldCount];

// How a sheet writes the entities of its title block.
class TitleBlockPen {
public:
    virtual ~TitleBlockPen() = default;
    virtual void Outline(const std::vector<double>& xs, const std::vector<double>& ys) = 0;
    virtual void Rule(double x1, double y1, double x2, double y2) = 0;
    virtual void Text(double x, double y, double height, const std::string& text) = 0;
};

// One kind's block: an outline, then rules and texts in drawing order, as
// offsets from the anchor in paper units.
struct TitleBlockLayout {
    struct Entry {
        bool isText;
        double x1, y1, x2, y2;  // a text stands at (x1, y1)
        double height;
        std::string text;
    };
    std::vector<double> outlineX, outlineY;  // empty: no outline
    std::vector<Entry> entries;

    void Rule(double x1, double y1, double x2, double y2) { entries.push_back({false, x1, y1, x2, y2, 0, {}}); }
    void Text(double x, double y, double height, std::string text) {
        entries.push_back({true, x, y, 0, 0, height, std::move(text)});
    }
};

// The large sheets' block. scaleText follows the scale's word ("  1 : 100",
// or "" where the sheet leaves it open). The sheets write its entities in
// two orders: row by row (each rule, then the text of the row below it) or
// a column's rules first and then its texts; the right column's rules run
// from its right side or from its left.
struct LargeSheetOrder {
    bool rowByRow;
    bool rulesFromRight;
};
TitleBlockLayout LargeSheetTitleBlock(const std::string& scaleText, LargeSheetOrder order);
// The working-pit sheet's block, dated with dateText.
TitleBlockLayout PitSheetTitleBlock(const std::string& dateText);
// The reinforcement sheets' block.
TitleBlockLayout ReinforcementTitleBlock();

// Draws a layout with its anchor at (x, y), unit sheet units to the paper unit.
void DrawTitleBlock(TitleBlockPen& pen, double x, double y, double unit, const TitleBlockLayout& layout);

// The large sheets' block written straight to a writer library: rules are
// closed two-point polylines, texts 3.5 high, left-justified, at width 0.8,
// colour 7; the outline colour 5.
struct SheetTitleBlock {
    const char* layer;      // UTF-8
    const char* scaleText;  // after the scale's word
    LargeSheetOrder order;
};
// (x, y): the block's lower right corner.
void DrawSheetTitleBlock(const DxfEntryPoints& dxf, double x, double y, const SheetTitleBlock& block);

}  // namespace zum::core
