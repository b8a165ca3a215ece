#pragma once
// The control-section editor: a property sheet with one page per member
// kind (top slab, bottom slab, walls). Every control section gets a combo
// that offers its default position and the two neighbouring element rows,
// so the editor can store no position far from the default.
#include <array>

#include "platform/property_sheet.h"

class CFemModel;

class CCtrlPage : public platform::PropertyPage {
public:
    static constexpr int kMaxSlots = 12;

    // Disables the combos the span count does not use and fills the others.
    void FillCombos();
    bool OnApply() override;
    // How many sections of this page the span count uses.
    int UsedCount() const;

    // Positions 1-based, as the files keep them.
    int m_current[kMaxSlots] = {};
    int m_default[kMaxSlots] = {};
    int m_selected[kMaxSlots] = {};

protected:
    // The page's combos are firstCombo onwards, one per slot; usedBySpans
    // gives the sections in use for one to four spans.
    CCtrlPage(int templateId, int firstCombo, int slots, std::array<int, 4> usedBySpans);
    void DoDataExchange(platform::DataExchange& dx) override;
    // Pages that fill themselves first show the sheet's sketch.
    void ShowSheetBitmap();

private:
    int m_firstCombo;
    int m_slots;
    std::array<int, 4> m_usedBySpans;
};

// Dialog 200 "顶板": combos 1200 to 1211. The sheet fills it.
class CCtrlPage1 : public CCtrlPage {
public:
    CCtrlPage1();
};

// Dialog 201 "底板": combos 1260 to 1267.
class CCtrlPage2 : public CCtrlPage {
public:
    CCtrlPage2();

protected:
    bool OnInitDialog() override;
};

// Dialog 202 "墙": combos 1306 to 1308.
class CCtrlPage3 : public CCtrlPage {
public:
    CCtrlPage3();

protected:
    bool OnInitDialog() override;
};

class CCtrlSheet : public platform::PropertySheet {
public:
    CCtrlSheet();
    // Title and sketch by span count, then fills the first page.
    bool OnInitDialog() override;

    CCtrlPage1 m_page1;
    CCtrlPage2 m_page2;
    CCtrlPage3 m_page3;
    // Sketch of the frame with its numbered sections for the span count.
    int m_bitmap = 0;
};

// Runs the editor on the model's current and default control sections.
// When either file cannot be read the editor says so and does not open;
// nothing happens when the sheet is not confirmed. On OK the positions are
// stored in "dgctrl" and the mesh is generated again; a "dgctrl" that
// cannot be written is named and the mesh is left as it was, so that the
// analysis never runs on positions other than those the engineer sees.
void EditControlSections(CFemModel& model);

// Follows the name of the control-section file that keeps the editor closed.
extern const char* const kControlSectionsNotEditable;
