#include "fem/element_tables.h"

#include "fem/analysis_sizes.h"
#include "fem/fem_model.h"

// The files hold 700 nodes and 600 elements, 1-based; the coordinate tables
// reach to node 999, the highest number a packed element can name, so that
// a damaged table reads zeros instead of running off its end.
ElementTables::ElementTables() : x(1000), y(1000), z(1000), attribute(kMaxElements + 1), packed(kMaxElements + 1) {}

bool ElementTables::Read(CFemModel& model, std::string& unreadFile) {
    if (!model.ReadConnectivity(packed.data())) {
        unreadFile = "dgaoa11";
        return false;
    }
    if (!model.ReadNodeCoordinates(x.data(), y.data(), z.data(), attribute.data())) {
        unreadFile = "dgaoa01";
        return false;
    }
    return true;
}

ShellElementData ElementTables::Element(int element) const {
    ShellElementData e;
    int kind = 0;
    CFemModel::DecodeElement(packed.data(), element, attribute.data(), e.nodes, kind, e.thickness, e.record);
    e.type = static_cast<ElementKind>(kind);
    CFemModel::ElementGeometry(x.data(), y.data(), z.data(), e.nodes, e.type, e.a, e.s, e.b, e.area);
    return e;
}
