// The whole ten-stage analysis, every work file and log written, of the
// one-span example project and of the largest four-span mesh the
// mesh-division dialog admits (the four-span example with 6 elements
// across, 5 per wall, 8 per edge span and 10 per middle span: 658 nodes,
// 582 elements). Each stage's share of the time is a counter, and the
// process's peak resident memory in MB. Stage 10 of the largest mesh is
// also timed alone, on the work files of one run of stages 1 to 9.
//
//   build/bin/analysis_benchmark
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/project_globals.h"
#include "core/project_paths.h"
#include "fem/fem_model.h"
#include "platform/process_memory.h"
#include "platform/text_file.h"

namespace {

using Stage = int (CFemModel::*)();
const Stage kStages[] = {
    &CFemModel::NumberEquations,      &CFemModel::FormElementStiffness, &CFemModel::AssembleStiffness,
    &CFemModel::FactorStiffness,      &CFemModel::FormLoadVectors,      &CFemModel::FormNodalLoadVectors,
    &CFemModel::ComputeElementForces, &CFemModel::CollectOutputForces,  &CFemModel::ComputeLiveLoadEnvelopes,
    &CFemModel::DesignControlSections,
};

const char* const kMaterials =
    "2000.000000,3300000.000000,0.200000,0.950000,0.267000\n"
    "4.600000,1.460000,1800.000000,118.000000,8.300000\n"
    "4.200000,22.500000,15.000000,1.400000,15.000000,1.000000\n";

struct ProjectData {
    int spans;
    const char* structure;
    const char* topLoads;
    const char* bottomLoads;
    const char* divisions;   // nullptr: none, the defaults
};

// The example projects' data as their dialogs store it.
const ProjectData kOneSpan{1, "75,090.00,12000,8600,6400\n700,800,700,0,0,0,0\n600,300,0,0,0,0\n100,100,40,Y,Q,Z0\n",
                           "1,1,1,2,2,1.22,1,2,1,2,0.00,0.00,0.00\n",
                           "1.00,0.95,1.40\n0,0,0.00,0.00,0.00\n-1,-1,0.00,0.00,0.00\n1.52,0.00\n0,0.00,0,0.00\n",
                           nullptr};
const ProjectData kFourSpanLargest{
    4, "75,090.00,10000,30000,6000\n700,800,700,600,600,8000,7000\n500,250,500,250,0,0\n100,100,40,Y,Q,Z0\n",
    "1,1,1,2,2,1.25,1,2,1,2,0.00,0.00,0.00\n",
    "1.00,0.95,1.40\n0,0,0.00,0.00,0.00\n-1,-1,0.00,0.00,0.00\n1.71,0.00\n0,0.00,0,0.00\n", "6,5,8,10"};

// The four-span example as bundled: the mesh of the dialog's defaults, and
// a road of its own under the side spans.
const ProjectData kFourSpanExample{
    4, "75,090.00,10000,30000,6000\n700,800,700,600,600,8000,7000\n500,250,500,250,0,0\n100,100,40,Y,Q,Z0\n",
    "1,1,1,2,2,1.25,1,2,1,2,0.00,0.00,0.00\n",
    "1.00,0.95,1.40\n0,0,0.00,0.00,0.00\n0,10,0.00,0.00,0.00\n1.71,0.68\n0,0.00,0,0.00\n", nullptr};

// The project's data files in a temporary folder, made the current one
// while the benchmark runs; removed afterwards.
class BenchProject {
public:
    explicit BenchProject(const ProjectData& data) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zum-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        g_projectBasePath = root + "/bridge";
        g_spanCount = data.spans;
        g_unequalSpans = 0;
        EnterProjectFolder();
        platform::WriteTextFile(StructureFilePath(), data.structure);
        platform::WriteTextFile(MaterialFilePath(), kMaterials);
        platform::WriteTextFile(TopLoadFilePath(), data.topLoads);
        platform::WriteTextFile(BottomLoadFilePath(), data.bottomLoads);
        if (data.divisions) platform::WriteTextFile(MeshDivisionFilePath(), data.divisions);
    }
    ~BenchProject() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(root);
        g_projectBasePath.clear();
        g_spanCount = 0;
    }
    BenchProject(const BenchProject&) = delete;
    BenchProject& operator=(const BenchProject&) = delete;

private:
    std::string root;
    const std::filesystem::path previous = std::filesystem::current_path();
};

void RunAnalysis(benchmark::State& state, const ProjectData& data) {
    platform::KeepFreedMemory();   // as zum's start-up does
    const BenchProject project(data);

    CFemModel model;
    if (!model.GenerateMesh(true)) state.SkipWithError("the mesh could not be generated");
    double seconds[10] = {};
    for (auto _ : state) {
        for (int s = 0; s < 10; ++s) {
            const auto start = std::chrono::steady_clock::now();
            const int result = (model.*kStages[s])();
            seconds[s] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (result == 0) {
                state.SkipWithError("a stage stopped the analysis");
                break;
            }
        }
    }
    double total = 0.0;
    for (double s : seconds) total += s;
    for (int s = 0; s < 10; ++s)
        state.counters["stage" + std::to_string(s + 1)] = total > 0 ? seconds[s] / total : 0.0;
    state.counters["nodes"] = model.nodeCount;
    state.counters["elements"] = model.elementCount;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
}

// Stage 10 alone, the control-section design, on the work files that
// stages 1 to 9 left once.
void DesignStage(benchmark::State& state, const ProjectData& data) {
    platform::KeepFreedMemory();
    const BenchProject project(data);

    CFemModel model;
    if (!model.GenerateMesh(true)) state.SkipWithError("the mesh could not be generated");
    for (int s = 0; s < 9; ++s)
        if ((model.*kStages[s])() == 0) state.SkipWithError("a stage stopped the analysis");
    for (auto _ : state)
        if (model.DesignControlSections() == 0) state.SkipWithError("stage 10 stopped the analysis");
}

void OneSpanExample(benchmark::State& state) { RunAnalysis(state, kOneSpan); }
void FourSpanLargestMesh(benchmark::State& state) { RunAnalysis(state, kFourSpanLargest); }
void FourSpanLargestMeshStage10(benchmark::State& state) { DesignStage(state, kFourSpanLargest); }
void FourSpanExampleStage10(benchmark::State& state) { DesignStage(state, kFourSpanExample); }

BENCHMARK(OneSpanExample)->Unit(benchmark::kMillisecond);
BENCHMARK(FourSpanLargestMesh)->Unit(benchmark::kMillisecond);
BENCHMARK(FourSpanLargestMeshStage10)->Unit(benchmark::kMillisecond);
BENCHMARK(FourSpanExampleStage10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
