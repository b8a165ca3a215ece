/*
 * Lays out the corner triangle and places its short bars. The zone's constructor derives every
 * point and direction first; both bar functions then only read them, so their results stay in
 * sheet units.
 */
#include "site_works/obtuse_corner_geometry.h"

#include <cmath>

namespace zum::site_works {

double ObtuseZoneLength(double skewWidth, double spanLength) {
    if (skewWidth < 2000) return skewWidth;
    const double third = spanLength / 3;
    // Width 6000 with span 5000 gives 2000, with span 12000 gives 4000.
    if (third < 2000) return 2000;
    return skewWidth < third ? skewWidth : third;
}

ObtuseCornerZone::ObtuseCornerZone(double sheetFactor, double x0, double y0, double skewAngle, double zoneLength,
                                   double cover, double barSpacing)
    : s(sheetFactor) {
    a = std::fabs(skewAngle) * kSheetDegToRad;
    h = a / 2;
    L = s * zoneLength;
    c = s * cover;
    p = s * barSpacing;
    u = {std::cos(h), std::sin(h)};
    v = {-std::sin(h), std::cos(h)};
    e = {std::cos(a), std::sin(a)};
    P0 = {x0, y0 - 40};
    P1 = P0 + L * e;
    P2 = P1 + Pt{L, 0};
    S = {P2.x - c / std::tan(h), P1.y - c};
    E = {x0 + c / std::tan(h), P0.y + c};
    // The factor on c equals tan(h), which puts K at the cover from both legs. The angle must not
    // be 0, as this and the tangents above divide by it.
    K = {P1.x + c * (1 - std::cos(a)) / std::sin(a), P1.y - c};
    F = 0.5 * (S + E);
    d = std::fabs(K.x - S.x);
    hK = d * std::sin(h);
}

std::vector<ShortBar> OuterFaceBars(const ObtuseCornerZone& z) {
    // Stepping t along both cover lines moves a bar one spacing across.
    const double t = z.p / std::sin(z.h);
    // Truncation keeps the last bar from passing K: d 1900 and t 250 give n 7, so eight bars.
    const int n = static_cast<int>(z.d / t);
    std::vector<ShortBar> bars;
    for (int i = 0; i <= n; ++i) bars.push_back({{z.S.x - i * t, z.S.y}, z.E + (i * t) * z.e, i});
    return bars;
}

InnerFaceLayout InnerFaceBars(const ObtuseCornerZone& z) {
    const int N = static_cast<int>(Distance(z.S, z.E) / z.p);
    // N 9 gives four bars on each side; N 10 gives four towards P2, the one on F included, and
    // three towards P0. Stopping at k keeps the lengths positive.
    const int k = (N - 1) / 2;
    const bool odd = N % 2 == 1;
    // With an odd count the feet lie half a spacing either side of F.
    InnerFaceLayout layout;
    layout.q = odd ? z.F + (0.5 * z.p) * z.u : z.F;
    const double l0 = odd ? z.hK - 0.5 * z.p * std::tan(z.h) : z.hK;
    // The length falls by p tan(h) per spacing away from F.
    auto bar = [&](Pt foot, int i) { return ShortBar{foot, foot + (l0 - i * z.p * std::tan(z.h)) * z.v, i}; };
    for (int i = 0; i < k; ++i) layout.towardsP2.push_back(bar(layout.q + (i * z.p) * z.u, i));
    // With an even N the bar at F is already in the other list, so this side starts at 1.
    for (int i = odd ? 0 : 1; i < k; ++i) {
        const Pt foot = odd ? layout.q - ((i + 1) * z.p) * z.u : layout.q - (i * z.p) * z.u;
        layout.towardsP0.push_back(bar(foot, i));
    }
    return layout;
}

}  // namespace zum::site_works
