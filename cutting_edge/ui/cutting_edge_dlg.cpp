#include "cutting_edge/ui/cutting_edge_dlg.h"

#include <cmath>

#include "core/field_labels.h"
#include "core/data_file_lines.h"
#include "core/dxf_entry_points.h"
#include "core/number_file.h"
#include "core/project_summary.h"
#include "core/ui/site_works_dialog.h"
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

// The edits of the steel the cantilever slabs need, which the dialog
// computes and shows and the file does not hold.
using D = CuttingEdgeDesign;
struct RealField {
    int id;
    double D::*member;
};
const RealField kNeededSteel[] = {
    {1096, &D::needAg1}, {1098, &D::needAgp1}, {1099, &D::needAk1},
    {1102, &D::needAg2}, {1103, &D::needAgp2}, {1104, &D::needAk2},
};

// The buttons of the cantilever-slab design and of its check.
constexpr int kCantileverDesign = 1091;
constexpr int kCheckProvidedSteel = 1105;

}  // namespace

CCuttingEdgeDlg::CCuttingEdgeDlg() : Dialog(kCuttingEdgeFields.dialogId) {
    OnClicked(1069, [this] { OnSimplified(); });
    OnClicked(kCantileverDesign, [this] { OnCantileverDesign(); });
    OnClicked(kCheckProvidedSteel, [this] { OnCheckProvidedSteel(); });
}

void CCuttingEdgeDlg::DoDataExchange(platform::DataExchange& dx) {
    // The values of "zum.RJ" (the input mode first: the enabled controls
    // follow it even when a value does not parse), then the needed steel.
    ExchangeSiteWorksValues(dx, kCuttingEdgeFields, static_cast<CuttingEdgeData&>(*this));
    for (const RealField& field : kNeededSteel) dx.Real(field.id, this->*field.member);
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
    TellShownSiteWorksFile(kCuttingEdgeFields, CuttingEdgeFileRecord(*this), shown);
    if (!generalDrawingFault.empty()) platform::AfxMessageBox(generalDrawingFault);

    EnableCuttingEdgeFields(simplified);
    UpdateData(false);
    FocusShownValue(*this, kCuttingEdgeFields, shown);
    return true;
}

void CCuttingEdgeDlg::OnOK() {
    if (!UpdateData(true)) return;
    // "inf" or "nan" would be written into "zum.RJ" and stop its reading
    // there; nothing the next read of "zum.RJ" would refuse.
    for (const RealField& field : kNeededSteel) {
        if (!std::isfinite(this->*field.member)) {
            platform::AfxMessageBox(kNonFiniteValueMessage);
            return;
        }
    }
    if (!SiteWorksValuesAccepted(*this, kCuttingEdgeFields, CuttingEdgeFileRecord(*this))) return;
    EndDialog(platform::IDOK);
}

void CCuttingEdgeDlg::EnableCuttingEdgeFields(int on) {
    // The simplified input is line 2 of "zum.RJ" after the mode. The
    // detailed input is the rest: the cantilever slabs' line 3 with the
    // steel they need and the two buttons, and the cutting edge, the fill
    // wall and the tail wall of lines 4 and 5 (the hidden scale aside).
    for (const SiteWorksField<CuttingEdgeData>& f : kCuttingEdgeFields) {
        if (f.line == 2 && f.control != SiteWorksControl::Check) EnableItem(f.controlId, on != 0);
        if (f.line >= 3 && f.label) EnableItem(f.controlId, on == 0);
    }
    for (const RealField& field : kNeededSteel) EnableItem(field.id, on == 0);
    for (int id : {kCantileverDesign, kCheckProvidedSteel}) EnableItem(id, on == 0);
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
