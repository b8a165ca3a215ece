#pragma once
// What the steps of two unequal spans take from the structure data beyond
// its values. The drawing object holds the haunch pairs by meaning (A1/B1
// and A2/B2 the top haunches of the left and right span, A3/B3 and A4/B4
// the bottom fillets of the left and right span), as the versioned
// structure file does.

// The slope B / A of a top haunch. A span without one (no length or no
// height) has 45-degree corner bars where the haunch bars would be, so its
// missing haunch counts as the slope 1.
double HaunchSlope2U(double A, double B);
