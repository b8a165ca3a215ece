/*
 * Shows the four division numbers of the mesh, checks them and stores them in the division file.
 * OnInitDialog lays the stored numbers over the members' defaults and adapts the middle-span field
 * to the span count. OnOK, and OnCancel unless the stored file was damaged, go through
 * ValidateAndSave, which reads the edits, tests the limits of the single fields, then has the mesh
 * as a whole checked, and writes only a set that passed. The caller learns the outcome from the
 * code the dialog ends with.
 */
#include "fem/ui/mesh_division_dlg.h"

#include <cstdio>
#include <string>

#include "core/data_file_lines.h"
#include "core/project_file_checks.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "fem/mesh_division_check.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

const char* const kSpanDivisionsTooFew = "边跨或中跨的划分等份数不能小于8 !";
const char* const kWidthOrWallDivisionsTooFew = "宽度方向上划分的等份数不能小于4\n竖墙方向上划分的等份数不能小于5 !";
const char* const kWidthDivisionsTooMany = "宽度方向上划分的等份数不能大于13 !";
const char* const kDivisionFileNotWritten = "分块数据文件无法保存！";
const char* const kWidthDivisionsOdd = "宽度方向上划分的等份数必须为偶数 !";
// The limits 700 and 600 are part of the text, as is 200 in the next one, so they have to be
// changed here too if the check's limits change.
const char* const kMeshTooLarge = "划分单元数过多 !\n节点数%d(不能大于700)，单元数%d(不能大于600)";
const char* const kTooManyOutputPositions = "控制截面单元数%d超过200 !\n请减少宽度方向上划分的等份数";
const char* const kNodeTooTallForBlock = "节点%d的刚度矩阵列超过分块容量 !\n请减少宽度方向上划分的等份数";
const char* const kDivisionsTooMany = "分块数不能大于%d !";

namespace {
constexpr int kWidthEdit = 1135;
constexpr int kWallEdit = 1061;
constexpr int kEdgeSpanEdit = 1137;
constexpr int kMiddleSpanEdit = 1062;

}  // namespace

CMeshDivisionDlg::CMeshDivisionDlg() : Dialog(194) {}

// One list serves both directions: UpdateData(false) shows the members and UpdateData(true) reads
// the edits back into them.
void CMeshDivisionDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Int(kWidthEdit, m_widthDivisions);
    dx.Int(kWallEdit, m_wallDivisions);
    dx.Int(kEdgeSpanEdit, m_edgeSpanDivisions);
    dx.Int(kMiddleSpanEdit, m_middleSpanDivisions);
}

bool CMeshDivisionDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // A damaged file is named and the defaults shown; Cancel then leaves
    // the file as it is, so that nothing the engineer did not confirm
    // replaces it.
    MeshDivisions stored{m_widthDivisions, m_wallDivisions, m_edgeSpanDivisions, m_middleSpanDivisions};
    // The members' defaults go in with stored, so a number the reader leaves alone shows its
    // default.
    const DataFileStatus status = ReadMeshDivisionFile(MeshDivisionFilePath(), g_spanCount, stored);
    // A missing file is no failure: the defaults appear without a message, and Cancel validates
    // and saves as usual.
    m_readFailed = status.found && !status.Usable();
    if (m_readFailed) platform::AfxMessageBox(FaultyLineMessage(MeshDivisionFilePath(), status));
    m_widthDivisions = stored.width;
    m_wallDivisions = stored.wall;
    m_edgeSpanDivisions = stored.edgeSpan;
    m_middleSpanDivisions = stored.middleSpan;
    // Only three and four spans have middle spans.
    if (g_spanCount <= 2) {
        // The 0 set here passes the tests below, since the minimum for middle spans applies only
        // from three spans on.
        EnableItem(kMiddleSpanEdit, false);
        m_middleSpanDivisions = 0;
    } else if (m_middleSpanDivisions == 0) {
        // A file saved for one or two spans holds 0 here, which would fail the minimum of 8. With
        // 9 edge-span divisions the field then starts at 9.
        m_middleSpanDivisions = m_edgeSpanDivisions;
    }
    UpdateData(false);
    return true;
}

int CMeshDivisionDlg::ValidateAndSave() {
    if (!UpdateData(true)) return 0;
    // When both numbers are too small the focus goes to the edge span first; the middle span gets
    // its turn on the next attempt.
    if (m_edgeSpanDivisions < 8 || (m_middleSpanDivisions < 8 && g_spanCount >= 3)) {
        platform::AfxMessageBox(kSpanDivisionsTooFew, platform::MB_ICONINFORMATION);
        SetFocusTo(m_edgeSpanDivisions < 8 ? kEdgeSpanEdit : kMiddleSpanEdit);
        return 0;
    }
    if (m_widthDivisions < 4 || m_wallDivisions < 5) {
        platform::AfxMessageBox(kWidthOrWallDivisionsTooFew, platform::MB_ICONINFORMATION);
        SetFocusTo(m_widthDivisions < 4 ? kWidthEdit : kWallEdit);
        return 0;
    }
    // Comes before the check of the whole mesh, which therefore gets no number above
    // kMaxDivisions.
    if (m_widthDivisions > kMaxDivisions || m_wallDivisions > kMaxDivisions || m_edgeSpanDivisions > kMaxDivisions ||
        m_middleSpanDivisions > kMaxDivisions) {
        platform::AfxMessageBox(platform::StrFormat(kDivisionsTooMany, kMaxDivisions), platform::MB_ICONINFORMATION);
        SetFocusTo(m_widthDivisions > kMaxDivisions  ? kWidthEdit
                   : m_wallDivisions > kMaxDivisions ? kWallEdit
                   : m_edgeSpanDivisions > kMaxDivisions ? kEdgeSpanEdit
                                                         : kMiddleSpanEdit);
        return 0;
    }
    // A single span has a tighter limit of its own: a width of 13 passes this test and 14 does
    // not.
    if (g_spanCount == 1 && m_widthDivisions >= 14) {
        platform::AfxMessageBox(kWidthDivisionsTooMany, platform::MB_ICONINFORMATION);
        SetFocusTo(kWidthEdit);
        return 0;
    }
    // What the analysis would refuse or get wrong. Every one of them grows
    // with the width divisions, so the focus goes there.
    const MeshDivisionCheck check = CheckMeshDivisions(
        {m_widthDivisions, m_wallDivisions, m_edgeSpanDivisions, m_middleSpanDivisions});
    // Still empty after the switch means that the set is accepted. A new Problem value needs a
    // case that fills the text, or its set would be written.
    std::string refusal;
    switch (check.problem) {
    case MeshDivisionCheck::Problem::None:
        break;
    case MeshDivisionCheck::Problem::OddWidth:
        refusal = kWidthDivisionsOdd;
        break;
    case MeshDivisionCheck::Problem::TooManyNodes:
        refusal = platform::StrFormat(kMeshTooLarge, check.nodes, check.elements);
        break;
    case MeshDivisionCheck::Problem::TooManyOutputPositions:
        refusal = platform::StrFormat(kTooManyOutputPositions, check.outputPositions);
        break;
    case MeshDivisionCheck::Problem::NodeTooTall:
        refusal = platform::StrFormat(kNodeTooTallForBlock, check.tallNode);
        break;
    }
    if (!refusal.empty()) {
        platform::AfxMessageBox(refusal, platform::MB_ICONINFORMATION);
        SetFocusTo(kWidthEdit);
        return 0;
    }
    platform::TextFile file;
    bool written = file.Open(MeshDivisionFilePath(), platform::TextFile::Mode::Write);
    if (written) {
        std::fprintf(file, "%d,%d,%d,%d", m_widthDivisions, m_wallDivisions, m_edgeSpanDivisions,
                     m_middleSpanDivisions);
        // Buffered text may reach the disk only on closing, so a failed Close counts as not
        // written.
        written = file.Close();
    }
    // Said, so that the engineer knows the mesh keeps the old divisions; the
    // dialog still closes, as there is nothing to mend in it.
    if (!written) {
        const std::string path = MeshDivisionFilePath();
        platform::AfxMessageBox(
            WithNotWrittenCause(std::string(kDivisionFileNotWritten) + "\n" + platform::NativePath(path), path),
            platform::MB_ICONINFORMATION);
    }
    return 1;
}

void CMeshDivisionDlg::OnOK() {
    if (ValidateAndSave()) EndDialog(platform::IDOK);
}

void CMeshDivisionDlg::OnCancel() {
    if (m_readFailed) {
        EndDialog(platform::IDCANCEL);
        return;
    }
    // Saves just as OK does, and an invalid set keeps the dialog open here too. Only the code
    // returned differs.
    if (ValidateAndSave()) EndDialog(platform::IDCANCEL);
}
