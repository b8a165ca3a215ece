#pragma once
// The names of the files a project keeps beside its folder, all made from
// g_projectBasePath (the open project file's path up to its first '.').
// Every reader and writer names its file through these, so that a file's
// name is written once. docs/project-files.md lists every file of a
// project: who writes it, who reads it, its layout.
#include <string>

// Base path + suffix, for names built from a suffix at run time.
std::string ProjectFilePath(const std::string& suffix);

std::string DocumentFilePath();           // ".zum" the document type
std::string StructureFilePath();          // ".pjs" structure data, both layouts
std::string MaterialFilePath();           // ".cl" materials
std::string TopLoadFilePath();            // ".hz" top-slab loads
std::string BottomLoadFilePath();         // ".dhz" bottom-slab loads
std::string MeshDivisionFilePath();       // ".dfs" mesh divisions
std::string MainBarAreaFilePath();        // ".abs" required areas of the main bars
std::string DistributionAreaFilePath();   // ".bbs" required areas of the distribution bars
std::string MidspanSteelStressFilePath(); // ".cbs" mid-span steel stresses
std::string LongFrameFlagFilePath();      // ".fjg" 1 for a frame longer than 6 m
std::string DeflectionReportPath();       // ".try" deflection and crack report
std::string InputReportFilePath();        // ".jgc" input-data report
std::string RetainingWallFilePath();      // "_dq.des" retaining-wall data
std::string GeneralDrawingBaseName();     // "_GT" general arrangement drawing, before ".dxf"
std::string CuttingEdgeDrawingBaseName(); // "_RJ" cutting-edge drawing, before ".dxf"
std::string WorkingPitDrawingPath();      // "_gzk.dxf" working-pit drawing
// The drawings of the analysis, before ".dxf".
std::string MeshDrawingBaseName();                 // "wg" finite-element mesh
std::string MomentEnvelopeDrawingBaseName();       // "wjbl" moment envelopes
std::string MainAreaDrawingBaseName();             // "mjbl_S" required areas, main bars
std::string DistributionAreaDrawingBaseName();     // "mjbl_G" required areas, distribution bars

// Why a project whose base path is basePath cannot be kept where it is:
// its name, with the longest name the program gives a file after it, is
// longer than the file system takes in that folder, or a file's whole path
// longer than the system opens. The message names the path, the bound and
// what to do; empty when the project fits. Any shorter path is taken.
std::string ProjectPathProblem(const std::string& basePath);
extern const char* const kProjectNameTooLong;
extern const char* const kProjectPathTooLong;
