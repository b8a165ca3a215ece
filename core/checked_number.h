#pragma once
// Numbers that come from the project's files or from a dialog are checked
// here before the program uses them as counts, indices or loop bounds: a
// hand-edited file can hold "nan", "1e308" or "-1", and converting such a
// value to int without a check is undefined and has crashed the program.
// Header only, so that the drawing libraries loaded at run time use the
// same conversion without linking the core library.
#include <cmath>

// True when value is finite and lo <= value <= hi.
inline bool IsFiniteInRange(double value, double lo, double hi) {
    return std::isfinite(value) && value >= lo && value <= hi;
}

// The one conversion of a file or dialog value to int: out becomes value
// truncated toward zero when it is finite and within [lo, hi]; true then.
// Otherwise false, and out becomes the nearest bound (lo for a non-finite
// value), so a caller that cannot stop still works with a harmless number.
inline bool ToCheckedInt(double value, int lo, int hi, int& out) {
    if (!std::isfinite(value)) {
        out = lo;
        return false;
    }
    const double t = std::trunc(value);
    if (t < lo) {
        out = lo;
        return false;
    }
    if (t > hi) {
        out = hi;
        return false;
    }
    out = static_cast<int>(t);
    return true;
}

// ToCheckedInt for callers that need a safe number and whose file was
// checked elsewhere (or whose value is derived from several fields): the
// truncated value, or the nearest bound.
inline int BoundedInt(double value, int lo, int hi) {
    int out = lo;
    ToCheckedInt(value, lo, hi, out);
    return out;
}

// Bound on the pieces of a pattern (dashes, bars, ties) that a drawing
// repeats over a length from a file, and on counts derived from lengths:
// a damaged length must not make a loop run without end or fill the disk.
constexpr int kMaxPatternSteps = 100000;
