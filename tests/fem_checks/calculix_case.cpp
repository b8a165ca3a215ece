// Writes one CalculiX case of an analysed project's own mesh, for timing
// CalculiX beside zum on the same box (scripts/analysis-speed): the dead
// load, as the cross-checks form it, on the mesh undivided (one four-node
// shell a plate element).
//
//   calculix_case PROJECT_BASE_PATH SPANS JOB
//
// PROJECT_BASE_PATH is the project file's path without ".zum" (its folder
// holds the analysis's files); JOB.inp is written into that folder.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/project_globals.h"
#include "fem/fem_model.h"
#include "platform/headless_host.h"
#include "tests/fem_checks/calculix_loads.h"
#include "tests/fem_checks/calculix_model.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: calculix_case PROJECT_BASE_PATH SPANS JOB\n");
        return 2;
    }
    g_projectBasePath = argv[1];
    g_spanCount = std::atoi(argv[2]);
    g_unequalSpans = 0;
    if (g_spanCount < 1 || g_spanCount > 4 || EnterProjectFolder().empty()) {
        std::fprintf(stderr, "calculix_case: no project folder %s of 1 to 4 spans\n", argv[1]);
        return 2;
    }
    // A hint the mesh generation shows is answered and logged, not fatal.
    platform::HeadlessHost host;
    host.Script("lenient\n");
    CFemModel model;
    if (!model.GenerateMesh(false) || !model.NumberEquations()) {
        std::fprintf(stderr, "calculix_case: the mesh of %s cannot be made\n", argv[1]);
        return 1;
    }
    CalculixModel ccx(model, 1);
    DeadLoad(model, ccx);
    ccx.WriteInput(argv[3]);
    return 0;
}
