// Allowable-stress design of one reinforcement layer (the working-stress
// method of the railway bridge code): the section is classed by the position
// of the axial force as in pure bending, small- or large-eccentricity
// compression or tension; small eccentricities are analysed on the whole
// transformed section, large ones on the cracked section whose neutral axis
// comes from the cubic of the eccentric force.
#include <algorithm>
#include <cmath>

#include "core/angle_factors.h"
#include "fem/fem_model.h"

namespace {

// The cube root as the design has always taken it: the power 0.33333, and a
// non-positive argument by its magnitude with the sign turned.
double CubeRoot(double v) { return v > 0.0 ? std::pow(v, 0.33333) : -std::pow(std::fabs(v), 0.33333); }

double Cube(double v) { return v * v * v; }

struct Stresses {
    double steel = 0.0;
    double concrete = 0.0;
    double shear = 0.0;
    SectionState state = kPureBending;
};

// The forces of one design and what follows from them alone.
struct LayerForces {
    double mk = 0.0, nk = 0.0, vk = 0.0;   // kg*cm, kg
    double e0 = 0.0;
    double eta = 1.0;
    bool pureBending = true;
    double concreteLimit = 0.0;
};

}  // namespace

// The analysis of one count: the forces' own values with the section's
// values of that count.
class LayerSection::Analysis {
public:
    Analysis(const LayerSection& section, const LayerForces& f) : m_s(section), m_f(f) {}

    Stresses Analyse(int nb) const {
        const LayerSection::CountValues& u = m_s.AtCount(nb);
        if (m_f.pureBending) return PureBending(u);
        const double b = m_s.m_b, h = m_s.m_h, n = m_s.m_n, a = m_s.m_a, e0 = m_f.e0, as = u.as;
        const double e = m_f.eta * e0 - h / 2.0 + u.y0;
        double y = 0.0;
        if (m_f.nk > 0.0) {
            const double k1 = u.i0 / (u.a0 * u.y0);   // core radius on the tension side
            if (e > k1) {
                const double ep = h / 2.0 + e0;
                const double r = e0 - h / 2.0 + a;
                const double p = -ep * ep - 2.0 * n * as * r / b;
                const double q = ep * ep * ep + 3.0 * n * as * r * r / b;
                if (SolveNeutralAxisCubic(p, q, true, ep, y)) return Cracked(u, ep - y, y, r, true);
            }
            return SmallTension(u, e >= k1);
        }
        const double k2 = u.i0 / (u.a0 * (h - u.y0));   // core radius on the compression side
        if (e > k2) {
            const double cp = e0 - h / 2.0;
            const double r = h / 2.0 + e0 - a;
            const double p = 2.0 * n * as * r / b - cp * cp;
            const double q = cp * cp * cp - 3.0 * n * as * r * r / b;
            if (SolveNeutralAxisCubic(p, q, false, cp, y)) {
                const double x = y - cp;
                if (x <= m_s.m_h0) return Cracked(u, x, y, r, false);
            }
        }
        return SmallCompression(u);
    }

private:
    Stresses PureBending(const LayerSection::CountValues& u) const {
        Stresses s;
        s.state = kPureBending;
        s.steel = std::fabs(m_f.mk) / (u.z * u.as);
        s.concrete = s.steel * u.x / (m_s.m_n * (m_s.m_h0 - u.x));
        s.shear = std::fabs(m_f.vk / (m_s.m_b * u.z));
        return s;
    }

    Stresses SmallTension(const LayerSection::CountValues& u, bool beyondCore) const {
        Stresses s;
        s.state = kSmallEccentricTension;
        const double nk = std::fabs(m_f.nk);
        s.steel = beyondCore ? nk * (m_s.m_h / 2.0 + m_f.e0 - m_s.m_a) / (u.as * m_s.m_h0) : nk / u.as;
        s.concrete = 0.0;
        // Principal tension from the mean tension and the shear stress, as
        // the compressed section takes it with the mean compression.
        const double sm = nk / (2.0 * u.a0);
        const double t0 = m_f.vk * u.sb / (u.i0 * m_s.m_b);
        s.shear = sm + std::sqrt(sm * sm + t0 * t0);
        return s;
    }

    Stresses SmallCompression(const LayerSection::CountValues& u) const {
        Stresses s;
        s.state = kSmallEccentricCompression;
        const double nk = std::fabs(m_f.nk);
        const double me = std::fabs(m_f.eta * m_f.mk);
        s.concrete = nk / u.a0 + me * u.y0 / u.i0;
        if (s.concrete > m_f.concreteLimit) s.concrete = kOverstressMarker;
        s.steel = m_s.m_n * (nk / u.a0 + me * (u.y0 - m_s.m_a) / u.i0);
        // Principal tension from the mean compression and the shear stress.
        const double sm = nk / (2.0 * u.gross);
        const double t0 = m_f.vk * u.sb / (u.i0 * m_s.m_b);
        s.shear = std::fabs(sm - std::sqrt(sm * sm + t0 * t0));
        return s;
    }

    // Cracked section with the neutral axis x deep; y is the distance from
    // the axial force to the neutral axis, r from the force to the bars.
    Stresses Cracked(const LayerSection::CountValues& u, double x, double y, double r, bool tension) const {
        const double b = m_s.m_b, h = m_s.m_h, h0 = m_s.m_h0, n = m_s.m_n, a = m_s.m_a, as = u.as;
        const double nk = std::fabs(m_f.nk);
        Stresses s;
        s.state = tension ? kLargeEccentricTension : kLargeEccentricCompression;
        const double acr = n * as + b * x;
        const double yc = (n * as * h0 + b * x * x / 2.0) / acr;
        const double icr = b * (Cube(x - yc) + Cube(yc)) / 3.0 + n * as * (h0 - yc) * (h0 - yc);
        if (tension) {
            s.concrete = y * x * nk / (n * as * (h0 - x) * (h0 - x) + b * x * x * x / 3.0);
            s.steel = n * s.concrete * (y - r) / x;
        } else {
            // Moments about mid-depth; 50 is half the one-metre strip.
            s.concrete = nk * m_f.e0 / ((h - x - a) * (h / 2.0 - a) * n * as / x + 50.0 * x * (h / 2.0 - x / 3.0));
            s.steel = n * s.concrete * (h0 - x) / x;
        }
        // The shear stress at the neutral axis, where the bending stress is
        // nil: V S1 / (Icr b), S1 the first moment of the compressed zone.
        const double s1 = b * x * (yc - x / 2.0);
        const double t1 = m_f.vk * s1 / (icr * b);
        if (tension) {
            // The axial tension averaged over the whole transformed section
            // adds to the shear at the neutral axis, as it does on the whole
            // section in small-eccentricity tension; the cracked section's
            // area is no section that the tension is spread over.
            const double sm = m_f.nk / (2.0 * u.gross);
            s.shear = sm + std::sqrt(sm * sm + t1 * t1);
            return s;
        }
        // In compression the centroid of the cracked section lies in the
        // compressed zone, where the normal stress is N / Acr: the largest
        // shear there is eased by that compression.
        const double sMax = x <= yc ? s1 : b * yc * yc / 2.0;
        const double t0 = std::fabs(m_f.vk * sMax / (icr * b));
        const double sm = m_f.nk / (2.0 * acr);
        const double tp = std::fabs(std::sqrt(sm * sm + t0 * t0) + sm);
        s.shear = x <= h ? std::max(tp, t1) : tp;
        return s;
    }

    const LayerSection& m_s;
    const LayerForces& m_f;
};

namespace {

// The part of the crack-width indicator of nb bars that the steel stress
// multiplies: beyond half the largest count the bars lie in pairs, and a
// pair bonds like 1.7 bars. mu is the steel ratio of the effective tension
// area 200a (one metre times twice the bar offset).
double CrackFactor(int nb, int maxCount, double as, double a, double diameter_mm) {
    const int half = maxCount / 2;
    const double effective = nb <= half ? as : as * ((half - (nb - half)) + 1.7 * (nb - half)) / nb;
    const double mu = effective / (200.0 * a);
    return std::sqrt(0.1 * diameter_mm / mu);
}

}  // namespace

bool SolveNeutralAxisCubic(double p, double q, bool rootBelowLimit, double limit, double& y) {
    const double d = q * q + p * p * p;
    if (d > 0.0) {
        const double s = std::sqrt(d);
        y = CubeRoot(s - q) + CubeRoot(-q - s);
        return y > 0.0;
    }
    const double r = std::sqrt(-p * p * p);
    // q^2 <= r^2 here; rounding may still put -q/r a hair outside [-1, 1].
    const double c = r > 0.0 ? std::clamp(-q / r, -1.0, 1.0) : 1.0;
    const double phi = std::acos(c);
    const double scale = 2.0 * CubeRoot(r);
    for (int m = 0; m < 3; ++m) {
        y = scale * std::cos(phi / 3.0 + m * 2.0 * g_pi / 3.0);
        if (y >= 0.0 && (rootBelowLimit ? y < limit : y > limit)) return true;
    }
    return true;   // y holds the third root
}

void SizeShearBars(double tau, const SectionDesignInput& in, const SectionMaterials& mat, SectionDesignResult& result) {
    result.shearBarsByMainDiameter = 0.0;
    result.shearBarsByStirrup = 0.0;
    if (std::trunc(in.tributaryLength_cm + 0.01) == 0.0 || !(tau > mat.shearThreshold)) return;
    const double d = in.diameter_mm;
    result.shearBarsByMainDiameter =
        std::trunc(std::fabs(tau / 2.0 * in.tributaryLength_cm) * in.width_cm /
                       (g_pi * d * d * mat.steelAllowable * 0.003535) +
                   0.5);
    const double dv = mat.stirrupDiameter_cm;
    result.shearBarsByStirrup =
        std::trunc((tau / 2.0) * 20.0 * in.width_cm / (mat.steelAllowable * g_pi * dv * dv / 4.0) + 0.5);
}

LayerSection::LayerSection(const SectionDesignInput& in, const SectionMaterials& mat)
    : m_in(in), m_mat(mat), m_b(in.width_cm), m_h(in.thickness_cm), m_h0(in.effectiveDepth_cm),
      m_n(mat.modularRatio), m_a(0.05 * in.diameter_mm + mat.cover_cm), m_maxCount(std::max(in.maxCount, 1)) {
    const double d = in.diameter_mm;
    m_barArea = g_pi * d * d * 0.0025;   // cm2
    // 0.15 % of the gross section is the least steel.
    m_minCount = std::trunc(0.0015 * in.width_cm * in.thickness_cm / m_barArea + 0.5);
    m_inertia = m_b * m_h * m_h * m_h / 12.0;
}

const LayerSection::CountValues& LayerSection::AtCount(int nb) const {
    if (static_cast<size_t>(nb) >= m_counts.size()) m_counts.resize(nb + 1);
    CountValues& u = m_counts[nb];
    if (u.as > 0.0) return u;
    const double b = m_b, h = m_h, h0 = m_h0, n = m_n, a = m_a;
    const double as = nb * m_barArea;
    u.as = as;
    // The whole transformed section: area, centroid depth y0 from the
    // compression face, second moment and the larger first moment.
    u.a0 = b * h + n * as;
    u.y0 = (2.0 * n * as * h0 + b * h * h) / (2.0 * u.a0);
    u.i0 = b * Cube(h - u.y0) / 3.0 + n * as * (h0 - u.y0) * (h0 - u.y0) + b * Cube(u.y0) / 3.0;
    u.sb = std::max(b * u.y0 * u.y0 / 2.0, n * as * (u.y0 - a) + b * (h - u.y0) * (h - u.y0) / 2.0);
    u.gross = b * h + n * as;
    // Pure bending: the neutral axis and the lever arm.
    u.x = (n * as / b) * (std::sqrt(1.0 + 2.0 * b * h0 / (n * as)) - 1.0);
    u.z = h0 - u.x / 3.0;
    u.crack = CrackFactor(nb, m_maxCount, as, a, m_in.diameter_mm);
    return u;
}

SectionDesignResult LayerSection::Design(double moment_tm, double axialForce_t, double shearForce_t, int record,
                                         int firstCount) const {
    const bool raised = record == 2 || record == 4;
    const double steelLimit = raised ? m_mat.raisedSteelAllowable : m_mat.steelAllowable;
    const double concreteLimit = raised ? m_mat.raisedConcreteAllowable : m_mat.concreteAllowable;

    LayerForces f;
    f.concreteLimit = concreteLimit;
    f.mk = 100000.0 * moment_tm;
    f.nk = 1000.0 * axialForce_t;
    f.vk = 1000.0 * shearForce_t;
    // N = 0 (with or without a moment) is pure bending: e0 is infinite.
    f.pureBending = f.nk == 0.0;
    if (!f.pureBending) {
        f.e0 = std::fabs(f.mk) / std::fabs(f.nk);
        f.pureBending = f.e0 >= 2000.0;
    }
    if (!f.pureBending && m_in.midSpan) {
        // Moment magnifier of a slender member: Euler load of the buckling
        // length with the reduced stiffness alpha_e*E*I.
        const double alphaE = 0.1 / (f.e0 / m_h + 0.2) + 0.16;
        const double l0 = m_in.bucklingLength_cm;
        f.eta = 1.0 / (1.0 - 1.8 * std::fabs(f.nk) * 0.5 * l0 * l0 /
                                 (9.86965056 * alphaE * m_mat.elasticModulus * m_inertia));
    }
    const Analysis layer(*this, f);

    SectionDesignResult result;
    Stresses s;
    int nb = std::clamp(firstCount, 1, m_maxCount) - 1;
    while (nb < m_maxCount) {
        ++nb;
        s = layer.Analyse(nb);
        if (!m_in.shearBars) s.shear = 0.0;
        result.crackIndicator = 1.1428571428571429e-5 * s.steel * AtCount(nb).crack;
        result.accepted = s.steel <= steelLimit && s.concrete <= concreteLimit && result.crackIndicator <= 0.25;
        if (result.accepted) break;
    }
    result.analysedCount = nb;
    result.steelStress = s.steel;
    result.concreteStress = s.concrete;
    result.shearStress = s.shear;
    result.state = s.state;
    result.barCount = std::max(static_cast<double>(nb), m_minCount);
    // The section is given at least the least steel. The steel and concrete
    // stresses stay those of the count the search accepted, which decided
    // the bars; the principal tension, and the shear bars it calls for, are
    // those of the bars the section is given.
    if (m_in.shearBars && result.barCount > nb) {
        s.shear = layer.Analyse(static_cast<int>(result.barCount)).shear;
        result.shearStress = s.shear;
    }

    if (m_in.shearBars) SizeShearBars(s.shear, m_in, m_mat, result);
    const double d = m_in.diameter_mm;
    result.area_mm2 = g_pi * result.barCount * d * d * 0.25;
    return result;
}

SectionDesignResult CFemModel::DesignSection(const SectionDesignInput& in, const SectionMaterials& mat) {
    return LayerSection(in, mat).Design(in.moment_tm, in.axialForce_t, in.shearForce_t, in.record, in.firstCount);
}
