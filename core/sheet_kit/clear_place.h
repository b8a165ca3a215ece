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

// The nearest clear place among places the caller lists, each with how far
// it lies from the label's own: the nearest first and, at the same distance,
// in the order listed, the first that clear(place) takes; none where none
// does. A place goes before one listed earlier only where it is nearer by
// more than tie, so that distances that differ by rounding alone keep the
// order listed. The places are whatever the caller tries (counts of steps,
// a value on another row or side of its line); it turns the one found into
// its place with its own arithmetic.
template <typename Place, typename Clear>
std::optional<Place> NearestClearPlace(std::vector<std::pair<double, Place>> places, double tie, Clear&& clear) {
    std::stable_sort(places.begin(), places.end(),
                     [tie](const std::pair<double, Place>& a, const std::pair<double, Place>& b) {
                         return a.first < b.first - tie;
                     });
    for (const auto& [distance, place] : places)
        if (clear(place)) return place;
    return std::nullopt;
}

// The nearest clear place in two directions: among the places given as
// signed counts of steps (along, across), the nearest first (by the sum of
// the counts' squares) and, at the same distance, in the order given, the
// first that clear(along, across) takes; none where none does. The caller
// lists the places it may go to, in its order of preference, and turns the
// counts into a place with its own arithmetic.
template <typename Clear>
std::optional<std::pair<int, int>> NearestClearPlace(const std::vector<std::pair<int, int>>& places, Clear&& clear) {
    std::vector<std::pair<double, std::pair<int, int>>> listed;
    listed.reserve(places.size());
    for (const auto& [along, across] : places)
        listed.push_back({static_cast<double>(along * along + across * across), {along, across}});
    return NearestClearPlace(std::move(listed), 0.0,
                             [&](const std::pair<int, int>& place) { return clear(place.first, place.second); });
}

}  // namespace zum::core
