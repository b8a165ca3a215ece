#pragma once
// The single-bar drawings of the main bars of the four-span sheet, one per
// schedule row: the slab main bars N1 to N8 at their true places along the
// frame (from the side wall to the middle of the third span), the wall,
// haunch, boss and corner bars in the free places around them.
#include <string>

#include "rebar_drawing/four_span/bar_sketch4.h"

class FrameBars4 : public BarSketch4 {
public:
    // Takes the columns, rows and bend offsets the frame-bar step has set.
    explicit FrameBars4(CRebarDrawing& drawing);

    // Draws the bar of a schedule row by its mark; a mark without a
    // drawing (the ties) draws nothing.
    void Draw(const zum::rebar_drawing::BarRow& bar);

private:
    // The slab main bars.
    void TopCorner();      // N1
    void TopStraight();    // N2
    void BentN3();
    void BentN4();
    void BentN5();
    void BentN6();
    void BentN7();
    void BottomCorner();   // N8
    // The wall bars, the haunch and boss bars and the corner bars.
    void WallN9();
    void LoopN91();
    void Distribution(const std::string& mark, double x);   // N26 to N28
    void HaunchN10();
    void HaunchN11();
    double HaunchN11Arm(double xB, double k2, double s2, double T2) const;
    void Boss(bool centreWall);                             // N12, N13
    void CornerN14();
    double CornerN14Run(Point4 P1, double st, double ct) const;
    void CornerN15();
    void CornerN16(bool second);                            // N16, N17
    void CornerN18(const std::string& mark);                // N18 to N20

    std::string m_mark;
    double d = 0, Ls = 0;
    double D0 = 0, D1 = 0, D2 = 0, D3 = 0, D4 = 0, D5 = 0, D6 = 0;
    double x0, xL1, xC, xM2, xE;
    double Y0, Y1, Y2, Y3, Y4, Y5, Y6, Y7;
    double G1, G2, G3, G4, G5, G6, G7, G8, G9, G10;
    // The x of the last corner bar N18 to N20 drawn.
    double m_cornerX = 0;
    // Where the leg of N6 ends, hanging from its row towards N8's foot.
    double m_n6LegEnd = 0;
};
