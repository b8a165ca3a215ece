// The gravity retaining-wall design: the trial search and its five checks,
// against the values worked out by hand for the inputs of a first opening.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "site_works/earth_pressure.h"
#include "site_works/retaining_wall_calc.h"

using zum::site_works::CRetainingWallCalc;
using zum::site_works::RetainingWallData;

namespace {

// hq 3.0, hz 1.2, fill 17, strip 3.5 m, rock, a 1.5, m 1.5, s 4.5,
// phi 35, delta 23, f 0.5, bearing 220: the earth pressure comes from the
// second case on its own plane, and sliding decides the shape.
TEST(RetainingWallCalc, FirstOpeningStopsAtTheSeventyFifthTrial) {
    CRetainingWallCalc calc{RetainingWallData()};
    double batter = 0, top = 0, toe = 0;
    const std::string report = calc.Design(batter, top, toe);
    EXPECT_NEAR(batter, 21.04, 1e-9);
    EXPECT_NEAR(top, 0.40, 1e-12);
    EXPECT_NEAR(toe, 0.30, 1e-12);
    EXPECT_NEAR(calc.B, 2.32, 0.005);
    EXPECT_EQ(report,
              "墙背斜角 21.04 (俯斜.度)\r\n\r\n"
              "墙顶面宽度 0.40 (m)\r\n\r\n"
              "挡墙前襟边宽 0.30 (m)\r\n\r\n"
              "抗滑稳定系数Kc = 1.308556 > 1.3 --- 符合\r\n\r\n"
              "抗倾覆稳定系数Ko = 2.26 > 1.5 --- 符合\r\n\r\n"
              "偏心矩e = 0.45 (m) <= 2.32/4--- 符合\r\n\r\n"
              "基底应力:\r\n\r\n"
              "墙趾部压应力 = 186.97 (kPa) < 220.00(地基容许承载力)\r\n\r\n"
              "墙踵部压应力 = 0.00 (kPa) < 220.00(地基容许承载力)\r\n\r\n"
              "墙身截面强度:\r\n\r\n" +
                  report.substr(report.find("墙趾面应力")));

    // The trial before it fails on sliding alone, just under 1.3.
    calc.w1 = 0.25;
    calc.B = std::tan(21.04 * zum::site_works::kDegToRad) * 4.2 + calc.w1 + calc.w;
    calc.ComputeEarthPressure();
    double Kc = 0, Ko = 0, e = 0, s1 = 0, s2 = 0, sf = 0, sb = 0;
    EXPECT_EQ(calc.CheckSliding(Kc), 0);
    EXPECT_GT(Kc, 1.29);
    EXPECT_EQ(calc.CheckOverturning(Ko), 1);
    EXPECT_EQ(calc.CheckEccentricity(e), 1);
    EXPECT_EQ(calc.CheckBasePressure(e, s1, s2), 1);
    EXPECT_EQ(calc.CheckWallSection(sf, sb), 1);
}

// A low wall on rock with a light load: the very first shape passes.
TEST(RetainingWallCalc, LowWallPassesAtTheFirstTrial) {
    RetainingWallData data;
    data.hq = 1.0;
    data.hz = 0.5;
    data.a = 0;
    data.s = 6.0;
    CRetainingWallCalc calc(data);
    double batter = 0, top = 0, toe = 0;
    const std::string report = calc.Design(batter, top, toe);
    EXPECT_EQ(report.substr(0, report.find("抗滑")),
              "墙背斜角 14.04 (俯斜.度)\r\n\r\n墙顶面宽度 0.40 (m)\r\n\r\n挡墙前襟边宽 0.10 (m)\r\n\r\n");
    EXPECT_EQ(report.find("不符合"), std::string::npos);
}

// When no shape passes, the last trial stands with its failing verdicts.
TEST(RetainingWallCalc, NothingPassesGivesTheLastTrial) {
    RetainingWallData data;
    data.hq = 8.0;
    data.f = 0.2;
    CRetainingWallCalc calc(data);
    double batter = 0, top = 0, toe = 0;
    const std::string report = calc.Design(batter, top, toe);
    EXPECT_NEAR(batter, 22.04, 1e-9);
    EXPECT_DOUBLE_EQ(top, 0.6000000000000001);
    EXPECT_NEAR(toe, 0.30, 1e-12);
    EXPECT_NE(report.find("< 1.3 --- 不符合"), std::string::npos);
    EXPECT_NE(report.find("墙背斜角 22.04"), std::string::npos);
}

// The checks at their limits, on shapes set by hand: no wall (hq = hz = 0),
// so that N is the earth pressure's vertical part alone and the resisting
// moment Ey Zy.
TEST(RetainingWallCalc, ChecksAtTheirLimits) {
    CRetainingWallCalc calc{RetainingWallData()};
    calc.hq = 0;
    calc.hz = 0;
    calc.B = 6;
    calc.f = 1.3;
    calc.Ex = 1;
    calc.Ey = 1;

    // Kc exactly 1.3 and Ko exactly 1.5 pass.
    calc.Zx = 2;
    calc.Zy = 3;
    double Kc = 0, Ko = 0;
    EXPECT_EQ(calc.CheckSliding(Kc), 1);
    EXPECT_EQ(Kc, 1.3);
    EXPECT_EQ(calc.CheckOverturning(Ko), 1);
    EXPECT_EQ(Ko, 1.5);

    // e exactly B/6 takes the first formula: twice the mean at the toe.
    double toe = 0, heel = 0;
    EXPECT_EQ(calc.CheckBasePressure(1.0, toe, heel), 1);
    EXPECT_DOUBLE_EQ(toe, 2.0 / 6);
    EXPECT_DOUBLE_EQ(heel, 0);

    struct Case {
        double Zy;          // c = Zy - 0.5, e = 3 - c
        int type;           // 1 soil (B/6 = 1), 2 rock (B/4 = 1.5)
        double e;
        int passes;
    };
    calc.Zx = 0.5;
    for (const Case c : {Case{5.5, 1, -2, 0}, Case{5.5, 2, -2, 0}, Case{4.8, 2, -1.3, 1}, Case{4.8, 1, -1.3, 0},
                         Case{4.5, 1, -1, 1}, Case{1.5, 1, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << "Zy " << c.Zy << " type " << c.type);
        calc.Zy = c.Zy;
        calc.foundationType = c.type;
        double e = 0;
        EXPECT_EQ(calc.CheckEccentricity(e), c.passes);
        EXPECT_NEAR(e, c.e, 1e-12);
        // The base pressure switches at B/6 on either foundation.
        calc.CheckBasePressure(e, toe, heel);
        const double cc = c.Zy - 0.5;
        if (e < -1) {
            EXPECT_DOUBLE_EQ(toe, 0);
            EXPECT_DOUBLE_EQ(heel, 2.0 / (3 * (6 - cc)));
        } else if (e > 1) {
            EXPECT_DOUBLE_EQ(toe, 2.0 / (3 * cc));
            EXPECT_DOUBLE_EQ(heel, 0);
        } else {
            EXPECT_DOUBLE_EQ(toe, 1.0 / 6 * (1 + e));
            EXPECT_DOUBLE_EQ(heel, 1.0 / 6 * (1 - e));
        }
    }
}

// A back-face stress of exactly 0 is judged by the tension limit: a stem
// 3 m wide and 1 m high, no batter, loaded so that its resultant lies at the
// third point (N' = 66, e' = 0.5, stresses 44 and 0).
TEST(RetainingWallCalc, ZeroBackStressNeedsATensionLimit) {
    CRetainingWallCalc calc{RetainingWallData()};
    calc.alpha = 0;
    calc.hq = 1;
    calc.hz = 0;
    calc.w = 3;
    calc.w1 = 0;
    calc.Ey = calc.Zy = 0;
    calc.Ex = 33;
    calc.Zx = 1;
    double front = 0, back = 0;
    EXPECT_EQ(calc.CheckWallSection(front, back), 1);
    EXPECT_EQ(front, 44);
    EXPECT_EQ(back, 0);
    calc.bendTension = 0;
    EXPECT_EQ(calc.CheckWallSection(front, back), 0);
    // Without the moment both faces carry the mean 22.
    calc.Ex = 0;
    EXPECT_EQ(calc.CheckWallSection(front, back), 1);
    EXPECT_EQ(front, 22);
    EXPECT_EQ(back, 22);
}

}  // namespace

namespace {

// Which case gives the pressure, by where each case's own plane comes out
// (0 slope, 1 between shoulder and strip, 3 strip, above 3 beyond it).
TEST(RetainingWallCalc, EarthPressureCases) {
    struct Case {
        const char* what;
        double a, m, s;
        int expected;   // 1, 2 or 4: the case whose own plane is taken; 5: case 2 through the far edge
    };
    for (const Case c : {Case{"first opening", 1.5, 1.5, 4.5, 2}, Case{"strip far off", 1.5, 1.5, 12, 1},
                         Case{"tall flat embankment", 8, 3, 4.5, 4}, Case{"strip at the shoulder", 0, 1.5, 1.5, 5}}) {
        SCOPED_TRACE(c.what);
        RetainingWallData data;
        data.a = c.a;
        data.m = c.m;
        data.s = c.s;
        CRetainingWallCalc calc(data);
        calc.alpha = -21.04;
        calc.w1 = 0.3;
        calc.B = std::tan(21.04 * zum::site_works::kDegToRad) * 4.2 + calc.w1 + calc.w;
        calc.ComputeEarthPressure();

        const zum::site_works::CEarthPressure ep;
        const double H = 4.2, b = calc.m * calc.a;
        double t = 0, Ex = 0, Ey = 0, Zx = 0, Zy = 0;
        auto zone = [&] { return calc.ClassifyFailurePlane(t, calc.alpha, H, calc.a, b, calc.K, calc.lo, 0, calc.lo); };
        if (c.expected == 1) {
            ep.ActivePressure1(0, H, calc.B, calc.a, b, calc.phi, calc.delta, calc.alpha, calc.gamma, t, Ex, Ey, Zx, Zy);
            EXPECT_EQ(zone(), 1);
        } else if (c.expected == 4) {
            ep.ActivePressure1(0, H, calc.B, calc.a, b, calc.phi, calc.delta, calc.alpha, calc.gamma, t, Ex, Ey, Zx, Zy);
            EXPECT_EQ(zone(), 0);
            ep.PressureCoefficient(H, calc.B, calc.phi, calc.delta, calc.alpha, zum::site_works::AtanDeg(1 / calc.m),
                                   calc.gamma, Ex, Ey, Zx, Zy);
            EXPECT_NEAR(Zx, H / 3, 1e-12);
        } else {
            ep.ActivePressure2(0, H, calc.h0, calc.B, calc.a, b, calc.K, calc.phi, calc.delta, calc.alpha, calc.gamma,
                               t, Ex, Ey, Zx, Zy);
            EXPECT_EQ(zone() > 3, c.expected == 5);
            if (c.expected == 5) {
                calc.FailurePlaneTangent(4, t, calc.alpha, H, calc.a, b, calc.K, calc.lo, 0, calc.lo);
                ep.ActivePressure2(1, H, calc.h0, calc.B, calc.a, b, calc.K, calc.phi, calc.delta, calc.alpha,
                                   calc.gamma, t, Ex, Ey, Zx, Zy);
            }
        }
        EXPECT_DOUBLE_EQ(calc.Ex, Ex);
        EXPECT_DOUBLE_EQ(calc.Ey, Ey);
        EXPECT_DOUBLE_EQ(calc.Zx, Zx);
        EXPECT_DOUBLE_EQ(calc.Zy, Zy);
    }
}

// A soil foundation judges the eccentricity against B/6 and says so.
TEST(RetainingWallCalc, SoilFoundationReport) {
    RetainingWallData data;
    data.foundationIndex = 0;
    CRetainingWallCalc calc(data);
    double batter = 0, top = 0, toe = 0;
    const std::string report = calc.Design(batter, top, toe);
    EXPECT_NE(report.find("/6--- "), std::string::npos);
    EXPECT_EQ(report.find("/4--- "), std::string::npos);
}

}  // namespace
