#pragma once
// Dialog 209 "重力挡墙设计计算": the inputs of a gravity retaining wall, the
// design button 1034 and the design's report and shape. The inputs are kept
// in base path + "_dq.des": read when the dialog opens, written before each
// design (which reads them back) and whenever the dialog closes. The dialog
// has no OK or Cancel button; the close box or the keyboard closes it.
#include <string>

#include "platform/dialog.h"
#include "site_works/retaining_wall_data.h"

// Said after a range message when the dialog closes with a value outside
// its range.
extern const char* const kWallDataNotSaved;

class CRetainingWallDlg : public platform::Dialog {
public:
    CRetainingWallDlg();

    double m_bearing = 0;       // 1028 allowable bearing pressure, kPa
    double m_compressive = 0;   // 1027 allowable compressive stress, kPa
    double m_bendTension = 0;   // 1026 allowable bending-tension stress, kPa
    double m_a = 0;             // 1025 subgrade surface above the wall top, m
    double m_f = 0;             // 1029 base friction coefficient
    double m_hq = 0;            // 1022 stem height, m
    double m_hz = 0;            // 1023 foundation height, m
    double m_m = 0;             // 1072 embankment slope 1:m
    double m_delta = 0;         // 1030 wall friction angle, degrees
    double m_phi = 0;           // 1031 fill friction angle, degrees
    double m_gamma = 0;         // 1024 fill unit weight, kN/m3
    double m_s = 0;             // 1032 track centre to shoulder, m
    std::string m_report;       // 1035
    double m_batter = 0;        // 1037 designed back batter, degrees
    double m_w = 0;             // 1038 designed top width, m
    double m_w1 = 0;            // 1013 designed toe width, m
    int m_foundationIndex = 0;  // selection of 1016: 0 soil, 1 rock
    int m_loIndex = 0;          // selection of 1018: load strip 3.6 m - 0.1 m per step
    bool m_readFailed = false;  // the stored file is damaged and not yet replaced
    bool m_cancelled = false;   // closed by Cancel, Escape or the close box

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    void OnDestroy() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void OnSelchangeLoadWidth();
    void OnSelchangeFoundation();
    void OnDesign();
    zum::site_works::RetainingWallData Data() const;
    void SetData(const zum::site_works::RetainingWallData& data);
    bool SaveDataFile();
    // False after naming the first value outside its range (and, with a
    // closing note, without moving the focus).
    bool RefuseOutOfRange(const char* closing = "");
};
