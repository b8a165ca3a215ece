#pragma once
// The retaining-wall data file, base path + "_dq.des" beside the project
// folder: the fourteen inputs of the gravity-wall design, kept between
// openings of the retaining-wall dialog and read again by the design, so
// that the design works on the values as rounded to two decimals there.
//
//   line 1: hq, hz, fill unit weight, load-width index, foundation index, a
//   line 2: m, s, fill friction angle, wall friction angle, f,
//           allowable bearing, compressive and bending-tension stresses
// Every value is followed by a comma, the last one too; line 2 has no line end.
#include <string>

#include "core/data_file_lines.h"
#include "core/field_ranges.h"

namespace zum::site_works {

// Metres, degrees, kN/m3 and kPa; the defaults are those of a first opening.
struct RetainingWallData {
    double hq = 3.0;            // stem height
    double hz = 1.2;            // foundation height
    double gamma = 17;          // fill unit weight
    int loIndex = 1;            // load-strip width 3.6 m - 0.1 m per step: 0 to 6
    int foundationIndex = 1;    // 0 soil, 1 rock
    double a = 1.5;             // subgrade surface above the wall top
    double m = 1.5;             // embankment slope 1:m
    double s = 4.5;             // track centre to shoulder
    double phi = 35;            // fill friction angle
    double delta = 23;          // wall friction angle
    double f = 0.5;             // base friction coefficient
    double bearing = 220;       // allowable bearing pressure of the ground
    double compressive = 1300;  // allowable compressive stress of the wall
    double bendTension = 100;   // allowable bending-tension stress of the wall
};

constexpr int kLoadWidthCount = 7;
constexpr int kFoundationCount = 2;

// One input of the design: its member, the dialog's edit and label, the
// values a gravity wall of a railway embankment has, and its place in the
// file (line and position from 1). The design neither refuses nor warns:
// a wall of no height, a fill of no weight or an allowable stress of 0
// would be designed and saved as if it meant something.
struct RetainingWallField {
    double RetainingWallData::*field;
    int control;
    const char* label;
    ValueRange range;
    int line;
    int position;
};
extern const RetainingWallField kRetainingWallFields[12];
// The first input outside its range, or null.
const RetainingWallField* FirstRetainingWallFieldOutOfRange(const RetainingWallData& data);

// Width of the load strip of a load-width index (3.6 m for 0 ... 3.0 m for 6).
double LoadStripWidth(int loIndex);

std::string FormatRetainingWallFile(const RetainingWallData& data);
// Reads the two lines into data. A line that does not parse, or holds an
// index outside its list or a value outside its range, is reported by the
// status; data keeps what it held for that line and the lines after it.
DataFileStatus ParseRetainingWallFile(const std::string& content, RetainingWallData& data);
DataFileStatus ReadRetainingWallFile(RetainingWallData& data);
bool WriteRetainingWallFile(const RetainingWallData& data);

}  // namespace zum::site_works
