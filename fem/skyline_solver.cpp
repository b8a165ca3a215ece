#include "fem/skyline_solver.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

SkylineBlockTable SkylineBlockTable::FromCounts(const std::vector<int>& equationsPerBlock, int blocks, int capacity) {
    SkylineBlockTable table;
    table.capacity = capacity;
    for (int b = 1; b <= blocks; ++b) table.lastEquation.push_back(table.lastEquation.back() + equationsPerBlock[b]);
    return table;
}

namespace {

// Column e of block w from its top row down: the column's terms addressed
// once, not term by term (row r at [r - Top(e)]).
const double* Column(const SkylineBlock& w, int e) { return w.Words() + (w.Diagonal(e) - w.Height(e) + 1); }
double* Column(SkylineBlock& w, int e) { return w.Words() + (w.Diagonal(e) - w.Height(e) + 1); }

// The sum of a[k] b[k] over k = 0 .. count - 1, added in that order (four
// terms a round, one after the other, so the same bits as one at a time).
double Dot(const double* a, const double* b, int count) {
    double sum = 0.0;
    int k = 0;
    for (; k + 3 < count; k += 4) {
        sum += a[k] * b[k];
        sum += a[k + 1] * b[k + 1];
        sum += a[k + 2] * b[k + 2];
        sum += a[k + 3] * b[k + 3];
    }
    for (; k < count; ++k) sum += a[k] * b[k];
    return sum;
}

}  // namespace

// Crout's column reduction (as in Bathe's COLSOL), arranged for blocks: for
// column e with top t(e),
//   g(i, e) = k(i, e) - sum over k = max(t(i), t(e)) .. i-1 of l(k, i) g(k, e),
//   l(i, e) = g(i, e) / d(i),   d(e) = k(e, e) - sum of g(i, e) l(i, e).
// Rows of earlier blocks are reduced first, one earlier block at a time for
// all columns of the working block; the division waits until every row of
// the column has its g, so the g of rows in earlier blocks stay in the
// working block meanwhile. Then the columns are finished in order, since
// the rows of the working block need the finished l of its earlier columns.
std::vector<double> FactorSkyline(const SkylineBlockTable& table, SkylineBlockStore& assembled,
                                  SkylineBlockStore& factor,
                                  const std::function<void(int, const SkylineBlock&)>& afterBlock) {
    std::vector<double> pivots(table.Equations() + 1, 0.0);
    SkylineBlock w(table.capacity);
    SkylineBlock earlier(table.capacity);
    for (int b = 1; b <= table.Blocks(); ++b) {
        const int first = table.First(b), last = table.Last(b);
        w.Attach(first, last);
        assembled.ReadBlock(b, w);
        if (last < first) {
            factor.WriteBlock(b, w);
            if (afterBlock) afterBlock(b, w);
            continue;
        }

        int lowestTop = first;
        for (int e = first; e <= last; ++e) lowestTop = std::min(lowestTop, w.Top(e));
        for (int p = 1; p < b; ++p) {
            // A block that ends at or above every column's top holds no row to reduce.
            if (table.Last(p) <= lowestTop) continue;
            earlier.Attach(table.First(p), table.Last(p));
            factor.ReadBlock(p, earlier);
            for (int e = first; e <= last; ++e) {
                const int te = w.Top(e);
                double* const g = Column(w, e);
                for (int i = std::max(earlier.First(), te + 1); i <= earlier.Last(); ++i) {
                    const int ti = earlier.Top(i);
                    const int k0 = std::max(ti, te);
                    g[i - te] -= Dot(Column(earlier, i) + (k0 - ti), g + (k0 - te), i - k0);
                }
            }
        }

        for (int e = first; e <= last; ++e) {
            const int te = w.Top(e);
            double* const g = Column(w, e);
            for (int i = std::max(first, te + 1); i < e; ++i) {
                const int ti = w.Top(i);
                const int k0 = std::max(ti, te);
                g[i - te] -= Dot(Column(w, i) + (k0 - ti), g + (k0 - te), i - k0);
            }
            double d = g[e - te];
            const double* const pivot = pivots.data() + te;
            for (int i = 0; i < e - te; ++i) {
                const double gi = g[i];
                const double l = gi / pivot[i];
                g[i] = l;
                d -= gi * l;
            }
            g[e - te] = d;
            pivots[e] = d;
        }
        factor.WriteBlock(b, w);
        if (afterBlock) afterBlock(b, w);
    }
    return pivots;
}

namespace {

// The forward and back substitution; block(b) gives block b of the factor,
// attached to its equations and filled, valid until the next call.
template <class BlockOf>
void Substitute(const SkylineBlockTable& table, const std::vector<double>& pivots, std::vector<double>& f,
                BlockOf block) {
    const int n = table.Equations();
    if (n <= 0) return;
    int a = n;
    for (int i = 1; i <= n; ++i) {
        if (f[i] != 0.0) {
            a = i;
            break;
        }
    }

    // L^T y = f: rows before the first load stay zero.
    double* const x = f.data();
    for (int b = 1; b <= table.Blocks(); ++b) {
        if (table.Last(b) <= a) continue;
        const SkylineBlock& w = block(b);
        for (int i = std::max(w.First(), a + 1); i <= w.Last(); ++i) {
            const int ti = w.Top(i);
            const int k0 = std::max(ti, a);
            x[i] -= Dot(Column(w, i) + (k0 - ti), x + k0, i - k0);
        }
    }

    for (int i = 1; i <= n; ++i) x[i] /= pivots[i];

    // L u = D^-1 y, column by column from the last. Each row's update is
    // its own product and difference, so two rows at a time give the same
    // bits.
    for (int b = table.Blocks(); b >= 1; --b) {
        const SkylineBlock& w = block(b);
        for (int e = w.Last(); e >= w.First(); --e) {
            const double fe = x[e];
            const int te = w.Top(e);
            const double* const column = Column(w, e);
            double* const y = x + te;
            const int count = e - te;
            int i = 0;
#if defined(__SSE2__)
            const __m128d factor = _mm_set1_pd(fe);
            for (; i + 1 < count; i += 2)
                _mm_storeu_pd(y + i, _mm_sub_pd(_mm_loadu_pd(y + i), _mm_mul_pd(_mm_loadu_pd(column + i), factor)));
#endif
            for (; i < count; ++i) y[i] -= column[i] * fe;
        }
    }
}

}  // namespace

void SolveSkyline(const SkylineBlockTable& table, SkylineBlockStore& factor, const std::vector<double>& pivots,
                  std::vector<double>& f) {
    SkylineBlock block(table.capacity);
    Substitute(table, pivots, f, [&](int b) -> const SkylineBlock& {
        block.Attach(table.First(b), table.Last(b));
        factor.ReadBlock(b, block);
        return block;
    });
}

void SolveSkyline(const SkylineBlockTable& table, const std::vector<SkylineBlock>& blocks,
                  const std::vector<double>& pivots, std::vector<double>& f) {
    Substitute(table, pivots, f, [&](int b) -> const SkylineBlock& { return blocks[b]; });
}
