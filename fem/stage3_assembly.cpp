// Stage 3 of the analysis: the global stiffness matrix, assembled block by
// block from the element records into "dgesk".
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "fem/analysis_messages.h"
#include "fem/analysis_sizes.h"
#include "fem/fem_model.h"
#include "fem/record_file.h"
#include "fem/skyline_block_file.h"
#include "fem/value_stream_file.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace {
constexpr int kShell = 24;
// This must equal the record length of stage 2, with the same unused row 0 and column 0, or the
// terms would be read from the wrong places.
constexpr int kElementWords = (kShell + 1) * (kShell + 1);
}  // namespace

// Returns 1 when "dgesk" is complete and 0 after a message. All tables come from the files of
// stages 1 and 2, so both must have run on the same model before.
int CFemModel::AssembleStiffness() {
    std::vector<double> x(kMaxNodes + 1, 0.0), y(kMaxNodes + 1, 0.0), z(kMaxNodes + 1, 0.0);
    std::vector<double> packed(kMaxElements + 1, 0.0), attribute(kMaxElements + 1, 0.0);
    std::vector<int> flags(kMaxFreedoms + 1, 0), maxa(kMaxFreedoms + 1, 0);
    std::vector<int> equationsPerBlock(kMaxNodes + 1, 0), lastEquationOfNode(kMaxNodes + 1, 0);
    std::vector<int> lastNodeOfBlock(kMaxNodes + 1, 0), lastAddressOfBlock(kMaxNodes + 1, 0);
    if (!ReadConnectivity(packed.data())) return StopOverUnreadTable(kWorkFileNotRead, "dgaoa11");
    if (!ReadNodeCoordinates(x.data(), y.data(), z.data(), attribute.data()))
        return StopOverUnreadTable(kWorkFileNotRead, "dgaoa01");
    int capacity = kBlockCapacity;
    if (!ReadModelHeader(capacity)) return StopOverUnreadTable(kInputFileMissing, "DS");
    if (capacity < 1 || capacity > kBlockCapacity) capacity = kBlockCapacity;
    if (!ReadActiveDofs(flags.data())) return StopOverUnreadTable(kWorkFileNotRead, "dgaoa22");
    {
        ValueStreamFile dgaoa33("dgaoa33");
        if (!dgaoa33.Found()) return StopOverWorkFile(kWorkFileNotRead, "dgaoa33");
        for (int e = 1; e <= kMaxFreedoms; ++e)
            if (!dgaoa33.Next({maxa[e], read_ranges::kSkylineAddress})) return StopOverDamagedFile(dgaoa33.Message());
        if (!dgaoa33.AtEnd()) return StopOverDamagedFile(dgaoa33.Message());
    }
    int equations = 0, blocks = 0;
    if (!ReadBlockTable(equations, blocks, equationsPerBlock.data(), lastEquationOfNode.data(),
                        lastNodeOfBlock.data(), lastAddressOfBlock.data(), capacity, maxa.data()))
        return StopOverUnreadTable(kWorkFileNotRead, "dgaoa34");
    const int nodes = std::clamp(nodeCount, 0, kMaxNodes);
    const int elements = std::clamp(elementCount, 0, kMaxElements);

    platform::TextFile log;
    if (!log.Open("wdg3", platform::TextFile::Mode::Write)) {
        return StopOverWorkFile(kWorkFileNotWritten, "wdg3");
    }
    std::fprintf(log, "%6d,%6d,%7.2f,%13.2f,%13.2f,%9.4f,%7d\n", nodeCount, elementCount, skewDeviation, elasticModulus,
                 soilCoefficient, poissonRatio, capacity);
    std::fprintf(log, "%15.9f,%15.9f,%15.9f,%15.9f,%15.9f\n", packed[1], x[1], y[1], z[1], attribute[1]);
    for (int f = 1; f <= 12; ++f) std::fprintf(log, "%4d,", flags[f]);
    std::fputs("\n", log);
    std::fprintf(log, "%9d,%9d,%9d,%9d,%9d,%9d\n", equations, blocks, equationsPerBlock[1], lastEquationOfNode[1],
                 lastNodeOfBlock[1], lastAddressOfBlock[1]);

    // Equation number of every freedom, as stage 1 gave them.
    std::vector<int> equation(6 * nodes + 1, 0);
    // Active freedoms are counted upwards and suppressed ones keep 0, which the assembly takes as
    // "no equation": flags 1, 0, 1 give 1, 0, 2. The count must agree with stage 1, because the
    // skyline addresses are looked up by these numbers.
    for (int f = 1, next = 0; f <= 6 * nodes; ++f)
        if (flags[f] == 1) equation[f] = ++next;

    std::vector<std::array<int, 4>> corners(elements + 1);
    std::vector<int> record(elements + 1, 0);
    for (int e = 1; e <= elements; ++e) {
        int type = 0;
        double thickness = 0.0;
        DecodeElement(packed.data(), e, attribute.data(), corners[e].data(), type, thickness, record[e]);
    }

    RecordFile elementFile(kElementWords);
    if (!elementFile.OpenRead("dgeoe11")) return StopOverWorkFile(kWorkFileNotRead, "dgeoe11");
    SkylineBlockFile dgesk;
    if (!dgesk.File().Create("dgesk")) {
        return StopOverWorkFile(kWorkFileNotWritten, "dgesk");
    }
    std::vector<double> k(kElementWords, 0.0);
    SkylineBlock block(capacity);
    int firstEquation = 1;
    std::string text;   // one block's log, its memory kept from block to block
    for (int b = 1; b <= blocks; ++b) {
        // The terms are added up in the block's words, so what the previous block left has to go
        // first.
        block.Clear();
        // The first block depends on entry 0 of both tables being 0: its nodes and addresses then
        // start at 1.
        const int firstNode = lastNodeOfBlock[b - 1] + 1, lastNode = lastNodeOfBlock[b];
        const int firstAddress = lastAddressOfBlock[b - 1] + 1, lastAddress = lastAddressOfBlock[b];
        for (int e = 1; e <= elements; ++e) {
            const std::array<int, 4>& n = corners[e];
            // An element is needed when at least one corner lies in this block. One that spans two
            // blocks is read again for the second, and each time the address test below picks the
            // terms that belong there.
            const bool inBlock = std::any_of(n.begin(), n.end(), [&](int v) { return v >= firstNode && v <= lastNode; });
            if (!inBlock) continue;
            // A corner outside the model would index past the equation table, so the whole element
            // is left out.
            if (std::any_of(n.begin(), n.end(), [&](int v) { return v < 1 || v > nodes; })) continue;
            if (!elementFile.Read(record[e], k.data())) return StopOverUnreadRecords(elementFile, "dgeoe11");
            // Each pair of corners once (Q at or before P); on the diagonal
            // block each pair of freedoms once.
            for (int P = 0; P < 4; ++P) {
                for (int Q = 0; Q <= P; ++Q) {
                    for (int i = 1; i <= 6; ++i) {
                        const int row = equation[6 * (n[P] - 1) + i];
                        if (row == 0) continue;
                        // A corner paired with itself gives 21 terms and two different corners
                        // give 36. In all that is 4 * 21 + 6 * 36 = 300, the lower triangle of a
                        // 24 by 24 matrix with its diagonal.
                        for (int j = 1; j <= (P == Q ? i : 6); ++j) {
                            const int column = equation[6 * (n[Q] - 1) + j];
                            if (column == 0) continue;
                            // maxa holds the address of each column's diagonal term, and the terms
                            // above it have the addresses just before. The larger equation number
                            // is the column: with maxa[5] = 12, equations 3 and 5 meet at 12 - 2 =
                            // 10, whichever of them is `row`.
                            const int address = maxa[std::max(row, column)] - std::abs(row - column);
                            // Addresses outside the block belong to a column of another block and
                            // are added when that block has its turn.
                            if (address < firstAddress || address > lastAddress) continue;
                            // Words count from 1 within the block: if the previous block ends at
                            // address 100, address 103 is word 3.
                            block.Words()[address - firstAddress + 1] += k[(kShell + 1) * (6 * P + i) + 6 * Q + j];
                        }
                    }
                }
            }
        }
        // Blocks hold consecutive equations: a block of 40 that starts at 41 ends at 80, and the
        // next one starts at 81.
        const int lastEquation = firstEquation + equationsPerBlock[b] - 1;
        block.Attach(firstEquation, lastEquation);
        // The diagonal positions are stored relative to the block, with the same shift as the
        // words above. They are set after Attach has told the block which equations it holds, and
        // before the block is written.
        for (int q = firstEquation; q <= lastEquation; ++q) block.SetDiagonal(q, maxa[q] - lastAddressOfBlock[b - 1]);
        // The result is not looked at here; AllWritten answers for all blocks after the loop.
        dgesk.WriteBlock(b, block);
        // The block's words "%12.2lf", six a line, formatted in one piece.
        text.assign("\nsk=");
        platform::AppendInt(text, b, 4);
        text += '\n';
        {
            platform::TextAppender words(text);
            // The log lists the full capacity of the block, also the words behind its last
            // address.
            for (int w = 1; w <= capacity; ++w) {
                words.Fixed(block.Words()[w], 12, 2);
                if (w % 6 == 0) words.Char('\n');
            }
        }
        std::fwrite(text.data(), 1, text.size(), log);
        firstEquation = lastEquation + 1;
    }
    // Close is reached only when all blocks were written; either failure gives the same message.
    if (!dgesk.AllWritten() || !dgesk.File().Close()) {
        return StopOverWorkFile(kWorkFileNotWritten, "dgesk");
    }
    if (!log.Close()) {
        return StopOverWorkFile(kWorkFileNotWritten, "wdg3");
    }
    return 1;
}
