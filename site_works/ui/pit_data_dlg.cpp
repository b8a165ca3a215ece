#include "site_works/ui/pit_data_dlg.h"

#include <cmath>
#include <limits>

#include "core/field_labels.h"
#include "core/data_file_lines.h"
#include "core/number_file.h"
#include "core/read_ranges.h"
#include "core/project_globals.h"
#include "core/project_summary.h"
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
constexpr int kBeamType = 1084;
constexpr int kPileType = 1087;
constexpr int kRailHeight = 1172;
constexpr int kEstimate = 1114;

double RoundToCentimetres(double metres) { return std::trunc(metres * 100 + 0.5) * 0.01; }
}  // namespace

CPitDataDlg::CPitDataDlg() : Dialog(138) {
    OnSelChange(kBeamType, [this] { OnSelchangeBeamType(); });
    OnSelChange(kPileType, [this] { OnSelchangePileType(); });
    OnClicked(kEstimate, [this] { OnEstimateY1Y2(); });
    OnKillFocus(kRailHeight, [this] { OnRailHeightKillFocus(); });
}

void CPitDataDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Real(1078, b1);
    dx.Real(1079, b2);
    dx.Real(1082, f);
    dx.Real(1080, m1);
    dx.Real(1081, m2);
    dx.Real(1076, y1);
    dx.Real(1077, y2);
    dx.Real(kRailHeight, h1);
}

bool CPitDataDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    ReadPitFile();
    // The lists show the type that will be stored and drawn: the first entry
    // until the engineer picks another (a list stored without a choice is
    // drawn as its first entry too).
    if (t1 < 0) t1 = 0;
    if (t2 < 0) t2 = 0;
    SetCurSel(kBeamType, t1);
    SetCurSel(kPileType, t2);
    UpdateData(false);
    return true;
}

void CPitDataDlg::OnOK() {
    if (!UpdateData(true)) return;
    for (double v : {h1, y1, y2, b1, b2, m1, m2, f}) {
        if (!std::isfinite(v)) {
            platform::AfxMessageBox(kNonFiniteValueMessage);
            return;
        }
    }
    // Nothing the next read of "zum.KJ" would refuse: the controls of its
    // values in file order.
    const PitData d = Record();
    const double fileValues[10] = {double(d.t1), double(d.t2), d.h1, d.y1, d.y2, d.b1, d.b2, d.m1, d.m2, d.f};
    std::vector<RangedValue> values;
    for (int k = 0; k < 10; ++k) values.push_back({kPitLabels[k].controlId, fileValues[k], read_ranges::kPitLine[k]});
    if (const RangedValue* refused = FirstOutOfRange(values)) {
        platform::AfxMessageBox(
            OutOfRangeMessage(platform::ControlLabel(TemplateId(), refused->controlId), refused->range));
        SetFocusTo(refused->controlId);
        return;
    }
    EndDialog(platform::IDOK);
}

PitData CPitDataDlg::Record() const {
    PitData d;
    d.t1 = t1;
    d.t2 = t2;
    d.h1 = h1;
    d.y1 = y1;
    d.y2 = y2;
    d.b1 = b1;
    d.b2 = b2;
    d.m1 = m1;
    d.m2 = m2;
    d.f = f;
    return d;
}

void CPitDataDlg::ReadPitFile() {
    const std::string path = SiteWorksFilePath("zum.KJ");
    // A file that stands but cannot be read (a folder of its name) is named.
    const std::string native = platform::NativePath(path);
    if (!platform::FileExists(native) && !platform::DirectoryExists(native)) return;
    // A list position is 0 or 1, or -1 for a list left without a choice.
    PitData d = Record();
    int faultyLine = 0;
    std::string message;
    if (!ReadPitData(d, &faultyLine, &message)) {
        platform::AfxMessageBox(message.empty() ? FaultyLineMessage(path, faultyLine) : message);
        return;
    }
    t1 = d.t1;
    t2 = d.t2;
    h1 = d.h1;
    y1 = d.y1;
    y2 = d.y2;
    b1 = d.b1;
    b2 = d.b2;
    m1 = d.m1;
    m2 = d.m2;
    f = d.f;
}

void CPitDataDlg::OnSelchangeBeamType() { t1 = GetCurSel(kBeamType); }

void CPitDataDlg::OnSelchangePileType() { t2 = GetCurSel(kPileType); }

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
