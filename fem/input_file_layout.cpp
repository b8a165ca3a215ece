#include "fem/input_file_layout.h"

#include "core/bridge_type.h"
#include "core/project_globals.h"
#include "fem/fem_model.h"
#include "platform/text_file.h"

namespace zum::fem::solver_input {
namespace {

// Control sections by span count: top slab, bottom slab; the walls have
// three for the side walls, three for the middle walls from two spans and
// three for the central wall of four spans.
int TopSections(int spans) { return spans == 1 ? 4 : spans == 2 ? 7 : spans == 3 ? 9 : 12; }
int BottomSections(int spans) { return spans == 1 ? 3 : spans == 2 ? 5 : spans == 3 ? 6 : 8; }
int WallSections(int spans) { return spans == 1 ? 3 : spans == 4 ? 9 : 6; }

// The sagging candidates of one slab: each span that is no mirror image of
// another one already listed, and of each the strips past the two
// thickened ones at each end (the haunches); a span that is its own mirror
// image (one span, the middle one of three) up to its centre line.
void AddSaggingStrips(const InputFileLayout& g, int member, std::vector<ExtraSection>& out) {
    const int spans = g.unequal ? g.s : (g.s + 1) / 2;
    for (int span = 0; span < spans; ++span) {
        const int first = g.FirstStrip(span);
        const int d = g.d[span];
        const bool ownMirror = !g.unequal && 2 * span == g.s - 1;
        const int last = ownMirror ? first + (d - 1) / 2 : first + d - 3;
        // Edge spans count with the mid-span section of the first span,
        // middle spans with that of the second; the right span of two
        // unequal spans with the first span's, whose bars it shares.
        const bool middle = g.s >= 3 && span > 0;
        int countsWith = 0;
        if (member == 0)
            countsWith = middle ? 9 : (g.s <= 2 ? 4 : 3);
        else
            countsWith = g.topSections + (middle ? 6 : (g.s <= 2 ? 3 : 2));
        for (int k = first + 2; k <= last; ++k) {
            ExtraSection e;
            e.member = member;
            e.strip = k;
            e.mirrorMember = member;
            e.mirrorStrip = g.S - 1 - k;
            e.countsWith = countsWith;
            // Sagging pulls the top slab's lower face and the bottom slab's
            // upper face.
            e.face = member == 0 ? 2 : 1;
            e.spanType = middle || (g.unequal && span == 1) ? 2 : 1;
            e.midSpan = true;
            out.push_back(e);
        }
    }
}

// The sections of the right span of two unequal spans: each strip as far
// from the right span's ends as a control section of the left span lies
// from the left span's ends (both spans have the same divisions). The
// mirror image of the mid-span section is a mid-span section of the right
// span.
void AddRightSpanSections(const InputFileLayout& g, const CFemModel& model, int member, std::vector<ExtraSection>& out) {
    const std::vector<int>& rows = member == 0 ? model.topControlSections : model.bottomControlSections;
    const int midSpanSection = member == 0 ? 4 : 3;
    for (int section : InputFileLayout::RightSpanSections(member)) {
        ExtraSection e;
        e.member = member;
        e.mirrorMember = member;
        if (section - 1 < static_cast<int>(rows.size())) e.mirrorStrip = rows[section - 1];
        e.strip = g.S - 1 - e.mirrorStrip;
        e.countsWith = (member == 0 ? 0 : g.topSections) + section;
        e.face = 0;
        e.spanType = 2;
        e.midSpan = section == midSpanSection;
        out.push_back(e);
    }
}

}  // namespace

const std::vector<int>& InputFileLayout::RightSpanSections(int member) {
    // Two spans: every control section of the left span, top slab 1 to 7
    // and bottom slab 1 to 5. The right span shares the left span's bars,
    // so each bar must cover both spans' requirements: at the ends, and in
    // the middle region on both faces (the sagging strips take the sagging
    // face alone).
    static const std::vector<int> top = {1, 2, 3, 4, 5, 6, 7}, bottom = {1, 2, 3, 4, 5};
    return member == 0 ? top : bottom;
}

InputFileLayout::InputFileLayout(const CFemModel& model) : m_model(model) {
    n = model.widthDivisions;
    N = n + 1;
    w = model.wallDivisions;
    s = g_spanCount;
    for (int i = 0; i < 4; ++i) d[i] = model.spanDivisions[i];
    S = d[0] + d[1] + d[2] + d[3];
    // The single line load stands on half the slab: the other half follows
    // from the frame's symmetry.
    W = model.loadingCase == 1 ? (S + 2) / 2 : S + 1;
    unequal = s == 2 && CurrentBridgeType() == BridgeType::TwoUnequalSpans;
    topSections = TopSections(s);
    bottomSections = BottomSections(s);
    controlSections = topSections + bottomSections + WallSections(s);
    slabExtras = wallExtras = 0;
    for (const ExtraSection& e : Extras()) ++(e.member < 2 ? slabExtras : wallExtras);
    P = topSections + bottomSections + slabExtras;
    K = controlSections + slabExtras + wallExtras;
}

std::vector<ExtraSection> InputFileLayout::Extras() const {
    std::vector<ExtraSection> extras;
    if (s < 1 || s > 4) return extras;
    AddSaggingStrips(*this, 0, extras);
    AddSaggingStrips(*this, 1, extras);
    if (unequal) {
        std::vector<ExtraSection> right;
        AddRightSpanSections(*this, m_model, 0, right);
        AddRightSpanSections(*this, m_model, 1, right);
        // A right-span section on a sagging strip: the strip is designed
        // once, as the right-span section, and its sagging face counts with
        // the mid-span section too.
        for (ExtraSection& r : right) {
            for (auto sag = extras.begin(); sag != extras.end(); ++sag) {
                if (sag->member != r.member || sag->strip != r.strip) continue;
                if (sag->countsWith != r.countsWith) {
                    r.alsoCountsWith = sag->countsWith;
                    r.alsoFace = sag->face;
                }
                r.midSpan = true;
                extras.erase(sag);
                break;
            }
        }
        extras.insert(extras.end(), right.begin(), right.end());
    }
    if (unequal) {
        const std::vector<int>& rows = m_model.wallControlSections;
        for (int i = 0; i < static_cast<int>(rows.size()) && i < 3; ++i) {
            ExtraSection e;
            e.member = 2 + s;
            e.strip = rows[i];
            e.mirrorMember = 2;
            e.mirrorStrip = rows[i];
            e.countsWith = topSections + bottomSections + i + 1;
            e.face = 0;
            e.facesSwapped = true;
            e.spanType = 2;
            e.midSpan = i == 1;
            extras.push_back(e);
        }
    }
    return extras;
}

int InputFileLayout::FirstStrip(int span) const {
    int strip = 0;
    for (int i = 0; i < span && i < 4; ++i) strip += d[i];
    return strip;
}

int InputFileLayout::FirstElement(int member, int strip) const {
    return m_model.members[member].firstElement + strip * n;
}

int InputFileLayout::FirstRowNode(int member, int strip) const {
    const auto& strips = m_model.members[member].strips;
    if (strip < 0 || strip >= static_cast<int>(strips.size())) return 0;
    return strips[strip].firstNode;
}

int InputFileLayout::SecondRowNode(int member, int strip) const {
    const auto& strips = m_model.members[member].strips;
    if (strip < 0 || strip >= static_cast<int>(strips.size())) return 0;
    const CMeshStrip& s = strips[strip];
    if (s.elements.empty()) return s.firstNode;
    // Slab corners run R[j], R'[j], R'[j+1], R[j+1]; wall corners R[j],
    // R[j+1], R'[j+1], R'[j].
    return member < 2 ? s.elements[0].corners[1].number : s.elements[0].corners[3].number;
}

int InputFileLayout::SlabRowNode(int member, int row) const {
    return row < S ? FirstRowNode(member, row) : SecondRowNode(member, S - 1);
}

std::vector<int> InputFileLayout::JunctionNodes() const {
    std::vector<int> nodes;
    for (int member = 0; member < 2; ++member) {
        for (int span = 0; span <= s; ++span) {
            const int row = SlabRowNode(member, span < s ? FirstStrip(span) : S);
            for (int j = 0; j < N; ++j) nodes.push_back(row + j);
        }
    }
    return nodes;
}

std::array<int, 3> InputFileLayout::SupportFreedoms() const {
    const int p = FirstRowNode(1, 0) + n;
    const int q = SlabRowNode(1, S);
    const int u = FirstRowNode(1, S / 2) + (n + 1) / 2;
    return {6 * p - 5, 6 * q - 5, 6 * u - 4};
}

bool WriteWorkFile(const char* name, const std::function<void(FILE*)>& body) {
    platform::TextFile file;
    if (!file.Open(name, platform::TextFile::Mode::Write)) return false;
    body(file.Stream());
    return file.Close();
}

void WriteWorkFile(const char* name, const std::function<void(FILE*)>& body, std::vector<std::string>& unwritten) {
    if (!WriteWorkFile(name, body)) unwritten.push_back(name);
}

}  // namespace zum::fem::solver_input
