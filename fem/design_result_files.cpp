/*
 * Builds the text of the design result files in memory and replaces or removes those files on disk
 * as a set. The text builders touch no file. A ResultFileSet collects pairs of path and text
 * through Add, and Store hands them over in one call. RemoveAll works from the fixed list in
 * Paths, so it doesn't depend on what was added.
 */
#include "fem/design_result_files.h"

#include "core/project_paths.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/text_file.h"

namespace {

// An index outside the vector gives 0, so a short or empty vector still fills its line.
double ValueAt(const std::vector<double>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 0.0;
}

// count values from first on, then "0 " for the free slots up to slots.
void AddAreaLine(std::string& text, const std::vector<double>& values, int first, int count, int slots) {
    // The line length depends on slots alone: 5 values in 8 slots end in three zeros, and values
    // beyond slots are dropped.
    for (int i = 0; i < slots; ++i) {
        if (i < count)
            text += platform::StrFormat("%.0lf ", ValueAt(values, first + i));
        else
            text += "0 ";
    }
    text += "\n";
}

}  // namespace

std::string SectionAreaFile::Text(int topCount, int bottomCount, int spanCount) const {
    std::string text;
    AddAreaLine(text, face1, 0, topCount, 12);
    AddAreaLine(text, face2, 0, topCount, 12);
    // Bottom sections follow the top ones in the same vectors: with 5 of each, top is 0 to 4,
    // bottom 5 to 9, and walls start at 10.
    AddAreaLine(text, face1, topCount, bottomCount, 8);
    AddAreaLine(text, face2, topCount, bottomCount, 8);
    // Walls follow the slabs, three sections per wall kind: side walls,
    // middle walls (two or more spans), central wall (four spans).
    const int walls = topCount + bottomCount;
    for (int kind = 0; kind < 3; ++kind) {
        const bool present = kind == 0 || (kind == 1 && spanCount >= 2) || (kind == 2 && spanCount == 4);
        if (!present) {
            // An absent wall kind still takes its two lines, which keeps the text at ten lines for
            // every span count.
            text += "0 0 0\n0 0 0\n";
            continue;
        }
        AddAreaLine(text, face1, walls + 3 * kind, 3, 3);
        AddAreaLine(text, face2, walls + 3 * kind, 3, 3);
    }
    return text;
}

// The count is written before any section and isn't checked against the AddSection calls.
EnvelopeFile::EnvelopeFile(int sectionCount) : m_text(platform::StrFormat("%d\n", sectionCount)) {}

void EnvelopeFile::AddSection(int section, const EnvelopeLine& line, double factor) {
    m_text += platform::StrFormat("%3d,%9.0lf,%9.0lf,%12.0lf,%9.0lf,%9.0lf,%12.0lf,\n", section,
                                  factor * line.face1MinMoment, factor * line.face1MaxMoment, factor * line.face1Area,
                                  factor * line.face2MinMoment, factor * line.face2MaxMoment, factor * line.face2Area);
}

std::string MidspanSteelStressFile::Text() const {
    return platform::StrFormat("%.1lf, %.1lf,", edgeSpan_MPa, middleSpan_MPa);
}

std::vector<std::string> ResultFileSet::Paths() {
    return {MainBarAreaFilePath(), DistributionAreaFilePath(), MidspanSteelStressFilePath(), "dgaga.abs", "dgagb.abs"};
}

bool ResultFileSet::RemoveAll(std::string& failedPath) {
    // A file marked read-only is not replaced, as no writer replaces it;
    // a folder in a result's place cannot be.
    for (const std::string& path : Paths()) {
        const std::string native = platform::ResolveCaseInsensitive(path);
        if ((platform::FileExists(native) || platform::DirectoryExists(native)) && !platform::CanReplaceFile(native)) {
            failedPath = path;
            return false;
        }
    }
    // Removal starts only after every path has passed the check above, so a refusal there leaves
    // all files in place.
    for (const std::string& path : Paths()) {
        const std::string native = platform::ResolveCaseInsensitive(path);
        if (platform::FileExists(native) && !platform::RemoveFile(native)) {
            failedPath = path;
            return false;
        }
    }
    return true;
}

void ResultFileSet::Add(const std::string& path, const std::string& text) { m_files.emplace_back(path, text); }

bool ResultFileSet::Store(std::string& failedPath) const {
    return platform::WriteTextFilesTogether(m_files, &failedPath);
}
