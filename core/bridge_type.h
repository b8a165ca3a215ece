#pragma once
// The bridge type of a project: what its document file (".zum") stores and
// what the span-setting dialog chooses. The number is the span count, with
// 5 for the two-span bridge of unequal spans; a new project has none yet.
// While a project is open the type lives on as g_spanCount and
// g_unequalSpans (core/project_globals.h).

enum class BridgeType : int {
    None = 0,
    OneSpan = 1,
    TwoSpans = 2,          // two equal spans
    ThreeSpans = 3,
    FourSpans = 4,
    TwoUnequalSpans = 5,
};

// True for the numbers 0 to 5 that a document file may hold.
bool IsBridgeType(int number);
// The number of spans: 2 for both two-span types, 0 for None.
int SpanCountOf(BridgeType type);
// The type of the open project, from g_spanCount and g_unequalSpans; None
// for a span count outside 1 to 4 without the flag.
BridgeType CurrentBridgeType();
