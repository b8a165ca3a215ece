#pragma once
// Fixed sizes of the analysis tables and records, the same for every stage
// that writes or reads them.
#include "core/field_ranges.h"

// The stage-1 tables: node coordinates, packed elements and their
// attributes, active freedoms; numbered from 1.
constexpr int kMaxNodes = 700;
constexpr int kMaxElements = 600;
constexpr int kMaxFreedoms = 4200;
// The longest span, axis to axis, m, that the analysis takes: the one range
// the structure data are held to.
constexpr double kMaxSpan_m = field_ranges::kAxisSpan_mm.hi / 1000;

// A record of "dgrw5", the forces of one output pair under the moving unit
// load: for each of the ten force components a block of 101 words, whose
// words 1 to 100 hold the load positions (word 0 and block 0 are unused).
constexpr int kForceLinePositions = 100;
constexpr int kForceLineBlockWords = kForceLinePositions + 1;
constexpr int kForceLineRecordWords = 11 * kForceLineBlockWords;   // 1111

// A record of "dgrw6", the envelopes: 21 reals for each element position 1
// to 200, the first unused, then the ten largest and the ten smallest force
// components (position 0 is unused too). The file holds four records (main
// and main plus additional forces of two passes) for the first 200
// positions, then four more for each further 200: the control sections
// hold at most 200, the strips designed besides them follow.
constexpr int kEnvelopePositions = 200;
constexpr int kEnvelopeRecordReals = 21 * (kEnvelopePositions + 1);   // 4221
// The blocks of four records that hold positions 1 .. positions.
constexpr int EnvelopeBlocks(int positions) {
    return positions <= kEnvelopePositions ? 1 : (positions + kEnvelopePositions - 1) / kEnvelopePositions;
}
// A record of "dgrw7", the combinations that the envelopes of one element
// position stand for: word 0 the number of subsets of the spans' bottom-slab
// traffic (1, 2, 4, 8 or 16: every span loaded or empty), then for each of
// the four envelope records, each group (1 largest, 2 smallest), each
// placement of the train (0: the live-load group on the top slab, 1: no
// train) and each subset (bit s set: span s + 1 loaded) the ten force
// components of that combination. Without the train a group is the
// direction of the temperature force (records 2 and 4) and of the twisting
// moments and membrane shears. Record e belongs to position e of "dgrw6".
constexpr int kMaxTrafficSpans = 4;
constexpr int kMaxTrafficSubsets = 1 << kMaxTrafficSpans;
constexpr int kTrainPlacements = 2;
constexpr int kWithTrain = 0;
constexpr int kNoTrain = 1;
constexpr int kCombinationRecordWords = 1 + 4 * 2 * kTrainPlacements * kMaxTrafficSubsets * 10;   // 2561
// Word of component c (1 .. 10) of record k (1 .. 4), group g (1, 2),
// placement p (kWithTrain, kNoTrain) and subset t in a "dgrw7" record.
constexpr int CombinationWord(int k, int g, int p, int t, int c) {
    return 1 + ((((k - 1) * 2 + (g - 1)) * kTrainPlacements + p) * kMaxTrafficSubsets + t) * 10 + (c - 1);
}
// Output pairs the stages after the solution take at most: every element
// of a slab strip and a wall row of the largest mesh, twice over.
constexpr int kMaxOutputPairs = 2 * 600;
