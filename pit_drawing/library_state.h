#pragma once
// What tovik keeps for the whole process: the output path of the pit sheet,
// and its own binding of the writer library pexdwg, loaded by name at the
// first drawing and kept to the end with the 14 entry points the sheet looks
// up. Nothing of the program's own entry-point tables is used here.
#include <string>

#include "dxf/dxf_api.h"
#include "platform/library.h"

// Output directory and project stem: reset to the program's folder by every
// new CDrawGrp, replaced by SetFilePath; the sheet goes to this + "_gzk.dxf".
extern std::string g_drawFilePath;

struct PexdwgEntries {
    DxfOpnDwgFn OPNDWG = nullptr;
    DxfCircleFn CIRCLE = nullptr;
    DxfClodwgFn CLODWG = nullptr;
    DxfLineFn LINE = nullptr;
    DxfMyTextFn MyTEXT = nullptr;
    DxfPlineFn PLINE = nullptr;
    DxfTraceFn TRACE = nullptr;
    DxfArcFn ARC = nullptr;
    DxfAngleFn ANGLE = nullptr;
    DxfSolidFn SOLID = nullptr;
    DxfCrossAFn CrossA = nullptr;
    DxfCrossFn Cross = nullptr;
    DxfDimFn Dim = nullptr;
    DxfShadeFn shade = nullptr;
};

extern platform::LibraryHandle g_dwgLibrary;
extern PexdwgEntries g_dwgEntries;

// True when every one of the 14 entries is bound.
bool DwgLibraryBound();

// Binds pexdwg unless it is bound already: 1 when all 14 entries are bound,
// 0 after telling the user what is missing. A failed binding is tried again
// by the next call.
int LoadDwgLibrary();

// A text of the sheet: UTF-8 here, GBK for the writer.
void WriteDwgText(double x, double y, double height, double rotationDeg, double widthFactor, const std::string& text,
                  int justification, const char* layer, int colour);
