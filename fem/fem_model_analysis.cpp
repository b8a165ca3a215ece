// The analysis driver and the readers of the tables that stage 1 writes and
// every later stage reads.
#include <algorithm>
#include <type_traits>
#include <vector>

#include "core/analysis_inputs.h"
#include "core/data_file_lines.h"
#include "core/kept_files.h"
#include "core/number_file.h"
#include "fem/analysis_messages.h"
#include "fem/analysis_sizes.h"
#include "fem/design_result_files.h"
#include "fem/fem_model.h"
#include "fem/record_file.h"
#include "fem/skyline_block.h"
#include "fem/work_file_tokens.h"
#include "platform/format.h"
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

// Every file the stages write, in the order they write them. A run that
// stops puts them back with the earlier results, so that no log or table
// of the stopped run stands half-written beside those results.
const char* const kStageFiles[] = {"dgzb",  "wdg1",  "dgaoa11", "dgaoa01", "dgncnn", "dgaoa22", "dgaoa33",
                                   "dgaoa34", "wdg2", "dgeoe11", "wdg3",   "dgesk",  "wdg4",    "dgesb",
                                   "dgeba", "wdg5",  "dgrw2",   "wdg6",    "wdg7",   "dgrw3",   "dgrw4",
                                   "wdg8",  "dgrw5", "wdg9",    "dgrw6",   "dgrw7",   "wdg10"};

// Reads up to count values into p[1 .. count]; false when the file ends
// first or a value is no number of the table's kind.
template <typename T>
bool ReadTable(WorkFileTokens& file, T* p, int count) {
    for (int i = 1; i <= count; ++i) {
        if constexpr (std::is_same_v<T, int>) {
            if (!file.NextInt(p[i])) return false;
        } else {
            if (!file.NextReal(p[i])) return false;
        }
    }
    return true;
}

// Opens a stage-1 table; the fault is cleared for this reading.
bool OpenTable(WorkFileTokens& file, const char* name, std::string& fault) {
    fault.clear();
    return file.Open(name);
}

// The reading's result: 1, or 0 with the fault naming the faulty line.
int TableRead(bool read, const WorkFileTokens& file, const char* name, std::string& fault) {
    if (read) return 1;
    fault = file.FaultyLine() == 0 ? FaultyLineMessage(name, file.LastLine())
                                   : FaultyLineMessage(name, file.FaultyLine(), file.FaultDetail());
    return 0;
}

}  // namespace

int CFemModel::StopOverUnreadTable(const char* format, const std::string& name) const {
    return workFileFault.empty() ? StopOverWorkFile(format, name) : StopOverDamagedFile(workFileFault);
}

int CFemModel::StopOverUnreadRecords(const RecordFile& file, const std::string& name) const {
    return file.Fault().empty() ? StopOverWorkFile(kWorkFileNotRead, name) : StopOverDamagedFile(file.Fault());
}

void CFemModel::RunAnalysis() {
    ShowProgress();
    // Without a progress window the run goes on unseen.
    if (progressDialog) progressDialog->SetProgressText(kAnalysisRunning);
    // The previous results go first: no result of an earlier run may pass
    // for this one's, and stage 10 writes them anew. They are kept aside
    // with the record of the data they came from and the stages' files: a
    // run that stops (its message names why) puts them back as they were,
    // where the record tells every command whether they still fit the data.
    std::vector<std::string> earlier = ResultFileSet::Paths();
    earlier.push_back(zum::core::AnalysisInputs::kRecordFile);
    earlier.insert(earlier.end(), std::begin(kStageFiles), std::end(kStageFiles));
    KeptFiles kept(earlier);
    std::string failed;
    principalTensionWarning.clear();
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
    if (!completed) kept.PutBack();
    // A section whose principal tension passes an allowable keeps its
    // steel; the closing message tells the engineer where, to thicken the
    // slab or add shear bars.
    if (completed) {
        std::string text = kAnalysisFinished;
        if (!principalTensionWarning.empty())
            text += "\n\n" + platform::StrFormat(kPrincipalTensionExceeded, principalTensionWarning.c_str());
        platform::AfxMessageBox(text, platform::MB_ICONINFORMATION);
    }
}

int CFemModel::ReadModelHeader(int& blockCapacity, int* gravitySign) {
    WorkFileTokens file;
    if (!OpenTable(file, "DS", workFileFault)) return 0;
    const std::vector<std::string> v = file.FirstLine();
    // Every value present must be a finite number of its kind, and the
    // block capacity no more words than the record a block is kept in; an
    // empty or damaged header changes nothing, and the fault names line 1.
    int counts[2] = {nodeCount, elementCount}, capacity = blockCapacity, sign = gravitySign ? *gravitySign : 0,
        skewChoice = skewSlabChoice;
    double reals[4] = {skewDeviation, elasticModulus, soilCoefficient, poissonRatio};
    std::string detail = v.empty() ? "该行没有数" : "";
    auto at = [&](size_t i, auto& target) {
        if (i >= v.size() || WorkFileTokens::Parse(v[i], target)) return true;
        const bool integer = std::is_same_v<std::decay_t<decltype(target)>, int>;
        detail = NumberTextFault(static_cast<int>(i) + 1, v[i], integer ? 'd' : 'f');
        return false;
    };
    bool read = !v.empty() && at(0, counts[0]) && at(1, counts[1]) && at(2, reals[0]) && at(3, reals[1]) &&
                at(4, reals[2]) && at(5, reals[3]) && at(6, capacity) && at(7, sign) && at(8, skewChoice);
    if (read && v.size() > 6 && (capacity < 1 || capacity > kBlockCapacity)) {
        read = false;
        detail = platform::StrFormat("第7个数 %d 超出分块容量的范围：1 至 %d", capacity, kBlockCapacity);
    }
    if (!read) {
        file.Fail(1, detail);  // the header is the first line, all of it
        return TableRead(false, file, "DS", workFileFault);
    }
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
    if (!OpenTable(file, "dgaoa01", workFileFault)) return 0;
    return TableRead(ReadTable(file, x, kMaxNodes) && ReadTable(file, y, kMaxNodes) &&
                         ReadTable(file, z, kMaxNodes) && ReadTable(file, attribute, kMaxElements),
                     file, "dgaoa01", workFileFault);
}

int CFemModel::ReadConnectivity(double* packed) {
    WorkFileTokens file;
    if (!OpenTable(file, "dgaoa11", workFileFault)) return 0;
    return TableRead(ReadTable(file, packed, kMaxElements), file, "dgaoa11", workFileFault);
}

int CFemModel::ReadActiveDofs(int* flag) {
    WorkFileTokens file;
    if (!OpenTable(file, "dgaoa22", workFileFault)) return 0;
    return TableRead(ReadTable(file, flag, kMaxFreedoms), file, "dgaoa22", workFileFault);
}

int CFemModel::ReadBlockTable(int& equationCount, int& blockCount, int* equationsPerBlock, int* lastEquationOfNode,
                              int* lastNodeOfBlock, int* lastAddressOfBlock, int blockCapacity, const int* maxa) {
    WorkFileTokens file;
    if (!OpenTable(file, "dgaoa34", workFileFault)) return 0;
    // The next value, refused on its own line when it lies outside lo .. hi.
    auto next = [&](int& value, long long lo, long long hi) {
        if (!file.NextInt(value)) return false;
        return (value >= lo && value <= hi) ||
               file.Fail(file.ValueLine(), platform::StrFormat("数 %d 超出范围：%lld 至 %lld", value, lo, hi));
    };
    // The stages index their blocks, the skyline and the solution by this
    // table: it is taken only when the blocks can hold what it says.
    auto read = [&]() {
        const int nodes = std::clamp(nodeCount, 0, kMaxNodes);
        if (!next(equationCount, 0, kMaxFreedoms) || !next(blockCount, 0, kMaxNodes)) return false;
        const int blocks = blockCount;
        // Every block holds at least one whole column, and each column
        // needs a word for its diagonal term and one in the block's address
        // table: no block has more equations than half the capacity. The
        // blocks' equations add up to the equation count.
        std::vector<int> lastEquation(blocks + 1, 0);
        for (int b = 1; b <= blocks; ++b) {
            const int left = equationCount - lastEquation[b - 1];
            if (!next(equationsPerBlock[b], 1, std::min(blockCapacity / 2, left))) return false;
            lastEquation[b] = lastEquation[b - 1] + equationsPerBlock[b];
        }
        if (lastEquation[blocks] != equationCount) return file.Fail(file.ValueLine());
        if (!lastEquationOfNode) return true;
        // The equations are numbered node by node: the last equation of a
        // node (0 for a node without one) rises with the node.
        for (int n = 1, below = 0; n <= nodes; ++n) {
            if (!next(lastEquationOfNode[n], 0, equationCount)) return false;
            if (lastEquationOfNode[n] == 0) continue;
            if (lastEquationOfNode[n] <= below) return file.Fail(file.ValueLine());
            below = lastEquationOfNode[n];
        }
        if (!lastNodeOfBlock) return true;
        // A block holds whole nodes and ends with the node of its last
        // equation.
        for (int b = 1, below = 0; b <= blocks; ++b) {
            if (!next(lastNodeOfBlock[b], below + 1, nodes)) return false;
            below = lastNodeOfBlock[b];
            if (lastEquationOfNode[below] != lastEquation[b]) return file.Fail(file.ValueLine());
        }
        if (!lastAddressOfBlock) return true;
        // A block's terms, at least one for each of its columns, and its
        // address table fit the capacity; its last address is the diagonal
        // of its last equation.
        for (int b = 1, below = 0; b <= blocks; ++b) {
            const int n = equationsPerBlock[b];
            if (!next(lastAddressOfBlock[b], below + n, static_cast<long long>(below) + blockCapacity - n)) return false;
            below = lastAddressOfBlock[b];
            if (maxa && below != maxa[lastEquation[b]]) return file.Fail(file.ValueLine());
        }
        return true;
    };
    return TableRead(read(), file, "dgaoa34", workFileFault);
}

void CFemModel::ClearReals(int n, double* p) {
    for (int i = 0; i < n; ++i) p[i] = 0.0;
}

void CFemModel::ClearInts(int n, int* p) {
    for (int i = 0; i < n; ++i) p[i] = 0;
}
