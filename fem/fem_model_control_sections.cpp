// Control sections: the element rows at which the analysis reports forces
// and designs the steel. Slab rows count from the slab's left end, wall rows
// from the wall's top, from 0 in memory and from 1 in the files.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/project_globals.h"
#include "fem/fem_model.h"
#include "platform/text_file.h"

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

// Reads the first count numbers of the next line. False when the line is
// missing or shorter, so that a damaged file is replaced by the defaults
// instead of yielding positions nobody chose.
bool ReadLine(FILE* f, int count, int* values) {
    char line[101];
    if (!std::fgets(line, sizeof line, f)) return false;
    int found = 0;
    for (char* token = std::strtok(line, " \t\r\n"); token && found < count; token = std::strtok(nullptr, " \t\r\n"))
        values[found++] = std::atoi(token);
    return found == count;
}

}  // namespace

void CFemModel::SetDefaultControlSections() {
    const int n = spanDivisions[0];
    const int m = spanDivisions[1];
    const int w = wallDivisions;
    // The middle strip of a span of k strips: with an odd k the one strip
    // on the span's centre line, with an even k the left of the two beside
    // it (their moments are equal by symmetry).
    const int middle = (n - 1) / 2;
    const int middleSpanMiddle = n + (m - 1) / 2;
    switch (g_spanCount) {
    case 1:
        topControlSections = {1, 2, middle - 1, middle};
        bottomControlSections = {1, 2, middle};
        break;
    case 2:
        topControlSections = {1, 2, n / 2 - 2, n / 2 - 1, n / 2, n - 3, n - 2};
        bottomControlSections = {1, 2, n / 2 - 1, n - 3, n - 2};
        break;
    case 3:
        topControlSections = {1, 2, n / 2 - 1, n - 3, n - 2, n + 1, n + 2, middleSpanMiddle - 2, middleSpanMiddle};
        bottomControlSections = {1, n / 2 - 1, n - 2, n + 1, n + 2, middleSpanMiddle};
        break;
    case 4:
        topControlSections = {1, 2, n / 2 - 1, n - 3, n - 2, n + 1, n + 2, m / 2 + n - 2, m / 2 + n - 1,
                              m / 2 + n + 1, m + n - 3, m + n - 2};
        bottomControlSections = {1, n / 2 - 1, n - 2, n + 1, n + 2, m / 2 + n - 1, m / 2 + n + 1, m + n - 2};
        break;
    default:
        break;
    }
    wallControlSections = {1, w / 2, w - 2};
    // A coarse mesh can give one strip twice; the later section then moves
    // on to the next strip, so that every section designs a strip of its own.
    for (std::vector<int>* sections : {&topControlSections, &bottomControlSections, &wallControlSections})
        for (size_t i = 1; i < sections->size(); ++i)
            if ((*sections)[i] <= (*sections)[i - 1]) (*sections)[i] = (*sections)[i - 1] + 1;
    WriteControlSections();
    WriteDefaultControlSections();
}

bool CFemModel::ReadControlSections() {
    platform::TextFile file;
    if (!file.Open("dgctrl", platform::TextFile::Mode::Read)) return false;
    std::vector<int> top(topControlCount), bottom(bottomControlCount), wall(kWallSlots);
    if (!ReadLine(file, topControlCount, top.data()) || !ReadLine(file, bottomControlCount, bottom.data()) ||
        !ReadLine(file, kWallSlots, wall.data()))
        return false;
    for (int& p : top) --p;
    for (int& p : bottom) --p;
    for (int& p : wall) --p;
    topControlSections = top;
    bottomControlSections = bottom;
    wallControlSections = wall;
    return true;
}

bool CFemModel::WriteControlSections() const {
    return WriteFile("dgctrl", topControlSections, bottomControlSections, wallControlSections);
}

bool CFemModel::WriteDefaultControlSections() const {
    return WriteFile("dgdft", topControlSections, bottomControlSections, wallControlSections);
}

bool CFemModel::ReadDefaultControlSections(int* top, int* bottom, int* wall) const {
    platform::TextFile file;
    if (!file.Open("dgdft", platform::TextFile::Mode::Read)) return false;
    if (!top || !bottom || !wall) return true;
    return ReadLine(file, topControlCount, top) && ReadLine(file, bottomControlCount, bottom) &&
           ReadLine(file, kWallSlots, wall);
}
