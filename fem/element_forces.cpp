// Stages 7 and 8: stress resultants at the centre of every element for every
// load case, and the influence lines of the output elements across the
// width of the control sections.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fem/analysis_messages.h"
#include "fem/analysis_sizes.h"
#include "fem/element_tables.h"
#include "fem/fem_model.h"
#include "fem/output_pairs_file.h"
#include "fem/skew_resultants.h"
#include "fem/record_file.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace {

const char* const kDs12Missing = "缺少数据文件DS12,程序将中断！";
const int kDisplacementWords = 4225;
const int kPlateWords = 6;
const int kMembraneWords = 5;

double Displacement(const std::vector<double>& u, int node, int freedom) { return u[6 * (node - 1) + freedom]; }

struct Material {
    double E;
    double nu;
};

// Plate resultants (Mx, My, Mxy, Qx, Qy) at the element centre. Slab nodes
// give w, theta_y, theta_x from freedoms 4, 5, 6; a wall, whose normal is
// -y, from freedom 2 negated, freedom 3 and freedom 6.
// inverse is the element's PlateInterpolationInverse.
void PlateResultants(const ShellElementData& e, const double* inverse, const std::vector<double>& u, const Material& m,
                     double* r) {
    double d[13] = {};
    for (int i = 0; i < 4; ++i) {
        const int n = e.nodes[i];
        if (e.type == kWallElement) {
            d[3 * i + 1] = -Displacement(u, n, 2);
            d[3 * i + 2] = Displacement(u, n, 3);
        } else {
            d[3 * i + 1] = Displacement(u, n, 4);
            d[3 * i + 2] = Displacement(u, n, 5);
        }
        d[3 * i + 3] = Displacement(u, n, 6);
    }
    double al[13] = {};
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) al[i] += inverse[13 * i + j] * d[j];

    const double x = (e.a + e.s) / 2, y = e.b / 2, s = e.s, b = e.b;
    const double thetaX = al[5] + al[6] * x + al[7] * y + al[8] * x * y;
    const double thetaY = al[9] + al[10] * x + al[11] * y + al[12] * x * y;
    const double wx = al[2] + al[4] * y + al[8] * y * y / 2 - al[10] * x + al[12] * (-x * y + s * y * y / (2 * b));
    const double wy = al[3] + al[4] * (x - 2 * s * y / b) + al[6] * s * y / b + al[7] * y + al[8] * y * (x - s / 2) -
                      al[11] * s * y / b + al[12] * (-x * x / 2 + s * x * y / b - s * s * y / b);
    const double kx = al[10] + al[12] * y;
    const double ky = -(al[7] + al[8] * x);
    const double kxy = (al[11] + al[12] * x) - (al[6] + al[8] * y);
    const double gx = wx + thetaY;
    const double gy = wy - thetaX;

    const double t = e.thickness;
    const double D = m.E * t * t * t / (12 * (1 - m.nu * m.nu));
    const double A = 5 * (1 - m.nu) / (t * t);
    r[0] = D * (kx + m.nu * ky);
    r[1] = D * (m.nu * kx + ky);
    r[2] = D * (1 - m.nu) / 2 * kxy;
    r[3] = D * A * gx;
    r[4] = D * A * gy;
}

// Membrane forces (Nx, Ny, Nxy) at the element centre, from u and v:
// freedoms 1 and 2 of a slab node, 1 and 4 of a wall node.
// inverse is the element's MembraneInterpolationInverse.
void MembraneResultants(const ShellElementData& e, const double* inverse, const std::vector<double>& u,
                        const Material& m, double* r) {
    double d[9] = {};
    for (int i = 0; i < 4; ++i) {
        d[2 * i + 1] = Displacement(u, e.nodes[i], 1);
        d[2 * i + 2] = Displacement(u, e.nodes[i], e.type == kWallElement ? 4 : 2);
    }
    double be[9] = {};
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 8; ++j) be[i] += inverse[9 * i + j] * d[j];
    const double x = (e.a + e.s) / 2, y = e.b / 2;
    const double ex = be[2] + be[4] * y;
    const double ey = be[7] + be[8] * x;
    const double gxy = be[3] + be[4] * x + be[6] + be[8] * y;
    const double Em = m.E * e.thickness / (1 - m.nu * m.nu);
    r[0] = Em * (ex + m.nu * ey);
    r[1] = Em * (m.nu * ex + ey);
    r[2] = Em * (1 - m.nu) / 2 * gxy;
}

}  // namespace

void CFemModel::OrientForces(int k, int slabPairs, double* q, int j) {
    if (j != 2) return;
    // The half-turn that carries an element onto its partner reverses the
    // shears of a slab; in a wall, whose normal turns round, it reverses the
    // bending moments and the shear along the height.
    if (k <= slabPairs) {
        q[5] = -q[5];
        q[6] = -q[6];
    } else {
        q[1] = -q[1];
        q[2] = -q[2];
        q[6] = -q[6];
    }
}

void CFemModel::OrientMembraneForces(int k, int slabPairs, double* n, int j) {
    if (j != 2 || k <= slabPairs) return;
    // The half-turn keeps a slab's in-plane axes as a pair (both reversed),
    // so its membrane forces stay; in a wall only the axis across the width
    // reverses, and with it the sign of the membrane shear.
    n[3] = -n[3];
    n[4] = -n[4];
}

int CFemModel::ComputeElementForces() {
    platform::TextFile log;
    if (!log.Open("wdg7", platform::TextFile::Mode::Write)) return StopOverWorkFile(kWorkFileNotWritten, "wdg7");
    int capacity = 0;
    if (!ReadModelHeader(capacity)) return StopOverUnreadTable(kInputFileMissing, "DS");
    ElementTables tables;
    std::string unread;
    if (!tables.Read(*this, unread)) return StopOverUnreadTable(kWorkFileNotRead, unread);
    const int elements = std::min(elementCount, kMaxElements);
    const Material material{elasticModulus, poissonRatio};
    // Slabs of a skew frame keep their resultants in the axes of their bars
    // (fem/skew_resultants.h); a deviation below 0.99 degrees counts as
    // orthogonal.
    const bool skew = static_cast<int>(skewDeviation + 0.01) != 0;
    // The influence cases are those of "DS3": half the node rows of the top
    // slab for a single line, all of them otherwise; the horizontal case
    // follows them, and on a frame that is no mirror image of itself the
    // earth pressure with the surcharge on the right wall, then the traffic
    // under each span after the first.
    const int cases = LastLoadCase();

    std::vector<ShellElementData> data(elements + 1);
    for (int e = 1; e <= elements; ++e) data[e] = tables.Element(e);
    // The interpolation inverses depend on the element's shape alone:
    // inverted once, used for every load case.
    const int plateSize = 13 * 13, membraneSize = 9 * 9;
    std::vector<double> plateInverses(static_cast<size_t>(plateSize) * (elements + 1));
    std::vector<double> membraneInverses(static_cast<size_t>(membraneSize) * (elements + 1));
    for (int e = 1; e <= elements; ++e) {
        if (!IsElementKind(data[e].type)) continue;
        PlateInterpolationInverse(data[e].a, data[e].s, data[e].b, data[e].area, &plateInverses[plateSize * e]);
        MembraneInterpolationInverse(data[e].a, data[e].s, data[e].b, &membraneInverses[membraneSize * e]);
    }

    RecordFile displacements(kDisplacementWords);
    if (!displacements.OpenRead("dgrw2")) return StopOverWorkFile(kWorkFileNotRead, "dgrw2");
    RecordFile plate(kPlateWords), membrane(kMembraneWords);
    if (!plate.Create("dgrw3")) return StopOverWorkFile(kWorkFileNotWritten, "dgrw3");
    if (!membrane.Create("dgrw4")) return StopOverWorkFile(kWorkFileNotWritten, "dgrw4");
    plate.Reserve(cases * elements);
    membrane.Reserve(cases * elements);
    std::vector<double> u(kDisplacementWords + 6 * 1000);
    // Each case's log, formatted in one piece.
    std::string text;

    for (int c = 1; c <= cases; ++c) {
        if (!displacements.Read(c, u.data())) return StopOverUnreadRecords(displacements, "dgrw2");
        text.assign("ju=").append(std::to_string(c)).append("\nww=\n");
        {
            platform::TextAppender values(text);
            for (int i = 1; i <= 60; ++i) {
                values.Fixed(u[i], 19, 15);
                if (i % 6 == 0) values.Char('\n');
            }
        }

        for (bool slabs : {true, false}) {
            for (int e = 1; e <= elements; ++e) {
                if (IsSlabElement(data[e].type) != slabs || !IsElementKind(data[e].type)) continue;
                double r[5];
                PlateResultants(data[e], &plateInverses[plateSize * e], u, material, r);
                double q[kPlateWords] = {r[0], r[1], r[2], r[2], r[3], r[4]};
                if (slabs && skew) {
                    SkewResultants(r[0], r[1], r[2], slabBarLayout, skewDeviation, q);
                    SkewShears(r[3], r[4], slabBarLayout, skewDeviation, q + 4);
                }
                const int k = (c - 1) * elements + e;
                if (!plate.Write(k, q)) return StopOverWorkFile(kWorkFileNotWritten, "dgrw3");
                platform::TextAppender line(text);
                line.Text("nc=", 3);
                line.Int(k, 0);
                line.Text(",tk=\n", 5);
                for (double v : q) line.Fixed(v, 12, 6);
                line.Char('\n');
            }
        }

        for (bool slabs : {true, false}) {
            for (int e = 1; e <= elements; ++e) {
                if (IsSlabElement(data[e].type) != slabs || !IsElementKind(data[e].type)) continue;
                double r[3];
                MembraneResultants(data[e], &membraneInverses[membraneSize * e], u, material, r);
                if (c == 4 && data[e].type != kBottomSlabElement) {
                    // The free shrinkage that the initial-strain load of
                    // case 4 held back: the whole of it in the top slab,
                    // half of it in the walls, as the load was formed.
                    const double share = data[e].type == kTopSlabElement ? 1.0 : 0.5;
                    const double free = share * 0.00015 * material.E * data[e].thickness / (1 - material.nu);
                    r[0] += free;
                    r[1] += free;
                }
                double q[kMembraneWords] = {0.0, r[0], r[1], r[2], r[2]};
                if (slabs && skew) SkewResultants(r[0], r[1], r[2], slabBarLayout, skewDeviation, q + 1);
                const int k = (c - 1) * elements + e;
                if (!membrane.Write(k, q)) return StopOverWorkFile(kWorkFileNotWritten, "dgrw4");
                platform::TextAppender line(text);
                line.Text("nc=", 3);
                line.Int(k, 0);
                line.Text(",tk4=\n", 6);
                for (int i = 1; i < kMembraneWords; ++i) line.Fixed(q[i], 12, 6);
                line.Char('\n');
            }
        }
        std::fwrite(text.data(), 1, text.size(), log);
    }
    if (!plate.Close()) return StopOverWorkFile(kWorkFileNotWritten, "dgrw3");
    if (!membrane.Close()) return StopOverWorkFile(kWorkFileNotWritten, "dgrw4");
    return log.Close() ? 1 : StopOverWorkFile(kWorkFileNotWritten, "wdg7");
}

int CFemModel::CollectOutputForces() {
    // The pairs are written one number a line; a damaged count or element
    // number stops the stage with the file and the line.
    OutputPairsFile pairsFile;
    std::string damaged;
    switch (ReadOutputPairsFile(pairsFile, damaged)) {
        case PairsFileRead::Missing:
            platform::AfxMessageBox(kDs12Missing, platform::MB_ICONINFORMATION);
            return 0;
        case PairsFileRead::Damaged:
            platform::AfxMessageBox(damaged, platform::MB_ICONINFORMATION);
            return 0;
        case PairsFileRead::Read:
            break;
    }
    platform::TextFile log;
    if (!log.Open("wdg8", platform::TextFile::Mode::Write)) return StopOverWorkFile(kWorkFileNotWritten, "wdg8");
    const int* header = pairsFile.header;
    const int first = header[0], groups = header[1], nodes = header[2], elements = header[3];
    const int pairs = header[4], slabPairs = header[5], positions = header[6];
    const std::vector<int>& ip = pairsFile.element;
    const std::vector<int>& jp = pairsFile.mirror;
    std::fprintf(log, "%d,%d,%d,%d,%d,%d,%d\n", first, groups, nodes, elements, pairs, slabPairs, positions);
    for (int k = 1; k <= pairs; ++k) {
        std::fprintf(log, "%d,%d,", ip[k], jp[k]);
        if (k % 6 == 0) std::fprintf(log, "\n");
    }
    std::fprintf(log, "\n");

    RecordFile plate(kPlateWords), membrane(kMembraneWords);
    if (!plate.OpenRead("dgrw3")) return StopOverWorkFile(kWorkFileNotRead, "dgrw3");
    if (!membrane.OpenRead("dgrw4")) return StopOverWorkFile(kWorkFileNotRead, "dgrw4");
    RecordFile output(kForceLineRecordWords);
    if (!output.Create("dgrw5")) return StopOverWorkFile(kWorkFileNotWritten, "dgrw5");
    output.Reserve((loadingCase == 2 ? 2 : 1) * std::clamp(pairs, 0, kMaxOutputPairs));
    // The first file that fails stops the stage, with one message, once
    // every pair has been gone through.
    const char* failure = nullptr;
    const char* failedFile = nullptr;
    auto fail = [&](const char* message, const char* name) {
        if (!failure) {
            failure = message;
            failedFile = name;
        }
    };
    std::vector<double> record(kForceLineRecordWords);
    // The log of one output element, its pairs' forces and its record,
    // formatted in one piece.
    std::string text;

    // Places the forces of one element under one case at a load position of
    // the record being filled; the second element of a pair is turned to the
    // sense of the first.
    auto place = [&](int k, int element, int loadCase, int position, int j) {
        const int index = (loadCase - 1) * elements + element;
        double q[kPlateWords + 1] = {};
        double n[kMembraneWords] = {};
        if (!plate.Read(index, q + 1)) fail(kWorkFileNotRead, "dgrw3");
        if (!membrane.Read(index, n)) fail(kWorkFileNotRead, "dgrw4");
        {
            platform::TextAppender line(text);
            line.Text("ic=", 3);
            line.Int(index, 0);
            line.Text(",tk=\n", 5);
            for (int i = 1; i <= kPlateWords; ++i) {
                line.Fixed(q[i], 10, 4);
                line.Char(',');
            }
            line.Text("\ntl=\n", 5);
            for (int i = 1; i < kMembraneWords; ++i) {
                line.Fixed(n[i], 10, 4);
                line.Char(',');
            }
        }
        OrientForces(k, slabPairs, q, j);
        OrientMembraneForces(k, slabPairs, n, j);
        if (position < 1 || position > kForceLinePositions) return;
        for (int b = 1; b <= 6; ++b) record[kForceLineBlockWords * b + position] = q[b];
        for (int b = 7; b <= 10; ++b) record[kForceLineBlockWords * b + position] = n[b - 6];
    };
    auto store = [&](int number, int element) {
        if (!output.Write(number, record.data())) fail(kWorkFileNotWritten, "dgrw5");
        text += "NC=";
        text += std::to_string(number);
        text += ",IP=";
        text += std::to_string(element);
        text += '\n';
        static const char* const kLabels[10] = {"MX=\n", "MY=\n", "MXY=\n", "MYX=\n", "QX=\n",
                                                "QY=\n", "FX=\n", "FY=\n", "FXY=\n", "FYX=\n"};
        {
            platform::TextAppender values(text);
            for (int b = 1; b <= 10; ++b) {
                values.Text(kLabels[b - 1], std::strlen(kLabels[b - 1]));
                for (int i = 1; i <= positions; ++i) {
                    values.Fixed(i <= kForceLinePositions ? record[kForceLineBlockWords * b + i] : 0.0, 8, 4);
                    values.Char(',');
                    if (i % 6 == 0) values.Char('\n');
                }
            }
        }
        std::fwrite(text.data(), 1, text.size(), log);
        text.clear();
    };

    if (loadingCase == 2) {
        // Double line: the influence positions cover the whole frame; a
        // line is kept for each track. The second track stands on the
        // partner element's line turned to this one, which is this
        // element's own line read from the frame's other end; on a frame
        // that is no mirror image of itself the partner lies in another
        // span or wall, and both tracks stand on the element's own line.
        const bool mirrored = MirrorImageOfItself();
        for (int j = 1; j <= 2; ++j) {
            for (int k = 1; k <= pairs; ++k) {
                std::fill(record.begin(), record.end(), 0.0);
                const bool partner = j == 2 && mirrored;
                const int element = partner ? jp[k] : ip[k];
                for (int l = 1; l <= groups; ++l) place(k, element, first + l - 1, l, partner ? 2 : 1);
                store(j == 1 ? k : pairs + k, element);
            }
        }
    } else {
        // Single line: the positions cover half the frame; the other half is
        // the partner element's line, read backwards. Position groups + l
        // is node row groups - 1 + l of the positions - 1 intervals; its
        // mirror is row positions - groups - l, loaded by that case. So an
        // odd number of intervals mirrors every loaded row, an even number
        // all but the middle one, which belongs to both halves. The count
        // of intervals decides, not the parity kept with the top-slab load.
        // When the cases already cover every position (three and four
        // lanes) nothing is mirrored.
        const int mirrored = std::clamp(positions - groups, 0, groups);
        for (int k = 1; k <= pairs; ++k) {
            std::fill(record.begin(), record.end(), 0.0);
            for (int l = 1; l <= groups; ++l) place(k, ip[k], first + l - 1, l, 1);
            for (int l = 1; l <= mirrored; ++l) place(k, jp[k], first + positions - groups - l, groups + l, 2);
            store(k, ip[k]);
        }
    }
    if (failure) {
        // A damaged record is named by its file and record.
        if (failure == kWorkFileNotRead)
            return StopOverUnreadRecords(failedFile == std::string("dgrw3") ? plate : membrane, failedFile);
        return StopOverWorkFile(failure, failedFile);
    }
    if (!output.Close()) return StopOverWorkFile(kWorkFileNotWritten, "dgrw5");
    return log.Close() ? 1 : StopOverWorkFile(kWorkFileNotWritten, "wdg8");
}
