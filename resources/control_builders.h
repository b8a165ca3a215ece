#pragma once
// Short builders for the controls of the dialog templates.
#include "platform/dialog_template.h"

namespace zum::resources {

inline platform::ControlTemplate C(int id, platform::ControlKind kind, const char* text, unsigned style = 0) {
    platform::ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.text = text;
    c.style = style;
    return c;
}

inline platform::ControlTemplate Picture(int id, int bitmap) {
    platform::ControlTemplate c = C(id, platform::ControlKind::Picture, "");
    c.bitmap = bitmap;
    return c;
}

}  // namespace zum::resources
