#pragma once
// Hand-made inputs of the control-section design, written in the layouts of
// their writers: the design data "DS16" and the bar diameters "DS15" as the
// input writer leaves them, the envelope records "dgrw6" as stage 9 leaves
// them. Tests run in a TempProject, so the files land in the project folder.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fem/section_design.h"
#include "platform/format.h"
#include "platform/text_file.h"

// The sample materials: [σs] 1800, [σb] 118 kg/cm2 and 1.3 times these,
// [σtp2] 4.2, n = 15, 3.5 cm cover, 10 mm stirrups, E 3300000 t/m2: the
// values the design data file below gives by default.
inline SectionMaterials SampleMaterials() {
    SectionMaterials m;
    m.steelAllowable = 1800.0;
    m.concreteAllowable = 118.0;
    m.raisedSteelAllowable = 2340.0;
    m.raisedConcreteAllowable = 153.4;
    m.shearThreshold = 4.2;
    m.modularRatio = 15.0;
    m.cover_cm = 3.5;
    m.stirrupDiameter_cm = 1.0;
    m.elasticModulus = 3300000.0;
    return m;
}

// "DS16" of a frame with the sample materials. The section lists run top
// slab, bottom slab, walls; distances are given for the slab sections only
// (the walls write "0,0,0," per wall kind).
struct DesignDataFile {
    double steelAllowable = 1800.0;
    double concreteAllowable = 118.0;
    double tensionNoStirrups = 8.3;
    double tensionConcrete = 4.2;
    double tensionWithStirrups = 22.5;
    double modularRatio = 15.0;
    double skewDeviation = 0.0;
    double cover_cm = 3.5;
    double stirrupDiameter_cm = 1.0;
    int spans = 1;
    int across = 1;                    // elements across the width
    int firstDiameter = 2;
    int lastDiameter = 12;
    std::vector<double> topDistances;
    std::vector<double> bottomDistances;
    std::vector<double> thicknesses;   // every section, cm
    double elasticModulus = 3300000.0;
    std::vector<double> midSpanEntries;

    int SectionCount() const { return static_cast<int>(thicknesses.size()); }

    void Write() const {
        using platform::StrFormat;
        const int count = SectionCount();
        std::string text = StrFormat("%.1lf,%.1lf,%.1lf,%.1lf,%.1lf,%.1lf,%.1lf,%.1lf,%.1lf,%d,%d,\n", steelAllowable,
                                     concreteAllowable, tensionNoStirrups, tensionConcrete, tensionWithStirrups,
                                     modularRatio, skewDeviation, cover_cm, stirrupDiameter_cm, 100, count * across);
        text += StrFormat("%d,%d,%d,%d,%.1lf,%.1lf,%.1lf,%.1lf,%.1lf,\n", count, across, firstDiameter, lastDiameter,
                          1.3 * steelAllowable, 1.3 * concreteAllowable, tensionNoStirrups, tensionConcrete,
                          tensionWithStirrups);
        for (double d : topDistances) text += StrFormat("%.2lf,", d);
        text += "\n";
        for (double d : bottomDistances) text += StrFormat("%.2lf,", d);
        for (int i = 0; i < (spans + 2) / 2; ++i) text += "0,0,0,";
        text += "\n";
        const size_t top = topDistances.size(), bottom = bottomDistances.size();
        for (size_t i = 0; i < thicknesses.size(); ++i) {
            text += StrFormat("%.0lf,", thicknesses[i]);
            if (i + 1 == top || i + 1 == top + bottom || i + 1 == thicknesses.size()) text += "\n";
        }
        text += StrFormat("%.1lf,%d,", elasticModulus, static_cast<int>(midSpanEntries.size()));
        for (double e : midSpanEntries) text += StrFormat("%.4lf,", e);
        text += "\n";
        platform::WriteTextFile("DS16", text);
    }
};

inline void WriteBarDiameters() { platform::WriteTextFile("DS15", "10,12,14,16,18,20,\n22,25,28,32,36,40,\n"); }

// The force components of one group, in record order.
enum EnvelopeComponent { kMX, kMY, kMXY, kMYX, kQX, kQY, kFX, kFY, kFXY, kFYX };

// Four records of 4221 reals (33768 bytes). Position e holds group 1 (the
// largest values) in reals 21e + 1 .. 21e + 10 and group 2 (the smallest)
// in 21e + 11 .. 21e + 20; real q lies at byte 8q of its record, as the
// analysis keeps its 1-based tables (real 0 and every real 21e unused).
class EnvelopeRecordsFile {
public:
    static constexpr int kReals = 4221;

    EnvelopeRecordsFile() : m_reals(4 * kReals, 0.0) {}

    void Set(int record, int position, int group, EnvelopeComponent c, double value) {
        const int real = 21 * position + 10 * (group - 1) + c + 1;
        m_reals[(record - 1) * kReals + real] = value;
    }

    // A component of the combination of record k, group g and subset t
    // (t >= 1: a way of loading the spans' road; subset 0 is the envelope
    // itself) at a position, with the train on the top slab (placement 0)
    // or without it (1); the other components of that combination are 0.
    void SetCombination(int record, int position, int group, int subset, EnvelopeComponent c, double value,
                        int placement = 0) {
        m_combinations.push_back({record, position, group, placement, subset, c, value});
        while (m_subsets <= subset) m_subsets *= 2;
    }

    // Little-endian IEEE doubles whatever the host. Beside the envelopes,
    // the combinations "dgrw7": a frame whose envelopes are its only
    // combinations unless the test set more (subset 0, none of the road
    // loaded, with and without the train, each record and group as the
    // envelope gives it).
    void Write() const {
        platform::WriteBinaryFile("dgrw6", Bytes(m_reals));
        constexpr int kWords = 2561, kSubsets = 16;
        auto word = [](int k, int g, int p, int t, int c) {
            return 1 + ((((k - 1) * 2 + (g - 1)) * 2 + p) * kSubsets + t) * 10 + c;
        };
        std::vector<double> combinations(200 * kWords, 0.0);
        for (int e = 1; e <= 200; ++e) {
            double* words = &combinations[(e - 1) * kWords];
            words[0] = m_subsets;
            for (int k = 1; k <= 4; ++k)
                for (int g = 1; g <= 2; ++g)
                    for (int p = 0; p < 2; ++p)
                        for (int c = 0; c < 10; ++c)
                            words[word(k, g, p, 0, c)] = m_reals[(k - 1) * kReals + 21 * e + 10 * (g - 1) + c + 1];
        }
        for (const Combination& c : m_combinations)
            combinations[(c.position - 1) * kWords + word(c.record, c.group, c.placement, c.subset, c.component)] =
                c.value;
        platform::WriteBinaryFile("dgrw7", Bytes(combinations));
    }

private:
    static std::string Bytes(const std::vector<double>& values) {
        std::string bytes;
        for (double v : values) {
            std::uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            for (int b = 0; b < 8; ++b) bytes += static_cast<char>((bits >> (8 * b)) & 0xFF);
        }
        return bytes;
    }

public:

private:
    struct Combination {
        int record, position, group, placement, subset;
        EnvelopeComponent component;
        double value;
    };
    std::vector<double> m_reals;
    std::vector<Combination> m_combinations;
    int m_subsets = 1;
};
