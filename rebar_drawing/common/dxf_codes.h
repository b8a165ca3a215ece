#pragma once
// The numbers the DXF writer takes for an entity's colour and a polyline's
// flag, under the names the drawing kit gives them.

namespace zum::rebar_drawing {

// Colours of the DXF colour index: ByLayer, then the seven standard colours.
// ByLayer writes no colour, so that the entity takes its layer's; White
// shows black on a light background.
enum class Colour : int { ByLayer = 0, Red = 1, Yellow = 2, Green = 3, Cyan = 4, Blue = 5, Magenta = 6, White = 7 };

// The flag of a polyline, written as it is into group 70 (zumDwg writes any
// flag but 0). Closed joins the last vertex to the first. Open is the flag
// of the sheets' open polylines: 2, the bit that says curve-fit vertices
// were added, which a reader draws as the open polyline of the vertices
// given. Unflagged is open too, without group 70.
enum class PolylineFlag : int { Unflagged = 0, Closed = 1, Open = 2 };

constexpr int Code(Colour c) { return static_cast<int>(c); }
constexpr int Code(PolylineFlag f) { return static_cast<int>(f); }

}  // namespace zum::rebar_drawing
