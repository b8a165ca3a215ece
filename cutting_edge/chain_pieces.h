#pragma once
// The pieces of the cutting-edge sheet's dimension chains and the values
// they print by the chain rule (core/sheet_kit/chain_values.h), for the
// plan and the sections alike.
#include <vector>

#include "core/sheet_kit/chain_values.h"

namespace zum::cutting_edge {

// One piece of a dimension chain: the length drawn (mm), the value
// printed, and whether it is drawn at all (a piece left out still moves
// the start of the next).
struct ChainPiece {
    double drawn;
    double printed;
    bool shown = true;
};

// The pieces with the values the chain rule prints (ChainValues): each run
// of pieces drawn one after another adds up to its whole length rounded.
inline std::vector<ChainPiece> ByChainRule(std::vector<ChainPiece> pieces) {
    auto drawn = [](const ChainPiece& piece) { return piece.shown && !(piece.printed < 0); };
    for (size_t i = 0; i < pieces.size();) {
        if (!drawn(pieces[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        std::vector<double> lengths;
        for (; end < pieces.size() && drawn(pieces[end]); ++end) lengths.push_back(pieces[end].printed);
        const std::vector<double> values = core::ChainValues(lengths);
        for (size_t k = i; k < end; ++k) pieces[k].printed = values[k - i];
        i = end;
    }
    return pieces;
}

// Chains along one face, each described from the same place on the face:
// their values by the chain rule for several chains at once
// (ChainSetValues), so that wherever two of them bound the same stretch of
// the face they print the same sum over it.
inline void ShareChainValues(const std::vector<std::vector<ChainPiece>*>& chains) {
    std::vector<std::vector<double>> lengths;
    for (const std::vector<ChainPiece>* chain : chains) {
        lengths.emplace_back();
        for (const ChainPiece& piece : *chain) lengths.back().push_back(piece.printed);
    }
    const std::vector<std::vector<double>> values = core::ChainSetValues(lengths);
    for (size_t c = 0; c < chains.size(); ++c)
        for (size_t i = 0; i < chains[c]->size(); ++i) (*chains[c])[i].printed = values[c][i];
}

}  // namespace zum::cutting_edge
