#pragma once
// The design values the pit command hands over for one sample project, and
// the object filled with them as the command fills it.
#include <cmath>

#include "core/crossing_angle.h"
#include "pit_drawing/draw_grp.h"

// The general-drawing data in millimetres and degrees, the pit data in
// metres. Two unequal spans give the right span and its wall (rightSpan_mm,
// rightWall_mm); 0 for every other box.
struct SamplePit {
    const char* name;
    double angle_deg;
    int spans;
    int side;        // 0 left, 1 right, as the general-drawing data stores it
    int beamIndex;   // 0 "1.4*0.7", 1 "2.0*1.2"
    int pileIndex;   // 0 rail, 1 I-beam
    double l1_mm, l2_mm, d4_mm, d5_mm;
    double rightSpan_mm = 0, rightWall_mm = 0;
};

// Fills the members as the pit command does: every design member written
// directly, the angle 0.001 degree off 0 or 180, whichever is nearer, and
// w11 from the wall thickness and the acute angle.
inline void Fill(CDrawGrp& grp, const SamplePit& s) {
    const double degree = 0.017453292519943295;
    const double turned = s.angle_deg < 0 ? s.angle_deg + 180 : s.angle_deg;
    grp.a1 = (turned > 90 ? s.angle_deg + 0.001 : s.angle_deg - 0.001) * degree;
    grp.h1 = 718540 * 0.001;
    grp.h2 = 725140 * 0.001;
    grp.h3 = 725270 * 0.001;
    grp.d1 = 800 * 0.001;
    grp.w1 = 8166 * 0.001;
    grp.w2 = 7797 * 0.001;
    grp.w3 = 8552 * 0.001;
    grp.n1 = s.spans;
    grp.l1 = s.l1_mm * 0.001;
    grp.l2 = s.l2_mm * 0.001;
    grp.h4 = 5690 * 0.001;
    grp.d2 = 850 * 0.001;
    grp.d3 = 950 * 0.001;
    grp.d4 = s.d4_mm * 0.001;
    grp.d5 = s.d5_mm * 0.001;
    grp.w9 = 4300 * 0.001;
    grp.d6 = 400 * 0.001;
    grp.d7 = 700 * 0.001;
    grp.w10 = 1500 * 0.001;
    grp.d8 = 350 * 0.001;
    grp.d9 = 500 * 0.001;
    grp.f2 = s.side == 1 ? -1 : 1;
    const double angle = zum::core::AcuteSkew(s.angle_deg);
    const double tangent = std::tan(angle * 0.01745329277777778);
    grp.w11 = angle > 89 ? 0 : grp.d4 / tangent;
    grp.lr = s.rightSpan_mm * 0.001;
    grp.d4r = s.rightWall_mm * 0.001;
    grp.w11r = angle > 89 || grp.lr <= 0 ? 0 : grp.d4r / tangent;
    grp.w12 = 0;
    grp.t1 = s.beamIndex == 1 ? 1 : 2;
    grp.t2 = s.pileIndex == 1 ? 2 : 1;
    grp.y1 = 4.5;
    grp.y2 = 3.2;
    grp.b1 = 1.0;
    grp.b2 = 4.834;
    grp.m1 = 1.5;
    grp.m2 = 1.5;
    grp.f = 2000;
}
