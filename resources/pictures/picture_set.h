#pragma once
// The pictures of the bitmap resources, drawn by the program's own code and
// registered with the platform by bitmap id.
#include "platform/bitmap_drawing.h"

namespace zum::resources::pictures {

void InstallPictures();

// One registration function per family, called by InstallPictures.
void InstallDimensionSketches();
void InstallSectionSketches();
void InstallBarSketches();
void InstallRetainingWallSketch();
void InstallProgramPictures();

}  // namespace zum::resources::pictures
