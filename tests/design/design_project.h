#pragma once
// Inputs of the reinforcement design written by hand in the layouts the
// analysis writes them: the area files of stage 10 ("%.0lf " after every
// value, ten lines of 12, 12, 8, 8 and six times 3 values).
#include <string>

#include "design/section_area_file.h"
#include "platform/format.h"
#include "tests/support/sample_project.h"

inline std::string StageAreaText(const zum::design::SectionValues& values) {
    std::string text;
    int at = 0;
    for (int size : zum::design::AreaFileLineSizes()) {
        for (int i = 0; i < size; ++i) text += platform::StrFormat("%.0lf ", values[at++]);
        text += "\n";
    }
    return text;
}

inline zum::design::SectionValues AllAreas(double value) {
    zum::design::SectionValues values;
    values.fill(value);
    return values;
}
