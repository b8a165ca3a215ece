#pragma once
// What each value of a file read through NumberFile may be: one table per
// file kind, in the order of the file's values. A file holds nothing its
// dialog would refuse; where the dialog sets no bound, the bound is one a
// real box-frame underpass keeps, wide enough for any bridge the program
// designs and narrow enough that a damaged value cannot run a drawing loop
// without end, divide by nothing or fill the disk. The physical fields
// (lengths of the frame, bars, materials, loads, the crossing angle) take
// their one range from field_ranges.h.
#include <algorithm>
#include <cmath>

#include "core/angle_factors.h"
#include "core/field_ranges.h"

namespace read_ranges {

// Shared bounds.
// Any length of one box frame or its works, in millimetres: 100 m.
constexpr ValueRange kLength_mm{0, 1.0e5};
// The first or last main bar's distance from a corner of the slab, along
// the bars' grid: within the largest bar spacing either way, as the dialog
// derives it (the remainder of a division by the spacing, with the sign of
// the skew shift). A bar farther off leaves the bar counts of the sheet
// without sense.
constexpr ValueRange kCornerOffset_mm{-field_ranges::kBarSpacing_mm.hi, field_ranges::kBarSpacing_mm.hi};
// A value with no physical bound of its own, as the site-works files were
// always bounded: no number of a drawing exceeds a million units.
constexpr ValueRange kAnyValue{-1.0e6, 1.0e6};
using field_ranges::kBarDiameter_mm;
using field_ranges::kBarDiameterOrNone_mm;
// A spacing of hundredths of a millimetre once gave a drawing of 172 MB.
using field_ranges::kBarSpacing_mm;
using field_ranges::kSpanCount;
// A slope ratio 1:m of an embankment or a pit side.
constexpr ValueRange kSlopeRatio{0, 100};
// A crossing angle of 0.000001 degrees once gave drawings of 382 MB.
using field_ranges::kCrossingAngle_deg;
// A position in a list of a dialog; -1 for a list left without a choice.
constexpr ValueRange ListPosition(int entries) { return {-1, static_cast<double>(entries - 1)}; }
// A flag of a check box or a pair of radio buttons.
constexpr ValueRange kFlag{0, 1};

// ".abs", ".bbs": required steel area per metre of width, mm2.
using field_ranges::kSectionArea_mm2;
// ".cbs": steel stress at mid-span, MPa.
using field_ranges::kSteelStress_MPa;
// "dgaga.abs", "dgagb.abs": the count of control sections (the area files
// hold 58), their moments (kN m, any sign) and areas (mm2 per metre).
constexpr ValueRange kControlSectionCount{1, 58};
constexpr ValueRange kEnvelopeMoment{-1.0e9, 1.0e9};
constexpr ValueRange kEnvelopeArea_mm2 = kSectionArea_mm2;
// "Ndss.txt": the distinct diameters of a design, at most 15 bars.
constexpr ValueRange kDistinctDiameterCount{1, 15};
// "Nfgs.txt": the lines of "Nfjs.txt", one per auxiliary mark G22 to G53
// in use.
constexpr ValueRange kAuxLineCount{0, 32};
// "Nfjs.txt": the count of one auxiliary mark, written after the mark; the
// design lists offer a handful of bars per mark.
constexpr ValueRange kAuxBarCount{0, 99};
// "Nfjs.txt": the number of an auxiliary mark, the two digits after its G.
// The design numbers the marks G22 to G53 by span count; the drawings keep
// a place for every mark up to G55.
constexpr ValueRange kAuxBarMark{22, 55};

// "%dshort.txt": a shortfall kept knowingly, mm2: the required area less
// the provided one, above 0 and never beyond a required area.
constexpr ValueRange kShortfall_mm2{1, 1.0e6};

// The box members the general-drawing dialog derives from the structure
// data, square to the box: skew lengths times the sine of the crossing
// angle, which is at least sin 30 degrees. Their ranges follow from the
// structure's, so that the dialog never refuses what it derived itself.
constexpr double kLeastCrossingSine = 0.5;
constexpr ValueRange SquareToBox(const ValueRange& r) {
    return {r.lo * kLeastCrossingSine, r.hi, r.zeroAllowed, r.signedMagnitude, r.name, r.listed};
}
// A clear span square to the box: at least half the 1 m clear opening of a
// skew span, at most the longest span the analysis takes.
constexpr ValueRange kClearSpan_mm{field_ranges::kSpanLength_mm.lo * kLeastCrossingSine,
                                   field_ranges::kAxisSpan_mm.hi, false, false, "净跨"};
// The clear height: the frame's height less two slabs, at least 1 m.
constexpr ValueRange kClearHeight_mm{field_ranges::kFrameHeight_mm.lo, field_ranges::kFrameHeight_mm.hi, false, false,
                                     "净高"};
// A haunch's slope 1:m, its length over its height: the longest haunch
// over the lowest (1 mm), or 0 for none.
constexpr ValueRange kHaunchSlope{0, field_ranges::kHaunchLength_mm.hi, false, false, "梗胁坡度"};
// With its height h5 (h6), a haunch's slope m1 (m2) runs the haunch at most
// half the clear span l1 (l2) it stands in, as the structure data hold it
// (a haunch stands at each end of its span). The slope the dialog derives
// is rounded to three decimals and the span to whole millimetres, which the
// bound allows for. A haunch without height, or a span the box does not
// have, leaves the slope its own range.
inline double HaunchSlopeLimit(double span_mm, double height_mm) {
    if (height_mm <= 0 || span_mm <= 0) return kHaunchSlope.hi;
    const double slope = (span_mm + 1) / 2 / height_mm + 0.0005;
    return std::min(kHaunchSlope.hi, std::ceil(slope * 1000) / 1000);
}

// The site-works members of "zum.GT" that the structure data do not give:
// the works around the box, in millimetres. Each range is one that the
// general arrangement, cutting-edge and pit sheets draw, each inside its
// frame (the frames grow with what the views take); a value beyond it is
// no underpass's (a ground 10 km below the rails drew a pit sheet of
// 600,000 units).
// An elevation of the ground or of a rail bottom: no land lies 1 km below
// the sea, no railway 6 km above it.
constexpr ValueRange kElevation_mm{-1.0e6, 6.0e6, false, false, "高程"};
// The left outer line's rail bottom (h2) lies within 10 m of the right
// one's (h3): two lines over one box share a track bed, and the pit section
// draws the one below the other by that difference.
constexpr double kRailLevelSpread_mm = 10000;
// The ground (h1) lies at most 30 m under the right rail bottom (the
// highest embankment a box is jacked through) and at most 10 m above it (a
// cutting): the pit section draws the ground beside the pit by it.
constexpr double kGroundBelowRail_mm = 30000;
constexpr double kGroundAboveRail_mm = 10000;
// The right rail bottom to the box top (d1): the dialog takes it from the
// rail bottom to top-slab axis of the material data, at most 30 m (0 for
// rails on the box).
constexpr ValueRange kRailToBoxTop_mm{0, field_ranges::kFillDepth_m.hi * 1000, false, false, "轨底至箱顶距离"};
// An outer line's centre to the road-shoulder edge (w1, w2): at most 50 m
// of track bed.
constexpr ValueRange kLineToShoulder_mm{0, 50000, false, false, "外线中心至路肩边缘"};
// The distance of the two outer lines' centres (w3): 0 for a single line,
// at most the 100 m of the widest bridge.
constexpr ValueRange kOuterLines_mm{0, field_ranges::kBridgeWidth_mm.hi, false, false, "外线中心距"};
// The retaining and wing walls of the general arrangement: a wall's top
// width, a toe (w5, w7, w8) or a foundation (h10) at most 5 m; a wall's
// length (l3, l4, l5) at most 30 m and its height (h8) at most 10 m, more
// than the 8 m of the highest frame with its fill (the front wall is held
// besides to the top of the box it stands beside); the slope 1:m of the
// wing wall's coping at most 1:3 (the length it gives over the highest
// frame stays within the 30 m of a wall), the back batter 1:p at most 1:2.
// The wing walls flare (a2) at most 60 degrees either way from the line of
// the side walls (30 to 45 are usual): at 90 a wing wall would stand square
// to the box, which the sheet cannot draw, and nearer 90 its end runs tens
// of metres out into the road.
constexpr ValueRange kWallWidth_mm{0, 5000, false, false, "挡墙宽度"};
constexpr ValueRange kWallLength_mm{0, 30000, false, false, "墙长"};
constexpr ValueRange kWallHeight_mm{0, 10000, false, false, "墙高"};
constexpr ValueRange kCopingSlope{0, 3, false, false, "翼墙顶面坡度"};
constexpr ValueRange kBackBatter{0, 2, false, false, "墙背高宽比"};
constexpr ValueRange kFlareAngle_deg{-60, 60, false, false, "外撇角"};
// The cantilever slabs at the box's ends (w9, w10) and the tail walls (w11,
// w12): at most 10 m; the slabs' thicknesses (d6 to d9) those of a slab,
// or 0 at a sharp end.
constexpr ValueRange kCantileverWidth_mm{0, 10000, false, false, "悬臂板宽"};
constexpr ValueRange kCantileverThickness_mm{0, field_ranges::kSlabThickness_mm.hi, false, false, "悬臂板厚"};
constexpr ValueRange kTailWall_mm{0, 10000, false, false, "尾墙宽度"};

// "zum.RJ" (its values are described in kCuttingEdgeFields): s92 may stay
// 0, the dialog leaving the cantilever stirrups unset until the cantilever
// slab is designed. The cutting-edge combos hold 13 diameters, those of the
// stirrups (o96, o99) 16.
constexpr ValueRange kStirrupSpacingOrNone_mm = field_ranges::kBarSpacingOrNone_mm;
constexpr ValueRange kCuttingEdgeList = ListPosition(13);
constexpr ValueRange kCuttingEdgeStirrupList = ListPosition(16);

// The work files (".NST") the steps of a reinforcement drawing hand on to
// each other within one run: the writer is the program itself, so a value
// outside these bounds means a damaged file or a computation gone wrong.
// A value carried on from a range of the project data is read against that
// range as the steps compute and write it: converted as they convert it,
// and widened by half the last of the six decimals "%lf" writes, so that no
// value the program wrote itself is refused on reading it back.
constexpr double kWorkRounding = 0.5e-6;
constexpr ValueRange WithWriterRounding(const ValueRange& r) {
    return {r.lo - kWorkRounding, r.hi + kWorkRounding, r.zeroAllowed, r.signedMagnitude, r.name, r.listed};
}
// A skew in radians: the crossing angle's one range, converted with pi taken
// as 3.1416, as the bar computations write it (150 degrees give 2.618000,
// beyond 150 degrees in exact radians, 2.617994), or exactly.
constexpr ValueRange kWorkSkew_rad =
    WithWriterRounding({field_ranges::kCrossingAngle_deg.lo * zum::core::kRadPerDegree,
               field_ranges::kCrossingAngle_deg.hi * zum::core::kRadPerDegreePi4, false, false, "桥交角(弧度)"});
// A haunch slope angle in radians: 0 to a right angle.
constexpr ValueRange kWorkHaunchAngle_rad{0, 1.5708};
// A cover or a bar-layer distance, millimetres: within one slab thickness.
constexpr ValueRange kWorkCover_mm{0, 1.0e4};
// A place on the sheet, or a signed reach, in drawing units: 100 m of
// structure at the smallest drawing scale (1:100) on either side.
constexpr ValueRange kWorkCoordinate{-1.0e7, 1.0e7};
// A count of bars or ties, whole or counted in halves.
constexpr ValueRange kWorkCount{0, 1.0e5};
// A total length of one face's bars, in metres (or millimetres where a
// writer keeps them so).
constexpr ValueRange kWorkSteelTotal{0, 1.0e9};

// "1JGS.NST", "2JGS.NST" (one span, two spans of either kind): the skew, the haunch
// angle, the covers of wall, outer and inner faces, the layer gaps of the
// top and bottom slabs.
constexpr ValueRange kFrameAxes[7] = {kWorkSkew_rad,  kWorkHaunchAngle_rad, kWorkCover_mm, kWorkCover_mm,
                                       kWorkCover_mm,  kWorkCover_mm,        kWorkCover_mm};
// "1N07.NST": the top haunch bar's run across and down and the step of the
// corner bars; then the bottom corner reach and its third.
constexpr ValueRange kHaunchReaches1[2][3] = {
    {kWorkCoordinate, kWorkCoordinate, kWorkCoordinate},
    {kWorkCoordinate, kWorkCoordinate},
};
// "1ZS.NST": per slab face the long-bar count, the short-bar total (m) and
// the single length (mm), outer faces first.
constexpr ValueRange kLongBarValues1[6] = {kWorkCount, kWorkSteelTotal, kWorkCoordinate,
                                           kWorkCount, kWorkSteelTotal, kWorkCoordinate};
// "1HYB.NST": the y below the single-bar drawings; "1SK.NST": the ties in
// one haunch.
constexpr ValueRange kSingleBarFoot1 = kWorkCoordinate;
constexpr ValueRange kHaunchTies1 = kWorkCount;

// "2ZS.NST" (two equal spans), "3ZS.NST", "4ZS.NST": the long bars of the outer faces
// and their short-bar total, the long bars of the inner faces and their
// short- and equal-bar total, the equal (or substitute) bars' length.
constexpr ValueRange kLongBarValues[5] = {kWorkCount, kWorkSteelTotal, kWorkCount, kWorkSteelTotal,
                                           kWorkCoordinate};
// "2TTT.NST", "4TTT.NST": the quantity table widens its count and its total
// column (flags), then the count of the haunch ties or of the racks.
constexpr ValueRange kTableWidening[3] = {kFlag, kFlag, kWorkCount};
// "2N10.NST": the eight reaches (two equal spans) or the fifteen (two
// unequal spans) of the haunch, boss and
// corner bars and the step of the ties.
constexpr ValueRange kHaunchReach = kWorkCoordinate;
// "*HYB.NST", "*TYN.NST", "*GYB.NST": a y of the sheet (below the single-bar
// drawings, the quantity table's foot); "*SK.NST": ties of one haunch.
constexpr ValueRange kSheetY = kWorkCoordinate;
// "3GYB.NST": the 31 places and gaps of the three-span single-bar sheet;
// "3G30.NST": the 7 reaches of the auxiliary bars at the middle wall;
// "3N10.NST": the 9 reaches of the haunch and corner bars; "3SK.NST": the
// ties of an edge and of a middle haunch ("2SK.NST" of two unequal spans:
// of the left and the right haunch).
constexpr ValueRange kSheetLayout3 = kWorkCoordinate;
constexpr ValueRange kAuxReach3 = kWorkCoordinate;
constexpr ValueRange kHaunchReach3 = kWorkCoordinate;
constexpr ValueRange kHaunchTies3 = kWorkCount;

// "4JGS.NST": the skew, the haunch angles of the edge and middle haunches,
// the covers of wall, outer and inner faces, the layer gaps of the slabs.
constexpr ValueRange kFrameAxes4[8] = {kWorkSkew_rad, kWorkHaunchAngle_rad, kWorkHaunchAngle_rad, kWorkCover_mm,
                                       kWorkCover_mm, kWorkCover_mm,        kWorkCover_mm,        kWorkCover_mm};
// "4GYB.NST": the places of the single-bar sheet, seven lines of 3, 4, 4, 7,
// 7, 6 and 6 values; "4N10.NST": 11 reaches of the haunch, boss and corner
// bars; "4W3.NST": 7 bend positions of the slab bars; "4G31.NST": 10 bend
// positions of the auxiliary bars; "4SK.NST": ties of an edge and of a
// middle haunch.
constexpr ValueRange kSheetLayout4 = kWorkCoordinate;
constexpr ValueRange kHaunchReach4 = kWorkCoordinate;
constexpr ValueRange kSlabBends4 = kWorkCoordinate;
constexpr ValueRange kAuxBends4 = kWorkCoordinate;
constexpr ValueRange kHaunchTies4 = kWorkCount;

// "DS12", the output pairs of the analysis: the writer's 5, the elements
// across the width, the nodes and elements of the mesh (the analysis holds
// at most 700 nodes and 600 elements), the pairs of all and of the slab
// sections (each element of a section a pair: the control sections and the
// strips designed besides them name no element more than twice), the
// places of the control sections; then one element number a line.
constexpr ValueRange kOutputPairsHeader[7] = {{5, 5}, {1, 600}, {1, 700}, {1, 600}, {0, 1200}, {0, 1200}, {1, 700}};
constexpr ValueRange kOutputPairElement{1, 600};
// "DS22": the places of the control sections and the count of the values
// that follow, in threes: first pair, last pair, span type (1 edge span or
// side wall, 2 middle span or middle wall).
// "DS21": the output pairs, the horizontal load case, the nodes and the
// elements of the mesh, the pairs of the slabs, the count of the load
// positions; the live-load value; the edge and middle spans and the frame's
// length (m, a frame of four spans is no longer than 400 m); then the load
// positions, metres from the top slab's left end.
constexpr ValueRange kLoadPositionsHeader[10] = {{0, 1200},  {1, 700}, {1, 700}, {1, 600}, {0, 1200},
                                                 {1, 700},   {0, 1.0e5}, {0, 100}, {0, 100}, {0, 400}};
constexpr ValueRange kLoadPosition_m{0, 400};
// "DS16", the design data of the control sections, in file order: the
// allowable steel and concrete stresses, three principal-tension limits,
// the modular ratio, the skew's deviation from square (degrees), the cover
// and the stirrup diameter (cm), the strip width (cm), the pairs; the
// section count (with the strips designed besides the control sections,
// which fill the result files' 58 values at most), the elements across,
// the first and last diameter of the table of twelve, the raised allowable
// stresses and again the three limits; no stress of concrete or steel
// reaches 100000 (kg/cm2 or MPa alike).
constexpr ValueRange kAllowableStress{0.001, 1.0e5};
constexpr ValueRange kStressLimit{0, 1.0e5};
constexpr ValueRange kDesignDataLine1[11] = {kAllowableStress, kAllowableStress, kStressLimit, kStressLimit,
                                             kStressLimit,     {0.001, 1000},    {-90, 90},    {0, 100},
                                             {0, 100},         {1, 1000},        {0, 1200}};
constexpr ValueRange kDesignDataLine2[9] = {{1, 300},          {1, 600},         {1, 12},      {1, 12},     kAllowableStress,
                                            kAllowableStress, kStressLimit,     kStressLimit, kStressLimit};
// Then the distances of the sections (cm, up to 1 km) and their thicknesses
// (cm, up to 100 m), the elastic modulus, the count of mid-span entries and
// the entries (section number + buckling length / 10000).
constexpr ValueRange kSectionDistance_cm{0, 1.0e5};
constexpr ValueRange kSectionThickness_cm{0, 1.0e4};
constexpr ValueRange kElasticModulus{0.001, 1.0e9};
constexpr ValueRange kMidSpanEntryCount{0, 300};
constexpr ValueRange kMidSpanEntry{0, 400};
// The load inputs of the analysis. "DS6": the elements of the middle spans,
// the loads of the middle and the side spans (t/m2), the count of the
// listed elements, then the elements. "DS33": the count of the edge values,
// then node and loaded length (m, its sign gives the edge). "DS2": wall
// rows, elements a row, elements a wall, the elements of the left and the
// right wall (a negative number for an unloaded one), the fill's friction
// factor and height (m), the row heights (m). "DS222": 20 surcharge
// coefficients. "DS3": the groups, then per group its count and the node
// codes with their unit loads.
constexpr ValueRange kElementCount{0, 600};
constexpr ValueRange kElementNumber{1, 600};
constexpr ValueRange kSignedElementNumber{-600, 600};
constexpr ValueRange kNodeCount{0, 700};
constexpr ValueRange kNodeCode{-999, 999};
constexpr ValueRange kAreaLoad{-1.0e4, 1.0e4};
constexpr ValueRange kLoadedLength_m{-1000, 1000};
constexpr ValueRange kWallRowCount{0, 140};
constexpr ValueRange kFillValue{0, 1000};
constexpr ValueRange kSurchargeCoefficient{0, 10};
constexpr ValueRange kUnitLoad{-1.0e6, 1.0e6};
// "DSDK1": the equivalent uniform live loads (kN/m; the heaviest train
// loads stay under 1000) by loaded length and vertex position, the loaded
// lengths (m), the vertex positions (fractions of the length, 0 to 0.5).
constexpr ValueRange kEquivalentLoad{0, 1000};
constexpr ValueRange kLoadedLength{0, 1000};
constexpr ValueRange kVertexPosition{0, 0.5};
// The head of "DS21" as the equation numbering reads it, before the live
// loads read the whole file: the node and element counts and the spans are
// its own to refuse with its messages (too many elements, a span too long),
// so here they are bounded only as whole or finite numbers of any mesh.
constexpr ValueRange kNumberingHead[10] = {{0, 600},   {0, 700},   {0, 1.0e6}, {0, 1.0e6}, {0, 600},
                                           {0, 700},   {0, 1.0e5}, {0, 1.0e4}, {0, 1.0e4}, {0, 1.0e4}};
// The mesh files of the analysis stages, written by the program from the
// mesh (at most 700 nodes, 600 elements, 4200 freedoms). "DS4": the
// elements across the width, the node steps across and along, the groups;
// then per group its first element, its first node, the node steps to the
// other row and to the next strip (either sign) and the strips.
constexpr ValueRange kConnectivityHeader[4] = {{1, 600}, {-700, 700}, {0, 600}, {-700, 700}};
constexpr ValueRange kConnectivityGroup[5] = {{1, 600}, {1, 700}, {-700, 700}, {-700, 700}, {0, 600}};
// "DS9": the groups, then per group its element count and the packed
// attribute (kind 1 to 3 + thickness in cm / 1000 + record / 100000).
constexpr ValueRange kAttributeGroupCount{0, 600};
constexpr ValueRange kAttributeGroup[2] = {{0, 600}, {0, 4}};
// "DS1": the junction nodes of slabs and walls with their count, then the
// supported freedoms with their count (four are written).
constexpr ValueRange kJunctionCount{0, 700};
constexpr ValueRange kJunctionNode{1, 700};
constexpr ValueRange kSupportCount{0, 4};
constexpr ValueRange kFreedom{1, 4200};
// "DS5": the count of the representative elements, then the elements (a
// number may carry a minus sign): kElementCount, kSignedElementNumber.
// "dgzb": node number and its x, y, z in metres (a frame of 400 m at most).
constexpr ValueRange kNodeNumber{1, 700};
constexpr ValueRange kNodeCoordinate_m{-1000, 1000};
// "dgaoa33": the skyline address of each of the 4200 freedoms; a full
// triangle of 4200 equations holds under 9 million terms.
constexpr ValueRange kSkylineAddress{0, 1.0e7};
constexpr ValueRange kSpanTypesHeader[2] = {{1, 700}, {0, 60}};
constexpr ValueRange kSpanTypeTriple[3] = {{1, 1200}, {1, 1200}, {1, 2}};

// ".dhz", the bottom-load dialog's five lines. Values without a bound of
// their own keep the bound the analysis always checked (1e9).
constexpr ValueRange kLoadValue{-1.0e9, 1.0e9};
using field_ranges::kStirrupDiameter_cm;
// A distance in metres within the works: axle and line spacings, soil
// thickness; the rail to slab axis has its own range.
using field_ranges::kWorksDistance_m;
// The loading case (-1 none, 0 to 3 lanes) and the design load (-1 none,
// 0 to 12) of the load dialogs' lists.
constexpr ValueRange kLoadingCase{-1, 3};
constexpr ValueRange kDesignLoad{-1, 12};
// The file keeps the line load in t/m and the intensities in t/m2.
constexpr ValueRange kLineLoad_tm = ScaledRange(field_ranges::kLineLoad_kNm, 0.1);
constexpr ValueRange kAreaLoad_tm2 = ScaledRange(field_ranges::kAreaLoad_kNm2, 0.1);
constexpr ValueRange kBottomLoadLines[5][5] = {
    // stirrup diameter, rail to slab axis, line load
    {kStirrupDiameter_cm, field_ranges::kFillDepth_m, kLineLoad_tm},
    // middle span: loading case, design load, axle load, axle spacing, line spacing
    {kLoadingCase, kDesignLoad, field_ranges::kAxleLoad_kN, kWorksDistance_m, kWorksDistance_m},
    // edge spans, the same
    {kLoadingCase, kDesignLoad, field_ranges::kAxleLoad_kN, kWorksDistance_m, kWorksDistance_m},
    // middle and edge intensities, t/m2
    {kAreaLoad_tm2, kAreaLoad_tm2},
    // soil on the middle span (flag), its thickness, the same for the edge spans
    {kFlag, kWorksDistance_m, kFlag, kWorksDistance_m},
};

// ".hz", the top-load dialog's line.
// The design load of the load dialogs' list "中活载(22t轴重)" to "公路II级荷载".
constexpr ValueRange kDesignLoadCode{0, 12, false, false, "设计荷载代码"};
// The option codes of the line, each a list position + 1 as the dialog
// writes it (the bar case unshifted), named as the dialog's lists are
// labelled (all but the loading case hidden). The reinforcement mode is 0
// when the dialog could not read the structure data, which decides it.
constexpr ValueRange kLoadingPointsCode{1, 2, false, false, "单线全跨加载点数"};
constexpr ValueRange kLoadingCaseCode{1, 4, false, false, "加载情况"};
constexpr ValueRange kStructureCode{1, 2, false, false, "斜板与框构计算选择"};
constexpr ValueRange kShearModeCode{1, 2, false, false, "剪力计算方式"};
constexpr ValueRange kBarCaseCode{0, 2, false, false, "计算单筋和双筋情况"};
constexpr ValueRange kReinforcementCode{0, 2, false, false, "配筋计算方式"};
constexpr ValueRange kAnalysisModeCode{1, 2, false, false, "有限元计算方式"};
constexpr ValueRange kAxialModeCode{1, 2, false, false, "轴力计算方式"};

}  // namespace read_ranges
