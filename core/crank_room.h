#pragma once
// The room the cranked main bars of the slabs take in each clear opening of
// a frame, as the reinforcement drawings bend them. A cranked bar runs along
// the slab's outer bar layer over a wall, bends 45 degrees past the end of
// the haunch (boss) there, crosses to the inner layer and runs along it to
// the next crank before the far wall; between two cranks a straight piece
// must remain, or the bar cannot be cut and bent. The haunches, the bosses
// with their slopes, the runs past them, the crossings of the layers and
// the bends' setbacks all take from the clear opening.
//
// The structure data do not know which bars the design will choose, so the
// room is worked out for every design at once: each bend's setback that of
// the thickest bar of the diameter list (4.97 x 40 mm), and the bar layers
// of a slab as far apart as its covers let them lie (the slab less twice
// the clear cover HC; every bar axis lies at least the cover and half the
// thinnest bar inside its face). A frame that keeps this room draws with
// any bars. The structure check holds the spans, slabs and haunches to it.
#include "core/bridge_type.h"
#include "core/struct_data_file.h"

// One clear opening of the frame and what its cranked bars leave: 0 the
// edge span (the only span of one span, each span of two equal spans, the
// left span of two unequal spans), 1 the middle spans of three and four
// spans or the right span of two unequal spans.
struct CrankOpening {
    bool present = false;
    const char* where = "";        // "边跨", "中跨", "左跨", "右跨", "每孔"; "" for one span
    double clear = 0;              // between the walls, mm
    const char* topBars = "";      // the cranked bars of the top slab that bind here
    const char* bottomBars = "";   // ... of the bottom slab
    // The clear opening the cranked bars need with no haunch or boss and
    // slabs of the thinnest the range takes, and whether the bottom slab's
    // bars need it (else the top slab's).
    double need = 0;
    bool needOfBottom = false;
    // The longest top haunch (A1, A2) the top slab as entered leaves, and
    // the longest bottom boss with its slope (A3 + B3, A4 + B4) the bottom
    // slab leaves; below 0 where even none leaves room.
    double topRoom = 0;
    double bossRoom = 0;
};

// A frame longer than 6 m gets one bar of some auxiliary marks from the
// rebar design whether the engineer chose them or not; of these, the bar
// over the first middle wall (G31 of three spans, G29 of two unequal spans)
// cranks one layer distance nearer the wall than the top slab's bent bars,
// which bend past the haunches there: the haunches must be long enough
// for its straight piece between its two cranks.
constexpr double kLongFrame_mm = 6000;
inline bool IsLongFrame(const StructDataRecord& r) { return r.L > kLongFrame_mm; }

struct CrankHat {
    const char* bar = nullptr;   // none
    // The haunch length the bar needs beside the wall: A1 + A2 (three
    // spans, both haunches) or A1 (two unequal spans) at least this.
    double need = 0;
    bool bothHaunches = false;
    const char* rule = "";       // what it needs, in the haunches' terms
    double layers = 0;           // the top slab's layer distance it is worked out for
};

struct CrankRoom {
    CrankOpening opening[2];
    CrankHat hat;
    // The top slab is held thin enough also for the hat bar beside the
    // cranks of the spans.
    bool deepestTopByHat = false;
    // The layer distance each slab may have with no haunch or boss beside
    // its cranks, and the opening that sets it.
    double deepestTop = 0, deepestBottom = 0;
    int deepestTopAt = 0, deepestBottomAt = 0;
};

// The setback of a bend of the thickest bar, 4.97 x 40 mm.
double ThickestBarBendSetback();
// The distance of a slab's bar layers at most: the slab less twice the
// clear cover, never below 0.
double DeepestLayerDistance(double slab, double cover);

// The cranked bars' room in the frame of the record, of one type; nothing
// present for a type without a frame (None).
CrankRoom CrankRoomOf(const StructDataRecord& r, BridgeType type);
