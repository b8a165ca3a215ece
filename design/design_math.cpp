/*
 * Stateless helpers: one shifts by half before truncating toward zero, the other folds angles
 * about 90.
 */
#include "design/design_math.h"

#include <cmath>

namespace zum::design {

int RoundHalfAway(double x) { return static_cast<int>(x >= 0 ? x + 0.5 : x - 0.5); }

double SkewDeviation(double skewAngle) { return skewAngle <= 90 ? 90 - skewAngle : skewAngle - 90; }

}  // namespace zum::design
