#include "core/bridge_type.h"

#include "core/project_globals.h"

bool IsBridgeType(int number) {
    return number >= static_cast<int>(BridgeType::None) && number <= static_cast<int>(BridgeType::TwoUnequalSpans);
}

int SpanCountOf(BridgeType type) { return type == BridgeType::TwoUnequalSpans ? 2 : static_cast<int>(type); }

BridgeType CurrentBridgeType() {
    if (g_unequalSpans == 1) return BridgeType::TwoUnequalSpans;
    // A span count outside 1 to 4 is no type: 5 is two unequal spans only
    // through the flag.
    return g_spanCount >= 1 && g_spanCount <= 4 ? static_cast<BridgeType>(g_spanCount) : BridgeType::None;
}
