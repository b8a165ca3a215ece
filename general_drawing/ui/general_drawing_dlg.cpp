#include "general_drawing/ui/general_drawing_dlg.h"

#include <algorithm>

#include "core/field_labels.h"
#include "core/data_file_lines.h"
#include "core/number_file.h"
#include "core/project_globals.h"
#include "core/project_summary.h"
#include "core/ui/site_works_dialog.h"
#include "general_drawing/general_drawing_data.h"
#include "general_drawing/write_general_drawing.h"
#include "platform/dialog_template.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

const char* const kMoreThanFourSpans = "四跨以上地道桥设计，请与软件商联系获取技术支持及帮助！";

namespace {
// The second radio button of the cutting edge's side (the first is f2's)
// and of the wing wall's mode (the first is wingMode's: by the slope).
constexpr int kRightSideButton = 1051;
constexpr int kWingLength = 1071;
// The control of a value of "zum.GT".
int ControlOf(const char* symbol) { return kGeneralDrawingFields.Of(symbol)->controlId; }
}  // namespace

CGeneralDrawingDlg::CGeneralDrawingDlg()
    : Dialog(kGeneralDrawingFields.dialogId), m_data(zum::general_drawing::GeneralDrawingDefaults()) {
    OnClicked(ControlOf("f1"), [this] { OnJackingConstruction(); });
    OnClicked(ControlOf("wingMode"), [this] { OnWingSlopeMode(); });
    OnClicked(kWingLength, [this] { OnWingLengthMode(); });
    OnKillFocus(ControlOf("n1"), [this] { OnKillfocusSpanCount(); });
}

void CGeneralDrawingDlg::DoDataExchange(platform::DataExchange& dx) {
    // Each value of the file in its control; two values of the dialog's
    // own besides, hidden.
    ExchangeSiteWorksValues(dx, kGeneralDrawingFields, m_data);
    dx.Real(1040, h9);
    dx.Real(1036, w6);
}

bool CGeneralDrawingDlg::ReadGeneralDrawingData() {
    const std::string path = SiteWorksFilePath("zum.GT");
    // Only a file that is not there is data not yet entered; one that
    // stands but cannot be read is named.
    const std::string native = platform::ResolveCaseInsensitive(path);
    if (!platform::FileExists(native) && !platform::DirectoryExists(native)) return true;
    int faultyLine = 0;
    std::string message;
    if (!::ReadGeneralDrawingData(m_data, &faultyLine, &message)) {
        platform::AfxMessageBox(message.empty() ? FaultyLineMessage(path, 1) : message);
        return false;
    }
    // The stored scale index is not used: the drawing is always 1:100.
    m_data.scaleIndex = 1;
    drawScale = 0.1;
    return true;
}

bool CGeneralDrawingDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // What the file holds is shown, as far as it could be read, so that OK
    // writes back no value the engineer has not seen; the refused value has
    // the focus.
    SiteWorksShown shown = ShowSiteWorksFile(kGeneralDrawingFields, m_data);
    if (shown.read) {
        // The stored scale index is not used: the drawing is always 1:100.
        m_data.scaleIndex = 1;
        drawScale = 0.1;
    }
    const CProjectSummary summary;
    zum::general_drawing::DeriveBoxMembers(summary, m_data);
    // A project without "zum.GT" starts from widths that give its box; a
    // stored file keeps the engineer's.
    if (!shown.read && shown.message.empty()) zum::general_drawing::StartWidthsFromB(summary, m_data);
    // A value outside its range is marked once the box members are derived
    // again from the structure data (they are no longer the file's).
    TellShownSiteWorksFile(kGeneralDrawingFields, m_data, shown);
    EnableJackingFields(m_data.f1);
    EnableWingField(m_data.wingMode != 0);
    UpdateData(false);
    FocusShownValue(*this, kGeneralDrawingFields, shown);
    return true;
}

void CGeneralDrawingDlg::OnOK() {
    if (!UpdateData(true)) return;
    if (!SiteWorksValuesAccepted(*this, kGeneralDrawingFields, m_data)) return;
    EndDialog(platform::IDOK);
}

void CGeneralDrawingDlg::GenerateDrawing() {
    if (!BindZumwgEntryPoints(zum::general_drawing::g_zumwgEntryPoints, false)) return;
    // A damaged file was named; nothing is drawn from it.
    if (!ReadGeneralDrawingData()) return;
    // Widths that give another box than the structure data's are said with
    // both figures; the engineer may draw it all the same.
    const CProjectSummary summary;
    if (const std::string question = zum::general_drawing::WidthsDisagreeWithB(m_data, summary);
        drawScale > 0 && !question.empty() &&
        platform::AfxMessageBox(question, platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return;
    // "zum.GT" holds one set of box members; the right span of two unequal
    // spans comes from the structure data.
    zum::general_drawing::WriteGeneralDrawing(m_data, drawScale, zum::general_drawing::g_zumwgEntryPoints,
                                              zum::general_drawing::DeriveRightSpan(summary));
}

void CGeneralDrawingDlg::EnableJackingFields(int enable) {
    // Lines 6 and 7 of "zum.GT" hold the members of a jacked box.
    for (const SiteWorksField<GeneralDrawingData>& f : kGeneralDrawingFields)
        if (f.line >= 6) EnableItem(f.controlId, enable != 0);
    EnableItem(kRightSideButton, enable != 0);
}

void CGeneralDrawingDlg::EnableWingField(bool byLength) {
    EnableItem(ControlOf("m"), !byLength);
    EnableItem(ControlOf("l4"), byLength);
}

void CGeneralDrawingDlg::OnJackingConstruction() {
    UpdateData(true);
    EnableJackingFields(m_data.f1);
}

void CGeneralDrawingDlg::OnWingSlopeMode() {
    UpdateData(true);
    EnableWingField(false);
}

void CGeneralDrawingDlg::OnWingLengthMode() {
    UpdateData(true);
    EnableWingField(true);
}

void CGeneralDrawingDlg::OnKillfocusSpanCount() {
    UpdateData(true);
    if (m_data.n1 > 4) {
        platform::AfxMessageBox(kMoreThanFourSpans);
        m_data.n1 = 4;
    }
    UpdateData(false);
}
