/*
 * Sums what the rules give for one group of two racks and scales it by half the racks; an empty
 * rule list gives 0.
 */
#include "rebar_drawing/common/haunch_stirrup_rules.h"

namespace zum::rebar_drawing {

double HaunchStirrupCount(const std::vector<HaunchStirrupRule>& rules, double racks) {
    double perGroup = 0;
    for (const HaunchStirrupRule& r : rules) perGroup += r.GroupCount();
    // Not rounded: 5 racks count as 2.5 groups.
    return racks / 2 * perGroup;
}

double HaunchStirrupLength_m(const std::vector<HaunchStirrupRule>& rules, double racks) {
    double perGroup = 0;
    for (const HaunchStirrupRule& r : rules) perGroup += r.GroupLength_mm();
    return racks / 2 * perGroup * 0.001;
}

}  // namespace zum::rebar_drawing
