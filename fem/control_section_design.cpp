// Stage 10 of the analysis: the steel of the control sections. For every
// element across the width of every control section, both faces get their
// main and distribution bars designed from the live-load envelopes of stage
// 9, first with a 22 mm bar to find the governing force record of each
// layer, then with every bar diameter of the design data. The smallest
// valid area over the diameters is the element's requirement; the largest
// over the elements is the section's.
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/bridge_type.h"
#include "core/checked_number.h"
#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "core/number_file.h"
#include "core/project_paths.h"
#include "core/read_ranges.h"
#include "fem/analysis_messages.h"
#include "fem/analysis_sizes.h"
#include "fem/design_result_files.h"
#include "fem/fem_model.h"
#include "fem/input_file_layout.h"
#include "fem/record_file.h"
#include "fem/value_stream_file.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

using zum::fem::solver_input::ExtraSection;

namespace {

// More bars across a section than any width holds; counts from a damaged
// cover or width stop here instead of overflowing.
constexpr int kMaxBarsAcross = 100000;
int BarCount(double v) { return BoundedInt(v, -kMaxBarsAcross, kMaxBarsAcross); }


const char* const kBarDiametersMissing = "DS15文件不存在！";
const char* const kDesignDataMissing = "缺少数据文件DS16,程序将中断！";
const char* const kEnvelopesMissing = "缺少数据文件dgrw6,程序将中断！";
const char* const kCombinationsMissing = "缺少数据文件dgrw7,程序将中断！";
const char* const kTooManyPositions = "控制截面单元数超过200,程序将中断！";
const char* const kCannotWrite = "无法写入文件%s,程序将中断！";
// A record file that ends before the records the stage needs (cut short,
// or empty) is damaged: named at the first record it lacks.
const char* const kRecordsMissingDetail = "文件只有%d条完整的记录，应有%d条";
const char* const kMainOverstressed = "受力筋应力超过容许应力！\n\n请核查数据";
const char* const kDistributionOverstressed = "构造筋筋应力超过容许应力！\n\n请核查数据";
const char* const kFaceWords[2] = {"上缘", "下缘"};
const char* const kPrincipalTensionHeading = "\n主拉应力超过容许应力的控制截面（钢筋面积按计算结果，未加大；请加厚板或设置箍筋、斜筋）：\n";
// Face 1 is the upper face of a slab and, in a wall, the face towards the
// frame's left end: the outer face of the left side wall, whose elements
// come first in the output pairs (the steel-area sheet's "边墙外侧").
const char* const kFaceLabels[2] = {"上缘/墙外侧,", "下缘/墙内侧,"};
const char* const kFaceNames[2] = {"上缘/墙外侧", "下缘/墙内侧"};

// "dgrw6" holds four records (fem/analysis_sizes.h).
constexpr int kRecords = 4;

// The design data of the control sections, "DS16".
struct DesignData {
    SectionMaterials materials;
    double tensionNoShearBars = 0.0;   // [σtp1], principal tension without shear bars
    double shearLimit = 0.0;        // [σtp3], principal tension with shear bars
    double skewDeviation = 0.0;     // degrees
    double width = 100.0;           // b, cm
    int sectionCount = 0;
    int elementsAcross = 0;         // w
    int firstDiameter = 2;          // indices into the bar diameters
    int lastDiameter = 12;
    std::vector<double> distances;  // cm from the previous section; 0 for walls
    std::vector<double> thicknesses;   // cm
    std::vector<double> midSpanEntries;   // section number + buckling length / 10000
};

// False when the file is missing; a damaged one (a value missing, too
// many, not a number or out of its range) leaves its message in damaged.
bool ReadDesignData(DesignData& read, std::string& damaged) {
    using namespace read_ranges;
    ValueStreamFile file("DS16");
    if (!file.Found()) return false;
    DesignData data;
    SectionMaterials& m = data.materials;
    double ignored = 0.0;
    int ignoredCount = 0;
    const auto& a = kDesignDataLine1;
    const auto& b = kDesignDataLine2;
    bool sound = file.Next({m.steelAllowable, a[0]}) && file.Next({m.concreteAllowable, a[1]}) &&
                 file.Next({data.tensionNoShearBars, a[2]}) && file.Next({m.shearThreshold, a[3]}) &&
                 file.Next({data.shearLimit, a[4]}) && file.Next({m.modularRatio, a[5]}) &&
                 file.Next({data.skewDeviation, a[6]}) && file.Next({m.cover_cm, a[7]}) &&
                 file.Next({m.stirrupDiameter_cm, a[8]}) && file.Next({data.width, a[9]}) &&
                 file.Next({ignoredCount, a[10]});
    sound = sound && file.Next({data.sectionCount, b[0]}) && file.Next({data.elementsAcross, b[1]}) &&
            file.Next({data.firstDiameter, b[2]}) && file.Next({data.lastDiameter, b[3]}) &&
            file.Next({m.raisedSteelAllowable, b[4]}) && file.Next({m.raisedConcreteAllowable, b[5]}) &&
            file.Next({ignored, b[6]}) && file.Next({ignored, b[7]}) && file.Next({ignored, b[8]});
    if (sound) {
        data.distances.assign(data.sectionCount, 0.0);
        data.thicknesses.assign(data.sectionCount, 0.0);
        for (double& d : data.distances) sound = sound && file.Next({d, kSectionDistance_cm});
        for (double& t : data.thicknesses) sound = sound && file.Next({t, kSectionThickness_cm});
    }
    int entries = 0;
    sound = sound && file.Next({m.elasticModulus, kElasticModulus}) && file.Next({entries, kMidSpanEntryCount});
    if (sound) {
        data.midSpanEntries.assign(entries, 0.0);
        for (double& e : data.midSpanEntries) sound = sound && file.Next({e, kMidSpanEntry});
        sound = sound && file.AtEnd();
    }
    if (!sound) {
        damaged = file.Message();
        return true;
    }
    read = data;
    return true;
}

// "DS15": two lines of six bar diameters (mm); diameter[1..12]. False
// when the file is missing; a damaged one leaves its message in damaged.
bool ReadBarDiameters(int (&diameter)[13], std::string& damaged) {
    NumberFile file("DS15");
    if (!file.Found()) return false;
    std::fill(std::begin(diameter), std::end(diameter), 0);
    const ValueRange r = read_ranges::kBarDiameter_mm;
    for (int row = 0; row < 2; ++row) {
        int* d = diameter + 1 + 6 * row;
        file.ReadLine({{d[0], r}, {d[1], r}, {d[2], r}, {d[3], r}, {d[4], r}, {d[5], r}});
    }
    if (!file.AtEnd()) damaged = file.Message();
    return true;
}

// Force components of one group of an envelope position.
enum Component { MX, MY, MXY, MYX, QX, QY, FX, FY, FXY, FYX };

// The four envelope records of stage 9: 1 and 3 main forces, 2 and 4 main
// plus additional forces. Real q of a record lies at byte 8q of the record,
// as the analysis keeps its tables 1-based (real 0 unused); position e holds
// its group 1 (largest values) in reals 21e + 1 .. 21e + 10 and group 2
// (smallest) in 21e + 11 .. 21e + 20.
std::string RecordsMissingMessage(const char* name, int records, int needed) {
    return FaultyLineMessage(name, records + 1, platform::StrFormat(kRecordsMissingDetail, records, needed));
}

class EnvelopeRecords {
public:
    // False when the file is missing (Fault empty), or ends before one
    // block of records, or a record is damaged (Fault names it).
    bool Read() {
        RecordFile file(kEnvelopeRecordReals);
        if (!file.OpenRead("dgrw6")) return false;
        m_records = file.RecordCount();
        m_blocks = m_records / kRecords;
        if (m_blocks < 1) {
            m_fault = RecordsMissingMessage("dgrw6", m_records, kRecords);
            return false;
        }
        m_reals.resize(static_cast<size_t>(m_blocks) * kRecords * kEnvelopeRecordReals);
        for (int r = 1; r <= m_blocks * kRecords; ++r) {
            // A force that is no finite number is damage: it would be
            // designed as a section's force. The record stands for the line.
            if (!file.Read(r, &m_reals[static_cast<size_t>(r - 1) * kEnvelopeRecordReals])) {
                m_fault = file.Fault();
                return false;
            }
        }
        return true;
    }
    // The message naming the damaged record, empty when the file was missing.
    const std::string& Fault() const { return m_fault; }
    // Positions 1 .. 200 lie in records 1 to 4, each further 200 in four
    // records more.
    int Positions() const { return m_blocks * kEnvelopePositions; }
    // The message of a file that ends before the records of positions.
    std::string TooShortFault(int positions) const {
        return RecordsMissingMessage("dgrw6", m_records, EnvelopeBlocks(positions) * kRecords);
    }
    double Force(int record, int position, int group, Component c) const {
        const int block = (position - 1) / kEnvelopePositions;
        const int place = (position - 1) % kEnvelopePositions + 1;
        return m_reals[static_cast<size_t>(block * kRecords + record - 1) * kEnvelopeRecordReals + 21 * place +
                       10 * (group - 1) + c + 1];
    }

private:
    std::vector<double> m_reals;
    std::string m_fault;
    int m_records = 0;
    int m_blocks = 0;
};

// The combinations of stage 9, "dgrw7": for each element position, the
// forces of every record and group, with the train and without it, with
// every subset of the spans' bottom-slab traffic (fem/analysis_sizes.h).
class CombinationRecords {
public:
    // False when the file is missing (Fault empty), holds fewer than
    // positions records, or a record is damaged (Fault names it). The first
    // word gives the subsets of every record, and so its width: a file
    // whose first word is none of 1, 2, 4, 8 or 16 is damaged at its first
    // record, and so is a record that holds another count than the first.
    bool Read(int positions) {
        RecordFile file(1);
        if (!file.OpenRead("dgrw7")) return false;
        double first = 0.0;
        if (file.RecordCount() > 0 && !(file.Read(1, &first) && Known(first))) {
            file.MarkDamaged(1);
            m_fault = file.Fault();
            return false;
        }
        m_subsets = file.RecordCount() > 0 ? static_cast<int>(first) : 1;
        m_recordWords = CombinationRecordWords(m_subsets);
        file.SetRecordWords(m_recordWords);
        if (file.RecordCount() < positions) {
            m_fault = RecordsMissingMessage("dgrw7", file.RecordCount(), positions);
            return false;
        }
        m_words.resize(static_cast<size_t>(positions) * m_recordWords);
        for (int r = 1; r <= positions; ++r) {
            double* words = &m_words[static_cast<size_t>(r - 1) * m_recordWords];
            if (!file.Read(r, words) || words[0] != m_subsets) {
                file.MarkDamaged(r);
                m_fault = file.Fault();
                return false;
            }
        }
        return true;
    }
    const std::string& Fault() const { return m_fault; }
    int Subsets() const { return m_subsets; }
    // The ten components (MX .. FYX) of record k, group g, placement p and
    // subset t, in a row.
    const double* Forces(int position, int k, int g, int p, int t) const {
        return &m_words[static_cast<size_t>(position - 1) * m_recordWords + CombinationWord(m_subsets, k, g, p, t, 1)];
    }

private:
    static bool Known(double subsets) {
        for (int n = 1; n <= kMaxTrafficSubsets; n *= 2)
            if (subsets == n) return true;
        return false;
    }
    std::vector<double> m_words;
    std::string m_fault;
    int m_subsets = 1;
    int m_recordWords = CombinationRecordWords(1);
};

bool Raised(int record) { return record == 2 || record == 4; }

// Where a layer's forces come from: the envelopes of "dgrw6" themselves, or
// a combination of "dgrw7" with the train or without it.
constexpr int kEnvelopes = -1;

// One set of forces a layer's count is checked at.
struct GoverningForces {
    int count = 0;
    int record = 0;
    double moment = 0.0;
    double axial = 0.0;
    // The shear worked with them: the larger of the two groups' shears of
    // the same record and placement (times 1/1.3 for records 2 and 4).
    double shear = 0.0;
    int group = 0;           // the group the axial force is taken from
    int placement = kEnvelopes;
    int subset = 0;          // of the spans' traffic, in a combination
};

// One column of the report: the design of one layer with one diameter.
struct Column {
    SectionDesignResult design;
    double principalTension = 0.0;   // τ as designed, before an overstress marks it
    // The record whose stresses pass an allowable at the count, 0 when
    // none does, with those stresses before the marker replaced them.
    int overRecord = 0;
    double overSteel = 0.0;
    double overConcrete = 0.0;
    // The forces whose check raised the count last, with their stresses
    // at the count given; raised false when none did.
    bool raised = false;
    size_t raisedIndex = 0;   // in the layer's list of forces
    GoverningForces raisedBy;
    SectionDesignResult raisedAt;
    // The forces of the largest principal tension (main bars), each with
    // its own shear.
    GoverningForces tensionBy;
    bool Valid() const { return design.steelStress < 1.0e7 && design.concreteStress < 1.0e7; }
    int Count() const { return static_cast<int>(design.barCount); }
};

struct DiameterRow {
    double diameter = 0.0;
    Column main;
    Column distribution;
    const Column& Layer(int l) const { return l == 0 ? main : distribution; }
};

struct FaceDesign {
    GoverningForces layer[2];   // main, distribution
    // The forces of every record and group of each layer, each once; the
    // count chosen for a diameter carries all of them.
    std::vector<GoverningForces> forces[2];
    double maxShear = 0.0;
    int shearRecord = 0;
    std::vector<DiameterRow> rows;
};

// The forces of one layer as they are gathered, each demand once: forces
// that differ only in a record of the same allowables need the same bars.
// Of such forces the one with the larger shear is kept, for the principal
// tension. Looked up by value in a table of open addressing, as a face
// gathers a few hundred; the table is sized once for the forces the face
// gathers, so that it stays at most three quarters full and is never
// worked again. Its slots are short, so that clearing it costs little.
class ForceList {
public:
    // The most forces a face gathers for a layer with this many subsets of
    // the spans' traffic: each record and group, and each combination of
    // them (with the train and without it).
    static constexpr size_t MostForces(int subsets) {
        return 2 * kRecords + 2 * kRecords * 2 * static_cast<size_t>(subsets);
    }

    explicit ForceList(size_t most) {
        m_forces.reserve(most);
        int bits = 4;
        while ((size_t{3} << bits) < 4 * most) ++bits;
        Size(bits);
    }
    [[gnu::always_inline]] void Add(const GoverningForces& f) {
        if (m_forces.size() >= m_room) Grow();
        const bool raised = Raised(f.record);
        size_t i = Hash(f.moment, f.axial, raised) >> m_shift;
        while (const size_t n = m_slots[i]) {
            GoverningForces& kept = m_forces[n - 1];
            if (kept.moment == f.moment && kept.axial == f.axial && Raised(kept.record) == raised) {
                if (f.shear > kept.shear) kept = f;
                return;
            }
            i = (i + 1) & m_mask;
        }
        m_forces.push_back(f);
        m_slots[i] = static_cast<uint16_t>(m_forces.size());
    }
    std::vector<GoverningForces> Take() {
        m_slots.reset();
        return std::move(m_forces);
    }

private:
    // Equal forces hash alike: -0 is added to +0 first, after which equal
    // values have equal bits. The bits are mixed by one multiplication
    // whose high bits, which depend on every bit below them, make the slot.
    static uint64_t Hash(double moment, double axial, bool raised) {
        auto bits = [](double v) {
            uint64_t b = 0;
            v += 0.0;
            std::memcpy(&b, &v, sizeof b);
            return b;
        };
        const uint64_t a = bits(axial);
        return (bits(moment) ^ (a << 32 | a >> 32) ^ static_cast<uint64_t>(raised)) * 0x9e3779b97f4a7c15ull;
    }
    void Size(int bits) {
        m_slots.reset(new uint16_t[size_t{1} << bits]());
        m_mask = (size_t{1} << bits) - 1;
        m_room = (size_t{3} << bits) / 4;
        m_shift = 64 - bits;
    }
    // More forces than the list was sized for: a table twice as long, up
    // to what its slots can index.
    [[gnu::noinline]] void Grow() {
        const int bits = 64 - m_shift + 1;
        if (bits > 16) throw std::length_error("ForceList: more forces than a slot can index");
        Size(bits);
        for (size_t n = 0; n < m_forces.size(); ++n) {
            const GoverningForces& f = m_forces[n];
            size_t i = Hash(f.moment, f.axial, Raised(f.record)) >> m_shift;
            while (m_slots[i] != 0) i = (i + 1) & m_mask;
            m_slots[i] = static_cast<uint16_t>(n + 1);
        }
    }
    std::vector<GoverningForces> m_forces;
    // A slot holds 1 + an index into m_forces, 0 where empty; there are
    // m_mask + 1 of them, at most 2^16, so that 3/4 of them can be indexed.
    std::unique_ptr<uint16_t[]> m_slots;
    size_t m_mask = 0;
    size_t m_room = 0;          // the forces the table holds before it grows
    int m_shift = 64;
};
static_assert(4 * ForceList::MostForces(kMaxTrafficSubsets) < 3 * 0x10000,
              "a slot holds the index of any force of a face");

// The steel of one control-section element: what stays the same for both
// faces and all calls.
struct ElementSection {
    int position = 0;        // e in "dgrw6"
    double thickness = 0.0;  // h
    double tributary = 0.0;  // J
    bool midSpan = false;
    double buckling = 0.0;   // l0
};

class ControlSectionDesigner {
public:
    ControlSectionDesigner(const DesignData& data, const int (&diameter)[13], const EnvelopeRecords& records,
                           const CombinationRecords& combinations, int rebarMode, bool fullChecks)
        : m_data(data), m_diameter(diameter), m_records(records), m_combinations(combinations),
          m_rebarMode(rebarMode), m_fullChecks(fullChecks) {}

    double AvailableWidth() const { return m_data.width - m_data.materials.cover_cm; }

    FaceDesign DesignFace(const ElementSection& element, int face) const {
        FaceDesign out;
        FirstPass(element, face, out);
        SecondPass(element, out);
        return out;
    }

    // The forces of every record and combination of a face designed
    // already, gathered again as its design gathered them (its first pass),
    // with the governing forces that its design found.
    FaceDesign FaceForces(const ElementSection& element, int face, const FaceDesign& designed) const {
        FaceDesign out;
        FirstPass(element, face, out, &designed);
        return out;
    }

    // Layer l (0 main, 1 distribution) of a face designed already (its rows)
    // with its forces, with the diameter of a row, at no fewer than count
    // bars: the count that the face's steel across the section gives this
    // element.
    Column DesignLayerAt(const ElementSection& element, const FaceDesign& designed, const FaceDesign& forces, int l,
                         size_t row, int count) const {
        SectionDesignInput in = LayerInput(element, l, designed.rows[row].diameter);
        in.firstCount = count;
        const Column& own = designed.rows[row].Layer(l);
        return DesignLayer(in, forces.layer[l], forces.forces[l], own.raised ? own.raisedIndex : 0);
    }

private:
    SectionDesignInput Input(const ElementSection& element, double effectiveDepth, double diameter, int maxCount,
                             bool shearBars) const {
        SectionDesignInput in;
        in.thickness_cm = element.thickness;
        in.effectiveDepth_cm = effectiveDepth;
        in.width_cm = m_data.width;
        in.diameter_mm = diameter;
        in.maxCount = maxCount;
        in.tributaryLength_cm = element.tributary;
        in.midSpan = element.midSpan;
        in.bucklingLength_cm = element.buckling;
        in.shearBars = shearBars;
        return in;
    }

    // A layer with one bar diameter: the main bars (with shear) at half a
    // bar from the cover, the distribution bars inside them; the count is
    // limited to the bars that fit the width in pairs.
    SectionDesignInput LayerInput(const ElementSection& element, int l, double diameter) const {
        const double dcm = 0.1 * diameter;
        const int fit = 2 * BarCount((AvailableWidth() - 2.0 * dcm) / (2.0 * dcm + 3.0) + 1.0);
        const double depth = element.thickness - m_data.materials.cover_cm - (l == 0 ? 0.5 : 1.5) * dcm;
        return Input(element, depth, diameter, fit, l == 0);
    }

    // The shear of a record and placement: the larger of its two groups'
    // |QX| + |QY|. The shear threshold is not raised for main plus
    // additional forces; their shear counts 1/1.3 instead.
    template <typename Force>
    static double Shear(int record, Force force) {
        double shear = 0.0;
        for (int g = 1; g <= 2; ++g) shear = std::max(shear, std::fabs(force(g, QX)) + std::fabs(force(g, QY)));
        return Raised(record) ? shear * 0.7692307692307692 : shear;
    }

    // With a 22 mm bar, each record and each group: the record, moment and
    // axial force that need the most bars govern each layer (a tie goes to
    // the later one); the largest shear is kept. With designed, the forces
    // are only gathered: the governing ones and the shear are designed's.
    void FirstPass(const ElementSection& element, int face, FaceDesign& out,
                   const FaceDesign* designed = nullptr) const {
        const double h = element.thickness;
        const double c = m_data.materials.cover_cm;
        const int firstCount = BarCount((AvailableWidth() - 2.2) * 0.1923076923076923 + 1.0);
        const int e = element.position;
        const size_t most = ForceList::MostForces(m_combinations.Subsets());
        ForceList lists[2] = {ForceList(most), ForceList(most)};
        // A 22 mm bar of each layer.
        const LayerSection sections[2] = {
            LayerSection(Input(element, h - c - 1.1, 22.0, firstCount, false), m_data.materials, &m_countTables),
            LayerSection(Input(element, h - c - 3.3, 22.0, firstCount, false), m_data.materials, &m_countTables)};
        for (int k = 1; k <= kRecords; ++k) {
            auto own = [&](Component comp) { return m_records.Force(k, e, face, comp); };
            const double sign = face == 1 ? 1.0 : -1.0;
            const double mainMoment = own(MY) + sign * std::fabs(own(MYX));
            const double shear = Shear(k, [&](int g, Component comp) { return m_records.Force(k, e, g, comp); });
            const double twist = m_rebarMode == 1 ? own(MYX) : own(MXY);
            const double distMoment = own(MX) + sign * std::fabs(twist);
            for (int l = 0; l < 2; ++l) {
                for (int g = 1; g <= 2; ++g) {
                    auto any = [&](Component comp) { return m_records.Force(k, e, g, comp); };
                    double axial;
                    if (l == 0)
                        axial = any(FY) + std::fabs(m_rebarMode == 1 ? any(FXY) : any(FYX));
                    else
                        axial = any(FX) + std::fabs(any(FXY));
                    const double moment = l == 0 ? mainMoment : distMoment;
                    if (designed) {
                        lists[l].Add({0, k, moment, axial, shear, g, kEnvelopes, 0});
                        continue;
                    }
                    const SectionDesignResult r = sections[l].Design(moment, axial, shear, k, 1);
                    GoverningForces& gov = out.layer[l];
                    const int count = BarCount(r.barCount);
                    const GoverningForces forces{count, k, moment, axial, shear, g, kEnvelopes, 0};
                    if (count >= gov.count) gov = forces;
                    lists[l].Add(forces);
                }
            }
            if (shear >= out.maxShear) {
                out.maxShear = shear;
                out.shearRecord = k;
            }
        }
        AddCombinations(e, face, lists);
        for (int l = 0; l < 2; ++l) out.forces[l] = lists[l].Take();
        if (designed) {
            for (int l = 0; l < 2; ++l) out.layer[l] = designed->layer[l];
            out.maxShear = designed->maxShear;
            out.shearRecord = designed->shearRecord;
        }
    }

    // The envelopes pair the largest moment with the axial force of either
    // group over every way of loading the spans' road at once, but the
    // section's stresses do not grow with the forces everywhere: a moment
    // and axial force inside the envelopes can need more bars than their
    // corners. So every way of loading the road (each subset of the spans'
    // traffic), with the train on the top slab and without it, is checked
    // on its own too, for each record: the face group's moment with the
    // axial force of either group of the same combination, as the
    // envelopes pair them (a frame and its mirror image, whose walls swap
    // faces and groups, so get the same bars).
    void AddCombinations(int e, int face, ForceList (&lists)[2]) const {
        const double sign = face == 1 ? 1.0 : -1.0;
        for (int k = 1; k <= kRecords; ++k) {
            for (int p : {kWithTrain, kNoTrain}) {
                for (int t = 0; t < m_combinations.Subsets(); ++t) {
                    const double* groups[2] = {m_combinations.Forces(e, k, 1, p, t), m_combinations.Forces(e, k, 2, p, t)};
                    auto force = [&](int g, Component comp) { return groups[g - 1][comp]; };
                    auto own = [&](Component comp) { return force(face, comp); };
                    const double twist = m_rebarMode == 1 ? own(MYX) : own(MXY);
                    const double mainMoment = own(MY) + sign * std::fabs(own(MYX));
                    const double distMoment = own(MX) + sign * std::fabs(twist);
                    const double shear = Shear(k, force);
                    for (int g = 1; g <= 2; ++g) {
                        auto any = [&](Component comp) { return force(g, comp); };
                        const double mainAxial = any(FY) + std::fabs(m_rebarMode == 1 ? any(FXY) : any(FYX));
                        lists[0].Add({0, k, mainMoment, mainAxial, shear, g, p, t});
                        lists[1].Add({0, k, distMoment, any(FX) + std::fabs(any(FXY)), shear, g, p, t});
                    }
                }
            }
        }
    }

    // Forces that differ only in a record of the same allowables need the
    // same bars.
    static bool SameDemand(const GoverningForces& a, const GoverningForces& b) {
        return Raised(a.record) == Raised(b.record) && a.moment == b.moment && a.axial == b.axial;
    }

    // Every diameter of the design data with the governing forces.
    // The forces in the design's units are worked once for every diameter.
    void SecondPass(const ElementSection& element, FaceDesign& out) const {
        size_t hint[2] = {0, 0};
        PreparedForces prepared[2];
        for (int l = 0; l < 2; ++l) prepared[l] = Prepare(LayerInput(element, l, 22.0), out.layer[l], out.forces[l]);
        for (int index = m_data.firstDiameter; index <= m_data.lastDiameter; ++index) {
            DiameterRow row;
            row.diameter = m_diameter[index];
            row.main =
                DesignLayer(LayerInput(element, 0, row.diameter), out.layer[0], out.forces[0], hint[0], &prepared[0]);
            row.distribution =
                DesignLayer(LayerInput(element, 1, row.diameter), out.layer[1], out.forces[1], hint[1], &prepared[1]);
            for (int l = 0; l < 2; ++l)
                if (row.Layer(l).raised) hint[l] = row.Layer(l).raisedIndex;
            out.rows.push_back(row);
        }
    }

    // The governing record's design, at a count that every other record
    // and combination of the layer passes at its own allowables too: a
    // record of the main forces may need more bars than a governing one of
    // main plus additional forces, whose allowables are 1.3 times higher.
    // The others are checked at the governing count, and the count searched
    // on only from where one falls short. The stresses shown stay those of
    // the governing record; stresses beyond their limit, its own or another
    // record's at the largest count, are marked with 10^9, which keeps the
    // column from competing for the smallest area. The principal tension of
    // main bars is the largest that any of the forces, each with its own
    // shear, gives at the count, and the shear bars are sized from it.
    // Each force in the design's units, as a section of the layer (of any
    // bar diameter) works it.
    // What a layer's design takes from its forces whatever the diameter:
    // each force in the design's units, as a section of the layer (of any
    // bar diameter) works it; which forces are of the governing demand; and
    // the governing forces as listed, with the larger shear of those of the
    // same demand.
    struct PreparedForces {
        std::vector<LayerSection::LayerForces> loads;
        std::vector<char> governing;
        GoverningForces own;
    };
    PreparedForces Prepare(const SectionDesignInput& in, const GoverningForces& gov,
                           const std::vector<GoverningForces>& forces) const {
        const LayerSection section(in, m_data.materials);
        PreparedForces p;
        p.loads.reserve(forces.size());
        p.governing.reserve(forces.size());
        p.own = gov;
        for (const GoverningForces& f : forces) {
            p.loads.push_back(section.Forces(f.moment, f.axial, f.shear, f.record));
            const bool same = SameDemand(f, gov);
            p.governing.push_back(same ? 1 : 0);
            if (same && f.shear > p.own.shear) p.own = f;
        }
        return p;
    }

    Column DesignLayer(SectionDesignInput in, const GoverningForces& gov, const std::vector<GoverningForces>& forces,
                       size_t hint = 0, const PreparedForces* prepared = nullptr) const {
        const SectionMaterials& m = m_data.materials;
        PreparedForces local;
        if (!prepared) {
            local = Prepare(in, gov, forces);
            prepared = &local;
        }
        const GoverningForces& own = prepared->own;
        in.moment_tm = own.moment;
        in.axialForce_t = own.axial;
        in.shearForce_t = own.shear;
        in.record = own.record;
        const LayerSection section(in, m, &m_countTables);
        const std::vector<LayerSection::LayerForces>& loads = prepared->loads;
        const std::vector<char>& governing = prepared->governing;
        Column column;
        column.design = section.Design(own.moment, own.axial, own.shear, own.record, in.firstCount);
        const int designed = std::min(BarCount(column.design.barCount), std::max(in.maxCount, 1));
        int count = designed;
        // The records that fall short at the largest count, with their stresses.
        std::vector<std::pair<int, SectionDesignResult>> fallShort;
        // Each record's check with the count it started from: a record
        // checked again from the same count, after another record raised
        // the count, gives the same result and is not designed again. What
        // the column needs of a check is kept: whether it passed, its
        // principal tension, and the whole result of one that fell short.
        // Only the counts start cleared, a short table: the count of the
        // last check with its sign bit flipped, so that 0, before the first
        // check, stands for no count there can be (every count is well within
        // the range of int). The rest of a check is written with its count
        // and read only where that count is current.
        struct Check {
            bool accepted;
            double shear;
            size_t shortAt;   // in shortResults, where not accepted
        };
        auto mark = [](int count) { return static_cast<uint32_t>(count) ^ 0x80000000u; };
        std::vector<uint32_t> checkedAt(forces.size());
        const std::unique_ptr<Check[]> checked(new Check[forces.size()]);
        std::vector<SectionDesignResult> shortResults;
        int raisedBy = -1;
        // The check that raised the count last. A later check of the same
        // record starts from the count it gave and gives the same result.
        SectionDesignResult raisedAt;
        // The forces that raised the count of the diameter before are
        // checked first: they mostly raise this one too, and the others
        // are then checked at the count they give, once.
        // The loops read the lists through their own pointers and length,
        // which the results gathered meanwhile do not change.
        const size_t total = forces.size();
        const GoverningForces* const forceAt = forces.data();
        const LayerSection::LayerForces* const loadAt = loads.data();
        const char* const governingAt = governing.data();
        // The force checked first in each round: the hint, where it is not
        // of the governing demand (whose forces are designed, not checked).
        const size_t lead = hint < total && !governingAt[hint] ? hint : total;
        Check* const checks = checked.get();
        uint32_t* const checkedAtCount = checkedAt.data();
        const bool sureChecks = !in.shearBars && !m_fullChecks;
        bool again = true;
        auto check = [&](size_t i) __attribute__((always_inline)) {
            Check& c = checks[i];
            if (checkedAtCount[i] == mark(count)) {
                // Checked at this count already: it passed, or it fell
                // short at the largest count.
                if (!c.accepted) fallShort.emplace_back(forceAt[i].record, shortResults[c.shortAt]);
                return;
            }
            checkedAtCount[i] = mark(count);
            // A distribution layer's forces whose stresses at the count
            // are surely within their limits pass as their analysis
            // would (no shear stress is worked for them): they cannot
            // raise the count nor fall short. The main bars' principal
            // tension needs every force's analysis.
            if (sureChecks && section.SurelyPasses(loadAt[i], count)) {
                c.accepted = true;
                c.shear = 0.0;
                return;
            }
            const SectionDesignResult r = section.Check(loadAt[i], count);
            c.accepted = r.accepted;
            c.shear = r.shearStress;
            if (!r.accepted) {
                c.shortAt = shortResults.size();
                shortResults.push_back(r);
            }
            if (r.analysedCount > count) {
                count = r.analysedCount;
                raisedBy = static_cast<int>(i);
                raisedAt = r;
                again = true;
            } else if (!r.accepted) {
                fallShort.emplace_back(forceAt[i].record, r);
            }
        };
        while (again) {
            again = false;
            fallShort.clear();
            if (lead < total) check(lead);
            for (size_t i = 0; i < total; ++i)
                if (!governingAt[i] && i != lead) check(i);
        }
        if (count != designed) {
            in.firstCount = count;
            column.design = section.Design(own.moment, own.axial, own.shear, own.record, count);
            if (raisedBy >= 0) {
                column.raised = true;
                column.raisedIndex = static_cast<size_t>(raisedBy);
                column.raisedBy = forces[raisedBy];
                column.raisedAt = raisedAt;
            }
        }
        SectionDesignResult& d = column.design;
        column.tensionBy = own;
        if (in.shearBars) {
            // Every force was checked at the count given last (those of the
            // governing demand are designed with it).
            for (size_t i = 0; i < total; ++i) {
                if (governingAt[i] || checkedAtCount[i] != mark(count)) continue;
                if (checks[i].shear > d.shearStress) {
                    d.shearStress = checks[i].shear;
                    column.tensionBy = forceAt[i];
                }
            }
            SizeShearBars(d.shearStress, in, m, d);
        }
        column.principalTension = d.shearStress;
        // The record whose stresses pass their allowables furthest is kept
        // for the message of an element that no diameter serves.
        double worst = 1.0;
        auto over = [&](int record, const SectionDesignResult& r) {
            const bool raised = Raised(record);
            const double steelLimit = raised ? m.raisedSteelAllowable : m.steelAllowable;
            const double concreteLimit = raised ? m.raisedConcreteAllowable : m.concreteAllowable;
            const bool steel = r.steelStress > steelLimit;
            const bool concrete = r.concreteStress > concreteLimit;
            const double ratio = std::max(r.steelStress / steelLimit, r.concreteStress / concreteLimit);
            if ((steel || concrete) && ratio > worst) {
                worst = ratio;
                column.overRecord = record;
                column.overSteel = r.steelStress;
                column.overConcrete = r.concreteStress;
            }
            if (steel) d.steelStress = kOverstressMarker;
            if (concrete) d.concreteStress = kOverstressMarker;
        };
        const SectionDesignResult designedOwn = d;
        over(own.record, designedOwn);
        for (const auto& [record, r] : fallShort) over(record, r);
        if (d.shearStress > m_data.shearLimit) d.shearStress = kOverstressMarker;
        return column;
    }

    const DesignData& m_data;
    const int (&m_diameter)[13];
    const EnvelopeRecords& m_records;
    const CombinationRecords& m_combinations;
    int m_rebarMode;
    bool m_fullChecks;
    // The values of each bar count of the layer sections designed, kept
    // for the sections of the same layout in other elements and faces.
    mutable LayerCountTables m_countTables;
};

// The calculation report "wdg10": Chinese text in GBK for Notepad.
class DesignReport {
public:
    // The report is gathered in UTF-8 and converted to GBK once, when it is
    // closed (or dropped on an early return), instead of once per piece.
    ~DesignReport() {
        if (m_open) Close();
    }
    bool Create() {
        m_open = m_file.Open("wdg10", platform::TextFile::Mode::Write);
        return m_open;
    }
    bool Close() {
        m_open = false;
        WriteGbk(m_text, m_file);
        m_text.clear();
        return m_file.Close();
    }

    void Put(const std::string& utf8) { m_text += utf8; }
    void Put(const char* utf8) { m_text += utf8; }

    void Header(const DesignData& data) {
        Put("各控制截面间距，顺序为：顶板，底板，竖墙(间距为0.000)(单位：cm)\n");
        for (double d : data.distances) Put(platform::StrFormat("%9.3f", d));
        Put("\n控制截面单元板厚，顺序为：顶板，底板，竖墙(单位：cm)\n");
        for (double t : data.thicknesses) Put(platform::StrFormat("%9.3f", t));
        Put("\n");
    }

    // "--控制截面序号i = %d\n----单元顺序号j = %d\n"
    void Element(int section, int element) {
        m_text += "--控制截面序号i = ";
        platform::AppendInt(m_text, section, 0);
        m_text += "\n----单元顺序号j = ";
        platform::AppendInt(m_text, element, 0);
        m_text += '\n';
    }

    // The governing forces in kN and kN*m, the section states of the first
    // diameter, and the heading of the diameter table.
    void FaceBlock(int face, const FaceDesign& f) {
        m_tensionTraced = false;
        const GoverningForces& m = f.layer[0];
        const GoverningForces& d = f.layer[1];
        Put(kFaceLabels[face - 1]);
        Put(Item("绕X轴方向弯距AM=", 10.0 * m.moment, "(kN*m)"));
        Put(Item(" 绕Y轴方向弯距BM=", 10.0 * d.moment, "(kN*m)"));
        Put("\n");
        Put(Item("              Y方向轴力FY=", 10.0 * m.axial, "(kN)"));
        Put(Item(" X方向轴力FX=", 10.0 * d.axial, "(kN)"));
        Put("\n");
        const DiameterRow& first = f.rows.front();
        // "              剪力AQ=%7.2lf(kN), M1=%d, M2=%d, M3=%d, M4=%d, M5=%d\n"
        m_text += "              剪力AQ=";
        platform::AppendFixed(m_text, 10.0 * f.maxShear, 7, 2);
        m_text += "(kN)";
        const int numbers[5] = {m.record, d.record, f.shearRecord, static_cast<int>(first.main.design.state),
                                static_cast<int>(first.distribution.design.state)};
        for (int k = 0; k < 5; ++k) {
            m_text += ", M";
            m_text += static_cast<char>('1' + k);
            m_text += '=';
            platform::AppendInt(m_text, numbers[k], 0);
        }
        m_text += '\n';
        Put("钢筋直径     钢筋应力 砼应力 剪应力 主筋根 箍筋根 斜筋根 主筋面积       钢筋应力 砼应力 剪应力 主筋根 "
            "箍筋根 斜筋根  主筋面积\n");
        Put(" (mm)         (Mp)     (Mp)   (Mp)  数(根) 数(根) 数(根)   (mm2)         (Mp)     (Mp)   (Mp)  数(根) "
            "数(根) 数(根)   (mm2)\n");
    }

    // Stresses in MPa; an overstress shows as 10^8.
    void DiameterLine(const DiameterRow& row) {
        m_text += "FI=";
        platform::AppendFixed(m_text, row.diameter, 3, 0);
        m_text += ",受力筋 ";
        AppendColumn(row.main.design);
        m_text += "构造筋 ";
        AppendColumn(row.distribution.design);
        m_text += '\n';
    }

    // Under a diameter's line, the forces that raised its count: the
    // record, the group its axial force was taken from and, for a
    // combination, the train on the top slab or none and the load cases of
    // the spans whose road was loaded; then the moment and axial force
    // (kN*m, kN) and their stresses at the count given (MPa) with the crack
    // indicator, from which the count is worked again. For the main bars
    // also the forces of the largest principal tension where they are not
    // the governing ones.
    void RaisedBy(const DiameterRow& row, const std::vector<int>& trafficCases) {
        const Column* columns[2] = {&row.main, &row.distribution};
        const char* layers[2] = {"受力筋", "构造筋"};
        for (int l = 0; l < 2; ++l) {
            const Column& c = *columns[l];
            if (!c.raised) continue;
            const GoverningForces& f = c.raisedBy;
            const SectionDesignResult& r = c.raisedAt;
            m_text += "      ";
            m_text += layers[l];
            m_text += f.placement == kEnvelopes ? "根数由包络提高: " : "根数由组合提高: ";
            m_text += Forces(f, trafficCases);
            platform::TextAppender line(m_text);
            line.Text("; M=");
            line.Fixed(10.0 * f.moment, 0, 2);
            line.Text("(kN*m), N=");
            line.Fixed(10.0 * f.axial, 0, 2);
            line.Text("(kN), ");
            line.Fixed(r.barCount, 0, 0);
            line.Text("根时钢筋应力=");
            line.Fixed(0.1 * r.steelStress, 0, 2);
            line.Text("(MPa), 砼应力=");
            line.Fixed(0.1 * r.concreteStress, 0, 2);
            line.Text("(MPa), 裂缝指标=");
            line.Fixed(r.crackIndicator, 0, 3);
            line.Char('\n');
        }
        // The forces of the largest principal tension, where it calls for
        // shear bars: a line where they change from those of the rows
        // above in this face.
        const Column& main = row.main;
        if (main.design.shearStress > m_tensionReported && !(m_tensionTraced && SameForces(main.tensionBy, m_tensionBy))) {
            const GoverningForces& by = main.tensionBy;
            m_text += "      主拉应力取自";
            m_text += Forces(by, trafficCases);
            platform::TextAppender line(m_text);
            line.Text("; M=");
            line.Fixed(10.0 * by.moment, 0, 2);
            line.Text("(kN*m), N=");
            line.Fixed(10.0 * by.axial, 0, 2);
            line.Text("(kN), Q=");
            line.Fixed(10.0 * by.shear, 0, 2);
            line.Text("(kN)\n");
            m_tensionBy = by;
            m_tensionTraced = true;
        }
    }

    // Principal tensions up to this one ([σtp2], what the concrete
    // carries) call for no shear bars and are not traced to their forces.
    void SetTensionReported(double limit) { m_tensionReported = limit; }

    // The steel each control section's faces are drawn with: one diameter
    // and count a face, which every element of the section, and of each
    // section counted with it, carries. Areas per metre before the factors.
    void FaceSteel(int section, const char* face, const char* layer, double diameter, int count, double area,
                    bool common) {
        if (common)
            m_text += platform::StrFormat("第%d个控制截面%s %s %.0lfmm %d根 %.2lf(mm2)\n", section, face, layer,
                                          diameter, count, area);
        else
            m_text += platform::StrFormat("第%d个控制截面%s %s 无同一直径满足各单元，取各单元所需面积的最大值 %.2lf(mm2)\n",
                                          section, face, layer, area);
    }

private:
    static bool SameForces(const GoverningForces& a, const GoverningForces& b) {
        return a.record == b.record && a.moment == b.moment && a.axial == b.axial && a.shear == b.shear &&
               a.group == b.group && a.placement == b.placement && a.subset == b.subset;
    }

    // "第k组内力" with, for a combination, the train's placement and the
    // spans whose road was loaded, and the group of the axial force.
    static std::string Forces(const GoverningForces& f, const std::vector<int>& trafficCases) {
        std::string text = platform::StrFormat("第%d组内力", f.record);
        if (f.placement != kEnvelopes) {
            std::string loaded;
            for (size_t s = 0; s < trafficCases.size(); ++s)
                if (f.subset & (1 << s)) loaded += (loaded.empty() ? "" : ",") + std::to_string(trafficCases[s]);
            text += f.placement == kNoTrain ? "(顶板无列车" : "(顶板有列车";
            text += ", 底板荷载工况: " + (loaded.empty() ? std::string("无") : loaded) + ")";
        }
        text += platform::StrFormat(", 轴力取%s值", f.group == 1 ? "最大" : "最小");
        return text;
    }

    // The report is mostly figures: a run of ASCII is the same bytes in
    // GBK and is copied, sixteen bytes at a time; the few texts of Chinese
    // between the figures are converted once each and found again by their
    // bytes where they lie. Most often a text is the one that followed the
    // text before it last time (the rows repeat their labels in turn),
    // which is tried before the table.
    static void WriteGbk(const std::string& utf8, std::FILE* file) {
        struct Converted {
            std::string gbk;
            std::pair<const std::string_view, Converted>* next = nullptr;
        };
        using Entry = std::pair<const std::string_view, Converted>;
        std::unordered_map<std::string_view, Converted> converted;
        // GBK takes no more bytes than UTF-8 for any text, so the output
        // keeps at least as much room as the input has left; the room is
        // checked where a converted text is written all the same.
        size_t room = utf8.size();
        std::unique_ptr<char[]> gbk(new char[room]);
        size_t n = 0;
        const char* p = utf8.data();
        const char* const end = p + utf8.size();
        Entry* previous = nullptr;
        while (p < end) {
            const size_t ascii = CopyAscii(p, end, gbk.get() + n);
            p += ascii;
            n += ascii;
            if (p == end) break;
            const char* const q = HighRunEnd(p, end);
            const std::string_view run(p, q - p);
            Entry* found = previous ? previous->second.next : nullptr;
            if (!found || found->first != run) {
                auto at = converted.find(run);
                if (at == converted.end()) at = converted.emplace(run, Converted{platform::Utf8ToGbk(std::string(run))}).first;
                found = &*at;
                if (previous) previous->second.next = found;
            }
            const std::string& text = found->second.gbk;
            if (n + text.size() + (end - q) > room) {
                room = n + text.size() + (end - q);
                std::unique_ptr<char[]> larger(new char[room]);
                std::memcpy(larger.get(), gbk.get(), n);
                gbk = std::move(larger);
            }
            std::memcpy(gbk.get() + n, text.data(), text.size());
            n += text.size();
            previous = found;
            p = q;
        }
        std::fwrite(gbk.get(), 1, n, file);
    }
    // Copies the bytes below 0x80 from p on to out, up to the first byte
    // from 0x80 or end; how many. Whole sixteen bytes are stored where they
    // lie inside [p, end), so out needs as much room as that.
    static size_t CopyAscii(const char* p, const char* end, char* out) {
        const char* const start = p;
#ifdef __SSE2__
        while (end - p >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
            const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(bytes));
            if (high != 0) return p - start + __builtin_ctz(high);
            p += 16;
            out += 16;
        }
#endif
        while (p < end && static_cast<unsigned char>(*p) < 0x80) *out++ = *p++;
        return p - start;
    }
    // Where the run of bytes from 0x80 that starts at p ends.
    static const char* HighRunEnd(const char* p, const char* end) {
#ifdef __SSE2__
        while (end - p >= 16) {
            const unsigned low =
                ~static_cast<unsigned>(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)))) & 0xFFFFu;
            if (low != 0) return p + __builtin_ctz(low);
            p += 16;
        }
#endif
        while (p < end && static_cast<unsigned char>(*p) >= 0x80) ++p;
        return p;
    }
    // "%s%.2lf%s,"
    static std::string Item(const char* label, double value, const char* unit) {
        std::string item = label;
        platform::AppendFixed(item, value, 0, 2);
        return item.append(unit).append(",");
    }
    // "%6.2lf,%6.2lf,%6.2lf,%5.0lf,%5.0lf,%7.0lf,%9.2lf, "
    void AppendColumn(const SectionDesignResult& d) {
        const struct {
            double value;
            int width, precision;
        } items[] = {{0.1 * d.steelStress, 6, 2}, {0.1 * d.concreteStress, 6, 2}, {0.1 * d.shearStress, 6, 2},
                     {d.barCount, 5, 0}, {d.shearBarsByMainDiameter, 5, 0}, {d.shearBarsByStirrup, 7, 0},
                     {d.area_mm2, 9, 2}};
        for (const auto& item : items) {
            platform::AppendFixed(m_text, item.value, item.width, item.precision);
            m_text += ',';
        }
        m_text += ' ';
    }

    platform::TextFile m_file;
    std::string m_text;
    bool m_open = false;
    double m_tensionReported = 0.0;
    // The forces of the principal tension last traced in this face.
    bool m_tensionTraced = false;
    GoverningForces m_tensionBy;
};

// Factor on the main-bar moments and areas written out: 10 % per metre of
// fill above 3 m, between 1 and 2.
double FillFactor(double fillHeight) { return std::clamp(1.0 + 0.1 * (fillHeight - 3.0), 1.0, 2.0); }

// Factor on the distribution-bar moments and areas written out; it grows
// with the skew.
double DistributionFactor(double skew) { return skew < 10.0 ? 0.5 : (skew < 15.0 ? 0.6 : 0.7); }

// Control sections (1-based) whose distribution factor takes the skew
// reduction of frames skewed by more than 15 degrees.
bool TakesSkewReduction(int spanCount, int section) {
    switch (spanCount) {
    case 1:
        return section == 1;
    case 2:
        return section == 1 || section == 7;
    case 3:
        return section == 1 || section == 5 || section == 6;
    case 4:
        return section == 1 || section == 5 || section == 6 || section == 7 || section == 11 || section == 12;
    default:
        return false;
    }
}

// Extremes over the elements of one control section.
struct SectionExtremes {
    EnvelopeLine main{DBL_MAX, -DBL_MAX, -DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX};
    EnvelopeLine distribution{DBL_MAX, -DBL_MAX, -DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX};

    void AddMoments(int face, double mainMoment, double distMoment) {
        AddMoment(main, face, mainMoment);
        AddMoment(distribution, face, distMoment);
    }

    // Takes in a face of another section (face 0: both) whose steel the
    // same bars provide. With swapped faces the other's face 1 is this
    // one's face 2: its moments change sign, as a positive moment pulls
    // face 1.
    void CountWith(const SectionExtremes& other, int face, bool swapped) {
        for (EnvelopeLine* line : {&main, &distribution}) {
            const EnvelopeLine& o = line == &main ? other.main : other.distribution;
            if (face != 2) {
                if (swapped)
                    Take(*line, 1, -o.face2MaxMoment, -o.face2MinMoment, o.face2Area);
                else
                    Take(*line, 1, o.face1MinMoment, o.face1MaxMoment, o.face1Area);
            }
            if (face != 1) {
                if (swapped)
                    Take(*line, 2, -o.face1MaxMoment, -o.face1MinMoment, o.face1Area);
                else
                    Take(*line, 2, o.face2MinMoment, o.face2MaxMoment, o.face2Area);
            }
        }
    }

private:
    static void Take(EnvelopeLine& line, int face, double lo, double hi, double area) {
        double& l = face == 1 ? line.face1MinMoment : line.face2MinMoment;
        double& h = face == 1 ? line.face1MaxMoment : line.face2MaxMoment;
        double& a = face == 1 ? line.face1Area : line.face2Area;
        l = std::min(l, lo);
        h = std::max(h, hi);
        a = std::max(a, area);
    }
    static void AddMoment(EnvelopeLine& line, int face, double m) {
        double& lo = face == 1 ? line.face1MinMoment : line.face2MinMoment;
        double& hi = face == 1 ? line.face1MaxMoment : line.face2MaxMoment;
        lo = std::min(lo, m);
        hi = std::max(hi, m);
    }
};

// The smallest valid areas of one element over the diameters.
struct ElementAreas {
    double main[2] = {DBL_MAX, DBL_MAX};
    double distribution[2] = {DBL_MAX, DBL_MAX};
    double lowerSteelStress = DBL_MIN;   // largest valid main-bar stress of face 2
    double principalTension[2] = {0.0, 0.0};   // τ of the main bars of the smallest valid area
};

// A stress in MPa as the listing prints it, two decimals.
double AsPrinted(double kgcm2) { return std::strtod(platform::StrFormat("%.2lf", 0.1 * kgcm2).c_str(), nullptr); }

// The faces whose principal tension passes an allowable: without shear
// bars ([σtp1]) the slab needs stirrups or bent bars, with them ([σtp3]) it
// needs more depth. One line per section and face, stresses in MPa, a value
// only where it passes its allowable as both are printed; empty when none
// does. A face that no design counts holds 0.
std::string PrincipalTensionExceedances(const std::vector<std::array<double, 2>>& tension, const DesignData& data) {
    std::string lines;
    const double withBars = AsPrinted(data.shearLimit), withoutBars = AsPrinted(data.tensionNoShearBars);
    for (size_t i = 1; i < tension.size(); ++i)
        for (int face = 0; face < 2; ++face) {
            const double t = AsPrinted(tension[i][face]);
            const bool beyondShearBars = t > withBars;
            if (!beyondShearBars && !(t > withoutBars)) continue;
            lines += platform::StrFormat("第%d个控制截面%s 主拉应力 %.2lf MPa > %s %.2lf MPa\n", static_cast<int>(i),
                                         kFaceNames[face], t,
                                         beyondShearBars ? "有箍筋、斜筋主拉力容许应力" : "无箍筋、斜筋主拉力容许应力",
                                         beyondShearBars ? withBars : withoutBars);
        }
    return lines;
}

// Where a section of the design data lies: the member and its element row
// (-1 when the model does not say), and the faces its design counts.
enum SectionMember { kTopSlab, kBottomSlab, kSideWall, kMiddleWall, kCentralWall, kRightSideWall };
struct SectionPlace {
    SectionMember member = kTopSlab;
    int strip = -1;
    bool face[2] = {true, true};
};

// The member's name in a message and the label of the structure dimension
// dialog's edit that sets its thickness (the dialog of two unequal spans
// labels its fields in its own way).
struct MemberField {
    const char* name;
    const char* label;
};

MemberField ThicknessField(const SectionPlace& place, bool unequal, int leftSpanStrips, int spans) {
    const bool rightSpan = unequal && place.strip >= leftSpanStrips;
    switch (place.member) {
    case kTopSlab:
        if (unequal) return rightSpan ? MemberField{"右跨顶板", "顶板厚(D3)"} : MemberField{"左跨顶板", "顶板厚(D1)"};
        return {"顶板", "框架顶板厚(D1)"};
    case kBottomSlab:
        if (unequal) return rightSpan ? MemberField{"右跨底板", "底板厚(D4)"} : MemberField{"左跨底板", "底板厚(D2)"};
        return {"底板", "框架底板厚(D2)"};
    case kSideWall:
        return unequal ? MemberField{"左边墙", "框架左边墙斜厚(H1)"} : MemberField{"边墙", "框架边墙斜厚(H1)"};
    case kMiddleWall:
        return spans == 4 ? MemberField{"左、右中墙", "框架左(右)中墙斜厚(H2)"} : MemberField{"中墙", "框架中墙斜厚(H2)"};
    case kCentralWall:
        return {"中间中墙", "框架中墙斜厚(H3)"};
    case kRightSideWall:
        return {"右边墙", "框架右边墙斜厚(H3)"};
    }
    return {"", ""};
}

// What the engineer can change about an element no diameter serves: the
// member's thickness, named by its dialog label, with the record and the
// stress that passed its allowable at the largest bars; for skew slab bars
// also their arrangement.
std::string OverstressAdvice(const Column& worst, double diameter, const SectionPlace& place, double thickness_cm,
                             const MemberField& field, bool unequal, bool skewBars, const SectionMaterials& m) {
    std::string text = "\n\n";
    text += place.strip >= 0 ? platform::StrFormat("该截面为%s第%d排单元，单元厚 %.0f cm。", field.name,
                                                   place.strip + 1, thickness_cm)
                             : platform::StrFormat("该截面在%s，单元厚 %.0f cm。", field.name, thickness_cm);
    if (worst.overRecord != 0) {
        const bool raised = Raised(worst.overRecord);
        text += platform::StrFormat("第%d组内力（%s）下，最粗的 %.0f mm 钢筋 %.0f 根时", worst.overRecord,
                                    raised ? "主力+附加力，容许应力×1.3" : "主力", diameter, worst.design.barCount);
        const double steelLimit = raised ? m.raisedSteelAllowable : m.steelAllowable;
        const double concreteLimit = raised ? m.raisedConcreteAllowable : m.concreteAllowable;
        std::string stresses;
        if (worst.overSteel > steelLimit)
            stresses += platform::StrFormat("钢筋应力 %.2f MPa > 容许应力 %.2f MPa", 0.1 * worst.overSteel,
                                            0.1 * steelLimit);
        if (worst.overConcrete > concreteLimit) {
            if (!stresses.empty()) stresses += "，";
            stresses += worst.overConcrete >= 1.0e7
                            ? platform::StrFormat("全截面受压，混凝土应力超过容许应力 %.2f MPa", 0.1 * concreteLimit)
                            : platform::StrFormat("混凝土应力 %.2f MPa > 容许应力 %.2f MPa", 0.1 * worst.overConcrete,
                                                  0.1 * concreteLimit);
        }
        text += stresses + "。";
    }
    text += std::string("\n请在“结构尺寸数据”中加大“") + field.label + "”，或核查荷载、材料数据。";
    if (skewBars && (place.member == kTopSlab || place.member == kBottomSlab))
        text += std::string("\n顶板、底板的钢筋现按“斜交(XE)”布置；布置方式也可选择，可在“结构尺寸数据”的“") +
                (unequal ? "顶板底板受力筋布置方式" : "顶板底板构造筋布置方式") + "”中改选“正交(ZH)”或“零正交(Z0)”后重新计算。";
    return text;
}

// A result file that cannot be stored stops the run; none of the result
// files is then left, so that nothing reads an older one as this run's.
// The message gives the cause where the file system tells, as it does for
// the work files.
int WriteFailed(const std::string& path) {
    platform::AfxMessageBox(FileNotWrittenMessage(kCannotWrite, path, platform::FreeDiskBytes(path)),
                            platform::MB_ICONINFORMATION);
    return 0;
}

// The numbers of the sections in the design data and where each lies:
// the slabs' control sections, the slabs' extra strips, the walls' control
// sections, the walls' extra rows.
struct SectionNumbers {
    int count = 0;                     // sections in the design data
    int controls = 0;                  // control sections among them
    int slabControls = 0;              // the slabs' control sections
    int slabExtras = 0;                // the slabs' extra strips
    std::vector<int> control;          // control[c]: the number of control section c (1-based)
    std::vector<int> extraNumber;      // the number of each extra strip, in the order of the extras
    std::vector<SectionPlace> places;  // where each section lies, by number
    std::vector<int> listedAs;         // the section each section's faces are listed with
};

// Numbers the control sections and the extra strips, and tells the report
// which control section each extra strip counts with.
void NumberSections(const std::vector<ExtraSection>& extras, SectionNumbers& n, DesignReport& report) {
    const int controls = n.controls, slabControls = n.slabControls, slabExtras = n.slabExtras;
    std::vector<int>& control = n.control;
    std::vector<int>& extraNumber = n.extraNumber;
    control.assign(controls + 1, 0);
    for (int c = 1; c <= controls; ++c) control[c] = c <= slabControls ? c : c + slabExtras;
    {
        int slab = slabControls, wall = controls + slabExtras;
        for (const ExtraSection& e : extras) extraNumber.push_back(e.member < 2 ? ++slab : ++wall);
    }
    for (size_t x = 0; x < extras.size(); ++x) {
        const ExtraSection& e = extras[x];
        const char* member = e.member == 0 ? "顶板" : e.member == 1 ? "底板" : "右边墙";
        // The report numbers the sections as the design data do.
        const int target = e.countsWith >= 1 && e.countsWith <= controls ? control[e.countsWith] : e.countsWith;
        if (e.facesSwapped)
            report.Put(platform::StrFormat("第%d个控制截面为%s第%d排单元，其墙内侧、墙外侧计入第%d个控制截面的墙内侧、墙外侧\n",
                                           extraNumber[x], member, e.strip + 1, target));
        else if (e.face == 0 && e.alsoCountsWith >= 1 && e.alsoCountsWith <= controls)
            report.Put(platform::StrFormat("第%d个控制截面为%s第%d排单元，其上缘、下缘计入第%d个控制截面，%s亦计入第%d个控制截面\n",
                                           extraNumber[x], member, e.strip + 1, target,
                                           e.alsoFace == 1 ? "上缘" : "下缘", control[e.alsoCountsWith]));
        else if (e.face == 0)
            report.Put(platform::StrFormat("第%d个控制截面为%s第%d排单元，其上缘、下缘计入第%d个控制截面\n", extraNumber[x],
                                           member, e.strip + 1, target));
        else
            report.Put(platform::StrFormat("第%d个控制截面为%s第%d排单元，其%s计入第%d个控制截面\n", extraNumber[x],
                                           member, e.strip + 1, e.face == 1 ? "上缘" : "下缘", target));
    }
}

// Where each section lies. A slab's extra strip that is also one of its
// control sections is listed with the control section, and an extra strip
// by the faces that count only.
void PlaceSections(const CFemModel& model, const std::vector<ExtraSection>& extras, SectionNumbers& n) {
    const int count = n.count, controls = n.controls, slabControls = n.slabControls, slabExtras = n.slabExtras;
    const int topControlCount = model.topControlCount;
    const std::vector<int>& topControlSections = model.topControlSections;
    const std::vector<int>& bottomControlSections = model.bottomControlSections;
    const std::vector<int>& wallControlSections = model.wallControlSections;
    const std::vector<int>& extraNumber = n.extraNumber;
    std::vector<SectionPlace>& places = n.places;
    std::vector<int>& listedAs = n.listedAs;
    places.assign(count + 1, SectionPlace{});
    listedAs.assign(count + 1, 0);
    for (int i = 1; i <= count; ++i) {
        SectionPlace& p = places[i];
        listedAs[i] = i;
        if (i <= topControlCount) {
            p.member = kTopSlab;
            if (i <= static_cast<int>(topControlSections.size())) p.strip = topControlSections[i - 1];
        } else if (i <= slabControls) {
            p.member = kBottomSlab;
            const int b = i - topControlCount;
            if (b <= static_cast<int>(bottomControlSections.size())) p.strip = bottomControlSections[b - 1];
        } else if (i > slabControls + slabExtras && i <= controls + slabExtras) {
            const int c = i - slabControls - slabExtras - 1;
            p.member = c / 3 == 0 ? kSideWall : c / 3 == 1 ? kMiddleWall : kCentralWall;
            if (c % 3 < static_cast<int>(wallControlSections.size())) p.strip = wallControlSections[c % 3];
        }
    }
    for (size_t x = 0; x < extras.size(); ++x) {
        const ExtraSection& e = extras[x];
        SectionPlace& p = places[extraNumber[x]];
        p.member = e.member == 0 ? kTopSlab : e.member == 1 ? kBottomSlab : kRightSideWall;
        p.strip = e.strip;
        if (e.face != 0) p.face[2 - e.face] = false;
        for (int c = 1; c <= slabControls && e.member < 2; ++c)
            if (places[c].member == p.member && places[c].strip == p.strip) listedAs[extraNumber[x]] = c;
    }
}

// What the element designs give each section: its extreme moments and
// areas, the largest principal tension of each face at the elements' own
// smallest areas, the lower-face main area and steel stress of its first
// element, and every element's design of both faces, from which the steel
// of the faces is chosen.
struct SectionResults {
    std::vector<SectionExtremes> sections;
    std::vector<std::array<double, 2>> principalTension;
    std::vector<double> firstArea, firstStress;
    std::vector<ElementSection> element;                    // of element 1; position (s - 1) w + j for element j
    std::vector<std::vector<std::array<FaceDesign, 2>>> faces;   // [section][element - 1][face - 1], rows only
};

// Designs both faces of every element of every section into the report.
// An element that no diameter serves is told with what to change, and
// stops the design: false, the report closed with what was designed.
bool DesignElements(const CFemModel& model, const DesignData& data, const ControlSectionDesigner& designer,
                    const zum::fem::solver_input::InputFileLayout& layout, const SectionNumbers& n,
                    DesignReport& report, SectionResults& results) {
    const int count = n.count;
    const int across = data.elementsAcross;
    const std::vector<SectionPlace>& places = n.places;
    std::vector<SectionExtremes>& sections = results.sections;
    std::vector<std::array<double, 2>>& principalTension = results.principalTension;
    std::vector<double>& firstArea = results.firstArea;
    std::vector<double>& firstStress = results.firstStress;
    sections.assign(count + 1, SectionExtremes{});
    principalTension.assign(count + 1, {0.0, 0.0});
    results.element.assign(count + 1, ElementSection{});
    results.faces.assign(count + 1, {});
    firstArea.assign(count + 1, 0.0);
    firstStress.assign(count + 1, 0.0);

    const std::vector<int> trafficCases = model.BottomTrafficCases();
    report.SetTensionReported(data.materials.shearThreshold);
    // The slab bars lie along the skew ("XE") where the structure data say
    // so and the frame is skew, as the element forces take them.
    const bool skewSlabBars =
        model.slabBarLayout == SlabBarLayout::AlongSkew && static_cast<int>(data.skewDeviation + 0.01) != 0;
    for (int i = 1; i <= count; ++i) {
        SectionExtremes& extremes = sections[i];
        ElementSection element;
        element.thickness = data.thicknesses[i - 1];
        // Shear bars serve half the way to each neighbouring section.
        element.tributary = i < count ? (data.distances[i - 1] + data.distances[i]) / 2.0 : data.distances[i - 1];
        for (double entry : data.midSpanEntries) {
            if (BoundedInt(entry, -1, count + 1) == i) {
                element.midSpan = true;
                element.buckling = (entry - i) * 10000.0;
                break;
            }
        }

        element.position = (i - 1) * across + 1;
        results.element[i] = element;
        results.faces[i].resize(across);
        for (int j = 1; j <= across; ++j) {
            element.position = (i - 1) * across + j;
            report.Element(i, j);
            ElementAreas areas;
            std::array<FaceDesign, 2>& faces = results.faces[i][j - 1];
            for (int face = 1; face <= 2; ++face) {
                faces[face - 1] = designer.DesignFace(element, face);
                const FaceDesign& f = faces[face - 1];
                for (size_t r = 0; r < f.rows.size(); ++r) {
                    const DiameterRow& row = f.rows[r];
                    if (r == 0) {
                        report.FaceBlock(face, f);
                        extremes.AddMoments(face, f.layer[0].moment, f.layer[1].moment);
                    }
                    report.DiameterLine(row);
                    report.RaisedBy(row, trafficCases);
                    if (row.main.Valid()) {
                        if (row.main.design.area_mm2 < areas.main[face - 1])
                            areas.principalTension[face - 1] = row.main.principalTension;
                        areas.main[face - 1] = std::min(areas.main[face - 1], row.main.design.area_mm2);
                        if (face == 2)
                            areas.lowerSteelStress = std::max(areas.lowerSteelStress, row.main.design.steelStress);
                    }
                    if (row.distribution.Valid())
                        areas.distribution[face - 1] =
                            std::min(areas.distribution[face - 1], row.distribution.design.area_mm2);
                }
                // The rows are kept for the steel of the faces; the forces
                // are gathered again for the few elements checked at it.
                for (std::vector<GoverningForces>& forces : faces[face - 1].forces)
                    std::vector<GoverningForces>().swap(forces);
            }

            // No diameter served this element: stop the analysis here.
            const char* failure = nullptr;
            int failedFace = 0;
            bool failedMain = false;
            for (int face = 0; face < 2 && !failure; ++face) {
                if (areas.main[face] > 1.0e7) {
                    failure = kMainOverstressed;
                    failedFace = face;
                    failedMain = true;
                }
            }
            for (int face = 0; face < 2 && !failure; ++face) {
                if (areas.distribution[face] > 1.0e6) {
                    failure = kDistributionOverstressed;
                    failedFace = face;
                }
            }
            if (failure) {
                // What the largest bars give, and what to change.
                std::string advice;
                const std::vector<DiameterRow>& rows = faces[failedFace].rows;
                if (!rows.empty()) {
                    const DiameterRow& last = rows.back();
                    advice = OverstressAdvice(
                        failedMain ? last.main : last.distribution, last.diameter, places[i], element.thickness,
                        ThicknessField(places[i], layout.unequal, layout.d[0], g_spanCount), layout.unequal,
                        skewSlabBars, data.materials);
                }
                platform::AfxMessageBox(std::string(kFaceWords[failedFace]) +
                                        platform::StrFormat("第%d个控制截面的第%d个单元的", i, j) + failure + advice);
                // The report keeps what was designed up to here; no result
                // file is written.
                report.Close();
                return false;
            }
            for (int face = 0; face < 2; ++face)
                principalTension[i][face] = std::max(principalTension[i][face], areas.principalTension[face]);
            extremes.main.face1Area = std::max(extremes.main.face1Area, areas.main[0]);
            extremes.main.face2Area = std::max(extremes.main.face2Area, areas.main[1]);
            extremes.distribution.face1Area = std::max(extremes.distribution.face1Area, areas.distribution[0]);
            extremes.distribution.face2Area = std::max(extremes.distribution.face2Area, areas.distribution[1]);

            if (j == 1) {
                firstArea[i] = areas.main[1];
                firstStress[i] = areas.lowerSteelStress;
            }
        }
    }
    return true;
}

// The faces of the design sections that face F of control section c is
// drawn for: its own, and those of the sections counted with it, as
// SectionExtremes::CountWith takes them in. Pairs of section number and
// face (1, 2).
std::vector<std::pair<int, int>> DrawnFaces(int c, int F, const std::vector<ExtraSection>& extras,
                                            const SectionNumbers& n) {
    std::vector<std::pair<int, int>> faces = {{n.control[c], F}};
    for (size_t x = 0; x < extras.size(); ++x) {
        const ExtraSection& e = extras[x];
        if (e.countsWith == c && (e.face == 0 || e.face == F))
            faces.push_back({n.extraNumber[x], e.facesSwapped ? 3 - F : F});
        if (e.alsoCountsWith == c && e.alsoFace == F) faces.push_back({n.extraNumber[x], F});
    }
    return faces;
}

// The steel one face of a control section is drawn with, for one layer:
// the diameter (a row of the element designs) and count whose area is the
// smallest that every element of the faces drawn carries at that diameter
// and count. An element designed with fewer bars of that diameter is
// checked at the count the face gives it (every record and combination,
// the stresses and the crack indicator), and the count raised where it
// falls short. common false: no one diameter serves every element; the
// area is then the largest of the elements' own.
struct DrawnSteel {
    bool common = false;
    size_t row = 0;
    double diameter = 0.0;
    int count = 0;
    double area = 0.0;
};

// The forces of the element faces checked at the steel drawn, gathered
// again where they are needed (the designs keep their rows only), by
// section, element and face.
using FaceForcesCache = std::map<std::tuple<int, size_t, int>, FaceDesign>;

// tension[s][f - 1] takes the largest principal tension of the main bars
// of each face drawn, at the steel drawn.
DrawnSteel ChooseDrawnSteel(const ControlSectionDesigner& designer, const std::vector<std::pair<int, int>>& faces,
                            int l, const SectionResults& results, FaceForcesCache& cache,
                            std::vector<std::array<double, 2>>& tension) {
    DrawnSteel steel;
    const std::vector<DiameterRow>& rows0 = results.faces[faces.front().first].front()[faces.front().second - 1].rows;
    const size_t rows = rows0.size();
    std::vector<int> need(rows, 0);
    std::vector<bool> usable(rows, !rows0.empty());
    for (const auto& [s, f] : faces)
        for (const std::array<FaceDesign, 2>& element : results.faces[s])
            for (size_t r = 0; r < rows; ++r) {
                const Column& c = element[f - 1].rows[r].Layer(l);
                if (!c.Valid()) usable[r] = false;
                need[r] = std::max(need[r], c.Count());
            }
    auto area = [&](size_t r) { return g_pi * need[r] * rows0[r].diameter * rows0[r].diameter * 0.25; };
    // Principal tensions at the steel drawn, [face drawn][element].
    std::vector<std::vector<double>> drawnTension(faces.size());
    for (;;) {
        size_t best = rows;
        for (size_t r = 0; r < rows; ++r)
            if (usable[r] && (best == rows || area(r) < area(best))) best = r;
        if (best == rows) return steel;
        bool raised = false;
        for (size_t k = 0; k < faces.size() && usable[best] && !raised; ++k) {
            const auto& [s, f] = faces[k];
            drawnTension[k].assign(results.faces[s].size(), 0.0);
            for (size_t j = 0; j < results.faces[s].size() && usable[best] && !raised; ++j) {
                const FaceDesign& face = results.faces[s][j][f - 1];
                Column c = face.rows[best].Layer(l);
                if (c.Count() < need[best]) {
                    ElementSection element = results.element[s];
                    element.position += static_cast<int>(j);
                    auto found = cache.find({s, j, f});
                    if (found == cache.end())
                        found = cache.emplace(std::make_tuple(s, j, f), designer.FaceForces(element, f, face)).first;
                    c = designer.DesignLayerAt(element, face, found->second, l, best, need[best]);
                }
                if (!c.Valid())
                    usable[best] = false;
                else if (c.Count() > need[best]) {
                    need[best] = c.Count();
                    raised = true;
                }
                drawnTension[k][j] = c.principalTension;
            }
        }
        if (!usable[best] || raised) continue;
        steel = {true, best, rows0[best].diameter, need[best], area(best)};
        for (size_t k = 0; k < faces.size(); ++k) {
            double& t = tension[faces[k].first][faces[k].second - 1];
            for (double v : drawnTension[k]) t = std::max(t, v);
        }
        return steel;
    }
}

// Mid-span lower-face stresses for the deflection check, from the first
// element across the width: of the edge span, and of the middle span or
// the right span of two unequal spans; each from the strip of the span
// that needs the most lower-face steel, the mid-span section or one of
// the strips designed besides it.
MidspanSteelStressFile MidspanStresses(const std::vector<ExtraSection>& extras, const SectionNumbers& n,
                                       const SectionResults& results) {
    const int count = n.count;
    const std::vector<int>& extraNumber = n.extraNumber;
    const std::vector<double>& firstArea = results.firstArea;
    const std::vector<double>& firstStress = results.firstStress;
    MidspanSteelStressFile midspan;
    const bool manySpans = g_spanCount == 3 || g_spanCount == 4;
    const int edgeSection = manySpans ? 3 : 4;
    std::vector<int> edgeGroup, middleGroup;
    if (g_spanCount >= 1 && g_spanCount <= 4 && edgeSection <= count) edgeGroup.push_back(edgeSection);
    if (manySpans && 9 <= count) middleGroup.push_back(9);
    for (size_t x = 0; x < extras.size(); ++x) {
        const ExtraSection& e = extras[x];
        if (e.member != 0 || !e.midSpan) continue;
        (e.spanType == 2 ? middleGroup : edgeGroup).push_back(extraNumber[x]);
    }
    auto governingStress = [&](const std::vector<int>& group) {
        int best = 0;
        for (int i : group)
            if (best == 0 || firstArea[i] > firstArea[best]) best = i;
        return best == 0 ? 0.0 : 0.1 * firstStress[best];
    };
    midspan.edgeSpan_MPa = governingStress(edgeGroup);
    midspan.middleSpan_MPa = governingStress(middleGroup);
    return midspan;
}

}  // namespace

int CFemModel::DesignControlSections() {
    DesignReport report;
    if (!report.Create()) return WriteFailed("wdg10");
    DesignData data;
    std::string damaged;
    if (!ReadDesignData(data, damaged)) {
        platform::AfxMessageBox(kDesignDataMissing, platform::MB_ICONINFORMATION);
        return 0;
    }
    if (!damaged.empty()) {
        platform::AfxMessageBox(damaged, platform::MB_ICONINFORMATION);
        return 0;
    }
    skewDeviation = data.skewDeviation;
    int diameter[13];
    if (!ReadBarDiameters(diameter, damaged)) {
        platform::AfxMessageBox(kBarDiametersMissing);
        return 0;
    }
    if (!damaged.empty()) {
        platform::AfxMessageBox(damaged, platform::MB_ICONINFORMATION);
        return 0;
    }
    report.Header(data);

    EnvelopeRecords records;
    if (!records.Read()) {
        platform::AfxMessageBox(records.Fault().empty() ? std::string(kEnvelopesMissing) : records.Fault(),
                                platform::MB_ICONINFORMATION);
        return 0;
    }
    const int count = data.sectionCount;
    const int across = data.elementsAcross;
    // The strips designed besides the control sections, when the design
    // data are those of this mesh; each is counted with its control section.
    const zum::fem::solver_input::InputFileLayout layout(*this);
    std::vector<ExtraSection> extras;
    if (count == layout.K) extras = layout.Extras();
    const int controls = count - static_cast<int>(extras.size());
    if (controls * across > kEnvelopePositions) {
        platform::AfxMessageBox(kTooManyPositions, platform::MB_ICONINFORMATION);
        return 0;
    }
    if (count * across > records.Positions()) {
        platform::AfxMessageBox(records.TooShortFault(count * across), platform::MB_ICONINFORMATION);
        return 0;
    }
    CombinationRecords combinations;
    if (!combinations.Read(count * across)) {
        platform::AfxMessageBox(combinations.Fault().empty() ? std::string(kCombinationsMissing)
                                                             : combinations.Fault(),
                                platform::MB_ICONINFORMATION);
        return 0;
    }
    SectionNumbers numbers;
    numbers.count = count;
    numbers.controls = controls;
    numbers.slabControls = topControlCount + bottomControlCount;
    numbers.slabExtras = extras.empty() ? 0 : layout.slabExtras;
    NumberSections(extras, numbers, report);
    PlaceSections(*this, extras, numbers);

    SectionResults designed;
    const ControlSectionDesigner designer(data, diameter, records, combinations, rebarMode, fullSectionChecks);
    if (!DesignElements(*this, data, designer, layout, numbers, report, designed)) return 0;
    const MidspanSteelStressFile midspan = MidspanStresses(extras, numbers, designed);

    std::vector<SectionExtremes>& sections = designed.sections;
    const std::vector<int>& control = numbers.control;
    const std::vector<int>& extraNumber = numbers.extraNumber;
    for (size_t x = 0; x < extras.size(); ++x) {
        const ExtraSection& e = extras[x];
        if (e.countsWith >= 1 && e.countsWith <= controls)
            sections[control[e.countsWith]].CountWith(sections[extraNumber[x]], e.face, e.facesSwapped);
        if (e.alsoCountsWith >= 1 && e.alsoCountsWith <= controls)
            sections[control[e.alsoCountsWith]].CountWith(sections[extraNumber[x]], e.alsoFace, false);
    }

    // Each face of a control section is drawn with one diameter and count
    // that every element it stands for carries; its principal tension is
    // that of the steel drawn. A face that no control section draws keeps
    // the principal tension of the elements' own smallest areas.
    report.Put("\n各控制截面各面配筋（同一直径、根数，该面所含各单元在此根数下均满足各组内力及组合的容许应力和裂缝要求）：\n");
    std::vector<std::array<double, 2>> drawnTension(count + 1, {-1.0, -1.0});
    for (int c = 1; c <= controls; ++c) {
        for (int F = 1; F <= 2; ++F) {
            const std::vector<std::pair<int, int>> faces = DrawnFaces(c, F, extras, numbers);
            FaceForcesCache cache;
            for (int l = 0; l < 2; ++l) {
                std::vector<std::array<double, 2>> tension(count + 1, {-1.0, -1.0});
                const DrawnSteel steel = ChooseDrawnSteel(designer, faces, l, designed, cache, tension);
                EnvelopeLine& line = l == 0 ? sections[control[c]].main : sections[control[c]].distribution;
                double& area = F == 1 ? line.face1Area : line.face2Area;
                if (steel.common) area = steel.area;
                report.FaceSteel(control[c], kFaceNames[F - 1], l == 0 ? "受力筋" : "构造筋", steel.diameter,
                                  steel.count, area, steel.common);
                if (l != 0) continue;
                for (int s = 1; s <= count; ++s)
                    for (int f = 0; f < 2; ++f) drawnTension[s][f] = std::max(drawnTension[s][f], tension[s][f]);
            }
        }
    }
    std::vector<std::array<double, 2>> listedTension(count + 1, {0.0, 0.0});
    for (int s = 1; s <= count; ++s)
        for (int f = 0; f < 2; ++f) {
            if (!numbers.places[s].face[f]) continue;
            const double t = drawnTension[s][f] >= 0.0 ? drawnTension[s][f] : designed.principalTension[s][f];
            double& listed = listedTension[numbers.listedAs[s]][f];
            listed = std::max(listed, t);
        }

    const double alpha = FillFactor(fillHeight);
    const double skewReduction = data.skewDeviation > 15.0 ? 0.9 : 1.0;
    const double distShare = DistributionFactor(data.skewDeviation);
    EnvelopeFile mainEnvelope(controls), distEnvelope(controls);
    SectionAreaFile mainAreas, distAreas;
    for (int number = 1; number <= controls; ++number) {
        const SectionExtremes& extremes = sections[control[number]];
        const double share = TakesSkewReduction(g_spanCount, number) ? distShare * skewReduction : distShare;
        mainEnvelope.AddSection(number, extremes.main, alpha);
        distEnvelope.AddSection(number, extremes.distribution, share);
        mainAreas.face1.push_back(alpha * extremes.main.face1Area);
        mainAreas.face2.push_back(alpha * extremes.main.face2Area);
        distAreas.face1.push_back(share * extremes.distribution.face1Area);
        distAreas.face2.push_back(share * extremes.distribution.face2Area);
    }

    // The steel stays as designed; the faces whose principal tension passes
    // an allowable are named at the report's end and told after the run.
    principalTensionWarning = PrincipalTensionExceedances(listedTension, data);
    if (!principalTensionWarning.empty()) report.Put(std::string(kPrincipalTensionHeading) + principalTensionWarning);
    if (!report.Close()) return WriteFailed("wdg10");
    ResultFileSet results;
    results.Add("dgaga.abs", mainEnvelope.Text());
    results.Add("dgagb.abs", distEnvelope.Text());
    if (!mainAreas.face1.empty()) {
        results.Add(MainBarAreaFilePath(), mainAreas.Text(topControlCount, bottomControlCount, g_spanCount));
        results.Add(DistributionAreaFilePath(), distAreas.Text(topControlCount, bottomControlCount, g_spanCount));
    }
    results.Add(MidspanSteelStressFilePath(), midspan.Text());
    std::string failed;
    if (!results.Store(failed)) return WriteFailed(failed);
    return 1;
}
