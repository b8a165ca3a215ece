// Factorisation and solution at the size of a real frame: four spans of 9
// elements, 6 across the width and 5 per wall (658 nodes, 582 elements,
// 3,290 equations in 74 blocks of 4,224 words). The profile is that of
// the frame's numbering; the terms are made up, positive definite by a
// dominant diagonal.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "fem/equation_numbering.h"
#include "fem/fem_model.h"
#include "fem/record_file.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "tests/fem_solver_core/frame_input_files.h"
#include "tests/fem_solver_core/skyline_system.h"

namespace {

struct FrameSystem {
    SkylineBlockTable table;
    MemoryBlocks blocks;
    int nodes = 0;
};

// A term of row r, column c, the same every time it is asked for.
double Term(int r, int c) { return std::sin(12.9898 * r + 78.233 * c); }

FrameSystem BuildSystem() {
    CFemModel model;
    MeshFrame(model, FrameCase{4, 90.0, 6, 5, 9});
    g_spanCount = 0;
    std::vector<std::array<int, 4>> elements(model.elementCount + 1, std::array<int, 4>{});
    for (const CMemberMesh& member : model.members)
        for (const CMeshStrip& strip : member.strips)
            for (const CMeshElement& e : strip.elements)
                for (int i = 0; i < 4; ++i) elements[e.number][i] = e.corners[i].number;
    const int nodes = model.nodeCount;
    std::vector<int> flags(6 * nodes + 1, 1);
    for (int n = 1; n <= nodes; ++n) flags[6 * n - 3] = 0;   // as for slab-only nodes
    const EquationNumbering numbering = NumberFreedoms(nodes, flags, NeighbourRows(nodes, elements));
    const BlockPartition partition = PartitionBlocks(nodes, numbering.lastEquation, numbering.maxa, kBlockCapacity);

    FrameSystem system;
    system.nodes = nodes;
    system.table.capacity = kBlockCapacity;
    system.table.lastEquation = partition.lastEquation;
    const int n = numbering.equationCount;
    auto top = [&](int e) { return e - (numbering.maxa[e] - numbering.maxa[e - 1]) + 1; };
    std::vector<double> rowSum(n + 1, 1.0);
    for (int c = 1; c <= n; ++c)
        for (int r = top(c); r < c; ++r) {
            rowSum[r] += std::fabs(Term(r, c));
            rowSum[c] += std::fabs(Term(r, c));
        }
    for (int b = 1; b <= system.table.Blocks(); ++b) {
        std::vector<double> words(kBlockWords, 0.0);
        const int base = partition.lastAddress[b - 1];
        for (int c = system.table.First(b); c <= system.table.Last(b); ++c) {
            for (int r = top(c); r <= c; ++r)
                words[numbering.maxa[c] - (c - r) - base] = 1e5 * (r == c ? rowSum[c] : Term(r, c));
            words[kBlockCapacity - (system.table.Last(b) - c)] = numbering.maxa[c] - base;
        }
        system.blocks.records[b] = words;
    }
    return system;
}

const FrameSystem& System() {
    static const FrameSystem system = BuildSystem();
    return system;
}

// The work files of stage 4 in a folder of their own.
class WorkFolder {
public:
    WorkFolder() : m_previous(std::filesystem::current_path()) {
        m_path = std::filesystem::temp_directory_path() / "zum-skyline-benchmark";
        std::filesystem::create_directories(m_path);
        std::filesystem::current_path(m_path);
        const FrameSystem& system = System();
        platform::WriteTextFile("DS", platform::StrFormat("%d,0,0.00,3300000.00,2000.00,0.2000,4224,-1,1",
                                                          system.nodes));
        std::string text = platform::StrFormat("%13d%13d", system.table.Equations(), system.table.Blocks());
        for (int b = 1; b <= system.table.Blocks(); ++b)
            text += platform::StrFormat("%13d", system.table.Last(b) - system.table.First(b) + 1);
        platform::WriteTextFile("dgaoa34", text);
        text.clear();
        for (int f = 1; f <= 4200; ++f)
            text += platform::StrFormat(f % 6 == 0 ? "%6d,\n" : "%6d,", f <= 6 * system.nodes && f % 6 != 3 ? 1 : 0);
        platform::WriteTextFile("dgaoa22", text);
        RecordFile dgesk(kBlockWords);
        dgesk.Create("dgesk");
        for (const auto& [b, words] : system.blocks.records) dgesk.Write(b, words.data());
    }
    ~WorkFolder() {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_path);
    }

private:
    std::filesystem::path m_previous, m_path;
};

void FactorInMemory(benchmark::State& state) {
    const FrameSystem& system = System();
    for (auto _ : state) {
        MemoryBlocks assembled = system.blocks, factor;
        benchmark::DoNotOptimize(FactorSkyline(system.table, assembled, factor));
    }
    state.counters["equations"] = system.table.Equations();
    state.counters["blocks"] = system.table.Blocks();
}
BENCHMARK(FactorInMemory)->Unit(benchmark::kMillisecond);

// Stage 4 as the run does it: blocks on disk, the log and the pivot file.
void FactorStiffnessStage(benchmark::State& state) {
    WorkFolder folder;
    CFemModel model;
    for (auto _ : state) benchmark::DoNotOptimize(model.FactorStiffness());
}
BENCHMARK(FactorStiffnessStage)->Unit(benchmark::kMillisecond);

// One load case solved from the factor on disk.
void SolveLoadCase(benchmark::State& state) {
    WorkFolder folder;
    CFemModel model;
    model.FactorStiffness();
    const int n = System().table.Equations();
    for (auto _ : state) {
        std::vector<double> f(n + 1, 1.0);
        model.SolveLoadVector(f.data(), 1, kBlockCapacity, nullptr);
        benchmark::DoNotOptimize(f.data());
    }
}
BENCHMARK(SolveLoadCase)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
