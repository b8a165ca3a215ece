// Whole single-span drawings through the real zumDwg, read back by ezdxf.
#include <gtest/gtest.h>

#include "core/project_globals.h"
#include "platform/headless_host.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing/one_span_project.h"
#include "tests/support/script_text.h"

TEST(OneSpanDrawing, Smoke) {
    BindWriterOnce();
    platform::HeadlessHost host;
    OneSpanFrame frame;
    frame.AF = 75;
    frame.layout = "ZH";
    RebarDesign design;
    design.auxBars = {"G224", "G253", "G302"};
    OneSpanProject p(frame, design);
    host.Script("message " + ScriptText("图形已生成，是否以AutoCAD方式打开查看") + " no\n");
    CRebarDrawing dwg(g_projectBasePath);
    dwg.DrawRebarStructure(50);
    EXPECT_TRUE(host.Finished()) << host.Error();
    KeepForReadBack("1pjt.dxf", "smoke_pjt", "{}");
    KeepForReadBack("1zjt.dxf", "smoke_zjt", "{}");
}
