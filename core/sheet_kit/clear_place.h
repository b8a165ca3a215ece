#pragma once
// Where a label goes when the place it was given is taken: the nearest
// place clear of what it must keep off, among places whole steps away from
// its own, tried nearest first and, at each distance, in the sheet's order
// of preference.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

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

// The nearest clear place in two directions: among the places given as
// signed counts of steps (along, across), the nearest first (by the sum of
// the counts' squares) and, at the same distance, in the order given, the
// first that clear(along, across) takes; none where none does. The caller
// lists the places it may go to, in its order of preference, and turns the
// counts into a place with its own arithmetic.
template <typename Clear>
std::optional<std::pair<int, int>> NearestClearPlace(std::vector<std::pair<int, int>> places, Clear&& clear) {
    std::stable_sort(places.begin(), places.end(), [](const std::pair<int, int>& a, const std::pair<int, int>& b) {
        return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
    });
    for (const auto& [along, across] : places)
        if (clear(along, across)) return std::pair{along, across};
    return std::nullopt;
}

}  // namespace zum::core
