#pragma once
// A meshed box frame for the load and force stages, with the work files
// that the earlier stages and the input writer would leave for them: the
// model header "DS", the stage-1 tables of coordinates, attributes,
// connectivity and active freedoms, and the load files "DS6", "DS2",
// "DS33", "DS222" and "DS3". The frame is symmetric about its centre: equal
// side spans, one wall thickness, one width.
#include <string>
#include <vector>

#include "fem/fem_model.h"

struct FrameShape {
    int spans;
    double skewAngle;   // degrees, 90 orthogonal
    int width;          // elements across the width
    int wall;           // elements over a wall's height
    int divisions[4];   // elements along each span
};

std::string Describe(const FrameShape& shape);

struct FrameElement {
    int number = 0;
    int nodes[4] = {};   // k1, k2 (along the row), k3 (across), k4 (diagonal)
    int type = 0;        // 1 top slab, 2 bottom slab, 3 wall
    int member = 0;      // 0 top slab, 1 bottom slab, 2 + k wall k
    double thickness = 0.0;
};

class TestFrame {
public:
    // Meshes the frame and writes its node file; the project folder must be
    // the current directory.
    explicit TestFrame(const FrameShape& shape);

    // "DS", "dgaoa01", "dgaoa11", "dgaoa22" (every freedom active).
    void WriteTables() const;
    // "DS6", "DS2", "DS33", "DS222", "DS3".
    void WriteLoadFiles() const;

    const NodeCoord& Node(int number) const { return model.nodes[number - 1]; }
    const FrameElement& Element(int number) const { return elements[number - 1]; }
    NodeCoord Centroid(int element) const;
    double Area(int element) const;
    // The node or element onto which the half-turn about the vertical axis
    // through the frame's centre carries the given one.
    int MirrorNode(int number) const;
    int MirrorElement(int number) const;
    // Elements of a member, or of one of its strips, in number order.
    std::vector<int> MemberElements(int member) const;
    std::vector<int> StripElements(int member, int strip) const;

    CFemModel model;
    std::vector<FrameElement> elements;
    double topThickness = 0.8, bottomThickness = 0.9, wallThickness = 0.7;

private:
    double m_centreX = 0.0, m_centreY = 0.0;
};

// "DS", "dgaoa01", "dgaoa11" and "dgaoa22" (every freedom active) of any
// set of nodes and elements.
void WriteStageOneTables(const std::vector<NodeCoord>& nodes, const std::vector<FrameElement>& elements,
                         double skewDeviation, double elasticModulus, double soilCoefficient, double poissonRatio);

// Displacement records of "dgrw2", one per case, freedoms 1 .. 6N; zero
// records follow up to every case that stage 7 reads for the model (the
// fixed cases, the influence cases and the horizontal case), as the
// solution stages leave one record per case.
void WriteDisplacements(const std::vector<std::vector<double>>& cases, const CFemModel& model);

// The fixed table "DSDK1" of equivalent uniform live loads, as written at
// mesh generation.
std::string EquivalentLoadTableText();
