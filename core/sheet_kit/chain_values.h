#pragma once
// The whole numbers a chain of dimensions prints. Each piece of a chain
// printed rounded on its own can miss the chain's overall length by a unit
// (at 60 degrees 346 + 462 + 115 + 231 = 1154 under 1155); the values
// printed here always add up to the overall length rounded.
#include <vector>

namespace zum::core {

// The values to print for the pieces of one chain, in the chain's order
// (each a whole number, 0 for a piece too short to print).
//
// The rule:
//  1. Lengths are compared to a millionth of a unit, so that two lengths
//     that differ only by the noise of their computation round alike.
//  2. Each piece is rounded on its own, a half to even (as "%.0f" prints
//     a single dimension); where these add up to the whole length rounded
//     the same way, they are printed. A square crossing prints that way.
//  3. Otherwise the pieces are rounded down, and the units still missing
//     from the whole length go to the pieces with the largest fractions.
//     Pieces whose fractions are equal are served together. Where the
//     units left do not serve a group of equal fractions whole, equal
//     pieces at mirrored places of the chain (piece i and piece n - 1 - i)
//     take them two at a time, a pair or neither, so that a symmetric
//     chain reads the same from both ends. The pieces of the group without
//     such a twin take them first, the longest first, as many as leave an
//     even number of units for the pairs; then the pairs, the longest
//     first, nearest the middle of the chain first. A single unit left
//     over with only pairs to take it goes to the middle piece of the
//     chain when it has one. Where the middle piece has been rounded up
//     already, it is rounded down instead and the next pair takes two
//     units. A chain of an even count has no middle: one piece of the next
//     pair takes the unit (no rule can keep both the sum and the symmetry
//     there).
// Apart from that last case the result does not depend on the direction
// the chain is read in: read backwards, it gives the same values backwards.
// Every piece prints within a unit of its length, but for the middle piece
// taking a unit left over (within two).
std::vector<double> ChainValues(const std::vector<double>& lengths);

// The values of several chains along one line at once, each given as its
// pieces laid end to end from one common origin (the chains beside each
// other along a face, a chain and the overall length beside it). Every
// place where a piece of any chain begins or ends is a boundary; the rule
// above rounds the pieces between all boundaries of all chains, read along
// the line, and each piece prints the sum of those between its two ends.
// Wherever two chains have the same two boundaries they print the same sum
// between them, and a chain alone prints what ChainValues gives it. A piece
// of negative length (it moves the next one back) takes the difference of
// its ends' places, negative too.
std::vector<std::vector<double>> ChainSetValues(const std::vector<std::vector<double>>& chains);

}  // namespace zum::core
