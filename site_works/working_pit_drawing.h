#pragma once
// The working-pit drawing command: the design values of the pit sheet are
// gathered from the general-drawing data "zum.GT" (millimetres, degrees) and
// the pit data "zum.KJ" (metres, kN), converted to the units of the
// pit-drawing library (metres, radians), handed to its drawing object, which
// writes base path + "_gzk.dxf", and the engineer is offered the drawing.
// The driver draws nothing itself.
#include <functional>
#include <memory>
#include <string>

#include "core/project_summary.h"
#include "core/site_works_files.h"

namespace zum::site_works {

// The public design members of the pit-drawing class, in its units and
// under its names: metres, a1 in radians, f in kN.
struct PitSheetDesign {
    double a1 = 0;                  // skew angle, radians
    double h1 = 0, h2 = 0, h3 = 0;  // ground, left and right rail-bottom elevations
    double d1 = 0;                  // right rail bottom to box top
    double w1 = 0, w2 = 0, w3 = 0;  // outer-line centres to shoulders, between the outer lines
    int n1 = 1;                     // number of spans, at least 1
    double l1 = 0, l2 = 0, h4 = 0;  // side span, middle span, clear height
    double d2 = 0, d3 = 0, d4 = 0, d5 = 0;  // top and bottom slab, side and middle wall
    double w9 = 0, d6 = 0, d7 = 0;  // cantilever slab at the cutting-edge end
    double w10 = 0, d8 = 0, d9 = 0; // cantilever slab at the other end
    int f2 = 1;                     // cutting-edge side as a sign: 1 left, -1 right
    double w11 = 0, w12 = 0;        // tail wall widths
    int t1 = 2;                     // back beam: 1 the 2.0 x 1.2 section, 2 the 1.4 x 0.7 section
    int t2 = 1;                     // back pile: 2 I-beam, 1 rail
    double y1 = 0, y2 = 0, b1 = 0, b2 = 0, m1 = 0, m2 = 0, f = 0;
    double lr = 0, d4r = 0;         // two unequal spans: right span and its side wall; else 0
    double w11r = 0;                // two unequal spans: the right wall's tail wall at the cutting edge
};

// The design members from the two files. The tail wall width at the
// cutting-edge end is not taken from the file but follows from the skew
// and the side wall: d4 / tan|a1|, 0 when |a1| > 89 degrees. Two unequal
// spans ("zum.GT" has no form for them) take the left and right clear
// spans and the right side wall from spans, the structure data's, and the
// right wall's tail wall from its own thickness.
PitSheetDesign PitSheetDesignFrom(const GeneralDrawingData& gt, const PitData& kj,
                                  const UnequalSpanWidths& spans = {});

// What the driver asks of the pit-drawing library's drawing class (its
// CDrawGrp), in the order it asks: the object is made, its design members
// written, its origin, scales and output path set, and the sheet drawn.
class PitSheet {
public:
    virtual ~PitSheet() = default;
    // Writes every design member directly (not through the setters).
    virtual void SetDesign(const PitSheetDesign& design) = 0;
    virtual void SetOrgXY(double x, double y) = 0;
    virtual void SetScale2(double scale) = 0;
    virtual void SetScale1(double scale) = 0;
    // Output directory and project stem: the sheet goes to path + "_gzk.dxf".
    virtual void SetFilePath(const std::string& path) = 0;
    // 1 when the sheet was written; 0 when not (the library has said why).
    virtual int DrawTable() = 0;
};

using PitSheetFactory = std::function<std::unique_ptr<PitSheet>()>;

// The pit-drawing library's class behind the driver's interface: its design
// members written by name, its setters and DrawTable called as they are,
// the output path through its process-wide SetFilePath.
template <class DrawGrp>
class DrawGrpSheet : public PitSheet {
public:
    void SetDesign(const PitSheetDesign& d) override {
        DrawGrp& g = m_grp;
        g.a1 = d.a1;
        g.h1 = d.h1;
        g.h2 = d.h2;
        g.h3 = d.h3;
        g.d1 = d.d1;
        g.w1 = d.w1;
        g.w2 = d.w2;
        g.w3 = d.w3;
        g.n1 = d.n1;
        g.l1 = d.l1;
        g.l2 = d.l2;
        g.h4 = d.h4;
        g.d2 = d.d2;
        g.d3 = d.d3;
        g.d4 = d.d4;
        g.d5 = d.d5;
        g.w9 = d.w9;
        g.d6 = d.d6;
        g.d7 = d.d7;
        g.w10 = d.w10;
        g.d8 = d.d8;
        g.d9 = d.d9;
        g.f2 = d.f2;
        g.w11 = d.w11;
        g.w12 = d.w12;
        g.t1 = d.t1;
        g.t2 = d.t2;
        g.y1 = d.y1;
        g.y2 = d.y2;
        g.b1 = d.b1;
        g.b2 = d.b2;
        g.m1 = d.m1;
        g.m2 = d.m2;
        g.f = d.f;
        g.lr = d.lr;
        g.d4r = d.d4r;
        g.w11r = d.w11r;
    }
    void SetOrgXY(double x, double y) override { m_grp.SetOrgXY(x, y); }
    void SetScale2(double scale) override { m_grp.SetScale2(scale); }
    void SetScale1(double scale) override { m_grp.SetScale1(scale); }
    void SetFilePath(const std::string& path) override { DrawGrp::SetFilePath(path); }
    int DrawTable() override { return m_grp.DrawTable(); }
    const DrawGrp& Object() const { return m_grp; }

private:
    DrawGrp m_grp;
};

extern const char* const kNoGeneralDrawingData;

// The whole command, with a drawing object made by makeSheet.
void DrawWorkingPit(const PitSheetFactory& makeSheet);

}  // namespace zum::site_works
