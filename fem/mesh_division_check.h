#pragma once
// What the analysis can take of a set of mesh divisions, checked before they
// are stored, so that the engineer hears of a mesh the analysis would refuse
// or get wrong while the divisions can still be mended: an odd number of
// elements across the width (the unit loads stand on the middle line of
// nodes, which then lies off the centre line), more nodes or elements than
// the work files hold, more output positions than the envelopes hold, and a
// node whose stiffness columns alone overflow a block of the solver.
//
// The frame has g_spanCount spans; the mesh is the one mesh generation
// would build from these divisions (MeshDivisions, as the ".dfs" file
// holds them).

#include <string>

#include "core/project_file_checks.h"

struct MeshDivisionCheck {
    enum class Problem { None, OddWidth, TooManyNodes, TooManyOutputPositions, NodeTooTall };
    Problem problem = Problem::None;
    int nodes = 0;
    int elements = 0;
    int outputPositions = 0;   // control-section elements: sections x width divisions
    int tallNode = 0;          // the first node no block can take
};

MeshDivisionCheck CheckMeshDivisions(const MeshDivisions& divisions);

// Why a set of divisions read from the file is not one the dialog would
// store for a frame of g_spanCount spans, naming the count by its label:
// a middle span of 0 for three and four spans, or a problem above; empty
// when it is one.
std::string MeshDivisionFault(const MeshDivisions& divisions);
