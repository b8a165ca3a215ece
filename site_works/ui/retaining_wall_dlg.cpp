#include "site_works/ui/retaining_wall_dlg.h"

#include <cmath>

#include "core/number_file.h"
#include "core/project_paths.h"
#include "platform/message_box.h"
#include "site_works/retaining_wall_calc.h"

using zum::site_works::RetainingWallData;

const char* const kWallDataNotSaved = "\n挡墙数据没有保存。";

namespace {
constexpr int kFoundation = 1016;
constexpr int kLoadWidth = 1018;
constexpr int kDesign = 1034;
}  // namespace

CRetainingWallDlg::CRetainingWallDlg() : Dialog(209) {
    OnSelChange(kLoadWidth, [this] { OnSelchangeLoadWidth(); });
    OnSelChange(kFoundation, [this] { OnSelchangeFoundation(); });
    OnClicked(kDesign, [this] { OnDesign(); });
}

void CRetainingWallDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Real(1028, m_bearing);
    dx.Real(1027, m_compressive);
    dx.Real(1026, m_bendTension);
    dx.Real(1025, m_a);
    dx.Real(1029, m_f);
    dx.Real(1022, m_hq);
    dx.Real(1023, m_hz);
    dx.Real(1072, m_m);
    dx.Real(1030, m_delta);
    dx.Real(1031, m_phi);
    dx.Real(1024, m_gamma);
    dx.Real(1032, m_s);
    dx.Text(1035, m_report);
    dx.Real(1037, m_batter);
    dx.Real(1038, m_w);
    dx.Real(1013, m_w1);
}

RetainingWallData CRetainingWallDlg::Data() const {
    RetainingWallData d;
    d.hq = m_hq;
    d.hz = m_hz;
    d.gamma = m_gamma;
    d.loIndex = m_loIndex;
    d.foundationIndex = m_foundationIndex;
    d.a = m_a;
    d.m = m_m;
    d.s = m_s;
    d.phi = m_phi;
    d.delta = m_delta;
    d.f = m_f;
    d.bearing = m_bearing;
    d.compressive = m_compressive;
    d.bendTension = m_bendTension;
    return d;
}

void CRetainingWallDlg::SetData(const RetainingWallData& d) {
    m_hq = d.hq;
    m_hz = d.hz;
    m_gamma = d.gamma;
    m_loIndex = d.loIndex;
    m_foundationIndex = d.foundationIndex;
    m_a = d.a;
    m_m = d.m;
    m_s = d.s;
    m_phi = d.phi;
    m_delta = d.delta;
    m_f = d.f;
    m_bearing = d.bearing;
    m_compressive = d.compressive;
    m_bendTension = d.bendTension;
}

bool CRetainingWallDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // Without a file the dialog offers the values of a first design; a
    // damaged file is reported and its unread values take those too.
    RetainingWallData data;
    const DataFileStatus status = zum::site_works::ReadRetainingWallFile(data);
    m_readFailed = status.found && status.faultyLine;
    if (m_readFailed)
        platform::AfxMessageBox(FaultyLineMessage(RetainingWallFilePath(), status));
    SetData(data);
    SetCurSel(kFoundation, m_foundationIndex);
    SetCurSel(kLoadWidth, m_loIndex);
    UpdateData(false);
    return true;
}

void CRetainingWallDlg::OnSelchangeLoadWidth() {
    UpdateData(true);
    m_loIndex = GetCurSel(kLoadWidth);
}

void CRetainingWallDlg::OnSelchangeFoundation() {
    UpdateData(true);
    m_foundationIndex = GetCurSel(kFoundation);
}

bool CRetainingWallDlg::SaveDataFile() {
    if (zum::site_works::WriteRetainingWallFile(Data())) {
        m_readFailed = false;
        return true;
    }
    platform::AfxMessageBox(WriteFailedMessage(RetainingWallFilePath()));
    return false;
}

void CRetainingWallDlg::OnDesign() {
    UpdateData(true);
    for (double v : {m_hq, m_hz, m_gamma, m_a, m_m, m_s, m_phi, m_delta, m_f, m_bearing, m_compressive,
                     m_bendTension}) {
        if (!std::isfinite(v)) {
            platform::AfxMessageBox(kNonFiniteValueMessage);
            return;
        }
    }
    // A value outside its range is named with its bounds; nothing is
    // designed or stored until it is mended.
    if (!RefuseOutOfRange()) return;
    // The design reads the file just written, so it works on the values as
    // rounded there, and never on values that could not be stored.
    if (!SaveDataFile()) return;
    zum::site_works::CRetainingWallCalc calc;
    if (!calc.FileStatus().Usable()) {
        platform::AfxMessageBox(FaultyLineMessage(RetainingWallFilePath(),
                                                  calc.FileStatus().faultyLine ? calc.FileStatus().faultyLine : 1));
        return;
    }
    double batter = 0;
    m_report = calc.Design(batter, m_w, m_w1);
    m_batter = std::trunc(batter * 100 + 0.5) * 0.01;
    UpdateData(false);
}

bool CRetainingWallDlg::RefuseOutOfRange(const char* closing) {
    // The bounds have two decimals at most, so a value within them stays
    // within them as the file rounds it.
    const zum::site_works::RetainingWallField* f = zum::site_works::FirstRetainingWallFieldOutOfRange(Data());
    if (!f) return true;
    platform::AfxMessageBox(OutOfRangeMessage(f->label, f->range) + closing);
    if (!*closing) SetFocusTo(f->control);
    return false;
}

void CRetainingWallDlg::OnCancel() {
    m_cancelled = true;
    Dialog::OnCancel();
}

void CRetainingWallDlg::OnDestroy() {
    // However the dialog is closed, what it shows is kept; but a damaged
    // file that the engineer neither designed from nor confirmed stays as
    // it was when the dialog is cancelled: its unread values were never
    // shown to anybody.
    if (m_readFailed && m_cancelled) return;
    UpdateData(true);
    // A value outside its range is not stored: the file keeps what it held.
    if (!RefuseOutOfRange(kWallDataNotSaved)) return;
    SaveDataFile();
}
