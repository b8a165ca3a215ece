#pragma once
// Tables of DXF writer entry points. The program never links the writer
// libraries: it loads one by name and looks its exports up, and each family
// of drawings writes through a table bound to one library, so a drawing goes
// from its open call to CLODWG through one library's single output file.
//
//   g_dxfEntryPoints  zumDwg, bound once at start-up: reinforcement, mesh
//                     and envelope drawings.
//   family tables     zumwg, bound each time a general-arrangement,
//                     cutting-edge, working-pit or obtuse-corner drawing starts.
//
// The tables live here, beside the other process-wide values, so that every
// subsystem that draws can bind and write through them.
#include "dxf/dxf_api.h"

struct DxfEntryPoints {
    DxfWriteStringtoDxfFn WriteStringtoDxf = nullptr;
    DxfInsertBlkFn InsertBlk = nullptr;
    DxfCircleFn CIRCLE = nullptr;
    DxfPlineScFn PLINEsc = nullptr;
    DxfLineScFn LINEsc = nullptr;
    DxfSolidFn SOLID = nullptr;
    DxfArcFn ARC = nullptr;
    DxfTraceFn TRACE = nullptr;
    DxfPlineArcFn PLINEarc = nullptr;
    DxfPlineFn PLINE = nullptr;
    DxfMyTextFn MyTEXT = nullptr;
    DxfLineFn LINE = nullptr;
    DxfSetViewPortFn SetViewPort = nullptr;
    DxfEndTabFn EndTab = nullptr;
    DxfShadeFn shade = nullptr;
    DxfSetLayerFn SetLayer = nullptr;
    DxfBeginTabFn BeginTab = nullptr;
    DxfDimFn Dim = nullptr;
    DxfClodwgFn CLODWG = nullptr;
    // "OpenDwg0" in the start-up table, "OPNDWG" in the family tables.
    DxfOpnDwgFn open = nullptr;
};

// The start-up table, bound to zumDwg.
extern DxfEntryPoints g_dxfEntryPoints;

// For the drawings of the start-up table: true when every entry they use is
// bound; otherwise tells the user and returns false, so that no drawing
// calls an empty entry after a failed start-up binding.
bool StartupEntryPointsReady();

extern const char* const kDxfLibraryMissing;

// Loads "zumDwg.dll" and binds g_dxfEntryPoints; 1 when every entry was
// bound, 0 after a failure that the user has been told of.
int BindDxfEntryPoints();

// Loads "zumwg.dll" and binds a family's own table; withSolid for the
// cutting-edge and working-pit families. 1 or 0 as above.
int BindZumwgEntryPoints(DxfEntryPoints& entries, bool withSolid);
