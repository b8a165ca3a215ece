#pragma once
// Dialog 205 "概图": the data of the general arrangement drawing that the
// structure data do not hold: ground and rail levels, track-bed widths, the
// retaining walls at the entrances and the extra members of a jacked box.
// The box members are derived from the structure data each time it opens
// and shown disabled. The dialog writes no file: the document stores
// "zum.GT" from m_data after OK.
//
// The same class carries the drawing: the document builds it without
// showing it and calls GenerateDrawing.
#include "core/site_works_files.h"
#include "platform/dialog.h"

class CGeneralDrawingDlg : public platform::Dialog {
public:
    CGeneralDrawingDlg();

    // Reads "zum.GT" into the members (a short file fills what it has);
    // nothing changes when it is missing. A read sets drawScale to 0.1 and
    // the scale index to 1, whatever the file keeps.
    // False after naming the damaged line of an existing "zum.GT".
    bool ReadGeneralDrawingData();
    // Binds zumwg, reads "zum.GT" again and writes the general arrangement
    // drawing, then offers to open it.
    void GenerateDrawing();

    // The members of "zum.GT": millimetres and degrees.
    GeneralDrawingData m_data;
    // The wing-wall height and base width, hidden: the drawing derives both.
    double h9 = 0;
    double w6 = 0;
    // Paper units per centimetre of the drawing; -1 until "zum.GT" was read.
    double drawScale = -1.0;

protected:
    bool OnInitDialog() override;
    // Refuses a value the next read of "zum.GT" would refuse
    // (FirstRefusedValue): its label and bounds are shown and the focus goes
    // to it.
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void OnJackingConstruction();
    void OnWingSlopeMode();
    void OnWingLengthMode();
    void OnKillfocusSpanCount();
    // The ten inputs of a jacked box: cantilever slabs, cutting-edge side, tail walls.
    void EnableJackingFields(int enable);
    // The slope m or the length l4 of the wing wall, as wingMode chooses.
    void EnableWingField(bool byLength);
};

extern const char* const kMoreThanFourSpans;
