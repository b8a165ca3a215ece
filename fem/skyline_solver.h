#pragma once
// Out-of-core solution of K u = f for a symmetric skyline matrix kept in
// blocks (fem/skyline_block.h): K = L^T D L by the active-column (Crout)
// method, one block of columns at a time. The factorisation works on two
// blocks at once: the block being factorised and one earlier, already
// factorised block, which the store gives back (the analysis's store keeps
// the factor it writes in memory too). The pivots D stay in memory (one
// value per equation). The solution reads the blocks from a store, or takes
// them from memory when a stage solves several load cases with one factor.
#include <functional>
#include <vector>

#include "fem/skyline_block.h"

// Where the blocks live: a record file on disk, or memory in tests.
class SkylineBlockStore {
public:
    virtual ~SkylineBlockStore() = default;
    // Fills the words of block b (from 1); false when it cannot be read.
    virtual bool ReadBlock(int b, SkylineBlock& block) = 0;
    virtual bool WriteBlock(int b, const SkylineBlock& block) = 0;
};

// The partition of the equations into blocks: lastEquation[b] for blocks
// b = 1 .. Blocks(), entry 0 is 0.
struct SkylineBlockTable {
    int capacity = kBlockCapacity;
    std::vector<int> lastEquation{0};

    int Blocks() const { return static_cast<int>(lastEquation.size()) - 1; }
    int First(int b) const { return lastEquation[b - 1] + 1; }
    int Last(int b) const { return lastEquation[b]; }
    int Equations() const { return lastEquation.back(); }
    // From the equation count of each block (entries 1 .. blocks).
    static SkylineBlockTable FromCounts(const std::vector<int>& equationsPerBlock, int blocks, int capacity);
};

// Factorises the blocks of `assembled` into `factor` (which must give back
// the blocks written to it) and returns the pivots d[1 .. equations]
// (entry 0 is 0). `afterBlock` sees each factorised block before the next.
// No pivot is tested here: the caller decides what a zero or negative one means.
std::vector<double> FactorSkyline(const SkylineBlockTable& table, SkylineBlockStore& assembled,
                                  SkylineBlockStore& factor,
                                  const std::function<void(int, const SkylineBlock&)>& afterBlock = {});

// Solves K u = f with the factor and its pivots; f[1 .. equations] is the
// load on entry and the solution on return (entry 0 is not used). Blocks
// wholly before the first loaded equation are not read.
void SolveSkyline(const SkylineBlockTable& table, SkylineBlockStore& factor, const std::vector<double>& pivots,
                  std::vector<double>& f);
// The same with the factor's blocks in memory: blocks[b] for b = 1 ..
// Blocks(), each attached to its equations (entry 0 is not used).
void SolveSkyline(const SkylineBlockTable& table, const std::vector<SkylineBlock>& blocks,
                  const std::vector<double>& pivots, std::vector<double>& f);
