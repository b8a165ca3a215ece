/*
 * Holds the process-wide drawing path and the writer library's function pointers, and fills those
 * pointers by name on demand. LoadDwgLibrary must have returned 1 before WriteDwgText or other
 * code calls through g_dwgEntries, whose pointers start null.
 */
#include "pit_drawing/library_state.h"

#include "pit_drawing/sheet_texts.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"

namespace texts = zum::pit_drawing::texts;

std::string g_drawFilePath;
platform::LibraryHandle g_dwgLibrary = nullptr;
PexdwgEntries g_dwgEntries;

namespace {

template <typename Fn>
bool Bind(const char* name, Fn& entry) {
    // The cast takes its type from the field passed in, so the compiler cannot check that the
    // export's signature matches it.
    entry = reinterpret_cast<Fn>(platform::GetProcAddress(g_dwgLibrary, name));
    return entry != nullptr;
}

}  // namespace

bool DwgLibraryBound() {
    const PexdwgEntries& e = g_dwgEntries;
    return e.OPNDWG && e.CIRCLE && e.CLODWG && e.LINE && e.MyTEXT && e.PLINE && e.TRACE && e.ARC && e.ANGLE &&
           e.SOLID && e.CrossA && e.Cross && e.Dim && e.shade;
}

int LoadDwgLibrary() {
    // A partly filled table does not count as bound, so after a failure the whole binding runs
    // again.
    if (DwgLibraryBound()) return 1;
    platform::LibraryHandle library = platform::LoadLibrary("pexdwg.dll");
    if (!library) {
        platform::AfxMessageBox(texts::kLibraryBroken);
        return 0;
    }
    // Set before binding, because Bind looks names up through this global.
    g_dwgLibrary = library;
    PexdwgEntries& e = g_dwgEntries;
    // The chain stops at the first missing name, leaving later entries as they were.
    const bool bound = Bind("OPNDWG", e.OPNDWG) && Bind("CIRCLE", e.CIRCLE) && Bind("CLODWG", e.CLODWG) &&
                       Bind("LINE", e.LINE) && Bind("MyTEXT", e.MyTEXT) && Bind("PLINE", e.PLINE) &&
                       Bind("TRACE", e.TRACE) && Bind("ARC", e.ARC) && Bind("ANGLE", e.ANGLE) &&
                       Bind("SOLID", e.SOLID) && Bind("CrossA", e.CrossA) && Bind("Cross", e.Cross) &&
                       Bind("Dim", e.Dim) && Bind("shade", e.shade);
    if (!bound) {
        platform::AfxMessageBox(texts::kLibraryOutdated);
        return 0;
    }
    return 1;
}

void WriteDwgText(double x, double y, double height, double rotationDeg, double widthFactor, const std::string& text,
                  int justification, const char* layer, int colour) {
    // The converted string is a temporary that lives until the call returns, so its pointer is
    // valid only during it.
    g_dwgEntries.MyTEXT(x, y, height, rotationDeg, widthFactor, platform::Utf8ToGbk(text).c_str(), justification,
                        layer, colour);
}
