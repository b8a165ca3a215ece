#pragma once
// Test access to the built writer libraries: each is loaded with dlopen by its absolute
// path in the build's bin folder (RTLD_LOCAL, as the program loads them) and its exports
// are looked up by their plain names. An export the build lacks stays null.
#include "dxf_api.h"

#include <functional>
#include <string>
#include <string_view>

#define ZUM_DXF_ALL_EXPORTS(X)                                                                              \
    X(OPNDWG, DxfOpnDwgFn) X(OpenDwg0, DxfOpenDwg0Fn) X(BeginTab, DxfBeginTabFn)                            \
    X(SetViewPort, DxfSetViewPortFn) X(SetLayer, DxfSetLayerFn) X(EndTab, DxfEndTabFn) X(CLODWG, DxfClodwgFn) \
    X(LINE, DxfLineFn) X(LINEsc, DxfLineScFn) X(MyPOINT, DxfMyPointFn) X(CIRCLE, DxfCircleFn)              \
    X(ARC, DxfArcFn) X(ARC3, DxfArc3Fn) X(TRACE, DxfTraceFn) X(SOLID, DxfSolidFn) X(PLINE, DxfPlineFn)      \
    X(PLINEsc, DxfPlineScFn) X(PLINER, DxfPlineRFn) X(PLINEarc, DxfPlineArcFn) X(MyELLIPSE, DxfMyEllipseFn) \
    X(CIRW, DxfCirwFn) X(INSERT, DxfInsertFn) X(InsertBlk, DxfInsertBlkFn)                                  \
    X(WriteStringtoDxf, DxfWriteStringtoDxfFn) X(writeBlk, DxfWriteBlkFn) X(MyTEXT, DxfMyTextFn)            \
    X(KTEXT, DxfKTextFn) X(ANGLE, DxfAngleFn) X(Cross, DxfCrossFn) X(CrossA, DxfCrossAFn)                   \
    X(shade, DxfShadeFn) X(DimLine, DxfDimLineFn) X(Dim, DxfDimFn) X(EX_Dim, DxfExDimFn)                    \
    X(EX_Dim1, DxfExDim1Fn) X(WriteYhTemplate, DxfWriteYhTemplateFn) X(WriteKjhTemplate, DxfWriteKjhTemplateFn) \
    X(WriteJxhTemplate, DxfWriteJxhTemplateFn) X(WriteJxhJc, DxfWriteJxhJcFn) X(WriteYhJc, DxfWriteYhJcFn)  \
    X(WriteKjhJc, DxfWriteKjhJcFn) X(BhTemplate, DxfBhTemplateFn)

struct WriterLibrary {
    // build: "zumwg", "pexdwg" or "zumDwg", loaded from the build's bin folder.
    explicit WriterLibrary(const std::string& build);
    // Any library file, by absolute path; name is used in output file names.
    WriterLibrary(const std::string& name, const std::string& path);

    std::string name;
    void* module = nullptr;
#define ZUM_DXF_ENTRY(export_, type) type export_ = nullptr;
    ZUM_DXF_ALL_EXPORTS(ZUM_DXF_ENTRY)
#undef ZUM_DXF_ENTRY
};

// The three builds, loaded once per test process.
const WriterLibrary& zumwg();
const WriterLibrary& pexdwg();
const WriterLibrary& zumDwg();

// Expected text as written: every line feed as CR LF.
std::string crlf(std::string_view text);
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);

// Path without ".dxf" of a drawing that the read-back test reads after the tests; drawings
// left unfinished on purpose go to a folder it skips.
std::string outputStem(const std::string& name);
std::string unfinishedStem(const std::string& name);

// Writes the drawing OPNDWG(0, 0, 420, 297) ... CLODWG through lib, checks its frame, and
// returns the text between the opening of ENTITIES and its ENDSEC.
std::string drawEntities(const WriterLibrary& lib, const std::string& caseName,
                         const std::function<void(const WriterLibrary&)>& draw);
