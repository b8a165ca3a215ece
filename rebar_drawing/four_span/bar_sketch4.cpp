#include "core/angle_factors.h"
#include "rebar_drawing/four_span/bar_sketch4.h"
#include "rebar_drawing/common/heard_marks.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/sheet_kit/clear_place.h"
#include "core/sheet_kit/turned_box.h"
#include "platform/format.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/text_run.h"

using zum::core::kBulgeEighthArc;
using zum::core::kDegreePerRadPi4;

using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;
using zum::rebar_drawing::PolylineFlag;

namespace {
// The bulge of a 45-degree arc: tan(45 degrees / 4).
}  // namespace

Bend45::Bend45(double d, double incline, double u)
    : r(12 * d), c(0.707 * 12 * d), e(12 * d - 0.707 * 12 * d), g(0.707 * incline), v(2 * e + g), h(2 * c + g),
      m(std::max(g, 5 * u)) {}

void BarSketch4::Label(double x, double y, const std::string& mark, double gap1, double gap2, double rotation) {
    // Along x for an upright label, along y for one turned by 90 degrees.
    const double dx = rotation == 90 ? 0 : 1, dy = rotation == 90 ? 1 : 0;
    Text(x, y, mark, rotation);
    Text2(x + gap1 * u * dx, y + gap1 * u * dy, "Ф", rotation);
    Text(x + (gap1 + gap2) * u * dx, y + (gap1 + gap2) * u * dy,
         platform::StrFormat("%.0lf   L=%.0lf", m_bar.diameter, m_bar.length), rotation);
}

void BarSketch4::Lines(std::initializer_list<Point4> points) {
    const Point4* previous = nullptr;
    for (const Point4& p : points) {
        if (previous) Line(previous->x, previous->y, p.x, p.y);
        previous = &p;
    }
}

void BarSketch4::Bar(std::initializer_list<Point4> points) { Bar(std::vector<Point4>(points)); }

void BarSketch4::Bar(const std::vector<Point4>& points) {
    std::vector<Point> vertices;
    for (const Point4& p : points) vertices.push_back({p.x, p.y});
    BarPen::Bar(vertices);
}

void BarSketch4::To(Point4 p, double bulgeAtPrevious) {
    m_path.back().second = bulgeAtPrevious;
    m_path.push_back({p, 0});
}

void BarSketch4::BendDown(const Bend45& b) {
    const Point4 p = Last();
    To(p + Point4{b.c, -b.e}, -kBulgeEighthArc);
    To(Last() + Point4{b.g, -b.g});
    To(Last() + Point4{b.c, -b.e}, kBulgeEighthArc);
}

void BarSketch4::BendUp(const Bend45& b) {
    const Point4 p = Last();
    To(p + Point4{b.c, b.e}, kBulgeEighthArc);
    To(Last() + Point4{b.g, b.g});
    To(Last() + Point4{b.c, b.e}, -kBulgeEighthArc);
}

void BarSketch4::DrawPath(double width, Colour colour) {
    const size_t n = std::min(m_path.size(), w.m_xs.size());
    for (size_t i = 0; i < n; ++i) {
        w.m_xs[i] = m_path[i].first.x;
        w.m_ys[i] = m_path[i].first.y;
        w.m_bulges[i] = m_path[i].second;
    }
    w.DrawArcPolyline(w.m_xs.data(), w.m_ys.data(), static_cast<int>(n), Code(PolylineFlag::Unflagged), width,
                      w.m_layer, Code(colour));
    m_path.clear();
}

void BarSketch4::RadiusMark(Point4 p, double r, bool centreBelow, bool goesRight) {
    RadiusMark(p, r, centreBelow, goesRight, {0, 0}, {});
}

void BarSketch4::RadiusMark(Point4 p, double r, bool centreBelow, bool goesRight, Point4 step,
                            const std::vector<Placed>& others) {
    const double side = goesRight ? 1 : -1, up = centreBelow ? 1 : -1;
    const Point4 centre{p.x, p.y - up * r};
    Lines({p, centre, {centre.x + side * 0.707 * r, centre.y + up * 0.707 * r}});
    NumberClear({{goesRight ? p.x - 13 * u : p.x + 1.2 * u, centreBelow ? p.y - 5 * u : p.y + 2.5 * u},
                 platform::StrFormat("R=%.0lf", r), 0},
                step, others);
}

void BarSketch4::LeftTriangle(Point4 a, const Bend45& b, double slide, double drop) {
    const double along = 0.707 * slide / u;
    SlopeTriangle(a.x, a.y, b.m, -1, Num(b.v), Num(b.v * 1.4142),
                  {-1.2, -3.4 - drop / u, 90, -3.4, -3.7, -1.5 + along, 3.2 - along});
}

double BarSketch4::LeftSlopeSlide(Point4 a, const Bend45& b, double x, double y, double run) const {
    // The incline's value starts at S and falls to the right; its left edge
    // rises from S at 45 degrees to the text's height. The level text is
    // clear when it ends half a unit before that edge at its foot, or when
    // the value's top stays half a unit under it.
    const double h = w.m_textHeight, room = 0.5 * u;
    const Point4 s{a.x - 0.5 * b.m - 1.5 * u, a.y + 0.5 * b.m + 3.2 * u};
    if (s.y + 0.707 * h <= y - room) return 0;
    const double edge = s.x + (y - s.y);
    if (x + run + room <= edge || x >= edge + 0.707 * h + RunOf(Num(b.v * 1.4142)) * 0.707) return 0;
    // Sliding by t moves the edge at the text's foot by 1.414 t.
    return (x + run + room - edge) / 1.4142;
}

void BarSketch4::NumberClear(Placed value, Point4 step, const std::vector<Placed>& others) const {
    value = PlaceClear(value, step, others);
    Text(value.at.x, value.at.y, value.text, value.angle);
}

BarSketch4::Placed BarSketch4::PlaceClear(Placed value, Point4 step, const std::vector<Placed>& others) const {
    auto meets = [&](const Placed& v, double gap) {
        return std::any_of(others.begin(), others.end(), [&](const Placed& o) { return Meet(v, o, gap); });
    };
    if (!meets(value, -kTextOverlap4 * w.m_textHeight)) return value;
    auto moved = [&](int k) {
        Placed at = value;
        at.at = value.at + Point4{k * step.x, k * step.y};
        return at;
    };
    // The nearest step half a unit clear, else the nearest where a reader
    // tells them apart.
    for (const double gap : {0.5 * u, -kTextOverlap4 * w.m_textHeight})
        if (const std::optional<int> steps =
                zum::core::NearestClearStep(1, 16, {1}, [&](int k) { return !meets(moved(k), gap); }))
            return moved(*steps);
    return value;
}

BarSketch4::Placed BarSketch4::PlaceClearNear(Placed value, Point4 along, int reachAlong, Point4 across,
                                              int reachAcross, const std::vector<Placed>& others) const {
    auto meets = [&](const Placed& v, double gap) {
        return std::any_of(others.begin(), others.end(), [&](const Placed& o) { return Meet(v, o, gap); });
    };
    if (!meets(value, -kTextOverlap4 * w.m_textHeight)) return value;
    auto moved = [&](int a, int c) {
        Placed at = value;
        at.at = value.at + Point4{a * along.x + c * across.x, a * along.y + c * across.y};
        return at;
    };
    std::vector<std::pair<int, int>> places;
    for (int c = 0; c <= reachAcross; ++c)
        for (int a = -reachAlong; a <= reachAlong; ++a)
            if (a != 0 || c != 0) places.push_back({a, c});
    const std::optional<std::pair<int, int>> place =
        zum::core::NearestClearPlace(places, [&](int a, int c) { return !meets(moved(a, c), 0.5 * u); });
    return place ? moved(place->first, place->second) : value;
}

BarSketch4::Placed BarSketch4::LeftSlopeValue(Point4 a, const Bend45& b, double slide) const {
    const double along = 0.707 * slide;
    return {{a.x - 0.5 * b.m - 1.5 * u + along, a.y + 0.5 * b.m + 3.2 * u - along}, Num(b.v * 1.4142), -45};
}

double BarSketch4::LeftSlopeClear(Point4 a, const Bend45& b, const std::vector<Placed>& others) const {
    // Down the incline the value moves right and down.
    return SlopeClear({{a.x - 0.5 * b.m - 1.5 * u, a.y + 0.5 * b.m + 3.2 * u}, Num(b.v * 1.4142), -45}, -1, b,
                      others);
}

double BarSketch4::RightSlopeClear(Point4 a, const Bend45& b, const std::vector<Placed>& others) const {
    // Up the incline the value moves right and up.
    return SlopeClear({{a.x + 0.5 * b.m - 3.3 * u, a.y + 0.5 * b.m - 1.4 * u}, Num(b.v * 1.4142), 45}, 1, b,
                      others);
}

double BarSketch4::SlopeClear(const Placed& at, int rise, const Bend45& b, const std::vector<Placed>& others) const {
    const double apart = -kTextOverlap4 * w.m_textHeight;
    if (std::none_of(others.begin(), others.end(), [&](const Placed& o) { return Meet(at, o, apart); })) return 0;
    // The nearest place, either way along the incline, half a unit clear,
    // else where they are read apart.
    // The slides in quarter units as far as the leg, each a quarter unit on
    // from the one before.
    std::vector<double> steps;
    for (double step = 0; step <= b.m; step += 0.25 * u) steps.push_back(step);
    if (steps.empty()) return 0;
    auto slideOf = [&](int n) { return n < 0 ? -steps[-n] : steps[n]; };
    for (const double gap : {0.5 * u, apart}) {
        const std::optional<int> n =
            zum::core::NearestClearStep(0, static_cast<int>(steps.size()) - 1, {1, -1}, [&](int k) {
                // Where LeftTriangle or RightTriangle sets the incline's
                // value after sliding.
                const double along = 0.707 * slideOf(k);
                const Placed value{{at.at.x + along, at.at.y + rise * along}, at.text, at.angle};
                return std::none_of(others.begin(), others.end(),
                                    [&](const Placed& o) { return Meet(value, o, gap); });
            });
        if (n) return slideOf(*n);
    }
    return 0;
}

double BarSketch4::RunOf(const std::string& text) const {
    const double h = w.m_textHeight;
    return ::WidestRun(text, h);
}

double BarSketch4::LabelClear(double x, double y, double gap1, double gap2,
                              const std::vector<Placed>& others) const {
    // The label's three texts as Label writes them from x.
    auto meets = [&](double at, double gap) {
        const Placed parts[] = {{{at, y}, m_bar.mark, 0},
                                {{at + gap1 * u, y}, "Ф", 0},
                                {{at + (gap1 + gap2) * u, y},
                                 platform::StrFormat("%.0lf   L=%.0lf", m_bar.diameter, m_bar.length), 0}};
        for (const Placed& part : parts)
            for (const Placed& o : others)
                if (Meet(part, o, gap)) return true;
        return false;
    };
    if (!meets(x, -kTextOverlap4 * w.m_textHeight)) return x;
    // Right along the row in quarter units, to the first place half a unit clear.
    const std::optional<int> steps =
        zum::core::NearestClearStep(1, 160, {1}, [&](int k) { return !meets(x + 0.25 * k * u, 0.5 * u); });
    return steps ? x + 0.25 * *steps * u : x;
}

zum::core::TurnedBox BarSketch4::BoxOf(const Placed& t) const {
    return {t.at.x, t.at.y, t.angle, RunOf(t.text), w.m_textHeight, zum::core::DegreesOver(kDegreePerRadPi4)};
}

bool BarSketch4::Meet(const Placed& a, const Placed& b, double gap) const {
    return zum::core::TurnedBoxesMeet(BoxOf(a), BoxOf(b), gap, zum::core::GapRule::kSideAndMargin);
}

void BarSketch4::RightTriangle(Point4 a, const Bend45& b, double slide) {
    const double along = 0.707 * slide / u;
    SlopeTriangle(a.x, a.y, b.m, 1, Num(b.v), Num(b.v * 1.4142),
                  {1.2, -1.3, 0, -3.4, -3.7, -3.3 + along, -1.4 + along});
}
