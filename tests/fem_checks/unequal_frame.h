#pragma once
// Two unequal spans as the tests build them: the frame's dimensions, its
// mirror image, and its project with the load data the bottom-load dialog
// gives by default.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/bottom_load_data.h"
#include "tests/support/sample_project.h"

// The dimensions of a two-unequal-span frame (mm) that its mirror image
// swaps.
struct UnequalFrame {
    int L1, L2;          // left and right span (outline)
    int D1, D2, D3, D4;  // top and bottom slab of the left span, of the right span
    int H1, H3;          // left and right side wall
    int A1, B1, A2, B2;  // top-slab haunches of the left span, of the right span
    int A3, B3, A4, B4;  // bottom-slab bosses

    UnequalFrame Mirrored() const {
        return {L2, L1, D3, D4, D1, D2, H3, H1, A2, B2, A1, B1, A4, B4, A3, B3};
    }
    std::string Structure() const {
        std::ostringstream s;
        s << "ZUMJG V5.0\n75,090.00,12000," << L1 + L2 << ",7000\n"
          << D1 << ',' << D2 << ',' << D3 << ',' << D4 << ',' << H1 << ",600," << H3 << ',' << L1 << ',' << L2
          << ",0,0\n"
          << A1 << ',' << B1 << ',' << A2 << ',' << B2 << ',' << A3 << ',' << B3 << ',' << A4 << ',' << B4 << '\n'
          << "100,150,35,Y,MI,Z0\n";
        return s.str();
    }
};

inline std::string TopLoads(bool doubleLine) {
    return doubleLine ? "1,2,1,2,2,1.00,1,2,1,0,0.00,0.00,2.00\n" : "1,1,1,2,2,1.00,1,2,1,0,0.00,0.00,0.00\n";
}

// The project of a frame or of its mirror image, with the load data the
// bottom-load dialog gives by default: the railway load "中活载(22t轴重)"
// on a single line under the spans, each span at its own intensity.
inline SampleProject MirrorSample(const UnequalFrame& frame, bool mirrored, bool doubleLine) {
    SampleProject sample;
    const UnequalFrame f = mirrored ? frame.Mirrored() : frame;
    sample.structure = f.Structure();
    sample.topLoads = TopLoads(doubleLine);
    SpanGeometry geometry;
    geometry.L = f.L1 + f.L2;
    geometry.L1 = f.L1;
    geometry.L2 = f.L2;
    geometry.H1 = f.H1;
    geometry.H3 = f.H3;
    BottomLoadData loads;
    const BottomLoadResult intensity = ComputeBottomLoads(loads, geometry, 2, true);
    EXPECT_TRUE(intensity.error.empty()) << intensity.error;
    EXPECT_GT(intensity.middleIntensity, 1.0);
    loads.middleIntensity = intensity.middleIntensity;
    loads.edgeIntensity = intensity.edgeIntensity;
    sample.bottomLoads = FormatBottomLoadFile(loads);
    return sample;
}
