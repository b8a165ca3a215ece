#include "site_works/working_pit_drawing.h"

#include <cmath>

#include "core/angle_factors.h"
#include "core/crossing_angle.h"
#include "core/data_file_lines.h"
#include "core/dxf_entry_points.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "core/drawing_file.h"

namespace zum::site_works {

const char* const kNoGeneralDrawingData = "无概图数据！请先编辑概图数据...'.GT'";

namespace {
using zum::core::kRadPerDegree;
using zum::core::kRadPerDegreePi7;

const char* const kZeroCrossingAngle = "概图数据的桥交角为0，无法生成工作坑图！";
}  // namespace

PitSheetDesign PitSheetDesignFrom(const GeneralDrawingData& gt, const PitData& kj, const UnequalSpanWidths& spans) {
    constexpr double mm = 0.001;
    PitSheetDesign d;
    // A skew of 0 or 180 would put the library's sines to 0: the angle is
    // kept off it by a thousandth of a degree, towards the near end of 0 to
    // 180 (the library takes a negative angle as the same axes turned by
    // 180), so that an angle and its supplement stay mirror images.
    const double degrees = gt.a1 < 0 ? gt.a1 + 180 : gt.a1;
    d.a1 = (degrees > 90 ? gt.a1 + 0.001 : gt.a1 - 0.001) * kRadPerDegree;
    d.h1 = gt.h1 * mm;
    d.h2 = gt.h2 * mm;
    d.h3 = gt.h3 * mm;
    d.d1 = gt.d1 * mm;
    d.w1 = gt.w1 * mm;
    d.w2 = gt.w2 * mm;
    d.w3 = gt.w3 * mm;
    d.n1 = gt.n1 < 1 ? 1 : gt.n1;
    d.l1 = gt.l1 * mm;
    d.l2 = gt.l2 * mm;
    d.h4 = gt.h4 * mm;
    d.d2 = gt.d2 * mm;
    d.d3 = gt.d3 * mm;
    d.d4 = gt.d4 * mm;
    d.d5 = gt.d5 * mm;
    d.w9 = gt.w9 * mm;
    d.d6 = gt.d6 * mm;
    d.d7 = gt.d7 * mm;
    d.w10 = gt.w10 * mm;
    d.d8 = gt.d8 * mm;
    d.d9 = gt.d9 * mm;
    if (spans.present && d.n1 == 2 && spans.left > 0 && spans.right > 0) {
        d.l1 = spans.left * mm;
        d.lr = spans.right * mm;
        d.d4r = spans.rightWall * mm;
    }
    d.f2 = gt.f2 == 1 ? -1 : 1;
    // The tail wall at the cutting edge reaches past the wall by the wall
    // thickness over the tangent of the acute angle, for either hand.
    const double skew = zum::core::AcuteSkew(gt.a1);
    d.w11 = skew > 89 ? 0 : d.d4 / std::tan(skew * kRadPerDegreePi7);
    if (d.lr > 0) d.w11r = skew > 89 ? 0 : d.d4r / std::tan(skew * kRadPerDegreePi7);
    d.w12 = gt.w12 * mm;
    // List positions of dialog 138 to the library's codes.
    d.t1 = kj.t1 == 1 ? 1 : 2;
    d.t2 = kj.t2 == 1 ? 2 : 1;
    d.y1 = kj.y1;
    d.y2 = kj.y2;
    d.b1 = kj.b1;
    d.b2 = kj.b2;
    d.m1 = kj.m1;
    d.m2 = kj.m2;
    d.f = kj.f;
    return d;
}

void DrawWorkingPit(const PitSheetFactory& makeSheet) {
    const std::string gtPath = SiteWorksFilePath("zum.GT");
    GeneralDrawingData gt;
    // Only a file that is not there is data not yet entered; one that
    // stands but cannot be read (a folder of its name) is named below.
    if (!platform::FileExists(platform::NativePath(gtPath)) && !platform::DirectoryExists(platform::NativePath(gtPath))) {
        platform::AfxMessageBox(kNoGeneralDrawingData);
        return;
    }
    int faultyLine = 0;
    std::string message;
    if (!ReadGeneralDrawingData(gt, &faultyLine, &message)) {
        platform::AfxMessageBox(message.empty() ? FaultyLineMessage(gtPath, faultyLine) : message);
        return;
    }
    // Without pit data the sheet takes the values the pit dialog offers
    // for a first edit.
    PitData kj;
    const std::string kjPath = SiteWorksFilePath("zum.KJ");
    // A file that stands but cannot be read (a folder of its name) is
    // named, never drawn over with the first-edit values.
    const std::string kjNative = platform::NativePath(kjPath);
    if ((platform::FileExists(kjNative) || platform::DirectoryExists(kjNative)) &&
        !ReadPitData(kj, &faultyLine, &message)) {
        platform::AfxMessageBox(message.empty() ? FaultyLineMessage(kjPath, faultyLine) : message);
        return;
    }
    const PitSheetDesign design = PitSheetDesignFrom(gt, kj, SquareUnequalSpans(CProjectSummary()));
    if (!std::isfinite(design.w11)) {
        platform::AfxMessageBox(kZeroCrossingAngle);
        return;
    }

    std::unique_ptr<PitSheet> sheet = makeSheet();
    // The pit sheet is written by its own library; zumwg is bound only so
    // that the command needs a complete installation, as the other site-works
    // drawings do.
    DxfEntryPoints zumwg;
    if (!BindZumwgEntryPoints(zumwg, true)) return;
    sheet->SetDesign(design);
    sheet->SetOrgXY(100, 100);
    sheet->SetScale2(50);
    sheet->SetScale1(100);
    sheet->SetFilePath(g_projectBasePath);

    const std::string drawing = platform::NativePath(WorkingPitDrawingPath());
    const bool existed = platform::FileExists(drawing);
    if (!DrawingFileFree(drawing)) return;
    if (sheet->DrawTable() != 1) {
        // The library has said why; the empty file made for the lock test
        // is not left behind as if it were a drawing.
        if (!existed) platform::RemoveFile(drawing);
        return;
    }
    platform::NoteFileWritten(drawing);
    OfferToOpenDrawing(drawing);
}

}  // namespace zum::site_works
