/*
 * Checks the general drawing's data and writes its sheet to a DXF file. WriteGeneralDrawing
 * converts the data to centimetres, has UndrawableReason test the result, and only then touches
 * the file. Each refusal shows a message and returns before DrawSheet. The entry-point table must
 * be bound before the call, since open and CLODWG go through it.
 */
#include "core/drawing_file.h"
#include "core/angle_factors.h"
#include "general_drawing/write_general_drawing.h"

#include <cmath>

#include "core/project_globals.h"
#include "core/project_paths.h"
#include "general_drawing/general_drawing.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

using zum::core::kRadPerDegree;

namespace zum::general_drawing {

DxfEntryPoints g_zumwgEntryPoints;

const char* const kNoGeneralDrawingData = "无概图数据！请先编辑概图数据...'.GT'";
const char* const kBadGeneralDrawingData = "概图数据有误：%s，\n请重新编辑概图数据！";

std::string UndrawableReason(const SheetData& d) {
    const double degree = kRadPerDegree;
    if (d.n1 < 1 || d.n1 > 4) return "孔数n1应为1至4";
    // Tested with a tolerance because sin(180 * kRadPerDegree) comes out near 1e-16, not 0.
    // Exactly 180 therefore stops here, and the next test only meets larger angles.
    if (std::fabs(std::sin(std::fabs(d.a1) * degree)) < 1e-9) return "角度a1不能为0或180度";
    if (std::fabs(d.a1) > 180) return "角度a1应小于180度";
    if (std::fabs(d.a2) >= 90) return "外撇角a2应小于90度";
    // An obtuse crossing is drawn as its supplement, which the flare must not equal.
    if (std::fabs(std::fabs(d.a1) - std::fabs(d.a2)) < 1e-9)
        return d.obtuse ? "外撇角a2不能等于角度a1的补角" : "外撇角a2不能等于角度a1";
    if (d.w7 == 0 && d.w8 == 0) return "前襟边w7与后襟边w8不能同时为0";
    return {};
}

void WriteGeneralDrawing(const GeneralDrawingData& data, double drawScale, const DxfEntryPoints& dxf,
                         const RightSpanData& right) {
    if (drawScale <= 0) {
        platform::AfxMessageBox(kNoGeneralDrawingData);
        return;
    }
    // The -1 of a missing file must be turned away before this, as drawScale goes into the
    // conversion.
    GeneralDrawing drawing(ToCentimetres(data, drawScale, right), dxf);
    const std::string reason = UndrawableReason(drawing);
    if (!reason.empty()) {
        platform::AfxMessageBox(platform::StrFormat(kBadGeneralDrawingData, reason.c_str()));
        return;
    }

    // Another program may hold the file (AutoCAD showing the last drawing):
    // find out before anything is written to it.
    const std::string name = platform::NativePath(GeneralDrawingBaseName());
    const std::string path = name + ".dxf";
    if (!platform::FileExists(path) && !platform::DirectoryExists(path)) platform::WriteBinaryFile(path, "");
    DrawingWatch watch(path);
    // The short circuit matters: dxf.open is not called when the exclusive open fails. It takes
    // the name without ".dxf".
    if (!platform::CanOpenExclusively(path) || !dxf.open(-10.0, 10.0, 800.0, 700.0, name.c_str())) {
        platform::AfxMessageBox(DrawingFileHeldMessage(path));
        return;
    }
    watch.Opened();
    drawing.DrawSheet();
    dxf.CLODWG();
    // Without a stored file there is nothing to offer.
    if (!watch.Stored()) return;

    OfferToOpenDrawing(path);
}

}  // namespace zum::general_drawing
