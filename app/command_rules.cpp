#include "app/command_rules.h"

#include <cmath>

#include "core/bridge_type.h"
#include "core/crossing_angle.h"
#include "core/project_globals.h"
#include "core/project_summary.h"
#include "core/site_works_files.h"
#include "core/struct_data_file.h"
#include "resources/command_ids.h"

namespace {

// Whether the project has a structure file to read, in its type's layout.
bool StructureDataFound() {
    StructDataRecord record;
    return ReadStructData(g_projectBasePath, CurrentBridgeType() == BridgeType::TwoUnequalSpans, record).found;
}

}  // namespace

bool DocumentCommandEnabled(int id) {
    const bool projectOpen = !g_projectBasePath.empty();
    switch (id) {
        case ID_STRUCTURE_DATA: case ID_MATERIAL_DATA: case ID_TOP_LOAD_DATA: case ID_BOTTOM_LOAD_DATA:
        case ID_REBAR_DESIGN: case ID_REBAR_DRAWINGS:
        case ID_RETAINING_WALL:
            return projectOpen;
        // The steel-area sheets show the areas at the skew of the structure
        // data: without a structure file they would end in nothing.
        case ID_MAIN_BAR_AREAS: case ID_DISTRIBUTION_BAR_AREAS:
            return projectOpen && StructureDataFound();
        case ID_EDIT_GENERAL_DRAWING: case ID_GENERAL_DRAWING:
            return projectOpen && CProjectSummary().m_valid == 1;
        case ID_EDIT_CUTTING_EDGE: case ID_CUTTING_EDGE_DRAWING: case ID_EDIT_PIT: case ID_PIT_DRAWING:
            return projectOpen && CProjectSummary().m_valid == 1 && HasGeneralDrawingData() == 1;
        case ID_OBTUSE_BARS: {
            // Obtuse-corner bars for a skew of more than 15 degrees either way:
            // below 75, or above 105, which is the mirror of its supplement;
            // not for structure data the analysis refuses.
            if (!projectOpen) return false;
            const CProjectSummary summary;
            return summary.m_valid == 1 && zum::core::AcuteSkew(summary.AF) < 75;
        }
        default:
            return true;
    }
}
