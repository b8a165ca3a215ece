#pragma once
// Slab resultants of a skew frame in the directions in which its bars are
// laid: from the Cartesian triple (X, Y, XY) of moments or membrane forces
// per unit width and the skew deviation (degrees), the four values m1 to m4
// that the envelopes and the section design use.
void SkewResultants(double X, double Y, double XY, double skewDeviation, double* m);
