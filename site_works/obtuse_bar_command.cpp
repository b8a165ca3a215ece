#include "site_works/obtuse_bar_command.h"

#include <cmath>

#include "core/bridge_type.h"
#include "core/crossing_angle.h"
#include "core/project_file_checks.h"
#include "core/project_globals.h"
#include "design/design_adequacy.h"
#include "design/rebar_design_files.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "site_works/obtuse_corner_geometry.h"

namespace zum::site_works {

const char* const kNoRebarDesign = "请先进行“配筋设计、计算”";
const char* const kNoSkewStructure = "结构尺寸数据不全或桥交角为0，无法布置钝角加强钢筋！";

int ObtuseBarDiameter(int d) {
    if (d > 25) return 25;
    if (d >= 23) return 22;
    if (d >= 21) return 20;
    if (d >= 19) return 18;
    if (d >= 17) return 16;
    if (d >= 15) return 14;
    if (d >= 13) return 12;
    return d;
}

void SetObtuseBarInputs(CObtuseBarDrawing& drawing, const CProjectSummary& summary, int spanCount,
                        int mainDiameter) {
    const double L = summary.L * 1000, L2 = summary.L2 * 1000;
    drawing.spanCount = spanCount;
    // An obtuse crossing is the mirror image of its supplement: its obtuse
    // corners are drawn at the acute angle, the plans turned the other way.
    drawing.skewAngle = zum::core::AcuteCrossingAngle(summary.AF);
    drawing.cover = summary.HC;
    drawing.barSpacing = 125.0;
    drawing.skewWidth = summary.B * 1000 / std::sin(std::fabs(summary.AF) * kSheetDegToRad);
    switch (spanCount) {
        case 1: drawing.edgeSpanLength = L; break;
        case 2:
            // Two unequal spans: the left span from the left wall's outer
            // face to the middle wall's axis, the right span L2 beyond it.
            if (summary.m_unequalSpans && L2 > 0 && L2 < L) {
                drawing.edgeSpanLength = L - L2;
                drawing.rightSpanLength = L2;
            } else {
                drawing.edgeSpanLength = L * 0.5;
            }
            break;
        case 3: drawing.edgeSpanLength = (L - L2) * 0.5; break;
        case 4: drawing.edgeSpanLength = (L - 2 * L2) * 0.5; break;
        default: drawing.edgeSpanLength = 0; break;
    }
    drawing.middleSpanLength = L2;
    for (int& d : drawing.shortBarDiameter) d = ObtuseBarDiameter(mainDiameter);
}

void DrawObtuseCornerBars() {
    zum::design::RebarDiameters diameters;
    std::string fault;
    if (!zum::design::ReadRebarDiameterFile(g_spanCount, diameters, &fault) && !fault.empty()) {
        platform::AfxMessageBox(fault);
        return;
    }
    const int mainDiameter = diameters.m_diaMain;
    const CProjectSummary summary;
    if (zum::core::AcuteSkew(summary.AF) > 75) return;
    if (mainDiameter == 0) {
        platform::AfxMessageBox(kNoRebarDesign);
        return;
    }
    // Structure data that stand but break a range (or cannot be read) draw
    // no bars: the message names the file and the value, as the analysis
    // says it. Without structure data the angle is 0 and the zone would
    // have no shape: the sines and tangents of the drawing divide by it.
    // Neither touches an earlier sheet.
    StructDataRecord structure;
    const DataFileCheck check =
        ReadCheckedStructData(g_projectBasePath, CurrentBridgeType() == BridgeType::TwoUnequalSpans, structure);
    if (check.Damaged()) {
        platform::AfxMessageBox(check.message);
        return;
    }
    if (summary.m_valid != 1 || summary.AF == 0) {
        platform::AfxMessageBox(kNoSkewStructure);
        return;
    }
    // The bars strengthen a frame whose design must provide what the
    // analysis requires, unless the engineer kept it short knowingly; an
    // earlier sheet of a design found short now goes with the refusal, as
    // the reinforcement sheets do. An area file, a design file or a record
    // of kept shortfalls that is missing, damaged or cannot be read tells
    // nothing about that sheet: it stays.
    const zum::design::DesignVerdict verdict = zum::design::JudgeWrittenDesign(&structure);
    if (const std::string refusal = zum::design::RefusalMessage(verdict); !refusal.empty()) {
        const std::string earlier = platform::ResolveCaseInsensitive(g_projectBasePath + "_jqj.dxf");
        if (zum::design::ShortfallRemovesSheets(verdict) && platform::FileExists(earlier))
            platform::RemoveFile(earlier);
        platform::AfxMessageBox(refusal);
        return;
    }
    CObtuseBarDrawing drawing;
    drawing.SetBasePath(g_projectBasePath);
    SetObtuseBarInputs(drawing, summary, g_spanCount, mainDiameter);
    drawing.designKeptShort = verdict.status == zum::design::DesignVerdict::kKept;
    drawing.GenerateDrawing();
}

}  // namespace zum::site_works
