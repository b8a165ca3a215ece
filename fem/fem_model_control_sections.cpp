// Control sections: the element rows at which the analysis reports forces
// and designs the steel. Slab rows count from the slab's left end, wall rows
// from the wall's top, from 0 in memory and from 1 in the files.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/data_file_lines.h"
#include "core/default_control_sections.h"
#include "core/project_globals.h"
#include "fem/fem_model.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

const char* const kControlSectionsDefaultUsed = "本次计算采用默认的控制截面位置，该文件保持不变。";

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
        char* end = nullptr;
        errno = 0;
        const long v = std::strtol(token, &end, 10);
        if (*end != '\0' || errno == ERANGE || v < 1 || v > rows) return false;
        values[found++] = static_cast<int>(v);
    }
    return found == count;
}

}  // namespace

void CFemModel::FillDefaultControlSections() {
    DefaultSectionRows s = DefaultControlSections(g_spanCount, spanDivisions[0], spanDivisions[1], wallDivisions);
    topControlSections = std::move(s.top);
    bottomControlSections = std::move(s.bottom);
    wallControlSections = std::move(s.wall);
}

void CFemModel::SetDefaultControlSections() {
    FillDefaultControlSections();
    WriteControlSections();
    WriteDefaultControlSections();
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

// The positions of "dgdft" and then "dgctrl". A missing file is written
// anew with the defaults. A damaged one is reported with its line and kept
// as it is (the engineer may want to mend it by hand); for a damaged
// "dgctrl" this run uses the default positions.
void CFemModel::LoadControlSections() {
    int top[kTopSlots], bottom[kBottomSlots], wall[kWallSlots];
    const DataFileStatus defaults = ReadControlSectionFile("dgdft", top, bottom, wall);
    if (!defaults.found) SetDefaultControlSections();
    const DataFileStatus current = ReadControlSectionFile("dgctrl", top, bottom, wall);
    if (!current.found) {
        SetDefaultControlSections();
    } else if (current.Usable()) {
        ReadControlSections();
    } else {
        FillDefaultControlSections();
    }
    // The editor offers the stored defaults; a damaged "dgdft" only keeps it
    // closed, the analysis does not read it.
    if (defaults.found && !defaults.Usable())
        platform::AfxMessageBox(FaultyLineMessage(EnterProjectFolder() + "dgdft", defaults.faultyLine));
    if (current.found && !current.Usable())
        platform::AfxMessageBox(FaultyLineMessage(EnterProjectFolder() + "dgctrl", current.faultyLine) + "\n" +
                                kControlSectionsDefaultUsed);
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
