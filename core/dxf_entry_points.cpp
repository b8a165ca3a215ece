/*
 * Fills tables of function pointers with the exports of two drawing libraries, looked up by name
 * at run time. Bind stores one export and Fail shows a message; both return a bool, so the binding
 * functions chain them and stop at the first export that is missing. BindDxfEntryPoints fills the
 * shared g_dxfEntryPoints, which StartupEntryPointsReady tests later, while BindZumwgEntryPoints
 * fills the table its caller passes in. A failed binding can leave a table partly filled.
 */
#include "core/dxf_entry_points.h"

#include "platform/library.h"
#include "platform/message_box.h"

DxfEntryPoints g_dxfEntryPoints;

const char* const kDxfLibraryMissing = "DXF绘图库未能完整加载，无法生成图形！";

bool StartupEntryPointsReady() {
    const DxfEntryPoints& e = g_dxfEntryPoints;
    // Dim and shade are left out because BindDxfEntryPoints does not look them up; testing them
    // here would refuse every drawing of this table.
    const bool ready = e.WriteStringtoDxf && e.InsertBlk && e.CIRCLE && e.PLINEsc && e.LINEsc && e.SOLID && e.ARC &&
                       e.TRACE && e.PLINEarc && e.PLINE && e.MyTEXT && e.LINE && e.SetViewPort && e.EndTab &&
                       e.SetLayer && e.BeginTab && e.CLODWG && e.open;
    if (!ready) platform::AfxMessageBox(kDxfLibraryMissing);
    return ready;
}

namespace {

const char* const kBrokenInstall = "应用系统被破坏，请重新安装,或与供应商联系！";
const char* const kNewerVersion = "与供应商联系获得最新版本的系统！";

// Stores the export in its entry (also when it is missing) and reports
// whether it was found.
template <typename Fn>
bool Bind(platform::LibraryHandle library, const char* name, Fn& entry) {
    // The function type comes from the entry alone and nothing checks it against the export, so
    // each name must be paired with the entry of its own signature.
    entry = reinterpret_cast<Fn>(platform::GetProcAddress(library, name));
    return entry != nullptr;
}

// The result is false so that "Bind(...) || Fail(...)" stays false and ends the chain. In
// "Fail(...), 0" the result is dropped and the caller returns 0.
bool Fail(const char* message) {
    platform::AfxMessageBox(message);
    return false;
}

}  // namespace

int BindDxfEntryPoints() {
    platform::LibraryHandle library = platform::LoadLibrary("zumDwg.dll");
    if (!library) return Fail("应用系统被破坏，请重新安装,或与供应商联系E0x00001！"), 0;
    DxfEntryPoints& e = g_dxfEntryPoints;
    // Each export has its own Fail, so the user sees one message, for the first one missing. If
    // LINE is missing, its entry becomes null and MyTEXT, next in the chain, is not looked up.
    const bool bound =
        (Bind(library, "PLINEsc", e.PLINEsc) || Fail("与供应商联系获得最新版本的系统E0x00002！")) &&
        (Bind(library, "LINEsc", e.LINEsc) || Fail("与供应商联系获得最新版本的系统E0x00003！")) &&
        (Bind(library, "OpenDwg0", e.open) || Fail("与供应商联系获得最新版本的系统E0x00004！")) &&
        (Bind(library, "CLODWG", e.CLODWG) || Fail("与供应商联系获得最新版本的系统E0x00005！")) &&
        (Bind(library, "BeginTab", e.BeginTab) || Fail("与供应商联系获得最新版本的系统E0x00006！")) &&
        (Bind(library, "SetLayer", e.SetLayer) || Fail("与供应商联系获得最新版本的系统E0x00007！")) &&
        (Bind(library, "EndTab", e.EndTab) || Fail("与供应商联系获得最新版本的系统E0x00008！")) &&
        (Bind(library, "SetViewPort", e.SetViewPort) || Fail("与供应商联系获得最新版本的系统E0x00009！")) &&
        (Bind(library, "LINE", e.LINE) || Fail("与供应商联系获得最新版本的系统E0x00010！")) &&
        (Bind(library, "MyTEXT", e.MyTEXT) || Fail("与供应商联系获得最新版本的系统E0x00011！")) &&
        (Bind(library, "PLINE", e.PLINE) || Fail("与供应商联系获得最新版本的系统E0x00012！")) &&
        (Bind(library, "TRACE", e.TRACE) || Fail("与供应商联系获得最新版本的系统E0x00013！")) &&
        (Bind(library, "ARC", e.ARC) || Fail("与供应商联系获得最新版本的系统E0x00014！")) &&
        (Bind(library, "SOLID", e.SOLID) || Fail("与供应商联系获得最新版本的系统E0x00015！")) &&
        (Bind(library, "BeginTab", e.BeginTab) || Fail("与供应商联系获得最新版本的系统E0x00006！")) &&
        (Bind(library, "CIRCLE", e.CIRCLE) || Fail("与供应商联系获得最新版本的系统E0x00016！")) &&
        (Bind(library, "InsertBlk", e.InsertBlk) || Fail("与供应商联系获得最新版本的系统E0x00018！")) &&
        (Bind(library, "WriteStringtoDxf", e.WriteStringtoDxf) || Fail(kNewerVersion)) &&
        (Bind(library, "PLINEarc", e.PLINEarc) || Fail(kNewerVersion));
    return bound ? 1 : 0;
}

int BindZumwgEntryPoints(DxfEntryPoints& e, bool withSolid) {
    platform::LibraryHandle library = platform::LoadLibrary("zumwg.dll");
    if (!library) return Fail(kBrokenInstall), 0;
    // Without withSolid the SOLID entry keeps whatever the caller's table held. A missing export
    // ends the chain without a message of its own; the one below serves them all.
    const bool bound = Bind(library, "OPNDWG", e.open) && Bind(library, "CIRCLE", e.CIRCLE) &&
                       Bind(library, "CLODWG", e.CLODWG) && Bind(library, "LINE", e.LINE) &&
                       Bind(library, "MyTEXT", e.MyTEXT) && Bind(library, "PLINE", e.PLINE) &&
                       Bind(library, "TRACE", e.TRACE) && Bind(library, "ARC", e.ARC) &&
                       (!withSolid || Bind(library, "SOLID", e.SOLID)) && Bind(library, "Dim", e.Dim) &&
                       Bind(library, "shade", e.shade);
    if (!bound) return Fail(kNewerVersion), 0;
    return 1;
}
