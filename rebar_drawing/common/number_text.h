#pragma once
// "%.0lf" of a value, the form of every length written on the sheets; and a
// value as the text a work file holds gives it back.
#include <string>

namespace zum::rebar_drawing {

std::string Num(double value);

// The value "%.<decimals>lf" writes, read back: what a later step has
// always found in the ".NST" file an earlier step wrote it to. A step that
// hands a value on through a member keeps it in this form, so that the
// later steps draw to the last digit what they drew from the file.
double AsWritten(double value, int decimals = 6);

}  // namespace zum::rebar_drawing
