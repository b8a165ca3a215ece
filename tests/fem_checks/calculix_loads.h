#pragma once
// The load cases of the analysis formed for CalculiX by their own formulas
// (not from the analysis's load vectors): case 2 dead load, case 3 earth
// pressure, case 4 shrinkage as a free strain.
#include "tests/fem_checks/analysed_project.h"
#include "tests/fem_checks/calculix_model.h"

// Case 2: self-weight (2.5 t/m3) with the line load on the top slab, the
// walls' weight along -z; the loads along the top slab's long edges of
// "DS33".
void DeadLoad(const CFemModel& model, CalculixModel& ccx);
// Case 3: earth pressure on the side walls, row by row from the top, with
// the surcharge of the live load on the left wall ("DS2", "DS222").
void EarthPressure(CalculixModel& ccx);
// Case 2, 3 or 4 into the next solution.
void ApplyLoadCase(int loadCase, const AnalysedProject& p, CalculixModel& ccx);
