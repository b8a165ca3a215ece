#pragma once
// Dialog 138 "工作坑相关数据": the working-pit data of "zum.KJ" (metres, kN).
// It reads the file when it opens, as the other site-works dialogs do (a
// value outside its range is shown and marked until it is mended); the
// command that runs it writes the file after OK. Leaving the rail-height edit re-estimates the largest jacking
// force; button 1114 estimates the back-pile lengths through dialog 143 and
// shows the tie rods and the pile spacing as its caption.
#include "core/site_works_files.h"
#include "platform/dialog.h"

class CPitDataDlg : public platform::Dialog, public PitData {
public:
    CPitDataDlg();

    // The values of "zum.KJ" are the dialog's own (PitData, each in the
    // control kPitFields gives it); the lists' positions count from 0 and
    // show the first entries until the file or the engineer picks others.

    // The largest jacking force (kN) of the project's box for the thicker
    // cantilever-slab end a (m); not a number without usable structure data.
    double EstimateJackingForce(double a) const;
    // The values as "zum.KJ" keeps them.
    PitData Record() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void OnEstimateY1Y2();
    void OnRailHeightKillFocus();
};

extern const char* const kPileNotSufficient;
extern const char* const kEstimateNeedsStructure;
extern const char* const kEstimateInvalid;
