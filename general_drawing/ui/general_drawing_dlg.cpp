#include "general_drawing/ui/general_drawing_dlg.h"

#include <algorithm>

#include "core/field_labels.h"
#include "core/data_file_lines.h"
#include "core/number_file.h"
#include "core/read_ranges.h"
#include "core/project_globals.h"
#include "core/project_summary.h"
#include "general_drawing/general_drawing_data.h"
#include "general_drawing/write_general_drawing.h"
#include "platform/dialog_template.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

const char* const kMoreThanFourSpans = "四跨以上地道桥设计，请与软件商联系获取技术支持及帮助！";

namespace {
constexpr int kScaleList = 1168;
constexpr int kJacking = 1000;
constexpr int kSpanCount = 1016;
constexpr int kWingSlope = 1070;
constexpr int kWingLength = 1071;
constexpr int kSlopeEdit = 1171;
constexpr int kLengthEdit = 1033;
}  // namespace

CGeneralDrawingDlg::CGeneralDrawingDlg() : Dialog(205), m_data(zum::general_drawing::GeneralDrawingDefaults()) {
    OnSelChange(kScaleList, [this] { OnSelchangeScale(); });
    OnClicked(kJacking, [this] { OnJackingConstruction(); });
    OnClicked(kWingSlope, [this] { OnWingSlopeMode(); });
    OnClicked(kWingLength, [this] { OnWingLengthMode(); });
    OnKillFocus(kSpanCount, [this] { OnKillfocusSpanCount(); });
}

namespace {

// The values of "zum.GT" line by line in file order; the whole numbers
// (jacking, scale, span count, wing mode, cutting-edge side) as null, the
// dialog exchanging them in controls of their own.
std::vector<std::vector<double*>> FileReals(GeneralDrawingData& d) {
    return {
        {nullptr, nullptr, &d.a1, &d.h1, &d.h2, &d.h3, &d.d1, &d.w1, &d.w2, &d.w3},
        {nullptr, &d.l1, &d.l2, &d.h4, &d.d2, &d.d3, &d.d4},
        {&d.d5, &d.h5, &d.m1, &d.h6, &d.m2, &d.h7, &d.w4},
        {&d.w5, nullptr, &d.m, &d.l4, &d.p, &d.a2},
        {&d.l3, &d.l5, &d.h8, &d.h10, &d.w7, &d.w8},
        {&d.w9, &d.d6, &d.d7, &d.w10},
        {&d.d8, &d.d9, nullptr, &d.w11, &d.w12},
    };
}

}  // namespace

void CGeneralDrawingDlg::DoDataExchange(platform::DataExchange& dx) {
    GeneralDrawingData& d = m_data;
    // Each value of the file in the control its label stands for; two
    // values of the dialog's own besides.
    const std::vector<std::vector<double*>> reals = FileReals(d);
    for (size_t line = 0; line < reals.size(); ++line)
        for (size_t k = 0; k < reals[line].size(); ++k)
            if (reals[line][k]) dx.Real(kGeneralDrawingLabels[line][k].controlId, *reals[line][k]);
    dx.Real(1040, h9);
    dx.Real(1036, w6);
    dx.Int(kSpanCount, d.n1);
    dx.Check(kJacking, d.f1);
    dx.Radio(1003, d.f2);
    dx.Radio(kWingSlope, d.wingMode);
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
    SiteWorksShown shown = ShowGeneralDrawingData(m_data);
    if (shown.read) {
        // The stored scale index is not used: the drawing is always 1:100.
        m_data.scaleIndex = 1;
        drawScale = 0.1;
    }
    zum::general_drawing::DeriveBoxMembers(CProjectSummary(), m_data);
    // A value outside its range is marked once the box members are derived
    // again from the structure data (they are no longer the file's).
    MarkValueOutOfRange(shown, "zum.GT", FirstRefusedValue());
    if (!shown.message.empty()) platform::AfxMessageBox(shown.message);
    SetCurSel(kScaleList, m_data.scaleIndex);
    EnableJackingFields(m_data.f1);
    EnableWingField(m_data.wingMode != 0);
    UpdateData(false);
    if (shown.line != 0) SetFocusTo(kGeneralDrawingLabels[shown.line - 1][shown.position - 1].controlId);
    return true;
}

SiteWorksValueFault CGeneralDrawingDlg::FirstRefusedValue() {
    // The values of "zum.GT", line by line in file order, with the whole
    // numbers the dialog exchanges in controls of their own.
    GeneralDrawingData& d = m_data;
    const std::vector<std::vector<double*>> reals = FileReals(d);
    const double wholes[7][10] = {{double(d.f1), double(d.scaleIndex)}, {double(d.n1)}, {}, {0, double(d.wingMode)},
                                  {}, {}, {0, 0, double(d.f2)}};
    std::vector<std::vector<double>> lines(reals.size());
    for (size_t line = 0; line < reals.size(); ++line)
        for (size_t k = 0; k < reals[line].size(); ++k)
            lines[line].push_back(reals[line][k] ? *reals[line][k] : wholes[line][k]);
    ValueRange ranges[7][10];
    std::copy(&read_ranges::kGeneralDrawingLines[0][0], &read_ranges::kGeneralDrawingLines[0][0] + 70, &ranges[0][0]);
    // The box drawn is the project's: its span count is the type's.
    if (g_spanCount >= 1 && g_spanCount <= 4) ranges[1][0].lo = ranges[1][0].hi = g_spanCount;
    const SiteWorksValueFault fault = FirstValueOutOfRange(lines, ranges, kGeneralDrawingLabels);
    // Then the values against each other, as the file's reader holds them.
    return fault.line != 0 ? fault : CheckGeneralDrawingRelations(d);
}

void CGeneralDrawingDlg::OnOK() {
    if (!UpdateData(true)) return;
    if (const SiteWorksValueFault fault = FirstRefusedValue(); fault.line != 0) {
        const int id = kGeneralDrawingLabels[fault.line - 1][fault.position - 1].controlId;
        platform::AfxMessageBox(OutOfRangeMessage(platform::ControlLabel(TemplateId(), id), fault.range));
        SetFocusTo(id);
        return;
    }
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
    for (int id : {1042, 1043, 1044, 1045, 1046, 1047, 1003, 1051, 1049, 1050}) EnableItem(id, enable != 0);
}

void CGeneralDrawingDlg::EnableWingField(bool byLength) {
    EnableItem(kSlopeEdit, !byLength);
    EnableItem(kLengthEdit, byLength);
}

void CGeneralDrawingDlg::OnSelchangeScale() { m_data.scaleIndex = GetCurSel(kScaleList); }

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
