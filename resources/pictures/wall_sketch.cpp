// The sketch of the gravity retaining wall dialog: the wall's cross-section
// on its foundation, the embankment behind it with the track load as a soil
// column, the earth pressure with its components and point of action, the
// failure plane, and every symbol of the dialog and its report.
#include <cmath>

#include "resources/pictures/picture_set.h"
#include "resources/pictures/sketch.h"

namespace zum::resources::pictures {
namespace {

constexpr double kPi = 3.14159265358979;

// The wall and its surroundings in metres, the toe at the origin.
struct WallModel {
    double w1 = 0.35, w = 0.55, hq = 3.0, hz = 1.0, batter = 17.0;
    double a = 1.3, m = 1.5, s = 2.9, lo = 2.4, h0 = 1.2;
    double H() const { return hq + hz; }
    double W2() const { return H() * std::tan(batter * kPi / 180); }
    double B() const { return w1 + w + W2(); }
    double TopBack() const { return w1 + w; }
    double Shoulder() const { return TopBack() + m * a; }
    double StripStart() const { return Shoulder() + s - lo / 2; }
    double Formation() const { return H() + a; }
};

void ArcAt(Sketch& sk, Point centre, int radius, double from, double to) {
    std::vector<Point> arc;
    for (int k = 0; k <= 10; ++k) {
        const double t = from + (to - from) * k / 10;
        arc.push_back({centre.x + static_cast<int>(std::lround(radius * std::cos(t))),
                       centre.y - static_cast<int>(std::lround(radius * std::sin(t)))});
    }
    sk.Polyline(arc);
}

void DrawArrow(Sketch& sk, Point from, Point to, unsigned rgb, PenStyle style = PenStyle::Solid) {
    sk.Pen(style, style == PenStyle::Solid ? 2 : 1, rgb);
    sk.Line(from, to);
    const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
    if (length < 1) return;
    const double ux = dx / length, uy = dy / length;
    const Point back{static_cast<int>(std::lround(to.x - ux * 8)), static_cast<int>(std::lround(to.y - uy * 8))};
    sk.Fill({to,
             {back.x + static_cast<int>(std::lround(-uy * 3)), back.y + static_cast<int>(std::lround(ux * 3))},
             {back.x - static_cast<int>(std::lround(-uy * 3)), back.y - static_cast<int>(std::lround(ux * 3))}},
            rgb);
}

void DrawWallSketch(Sketch& sk) {
    const WallModel m;
    const double right = m.StripStart() + m.lo + 0.35, top = m.Formation() + m.h0;
    const int marginLeft = 52, marginRight = 30, marginTop = 48, marginBottom = 72;
    const double scale = std::min((sk.Width() - marginLeft - marginRight) / right,
                                  (sk.Height() - marginTop - marginBottom) / top);
    sk.SetFontHeight(11);
    sk.SetView(scale, marginLeft, marginTop + top * scale);
    const double H = m.H(), B = m.B(), T = m.TopBack(), S = m.Shoulder(), F = m.Formation();

    // Ground, fill and the wall.
    sk.Fill({sk.P(T, H), sk.P(S, F), sk.P(right, F), sk.P(right, 0), sk.P(B, 0)}, 0xf1e6c8);
    const std::vector<Point> wall = {sk.P(0, 0), sk.P(B, 0), sk.P(T, H), sk.P(m.w1, H), sk.P(m.w1, m.hz),
                                     sk.P(0, m.hz)};
    sk.Fill(wall, kConcrete);
    sk.Pen(PenStyle::Solid, 2, kInk);
    std::vector<Point> outline = wall;
    outline.push_back(wall.front());
    sk.Polyline(outline);
    sk.Pen(PenStyle::Solid, 1, kInk);
    sk.Polyline({sk.P(T, H), sk.P(S, F), sk.P(right, F)});
    sk.Line(sk.P(-0.3, 0), sk.P(right, 0));
    sk.Pen(PenStyle::Dash, 1, kAxis);
    sk.Line(sk.P(m.w1, m.hz), sk.P(B - m.hz * std::tan(m.batter * kPi / 180), m.hz));

    // The track load as a soil column over its strip, and the track centre.
    const double strip = m.StripStart();
    sk.Pen(PenStyle::Dash, 1, kMainBar);
    sk.Polyline({sk.P(strip, F), sk.P(strip, F + m.h0), sk.P(strip + m.lo, F + m.h0), sk.P(strip + m.lo, F)});
    sk.Pen(PenStyle::Dash, 1, kAxis);
    const double centre = S + m.s;
    sk.Line(sk.P(centre, F - 0.25), sk.P(centre, F + m.h0 + 0.55));

    // The failure plane from the heel, at theta from the vertical.
    const double planeTop = strip + 0.5;
    sk.Pen(PenStyle::Dash, 1, kMainBar);
    sk.Line(sk.P(B, 0), sk.P(planeTop, F));
    sk.Pen(PenStyle::Dash, 1, kAxis);
    sk.Line(sk.P(B, 0), sk.P(B, 1.5));
    sk.Line(sk.P(T, H), sk.P(T, H - 1.4));
    sk.Pen(PenStyle::Solid, 1, kDimension);
    const double theta = std::atan2(planeTop - B, F);  // from the vertical
    ArcAt(sk, sk.P(B, 0), 26, kPi / 2 - theta, kPi / 2);
    const double alpha = m.batter * kPi / 180;
    ArcAt(sk, sk.P(T, H), 30, -kPi / 2, -kPi / 2 + alpha);

    // The earth pressure on the back face at Zx above the base, at delta
    // to the face's normal, with its components.
    const double zx = H / 3, px = B - zx * std::tan(alpha);
    const Point p = sk.P(px, zx);
    const double nx = std::cos(alpha), ny = std::sin(alpha);  // out of the wall, square to the back
    const double delta = 23 * kPi / 180;
    const double ox = nx * std::cos(delta) - ny * std::sin(delta), oy = nx * std::sin(delta) + ny * std::cos(delta);
    const int length = 60;
    const Point start{p.x + static_cast<int>(std::lround(ox * length)), p.y - static_cast<int>(std::lround(oy * length))};
    const Point corner{p.x, start.y};
    sk.Pen(PenStyle::Dash, 1, kAxis);
    sk.Line(p, {p.x + static_cast<int>(std::lround(nx * 40)), p.y - static_cast<int>(std::lround(ny * 40))});
    DrawArrow(sk, start, corner, kMainBar, PenStyle::Dash);
    DrawArrow(sk, corner, p, kMainBar, PenStyle::Dash);
    DrawArrow(sk, start, p, kMainBar);
    sk.Pen(PenStyle::Solid, 1, kDimension);
    ArcAt(sk, p, 30, alpha, alpha + delta);

    // Dimensions: the wall under it and at its left, the embankment above.
    const int base = sk.Y(0);
    sk.DimH(sk.P(0, m.hz), sk.P(m.w1, H), base + 12, "w1");
    sk.DimH(sk.P(T, H), sk.P(B, 0), base + 12, "w2");
    sk.DimH(sk.P(0, 0), p, base + 31, "Zy");
    sk.DimH(sk.P(0, 0), sk.P(B, 0), base + 50, "B");
    sk.DimH(sk.P(m.w1, H), sk.P(T, H), sk.Y(H) - 12, "w");
    sk.DimV(sk.P(0, 0), sk.P(0, m.hz), sk.X(0) - 12, "hz");
    sk.DimV(sk.P(0, m.hz), sk.P(m.w1, H), sk.X(0) - 12, "hq");
    sk.DimV(sk.P(0, 0), sk.P(m.w1, H), sk.X(0) - 34, "H");
    sk.DimV(sk.P(B, 0), p, sk.X(B) + 10, "Zx");
    sk.DimV(sk.P(T, H), sk.P(S, F), sk.X(S) + 10, "a");
    const int formation = sk.Y(F);
    sk.DimH(sk.P(T, H), sk.P(S, F), formation - 12, "b");
    sk.DimH(sk.P(S, F), sk.P(strip, F), formation - 12, "K");
    sk.DimH(sk.P(strip, F), sk.P(strip + m.lo, F), sk.Y(F + m.h0) - 10, "lo");
    sk.DimH(sk.P(S, F), sk.P(centre, F + m.h0 + 0.55), sk.Y(F + m.h0) - 28, "s");
    sk.DimV(sk.P(strip + m.lo, F), sk.P(strip + m.lo, F + m.h0), sk.X(strip + m.lo) + 8, "ho");

    // Symbols on the figure.
    sk.Leader(sk.P((T + S) / 2, (H + F) / 2), "1:m", {{-1, -1}, {0, -1}, {-1, 0}});
    sk.Leader(start, "Ea", {{1, -1}, {1, 0}, {0, -1}}, kMainBar);
    sk.Leader({(start.x + corner.x) / 2, corner.y}, "Ex", {{0, -1}, {-1, -1}, {1, -1}}, kMainBar);
    sk.Leader({corner.x, (corner.y + p.y) / 2}, "Ey", {{-1, 0}, {-1, -1}, {-1, 1}}, kMainBar);
    const double half = alpha + delta / 2;
    sk.Leader({p.x + static_cast<int>(std::lround(30 * std::cos(half))),
               p.y - static_cast<int>(std::lround(30 * std::sin(half)))},
              "δ", {{1, 0}, {1, 1}, {1, -1}}, kDimension);
    const double mid = kPi / 2 - theta / 2;
    sk.Leader({sk.X(B) + static_cast<int>(std::lround(26 * std::cos(mid))),
               base - static_cast<int>(std::lround(26 * std::sin(mid)))},
              "θ", {{1, 0}, {1, -1}}, kDimension);
    sk.Leader({sk.X(T) + static_cast<int>(std::lround(30 * std::sin(alpha / 2))),
               sk.Y(H) + static_cast<int>(std::lround(30 * std::cos(alpha / 2)))},
              "α", {{1, 0}, {1, 1}}, kDimension);
}

}  // namespace

void InstallRetainingWallSketch() {
    platform::RegisterBitmapDrawing(132, [](platform::Painter& painter, int width, int height) {
        Sketch s(painter, width, height);
        s.Background(kPaper);
        DrawWallSketch(s);
    });
}

}  // namespace zum::resources::pictures
