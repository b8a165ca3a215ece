#pragma once
// The obtuse-corner bar command: the short bars take the main flat bars'
// diameter of the reinforcement design one standard size smaller, and the
// drawing is made from the structure data for a skew of at most 75 degrees.
#include "core/project_summary.h"
#include "site_works/obtuse_bar_drawing.h"

namespace zum::site_works {

extern const char* const kNoRebarDesign;
extern const char* const kNoSkewStructure;

// The next smaller size of the series 12, 14, 16, 18, 20, 22, 25; above 25
// gives 25, 12 and below stay as they are.
int ObtuseBarDiameter(int mainDiameter);

// The drawing's inputs from the structure data (metres, degrees) in mm.
void SetObtuseBarInputs(CObtuseBarDrawing& drawing, const CProjectSummary& summary, int spanCount,
                        int mainDiameter);

// The whole command on the open project.
void DrawObtuseCornerBars();

}  // namespace zum::site_works
