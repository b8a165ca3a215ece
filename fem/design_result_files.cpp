#include "fem/design_result_files.h"

#include <cstdio>

namespace {

double ValueAt(const std::vector<double>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 0.0;
}

// count values from first on, then "0 " for the free slots up to slots.
void WriteAreaLine(FILE* f, const std::vector<double>& values, int first, int count, int slots) {
    for (int i = 0; i < slots; ++i) {
        if (i < count)
            std::fprintf(f, "%.0lf ", ValueAt(values, first + i));
        else
            std::fputs("0 ", f);
    }
    std::fputs("\n", f);
}

}  // namespace

bool SectionAreaFile::Write(const std::string& path, int topCount, int bottomCount, int spanCount) const {
    platform::TextFile file;
    if (!file.Open(path, platform::TextFile::Mode::Write)) return false;
    WriteAreaLine(file, face1, 0, topCount, 12);
    WriteAreaLine(file, face2, 0, topCount, 12);
    WriteAreaLine(file, face1, topCount, bottomCount, 8);
    WriteAreaLine(file, face2, topCount, bottomCount, 8);
    // Walls follow the slabs, three sections per wall kind: side walls,
    // middle walls (two or more spans), central wall (four spans).
    const int walls = topCount + bottomCount;
    for (int kind = 0; kind < 3; ++kind) {
        const bool present = kind == 0 || (kind == 1 && spanCount >= 2) || (kind == 2 && spanCount == 4);
        if (!present) {
            std::fputs("0 0 0\n0 0 0\n", file);
            continue;
        }
        WriteAreaLine(file, face1, walls + 3 * kind, 3, 3);
        WriteAreaLine(file, face2, walls + 3 * kind, 3, 3);
    }
    return file.Close();
}

bool EnvelopeFile::Create(const std::string& name, int sectionCount) {
    if (!m_file.Open(name, platform::TextFile::Mode::Write)) return false;
    std::fprintf(m_file, "%d\n", sectionCount);
    return true;
}

void EnvelopeFile::AddSection(int section, const EnvelopeLine& line, double factor) {
    std::fprintf(m_file, "%3d,%9.0lf,%9.0lf,%12.0lf,%9.0lf,%9.0lf,%12.0lf,\n", section,
                 factor * line.face1MinMoment, factor * line.face1MaxMoment, factor * line.face1Area,
                 factor * line.face2MinMoment, factor * line.face2MaxMoment, factor * line.face2Area);
}

bool EnvelopeFile::Close() { return m_file.Close(); }

bool MidspanSteelStressFile::Write(const std::string& path) const {
    platform::TextFile file;
    if (!file.Open(path, platform::TextFile::Mode::Write)) return false;
    std::fprintf(file, "%.1lf, %.1lf,", edgeSpan_MPa, middleSpan_MPa);
    return file.Close();
}
