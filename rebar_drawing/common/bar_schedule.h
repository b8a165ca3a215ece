#pragma once
// The bar schedule of a reinforcement drawing: one row per bar mark with its
// shape dimensions, diameter, single length, count, total length and weight,
// and the totals per bar diameter that the quantity tables show.
#include <array>
#include <cmath>
#include <string>
#include <vector>

struct BarScheduleRow {
    std::string mark;               // as the generator writes it: " N1", "N10", "G22"
    std::array<int, 12> dims{};     // shape dimensions, mm, rounded
    int diameter = 0;               // mm, rounded
    double length = 0;              // one bar, mm, rounded to a whole number
    double count = 0;               // bars, rounded to a whole number
    double totalLength = 0;         // m, unrounded
    double weight = 0;              // kg, from the unrounded diameter and total
};

namespace zum::rebar_drawing {

// One bar as a generator works it out for its schedule row, unrounded:
// shape dimension k (from 1) at dims[k - 1], diameter and one bar's length
// in mm, the count of bars and their total length in m. The schedule rounds
// it as it keeps it (BarScheduleRow); the single-bar drawings take a kept
// row back as one of these (BarRowOf).
struct BarRow {
    std::string mark;
    double diameter = 0;
    std::array<double, 12> dims{};
    double length = 0;
    double count = 0;
    double total = 0;
};

// A kept schedule row as the single-bar drawings draw it.
BarRow BarRowOf(const BarScheduleRow& row);

// A bar as the schedule keeps it: dimensions, diameter, length and count
// rounded to whole numbers (held at the integer limits), the total length as
// worked out and the weight from it. No row orders less than none: a count
// or total below zero is none.
BarScheduleRow KeptRow(const BarRow& bar);

// Rows a schedule holds; every generator appends fewer.
constexpr int kScheduleRows = 80;

// Steel weight: 0.00616539 kg per metre of a 1 mm bar squared, i.e. a density
// of 7850 kg/m3 times pi/4 (the bar tables' rounded value).
inline double BarWeight_kg(double diameter_mm, double totalLength_m) {
    return diameter_mm * diameter_mm * totalLength_m * 0.00616539;
}

// Rounding of the bar computations: x + 0.5 truncated toward zero
// (R(2.5) = 3, R(-2.3) = -1, R(-2.5) = -2). A value that is not a finite
// number (from a spacing of 0) rounds to 0.
inline double RoundBar(double x) { return std::isfinite(x) ? std::trunc(x + 0.5) : 0; }

// Summed total lengths and weights per entry of a drawing's diameter list
// (the rebar design's distinct diameters, largest first). A bar adds to the
// first entry equal to its diameter; a diameter missing from the list adds
// to no sum.
class DiameterTotals {
public:
    explicit DiameterTotals(std::vector<int> diameters);
    void Add(int diameter, double totalLength_m, double weight_kg);
    size_t Size() const { return m_diameters.size(); }
    int Diameter(size_t i) const { return m_diameters[i]; }
    double Length_m(size_t i) const { return m_lengths[i]; }
    double Weight_kg(size_t i) const { return m_weights[i]; }
    double TotalWeight_kg() const;

private:
    std::vector<int> m_diameters;
    std::vector<double> m_lengths;
    std::vector<double> m_weights;
};

// Steel content of a frame in kg per m3 of concrete, as worked out (1234.5
// kg in 10.07 m3 gives 122.59; the sheets print it to their own places).
// A frame without concrete (no structure data) has none.
double SteelContent_kg_m3(double weight_kg, double volume_m3);

}  // namespace zum::rebar_drawing
