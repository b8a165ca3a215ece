// Stages 5 and 6: the load cases of the frame. Stage 5 forms and solves the
// four fixed cases (bottom-slab traffic, dead load with the track line
// loads, side-wall earth pressure with surcharge, shrinkage); stage 6 one
// case per unit vertical load position along the top slab and one
// horizontal case for braking. Loads are tonnes and tonne-metres, z up.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/checked_number.h"
#include "core/data_file_lines.h"
#include "core/read_ranges.h"
#include "fem/analysis_messages.h"
#include "fem/analysis_sizes.h"
#include "fem/element_tables.h"
#include "fem/fem_model.h"
#include "fem/value_stream_file.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace {

// Hands a formed load vector to the model's solver of load vectors; false
// when the solution could not be stored (the message has been shown).
bool HandOverLoadVector(CFemModel& model, double* f, int loadCase, int blockCapacity, std::FILE* log) {
    if (!model.loadVectorSolver) return model.SolveLoadVector(f, loadCase, blockCapacity, log);
    model.loadVectorSolver(f, loadCase, blockCapacity, log);
    return true;
}

const char* const kDs6Missing = "缺少数据文件DS6,程序将中断！";
const char* const kDs2Missing = "缺少数据文件DS2,程序将中断！";
const char* const kDs33Missing = "缺少数据文件DS33,程序将中断！";
const char* const kDs222Missing = "缺少数据文件DS222,程序将中断！";
const char* const kDs3Missing = "缺少数据文件DS3,程序将中断！";

// Six freedoms for each node number a packed element can name (up to 999),
// so that the log's last pair of nodes always lies inside the vector.
const int kVectorSize = 6 * 1000 + 7;

int Stop(const char* message) {
    platform::AfxMessageBox(message, platform::MB_ICONINFORMATION);
    return 0;
}

double& Freedom(std::vector<double>& load, int node, int place) { return load[6 * (node - 1) + place]; }

// Consistent loads of a uniform pressure (t/m2) over a slab or wall element,
// from the cubic deflection field: f = (Pf^-1)^T m times the pressure. The
// three values of a corner belong to w, dw/dx and dw/dy and go to the
// freedoms that the element stiffness uses for them. A slab takes w as
// freedom 4 and its rotation about y (freedom 5) is -dw/dx, its rotation
// about x (freedom 6) dw/dy. A wall's normal is -y: the pressure acts along
// +y (freedom 2), the rotation about z (freedom 3) is duy/dx and the
// rotation about x (freedom 6) is -duy/dz.
void AddPressureLoad(const ShellElementData& e, double pressure, std::vector<double>& load) {
    double m[13];
    CFemModel::PressureIntegrals(e.area, e.s, e.a, e.b, m);
    double inverse[13 * 13];
    CFemModel::CubicInterpolationInverse(e.a, e.s, e.b, e.area, inverse);
    static const int kSlabPlaces[3] = {4, 5, 6};
    static const double kSlabSigns[3] = {1.0, -1.0, 1.0};
    static const int kWallPlaces[3] = {2, 3, 6};
    static const double kWallSigns[3] = {1.0, 1.0, -1.0};
    const bool wall = e.type == kWallElement;
    const int* places = wall ? kWallPlaces : kSlabPlaces;
    const double* signs = wall ? kWallSigns : kSlabSigns;
    for (int i = 1; i <= 12; ++i) {
        double f = 0.0;
        for (int j = 1; j <= 12; ++j) f += inverse[13 * j + i] * m[j];
        Freedom(load, e.nodes[(i - 1) / 3], places[(i - 1) % 3]) += signs[(i - 1) % 3] * pressure * f;
    }
}

// Consistent loads of an initial membrane strain eps_x = eps_y = 1 under the
// stress factor: f = (Pm^-1)^T M (1, 1, 0)^T times factor, thickness and
// area, M holding the element means of the strains of each coefficient.
void AddInitialStrainLoad(const ShellElementData& e, double stressFactor, std::vector<double>& load) {
    double inverse[9 * 9];
    CFemModel::MembraneInterpolationInverse(e.a, e.s, e.b, inverse);
    double strain[9] = {};
    strain[2] = 1.0;               // eps_x of b2
    strain[4] = e.b / 2;           // eps_x of b4 (x y)
    strain[7] = 1.0;               // eps_y of b7
    strain[8] = (e.a + e.s) / 2;   // eps_y of b8 (x y)
    const double factor = stressFactor * e.thickness * e.area;
    for (int i = 1; i <= 8; ++i) {
        double f = 0.0;
        for (int j = 1; j <= 8; ++j) f += inverse[9 * j + i] * strain[j];
        f *= factor;
        const int node = e.nodes[(i - 1) / 2];
        const bool alongX = (i - 1) % 2 == 0;
        if (e.type == kTopSlabElement)
            Freedom(load, node, alongX ? 1 : 2) += f;
        else
            Freedom(load, node, alongX ? 1 : 4) += 0.5 * f;
    }
}

// Surcharge coefficient at depth d (m): 0.84 above 1 m, else interpolated
// between the coefficients of the whole metres; the last coefficient holds
// from the table's end (20 m) on.
double SurchargeCoefficient(const double* coefficients, double d) {
    // "nan" fails every comparison: it must not reach the index.
    if (!(d >= 1.0)) return 0.84;
    const int j = BoundedInt(d, 1, 20);
    if (j >= 20) return coefficients[20];
    return coefficients[j] + (d - j) * (coefficients[j + 1] - coefficients[j]);
}

// The bottom-slab traffic of "DS6", one load a span. The first k listed
// elements are the middle spans and carry p1, the rest the side spans with
// p2 (none when both counts are equal). Each group holds its spans in turn,
// of equal division: the two middle spans of four spans, the two side
// spans of three and four. False when the file is missing; a damaged one
// leaves its message in damaged and no load.
struct SpanTraffic {
    double pressure = 0.0;
    std::vector<int> elements;
};

bool ReadBottomTraffic(int spans, std::vector<SpanTraffic>& traffic, std::string& damaged) {
    using namespace read_ranges;
    ValueStreamFile file("DS6");
    if (!file.Found()) return false;
    int middle = 0, count = 0;
    double p1 = 0, p2 = 0;
    bool sound = file.Next({middle, kElementCount}) && file.Next({p1, kAreaLoad}) && file.Next({p2, kAreaLoad}) &&
                 file.Next({count, kElementCount});
    std::vector<int> elements(sound ? count : 0);
    for (int& element : elements) sound = sound && file.Next({element, kElementNumber});
    if (!(sound && file.AtEnd())) {
        damaged = file.Message();
        return true;
    }
    const int middleSpans = spans == 4 ? 2 : 1;
    const int sideSpans = spans - middleSpans;
    const int side = count - std::min(middle, count);
    // The counts of the first line must share out over the spans.
    if (middle > count || middle % middleSpans != 0 || (sideSpans == 0 ? side != 0 : side % sideSpans != 0)) {
        damaged = FaultyLineMessage("DS6", 1);
        return true;
    }
    traffic.assign(spans, SpanTraffic{});
    for (int i = 0; i < count; ++i) {
        const bool inMiddle = i < middle;
        const int span = inMiddle ? i / (middle / middleSpans) : middleSpans + (i - middle) / (side / sideSpans);
        traffic[span].pressure = inMiddle ? p1 : p2;
        traffic[span].elements.push_back(elements[i]);
    }
    return true;
}

// The traffic of one span as a pressure on its elements.
void BottomSlabLoad(const ElementTables& tables, const SpanTraffic& span, std::vector<double>& load) {
    for (int element : span.elements)
        if (element <= kMaxElements) AddPressureLoad(tables.Element(element), span.pressure, load);
}

// Case 2: self-weight (unit weight 2.5 t/m3) with the line load on the top
// slab; then the loads of "DS33" along the two long edges of the top slab.
// The edge values are read first: a damaged "DS33" leaves its message in
// damaged and no load.
void DeadLoad(const ElementTables& tables, int elements, double lineLoad, int gravity, double skew,
              ValueStreamFile& edges, std::vector<double>& load, std::string& damaged) {
    using namespace read_ranges;
    int count = 0;
    bool sound = edges.Next({count, kNodeCount});
    std::vector<double> codes(sound ? count : 0), lengths(sound ? count : 0);
    for (int i = 0; i < static_cast<int>(codes.size()); ++i)
        sound = sound && edges.Next({codes[i], kNodeCode}) && edges.Next({lengths[i], kLoadedLength_m});
    if (!(sound && edges.AtEnd())) {
        damaged = edges.Message();
        return;
    }
    for (int i = 1; i <= elements; ++i) {
        const ShellElementData e = tables.Element(i);
        double q = 2.5 * e.thickness;
        if (e.type == kTopSlabElement) q += lineLoad;
        if (e.type == kWallElement) {
            for (int node : e.nodes) Freedom(load, node, 4) += 0.25 * q * gravity * e.area;
        } else {
            AddPressureLoad(e, q * gravity, load);
        }
    }
    for (int i = 0; i < count; ++i) {
        const double code = codes[i], length = lengths[i];
        const int node = static_cast<int>(code + 0.1);
        if (node < 1 || node > 999) continue;
        // The edge moment turns each long edge outwards and down, about the
        // edge itself at every skew: the long edges run along
        // (sin d, cos d), so the moment vector is -moment times that
        // direction at the first edge (positive lengths) and +moment times
        // it at the second. Freedom 5 is the rotation about y (-dw/dx),
        // freedom 6 the rotation about x (dw/dy).
        const double moment = length < 0 ? -0.738 * std::fabs(length) : 0.738 * std::fabs(length);
        Freedom(load, node, 4) += -1.008 * std::fabs(length);
        Freedom(load, node, 5) += -moment * std::cos(skew);
        Freedom(load, node, 6) += -moment * std::sin(skew);
    }
}

// Case 3: earth pressure on the side walls, row by row from the top. The
// left wall also carries the surcharge of the live load through the fill;
// with surchargeRight the right wall carries it instead (the mirror image of
// case 3, a case of its own where the frame is no mirror image of itself).
// A damaged "DS2" leaves its message in damaged and no load.
void EarthPressure(const ElementTables& tables, ValueStreamFile& walls, const double* coefficients,
                   bool surchargeRight, std::vector<double>& load, std::string& damaged) {
    using namespace read_ranges;
    int rows = 0, perRow = 0, count = 0;
    bool sound = walls.Next({rows, kWallRowCount}) && walls.Next({perRow, kElementCount}) &&
                 walls.Next({count, kElementCount});
    std::vector<int> left(sound ? count : 0), right(sound ? count : 0);
    for (int& e : left) sound = sound && walls.Next({e, kSignedElementNumber});
    for (int& e : right) sound = sound && walls.Next({e, kSignedElementNumber});
    double factor = 0, fill = 0;
    sound = sound && walls.Next({factor, kFillValue}) && walls.Next({fill, kFillValue});
    std::vector<double> heights(sound ? rows : 0);
    for (double& h : heights) sound = sound && walls.Next({h, kFillValue});
    if (!(sound && walls.AtEnd())) {
        damaged = walls.Message();
        return;
    }

    double u = fill / 0.85;
    double top = fill;
    for (int k = 0; k < rows; ++k) {
        const double r = heights[k];
        if (k > 0) u += heights[k - 1];
        const double earth = -0.85 * factor * (2 * u + r);
        const double bottom = top + r;
        const double surcharge = 6 * factor *
                                 (bottom * SurchargeCoefficient(coefficients, bottom) -
                                  top * SurchargeCoefficient(coefficients, top)) /
                                 (bottom - top);
        top = bottom;
        for (int i = k * perRow; i < (k + 1) * perRow && i < count; ++i) {
            for (int side = 0; side < 2; ++side) {
                const int listed = side == 0 ? left[i] : right[i];
                const int element = std::abs(listed);
                if (element < 1 || element > kMaxElements) continue;
                // The wall with the surcharge takes surcharge + |earth| into
                // the frame, the other the earth pressure alone: along +y on
                // the left wall, along -y on the right one.
                double pressure = side == 0 ? surcharge + std::fabs(earth) : earth;
                if (surchargeRight) pressure = side == 0 ? -earth : -(surcharge + std::fabs(earth));
                if (listed < 0) pressure = 0.0;
                AddPressureLoad(tables.Element(element), pressure, load);
            }
        }
    }
}

// Case 4: shrinkage of the top slab and the walls, as an initial strain
// with the stress factor -0.00015 E / (1 - nu).
void Shrinkage(const ElementTables& tables, int elements, double E, double nu, std::vector<double>& load) {
    const double stress = -0.00015 * E / (1 - nu);
    for (int i = 1; i <= elements; ++i) {
        const ShellElementData e = tables.Element(i);
        if (e.type != kBottomSlabElement) AddInitialStrainLoad(e, stress, load);
    }
}

void LogVector(std::FILE* log, const std::vector<double>& load, int nodes) {
    // Nodes in pairs, "%3d," then six "%10.5lf," a line, formatted in one piece.
    std::string text;
    {
        platform::TextAppender line(text);
        for (int k = 1; k <= nodes; k += 2) {
            for (int node = k; node <= k + 1; ++node) {
                const double* d = &load[6 * (node - 1) + 1];
                line.Int(node, 3);
                line.Char(',');
                for (int i = 0; i < 6; ++i) {
                    line.Fixed(d[i], 10, 5);
                    line.Char(',');
                }
                line.Char('\n');
            }
        }
    }
    std::fwrite(text.data(), 1, text.size(), log);
}

}  // namespace

void CFemModel::PressureIntegrals(double area, double s, double a, double b, double* integrals) {
    // The element maps to the unit square by x = a u + s v, y = b v, so
    // x^p y^q integrates to area b^q sum_k C(p,k) a^k s^(p-k) / ((k+1)(p-k+q+1)).
    static const int kPowers[12][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2},
                                       {3, 0}, {2, 1}, {1, 2}, {0, 3}, {3, 1}, {1, 3}};
    static const int kBinomial[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};
    integrals[0] = 0.0;
    for (int i = 0; i < 12; ++i) {
        const int p = kPowers[i][0], q = kPowers[i][1];
        double sum = 0.0;
        for (int k = 0; k <= p; ++k)
            sum += kBinomial[p][k] * std::pow(a, k) * std::pow(s, p - k) / ((k + 1) * (p - k + q + 1));
        integrals[i + 1] = area * std::pow(b, q) * sum;
    }
}

void CFemModel::CompactToEquations(double* vector, const int* flags, int n) {
    int equation = 0;
    for (int i = 1; i <= n; ++i)
        if (flags[i] == 1) vector[++equation] = vector[i];
}

int CFemModel::FormLoadVectors() {
    const FactorKeptForStage factor(*this);
    platform::TextFile log;
    if (!log.Open("wdg5", platform::TextFile::Mode::Write)) return StopOverWorkFile(kWorkFileNotWritten, "wdg5");
    ElementTables tables;
    std::vector<int> flags(4201);
    std::vector<double> load(kVectorSize);
    // The four fixed cases, case 1 the traffic under the first span of
    // "DS6"; numbered after the horizontal case of stage 6, on a frame that
    // is no mirror image of itself the earth pressure with the surcharge on
    // the right wall, then the traffic under each further span.
    std::vector<int> cases = {1, 2, 3, 4};
    const int rightEarthPressure = RightEarthPressureCase();
    if (rightEarthPressure > 0) cases.push_back(rightEarthPressure);
    const std::vector<int> trafficCases = BottomTrafficCases();
    cases.insert(cases.end(), trafficCases.begin() + 1, trafficCases.end());
    // The model's tables, read and checked once: nothing writes them while
    // the stage runs, so every case uses them as read.
    int capacity = 0, gravity = 0;
    if (!ReadModelHeader(capacity, &gravity)) return StopOverUnreadTable(kInputFileMissing, "DS");
    {
        std::string unread;
        if (!tables.Read(*this, unread)) return StopOverUnreadTable(kWorkFileNotRead, unread);
    }
    if (!ReadActiveDofs(flags.data())) return StopOverUnreadTable(kWorkFileNotRead, "dgaoa22");
    std::vector<SpanTraffic> traffic;
    {
        std::string damaged;
        if (!ReadBottomTraffic(static_cast<int>(trafficCases.size()), traffic, damaged)) return Stop(kDs6Missing);
        if (!damaged.empty()) return Stop(damaged.c_str());
    }
    for (int c : cases) {
        const int nodes = std::min(nodeCount, kMaxNodes);
        const int elements = std::min(elementCount, kMaxElements);
        std::fprintf(log, "np6,np=%d,%d\n", 6 * nodeCount, nodeCount);
        std::fprintf(log, "---JU=%d\n", c);
        // The dead load's edge moments turn with the skew, in radians; the
        // model keeps its deviation in degrees.
        const double skew = skewDeviation * g_pi / 180.0;
        std::fill(load.begin(), load.end(), 0.0);

        // A damaged input stops the stage with the file and the line.
        std::string damaged;
        const auto trafficCase = std::find(trafficCases.begin(), trafficCases.end(), c);
        if (trafficCase != trafficCases.end()) {
            BottomSlabLoad(tables, traffic[trafficCase - trafficCases.begin()], load);
        } else if (c == 2) {
            ValueStreamFile walls("DS2"), edges("DS33");
            if (!walls.Found()) return Stop(kDs2Missing);
            if (!edges.Found()) return Stop(kDs33Missing);
            DeadLoad(tables, elements, lineLoad, gravity, skew, edges, load, damaged);
        } else if (c == 3 || c == rightEarthPressure) {
            ValueStreamFile walls("DS2"), surcharge("DS222");
            if (!walls.Found()) return Stop(kDs2Missing);
            if (!surcharge.Found()) return Stop(kDs222Missing);
            double coefficients[21] = {};
            bool sound = true;
            for (int j = 1; j <= 20; ++j)
                sound = sound && surcharge.Next({coefficients[j], read_ranges::kSurchargeCoefficient});
            if (!(sound && surcharge.AtEnd()))
                damaged = surcharge.Message();
            else
                EarthPressure(tables, walls, coefficients, c == rightEarthPressure, load, damaged);
        } else {
            Shrinkage(tables, elements, elasticModulus, poissonRatio, load);
        }
        if (!damaged.empty()) return Stop(damaged.c_str());

        LogVector(log, load, nodes);
        CompactToEquations(load.data(), flags.data(), 6 * nodes);
        if (!HandOverLoadVector(*this, load.data(), c, capacity, log)) return 0;
    }
    return log.Close() ? 1 : StopOverWorkFile(kWorkFileNotWritten, "wdg5");
}

int CFemModel::FormNodalLoadVectors() {
    const FactorKeptForStage factor(*this);
    platform::TextFile log;
    if (!log.Open("wdg6", platform::TextFile::Mode::Write)) return StopOverWorkFile(kWorkFileNotWritten, "wdg6");
    int capacity = 0;
    if (!ReadModelHeader(capacity)) return StopOverUnreadTable(kInputFileMissing, "DS");
    std::vector<int> flags(4201);
    if (!ReadActiveDofs(flags.data())) return StopOverUnreadTable(kWorkFileNotRead, "dgaoa22");
    const int freedoms = 6 * std::min(nodeCount, kMaxNodes);

    // The unit loads, read whole first: a damaged "DS3" stops the stage
    // with the file and the line before a load vector is handed over.
    ValueStreamFile positions("DS3");
    if (!positions.Found()) return Stop(kDs3Missing);
    struct UnitLoad {
        double code = 0, value = 0;
    };
    std::vector<std::vector<UnitLoad>> unitLoads;
    {
        using namespace read_ranges;
        int groups = 0;
        bool sound = positions.Next({groups, kNodeCount});
        for (int g = 0; sound && g < groups; ++g) {
            int count = 0;
            sound = positions.Next({count, kNodeCount});
            unitLoads.emplace_back(sound ? count : 0);
            for (UnitLoad& u : unitLoads.back())
                sound = sound && positions.Next({u.code, kNodeCode}) && positions.Next({u.value, kUnitLoad});
        }
        if (!(sound && positions.AtEnd())) return Stop(positions.Message().c_str());
    }
    std::vector<double> load(kVectorSize);
    int loadCase = 5;
    for (const std::vector<UnitLoad>& group : unitLoads) {
        std::fill(load.begin(), load.end(), 0.0);
        for (const UnitLoad& u : group) {
            const int node = static_cast<int>(std::fabs(u.code) + 0.01);
            if (node >= 1 && node <= 999) Freedom(load, node, 4) = u.value;
        }
        CompactToEquations(load.data(), flags.data(), freedoms);
        if (!HandOverLoadVector(*this, load.data(), loadCase, capacity, log)) return 0;
        ++loadCase;
    }

    // Braking: a force of 0.1 along the span direction at the middle of the
    // top slab, the first node of the middle element of the middle strip.
    std::fill(load.begin(), load.end(), 0.0);
    const std::vector<CMeshStrip>& strips = members[0].strips;
    if (!strips.empty()) {
        const CMeshStrip& strip = strips[strips.size() / 2];
        if (!strip.elements.empty()) {
            const size_t index = std::min<size_t>((widthDivisions + 1) / 2, strip.elements.size() - 1);
            const int node = strip.elements[index].corners[0].number;
            const double angle = (90.0 - skewDeviation) * g_pi / 180.0;
            if (node >= 1 && node <= 999) {
                Freedom(load, node, 1) = -0.1 * std::cos(angle);
                Freedom(load, node, 2) = -0.1 * std::sin(angle);
            }
        }
    }
    CompactToEquations(load.data(), flags.data(), freedoms);
    if (!HandOverLoadVector(*this, load.data(), loadCase, capacity, log)) return 0;
    return log.Close() ? 1 : StopOverWorkFile(kWorkFileNotWritten, "wdg6");
}
