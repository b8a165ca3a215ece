#pragma once
// The stand-in for the skyline solution of a load vector: the stiffness is
// taken as the identity, so the displacements stored in "dgrw2" are the
// loads themselves, and every load vector handed over is kept for the test
// to look at, expanded back to the freedoms (suppressed ones 0).
#include <vector>

#include "fem/fem_model.h"

struct SolvedCase {
    int loadCase = 0;
    std::vector<double> load;   // freedoms 1 .. 6N; entry 0 unused
};

std::vector<SolvedCase>& SolvedCases();

// Takes one load vector as the solution; set on a model as
// model.loadVectorSolver = [&model](double* f, int c, int, std::FILE*) { StandInSolve(model, f, c); }.
void StandInSolve(CFemModel& model, double* load, int loadCase);
