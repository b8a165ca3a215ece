// The single-bar drawings of the four-span wall, haunch, boss and corner
// bars: the wall bars N9, N9' and the distribution bars N26 to N28 left of
// the frame, the haunch bars N10 and N11 and the boss bars N12 and N13
// below the bar rows, the corner bars N14 to N20 in free places beside
// them. The haunch, boss and middle corner bars follow each other from left
// to right: each starts a little right of the one before.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/angle_factors.h"
#include "core/bar_bending.h"
#include "core/dxf_entry_points.h"
#include "core/sheet_kit/clear_place.h"
#include "platform/format.h"
#include "platform/text_codec.h"
#include "rebar_drawing/common/dxf_codes.h"
#include "rebar_drawing/common/number_text.h"
#include "rebar_drawing/common/text_run.h"
#include "rebar_drawing/four_span/frame_bars4.h"

using zum::core::Bend45Arc;
using zum::core::kBulgeQuarterArc;
using zum::core::kDegreePerRadPi4;

using zum::rebar_drawing::Code;
using zum::rebar_drawing::Colour;

namespace {
// Text angles of radians.
}  // namespace

// N9: an upright bar with both legs pointing right, in the bottom row.
void FrameBars4::WallN9() {
    const double x9 = w.m_n9DetailX, y9 = w.m_auxAreaBaseY;
    Bar({{x9 + D0, y9}, {x9, y9}, {x9, y9 - D1}, {x9 + D0, y9 - D1}});
    const double ym = y9 - D1 / 2;
    Number(x9 - 2 * u, y9 - D1 - 4 * u, D0);
    Number(x9 - 2 * u, y9 + 1.5 * u, D0);
    Text(x9 + 4 * u, ym - 16 * u, "N9", 90);
    Text2(x9 + 4 * u, ym - 11 * u, "Ф", 90);
    Text(x9 + 4 * u, ym - 8.3 * u, platform::StrFormat("%.0lf   L=%.0lf", d, Ls), 90);
    Number(x9 - 1.5 * u, ym - 6 * u, D1, 90);
}

// N9': a loop round the top corner, open on the right, with rounded left
// corners and both ends bent inward.
void FrameBars4::LoopN91() {
    const double r = 12 * d;
    const double xq = 70 * u, yq = Y0 - D1;
    Start({xq + D2, yq + D0});
    To({xq + D2, yq});
    To({xq, yq});
    To({xq - r, yq + r}, -kBulgeQuarterArc);
    To({xq - r, yq + D1 - r});
    To({xq, yq + D1}, -kBulgeQuarterArc);
    To({xq + D2, yq + D1});
    To({xq + D2, yq + D1 - D0});
    DrawPath();
    Number(xq + D2 - 1.8 * u, yq, D0);
    Number(xq + D2 - 1.8 * u, yq + D1, D0);
    Number(xq + D2 / 2 - 2 * u, yq - 4.5 * u, D2);
    // The top run's value stands 48 diameters over it, at a large drawing
    // no higher than a unit under the sheet's inner border.
    // The values over the runs that a short run at a small drawing brings
    // onto the hooks' values end half a unit before them.
    const double h = w.m_textHeight, hook = xq + D2 - 1.8 * u;
    auto beforeHook = [&](double x, double y, double hookY, const std::string& text) {
        const bool meets = x + RunOf(text) > hook + 0.05 * h && std::fabs(y - hookY) < 0.95 * h;
        return meets ? hook - 0.5 * u - RunOf(text) : x;
    };
    const double topY = std::min(yq - 4.5 * u + 48 * d + D1, w.m_sheetHeight - 11 * u - w.m_textHeight);
    const double topX = beforeHook(xq + D2 / 2 - 2 * u, topY, yq + D1, Num(D2));
    Number(topX, topY, D2);
    const double yl = yq + D1 / 2 - 15 * u;
    const std::vector<Placed> label = {{{xq + 2 * u, yl}, "N9'", 90},
                                       {{xq + 2 * u, yl + 9 * u}, platform::StrFormat("Ф%.0lf", d), 90},
                                       {{xq + 2 * u, yl + 19 * u}, platform::StrFormat("L= %.0lf", Ls), 90}};
    for (const Placed& part : label) Text(part.at.x, part.at.y, part.text, part.angle);
    Number(xq - 4 * u, yq + D1 / 2 - 6 * u, D1, 90);
    w.m_textAngle = 0;
    const std::string radius = platform::StrFormat("R=%.0lf", r);
    // The radii stand inside the loop over the bottom run and under the top
    // one. Where the label up the leg, the hooks' values or the top run's
    // value reach them (a small drawing, whose texts are large beside the
    // bends), each takes the nearest place inside the loop clear of them:
    // right along its row and up from the bottom run, down from the top.
    auto clearOfTheLabel = [&](Placed at, double across, std::vector<Placed> others) {
        others.insert(others.end(), label.begin(), label.end());
        return PlaceClearNear(at, {0.25 * u, 0}, 24, {0, across}, 24, others);
    };
    const Placed lower = clearOfTheLabel({{beforeHook(xq + 24 * d, yq + r, yq, radius), yq + r}, radius, 0},
                                         0.25 * u, {{{hook, yq}, Num(D0), 0}});
    const Placed upper = clearOfTheLabel({{xq + r, yq + D1 - r}, radius, 0}, -0.25 * u,
                                         {{{hook, yq + D1}, Num(D0), 0}, {{topX, topY}, Num(D2), 0}});
    w.WriteText(lower.at.x, lower.at.y, w.m_textHeight, 0, radius, w.m_layer, Code(Colour::Green));
    w.WriteText(upper.at.x, upper.at.y, w.m_textHeight, 0, radius, w.m_layer, Code(Colour::Green));
    Start({xq - r, yq + r});
    To({xq, yq + r});
    To({xq, yq});
    DrawPath(0, Colour::White);
    Start({xq - r, yq + D1 - r});
    To({xq, yq + D1 - r});
    To({xq, yq + D1});
    DrawPath(0, Colour::White);
}

// N26 to N28: upright bars with both legs pointing left, from row Y0 down
// to row Y7 at most.
void FrameBars4::Distribution(const std::string& mark, double x) {
    const double yb = std::max(Y0 - D1, Y7);
    Bar({{x - D0, Y0}, {x, Y0}, {x, yb}, {x - D0, yb}});
    const double hm = (Y0 - yb) / 2;
    Number(x - D0 - 2 * u, yb - 4 * u, D0);
    Number(x - D0 - 2 * u, Y0 + 1.5 * u, D0);
    // The label reads up beside the bar, between the hook values at its
    // ends. A bar too short for it (a narrow frame) has it below its lower
    // hook value, in the column the longer bars take.
    const bool shortBar = mark == "N27" && w.m_n27Count == 0;
    const std::string length = platform::StrFormat("%.0lf   L=%.0lf", d, Ls);
    const double first = shortBar ? 21.3 * u : 16 * u;
    const double top = -5.8 * u + zum::rebar_drawing::RenderedRun(length, w.m_textHeight);
    const double room = 0.5 * u;
    double ym = Y0 - hm;
    if (ym - first < yb - 1.5 * u + room || ym + top > Y0 + 1.5 * u - room) ym = yb - 4 * u - room - top;
    // Without long N27 bars the row stands for the short bar N27-8 of the
    // longitudinal-bar layout.
    if (shortBar)
        Text(x - 1.5 * u, ym - first, "N27-8", 90);
    else
        Text(x - 1.5 * u, ym - first, mark, 90);
    Text2(x - 1.5 * u, ym - 8.5 * u, "Ф", 90);
    Text(x - 1.5 * u, ym - 5.8 * u, length, 90);
    Number(x + 4 * u, Y0 - hm - 6 * u, D1, 90);
}

// N10: the bar along both top haunches over the first middle wall, a V
// with end legs square to its arms.
void FrameBars4::HaunchN10() {
    const double a1 = w.m_haunchAngle, a2 = w.m_haunchAngle2;
    const double s1 = std::sin(a1), k1 = std::cos(a1), s2 = std::sin(a2), k2 = std::cos(a2);
    const double r = 12 * d;
    const double xA = x0 + 20 * u;
    const double yA = Y6 - 0.36 * ((Y6 - Y7) - D1 * s1) - 0.4 * w.m_detailGap;
    const double T = r * std::tan((a1 + a2) / 2);
    const double half = (a1 + a2) / 2;
    const Point4 P1{xA, yA};
    const Point4 P2 = P1 + Point4{D1 * k1, -D1 * s1};
    const Point4 P3 = P2 + Point4{(k1 + k2) * T, -(s1 - s2) * T};
    const Point4 P4 = P3 + Point4{D2 * k2, D2 * s2};
    const Point4 P5 = P4 + Point4{s2 * D0, -k2 * D0};
    Start({xA - s1 * D0, yA - k1 * D0});
    To(P1);
    To(P2);
    To(P3, (1 - std::cos(half)) / std::sin(half));
    To(P4);
    To(P5);
    DrawPath();

    const Point4 K{xA + D3 * k1, yA - D3 * s1};
    const double p1x = static_cast<int>(D1 * k1), p1y = static_cast<int>(D1 * s1);
    const double p2x = static_cast<int>(D2 * k2), p2y = static_cast<int>(D2 * s2);
    Number(P5.x + 1.2 * u, P5.y, D0);
    Number(xA - 6 * u, yA - 1 * u, D0);
    Number(xA + 0.4 * p1x, yA - 0.4 * p1y + 1.4 * u, D1, -a1 * kDegreePerRadPi4);
    Number(K.x + p2x / 2, K.y + p2y / 2 + 1.4 * u, D2, a2 * kDegreePerRadPi4);
    const Point4 label{K.x - 14 * u, std::max(yA - 5 * u, yA - p1y + 35 * u * w.m_B1 / w.m_A1)};
    Label(label.x, label.y, m_mark, 7.5, 2.7);
    const Point4 Q{K.x - k1 * T, K.y + s1 * T};
    const Point4 Qc = Q + Point4{r * s1, r * k1};
    Lines({Q, Qc, Qc + Point4{r * s2, -r * k2}});
    // The radius moves right along its row clear of the arms' values, which
    // short arms at a small drawing bring onto it. Where the row leaves no
    // room half a unit clear of both, it takes the nearest place up to 6
    // units over its row (and 4 either way along it) that keeps half a unit
    // clear of them, of the label over them and of the arc's value under
    // the bend; else it stays where a reader tells them apart.
    {
        const std::vector<Placed> arms = {
            {{xA + 0.4 * p1x, yA - 0.4 * p1y + 1.4 * u}, Num(D1), -a1 * kDegreePerRadPi4},
            {{K.x + p2x / 2, K.y + p2y / 2 + 1.4 * u}, Num(D2), a2 * kDegreePerRadPi4}};
        const Placed radius{{Qc.x - 5 * u, Qc.y + 1.5 * u}, platform::StrFormat("R=%.0lf", r), 0};
        Placed at = PlaceClear(radius, {0.25 * u, 0}, arms);
        auto clearOf = [&](const Placed& value, const std::vector<Placed>& others) {
            return std::none_of(others.begin(), others.end(),
                                [&](const Placed& o) { return Meet(value, o, 0.5 * u); });
        };
        if (!clearOf(at, arms)) {
            const std::vector<Placed> others = {
                arms[0],
                arms[1],
                {label, m_mark, 0},
                {{label.x + 7.5 * u, label.y}, "Ф", 0},
                {{label.x + 10.2 * u, label.y}, platform::StrFormat("%.0lf   L=%.0lf", d, Ls), 0},
                {{K.x - 3 * u, K.y - 3.5 * u}, Num((a1 + a2) * r), 0}};
            // Quarter units along the row and over it.
            std::vector<std::pair<int, int>> places;
            for (int across = 1; across <= 24; ++across)
                for (int along = -16; along <= 16; ++along) places.push_back({along, across});
            auto moved = [&](int along, int across) {
                return Placed{radius.at + Point4{0.25 * along * u, 0.25 * across * u}, radius.text, 0};
            };
            if (const auto place = zum::core::NearestClearPlace(
                    places, [&](int along, int across) { return clearOf(moved(along, across), others); }))
                at = moved(place->first, place->second);
        }
        Text(at.at.x, at.at.y, at.text, at.angle);
    }
    Number(K.x - 3 * u, K.y - 3.5 * u, (a1 + a2) * r);
    const Point4 A{K.x - 8 * u, K.y - 4 * u};
    Lines({A, {A.x - p1x, A.y + p1y}, {A.x - p1x, A.y}, A});
    Number(A.x - p1x - 1.2 * u, A.y + p1y / 2 - 4 * u, p1y, 90);
    Number(A.x - p1x / 2 - 4 * u, A.y - 3.7 * u, p1x);
    const Point4 B{K.x + 8 * u, K.y - 4 * u};
    Lines({B, {B.x + p2x, B.y + p2y}, {B.x + p2x, B.y}, B});
    Number(B.x + p2x + 3.7 * u, B.y + p2y / 2 - 4 * u, p2y, 90);
    Number(B.x + p2x / 2 - 2 * u, B.y - 3.7 * u, p2x);
    w.m_detailRunX = B.x + p2x + 3.7 * u;
}

// N11: the bar along both middle-span haunches at the central wall, a
// symmetric trough drawn without arcs.
void FrameBars4::HaunchN11() {
    const double a1 = w.m_haunchAngle, a2 = w.m_haunchAngle2;
    const double s1 = std::sin(a1), s2 = std::sin(a2), k2 = std::cos(a2);
    const double r = 12 * d;
    const double xB = w.m_detailRunX + 30 * u;
    const double T2 = r * std::tan(a2);
    // The arms are drawn at their length unless the trough would then run
    // past the break mark (long middle-span haunches): they are then drawn
    // shorter, as a sketch, to keep 4 units clear of it; the values keep
    // the bar's own lengths.
    const double arm = HaunchN11Arm(xB, k2, s2, T2);
    const double apex = D3 - D1 + arm;
    const double yB = Y6 - 0.36 * ((Y6 - Y7) - arm * s1) - 0.4 * w.m_detailGap;
    const Point4 P1{xB, yB};
    const Point4 P2 = P1 + Point4{arm * k2, -arm * s2};
    const Point4 P3 = P2 + Point4{2 * k2 * T2, 0};
    const Point4 P4{P3.x + arm * k2, yB};
    const Point4 P5 = P4 + Point4{s2 * D0, -k2 * D0};
    Bar({{xB - s2 * D0, yB - k2 * D0}, P1, P2, P3, P4, P5});

    const Point4 K{xB + apex * k2, yB - apex * s2};
    // The projections as drawn (q, rr) and as the bar has them.
    const double q = static_cast<int>(apex * k2), rr = static_cast<int>(apex * s2);
    const double trueQ = static_cast<int>(D3 * k2), trueRr = static_cast<int>(D3 * s2);
    Number(P5.x + 1.2 * u, yB - 1 * u, D0);
    Number(xB - 6 * u, yB - 1 * u, D0);
    // The bend's radius stands over the trough's bottom, at the centre of
    // the arc.
    const Point4 Q{K.x - k2 * T2, K.y + s2 * T2};
    const Point4 Qc = Q + Point4{r * s2, r * k2};
    const std::string radius = platform::StrFormat("R=%.0lf", r);
    const Point4 R{Qc.x - 5 * u, Qc.y + 1.5 * u};
    // The left arm's value falls to the right, from 0.45 of the arm; at a
    // large scale its end reaches the radius, and it moves back up its arm
    // until its rightmost corner stands half a unit left of it.
    double leftX = xB + 0.45 * q, leftY = yB - 0.45 * rr + 1.4 * u;
    {
        const double h = w.m_textHeight, run = RunOf(Num(D1));
        const double rightmost = leftX + run * k2 + h * s2;
        const bool meets = rightmost > R.x && leftY - run * s2 < R.y + h && leftY + h * k2 > R.y;
        if (meets) {
            const double back = (rightmost + 0.5 * u - R.x) / k2;
            leftX -= back * k2;
            leftY += back * s2;
        }
    }
    Number(leftX, leftY, D1, -a2 * kDegreePerRadPi4);
    Number(xB + 1.5 * q, yB - 0.5 * rr + 1.4 * u, D1, a2 * kDegreePerRadPi4);
    // The label stands in the trough under its top; a trough too narrow
    // for it between the arms' values (thick covers shorten the arms) has
    // it over its top instead.
    {
        const double h = w.m_textHeight;
        const double xL = xB + q - 16 * u, yL = yB - 5 * u;
        const double labelEnd =
            xL + 11 * u + zum::rebar_drawing::RenderedRun(platform::StrFormat("%.0lf   L=%.0lf", d, Ls), h);
        const double run = zum::rebar_drawing::RenderedRun(platform::StrFormat("%.0lf", D1), h);
        // The arms' values, each from its start along its arm.
        const double rightX = xB + 1.5 * q, rightY = yB - 0.5 * rr + 1.4 * u;
        // The left value falls to the right: its top edge from its upper
        // left corner (the text's height turned up from its start, to the
        // right of it), highest where the label starts. The right value
        // rises from its lower left corner.
        const double topX = leftX + h * s2, topEnd = topX + run * k2;
        const double from = std::max(xL, topX);
        const bool strikesLeft =
            from < topEnd && labelEnd > topX && leftY + h * k2 - (from - topX) * s2 / k2 > yL && yL + h > leftY - run * s2;
        const bool strikesRight = labelEnd > rightX && xL < rightX + run * k2 && rightY < yL + h && rightY + h > yL;
        // A shallow trough (a small drawing) brings the radius over its
        // bottom down to the label's row.
        const bool strikesRadius =
            labelEnd > R.x && xL < R.x + RunOf(radius) && R.y < yL + 0.95 * h && R.y + 0.95 * h > yL;
        // A shallow trough (arms drawn short) brings the arc's length under
        // its bottom up to the label's row too.
        const Point4 arc{K.x - 2 * u, K.y - 4 * u};
        const bool strikesArc = labelEnd > arc.x && xL < arc.x + RunOf(Num(static_cast<int>(2 * r * a2))) &&
                                arc.y < yL + 0.95 * h && arc.y + 0.95 * h > yL;
        // Over the top it keeps half a unit over the arms' values, which
        // short arms bring up to it, and over the radius, which a shallow
        // trough brings up to it.
        double overTop = yB + 2.5 * u;
        // The label's mark and length (the sign stands between them).
        const std::string length = platform::StrFormat("%.0lf   L=%.0lf", d, Ls);
        auto meets = [&](double y, const Placed& arm, double gap) {
            return Meet({{xL, y}, m_mark, 0}, arm, gap) || Meet({{xL + 11 * u, y}, length, 0}, arm, gap);
        };
        for (const Placed& arm : {Placed{{leftX, leftY}, Num(D1), -a2 * kDegreePerRadPi4},
                                  Placed{{rightX, rightY}, Num(D1), a2 * kDegreePerRadPi4}, Placed{R, radius, 0}})
            if (meets(overTop, arm, -kTextOverlap4 * h)) {
                // Up in quarter units, each a quarter unit over the one
                // before, at most 40 of them.
                auto raised = [&, from = overTop](int k) {
                    double y = from;
                    for (int i = 0; i < k; ++i) y += 0.25 * u;
                    return y;
                };
                const std::optional<int> k = zum::core::NearestClearStep(
                    0, 39, {1}, [&](int n) { return !meets(raised(n), arm, 0.5 * u); });
                overTop = raised(k.value_or(40));
            }
        Label(xL, strikesLeft || strikesRight || strikesRadius || strikesArc ? overTop : yL, m_mark, 8, 3);
    }
    const Point4 A{K.x - 8 * u, K.y - 4 * u};
    Lines({A, {A.x - q, A.y + rr}, {A.x - q, A.y}, A});
    Number(A.x - q - 1.2 * u, A.y + rr / 2 - 4 * u, trueRr, 90);
    Number(A.x - q / 2 - 6 * u, A.y - 3.7 * u, trueQ);
    const Point4 B{K.x + 8 * u, K.y - 4 * u};
    Lines({B, {B.x + q, B.y + rr}, {B.x + q, B.y}, B});
    Number(B.x + q + 3.7 * u, B.y + rr / 2 - 4 * u, trueRr, 90);
    Number(B.x + q / 2 - 2 * u, B.y - 3.7 * u, trueQ);
    Lines({Q, Qc, {Q.x + 24 * d * s2, Q.y}});
    Text(R.x, R.y, radius);
    Number(K.x - 2 * u, K.y - 4 * u, static_cast<int>(2 * r * a2));
}

// The arm of N11 as drawn: its length, or, where the trough with its end
// leg's value and its right projection triangle with its rise's value
// would run past the break mark at xE, as long as keeps them 4 units left
// of it. Both reach 2 k2 further right for each unit the arms are longer;
// the arm is not drawn shorter than 20 units (nor longer than it is).
double FrameBars4::HaunchN11Arm(double xB, double k2, double s2, double T2) const {
    const double rightEnd =
        std::max(xB + 2 * D1 * k2 + 2 * k2 * T2 + s2 * D0 + 1.2 * u + RunOf(Num(D0)),
                 xB + 2 * static_cast<int>(D3 * k2) + 8 * u + 3.7 * u);
    if (rightEnd <= xE) return D1;
    const double limit = xE - 4 * u;
    return std::min(D1, std::max(20 * u, std::floor(D1 - (rightEnd - limit) / (2 * k2)) - 1));
}

// N12 and N13: the bars of the bottom bosses, a hat of two 45-degree arms
// and a top run with end legs square to the arms.
void FrameBars4::Boss(bool centreWall) {
    const double r = 12 * d, c = 0.707 * r, e = r - c;
    const double bulge = w.m_bulge45;
    const double p = 0.707 * D1, p0 = 0.707 * D0;
    const double yH = Y0 - p - e - 15 * u - 0.4 * w.m_detailGap;
    const double xs = (centreWall ? w.m_detailRunX + 20 * u : x0 + 10 * u) + p;
    Start({xs - p0, yH + p0});
    To({xs, yH});
    To({xs + p, yH + p});
    To(Last() + Point4{c, e}, -bulge);
    Run(D2);
    To(Last() + Point4{c, -e}, -bulge);
    To(Last() + Point4{p, -p});
    To(Last() + Point4{p0, p0});
    const Point4 last = Last();
    DrawPath();

    const double M = xs + p + c + D2 / 2;
    const double ya = yH + p + e + 1.2 * u;
    const double a45 = Bend45Arc(d);
    Number(last.x - 2 * u, yH - 3.7 * u, D0);
    Number(xs - 4 * u, yH - 3.7 * u, D0);
    // The left arm's value, which a short arm at a small drawing brings
    // onto the arc's value over the bend, slides down its arm until it keeps
    // half a unit clear of it.
    {
        const Placed arc{{M - D2 / 2 - 5 * u, ya}, Num(a45), 0};
        Point4 arm{xs + p / 2 - 3.3 * u, yH + p / 2 - 1.4 * u};
        if (Meet({arm, Num(D1), 45}, arc, -kTextOverlap4 * w.m_textHeight)) {
            // Down the arm in quarter units, each a quarter unit on from the
            // one before, at most 16 of them.
            auto slid = [&, from = arm](int k) {
                Point4 at = from;
                for (int i = 0; i < k; ++i) at = at - Point4{0.25 * 0.707 * u, 0.25 * 0.707 * u};
                return at;
            };
            const std::optional<int> k = zum::core::NearestClearStep(
                0, 15, {1}, [&](int n) { return !Meet({slid(n), Num(D1), 45}, arc, 0.5 * u); });
            arm = slid(k.value_or(16));
        }
        Number(arm.x, arm.y, D1, 45);
    }
    Number(M - D2 / 2 - 5 * u, ya, a45);
    if (D2 >= 10 * u) Number(M + D2 / 2, ya, a45);
    Number(D2 < 10 * u ? M - 3.5 * u : M - 2 * u, ya, D2);
    Number(xs + 1.5 * p + 2 * c + D2 - 1.5 * u, yH + p / 2 + 3.2 * u, D1, -45);
    Label(M - 16 * u, yH - 8 * u, m_mark, 7, 2.7);
    const Point4 bend{xs + p, yH + p};
    const Point4 centre = bend + Point4{c, -c};
    const Point4 top = centre + Point4{0, r};
    Lines({bend, centre, top});
    const bool narrow = D2 < 14 * u;
    Text(top.x + 1.2 * u - (narrow ? 5 * u : 0), top.y - 5 * u - (narrow ? 3 * u : 0),
         platform::StrFormat("R=%.0lf", r));
    const Point4 A{xs - 8 * u / 0.707, yH - 1 * u};
    Lines({A, {A.x + p, A.y + p}, {A.x, A.y + p}, A});
    Number(A.x + p / 2 - 4 * u, A.y + p + 1.2 * u, p);
    Number(A.x - 1.2 * u, A.y + p / 2 - 3 * u, p, 90);
    const Point4 B{xs + 2 * (p + c) + 8 * u / 0.707 + D2, yH - 1 * u};
    Lines({B, {B.x - p, B.y + p}, {B.x, B.y + p}, B});
    Number(B.x - p / 2 - 3 * u, B.y + p + 1.2 * u, p);
    Number(B.x + 3.7 * u, B.y + p / 2 - 3 * u, p, 90);
    w.m_detailRunX = B.x + 3.7 * u;
}

double CRebarDrawing::WallLoopShift4() const {
    const double u = m_scale, h = 2.5 * u;
    const BarScheduleRow& n91 = m_schedule[10];
    // The loop N9' stands at 70 units with its runs drawn at their true
    // length; its legs' values end there, 1.8 units back and a value's run
    // on. They keep half a unit left of the slab bars' values at their legs:
    // N1's arc value, turned up from 3.5 units left of the column (120
    // units right of the side wall's face), reaches 5.3 units left of it.
    const std::string leg = zum::rebar_drawing::Num(n91.dims[0]);
    const double valueEnd = 70 * u + n91.dims[2] - 1.8 * u +
                            std::max(zum::rebar_drawing::TextRunTrueType(leg, h), zum::rebar_drawing::RenderedRun(leg, h));
    return std::max(0.0, valueEnd + 0.5 * u - (m_aWall + 120 * u - 5.3 * u));
}

double CRebarDrawing::CornerChainEnd4() const {
    const double u = m_scale;
    const BarScheduleRow& n12 = m_schedule[13];
    const BarScheduleRow& n13 = m_schedule[14];
    const BarScheduleRow& n15 = m_schedule[16];
    // The boss bars from 10 units right of the side wall's column, each
    // as wide as its arms, its top run and its bend triangles; N15 20
    // units on, N17 45 units right of N15's lower end, its values 4 units
    // right of its top.
    double run = m_aWall + 120 * u - 10 * u;
    for (const BarScheduleRow* boss : {&n12, &n13}) {
        const double p = 0.707 * boss->dims[1], c = 0.707 * 12 * boss->diameter;
        run += 20 * u + p + 2 * (p + c) + 8 * u / 0.707 + boss->dims[2] + 3.7 * u;
    }
    run += 20 * u + 0.707 * n15.dims[1];
    return run + 45 * u + 4 * u;
}

double CRebarDrawing::CornerBarsShift4() const {
    const double u = m_scale;
    const BarScheduleRow& n14 = m_schedule[15];
    const BarScheduleRow& n20 = m_schedule[21];
    const double chainEnd = CornerChainEnd4();
    // The group: N14 from 12 units left of the break mark back along the
    // haunch, with its label and upper value, N20 40 units further left,
    // with its lower value.
    const double xE = (m_L + m_L2) / 2 + 120 * u;
    const double n14Run = n14.dims[1] * std::cos(0.376992);
    const double n14Left = std::min(xE - 12 * u - n14Run - 5.5 * u, xE - 12 * u - n14Run / 2 - 15 * u);
    const double n20Left = xE - 52 * u - n20.dims[1] * std::cos(1.130976) - 4 * u;
    const double groupLeft = std::min(n14Left, n20Left);
    // N17 and N20 fall to the left, N17 the steeper: they come nearest at
    // their tops (N20's with its leg).
    if (chainEnd + 3 * u <= xE - 52 * u - 2 * u) return 0;
    // Right of the break mark and of N17 with its values (at a large scale
    // the boss bars' chain runs past the mark), 8 units clear of both.
    return std::ceil((std::max(xE, chainEnd) + 8 * u - groupLeft) / u) * u;
}

// N14: the straight corner bar along the side wall's top haunch, at 21.6
// degrees, with a leg at each end.
void FrameBars4::CornerN14() {
    const double t = 0.376992, st = std::sin(t), ct = std::cos(t);
    const Point4 P1{xE + w.CornerBarsShift4() - 12 * u, Y1 - 2 * u};
    const Point4 leg{st * D0, ct * D0};
    // A long bar (a long edge haunch) is drawn shorter, as a sketch, where
    // at its length it would run into the bars drawn one after another
    // from the left or over the top row; the values keep the bar's own
    // lengths.
    const double run = CornerN14Run(P1, st, ct);
    const Point4 P2 = P1 + Point4{-run * ct, run * st};
    Bar({P1 + leg, P1, P2, P2 + leg});
    Point4 M{(P1.x + P2.x) / 2, (P1.y + P2.y) / 2};
    Number(P2.x - 5.5 * u, P2.y, D0);
    Number(P1.x + 1.5 * u, P1.y - 1 * u, D0, -21.6);
    const double rot = -21.6;
    // The label and the run's value stand at the middle of the bar, or
    // along it left of the lower end of N20 (40 units left of N18) where a
    // long bar (a thick side wall) would have them under it.
    {
        const double n20Foot = P1.x - 40 * u - w.m_schedule[21].dims[1] * std::cos(1.130976) - 4 * u;
        const double end = M.x - 15 * u + 9.1 * u +
                           zum::rebar_drawing::RenderedRun(platform::StrFormat("%.0lf   L=%.0lf", d, Ls), w.m_textHeight);
        if (end > n20Foot && M.x - (end - n20Foot) - 15 * u > P2.x) {
            const double back = end - n20Foot;
            M = M + Point4{-back, back * st / ct};
        }
    }
    // A short bar (a small drawing) brings the upper end's value onto the
    // mark: the label and the run's value move down along the bar until the
    // mark keeps half a unit clear of it, the run's value and the length
    // clear of the lower end's value.
    {
        const std::string length = platform::StrFormat("%.0lf   L=%.0lf", d, Ls);
        const Placed upper{{P2.x - 5.5 * u, P2.y}, Num(D0), 0}, lower{{P1.x + 1.5 * u, P1.y - 1 * u}, Num(D0), rot};
        auto meets = [&](Point4 m, double gap) {
            return Meet({{m.x - 15 * u, m.y + 1.7 * u}, m_mark, rot}, upper, gap) ||
                   Meet({{m.x - 15 * u + 9.1 * u, m.y + 1.7 * u - 3.7 * u}, length, rot}, lower, gap) ||
                   Meet({{m.x - 3 * u, m.y + 3 * u}, Num(D1), rot}, lower, gap);
        };
        if (meets(M, -kTextOverlap4 * w.m_textHeight)) {
            auto along = [&](int k) { return M + Point4{0.25 * k * u * ct, -0.25 * k * u * st}; };
            const std::optional<int> k =
                zum::core::NearestClearStep(1, 16, {1}, [&](int n) { return !meets(along(n), 0.5 * u); });
            if (k) M = along(*k);
        }
    }
    Text(M.x - 15 * u, M.y + 1.7 * u, m_mark, rot);
    Text2(M.x - 15 * u + 6.5 * u, M.y + 1.7 * u - 2.5 * u, "Ф", rot);
    Text(M.x - 15 * u + 9.1 * u, M.y + 1.7 * u - 3.7 * u, platform::StrFormat("%.0lf   L=%.0lf", d, Ls), rot);
    Number(M.x - 3 * u, M.y + 3 * u, D1, rot);
}

// The run of N14 as drawn from its lower end P1: its length, unless the
// sketch there, the bar with its upper leg and value and the label and
// value over it (6 units over the bar), would come within a unit of the
// boss bars, of N15 to N17 with their values, or of the top row. It then
// ends 8 units right of the last of them it meets, and 2 units under the
// row; it is not drawn shorter than 20 units (nor longer than it is).
double FrameBars4::CornerN14Run(Point4 P1, double st, double ct) const {
    // A sketch's place: its extent, and its lowest edge, which for N16 and
    // N17, falling to the left at 45 degrees with their labels 5.2 units
    // under them, rises to the right to `slope` at its right side.
    struct Box {
        double left, right, bottom, top, slope = -1e300;
        double BottomAt(double x) const { return std::max(bottom, slope - (right - x)); }
    };
    const double tanT = st / ct, over = 6 * u, gap = 1 * u;
    // The chain as the corner-bar step lays it out, in this drawing's columns.
    const double shift = xE - ((w.m_L + w.m_L2) / 2 + 120 * u);
    const BarScheduleRow& n15 = w.m_schedule[16];
    const double n15Foot = w.CornerChainEnd4() + shift - 45 * u - 4 * u;   // N15's lower end
    const double yc = Y0 - 15 * u - 0.4 * w.m_detailGap;
    std::vector<Box> boxes;
    {
        double bossBottom = yc;
        for (int row : {13, 14}) {
            const BarScheduleRow& boss = w.m_schedule[row];
            const double r = 12 * boss.diameter, p = 0.707 * boss.dims[1];
            bossBottom = std::min(bossBottom, Y0 - p - (r - 0.707 * r) - 15 * u - 0.4 * w.m_detailGap - 8 * u);
        }
        boxes.push_back({x0, n15Foot - 0.707 * n15.dims[1] - 20 * u, bossBottom, Y0});
    }
    {
        const double p = 0.707 * n15.dims[1];
        boxes.push_back({n15Foot - p - 3 * u, n15Foot + 0.707 * n15.dims[0] + 5 * u, yc - p - 2 * u, Y0});
    }
    for (int row : {17, 18}) {
        const double p = 0.707 * w.m_schedule[row].dims[1], p0 = 0.707 * w.m_schedule[row].dims[0];
        const double top = n15Foot + (row == 17 ? 20 : 45) * u;
        boxes.push_back({top - p - p0 - 5 * u, top + 4 * u, yc - p - 5 * u, Y0, yc - 2 * u});
    }
    // The sketch's top over x (the bar rises to the left): the upper leg and
    // value over the bar, the label and value 6 units over it around its
    // middle (from 16 units left of it to 12 units right).
    const double end = std::max(ct * D0, w.m_textHeight);
    auto barAt = [&](double x) { return P1.y + (P1.x - x) * tanT; };
    double run = D1;
    const double middle = P1.x - D1 * ct / 2;
    for (const Box& b : boxes) {
        const double from = std::max(b.left, P1.x - D1 * ct - 5.5 * u), to = std::min(b.right, P1.x);
        if (from >= to) continue;
        const double labelFrom = std::max(from, middle - 16 * u);
        const bool meets = barAt(from) + end + gap > b.BottomAt(from) ||
                           (labelFrom < std::min(to, middle + 12 * u) && barAt(labelFrom) + over + gap > b.BottomAt(labelFrom));
        if (meets) run = std::min(run, (P1.x - 5.5 * u - (b.right + 8 * u)) / ct);
    }
    // Under the top row: the upper leg and value, and the label and value
    // over the middle of the bar.
    run = std::min({run, (Y0 - gap - end - P1.y) / st, 2 * (Y0 - gap - over - P1.y) / st});
    return run < D1 ? std::min(D1, std::max(20 * u, std::floor(run))) : D1;
}

// N15: the 45-degree bar across the bottom corner of the side wall.
void FrameBars4::CornerN15() {
    const double p = 0.707 * D1, p0 = 0.707 * D0;
    const Point4 P1{w.m_detailRunX + 20 * u, Y0 - 15 * u - 0.4 * w.m_detailGap};
    const Point4 P2 = P1 + Point4{p, -p};
    Bar({P1 + Point4{p0, p0}, P1, P2, P2 + Point4{p0, p0}});
    w.m_detailRunX = P2.x;
    const Point4 P3 = P2 + Point4{p0, p0};
    const Point4 M{(P1.x + P2.x) / 2, (P1.y + P2.y) / 2};
    Number(P3.x + 1 * u, P3.y - 1 * u, D0);
    Number(P1.x - 2 * u, P1.y + p0 + 1 * u, D0);
    const double rot = -45;
    Text(M.x - 14 * u, M.y + 8.5 * u, m_mark, rot);
    Text2(M.x - 9 * u, M.y + 3.5 * u, "Ф", rot);
    Text(M.x - 7 * u, M.y + 1.5 * u, platform::StrFormat("%.0lf   L=%.0lf", d, Ls), rot);
    Number(M.x - 2 * u, M.y + 4.2 * u, D1, rot);
}

// N16 and N17: 45-degree bars rising the other way, right of N15.
void FrameBars4::CornerN16(bool second) {
    const double p = 0.707 * D1, p0 = 0.707 * D0;
    const Point4 P1{w.m_detailRunX + (second ? 45 : 20) * u, Y0 - 15 * u - 0.4 * w.m_detailGap};
    const Point4 P2 = P1 - Point4{p, p};
    const Point4 P3 = P2 + Point4{-p0, p0};
    Bar({P1 + Point4{-p0, p0}, P1, P2, P3});
    const Point4 M{(P1.x + P2.x) / 2, (P1.y + P2.y) / 2};
    const double rot = 45;
    Number(P3.x - 0.7 * (5.2 * u - p0), P3.y - 0.7 * (5.2 * u + p0), D0, rot);
    Number(P1.x + 0.84 * u, P1.y + 0.84 * u, D0, rot);
    Text(M.x - 2.2 * u, M.y - 7.4 * u, m_mark, rot);
    Text2(M.x + 2.8 * u, M.y - 2.4 * u, "Ф", rot);
    Text(M.x + 4.8 * u, M.y - 0.4 * u, platform::StrFormat("%.0lf", d), rot);
    if (second)
        Number(M.x - 3.8 * u, M.y - 2.1 * u, D1, rot);
    else
        Number(M.x - 3.3 * u, M.y - 1.6 * u, D1, rot);
}

// N18 to N20: the bars square to N14 at 64.8 degrees, each 20 units left of
// the one before.
void FrameBars4::CornerN18(const std::string& mark) {
    const double t = 1.130976, st = std::sin(t), ct = std::cos(t);
    m_cornerX = mark == "N18" ? xE + w.CornerBarsShift4() - 12 * u : m_cornerX - 20 * u;
    const Point4 P1{m_cornerX, Y0 - 12 * u - 0.4 * w.m_detailGap};
    const Point4 leg{-st * D0, ct * D0};
    const Point4 P2 = P1 - Point4{D1 * ct, D1 * st};
    Bar({P1 + leg, P1, P2, P2 + leg});
    const Point4 M{(P1.x + P2.x) / 2, (P1.y + P2.y) / 2};
    const double rot = 64.8;
    Number(P2.x - 2.2 * u, P2.y - 5.3 * u, D0, rot);
    Number(P1.x + 1 * u, P1.y + 1.3 * u, D0, rot);
    Text(M.x + 1.3 * u, M.y - 7 * u, mark, rot);
    Text2(M.x + 4.1 * u, M.y - 0.8 * u, "Ф", rot);
    Text(M.x + 5.1 * u, M.y + 1.1 * u, platform::StrFormat("%.0lf", d), rot);
    Number(M.x - 2.6 * u, M.y - 2 * u, D1, rot);
}
