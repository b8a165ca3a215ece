// The pit sheet as a whole: binding the writer, the lock test, opening and
// closing the drawing, the placing of every view and table, and the sheet
// frame, title block and notes.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/drawing_not_stored.h"
#include "core/sheet_kit/clear_place.h"
#include "core/sheet_kit/sheet_box.h"
#include "core/sheet_kit/text_extent.h"
#include "pit_drawing/draw_grp.h"
#include "pit_drawing/library_state.h"
#include "pit_drawing/plane.h"
#include "pit_drawing/sheet_texts.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "core/sheet_kit/title_block.h"

using zum::pit_drawing::plane::kPi;
using zum::pit_drawing::plane::Point;
namespace texts = zum::pit_drawing::texts;

namespace {

// The extent of what is written while a KeptExtent lives.
using Extent = zum::core::SheetBox;

// Two extents are kept: the plans' (the line plan and the plan lean with
// the skew, and at an obtuse crossing they can reach past the margin that
// the layout gives them), which takes the points the writer is given; and
// the whole sheet's, which takes each text's box as CAD lays it out.
Extent* g_plans = nullptr;
Extent* g_sheet = nullptr;
PexdwgEntries g_forward;   // the writer's own entries while an extent is kept
// The plans' lines (a text by the diagonal of its box), kept with the
// plans' extent.
std::vector<std::pair<Point, Point>> g_planLines;
// The plans' dimension lines (their ticks and extension lines with them).
std::vector<std::pair<Point, Point>> g_planDimensionLines;
bool IsDimensionLayer(const char* layer) { return layer && std::string(layer) == "vosDimDist"; }
// While set, what is drawn is only measured into it and not written: a
// view tried where it would stand.
Extent* g_trial = nullptr;

// A piece of a view as it stands on the sheet: the line from a to b, or
// (box set) the box with the corners a and b that a text, circle or arc
// takes.
struct Piece {
    Point a, b;
    bool box;
};
// The plans' pieces, kept with the plans' extent; and while set, the
// pieces of a view tried.
std::vector<Piece> g_planPieces;
std::vector<Piece>* g_trialPieces = nullptr;

void KeepPiece(const Piece& piece) {
    if (g_trial) {
        if (g_trialPieces) g_trialPieces->push_back(piece);
    } else if (g_plans) {
        g_planPieces.push_back(piece);
    }
}

void Take(double x, double y) {
    if (g_trial) {
        g_trial->Take(x, y);
        return;
    }
    if (g_plans) g_plans->Take(x, y);
    if (g_sheet) g_sheet->Take(x, y);
}

void KeptLine(double x1, double y1, double x2, double y2, const char* layer, int colour) {
    Take(x1, y1);
    Take(x2, y2);
    KeepPiece({{x1, y1}, {x2, y2}, false});
    if (g_trial) return;
    if (g_plans) g_planLines.push_back({{x1, y1}, {x2, y2}});
    if (g_plans && IsDimensionLayer(layer)) g_planDimensionLines.push_back({{x1, y1}, {x2, y2}});
    g_forward.LINE(x1, y1, x2, y2, layer, colour);
}
void KeptPline(const double* xs, const double* ys, int count, int flag, double width, const char* layer, int colour) {
    for (int i = 0; i < count; ++i) {
        Take(xs[i], ys[i]);
        const int j = i + 1 < count ? i + 1 : flag & 1 ? 0 : i;
        KeepPiece({{xs[i], ys[i]}, {xs[j], ys[j]}, false});
    }
    if (g_trial) return;
    if (g_plans)
        for (int i = 0; i < count; ++i) {
            const int j = i + 1 < count ? i + 1 : flag & 1 ? 0 : i;
            g_planLines.push_back({{xs[i], ys[i]}, {xs[j], ys[j]}});
            if (IsDimensionLayer(layer)) g_planDimensionLines.push_back({{xs[i], ys[i]}, {xs[j], ys[j]}});
        }
    g_forward.PLINE(xs, ys, count, flag, width, layer, colour);
}
void KeptText(double x, double y, double height, double rotation, double widthFactor, const char* text,
              int justification, const char* layer, int colour) {
    if (g_trial || g_plans) {
        Extent box;
        box.TakeText(x, y, height, rotation, widthFactor, text, justification);
        if (!box.Empty()) KeepPiece({{box.left, box.bottom}, {box.right, box.top}, true});
    }
    if (g_trial) {
        g_trial->TakeText(x, y, height, rotation, widthFactor, text, justification);
        return;
    }
    if (g_plans) {
        g_plans->Take(x, y);
        Extent box;
        box.TakeText(x, y, height, rotation, widthFactor, text, justification);
        g_planLines.push_back({{box.left, box.bottom}, {box.right, box.top}});
    }
    if (g_sheet) g_sheet->TakeText(x, y, height, rotation, widthFactor, text, justification);
    g_forward.MyTEXT(x, y, height, rotation, widthFactor, text, justification, layer, colour);
}
void KeptCircle(double x, double y, double radius, const char* layer, int colour) {
    Take(x - radius, y - radius);
    Take(x + radius, y + radius);
    KeepPiece({{x - radius, y - radius}, {x + radius, y + radius}, true});
    if (g_trial) return;
    if (g_plans) g_planLines.push_back({{x - radius, y - radius}, {x + radius, y + radius}});
    g_forward.CIRCLE(x, y, radius, layer, colour);
}
void KeptArc(double x, double y, double radius, double from, double to, const char* layer, int colour) {
    Take(x - radius, y - radius);
    Take(x + radius, y + radius);
    KeepPiece({{x - radius, y - radius}, {x + radius, y + radius}, true});
    if (g_trial) return;
    if (g_plans) g_planLines.push_back({{x - radius, y - radius}, {x + radius, y + radius}});
    g_forward.ARC(x, y, radius, from, to, layer, colour);
}

// A hatch has the extent of its outline, written before it; a view tried
// writes none.
void KeptShade(double* xs, double* ys, double spacing, int count, double angleDeg, double outlineWidth) {
    if (g_trial) return;
    g_forward.shade(xs, ys, spacing, count, angleDeg, outlineWidth);
}

// How far right the plans reach between the heights bottom and top: the
// rightmost point of their lines' parts there; -HUGE_VAL where none is.
double PlansReachBetween(double bottom, double top) {
    double reach = -HUGE_VAL;
    for (const auto& [a, b] : g_planLines) {
        const double lo = std::max(bottom, std::min(a.y, b.y)), hi = std::min(top, std::max(a.y, b.y));
        if (lo > hi) continue;
        if (std::fabs(b.y - a.y) < 1e-9) {
            reach = std::max(reach, std::max(a.x, b.x));
            continue;
        }
        for (const double y : {lo, hi}) reach = std::max(reach, a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
    }
    return reach;
}

// The lowest and highest heights of a piece at x, which lies within its
// width: a line's height there (its whole height where it stands upright),
// a box's bottom and top.
std::pair<double, double> HeightsAt(const Piece& piece, double x) {
    const Point& a = piece.a;
    const Point& b = piece.b;
    if (piece.box || std::fabs(b.x - a.x) < 1e-9) return {std::min(a.y, b.y), std::max(a.y, b.y)};
    const double y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    return {y, y};
}

// The piece with its x and y exchanged: a move to the right is a rise.
Piece Turned(const Piece& piece) {
    return {{piece.a.y, piece.a.x}, {piece.b.y, piece.b.x}, piece.box};
}

// Pairs sharing a width wider than this are read at as many places across it.
constexpr double kMostSteps = 2000;

// How far a view tried as the pieces given must rise (or, sideways, move
// right) to keep clearance from the plans' pieces wherever the two stand
// within clearance of each other, one above the other (beside, sideways;
// those less than 2 apart across count as one above the other); 0 when they
// keep it already. Each pair is read every unit across the width they
// share (at most kMostSteps times).
double MoveClearOfThePlans(const std::vector<Piece>& tried, double clearance, bool sideways) {
    std::vector<Piece> view, plans;
    for (const Piece& v : tried) view.push_back(sideways ? Turned(v) : v);
    for (const Piece& p : g_planPieces) plans.push_back(sideways ? Turned(p) : p);
    double total = 0;
    // A move may bring the view onto pieces of the plans further on; it
    // moves on until it stands clear, a bounded number of times.
    for (int round = 0; round < 20; ++round) {
        double move = 0;
        for (const Piece& v : view) {
            const double vLeft = std::min(v.a.x, v.b.x) - 2, vRight = std::max(v.a.x, v.b.x) + 2;
            const double vBottom = std::min(v.a.y, v.b.y) + total, vTop = std::max(v.a.y, v.b.y) + total;
            for (const Piece& p : plans) {
                const double from = std::max(vLeft, std::min(p.a.x, p.b.x));
                const double to = std::min(vRight, std::max(p.a.x, p.b.x));
                if (!(from <= to)) continue;
                if (vBottom > std::max(p.a.y, p.b.y) + clearance || vTop < std::min(p.a.y, p.b.y) - clearance)
                    continue;
                const int steps = static_cast<int>(std::ceil(std::min(to - from, kMostSteps)));
                for (int k = 0; k <= steps; ++k) {
                    const double x = steps == 0 ? from : from + (to - from) * k / steps;
                    const auto [pBottom, pTop] = HeightsAt(p, x);
                    const auto [low, high] = HeightsAt(v, std::clamp(x, vLeft + 2, vRight - 2));
                    if (low + total < pTop + clearance && high + total > pBottom - clearance)
                        move = std::max(move, pTop + clearance - (low + total));
                }
            }
        }
        if (!(move > 0) || !std::isfinite(move)) break;
        total += move;
    }
    return total;
}

// Whether the segment from a to b runs through the box (left, bottom,
// right, top): the segment clipped to the box's sides leaves a piece.
bool SegmentCrossesBox(const Point& a, const Point& b, const double box[4]) {
    return zum::core::SegmentNearBox(a.x, a.y, b.x, b.y, box[0], box[1], box[2], box[3], 0,
                                     zum::core::EdgeContact::kMeets, 1e-12);
}

// Measures what draw would write, writing nothing; with pieces, keeps
// there what it would write.
template <typename Draw>
Extent Trial(Draw draw, std::vector<Piece>* pieces = nullptr) {
    Extent trial;
    g_trial = &trial;
    g_trialPieces = pieces;
    draw();
    g_trial = nullptr;
    g_trialPieces = nullptr;
    return trial;
}

// Keeps the extent of what is written while it lives, the plans' or the
// whole sheet's; the two may be kept at once.
class KeptExtent {
public:
    KeptExtent(Extent& extent, Extent*& slot) : m_slot(slot) {
        slot = &extent;
        if (g_plans && g_sheet) return;   // the other one has put the hooks in
        g_forward = g_dwgEntries;
        g_dwgEntries.LINE = KeptLine;
        g_dwgEntries.PLINE = KeptPline;
        g_dwgEntries.MyTEXT = KeptText;
        g_dwgEntries.CIRCLE = KeptCircle;
        g_dwgEntries.ARC = KeptArc;
        g_dwgEntries.shade = KeptShade;
    }
    ~KeptExtent() {
        m_slot = nullptr;
        if (!g_plans && !g_sheet) g_dwgEntries = g_forward;
    }
    KeptExtent(const KeptExtent&) = delete;
    KeptExtent& operator=(const KeptExtent&) = delete;

private:
    Extent*& m_slot;
};

// ---- The sheet laid out before it is written ----

// What the first run of the drawing lays out: every line (a dimension's
// apart) and every text's box. Circles and hatching are no lines here, as
// a reader of the sheet does not take them for any.
struct LaidOutLine {
    Point a, b;
    bool dimension;
};
std::vector<LaidOutLine> g_laidOutLines;
std::vector<zum::pit_drawing::plane::TextBox> g_laidOutTexts;
bool g_laidOut = false;

void LayOutLine(double x1, double y1, double x2, double y2, const char* layer, int) {
    g_laidOutLines.push_back({{x1, y1}, {x2, y2}, IsDimensionLayer(layer)});
}
void LayOutPline(const double* xs, const double* ys, int count, int flag, double, const char* layer, int) {
    for (int i = 0; i + 1 < count; ++i) LayOutLine(xs[i], ys[i], xs[i + 1], ys[i + 1], layer, 0);
    if ((flag & 1) && count > 2) LayOutLine(xs[count - 1], ys[count - 1], xs[0], ys[0], layer, 0);
}
// A text's box as CAD lays it out (an aligned or fitted one has none here).
bool TextBoxOf(double x, double y, double height, double rotation, double widthFactor, const char* text,
               int justification, zum::pit_drawing::plane::TextBox& box) {
    if (justification == 3 || justification == 5) return false;
    const double width = zum::core::RenderedGbkTextWidth(text, height, widthFactor);
    const double r = rotation * kPi / 180;
    const double back = justification == 1 || justification == 4 ? width / 2 : justification == 2 ? width : 0;
    const double down = justification == 4 ? height / 2 : 0;
    box = {x - back * std::cos(r) + down * std::sin(r), y - back * std::sin(r) - down * std::cos(r), r, width, height};
    return true;
}
void LayOutText(double x, double y, double height, double rotation, double widthFactor, const char* text,
                int justification, const char*, int) {
    zum::pit_drawing::plane::TextBox box{};
    if (TextBoxOf(x, y, height, rotation, widthFactor, text, justification, box)) g_laidOutTexts.push_back(box);
}
// While the sheet is written after its layout, the texts written so far:
// a value or label moved off its laid-out place keeps clear of one moved
// before it too.
std::vector<zum::pit_drawing::plane::TextBox> g_writtenTexts;
PexdwgEntries g_textWriter;
void WriteKeptText(double x, double y, double height, double rotation, double widthFactor, const char* text,
                   int justification, const char* layer, int colour) {
    zum::pit_drawing::plane::TextBox box{};
    if (TextBoxOf(x, y, height, rotation, widthFactor, text, justification, box)) g_writtenTexts.push_back(box);
    g_textWriter.MyTEXT(x, y, height, rotation, widthFactor, text, justification, layer, colour);
}
void LayOutNothing(double, double, double, const char*, int) {}
void LayOutNoArc(double, double, double, double, double, const char*, int) {}
void LayOutNoShade(double*, double*, double, int, double, double) {}

// While it lives, what the pit library draws is laid out and not written.
class LayingOut {
public:
    LayingOut() : m_writer(g_dwgEntries) {
        g_laidOutLines.clear();
        g_laidOutTexts.clear();
        g_laidOut = false;
        g_dwgEntries.LINE = LayOutLine;
        g_dwgEntries.PLINE = LayOutPline;
        g_dwgEntries.MyTEXT = LayOutText;
        g_dwgEntries.CIRCLE = LayOutNothing;
        g_dwgEntries.ARC = LayOutNoArc;
        g_dwgEntries.shade = LayOutNoShade;
    }
    ~LayingOut() {
        g_dwgEntries = m_writer;
        g_laidOut = true;
    }
    LayingOut(const LayingOut&) = delete;
    LayingOut& operator=(const LayingOut&) = delete;

private:
    PexdwgEntries m_writer;
};

// While it lives, the texts the pit library writes are kept as they are
// written.
class KeepingWrittenTexts {
public:
    KeepingWrittenTexts() {
        g_writtenTexts.clear();
        g_textWriter = g_dwgEntries;
        g_dwgEntries.MyTEXT = WriteKeptText;
    }
    ~KeepingWrittenTexts() {
        g_dwgEntries = g_textWriter;
        g_writtenTexts.clear();
    }
    KeepingWrittenTexts(const KeepingWrittenTexts&) = delete;
    KeepingWrittenTexts& operator=(const KeepingWrittenTexts&) = delete;
};

// Whether the segment a-b comes within margin of the box (into it further
// than -margin where that is negative).
bool SegmentMeetsTextBox(const Point& a, const Point& b, const zum::pit_drawing::plane::TextBox& box, double margin) {
    return zum::core::SegmentNearTurnedBox(a.x, a.y, b.x, b.y, box, margin);
}

}  // namespace

CDrawGrp::TextBox CDrawGrp::CentredTextBox(double x, double y, double angle, double width, double height) {
    return {x - width / 2 * std::cos(angle), y - width / 2 * std::sin(angle), angle, width, height};
}

bool CDrawGrp::SheetLaidOut() { return g_laidOut; }

bool CDrawGrp::LaidOutLineMeets(const TextBox& box, double inset) {
    for (const LaidOutLine& line : g_laidOutLines)
        if (!line.dimension && SegmentMeetsTextBox(line.a, line.b, box, -inset)) return true;
    return false;
}

bool CDrawGrp::LaidOutLineRunsAlong(Point a, Point b, double within, double over) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length < 1e-9) return false;
    const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
    for (const LaidOutLine& line : g_laidOutLines) {
        if (line.dimension) continue;
        // The other line in the segment's frame: along it and across it.
        const double s1 = (line.a.x - a.x) * ux + (line.a.y - a.y) * uy;
        const double s2 = (line.b.x - a.x) * ux + (line.b.y - a.y) * uy;
        const double n1 = -(line.a.x - a.x) * uy + (line.a.y - a.y) * ux;
        const double n2 = -(line.b.x - a.x) * uy + (line.b.y - a.y) * ux;
        const double from = std::max(0.0, std::min(s1, s2)), to = std::min(length, std::max(s1, s2));
        // Only a line within some 6 degrees of the segment's direction runs along it.
        if (to - from < over || std::fabs(n2 - n1) > 0.1 * std::fabs(s2 - s1)) continue;
        const auto across = [&](double t) { return n1 + (n2 - n1) * (t - s1) / (s2 - s1); };
        const double first = across(from), last = across(to);
        if ((first < 0) != (last < 0) || std::min(std::fabs(first), std::fabs(last)) < within) return true;
    }
    return false;
}

bool CDrawGrp::ClearOfLaidOutMarks(const TextBox& box, const TextBox& own, double margin, bool ownCovers) {
    for (const TextBox& text : g_laidOutTexts) {
        if (std::fabs(text.x - own.x) < 1e-6 && std::fabs(text.y - own.y) < 1e-6) continue;
        if (ownCovers && zum::core::TurnedBoxesMeet(text, own, -0.1)) continue;
        if (zum::core::TurnedBoxesMeet(box, text, margin)) return false;
    }
    for (const TextBox& text : g_writtenTexts)
        if (zum::core::TurnedBoxesMeet(box, text, margin)) return false;
    for (const LaidOutLine& line : g_laidOutLines)
        if (line.dimension && SegmentMeetsTextBox(line.a, line.b, box, margin)) return false;
    return true;
}

bool CDrawGrp::LaidOutTextMeets(Point a, Point b, const TextBox& own, double inset) {
    for (const TextBox& text : g_laidOutTexts) {
        if (std::fabs(text.x - own.x) < 1e-6 && std::fabs(text.y - own.y) < 1e-6) continue;
        if (SegmentMeetsTextBox(a, b, text, -inset)) return true;
    }
    return false;
}

bool CDrawGrp::WrittenTextMeets(const TextBox& box, double margin) {
    for (const TextBox& text : g_writtenTexts)
        if (zum::core::TurnedBoxesMeet(box, text, margin)) return true;
    return false;
}

bool CDrawGrp::TextMeets(Point a, Point b, const TextBox& own, double inset) {
    if (LaidOutTextMeets(a, b, own, inset)) return true;
    for (const TextBox& text : g_writtenTexts)
        if (SegmentMeetsTextBox(a, b, text, -inset)) return true;
    return false;
}

bool CDrawGrp::PlanDimensionCrosses(const double box[4]) {
    if (!g_plans) return false;
    for (const auto& [a, b] : g_planDimensionLines)
        if (SegmentCrossesBox(a, b, box)) return true;
    return false;
}

int CDrawGrp::DrawTable() {
    if (!LoadDwgLibrary()) return 0;
    // The stem goes to the writer, which adds ".dxf" itself. Names of any
    // length are taken; the sheet's name is not cut to a fixed buffer.
    const std::string stem = platform::NativePath(g_drawFilePath + "_gzk");
    const std::string name = stem + ".dxf";
    // A drawing still open in a viewer that holds it is left alone.
    if (platform::IsFileLockedElsewhere(name)) {
        platform::AfxMessageBox(platform::StrFormat(texts::kDrawingHeldOpen, name.c_str()));
        return 0;
    }
    // The writer puts the sheet in place by renaming its ".part" over the
    // file only when it is complete and within its size bound: a new file
    // at the name tells that the sheet was made. A ".part" left by a run
    // stopped from outside goes first.
    if (platform::FileExists(name + ".part")) platform::RemoveFile(name + ".part");
    const unsigned long long before = platform::FileIdentity(name);
    // A sheet that cannot be written for a cause the file system tells (a
    // folder in its place or that takes no file, a file marked read-only)
    // is named by that cause, as every drawing names it.
    const std::string notWritable = DrawingNotWritableMessage(name);
    if (!notWritable.empty()) {
        platform::AfxMessageBox(notWritable);
        return 0;
    }
    if (!g_dwgEntries.OPNDWG(0, 0, 800, 600, stem.c_str())) {
        platform::AfxMessageBox(platform::StrFormat(texts::kDrawingHeldOpen, name.c_str()));
        return 0;
    }
    // A writer that records the sheet elsewhere leaves nothing to judge.
    const bool writing = platform::FileExists(name + ".part");
    // The sheet laid out first, writing nothing, then written.
    m_wallsChainShift = 0;
    m_cellsChainShift = 0;
    {
        const LayingOut layout;
        mfvDrawTbl();
    }
    MoveChainsClear();
    {
        const KeepingWrittenTexts kept;
        mfvDrawTbl();
    }
    g_laidOut = false;
    g_dwgEntries.CLODWG();
    const unsigned long long after = platform::FileIdentity(name);
    if (writing && (after == 0 || after == before)) {
        // A full disk is told from a drawing past the writer's bound as the
        // other drawings tell it.
        platform::AfxMessageBox(DrawingNotStoredMessage(name, platform::FreeDiskBytes(name)));
        return 0;
    }
    return 1;
}

void CDrawGrp::MoveChainsClear() {
    // Half a cell's bay: a chain moved further would stand in the next
    // column of cells as it stood in its own.
    const double kMostChainShift = 15, kChainStep = 0.5;
    const auto layOut = [this] {
        const LayingOut layout;
        mfvDrawTbl();
    };
    // The walls' chain first: the cells' chain keeps its distance from it.
    for (double* shift : {&m_wallsChainShift, &m_cellsChainShift}) {
        const bool walls = shift == &m_wallsChainShift;
        if (ValuesClearOfLines(walls ? m_wallsChainValues : m_cellsChainValues)) continue;
        // The other chain stays as clear as it stood.
        const bool otherClear = ValuesClearOfLines(walls ? m_cellsChainValues : m_wallsChainValues);
        // Nearest first, right before left; the sheet is laid out again at
        // each place tried, so that it stands laid out at the one taken.
        const std::optional<double> found = zum::core::NearestClearOffset(
            kChainStep, 1, static_cast<int>(kMostChainShift / kChainStep), {1, -1}, [&](double offset) {
                *shift = offset;
                layOut();
                const bool own = ValuesClearOfLines(walls ? m_wallsChainValues : m_cellsChainValues, true);
                const bool other = ValuesClearOfLines(walls ? m_cellsChainValues : m_wallsChainValues);
                return own && (other || !otherClear);
            });
        if (!found) {
            *shift = 0;
            layOut();
        }
    }
}

void CDrawGrp::mfvDrawTbl() {
    if (a1 < 0) a1 += kPi;
    m_stairDrawn = false;
    m_cellsChainX = HUGE_VAL;
    m_beamChains.clear();
    const double x0 = m_dOrgX, y0 = m_dOrgY;
    const double length = mfdCalcDbLong(), width = mfdCalcDbWidth();

    double xa = 0, ya = 0, ox = 0, oy = 0;
    Extent sheet, plans;
    const KeptExtent keptSheet(sheet, g_sheet);
    g_planLines.clear();
    g_planDimensionLines.clear();
    g_planPieces.clear();
    {
        const KeptExtent kept(plans, g_plans);
        mfvDrawXL(x0, y0, xa, ya);
        mfvDrawPm(xa, ya, ox, oy);
    }

    // The frame grows with the plate; the plan's skew shifts it sideways.
    const double x = std::max(length * m_dXFactor1 * 3 + 50, 800.0);
    const double plateHeight = width * m_dYFactor1;
    const double margin = (400 - plateHeight) / 2;
    double top = margin > 0 ? y0 + plateHeight + margin : y0 + plateHeight + 50;
    double bottom = margin > 0 ? y0 - margin : y0 - 50;
    double left = f2 == -1 ? x0 - x - 30 : x0 - 30;
    double right = f2 == -1 ? x0 + x + 200 : x0 + 2 * x + 100;
    if (std::fabs(a1) > kPi / 2) {
        if (f2 == 1) {
            right -= 100;
            left -= 150;
        } else {
            left += 270;
            right += 200;
        }
    }
    // The frame's left side keeps 20 clear of the plans, which lean left
    // with a cutting edge on the right and may reach past the margin above.
    left = std::min(left, plans.left - 20);

    // The details stand along the bottom from right - 950 on. A plan that
    // leans right (a strong skew, the cutting edge on the left, several
    // spans) may reach into them, its lines through their labels: then
    // everything placed from the right moves right until each detail keeps
    // kDetailClearance clear of the plans at its own heights, and the frame
    // grows with it.
    if (f2 == 1) {
        const double kDetailClearance = 15;
        double shift = 0;
        const auto clear = [&](const Extent& detail) {
            if (detail.Empty()) return;
            const double reach = PlansReachBetween(detail.bottom - kDetailClearance, detail.top + kDetailClearance);
            if (std::isfinite(reach)) shift = std::max(shift, reach + kDetailClearance - detail.left);
        };
        clear(Trial([&] { mfvDrawHbPj(right - 950, bottom + 30, ox, oy); }));
        clear(Trial([&] { mfvDrawHbJm(right - 720, bottom + 40, ox, oy); }));
        clear(Trial([&] { mfvDrawMlPj(right - 820, bottom + 180, ox, oy); }));
        clear(Trial([&] { mfvDrawDmPj(right - 550, bottom + 180, ox, oy); }));
        right += shift;
    }

    // Section 1-1 stands at the top, right of the plans. At a strong skew
    // the plans lean towards it, and the section reaches wide (its widths
    // across the lines and its stroke grow as the skew's sine falls): its
    // tracks and rail levels would stand on the plan's title and
    // dimensions, its stroke's dimension on the walls' section mark, its
    // back pile on the line plan's lines. Then everything placed from the
    // top rises, or everything placed from the right moves right, until the
    // section keeps kSectionClearance from the plans, whichever move grows
    // the sheet the less, and the frame grows with it.
    {
        const double kSectionClearance = 10;
        std::vector<Piece> section;
        Trial([&] { mfvDrawDm(f2 == 1 ? right - 300 : right - 100 - x, top - 50, ox, oy); }, &section);
        const double rise = MoveClearOfThePlans(section, kSectionClearance, false);
        const double aside = MoveClearOfThePlans(section, kSectionClearance, true);
        // A rise makes the whole sheet taller, a move aside the whole sheet
        // wider. On a sheet several times as wide as it is high the shorter
        // move need not be the one that adds less paper: the rise of four
        // spans at 30 degrees left a band over the plans as tall as the rise
        // and as long as the plans, with nothing in it.
        const double width = right - left, height = top - bottom;
        if (aside * height < rise * width)
            right += aside;
        else
            top += rise;
    }

    // In this order: the triangle detail leaves the N7 and N8 spans for the
    // bar table, and the bar table leaves the steel weights for the works table.
    mfvDrawDm(f2 == 1 ? right - 300 : right - 100 - x, top - 50, ox, oy);
    mfvDrawHbPj(right - 950, bottom + 30, ox, oy);
    mfvDrawHbJm(right - 720, bottom + 40, ox, oy);
    mfvDrawMlPj(right - 820, bottom + 180, ox, oy);
    mfvDrawDmPj(f2 == 1 ? right - 550 : right - 470, bottom + 180, ox, oy);
    mfvDrawTblGj(right - 370, bottom + 180, "vosTblgj", 3.5);
    mfvDrawTblGch(right - 170, top - 30, "vosTblgch", 3.5);
    mfvDrawFuZh(right - 170, bottom + 180);
    // The layout's frame holds the sheet of an ordinary box. A wide plate
    // (the plan's title over a top margin of a few units), a tall box at a
    // strong skew (the line plan over the top) or a deep section reach past
    // it: the frame then takes in the whole drawing, keeping the whole
    // clearance inside, and the title block stays in its lower right corner.
    const zum::core::FrameSides frame =
        zum::core::TakeIn({left, bottom, right, top}, sheet, -zum::core::kFrameClearance);
    mfvDrawFd(frame.right, frame.bottom);
    mfvDrawFrame(frame.right, frame.bottom, frame.left, frame.top);
}

void CDrawGrp::mfvDrawFrame(double right, double bottom, double left, double top) {
    for (const double out : {0.0, 10.0}) {
        const double xs[] = {right + out, right + out, left - out, left - out};
        const double ys[] = {bottom - out, top + out, top + out, bottom - out};
        std::copy(xs, xs + 4, m_dPtX);
        std::copy(ys, ys + 4, m_dPtY);
        WriteBuffer(4, 1, 0, "vosFrame", out == 0 ? 5 : 1);
    }
}

// The title block in the lower right corner, 180 wide and 40 high:
// signatures on the left, the institute in the middle, project number,
// drawing number, scale, sheet and date on the right; open polylines in
// colour 1, centred texts at width 0.7.
void CDrawGrp::mfvDrawFd(double right, double bottom) {
    class Pen : public zum::core::TitleBlockPen {
    public:
        explicit Pen(CDrawGrp& grp) : m_grp(grp) {}
        void Outline(const std::vector<double>& xs, const std::vector<double>& ys) override {
            std::copy(xs.begin(), xs.end(), m_grp.m_dPtX);
            std::copy(ys.begin(), ys.end(), m_grp.m_dPtY);
            m_grp.WriteBuffer(static_cast<int>(xs.size()), 0, 0, kLayer, 1);
        }
        void Rule(double x1, double y1, double x2, double y2) override { m_grp.Segment(x1, y1, x2, y2, kLayer, 1); }
        void Text(double x, double y, double height, const std::string& text) override {
            WriteDwgText(x, y, height, 0, 0.7, text, 1, kLayer, 1);
        }

    private:
        const char* const kLayer = "vosFd";
        CDrawGrp& m_grp;
    } pen(*this);
    int year = 0, month = 0, day = 0;
    mfvGetCurTime(year, month, day);
    const std::string date = platform::StrFormat(texts::kDateFormat, year, month, day);
    zum::core::DrawTitleBlock(pen, right, bottom, 1, zum::core::PitSheetTitleBlock(date));
}

void CDrawGrp::mfvDrawFuZh(double x, double y) {
    for (int k = 0; k < 6; ++k) {
        const std::string note = k == 2 ? platform::StrFormat(texts::kNotes[2], f, mfdCalcDch())
                                        : std::string(texts::kNotes[k]);
        WriteDwgText(x, y - 4 * k, 3.0, 0, 0.7, note, 0, "vosFuZh", 1);
    }
}

void CDrawGrp::mfvGetCurTime(int& year, int& month, int& day) const {
    const platform::Date today = platform::Today();
    year = today.year;
    month = today.month;
    day = today.day;
}
