#pragma once
// Dialog 142: the engineer chooses the bridge type. The document type is
// the position of the checked button plus one: 1 one span, 2 two equal
// spans, 3 three spans, 4 four spans, 5 two unequal spans.
#include <string>

#include "platform/dialog.h"

class CSpanSetDlg : public platform::Dialog {
public:
    CSpanSetDlg() : Dialog(142) {}

    std::string m_prompt;   // static 1157
    int m_spanKind = 0;     // radio group 1068..1072; -1 when none is checked

protected:
    void DoDataExchange(platform::DataExchange& dx) override {
        dx.Text(1157, m_prompt);
        dx.Radio(1068, m_spanKind);
    }
};
