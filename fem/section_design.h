#pragma once
// Allowable-stress design of one reinforcement layer of a control-section
// element: a concrete rectangle b wide and h thick with one layer of bars
// near its tension face, under a bending moment, an axial force and a shear
// force. The design looks for the smallest count of bars of one diameter
// for which the steel and concrete stresses keep within their allowable
// values and the crack-width indicator within 0.25.
//
// Units are those of the analysis: forces in t, moments in t*m, lengths in
// cm, stresses in kg/cm2, bar diameters in mm.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// Material values of the design data file "DS16".
struct SectionMaterials {
    double steelAllowable = 0.0;            // [σs]
    double concreteAllowable = 0.0;         // [σb], compression in bending
    double raisedSteelAllowable = 0.0;      // 1.3[σs], for main plus additional forces
    double raisedConcreteAllowable = 0.0;   // 1.3[σb]
    double shearThreshold = 0.0;            // [σtp2], principal tension carried by concrete
    double modularRatio = 0.0;              // n
    double cover_cm = 0.0;                  // net cover c
    double stirrupDiameter_cm = 0.0;        // dv
    double elasticModulus = 0.0;            // E of the concrete, as the file gives it
};

// The forces and the section of one call.
struct SectionDesignInput {
    double moment_tm = 0.0;         // signed
    double axialForce_t = 0.0;      // positive in tension
    double shearForce_t = 0.0;      // not negative
    double thickness_cm = 0.0;      // h
    double effectiveDepth_cm = 0.0; // h0
    double width_cm = 100.0;        // b, a one-metre strip
    double diameter_mm = 0.0;
    int maxCount = 1;               // the largest bar count to try
    int firstCount = 1;             // the smallest (a count known to fall short of another record)
    double tributaryLength_cm = 0.0;   // J, for the shear bars
    bool midSpan = false;           // the section is a mid-span section
    double bucklingLength_cm = 0.0; // l0 of a mid-span section
    int record = 1;                 // envelope record 1..4; 2 and 4 use the raised allowables
    bool shearBars = false;         // main bars: compute shear stress and shear bars
};

// Where the axial force puts the section.
enum SectionState {
    kPureBending = 0,
    kSmallEccentricCompression = 1,   // whole section compressed
    kLargeEccentricCompression = 2,   // cracked section
    kSmallEccentricTension = 3,       // whole section in tension
    kLargeEccentricTension = 4,       // cracked section
};

// Stress value that marks an overstressed small-eccentricity compression.
constexpr double kOverstressMarker = 1.0e9;

struct SectionDesignResult {
    double steelStress = 0.0;       // σs of the last analysed count
    double concreteStress = 0.0;    // σc
    double shearStress = 0.0;       // τ of the bars given (barCount)
    double barCount = 0.0;          // at least the count for 0.15 % of b*h
    double shearBarsByMainDiameter = 0.0;
    double shearBarsByStirrup = 0.0;
    SectionState state = kPureBending;
    double crackIndicator = 0.0;    // w of the last analysed count
    int analysedCount = 0;          // the count whose stresses these are
    bool accepted = false;          // that count passes the stresses and w
    double area_mm2 = 0.0;          // barCount bars of the diameter, per metre width
};

class LayerCountTables;

// One reinforcement layer of one diameter in one element, designed for
// one set of forces after another: the values of the section that do not
// depend on the forces (the least steel, and for each bar count the whole
// transformed section, the lever arm of pure bending and the bond of the
// crack indicator) are worked once, when a count is first analysed.
class LayerSection {
public:
    // The forces of one design in the routine's units, with what follows
    // from them alone and from the section's thickness, width, mid-span
    // flag and buckling length with the materials, not from the bar
    // diameter: the same for every diameter of a layer.
    struct LayerForces {
        double mk = 0.0, nk = 0.0, vk = 0.0;   // kg*cm, kg
        double e0 = 0.0;
        double eta = 1.0;
        bool pureBending = true;
        double steelLimit = 0.0, concreteLimit = 0.0;
        // Of an eccentric force, with h the thickness: eta e0 - h/2 (with
        // a count's centroid depth y0 added, the eccentricity from that
        // centroid), e' = h/2 + e0 and c' = e0 - h/2 (from the force to the
        // faces) with their squares and cubes, and |N| e0.
        double eShift = 0.0;
        double ep = 0.0, epSquare = 0.0, epCube = 0.0;
        double cp = 0.0, cpSquare = 0.0, cpCube = 0.0;
        double nkE0 = 0.0;
    };

    // The section of in (its forces, record and first count are not used).
    // With tables, the values of each bar count are kept there for every
    // section of the same layout (see LayerCountTables), else in the
    // section itself.
    LayerSection(const SectionDesignInput& in, const SectionMaterials& mat, LayerCountTables* tables = nullptr);
    // The design of these forces, as CFemModel::DesignSection gives it.
    SectionDesignResult Design(double moment_tm, double axialForce_t, double shearForce_t, int record,
                               int firstCount) const;
    // The same with the forces worked already (Forces, of this section or
    // of another diameter of the same layer).
    SectionDesignResult Design(const LayerForces& f, int firstCount) const;
    // The design of f without its shear bars (both counts 0): the check of
    // a force against a count, whose shear bars nothing uses.
    SectionDesignResult Check(const LayerForces& f, int firstCount) const;
    // These forces (shear not negative, record 1..4) in the design's units.
    LayerForces Forces(double moment_tm, double axialForce_t, double shearForce_t, int record) const;
    // True only where the design of these forces surely accepts count bars
    // (its stresses and crack indicator at count pass), told without the
    // cubic of a cracked section; false where that is not sure (a force
    // whose analysis solves no cubic is told exactly). The shear stress is
    // not told.
    bool SurelyPasses(double moment_tm, double axialForce_t, int record, int count) const;
    // The same with the forces worked already (their shear is not used).
    bool SurelyPasses(const LayerForces& f, int count) const;

private:
    friend class LayerCountTables;
    class Analysis;
    SectionDesignResult Designed(const LayerForces& f, int firstCount, bool shearBars) const;
    struct CountValues {
        double as = 0.0;                        // area of the bars, cm2; 0 until worked
        double a0 = 0.0, y0 = 0.0, i0 = 0.0, sb = 0.0;   // the whole transformed section
        double gross = 0.0;                     // b h + n As
        double x = 0.0, z = 0.0;                // pure bending: neutral axis, lever arm
        double crack = 0.0;                     // the crack indicator per unit of steel stress, over its constant
        // The core radii on the tension and the compression side, and
        // products the stresses take: n As, 2n As, 3n As, n As h0, As h0
        // and twice the gross area, each as the formulas group it.
        double tensionCore = 0.0, compressionCore = 0.0;
        double nAs = 0.0, twoNAs = 0.0, threeNAs = 0.0, nAsH0 = 0.0, asH0 = 0.0, twoGross = 0.0;
    };
    // The values of each count worked so far, with their number.
    struct CountTable {
        std::vector<CountValues> values;
        int size = 0;   // values.size()
    };
    // The values of nb bars, worked when first asked for.
    const CountValues& AtCount(int nb) const {
        const CountTable& t = *m_table;
        if (nb >= 0 && nb < t.size && t.values[nb].as > 0.0) return t.values[nb];
        return WorkCount(nb);
    }
    const CountValues& WorkCount(int nb) const;

    SectionDesignInput m_in;
    SectionMaterials m_mat;
    double m_b, m_h, m_h0, m_n, m_a;
    double m_half, m_halfLessA;   // h/2 and h/2 - a
    int m_maxCount;
    double m_barArea = 0.0;
    double m_minCount = 0.0;
    double m_inertia = 0.0;
    // The section's own table where no tables were given; m_table is it or
    // the layout's table (which moves with no section).
    std::unique_ptr<CountTable> m_ownTable;
    CountTable* m_table = nullptr;
};

// The values of each bar count of the layer sections made with these
// tables, kept across sections: they follow from the section's width,
// thickness, effective depth, bar diameter and largest count with the
// modular ratio and cover alone, so the sections of one layer and diameter
// in the elements across a control section, and on both faces of each,
// work them once. Sections are told apart by the bits of those values.
class LayerCountTables {
public:
    LayerSection::CountTable& TableOf(const SectionDesignInput& in, const SectionMaterials& mat);

private:
    std::map<std::array<uint64_t, 7>, LayerSection::CountTable> m_tables;
};

// Shear bars where the principal tension tau exceeds what the concrete
// carries ([σtp2]) on a section with a tributary length: bent-up bars of
// the main diameter over that length, and stirrups; both against the
// unraised steel allowable. Both counts 0 otherwise.
void SizeShearBars(double tau, const SectionDesignInput& in, const SectionMaterials& mat, SectionDesignResult& result);

// The cubic y^3 + 3py + 2q = 0 of a cracked section under an eccentric
// force, y being the distance from the force to the neutral axis. With one
// real root (Cardano) the root must be positive, else false. With three
// (trigonometric form) the first root that is not negative and lies below
// limit (rootBelowLimit) or above it is taken; when none does, the third.
bool SolveNeutralAxisCubic(double p, double q, bool rootBelowLimit, double limit, double& y);
