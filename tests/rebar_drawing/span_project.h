#pragma once
// The project of the reinforcement drawing tests, for every bridge type: a
// temporary project of the frame's span count and kind, the frame's
// structure file beside it as Frame::Text() writes it, and the rebar design
// files in its folder, which is the current directory. Each span's header
// gives its Frame (the structure data with kSpanCount and kUnequalSpans)
// and names SpanProject<Frame> after the span. Beside them the required
// areas of an analysis that asks for no steel, so that every design passes
// the comparison the drawing makes first.
#include <gtest/gtest.h>

#include "core/project_file_checks.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/design/design_project.h"
#include "tests/rebar_drawing/rebar_design_files.h"
#include "tests/support/temp_project.h"

template <class Frame>
class SpanProject {
public:
    explicit SpanProject(const Frame& frame = Frame(), const RebarDesign& design = RebarDesign())
        : project(Frame::kSpanCount, Frame::kUnequalSpans) {
        project.WriteBeside(".pjs", frame.Text());
        design.Write(Frame::kSpanCount);
        project.WriteBeside(".abs", StageAreaText(AllAreas(0)));
        project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
    }
    TempProject project;
};

// Loads the project into the drawing as the drawing command does: the
// structure file read and checked once, then taken with the rebar design
// files. A test's structure file must pass the check.
inline void LoadProject(CRebarDrawing& dwg) {
    const DataFileCheck check = dwg.LoadCheckedProject();
    ASSERT_TRUE(check.Usable()) << (check.found ? check.message : "no structure file");
}
