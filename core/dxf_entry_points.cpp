#include "core/dxf_entry_points.h"

#include "platform/message_box.h"

DxfEntryPoints g_dxfEntryPoints;

const char* const kDxfLibraryMissing = "DXF绘图库未能完整加载，无法生成图形！";

bool StartupEntryPointsReady() {
    const DxfEntryPoints& e = g_dxfEntryPoints;
    const bool ready = e.WriteStringtoDxf && e.InsertBlk && e.CIRCLE && e.PLINEsc && e.LINEsc && e.SOLID && e.ARC &&
                       e.TRACE && e.PLINEarc && e.PLINE && e.MyTEXT && e.LINE && e.SetViewPort && e.EndTab &&
                       e.SetLayer && e.BeginTab && e.CLODWG && e.open;
    if (!ready) platform::AfxMessageBox(kDxfLibraryMissing);
    return ready;
}
