#pragma once
// Dimension runs as a reader of a sheet adds them up. Each dimension is a
// piece of a line on paper with the whole number it prints. Pieces laid end
// to end on one line make a run; where two runs on parallel lines near each
// other (a chain and its overall dimension, or two chains along one face)
// both have a boundary at the same two places, the values printed between
// those places must add up alike: 346 + 462 + 116 + 231 beside 1155, not
// beside 1154.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

struct DimensionPiece {
    double ax = 0, ay = 0, bx = 0, by = 0;   // the ends of its dimension line on paper
    long printed = 0;
};

struct RunCheck {
    std::vector<std::string> faults;   // "a + b = s against c = s' at (x, y)"
    int compared = 0;                  // pairs of spans between shared boundaries
};

// near: the largest distance between two parallel lines compared (paper
// units); same: two places closer than this along a line are one boundary,
// two lines closer than this across are one line.
inline RunCheck RunsThatDisagree(const std::vector<DimensionPiece>& pieces, double near, double same = 1e-3) {
    struct Piece {
        double angle, offset, from, to;
        long printed;
    };
    std::vector<Piece> all;
    for (const DimensionPiece& p : pieces) {
        double dx = p.bx - p.ax, dy = p.by - p.ay;
        const double length = std::hypot(dx, dy);
        if (!(length > same)) continue;
        dx /= length, dy /= length;
        double x = p.ax, y = p.ay;
        // Every line read left to right, or upwards.
        if (dx < -1e-9 || (std::fabs(dx) <= 1e-9 && dy < 0)) {
            x = p.bx, y = p.by;
            dx = -dx, dy = -dy;
        }
        const double from = x * dx + y * dy;
        all.push_back({std::atan2(dy, dx), x * dy - y * dx, from, from + length, p.printed});
    }
    std::sort(all.begin(), all.end(), [&](const Piece& a, const Piece& b) {
        if (std::fabs(a.angle - b.angle) > 1e-6) return a.angle < b.angle;
        if (std::fabs(a.offset - b.offset) > same) return a.offset < b.offset;
        return a.from < b.from;
    });
    struct Run {
        double angle, offset;
        std::vector<double> bounds;   // along the line
        std::vector<long> sums;       // printed, from the first bound to each
        double x, y;                  // where it starts on paper
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < all.size();) {
        Run run{all[i].angle, all[i].offset, {all[i].from}, {0}, 0, 0};
        const double c = std::cos(run.angle), s = std::sin(run.angle);
        run.x = all[i].from * c + all[i].offset * s;
        run.y = all[i].from * s - all[i].offset * c;
        size_t j = i;
        for (; j < all.size() && std::fabs(all[j].angle - run.angle) <= 1e-6 &&
               std::fabs(all[j].offset - run.offset) <= same && std::fabs(all[j].from - run.bounds.back()) <= same;
             ++j) {
            run.bounds.push_back(all[j].to);
            run.sums.push_back(run.sums.back() + all[j].printed);
        }
        if (j == i) ++j;
        runs.push_back(run);
        i = j;
    }
    RunCheck check;
    auto terms = [](const std::vector<long>& sums, size_t from, size_t to) {
        std::string t;
        for (size_t k = from; k < to; ++k) t += (k > from ? " + " : "") + std::to_string(sums[k + 1] - sums[k]);
        return t;
    };
    for (size_t a = 0; a < runs.size(); ++a)
        for (size_t b = a + 1; b < runs.size(); ++b) {
            const Run& p = runs[a];
            const Run& q = runs[b];
            const double apart = std::fabs(p.offset - q.offset);
            if (std::fabs(p.angle - q.angle) > 1e-6 || apart <= same || apart > near) continue;
            if (p.bounds.size() < 3 && q.bounds.size() < 3) continue;   // two single pieces
            // The boundaries both runs have, in order along the line.
            std::vector<std::pair<size_t, size_t>> shared;
            for (size_t i = 0, j = 0; i < p.bounds.size() && j < q.bounds.size();) {
                if (std::fabs(p.bounds[i] - q.bounds[j]) <= same) shared.push_back({i++, j++});
                else if (p.bounds[i] < q.bounds[j]) ++i;
                else ++j;
            }
            for (size_t k = 0; k + 1 < shared.size(); ++k) {
                const auto [i0, j0] = shared[k];
                const auto [i1, j1] = shared[k + 1];
                ++check.compared;
                const long sp = p.sums[i1] - p.sums[i0], sq = q.sums[j1] - q.sums[j0];
                if (sp != sq)
                    check.faults.push_back(terms(p.sums, i0, i1) + " = " + std::to_string(sp) + " against " +
                                           terms(q.sums, j0, j1) + " = " + std::to_string(sq) + " at (" +
                                           std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")");
            }
        }
    return check;
}
