#pragma once
// Drawing one section of the cutting-edge sheet in the section's own
// millimetres: a point (u, v) lies at (X + s u, Y + s v) about the reference
// point (X, Y); offsets (du, dv) are paper units added after scaling. The
// mirrored layout (a right-hand cutting edge) turns every u and du into
// -u and -du and swaps left and right justification.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/angle_factors.h"
#include "core/sheet_kit/clear_place.h"
#include "cutting_edge/sheet_writer.h"
#include "cutting_edge/chain_pieces.h"
#include "cutting_edge/plan_pen.h"

namespace zum::cutting_edge {

// The sheet's views as a trial wrote them, the values the sections have set
// beside their chains since and the labels they have moved: a value that
// moves out beyond its piece keeps clear of every text of them
// (SectionPen's chains), and a label that a line of the sheet runs through
// moves clear of the lines and texts (ClearPlace).
struct SectionClearance {
    SheetTrial trial;
    std::vector<core::TurnedBox> placed;
    std::vector<std::pair<size_t, core::TurnedBox>> moved;
};

class SectionPen {
public:
    SectionPen(const SheetWriter& writer, std::string layer, Pt ref, double scale, bool mirror,
               SectionClearance* clearance = nullptr)
        : m_w(writer), m_layer(std::move(layer)), m_ref(ref), m_s(scale), m_m(mirror ? -1.0 : 1.0),
          m_clear(clearance) {}

    Pt At(Pt p, Pt offset = {}) const {
        return {m_ref.x + m_m * (m_s * p.x + offset.x), m_ref.y + m_s * p.y + offset.y};
    }
    // A justification as the layout states it, turned for the mirror image.
    int J(int justification) const {
        if (m_m > 0 || justification == kCentre) return justification;
        return justification == kLeft ? kRight : kLeft;
    }

    void Poly(std::initializer_list<Pt> points, int closedFlag, int colour) const { Poly(std::vector<Pt>(points), closedFlag, colour); }
    void Poly(const std::vector<Pt>& points, int closedFlag, int colour) const {
        std::vector<Pt> placed;
        placed.reserve(points.size());
        for (const Pt& p : points) placed.push_back(At(p));
        m_w.Polyline(placed, closedFlag, 0, m_layer, colour);
    }
    // A polyline of points already placed on the sheet.
    void PolyPlaced(const std::vector<Pt>& points, int closedFlag, int colour) const {
        m_w.Polyline(points, closedFlag, 0, m_layer, colour);
    }
    // A text at a point of the layout plus an offset; the justification is
    // mirrored with the layout.
    // A label that a line of the sheet runs through moves clear of it
    // (ClearPlace).
    void Text(Pt p, Pt offset, double height, const std::string& text, int justification, int colour,
              double rotation = 0) const {
        TextPlaced(At(p, offset), height, text, J(justification), colour, rotation);
    }
    // A text placed on the sheet as given (the exceptions to the mirror).
    void TextPlaced(Pt at, double height, const std::string& text, int justification, int colour,
                    double rotation = 0) const {
        if (m_clear) at = ClearPlace(m_clear->trial, m_clear->moved, at, height, rotation, text, justification);
        m_w.Text(at, height, rotation, text, justification, m_layer, colour);
    }
    void Dot(Pt p, double radius) const { m_w.Circle(At(p), radius, m_layer, 5); }

    // Dimensions: horizontal ones start at their left end, vertical ones at
    // their lower end; a chain lays its pieces end to end. A piece shorter
    // than nothing (a wall too thin for the bars the section spaces across
    // it) moves the next one back but is not dimensioned: a printed length
    // is never negative.
    // A single dimension is a chain of one piece: a value too wide for it
    // (a slab of 100 mm) goes beside it as a chain's does.
    void HDim(double u, double v, double length) const { Chain(false, u, v, {length}); }
    void VDim(double u, double v, double length) const { Chain(true, u, v, {length}); }
    void HChain(double u, double v, std::initializer_list<double> pieces) const { Chain(false, u, v, pieces); }
    void VChain(double u, double v, std::initializer_list<double> pieces) const { Chain(true, u, v, pieces); }

private:
    // A chain's pieces on the sheet, left to right or bottom to top. A
    // value that does not fit its own piece (by the value's rendered width)
    // would stand on the piece's extension lines; it goes beside it, as a
    // drafter sets it. Where the values of neighbouring pieces would run
    // into each other, the first of the run goes before the run and the
    // last after it, those between over their pieces past the ends of the
    // extension lines, alternately on Dim's side and across the line. A
    // value alone in a piece too short for it goes before the chain at its
    // first piece, after it at its last, and between longer pieces into the
    // neighbour with room beside its own value (the next one first), or
    // else past the extension lines' ends. A value set before or after its
    // piece that would stand on a text of the sheet or on a dimension's
    // line goes across its line, or further out, half a unit at a time, to
    // the nearest place clear of them (KeepClear); a value past the
    // extension lines' ends that would, or that would read as the next
    // dimension line's, goes across the line, and where neither side will do
    // stands over its piece (KeepLiftedClear). Each run of
    // pieces one after another prints the chain rule's values
    // (ByChainRule), which add up to its whole length rounded.
    void Chain(bool vertical, double u, double v, std::initializer_list<double> lengths) const {
        const std::vector<double> pieces(lengths);
        std::vector<ChainPiece> chain;
        for (double piece : pieces) chain.push_back({piece, piece});
        chain = ByChainRule(chain);
        // A piece too short to print a unit is not dimensioned; its length
        // stays in the values of the run it stands in.
        std::vector<double> values;
        for (const ChainPiece& piece : chain) values.push_back(piece.printed);
        auto drawnPiece = [&](size_t i) { return !(pieces[i] < 0) && values[i] != 0; };
        struct Piece {
            Pt at;            // the dimension's start on the sheet
            double a, b;      // its ends along the line on the sheet
            double value;
            double along = 0;       // the value's middle, from the start
            bool moved = false;     // drawn from its parts, the value at along
            bool otherSide = false; // the value across the line from Dim's side
            bool lifted = false;    // the value past the extension lines' ends
            double Length() const { return SheetWriter::DimTextWidth(value); }
            double Centre() const { return (a + b) / 2 - SheetWriter::kDimTextBack; }
        };
        std::vector<Piece> drawn;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const double piece = pieces[i];
            if (drawnPiece(i)) {
                const Pt at = vertical ? At({u, v}) : At({m_m > 0 ? u : u + piece, v});
                const double a = vertical ? at.y : at.x;
                drawn.push_back({at, a, a + m_s * piece, values[i]});
            }
            (vertical ? v : u) += piece;
        }
        std::sort(drawn.begin(), drawn.end(), [](const Piece& x, const Piece& y) { return x.a < y.a; });
        const double gap = 0.4;
        auto clash = [&](const Piece& x, const Piece& y) {
            return x.Centre() + x.Length() / 2 + gap > y.Centre() - y.Length() / 2;
        };
        const size_t n = drawn.size();
        for (size_t first = 0; first < n;) {
            size_t last = first;
            while (last + 1 < n && clash(drawn[last], drawn[last + 1])) ++last;
            bool across = false;
            for (size_t k = first; k <= last; ++k) {
                Piece& q = drawn[k];
                if (q.Length() + 2 * gap <= q.b - q.a) continue;
                const double before = -gap - q.Length() / 2, after = q.b - q.a + gap + q.Length() / 2;
                q.moved = true;
                if (k == first && (last > first || k == 0)) {
                    q.along = before;
                } else if (k == last && (last > first || k + 1 == n)) {
                    q.along = after;
                } else if (last == first && q.b + 2 * gap + q.Length() <= drawn[k + 1].Centre() - drawn[k + 1].Length() / 2) {
                    q.along = after;
                } else if (last == first && drawn[k - 1].Centre() + drawn[k - 1].Length() / 2 + 2 * gap + q.Length() <= q.a) {
                    q.along = before;
                } else {
                    q.lifted = true;
                    q.otherSide = across;
                    q.along = q.Centre() - q.a;
                    across = !across;
                }
            }
            first = last + 1;
        }
        const double angle = vertical ? 90 : 0;
        if (m_clear) {
            // The values of the chain as they stand: over their pieces where
            // Dim writes them, or where they were set.
            std::vector<core::TurnedBox> own;
            for (const Piece& q : drawn)
                own.push_back(SheetWriter::DimValueAtBox(q.at, angle, q.value,
                                                         q.moved ? q.along : (q.b - q.a) / 2 - SheetWriter::kDimTextBack,
                                                         q.otherSide, q.lifted));
            for (size_t k = 0; k < n; ++k) {
                Piece& q = drawn[k];
                if (!q.moved) continue;
                std::vector<core::TurnedBox> others(own);
                others.erase(others.begin() + static_cast<std::ptrdiff_t>(k));
                if (q.lifted)
                    KeepLiftedClear(q.at, angle, q.value, q.b - q.a, others, q.along, q.otherSide, q.lifted);
                else
                    KeepClear(q.at, angle, q.value, q.along < 0 ? -1 : 1, others, q.along, q.otherSide);
                own[k] = SheetWriter::DimValueAtBox(q.at, angle, q.value, q.along, q.otherSide, q.lifted);
            }
        }
        for (const Piece& q : drawn) {
            if (q.moved)
                m_w.DimValueAt(q.at, angle, q.b - q.a, q.value, q.along, q.otherSide, q.lifted);
            else
                m_w.Dim(q.at, angle, q.b - q.a, q.value);
        }
    }

    // Whether a value's box (of a dimension from at in the direction angle)
    // stands clear of the sheet's texts near it, of the values given (those
    // of its own chain) and of the dimensions' lines. The trial's values on
    // the chain's own line, either side of it (their middles no further off
    // than a lifted value's), are those of its own chain where the trial has
    // them, and are left out.
    bool ClearOfTheSheet(Pt at, double angle, const core::TurnedBox& box, const std::vector<core::TurnedBox>& chain) const {
        const double r = angle * core::kRadPerDegree;
        const Pt dir{std::cos(r), std::sin(r)}, left{-dir.y, dir.x};
        const Pt mid = Origin(box) + 0.5 * box.width * Along(box);
        constexpr double reach = 40;
        auto near = [&](Pt p) { return std::fabs(p.x - mid.x) < reach && std::fabs(p.y - mid.y) < reach; };
        auto ownLine = [&](const core::TurnedBox& t) {
            const Pt along = Along(t), c = Origin(t) + 0.5 * t.width * along - at;
            return std::fabs(along.x * left.x + along.y * left.y) < 1e-6 &&
                   std::fabs(c.x * left.x + c.y * left.y) < SheetWriter::kDimLift + SheetWriter::kDimTextHeight / 2 + 0.1;
        };
        for (const core::TurnedBox& o : chain)
            if (Near(box, o, 0.3)) return false;
        for (const core::TurnedBox& l : m_clear->trial.drawn.texts)
            if (near(Origin(l)) && Near(box, l, 0.3)) return false;
        for (const std::vector<core::TurnedBox>* values : {&m_clear->trial.dimensions.texts, &m_clear->placed})
            for (const core::TurnedBox& o : *values)
                if (near(Origin(o)) && !ownLine(o) && Near(box, o, 0.3)) return false;
        for (const Segment& l : m_clear->trial.dimensions.lines) {
            const Pt a = Start(l), b = End(l);
            if ((near(a) || near(b) || near(0.5 * (a + b))) && StruckBy(box, a, b, 0.1 * box.height)) return false;
        }
        return true;
    }

    // Moves a value set beyond the end of its piece (outward -1 before it, 1
    // after it; along and otherSide as DimValueAt takes them) to the nearest
    // place where it stands clear of the sheet's texts and of the
    // dimensions' lines (ClearOfTheSheet): across its line, then out half a
    // unit at a time, up to 20 units. A place that is taken is kept for the
    // chains after it.
    void KeepClear(Pt at, double angle, double value, int outward, const std::vector<core::TurnedBox>& chain, double& along,
                   bool& otherSide) const {
        const core::TurnedBox first = SheetWriter::DimValueAtBox(at, angle, value, along, otherSide);
        // At each count of steps out, on its own side before across.
        const bool ownSide = otherSide;
        const std::optional<int> steps = core::NearestClearStep(0, 40, {1}, [&](int k) {
            for (const bool side : {ownSide, !ownSide}) {
                const double tried = along + outward * 0.5 * k;
                const core::TurnedBox box = SheetWriter::DimValueAtBox(at, angle, value, tried, side);
                if (!ClearOfTheSheet(at, angle, box, chain)) continue;
                along = tried;
                otherSide = side;
                m_clear->placed.push_back(box);
                return true;
            }
            return false;
        });
        if (!steps) m_clear->placed.push_back(first);
    }

    // A value past the extension lines' ends goes across the line where it
    // would not stand clear on its side (ClearOfTheSheet), or where another
    // dimension line runs parallel less than kLiftedApart beyond it: it would
    // read as that line's value. Where neither side will do, it stands over
    // its piece at Dim's place (lifted turns false); but a value that Dim's
    // place, set back from the middle, leaves reaching past an end of its
    // piece (length, on the sheet) would stand there on an extension line,
    // where no reader makes it out: it takes the first side where it stands
    // clear of the sheet all the same.
    void KeepLiftedClear(Pt at, double angle, double value, double length, const std::vector<core::TurnedBox>& chain,
                         double along, bool& otherSide, bool& lifted) const {
        const double r = angle * core::kRadPerDegree;
        const Pt dir{std::cos(r), std::sin(r)}, left{-dir.y, dir.x};
        constexpr double kLiftedApart = 2.6;
        auto readsAsAnother = [&](const core::TurnedBox& box) {
            // The box grown away from its own line by kLiftedApart.
            const Pt up = Up(box), c = Origin(box) + 0.5 * box.width * Along(box) + 0.5 * box.height * up - at;
            const Pt out = (c.x * left.x + c.y * left.y > 0 ? 1.0 : -1.0) * left;
            core::TurnedBox band = box;
            band.height += kLiftedApart;
            if (out.x * up.x + out.y * up.y < 0) MoveTo(band, Origin(box) - kLiftedApart * up);
            for (const Segment& l : m_clear->trial.dimensions.lines) {
                const Pt a = Start(l), b = End(l);
                const Pt ab = b - a, fromAt = a - at;
                const double length = std::hypot(ab.x, ab.y);
                if (length < 1e-9 || std::fabs(ab.x * dir.y - ab.y * dir.x) > 1e-6 * length) continue;
                if (std::fabs(fromAt.x * left.x + fromAt.y * left.y) < 0.01) continue;   // its own line
                if (StruckBy(band, a, b, 0)) return true;
            }
            return false;
        };
        const bool overTheEnds = SheetWriter::DimTextWidth(value) + 2 * SheetWriter::kDimTextBack > length;
        for (const bool apart : {true, false})
            for (const bool side : {otherSide, !otherSide}) {
                if (!apart && !overTheEnds) continue;
                const core::TurnedBox box = SheetWriter::DimValueAtBox(at, angle, value, along, side, true);
                if (!ClearOfTheSheet(at, angle, box, chain) || (apart && readsAsAnother(box))) continue;
                otherSide = side;
                m_clear->placed.push_back(box);
                return;
            }
        otherSide = lifted = false;
        m_clear->placed.push_back(SheetWriter::DimValueAtBox(at, angle, value, along, false));
    }

    const SheetWriter& m_w;
    std::string m_layer;
    Pt m_ref;
    double m_s;
    double m_m;
    SectionClearance* m_clear;
};

}  // namespace zum::cutting_edge
