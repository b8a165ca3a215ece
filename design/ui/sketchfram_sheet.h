#pragma once
// The rebar sketch sheet: the bar-layout sketches of the current span count,
// the main bars with their marks N1, N2 ... on one page and the auxiliary
// bars G22 and up on the other. It has no buttons; the title bar closes it.
#include "platform/property_sheet.h"

// A page with one hidden picture per span count; it shows the one of the
// project's span count over the whole page.
class CSketchframPage : public platform::PropertyPage {
public:
    explicit CSketchframPage(int templateId) : PropertyPage(templateId) {}

protected:
    bool OnInitDialog() override;
};

// Dialog 121 "基本受力筋示意图".
class CSketchframPage1 : public CSketchframPage {
public:
    CSketchframPage1() : CSketchframPage(121) {}
};

// Dialog 122 "辅助筋示意图".
class CSketchframPage2 : public CSketchframPage {
public:
    CSketchframPage2() : CSketchframPage(122) {}
};

class CSketchframSheet : public platform::PropertySheet {
public:
    CSketchframSheet();
    bool OnInitDialog() override;

    CSketchframPage1 m_page1;
    CSketchframPage2 m_page2;
};
