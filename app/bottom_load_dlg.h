#pragma once
// Dialog 162 "底板荷载特性": the loads on the bottom slab inside the spans.
// On OK it computes the middle-span and edge-span intensities and writes
// base path + ".dhz".
#include "app/bottom_load_data.h"
#include "platform/dialog.h"

class CBottomLoadDlg : public platform::Dialog {
public:
    CBottomLoadDlg();

    BottomLoadData m_load;
    SpanGeometry m_geometry;  // filled by ReadSpanGeometry

    // Reads the structure values of the spans; false, after a message, when
    // there are none.
    bool ReadSpanGeometry();
    // Enables the controls the span count and the choices call for.
    void EnableControls();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override;

    void OnSelChangeMidCase();
    void OnSelChangeSideCase();
    void OnSelChangeMidLoad();
    void OnSelChangeSideLoad();
    void OnSoilMid();
    void OnSoilSide();

private:
    // The controls of the middle span or of the edge spans.
    struct SpanControls {
        int loadingCase, designLoad, axleLoad, axleSpacing, lineSpacing, soilCheck, soilThickness;
    };
    static const SpanControls kMiddleControls, kEdgeControls;
    // The control of the value at line and position (from 1) of the file.
    static int ControlAt(int line, int position);
    void ExchangeSpan(platform::DataExchange& dx, const SpanControls& c, SpanLoad& load);
    void EnableSpan(const SpanControls& c, const SpanLoad& load);
    void OnSelChangeCase(const SpanControls& c, SpanLoad& load);
    void OnSelChangeLoad(const SpanControls& c, SpanLoad& load);
    void OnSoil(const SpanControls& c, SpanLoad& load);
};

extern const char* const kNoStructureDimensions;
