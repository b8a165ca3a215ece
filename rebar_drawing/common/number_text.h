#pragma once
// "%.0lf" of a value, the form of every length written on the sheets.
#include <string>

std::string Num(double value);
