#pragma once
// "DS12", the output pairs the input step writes for the stages after the
// solution: a header line of seven counts, then the two elements of each
// pair, one number a line. Read whole through the checked reader, so that a
// damaged count or element number stops the stage instead of reading past
// the force records.
#include <string>
#include <vector>

struct OutputPairsFile {
    // The writer's 5, the elements across the width, the nodes and the
    // elements of the mesh, the pairs, the pairs of the slabs, the places of
    // the control sections.
    int header[7] = {};
    // 1-based: the element of pair k and the element it is mirrored onto.
    std::vector<int> element, mirror;
    int Pairs() const { return header[4]; }
};

enum class PairsFileRead { Missing, Damaged, Read };

// Reads "DS12" from the current folder; on Damaged, message names the file
// and the faulty line.
PairsFileRead ReadOutputPairsFile(OutputPairsFile& pairs, std::string& message);
