/*
 * Sends result drawings through the shared table of DXF entry points. No drawing handle is passed
 * along, so OpenDrawing must have succeeded before a polyline or text is written.
 */
#include "fem/result_drawing.h"

#include "core/dxf_entry_points.h"
#include "platform/message_box.h"
#include "platform/shell_open.h"
#include "platform/text_codec.h"

namespace zum::fem::drawing {

const char* const kAnalysisMissing = "需要首先进行有限元计算！";
const char* const kEnvelopeDataInvalid = "数据生成有误！";
const char* const kMeshDrawingDone = "网格图形文件已经生成，可以进入AutoCAD查看！";
const char* const kMomentDrawingDone = "弯距包络图文件已经生成，可以进入AutoCAD查看！";
const char* const kAreaDrawingDone = "面积包络图文件已经生成，可以进入AutoCAD查看！";

bool OpenDrawing(const std::string& name, const char* viewport, std::initializer_list<Layer> layers) {
    const DxfEntryPoints& dxf = g_dxfEntryPoints;
    if (!dxf.open(-15, -10, 830, 320, name.c_str())) return false;
    dxf.BeginTab();
    dxf.SetViewPort(viewport);
    // Layers go out in list order and must stay between BeginTab and EndTab.
    for (const Layer& layer : layers) dxf.SetLayer(layer.name, layer.colour, layer.linetype);
    dxf.EndTab();
    return true;
}

Polyline::Polyline(std::initializer_list<std::pair<double, double>> points) {
    for (const auto& p : points) Add(p.first, p.second);
}

// Both vectors grow together, so one index is one point and Write can pass a single length for the
// two.
void Polyline::Add(double x, double y) {
    m_xs.push_back(x);
    m_ys.push_back(y);
}

void Polyline::Write(int flag, double width, const char* layer, int colour) const {
    g_dxfEntryPoints.PLINE(m_xs.data(), m_ys.data(), static_cast<int>(m_xs.size()), flag, width, layer, colour);
}

void WriteText(double x, double y, double height, double rotation, const std::string& text, int justification,
               const char* layer, int colour) {
    // The GBK string is a temporary that lives until this call ends, so its pointer is good only
    // during the call.
    g_dxfEntryPoints.MyTEXT(x, y, height, rotation, 0.8, platform::Utf8ToGbk(text).c_str(), justification, layer,
                            colour);
}

void OfferToOpen(const std::string& question, const std::string& path) {
    // The path is passed on as given, so it needs the extension that the name for OpenDrawing
    // leaves out.
    if (platform::AfxMessageBox(question, platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES)
        platform::ShellOpen(path);
}

}  // namespace zum::fem::drawing
