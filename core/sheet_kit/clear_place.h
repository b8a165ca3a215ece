#pragma once
// Where a label goes when the place it was given is taken: the nearest
// place clear of what it must keep off, among places whole steps away from
// its own, tried nearest first and, at each distance, in the sheet's order
// of preference.
#include <initializer_list>
#include <optional>

namespace zum::core {

// The signed number of steps to the nearest clear place: the distances
// from first to reach steps in turn, at each the directions of order (+1
// and -1: ahead and back, in the order the sheet prefers), the first count
// of steps that clear takes; none where none within reach is. The caller
// turns a count into its place with its own arithmetic (a count times its
// step, or over its scale), so that a place lies exactly where the sheet
// has always put it.
template <typename Clear>
std::optional<int> NearestClearStep(int first, int reach, std::initializer_list<int> order, Clear&& clear) {
    for (int k = first; k <= reach; ++k)
        for (const int direction : order)
            if (clear(direction * k)) return direction * k;
    return std::nullopt;
}

// The nearest clear place as an offset: the count of steps times step.
template <typename Clear>
std::optional<double> NearestClearOffset(double step, int first, int reach, std::initializer_list<int> order,
                                         Clear&& clear) {
    const std::optional<int> steps =
        NearestClearStep(first, reach, order, [&](int n) { return clear(n * step); });
    if (!steps) return std::nullopt;
    return *steps * step;
}

}  // namespace zum::core
