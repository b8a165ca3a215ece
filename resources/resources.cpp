#include "resources/resources.h"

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
}

}  // namespace zum::resources
