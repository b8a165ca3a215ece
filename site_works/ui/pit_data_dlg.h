#pragma once
// Dialog 138 "工作坑相关数据": the working-pit data of "zum.KJ" (metres, kN).
// It reads the file when it opens; the command that runs it writes the file
// after OK. Leaving the rail-height edit re-estimates the largest jacking
// force; button 1114 estimates the back-pile lengths through dialog 143 and
// shows the tie rods and the pile spacing as its caption.
#include "core/site_works_files.h"
#include "platform/dialog.h"

class CPitDataDlg : public platform::Dialog {
public:
    CPitDataDlg();

    // List positions from 0; the lists show the first entries until the
    // file or the engineer picks others.
    int t1 = 0;          // 1084 back-beam type
    int t2 = 0;          // 1087 back-pile type
    double h1 = 0.5;     // 1172 rail bottom to box top
    double y1 = 4.5;     // 1076 back pile above the slide plate
    double y2 = 3.2;     // 1077 back pile below the slide plate
    double b1 = 1.0;     // 1078 pit top to embankment slope toe
    double b2 = 1.5;     // 1079 tail wall edge to road shoulder edge
    double m1 = 1.5;     // 1080 embankment slope 1:m1
    double m2 = 1.5;     // 1081 pit slope 1:m2
    double f = 2000.0;   // 1082 largest jacking force, kN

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
    void ReadPitFile();
    void OnSelchangeBeamType();
    void OnSelchangePileType();
    void OnEstimateY1Y2();
    void OnRailHeightKillFocus();
};

extern const char* const kPileNotSufficient;
extern const char* const kEstimateNeedsStructure;
extern const char* const kEstimateInvalid;
