#pragma once
// The structure dimension dialogs, one per bridge type. Each reads the
// structure file when it opens and writes it, with its side copy, on OK;
// no dimension stays in memory after the dialog closes. They differ only in
// their templates (which edits they have) and in the type they write.
#include <string>

#include "core/bridge_type.h"
#include "core/struct_data_file.h"
#include "platform/dialog.h"

class CDimensionDlg : public platform::Dialog {
public:
    StructDataRecord m_data;  // the dimensions (mm) and the angle (degrees)
    int m_placement = 0;      // combo 1042: 0 "主筋外(Y)", 1 "主筋内(N)"
    int m_counting = 1;       // combo 1041: 0 "每延米(MI)", 1 "全长(Q)"
    int m_arrangement = 0;    // combo 1040: 0 "零正交(Z0)", 1 "正交(ZH)", 2 "斜交(XE)"

    BridgeType DocType() const { return m_docType; }

protected:
    CDimensionDlg(int templateId, BridgeType type);
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override;

    // Leaving edit 1012: warns of an angle outside its range (30 to 150
    // degrees, the one range of the crossing angle) and offers the
    // arrangement codes the angle allows (only "零正交(Z0)" at exactly 90).
    void OnKillFocusAngle();

private:
    BridgeType m_docType;
};

class CDim1SpanDlg : public CDimensionDlg {
public:
    CDim1SpanDlg() : CDimensionDlg(131, BridgeType::OneSpan) {}
};

class CDim2SpanDlg : public CDimensionDlg {
public:
    CDim2SpanDlg() : CDimensionDlg(130, BridgeType::TwoSpans) {}
};

class CDim3SpanDlg : public CDimensionDlg {
public:
    CDim3SpanDlg() : CDimensionDlg(134, BridgeType::ThreeSpans) {}
};

class CDim4SpanDlg : public CDimensionDlg {
public:
    CDim4SpanDlg() : CDimensionDlg(148, BridgeType::FourSpans) {}
};

// Two unequal spans: the left span L1 is entered; the right span L2 (read
// only) follows as L - L1 when edit 1022 loses the focus.
class CDim2UnequalDlg : public CDimensionDlg {
public:
    CDim2UnequalDlg();

protected:
    void OnKillFocusL1();
};

// Text of the angle warning, which names the angle's range:
// "角度输入有误：桥交角应在 30 至 150 度之间！".
std::string AngleInputErrorMessage();
