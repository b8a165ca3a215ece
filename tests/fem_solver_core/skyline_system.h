#pragma once
// Symmetric profile matrices for the solver tests, with their blocks laid
// out as the solver's records are: block b holds whole columns from the top
// of each column down to its diagonal in words 1 .., and the diagonal
// addresses counted within the block in its last words up to the capacity.
// Blocks are cut here by equations, as many as fit.
#include <map>
#include <random>
#include <vector>

#include "fem/skyline_solver.h"
#include "tests/fem_solver_core/dense_matrix.h"

struct ProfileMatrix {
    Dense k;
    std::vector<int> top;   // 1-based: first row of column e
    explicit ProfileMatrix(int n) : k(n), top(n + 1, 1) {}
    int n() const { return k.n; }
};

// K = tridiag(-1, 2, -1), times scale.
inline ProfileMatrix Tridiagonal(int n, double scale = 1.0) {
    ProfileMatrix m(n);
    for (int e = 1; e <= n; ++e) {
        m.top[e] = e == 1 ? 1 : e - 1;
        m.k(e - 1, e - 1) = 2 * scale;
        if (e > 1) m.k(e - 2, e - 1) = m.k(e - 1, e - 2) = -scale;
    }
    return m;
}

// Random column heights up to maxHeight and random terms within the
// profile, made positive definite by a dominant diagonal; times scale.
inline ProfileMatrix RandomProfile(int n, int maxHeight, unsigned seed, double scale = 1.0) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> height(1, maxHeight);
    std::uniform_real_distribution<double> term(-1.0, 1.0);
    ProfileMatrix m(n);
    for (int e = 1; e <= n; ++e) {
        m.top[e] = std::max(1, e - height(random) + 1);
        for (int r = m.top[e]; r < e; ++r) m.k(r - 1, e - 1) = m.k(e - 1, r - 1) = term(random);
    }
    for (int i = 0; i < n; ++i) {
        double sum = 1.0;
        for (int j = 0; j < n; ++j)
            if (j != i) sum += std::fabs(m.k(i, j));
        m.k(i, i) = sum;
    }
    for (double& v : m.k.a) v *= scale;
    return m;
}

// Blocks kept in memory; counts the reads.
class MemoryBlocks : public SkylineBlockStore {
public:
    bool ReadBlock(int b, SkylineBlock& block) override {
        ++reads;
        const auto it = records.find(b);
        if (it == records.end()) return false;
        std::copy(it->second.begin(), it->second.end(), block.Words());
        return true;
    }
    bool WriteBlock(int b, const SkylineBlock& block) override {
        records[b].assign(block.Words(), block.Words() + kBlockWords);
        return true;
    }
    std::map<int, std::vector<double>> records;
    int reads = 0;
};

// Cuts the columns into blocks of as many whole columns as fit the capacity
// together with their address table, and stores the terms.
inline SkylineBlockTable StoreBlocks(const ProfileMatrix& m, int capacity, MemoryBlocks& store) {
    SkylineBlockTable table;
    table.capacity = capacity;
    int e = 1;
    while (e <= m.n()) {
        const int first = e;
        int terms = 0;
        while (e <= m.n() && terms + (e - m.top[e] + 1) + (e - first + 1) <= capacity) {
            terms += e - m.top[e] + 1;
            ++e;
        }
        if (e == first) break;   // a column taller than the capacity: the caller's mistake
        std::vector<double> words(kBlockWords, 0.0);
        int address = 0;
        for (int c = first; c < e; ++c) {
            for (int r = m.top[c]; r <= c; ++r) words[++address] = m.k(r - 1, c - 1);
            words[capacity - (e - 1 - c)] = address;
        }
        store.records[static_cast<int>(table.lastEquation.size())] = words;
        table.lastEquation.push_back(e - 1);
    }
    return table;
}
