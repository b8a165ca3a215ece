/*
 * Builds the name of each project file by adding a fixed suffix to the process-wide base path, and
 * tests whether a given base path leaves room for such names. The name functions all go through
 * ProjectFilePath, so they follow whichever project is open at the call. ProjectPathProblem takes
 * its path as an argument instead and can judge a project before it becomes the open one. It holds
 * the longest suffixes against the system's limits, the file name first, then the whole path.
 */
#include "core/project_paths.h"

#include <algorithm>
#include <cstring>

#include "core/project_globals.h"
#include "platform/file_system.h"
#include "platform/format.h"

// Both texts take their arguments in one order: path, its bytes, bytes added, longest suffix,
// passing suffix, limit, longest length allowed. A change here must be matched in
// ProjectPathProblem.
const char* const kProjectNameTooLong =
    "项目名称太长，无法使用：\n%s\n项目名称有 %d 字节，本系统在它后面最多再加 %d 字节作文件名（如“%s”再加写入时的临时后缀“%s”），"
    "而这个文件夹的文件名最多 %d 字节。\n请使用不超过 %d 字节的项目名称（一个汉字占 3 字节）。";
const char* const kProjectPathTooLong =
    "项目路径太长，无法使用：\n%s\n路径有 %d 字节，本系统在它后面最多再加 %d 字节作文件路径（如“%s”再加写入时的临时后缀“%s”），"
    "而系统只能打开不超过 %d 字节的路径。\n请把项目放在路径不超过 %d 字节的文件夹中（一个汉字占 3 字节）。";

namespace {

// The longest names the program gives a project's files after its base
// path: beside the folder a drawing of the analysis, inside it the record
// of kept shortfalls. While a file is being written or is kept during a
// run it carries a suffix as well: ".zumtmp" (text files), ".part"
// (drawings) or ".zumkeep" (results and drawings kept), the longest taken.
const char* const kLongestBeside = "mjbl_S.dxf";
const char* const kLongestInside = "/1short.txt";
const char* const kLongestPassingSuffix = ".zumkeep";

}  // namespace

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
// The suffix joins the name without a separator: "/data/bridge" gives "/data/bridgewg".
std::string MeshDrawingBaseName() { return ProjectFilePath("wg"); }
std::string MomentEnvelopeDrawingBaseName() { return ProjectFilePath("wjbl"); }
std::string MainAreaDrawingBaseName() { return ProjectFilePath("mjbl_S"); }
std::string DistributionAreaDrawingBaseName() { return ProjectFilePath("mjbl_G"); }

std::string ProjectPathProblem(const std::string& basePath) {
    const std::string path = platform::NativePath(basePath);
    const size_t slash = path.rfind('/');
    // Without a slash the project lies in the current folder; a slash at position 0 means the
    // root, where the cut would leave an empty string.
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const size_t nameBytes = slash == std::string::npos ? path.size() : path.size() - slash - 1;
    const size_t passing = std::strlen(kLongestPassingSuffix);
    // 10 + 8 = 18 bytes, so where a file name may have 255 bytes the project name may have 237.
    const size_t added = std::strlen(kLongestBeside) + passing;
    const size_t longestName = platform::LongestFileName(folder);
    // The min in the message keeps the unsigned subtraction from wrapping when the limit is below
    // the bytes added.
    if (nameBytes + added > longestName)
        return platform::StrFormat(kProjectNameTooLong, path.c_str(), static_cast<int>(nameBytes),
                                   static_cast<int>(added), kLongestBeside, kLongestPassingSuffix,
                                   static_cast<int>(longestName),
                                   static_cast<int>(longestName - std::min(added, longestName)));
    // The slash of kLongestInside counts in a whole path, so it wins with 11 bytes against 10, and
    // deeper becomes 19.
    const char* longest = std::strlen(kLongestInside) > std::strlen(kLongestBeside) ? kLongestInside : kLongestBeside;
    const size_t deeper = std::strlen(longest) + passing;
    const size_t longestPath = platform::LongestPath();
    if (path.size() + deeper > longestPath)
        return platform::StrFormat(kProjectPathTooLong, path.c_str(), static_cast<int>(path.size()),
                                   static_cast<int>(deeper), longest, kLongestPassingSuffix,
                                   static_cast<int>(longestPath), static_cast<int>(longestPath - deeper));
    return {};
}
