#pragma once
// One range per physical field of a project: every place where such a value
// enters the program, typed into a dialog or read from a file, holds it to
// the range kept here, so that a dialog never stores what a reader refuses
// and no reader takes what the dialog would refuse. Each bound carries its
// reason. The bounds are generous: they exclude zero, negative and absurd
// values that no box-frame underpass has, which would otherwise end in a
// solver failure, a singular stiffness matrix, wrong steel or a success
// message over a meaningless result.
//
// Lengths are millimetres, as the structure dialogs take them, unless the
// name says otherwise; the material and load ranges are in the units the
// materials and load dialogs show.

// The values a field may take: lo <= value <= hi, or 0 as well when
// zeroAllowed (a bar or spacing left empty, a haunch the frame does not
// have), or |value| in [lo, hi] when signed. name: the quantity, for the
// messages of the readers (the dialogs name the field by its label).
// listed: the value must also be a size of the bar diameter list.
struct ValueRange {
    double lo;
    double hi;
    bool zeroAllowed = false;
    bool signedMagnitude = false;
    const char* name = nullptr;
    bool listed = false;
    bool Holds(double value) const;
};

// The bar diameter list, mm: the sizes the design dialogs offer, and 24 mm,
// the distribution bar the design chooses itself for a skew of 55 to 60
// degrees. The quantity tables weigh the bars by these sizes; a bar of
// another size was drawn and dropped out of the total weight.
constexpr int kDiameterList_mm[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25, 28, 30, 32, 34, 36, 40};
bool IsListedDiameter(double diameter_mm);
// The list as the messages print it: "6、8、…、40".
const char* DiameterListText();

// A range in other units: both bounds times factor (a file that keeps a
// field in older units than its dialog shows).
constexpr ValueRange ScaledRange(const ValueRange& r, double factor) {
    return {r.lo * factor, r.hi * factor, r.zeroAllowed, r.signedMagnitude, r.name, r.listed};
}

// The same range that also takes 0: a member the bridge type lacks.
constexpr ValueRange OrNone(const ValueRange& r) { return {r.lo, r.hi, true, r.signedMagnitude, r.name, r.listed}; }

namespace field_ranges {

// The crossing angle of the box axis and the line, degrees, 90 square.
// 30 to 150: every part of the program analyses, designs and draws a box
// soundly inside it; below 30 degrees (or above 150, its mirror image) the
// analysis overstresses the top slab's bars and the site sheets leave their
// frames, and at 0 or 180 the box has no width.
constexpr ValueRange kCrossingAngle_deg{30, 150, false, false, "桥交角(度)"};
// The first number of the structure file, "比例尺": the dimension dialogs
// always write 75, and no command computes or draws from it (each drawing
// takes its own scale); any other value was not written by this program.
constexpr ValueRange kStructureScale{75, 75, false, false, "比例尺"};

// The actual width of the bridge along the line (B): at least one track's
// 1 m, at most 100 m (no box carries more than a station throat's tracks).
constexpr ValueRange kBridgeWidth_mm{1000, 100000, false, false, "桥宽"};
// The outline length of the frame across the line (L) and of one span (L1,
// L2): a span of less than 1 m is no underpass; the general arrangement
// sheet holds a frame of at most 40 m (its half plan leaves the frame
// beyond), so no frame or span is longer.
constexpr ValueRange kSpanLength_mm{1000, 40000, false, false, "跨径"};
// The span from wall axis to wall axis: the analysis takes spans of at most
// 30 m. The frame length and the spans are held to it together with the
// walls' thicknesses, so that no structure the dialogs take stops there.
constexpr ValueRange kAxisSpan_mm{0, 30000, false, false, "轴线跨度"};
// The outline height of the frame (H): a clear height under 1 m passes
// nothing; the general arrangement sheet holds a frame of 40 m only up to
// 8 m high (its cross-section and half plan run into each other beyond),
// which leaves more clear height than a road or track beneath needs.
constexpr ValueRange kFrameHeight_mm{1000, 8000, false, false, "框架高"};
// A slab thickness (D1 to D4): no reinforced slab carrying a track is
// thinner than 100 mm (two layers of bars and their cover); 3 m is thicker
// than any box slab.
constexpr ValueRange kSlabThickness_mm{100, 3000, false, false, "板厚"};
// A wall thickness (H1 to H3): the same reasons as a slab.
constexpr ValueRange kWallThickness_mm{100, 3000, false, false, "墙厚"};
// A haunch or boss length (A1 to A4): 0 where the frame has none, and never
// longer than half its clear span (a haunch stands at each end of a span;
// the check against the span is made with the other values of the frame).
// 10 m bounds it on its own.
constexpr ValueRange kHaunchLength_mm{0, 10000, true, false, "梗胁长"};
// A haunch or boss height (B1 to B4): 0 where there is none; at most half
// the clear height, checked with the frame; 5 m on its own.
constexpr ValueRange kHaunchHeight_mm{0, 5000, true, false, "梗胁高"};
// The steepest top haunch, its height B1 (B2) over its length A1 (A2): the
// haunch bars follow the haunch's face inside the cover and meet the slab's
// bars; a steeper haunch leaves them no length (a haunch 10 mm long and
// 2.6 m high ordered bars of -11 m), so a haunch with a height has at least
// this share of it as its length, and one without length has no height.
constexpr double kSteepestHaunchSlope = 2;
// The clear cover to the bars (HC): under 15 mm no cover protects the
// bars; over 200 mm the bars no longer reinforce the face.
constexpr ValueRange kCover_mm{15, 200, false, false, "保护层厚"};
// A bar spacing: bars closer than 50 mm centre to centre leave no room for
// the concrete between bars of the sizes used; bars more than 1 m apart
// reinforce nothing between them.
constexpr ValueRange kBarSpacing_mm{50, 1000, false, false, "钢筋间距"};
// A bar spacing that may be left empty (0): a bar group not yet designed.
constexpr ValueRange kBarSpacingOrNone_mm{50, 1000, true, false, "钢筋间距"};
// A bar diameter: a size of the diameter list, 6 to 40 mm.
constexpr ValueRange kBarDiameter_mm{6, 40, false, false, "钢筋直径", true};
// A bar diameter that may be left empty (a bar the span count lacks).
constexpr ValueRange kBarDiameterOrNone_mm{6, 40, true, false, "钢筋直径", true};
// A stirrup diameter in centimetres, from the same list (0.6 to 4 cm): a
// diameter of 0 put "inf" into the analysis report.
constexpr ValueRange kStirrupDiameter_cm{0.6, 4.0, false, false, "箍筋直径(cm)"};
// A count of spans: the program designs boxes of one to four spans.
constexpr ValueRange kSpanCount{1, 4, false, false, "孔数"};

// Materials, in the units of the materials dialog.
// The subgrade reaction coefficient, kPa/m (kN/m3): a soft clay gives
// about 5000, rock a few million; 0 leaves the frame floating and its
// stiffness matrix singular. 10 keeps it regular and still lets a check
// model a frame on nearly nothing.
constexpr ValueRange kSubgradeCoefficient{10, 5.0e6, false, false, "地基系数"};
// The elastic modulus of concrete, MPa: structural concretes lie between
// 20000 and 45000; 0 gives a singular stiffness matrix.
constexpr ValueRange kElasticModulus_MPa{5000, 100000, false, false, "弹性模量"};
// Poisson's ratio of concrete: 0.2; a ratio of 0.5 or above is no solid.
constexpr ValueRange kPoissonRatio{0, 0.45, false, false, "泊松比"};
// The rail bottom to top-slab axis (ballast, fill and half the slab), m:
// no slab axis lies closer than 0.2 m to the rail, and no underpass lies
// under more than 30 m of fill (the analysis takes 15 m for anything
// deeper).
constexpr ValueRange kFillDepth_m{0.2, 30, false, false, "轨底至顶板中心距离"};
// The friction coefficient of the fill against the wall: 0 to 1.
constexpr ValueRange kFrictionCoefficient{0, 1, false, false, "摩擦系数"};
// A distributed load, kN/m2: loads act downward (0 for none); 1000 kN/m2
// is fifty metres of fill.
constexpr ValueRange kAreaLoad_kNm2{0, 1000, false, false, "均布荷载"};
// A line load along the slab, kN/m: downward or none, never negative.
constexpr ValueRange kLineLoad_kNm{0, 1000, false, false, "线荷载"};
// An allowable steel stress, MPa: no design steel is allowed less than
// 50 MPa, none more than 1000.
constexpr ValueRange kAllowableSteelStress_MPa{50, 1000, false, false, "钢筋容许应力"};
// An allowable bending compression of concrete, MPa: 1 to 100.
constexpr ValueRange kAllowableConcreteStress_MPa{1, 100, false, false, "混凝土容许应力"};
// An allowable principal tension, MPa: above 0 (a limit of 0 fails every
// section) and under 20, far beyond any concrete's tensile strength.
constexpr ValueRange kAllowableTension_MPa{0.01, 20, false, false, "容许主拉应力"};
// The temperature difference, degrees: 0 to 100.
constexpr ValueRange kTemperatureDifference{0, 100, false, false, "温差"};
// The modular ratio of steel to concrete: 5 to 50 (15 by the code).
constexpr ValueRange kModularRatio{5, 50, false, false, "钢筋与混凝土弹性模量比"};

// Loads of the load dialogs. An axle or concentrated load, kN: downward or
// none, at most 10 MN (the heaviest special axles carry under 1 MN).
constexpr ValueRange kAxleLoad_kN{0, 10000, false, false, "轴重"};
// The design live load's intensity relative to the standard railway live
// load: 0 for none; an axle of 10 MN is 45 times the standard axle, so 100
// bounds every load the dialog computes.
constexpr ValueRange kLiveLoadFactor{0, 100, false, false, "活载系数"};
// An axle or line spacing, or a soil thickness, m: 0 to 100.
constexpr ValueRange kWorksDistance_m{0, 100, false, false, "距离"};

// Results and design. Steel area per metre of width, mm2: a metre-wide
// strip of solid steel a metre thick holds 1e6.
constexpr ValueRange kSectionArea_mm2{0, 1.0e6, false, false, "钢筋面积"};
// The steel stress at mid-span, MPa: the tension of the lower bars of a
// slab that carries its own weight, its fill and a live load is tens to
// hundreds of MPa; under 1 MPa no load reached the bars, and such a stress
// passes any crack check with a width of nothing. Below 2000, more than
// any reinforcing steel carries.
constexpr ValueRange kSteelStress_MPa{1, 2000, false, false, "钢筋应力"};

}  // namespace field_ranges
