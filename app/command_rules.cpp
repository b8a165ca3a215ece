#include "app/command_rules.h"

#include <cmath>

#include "core/project_globals.h"
#include "core/project_summary.h"
#include "core/site_works_files.h"

bool DocumentCommandEnabled(int id) {
    const bool projectOpen = !g_projectBasePath.empty();
    switch (id) {
        case 42784: case 42785: case 42786: case 42788:   // data
        case 42789: case 42787:                           // steel-area sheets
        case 32789: case 32790:                           // rebar design, rebar drawings
        case 32833:                                       // retaining wall
            return projectOpen;
        case 32826: case 32829:                           // general drawing
            return projectOpen && CProjectSummary().m_valid == 1;
        case 32827: case 32830: case 32828: case 32831:   // cutting edge, working pit
            return projectOpen && CProjectSummary().m_valid == 1 && HasGeneralDrawingData() == 1;
        case 32832:                                       // obtuse-corner bars
            return projectOpen && std::fabs(CProjectSummary().AF) < 75;
        default:
            return true;
    }
}
