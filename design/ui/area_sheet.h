#pragma once
// The steel-area sheet: the required areas of every control section, one
// page per member (top slab, bottom slab, walls), for the engineer to review
// and overwrite after the analysis. The commands ID_MAIN_BAR_AREAS (main
// bars, base path + ".abs") and ID_DISTRIBUTION_BAR_AREAS (distribution bars,
// ".bbs") run it.
#include <vector>

#include "core/analysis_inputs.h"
#include "platform/property_sheet.h"

// A page of areas: one edit per control section, the values in the order of
// the lines of the area file, and the sketch of the section positions.
class CAreaPage : public platform::PropertyPage {
public:
    std::vector<double> m_area;

    // Shows the sheet's sketch and disables the edits of the sections the
    // span count does not use; their values are kept and written back.
    void ShowSketchAndDisableUnused();

protected:
    struct Row {
        char column;     // section letter, 'A' to 'J'
        int firstEdit;
    };
    CAreaPage(int templateId, std::vector<Row> rows);
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    std::vector<Row> m_rows;
};

// Dialog 103 "顶板": A1-A12 (edits 1200-1211), B1-B12 (1231-1242). The
// sheet sets it up, being its first page.
class CAreaPage1 : public CAreaPage {
public:
    CAreaPage1();
};

// Dialog 132 "底板": C1-C8 (1260-1267), D1-D8 (1275-1282).
class CAreaPage2 : public CAreaPage {
public:
    CAreaPage2();

protected:
    bool OnInitDialog() override;
};

// Dialog 133 "边墙、中墙": rows E, F, G, H, I, J of three sections.
class CAreaPage3 : public CAreaPage {
public:
    CAreaPage3();

protected:
    bool OnInitDialog() override;
};

class CAreaSheet : public platform::PropertySheet {
public:
    CAreaSheet();
    bool OnInitDialog() override;

    CAreaPage1 m_page1;
    CAreaPage2 m_page2;
    CAreaPage3 m_page3;
    // The sketch of the span count's section positions, shared by the pages.
    int m_bitmap = 0;
};

// The steel-area command for ID_MAIN_BAR_AREAS or ID_DISTRIBUTION_BAR_AREAS:
// reads the area file into the sheet, runs it and writes the file back on
// OK (for the main bars also the side file "%dabs.txt"). Nothing is shown
// without structure data, or with damaged ones (named). With inputs, the
// structure file as the command read it.
void RunSteelAreaSheet(int commandId, const zum::core::ProjectInputs* inputs = nullptr);

namespace zum::design {
extern const char* const kAreaFileNotWritten;
}  // namespace zum::design
