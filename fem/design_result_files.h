#pragma once
// The files in which the control-section design hands its results on: the
// required steel areas per control section for the rebar design, the
// envelope lines for the envelope drawings and the mid-span steel stresses
// for the deflection and crack-width check. Text files, CR LF.
#include <string>
#include <vector>

#include "platform/text_file.h"

// Base path + ".abs" (main bars) or ".bbs" (distribution bars): the
// required areas (mm2 per metre width) of both faces of every control
// section, in control-section order (top slab, bottom slab, then three
// sections per wall kind). Ten lines: top slab faces 1 and 2 (12 slots),
// bottom slab (8 slots), side wall, middle wall, central wall (3 each).
struct SectionAreaFile {
    std::vector<double> face1;   // upper face of a slab, inner side of a wall
    std::vector<double> face2;   // lower face of a slab, outer side of a wall

    bool Write(const std::string& path, int topCount, int bottomCount, int spanCount) const;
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
    // Creates the file with the count line; false when it cannot be created.
    bool Create(const std::string& name, int sectionCount);
    // One section's line, every value times factor.
    void AddSection(int section, const EnvelopeLine& line, double factor);
    // Stores what was written, also after a stop part-way.
    bool Close();

private:
    platform::TextFile m_file;
};

// Base path + ".cbs": the largest lower-face main-bar steel stress (MPa) of
// the mid-span section of the edge span and of the middle span, on one
// line without a line end; 0 for a span the frame does not have.
struct MidspanSteelStressFile {
    double edgeSpan_MPa = 0.0;
    double middleSpan_MPa = 0.0;

    bool Write(const std::string& path) const;
};
