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
#include "fem/fem_model.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

const char* const kControlSectionsDefaultUsed = "本次计算采用默认的控制截面位置，该文件保持不变。";
const char* const kControlSectionFileUnreadable = "无法读取控制截面文件：\n%s";

namespace {

constexpr int kTopSlots = 12;
constexpr int kBottomSlots = 8;
constexpr int kWallSlots = 3;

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
               const std::vector<int>& wall) {
    platform::TextFile file;
    if (!file.Open(name, platform::TextFile::Mode::Write)) return false;
    WriteLine(file, top, kTopSlots);
    WriteLine(file, bottom, kBottomSlots);
    WriteLine(file, wall, kWallSlots);
    return file.Close();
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

    bool Missing() const { return !status.found && !unreadable; }
    // The message about the file, empty when it was read or is missing.
    std::string Problem(const char* name) const {
        if (unreadable)
            return platform::StrFormat(kControlSectionFileUnreadable,
                                       platform::NativePath(EnterProjectFolder() + name).c_str());
        if (status.found && !status.Usable()) return FaultyLineMessage(EnterProjectFolder() + name, status.faultyLine);
        return {};
    }
};

StoredFile Examine(const CFemModel& model, const char* name, int* top, int* bottom, int* wall) {
    StoredFile file;
    file.status = model.ReadControlSectionFile(name, top, bottom, wall);
    if (!file.status.found) {
        const std::string native = platform::ResolveCaseInsensitive(name);
        file.unreadable = platform::FileExists(native) || platform::DirectoryExists(native);
    }
    return file;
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
            break;
        }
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

// The positions for a new mesh. With reset, both files get the defaults.
// Otherwise "dgctrl" gives the current positions; when it is missing it is
// written with the defaults; when it is there but damaged or unreadable it
// is named and kept as it is (the engineer may want to mend it by hand), and
// this run uses the defaults. "dgdft" only holds the defaults the editor
// offers: a missing one is written anew, a damaged or unreadable one is named
// and kept, and neither ever touches the engineer's positions in "dgctrl".
std::vector<std::string> CFemModel::LoadControlSections(bool reset) {
    std::vector<std::string> unwritten;
    if (reset) {
        FillDefaultControlSections();
        if (!WriteControlSections()) unwritten.push_back("dgctrl");
        if (!WriteDefaultControlSections()) unwritten.push_back("dgdft");
        return unwritten;
    }
    int top[kTopSlots], bottom[kBottomSlots], wall[kWallSlots];
    const StoredFile defaults = Examine(*this, "dgdft", top, bottom, wall);
    if (defaults.Missing()) {
        const DefaultSectionRows s =
            DefaultControlSections(g_spanCount, spanDivisions[0], spanDivisions[1], wallDivisions);
        if (!WriteFile("dgdft", s.top, s.bottom, s.wall)) unwritten.push_back("dgdft");
    }
    const StoredFile current = Examine(*this, "dgctrl", top, bottom, wall);
    if (current.status.Usable()) {
        ReadControlSections();
    } else {
        FillDefaultControlSections();
        if (current.Missing() && !WriteControlSections()) unwritten.push_back("dgctrl");
    }
    // The editor offers the stored defaults; a damaged "dgdft" only keeps it
    // closed, the analysis does not read it.
    const std::string defaultsProblem = defaults.Problem("dgdft");
    if (!defaultsProblem.empty()) platform::AfxMessageBox(defaultsProblem);
    const std::string currentProblem = current.Problem("dgctrl");
    if (!currentProblem.empty()) platform::AfxMessageBox(currentProblem + "\n" + kControlSectionsDefaultUsed);
    return unwritten;
}

bool CFemModel::WriteControlSections() const {
    return WriteFile("dgctrl", topControlSections, bottomControlSections, wallControlSections);
}

bool CFemModel::WriteDefaultControlSections() const {
    return WriteFile("dgdft", topControlSections, bottomControlSections, wallControlSections);
}

bool CFemModel::ReadDefaultControlSections(int* top, int* bottom, int* wall) const {
    if (!top || !bottom || !wall) {
        platform::TextFile file;
        return file.Open("dgdft", platform::TextFile::Mode::Read);
    }
    return ReadControlSectionFile("dgdft", top, bottom, wall).Usable();
}
