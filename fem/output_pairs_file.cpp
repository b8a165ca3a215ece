/*
 * Reads the "DS12" pairs into a local copy and hands them over only when the whole file is sound,
 * so on Missing or Damaged the caller's pairs keep their old contents.
 */
#include "fem/output_pairs_file.h"

#include "core/number_file.h"
#include "core/read_ranges.h"

PairsFileRead ReadOutputPairsFile(OutputPairsFile& pairs, std::string& message) {
    using read_ranges::kOutputPairElement;
    using read_ranges::kOutputPairsHeader;
    NumberFile file("DS12");
    if (!file.Found()) return PairsFileRead::Missing;
    OutputPairsFile read;
    int* h = read.header;
    bool sound = file.ReadLine({{h[0], kOutputPairsHeader[0]},
                                {h[1], kOutputPairsHeader[1]},
                                {h[2], kOutputPairsHeader[2]},
                                {h[3], kOutputPairsHeader[3]},
                                {h[4], kOutputPairsHeader[4]},
                                {h[5], kOutputPairsHeader[5]},
                                {h[6], kOutputPairsHeader[6]}});
    if (sound) {
        // The header's range check has already passed here, so the count can size the vectors;
        // entry 0 is a filler.
        const int count = read.Pairs();
        read.element.assign(count + 1, 0);
        read.mirror.assign(count + 1, 0);
        // Lines alternate element and mirror: two pairs take four lines after the header.
        for (int k = 1; k <= count && sound; ++k)
            sound = file.ReadLine({{read.element[k], kOutputPairElement}}) &&
                    file.ReadLine({{read.mirror[k], kOutputPairElement}});
        // Anything left after the last pair also counts as damage.
        sound = sound && file.AtEnd();
    }
    if (!sound) {
        message = file.Message();
        return PairsFileRead::Damaged;
    }
    pairs = read;
    return PairsFileRead::Read;
}
