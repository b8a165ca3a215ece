#pragma once
// A dry run of a drawing step: the step draws with the writer swapped for
// one that writes nothing and only hears where the lines and texts would
// go, so that labels drawn before the step can stand clear of them.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/sheet_kit/drawn_marks.h"
#include "rebar_drawing/common/text_run.h"

class CRebarDrawing;

// What a dry run heard, or a tap recorded: the lines, and the boxes of the
// texts (the sheet kit's record of what a step drew).
using HeardMarks = zum::core::DrawnMarks;
using zum::core::RunsInto;

// Runs step with the writer swapped for the one that hears: the lines of
// layer "X" (every layer's unless dimensionLayerOnly) and the texts, each
// text's run as the widest of the fonts a reader may show it in sets it.
// The drawing's layer, pen width, text state, drawn boxes and work-file
// fault are left as they were.
HeardMarks HearStep(CRebarDrawing& dwg, const std::function<void()>& step, bool dimensionLayerOnly = true);

// Runs step, which writes as usual, and hears besides into marks the lines
// it writes on every layer, the pieces of its polylines (an arc as its
// chord) and the boxes of its left-set texts, as it writes them: what is
// drawn late in the step, or after it, can stand clear of them. Given the
// unit the sheet turns its texts by, the left-set texts at every angle go
// into the marks' turned texts too, each from its start, at the angle it is
// written at, as long as the widest font sets it and as high as it is. A
// tap may run inside another: the outer one hears what the inner one does,
// and every entity is written once.
void TapStep(HeardMarks& marks, const std::function<void()>& step,
             std::optional<zum::core::TurnUnit> turnedTexts = std::nullopt);

// Whether a dry run is under way: a step that places its labels by a dry
// run of its own starts none inside another.
bool HearingStep();

// The run of a text as the widest of the fonts a reader may show it in
// sets it: the sheet kit's rule or the TrueType CJK font's.
inline double WidestRun(const std::string& text, double height) {
    return std::max(zum::rebar_drawing::TextRunTrueType(text, height), zum::rebar_drawing::RenderedRun(text, height));
}
