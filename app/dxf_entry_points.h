#pragma once
// Binding of the DXF entry-point tables (core/dxf_entry_points.h): the
// start-up table to zumDwg once, and a zumwg family table each time one of
// those drawings starts.
#include "core/dxf_entry_points.h"

// Loads "zumDwg.dll" and binds g_dxfEntryPoints; 1 when every entry was
// bound, 0 after a failure that the user has been told of.
int BindDxfEntryPoints();

// Loads "zumwg.dll" and binds a family's own table; withSolid for the
// cutting-edge and working-pit families. 1 or 0 as above.
int BindZumwgEntryPoints(DxfEntryPoints& entries, bool withSolid);
