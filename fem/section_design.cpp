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

struct Stresses {
    double steel = 0.0;
    double concrete = 0.0;
    double shear = 0.0;
    SectionState state = kPureBending;
};

// The values that stay fixed while the bar count changes.
class LayerAnalysis {
public:
    LayerAnalysis(const SectionDesignInput& in, const SectionMaterials& mat, double concreteLimit)
        : m_b(in.width_cm), m_h(in.thickness_cm), m_h0(in.effectiveDepth_cm), m_n(mat.modularRatio),
          m_concreteLimit(concreteLimit) {
        m_mk = 100000.0 * in.moment_tm;
        m_nk = 1000.0 * in.axialForce_t;
        m_vk = 1000.0 * in.shearForce_t;
        m_a = 0.05 * in.diameter_mm + mat.cover_cm;
        // N = 0 (with or without a moment) is pure bending: e0 is infinite.
        m_pureBending = m_nk == 0.0;
        if (!m_pureBending) {
            m_e0 = std::fabs(m_mk) / std::fabs(m_nk);
            m_pureBending = m_e0 >= 2000.0;
        }
        if (!m_pureBending && in.midSpan) {
            // Moment magnifier of a slender member: Euler load of the
            // buckling length with the reduced stiffness alpha_e*E*I.
            const double alphaE = 0.1 / (m_e0 / m_h + 0.2) + 0.16;
            const double inertia = m_b * m_h * m_h * m_h / 12.0;
            const double l0 = in.bucklingLength_cm;
            m_eta = 1.0 / (1.0 - 1.8 * std::fabs(m_nk) * 0.5 * l0 * l0 /
                                     (9.86965056 * alphaE * mat.elasticModulus * inertia));
        }
    }

    double BarOffset() const { return m_a; }

    Stresses Analyse(double as) const {
        if (m_pureBending) return PureBending(as);
        const double b = m_b, h = m_h, h0 = m_h0, n = m_n, a = m_a, e0 = m_e0;
        // The whole transformed section: area, centroid depth y0 from the
        // compression face, second moment and the larger first moment.
        Uncracked u;
        u.a0 = b * h + n * as;
        u.y0 = (2.0 * n * as * h0 + b * h * h) / (2.0 * u.a0);
        u.e = m_eta * e0 - h / 2.0 + u.y0;
        u.me = std::fabs(m_eta * m_mk);
        u.i0 = b * std::pow(h - u.y0, 3) / 3.0 + n * as * (h0 - u.y0) * (h0 - u.y0) + b * std::pow(u.y0, 3) / 3.0;
        u.sb = std::max(b * u.y0 * u.y0 / 2.0, n * as * (u.y0 - a) + b * (h - u.y0) * (h - u.y0) / 2.0);

        double y = 0.0;
        if (m_nk > 0.0) {
            const double k1 = u.i0 / (u.a0 * u.y0);   // core radius on the tension side
            if (u.e > k1) {
                const double ep = h / 2.0 + e0;
                const double r = e0 - h / 2.0 + a;
                const double p = -ep * ep - 2.0 * n * as * r / b;
                const double q = ep * ep * ep + 3.0 * n * as * r * r / b;
                if (SolveNeutralAxisCubic(p, q, true, ep, y)) return Cracked(as, ep - y, y, r, true);
            }
            return SmallTension(as, u, u.e >= k1);
        }
        const double k2 = u.i0 / (u.a0 * (h - u.y0));   // core radius on the compression side
        if (u.e > k2) {
            const double cp = e0 - h / 2.0;
            const double r = h / 2.0 + e0 - a;
            const double p = 2.0 * n * as * r / b - cp * cp;
            const double q = cp * cp * cp - 3.0 * n * as * r * r / b;
            if (SolveNeutralAxisCubic(p, q, false, cp, y)) {
                const double x = y - cp;
                if (x <= h0) return Cracked(as, x, y, r, false);
            }
        }
        return SmallCompression(as, u);
    }

private:
    struct Uncracked {
        double a0, y0, e, me, i0, sb;
    };

    Stresses PureBending(double as) const {
        const double b = m_b, h0 = m_h0, n = m_n;
        Stresses s;
        s.state = kPureBending;
        const double x = (n * as / b) * (std::sqrt(1.0 + 2.0 * b * h0 / (n * as)) - 1.0);
        const double z = h0 - x / 3.0;
        s.steel = std::fabs(m_mk) / (z * as);
        s.concrete = s.steel * x / (n * (h0 - x));
        s.shear = std::fabs(m_vk / (b * z));
        return s;
    }

    Stresses SmallTension(double as, const Uncracked& u, bool beyondCore) const {
        Stresses s;
        s.state = kSmallEccentricTension;
        const double nk = std::fabs(m_nk);
        s.steel = beyondCore ? nk * (m_h / 2.0 + m_e0 - m_a) / (as * m_h0) : nk / as;
        s.concrete = 0.0;
        // Principal tension from the mean tension and the shear stress, as
        // the compressed section takes it with the mean compression.
        const double sm = nk / (2.0 * u.a0);
        const double t0 = m_vk * u.sb / (u.i0 * m_b);
        s.shear = sm + std::sqrt(sm * sm + t0 * t0);
        return s;
    }

    Stresses SmallCompression(double as, const Uncracked& u) const {
        Stresses s;
        s.state = kSmallEccentricCompression;
        const double nk = std::fabs(m_nk);
        s.concrete = nk / u.a0 + u.me * u.y0 / u.i0;
        if (s.concrete > m_concreteLimit) s.concrete = kOverstressMarker;
        s.steel = m_n * (nk / u.a0 + u.me * (u.y0 - m_a) / u.i0);
        // Principal tension from the mean compression and the shear stress.
        const double sm = nk / (2.0 * (m_b * m_h + m_n * as));
        const double t0 = m_vk * u.sb / (u.i0 * m_b);
        s.shear = std::fabs(sm - std::sqrt(sm * sm + t0 * t0));
        return s;
    }

    // Cracked section with the neutral axis x deep; y is the distance from
    // the axial force to the neutral axis, r from the force to the bars.
    Stresses Cracked(double as, double x, double y, double r, bool tension) const {
        const double b = m_b, h = m_h, h0 = m_h0, n = m_n, a = m_a;
        const double nk = std::fabs(m_nk);
        Stresses s;
        s.state = tension ? kLargeEccentricTension : kLargeEccentricCompression;
        const double acr = n * as + b * x;
        const double yc = (n * as * h0 + b * x * x / 2.0) / acr;
        const double icr = b * (std::pow(x - yc, 3) + std::pow(yc, 3)) / 3.0 + n * as * (h0 - yc) * (h0 - yc);
        if (tension) {
            s.concrete = y * x * nk / (n * as * (h0 - x) * (h0 - x) + b * x * x * x / 3.0);
            s.steel = n * s.concrete * (y - r) / x;
        } else {
            // Moments about mid-depth; 50 is half the one-metre strip.
            s.concrete = nk * m_e0 / ((h - x - a) * (h / 2.0 - a) * n * as / x + 50.0 * x * (h / 2.0 - x / 3.0));
            s.steel = n * s.concrete * (h0 - x) / x;
        }
        // The shear stress at the neutral axis, where the bending stress is
        // nil: V S1 / (Icr b), S1 the first moment of the compressed zone.
        const double s1 = b * x * (yc - x / 2.0);
        const double t1 = m_vk * s1 / (icr * b);
        if (tension) {
            // The axial tension averaged over the whole transformed section
            // adds to the shear at the neutral axis, as it does on the whole
            // section in small-eccentricity tension; the cracked section's
            // area is no section that the tension is spread over.
            const double sm = m_nk / (2.0 * (b * h + n * as));
            s.shear = sm + std::sqrt(sm * sm + t1 * t1);
            return s;
        }
        // In compression the centroid of the cracked section lies in the
        // compressed zone, where the normal stress is N / Acr: the largest
        // shear there is eased by that compression.
        const double sMax = x <= yc ? s1 : b * yc * yc / 2.0;
        const double t0 = std::fabs(m_vk * sMax / (icr * b));
        const double sm = m_nk / (2.0 * acr);
        const double tp = std::fabs(std::sqrt(sm * sm + t0 * t0) + sm);
        s.shear = x <= h ? std::max(tp, t1) : tp;
        return s;
    }

    double m_b, m_h, m_h0, m_n, m_concreteLimit;
    double m_mk = 0.0, m_nk = 0.0, m_vk = 0.0;
    double m_a = 0.0;
    double m_e0 = 0.0;
    double m_eta = 1.0;
    bool m_pureBending = true;
};

// Crack-width indicator of nb bars: beyond half the largest count the bars
// lie in pairs, and a pair bonds like 1.7 bars. mu is the steel ratio of the
// effective tension area 200a (one metre times twice the bar offset).
double CrackIndicator(int nb, int maxCount, double as, double a, double diameter_mm, double steelStress) {
    const int half = maxCount / 2;
    const double effective = nb <= half ? as : as * ((half - (nb - half)) + 1.7 * (nb - half)) / nb;
    const double mu = effective / (200.0 * a);
    return 1.1428571428571429e-5 * steelStress * std::sqrt(0.1 * diameter_mm / mu);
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

SectionDesignResult CFemModel::DesignSection(const SectionDesignInput& in, const SectionMaterials& mat) {
    const bool raised = in.record == 2 || in.record == 4;
    const double steelLimit = raised ? mat.raisedSteelAllowable : mat.steelAllowable;
    const double concreteLimit = raised ? mat.raisedConcreteAllowable : mat.concreteAllowable;
    const double d = in.diameter_mm;
    const double barArea = g_pi * d * d * 0.0025;   // cm2
    // 0.15 % of the gross section is the least steel.
    const double minCount = std::trunc(0.0015 * in.width_cm * in.thickness_cm / barArea + 0.5);

    const LayerAnalysis layer(in, mat, concreteLimit);
    const int maxCount = std::max(in.maxCount, 1);
    SectionDesignResult result;
    Stresses s;
    int nb = std::clamp(in.firstCount, 1, maxCount) - 1;
    while (nb < maxCount) {
        ++nb;
        const double as = nb * barArea;
        s = layer.Analyse(as);
        if (!in.shearBars) s.shear = 0.0;
        result.crackIndicator = CrackIndicator(nb, maxCount, as, layer.BarOffset(), d, s.steel);
        result.accepted = s.steel <= steelLimit && s.concrete <= concreteLimit && result.crackIndicator <= 0.25;
        if (result.accepted) break;
    }
    result.analysedCount = nb;
    result.steelStress = s.steel;
    result.concreteStress = s.concrete;
    result.shearStress = s.shear;
    result.state = s.state;
    result.barCount = std::max(static_cast<double>(nb), minCount);
    // The section is given at least the least steel. The steel and concrete
    // stresses stay those of the count the search accepted, which decided
    // the bars; the principal tension, and the shear bars it calls for, are
    // those of the bars the section is given.
    if (in.shearBars && result.barCount > nb) {
        s.shear = layer.Analyse(result.barCount * barArea).shear;
        result.shearStress = s.shear;
    }

    if (in.shearBars) SizeShearBars(s.shear, in, mat, result);
    result.area_mm2 = g_pi * result.barCount * d * d * 0.25;
    return result;
}
