#pragma once
// Working-stress design and check of the root section of a cantilever slab
// at an end of the box, per metre of slab width: lengths in metres,
// stresses in pascals (allowables given in MPa), moments in N·m, areas in
// m². The steel lies 0.04 m inside each face.
#include <string>
#include <vector>

namespace zum::cutting_edge {

// Moment at the root of a cantilever of projection L (m) under its loads.
double CantileverMoment(double projection_m);

struct CantileverSteel {
    double ag_m2 = 0;    // top tension steel
    double agp_m2 = 0;   // bottom compression steel
    double ak_m2 = 0;    // stirrups
};

// The steel of a root section of thickness h for the moment M, with the
// concrete and steel at their allowables [σw] and [σg] (balanced design);
// compression steel only where the concrete alone cannot take M. The
// stirrups carry the shear of projection L at spacing s. A result that is
// not finite (a spacing of 0 or above 1 m, a section too thin for its
// steel) comes back as it is; the caller decides.
CantileverSteel DesignCantileverSlab(double sigmaW_MPa, double sigmaG_MPa, double stirrupSpacing_m, double span_m,
                                     double rootThickness_m, double moment_Nm, double n);

// The area shown in the dialog: hundredths of mm² rounded half up, then
// whole mm². -1 for a result that is not finite.
int ShownArea_mm2(double area_m2);

// Stresses of the cracked root section with the bars provided.
struct CantileverCheck {
    bool computed = false;     // false: no neutral axis (no bars, or a degenerate section)
    double sigmaH = 0;         // concrete, Pa
    double sigmaG = 0;         // tension steel, Pa
    double sigmaGp = 0;        // compression steel, Pa
    std::vector<std::string> failures;   // one message per failed test, in order
};

// end: 1 the cutting-edge end (刃角端), otherwise the other end (非刃角端).
CantileverCheck CheckCantileverSlab(double moment_Nm, double thickness_m, double as_m2, double asp_m2,
                                    double sigmaW_MPa, double sigmaG_MPa, double n, int end);

// Bars per metre at a spacing in millimetres (whole bars).
int BarsPerMetre(double spacing_mm);

// π/4 with π = 3.1415927: area of a bar of diameter 1.
constexpr double kBarAreaFactor = 0.785398175;

}  // namespace zum::cutting_edge
