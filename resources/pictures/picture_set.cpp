/*
 * Gathers the registrations of the picture families in one call; a new family is added here.
 */
#include "resources/pictures/picture_set.h"

namespace zum::resources::pictures {

void InstallPictures() {
    InstallDimensionSketches();
    InstallSectionSketches();
    InstallBarSketches();
    InstallRetainingWallSketch();
    InstallProgramPictures();
}

}  // namespace zum::resources::pictures
