#pragma once
// How the solver input files count the mesh: strips, node rows and element
// numbers of the member meshes, and the counts that several files share.
// Members: 0 top slab, 1 bottom slab, 2 + k wall k from the left. Strips
// count from 0 in generation order, slabs from the left end, walls from the
// top.
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class CFemModel;

namespace zum::fem::solver_input {

// A strip designed besides the control sections and counted with one of
// them: its steel is drawn with the bars of that section, so the section's
// requirement takes the larger of the two.
//  - Every strip in the middle region of a span, top and bottom slab: the
//    sagging moment peaks where the frame's proportions put it, and no rule
//    of the strip count finds that strip on every frame; the span's
//    mid-span section takes the sagging face of each.
//  - The right side wall of two unequal spans, row by row with the side
//    wall's sections: the frame is no mirror image, so that wall carries
//    moments of its own. Its face towards the frame's left end is its
//    inner face, the side wall section's face 2.
//  - The sections of the right span of two unequal spans, top and bottom
//    slab: the strips as far from the right span's ends as the left span's
//    control sections lie from its ends, both faces, each counted with the
//    left span's section it mirrors and designed at the right span's own
//    thickness. A strip that is also a sagging strip of the right span is
//    designed once, here, and its sagging face counts with the mid-span
//    section as well.
struct ExtraSection {
    int member = 0;        // 0 top slab, 1 bottom slab, 2 + k wall k
    int strip = 0;
    int mirrorMember = 0;  // the pair's second element lies here
    int mirrorStrip = 0;
    int countsWith = 0;    // the control section (1-based, control sections alone) that takes it in
    int face = 0;          // the face taken in: 1 or 2, 0 for both
    bool facesSwapped = false;   // its face 1 is the control section's face 2
    int alsoCountsWith = 0;      // a second control section that takes in one face (0: none)
    int alsoFace = 0;            // that face, 1 or 2
    int spanType = 1;      // 1 edge span or side wall, 2 middle span (the right span of two unequal spans)
    bool midSpan = false;  // designed with the buckling length of its span (or of the wall)
};

class InputFileLayout {
public:
    explicit InputFileLayout(const CFemModel& model);

    int n;        // elements across the width
    int N;        // nodes of a row, n + 1
    int w;        // elements over a wall's height
    int s;        // spans
    int d[4];     // elements along each span
    int S;        // strips of a slab, d0 + d1 + d2 + d3
    int W;        // unit-load positions of the influence cases
    int topSections;      // control sections of the top slab
    int bottomSections;   // and of the bottom slab
    bool unequal;         // two unequal spans: no mirror image of itself
    // The control sections (1-based) of the left span whose mirror images
    // in the right span of two unequal spans are designed: top slab and
    // bottom slab.
    static const std::vector<int>& RightSpanSections(int member);
    int controlSections;  // the control sections alone: top, bottom slab, walls
    int slabExtras;       // extra sections on the slabs (see ExtraSection)
    int wallExtras;       // extra sections on the walls
    int K;                // sections designed in all, the extra ones included
    int P;                // sections on the slabs, the extra ones included

    // The extra sections in their order: those of the slabs (after the
    // bottom slab's control sections), then those of the walls (after the
    // walls' control sections). The walls' rows are the model's wall
    // control sections as they stand.
    std::vector<ExtraSection> Extras() const;

    // Index of the first strip of a span.
    int FirstStrip(int span) const;
    // Number of element 0 of a strip; also for strips the mesh does not
    // have, counted on from the member's first element.
    int FirstElement(int member, int strip) const;
    // First node of a strip's first and second node row (R0 and R'0); 0
    // for a strip the mesh does not have.
    int FirstRowNode(int member, int strip) const;
    int SecondRowNode(int member, int strip) const;
    // First node of node row r (0 to S) of a slab.
    int SlabRowNode(int member, int row) const;
    // The nodes where slabs and walls meet: the slab rows on the wall axes,
    // top slab first, each from the left; they keep all six freedoms.
    std::vector<int> JunctionNodes() const;
    // The three freedoms that hold the frame in its plane, one for each of
    // its rigid-body motions there (the soil holds it out of the plane):
    // x at two opposite corners of the bottom slab, y at its middle node.
    // No more: a fourth would take a share of the forces that the members
    // carry among themselves (the shrinkage). A half-turn about the
    // vertical takes the one corner to the other and, where the slab has an
    // even number of strips, the middle node to itself, so that a frame and
    // its mirror image are held alike.
    std::array<int, 3> SupportFreedoms() const;

private:
    const CFemModel& m_model;
};

// Writes a text work file in the project folder anew. False when it cannot
// be written.
bool WriteWorkFile(const char* name, const std::function<void(FILE*)>& body);
// The same, adding the name to unwritten when the file cannot be written.
void WriteWorkFile(const char* name, const std::function<void(FILE*)>& body, std::vector<std::string>& unwritten);

}  // namespace zum::fem::solver_input
