/*
 * Runs the registration functions of the areas and then that of the pictures, once per process: a
 * static flag makes every later call return at once.
 */
#include "resources/resources.h"

#include "resources/pictures/picture_set.h"

namespace zum::resources {

void InstallResources() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    InstallStrings();
    InstallMenus();
    InstallAppDialogs();
    InstallDataDialogs();
    InstallFemDialogs();
    InstallDesignDialogs();

    InstallGeneralDrawingDialogs();

    InstallCuttingEdgeDialogs();

    InstallRebarDrawingDialogs();

    InstallSiteWorksDialogs();

    pictures::InstallPictures();
}

}  // namespace zum::resources
