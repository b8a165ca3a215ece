#pragma once
// A four-span project for the reinforcement drawing tests: the plain
// structure file and the rebar design files written by hand in the layouts
// the dimension dialog and the rebar design write them (diameters
// ", "-separated, the distinct diameters largest first, the auxiliary bars
// as mark + count digit).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/text_file.h"
#include "tests/support/temp_project.h"

// The structure data of a four-cell frame, millimetres and degrees: side
// walls H1, the middle walls H2 and the central wall H3; edge spans L1 from
// the outer face to the middle wall's axis, middle spans L2 axis to axis,
// so that L = 2 L1 + 2 L2.
struct FourSpanFrame {
    double AF = 90, B = 12000, L = 33000, H = 7000;
    double D1 = 800, D2 = 900, H1 = 800, H2 = 700, H3 = 800, L1 = 8000, L2 = 8500;
    double A1 = 600, B1 = 200, A2 = 500, B2 = 250, A3 = 300, B3 = 150;
    double ZB = 200, ZD = 150, HC = 35;
    std::string placement = "Y", counting = "MI", layout = "Z0";

    std::string Text() const {
        return platform::StrFormat("75,%06.2lf,%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n"
                                   "%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%s,%s,%s\n",
                                   AF, B, L, H, D1, D2, H1, H2, H3, L1, L2, A1, B1, A2, B2, A3, B3, ZB, ZD, HC,
                                   placement.c_str(), counting.c_str(), layout.c_str());
    }
};

// The chosen bars: the fifteen diameters in the order of the diameter file
// and the auxiliary bars as the rebar design writes them ("G302": G30, 2).
struct FourSpanDesign {
    std::vector<int> line1 = {10, 12, 12, 12, 16, 16};  // tie, distribution out/in/wall, haunch, corner
    std::vector<int> line2 = {25, 22, 22};              // main horizontal, N2, main vertical
    std::vector<int> line3 = {20, 18, 20, 18, 20, 16};  // auxiliary bars
    std::vector<std::string> auxBars;

    static std::string Join(const std::vector<int>& values) {
        std::string s;
        for (size_t i = 0; i < values.size(); ++i) s += (i ? ", " : "") + std::to_string(values[i]);
        return s + "\n";
    }
    std::vector<int> Distinct() const {
        std::vector<int> list(line1);
        list.insert(list.end(), line2.begin(), line2.end());
        list.insert(list.end(), line3.begin(), line3.end());
        std::sort(list.begin(), list.end(), std::greater<int>());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    }
    // Into the project folder, the current directory.
    void Write() const {
        platform::WriteTextFile("4ddd.txt", Join(line1) + Join(line2) + Join(line3));
        const std::vector<int> list = Distinct();
        platform::WriteTextFile("4dss.txt", std::to_string(list.size()) + "\n" + Join(list));
        platform::WriteTextFile("4fgs.txt", std::to_string(auxBars.size()) + "\n");
        std::string lines;
        for (const std::string& bar : auxBars) lines += bar + "\n";
        platform::WriteTextFile("4fjs.txt", lines);
    }
};

// A four-span project in a temporary folder; the project folder is the
// current directory.
class FourSpanProject {
public:
    explicit FourSpanProject(const FourSpanFrame& frame = FourSpanFrame(),
                             const FourSpanDesign& design = FourSpanDesign())
        : project(4) {
        project.WriteBeside(".pjs", frame.Text());
        design.Write();
    }
    TempProject project;
};
