#include "core/bridge_type.h"

#include "core/project_globals.h"

bool IsBridgeType(int number) {
    return number >= static_cast<int>(BridgeType::None) && number <= static_cast<int>(BridgeType::TwoUnequalSpans);
}

int SpanCountOf(BridgeType type) { return type == BridgeType::TwoUnequalSpans ? 2 : static_cast<int>(type); }

BridgeType CurrentBridgeType() {
    return g_unequalSpans == 1 ? BridgeType::TwoUnequalSpans : static_cast<BridgeType>(g_spanCount);
}
