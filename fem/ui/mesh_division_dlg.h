#pragma once
// Dialog 194 "分块数据": how finely the frame is meshed, kept in the mesh
// division file (base path + ".dfs", one line "%d,%d,%d,%d" without a line
// end: width, wall, edge-span and middle-span divisions). OK and Escape both
// store a valid set and close; only OK makes the view regenerate the mesh.
// After a damaged file was named, Escape closes without writing.
#include "platform/dialog.h"

extern const char* const kSpanDivisionsTooFew;
extern const char* const kWidthOrWallDivisionsTooFew;
extern const char* const kWidthDivisionsTooMany;
extern const char* const kDivisionFileNotWritten;
extern const char* const kWidthDivisionsOdd;
extern const char* const kMeshTooLarge;              // "%d", "%d": nodes, elements
extern const char* const kTooManyOutputPositions;    // "%d": control-section elements
extern const char* const kNodeTooTallForBlock;       // "%d": the node
extern const char* const kDivisionsTooMany;

class CMeshDivisionDlg : public platform::Dialog {
public:
    CMeshDivisionDlg();

    // 1 after writing the file; 0 after a message, with the focus on the
    // field to mend. Beyond the limits of each field it refuses what the
    // analysis would refuse or get wrong (fem/mesh_division_check.h).
    int ValidateAndSave();

    int m_widthDivisions = 4;        // edit 1135
    int m_wallDivisions = 5;         // edit 1061
    int m_edgeSpanDivisions = 9;     // edit 1137; the model's default
    int m_middleSpanDivisions = 10;  // edit 1062

protected:
    bool m_readFailed = false;  // the stored file is damaged

    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
};
