// Stage 4 of the analysis: K = L^T D L out of core, "dgesk" into "dgesb",
// with the pivots in "dgeba"; and the solution of one load case with them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/number_file.h"
#include "fem/analysis_messages.h"
#include "fem/analysis_sizes.h"
#include "fem/fem_model.h"
#include "fem/skyline_block_file.h"
#include "fem/work_file_tokens.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace {

int ValidCapacity(int capacity) { return capacity >= 1 && capacity <= kBlockCapacity ? capacity : kBlockCapacity; }

}  // namespace

int CFemModel::FactorStiffness() {
    int capacity = kBlockCapacity;
    if (!ReadModelHeader(capacity)) return StopOverUnreadTable(kInputFileMissing, "DS");
    capacity = ValidCapacity(capacity);
    std::vector<int> equationsPerBlock(kMaxNodes + 1, 0);
    int equations = 0, blocks = 0;
    if (!ReadBlockTable(equations, blocks, equationsPerBlock.data(), nullptr, nullptr, nullptr, capacity))
        return StopOverUnreadTable(kWorkFileNotRead, "dgaoa34");
    const SkylineBlockTable table = SkylineBlockTable::FromCounts(equationsPerBlock, blocks, capacity);

    platform::TextFile log;
    if (!log.Open("wdg4", platform::TextFile::Mode::Write)) {
        return StopOverWorkFile(kWorkFileNotWritten, "wdg4");
    }
    std::fprintf(log, "%13d%13d", equations, blocks);
    for (int b = 1; b <= blocks; ++b) {
        std::fprintf(log, "%13d", equationsPerBlock[b]);
        // A line break after the fourth field and then after every sixth.
        if ((b + 2 - 4) % 6 == 0) std::fputs("\n", log);
    }

    SkylineBlockFile dgesk, dgesb;
    if (!dgesk.File().OpenRead("dgesk")) return StopOverWorkFile(kWorkFileNotRead, "dgesk");
    if (!dgesb.File().Create("dgesb")) {
        return StopOverWorkFile(kWorkFileNotWritten, "dgesb");
    }
    // Each block's words "%17.6lf,", four a line, formatted in one piece.
    std::string text;
    const std::vector<double> pivots = FactorSkyline(table, dgesk, dgesb, [&](int b, const SkylineBlock& w) {
        text.assign("\nsk=").append(std::to_string(b)).append("\n");
        for (int i = 1; i <= capacity; ++i) {
            platform::AppendFixed(text, w.Words()[i], 17, 6);
            text += i % 4 == 0 ? ",\n" : ",";
        }
        std::fwrite(text.data(), 1, text.size(), log);
    });
    if (!dgesk.AllRead()) return StopOverUnreadRecords(dgesk.File(), "dgesk");
    // A block of the factor read back damaged is named after the pivots are
    // checked: a zero pivot fills the later blocks with no finite number, and
    // the pivot's equation is what the engineer needs to know.
    if (!dgesb.AllRead() && dgesb.File().DamagedRecord() == 0) return StopOverWorkFile(kWorkFileNotRead, "dgesb");
    if (!dgesb.AllWritten() || !dgesb.File().Close()) {
        return StopOverWorkFile(kWorkFileNotWritten, "dgesb");
    }

    platform::TextFile dgeba;
    if (dgeba.Open("dgeba", platform::TextFile::Mode::Write)) {
        for (int e = 1; e <= kMaxFreedoms; ++e) {
            std::fprintf(dgeba, "%17.6lf", e < static_cast<int>(pivots.size()) ? pivots[e] : 0.0);
            if (e % 4 == 0) std::fputs("\n", dgeba);
        }
    }
    if (!dgeba.Close()) {
        return StopOverWorkFile(kWorkFileNotWritten, "dgeba");
    }
    if (!log.Close()) {
        return StopOverWorkFile(kWorkFileNotWritten, "wdg4");
    }

    // A zero or negative pivot means the frame is not held or the data are
    // wrong: every later result would be meaningless.
    for (int e = 1; e < static_cast<int>(pivots.size()); ++e) {
        if (!(pivots[e] > 0.0) || !std::isfinite(pivots[e])) {
            platform::AfxMessageBox(StiffnessNotPositiveMessage(e));
            return 0;
        }
    }
    if (!dgesb.AllRead()) return StopOverUnreadRecords(dgesb.File(), "dgesb");
    return 1;
}

bool CFemModel::SolveLoadVector(double* f, int loadCase, int blockCapacity, std::FILE* log) {
    std::vector<int> equationsPerBlock(kMaxNodes + 1, 0), flags(kMaxFreedoms + 1, 0);
    int equations = 0, blocks = 0;
    const int capacity = ValidCapacity(blockCapacity);
    if (!ReadBlockTable(equations, blocks, equationsPerBlock.data(), nullptr, nullptr, nullptr, capacity))
        return StopOverUnreadTable(kWorkFileNotRead, "dgaoa34");
    if (!ReadActiveDofs(flags.data())) return StopOverUnreadTable(kWorkFileNotRead, "dgaoa22");
    const SkylineBlockTable table = SkylineBlockTable::FromCounts(equationsPerBlock, blocks, capacity);
    const int n = table.Equations();

    std::vector<double> pivots(std::max(n, kMaxFreedoms) + 1, 0.0);
    {
        WorkFileTokens dgeba;
        if (!dgeba.Open("dgeba")) return StopOverWorkFile(kWorkFileNotRead, "dgeba");
        for (int e = 1; e <= kMaxFreedoms; ++e)
            if (!dgeba.NextReal(pivots[e])) return StopOverDamagedFile(FaultyLineMessage("dgeba", dgeba.FaultyLine(), dgeba.FaultDetail()));
    }
    std::vector<double> u(f, f + n + 1);
    SkylineBlockFile dgesb;
    if (!dgesb.File().OpenRead("dgesb")) return StopOverWorkFile(kWorkFileNotRead, "dgesb");
    SolveSkyline(table, dgesb, pivots, u);
    if (!dgesb.AllRead()) return StopOverUnreadRecords(dgesb.File(), "dgesb");
    std::copy(u.begin() + 1, u.end(), f + 1);

    // Nodal displacements: suppressed freedoms are 0.
    const int nodes = std::clamp(nodeCount, 0, kMaxNodes);
    std::vector<double> record(kBlockWords, 0.0);
    for (int i = 1, next = 1; i <= 6 * nodes; ++i)
        if (flags[i] != 0 && next <= n) record[i] = u[next++];

    RecordFile dgrw2(kBlockWords);
    const bool opened = loadCase == 1 ? dgrw2.Create("dgrw2") : dgrw2.OpenUpdate("dgrw2");
    if (!opened || !dgrw2.Write(loadCase, record.data()) || !dgrw2.Close())
        return StopOverWorkFile(kWorkFileNotWritten, "dgrw2");

    if (!log) return true;
    // "%3d," then six "%16.10lf,", one line a node, formatted in one piece.
    std::string text = platform::StrFormat("ib=%d\n---ww=%d\n", loadCase, skewSlabChoice);
    for (int node = 1; node <= nodes; ++node) {
        const double* d = &record[6 * node - 5];
        platform::AppendInt(text, node, 3);
        text += ',';
        for (int i = 0; i < 6; ++i) {
            platform::AppendFixed(text, d[i], 16, 10);
            text += ',';
        }
        text += '\n';
    }
    std::fwrite(text.data(), 1, text.size(), log);
    return true;
}
