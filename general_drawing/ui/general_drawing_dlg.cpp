#include "general_drawing/ui/general_drawing_dlg.h"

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

void CGeneralDrawingDlg::DoDataExchange(platform::DataExchange& dx) {
    GeneralDrawingData& d = m_data;
    const struct {
        int id;
        double& value;
    } reals[] = {
        {1167, d.a1}, {1031, d.a2}, {1012, d.d1}, {1021, d.d2}, {1022, d.d3}, {1023, d.d4}, {1024, d.d5},
        {1043, d.d6}, {1044, d.d7}, {1046, d.d8}, {1047, d.d9}, {1166, d.h1}, {1041, d.h10}, {1165, d.h2},
        {1164, d.h3}, {1020, d.h4}, {1025, d.h5}, {1027, d.h6}, {1029, d.h7}, {1039, d.h8}, {1040, h9},
        {1018, d.l1}, {1019, d.l2}, {1032, d.l3}, {1033, d.l4}, {1034, d.l5}, {1026, d.m1}, {1028, d.m2},
        {1170, d.w1}, {1045, d.w10}, {1049, d.w11}, {1050, d.w12}, {1014, d.w2}, {1015, d.w3}, {1030, d.w4},
        {1035, d.w5}, {1036, w6}, {1037, d.w7}, {1038, d.w8}, {1042, d.w9}, {1171, d.m}, {1073, d.p},
    };
    for (const auto& r : reals) dx.Real(r.id, r.value);
    dx.Int(kSpanCount, d.n1);
    dx.Check(kJacking, d.f1);
    dx.Radio(1003, d.f2);
    dx.Radio(kWingSlope, d.wingMode);
}

bool CGeneralDrawingDlg::ReadGeneralDrawingData() {
    const std::string path = SiteWorksFilePath("zum.GT");
    if (!platform::FileExists(platform::ResolveCaseInsensitive(path))) return true;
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
    ReadGeneralDrawingData();
    zum::general_drawing::DeriveBoxMembers(CProjectSummary(), m_data);
    SetCurSel(kScaleList, m_data.scaleIndex);
    EnableJackingFields(m_data.f1);
    EnableWingField(m_data.wingMode != 0);
    UpdateData(false);
    return true;
}

void CGeneralDrawingDlg::OnOK() {
    if (!UpdateData(true)) return;
    // The controls of the values of "zum.GT", line by line in file order.
    const GeneralDrawingData& d = m_data;
    const struct {
        int id;
        double value;
    } lines[7][10] = {
        {{kJacking, double(d.f1)}, {kScaleList, double(d.scaleIndex)}, {1167, d.a1}, {1166, d.h1}, {1165, d.h2},
         {1164, d.h3}, {1012, d.d1}, {1170, d.w1}, {1014, d.w2}, {1015, d.w3}},
        {{kSpanCount, double(d.n1)}, {1018, d.l1}, {1019, d.l2}, {1020, d.h4}, {1021, d.d2}, {1022, d.d3}, {1023, d.d4}},
        {{1024, d.d5}, {1025, d.h5}, {1026, d.m1}, {1027, d.h6}, {1028, d.m2}, {1029, d.h7}, {1030, d.w4}},
        {{1035, d.w5}, {kWingSlope, double(d.wingMode)}, {kSlopeEdit, d.m}, {kLengthEdit, d.l4}, {1073, d.p}, {1031, d.a2}},
        {{1032, d.l3}, {1034, d.l5}, {1039, d.h8}, {1041, d.h10}, {1037, d.w7}, {1038, d.w8}},
        {{1042, d.w9}, {1043, d.d6}, {1044, d.d7}, {1045, d.w10}},
        {{1046, d.d8}, {1047, d.d9}, {1003, double(d.f2)}, {1049, d.w11}, {1050, d.w12}},
    };
    const int counts[7] = {10, 7, 7, 6, 6, 4, 5};
    std::vector<RangedValue> values;
    for (int line = 0; line < 7; ++line)
        for (int k = 0; k < counts[line]; ++k)
            values.push_back({lines[line][k].id, lines[line][k].value, read_ranges::kGeneralDrawingLines[line][k]});
    // The box drawn is the project's: its span count is the type's.
    if (g_spanCount >= 1 && g_spanCount <= 4) values[10].range.lo = values[10].range.hi = g_spanCount;
    if (const RangedValue* refused = FirstOutOfRange(values)) {
        platform::AfxMessageBox(OutOfRangeMessage(platform::ControlLabel(TemplateId(), refused->controlId), refused->range));
        SetFocusTo(refused->controlId);
        return;
    }
    // The values against each other, as the file's reader holds them.
    if (const GeneralDrawingRelationFault fault = CheckGeneralDrawingRelations(d); fault.line != 0) {
        const int id = lines[fault.line - 1][fault.position - 1].id;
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
    // "zum.GT" holds one set of box members; the right span of two unequal
    // spans comes from the structure data.
    zum::general_drawing::WriteGeneralDrawing(m_data, drawScale, zum::general_drawing::g_zumwgEntryPoints,
                                              zum::general_drawing::DeriveRightSpan(CProjectSummary()));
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
