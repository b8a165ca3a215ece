#pragma once
// Estimates that help the engineer fill in the working-pit data: the
// largest jacking force needed to push the box under the line, and the
// back piles with their tie rods that take that force into the ground.
// Metres, kN, kN/m3, degrees.

namespace zum::site_works {

// What the jacking-force estimate takes of the box frame (metres).
struct BoxFrame {
    double B = 0;    // actual bridge width
    double L = 0;    // frame outline skew length
    double H = 0;    // frame outline skew height
    double D1 = 0;   // top slab
    double D2 = 0;   // bottom slab
    double H1 = 0;   // side wall
    double H2 = 0;   // middle wall
};

// Largest jacking force (kN) for a box of spanCount spans (any other count
// counts the walls as one span does), h1 from rail bottom to box top and a
// the thicker end of the cutting-edge cantilever slab: earth pressure on
// the front, the box's own weight and the fill above it twice (friction top
// and bottom), and the cutting edge's resistance, all by 1.2.
double EstimateJackingForce(const BoxFrame& box, int spanCount, double h1, double a);

// Soil and steel of the back-pile estimate, as dialog 143 asks for them.
struct BackPileInput {
    double gamma = 17;       // fill unit weight, kN/m3
    double phi = 22;         // fill friction angle, degrees
    double b = 0.162;        // flange width of the I-beam pile, m
    double sigma = 140;      // allowable stress of the I-beam, MPa
    double E = 2080;         // the I-beam's section value labelled as its modulus
    double P = 2000;         // jacking force per metre of back, kN
    double T = 100;          // allowable force of one tie rod, kN
    double h = 10.4;         // pit depth, m
};

struct BackPileResult {
    double y1 = 0;           // pile length above the slide plate, m
    double y2 = 0;           // pile length below the slide plate, m
    double tieRods = 0;      // tie rods per metre
    double spacing = 0;      // pile spacing, m
    bool accepted = false;   // false: no spacing down to the flange width passes
};

// Back piles by Rankine's pressures, the spacing tried from 1.0 m down by
// 0.05 m until the pile's bending stress is within the allowable; when even
// a spacing below the flange width fails, the last pass is returned with
// accepted false. The flange width b must be positive.
BackPileResult DesignBackPile(const BackPileInput& in);

}  // namespace zum::site_works
