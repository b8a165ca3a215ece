#include "pit_drawing/draw_grp.h"

#include <algorithm>
#include <cmath>

#include "core/checked_number.h"
#include "pit_drawing/library_state.h"
#include "platform/file_system.h"

CDrawGrp::CDrawGrp()
    : m_dN7Span(0), m_dN8Span(0), m_dSteelII(0), m_dSteelI(0), m_dScale1(100), m_dScale2(50), m_dOrgX(0),
      m_dOrgY(0), m_dPtX(), m_dPtY(),
      a1(-0.7471754527787725),   // -42.81 degrees
      h1(718.54), h2(725.14), h3(725.27), d1(0.8), w1(8.166), w2(7.797), w3(8.552), n1(4), l1(5.0), l2(7.0),
      h4(5.69), d2(0.85), d3(0.95), d4(0.45), d5(0.5), w9(4.3), d6(0.4), d7(0.7), w10(1.5), d8(0.35), d9(0.5),
      f2(-1), w11(2.02), w12(0), t1(1), t2(1), y1(3.3), y2(5.8), b1(0), b2(4.834), m1(1.5), m2(1.0), f(67000) {
    g_drawFilePath = platform::ExecutableDirectory();
    SetScale1(m_dScale1);
    SetScale2(m_dScale2);
}

CDrawGrp::~CDrawGrp() = default;

void CDrawGrp::SetScale1(double scale) {
    m_dScale1 = scale;
    m_dXFactor1 = m_dYFactor1 = 1000 / scale;
}

void CDrawGrp::SetScale2(double scale) {
    m_dScale2 = scale;
    m_dXFactor2 = m_dYFactor2 = 1000 / scale;
}

void CDrawGrp::SetOrgXY(double x, double y) {
    m_dOrgX = x;
    m_dOrgY = y;
}

void CDrawGrp::SetFilePath(const char* path) {
    if (path) g_drawFilePath = path;
}

void CDrawGrp::SetFilePath(std::string path) { g_drawFilePath = std::move(path); }

void CDrawGrp::Set_a1(double degrees) { a1 = degrees * 0.017453292519943295; }
void CDrawGrp::Set_a11(double radians) { a1 = radians; }
void CDrawGrp::Set_h1(double value) { h1 = value; }
void CDrawGrp::Set_h2(double value) { h2 = value; }
void CDrawGrp::Set_h3(double value) { h3 = value; }
void CDrawGrp::Set_d1(double value) { d1 = value; }
void CDrawGrp::Set_w1(double value) { w1 = value; }
void CDrawGrp::Set_w2(double value) { w2 = value; }
void CDrawGrp::Set_w3(double value) { w3 = value; }
void CDrawGrp::Set_n1(int spans) { n1 = spans <= 0 ? 1 : spans; }
void CDrawGrp::Set_l1(double value) { l1 = value; }
void CDrawGrp::Set_l2(double value) { l2 = value; }
void CDrawGrp::Set_h4(double value) { h4 = value; }
void CDrawGrp::Set_d2(double value) { d2 = value; }
void CDrawGrp::Set_d3(double value) { d3 = value; }
void CDrawGrp::Set_d4(double value) { d4 = value; }
void CDrawGrp::Set_d5(double value) { d5 = value; }
void CDrawGrp::Set_w9(double value) { w9 = value; }
void CDrawGrp::Set_d6(double value) { d6 = value; }
void CDrawGrp::Set_d7(double value) { d7 = value; }
void CDrawGrp::Set_w10(double value) { w10 = value; }
void CDrawGrp::Set_d8(double value) { d8 = value; }
void CDrawGrp::Set_d9(double value) { d9 = value; }
void CDrawGrp::Set_f2(int side) { f2 = side == 1 ? -1 : 1; }
void CDrawGrp::Set_w11(double value) { w11 = value; }
void CDrawGrp::Set_w12(double value) { w12 = value; }
void CDrawGrp::Set_t1(int type) { t1 = type == 1 ? 1 : 2; }
void CDrawGrp::Set_t2(int type) { t2 = type == 1 ? 1 : 2; }
void CDrawGrp::Set_y1(double value) { y1 = value; }
void CDrawGrp::Set_y2(double value) { y2 = value; }
void CDrawGrp::Set_b1(double value) { b1 = value; }
void CDrawGrp::Set_b2(double value) { b2 = value; }
void CDrawGrp::Set_m1(double value) { m1 = value; }
void CDrawGrp::Set_m2(double value) { m2 = value; }
void CDrawGrp::Set_f(double value) { f = value; }

// The slide plate reaches 1 m beyond the outer faces of the side walls.
double CDrawGrp::mfdCalcDbWidth() const {
    if (n1 <= 1) return 2 * (d4 + 1) + d5 + l1;
    if (n1 == 2 && lr > 0) return d4 + l1 + d5 + lr + d4r + 2;
    return (l2 + d5) * (n1 - 2) + 2 * (d4 + l1 + 1) + d5;
}

double CDrawGrp::RightWall() const { return n1 == 2 && lr > 0 ? d4r : d4; }

double CDrawGrp::RightTail() const { return n1 == 2 && lr > 0 ? w11r : w11; }

std::vector<std::pair<double, int>> CDrawGrp::mfvBeamPieces() const {
    std::vector<std::pair<double, int>> pieces;
    for (const double share : mfvSpanShares()) {
        if (!pieces.empty() && pieces.back().first == share)
            ++pieces.back().second;
        else
            pieces.emplace_back(share, 1);
    }
    return pieces;
}

std::vector<double> CDrawGrp::mfvSpanShares() const {
    if (n1 == 2 && lr > 0) return {d5 / 2 + lr + d4r + 1, 1 + d4 + l1 + d5 / 2};
    return std::vector<double>(n1 < 1 ? 1 : n1, mfdCalcDbWidth() / (n1 < 1 ? 1 : n1));
}

// Along the box axis: the box between the outer lines without its cutting
// edge, 1 m in front, the tail walls and 2.5 m behind, less the skew
// offset of the wall's 1 m margin. Each side wall has its own tail wall
// and margin offset; the plate reaches behind the one that reaches further.
double CDrawGrp::mfdCalcDbLong() const {
    const double s = std::sin(a1), t = std::fabs(std::tan(a1));
    const double reach = std::max(w11 - (d4 + 1) / t, RightTail() - (RightWall() + 1) / t);
    return (w3 + w2 + w1 - w9 + 1) / s + w12 + 2.5 + reach;
}

// Transverse beams 0.5 m wide at 3.5 m centres (clear bays of 3.0 m); the
// last two bays take what is left over the plate length.
int CDrawGrp::mfnCalcHlNum(double& lastBay, double& secondLastBay) const {
    const double length = mfdCalcDbLong() - 0.5;
    const int k = BoundedInt(length / 3.5, -kMaxPatternSteps, kMaxPatternSteps);
    const double r = length - 3.5 * k;
    lastBay = secondLastBay = 3.0;
    if (r < 1) {
        lastBay = r + 3;
        return k + 1;
    }
    if (r < 2) {
        lastBay = secondLastBay = (r + 3 - 0.5) / 2;
        return k + 2;
    }
    lastBay = r - 0.5;
    return k + 2;
}

std::vector<double> CDrawGrp::mfvCalcHlBays() const {
    double lastBay = 0, secondLastBay = 0;
    const int beams = mfnCalcHlNum(lastBay, secondLastBay);
    std::vector<double> bays;
    for (int i = 0; i < beams - 1; ++i)
        bays.push_back(i == beams - 2 ? lastBay : i == beams - 3 ? secondLastBay : 3.0);
    return bays;
}

int CDrawGrp::mfnCalcZlNum() const {
    return 2 + BoundedInt((mfdCalcDbWidth() - 0.5) / 6.5, -kMaxPatternSteps, kMaxPatternSteps);
}

double CDrawGrp::mfdCalcZlJj(int gaps) const { return (mfdCalcDbWidth() - 0.5) / gaps - 0.5; }

// The stroke the box travels from the pit to its place under the line
// (the other end's tail wall counts twice, as it always has); the box
// travels as far as its longer side wall with its tail wall reaches.
double CDrawGrp::mfdCalcDch() const {
    const double s = std::sin(a1);
    return (d2 + h4 + d3) * m1 / s + (w1 + w2 + w3) / s + std::max(w11, RightTail()) + 2 * w12 - (w10 - 3) / s - b2;
}

void CDrawGrp::mfvCalcDmFrm(double& o1, double& o2, double& o3) const {
    const double s = std::sin(a1);
    o1 = (w1 + w2 + w3) / s + w11 + w12;
    o2 = o1 - w9 / s;
    o3 = d2 + h4 + d3;
}

void CDrawGrp::mfvGetHblWH(double& width, double& height) const {
    width = t1 == 1 ? 1.2 : 0.7;
    height = t1 == 1 ? 2.0 : 1.4;
}

void CDrawGrp::WriteBuffer(int n, int closed, double width, const char* layer, int colour) {
    g_dwgEntries.PLINE(m_dPtX, m_dPtY, n, closed, width, layer, colour);
}

void CDrawGrp::Segment(double x1, double y1, double x2, double y2, const char* layer, int colour, double width) {
    m_dPtX[0] = x1;
    m_dPtY[0] = y1;
    m_dPtX[1] = x2;
    m_dPtY[1] = y2;
    WriteBuffer(2, 0, width, layer, colour);
}
