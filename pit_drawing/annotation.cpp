// Dimensions, leaders, titles, elevation marks and the small symbols that
// every view of the pit sheet shares. Texts have width factor 0.7.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/checked_number.h"
#include "core/sheet_kit/chain_values.h"
#include "core/sheet_kit/clear_place.h"
#include "core/sheet_kit/sheet_box.h"
#include "core/sheet_kit/text_extent.h"
#include "pit_drawing/draw_grp.h"
#include "pit_drawing/library_state.h"
#include "pit_drawing/plane.h"
#include "pit_drawing/sheet_texts.h"
#include "platform/format.h"

using zum::pit_drawing::plane::Along;
using zum::pit_drawing::plane::Degrees;
using zum::pit_drawing::plane::kPi;
using zum::pit_drawing::plane::Point;
namespace texts = zum::pit_drawing::texts;

namespace {

const char* const kDimLayer = "vosDimDist";
const char* const kLabelLayer = "vosDimText";
const double kWidth = 0.7;
const double kTickAngle = 3 * kPi / 20;   // 27 degrees
const double kDimTextHeight = 2.5;
// A line of the sheet runs through a value where it reaches further into
// its box than this (a line along an edge of it leaves it legible); a value
// moved off such a line keeps this clear of the lines, texts and dimension
// lines around it, this far from its extension lines, and is tried every
// kSlideStep along its line.
const double kStruckInset = 0.35;
// A line runs through a value left where it stands where it reaches
// further into its box than this share of its height, as a reader takes it.
const double kReadInset = 0.15;
const double kLineClearance = 0.3;
const double kTickClearance = 1.0;
const double kSlideStep = 0.5;
// A line closer than this to a dimension line over a stretch this long or
// longer reads as one with it.
const double kAlongClearance = 1.0;
const double kAlongStretch = 5.0;
// How much further out a value beside its piece may move.
const double kBesideReach = 12.0;

// How far a leader label's line runs from the leader's end: under the
// text as written (a blank, then the label) and a text height on past it.
double LabelRun(const std::string& line) {
    const double height = 3.5;
    return zum::core::RenderedTextWidth(" " + line, height, kWidth) + height;
}

// The count of whole slide steps within reach (none where reach is less
// than a step, or no number).
int SlideSteps(double reach) {
    return reach >= kSlideStep ? BoundedInt(std::floor(reach / kSlideStep), 1, kMaxPatternSteps) : 0;
}

// The lines of a leader label; a closing line feed adds no empty line.
std::vector<std::string> LabelLines(const char* text) {
    std::vector<std::string> lines(1);
    for (const char* c = text ? text : ""; *c; ++c) {
        if (*c == '\n')
            lines.emplace_back();
        else
            lines.back() += *c;
    }
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

// The characters of a UTF-8 text, one string each.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

}  // namespace

// ---- Linear dimensions ----

namespace {

// The length a dimension prints, in centimetres, measured on the sheet;
// taken to a millionth first, so that the same length drawn leftwards or
// rightwards (a bridge and its mirror) prints alike when it lies on a half.
double Measured(double distance, double factor) { return std::round(distance / factor * 100 * 1e6) / 1e6; }

}  // namespace

void CDrawGrp::WriteDimension(double x1, double y1, double x2, double y2, double angle, double factor, double offset,
                              const char* text, double normal, double textShift, double shortShift, double printed,
                              double textAlong) {
    // A piece that prints as nothing is not dimensioned.
    if (printed >= 0 ? printed < 0.5
                     : std::fabs(factor) >= 0.001 && std::hypot(x2 - x1, y2 - y1) / std::fabs(factor) * 100 < 0.5)
        return;
    if (std::fabs(offset) > 0.001) {
        const Point a = Along(x1, y1, normal, 1.5), b = Along(x1, y1, normal, offset);
        Segment(a.x, a.y, b.x, b.y, kDimLayer, 1);
        const Point c = Along(x2, y2, normal, 1.5), d = Along(x2, y2, normal, offset);
        Segment(c.x, c.y, d.x, d.y, kDimLayer, 1);
    }
    const Point start = Along(x1, y1, normal, offset - 1.5), end = Along(x2, y2, normal, offset - 1.5);
    Segment(start.x, start.y, end.x, end.y, kDimLayer, 1);

    Point at = Along((start.x + end.x) / 2, (start.y + end.y) / 2, normal, -textShift);
    const double distance = std::hypot(x2 - x1, y2 - y1);
    // A short dimension has its value beside it. A dimension that prints
    // only its caller's text (factor 0) is never moved by 35 / factor.
    if (std::isfinite(textAlong))
        at = Along(at, normal + kPi / 2, textAlong);
    else if (distance < 3 && std::fabs(factor) >= 0.001)
        at = Along(at, normal + kPi / 2, shortShift / factor);

    const double measured = printed >= 0 ? printed : Measured(distance, factor);
    std::string value;
    if (!text)
        value = platform::StrFormat("%.0lf", measured);
    else if (std::fabs(factor) >= 0.001)
        value = platform::StrFormat("%s%.0lf", text, measured);
    else
        value = text;
    // A value over its piece that a line of the sheet runs through (an
    // outline, a bar, another view's line) moves along its dimension line
    // to the nearest place between the extension lines clear of the lines,
    // texts and dimension lines around it.
    if (m_keptValues && !std::isfinite(textAlong))
        m_keptValues->push_back({at, angle, DimTextWidth(value), start, end});
    if (SheetLaidOut() && !std::isfinite(textAlong))
        at = ValueClearOfLines(at, angle, DimTextWidth(value), start, end);
    WriteDwgText(at.x, at.y, kDimTextHeight, Degrees(angle), kWidth, value, 1, kDimLayer, 1);

    for (const Point& p : {start, end}) {
        const Point a = Along(p, normal - kPi / 4, -1), b = Along(p, normal - kPi / 4, 1);
        Segment(a.x, a.y, b.x, b.y, kDimLayer, 1);
    }
}

Point CDrawGrp::ValueClearOfLines(Point at, double angle, double width, Point start, Point end) {
    Point place = at;
    return ValuePlaceClear(at, angle, width, start, end, place) ? place : at;
}

bool CDrawGrp::ValuePlaceClear(Point at, double angle, double width, Point start, Point end, Point& place) {
    place = at;
    const TextBox home = CentredTextBox(at.x, at.y, angle, width, kDimTextHeight);
    if (!LaidOutLineMeets(home, kStruckInset)) return true;
    auto clear = [&](const Point& p) {
        const TextBox box = CentredTextBox(p.x, p.y, angle, width, kDimTextHeight);
        return !LaidOutLineMeets(box, -kLineClearance) && ClearOfLaidOutMarks(box, home, kLineClearance);
    };
    // Where the value stands along its line from the line's middle, and
    // how far its baseline stands from the line towards its top.
    const double c = std::cos(angle), sn = std::sin(angle);
    const Point middle{(start.x + end.x) / 2, (start.y + end.y) / 2};
    const double along = (at.x - middle.x) * c + (at.y - middle.y) * sn;
    const double base = -(at.x - middle.x) * sn + (at.y - middle.y) * c;
    const double half = std::hypot(end.x - start.x, end.y - start.y) / 2;
    // The same place on the other side of the dimension line, the text the
    // same way up.
    const Point across = Along(at, angle + kPi / 2, -2 * base - kDimTextHeight);
    // A value over its piece moves between the ticks, the nearest place
    // first, the one after the writer's before the one as far before it;
    // on its side of the line, then on the other. A value beside a piece
    // too short for it moves further out along the line, on its side and
    // then on the other.
    const double room = half - width / 2 - kTickClearance;
    if (std::fabs(along) <= room) {
        const int reach = SlideSteps(room + std::fabs(along) + 1e-9);
        for (const Point& from : {at, across}) {
            const std::optional<double> step =
                zum::core::NearestClearOffset(kSlideStep, 1, reach, {1, -1}, [&](double s) {
                    return std::fabs(along + s) <= room + 1e-9 && clear(Along(from, angle, s));
                });
            if (step) {
                place = Along(from, angle, *step);
                return true;
            }
        }
        // With no such place over its piece (a piece as short as a middle
        // wall, crossed by a cell's edge), the value stands beside the
        // piece as one too wide for it would: past either end, clear of the
        // tick there.
        const double past = half + width / 2 + kTickClearance;
        return zum::core::NearestClearOffset(kSlideStep, 0, SlideSteps(kBesideReach), {1}, [&](double t) {
                   for (const Point& from : {at, across})
                       for (const double side : {1.0, -1.0}) {
                           const Point p = Along(from, angle, side * (past + t) - along);
                           if (clear(p)) {
                               place = p;
                               return true;
                           }
                       }
                   return false;
               }).has_value();
    }
    const double outwards = along > 0 ? 1 : -1;
    if (clear(across)) {
        place = across;
        return true;
    }
    return zum::core::NearestClearOffset(kSlideStep, 1, SlideSteps(kBesideReach), {1}, [&](double t) {
               for (const Point& from : {at, across})
                   if (clear(Along(from, angle, outwards * t))) {
                       place = Along(from, angle, outwards * t);
                       return true;
                   }
               return false;
           }).has_value();
}

bool CDrawGrp::ValuesClearOfLines(const std::vector<LaidOutValue>& values, bool wide) {
    for (const LaidOutValue& v : values) {
        const TextBox home = CentredTextBox(v.at.x, v.at.y, v.angle, v.width, kDimTextHeight);
        if (wide) {
            // A line that stays in the home's edge leaves the value there,
            // grazed.
            if (LaidOutLineMeets(home, -kLineClearance) && !LaidOutLineMeets(home, kStruckInset)) return false;
            if (LaidOutLineRunsAlong(v.start, v.end, kAlongClearance, kAlongStretch)) return false;
        }
        Point place;
        // A value left where it stands is read as struck where a line runs
        // into it by more than kReadInset of its height.
        if (!ValuePlaceClear(v.at, v.angle, v.width, v.start, v.end, place) &&
            (wide || LaidOutLineMeets(home, kReadInset * kDimTextHeight)))
            return false;
    }
    return true;
}

void CDrawGrp::DimD(double x1, double y1, double x2, double y2, double angle, double factor, double offset,
                    const char* text, int side, int p, int q) {
    DimFormA(x1, y1, x2, y2, angle, factor, offset, text, side, p, q, -1);
}

void CDrawGrp::DimFormA(double x1, double y1, double x2, double y2, double angle, double factor, double offset,
                        const char* text, int side, int p, int q, double printed) {
    double shift = p * q == 1 ? 0.8 : -3.3;
    if (side == 1) shift = -shift;
    WriteDimension(x1, y1, x2, y2, angle, factor, offset, text, angle + side * q * kPi / 2, shift, 35, printed);
}

double CDrawGrp::DimTextWidth(const std::string& text) {
    return zum::core::RenderedTextWidth(text, kDimTextHeight, kWidth);
}

double CDrawGrp::LevelTextWidth(double elevation) {
    return zum::core::RenderedTextWidth(platform::StrFormat("  %.3lf", elevation), 3.0, kWidth);
}

std::vector<double> CDrawGrp::ChainPrinted(const std::vector<std::pair<double, double>>& points, double factor) {
    std::vector<double> lengths;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        lengths.push_back(Measured(std::hypot(points[i + 1].first - points[i].first,
                                              points[i + 1].second - points[i].second),
                                   factor));
    return zum::core::ChainValues(lengths);
}

void CDrawGrp::DimChain(const std::vector<std::pair<double, double>>& points, double angle, double factor,
                        double offset, int side, int p, int q) {
    const std::vector<double> values = ChainPrinted(points, factor);
    for (size_t i = 0; i + 1 < points.size(); ++i)
        DimFormA(points[i].first, points[i].second, points[i + 1].first, points[i + 1].second, angle, factor, offset,
                 nullptr, side, p, q, values[i]);
}

void CDrawGrp::DimD(double x1, double y1, double x2, double y2, double angle, double factor, double offset, int side,
                    const char* text, int p, int q) {
    const double shift = (q == -1 ? 1.7 : 0.8) * -side;
    WriteDimension(x1, y1, x2, y2, angle, factor, offset, text, angle + f2 * -side * kPi / 2, shift,
                   q != -1 ? 35.0 * p * side : 0.0);
}

void CDrawGrp::DimD(double x, double y, double length, double angle, double factor, double offset, int side,
                    const char* text, int, int) {
    const Point end = Along(x, y, angle, length);
    DimD(x, y, end.x, end.y, angle, factor, offset, side, text, 1, 1);
}

void CDrawGrp::DimD(double x, double y, double length, double angle, double factor, double offset, const char* text,
                    int side, int p, int q) {
    const Point end = Along(x, y, angle, length);
    DimD(x, y, end.x, end.y, angle, factor, offset, text, side, p, q);
}

// ---- Leaders and labels ----

void CDrawGrp::DimT(double x, double y, double angle, double length, const char* text, int tick, int count,
                    double spacing, int check) {
    const double passed = angle;
    if (check == 1) CheckAngle(angle);
    const int g = LabelSide(angle, passed);

    for (int i = 0; i < std::max(count, 1); ++i) {
        const double sx = x - f2 * i * g * spacing;
        if (tick) {
            const Point t = Along(sx, y, angle + kTickAngle, 1.2);
            Segment(sx, y, t.x, t.y, kLabelLayer, 1);
        }
        const Point e = Along(sx, y, angle, length);
        Segment(sx, y, e.x, e.y, kLabelLayer, 1);
    }

    const Point e = Along(x, y, angle, length);
    const int justification = g * f2 < 1 ? 0 : 2;
    const std::vector<std::string> lines = LabelLines(text);
    for (size_t k = 0; k < lines.size(); ++k) {
        const double ly = e.y + 6.0 * k;
        const double run = LabelRun(lines[k]);
        Segment(e.x, ly, e.x - f2 * g * run, ly, kLabelLayer, 1);
        WriteDwgText(e.x, ly + 0.8, 3.5, 0, kWidth, justification == 0 ? " " + lines[k] : lines[k] + " ",
                     justification, kLabelLayer, 1);
    }
    if (lines.size() > 1) Segment(e.x, e.y, e.x, e.y + 6.0 * (lines.size() - 1), kLabelLayer, 1);
}

int CDrawGrp::LabelSide(double angle, double passed) const {
    // g tells on which side of the leader's end the label lies.
    int g = -f2;
    if (angle + 0.001 > kPi / 2 && angle - 0.001 < 3 * kPi / 2) g = f2;
    if (std::fabs(passed - kPi / 2) < 0.001 || std::fabs(passed - 3 * kPi / 2) < 0.001) g = -g;
    return g;
}

CDrawGrp::LabelSpan CDrawGrp::LeaderLabel(double x, double y, double angle, double length, const char* text,
                                          int check) const {
    const double passed = angle;
    if (check == 1) CheckAngle(angle);
    const Point e = Along(x, y, angle, length);
    const std::string line = LabelLines(text).front();
    const double end = e.x - f2 * LabelSide(angle, passed) * LabelRun(line);
    return {std::min(e.x, end), std::max(e.x, end), e.y};
}

CDrawGrp::TextBox CDrawGrp::LeaderLabelBox(double x, double y, double angle, double length, const char* text,
                                           int check) const {
    const double passed = angle;
    if (check == 1) CheckAngle(angle);
    const int g = LabelSide(angle, passed);
    const Point e = Along(x, y, angle, length);
    const std::string line = LabelLines(text).front();
    const bool left = g * f2 < 1;   // the text starts at the leader's end
    const double width = zum::core::RenderedTextWidth(left ? " " + line : line + " ", 3.5, kWidth);
    return {left ? e.x : e.x - width, e.y + 0.8, 0, width, 3.5};
}

bool CDrawGrp::LeaderLabelClear(double x, double y, double angle, double length, const char* text, int check,
                                const TextBox& own) const {
    const TextBox box = LeaderLabelBox(x, y, angle, length, text, check);
    if (LaidOutLineMeets(box, -kLineClearance) || !ClearOfLaidOutMarks(box, own, kLineClearance)) return false;
    double checked = angle;
    if (check == 1) CheckAngle(checked);
    const Point end = Along(x, y, checked, length);
    const LabelSpan span = LeaderLabel(x, y, angle, length, text, check);
    // Nor do the leader and the tick at its start (as DimT draws it) run
    // through a text, one written so far too: a value moved off its laid-out
    // place to the other side of its dimension line may stand there.
    const Point tick = Along(x, y, checked + kTickAngle, 1.2);
    return !LaidOutTextMeets({x, y}, end, own, -kLineClearance) &&
           !LaidOutTextMeets({span.left, span.line}, {span.right, span.line}, own, -kLineClearance) &&
           !TextMeets({x, y}, end, own, kStruckInset) && !TextMeets({x, y}, tick, own, kStruckInset);
}

void CDrawGrp::DimT(double x, double y, double angle, const char* text, int side, int colour, const char* layer) {
    const Point start = Along(x, y, angle + kPi / 2, 2.5 * side);
    const Point end = Along(start, angle, 25);
    Segment(start.x, start.y, end.x, end.y, layer, colour);
    mfvDrawLnTxt(start.x, start.y, end.x, end.y, side, 3.5, text, colour, layer, 1);
    const Point t = Along(start, angle + side * kTickAngle, 1.2);
    Segment(start.x, start.y, t.x, t.y, layer, colour);
}

void CDrawGrp::DimT(const double* xs, const double* ys, int n, double angle, double length, const char* text,
                    int type, int check) {
    if (n < 1) return;
    double checked = angle;
    if (check == 1) CheckAngle(checked);
    DimT(xs[0], ys[0], angle, length, text, 0, 1, 0, check);
    const Point e = Along(xs[0], ys[0], checked, length);
    for (int i = type == 1 ? 1 : 0; i < n; ++i) {
        if (type == 1) {
            g_dwgEntries.LINE(e.x, e.y, xs[i], ys[i], kLabelLayer, 1);
        } else {
            const Point t = Along(xs[i], ys[i], checked + kTickAngle, 1.2);
            Segment(xs[i], ys[i], t.x, t.y, kLabelLayer, 1);
        }
    }
}

void CDrawGrp::DimT2(double x, double y, double angle, double length, const char* text, int n, double spacing,
                     int count, int check) {
    DimT(x, y, angle, length, text, n > 0, count, 0, check);
    for (int i = 1; i < n; ++i) {
        const Point p = Along(x, y, angle, i * spacing);
        const Point t = Along(p, angle + kTickAngle, 1.2);
        Segment(p.x, p.y, t.x, t.y, kLabelLayer, 1);
    }
}

void CDrawGrp::DimA(double x, double y, double radius, double from, double to, int colour, const char* layer) {
    g_dwgEntries.ARC(x, y, radius, Degrees(from), Degrees(to), layer, colour);
    const double middle = (from + to) / 2;
    Point at = Along(x, y, middle, radius + 1);
    const std::string text = platform::StrFormat("%.2lf°", Degrees(std::fabs(from - to)));
    // A narrow angle has its two lines through the text just past the arc:
    // the text moves out along the bisector, half a unit at a time, to the
    // first place clear of the sheet's lines and texts.
    if (SheetLaidOut()) {
        const double width = zum::core::RenderedTextWidth(text, 2.5, kWidth), turn = middle - kPi / 2;
        const TextBox home = CentredTextBox(at.x, at.y, turn, width, 2.5);
        auto clear = [&](double out) {
            const Point p = Along(x, y, middle, radius + 1 + out);
            const TextBox box = CentredTextBox(p.x, p.y, turn, width, 2.5);
            return !LaidOutLineMeets(box, -kLineClearance) && ClearOfLaidOutMarks(box, home, kLineClearance);
        };
        if (LaidOutLineMeets(home, kStruckInset))
            if (const std::optional<double> out =
                    zum::core::NearestClearOffset(kSlideStep, 1, SlideSteps(39), {1}, clear))
                at = Along(x, y, middle, radius + 1 + *out);
    }
    WriteDwgText(at.x, at.y, 2.5, Degrees(middle) - 90, kWidth, text, 1, layer, colour);
}

// ---- Titles, marks and symbols ----

void CDrawGrp::mfvDrawTitle(double x, double y, const char* text) {
    const std::string title = text ? text : texts::kDefaultTitle;
    WriteDwgText(x, y + 0.2 * m_dYFactor1, 4.5, 0, kWidth, title, 1, "vosTitle", 1);
    // The two lines under the title run as wide as it.
    const double h = zum::core::RenderedTextWidth(title, 4.5, kWidth) / 2;
    Segment(x - h, y, x + h, y, "vosTitle", 1);
    Segment(x - h, y + 0.1 * m_dYFactor1, x + h, y + 0.1 * m_dYFactor1, "vosTitle", 5);
}

void CDrawGrp::mfvDrawGcTxt(double x, double y, double elevation, const char* label) {
    m_dPtX[0] = x;
    m_dPtY[0] = y;
    m_dPtX[1] = x - 1.25;
    m_dPtY[1] = y + 2.5;
    m_dPtX[2] = x + 1.25;
    m_dPtY[2] = y + 2.5;
    WriteBuffer(3, 1, 0, "vosGcTxt", 1);
    const std::string text = label ? platform::StrFormat("  %s  %.3lf", label, elevation)
                                   : platform::StrFormat("  %.3lf", elevation);
    // The level stands right of its mark; where a line of the sheet (a
    // railway line at the road shoulder) runs through it there and not on
    // the mark's left, it stands on the left, ending at the mark's corner
    // (the two blanks narrower than the mark is wide, its figures would
    // stand on the mark's side).
    if (SheetLaidOut()) {
        const std::string left = text.substr(2) + "  ";
        const double corner = x - 1.25;
        // The two blanks next to the mark print nothing: the mark stands in them.
        const double blanks = zum::core::RenderedTextWidth("  ", 3.0, kWidth);
        const double width = zum::core::RenderedTextWidth(text, 3.0, kWidth) - blanks;
        const TextBox other{corner - blanks - width, y + 1, 0, width, 3.0};
        // The level as a reader's proportional font may print it: its two
        // blanks narrower, its figures from halfway along them.
        const TextBox home{x + blanks / 2, y + 1, 0, width + blanks / 2, 3.0};
        if (LaidOutLineMeets(home, kStruckInset) && !LaidOutLineMeets(other, -kLineClearance) &&
            ClearOfLaidOutMarks(other, {x, y + 1, 0, width + blanks, 3.0}, kLineClearance)) {
            WriteDwgText(corner, y + 1, 3.0, 0, kWidth, left, 2, "vosGcTxt", 1);
            return;
        }
    }
    WriteDwgText(x, y + 1, 3.0, 0, kWidth, text, 0, "vosGcTxt", 1);
}

void CDrawGrp::mfvDrawDmSy(double x, double y, int direction) {
    const double e = f2 * direction;
    const double xs[] = {x, x + 6 * e, x + 6 * e, x + 6.5 * e};
    const double ys[] = {y, y, y + 8, y + 5.8};
    std::copy(xs, xs + 4, m_dPtX);
    std::copy(ys, ys + 4, m_dPtY);
    WriteBuffer(4, 0, 0, "vosDmSy", 5);
    WriteDwgText(x + 3 * e, y + 1.7, 4.2, 0, kWidth, "1", 1, "vosDmSy", 1);
}

void CDrawGrp::DmSyDigitBox(double x, double y, int direction, double box[4]) const {
    zum::core::SheetBox digit;
    digit.TakeText(x + 3 * f2 * direction, y + 1.7, 4.2, 0, kWidth, "1", 1);
    box[0] = digit.left;
    box[1] = digit.bottom;
    box[2] = digit.right;
    box[3] = digit.top;
}

namespace {

// The tick of a slope mark of n ticks beside which its ratio stands.
int SlopeMarkLabelled(int n) { return (n / 2) % 2 == 0 ? n / 2 : n / 2 + 1; }

}  // namespace

double CDrawGrp::SlopeMarkLabelAlong(int n) { return 3.0 * (SlopeMarkLabelled(n) - 2) + 2; }

void CDrawGrp::mfvDrawPdSy(double x, double y, int n, int side, double direction, double ratio) {
    if (n < 1) return;
    const int labelled = SlopeMarkLabelled(n);
    Point previousLongEnd;
    for (int i = 1; i <= n; ++i) {
        const Point s = Along(x, y, direction, 3.0 * (i - 1));
        const Point e = Along(s, direction + kPi / 2, (i % 2 == 1 ? 15 : 3.6) * side);
        Segment(s.x, s.y, e.x, e.y, "vospdsy", 1);
        if (i == labelled && i > 1) {
            const Point at = Along(Along(previousLongEnd, direction, 2), direction + kPi / 2, -3.0 * side);
            WriteDwgText(at.x, at.y, 3.0, Degrees(direction) - 90, kWidth, platform::StrFormat("1:%.1lf", ratio), 1,
                         "vospdsy", 1);
        }
        if (i % 2 == 1) previousLongEnd = e;
    }
}

void CDrawGrp::mfvDrawLnTxt(double x1, double y1, double x2, double y2, int side, double height, const char* text,
                            int colour, const char* layer, int mode) {
    const std::string t = text ? text : "";
    const double alpha = mfdCalcLnAlf(x1, y1, x2, y2);
    Point middle{(x1 + x2) / 2, (y1 + y2) / 2};
    if (mode != 1) {
        const bool readable = (alpha > 0 && alpha < kPi / 2) || (alpha > -2 * kPi && alpha < -3 * kPi / 2);
        const double turn = readable ? alpha : alpha + kPi;
        // Where a line of the sheet crosses the text at the line's middle
        // (the box at its final place, near a square crossing), the text
        // moves along its line to the nearest place clear of the sheet's
        // lines and texts, within the line.
        if (SheetLaidOut()) {
            const double width = zum::core::RenderedTextWidth(t, height, kWidth);
            auto box = [&](const Point& m) {
                const Point at = Along(m, alpha + kPi / 2, 0.8 * side);
                return CentredTextBox(at.x, at.y, turn, width, height);
            };
            const TextBox home = box(middle);
            const double room = std::hypot(x2 - x1, y2 - y1) / 2 - width / 2;
            // The nearest place first, ahead before back.
            if (LaidOutLineMeets(home, kStruckInset))
                if (const std::optional<double> d =
                        zum::core::NearestClearOffset(kSlideStep, 1, SlideSteps(room), {1, -1}, [&](double along) {
                            const TextBox b = box(Along(middle, alpha, along));
                            return !LaidOutLineMeets(b, -kLineClearance) &&
                                   ClearOfLaidOutMarks(b, home, kLineClearance);
                        }))
                    middle = Along(middle, alpha, *d);
        }
        const Point at = Along(middle, alpha + kPi / 2, 0.8 * side);
        WriteDwgText(at.x, at.y, height, Degrees(turn), kWidth, t, 1, layer, colour);
        return;
    }
    // One character after another along the line, upright to it.
    // The column stands centred on the line's middle, a character a step.
    const std::vector<std::string> characters = Characters(t);
    Point at = Along(Along(middle, alpha + kPi / 2, 2.5 * side), alpha,
                     static_cast<double>(characters.size()) * (height + 1) / 2);
    for (const std::string& c : characters) {
        WriteDwgText(at.x, at.y, height, Degrees(alpha - kPi / 2), kWidth, c, 1, layer, colour);
        at = Along(at, alpha, -(height + 1));
    }
}

CDrawGrp::TextBox CDrawGrp::LineTextColumnBox(Point middle, double alpha, int side, double height,
                                              const std::string& text) {
    const std::vector<std::string> characters = Characters(text);
    const double step = height + 1, n = static_cast<double>(characters.size());
    double width = 0;
    for (const std::string& c : characters)
        width = std::max(width, zum::core::RenderedTextWidth(c, height, kWidth));
    const Point first = Along(Along(middle, alpha + kPi / 2, 2.5 * side), alpha, n * step / 2);
    const Point last = Along(first, alpha, -(n - 1) * step);
    const Point start = Along(last, alpha - kPi / 2, width / 2);
    return {start.x, start.y, alpha, (n - 1) * step + height, width};
}

double CDrawGrp::LineNameClearAlong(Point start, double direction, double length, double at, int side,
                                    const char* text) const {
    if (!SheetLaidOut()) return at;
    const Point ahead = Along(start, direction, 1);
    const double alpha = mfdCalcLnAlf(start.x, start.y, ahead.x, ahead.y);
    auto box = [&](double along) { return LineTextColumnBox(Along(start, direction, along), alpha, side, 3.5, text); };
    const TextBox home = box(at);
    if (!LaidOutLineMeets(home, kStruckInset)) return at;
    const double half = home.width / 2 + 2;
    // The nearest place first, back before ahead, the column whole on its line.
    const std::optional<double> d =
        zum::core::NearestClearOffset(kSlideStep, 1, SlideSteps(length), {-1, 1}, [&](double shift) {
            const double along = at + shift;
            if (along - half < 0 || along + half > length) return false;
            const TextBox b = box(along);
            return !LaidOutLineMeets(b, -kLineClearance) && ClearOfLaidOutMarks(b, home, kLineClearance, true);
        });
    return d ? at + *d : at;
}

// Direction in (-pi, pi]; a horizontal line counts as 0 whichever way it runs.
double CDrawGrp::mfdCalcLnAlf(double x1, double y1, double x2, double y2) const {
    const double dx = x2 - x1, dy = y2 - y1;
    if (std::fabs(dx) < 1e-7) return dy > 0 ? kPi / 2 : -kPi / 2;
    double alpha = std::atan(dy / dx);
    if (dx < 0 && dy > 0) alpha += kPi;
    if (dx < 0 && dy < 0) alpha -= kPi;
    return alpha;
}

// Turns a leader's direction by a quarter for a cutting edge on the right.
void CDrawGrp::CheckAngle(double& angle) const {
    if (f2 == -1) return;
    if (angle > 2 * kPi) angle -= 2 * kPi;
    if ((angle > 0.001 && angle < kPi / 2) || (angle > kPi && angle < 3 * kPi / 2))
        angle += kPi / 2;
    else if ((angle > kPi / 2 && angle < kPi) || (angle > 3 * kPi / 2 && angle < 2 * kPi))
        angle -= kPi / 2;
}

void CDrawGrp::mfvDrawPoint(double x, double y, double radius, int colour, const char* layer) {
    g_dwgEntries.CIRCLE(x, y, radius, layer, colour);
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 12;
        const Point p = Along(x, y, a, -radius), q = Along(x, y, a, radius);
        Segment(p.x, p.y, q.x, q.y, layer, colour, 0.1);
    }
}

void CDrawGrp::mfvDrawPoint(const double* xs, const double* ys, int n, double radius, int colour,
                            const char* layer) {
    for (int i = 0; i < n; ++i) mfvDrawPoint(xs[i], ys[i], radius, colour, layer);
}

void CDrawGrp::mfvDrawGjSy(double x, double y, double length, double hook) {
    mfvDrawGjSy(x, y, length, hook, nullptr, nullptr);
}

// A straight bar with its two hooks, for a cell of the bar table: the
// hook lengths at the ends, the straight length (or text1) above and text2
// below.
void CDrawGrp::mfvDrawGjSy(double x, double y, double length, double hook, const char* text1, const char* text2) {
    const bool ranged = text1 || text2;
    const double height = ranged ? 2.5 : 3.5;
    if (ranged) y += 1.5;
    const double w = length > 5000 ? 34 : 27;
    const double hk = hook > 50 ? 3.1 : 2.1;
    const double xs[] = {x - w / 2, x - w / 2, x + w / 2, x + w / 2};
    const double ys[] = {y - 1 + hk, y - 1, y - 1, y - 1 + hk};
    std::copy(xs, xs + 4, m_dPtX);
    std::copy(ys, ys + 4, m_dPtY);
    WriteBuffer(4, 0, 0, "vosGjSy", 5);
    const std::string hookText = platform::StrFormat("%.0lf", hook);
    WriteDwgText(x - w / 2 - 2.5, y - 1, height, 0, kWidth, hookText, 1, "vosGjSy", 1);
    WriteDwgText(x + w / 2 + 2.5, y - 1, height, 0, kWidth, hookText, 1, "vosGjSy", 1);
    if (!ranged) {
        WriteDwgText(x, y, height, 0, kWidth, platform::StrFormat("%.0lf", length), 1, "vosGjSy", 1);
        return;
    }
    if (text1) WriteDwgText(x, y, height, 0, kWidth, text1, 1, "vosGjSy", 1);
    if (text2) WriteDwgText(x, y - 2 - height, height, 0, kWidth, text2, 1, "vosGjSy", 1);
}

void CDrawGrp::mfvDrawPowTxt(double x, double y, double height, const char* base, const char* exponent, int colour,
                             const char* layer) {
    WriteDwgText(x - 0.2, y, height, 0, kWidth, base, 2, layer, colour);
    WriteDwgText(x + 0.2, y + 0.55 * height, height - 1, 0, kWidth, exponent, 0, layer, colour);
}

void CDrawGrp::mfvDrawTcSy(double x, double y, int n, int colour, const char* layer) {
    for (int i = 0; i < n; ++i) {
        const double xi = x + 4.2 * i;
        Segment(xi, y, xi - 0.8, y - 2.67, layer, colour);
        Segment(xi + 0.63, y, xi - 0.17, y - 2.67, layer, colour);
        Segment(xi - 1.34, y - 1, xi + 1.44, y - 1, layer, colour);
        Segment(xi - 1.54, y - 1.67, xi + 1.24, y - 1.67, layer, colour);
    }
}

void CDrawGrp::mfvDrawZhx(double x1, double y1, double x2, double y2, int side, int colour, const char* layer) {
    const double ym = (y1 + y2) / 2;
    const double t = side * 0.1 * m_dXFactor1;
    const double dy = 0.05 * m_dYFactor1;
    const double xs[] = {x1, x1, x1 + t, x2 - t, x2, x2};
    const double ys[] = {y1 + 2 * dy, ym + dy, ym + dy, ym - dy, ym - dy, y2 - 2 * dy};
    std::copy(xs, xs + 6, m_dPtX);
    std::copy(ys, ys + 6, m_dPtY);
    WriteBuffer(6, 0, 0, layer, colour);
}

void CDrawGrp::mfvDrawZhx(double x1, double y1, double x2, double y2, double size, double angle, int colour,
                          const char* layer) {
    const Point a = Along(x1, y1, angle, size), b = Along(x2, y2, angle, -size);
    const double xs[] = {x1, a.x, b.x, x2};
    const double ys[] = {y1, a.y, b.y, y2};
    std::copy(xs, xs + 4, m_dPtX);
    std::copy(ys, ys + 4, m_dPtY);
    WriteBuffer(4, 0, 0, layer, colour);
}

// Semicircular hooks over the top at both ends, each with a straight tail
// hanging from its free end.
void CDrawGrp::mfvDrawHookSteel(int n, const double* xs, const double* ys, double radius, double tail1,
                                double tail2, int colour, const char* layer) {
    if (n < 2) return;
    g_dwgEntries.PLINE(xs, ys, n, 0, 0, layer, colour);
    g_dwgEntries.ARC(xs[0] - radius, ys[0], radius, 360, 540, layer, colour);
    Segment(xs[0] - 2 * radius, ys[0], xs[0] - 2 * radius, ys[0] - tail1, layer, colour);
    const double xl = xs[n - 1], yl = ys[n - 1];
    g_dwgEntries.ARC(xl + radius, yl, radius, 0, 180, layer, colour);
    Segment(xl + 2 * radius, yl, xl + 2 * radius, yl - tail2, layer, colour);
}

void CDrawGrp::mfvDrawQdLine(double x1, double y1, double x2, double y2, double angle, double length, double gap,
                             double offset, const char* layer, int colour, int bend) {
    const Point a = Along(x1, y1, angle, offset), b = Along(x1, y1, angle, length);
    Segment(a.x, a.y, b.x, b.y, layer, colour);
    const Point c = Along(b, angle, gap), d = Along(x2, y2, angle, -offset);
    Segment(c.x, c.y, d.x, d.y, layer, colour);
    if (bend) mfvDrawZhx(b.x, b.y, c.x, c.y, 0.2 * m_dXFactor1, angle + 0.7 * kPi, colour, layer);
}

void CDrawGrp::mfvDrawFrame(double x, double y, double length, double width, double angle, const char* layer,
                            int colour, double& cornerX, double& cornerY) {
    const Point c = Along(x, y, angle, width);
    const double xs[] = {x, x + length, c.x + length, c.x};
    const double ys[] = {y, y, c.y, c.y};
    std::copy(xs, xs + 4, m_dPtX);
    std::copy(ys, ys + 4, m_dPtY);
    WriteBuffer(4, 1, 0, layer, colour);
    cornerX = c.x;
    cornerY = c.y;
}

// An I-section seen from above: two flanges and the web.
void CDrawGrp::mfvDrawGz(double x, double y, const char* layer, int colour) {
    const double h = 0.07 * m_dXFactor1, top = y + 0.22 * m_dYFactor1;
    Segment(x - h, y, x + h, y, layer, colour);
    Segment(x - h, top, x + h, top, layer, colour);
    Segment(x, y, x, top, layer, colour);
}

int CDrawGrp::mfnTrimData(double* values, int& n) const {
    int kept = n > 0 ? 1 : 0;
    for (int i = 1; i < n; ++i)
        if (std::fabs(values[i] - values[kept - 1]) > 0.001) values[kept++] = values[i];
    n = kept;
    return kept;
}

void CDrawGrp::mfvSwap(double& a, double& b) const {
    if (a > b) std::swap(a, b);
}
