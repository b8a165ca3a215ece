// The rebar sketch sheet's pictures for one to four spans: the half frame
// with its main bars, marked N1, N2 ... as the rebar design dialog names
// them for the span count, and with its auxiliary bars G22 ... G53, each
// drawn along the faces of the control sections it serves.
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "resources/pictures/picture_set.h"
#include "resources/pictures/section_places.h"

namespace zum::resources::pictures {
namespace {

// Pixel distances, independent of the drawing scale. A bar in lane 0 lies 6 pixels inside its face
// and each further lane 4 more, so lane 2 is 6 + 2 * 4 = 14 deep. An auxiliary bar runs 9 pixels
// past the outermost section it serves.
constexpr int kCover = 6, kLaneStep = 4, kReach = 9;

// The sketch of one span count with the bar drawing helpers.
class BarSketch {
public:
    // Draws the frame at once, so bars added later lie on top of it. Paint the background before
    // constructing this, or it would cover the frame.
    BarSketch(Sketch& s, int spans) : m_s(s), m_spans(spans), m_f(MakeFrame(KindOfSpans(spans))) {
        m_places = DefaultSections(m_f, spans);
        // Measured from the outer face of the first wall to the cut, so the visible part of the
        // frame alone decides the scale.
        const double width = m_f.cut - m_f.walls.front().left;
        const int margin = 44;
        // The smaller ratio wins, so that the frame fits both ways with 44 pixels around it for
        // labels. On a 600 by 300 sketch a frame 10 wide and 5 high gives min(512 / 10, 212 / 5) =
        // 42.4, and is drawn 424 by 212 pixels.
        const double scale =
            std::min((s.Width() - 2 * margin) / width, (s.Height() - 2 * margin) / m_f.height);
        const int frameWidth = static_cast<int>(width * scale), frameHeight = static_cast<int>(m_f.height * scale);
        s.SetFontHeight(12);
        // The origin goes to the bottom left of the centred frame because frame heights count
        // upwards while pixels count downwards. In the same example it lies at x 88, y 256, and
        // the top face at y 44. This must come before X and Y are used.
        s.SetView(scale, (s.Width() - frameWidth) / 2, (s.Height() + frameHeight) / 2);
        DrawFrame(s, m_f);
        // Labels keep off the concrete.
        const Cell& c = m_f.cells[0];
        // The two slabs and the walls are blocked with 2 pixels to spare. This has to be done
        // before the first label is placed.
        s.Reserve({s.X(0) - 2, s.Y(m_f.height) - 2, s.X(m_f.Right()) + 2, s.Y(c.top) + 2});
        s.Reserve({s.X(0) - 2, s.Y(c.bottom) - 2, s.X(m_f.Right()) + 2, s.Y(0) + 2});
        // A wall that starts beyond the cut is not in the picture and blocks nothing.
        for (const Wall& w : m_f.walls)
            if (w.left < m_f.cut) s.Reserve({s.X(w.left) - 2, s.Y(m_f.height), s.X(w.right) + 2, s.Y(0)});
    }

    // Pixel places of the faces.
    int Top() const { return m_s.Y(m_f.height); }
    // The inner slab faces are taken from the first cell and used for the whole drawing, so the
    // slabs are treated as equally thick in all spans.
    int TopInner() const { return m_s.Y(m_f.cells[0].top); }
    int BottomInner() const { return m_s.Y(m_f.cells[0].bottom); }
    int Bottom() const { return m_s.Y(0); }
    int Left() const { return m_s.X(m_f.walls[0].left); }
    // Bars that run on past the cut stop 2 pixels short of the right edge.
    int End() const { return m_s.X(m_f.Right()) - 2; }
    const Wall& WallNo(size_t i) const { return m_f.walls[i]; }
    const Cell& CellNo(size_t i) const { return m_f.cells[i]; }
    int X(double x) const { return m_s.X(x); }
    int Y(double y) const { return m_s.Y(y); }

    // The bar line of a face in lane k: the distance into the concrete.
    int FaceLine(char face, int lane) const {
        const int in = kCover + kLaneStep * lane;
        switch (face) {
            case 'A': return Top() + in;
            case 'B': return TopInner() - in;
            case 'C': return BottomInner() + in;
            case 'D': return Bottom() - in;
            case 'E': return X(m_f.walls[0].left) + in;
            case 'F': return X(m_f.walls[0].right) - in;
            case 'G': return X(m_f.walls[1].left) + in;
            case 'H': return X(m_f.walls[1].right) - in;
            case 'I': return X(m_f.walls[2].left) + in;
            default: return X(m_f.walls[2].right) - in;
        }
    }
    // Slab faces run horizontally, the remaining letters are wall faces. Callers use this to
    // decide which coordinate a range is in.
    static bool Slab(char face) { return face >= 'A' && face <= 'D'; }

    // The section's place along its face (x for slabs, y for walls).
    int SectionPlace(char face, int number) const {
        // Section numbers start at 1. The two faces of a slab share one list, so A3 and B3 have
        // the same x, and all wall faces share the wall list. The number must lie within that
        // list.
        if (face == 'A' || face == 'B') return X(m_places.top[number - 1]);
        if (face == 'C' || face == 'D') return X(m_places.bottom[number - 1]);
        return Y(m_places.wall[number - 1]);
    }

    // The first lane of a face free over [from, to].
    int Lane(char face, int from, int to) {
        // Puts the ends in order, because the overlap test below relies on from being the smaller.
        if (from > to) std::swap(from, to);
        auto& lanes = m_lanes[face];
        // First fit: lanes are tried from the face inwards. The loop always ends, since a newly
        // added lane is empty and therefore free.
        for (size_t k = 0;; ++k) {
            if (k == lanes.size()) lanes.emplace_back();
            bool free = true;
            // Bars in one lane keep at least 4 pixels apart. With 100 to 150 taken, a bar starting
            // at 154 still fits, while one starting at 153 goes to the next lane.
            for (const auto& used : lanes[k])
                if (from < used.second + 4 && used.first < to + 4) free = false;
            if (free) {
                // Asking for a lane also occupies it, so call this once per bar and face.
                lanes[k].push_back({from, to});
                return static_cast<int>(k);
            }
        }
    }

    // Sets the pen each time, so a bar does not depend on what was drawn before it.
    void Bar(const std::vector<Point>& points, unsigned rgb) {
        m_s.Pen(PenStyle::Solid, 2, rgb);
        m_s.Polyline(points);
    }

    // A label for a bar, away from the face it lies on.
    void Mark(Point at, const std::string& mark, char face, unsigned rgb) {
        // For each face, the direction straight off the concrete and then two diagonals, in pixel
        // steps where a negative y points up. A goes up above the frame, B down into the opening,
        // E out to the left, F right into the opening.
        static const std::map<char, std::vector<Point>> kWays = {
            {'A', {{0, -1}, {-1, -1}, {1, -1}}}, {'B', {{0, 1}, {1, 1}, {-1, 1}}},
            {'C', {{0, -1}, {1, -1}, {-1, -1}}}, {'D', {{0, 1}, {-1, 1}, {1, 1}}},
            {'E', {{-1, 0}, {-1, -1}, {-1, 1}}}, {'F', {{1, 0}, {1, -1}, {1, 1}}},
            {'G', {{-1, 0}, {-1, -1}, {-1, 1}}}, {'H', {{1, 0}, {1, -1}, {1, 1}}},
            {'I', {{-1, 0}, {-1, -1}, {-1, 1}}}, {'J', {{1, 0}, {1, -1}, {1, 1}}}};
        // A letter missing from the table gets a label straight above the point.
        const auto it = kWays.find(face);
        m_s.Leader(at, mark, it != kWays.end() ? it->second : std::vector<Point>{{0, -1}}, rgb);
    }

    // ---- auxiliary bars: drawn from the sections they serve ----

    void Auxiliary(const std::string& mark, const std::string& sections) {
        // Collects the sections into one pixel range per face, then picks the bar's shape from the
        // combination of faces found.
        std::map<char, std::pair<int, int>> range;  // face -> smallest and largest place
        std::istringstream in(sections);
        std::string section;
        while (in >> section) {
            const char face = section[0];
            // A section is one letter followed by its number, so B10 reads as face B, number 10.
            // Text that does not start with a number there makes stoi throw.
            const int place = SectionPlace(face, std::stoi(section.substr(1)));
            auto found = range.find(face);
            if (found == range.end())
                range[face] = {place, place};
            else
                found->second = {std::min(found->second.first, place), std::max(found->second.second, place)};
        }
        const unsigned ink = kAuxBar;
        auto has = [&](char face) { return range.count(face) > 0; };
        // Corner bar at the top. For "A1 A2 E1" it rises along E from 9 pixels below E1, turns at
        // the corner and ends 9 pixels past A2. Both lanes are claimed right up to the corner, so
        // a later bar cannot cut through it.
        if (has('A') && has('E')) {
            const int end = range['A'].second + kReach, low = range['E'].second + kReach;
            const int y = FaceLine('A', Lane('A', Left(), end)), x = FaceLine('E', Lane('E', Top(), low));
            Bar({{x, low}, {x, y}, {end, y}}, ink);
            Mark({(x + end) / 2, y}, mark, 'A', ink);
        } else if (has('D') && has('E')) {
            // The bottom corner mirrors this. Pixels grow downwards, so the smallest wall place is
            // the highest section, and the leg must reach above it.
            const int end = range['D'].second + kReach, high = range['E'].first - kReach;
            const int y = FaceLine('D', Lane('D', Left(), end)), x = FaceLine('E', Lane('E', high, Bottom()));
            Bar({{x, high}, {x, y}, {end, y}}, ink);
            Mark({(x + end) / 2, y}, mark, 'D', ink);
        } else if ((has('A') && has('B')) || (has('C') && has('D'))) {
            // Bent bar: along the outer face first, then across to the inner.
            const bool top = has('A');
            // The outer face comes first for either slab: A then B at the top, D then C at the
            // bottom.
            const char first = top ? 'A' : 'D', second = top ? 'B' : 'C';
            const int from = range[first].first - kReach, bend = range[first].second + kReach;
            const int y1 = FaceLine(first, Lane(first, from, bend));
            const int to = range[second].second + kReach;
            const int y2 = FaceLine(second, Lane(second, bend, to));
            // The bar shifts sideways by as much as it changes height, which gives a 45 degree
            // slope. Lanes at y 50 and y 74 make a run of 24.
            const int run = std::abs(y2 - y1);
            // Keeps at least 8 pixels of straight bar after the slope. With the bend at 100 and a
            // run of 24, a target end of 120 is extended to 132.
            Bar({{from, y1}, {bend, y1}, {bend + run, y2}, {std::max(to, bend + run + 8), y2}}, ink);
            Mark({(from + bend) / 2, y1}, mark, first, ink);
        } else {
            // Draws the first face in letter order and ignores others. The marks in the tables
            // that get here name a single face. The section list must not be empty, or there is no
            // first entry to read.
            const char face = range.begin()->first;
            int from = range[face].first - kReach, to = range[face].second + kReach;
            // A bar serving one section would be 18 pixels long, too short to see well, so it
            // grows by 6 at each end to 30.
            if (to - from < 24) from -= 6, to += 6;
            // Marks with the same sections, such as G34 and G35 at D5 for two spans, get different
            // lanes here and do not hide each other.
            const int line = FaceLine(face, Lane(face, from, to));
            if (Slab(face)) {
                Bar({{from, line}, {to, line}}, ink);
                Mark({(from + to) / 2, line}, mark, face, ink);
            } else {
                Bar({{line, from}, {line, to}}, ink);
                Mark({line, (from + to) / 2}, mark, face, ink);
            }
        }
    }

    // ---- main bars ----

    // A bar along a slab face over [from, to] (pixels), on the given lane.
    void Straight(const std::string& mark, char face, int from, int to, int lane, bool label = true) {
        // Main bars take their lane from the caller and do not go through Lane, so the caller must
        // keep overlapping bars in different lanes. Pass label as false when the same mark is
        // drawn again on another face.
        const int y = FaceLine(face, lane);
        Bar({{from, y}, {to, y}}, kMainBar);
        if (label) Mark({(from + to) / 2, y}, mark, face, kMainBar);
    }
    // A wall bar over the full height on a face.
    void WallBar(const std::string& mark, char face, int lane, double at = 0.5, bool label = true) {
        // Stops 9 pixels inside the outer slab faces. The label height is a fraction measured from
        // the top, 0.5 being halfway.
        const int x = FaceLine(face, lane);
        Bar({{x, Top() + kCover + 3}, {x, Bottom() - kCover - 3}}, kMainBar);
        if (label) Mark({x, Top() + static_cast<int>((Bottom() - Top()) * at)}, mark, face, kMainBar);
    }
    // The outer corner bar: along the top (or bottom) face to the end of
    // the drawing and down (or up) the side wall.
    void CornerBar(const std::string& mark, bool top, double labelAt) {
        const int x = FaceLine('E', 0), y = FaceLine(top ? 'A' : 'D', 0);
        // The leg covers two fifths of the frame height in whole pixels: 212 gives 424 / 5 = 84.
        const int leg = (Bottom() - Top()) * 2 / 5;
        Bar({{x, top ? y + leg : y - leg}, {x, y}, {End(), y}}, kMainBar);
        Mark({x + static_cast<int>((End() - x) * labelAt), y}, mark, top ? 'A' : 'D', kMainBar);
    }
    // A bent bar: on the outer face near a wall face (xWall), bending at
    // xBend to the inner face and running on to xEnd.
    void Bent(const std::string& mark, bool top, int xStart, int xBend, int xEnd, int lane) {
        const int y1 = FaceLine(top ? 'A' : 'D', lane), y2 = FaceLine(top ? 'B' : 'C', lane);
        // The sign follows the direction of travel, so a bar can run left as well as right and
        // still bend at 45 degrees. xEnd should lie further from xBend than the height change, or
        // the last piece would double back.
        const int run = (xEnd > xBend ? 1 : -1) * std::abs(y2 - y1);
        Bar({{xStart, y1}, {xBend, y1}, {xBend + run, y2}, {xEnd, y2}}, kMainBar);
        Mark({(xStart + xBend) / 2, y1}, mark, top ? 'A' : 'D', kMainBar);
    }
    // A haunch (or boss) bar along the slope of a cell's corner.
    void HaunchBar(const std::string& mark, const Cell& c, bool top, bool right) {
        // The haunch's a is measured along the slab and its b along the wall.
        const Haunch h = top ? (right ? c.topRight : c.topLeft) : (right ? c.bottomRight : c.bottomLeft);
        const double face = right ? c.right : c.left, along = right ? face - h.a : face + h.a;
        const double slab = top ? c.top : c.bottom, tip = top ? slab - h.b : slab + h.b;
        // p is where the slope meets the wall and q where it meets the slab.
        const Point p{X(face), Y(tip)}, q{X(along), Y(slab)};
        // In the concrete along the slope, on into the wall and along the slab.
        const int inX = right ? 4 : -4, inY = top ? -4 : 4;
        // Extends the slope by a third beyond its wall end, to anchor the bar in the wall. For a
        // top left haunch with p at 100, 80 and q at 130, 65, the start moves back to 90, 85. The
        // 4 pixel shift into the concrete makes it 86, 81, and the bar then passes 126, 61 and
        // ends at 142, 61.
        const int ex = (q.x - p.x) / 3, ey = (q.y - p.y) / 3;
        const int run = right ? -16 : 16;
        Bar({{p.x - ex + inX, p.y - ey + inY}, {q.x + inX, q.y + inY}, {q.x + inX + run, q.y + inY}}, kMainBar);
        Mark({(p.x + q.x) / 2 + inX, (p.y + q.y) / 2 + inY}, mark, top ? 'B' : 'C', kMainBar);
    }
    // A bar over a middle wall along the haunches (top) or bosses (bottom)
    // of the cells on its two sides.
    void OverWall(const std::string& mark, size_t wall, bool top) {
        // The wall index must be at least 1 and have a cell on each side: cell wall - 1 lies to
        // its left and cell wall to its right.
        const Cell& l = m_f.cells[wall - 1];
        const Cell& r = m_f.cells[wall];
        const Wall& w = m_f.walls[wall];
        const Haunch hl = top ? l.topRight : l.bottomRight, hr = top ? r.topLeft : r.bottomLeft;
        // Top haunches hang below the slab face and bottom ones rise above it, hence the sign in
        // frame coordinates. The left cell's slab height serves both sides.
        const double slab = top ? l.top : l.bottom, sign = top ? -1 : 1;
        const int d = top ? 4 : -4;
        // Starts on the flat slab face, 1.5 haunch lengths from the wall, and then follows the
        // slope. At 0.2 of the length from the wall a straight slope has reached 0.8 of its depth,
        // so the second point lies parallel to the haunch.
        std::vector<Point> points = {{X(w.left - hl.a * 1.5), Y(slab) - d},
                                     {X(w.left - hl.a * 0.2), Y(slab + sign * hl.b * 0.8) - d},
                                     {X(w.left), Y(slab + sign * hl.b) - d}};
        // When the cut passes through the wall, the bar ends at its left face and the right half
        // is left out.
        if (w.right <= m_f.cut) {
            points.push_back({X(w.right), Y(slab + sign * hr.b) - d});
            points.push_back({X(w.right + hr.a * 0.2), Y(slab + sign * hr.b * 0.8) - d});
            // The far end may lie beyond the cut, so it is held at the end of the drawing.
            points.push_back({std::min(X(w.right + hr.a * 1.5), End()), Y(slab) - d});
        }
        Bar(points, kMainBar);
        Mark(points[1], mark, top ? 'B' : 'C', kMainBar);
    }
    // Bars across the outer corner at 45 degrees, k = 0 nearest the corner.
    void CornerDiagonal(const std::string& mark, bool top, int k) {
        // Equal legs give the 45 degrees. They measure 22, 31, 40 and 49 pixels for k from 0 to 3,
        // so successive bars stay parallel and apart.
        const int size = 22 + 9 * k;
        const int x = Left() + kCover, y = top ? Top() + kCover : Bottom() - kCover;
        const Point a{x, top ? y + size : y - size}, b{x + size, y};
        Bar({a, b}, kMainBar);
        // Their labels go out beside the corner.
        const std::vector<Point> ways = top ? std::vector<Point>{{-1, -1}, {-1, 0}, {0, -1}}
                                            : std::vector<Point>{{-1, 1}, {-1, 0}, {0, 1}};
        m_s.Leader({(a.x + b.x) / 2, (a.y + b.y) / 2}, mark, ways, kMainBar);
    }
    // A stirrup across the top slab.
    void Stirrup(const std::string& mark, int x) {
        // The loop lies 2 pixels outside the lane 0 bars on both faces, so it encloses them.
        const int y1 = FaceLine('A', 0) - 2, y2 = FaceLine('B', 0) + 2;
        // The last point stops 3 pixels below the start, leaving the stirrup visibly open.
        Bar({{x - 3, y1}, {x + 3, y1}, {x + 3, y2}, {x - 3, y2}, {x - 3, y1 + 3}}, kMainBar);
        Mark({x, y2}, mark, 'B', kMainBar);
    }

    const FrameShape& Frame() const { return m_f; }
    Sketch& S() { return m_s; }

private:
    // Held by reference, so the sketch must outlive this object.
    Sketch& m_s;
    int m_spans;
    FrameShape m_f;
    SectionPlaces m_places;
    // For each face, its lanes, and for each lane the pixel ranges taken. It starts empty with
    // every new BarSketch and is filled by Lane alone.
    std::map<char, std::vector<std::vector<std::pair<int, int>>>> m_lanes;
};

std::string N(int n) { return "N" + std::to_string(n); }

// Each span count has its own numbering, so the same mark can be a different bar: N7 is a haunch
// bar for one span, a wall bar for two and a bent bar for three or four.
void DrawMainBars(Sketch& s, int spans) {
    BarSketch b(s, spans);
    const Cell& c0 = b.CellNo(0);
    const int inner = b.X(c0.left);
    // With an opening that runs past the cut, percentages are taken of the visible part.
    const int span0End = b.X(std::min(c0.right, b.Frame().cut));
    const int span0 = span0End - inner;
    if (spans == 1) {
        b.CornerBar(N(1), true, 0.3);
        // Starts 10 pixels inside the side wall. The same bar is repeated along the bottom slab,
        // where the label is left out.
        b.Straight(N(2), 'B', inner - 10, b.End(), 0);
        b.Straight(N(2), 'C', inner - 10, b.End(), 0, false);
        // Lane 1 keeps the bent bars clear of the straight N2 in lane 0. The bend comes at 45
        // percent of the visible span: 90 pixels from the wall for a span of 200.
        b.Bent(N(3), true, inner - 14, inner + span0 * 45 / 100, b.End(), 1);
        b.Bent(N(4), false, inner - 14, inner + span0 * 40 / 100, b.End(), 1);
        b.CornerBar(N(5), false, 0.3);
        b.WallBar(N(6), 'F', 0);
        b.HaunchBar(N(7), c0, true, false);
        // Gives N8 to N11, so the haunch bar that follows has to be N12. Changing a loop count
        // shifts the marks after it.
        for (int k = 0; k < 4; ++k) b.CornerDiagonal(N(8 + k), true, k);
        b.HaunchBar(N(12), c0, false, false);
        for (int k = 0; k < 3; ++k) b.CornerDiagonal(N(13 + k), false, k);
        b.Stirrup(N(16), inner + span0 * 80 / 100);
        return;
    }
    const Wall& mid = b.WallNo(1);
    if (spans == 2) {
        b.CornerBar(N(1), true, 0.3);
        b.Straight(N(2), 'B', inner - 10, b.End(), 0);
        b.Straight(N(2), 'C', inner - 10, b.End(), 0, false);
        b.Bent(N(3), true, inner - 14, inner + span0 * 30 / 100, b.X(mid.left) - span0 * 20 / 100, 1);
        b.Bent(N(4), false, inner - 14, inner + span0 * 30 / 100, b.X(mid.left) - span0 * 20 / 100, 1);
        // Runs from the right end back to the left, opposite to N3, and lies in lane 2 because the
        // two overlap.
        b.Bent(N(5), true, b.End(), b.X(mid.left) - span0 * 25 / 100, inner + span0 * 20 / 100, 2);
        b.Bent(N(6), false, b.End(), b.X(mid.left) - span0 * 25 / 100, inner + span0 * 20 / 100, 2);
        b.WallBar(N(7), 'F', 0);
        b.WallBar(N(7), 'G', 0, 0.5, false);
        b.WallBar(N(7), 'H', 0, 0.5, false);
        b.CornerBar(N(8), false, 0.3);
        b.HaunchBar(N(11), c0, false, false);
        for (int k = 0; k < 3; ++k) b.CornerDiagonal(N(12 + k), false, k);
        b.HaunchBar(N(15), c0, true, false);
        for (int k = 0; k < 3; ++k) b.CornerDiagonal(N(16 + k), true, k);
        return;
    }
    // Three and four spans.
    const Cell& c1 = b.CellNo(1);
    // The second span may also be cut, so its percentages too refer to the visible part.
    const int second = b.X(c1.left), secondEnd = b.X(std::min(c1.right, b.Frame().cut));
    b.CornerBar(N(1), true, 0.22);
    b.Straight(N(2), 'B', inner - 10, b.End(), 0);
    b.Straight(N(2), 'C', inner - 10, b.End(), 0, false);
    b.Bent(N(3), true, inner - 14, inner + span0 * 30 / 100, span0End - span0 * 25 / 100, 1);
    b.Bent(N(4), false, inner - 14, inner + span0 * 30 / 100, span0End - span0 * 25 / 100, 1);
    // Passes over the middle wall on the outer face, from 15 percent of the first span before it
    // to 30 percent into the second, and then bends to the inner face.
    b.Bent(N(5), true, b.X(mid.left) - span0 * 15 / 100, second + (secondEnd - second) * 30 / 100, b.End(), 2);
    b.Bent(N(6), false, b.X(mid.left) - span0 * 15 / 100, second + (secondEnd - second) * 30 / 100, b.End(), 2);
    // The counterpart of N5: it starts in the second span, crosses the wall leftwards and bends
    // down in the first. Lane 3 keeps it apart from N3 and N5.
    b.Bent(N(7), true, second + (secondEnd - second) * 20 / 100, span0End - span0 * 30 / 100, inner + span0 * 30 / 100, 3);
    b.CornerBar(N(8), false, 0.22);
    b.WallBar(N(9), 'F', 0);
    b.WallBar(N(9), 'G', 0, 0.5, false);
    b.WallBar(N(9), 'H', 0, 0.5, false);
    b.OverWall(N(10), 1, true);
    if (spans == 3) {
        b.OverWall(N(11), 1, false);
        b.HaunchBar(N(12), c0, true, false);
        b.HaunchBar(N(13), c0, false, false);
        for (int k = 0; k < 4; ++k) b.CornerDiagonal(N(14 + k), true, k);
        for (int k = 0; k < 3; ++k) b.CornerDiagonal(N(18 + k), false, k);
        return;
    }
    // From here on the frame must have a third wall and a third cell.
    b.WallBar(N(9), 'I', 0, 0.5, false);
    b.OverWall(N(11), 2, true);
    b.OverWall(N(12), 1, false);
    b.OverWall(N(13), 2, false);
    b.HaunchBar(N(14), c0, true, false);
    b.HaunchBar(N(15), c0, false, false);
    for (int k = 0; k < 3; ++k) b.CornerDiagonal(N(16 + k), true, k);
    for (int k = 0; k < 2; ++k) b.CornerDiagonal(N(19 + k), false, k);
}

struct AuxMark {
    const char* mark;
    const char* sections;
};

// The auxiliary marks of each span count with the sections they serve.
const std::vector<AuxMark>& AuxMarks(int spans) {
    // Lanes are handed out in table order, so moving an entry can change how deep its bar is
    // drawn. Section numbers must exist in the default section places for the span count.
    static const std::vector<AuxMark> kOne = {
        {"G22", "A1 A2 E1"}, {"G23", "B1 B2 B3 B4"}, {"G24", "B3 B4"},    {"G25", "A1 A2 B4"},
        {"G26", "D1 E3"},    {"G27", "C1 C2 C3"},    {"G28", "C2 C3"},    {"G29", "D1 C3"},
        {"G30", "E1 E2 E3"}, {"G31", "F1 F2 F3"},    {"G32", "E2 E3"}};
    static const std::vector<AuxMark> kTwo = {
        {"G27", "A1 A2 E1"}, {"G28", "B3 B4"}, {"G29", "A7"},       {"G30", "A6 A7"},
        {"G31", "B2 B3 B4 B5 B6"}, {"G32", "D1 E3"}, {"G33", "C3"}, {"G34", "D5"},
        {"G35", "D5"},       {"G36", "C2 C3 C4"}, {"G37", "F1 F2 F3"}, {"G38", "G1"},
        {"G39", "G3"},       {"G40", "H1"},    {"G41", "H3"}};
    static const std::vector<AuxMark> kThree = {
        {"G28", "A1 A2 E1"}, {"G29", "B2 B3 B4"}, {"G30", "A4 A5 A6 A7"}, {"G31", "A5 A6"},
        {"G32", "B7 B8 B9"}, {"G33", "D1 D2 E3"}, {"G34", "C2"},          {"G35", "D3 D4"},
        {"G36", "D3 D4"},    {"G37", "C5 C6"},    {"G38", "E1 E2 E3"},    {"G39", "F1 F2 F3"},
        {"G40", "G1 G2 G3"}, {"G41", "H1 H2 H3"}, {"G42", "G1"},          {"G43", "H1"},
        {"G44", "G3"},       {"G45", "H3"}};
    static const std::vector<AuxMark> kFour = {
        {"G29", "A1 A2 E1"}, {"G30", "B2 B3 B4"}, {"G31", "A4 A5 A6 A7"}, {"G32", "A5 A6"},
        {"G33", "B7 B8 B9 B10 B11"}, {"G34", "A12"}, {"G35", "A12"},      {"G36", "D1 D2 E3"},
        {"G37", "C2"},       {"G38", "D3 D4"},    {"G39", "D3 D4"},       {"G40", "C5 C6 C7"},
        {"G41", "D8"},       {"G42", "D8"},       {"G43", "E1 E2 E3"},    {"G44", "F1 F2 F3"},
        {"G45", "G1 G2 G3"}, {"G46", "H1 H2 H3"}, {"G47", "G1"},          {"G48", "H1"},
        {"G49", "G3"},       {"G50", "H3"},       {"G51", "I1 I2 I3"},    {"G52", "I1"},
        {"G53", "I3"}};
    // Any count other than 1 to 3 gets the table for four spans.
    switch (spans) {
        case 1: return kOne;
        case 2: return kTwo;
        case 3: return kThree;
        default: return kFour;
    }
}

void DrawAuxiliaryBars(Sketch& s, int spans) {
    // One object serves the whole sheet, because it remembers the occupied lanes. A new one for
    // each mark would put overlapping bars on top of each other.
    BarSketch b(s, spans);
    for (const AuxMark& m : AuxMarks(spans)) b.Auxiliary(m.mark, m.sections);
}

}  // namespace

void InstallBarSketches() {
    // Main-bar and auxiliary-bar sketches of one to four spans.
    const int mainBitmaps[] = {138, 139, 140, 157};
    // Indexed by spans - 1, so the order carries meaning and must not be sorted: 145 is one span
    // and 143 three.
    const int auxBitmaps[] = {145, 144, 143, 156};
    for (int spans = 1; spans <= 4; ++spans) {
        // The span count is captured by value, so the callback keeps its own number after the loop
        // has moved on. The sketch is built from the size given at each call, and the layout
        // follows that size.
        platform::RegisterBitmapDrawing(mainBitmaps[spans - 1], [spans](platform::Painter& painter, int w, int h) {
            Sketch s(painter, w, h);
            s.Background(kPaper);
            DrawMainBars(s, spans);
        });
        platform::RegisterBitmapDrawing(auxBitmaps[spans - 1], [spans](platform::Painter& painter, int w, int h) {
            Sketch s(painter, w, h);
            s.Background(kPaper);
            DrawAuxiliaryBars(s, spans);
        });
    }
}

}  // namespace zum::resources::pictures
