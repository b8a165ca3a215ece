// Stage 7: stress resultants at the element centres from the displacements
// of each case, against hand calculations for fields the elements represent
// exactly, the transformation into the slab bars' axes, and the half-turn symmetry
// of a symmetric frame under a symmetric displacement field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/angle_factors.h"
#include "core/project_globals.h"
#include "fem/fem_model.h"
#include "fem/skew_resultants.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "tests/fem_solver-loads/test_frame.h"
#include "tests/support/temp_project.h"

namespace {

const double kE = 3.0e6;
const double kNu = 0.2;
const double kT = 0.5;
const double kD = kE * kT * kT * kT / (12 * (1 - kNu * kNu));   // plate rigidity
const double kA = 5 * (1 - kNu) / (kT * kT);                     // shear factor
const double kEm = kE * kT / (1 - kNu * kNu);                    // membrane rigidity

// Three elements, 2 m across and 1.5 m along, away from the origin: a top
// slab (nodes 1-4), a bottom slab (5-8) and a wall in the plane y = 0
// (9-12), each listed k1, k2 (along), k3 (across), k4.
std::vector<NodeCoord> Nodes() {
    return {{1, 2, 4}, {1, 3.5, 4}, {3, 2, 4}, {3, 3.5, 4}, {1, 2, 0}, {1, 3.5, 0},
            {3, 2, 0}, {3, 3.5, 0}, {1, 0, 0.5}, {1, 0, 2}, {3, 0, 0.5}, {3, 0, 2}};
}

std::vector<FrameElement> Elements() {
    std::vector<FrameElement> list(3);
    for (int e = 0; e < 3; ++e) {
        list[e].number = e + 1;
        for (int i = 0; i < 4; ++i) list[e].nodes[i] = 4 * e + i + 1;
        list[e].type = e + 1;
        list[e].thickness = kT;
    }
    return list;
}

// Six freedoms of a node at (x, y, z): u_x, u_y, theta_z, u_z, theta_y, theta_x.
using Field = std::function<std::vector<double>(double x, double y, double z)>;

std::vector<double> Displacements(const std::vector<NodeCoord>& nodes, const Field& field) {
    std::vector<double> u(6 * nodes.size() + 1, 0.0);
    for (size_t n = 0; n < nodes.size(); ++n) {
        const std::vector<double> f = field(nodes[n].x, nodes[n].y, nodes[n].z);
        for (int i = 0; i < 6; ++i) u[6 * n + 1 + i] = f[i];
    }
    return u;
}

std::vector<double> Record(const char* file, int words, int record) {
    std::string bytes;
    platform::ReadBinaryFile(file, bytes);
    std::vector<double> r(words, 0.0);
    const size_t at = static_cast<size_t>(record - 1) * words * sizeof(double);
    if (bytes.size() >= at + words * sizeof(double)) std::memcpy(r.data(), bytes.data() + at, words * sizeof(double));
    return r;
}

// Runs stage 7 on the three elements with the field as case 1 (the other
// cases zero) at the given skew deviation.
void RunStage7(const Field& field, double skew, std::vector<std::vector<double>> extraCases = {},
               SlabBarLayout layout = SlabBarLayout::AlongSkew) {
    WriteStageOneTables(Nodes(), Elements(), skew, kE, 2000.0, kNu);
    extraCases.insert(extraCases.begin(), Displacements(Nodes(), field));
    CFemModel model;
    model.loadingCase = 1;
    model.slabBarLayout = layout;
    WriteDisplacements(extraCases, model);
    EXPECT_EQ(model.ComputeElementForces(), 1);
}

}  // namespace

// Fields that the elements carry exactly, in global coordinates, and the
// resultants they give. Slabs take w, theta_y, theta_x from freedoms 4, 5,
// 6 (theta_y = -dw/dx and theta_x = dw/dy without shear strain); the wall,
// whose normal is -y, takes w from freedom 2 negated, theta_y from freedom 3
// (about z) and theta_x from freedom 6.
TEST(ElementForces, ResultantsOfExactFieldsByHand) {
    const double k = 0.002, tau = 0.001, g = 0.0005, eps = 0.0001;
    struct Case {
        const char* what;
        int element;
        Field field;
        double plate[6];      // Mx, My, Mxy, Mxy, Qx, Qy
        double membrane[4];   // Nx, Ny, Nxy, Nxy
    };
    const Case cases[] = {
        {"slab bent across the width", 1,
         [&](double x, double, double) { return std::vector<double>{0, 0, 0, -k * x * x / 2, k * x, 0}; },
         {kD * k, kNu * kD * k, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {"slab bent along the span", 2,
         [&](double, double y, double) { return std::vector<double>{0, 0, 0, -k * y * y / 2, 0, -k * y}; },
         {kNu * kD * k, kD * k, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {"slab twisted", 1,
         [&](double x, double y, double) { return std::vector<double>{0, 0, 0, tau * x * y, -tau * y, tau * x}; },
         {0, 0, -kD * (1 - kNu) * tau, -kD * (1 - kNu) * tau, 0, 0}, {0, 0, 0, 0}},
        {"slab in shear across", 2,
         [&](double x, double, double) { return std::vector<double>{0, 0, 0, g * x, 0, 0}; },
         {0, 0, 0, 0, kD * kA * g, 0}, {0, 0, 0, 0}},
        {"slab in shear along", 1,
         [&](double, double y, double) { return std::vector<double>{0, 0, 0, g * y, 0, 0}; },
         {0, 0, 0, 0, 0, kD * kA * g}, {0, 0, 0, 0}},
        {"slab moved and turned as a whole", 1,
         [&](double x, double y, double) {
             return std::vector<double>{1e-3 - 2e-4 * y, 2e-3 + 2e-4 * x, 2e-4, 1e-3 + 3e-4 * x - 2e-4 * y, -3e-4,
                                        -2e-4};
         },
         {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {"slab stretched across", 1,
         [&](double x, double, double) { return std::vector<double>{eps * x, 0, 0, 0, 0, 0}; },
         {0, 0, 0, 0, 0, 0}, {kEm * eps, kNu * kEm * eps, 0, 0}},
        {"slab sheared in its plane", 2,
         [&](double, double y, double) { return std::vector<double>{eps * y, 0, 0, 0, 0, 0}; },
         {0, 0, 0, 0, 0, 0}, {0, 0, kEm * (1 - kNu) / 2 * eps, kEm * (1 - kNu) / 2 * eps}},
        {"wall bent across the width", 3,
         [&](double x, double, double) { return std::vector<double>{0, k * x * x / 2, k * x, 0, 0, 0}; },
         {kD * k, kNu * kD * k, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {"wall bent over its height", 3,
         [&](double, double, double z) { return std::vector<double>{0, k * z * z / 2, 0, 0, 0, -k * z}; },
         {kNu * kD * k, kD * k, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {"wall stretched upwards", 3,
         [&](double, double, double z) { return std::vector<double>{0, 0, 0, eps * z, 0, 0}; },
         {0, 0, 0, 0, 0, 0}, {kNu * kEm * eps, kEm * eps, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProject project(1);
        RunStage7(c.field, 0.0);
        const std::vector<double> plate = Record("dgrw3", 6, c.element);
        const std::vector<double> membrane = Record("dgrw4", 5, c.element);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(plate[i], c.plate[i], 1e-9 * kD * k) << "plate value " << i + 1;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(membrane[i + 1], c.membrane[i], 1e-9 * kEm * eps) << "membrane value " << i + 1;
    }
}

// Case 4 adds the free shrinkage force that its load held back to Nx and Ny:
// 0.00015 E t / (1 - nu) in the top slab, half of it in a wall, nothing in
// the bottom slab; with no displacement that is all there is.
TEST(ElementForces, ShrinkageCaseAddsFreeShrinkageToTopSlabAndWalls) {
    TempProject project(1);
    const auto still = [](double, double, double) { return std::vector<double>(6, 0.0); };
    RunStage7(still, 0.0);
    const double free = 0.00015 * kE * kT / (1 - kNu);
    const int elements = 3;
    for (int e = 1; e <= elements; ++e) {
        SCOPED_TRACE("element " + std::to_string(e));
        const std::vector<double> n = Record("dgrw4", 5, 3 * elements + e);
        const double held = e == 1 ? free : e == 3 ? 0.5 * free : 0.0;   // top slab, bottom slab, wall
        EXPECT_NEAR(n[1], held, 1e-9);
        EXPECT_NEAR(n[2], held, 1e-9);
        EXPECT_NEAR(n[3], 0.0, 1e-9);
        // Single line over no top-slab mesh: one influence group, so cases
        // 1 to 6 are written and no more.
        EXPECT_EQ(Record("dgrw3", 6, 5 * elements + e).size(), 6u);
    }
    std::string bytes;
    platform::ReadBinaryFile("dgrw3", bytes);
    EXPECT_EQ(bytes.size(), 6u * elements * 48);
    platform::ReadBinaryFile("dgrw4", bytes);
    EXPECT_EQ(bytes.size(), 6u * elements * 40);
}

// The resultants in the bars' axes by hand: pure bending about either
// axis and pure twist at 0 to 45 degrees, for each arrangement. "Z0" keeps
// the Cartesian values; "ZH" turns them with the skew; "XE" gives the
// oblique components, per metre square to the bars (Y / cos^2 d for the
// main bars along the skew under bending square to the walls).
TEST(ElementForces, SkewResultantsByHand) {
    struct Case {
        SlabBarLayout layout;
        double skew;
        double X, Y, XY;
        double m[3];   // distribution, main, mixed
    };
    const SlabBarLayout Z0 = SlabBarLayout::SquareToWalls, ZH = SlabBarLayout::TurnedWithSkew,
                        XE = SlabBarLayout::AlongSkew;
    const Case cases[] = {
        {Z0, 30, 10, 0, 0, {10, 0, 0}},
        {Z0, 30, 0, 10, 0, {0, 10, 0}},
        {Z0, 30, 0, 0, 10, {0, 0, 10}},
        {ZH, 0, 0, 10, 0, {0, 10, 0}},
        {ZH, 15, 0, 10, 0, {0.669873, 9.330127, -2.5}},
        {ZH, 30, 0, 10, 0, {2.5, 7.5, -4.330127}},
        {ZH, 30, 10, 0, 0, {7.5, 2.5, 4.330127}},
        {ZH, 30, 0, 0, 10, {-8.660254, 8.660254, 5.0}},
        {ZH, 45, 0, 10, 0, {5, 5, -5}},
        {ZH, 45, 0, 0, 10, {-10, 10, 0}},
        {XE, 0, 0, 10, 0, {0, 10, 0}},
        {XE, 0, 0, 0, 10, {0, 0, 10}},
        {XE, 15, 0, 10, 0, {0.717968, 10.717968, -2.774014}},
        {XE, 15, 0, 0, 10, {-5.358984, 0, 10.352762}},
        {XE, 30, 0, 10, 0, {3.333333, 13.333333, -6.666667}},
        {XE, 30, 10, 0, 0, {10, 0, 0}},
        {XE, 30, 0, 0, 10, {-11.547005, 0, 11.547005}},
        {XE, 45, 0, 10, 0, {10, 20, -14.142136}},
        {XE, 45, 10, 0, 0, {10, 0, 0}},
        {XE, 45, 0, 0, 10, {-20, 0, 14.142136}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << static_cast<int>(c.layout) << " at " << c.skew << ": " << c.X
                                        << ", " << c.Y << ", " << c.XY);
        double m[4];
        SkewResultants(c.X, c.Y, c.XY, c.layout, c.skew, m);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(m[i], c.m[i], 1e-6) << "component " << i;
        EXPECT_EQ(m[3], m[2]);
    }
}

// The transformation is linear (the envelopes add the components of
// separate cases) and continuous: no jump where X = Y or where the
// principal direction passes the skew.
TEST(ElementForces, SkewResultantsAddAndDoNotJump) {
    const SlabBarLayout layouts[] = {SlabBarLayout::SquareToWalls, SlabBarLayout::TurnedWithSkew,
                                     SlabBarLayout::AlongSkew};
    for (SlabBarLayout layout : layouts) {
        for (double skew : {15.0, 30.0, 45.0}) {
            SCOPED_TRACE(testing::Message() << "layout " << static_cast<int>(layout) << " at " << skew);
            double a[4], b[4], sum[4];
            SkewResultants(3.0, -1.5, 0.8, layout, skew, a);
            SkewResultants(-2.0, 4.0, -2.5, layout, skew, b);
            SkewResultants(1.0, 2.5, -1.7, layout, skew, sum);
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(sum[i], a[i] + b[i], 1e-12);
            double equal[4], near[4];
            SkewResultants(10.0, 10.0, 2.0, layout, skew, equal);
            SkewResultants(10.0 + 1e-9, 10.0, 2.0, layout, skew, near);
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(near[i], equal[i], 1e-8);
            // The principal direction turned through 90 - skew and past it.
            const double r = 10.0;
            for (double turn : {90.0 - skew - 0.1, 90.0 - skew + 0.1}) {
                const double t = turn * g_pi / 180.0;
                double m[4];
                SkewResultants(r * std::cos(t) * std::cos(t), r * std::sin(t) * std::sin(t),
                               r * std::sin(t) * std::cos(t), layout, skew, m);
                const double t0 = (90.0 - skew) * g_pi / 180.0;
                double m0[4];
                SkewResultants(r * std::cos(t0) * std::cos(t0), r * std::sin(t0) * std::sin(t0),
                               r * std::sin(t0) * std::cos(t0), layout, skew, m0);
                for (int i = 0; i < 4; ++i) EXPECT_NEAR(m[i], m0[i], 0.1);
            }
        }
    }
}

// The design moments that the control-section design forms from the
// components (m + |m_dm| for one face, m - |m_dm| for the other) give bar
// sets that together resist the normal moment on every section, for any
// moment field: the normal moment of direction n that the bars carry is
// m_bars (e . n)^2 summed over the two sets.
TEST(ElementForces, BarAxisDesignMomentsResistEveryDirection) {
    const SlabBarLayout layouts[] = {SlabBarLayout::SquareToWalls, SlabBarLayout::TurnedWithSkew,
                                     SlabBarLayout::AlongSkew};
    const double fields[][3] = {{0, 10, 0}, {10, 0, 0}, {0, 0, 10}, {4, -6, 3}, {-2, 8, -5}, {7, 7, 7}};
    for (SlabBarLayout layout : layouts) {
        for (double skew : {5.0, 15.0, 30.0, 45.0, 60.0}) {
            const SlabBarAxes axes = BarAxes(layout, skew);
            for (const auto& f : fields) {
                SCOPED_TRACE(testing::Message() << "layout " << static_cast<int>(layout) << " at " << skew << ": "
                                                << f[0] << ", " << f[1] << ", " << f[2]);
                double m[4];
                SkewResultants(f[0], f[1], f[2], layout, skew, m);
                for (int face : {1, -1}) {
                    const double main = m[1] + face * std::fabs(m[3]);
                    const double dist = m[0] + face * std::fabs(m[2]);
                    for (int k = 0; k < 360; ++k) {
                        const double t = k * g_pi / 180.0;
                        const double n[2] = {std::cos(t), std::sin(t)};
                        const double applied = f[0] * n[0] * n[0] + f[1] * n[1] * n[1] + 2 * f[2] * n[0] * n[1];
                        const double em = axes.main[0] * n[0] + axes.main[1] * n[1];
                        const double ed = axes.distribution[0] * n[0] + axes.distribution[1] * n[1];
                        const double carried = main * em * em + dist * ed * ed;
                        EXPECT_GE(face * (carried - applied), -1e-9) << "direction " << k;
                    }
                }
            }
        }
    }
}

// Slab records of a skew frame hold the components in the bars' axes and
// the shears across the main bars' pair; walls stay Cartesian; a deviation
// below 0.99 degrees counts as orthogonal.
TEST(ElementForces, SkewFrameTurnsSlabResultants) {
    const double k = 0.002, g = 0.0005;
    const Field field = [&](double x, double y, double) {
        return std::vector<double>{0.0001 * x, 0.00005 * y, 0, -k * x * x / 2 + g * y, k * x, 0};
    };
    struct Case {
        double skew;
        bool turned;
    };
    for (SlabBarLayout layout :
         {SlabBarLayout::SquareToWalls, SlabBarLayout::TurnedWithSkew, SlabBarLayout::AlongSkew}) {
        for (const Case c : {Case{30.0, true}, Case{0.98, false}, Case{1.0, true}}) {
            SCOPED_TRACE(testing::Message() << "layout " << static_cast<int>(layout) << " skew " << c.skew);
            TempProject project(1);
            RunStage7(field, 0.0, {}, layout);
            const std::vector<double> straight = Record("dgrw3", 6, 1);
            const std::vector<double> straightN = Record("dgrw4", 5, 1);
            const std::vector<double> straightWall = Record("dgrw3", 6, 3);
            RunStage7(field, c.skew, {}, layout);
            const std::vector<double> plate = Record("dgrw3", 6, 1);
            const std::vector<double> membrane = Record("dgrw4", 5, 1);
            double m[4], n[4], q[2];
            SkewResultants(straight[0], straight[1], straight[2], layout, c.skew, m);
            SkewResultants(straightN[1], straightN[2], straightN[3], layout, c.skew, n);
            SkewShears(straight[4], straight[5], layout, c.skew, q);
            const double expected[6] = {m[0], m[1], m[2], m[3], q[0], q[1]};
            for (int i = 0; i < 6; ++i) EXPECT_NEAR(plate[i], c.turned ? expected[i] : straight[i], 1e-9);
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(membrane[i + 1], c.turned ? n[i] : straightN[i + 1], 1e-9);
            EXPECT_EQ(Record("dgrw3", 6, 3), straightWall);
            // The shears across the main bars' pair keep the resultant shear.
            EXPECT_NEAR(std::hypot(plate[4], plate[5]), std::hypot(straight[4], straight[5]), 1e-9);
        }
    }
}

// A displacement field that the half-turn about the frame's centre carries
// onto itself gives each element the forces of its partner, once these are
// turned as the output stage turns them: slab shears and, in walls, the
// bending moments and the shear along the height change sign. The membrane
// shear of a wall changes sign as well; the output stage leaves membrane
// forces as they are, and the envelopes take that component by magnitude.
TEST(ElementForces, SymmetricFrameGivesSymmetricForces) {
    const FrameShape shapes[] = {{1, 90, 4, 3, {6, 0, 0, 0}}, {2, 60, 4, 3, {4, 4, 0, 0}},
                                 {3, 90, 3, 4, {4, 5, 4, 0}}, {4, 75, 4, 3, {4, 4, 4, 4}}};
    for (const FrameShape& shape : shapes) {
        SCOPED_TRACE(Describe(shape));
        TempProject project(shape.spans);
        TestFrame frame(shape);
        frame.WriteTables();
        double cx = 0, cy = 0;
        for (const NodeCoord& n : frame.model.nodes) {
            cx += n.x / frame.model.nodes.size();
            cy += n.y / frame.model.nodes.size();
        }
        // Odd in (X, Y) for the horizontal displacements and the rotations
        // about x and y, even for the vertical one and the rotation about z.
        const Field field = [&](double x, double y, double z) {
            const double X = x - cx, Y = y - cy;
            return std::vector<double>{1e-3 * (X + 0.3 * Y + 0.2 * X * z), 1e-3 * (-0.4 * X + Y * z + 0.5 * Y),
                                       1e-3 * (0.3 + X * X + Y * Y), 1e-3 * (X * X + 0.5 * X * Y + 2 * Y * Y + z * X * X),
                                       1e-3 * (X + 0.2 * Y + z * Y), 1e-3 * (-Y + 0.7 * X)};
        };
        WriteDisplacements({Displacements(frame.model.nodes, field)}, frame.model);
        ASSERT_EQ(frame.model.ComputeElementForces(), 1);
        const int E = frame.model.elementCount;
        for (int e = 1; e <= E; ++e) {
            const int mirror = frame.MirrorElement(e);
            ASSERT_GT(mirror, 0) << "element " << e;
            std::vector<double> a = Record("dgrw3", 6, e), b = Record("dgrw3", 6, mirror);
            std::vector<double> q(7, 0.0);
            for (int i = 0; i < 6; ++i) q[i + 1] = b[i];
            const bool slab = frame.Element(e).type != 3;
            CFemModel::OrientForces(slab ? 1 : 2, 1, q.data(), 2);
            // An element is the same whichever way round it is met: the
            // images agree to the rounding of a skew mesh's coordinates in
            // the work files. (Once every element leaned 0.00001 m, one
            // way in the frame and the other in its image.)
            const double size = 1e-6 * (1 + *std::max_element(a.begin(), a.end(), [](double u, double v) {
                                    return std::fabs(u) < std::fabs(v);
                                }));
            for (int i = 0; i < 6; ++i) EXPECT_NEAR(q[i + 1], a[i], std::fabs(size)) << e << "/" << i + 1;
            const std::vector<double> na = Record("dgrw4", 5, e), nb = Record("dgrw4", 5, mirror);
            const double nsize = 1e-6 * (1 + std::max({std::fabs(na[1]), std::fabs(na[2]), std::fabs(na[3])}));
            for (int i = 1; i < 5; ++i)
                EXPECT_NEAR(nb[i], (!slab && i >= 3 ? -1 : 1) * na[i], nsize) << e << "/N" << i;
        }
    }
}

// The log of each case: its number, the first sixty displacements six a
// line, then one record per element, plate forces before membrane forces.
TEST(ElementForces, Stage7Log) {
    TempProject project(1);
    const auto still = [](double, double, double) { return std::vector<double>(6, 0.0); };
    RunStage7(still, 0.0);
    std::string log;
    ASSERT_TRUE(platform::ReadTextFile("wdg7", log));
    std::string expected = "ju=1\nww=\n";
    for (int i = 1; i <= 60; ++i) {
        expected += "  0.000000000000000";
        if (i % 6 == 0) expected += "\n";
    }
    const std::string zeros6 = "    0.000000    0.000000    0.000000    0.000000    0.000000    0.000000\n";
    const std::string zeros4 = "    0.000000    0.000000    0.000000    0.000000\n";
    expected += "nc=1,tk=\n" + zeros6 + "nc=2,tk=\n" + zeros6 + "nc=3,tk=\n" + zeros6;
    expected += "nc=1,tk4=\n" + zeros4 + "nc=2,tk4=\n" + zeros4 + "nc=3,tk4=\n" + zeros4 + "ju=2\nww=\n";
    EXPECT_EQ(log.substr(0, expected.size()), expected);
}
