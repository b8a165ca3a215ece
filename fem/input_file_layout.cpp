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

}  // namespace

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
    topSections = TopSections(s);
    bottomSections = BottomSections(s);
    rightSpanSections = s == 2 && CurrentBridgeType() == BridgeType::TwoUnequalSpans ? 2 : 0;
    P = topSections + bottomSections + rightSpanSections;
    K = P + WallSections(s);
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

std::array<int, 4> InputFileLayout::SupportFreedoms() const {
    const int p = FirstRowNode(1, 0) + n;
    const int q = SlabRowNode(1, S);
    const int u = FirstRowNode(1, S / 2) + (n + 1) / 2;
    return {6 * p - 5, 6 * q - 5, 6 * u - 5, 6 * u - 4};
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
