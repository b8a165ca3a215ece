#pragma once
// Equation numbers, skyline and block partition of the frame's stiffness
// matrix, from the element connectivity and the active freedoms. Six
// freedoms per node, freedom 6n - 5 .. 6n for node n; every table is
// 1-based (entry 0 unused).
#include <array>
#include <vector>

// For each node i (1 .. nodes): i itself, then every higher-numbered node that
// shares an element with it, in the order met going through the elements
// (1 .. E) and their corners k1 .. k4. elementNodes[e] holds element e's
// corners; corners outside 1 .. nodes are left out.
std::vector<std::vector<int>> NeighbourRows(int nodes, const std::vector<std::array<int, 4>>& elementNodes);

struct EquationNumbering {
    int equationCount = 0;
    std::vector<int> equation;       // per freedom, 0 when suppressed
    std::vector<int> lastEquation;   // per node, 0 when all six are suppressed
    std::vector<int> maxa;           // per equation: address of its diagonal; maxa[0] = 0
};

// Numbers the active freedoms (flag 1) in order and gives each column the
// height that reaches the first equation it couples with: every equation of
// node F couples with the equations after the last one of the node before
// the lowest-numbered node that shares an element with F.
EquationNumbering NumberFreedoms(int nodes, const std::vector<int>& flags,
                                 const std::vector<std::vector<int>>& neighbourRows);

struct BlockPartition {
    std::vector<int> lastNode{0};
    std::vector<int> lastAddress{0};
    std::vector<int> lastEquation{0};
    // A node whose columns alone exceed the capacity, which no block can take.
    int overflowNode = 0;

    int Blocks() const { return static_cast<int>(lastNode.size()) - 1; }
    int Equations(int b) const { return lastEquation[b] - lastEquation[b - 1]; }
};

// Cuts the columns into blocks of whole nodes so that the terms of a block
// plus its table of diagonal addresses (one per equation) fit the capacity.
BlockPartition PartitionBlocks(int nodes, const std::vector<int>& lastEquationOfNode, const std::vector<int>& maxa,
                               int capacity);
