#pragma once
// Pictures of the bitmap resources, drawn by the resources' own drawing
// functions on a pixmap of the bitmap's size. A bitmap without a drawing
// shows a plain picture of its size.
#include <QPainter>
#include <QPixmap>
#include <string>

namespace platform::qtui {

// A null pixmap when the bitmap is not registered.
QPixmap BitmapPicture(int bitmapId);

// Draws the bitmap's picture with its top-left corner at the painter's
// origin; false when the bitmap has no size or no drawing.
bool PaintBitmap(QPainter& painter, int bitmapId);

// The picture of one button of a toolbar bitmap: buttons of width x height
// side by side, counted from 0. Null when the bitmap has no such button.
QPixmap ToolbarButtonPicture(int bitmapId, int index, int width, int height);

}  // namespace platform::qtui
