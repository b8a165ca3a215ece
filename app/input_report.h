#pragma once
// The input-data report, base path + ".jgc": the structure dimensions, the
// load characteristics and the material characteristics as lines of
// "label  =  value", GBK text as the other Chinese text files.
#include <string>

// Writes the report. Returns an empty string when it was written, else the
// message to show (a data file is missing); the report written so far is
// then left as it is and not shown.
std::string WriteInputReport();

// Path of the report.
std::string InputReportPath();
