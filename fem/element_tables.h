#pragma once
// The element tables that the load and force stages read back from the
// stage-1 work files: node coordinates, packed attributes and packed
// connectivity, with each element decoded and measured on request.
#include <string>
#include <vector>

#include "fem/element_kind.h"

class CFemModel;

struct ShellElementData {
    int nodes[4] = {};   // k1, k2 (along the row), k3 (across it), k4 (diagonal)
    ElementKind type{};  // as the table holds it (0 until read): check IsElementKind
    double thickness = 0.0;
    int record = 0;      // stiffness record
    double a = 0.0, s = 0.0, b = 0.0, area = 0.0;   // parallelogram in the element's plane
};

class ElementTables {
public:
    ElementTables();
    // Reads "dgaoa11" and "dgaoa01"; false with the name of the first that
    // cannot be read.
    bool Read(CFemModel& model, std::string& unreadFile);
    ShellElementData Element(int element) const;

    std::vector<double> x, y, z;   // per node, 1-based
    std::vector<double> attribute, packed;   // per element, 1-based
};
