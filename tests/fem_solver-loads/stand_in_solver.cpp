/*
 * Unpacks a load vector numbered by equation into one numbered by freedom, then appends it to
 * "dgrw2" and to a list shared by the whole process.
 */
#include "tests/fem_solver-loads/stand_in_solver.h"

#include <cstdio>

#include "fem/fem_model.h"

std::vector<SolvedCase>& SolvedCases() {
    static std::vector<SolvedCase> cases;
    return cases;
}

void StandInSolve(CFemModel& model, double* load, int loadCase) {
    std::vector<int> flags(4201);
    model.ReadActiveDofs(flags.data());
    const int freedoms = 6 * model.nodeCount;
    SolvedCase solved{loadCase, std::vector<double>(freedoms + 1, 0.0)};
    int equation = 0;
    // The equation count moves on only at an active freedom: flags 1, 0, 1 put load[1] in freedom
    // 1 and load[2] in freedom 3.
    for (int i = 1; i <= freedoms && i <= 4200; ++i)
        if (flags[i] == 1) solved.load[i] = load[++equation];

    // Case 1 creates "dgrw2", every later case is appended to it.
    std::vector<double> record(4225, 0.0);
    for (int i = 1; i <= freedoms && i < 4225; ++i) record[i] = solved.load[i];
    std::FILE* file = std::fopen("dgrw2", loadCase == 1 ? "wb" : "ab");
    if (file) {
        std::fwrite(record.data(), sizeof(double), record.size(), file);
        std::fclose(file);
    }
    SolvedCases().push_back(std::move(solved));
}
