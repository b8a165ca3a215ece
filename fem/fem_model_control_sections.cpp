// Control sections: the element rows at which the analysis reports forces
// and designs the steel. Slab rows count from the slab's left end, wall rows
// from the wall's top, from 0 in memory and from 1 in the files.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/data_file_lines.h"
#include "core/default_control_sections.h"
#include "core/number_file.h"
#include "core/project_globals.h"
#include "fem/analysis_sizes.h"
#include "fem/control_section_mesh.h"
#include "fem/fem_model.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

const char* const kControlSectionsDefaultUsed = "本次计算采用默认的控制截面位置，该文件保持不变。";
const char* const kControlSectionFileUnreadable = "无法读取控制截面文件：\n%s";
const char* const kControlSectionsOtherMesh =
    "控制截面文件：\n%s\n是按另一网格划分（%s）设置的，与当前网格划分（%s）不符，已改用默认的控制截面位置。";
const char* const kControlSectionsMeshUnknownReplaced =
    "控制截面文件：\n%s\n没有记录它所按的网格划分，其默认位置也与当前网格划分（%s）不符，已改用默认的控制截面位置。";
const char* const kControlSectionsMeshUnknownKept =
    "控制截面文件：\n%s\n没有记录它所按的网格划分；其默认位置与当前网格划分（%s）相符，控制截面位置保持不变，"
    "并已记下当前网格划分。";
const char* const kControlSectionsMeshUnknownFitKept =
    "控制截面文件：\n%s\n没有记录它所按的网格划分，旁边也没有默认控制截面文件；其控制截面位置都在当前网格划分（%s）之内，"
    "控制截面位置保持不变，并已记下当前网格划分。";
const char* const kControlSectionsReset = "数据已修改，控制截面文件：\n%s\n中改动过的控制截面位置已恢复为默认位置。";

namespace {

constexpr int kTopSlots = 12;
constexpr int kBottomSlots = 8;
constexpr int kWallSlots = 3;
// The line after the positions: the mesh they were set for.
constexpr int kMeshLine = 4;

// One line of count 1-based positions, each followed by a blank, then "0 "
// for the free slots.
void WriteLine(FILE* f, const std::vector<int>& positions, int slots) {
    for (int i = 0; i < slots; ++i) {
        if (i < static_cast<int>(positions.size()))
            std::fprintf(f, "%d ", positions[i] + 1);
        else
            std::fputs("0 ", f);
    }
    std::fputs("\n", f);
}

bool WriteFile(const char* name, const std::vector<int>& top, const std::vector<int>& bottom,
               const std::vector<int>& wall, const ControlSectionMesh& mesh) {
    platform::TextFile file;
    if (!file.Open(name, platform::TextFile::Mode::Write)) return false;
    WriteLine(file, top, kTopSlots);
    WriteLine(file, bottom, kBottomSlots);
    WriteLine(file, wall, kWallSlots);
    std::fprintf(file, "%d,%d,%d,%d\n", mesh.spans, mesh.wallDivisions, mesh.edgeDivisions, mesh.middleDivisions);
    return file.Close();
}

// The mesh as the engineer knows it, for the messages.
std::string Describe(const ControlSectionMesh& m) {
    std::string text = platform::StrFormat("%d跨，边跨%d等分", m.spans, m.edgeDivisions);
    if (m.spans >= 3) text += platform::StrFormat("，中跨%d等分", m.middleDivisions);
    return text + platform::StrFormat("，竖墙%d等分", m.wallDivisions);
}

// The positions of a file's first three lines as written, blanks aside,
// to tell whether two files hold the same positions whatever the mesh.
std::string PositionText(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t n = 0; n < 3 && n < lines.size(); ++n) {
        std::vector<char> buffer(lines[n].begin(), lines[n].end());
        buffer.push_back('\0');
        for (char* token = std::strtok(buffer.data(), " \t"); token; token = std::strtok(nullptr, " \t"))
            text += std::string(token) + " ";
        text += "|";
    }
    return text;
}

// Reads the first count positions of a line into values. False when the
// line is missing or shorter, or a position is not a whole number within
// 1..rows: a damaged file is reported instead of yielding positions nobody
// chose (or an element row far outside the mesh).
bool ParsePositions(const std::string& line, int count, int rows, int* values) {
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back('\0');
    int found = 0;
    for (char* token = std::strtok(buffer.data(), " \t"); token && found < count;
         token = std::strtok(nullptr, " \t")) {
        int position = 0;
        double v = 0.0;
        if (!ReadField(position, ValueRange{1, static_cast<double>(rows)}).Accepts(token, v)) return false;
        values[found++] = static_cast<int>(v);
    }
    return found == count;
}

// What a control-section file in the project folder gave: its positions
// (or the line that did not parse), or nothing because it is missing, or
// nothing though it is there (a file that cannot be opened, a folder of its
// name), which must never be taken for missing and written over.
struct StoredFile {
    DataFileStatus status;
    bool unreadable = false;
    bool hasMesh = false;           // the file records the mesh it was set for
    ControlSectionMesh mesh;

    bool Missing() const { return !status.found && !unreadable; }
    // The message about the file, empty when it was read or is missing.
    std::string Problem(const char* name) const {
        if (unreadable)
            return platform::StrFormat(kControlSectionFileUnreadable,
                                       platform::NativePath(EnterProjectFolder() + name).c_str());
        if (status.found && !status.Usable()) return FaultyLineMessage(EnterProjectFolder() + name, status);
        return {};
    }
};

StoredFile Examine(const CFemModel& model, const char* name, int* top, int* bottom, int* wall) {
    StoredFile file;
    file.status = model.ReadControlSectionFile(name, top, bottom, wall);
    const MeshRecord record = ReadControlSectionMesh(name, file.mesh);
    file.hasMesh = record == MeshRecord::Recorded;
    // A mesh line that is not four whole numbers damages the file as a
    // faulty position does.
    if (record == MeshRecord::Damaged && file.status.Usable()) file.status.faultyLine = kMeshLine;
    if (!file.status.found) {
        const std::string native = platform::ResolveCaseInsensitive(name);
        file.unreadable = platform::FileExists(native) || platform::DirectoryExists(native);
    }
    return file;
}

// Whether each of the first three lines of a control-section file holds
// exactly count positions and then only free slots (0), as the file is
// written for a frame of this span count.
bool HoldsExactly(const char* name, const int (&counts)[3]) {
    std::vector<std::string> lines;
    if (!ReadDataLines(name, lines) || lines.size() < 3) return false;
    for (int n = 0; n < 3; ++n) {
        std::vector<char> buffer(lines[n].begin(), lines[n].end());
        buffer.push_back('\0');
        int k = 0;
        for (char* token = std::strtok(buffer.data(), " \t"); token; token = std::strtok(nullptr, " \t"), ++k)
            if (k >= counts[n] && std::strcmp(token, "0") != 0) return false;
    }
    return true;
}

std::string NativeName(const char* name) { return platform::NativePath(EnterProjectFolder() + name); }

std::vector<int> Plus1(std::vector<int> rows) {
    for (int& r : rows) ++r;
    return rows;
}

}  // namespace

void CFemModel::FillDefaultControlSections() {
    DefaultSectionRows s = DefaultControlSections(g_spanCount, spanDivisions[0], spanDivisions[1], wallDivisions);
    topControlSections = std::move(s.top);
    bottomControlSections = std::move(s.bottom);
    wallControlSections = std::move(s.wall);
}

bool CFemModel::SetDefaultControlSections() {
    FillDefaultControlSections();
    const bool current = WriteControlSections();
    return WriteDefaultControlSections() && current;
}

ControlSectionMesh ControlMeshOf(const CFemModel& m) {
    return {g_spanCount, m.wallDivisions, m.spanDivisions[0], g_spanCount >= 3 ? m.spanDivisions[1] : 0};
}

MeshRecord ReadControlSectionMesh(const char* name, ControlSectionMesh& mesh) {
    std::vector<std::string> lines;
    if (!ReadDataLines(name, lines) || lines.size() < static_cast<size_t>(kMeshLine) ||
        lines[kMeshLine - 1].find_first_not_of(" \t") == std::string::npos)
        return MeshRecord::None;
    std::vector<double> v;
    if (!ParseNumberLine(lines[kMeshLine - 1], "dddd", v)) return MeshRecord::Damaged;
    // One to four spans; a wall and an edge span of at least one element,
    // middle spans of none below three spans; no mesh holds more than the
    // analysis' elements.
    const double low[4] = {1, 1, 1, 0}, high[4] = {4, kMaxElements, kMaxElements, kMaxElements};
    for (int i = 0; i < 4; ++i)
        if (v[i] < low[i] || v[i] > high[i]) return MeshRecord::Damaged;
    mesh = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
    return MeshRecord::Recorded;
}

DataFileStatus CFemModel::ReadControlSectionFile(const char* name, int* top, int* bottom, int* wall) const {
    DataFileStatus status;
    std::vector<std::string> lines;
    if (!ReadDataLines(name, lines)) return status;
    status.found = true;
    int rows = 0;
    for (int d : spanDivisions) rows += d;
    const int counts[] = {topControlCount, bottomControlCount, kWallSlots};
    const int limits[] = {rows, rows, wallDivisions};
    int* targets[] = {top, bottom, wall};
    for (int n = 0; n < 3; ++n) {
        if (n >= static_cast<int>(lines.size()) || !ParsePositions(lines[n], counts[n], limits[n], targets[n])) {
            status.faultyLine = n + 1;
            return status;
        }
    }
    // Nothing follows the mesh line: a line more is damage, as in every
    // other data file, not something to pass over.
    if (const int extra = FirstExtraLine(lines, kMeshLine)) {
        status.faultyLine = extra;
        status.detail = kLineExtraDetail;
    }
    return status;
}

bool CFemModel::ReadControlSections() {
    std::vector<int> top(kTopSlots), bottom(kBottomSlots), wall(kWallSlots);
    if (!ReadControlSectionFile("dgctrl", top.data(), bottom.data(), wall.data()).Usable()) return false;
    topControlSections.assign(top.begin(), top.begin() + topControlCount);
    bottomControlSections.assign(bottom.begin(), bottom.begin() + bottomControlCount);
    wallControlSections = wall;
    for (int& p : topControlSections) --p;
    for (int& p : bottomControlSections) --p;
    for (int& p : wallControlSections) --p;
    return true;
}

// The positions for a new mesh. With reset, both files get the defaults;
// positions the engineer had changed (the current file differs from the
// defaults file) are said to be given up. Otherwise "dgctrl" gives the
// current positions when it was set for this mesh; set for another mesh
// (the mesh division file changed outside the dialog, a folder copied from
// another project), both files get the defaults, with a message naming the
// file. A file of an older project records no mesh: it is kept when the
// defaults file beside it holds this mesh's defaults (the mesh has not
// changed since the defaults were set), or when there is no defaults file
// and its positions all lie in this mesh, and then records the mesh;
// otherwise it is replaced by the defaults; either is said. When "dgctrl"
// is missing it is written with the defaults; when it is there but damaged
// or unreadable it is named and kept as it is (the engineer may want to
// mend it by hand), and this run uses the defaults. "dgdft" only holds the
// defaults the editor offers: a missing one, or one set for another mesh,
// is written anew; a damaged or unreadable one is named and kept; neither
// ever touches the engineer's positions in "dgctrl".
std::vector<std::string> CFemModel::LoadControlSections(bool reset) {
    std::vector<std::string> unwritten;
    const ControlSectionMesh mesh = ControlMeshOf(*this);
    const DefaultSectionRows defaults =
        DefaultControlSections(g_spanCount, spanDivisions[0], spanDivisions[1], wallDivisions);
    auto setDefaults = [&] {
        FillDefaultControlSections();
        if (!WriteControlSections()) unwritten.push_back("dgctrl");
        if (!WriteDefaultControlSections()) unwritten.push_back("dgdft");
    };
    if (reset) {
        std::vector<std::string> current, offered;
        const bool changed = ReadDataLines("dgctrl", current) && ReadDataLines("dgdft", offered) &&
                             PositionText(current) != PositionText(offered);
        setDefaults();
        if (changed) platform::AfxMessageBox(platform::StrFormat(kControlSectionsReset, NativeName("dgctrl").c_str()));
        return unwritten;
    }
    int top[kTopSlots], bottom[kBottomSlots], wall[kWallSlots];
    const StoredFile stored = Examine(*this, "dgdft", top, bottom, wall);
    const bool defaultsOfThisMesh =
        stored.status.Usable() && (stored.hasMesh ? stored.mesh == mesh
                                                  : std::vector<int>(top, top + topControlCount) == Plus1(defaults.top) &&
                                                        std::vector<int>(bottom, bottom + bottomControlCount) ==
                                                            Plus1(defaults.bottom) &&
                                                        std::vector<int>(wall, wall + kWallSlots) == Plus1(defaults.wall));
    const bool defaultsElsewhere = stored.status.Usable() && stored.hasMesh && stored.mesh != mesh;
    // A defaults file that holds this mesh's defaults without saying so (an
    // older project's) is given the mesh line too.
    if (stored.Missing() || defaultsElsewhere || (defaultsOfThisMesh && !stored.hasMesh)) {
        if (!WriteFile("dgdft", defaults.top, defaults.bottom, defaults.wall, mesh)) unwritten.push_back("dgdft");
    }
    const StoredFile current = Examine(*this, "dgctrl", top, bottom, wall);
    if (current.status.found && current.hasMesh && current.mesh != mesh) {
        setDefaults();
        platform::AfxMessageBox(platform::StrFormat(kControlSectionsOtherMesh, NativeName("dgctrl").c_str(),
                                                    Describe(current.mesh).c_str(), Describe(mesh).c_str()));
        return unwritten;
    }
    if (current.status.Usable() && !current.hasMesh) {
        // Without a defaults file nothing tells that the mesh has changed:
        // positions that all lie in this mesh, as many as this frame has,
        // are the engineer's and are kept.
        const bool fitsWithoutDefaults =
            stored.Missing() && HoldsExactly("dgctrl", {topControlCount, bottomControlCount, kWallSlots});
        if (defaultsOfThisMesh || fitsWithoutDefaults) {
            ReadControlSections();
            if (!WriteControlSections()) unwritten.push_back("dgctrl");
            platform::AfxMessageBox(platform::StrFormat(
                defaultsOfThisMesh ? kControlSectionsMeshUnknownKept : kControlSectionsMeshUnknownFitKept,
                NativeName("dgctrl").c_str(), Describe(mesh).c_str()));
        } else {
            setDefaults();
            platform::AfxMessageBox(platform::StrFormat(kControlSectionsMeshUnknownReplaced,
                                                        NativeName("dgctrl").c_str(), Describe(mesh).c_str()));
        }
        return unwritten;
    }
    if (current.status.Usable()) {
        ReadControlSections();
    } else {
        FillDefaultControlSections();
        if (current.Missing() && !WriteControlSections()) unwritten.push_back("dgctrl");
    }
    // The editor offers the stored defaults; a damaged "dgdft" only keeps it
    // closed, the analysis does not read it.
    const std::string defaultsProblem = stored.Problem("dgdft");
    if (!defaultsProblem.empty()) platform::AfxMessageBox(defaultsProblem);
    const std::string currentProblem = current.Problem("dgctrl");
    if (!currentProblem.empty()) platform::AfxMessageBox(currentProblem + "\n" + kControlSectionsDefaultUsed);
    return unwritten;
}

bool CFemModel::WriteControlSections() const {
    return WriteFile("dgctrl", topControlSections, bottomControlSections, wallControlSections, ControlMeshOf(*this));
}

bool CFemModel::WriteDefaultControlSections() const {
    return WriteFile("dgdft", topControlSections, bottomControlSections, wallControlSections, ControlMeshOf(*this));
}

bool CFemModel::ReadDefaultControlSections(int* top, int* bottom, int* wall) const {
    if (!top || !bottom || !wall) {
        platform::TextFile file;
        return file.Open("dgdft", platform::TextFile::Mode::Read);
    }
    return ReadControlSectionFile("dgdft", top, bottom, wall).Usable();
}
