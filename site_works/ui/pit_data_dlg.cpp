#include "site_works/ui/pit_data_dlg.h"

#include <cmath>
#include <limits>

#include "core/field_labels.h"
#include "core/data_file_lines.h"
#include "core/number_file.h"
#include "core/project_globals.h"
#include "core/project_summary.h"
#include "core/ui/site_works_dialog.h"
#include "platform/dialog_template.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "site_works/pit_estimates.h"
#include "site_works/ui/pit_beam_dlg.h"
#include "site_works/working_pit_drawing.h"

const char* const kPileNotSufficient = "所选工字钢不能满足要求，重新选择...";
const char* const kEstimateNeedsStructure = "结构尺寸或材料数据不全，无法估算！";
const char* const kEstimateInvalid = "输入的数据无法得出有效的估算结果，请检查后重新估算！";

namespace {
constexpr int kEstimate = 1114;

double RoundToCentimetres(double metres) { return std::trunc(metres * 100 + 0.5) * 0.01; }
}  // namespace

CPitDataDlg::CPitDataDlg() : Dialog(kPitFields.dialogId) {
    OnClicked(kEstimate, [this] { OnEstimateY1Y2(); });
    OnKillFocus(kPitFields.Of("h1")->controlId, [this] { OnRailHeightKillFocus(); });
}

void CPitDataDlg::DoDataExchange(platform::DataExchange& dx) {
    ExchangeSiteWorksValues(dx, kPitFields, static_cast<PitData&>(*this));
}

bool CPitDataDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // What "zum.KJ" holds is shown, as far as it could be read, so that OK
    // writes back no value the engineer has not seen; the refused value has
    // the focus.
    SiteWorksShown shown = ShowSiteWorksFile(kPitFields, static_cast<PitData&>(*this));
    // The lists show the type that will be stored and drawn: the first entry
    // until the engineer picks another (a list stored without a choice is
    // drawn as its first entry too).
    if (t1 < 0) t1 = 0;
    if (t2 < 0) t2 = 0;
    TellShownSiteWorksFile(kPitFields, Record(), shown);
    UpdateData(false);
    FocusShownValue(*this, kPitFields, shown);
    return true;
}

void CPitDataDlg::OnOK() {
    if (!UpdateData(true)) return;
    // Nothing the next read of "zum.KJ" would refuse.
    if (!SiteWorksValuesAccepted(*this, kPitFields, Record())) return;
    EndDialog(platform::IDOK);
}

PitData CPitDataDlg::Record() const { return *this; }

double CPitDataDlg::EstimateJackingForce(double a) const {
    const CProjectSummary summary;
    if (summary.m_valid != 1) return std::numeric_limits<double>::quiet_NaN();
    const zum::site_works::BoxFrame box{summary.B, summary.L, summary.H, summary.D1, summary.D2, summary.H1, summary.H2};
    return zum::site_works::EstimateJackingForce(box, g_spanCount, h1, a);
}

void CPitDataDlg::OnRailHeightKillFocus() {
    if (!UpdateData(true)) return;
    const std::string gtPath = SiteWorksFilePath("zum.GT");
    // Only a file that is not there is data not yet entered; one that
    // stands but cannot be read (a folder of its name) is named below.
    if (!platform::FileExists(platform::NativePath(gtPath)) && !platform::DirectoryExists(platform::NativePath(gtPath))) {
        platform::AfxMessageBox(zum::site_works::kNoGeneralDrawingData);
        return;
    }
    GeneralDrawingData gt;
    int faultyLine = 0;
    std::string message;
    if (!ReadGeneralDrawingData(gt, &faultyLine, &message)) {
        platform::AfxMessageBox(message.empty() ? FaultyLineMessage(gtPath, faultyLine) : message);
        return;
    }
    // The thicker end of the cantilever slab at the cutting-edge end, in metres.
    const double a = (gt.d6 > gt.d7 ? gt.d6 : gt.d7) * 0.001;
    const double force = EstimateJackingForce(a);
    if (!std::isfinite(force)) {
        platform::AfxMessageBox(kEstimateNeedsStructure);
        return;
    }
    f = force;
    UpdateData(false);
}

void CPitDataDlg::OnEstimateY1Y2() {
    if (!UpdateData(true)) return;
    const CProjectSummary summary;
    if (summary.m_valid != 1 || !(summary.B > 0)) {
        platform::AfxMessageBox(kEstimateNeedsStructure);
        return;
    }
    CPitBeamDlg beam;
    // The jacking force per metre of the back.
    beam.m_P = f / summary.B;
    if (beam.DoModal() != platform::IDOK) return;
    if (!(beam.m_b > 0)) {
        platform::AfxMessageBox(kEstimateInvalid);
        return;
    }
    zum::site_works::BackPileInput in;
    in.gamma = beam.m_gamma;
    in.phi = beam.m_phi;
    in.b = beam.m_b;
    in.sigma = beam.m_sigma;
    in.E = beam.m_E;
    in.P = beam.m_P;
    in.T = beam.m_T;
    in.h = beam.m_h;
    const zum::site_works::BackPileResult r = zum::site_works::DesignBackPile(in);
    if (!r.accepted) platform::AfxMessageBox(kPileNotSufficient);
    if (!std::isfinite(r.y1) || !std::isfinite(r.y2) || !std::isfinite(r.tieRods)) {
        platform::AfxMessageBox(kEstimateInvalid);
        return;
    }
    y1 = RoundToCentimetres(r.y1);
    y2 = RoundToCentimetres(r.y2);
    UpdateData(false);
    SetDlgItemText(kEstimate, platform::StrFormat("每延米拉杆根数%.0lf根; 后背桩布置间距%.2lfm", r.tieRods, r.spacing));
}
