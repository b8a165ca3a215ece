#pragma once
// The text of the project files a mesh generation reads, as the data
// dialogs write them. The default frame is a one-span box 9 m long, 7 m high
// and 12 m wide at 90 degrees.
#include <string>

#include "tests/support/temp_project.h"

struct SampleProject {
    std::string structure = "75,090.00,12000,9000,7000\n800,900,800,0,0,0,0\n600,200,0,0,400,150\n100,150,35,Y,MI,Z0\n";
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
