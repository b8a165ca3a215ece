#pragma once
// The fields of the project files as the engineer reads them in the dialog
// where each is typed ("框架顶板厚(D1)"), for the messages that refuse a value
// read from a file: a reader names a field as its dialog names it, and as
// the dialog's own messages do (runs of blanks made one). A value no dialog
// shows keeps the name of its quantity or its symbol.
#include "core/bridge_type.h"
#include "core/struct_data_file.h"

// The dimension dialog of a type: 131 one span, 130 two equal spans, 134
// three, 148 four, 119 two unequal spans; 0 for None.
int DimensionDialogId(BridgeType type);

// Each field of the dimension dialogs, in the order the regular dialogs show
// them: its edit, and its labels in the dialogs of one to four spans (the
// dialog of four spans names the walls apart) and in the dialog of two
// unequal spans; nullptr where that dialog does not show the field. The
// dialogs, their templates and the messages all take the fields from here.
struct StructFieldLabels {
    double StructDataRecord::*field;
    int controlId;
    const char* regular;
    const char* fourSpans;
    const char* unequal;
};
extern const StructFieldLabels kStructFieldLabels[24];
// The labels of the field with an edit; nullptr for an edit of no field.
const StructFieldLabels* StructFieldLabelsOfControl(int controlId);

// The edit of a field in the dimension dialogs (1275 for D1); 0 for a field
// no dialog shows.
int StructFieldControlId(double StructDataRecord::*field);

// The label of a field in the dialog of a type; a project without a type
// reads the labels the regular dialogs share. Where the type's dialog does
// not show the field (L1 of three and four spans, derived from L and L2),
// the field's symbol.
const char* StructFieldLabel(BridgeType type, double StructDataRecord::*field);

// The top-load file (".hz"): the values of its line that dialog 197 shows,
// by their position on the line (from 1); the live-load factor (6) the
// dialog computes from the design load and shows nowhere.
struct TopLoadFieldLabel {
    int position;
    int controlId;
    const char* label;
};
// Positions on the line of the values the dialog shows.
enum TopLoadPosition {
    kTopLoadLoadingCase = 2,
    kTopLoadDesignLoad = 10,
    kTopLoadAxleLoad = 11,
    kTopLoadAxleSpacing = 12,
    kTopLoadLineSpacing = 13,
};
inline constexpr TopLoadFieldLabel kTopLoadFieldLabels[5] = {
    {kTopLoadLoadingCase, 1024, "加载情况"},
    {kTopLoadDesignLoad, 1163, "设计荷载"},
    {kTopLoadAxleLoad, 1000, "轴重(集中荷载)(KN)"},
    {kTopLoadAxleSpacing, 1001, "轴 距(m)"},
    {kTopLoadLineSpacing, 1002, "线间距(m)"},
};
// The control of the value at a position; 0 for a value the dialog does
// not show.
constexpr int TopLoadControlId(int position) {
    for (const TopLoadFieldLabel& f : kTopLoadFieldLabels)
        if (f.position == position) return f.controlId;
    return 0;
}
constexpr int kTopLoadDialogId = 197;
// The label of the value at a position; nullptr for a value the dialog does
// not show.
const char* TopLoadLabel(int position);

// The dialogs of the site-works files: "zum.GT" dialog 205 (概图), "zum.RJ"
// dialog 207 (the cutting-edge data), "zum.KJ" dialog 138 (the working-pit
// data). Each value, with its control and label, is described in
// kGeneralDrawingFields, kCuttingEdgeFields and kPitFields
// (site_works_files.h).
constexpr int kGeneralDrawingDialogId = 205;
constexpr int kCuttingEdgeDialogId = 207;
constexpr int kPitDialogId = 138;
