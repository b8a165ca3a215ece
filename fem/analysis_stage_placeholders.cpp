// Stand-ins for stages 5 to 10 of the analysis run, whose own code is
// written elsewhere: each stops the run without a message. Remove this file
// when those stages arrive.
#include "fem/fem_model.h"

int CFemModel::FormLoadVectors() { return 0; }
int CFemModel::FormNodalLoadVectors() { return 0; }
int CFemModel::ComputeElementForces() { return 0; }
int CFemModel::CollectOutputForces() { return 0; }
int CFemModel::ComputeLiveLoadEnvelopes() { return 0; }
