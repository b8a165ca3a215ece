#pragma once
// The plate mesh of one member of the box frame (a slab or a wall), extruded
// over the model width. A member is a list of strips; a strip is one row of
// four-node elements between two rows of nodes. Node numbers are global:
// the rows of the two fronts that go around the closed frame interleave, so
// the caller gives each strip the number of its first node row and how many
// rows further on (possibly backwards) its second row lies.
#include <vector>

#include "platform/painter.h"

// A node with its global number and its place in the member's drawing
// plane (metres).
struct CMeshNode {
    int number = 0;
    double x = 0.0;
    double y = 0.0;

    void DrawNumber(platform::Painter& painter) const;
};

struct CMeshElement {
    int number = 0;
    CMeshNode corners[4];

    // Outline, a circle about the centre and, with labels, the element and
    // corner node numbers, placed through the view transform.
    void Draw(platform::Painter& painter, bool labels) const;
};

struct CMeshStrip {
    int divisions = 0;                     // elements to generate
    std::vector<CMeshElement> elements;
    // Generation geometry. Slab: the first row runs from (x0, y0) with
    // x1 - x0 and acrossStep per node, the second row alongStep further on.
    // Wall: the first row runs from (x0, y0) with alongStep per node, the
    // second from (x1, y0 + acrossStep).
    double alongStep = 0.0;
    double acrossStep = 0.0;
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    int firstNode = 0;
    int firstElement = 0;

    // Fills the elements; the second node row starts rowStep rows of
    // (divisions + 1) numbers after the first.
    void Generate(bool slab, int rowStep);
    void Draw(platform::Painter& painter, bool labels) const;
};

struct CMemberMesh {
    std::vector<CMeshStrip> strips;
    int elementsPerStrip = 0;
    // Per span for slabs; walls use entry 0 only.
    double alongStep[4] = {};
    double acrossStep[4] = {};
    int firstNode = 0;
    int firstRowStep[4] = {};
    int lastRowStep[4] = {};
    int stripCount[4] = {};
    int spanCount = 1;
    int firstElement = 0;
    double startX = 0.0;
    double skewX = 0.0;
    double startY = 0.0;

    // Rebuild the strips. A split wall is numbered from its top and its
    // bottom row inwards, so that its rows meet in the middle.
    void GenerateSlab();
    void GenerateWall(bool split);
    int ElementCount() const;
    void Draw(platform::Painter& painter, bool labels) const;
    // How far the drawn mesh reaches right of and below the model origin,
    // where every mesh starts: the largest x and y of its elements' corners.
    // False, with x and y left alone, for a mesh without elements.
    bool DrawnExtent(double& x, double& y) const;
};
