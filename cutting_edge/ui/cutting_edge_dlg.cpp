#include "cutting_edge/ui/cutting_edge_dlg.h"

#include <cmath>

#include "core/field_labels.h"
#include "core/data_file_lines.h"
#include "core/dxf_entry_points.h"
#include "core/number_file.h"
#include "core/read_ranges.h"
#include "core/project_summary.h"
#include "cutting_edge/cantilever_slab.h"
#include "cutting_edge/cutting_edge_drawing.h"
#include "cutting_edge/ui/cantilever_slab_dlg.h"
#include "platform/dialog_template.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/ui_host.h"

using namespace zum::cutting_edge;

const char* const kDesignCantileverFirst = "进行此操作需要先进行悬臂板配筋计算，取得Ag、Ag' 的值";
const char* const kCantileverDataInvalid = "悬臂板数据有误（箍筋间距、钢筋间距或板厚），无法计算！";
const char* const kNoCuttingEdgeData = "无刃角数据！请先编辑刃角数据...'.RJ'";
const char* const kCuttingEdgeDataUnusable = "刃角或概图数据不完整：%s，无法出图！";

namespace {

// The real values of "zum.RJ" line by line in file order, as members of the
// dialog's design; null where the file holds a whole number (the input
// mode, the diameter lists, the scale), exchanged in controls of their own.
using D = CuttingEdgeDesign;
const std::vector<std::vector<double D::*>> kFileReals = {
    {&D::o1, &D::s1, &D::l8, &D::l9, &D::o9, &D::s9},
    {nullptr, &D::o15, &D::l6, &D::o16, &D::o17, &D::s2},
    {nullptr, &D::l91, &D::s92},
    {&D::o14, &D::s8, &D::o18, &D::s12, &D::o19, &D::s13},
    {&D::o20, &D::o21, &D::o22, &D::o23, &D::s17, &D::o26, &D::s20, &D::o27},
};

// The edits of the steel the cantilever slabs need, which the dialog
// computes and shows and the file does not hold.
struct RealField {
    int id;
    double D::*member;
};
const RealField kNeededSteel[] = {
    {1096, &D::needAg1}, {1098, &D::needAgp1}, {1099, &D::needAk1},
    {1102, &D::needAg2}, {1103, &D::needAgp2}, {1104, &D::needAk2},
};

// Every real edit of the dialog with its member: the file's values in the
// controls their labels stand for, then the needed steel.
std::vector<RealField> RealFields() {
    std::vector<RealField> fields;
    for (size_t line = 0; line < kFileReals.size(); ++line)
        for (size_t k = 0; k < kFileReals[line].size(); ++k)
            if (kFileReals[line][k]) fields.push_back({kCuttingEdgeLabels[line][k].controlId, kFileReals[line][k]});
    for (const RealField& f : kNeededSteel) fields.push_back(f);
    return fields;
}

// The diameter lists and the list position each stores.
struct DiameterCombo {
    int id;
    int CuttingEdgeDesign::*index;
};
const DiameterCombo kDiameterCombos[] = {
    {1090, &CuttingEdgeDesign::o90Index}, {1092, &CuttingEdgeDesign::o93Index}, {1093, &CuttingEdgeDesign::o94Index},
    {1094, &CuttingEdgeDesign::o95Index}, {1095, &CuttingEdgeDesign::o96Index}, {1097, &CuttingEdgeDesign::o97Index},
    {1100, &CuttingEdgeDesign::o98Index}, {1101, &CuttingEdgeDesign::o99Index},
};

const int kSimplifiedInputs[] = {1030, 1031, 1032, 1033, 1034};
const int kDetailedInputs[] = {1090, 1092, 1093, 1094, 1095, 1097, 1100, 1101, 1106, 1107, 1096, 1098,
                               1099, 1102, 1103, 1104, 1091, 1105, 1052, 1053, 1054, 1055, 1056, 1057,
                               1058, 1059, 1060, 1061, 1062, 1063, 1064, 1065};

}  // namespace

CCuttingEdgeDlg::CCuttingEdgeDlg() : Dialog(207) {
    OnClicked(1069, [this] { OnSimplified(); });
    OnSelChange(1004, [this] { scaleIndex = GetCurSel(1004); });
    for (const DiameterCombo& combo : kDiameterCombos)
        OnSelChange(combo.id, [this, combo] { this->*combo.index = GetCurSel(combo.id); });
    OnClicked(1091, [this] { OnCantileverDesign(); });
    OnClicked(1105, [this] { OnCheckProvidedSteel(); });
}

void CCuttingEdgeDlg::DoDataExchange(platform::DataExchange& dx) {
    // The mode first: a value that does not parse stops the exchange, and
    // the enabled controls must still follow the check box.
    dx.Check(1069, simplified);
    for (const RealField& field : RealFields()) dx.Real(field.id, this->*field.member);
}

bool CCuttingEdgeDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // What "zum.RJ" holds is shown, as far as it could be read, so that OK
    // writes back no value the engineer has not seen; the refused value has
    // the focus. A damaged "zum.GT" is named: its geometry keeps the defaults.
    std::string generalDrawingFault;
    SiteWorksShown shown = ShowCuttingEdgeData(*this, &generalDrawingFault);

    // The first main bar, the main bar spacing and the side temperature bar
    // spacing follow the structure data.
    const CProjectSummary summary;
    a1 = summary.AF;
    const int S = WholeMillimetres(summary.ZB);
    const int W = WholeMillimetres(summary.ZD);
    if (summary.m_valid == 1 && S > 0) {
        l8 = DefaultFirstBarOffset(*this, summary, S);
        s1 = S;
        if (W > 0) s9 = W;
    }

    // A value outside its range is marked once the values that follow the
    // structure data are taken.
    MarkValueOutOfRange(shown, "zum.RJ", FirstRefusedValue());
    if (!shown.message.empty()) platform::AfxMessageBox(shown.message);
    if (!generalDrawingFault.empty()) platform::AfxMessageBox(generalDrawingFault);

    SetCurSel(1004, scaleIndex);
    for (const DiameterCombo& combo : kDiameterCombos) SetCurSel(combo.id, this->*combo.index);
    EnableCuttingEdgeFields(simplified);
    UpdateData(false);
    if (shown.line != 0) SetFocusTo(kCuttingEdgeLabels[shown.line - 1][shown.position - 1].controlId);
    return true;
}

void CCuttingEdgeDlg::OnOK() {
    if (!UpdateData(true)) return;
    // "inf" or "nan" would be written into "zum.RJ" and stop its reading there.
    for (const RealField& field : RealFields()) {
        if (!std::isfinite(this->*field.member)) {
            platform::AfxMessageBox(kNonFiniteValueMessage);
            return;
        }
    }
    // Nothing the next read of "zum.RJ" would refuse.
    if (const SiteWorksValueFault fault = FirstRefusedValue(); fault.line != 0) {
        const int id = kCuttingEdgeLabels[fault.line - 1][fault.position - 1].controlId;
        platform::AfxMessageBox(OutOfRangeMessage(platform::ControlLabel(TemplateId(), id), fault.range));
        SetFocusTo(id);
        return;
    }
    EndDialog(platform::IDOK);
}

SiteWorksValueFault CCuttingEdgeDlg::FirstRefusedValue() const {
    // The values of "zum.RJ", line by line in file order.
    const CuttingEdgeData d = CuttingEdgeFileRecord(*this);
    const std::vector<std::vector<double>> lines = {
        {d.o1, d.s1, d.l8, d.l9, d.o9, d.s9},
        {double(d.simplified), d.o15, d.l6, d.o16, d.o17, d.s2},
        {double(d.o90), d.l91, d.s92, double(d.o93), double(d.o94), double(d.o95), double(d.o96), double(d.o97),
         double(d.o98), double(d.o99)},
        {d.o14, d.s8, d.o18, d.s12, d.o19, d.s13},
        {d.o20, d.o21, d.o22, d.o23, d.s17, d.o26, d.s20, d.o27, double(d.scaleIndex)},
    };
    return FirstValueOutOfRange(lines, read_ranges::kCuttingEdgeLines, kCuttingEdgeLabels);
}

void CCuttingEdgeDlg::EnableCuttingEdgeFields(int on) {
    for (int id : kSimplifiedInputs) EnableItem(id, on != 0);
    for (int id : kDetailedInputs) EnableItem(id, on == 0);
}

void CCuttingEdgeDlg::OnSimplified() {
    UpdateData(true);
    EnableCuttingEdgeFields(simplified);
}

void CCuttingEdgeDlg::OnCantileverDesign() {
    if (!UpdateData(true)) return;
    CCantileverSlabDlg dlg;
    const double L1 = w9 * 0.001, L2 = w10 * 0.001, s = s92 * 0.001;
    const double M1 = CantileverMoment(L1), M2 = CantileverMoment(L2);
    const double h1 = d7 * 0.001, h2 = d9 * 0.001;
    if (dlg.DoModal() == platform::IDOK) {
        const CantileverSteel edge = DesignCantileverSlab(dlg.sigmaW, dlg.sigmaG, s, L1, h1, M1, dlg.n);
        const CantileverSteel far = DesignCantileverSlab(dlg.sigmaW, dlg.sigmaG, s, L2, h2, M2, dlg.n);
        // A stirrup spacing of 0 or above a metre, or a root section too
        // thin for its steel, has no design.
        bool usable = s > 0;
        for (double v : {edge.ag_m2, edge.agp_m2, edge.ak_m2, far.ag_m2, far.agp_m2, far.ak_m2})
            usable = usable && std::isfinite(v) && std::fabs(v) < 1e6;
        if (usable) {
            agEdge = edge.ag_m2, agpEdge = edge.agp_m2, akEdge = edge.ak_m2;
            agFar = far.ag_m2, agpFar = far.agp_m2, akFar = far.ak_m2;
        } else {
            platform::AfxMessageBox(kCantileverDataInvalid);
        }
    }
    needAg1 = ShownArea_mm2(agEdge), needAgp1 = ShownArea_mm2(agpEdge), needAk1 = ShownArea_mm2(akEdge);
    needAg2 = ShownArea_mm2(agFar), needAgp2 = ShownArea_mm2(agpFar), needAk2 = ShownArea_mm2(akFar);
    UpdateData(false);
}

void CCuttingEdgeDlg::OnCheckProvidedSteel() {
    if (std::fabs(agEdge) < 0.0001) {
        platform::AfxMessageBox(kDesignCantileverFirst);
        return;
    }
    // The bars the dialog shows: the edits and the diameter lists as the
    // engineer has just left them.
    if (!UpdateData(true)) return;
    MapDiameterIndices(*this);
    const double da = edgeTopBar1Dia * 0.001, db = edgeTopBar2Dia * 0.001, dc = edgeBottomBarDia * 0.001;
    const double dd = farTopBarDia * 0.001, de = farBottomBarDia * 0.001;
    const double L1 = w9 * 0.001, L2 = w10 * 0.001;
    CCantileverSlabDlg dlg;
    if (dlg.DoModal() != platform::IDOK) return;
    const int k = BarsPerMetre(s1);
    const CantileverCheck edge = CheckCantileverSlab(CantileverMoment(L1), d7 * 0.001, (da * da + db * db) * k * kBarAreaFactor,
                                                     dc * dc * k * kBarAreaFactor, dlg.sigmaW, dlg.sigmaG, dlg.n, 1);
    const CantileverCheck far = CheckCantileverSlab(CantileverMoment(L2), d9 * 0.001, dd * dd * k * kBarAreaFactor,
                                                    de * de * k * kBarAreaFactor, dlg.sigmaW, dlg.sigmaG, dlg.n, 2);
    if (!edge.computed || !far.computed) {
        platform::AfxMessageBox(kCantileverDataInvalid);
        return;
    }
    for (const CantileverCheck* end : {&edge, &far})
        for (const std::string& failure : end->failures) platform::AfxMessageBox(failure);
}

void CCuttingEdgeDlg::GenerateDrawing() {
    DxfEntryPoints dxf;
    if (!BindZumwgEntryPoints(dxf, true)) return;
    std::string fault;
    if (!ReadCuttingEdgeData(*this, &fault)) {
        platform::AfxMessageBox(fault.empty() ? std::string(kNoCuttingEdgeData) : fault);
        return;
    }
    TakeUnequalSpans(*this, CProjectSummary());
    PrepareForDrawing(*this);
    if (const std::string unusable = UnusableDrawingData(*this); !unusable.empty()) {
        platform::AfxMessageBox(platform::StrFormat(kCuttingEdgeDataUnusable, unusable.c_str()));
        return;
    }
    switch (WriteCuttingEdgeSheet(*this, dxf)) {
        case SheetResult::FileHeld:
        case SheetResult::OpenFailed:
            platform::AfxMessageBox(DrawingFileHeldMessage(CuttingEdgeDrawingName() + ".dxf"));
            return;
        case SheetResult::NotStored:
            return;
        case SheetResult::Written:
            break;
    }
    OfferToOpenDrawing(CuttingEdgeDrawingName() + ".dxf");
}
