#pragma once
// The exports of the DXF writer libraries zumwg, pexdwg and zumDwg.
//
// Each export has a function type DxfXxxFunc, a pointer type DxfXxxFn for entry-point
// tables, and a declaration made from the function type. The library defines its exports
// inside extern "C" as well, so a definition whose parameters or result differ from its
// type is a conflicting declaration and does not compile. Callers never link
// these libraries: they load one by path and look an export up by its plain name:
//
//     auto line = reinterpret_cast<DxfLineFn>(dlsym(module, "LINE"));
//
// Which build carries which export is listed at the end of this file.
//
// Conventions of every export: reals are doubles in drawing units, texts (file names,
// layer names, drawing texts, block names) are zero-terminated GBK byte strings written
// unchanged, point lists are two arrays (all x, then all y) with a count, and everything
// stays owned by the caller. Only `shade` writes into the caller's arrays (it rounds the
// coordinates to 0.001). Each loaded library owns one output file from its open call to
// `CLODWG`; a writer called while no file is open writes nothing.

#if defined(ZUM_DXF_BUILDING_LIBRARY)
#define ZUM_DXF_API __attribute__((visibility("default")))
#else
#define ZUM_DXF_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// ---- File frame -------------------------------------------------------------------

// Opens name + ".dxf" and writes the header, the style and linetype tables and the
// start of the entities section. 1 when the file was opened, 0 when not.
typedef int DxfOpnDwgFunc(double xmin, double ymin, double xmax, double ymax, const char* name);
typedef DxfOpnDwgFunc* DxfOpnDwgFn;
ZUM_DXF_API DxfOpnDwgFunc OPNDWG;

// Opens name + ".dxf" and writes the header section only. 1 or 0 as OPNDWG.
typedef int DxfOpenDwg0Func(double xmin, double ymin, double xmax, double ymax, const char* name);
typedef DxfOpenDwg0Func* DxfOpenDwg0Fn;
ZUM_DXF_API DxfOpenDwg0Func OpenDwg0;

// Opens the tables section with the style and linetype tables.
typedef void DxfBeginTabFunc(void);
typedef DxfBeginTabFunc* DxfBeginTabFn;
ZUM_DXF_API DxfBeginTabFunc BeginTab;

// The viewport table with its "*Active" entry (the caller's groups from 70 on, ending
// with a line feed), then opens the layer table.
typedef void DxfSetViewPortFunc(const char* vportGroups);
typedef DxfSetViewPortFunc* DxfSetViewPortFn;
ZUM_DXF_API DxfSetViewPortFunc SetViewPort;

// One layer table entry.
typedef void DxfSetLayerFunc(const char* name, int colour, const char* linetype);
typedef DxfSetLayerFunc* DxfSetLayerFn;
ZUM_DXF_API DxfSetLayerFunc SetLayer;

// Closes the layer table and the tables section and opens the entities section.
typedef void DxfEndTabFunc(void);
typedef DxfEndTabFunc* DxfEndTabFn;
ZUM_DXF_API DxfEndTabFunc EndTab;

// Closes the open section, writes the end-of-file marker and closes the file.
typedef void DxfClodwgFunc(void);
typedef DxfClodwgFunc* DxfClodwgFn;
ZUM_DXF_API DxfClodwgFunc CLODWG;

// ---- Entity writers (colour 0 leaves the colour to the layer, except CIRCLE, ARC,
// ---- MyELLIPSE and CIRW, which always write it) --------------------------------------

typedef void DxfLineFunc(double x1, double y1, double x2, double y2, const char* layer, int colour);
typedef DxfLineFunc* DxfLineFn;
ZUM_DXF_API DxfLineFunc LINE;

typedef void DxfLineScFunc(double x1, double y1, double x2, double y2, double linetypeScale,
                           const char* layer, int colour);
typedef DxfLineScFunc* DxfLineScFn;
ZUM_DXF_API DxfLineScFunc LINEsc;

typedef void DxfMyPointFunc(double x, double y, const char* layer, int colour);
typedef DxfMyPointFunc* DxfMyPointFn;
ZUM_DXF_API DxfMyPointFunc MyPOINT;

typedef void DxfCircleFunc(double x, double y, double radius, const char* layer, int colour);
typedef DxfCircleFunc* DxfCircleFn;
ZUM_DXF_API DxfCircleFunc CIRCLE;

// Angles in degrees, counter-clockwise from the start to the end angle.
typedef void DxfArcFunc(double x, double y, double radius, double startDeg, double endDeg,
                        const char* layer, int colour);
typedef DxfArcFunc* DxfArcFn;
ZUM_DXF_API DxfArcFunc ARC;

// mode 0: centre (x2, y2) and the arc from the direction of point 3 to point 1;
// otherwise the counter-clockwise arc through the three points.
typedef void DxfArc3Func(double x1, double y1, double x2, double y2, double x3, double y3, int mode,
                         const char* layer, int colour);
typedef DxfArc3Func* DxfArc3Fn;
ZUM_DXF_API DxfArc3Func ARC3;

typedef void DxfTraceFunc(double x1, double y1, double x2, double y2, double width, const char* layer,
                          int colour);
typedef DxfTraceFunc* DxfTraceFn;
ZUM_DXF_API DxfTraceFunc TRACE;

// A fan of count - 2 triangles about point 0.
typedef void DxfSolidFunc(const double* xs, const double* ys, int count, const char* layer, int colour);
typedef DxfSolidFunc* DxfSolidFn;
ZUM_DXF_API DxfSolidFunc SOLID;

typedef void DxfPlineFunc(const double* xs, const double* ys, int count, int closedFlag, double width,
                          const char* layer, int colour);
typedef DxfPlineFunc* DxfPlineFn;
ZUM_DXF_API DxfPlineFunc PLINE;

typedef void DxfPlineScFunc(const double* xs, const double* ys, int count, int closedFlag, double width,
                            const char* layer, int colour, double linetypeScale);
typedef DxfPlineScFunc* DxfPlineScFn;
ZUM_DXF_API DxfPlineScFunc PLINEsc;

// The POLYLINE header alone; only layer and colour are read (argument places of PLINEarc).
typedef void DxfPlineRFunc(const double* xs, const double* ys, const double* bulges, int count, int flag,
                           double width, const char* layer, int colour);
typedef DxfPlineRFunc* DxfPlineRFn;
ZUM_DXF_API DxfPlineRFunc PLINER;

// A polyline whose vertices carry bulges.
typedef void DxfPlineArcFunc(const double* xs, const double* ys, const double* bulges, int count, int flag,
                             double width, const char* layer, int colour);
typedef DxfPlineArcFunc* DxfPlineArcFn;
ZUM_DXF_API DxfPlineArcFunc PLINEarc;

typedef void DxfMyEllipseFunc(double cx, double cy, double rx, double ry, const char* layer, int colour);
typedef DxfMyEllipseFunc* DxfMyEllipseFn;
ZUM_DXF_API DxfMyEllipseFunc MyELLIPSE;

// A ring between the two radii, or a filled disc when outer <= inner.
typedef void DxfCirwFunc(double x, double y, double innerRadius, double outerRadius, const char* layer,
                         int colour);
typedef DxfCirwFunc* DxfCirwFn;
ZUM_DXF_API DxfCirwFunc CIRW;

typedef void DxfInsertFunc(double x, double y, double xScale, double yScale, double rotationDeg,
                           const char* block, const char* layer);
typedef DxfInsertFunc* DxfInsertFn;
ZUM_DXF_API DxfInsertFunc INSERT;

typedef void DxfInsertBlkFunc(double scale, double x, double y, const char* layer, const char* block);
typedef DxfInsertBlkFunc* DxfInsertBlkFn;
ZUM_DXF_API DxfInsertBlkFunc InsertBlk;

// Writes the caller's DXF text unchanged (its line feeds as CR LF).
typedef void DxfWriteStringtoDxfFunc(const char* text);
typedef DxfWriteStringtoDxfFunc* DxfWriteStringtoDxfFn;
ZUM_DXF_API DxfWriteStringtoDxfFunc WriteStringtoDxf;

// Copies the whole text of a file into the drawing; a file that cannot be opened is skipped.
typedef void DxfWriteBlkFunc(const char* path);
typedef DxfWriteBlkFunc* DxfWriteBlkFn;
ZUM_DXF_API DxfWriteBlkFunc writeBlk;

// ---- Text writers ------------------------------------------------------------------
// justification 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit; for 3 and 5,
// heightOrX2 and rotationOrY2 are the second point of the baseline.

typedef void DxfMyTextFunc(double x, double y, double heightOrX2, double rotationOrY2, double widthFactor,
                           const char* text, int justification, const char* layer, int colour);
typedef DxfMyTextFunc* DxfMyTextFn;
ZUM_DXF_API DxfMyTextFunc MyTEXT;

typedef void DxfKTextFunc(double x, double y, double heightOrX2, double rotationOrY2, double widthFactor,
                          const char* text, int justification, const char* layer, int colour);
typedef DxfKTextFunc* DxfKTextFn;
ZUM_DXF_API DxfKTextFunc KTEXT;

// ---- Geometry helpers --------------------------------------------------------------

// Direction of (dx, dy) in radians, 0 to 2 pi.
typedef double DxfAngleFunc(double dx, double dy);
typedef DxfAngleFunc* DxfAngleFn;
ZUM_DXF_API DxfAngleFunc ANGLE;

// Intersection of the lines p1p2 and p3p4; 1 with the point stored, 0 when there is none.
typedef int DxfCrossFunc(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                         double y4, double* x, double* y);
typedef DxfCrossFunc* DxfCrossFn;
ZUM_DXF_API DxfCrossFunc Cross;

// Intersection of two lines given by a point and a direction in radians; 1 or 0.
typedef int DxfCrossAFunc(double x1, double y1, double direction1, double x2, double y2, double direction2,
                          double* x, double* y);
typedef DxfCrossAFunc* DxfCrossAFn;
ZUM_DXF_API DxfCrossAFunc CrossA;

// ---- Hatching ----------------------------------------------------------------------

// Hatches the closed polygon with lines on layer "shade"; rounds xs and ys to 0.001 in place.
typedef void DxfShadeFunc(double* xs, double* ys, double spacing, int count, double angleDeg,
                          double outlineWidth);
typedef DxfShadeFunc* DxfShadeFn;
ZUM_DXF_API DxfShadeFunc shade;

// ---- Dimensions (layer "Dim") ------------------------------------------------------

typedef void DxfDimLineFunc(double x, double y, double along, double across, double directionRad,
                            double size);
typedef DxfDimLineFunc* DxfDimLineFn;
ZUM_DXF_API DxfDimLineFunc DimLine;

typedef void DxfDimFunc(double x, double y, double directionDeg, double length, double value, double size);
typedef DxfDimFunc* DxfDimFn;
ZUM_DXF_API DxfDimFunc Dim;

typedef void DxfExDimFunc(double x, double y, double directionDeg, double length, double value, double size,
                          double textScale);
typedef DxfExDimFunc* DxfExDimFn;
ZUM_DXF_API DxfExDimFunc EX_Dim;

typedef void DxfExDim1Func(double x, double y, double directionDeg, double length, const char* text,
                           double size, double textScale);
typedef DxfExDim1Func* DxfExDim1Fn;
ZUM_DXF_API DxfExDim1Func EX_Dim1;

// ---- Culvert sheet templates (written into an open entities section) ---------------

typedef void DxfWriteYhTemplateFunc(int type, int flag);
typedef DxfWriteYhTemplateFunc* DxfWriteYhTemplateFn;
ZUM_DXF_API DxfWriteYhTemplateFunc WriteYhTemplate;

typedef void DxfWriteKjhTemplateFunc(int flag, double x);
typedef DxfWriteKjhTemplateFunc* DxfWriteKjhTemplateFn;
ZUM_DXF_API DxfWriteKjhTemplateFunc WriteKjhTemplate;

typedef void DxfWriteJxhTemplateFunc(int type, double x);
typedef DxfWriteJxhTemplateFunc* DxfWriteJxhTemplateFn;
ZUM_DXF_API DxfWriteJxhTemplateFunc WriteJxhTemplate;

typedef void DxfWriteJxhJcFunc(int flag, int type);
typedef DxfWriteJxhJcFunc* DxfWriteJxhJcFn;
ZUM_DXF_API DxfWriteJxhJcFunc WriteJxhJc;

typedef void DxfWriteYhJcFunc(int flag, int a, int b);
typedef DxfWriteYhJcFunc* DxfWriteYhJcFn;
ZUM_DXF_API DxfWriteYhJcFunc WriteYhJc;

typedef void DxfWriteKjhJcFunc(int flag, int type);
typedef DxfWriteKjhJcFunc* DxfWriteKjhJcFn;
ZUM_DXF_API DxfWriteKjhJcFunc WriteKjhJc;

typedef void DxfBhTemplateFunc(void);
typedef DxfBhTemplateFunc* DxfBhTemplateFn;
ZUM_DXF_API DxfBhTemplateFunc BhTemplate;

#ifdef __cplusplus
}

// How the dimensions place their text, for a caller that draws a dimension
// from its parts: read from below or from the right, a direction between 90
// and 270 degrees (either way round) turns the text by half a turn.
inline bool DxfDimTextTurned(double directionDeg)
{
    return (directionDeg > 90.0 && directionDeg < 270.0) || (directionDeg > -270.0 && directionDeg < -90.0);
}
#endif

// Exports of each build (file libNAME.so):
//   all three:  OPNDWG OpenDwg0 BeginTab SetViewPort SetLayer EndTab CLODWG LINE LINEsc MyPOINT
//               CIRCLE ARC ARC3 TRACE SOLID PLINE PLINEsc MyELLIPSE CIRW INSERT WriteStringtoDxf
//               MyTEXT KTEXT
//   zumwg:      + PLINER ANGLE Cross CrossA shade DimLine Dim EX_Dim EX_Dim1 and the seven
//               templates (39 exports)
//   pexdwg:     + ANGLE Cross CrossA shade DimLine Dim and the seven templates (36 exports)
//   zumDwg:     + PLINEarc InsertBlk writeBlk (26 exports); its PLINE writes group 70 with the
//               caller's flag whenever the flag is not 0
