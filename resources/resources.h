#pragma once
// The program's resources: dialog templates, menu 128 with its toolbar and
// accelerators, the string table and the bitmap sizes. InstallResources
// registers all of them with the platform; the program calls it at start-up
// and the tests before they build a dialog.
namespace zum::resources {

void InstallResources();

// One registration function per area, called by InstallResources.
void InstallAppDialogs();
void InstallFemDialogs();
void InstallMenus();
void InstallStrings();
void InstallDataDialogs();
void InstallDesignDialogs();
void InstallSiteWorksDialogs();

void InstallGeneralDrawingDialogs();

void InstallCuttingEdgeDialogs();

void InstallRebarDrawingDialogs();

}  // namespace zum::resources
