#pragma once
// The text of the project files a mesh generation reads, as the data
// dialogs write them: a box 7 m high and 12 m wide, 0.8 m top slab, 0.9 m
// bottom slab, 0.8 m side walls, by default one span 9 m long at 90 degrees.
#include <string>

#include "tests/support/temp_project.h"

// The plain structure file of the sample frame for one to four spans
// (one span 9 m; two 18 m; three 30 m with a 10 m middle span; four 40 m
// with 9 m middle spans and a 0.7 m centre wall), at a skew angle written as
// the file writes it ("090.00").
inline std::string PlainStructure(int spans, const std::string& skew = "090.00") {
    static const char* const kRest[] = {
        ",12000,9000,7000\n800,900,800,0,0,0,0\n600,200,0,0,400,150\n",
        ",12000,18000,7000\n800,900,800,600,0,0,0\n600,200,0,0,400,150\n",
        ",12000,30000,7000\n800,900,800,600,0,10000,10000\n600,200,500,180,400,150\n",
        ",12000,40000,7000\n800,900,800,600,700,11000,9000\n600,200,500,180,400,150\n",
    };
    return "75," + skew + kRest[spans - 1] + "100,150,35,Y,MI,Z0\n";
}

struct SampleProject {
    std::string structure = PlainStructure(1);
    std::string materials =
        "2000.000000,3300000.000000,0.200000,0.950000,0.267000\n"
        "4.600000,1.460000,1800.000000,118.000000,8.300000\n"
        "4.200000,22.500000,15.000000,1.400000,15.000000,1.000000\n";
    std::string topLoads = "1,1,1,2,2,1.00,1,2,1,0,0.00,0.00,0.00\n";
    std::string bottomLoads = "1.00,0.95,1.40\n0,0,0.00,0.00,0.00\n-1,-1,0.00,0.00,0.00\n1.67,0.00\n0,0.00,0,0.00\n";

    void WriteTo(const TempProject& project) const {
        project.WriteBeside(".pjs", structure);
        project.WriteBeside(".cl", materials);
        project.WriteBeside(".hz", topLoads);
        project.WriteBeside(".dhz", bottomLoads);
    }
};
