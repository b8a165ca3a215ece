// Allowable-stress design of one reinforcement layer (the working-stress
// method of the railway bridge code): the section is classed by the position
// of the axial force as in pure bending, small- or large-eccentricity
// compression or tension; small eccentricities are analysed on the whole
// transformed section, large ones on the cracked section whose neutral axis
// comes from the cubic of the eccentric force.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/angle_factors.h"
#include "fem/fem_model.h"

namespace {

// The cube root as the design has always taken it: the power 0.33333, and a
// non-positive argument by its magnitude with the sign turned.
double CubeRoot(double v) { return v > 0.0 ? std::pow(v, 0.33333) : -std::pow(std::fabs(v), 0.33333); }

double Cube(double v) { return v * v * v; }

// m 2 pi / 3 for m = 1 and 2, grouped as (m 2) pi / 3.
const double kTwoThirdsPi = 2.0 * g_pi / 3.0;
const double kFourThirdsPi = 4.0 * g_pi / 3.0;

// The exponent E of t in [2^E, 2^(E+1)), t positive and finite.
int BinaryExponent(double t) {
    uint64_t bits = 0;
    std::memcpy(&bits, &t, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased != 0) return biased - 1023;
    int e = 0;   // subnormal
    std::frexp(t, &e);
    return e - 1;
}

// At least |ln t|, from t's binary exponent: (|E| + 1) ln 2.
double LogBound(double t) { return (std::abs(BinaryExponent(t)) + 1) * 0.6931471805599453; }

// 2^k for k from -1022 to 1023, from its bits (what ldexp(1, k) gives,
// without its call).
double PowerOfTwo(int k) {
    const uint64_t bits = static_cast<uint64_t>(k + 1023) << 52;
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// At least the cube root of t: 2^ceil((E + 1)/3). E + 1 lies in [-1073,
// 1025], so the power in [-357, 342]: a normal double.
double CubeRootBound(double t) {
    if (!(t > 0.0)) return 0.0;
    const int e = BinaryExponent(t) + 1;
    return PowerOfTwo(e >= 0 ? (e + 2) / 3 : -((-e) / 3));
}

// At least the relative difference between CubeRoot(t) and the true cube
// root of t: t^(-lambda) - 1 with lambda = 1/3 - 0.33333, below 1.004 lambda
// |ln t| while lambda |ln t| < 0.003, and pow's own rounding.
double CubeRootSlip(double t) { return 1.004 * 3.33334e-6 * LogBound(t) + 4.0e-16; }

struct Stresses {
    double steel = 0.0;
    double concrete = 0.0;
    double shear = 0.0;
    SectionState state = kPureBending;
};

// SolveNeutralAxisCubic, worked within the analysis of a count.
[[gnu::always_inline]] inline bool SolveCubic(double p, double q, bool rootBelowLimit, double limit, double& y) {
    const double p3 = p * p * p;
    const double d = q * q + p3;
    if (d > 0.0) {
        const double s = std::sqrt(d);
        y = CubeRoot(s - q) + CubeRoot(-q - s);
        return y > 0.0;
    }
    const double r = std::sqrt(-p3);   // -p p p, the same double
    // q^2 <= r^2 here; rounding may still put -q/r a hair outside [-1, 1].
    const double c = r > 0.0 ? std::clamp(-q / r, -1.0, 1.0) : 1.0;
    const double phi = std::acos(c);
    const double scale = 2.0 * CubeRoot(r);
    // The roots in the order m = 0, 1, 2: the largest, the smallest and the
    // middle one. phi lies in [0, pi] (acos's largest double is below pi),
    // so phi/3 in [0, 1.0471975511965979] and the cosine of m = 0 is at
    // least 0.49999999999999; that of m = 1, of an angle in [2.0943951023931953,
    // 3.1415926535897931], at most -0.4999999999999. A root that is surely
    // refused is not worked: the smallest where scale is at least 1e-300
    // (the product is then at most -0.4e-300, negative, not a -0 that
    // would pass y >= 0); the largest, where a root below the limit is
    // sought, where scale * 0.4999 is beyond the limit (the rounded product
    // of scale and a larger cosine is not below the rounded scale * 0.4999).
    // The third root is worked whatever it is. The angle of root m is
    // phi/3 + m 2 pi/3 (for m = 0 phi/3 itself, phi/3 + 0 being phi/3).
    const double third = phi / 3.0;
    auto taken = [&](double root) { return root >= 0.0 && (rootBelowLimit ? root < limit : root > limit); };
    if (!(rootBelowLimit && scale * 0.4999 > limit)) {
        y = scale * std::cos(third);
        if (taken(y)) return true;
    }
    if (!(scale >= 1.0e-300)) {
        y = scale * std::cos(third + kTwoThirdsPi);
        if (taken(y)) return true;
    }
    y = scale * std::cos(third + kFourThirdsPi);
    return true;
}

}  // namespace


// The analysis of one count: the forces' own values with the section's
// values of that count.
class LayerSection::Analysis {
public:
    Analysis(const LayerSection& section, const LayerForces& f) : m_s(section), m_f(f) {}

    // The stresses of count u, worked within the search over the counts
    // (inlined there, with the cubic and the cracked section's stresses).
    [[gnu::always_inline]] Stresses Analyse(const LayerSection::CountValues& u) const {
        if (m_f.pureBending) return PureBending(u);
        const Eccentric c = Classify(u);
        double y = 0.0;
        if (c.tension) {
            if (c.beyondCore && SolveCubic(c.p, c.q, true, c.limit, y))
                return Cracked(u, c.limit - y, y, c.r, true);
            return SmallTension(u, c.e >= c.core);
        }
        if (c.beyondCore && SolveCubic(c.p, c.q, false, c.limit, y)) {
            const double x = y - c.limit;
            if (x <= m_s.m_h0) return Cracked(u, x, y, c.r, false);
        }
        return SmallCompression(u);
    }
    // The principal tension of count u, for the least steel beyond the
    // count the search accepted (seldom: worked out of line).
    [[gnu::noinline]] double ShearAt(const LayerSection::CountValues& u) const { return Analyse(u).shear; }

    // Whether Analyse(nb) surely passes the limits, told without its
    // cubic's cube roots, arc cosine and cosine; false where that is not
    // certain (the analysis itself then tells). A force in pure bending or
    // within the core, whose analysis solves no cubic, is told exactly:
    // by the stresses that Analyse works for it (PureBending, SmallTension,
    // SmallCompression, the same calls on the same values), checked as
    // Design checks them; that spares the design's own call.
    //
    // Why a true answer holds. Let F(t) = t^3 + 3pt + 2q be the cubic with
    // the p and q that Analyse works (the same doubles: Classify works them
    // for both), Y the root that Analyse takes and Y~ the double it gets.
    // 1. Where F's sign is sure. F~(t) = (t t t + 3 p t) + 2 q is F(t) with
    //    an error below 4u (|t|^3 + 3|p t| + 2|q|), u = 2^-53; a sign is
    //    taken only where |F~| is beyond 1e-14 of that sum.
    // 2. The branch. Analyse takes Cardano's form where D~ = q q + p p p > 0,
    //    the trigonometric form otherwise. D~ is D = q^2 + p^3 within
    //    4u (q^2 + |p|^3). Cardano's form is used only where D~ is at least
    //    1/100 of q^2 + |p|^3 (D > 0, one real root, s~ = sqrt(D~) within
    //    203 u M of sqrt(D), M below), the trigonometric form only where -D~
    //    is at least 1e-12 of it (D < 0: three real roots; near a double
    //    root, as a large eccentricity gives, too).
    // 3. The cube root. Analyse's cube root pow(t, 0.33333) is the true cube
    //    root times t^(-lambda), lambda = 1/3 - 0.33333 = 3.3333e-6, within
    //    one unit of the last place: for t in [2^E, 2^(E+1)) the relative
    //    difference is below 1.004 lambda (|E| + 1) ln 2 + 3u (CubeRootSlip).
    // 4. How far Y~ is from Y. Cardano (D > 0): Y = cbrt(A) + cbrt(B),
    //    A = s - q, B = -q - s, s = sqrt(D), |A|, |B| <= s + |q| = M. The
    //    doubles A~, B~ that Analyse takes lie within 1e-13 M of A and B;
    //    |cbrt(a) - cbrt(b)| <= 1.6 |a - b|^(1/3), so each cube root is off
    //    by at most 1.6 (1e-13)^(1/3) U = 7.5e-5 U from the argument,
    //    U >= M^(1/3) (CubeRootBound), and by |cbrt(A~)| times the slip of
    //    item 3 from the power; with |v| |ln |v|| <= max(U ln U, 1/e) for
    //    |v| <= U the whole is below
    //    delta = 1.6e-4 U + 2.1e-5 (U max(ln U, 1) + 0.37).
    //    Trigonometric form (D < 0): the roots are 2 sqrt(-p) cos(phi/3 +
    //    120 m degrees), phi = acos(-q / |p|^1.5). Analyse's -q/r is that
    //    cosine within 5u, and |acos a - acos b| <= 2 |a - b|^(1/2), so phi
    //    is off by less than 5e-8 and each cosine by less than 2e-8; its
    //    scale 2 cr(r) is 2 sqrt(-p) within the slip of r = |p|^1.5. Each
    //    root Analyse gets is the true one within
    //    delta = 2 sqrt(-p) (slip of r + 1e-7).
    // 5. Which root. Compression takes the first root not negative and
    //    beyond c' in the order largest, smallest, middle (F(c') =
    //    6 n As R (a - h) / b < 0 puts the largest root beyond c').
    //    F~(c' + lo) < 0 puts the largest root Y beyond c' + lo; F~(c' + hi)
    //    > 0 puts it below c' + hi where c' + hi is at least sqrt(-p), beyond
    //    the middle root, or the root is the only one (just below sqrt(-p),
    //    where t t >= -p may round, F is near its least value, below 0 with
    //    three roots). With lo > delta and c' + lo > delta the largest root
    //    is taken, and Cardano's does not fail.
    //    Tension, three roots: F~(e' + delta) < 0 puts the largest root
    //    beyond e' + delta (refused: not below e'), F~(-delta) > 0 then puts
    //    the smallest below -delta (refused: negative), so the middle root
    //    is taken whatever it is; between -delta and e' + delta F is
    //    positive below it and negative above it, which brackets it.
    //    Tension, one root: F~(-delta) > 0 puts it below -delta, so the
    //    cubic fails and the small-eccentricity stresses are taken; else F
    //    is negative below the root and positive above it, which brackets
    //    it, beyond e' too (R > 0 makes F(e') < 0), where Analyse takes it
    //    all the same with x~ < 0.
    // 6. The stresses. With x~ (and y~) inside the bracket widened by delta
    //    and by the rounding of x = y - c' or e' - y, each stress formula of
    //    Cracked is bounded from above term by term (CompressionBound,
    //    TensionBound, BeyondTensionBound), and the bounds with 1e-12 for
    //    their own rounding pass the limits and the crack indicator's 0.25.
    //    Where x~ may pass h0, the small-eccentricity stresses, which need no
    //    cubic, are worked as Analyse works them and must pass too.
    [[gnu::always_inline]] bool SurelyPasses(int nb, double steelLimit, double concreteLimit) const {
        const LayerSection::CountValues& u = m_s.AtCount(nb);
        if (m_f.pureBending) return Passes(PureBending(u), u, steelLimit, concreteLimit);
        const Eccentric c = Classify(u);
        if (!c.beyondCore) {
            const Stresses s = c.tension ? SmallTension(u, c.e >= c.core) : SmallCompression(u);
            return Passes(s, u, steelLimit, concreteLimit);
        }
        const double p = c.p, q = c.q;
        const double size = q * q + std::fabs(p * p * p);
        const double d = q * q + p * p * p;
        if (!(std::isfinite(size) && size > 0.0)) return false;
        const bool cardano = d > 0.0;
        if (cardano ? !(d >= 0.01 * size) : !(-d >= 1.0e-12 * size)) return false;
        double delta;
        if (cardano) {
            const double s = std::sqrt(d);
            const double bound = CubeRootBound(s + std::fabs(q));
            delta = 1.6e-4 * bound + 2.1e-5 * (bound * std::max(LogBound(bound), 1.0) + 0.37);
        } else {
            const double r = std::sqrt(-p * p * p);
            delta = 2.0 * std::sqrt(-p) * (CubeRootSlip(r) + 1.0e-7);
        }
        const double p3 = 3.0 * p, q2 = 2.0 * q;
        // Every t whose sign is asked lies within 2|c'| + h0 + delta, or
        // 2e' + h0 + delta, of 0 (t = c' + x with x in [0, h0]; e' - x with
        // x in [-e', h0], e' + delta, -delta): the error bound of item 1 is
        // taken once at that reach, at least what it is at each t.
        const double reach = 2.0 * std::fabs(c.limit) + m_s.m_h0 + delta;
        const double err = 1.0e-14 * ((reach * reach * reach + std::fabs(p3) * reach) + std::fabs(q2));
        auto sign = [&](double t) {   // +1, -1, or 0 where not sure
            const double f = (t * t * t + p3 * t) + q2;
            return f > err ? 1 : f < -err ? -1 : 0;
        };
        // The depth x* of the neutral axis that the root gives lies in (lo,
        // hi) where g, sure to be negative below x* and positive above it
        // where not 0, is negative at lo and positive at hi. The bracket is
        // halved until the stresses pass over it (a few times at most: a
        // force far within its limits passes on the first).
        // The guess is tried first: where g is sure there, it is one end of
        // the bracket and only the other end's sign is needed.
        auto narrow = [](auto g, double& lo, double& hi, double guess, auto passes) {
            if (!(lo < hi)) return false;
            int s = guess > lo && guess < hi ? g(guess) : 0;
            if (s <= 0 && g(hi) <= 0) return false;
            if (s > 0)
                hi = guess;
            else if (s < 0)
                lo = guess;
            if (s >= 0 && g(lo) >= 0) return false;
            for (int k = 0;; ++k) {
                if (passes(lo, hi)) return true;
                if (k == 6) return false;
                const double mid = 0.5 * (lo + hi);
                s = g(mid);
                if (s > 0)
                    hi = mid;
                else if (s < 0)
                    lo = mid;
                else
                    return false;
            }
        };
        const double h0 = m_s.m_h0, h = m_s.m_h;
        const double rough = 1.0e-9 * (std::fabs(c.limit) + h + 1.0);   // rounding of x = y - c' or e' - y
        if (!c.tension) {
            // The largest root Y = c' + x*: F(c' + x) < 0 puts x below x*;
            // F(c' + x) > 0 puts it above where c' + x is beyond the middle
            // root (at least sqrt(-p)) or the root is the only one.
            const double cp = c.limit;
            auto g = [&](double x) {
                const double t = cp + x;
                const int f = sign(t);
                return f > 0 && !(cardano || (t >= 0.0 && t * t >= -p)) ? 0 : f;
            };
            int whole = -1;   // whether the small-eccentricity stresses pass, once worked
            auto passes = [&](double lo, double hi) __attribute__((always_inline)) {
                const double xLow = lo - delta - rough, xHigh = hi + delta + rough;
                // Y~ > c' and Y~ > 0: the largest root is taken (and
                // Cardano's does not fail).
                if (!(xLow > 0.0) || !(cp + lo - delta > 0.0)) return false;
                // x~ may pass h0 only within delta; the section is then whole.
                if (xHigh > h0) {
                    if (whole < 0) whole = Passes(SmallCompression(u), u, steelLimit, concreteLimit) ? 1 : 0;
                    if (whole == 0) return false;
                }
                return CompressionBound(u, xLow, std::min(xHigh, h0), steelLimit, concreteLimit);
            };
            double lo = 0.0, hi = h0;
            return narrow(g, lo, hi, u.x, passes);
        }
        const double ep = c.limit;
        auto passes = [&](double lo, double hi) __attribute__((always_inline)) {
            const double xLow = lo - delta - rough, xHigh = hi + delta + rough;
            // Y~ > 0: Cardano's root does not fail.
            if (!(xLow > 0.0) || !(ep - xHigh > 0.0)) return false;
            return TensionBound(u, xLow, xHigh, ep - xHigh, ep - xLow, c.r, steelLimit, concreteLimit);
        };
        double lo = 0.0, hi = std::min(ep, h0);
        if (cardano) {
            // F(-delta) > 0: the only root Y lies below -delta, Y~ below 0;
            // the cubic fails and the section is wholly in tension.
            if (sign(-delta) > 0) return Passes(SmallTension(u, c.e >= c.core), u, steelLimit, concreteLimit);
            // The only root Y = e' - x*: F(e' - x) > 0 puts x below x*.
            auto g = [&](double x) { return -sign(ep - x); };
            if (g(0.0) > 0) {
                // Y beyond e' (R > 0 makes F(e') < 0): Analyse takes it all
                // the same, with x~ < 0.
                auto beyond = [&](double lo, double hi) {
                    const double xLow = lo - delta - rough, xHigh = hi + delta + rough;
                    if (!(xHigh < 0.0) || !(ep - xHigh > 0.0)) return false;
                    return BeyondTensionBound(u, xLow, xHigh, ep - xHigh, ep - xLow, c.r, steelLimit, concreteLimit);
                };
                lo = -ep;
                hi = 0.0;
                return narrow(g, lo, hi, -0.5 * ep, beyond);
            }
            return narrow(g, lo, hi, u.x, passes);
        }
        // The largest root beyond e' + delta and the smallest below -delta
        // are refused, so the middle one y2 = e' - x* is taken; F(e' - x) >
        // 0 puts x above x*.
        if (sign(ep + delta) >= 0 || sign(-delta) <= 0) return false;
        return narrow([&](double x) { return sign(ep - x); }, lo, hi, u.x, passes);
    }

private:
    // The position of the axial force: within the core or beyond it, and
    // beyond it the cubic of the cracked section. e' (tension) or c'
    // (compression) is limit, R the distance from the force to the bars.
    struct Eccentric {
        bool tension = false;
        bool beyondCore = false;
        double e = 0.0, core = 0.0;
        double limit = 0.0, r = 0.0, p = 0.0, q = 0.0;
    };
    // The formulas, as grouped: e = eta e0 - h/2 + y0; tension: the core
    // radius I0 / (A0 y0), e' = h/2 + e0, R = e0 - h/2 + a, p = -e' e' -
    // 2 n As R / b, q = e' e' e' + 3 n As R R / b; compression: the core
    // radius I0 / (A0 (h - y0)), c' = e0 - h/2, R = h/2 + e0 - a, p =
    // 2 n As R / b - c' c', q = c' c' c' - 3 n As R R / b. The parts of
    // the force alone (LayerForces) and of the count alone (CountValues)
    // are worked once, each as the formula groups it from the left, so
    // that every value is the same double.
    Eccentric Classify(const LayerSection::CountValues& u) const {
        const double b = m_s.m_b, a = m_s.m_a;
        Eccentric c;
        c.e = m_f.eShift + u.y0;
        c.tension = m_f.nk > 0.0;
        if (c.tension) {
            c.core = u.tensionCore;
            c.beyondCore = c.e > c.core;
            if (!c.beyondCore) return c;
            const double r = m_f.cp + a;
            c.limit = m_f.ep;
            c.r = r;
            c.p = -m_f.epSquare - u.twoNAs * r / b;   // -e' e' is -(e' e') exactly
            c.q = m_f.epCube + u.threeNAs * r * r / b;
            return c;
        }
        c.core = u.compressionCore;
        c.beyondCore = c.e > c.core;
        if (!c.beyondCore) return c;
        const double r = m_f.ep - a;
        c.limit = m_f.cp;
        c.r = r;
        c.p = u.twoNAs * r / b - m_f.cpSquare;
        c.q = m_f.cpCube - u.threeNAs * r * r / b;
        return c;
    }

    // The check of Design on stresses worked as Analyse works them.
    static bool Passes(const Stresses& s, const LayerSection::CountValues& u, double steelLimit, double concreteLimit) {
        const double crack = 1.1428571428571429e-5 * s.steel * u.crack;
        return s.steel <= steelLimit && s.concrete <= concreteLimit && crack <= 0.25;
    }
    // Upper bounds of the steel and concrete stress against the limits, with
    // room for their rounding and that of Design's check.
    static bool BoundsPass(double steel, double concrete, const LayerSection::CountValues& u, double steelLimit,
                           double concreteLimit) {
        const double slack = 1.0 + 1.0e-12;
        if (!(std::isfinite(steel) && std::isfinite(concrete))) return false;
        return steel * slack <= steelLimit && concrete * slack <= concreteLimit &&
               1.1428571428571429e-5 * steel * u.crack * slack <= 0.25;
    }

    // Cracked compression with x anywhere in [xLow, xHigh], 0 < xLow <=
    // xHigh <= h0 <= h - a. The divisor of the concrete stress is
    // (h - x - a)(h/2 - a) n As / x, which falls as x grows and is not
    // negative (h/2 >= a), plus 50 x (h/2 - x/3), concave, least at an end:
    // its least value bounds the concrete stress; the steel stress is n
    // times that times (h0 - x)/x, largest at xLow.
    bool CompressionBound(const LayerSection::CountValues& u, double xLow, double xHigh, double steelLimit,
                          double concreteLimit) const {
        const double h = m_s.m_h, h0 = m_s.m_h0, a = m_s.m_a, n = m_s.m_n;
        if (!(xLow > 0.0 && xLow <= xHigh && xHigh <= h0 && h0 <= h - a && h / 2.0 >= a)) return false;
        auto arm = [&](double x) { return 50.0 * x * (h / 2.0 - x / 3.0); };
        const double divisor = (h - xHigh - a) * (h / 2.0 - a) * n * u.as / xHigh + std::min(arm(xLow), arm(xHigh));
        if (!(divisor > 0.0)) return false;
        const double concrete = std::fabs(m_f.nk) * m_f.e0 / divisor;
        const double steel = n * concrete * (h0 - xLow) / xLow;
        return BoundsPass(steel, concrete, u, steelLimit, concreteLimit);
    }

    // Cracked tension with x in [xLow, xHigh] and y in [yLow, yHigh], all
    // positive: the concrete stress y x N / (n As (h0 - x)^2 + b x^3/3) is
    // below yHigh xHigh N over the least divisor; the steel stress n σc (y -
    // R)/x below n times that times (yHigh - R)/xLow where positive.
    bool TensionBound(const LayerSection::CountValues& u, double xLow, double xHigh, double yLow, double yHigh,
                      double r, double steelLimit, double concreteLimit) const {
        const double h0 = m_s.m_h0, n = m_s.m_n, b = m_s.m_b;
        if (!(xLow > 0.0 && xLow <= xHigh && yLow > 0.0 && yLow <= yHigh)) return false;
        const double gap = h0 >= xLow && h0 <= xHigh ? 0.0 : std::min(std::fabs(h0 - xLow), std::fabs(h0 - xHigh));
        const double divisor = n * u.as * gap * gap + b * xLow * xLow * xLow / 3.0;
        if (!(divisor > 0.0)) return false;
        const double concrete = yHigh * xHigh * std::fabs(m_f.nk) / divisor;
        const double steel = n * concrete * std::max(yHigh - r, 0.0) / xLow;
        return BoundsPass(steel, concrete, u, steelLimit, concreteLimit);
    }

    // Cracked tension as Analyse works it with the root beyond e', x in
    // [xLow, xHigh] below 0 and y in [yLow, yHigh] above 0: where the
    // divisor n As (h0 - x)^2 + b x^3/3 stays positive (its least value
    // takes (h0 - x)^2 at xHigh and x^3 at xLow) the concrete stress y x N
    // over it is negative, and the steel stress n σc (y - R)/x is n y N (y -
    // R) over the divisor, below n yHigh N (yHigh - R) over its least value.
    bool BeyondTensionBound(const LayerSection::CountValues& u, double xLow, double xHigh, double yLow, double yHigh,
                            double r, double steelLimit, double concreteLimit) const {
        const double h0 = m_s.m_h0, n = m_s.m_n, b = m_s.m_b;
        if (!(xLow <= xHigh && xHigh < 0.0 && yLow > 0.0 && yLow <= yHigh && concreteLimit >= 0.0)) return false;
        const double divisor = n * u.as * (h0 - xHigh) * (h0 - xHigh) + b * xLow * xLow * xLow / 3.0;
        if (!(divisor > 0.0)) return false;
        const double steel = n * yHigh * std::fabs(m_f.nk) * std::max(yHigh - r, 0.0) / divisor;
        return BoundsPass(steel, 0.0, u, steelLimit, concreteLimit);
    }

    Stresses PureBending(const LayerSection::CountValues& u) const {
        Stresses s;
        s.state = kPureBending;
        s.steel = std::fabs(m_f.mk) / (u.z * u.as);
        s.concrete = s.steel * u.x / (m_s.m_n * (m_s.m_h0 - u.x));
        if (!m_s.m_in.shearBars) return s;
        s.shear = std::fabs(m_f.vk / (m_s.m_b * u.z));
        return s;
    }

    Stresses SmallTension(const LayerSection::CountValues& u, bool beyondCore) const {
        Stresses s;
        s.state = kSmallEccentricTension;
        const double nk = std::fabs(m_f.nk);
        s.steel = beyondCore ? nk * (m_f.ep - m_s.m_a) / u.asH0 : nk / u.as;   // nk (h/2 + e0 - a) / (As h0)
        s.concrete = 0.0;
        if (!m_s.m_in.shearBars) return s;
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
        if (!m_s.m_in.shearBars) return s;
        // Principal tension from the mean compression and the shear stress.
        const double sm = nk / (2.0 * u.gross);
        const double t0 = m_f.vk * u.sb / (u.i0 * m_s.m_b);
        s.shear = std::fabs(sm - std::sqrt(sm * sm + t0 * t0));
        return s;
    }

    // Cracked section with the neutral axis x deep; y is the distance from
    // the axial force to the neutral axis, r from the force to the bars.
    // Inlined into Analyse.
    [[gnu::always_inline]] Stresses Cracked(const LayerSection::CountValues& u, double x, double y, double r,
                                            bool tension) const {
        const double b = m_s.m_b, h = m_s.m_h, h0 = m_s.m_h0, n = m_s.m_n, a = m_s.m_a, as = u.as;
        Stresses s;
        s.state = tension ? kLargeEccentricTension : kLargeEccentricCompression;
        if (tension) {
            // y x N / (n As (h0 - x)^2 + b x^3 / 3)
            s.concrete = y * x * std::fabs(m_f.nk) / (u.nAs * (h0 - x) * (h0 - x) + b * x * x * x / 3.0);
            s.steel = n * s.concrete * (y - r) / x;
        } else {
            // Moments about mid-depth; 50 is half the one-metre strip:
            // N e0 / ((h - x - a)(h/2 - a) n As / x + 50 x (h/2 - x/3)).
            s.concrete = m_f.nkE0 / ((h - x - a) * m_s.m_halfLessA * n * as / x + 50.0 * x * (m_s.m_half - x / 3.0));
            s.steel = n * s.concrete * (h0 - x) / x;
        }
        if (!m_s.m_in.shearBars) return s;
        const double acr = u.nAs + b * x;
        const double yc = (u.nAsH0 + b * x * x / 2.0) / acr;
        const double icr = b * (Cube(x - yc) + Cube(yc)) / 3.0 + u.nAs * (h0 - yc) * (h0 - yc);
        // The shear stress at the neutral axis, where the bending stress is
        // nil: V S1 / (Icr b), S1 the first moment of the compressed zone.
        const double s1 = b * x * (yc - x / 2.0);
        const double t1 = m_f.vk * s1 / (icr * b);
        if (tension) {
            // The axial tension averaged over the whole transformed section
            // adds to the shear at the neutral axis, as it does on the whole
            // section in small-eccentricity tension; the cracked section's
            // area is no section that the tension is spread over.
            const double sm = m_f.nk / u.twoGross;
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
    return SolveCubic(p, q, rootBelowLimit, limit, y);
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

LayerSection::LayerSection(const SectionDesignInput& in, const SectionMaterials& mat, LayerCountTables* tables)
    : m_in(in), m_mat(mat), m_b(in.width_cm), m_h(in.thickness_cm), m_h0(in.effectiveDepth_cm),
      m_n(mat.modularRatio), m_a(0.05 * in.diameter_mm + mat.cover_cm), m_half(m_h / 2.0), m_halfLessA(m_h / 2.0 - m_a),
      m_maxCount(std::max(in.maxCount, 1)) {
    if (tables) {
        m_table = &tables->TableOf(in, mat);
    } else {
        m_ownTable = std::make_unique<CountTable>();
        m_table = m_ownTable.get();
    }
    const double d = in.diameter_mm;
    m_barArea = g_pi * d * d * 0.0025;   // cm2
    // 0.15 % of the gross section is the least steel.
    m_minCount = std::trunc(0.0015 * in.width_cm * in.thickness_cm / m_barArea + 0.5);
    m_inertia = m_b * m_h * m_h * m_h / 12.0;
}

LayerSection::CountTable& LayerCountTables::TableOf(const SectionDesignInput& in, const SectionMaterials& mat) {
    auto bits = [](double v) {
        uint64_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    const std::array<uint64_t, 7> key = {bits(in.width_cm),      bits(in.thickness_cm),
                                         bits(in.effectiveDepth_cm), bits(in.diameter_mm),
                                         static_cast<uint64_t>(static_cast<int64_t>(in.maxCount)),
                                         bits(mat.modularRatio), bits(mat.cover_cm)};
    return m_tables[key];
}

const LayerSection::CountValues& LayerSection::WorkCount(int nb) const {
    CountTable& t = *m_table;
    if (nb >= t.size) {
        t.values.resize(nb + 1);
        t.size = nb + 1;
    }
    CountValues& u = t.values[nb];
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
    u.tensionCore = u.i0 / (u.a0 * u.y0);
    u.compressionCore = u.i0 / (u.a0 * (h - u.y0));
    u.nAs = n * as;
    u.twoNAs = 2.0 * n * as;
    u.threeNAs = 3.0 * n * as;
    u.nAsH0 = n * as * h0;
    u.asH0 = as * h0;
    u.twoGross = 2.0 * u.gross;
    return u;
}

// The forces of one design in the routine's units, with what follows from
// them alone.
LayerSection::LayerForces LayerSection::Forces(double moment_tm, double axialForce_t, double shearForce_t, int record) const {
    const bool raised = record == 2 || record == 4;
    const double mk = 100000.0 * moment_tm;
    const double nk = 1000.0 * axialForce_t;
    // N = 0 (with or without a moment) is pure bending: e0 is infinite.
    bool pureBending = nk == 0.0;
    double e0 = 0.0, eta = 1.0;
    if (!pureBending) {
        e0 = std::fabs(mk) / std::fabs(nk);
        pureBending = e0 >= 2000.0;
    }
    if (!pureBending && m_in.midSpan) {
        // Moment magnifier of a slender member: Euler load of the buckling
        // length with the reduced stiffness alpha_e*E*I.
        const double alphaE = 0.1 / (e0 / m_h + 0.2) + 0.16;
        const double l0 = m_in.bucklingLength_cm;
        eta = 1.0 / (1.0 - 1.8 * std::fabs(nk) * 0.5 * l0 * l0 /
                               (9.86965056 * alphaE * m_mat.elasticModulus * m_inertia));
    }
    // Every field is written here, none left to its default.
    const double half = m_h / 2.0;
    LayerForces f;
    f.mk = mk;
    f.nk = nk;
    f.vk = 1000.0 * shearForce_t;
    f.e0 = e0;
    f.eta = eta;
    f.pureBending = pureBending;
    f.steelLimit = raised ? m_mat.raisedSteelAllowable : m_mat.steelAllowable;
    f.concreteLimit = raised ? m_mat.raisedConcreteAllowable : m_mat.concreteAllowable;
    f.eShift = eta * e0 - half;
    f.ep = half + e0;
    f.epSquare = f.ep * f.ep;
    f.epCube = f.ep * f.ep * f.ep;
    f.cp = e0 - half;
    f.cpSquare = f.cp * f.cp;
    f.cpCube = f.cp * f.cp * f.cp;
    f.nkE0 = std::fabs(nk) * e0;
    return f;
}

bool LayerSection::SurelyPasses(double moment_tm, double axialForce_t, int record, int count) const {
    if (count < 1 || count > m_maxCount) return false;
    return SurelyPasses(Forces(moment_tm, axialForce_t, 0.0, record), count);
}

// The shear force does not enter the stresses and the crack indicator.
bool LayerSection::SurelyPasses(const LayerForces& f, int count) const {
    if (count < 1 || count > m_maxCount) return false;
    return Analysis(*this, f).SurelyPasses(count, f.steelLimit, f.concreteLimit);
}

// Inlined into Design and Check, each with its own shearBars.
[[gnu::always_inline]] inline SectionDesignResult LayerSection::Designed(const LayerForces& f, int firstCount,
                                                                         bool shearBars) const {
    const double steelLimit = f.steelLimit;
    const double concreteLimit = f.concreteLimit;
    const Analysis layer(*this, f);

    Stresses s;
    double crack = 0.0;
    bool accepted = false;
    int nb = std::clamp(firstCount, 1, m_maxCount) - 1;
    while (nb < m_maxCount) {
        ++nb;
        const CountValues& u = AtCount(nb);
        s = layer.Analyse(u);   // with no shear stress where the layer has no shear bars
        crack = 1.1428571428571429e-5 * s.steel * u.crack;
        accepted = s.steel <= steelLimit && s.concrete <= concreteLimit && crack <= 0.25;
        if (accepted) break;
    }
    SectionDesignResult result;
    result.crackIndicator = crack;
    result.accepted = accepted;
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
        s.shear = layer.ShearAt(AtCount(static_cast<int>(result.barCount)));
        result.shearStress = s.shear;
    }

    if (m_in.shearBars && shearBars) SizeShearBars(s.shear, m_in, m_mat, result);
    const double d = m_in.diameter_mm;
    result.area_mm2 = g_pi * result.barCount * d * d * 0.25;
    return result;
}

SectionDesignResult LayerSection::Design(double moment_tm, double axialForce_t, double shearForce_t, int record,
                                         int firstCount) const {
    return Design(Forces(moment_tm, axialForce_t, shearForce_t, record), firstCount);
}

SectionDesignResult LayerSection::Design(const LayerForces& f, int firstCount) const {
    return Designed(f, firstCount, true);
}

SectionDesignResult LayerSection::Check(const LayerForces& f, int firstCount) const {
    return Designed(f, firstCount, false);
}

SectionDesignResult CFemModel::DesignSection(const SectionDesignInput& in, const SectionMaterials& mat) {
    return LayerSection(in, mat).Design(in.moment_tm, in.axialForce_t, in.shearForce_t, in.record, in.firstCount);
}
