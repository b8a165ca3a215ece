#pragma once
// The bending rules of the reinforcing bars, in multiples of the bar
// diameter d: what a hook, a bend or a stirrup's hooks add to a bar's
// straight runs. The bar schedules add them to the lengths and the bar
// sketches print them, so both take them from here. Every rule is written
// as factor x d, the product the schedules have always formed, so that the
// lengths and the printed figures come out to the last digit as before.
// Bars bend on a radius of 12 d.

namespace zum::core {

// The hook at the end of a hooked bar, 4.25 d: the first dimension of every
// hooked bar in the schedules and on the sketches.
constexpr double BarHook(double d) { return 4.25 * d; }

// The hooks of a slab's distribution bar, 8.5 d = 2 x 4.25 d, one at
// either end: the longitudinal-bar layouts add them once to the length of
// every bar, graded or whole, and the distribution-bar totals once per bar
// (the table-widening estimate of two spans twice). The hook detail of the
// three-span layout library prints it as kDistributionBarHooksText.
constexpr double DistributionBarHooks(double d) { return 8.5 * d; }
constexpr const char kDistributionBarHooksText[] = "8.5d";

// The hook of a stirrup on the cutting-edge sheet, 6.25 d.
constexpr double StirrupHook(double d) { return 6.25 * d; }

// A stirrup of the frame closes with two hooks of different lengths,
// 5.75 d and 7.32 d; together 13.07 d, which the haunch-stirrup notes print
// as kStirrupHooksText.
constexpr double StirrupHookShort(double d) { return 5.75 * d; }
constexpr double StirrupHookLong(double d) { return 7.32 * d; }
constexpr double StirrupHooks(double d) { return 13.07 * d; }
constexpr const char kStirrupHooksText[] = "13.07d";
// A slab tie in the bar schedule: its straight side is the tie's height
// less 6.25 d, the part of the height that its two hook bends take. Not
// StirrupHook, which the cutting-edge sheet adds to a stirrup's length.
constexpr double TieHookBends(double d) { return 6.25 * d; }

// The arc of a 45-degree bend on the radius 12 d: 3 pi d, taken as 9.425 d
// (the crank of a bent bar, the corner of a haunch bar) ...
constexpr double Bend45Arc(double d) { return 9.425 * d; }
// ... and taken as 9.4248 d (pi as 3.1416) by the single-span corner bars
// G22 and G26, which count their 90-degree corner as two of these.
constexpr double Bend45ArcPi4(double d) { return 9.4248 * d; }
// The arc of a 90-degree bend on the radius 12 d: 6 pi d with pi as 3.1416,
// 18.8496 d (the corners where a slab bar turns into the wall).
constexpr double Bend90Arc(double d) { return 18.8496 * d; }
// ... and taken as 18.8495556 d (6 pi d with pi as 3.1415926) by the
// four-span corner bar N1.
constexpr double Bend90ArcPi7(double d) { return 18.8495556 * d; }
// The setback of a 45-degree bend on the radius 12 d, 12 d tan 22.5 degrees
// = 4.97 d: how far the bend's tangent point lies from the corner of the
// bar's straight lines, taken off both straight runs at a crank; the slant
// run between a crank's two bends is 2 x 4.97 d = 9.94 d short of the
// line between its corners.
constexpr double Bend45Setback(double d) { return 4.97 * d; }
// How far past the end of a haunch (one span) the cranked slab bars bend, mm.
constexpr double kCrankPastHaunch_mm = 250;
// Where the cranked slab bars of four spans bend, mm: past the end of a top
// haunch, and at least past the crank's own run beyond a middle or central
// wall's face; past the end of a bottom boss and its slope.
constexpr double kCrankPastHaunch4_mm = 200;
constexpr double kCrankPastWall4_mm = 300;
constexpr double kCrankPastBoss4_mm = 250;

// The cutting-edge sheet's quarter turn: the radius 12 d with pi / 2 taken
// exactly.
constexpr double BendRadius(double d) { return 12 * d; }
constexpr double Bend90ArcExact(double d) { return BendRadius(d) * 1.5707963267948966; }

}  // namespace zum::core
