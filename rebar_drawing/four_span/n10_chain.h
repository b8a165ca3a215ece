#pragma once
// Where the chain of the first middle wall's haunch bar N10, above the
// four-span section, ends on either side (paper units): its extension lines
// rise from the section's top through what stands above it there.
#include "rebar_drawing/common/rebar_drawing.h"

struct N10Chain {
    double left, right;
};

inline N10Chain N10ChainOf(const CRebarDrawing& w, double midX) {
    const double apex = midX - w.m_H2 / 2 + w.m_midApexOffset;
    return {apex - w.m_n10EdgeReach, apex + w.m_n10MidReach};
}
