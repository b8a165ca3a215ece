// The out-of-core skyline solver: factorisation and solution against known
// solutions and a dense solve, with blocks small enough that the columns
// reach back across several blocks; and the work files of stage 4 and of
// the solution of load cases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fem/skyline_solver.h"
#include "tests/fem_solver_core/skyline_system.h"

namespace {

std::vector<double> Solve(const ProfileMatrix& m, int capacity, const std::vector<double>& load, int* blocks = nullptr) {
    MemoryBlocks assembled, factor;
    const SkylineBlockTable table = StoreBlocks(m, capacity, assembled);
    EXPECT_EQ(table.Equations(), m.n());
    if (blocks) *blocks = table.Blocks();
    const std::vector<double> pivots = FactorSkyline(table, assembled, factor);
    std::vector<double> f(m.n() + 1, 0.0);
    std::copy(load.begin(), load.end(), f.begin() + 1);
    SolveSkyline(table, factor, pivots, f);
    return std::vector<double>(f.begin() + 1, f.end());
}

}  // namespace

// K = tridiag(-1, 2, -1), f = K [1 .. n]: the solve must give back 1 .. n.
// Small blocks force the out-of-core path through several blocks.
TEST(SkylineSolver, RecoversKnownSolution) {
    struct Case {
        int n, capacity;
    };
    for (const Case c : {Case{1, 8}, Case{2, 8}, Case{50, 8}, Case{50, 13}, Case{200, 100}, Case{200, 4224}}) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " capacity=" << c.capacity);
        const ProfileMatrix m = Tridiagonal(c.n);
        std::vector<double> x(c.n);
        for (int i = 0; i < c.n; ++i) x[i] = i + 1.0;
        const std::vector<double> u = Solve(m, c.capacity, Multiply(m.k, x));
        for (int i = 0; i < c.n; ++i) EXPECT_NEAR(u[i], i + 1.0, 1e-9 * c.n * c.n);
    }
}

// A random positive definite profile matrix solved out of core agrees with
// a dense solve, whatever the block size.
TEST(SkylineSolver, AgreesWithDenseSolve) {
    struct Case {
        int n, maxHeight, capacity;
        unsigned seed;
    };
    for (const Case c : {Case{60, 15, 20, 1}, Case{60, 15, 37, 2}, Case{120, 40, 90, 3}, Case{120, 40, 4224, 4},
                         Case{300, 60, 400, 5}}) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " capacity=" << c.capacity);
        const ProfileMatrix m = RandomProfile(c.n, c.maxHeight, c.seed);
        std::vector<double> load(c.n);
        for (int i = 0; i < c.n; ++i) load[i] = std::sin(1.0 + i);
        int blocks = 0;
        const std::vector<double> u = Solve(m, c.capacity, load, &blocks);
        const std::vector<double> expected = DenseSolve(m.k, load);
        for (int i = 0; i < c.n; ++i) EXPECT_NEAR(u[i], expected[i], 1e-10) << i;
        if (c.capacity < 4224) {
            EXPECT_GT(blocks, 2);
        }
    }
}

// One block is factorised in place without reading an earlier block; with
// several, earlier blocks are read back from the factor. A zero load gives
// zero displacements; blocks before the first loaded equation are skipped
// in the forward reduction.
TEST(SkylineSolver, BlocksReadOnlyWhenNeeded) {
    const ProfileMatrix m = RandomProfile(40, 6, 7);
    {
        MemoryBlocks assembled, factor;
        const SkylineBlockTable table = StoreBlocks(m, 4224, assembled);
        ASSERT_EQ(table.Blocks(), 1);
        FactorSkyline(table, assembled, factor);
        EXPECT_EQ(factor.reads, 0);
    }
    MemoryBlocks assembled, factor;
    const SkylineBlockTable table = StoreBlocks(m, 24, assembled);
    ASSERT_GT(table.Blocks(), 3);
    const std::vector<double> pivots = FactorSkyline(table, assembled, factor);
    EXPECT_GT(factor.reads, 0);

    std::vector<double> f(41, 0.0);
    factor.reads = 0;
    SolveSkyline(table, factor, pivots, f);
    for (double v : f) EXPECT_EQ(v, 0.0);

    // A load on the last equation alone: only the back substitution reads.
    f[40] = 1.0;
    factor.reads = 0;
    SolveSkyline(table, factor, pivots, f);
    EXPECT_EQ(factor.reads, table.Blocks());
    std::vector<double> unit(40, 0.0);
    unit[39] = 1.0;
    const std::vector<double> dense = DenseSolve(m.k, unit);
    for (int i = 0; i < 40; ++i) EXPECT_NEAR(f[i + 1], dense[i], 1e-12);
}
