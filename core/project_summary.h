#pragma once
// A read-only snapshot of the open project's structure data in metres, plus
// the rail to slab axis distance of the material file, for the commands'
// enabling and for the defaults of the general drawing and the site works.
// Built on the stack, read and destroyed within one function.

class CProjectSummary {
public:
    CProjectSummary();
    virtual ~CProjectSummary() = default;

    // Fills the members from the structure file and the material file; 1
    // when both were read, else 0.
    int Load();

    int m_valid = 0;      // 1: the values below can be used
    int m_spanCount = 0;  // g_spanCount when built
    int m_unequalSpans = 0;  // g_unequalSpans when built: two unequal spans
    double AF = 0;        // skew angle, degrees
    double B = 0, L = 0, H = 0;
    double D1 = 0, D2 = 0;  // top and bottom slab (left span of two unequal spans)
    double D3 = 0, D4 = 0;  // top and bottom slab of the right span of two unequal spans
    double H1 = 0, H2 = 0, H3 = 0;
    double L2 = 0;  // middle span; right span of two unequal spans; 0 otherwise
    double A1 = 0, B1 = 0, A2 = 0, B2 = 0, A3 = 0, B3 = 0;
    double A4 = 0, B4 = 0;  // bottom boss of the right span of two unequal spans
    double ZB = 0, ZD = 0;
    double railToSlabAxis = 0;  // metres, as stored (not capped)
    double reserved1 = 0, reserved2 = 0;
    double HC = 0;  // clear cover, millimetres
};

// Two unequal spans measured square to the box, in whole millimetres: the
// structure data give the whole length L from the left wall's outer face to
// the right wall's, and the right span L2 from the middle wall's axis to the
// right wall's outer face, both along the skew. present is false for any
// other frame and for a summary that could not be read.
struct UnequalSpanWidths {
    bool present = false;
    double left = 0, right = 0;          // clear spans
    double leftWall = 0, rightWall = 0;  // side walls
};
UnequalSpanWidths SquareUnequalSpans(const CProjectSummary& summary);
