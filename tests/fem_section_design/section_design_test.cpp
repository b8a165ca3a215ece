// The section design of one reinforcement layer, held against the
// allowable-stress formulas of the textbook worked independently here: the
// cracked sections by force and moment equilibrium solved by bisection, the
// whole sections by the transformed area with the parallel-axis theorem.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "core/angle_factors.h"
#include "fem/fem_model.h"
#include "tests/fem_section_design/design_input_files.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kB = 100.0;
constexpr double kN = 15.0;

// A main layer in a 60 cm slab, bars at the cover plus half a diameter.
SectionDesignInput Layer(double moment_tm, double axial_t, double diameter_mm, int maxCount, double h = 60.0) {
    SectionDesignInput in;
    in.moment_tm = moment_tm;
    in.axialForce_t = axial_t;
    in.thickness_cm = h;
    in.effectiveDepth_cm = h - 3.5 - 0.05 * diameter_mm;
    in.diameter_mm = diameter_mm;
    in.maxCount = maxCount;
    return in;
}

double BarArea(double d) { return kPi * d * d / 400.0; }   // cm2
double Offset(double d) { return 3.5 + 0.05 * d; }         // bar centre from the face, cm

double Bisect(const std::function<double(double)>& f, double lo, double hi) {
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        if ((f(lo) > 0) == (f(mid) > 0))
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

struct Textbook {
    double x = 0, steel = 0, concrete = 0;
};

// Cracked rectangle with tension bars only (kg, cm). Pure bending: the
// neutral axis makes the first moment of the transformed area vanish, and
// M = C z. With an axial force N at eccentricity e0 from mid-depth, the
// neutral axis balances the force and its moment about the bars:
// compression C (h0 - x/3) = N s, s the distance of the force from the bars.
Textbook Cracked(double mk, double nk, double as, double h, double h0, double a) {
    Textbook t;
    if (nk == 0.0) {
        t.x = Bisect([&](double x) { return kB * x * x / 2 - kN * as * (h0 - x); }, 1e-6, h0);
        const double z = h0 - t.x / 3;
        t.steel = mk / (as * z);
        t.concrete = 2 * mk / (kB * t.x * z);
        return t;
    }
    const double e0 = std::fabs(mk / nk);
    const double force = std::fabs(nk);
    const bool tension = nk > 0;
    const double s = tension ? e0 - h / 2 + a : e0 + h / 2 - a;
    // Steel and concrete forces per unit of concrete edge stress.
    auto c = [&](double x) { return kB * x / 2; };
    auto tSteel = [&](double x) { return kN * as * (h0 - x) / x; };
    t.x = Bisect(
        [&](double x) { return (tension ? tSteel(x) - c(x) : c(x) - tSteel(x)) * s - c(x) * (h0 - x / 3); }, 0.5,
        h0 - 1e-6);
    t.concrete = force * s / (c(t.x) * (h0 - t.x / 3));
    t.steel = kN * t.concrete * (h0 - t.x) / t.x;
    return t;
}

// The whole rectangle with its bars as n times their area: area, centroid
// depth from the compression face and second moment by the parallel-axis
// theorem.
struct WholeSection {
    double area = 0, y0 = 0, inertia = 0;
};
WholeSection Transformed(double as, double h, double h0) {
    WholeSection w;
    w.area = kB * h + kN * as;
    w.y0 = (kB * h * h / 2 + kN * as * h0) / w.area;
    w.inertia = kB * h * h * h / 12 + kB * h * (w.y0 - h / 2) * (w.y0 - h / 2) + kN * as * (h0 - w.y0) * (h0 - w.y0);
    return w;
}

// The crack-width indicator: w = 8e-5/7 * σs * sqrt(d / μ) with d in cm and
// μ the steel ratio of the 200 a tension area; bars beyond half the largest
// count lie in pairs that count 1.7 bars each.
double CrackWidth(double steel, int count, int maxCount, double d) {
    const int half = maxCount / 2;
    const double bars = count <= half ? count : (half - (count - half)) + 1.7 * (count - half);
    const double mu = bars * BarArea(d) / (200 * Offset(d));
    return 8e-5 / 7 * steel * std::sqrt(0.1 * d / mu);
}

bool Passes(const Textbook& t, int count, int maxCount, double d) {
    return t.steel <= 1800.0 && t.concrete <= 118.0 && CrackWidth(t.steel, count, maxCount, d) <= 0.25;
}

}  // namespace

// Bending alone and with an axial force beyond the core: the count is the
// smallest for which the equilibrium stresses and the crack width pass, and
// the stresses are those of the cracked section at that count. The neutral
// axis of the design comes from a cubic with a rounded cube root (power
// 0.33333), hence the tolerances.
TEST(SectionDesign, CrackedSectionsMatchEquilibrium) {
    struct Case {
        const char* what;
        double moment, axial, diameter;
        int maxCount;
        SectionState state;
        int count;
        bool designedAsBending;   // the axial force is left out of the design
        double tolerance = 2e-3;  // relative, on the stresses
    };
    const Case cases[] = {
        {"pure bending", 20.0, 0.0, 20.0, 16, kPureBending, 8, true},
        {"e0 = 2000 cm is pure bending", 20.0, 1.0, 20.0, 16, kPureBending, 8, true},
        {"large-eccentricity compression", 20.0, -10.0, 20.0, 16, kLargeEccentricCompression, 7, false},
        {"large-eccentricity tension", 20.0, 10.0, 20.0, 16, kLargeEccentricTension, 8, false},
        // The rounded cube root costs most where the force lies far out.
        {"just inside e0 = 2000 cm", 20.0, 1.0001, 20.0, 16, kLargeEccentricTension, 8, false, 1e-2},
        {"crack width governs: one bar passes both stresses", 9.4, 0.0, 40.0, 16, kPureBending, 2, true},
        {"bars beyond half the largest count lie in pairs", 9.4, 0.0, 40.0, 3, kPureBending, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SectionDesignInput in = Layer(c.moment, c.axial, c.diameter, c.maxCount);
        const SectionDesignResult r = CFemModel::DesignSection(in, SampleMaterials());
        EXPECT_EQ(r.state, c.state);
        EXPECT_EQ(r.barCount, c.count);

        const double mk = 1e5 * c.moment, nk = c.designedAsBending ? 0.0 : 1e3 * c.axial;
        const double h0 = in.effectiveDepth_cm, a = Offset(c.diameter);
        const Textbook at = Cracked(mk, nk, c.count * BarArea(c.diameter), 60.0, h0, a);
        EXPECT_NEAR(r.steelStress, at.steel, c.tolerance * at.steel);
        EXPECT_NEAR(r.concreteStress, at.concrete, c.tolerance * at.concrete);
        EXPECT_NEAR(r.crackIndicator, CrackWidth(at.steel, c.count, c.maxCount, c.diameter), 3e-3);
        EXPECT_TRUE(Passes(at, c.count, c.maxCount, c.diameter));
        const Textbook below = Cracked(mk, nk, (c.count - 1) * BarArea(c.diameter), 60.0, h0, a);
        EXPECT_FALSE(c.count > 1 && Passes(below, c.count - 1, c.maxCount, c.diameter));
        EXPECT_DOUBLE_EQ(r.area_mm2, c.count * BarArea(c.diameter) * 100.0);
    }
}

// The crack-width case in numbers: one 40 mm bar carries 9.4 t*m at
// 148.7 MPa and 3.0 MPa, but w = 0.38; two bars give w = 0.116.
TEST(SectionDesign, CrackWidthFormulaByHand) {
    const SectionDesignResult one = CFemModel::DesignSection(Layer(9.4, 0.0, 40.0, 1), SampleMaterials());
    EXPECT_NEAR(one.steelStress, 1486.86, 0.01);
    EXPECT_NEAR(one.concreteStress, 29.72, 0.01);
    EXPECT_NEAR(one.crackIndicator, 0.3800, 1e-4);
    const SectionDesignResult two = CFemModel::DesignSection(Layer(9.4, 0.0, 40.0, 16), SampleMaterials());
    EXPECT_NEAR(two.steelStress, 765.11, 0.01);
    EXPECT_NEAR(two.crackIndicator, 0.1157, 1e-4);
}

// The principal tension of a section in tension: the axial tension averaged
// over the whole transformed section, σm = N / (2 A0) with A0 = b h + n As,
// with the shear stress at the neutral axis of the cracked section,
// τ1 = V S1 / (Icr b): σm + sqrt(σm² + τ1²). On the cracked section (20 t*m
// with 10 t of tension, eight 20 mm bars, neutral axis by equilibrium) S1
// is the compressed zone's first moment about the cracked section's
// centroid; on the whole section (2 t*m with 30 t, inside the core) the
// shear τ0 = V S / (I b) at the larger first moment.
TEST(SectionDesign, PrincipalTensionTakesTheAxialTension) {
    const double d = 20.0, h = 60.0;
    {
        SectionDesignInput in = Layer(20.0, 10.0, d, 16);
        in.shearForce_t = 10.0;
        in.shearBars = true;
        const SectionDesignResult r = CFemModel::DesignSection(in, SampleMaterials());
        ASSERT_EQ(r.state, kLargeEccentricTension);
        ASSERT_EQ(r.barCount, 8.0);
        const double as = 8 * BarArea(d), h0 = in.effectiveDepth_cm;
        const double x = Cracked(2e6, 1e4, as, h, h0, Offset(d)).x;
        const double acr = kN * as + kB * x;
        const double yc = (kN * as * h0 + kB * x * x / 2) / acr;   // centroid depth
        const double icr = kB * x * x * x / 12 + kB * x * (yc - x / 2) * (yc - x / 2) + kN * as * (h0 - yc) * (h0 - yc);
        const double tau1 = 1e4 * kB * x * (yc - x / 2) / (icr * kB);
        const double sm = 1e4 / (2 * (kB * h + kN * as));
        EXPECT_NEAR(r.shearStress, sm + std::sqrt(sm * sm + tau1 * tau1), 2e-3 * tau1);
    }
    {
        SectionDesignInput in = Layer(2.0, 30.0, d, 16);
        in.shearForce_t = 10.0;
        in.shearBars = true;
        const SectionDesignResult r = CFemModel::DesignSection(in, SampleMaterials());
        ASSERT_EQ(r.state, kSmallEccentricTension);
        const double as = 6 * BarArea(d), a = Offset(d);
        const auto [area, y0, inertia] = Transformed(as, h, in.effectiveDepth_cm);
        const double s = std::max(kB * y0 * y0 / 2, kN * as * (y0 - a) + kB * (h - y0) * (h - y0) / 2);
        const double tau0 = 1e4 * s / (inertia * kB), sm = 3e4 / (2 * area);
        EXPECT_NEAR(r.shearStress, sm + std::sqrt(sm * sm + tau0 * tau0), 1e-9);
    }
}

// The principal tension follows the forces without a jump where the
// section changes from one state to the next: the moment swept in steps of
// 0.01 t*m at a fixed axial and shear force, the bars fixed (11 of 12 mm in
// a 70 cm slab, 4 cm cover); from one step to the next it changes by at
// most 2 % and 0.005 MPa (pure bending leaves out an axial force of less
// than M / 2000 cm). Before, the cracked section in tension took the mean
// tension over the compressed zone alone: 0.40 MPa at 8.55 t*m (whole
// section in tension) became 11.5 MPa at 8.60 t*m.
TEST(SectionDesign, PrincipalTensionHasNoJumpAtAStateBoundary) {
    SectionMaterials m = SampleMaterials();
    m.cover_cm = 4.0;
    struct Case {
        const char* what;
        double axial, shear, from, to;   // t, t, t*m
        SectionState before, after;
    };
    const Case cases[] = {
        {"whole section in tension to cracked", 28.2, 2.0, 8.0, 9.0, kSmallEccentricTension, kLargeEccentricTension},
        {"whole section compressed to cracked", -28.2, 2.0, 1.0, 6.0, kSmallEccentricCompression,
         kLargeEccentricCompression},
        {"cracked in tension to bending (e0 = 2000 cm)", 0.5, 2.0, 9.5, 10.5, kLargeEccentricTension, kPureBending},
        {"cracked in compression to bending", -0.5, 2.0, 9.5, 10.5, kLargeEccentricCompression, kPureBending},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionDesignInput in = Layer(c.from, c.axial, 12.0, 11, 70.0);
        in.effectiveDepth_cm = 70.0 - 4.0 - 0.6;
        in.firstCount = 11;
        in.shearForce_t = c.shear;
        in.shearBars = true;
        std::vector<SectionState> states;
        double previous = -1.0;
        for (double mo = c.from; mo <= c.to + 1e-9; mo += 0.01) {
            in.moment_tm = mo;
            const SectionDesignResult r = CFemModel::DesignSection(in, m);
            ASSERT_EQ(r.analysedCount, 11);
            if (states.empty() || states.back() != r.state) states.push_back(r.state);
            SCOPED_TRACE(testing::Message() << "M = " << mo << " t*m, state " << r.state);
            if (previous >= 0.0) {
                EXPECT_NEAR(r.shearStress, previous, 0.02 * previous + 0.05);
            }
            previous = r.shearStress;
        }
        EXPECT_EQ(states, (std::vector<SectionState>{c.before, c.after}));
    }
}

// Axial forces inside the core: the whole transformed section carries them.
TEST(SectionDesign, SmallEccentricitiesOnTheWholeSection) {
    const double d = 20.0, h = 60.0, h0 = 55.5, a = Offset(d);
    // Compression 100 t at 2 cm: one bar passes; the 0.15 % minimum (9 cm2,
    // three 20 mm bars) is reported with the one bar's steel and concrete
    // stresses, and the principal tension of the three bars it is given.
    {
        SectionDesignInput in = Layer(2.0, -100.0, d, 16);
        in.shearForce_t = 10.0;
        in.shearBars = true;
        const SectionDesignResult r = CFemModel::DesignSection(in, SampleMaterials());
        const double as = BarArea(d);
        const auto [area, y0, inertia] = Transformed(as, h, h0);
        EXPECT_EQ(r.state, kSmallEccentricCompression);
        EXPECT_EQ(r.barCount, 3.0);
        EXPECT_NEAR(r.concreteStress, 1e5 / area + 2e5 * y0 / inertia, 1e-9);
        EXPECT_NEAR(r.steelStress, kN * (1e5 / area + 2e5 * (y0 - a) / inertia), 1e-9);
        // Principal tension: mean compression N/2A0 against the shear stress
        // V S / (I b) at the larger first moment of the area, three bars.
        const double as3 = 3 * as;
        const auto [area3, y3, inertia3] = Transformed(as3, h, h0);
        const double s = std::max(kB * y3 * y3 / 2, kN * as3 * (y3 - a) + kB * (h - y3) * (h - y3) / 2);
        const double tau0 = 1e4 * s / (inertia3 * kB), sm = 1e5 / (2 * area3);
        EXPECT_NEAR(r.shearStress, std::sqrt(sm * sm + tau0 * tau0) - sm, 1e-9);
    }
    // Tension 30 t at 6.7 cm stays inside the core: the bars alone carry it.
    {
        const SectionDesignResult r = CFemModel::DesignSection(Layer(2.0, 30.0, d, 16), SampleMaterials());
        EXPECT_EQ(r.state, kSmallEccentricTension);
        EXPECT_EQ(r.barCount, 6.0);
        EXPECT_NEAR(r.steelStress, 3e4 / (6 * BarArea(d)), 1e-9);
        EXPECT_EQ(r.concreteStress, 0.0);
    }
    // Compression 2000 t crushes the concrete at every count: the marker
    // 10^9, and the largest count stands.
    {
        const SectionDesignResult r = CFemModel::DesignSection(Layer(2.0, -2000.0, d, 16), SampleMaterials());
        EXPECT_EQ(r.state, kSmallEccentricCompression);
        EXPECT_EQ(r.concreteStress, kOverstressMarker);
        EXPECT_EQ(r.barCount, 16.0);
    }
}

// A mid-span section magnifies the moment by 1 / (1 - N / Ncr) with
// Ncr = π² αe E I / (1.8 · 0.5 l0²), αe = 0.1 / (e0/h + 0.2) + 0.16.
TEST(SectionDesign, MidSpanMagnifiesTheMoment) {
    SectionDesignInput in = Layer(2.0, -100.0, 20.0, 16);
    in.midSpan = true;
    in.bucklingLength_cm = 900.0;
    const SectionDesignResult r = CFemModel::DesignSection(in, SampleMaterials());
    const double h = 60.0, e0 = 2.0;
    const double alphaE = 0.1 / (e0 / h + 0.2) + 0.16;
    const double critical = 9.86965056 * alphaE * 3300000.0 * kB * h * h * h / 12 / (1.8 * 0.5 * 900 * 900);
    const double eta = 1 / (1 - 1e5 / critical);
    const auto [area, y0, inertia] = Transformed(BarArea(20.0), h, 55.5);
    EXPECT_GT(eta, 1.0);
    EXPECT_NEAR(r.concreteStress, 1e5 / area + eta * 2e5 * y0 / inertia, 1e-9);
}

// Main plus additional forces (records 2 and 4) may stress steel and
// concrete to 1.3 times the allowables; the shear threshold stays.
TEST(SectionDesign, RaisedAllowablesForAdditionalForces) {
    for (int record : {1, 2, 3, 4}) {
        SCOPED_TRACE(record);
        SectionDesignInput in = Layer(20.0, 0.0, 20.0, 16);
        in.record = record;
        in.shearForce_t = 30.0;
        in.shearBars = true;
        in.tributaryLength_cm = 100.0;
        const SectionDesignResult r = CFemModel::DesignSection(in, SampleMaterials());
        const bool raised = record == 2 || record == 4;
        EXPECT_EQ(r.barCount, raised ? 6.0 : 8.0);
        EXPECT_LE(r.steelStress, raised ? 2340.0 : 1800.0);
        EXPECT_GT(r.steelStress, raised ? 1800.0 : 1597.0);
        EXPECT_GT(r.shearBarsByStirrup, 0.0);
    }
}

// Shear bars where τ = V / (b z) exceeds [σtp2]: bent bars of the main
// diameter over the tributary length J, and stirrups, both against [σs].
// 30 t on eight 20 mm bars: τ = 6.02 kg/cm2, 4 bent bars over 100 cm and
// 4 stirrups.
TEST(SectionDesign, ShearBars) {
    struct Case {
        const char* what;
        bool shearBars;
        double tributary;
        bool expectBars;
    };
    const Case cases[] = {
        {"main bars over 100 cm", true, 100.0, true},
        {"J of 0.99 cm is enough", true, 0.99, true},
        {"a wall section (J below 0.99 cm) never", true, 0.98, false},
        {"distribution bars never, and no shear stress", false, 100.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionDesignInput in = Layer(20.0, 0.0, 20.0, 16);
        in.shearForce_t = 30.0;
        in.shearBars = c.shearBars;
        in.tributaryLength_cm = c.tributary;
        const SectionDesignResult r = CFemModel::DesignSection(in, SampleMaterials());
        const Textbook t = Cracked(2e6, 0.0, 8 * BarArea(20.0), 60.0, 55.5, Offset(20.0));
        const double tau = 3e4 / (kB * (55.5 - t.x / 3));
        EXPECT_NEAR(r.shearStress, c.shearBars ? tau : 0.0, 1e-9);
        const double bent = std::trunc(tau / 2 * c.tributary * kB / (kPi * 400 * 1800 * 0.003535) + 0.5);
        const double stirrups = std::trunc(tau / 2 * 20 * kB / (1800 * kPi / 4) + 0.5);
        EXPECT_EQ(r.shearBarsByMainDiameter, c.expectBars ? bent : 0.0);
        EXPECT_EQ(r.shearBarsByStirrup, c.expectBars ? stirrups : 0.0);
    }
}

// A small moment that one bar carries, and much shear: the section is given
// the least steel, 0.15 % of b h (three 20 mm bars), and its principal
// tension and shear bars are those of the three bars, while the steel
// stress stays that of the count that passed. Once the listing took the
// one bar's principal tension and told the engineer to thicken a slab that
// needed shear bars only.
TEST(SectionDesign, LeastSteelGivesThePrincipalTension) {
    SectionDesignInput in = Layer(1.0, 0.0, 20.0, 16);
    in.shearForce_t = 30.0;
    in.shearBars = true;
    in.tributaryLength_cm = 100.0;
    const SectionDesignResult r = CFemModel::DesignSection(in, SampleMaterials());
    ASSERT_LT(r.analysedCount, 3);
    EXPECT_EQ(r.barCount, 3.0);
    const Textbook passed = Cracked(1e5, 0.0, r.analysedCount * BarArea(20.0), 60.0, 55.5, Offset(20.0));
    EXPECT_NEAR(r.steelStress, passed.steel, 1e-6 * passed.steel);
    const Textbook given = Cracked(1e5, 0.0, 3 * BarArea(20.0), 60.0, 55.5, Offset(20.0));
    const double tau = 3e4 / (kB * (55.5 - given.x / 3));
    EXPECT_NEAR(r.shearStress, tau, 1e-6 * tau);
    EXPECT_EQ(r.shearBarsByMainDiameter, std::trunc(tau / 2 * 100.0 * kB / (kPi * 400 * 1800 * 0.003535) + 0.5));
    EXPECT_EQ(r.shearBarsByStirrup, std::trunc(tau / 2 * 20 * kB / (1800 * kPi / 4) + 0.5));
}

// The least steel: 0.15 % of b h even when the largest count to try is
// lower; the stresses stay those of the largest count.
TEST(SectionDesign, MinimumSteelAboveTheLargestCount) {
    const SectionDesignResult r = CFemModel::DesignSection(Layer(20.0, 0.0, 12.0, 2, 100.0), SampleMaterials());
    EXPECT_EQ(r.barCount, 13.0);   // 15 cm2 / 1.131 cm2
    const Textbook two = Cracked(2e6, 0.0, 2 * BarArea(12.0), 100.0, 100.0 - 3.5 - 0.6, Offset(12.0));
    EXPECT_NEAR(r.steelStress, two.steel, 1e-6 * two.steel);
}

// Neither moment nor axial force: designed as bending with no stress, so
// the least steel.
TEST(SectionDesign, NoForceGivesTheLeastSteel) {
    const SectionDesignResult r = CFemModel::DesignSection(Layer(0.0, 0.0, 20.0, 16), SampleMaterials());
    EXPECT_EQ(r.state, kPureBending);
    EXPECT_EQ(r.steelStress, 0.0);
    EXPECT_EQ(r.concreteStress, 0.0);
    EXPECT_EQ(r.barCount, 3.0);
}

// y^3 + 3py + 2q = 0: (y-1)(y-2)(y+3) = y^3 - 7y + 6 has the roots 2, -3, 1
// in the order of the trigonometric form; (y-1)(y^2+y+4) = y^3 + 3y - 4 and
// (y+1)(y^2-y+4) = y^3 + 3y + 4 have one real root each.
TEST(SectionDesign, NeutralAxisCubic) {
    struct Case {
        double p, q;
        bool below;
        double limit;
        bool ok;
        double root;
    };
    const Case cases[] = {
        {-7.0 / 3, 3.0, true, 1.5, true, 1.0},    // first root >= 0 below the limit
        {-7.0 / 3, 3.0, false, 1.5, true, 2.0},   // above it
        {-7.0 / 3, 3.0, true, 0.5, true, 1.0},    // none below 0.5: the third root
        {-7.0 / 3, 3.0, false, 5.0, true, 1.0},   // none above 5: the third root
        {1.0, -2.0, true, 0.0, true, 1.0},        // one real root, positive
        {1.0, 2.0, true, 0.0, false, -1.0},       // one real root, negative: fails
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "p=" << c.p << " q=" << c.q << " limit=" << c.limit);
        double y = 0.0;
        EXPECT_EQ(SolveNeutralAxisCubic(c.p, c.q, c.below, c.limit, y), c.ok);
        EXPECT_NEAR(y, c.root, 1e-4);
    }
}

// The cubic's trigonometric form works every root in turn, the largest,
// the smallest and the middle one, and takes the first that is not
// negative and on the sought side of the limit, else the third. The solver
// leaves out the roots that are surely refused; it must give what working
// every root gives, the same root to the bit: cubics of one and of three
// real roots over many magnitudes, limits on either side of each root and
// at it, and the degenerate p = q = 0.
TEST(SectionDesign, NeutralAxisCubicAsEveryRootWorked) {
    auto everyRoot = [](double p, double q, bool below, double limit, double& y) {
        const double d = q * q + p * p * p;
        auto cubeRoot = [](double v) { return v > 0.0 ? std::pow(v, 0.33333) : -std::pow(std::fabs(v), 0.33333); };
        if (d > 0.0) {
            const double s = std::sqrt(d);
            y = cubeRoot(s - q) + cubeRoot(-q - s);
            return y > 0.0;
        }
        const double r = std::sqrt(-p * p * p);
        const double c = r > 0.0 ? std::clamp(-q / r, -1.0, 1.0) : 1.0;
        const double phi = std::acos(c);
        const double scale = 2.0 * cubeRoot(r);
        for (int m = 0; m < 3; ++m) {
            y = scale * std::cos(phi / 3.0 + m * 2.0 * g_pi / 3.0);
            if (y >= 0.0 && (below ? y < limit : y > limit)) return true;
        }
        return true;
    };
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int threeRoots = 0;
    auto check = [&](double p, double q, double limit) {
        for (bool below : {true, false}) {
            double expected = 0.0, got = 0.0;
            const bool ok = everyRoot(p, q, below, limit, expected);
            SCOPED_TRACE(testing::Message() << "p " << p << " q " << q << " below " << below << " limit " << limit);
            ASSERT_EQ(SolveNeutralAxisCubic(p, q, below, limit, got), ok);
            ASSERT_TRUE(std::memcmp(&got, &expected, sizeof got) == 0) << got << " " << expected;
        }
    };
    for (int i = 0; i < 200000; ++i) {
        // Roots a, b, c of y^3 + 3py + 2q (a + b + c = 0), or p and q drawn.
        const double size = std::exp((unit(random) - 0.5) * 40.0);
        double p, q;
        if (i % 2 == 0) {
            const double a = size * (2.0 * unit(random) - 1.0), b = size * (2.0 * unit(random) - 1.0);
            const double c = -a - b;
            p = (a * b + b * c + c * a) / 3.0;
            q = -a * b * c / 2.0;
        } else {
            p = size * (2.0 * unit(random) - 1.0);
            q = size * std::sqrt(size) * (2.0 * unit(random) - 1.0);
        }
        if (q * q + p * p * p <= 0.0) ++threeRoots;
        const double span = 2.0 * std::sqrt(std::fabs(p)) + std::cbrt(std::fabs(q)) + 1e-300;
        check(p, q, span * (4.0 * unit(random) - 2.0));
        // At a root, where y < limit and y > limit both fail.
        double root = 0.0;
        SolveNeutralAxisCubic(p, q, unit(random) < 0.5, 0.0, root);
        check(p, q, root);
        check(p, q, 0.4999 * span);
    }
    EXPECT_GT(threeRoots, 50000);
    for (double limit : {-1.0, 0.0, 1.0}) check(0.0, 0.0, limit);
    check(-1e-300, 0.0, 0.0);
    check(-1e-200, 1e-301, 1e-100);
}

// A force that LayerSection::SurelyPasses lets through is one whose full
// design at that count accepts it there: the stresses and the crack
// indicator of that count pass. Forces drawn at random over compression and
// tension, small and large eccentricities (the cubic's one-root and
// three-root forms, near-double roots of eccentricities up to 20 m),
// moments of either sign, every record, main and distribution layers (the
// latter with h0 below h - a), thin and thick sections, a mid-span section
// and counts from 1 to the largest. The check must let most of the forces
// whose cubic it spares through, or it saves nothing.
TEST(SectionDesign, SurelyPassingForcesPassTheirDesign) {
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int spared = 0, cracked = 0;
    for (int layer = 0; layer < 2; ++layer) {
        for (double h : {25.0, 60.0, 120.0}) {
            for (double diameter : {12.0, 22.0, 40.0}) {
                for (bool midSpan : {false, true}) {
                    SectionDesignInput in = Layer(0.0, 0.0, diameter, 24, h);
                    in.effectiveDepth_cm = h - 3.5 - (layer == 0 ? 0.5 : 1.5) * 0.1 * diameter;
                    in.midSpan = midSpan;
                    in.bucklingLength_cm = 900.0;
                    const LayerSection section(in, SampleMaterials());
                    for (int i = 0; i < 4000; ++i) {
                        // e0 from 1 cm to 20 m, |N| from 0.1 to 300 t.
                        const double e0 = std::exp(std::log(1.0) + unit(random) * std::log(2000.0));
                        const double n = 0.1 * std::exp(unit(random) * std::log(3000.0));
                        const double axial = (unit(random) < 0.5 ? -1.0 : 1.0) * n;
                        const double moment = (unit(random) < 0.5 ? -1.0 : 1.0) * n * e0 / 100.0;
                        const int record = 1 + i % 4;
                        const int count = 1 + static_cast<int>(unit(random) * 24.0) % 24;
                        const SectionDesignResult full = section.Design(moment, axial, 0.0, record, count);
                        const bool cubic = full.state == kLargeEccentricCompression ||
                                           full.state == kLargeEccentricTension;
                        if (!section.SurelyPasses(moment, axial, record, count)) continue;
                        SCOPED_TRACE(testing::Message() << "h " << h << " d " << diameter << " M " << moment << " N "
                                                        << axial << " record " << record << " count " << count);
                        ASSERT_TRUE(full.accepted);
                        ASSERT_EQ(full.analysedCount, count);
                        ++spared;
                        if (cubic) ++cracked;
                    }
                }
            }
        }
    }
    EXPECT_GT(cracked, 10000);
    EXPECT_GT(spared, cracked);
}

// A force whose analysis at a count solves no cubic (pure bending, or a
// small eccentricity within the core) is told exactly by
// LayerSection::SurelyPasses: true where its design from that count accepts
// it there, false where it does not. Forces drawn at random as above, with
// small eccentricities and moments with no axial force among them, over
// main and distribution layers, thin and thick sections, records and counts;
// the core of the whole transformed section worked here (I0 over A0 times
// the distance from its centroid to the far face), and forces within 1e-9
// of its edge or of pure bending's 20 m left out.
TEST(SectionDesign, SurelyPassesTellsAForceWithoutACubicExactly) {
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int told[2] = {0, 0};   // refused, accepted
    for (int layer = 0; layer < 2; ++layer) {
        for (double h : {25.0, 60.0, 120.0}) {
            for (double diameter : {12.0, 22.0, 40.0}) {
                {
                    SectionDesignInput in = Layer(0.0, 0.0, diameter, 24, h);
                    in.effectiveDepth_cm = h - 3.5 - (layer == 0 ? 0.5 : 1.5) * 0.1 * diameter;
                    in.shearBars = layer == 0;
                    const double h0 = in.effectiveDepth_cm;
                    const LayerSection section(in, SampleMaterials());
                    for (int i = 0; i < 3000; ++i) {
                        // e0 from 0.1 cm to 30 m (pure bending beyond 20 m), |N|
                        // from 0.1 to 1000 t; one force in eight has no axial force.
                        const double e0 = 0.1 * std::exp(unit(random) * std::log(30000.0));
                        const double n = 0.1 * std::exp(unit(random) * std::log(10000.0));
                        const double axial = i % 8 == 0 ? 0.0 : (unit(random) < 0.5 ? -1.0 : 1.0) * n;
                        const double moment = (unit(random) < 0.5 ? -1.0 : 1.0) * n * e0 / 100.0;
                        const int record = 1 + i % 4;
                        const int count = 1 + static_cast<int>(unit(random) * 24.0) % 24;
                        const SectionDesignResult full = section.Design(moment, axial, 0.0, record, count);
                        if (full.analysedCount != count) continue;
                        const double as = count * BarArea(diameter);
                        const double a0 = kB * h + kN * as;
                        const double y0 = (kB * h * h / 2.0 + kN * as * h0) / a0;
                        const double i0 = kB * (std::pow(y0, 3) + std::pow(h - y0, 3)) / 3.0 +
                                          kN * as * (h0 - y0) * (h0 - y0);
                        const double e = std::fabs(moment / axial) * 100.0 - h / 2.0 + y0;
                        const double core = i0 / (a0 * (axial > 0.0 ? y0 : h - y0));
                        const double eccentricity = std::fabs(moment / axial) * 100.0;
                        const bool bending = axial == 0.0 || eccentricity > 2000.0 * (1.0 + 1.0e-9);
                        const bool withinCore = !bending && e < core * (1.0 - 1.0e-9) &&
                                                eccentricity < 2000.0 * (1.0 - 1.0e-9);
                        if (!bending && !withinCore) continue;
                        SCOPED_TRACE(testing::Message() << "h " << h << " d " << diameter << " M " << moment << " N "
                                                        << axial << " record " << record << " count " << count);
                        ASSERT_EQ(section.SurelyPasses(moment, axial, record, count), full.accepted);
                        ++told[full.accepted ? 1 : 0];
                    }
                }
            }
        }
    }
    // A force refused at its count is analysed there only at the largest count.
    EXPECT_GT(told[0], 100);
    EXPECT_GT(told[1], 1000);
}

// Sections that keep their count values in shared tables design every
// force as sections that keep their own: tables shared by both faces and
// by sections that differ only in the largest count, the diameter or the
// depth, asked in turn, so that one section's table grows between another's
// calls.
TEST(SectionDesign, SharedCountValuesDesignAsTheirOwn) {
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<SectionDesignInput> layouts;
    for (double diameter : {16.0, 25.0})
        for (int maxCount : {12, 24})
            for (int layer = 0; layer < 2; ++layer) {
                SectionDesignInput in = Layer(0.0, 0.0, diameter, maxCount, 60.0);
                in.effectiveDepth_cm = 60.0 - 3.5 - (layer == 0 ? 0.5 : 1.5) * 0.1 * diameter;
                in.shearBars = layer == 0;
                layouts.push_back(in);
            }
    // Two sections of each layout share a table (as both faces of an
    // element do), besides one with its own.
    LayerCountTables tables;
    std::vector<LayerSection> faces[2], owns;
    for (const SectionDesignInput& in : layouts) {
        for (auto& face : faces) face.emplace_back(in, SampleMaterials(), &tables);
        owns.emplace_back(in, SampleMaterials());
    }
    for (int i = 0; i < 4000; ++i) {
        const SectionDesignInput& in = layouts[i % layouts.size()];
        const LayerSection& shared = faces[(i / layouts.size()) % 2][i % layouts.size()];
        const LayerSection& own = owns[i % layouts.size()];
        const double e0 = std::exp(unit(random) * std::log(2000.0));
        const double n = 0.1 * std::exp(unit(random) * std::log(3000.0));
        const double axial = (unit(random) < 0.5 ? -1.0 : 1.0) * n;
        const double moment = (unit(random) < 0.5 ? -1.0 : 1.0) * n * e0 / 100.0;
        const int first = 1 + static_cast<int>(unit(random) * in.maxCount) % in.maxCount;
        const SectionDesignResult a = shared.Design(moment, axial, 0.3 * n, 1 + i % 4, first);
        const SectionDesignResult b = own.Design(moment, axial, 0.3 * n, 1 + i % 4, first);
        SCOPED_TRACE(testing::Message() << "layout " << i % layouts.size() << " M " << moment << " N " << axial);
        ASSERT_EQ(a.analysedCount, b.analysedCount);
        ASSERT_EQ(a.accepted, b.accepted);
        for (auto field : {&SectionDesignResult::steelStress, &SectionDesignResult::concreteStress,
                           &SectionDesignResult::shearStress, &SectionDesignResult::crackIndicator,
                           &SectionDesignResult::barCount})
            ASSERT_EQ(std::memcmp(&(a.*field), &(b.*field), sizeof(double)), 0);
        const LayerSection::LayerForces f = own.Forces(moment, axial, 0.3 * n, 1 + i % 4);
        ASSERT_EQ(shared.SurelyPasses(f, first), own.SurelyPasses(f, first));
    }
}
