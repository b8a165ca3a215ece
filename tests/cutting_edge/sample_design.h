#pragma once
// The sample cutting edge of the tests: a one-span box 6 m wide and 5 m
// high (slabs 600 and 700, walls 600), skewed at 60 degrees, cantilever
// slabs 1500 (300 to 500 thick) at the cutting-edge end and 1200 (250 to
// 400) at the other, tail wall 800; detailed bar input with anchorages of
// 1000 and stirrups at 150.
#include "core/site_works_files.h"
#include "cutting_edge/cutting_edge_design.h"

inline GeneralDrawingData SampleGeneralDrawing(double a1 = 60, int f2 = 1) {
    GeneralDrawingData gt;
    gt.f1 = 1;
    gt.a1 = a1;
    gt.n1 = 1;
    gt.l1 = 6000;
    gt.h4 = 5000;
    gt.d2 = 600, gt.d3 = 700, gt.d4 = 600;
    gt.w9 = 1500, gt.d6 = 300, gt.d7 = 500;
    gt.w10 = 1200, gt.d8 = 250, gt.d9 = 400;
    gt.f2 = f2;
    gt.w12 = 800;
    return gt;
}

inline CuttingEdgeData SampleCuttingEdge() {
    CuttingEdgeData rj;
    rj.o1 = 16, rj.s1 = 150, rj.l8 = 75, rj.l9 = 25, rj.o9 = 12, rj.s9 = 150;
    rj.simplified = 0;
    rj.o15 = 12, rj.l6 = 1000, rj.o16 = 10, rj.o17 = 8, rj.s2 = 150;
    rj.o90Index = 0, rj.l91 = 1000, rj.s92 = 150;
    rj.o93Index = 2, rj.o94Index = 1, rj.o95Index = 0, rj.o96Index = 1, rj.o97Index = 2, rj.o98Index = 0, rj.o99Index = 1;
    rj.o14 = 12, rj.s8 = 150, rj.o18 = 12, rj.s12 = 150, rj.o19 = 16, rj.s13 = 150;
    rj.o20 = 12, rj.o21 = 12, rj.o22 = 12, rj.o23 = 16, rj.s17 = 150, rj.o26 = 12, rj.s20 = 150, rj.o27 = 8;
    rj.scaleIndex = 0;
    return rj;
}

// The sample as the drawing sees it once both files are read.
inline zum::cutting_edge::CuttingEdgeDesign SampleDesign(double a1 = 60, int f2 = 1) {
    const GeneralDrawingData gt = SampleGeneralDrawing(a1, f2);
    const CuttingEdgeData rj = SampleCuttingEdge();
    zum::cutting_edge::CuttingEdgeDesign d;
    d.a1 = gt.a1, d.n1 = gt.n1, d.l1 = gt.l1, d.h4 = gt.h4, d.d2 = gt.d2, d.d3 = gt.d3, d.d4 = gt.d4;
    d.w9 = gt.w9, d.d6 = gt.d6, d.d7 = gt.d7, d.w10 = gt.w10, d.d8 = gt.d8, d.d9 = gt.d9, d.f2 = gt.f2, d.w12 = gt.w12;
    d.o1 = rj.o1, d.s1 = rj.s1, d.l8 = rj.l8, d.l9 = rj.l9, d.o9 = rj.o9, d.s9 = rj.s9;
    d.simplified = rj.simplified;
    d.l91 = rj.l91, d.s92 = rj.s92;
    d.o90Index = rj.o90Index, d.o93Index = rj.o93Index, d.o94Index = rj.o94Index, d.o95Index = rj.o95Index, d.o96Index = rj.o96Index;
    d.o97Index = rj.o97Index, d.o98Index = rj.o98Index, d.o99Index = rj.o99Index;
    d.o14 = rj.o14, d.s8 = rj.s8, d.o18 = rj.o18, d.s12 = rj.s12, d.o19 = rj.o19, d.s13 = rj.s13;
    d.o20 = rj.o20, d.o21 = rj.o21, d.o22 = rj.o22, d.o23 = rj.o23, d.s17 = rj.s17, d.o26 = rj.o26;
    d.s20 = rj.s20, d.o27 = rj.o27;
    d.drawScale = 0.02;
    zum::cutting_edge::MapDiameterIndices(d);
    zum::cutting_edge::PrepareForDrawing(d);
    return d;
}
