#pragma once
// Dialog 197 "顶板荷载特性": the live load on the top slab. On OK it
// computes liveLoadFactor and writes the one line of base path + ".hz".
// Six analysis options sit in hidden combo boxes and keep the values read
// from the file; the reinforcement mode follows the structure data.
#include "app/top_load_data.h"
#include "platform/dialog.h"

class CTopLoadDlg : public platform::Dialog {
public:
    CTopLoadDlg();

    TopLoadData m_load;
    double liveLoadFactor = 0;  // computed on OK
    // The structure and material values the factors use; filled by
    // ReadSpanGeometry.
    SpanGeometry m_geometry;
    double railToSlabAxis = 0.95;

    // Reads the structure data and the rail to slab axis distance (capped at
    // 15 m; the materials' default 0.95 m while there is no material file).
    // False, after a message, when the data cannot be used.
    bool ReadSpanGeometry();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override;

    void OnSelChangeDesignLoad();
    void OnSelChangeLoadingCase();
};

extern const char* const kNoStructureDataForLoads;
