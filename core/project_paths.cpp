#include "core/project_paths.h"

#include "core/project_globals.h"

std::string ProjectFilePath(const std::string& suffix) { return g_projectBasePath + suffix; }

std::string DocumentFilePath() { return ProjectFilePath(".zum"); }
std::string StructureFilePath() { return ProjectFilePath(".pjs"); }
std::string MaterialFilePath() { return ProjectFilePath(".cl"); }
std::string TopLoadFilePath() { return ProjectFilePath(".hz"); }
std::string BottomLoadFilePath() { return ProjectFilePath(".dhz"); }
std::string MeshDivisionFilePath() { return ProjectFilePath(".dfs"); }
std::string MainBarAreaFilePath() { return ProjectFilePath(".abs"); }
std::string DistributionAreaFilePath() { return ProjectFilePath(".bbs"); }
std::string MidspanSteelStressFilePath() { return ProjectFilePath(".cbs"); }
std::string LongFrameFlagFilePath() { return ProjectFilePath(".fjg"); }
std::string DeflectionReportPath() { return ProjectFilePath(".try"); }
std::string InputReportFilePath() { return ProjectFilePath(".jgc"); }
std::string RetainingWallFilePath() { return ProjectFilePath("_dq.des"); }
std::string GeneralDrawingBaseName() { return ProjectFilePath("_GT"); }
std::string CuttingEdgeDrawingBaseName() { return ProjectFilePath("_RJ"); }
std::string WorkingPitDrawingPath() { return ProjectFilePath("_gzk.dxf"); }
std::string MeshDrawingBaseName() { return ProjectFilePath("wg"); }
std::string MomentEnvelopeDrawingBaseName() { return ProjectFilePath("wjbl"); }
std::string MainAreaDrawingBaseName() { return ProjectFilePath("mjbl_S"); }
std::string DistributionAreaDrawingBaseName() { return ProjectFilePath("mjbl_G"); }
