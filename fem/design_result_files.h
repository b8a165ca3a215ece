#pragma once
// The files in which the control-section design hands its results on: the
// required steel areas per control section for the rebar design, the
// envelope lines for the envelope drawings and the mid-span steel stresses
// for the deflection and crack-width check. Text files, CR LF. Each is
// formatted in memory; the analysis stores all five together once the
// design is complete (ResultFileSet).
#include <string>
#include <utility>
#include <vector>

// Base path + ".abs" (main bars) or ".bbs" (distribution bars): the
// required areas (mm2 per metre width) of both faces of every control
// section, in control-section order (top slab, bottom slab, then three
// sections per wall kind). Ten lines: top slab faces 1 and 2 (12 slots),
// bottom slab (8 slots), side wall, middle wall, central wall (3 each).
struct SectionAreaFile {
    std::vector<double> face1;   // upper face of a slab, outer side of a wall
    std::vector<double> face2;   // lower face of a slab, inner side of a wall

    std::string Text(int topCount, int bottomCount, int spanCount) const;
};

// "dgaga.abs" (main bars) or "dgagb.abs" (distribution bars): the count of
// control sections, then per section the smallest and largest governing
// moment (t*m) and the required area (mm2) of face 1 and of face 2.
struct EnvelopeLine {
    double face1MinMoment = 0.0;
    double face1MaxMoment = 0.0;
    double face1Area = 0.0;
    double face2MinMoment = 0.0;
    double face2MaxMoment = 0.0;
    double face2Area = 0.0;
};

class EnvelopeFile {
public:
    // Starts the text with the count line.
    explicit EnvelopeFile(int sectionCount);
    // One section's line, every value times factor.
    void AddSection(int section, const EnvelopeLine& line, double factor);
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// Base path + ".cbs": the largest lower-face main-bar steel stress (MPa) of
// the mid-span section of the edge span and of the middle span (of two
// unequal spans: of the left and of the right span), on one line without a
// line end; 0 for a span the frame does not have.
struct MidspanSteelStressFile {
    double edgeSpan_MPa = 0.0;
    double middleSpan_MPa = 0.0;

    std::string Text() const;
};

// The result files of one analysis run. A run removes the previous ones
// before its first stage, so that after a failure none is left to pass for
// the current one, and stores the new ones only all together: each goes to
// a temporary beside it first, and only when every temporary is written
// are they renamed over their names.
class ResultFileSet {
public:
    // The paths of the five result files of the project open now.
    static std::vector<std::string> Paths();
    // Removes every one that exists; false with the path of the first that
    // cannot be removed or is marked read-only (then none is removed).
    static bool RemoveAll(std::string& failedPath);

    // Text in memory with "\n" line ends; CR LF on disk.
    void Add(const std::string& path, const std::string& text);
    // False with the path of the first file that cannot be stored; then
    // none of them is left on disk.
    bool Store(std::string& failedPath) const;

private:
    std::vector<std::pair<std::string, std::string>> m_files;
};
