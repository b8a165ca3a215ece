// The mesh drawing: the frame's cross-section with its dimensions, a plan of
// each slab's element grid and an elevation of every wall's grid, with
// element numbers, node numbers and the division dimensions.
//
// Only the first element of each strip is read from the mesh; the rest of a
// strip is labelled by counting on from its numbers, element by element and
// node by node along a grid line, as the numbering runs across the width.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/angle_factors.h"
#include "core/drawing_file.h"
#include "core/dxf_entry_points.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "fem/fem_model.h"
#include "fem/result_drawing.h"
#include "platform/format.h"
#include "platform/message_box.h"

namespace {

const char* const kMeshViewport =
    "70\n     0\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n1.0\n 12\n27150.000126427029\n 22\n15750.000073341649\n"
    " 13\n0.0\n 23\n0.0\n 14\n1.0\n 24\n1.0\n 15\n0.0\n 25\n0.0\n 16\n0.0\n 26\n0.0\n 36\n1.0\n 17\n0.0\n"
    " 27\n0.0\n 37\n0.0\n 40\n31846.83416881927\n 41\n1.8336380255941489\n 42\n50.0\n 43\n0.0\n 44\n0.0\n"
    " 50\n0.0\n 51\n0.0\n 71\n     0\n 72\n   100\n 73\n     1\n 74\n     1\n 75\n     0\n 76\n     0\n"
    " 77\n     0\n 78\n     0\n";

const double kGridWidth = 0.01;

// The first element of strip i of a member, or null when the mesh has no
// such strip (a model that was never meshed).
const CMeshElement* FirstElement(const CMemberMesh& member, size_t i) {
    if (i >= member.strips.size() || member.strips[i].elements.empty()) return nullptr;
    return &member.strips[i].elements[0];
}

std::string Number(int n) { return platform::StrFormat("%d", n); }

// "8 x 1500.0": the division count and the length of one division in mm.
std::string Divisions(int count, double length_m) {
    return platform::StrFormat("%d x %.1lf", count, count != 0 ? length_m * 1000 / count : 0.0);
}

}  // namespace

void CFemModel::DrawMeshDxf() {
    if (!StartupEntryPointsReady()) return;
    const std::string name = MeshDrawingBaseName();
    DrawingWatch watch(name + ".dxf");
    if (!zum::fem::drawing::OpenDrawing(name, kMeshViewport,
                                  {{"0", 7, "CONTINUOUS"}, {"1", 7, "CONTINUOUS"}, {"Dim", 7, "CONTINUOUS"},
                                   {"dash", 2, "DASHED"}})) {
        platform::AfxMessageBox(DxfFileNotOpenedMessage(name + ".dxf"));
        return;
    }
    watch.Opened();
    drawScale = 100;
    DrawBoxOutline(1);
    zum::fem::drawing::WriteText(100 * L() + 40, -10, 20, 0, "说明：图中尺寸数据单位为毫米", 0, "txt", 3);
    DrawSlabMeshPlan();
    g_dxfEntryPoints.CLODWG();
    if (!watch.Stored()) return;
    zum::fem::drawing::OfferToOpen(zum::fem::drawing::kMeshDrawingDone, name + ".dxf");
}

void CFemModel::DrawSlabMeshPlan() {
    using zum::fem::drawing::Polyline;
    using zum::fem::drawing::WriteText;
    const DxfEntryPoints& dxf = g_dxfEntryPoints;
    const double u = drawScale;
    const int spans = std::clamp(g_spanCount, 0, 4);
    const int G = widthDivisions;
    const double Ws = scaled.W;

    const double th = g_spanCount < 2 ? 0.19 * u : 0.1 * u;   // text height
    const double g = 0.05 * u;                                // label gap

    // A skew crossing draws each plan as a parallelogram whose rows shift by
    // k over the width, whichever side the skew lies on.
    const double AF = structure.AF;
    const double k = AF != 90.0 ? std::fabs(Ws / std::tan(AF * g_pi / 180.0)) : 0.0;
    const double dk = G != 0 ? k / G : 0.0;
    const double dw = G != 0 ? Ws / G : 0.0;
    const double sigma = AF > 90.0 ? 1.0 : -1.0;
    const int nodeJustification = sigma > 0 ? 0 : 2;

    double T = 0.0;
    for (int s = 0; s < spans; ++s) T += u * spanLength[s];

    const double yp = -scaled.D2 / 2 - 4 * u;   // top edge of both plans
    struct Plan {
        int member;
        double x0;
        const char* title;
    };
    for (const Plan& plan : {Plan{0, 0.0, "顶 板"}, Plan{1, 8 * u + scaled.L, "底 板"}}) {
        const double x0 = plan.x0;
        const CMemberMesh& mesh = members[plan.member];
        Polyline{{x0, yp}, {x0 + k, yp - Ws}, {x0 + k + T, yp - Ws}, {x0 + T, yp}}.Write(1, kGridWidth, "1", 0);

        WriteText(x0 + T / 2, yp + 2 * u + g, th, 0, plan.title, 1, "0", 0);
        dxf.LINE(x0 + T / 2 - u, yp + 2 * u - g, x0 + T / 2 + u, yp + 2 * u - g, "0", 0);
        dxf.LINE(x0 + T / 2 - u, yp + 2 * u - 2 * g, x0 + T / 2 + u, yp + 2 * u - 2 * g, "0", 0);

        for (int j = 1; j <= G - 1; ++j)
            Polyline{{x0 + j * dk, yp - j * dw}, {x0 + j * dk + T, yp - j * dw}}.Write(0, kGridWidth, "1", 0);

        double xs = x0;
        size_t strip = 0;
        for (int s = 0; s < spans; ++s) {
            const int ns = spanDivisions[s];
            const double Ss = spanLength[s];
            const double e = ns > 0 ? u * Ss / ns : 0.0;
            for (int j = 1; j <= ns; ++j)
                Polyline{{xs + j * e, yp}, {xs + j * e + k, yp - Ws}}.Write(0, kGridWidth, "1", 0);

            const double r = std::min(e, dw) / 3;
            for (int c = 0; c < ns; ++c, ++strip) {
                const CMeshElement* first = FirstElement(mesh, strip);
                if (!first) continue;
                const int E0 = first->number;
                const int N0 = first->corners[0].number;
                const double xc = xs + c * e + sigma * g;   // node labels of the column's first row
                WriteText(xc, yp + g, th, 0, Number(N0), nodeJustification, "0", 0);
                for (int l = 1; l <= G; ++l) {
                    const double cx = xs + (c + 0.5) * e + (l - 0.5) * dk;
                    const double cy = yp - (l - 0.5) * dw;
                    dxf.CIRCLE(cx, cy, r, "1", 0);
                    WriteText(cx, cy, th, 0, Number(E0 + l - 1), 4, "0", 0);
                    WriteText(xc + l * dk, yp + g - l * dw, th, 0, Number(N0 + l), nodeJustification, "0", 0);
                }
                // The plan's right edge: the far node row of the last strip.
                if (s == spans - 1 && c == ns - 1) {
                    const int N1 = first->corners[1].number;
                    for (int i = 0; i <= G; ++i)
                        WriteText(xs + ns * e + sigma * g + i * dk, yp + g - i * dw, th, 0, Number(N1 + i),
                                  nodeJustification, "0", 0);
                }
            }
            DrawDimension(xs, yp + u / 2, xs + u * Ss, yp + u / 2, "0", Ss, 0, Divisions(ns, Ss).c_str());
            xs += u * Ss;
        }
        DrawDimension(x0, yp + u, x0 + T, yp + u, "0", L() - H1(), 0, "");
        DrawDimension(x0 - u / 2, yp, x0 - u / 2, yp - Ws, "0", modelWidth, 0, Divisions(G, modelWidth).c_str());
    }

    double x = scaled.L + 4 * u;
    const double yw = scaled.H - (scaled.D1 + scaled.D2) / 2;   // the top slab's axis
    for (int member = 2; member <= spans + 2; ++member) {
        DrawWallMesh(x, yw, kGridWidth, member);
        x += 4 * u + Ws;
    }
}

void CFemModel::DrawWallMesh(double x0, double y0, double width, int member) {
    using zum::fem::drawing::Polyline;
    using zum::fem::drawing::WriteText;
    if (member < 2 || member >= static_cast<int>(members.size())) return;
    const CMemberMesh& mesh = members[member];
    const double u = drawScale;
    const int G = widthDivisions;
    const int nw = wallDivisions;
    const double th = 0.19 * u;
    const double g = 0.05 * u;
    const double Ws = u * modelWidth;
    const double Hs = u * wallHeight;
    const double dx = G != 0 ? Ws / G : 0.0;
    const double dy = nw != 0 ? Hs / nw : 0.0;
    const double r = std::min(dx, dy) / 3;

    Polyline{{x0, y0}, {x0, y0 - Hs}, {x0 + Ws, y0 - Hs}, {x0 + Ws, y0}}.Write(1, width, "1", 0);
    for (int j = 1; j <= G; ++j) Polyline{{x0 + j * dx, y0}, {x0 + j * dx, y0 - Hs}}.Write(0, width, "1", 0);
    for (int i = 1; i <= nw; ++i) Polyline{{x0, y0 - i * dy}, {x0 + Ws, y0 - i * dy}}.Write(0, width, "1", 0);

    for (int o = 0; o < nw; ++o) {
        const CMeshElement* first = FirstElement(mesh, o);
        if (!first) continue;
        const int E0 = first->number;
        const int N0 = first->corners[0].number;
        WriteText(x0 + g, y0 - o * dy + g, th, 0, Number(N0), 0, "0", 0);
        for (int j = 1; j <= G; ++j) {
            const double cx = x0 + (j - 0.5) * dx;
            const double cy = y0 - (o + 0.5) * dy;
            g_dxfEntryPoints.CIRCLE(cx, cy, r, "1", 0);
            WriteText(cx, cy, th, 0, Number(E0 + j - 1), 4, "0", 0);
            WriteText(x0 + g + j * dx, y0 - o * dy + g, th, 0, Number(N0 + j), 0, "0", 0);
        }
        // The bottom row of nodes, from the last strip's far corner.
        if (o == nw - 1) {
            const int N3 = first->corners[3].number;
            for (int j = 0; j <= G; ++j)
                WriteText(x0 + g + j * dx, y0 - nw * dy + g, th, 0, Number(N3 + j), 0, "0", 0);
        }
    }
    DrawDimension(x0, y0 + u / 2, x0 + Ws, y0 + u / 2, "0", modelWidth, 0, Divisions(G, modelWidth).c_str());
    DrawDimension(x0 - u / 2, y0, x0 - u / 2, y0 - Hs, "0", wallHeight, 0, Divisions(nw, wallHeight).c_str());
}
