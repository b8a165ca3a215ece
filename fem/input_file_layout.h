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
    int rightSpanSections;   // two unequal spans: the right span's own mid-span strips (top, bottom), else 0
    int K;                // control sections in all, the right span's strips included
    int P;                // control sections on the slabs, the right span's strips included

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
    // The four freedoms that hold the frame in its plane: x at two opposite
    // corners of the bottom slab, x and y near its centre.
    std::array<int, 4> SupportFreedoms() const;

private:
    const CFemModel& m_model;
};

// Writes a text work file in the project folder anew. False when it cannot
// be written.
bool WriteWorkFile(const char* name, const std::function<void(FILE*)>& body);
// The same, adding the name to unwritten when the file cannot be written.
void WriteWorkFile(const char* name, const std::function<void(FILE*)>& body, std::vector<std::string>& unwritten);

}  // namespace zum::fem::solver_input
