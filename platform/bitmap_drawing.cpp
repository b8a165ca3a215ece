/*
 * Holds the drawing functions by bitmap id and runs one at the size found for that bitmap.
 */
#include "platform/bitmap_drawing.h"

#include <map>
#include <utility>

#include "platform/dialog_template.h"

namespace platform {
namespace {

// Built on first use, so a registration made during static initialisation finds the map ready.
// Being ordered, it also gives DrawnBitmapIds its increasing order.
std::map<int, BitmapDrawing>& Drawings() {
    static std::map<int, BitmapDrawing> drawings;
    return drawings;
}

}  // namespace

void RegisterBitmapDrawing(int id, BitmapDrawing drawing) { Drawings()[id] = std::move(drawing); }

bool DrawBitmap(int id, Painter& painter) {
    int width = 0, height = 0;
    if (!FindBitmap(id, width, height) || width <= 0 || height <= 0) return false;
    const auto it = Drawings().find(id);
    if (it == Drawings().end() || !it->second) return false;
    it->second(painter, width, height);
    return true;
}

std::vector<int> DrawnBitmapIds() {
    std::vector<int> ids;
    for (const auto& entry : Drawings()) ids.push_back(entry.first);
    return ids;
}

}  // namespace platform
