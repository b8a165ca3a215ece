#pragma once
// The live load on the top slab, kept as one line in base path + ".hz": the
// loading case, the design load, axle load and spacings, the analysis
// options and liveLoadFactor, the design load's intensity relative to the
// standard railway live load "中活载(22t轴重)" (factor 1.00).
#include <string>

#include "core/data_file_lines.h"
#include "core/load_files.h"
#include "core/shown_values.h"
#include "core/span_geometry.h"

// The choices as list positions (from 0), as the dialog holds them.
struct TopLoadData {
    int barCase = 2;            // 0 single bars, 1 single and double, 2 double bars
    int parity = 0;             // loading points on a full line: 0 odd, 1 even
    int loadingCase = 0;        // 0 single line (lane), 1 double line (lane), 2 three lanes, 3 four lanes
    int structureKind = 0;      // 0 frame, 1 skew slab
    int shearMode = 1;          // 0 without shear, 1 with shear
    int reinforcementMode = 0;  // 0 orthogonal, 1 skew; -1 unknown
    int analysisMode = 1;       // 0 by node, 1 by element
    int axialMode = 0;          // 0 moments and axial forces, 1 axial forces only
    double axleLoad_kN = 0;
    int designLoad = 0;  // 0 to 12, the list of combo 1163
    double axleSpacing_m = 0;
    double lineSpacing_m = 0;

    bool AllFinite() const;
};

// Design loads of the top slab, positions of combo 1163.
enum TopDesignLoad : int {
    kStandardLiveLoad = 0,  // "中活载(22t轴重)"
    kSpeedUpLiveLoad = 1,   // "提速活载( 25t轴重)"
    kZkLiveLoad = 2,        // "ZK标准活载"
    kSpecialAxleLoad = 3,   // "特种轴重活载"
    kConcentratedLoad = 4,  // "集中荷载"
    kHighwayClass1 = 11,    // "公路I级荷载"
    kHighwayClass2 = 12,    // "公路II级荷载"
};

// The reinforcement mode that follows the slab distribution-bar arrangement:
// "Z0" and "ZH" orthogonal (0), any other code skew (1).
int ReinforcementModeFor(const std::string& arrangementCode);

std::string FormatTopLoadLine(const TopLoadData& data, double liveLoadFactor);
// What the dialog shows of the file (core/shown_values.h): every value of
// the line that can be read into data, each list position within its
// list. The live-load factor (computed again on OK) and the reinforcement
// mode (which follows the structure data) are not read; an older line of
// eleven values leaves the two spacings as they were. An empty file counts
// as missing.
ValuesShown ShowTopLoadFile(const std::string& path, TopLoadData& data);

// Factor of "ZK标准活载" for a design span in millimetres.
double ZkLoadFactor(double designSpan_mm, double railToSlabAxis_m);
// Factor of "公路I级荷载" for a design span in millimetres and a one-based
// loading case (1 to 4; any other gives 1).
double HighwayLoadFactor(double designSpan_mm, double railToSlabAxis_m, int loadingCase);

struct LiveLoadFactorInput {
    TopLoadData data;
    SpanGeometry geometry;
    int spanCount = 1;
    bool unequalSpans = false;
    double railToSlabAxis_m = 0.95;  // already capped at 15
};
struct LiveLoadFactorResult {
    double factor = 0;
    std::string error;  // not empty: no factor, the reason for the engineer
};
// liveLoadFactor of the design load; a division by a span or spacing that is
// not positive gives an error instead of an infinite factor.
LiveLoadFactorResult ComputeLiveLoadFactor(const LiveLoadFactorInput& in);

// Texts of the refusals.
extern const char* const kAxleSpacingNotPositive;
extern const char* const kFrameLengthNotPositive;
extern const char* const kDesignSpanNotPositive;
extern const char* const kNoDesignLoadChosen;
extern const char* const kFactorNotComputable;
