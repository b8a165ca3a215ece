#pragma once
// Pictures of the bitmap resources. The resources give only each bitmap's
// size; the host draws a plain picture of that size in its place, with the
// program's title on the large ones (the splash window).
#include <QPixmap>

namespace platform::qtui {

// A null pixmap when the bitmap is not registered.
QPixmap BitmapPicture(int bitmapId);

}  // namespace platform::qtui
