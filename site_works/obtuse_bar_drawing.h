#pragma once
// The obtuse-corner bar drawing of a skew box: the short strengthening bars
// at the obtuse corners of the slabs, in plan for the outer faces (top of
// the top slab, bottom of the bottom slab) and the inner faces, for the edge
// span and, with three or four spans, a middle span; with the short-bar
// table "短钢筋计算表", a frame, a title block and two notes. Written through
// zumwg into base path + "_jqj.dxf" at scale 50.
//
// Marks: N18 outer and N19 inner faces of the edge span, N20 and N21 of the
// middle span (of the right span when two spans are unequal). A negative skew draws the plans from their origin towards
// +x, a positive one mirrored towards -x.
#include <string>
#include <vector>

#include "core/dxf_entry_points.h"

class CObtuseBarDrawing {
public:
    CObtuseBarDrawing() = default;
    virtual ~CObtuseBarDrawing() = default;

    void SetBasePath(std::string path) { basePath = std::move(path); }
    // Binds zumwg, writes the sheet and offers to open it. The skew angle
    // must not be 0.
    void GenerateDrawing();

    std::string basePath;
    int spanCount = 0;
    double skewAngle = 0;          // degrees, signed as in the structure data
    double cover = 0;              // clear cover, mm
    double barSpacing = 0;         // spacing of the short bars, mm
    double skewWidth = 0;          // slab width along the skew, mm
    double edgeSpanLength = 0;     // skew length of one edge span, mm
    double middleSpanLength = 0;   // skew length of a middle span, mm
    // Two unequal spans: the skew length of the right span, mm; the edge
    // span is then the left one. 0 for every other frame. Each of the two
    // spans has its own corner zone: N18 and N19 the left span's, N20 and
    // N21 the right span's.
    double rightSpanLength = 0;
    int shortBarDiameter[4] = {};  // N18, N19, N20, N21, mm
    bool designKeptShort = false;  // the frame's design falls short and the engineer kept it so

protected:
    using BarLengths = std::vector<double>;

    // Zone lengths, sheet factor and the places of the plans, the table,
    // the frame and the title block.
    void DrawSheet(double skewAngle, int spanCount, double skewWidth, double edgeSpanLength,
                   double middleSpanLength);
    // (x, y): the lower-right corner of the frame.
    void DrawTitleBlock(double x, double y);

    // One obtuse corner in plan: the zone's edges, the bars of one mark with
    // their label, leaders, caption and dimensions. Each bar's length (mm)
    // is appended to barLengths.
    void DrawOuterFaceBars1(double sheetFactor, double x0, double y0, int mark, int diameter, double skewAngle,
                            double zoneLength, double cover, double barSpacing, BarLengths& barLengths);
    void DrawOuterFaceBars2(double sheetFactor, double x0, double y0, int mark, int diameter, double skewAngle,
                            double zoneLength, double cover, double barSpacing, BarLengths& barLengths);
    void DrawInnerFaceBars1(double sheetFactor, double x0, double y0, int mark, int diameter, double skewAngle,
                            double zoneLength, double cover, double barSpacing, BarLengths& barLengths);
    void DrawInnerFaceBars2(double sheetFactor, double x0, double y0, int mark, int diameter, double skewAngle,
                            double zoneLength, double cover, double barSpacing, BarLengths& barLengths);

    // The short-bar table: per mark its count and total length for one
    // corner zone, times the number of like zones in the structure.
    void DrawShortBarTable(double x, double y, int spanCount, int d18, int d19, int d20, int d21,
                           const BarLengths& n18, const BarLengths& n19, const BarLengths& n20,
                           const BarLengths& n21);

private:
    // The second variant mirrors the first about the vertical through x0.
    void DrawOuterFace(bool mirrored, double s, double x0, double y0, int mark, int diameter, double skewAngle,
                       double zoneLength, double cover, double barSpacing, BarLengths& barLengths);
    void DrawInnerFace(bool mirrored, double s, double x0, double y0, int mark, int diameter, double skewAngle,
                       double zoneLength, double cover, double barSpacing, BarLengths& barLengths);

    DxfEntryPoints m_dxf;
};

// Layer of everything the sheet draws (dimensions go to the writer's "Dim").
extern const char* const kObtuseBarLayer;
