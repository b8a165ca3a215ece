#pragma once
// The input-data report, base path + ".jgc": the structure dimensions, the
// load characteristics and the material characteristics as lines of
// "label  =  value", GBK text as the other Chinese text files.
#include <string>

// Writes the report. Returns an empty string when it was written, else the
// message to show: a data file is missing (the report written so far is
// then left as it is and not shown), or the report could not be stored
// (kReportNotWritten; whatever file is there is an earlier one).
std::string WriteInputReport();

// "无法写入报告文件：\n%s" with the report's path.
extern const char* const kReportNotWritten;

