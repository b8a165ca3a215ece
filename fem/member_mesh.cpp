/*
 * Builds the meshes of frame members as strips of numbered four-corner elements and draws them on
 * screen. The member generators walk along the strips, giving each its origin, steps and first
 * node and element numbers before CMeshStrip::Generate fills in the elements. Neighbouring strips
 * join only through equal node numbers, so the running node count must land on the row the
 * previous strip ended with. Drawing and measuring read the stored elements, so generation has to
 * come first; generating again replaces the old strips.
 */
#include "fem/member_mesh.h"

#include <algorithm>
#include <cstdlib>

#include "fem/view_transform.h"
#include "platform/format.h"

// Sets no font of its own: the number appears in the one CMeshElement::Draw has just selected.
void CMeshNode::DrawNumber(platform::Painter& painter) const {
    const platform::Point p = WorldToScreen(x, y);
    painter.TextOut(p.x, p.y, platform::StrFormat("%d", number));
}

void CMeshElement::Draw(platform::Painter& painter, bool labels) const {
    platform::Point p[4];
    for (int i = 0; i < 4; ++i) p[i] = WorldToScreen(corners[i].x, corners[i].y);
    painter.MoveTo(p[0].x, p[0].y);
    for (int i : {1, 2, 3, 0}) painter.LineTo(p[i].x, p[i].y);

    // Corners 0 and 2 are diagonal opposites in both corner orders of Generate, so their mean is
    // the element's centre.
    const platform::Point centre =
        WorldToScreen((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    const int r = std::min(std::abs(p[2].x - p[0].x), std::abs(p[2].y - p[0].y)) / 4;
    painter.Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);

    if (!labels) return;
    painter.SetFont("Courier", 12, 8);
    painter.TextOut(centre.x, centre.y, platform::StrFormat("%d", number));
    for (const CMeshNode& corner : corners) corner.DrawNumber(painter);
}

// The meaning of x1 depends on the kind. In a slab x1 - x0 is the sideways shift from one node of
// a row to the next; in a wall x1 is where the far row starts.
void CMeshStrip::Generate(bool slab, int rowStep) {
    elements.clear();
    const int n = divisions;
    const int rowLength = n + 1;
    auto firstRow = [&](int j) {
        CMeshNode node{firstNode + j, 0.0, 0.0};
        if (slab) {
            node.x = x0 + j * (x1 - x0);
            node.y = y0 + j * acrossStep;
        } else {
            node.x = x0 + j * alongStep;
            node.y = y0;
        }
        return node;
    };
    auto secondRow = [&](int j) {
        // The far row lies rowStep whole rows on in the numbering. With 4 divisions, first node 1
        // and rowStep 2 it starts at 1 + 5 * 2 = 11, and 6 to 10 stay free for a row between. A
        // negative step counts backwards.
        CMeshNode node{firstNode + rowLength * rowStep + j, 0.0, 0.0};
        if (slab) {
            node.x = x0 + alongStep + j * (x1 - x0);
            node.y = y0 + j * acrossStep;
        } else {
            node.x = x1 + j * alongStep;
            node.y = y0 + acrossStep;
        }
        return node;
    };
    elements.reserve(n);
    for (int j = 0; j < n; ++j) {
        CMeshElement e;
        e.number = firstElement + j;
        // With positive steps both orders run along x first, then y, so slab and wall elements
        // turn the same way. Corner 0 is the near-row node j, whose number
        // CFemModel::FormNodalLoadVectors takes for the braking force.
        if (slab) {
            e.corners[0] = firstRow(j);
            e.corners[1] = secondRow(j);
            e.corners[2] = secondRow(j + 1);
            e.corners[3] = firstRow(j + 1);
        } else {
            e.corners[0] = firstRow(j);
            e.corners[1] = firstRow(j + 1);
            e.corners[2] = secondRow(j + 1);
            e.corners[3] = secondRow(j);
        }
        elements.push_back(e);
    }
}

void CMeshStrip::Draw(platform::Painter& painter, bool labels) const {
    for (const CMeshElement& e : elements) e.Draw(painter, labels);
}

void CMemberMesh::GenerateSlab() {
    strips.clear();
    int element = firstElement;
    int node = firstNode;
    double xa = startX;
    double xb = skewX;
    const int n = elementsPerStrip;
    const int rowLength = n + 1;
    // Captures by reference: each call takes the current xa, xb, node and element, so these must
    // be advanced before it.
    auto strip = [&](int span) {
        CMeshStrip s;
        s.x0 = xa;
        s.x1 = xb;
        s.y0 = startY;
        s.alongStep = alongStep[span];
        s.acrossStep = acrossStep[span];
        s.divisions = n;
        s.firstNode = node;
        s.firstElement = element;
        return s;
    };
    for (int i = 0; i < spanCount; ++i) {
        // The first strip of a span starts from the row that the previous
        // span (or the corner) left; its far row lies firstRowStep rows on.
        CMeshStrip first = strip(i);
        first.Generate(true, firstRowStep[i]);
        strips.push_back(std::move(first));
        node += rowLength * firstRowStep[i];
        for (int j = 1; j < stripCount[i]; ++j) {
            xa += alongStep[i];
            xb += alongStep[i];
            element += n;
            CMeshStrip s = strip(i);
            // The last strip leaves node alone; the step after the loop moves it to the span's end
            // row. With rows of 5, first node 1, three strips and steps 2, 2, 1, the strips start
            // at 1, 11 and 21 and the next span at 26.
            if (j == stripCount[i] - 1) {
                s.Generate(true, lastRowStep[i]);
            } else {
                s.Generate(true, 2);
                node += 2 * rowLength;
            }
            strips.push_back(std::move(s));
        }
        element += n;
        xa += alongStep[i];
        xb += alongStep[i];
        node += rowLength * lastRowStep[i];
    }
}

// Without split the rows are numbered two apart all the way. With split the numbering goes out on
// every second row and returns through those skipped, so each row number is used once.
void CMemberMesh::GenerateWall(bool split) {
    strips.clear();
    int element = firstElement;
    int node = firstNode;
    const int n = elementsPerStrip;
    const int rowLength = n + 1;
    const int count = stripCount[0];
    const int half = count / 2;
    // The parity picks the turn: 5 strips step 2, 2, 1, -2, -2 and visit rows 0, 2, 4, 5, 3, 1; 4
    // strips step 2, 2, -1, -2 and visit 0, 2, 4, 3, 1.
    const int middleStep = count % 2 == 1 ? 1 : -1;
    for (int i = 0; i < count; ++i) {
        CMeshStrip s;
        s.x0 = startX;
        s.x1 = skewX;
        s.y0 = startY + i * acrossStep[0];
        s.alongStep = alongStep[0];
        s.acrossStep = acrossStep[0];
        s.divisions = n;
        s.firstNode = node;
        s.firstElement = element;
        int rowStep = 2;
        if (split && i == half)
            rowStep = middleStep;
        else if (split && i > half)
            rowStep = -2;
        s.Generate(false, rowStep);
        strips.push_back(std::move(s));
        node += rowLength * rowStep;
        element += n;
    }
}

int CMemberMesh::ElementCount() const {
    int count = 0;
    for (const CMeshStrip& s : strips) count += static_cast<int>(s.elements.size());
    return count;
}

void CMemberMesh::Draw(platform::Painter& painter, bool labels) const {
    for (const CMeshStrip& s : strips) s.Draw(painter, labels);
}

// The extent is measured from the origin, so negative coordinates never show in it. Without
// elements x and y keep the caller's values.
bool CMemberMesh::DrawnExtent(double& x, double& y) const {
    bool any = false;
    double right = 0.0, bottom = 0.0;
    for (const CMeshStrip& s : strips)
        for (const CMeshElement& e : s.elements)
            for (const CMeshNode& corner : e.corners) {
                right = std::max(right, corner.x);
                bottom = std::max(bottom, corner.y);
                any = true;
            }
    if (!any) return false;
    x = right;
    y = bottom;
    return true;
}
