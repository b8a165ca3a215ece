#include "core/sheet_kit/chain_values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace zum::core {

namespace {

// Lengths in millionths of a unit.
constexpr std::int64_t kUnit = 1000000;

std::int64_t Micro(double length) { return std::llround(length * static_cast<double>(kUnit)); }

std::int64_t FloorUnits(std::int64_t q) { return q >= 0 ? q / kUnit : -((-q + kUnit - 1) / kUnit); }

// The nearest whole number of units, a half to even.
std::int64_t NearestUnits(std::int64_t q) {
    const std::int64_t down = FloorUnits(q), rest = q - down * kUnit;
    if (2 * rest > kUnit) return down + 1;
    if (2 * rest < kUnit) return down;
    return down % 2 == 0 ? down : down + 1;
}

}  // namespace

std::vector<double> ChainValues(const std::vector<double>& lengths) {
    const size_t n = lengths.size();
    std::vector<double> values(n, 0.0);
    std::vector<std::int64_t> q(n);
    std::int64_t total = 0;
    bool finite = true;
    for (size_t i = 0; i < n; ++i) {
        // A length that is not a number prints as it is: nothing to share out.
        if (!std::isfinite(lengths[i]) || std::fabs(lengths[i]) > 1e12) finite = false;
        if (finite) q[i] = Micro(lengths[i]), total += q[i];
    }
    if (!finite) {
        for (size_t i = 0; i < n; ++i) values[i] = std::isfinite(lengths[i]) ? std::nearbyint(lengths[i]) : lengths[i];
        return values;
    }
    const std::int64_t whole = NearestUnits(total);

    // Each piece on its own.
    std::int64_t sum = 0;
    std::vector<std::int64_t> own(n);
    for (size_t i = 0; i < n; ++i) sum += own[i] = NearestUnits(q[i]);
    if (sum == whole) {
        for (size_t i = 0; i < n; ++i) values[i] = static_cast<double>(own[i]);
        return values;
    }

    // Rounded down, then the missing units by the largest fraction.
    std::vector<std::int64_t> printed(n), fraction(n);
    std::int64_t left = whole;
    for (size_t i = 0; i < n; ++i) {
        printed[i] = FloorUnits(q[i]);
        fraction[i] = q[i] - printed[i] * kUnit;
        left -= printed[i];
    }
    std::vector<bool> raised(n, false);
    auto raise = [&](size_t i) {
        ++printed[i];
        raised[i] = true;
        --left;
    };
    // How far a piece lies from the middle of the chain, in half pieces.
    auto offMiddle = [&](size_t i) { return std::llabs(2 * static_cast<long long>(i) - static_cast<long long>(n - 1)); };
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return fraction[a] > fraction[b]; });
    for (size_t g = 0; g < n && left > 0;) {
        size_t end = g;
        while (end < n && fraction[order[end]] == fraction[order[g]]) ++end;
        const std::vector<size_t> group(order.begin() + static_cast<long>(g), order.begin() + static_cast<long>(end));
        g = end;
        if (static_cast<std::int64_t>(group.size()) <= left) {
            for (size_t i : group) raise(i);
            continue;
        }
        // Pairs of equal pieces at mirrored places, and the pieces without a twin.
        auto inGroup = [&](size_t i) { return std::find(group.begin(), group.end(), i) != group.end(); };
        std::vector<size_t> singles, pairs;   // a pair by its first piece
        for (size_t i : group) {
            const size_t twin = n - 1 - i;
            if (twin != i && q[twin] == q[i] && inGroup(twin)) {
                if (i < twin) pairs.push_back(i);
            } else {
                singles.push_back(i);
            }
        }
        auto longerFirst = [&](size_t a, size_t b) {
            if (q[a] != q[b]) return q[a] > q[b];
            return offMiddle(a) < offMiddle(b);
        };
        std::sort(singles.begin(), singles.end(), longerFirst);
        std::sort(pairs.begin(), pairs.end(), longerFirst);
        std::int64_t fromSingles = std::min<std::int64_t>(static_cast<std::int64_t>(singles.size()), left);
        if ((left - fromSingles) % 2 != 0 && fromSingles > 0) --fromSingles;
        for (std::int64_t k = 0; k < fromSingles; ++k) raise(singles[static_cast<size_t>(k)]);
        size_t next = 0;
        for (; next < pairs.size() && left >= 2; ++next) {
            raise(pairs[next]);
            raise(n - 1 - pairs[next]);
        }
        if (left == 1) {
            const size_t middle = n / 2;
            if (n % 2 == 1 && !raised[middle]) {
                raise(middle);
            } else if (n % 2 == 1 && next < pairs.size()) {
                // The middle piece gives its unit back, and the pair takes two.
                --printed[middle];
                raised[middle] = false;
                ++left;
                raise(pairs[next]);
                raise(n - 1 - pairs[next]);
            } else if (next < pairs.size()) {
                raise(pairs[next]);
            }
        }
        break;
    }
    for (size_t i = 0; i < n; ++i) values[i] = static_cast<double>(printed[i]);
    return values;
}

std::vector<std::vector<double>> ChainSetValues(const std::vector<std::vector<double>>& chains) {
    std::vector<std::vector<double>> values(chains.size());
    // Every chain's boundaries, in millionths from the common origin.
    std::vector<std::vector<std::int64_t>> places(chains.size());
    std::vector<std::int64_t> all;
    for (size_t c = 0; c < chains.size(); ++c) {
        std::int64_t at = 0;
        places[c].push_back(at);
        for (double length : chains[c]) {
            if (!std::isfinite(length) || std::fabs(length) > 1e12) {
                // Nothing to share out: each chain on its own.
                for (size_t k = 0; k < chains.size(); ++k) values[k] = ChainValues(chains[k]);
                return values;
            }
            places[c].push_back(at += Micro(length));
        }
        all.insert(all.end(), places[c].begin(), places[c].end());
    }
    // One boundary for places within the noise of their computation.
    std::sort(all.begin(), all.end());
    std::vector<std::int64_t> bounds;
    for (std::int64_t q : all)
        if (bounds.empty() || q - bounds.back() > 2) bounds.push_back(q);
    std::vector<double> between;
    for (size_t i = 0; i + 1 < bounds.size(); ++i)
        between.push_back(static_cast<double>(bounds[i + 1] - bounds[i]) / static_cast<double>(kUnit));
    const std::vector<double> shared = ChainValues(between);
    // The printed place of every boundary, from the first.
    std::vector<double> printedAt(bounds.size(), 0.0);
    for (size_t i = 0; i < shared.size(); ++i) printedAt[i + 1] = printedAt[i] + shared[i];
    auto printedPlace = [&](std::int64_t q) {
        // The boundary a place was taken into lies at or below it.
        const size_t i = static_cast<size_t>(std::upper_bound(bounds.begin(), bounds.end(), q) - bounds.begin()) - 1;
        return printedAt[i];
    };
    for (size_t c = 0; c < chains.size(); ++c)
        for (size_t i = 0; i < chains[c].size(); ++i)
            values[c].push_back(printedPlace(places[c][i + 1]) - printedPlace(places[c][i]));
    return values;
}

}  // namespace zum::core
