/*
 * Lays out the skyline storage of a symmetric matrix in three steps that share no state but their
 * arguments. NeighbourRows lists which nodes couple, NumberFreedoms turns those rows into equation
 * numbers and diagonal addresses, and PartitionBlocks cuts the addressed columns at node
 * boundaries. All three depend on nodes being visited in ascending order.
 */
#include "fem/equation_numbering.h"

#include <algorithm>

std::vector<std::vector<int>> NeighbourRows(int nodes, const std::vector<std::array<int, 4>>& elementNodes) {
    std::vector<std::vector<int>> rows(nodes + 1);
    for (int i = 1; i <= nodes; ++i) rows[i].push_back(i);
    // Going through the elements once gives every row its neighbours in
    // element order.
    for (size_t e = 1; e < elementNodes.size(); ++e) {
        const std::array<int, 4>& k = elementNodes[e];
        for (int i : k) {
            if (i < 1 || i > nodes) continue;
            std::vector<int>& row = rows[i];
            for (int j : k) {
                if (j <= i || j > nodes) continue;
                // A pair sharing several elements is entered once, in the lower node's row; the
                // search skips the first entry, which is the node itself.
                if (std::find(row.begin() + 1, row.end(), j) == row.end()) row.push_back(j);
            }
        }
    }
    return rows;
}

EquationNumbering NumberFreedoms(int nodes, const std::vector<int>& flags,
                                 const std::vector<std::vector<int>>& neighbourRows) {
    EquationNumbering result;
    result.equation.assign(6 * nodes + 1, 0);
    result.lastEquation.assign(nodes + 1, 0);
    int next = 0;
    for (int n = 1; n <= nodes; ++n) {
        for (int f = 6 * n - 5; f <= 6 * n; ++f) {
            // A freedom beyond the end of flags counts as suppressed and keeps equation 0.
            if (f < static_cast<int>(flags.size()) && flags[f] == 1) {
                result.equation[f] = ++next;
                result.lastEquation[n] = next;
            }
        }
    }
    // The last nodes may have no equations, so the count comes from the highest node that has one.
    for (int n = nodes; n >= 1 && result.equationCount == 0; --n) result.equationCount = result.lastEquation[n];

    // base(F): the last equation of the node before the first node whose
    // row holds F.
    std::vector<int> base(nodes + 1, -1);
    // Rows are taken in ascending order and the first hit stays, so base comes from the lowest
    // coupled node. Every row holds its own node, so no base stays -1.
    for (int j = 1; j <= nodes; ++j) {
        for (int f : neighbourRows[j])
            if (base[f] < 0) base[f] = j == 1 ? 0 : result.lastEquation[j - 1];
    }

    result.maxa.assign(result.equationCount + 1, 0);
    for (int n = 1; n <= nodes; ++n) {
        for (int f = 6 * n - 5; f <= 6 * n; ++f) {
            const int e = result.equation[f];
            // The height includes the diagonal. With nodes 1 and 2 coupled and fully active,
            // maxa[6] = 1 + 2 + ... + 6 = 21, and equation 7 with base 0 gives maxa[7] = 21 + 7 =
            // 28.
            if (e > 0) result.maxa[e] = result.maxa[e - 1] + (e - base[n]);
        }
    }
    return result;
}

BlockPartition PartitionBlocks(int nodes, const std::vector<int>& lastEquationOfNode, const std::vector<int>& maxa,
                               int capacity) {
    BlockPartition blocks;
    int baseAddress = 0, baseEquation = 0;
    bool open = false;   // whether the current block has a node yet
    for (int j = 1; j <= nodes; ++j) {
        const int q = lastEquationOfNode[j];
        if (q == 0) continue;
        if (!open) {
            blocks.lastNode.push_back(0);
            blocks.lastAddress.push_back(0);
            blocks.lastEquation.push_back(0);
            open = true;
        }
        // Both terms count from the end of the previous block. With those two nodes and capacity
        // 70, node 1 needs 21 + 6 = 27; node 2 would make it 78 + 12 = 90, so it opens block 2
        // with 57 + 6 = 63.
        if ((maxa[q] - baseAddress) + (q - baseEquation) > capacity) {
            const int b = blocks.Blocks();
            // Only the first block can still be empty here; a later one gets its node in the pass
            // that opens it.
            if (blocks.lastNode[b] == 0) {
                // Even an empty block cannot take this node.
                blocks.overflowNode = j;
                return blocks;
            }
            baseAddress = blocks.lastAddress[b];
            baseEquation = blocks.lastEquation[b];
            blocks.lastNode.push_back(0);
            blocks.lastAddress.push_back(0);
            blocks.lastEquation.push_back(0);
            if ((maxa[q] - baseAddress) + (q - baseEquation) > capacity) {
                blocks.overflowNode = j;
                return blocks;
            }
        }
        const int b = blocks.Blocks();
        blocks.lastNode[b] = j;
        blocks.lastAddress[b] = maxa[q];
        blocks.lastEquation[b] = q;
    }
    return blocks;
}
