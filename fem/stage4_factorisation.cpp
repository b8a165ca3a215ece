// Stage 4 of the analysis: K = L^T D L out of core, "dgesk" into "dgesb",
// with the pivots in "dgeba"; and the solution of one load case with them.
#include <algorithm>
#include <cmath>
#include <memory>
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

// The factor's file, keeping a copy of every block read through it.
class KeepingBlockStore : public SkylineBlockStore {
public:
    KeepingBlockStore(SkylineBlockFile& file, std::vector<SkylineBlock>& kept)
        : m_file(file), m_kept(kept), m_read(kept.size(), false) {}
    bool ReadBlock(int b, SkylineBlock& block) override {
        const bool ok = m_file.ReadBlock(b, block);
        m_kept[b] = block;
        m_read[b] = true;
        return ok;
    }
    bool WriteBlock(int b, const SkylineBlock& block) override { return m_file.WriteBlock(b, block); }
    // Whether every block 1 .. was read.
    bool KeptEvery() const { return std::all_of(m_read.begin() + 1, m_read.end(), [](bool r) { return r; }); }

private:
    SkylineBlockFile& m_file;
    std::vector<SkylineBlock>& m_kept;
    std::vector<bool> m_read;
};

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
    dgesb.File().Reserve(blocks);
    // Each block's words "%17.6lf,", four a line, formatted in one piece.
    std::string text;
    const std::vector<double> pivots = FactorSkyline(table, dgesk, dgesb, [&](int b, const SkylineBlock& w) {
        text.assign("\nsk=").append(std::to_string(b)).append("\n");
        {
            platform::TextAppender words(text);
            for (int i = 1; i <= capacity; ++i) {
                words.Fixed(w.Words()[i], 17, 6);
                if (i % 4 == 0)
                    words.Text(",\n", 2);
                else
                    words.Char(',');
            }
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
        // "%17.6lf", four a line, formatted in one piece.
        std::string text;
        {
            platform::TextAppender values(text);
            for (int e = 1; e <= kMaxFreedoms; ++e) {
                values.Fixed(e < static_cast<int>(pivots.size()) ? pivots[e] : 0.0, 17, 6);
                if (e % 4 == 0) values.Char('\n');
            }
        }
        std::fwrite(text.data(), 1, text.size(), dgeba);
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
    const int capacity = ValidCapacity(blockCapacity);
    std::unique_ptr<LoadCaseFactor> read;
    if (!stageFactor || stageFactor->capacity != capacity) {
        read = std::make_unique<LoadCaseFactor>();
        read->capacity = capacity;
        std::vector<int> equationsPerBlock(kMaxNodes + 1, 0);
        read->flags.assign(kMaxFreedoms + 1, 0);
        int equations = 0, blocks = 0;
        if (!ReadBlockTable(equations, blocks, equationsPerBlock.data(), nullptr, nullptr, nullptr, capacity))
            return StopOverUnreadTable(kWorkFileNotRead, "dgaoa34");
        if (!ReadActiveDofs(read->flags.data())) return StopOverUnreadTable(kWorkFileNotRead, "dgaoa22");
        read->table = SkylineBlockTable::FromCounts(equationsPerBlock, blocks, capacity);
        read->pivots.assign(std::max(read->table.Equations(), kMaxFreedoms) + 1, 0.0);
        WorkFileTokens dgeba;
        if (!dgeba.Open("dgeba")) return StopOverWorkFile(kWorkFileNotRead, "dgeba");
        for (int e = 1; e <= kMaxFreedoms; ++e)
            if (!dgeba.NextReal(read->pivots[e]))
                return StopOverDamagedFile(FaultyLineMessage("dgeba", dgeba.FaultyLine(), dgeba.FaultDetail()));
    }
    const LoadCaseFactor& factor = read ? *read : *stageFactor;
    const int n = factor.table.Equations();
    std::vector<double> u(f, f + n + 1);
    if (read) {
        SkylineBlockFile dgesb;
        if (!dgesb.File().OpenRead("dgesb")) return StopOverWorkFile(kWorkFileNotRead, "dgesb");
        if (keepStageFactor) {
            // The back substitution reads every block: a copy of each is kept.
            read->blocks.assign(factor.table.Blocks() + 1, SkylineBlock(capacity));
            KeepingBlockStore keeping(dgesb, read->blocks);
            SolveSkyline(factor.table, keeping, factor.pivots, u);
            if (!dgesb.AllRead()) return StopOverUnreadRecords(dgesb.File(), "dgesb");
            if (keeping.KeptEvery()) stageFactor = std::move(read);
        } else {
            SolveSkyline(factor.table, dgesb, factor.pivots, u);
            if (!dgesb.AllRead()) return StopOverUnreadRecords(dgesb.File(), "dgesb");
        }
    } else {
        SolveSkyline(factor.table, factor.blocks, factor.pivots, u);
    }
    std::copy(u.begin() + 1, u.end(), f + 1);
    const std::vector<int>& flags = factor.flags;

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
    {
        platform::TextAppender line(text);
        for (int node = 1; node <= nodes; ++node) {
            const double* d = &record[6 * node - 5];
            line.Int(node, 3);
            line.Char(',');
            for (int i = 0; i < 6; ++i) {
                line.Fixed(d[i], 16, 10);
                line.Char(',');
            }
            line.Char('\n');
        }
    }
    std::fwrite(text.data(), 1, text.size(), log);
    return true;
}
