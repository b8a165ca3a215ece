#pragma once
// Dialog 207 "刃角": the bar diameters and spacings of the cutting edge, its
// fill wall, tail wall and cantilever slabs, in a simplified input (the
// construction bars, the engineer's first choice) or a detailed one with the
// cantilever-slab design and check. It reads "zum.RJ" and "zum.GT" when it
// opens; the command that ran it writes "zum.RJ" after OK.
//
// The same object, built and never shown, writes the cutting-edge drawing
// (GenerateDrawing) and serves the working-pit drawing as its carrier.
#include <string>

#include "core/drawing_file.h"
#include "cutting_edge/cutting_edge_design.h"
#include "platform/dialog.h"

class CCuttingEdgeDlg : public platform::Dialog, public zum::cutting_edge::CuttingEdgeDesign {
public:
    CCuttingEdgeDlg();

    // Binds its own zumwg table, reads the data again and writes base path
    // + "_RJ.dxf", then offers to open it.
    void GenerateDrawing();

    // Enables the simplified inputs when on, the detailed ones otherwise.
    void EnableCuttingEdgeFields(int on);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void OnSimplified();
    void OnCantileverDesign();
    void OnCheckProvidedSteel();
};

// Messages of the cutting-edge dialog and drawing.
extern const char* const kDesignCantileverFirst;
extern const char* const kCantileverDataInvalid;
extern const char* const kNoCuttingEdgeData;
extern const char* const kCuttingEdgeDataUnusable;
