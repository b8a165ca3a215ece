// The analysis driver and the readers of the tables that stage 1 writes and
// every later stage reads.
#include <algorithm>

#include "core/analysis_inputs.h"
#include "fem/analysis_messages.h"
#include "fem/design_result_files.h"
#include "fem/fem_model.h"
#include "fem/skyline_block.h"
#include "fem/work_file_tokens.h"
#include "platform/message_box.h"


namespace {

using Stage = int (CFemModel::*)();

// The ten stages in the order they run; each reads what the earlier ones
// wrote and returns 0 to stop the run.
const Stage kStages[] = {
    &CFemModel::NumberEquations,     &CFemModel::FormElementStiffness,    &CFemModel::AssembleStiffness,
    &CFemModel::FactorStiffness,     &CFemModel::FormLoadVectors,         &CFemModel::FormNodalLoadVectors,
    &CFemModel::ComputeElementForces, &CFemModel::CollectOutputForces,    &CFemModel::ComputeLiveLoadEnvelopes,
    &CFemModel::DesignControlSections,
};

// Reads up to count values into p[1 .. count]; false when the file ends first.
template <typename T>
bool ReadTable(WorkFileTokens& file, T* p, int count) {
    for (int i = 1; i <= count; ++i) {
        double value = 0.0;
        if (!file.NextReal(value)) return false;
        p[i] = static_cast<T>(value);
    }
    return true;
}

}  // namespace

void CFemModel::RunAnalysis() {
    ShowProgress();
    // Without a progress window the run goes on unseen.
    if (progressDialog) progressDialog->SetProgressText(kAnalysisRunning);
    // The previous results go first: whatever stops this run, no result of
    // an earlier one may pass for this one's. Stage 10 writes them anew.
    std::string failed;
    bool completed = ResultFileSet::RemoveAll(failed);
    if (!completed) StopOverWorkFile(kResultNotRemoved, failed);
    // The data this run computes from: those the solver input files were
    // made from (for input files this model did not make, the project's data
    // as they are now). A result is current while the data are these.
    using zum::core::AnalysisInputs;
    if (completed && !AnalysisInputs::Record(meshInputs.empty() ? AnalysisInputs::OfProject() : meshInputs)) {
        completed = false;
        StopOverWorkFile(kWorkFileNotWritten, AnalysisInputs::kRecordFile);
    }
    for (Stage stage : kStages) {
        if (!completed) break;
        if ((this->*stage)() == 0) {
            completed = false;
            break;
        }
    }
    if (progressDialog) progressDialog->CloseProgress();
    if (completed) platform::AfxMessageBox(kAnalysisFinished, platform::MB_ICONINFORMATION);
}

int CFemModel::ReadModelHeader(int& blockCapacity, int* gravitySign) {
    WorkFileTokens file;
    if (!file.Open("DS")) return 0;
    const std::vector<std::string> v = file.FirstLine();
    if (v.empty()) return 0;
    // Every value present must be a finite number of its kind; a damaged
    // header reads as one that could not be read, and changes nothing.
    int counts[2] = {nodeCount, elementCount}, capacity = blockCapacity, sign = gravitySign ? *gravitySign : 0,
        skewChoice = skewSlabChoice;
    double reals[4] = {skewDeviation, elasticModulus, soilCoefficient, poissonRatio};
    auto at = [&](size_t i, auto& target) { return i >= v.size() || WorkFileTokens::Parse(v[i], target); };
    if (!(at(0, counts[0]) && at(1, counts[1]) && at(2, reals[0]) && at(3, reals[1]) && at(4, reals[2]) &&
          at(5, reals[3]) && at(6, capacity) && at(7, sign) && at(8, skewChoice)))
        return 0;
    nodeCount = counts[0];
    elementCount = counts[1];
    skewDeviation = reals[0];
    elasticModulus = reals[1];
    soilCoefficient = reals[2];
    poissonRatio = reals[3];
    blockCapacity = capacity;
    if (gravitySign) *gravitySign = sign;
    skewSlabChoice = skewChoice;
    return 1;
}

// The tables are always written to their full capacities: a file that ends
// before counts as unreadable (0), though the values read stay in the tables.
int CFemModel::ReadNodeCoordinates(double* x, double* y, double* z, double* attribute) {
    WorkFileTokens file;
    if (!file.Open("dgaoa01")) return 0;
    return ReadTable(file, x, kMaxNodes) && ReadTable(file, y, kMaxNodes) && ReadTable(file, z, kMaxNodes) &&
                   ReadTable(file, attribute, kMaxElements)
               ? 1
               : 0;
}

int CFemModel::ReadConnectivity(double* packed) {
    WorkFileTokens file;
    if (!file.Open("dgaoa11")) return 0;
    return ReadTable(file, packed, kMaxElements) ? 1 : 0;
}

int CFemModel::ReadActiveDofs(int* flag) {
    WorkFileTokens file;
    if (!file.Open("dgaoa22")) return 0;
    return ReadTable(file, flag, kMaxFreedoms) ? 1 : 0;
}

int CFemModel::ReadBlockTable(int& equationCount, int& blockCount, int* equationsPerBlock, int* lastEquationOfNode,
                              int* lastNodeOfBlock, int* lastAddressOfBlock) {
    WorkFileTokens file;
    if (!file.Open("dgaoa34")) return 0;
    if (!file.NextInt(equationCount)) return 0;
    if (!file.NextInt(blockCount)) return 0;
    // There are never more blocks than nodes.
    const int blocks = std::clamp(blockCount, 0, kMaxNodes);
    const int nodes = std::clamp(nodeCount, 0, kMaxNodes);
    if (!ReadTable(file, equationsPerBlock, blocks)) return 0;
    if (!lastEquationOfNode) return 1;
    if (!ReadTable(file, lastEquationOfNode, nodes)) return 0;
    if (!lastNodeOfBlock) return 1;
    if (!ReadTable(file, lastNodeOfBlock, blocks)) return 0;
    if (!lastAddressOfBlock) return 1;
    return ReadTable(file, lastAddressOfBlock, blocks) ? 1 : 0;
}

void CFemModel::ClearReals(int n, double* p) {
    for (int i = 0; i < n; ++i) p[i] = 0.0;
}

void CFemModel::ClearInts(int n, int* p) {
    for (int i = 0; i < n; ++i) p[i] = 0;
}
