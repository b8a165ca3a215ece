#pragma once
// Dialog 136, the rebar design: the engineer chooses the bar diameters of
// the frame and, section by section, the auxiliary bars G22 to G53 where the
// basic main bars fall short of the required area. "关闭" compares the
// design with every section's required areas, asks before it writes a
// design that falls short, and writes the rebar design files that every
// reinforcement drawing reads; closing the window any other way writes
// nothing.
//
// The design state and its computations are RebarDesign's; the dialog
// exchanges the diameters with its edits, runs the section dialogs and
// shows the messages.
#include <string>

#include "design/rebar_design.h"
#include "platform/dialog.h"

class CRebarDesignDlg : public platform::Dialog, public zum::design::RebarDesign {
public:
    // Reads the required areas and the structure data and sets the default
    // diameters. When the main-bar areas are missing (m_areaState 0) it says
    // so and stops: the caller then does not show the dialog. The structure
    // data are those of inputs when the command read them already.
    explicit CRebarDesignDlg(const zum::core::ProjectInputs* inputs = nullptr);

    // 1 when the basic main diameters 1076 and 1077 are both non-zero, else
    // 0 after a message, with the focus on the one that is zero.
    int CheckMainDiameters();

    // Add the rows of the group's marks with bars to list 1133, 1134 or 1136
    // and take the corner values from them.
    void FillTopSlabBarList();
    void FillBottomSlabBarList();
    void FillWallBarList();

    // Buttons 1064, 1065, 1066: check the sections of a member group and
    // add or delete auxiliary bars until the engineer returns.
    void OnTopSlabBars();
    void OnBottomSlabBars();
    void OnWallBars();
    // Button 1067: the rebar sketch sheet.
    void OnShowSketch();
    // Button 1068: the distribution-bar surplus of every section.
    void OnDistributionBars();
    void OnAuxDiameterChange();
    void OnDistributionDiameterKillFocus();

    // Texts of the statics 1138 to 1142, by span count.
    std::string m_labels[5];

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;
    // Button 1 "关闭": compares the design with the required areas, asks
    // before writing a shortfall, writes the rebar design files and closes.
    void OnOK() override;

private:
    void RunSectionChecks(zum::design::MemberGroup group);
    // Every diameter must be one of the list, else a message, the focus on
    // it, and false.
    bool CheckDiametersListed();
    // The group's list box of chosen bars, emptied and filled again without
    // the corner bookkeeping: a corner mark shows in a slab list and in the
    // wall list alike.
    void ShowBarRows(zum::design::MemberGroup group);
};

namespace zum::design {
extern const char* const kDistributionAreasMissing;
extern const char* const kAnalysisFirst;
extern const char* const kNoStructureDimensions;
extern const char* const kMainDiameterZero;
extern const char* const kEnterStructureDataFirst;
extern const char* const kDesignFileNotWritten;
extern const char* const kDiameterNotListed;
extern const char* const kDesignShortAsk;
extern const char* const kShortRecordNotWritten;
}  // namespace zum::design
