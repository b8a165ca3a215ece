// Hatching of a closed polygon by parallel LINEs on layer "shade". The crossings are found
// in the exchanged plane (every point as (y, x)), where the hatch lines through the anchors
// (ax, ay) are never vertical; the anchors step along x from the centroid, one pass to
// the right and one to the left, each ending at the first line that misses the polygon.
#include "dxf_api.h"
#include "geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace zum::dxf;

namespace {

// The largest coordinate whose thousandths fit a signed 32-bit integer.
constexpr double kLargestRoundable = 2147483.647;

double round3(double v)
{
    return static_cast<std::int32_t>(RoundToNearestInt(v * 1000.0)) * 0.001;
}

struct Crossing { double x, y; };

// The crossings of one hatch line with the edges, in edge order; a vertex on the line
// is counted once.
std::vector<Crossing> crossings(const double* xs, const double* ys, int count, double ax, double ay, double d)
{
    std::vector<Crossing> found;
    for (int i = 0; i < count; ++i) {
        const int j = i + 1 < count ? i + 1 : 0;
        const double e = ANGLE(ys[i] - ys[j], xs[i] - xs[j]);
        double cy = 0.0, cx = 0.0;
        if (CrossA(ys[i], xs[i], e, ay, ax, d, &cy, &cx) == 0) continue;
        // A crossing that far out lies off every edge (and could not be rounded).
        if (!(std::fabs(cx) <= kLargestRoundable && std::fabs(cy) <= kLargestRoundable)) continue;
        const double X = round3(cx), Y = round3(cy);
        if ((X - xs[i]) * (X - xs[j]) > 0.0 || (Y - ys[i]) * (Y - ys[j]) > 0.0) continue;
        const bool atVertex = (X == xs[i] && Y == ys[i]) || (X == xs[j] && Y == ys[j]);
        const bool known = std::any_of(found.begin(), found.end(),
                                       [&](const Crossing& c) { return c.x == X && c.y == Y; });
        if (atVertex && known) continue;
        found.push_back({X, Y});
    }
    return found;
}

// Hatch lines through (ax + k step, ay) for k = 0, 1, ... until one crosses the outline
// fewer than twice. A step too small to move the anchor ends the pass as well.
void hatchPass(const double* xs, const double* ys, int count, double ax, double ay, double step, double d)
{
    for (;;) {
        std::vector<Crossing> line = crossings(xs, ys, count, ax, ay, d);
        if (line.size() < 2) return;
        std::stable_sort(line.begin(), line.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        for (size_t k = 0; k + 1 < line.size(); k += 2)
            LINE(line[k].x, line[k].y, line[k + 1].x, line[k + 1].y, "shade", 0);
        if (ax + step == ax) return;
        ax += step;
    }
}

}  // namespace

extern "C" {

void shade(double* xs, double* ys, double spacing, int count, double angleDeg, double outlineWidth)
{
    if (outlineWidth != 0.0) PLINE(xs, ys, count, 1, outlineWidth, "shade", 1);
    if (count <= 0) return;

    // Coordinates that cannot be rounded to thousandths are left as they are, unhatched.
    for (int i = 0; i < count; ++i) {
        if (!(std::fabs(xs[i]) <= kLargestRoundable && std::fabs(ys[i]) <= kLargestRoundable)) return;
    }
    double sx = 0.0, sy = 0.0;
    for (int i = 0; i < count; ++i) {
        xs[i] = round3(xs[i]);
        ys[i] = round3(ys[i]);
        sx += xs[i] / count;
        sy += ys[i] / count;
    }

    // Lines along x (0 or 180 degrees) would all pass through the one anchor line, and a
    // spacing of 0 repeats one line: neither could ever end, so such hatches are skipped.
    const double s = std::fabs(spacing);
    if (!std::isfinite(angleDeg) || !std::isfinite(s) || s == 0.0) return;
    double a = angleDeg;
    if (a >= 360.0) a = std::fmod(a, 360.0);  // the same as taking 360 off until below 360
    if (a > 180.0) a -= 180.0;
    if (std::fmod(a, 180.0) == 0.0) return;
    const double d = (a < 90.0 ? 90.0 - a : 360.0 - (a - 90.0)) * kRadiansPerDegreePi5;

    const double ay = round3(sy);
    hatchPass(xs, ys, count, round3(sx), ay, s, d);
    hatchPass(xs, ys, count, sx - s, ay, -s, d);
}

}  // extern "C"
