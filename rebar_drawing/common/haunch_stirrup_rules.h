#pragma once
// The stirrups that stand inside the sloped top haunches of a frame, as the
// stirrup detail beside the section lists them and as the top slab's
// stirrup row orders them. Adjacent racks are staggered, so the detail
// counts a group of two racks: each haunch of a group holds `count`
// stirrups, stirrup I (I = 1 to count) first - step x I long, first being
// the haunch's height, the slab's stirrup height and the hooks, and step
// the height the haunch loses over one bar spacing. The bar computation
// works the rules out once, from the stirrups its row leaves out; the row's
// total holds their lengths beside its own stirrups, and the detail prints
// the same rules and counts, so that the row orders what the sheet lists.
#include <cstddef>
#include <vector>

namespace zum::rebar_drawing {

struct HaunchStirrupRule {
    double first = 0;     // mm, a whole number: the length at I = 0
    double step = 0;      // mm, a whole number
    double count = 0;     // stirrups of one haunch in a group of two racks
    double haunches = 0;  // haunches of the frame that take the rule

    // The stirrups of one group of two racks in all the rule's haunches.
    double GroupCount() const { return count * haunches; }
    // Their lengths summed, mm: first - step x I for I = 1 to count, in
    // each haunch.
    double GroupLength_mm() const { return haunches * (count * first - step * count * (count + 1) / 2); }
};

// What the stirrup detail says in place of the rule of haunches that hold
// no stirrups (none, or shorter than a spacing).
inline constexpr const char* kNoHaunchStirrups = "无梗胁内箍筋";

// The rules of a detail that lists `count` of them: the rules given, and
// a rule of no stirrups for each one missing (a detail drawn without its
// bar computation).
inline std::vector<HaunchStirrupRule> DetailRules(std::vector<HaunchStirrupRule> rules, size_t count) {
    rules.resize(count);
    return rules;
}

// The haunch stirrups of the rules over a number of racks (half as many
// groups): how many there are, and their lengths summed in m.
double HaunchStirrupCount(const std::vector<HaunchStirrupRule>& rules, double racks);
double HaunchStirrupLength_m(const std::vector<HaunchStirrupRule>& rules, double racks);

}  // namespace zum::rebar_drawing
