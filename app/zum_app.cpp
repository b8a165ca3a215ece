/*
 * Brings the application up, routes its messages and closes it down. InitInstance registers the
 * document, frame and view types before it carries out the command line, because opening or
 * creating a document needs that template. The main window is shown last, and ExitInstance
 * releases the skin before the base class finishes.
 */
#include "app/zum_app.h"

#include "core/dxf_entry_points.h"
#include "app/main_frame.h"
#include "app/splash_window.h"
#include "app/zum_doc.h"
#include "app/zum_view.h"
#include "platform/dialog_template.h"
#include "platform/skin_kit.h"
#include "platform/ui_host.h"

CZumApp::CZumApp() {
    OnCommand(platform::ID_APP_ABOUT, [this] { OnAppAbout(); });
}

bool CZumApp::InitInstance() {
    const platform::CommandLineInfo splashInfo = ParseCommandLine();
    EnableSplash(splashInfo.showSplash ? 1 : 0);

    // A missing writer library has been reported; start-up goes on.
    BindDxfEntryPoints();

    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);

    if (IsNtPlatform() == 1) platform::LoadSkin("Minimized.ssk");

    platform::DocTemplate docTemplate;
    docTemplate.resourceId = 128;
    docTemplate.docString = platform::LoadString(128);
    docTemplate.makeDocument = [] { return std::make_unique<CZumDoc>(); };
    docTemplate.makeFrame = [] { return std::make_unique<CMainFrame>(); };
    docTemplate.makeView = [] { return std::make_unique<CZumView>(); };
    AddDocTemplate(docTemplate);

    const platform::CommandLineInfo info = ParseCommandLine();
    // A command that fails ends start-up here, before the main window is shown.
    if (!ProcessShellCommand(info)) return false;

    platform::Host().ShowMainWindow(*this);
    return true;
}

bool CZumApp::PreTranslateMessage(const platform::Message& message) {
    // A message the splash consumes does not reach the base class.
    if (PreTranslateSplash(message)) return true;
    return Application::PreTranslateMessage(message);
}

int CZumApp::ExitInstance() {
    platform::ExitSkin();
    return Application::ExitInstance();
}

void CZumApp::OnAppAbout() {
    CAboutDlg dlg;
    dlg.DoModal();
}

int IsNtPlatform() {
    const int id = platform::VersionPlatformId();
    if (id == 0) return 0;
    // An id of 1 gives 0, while 2, the NT family, gives 1.
    return id == 1 ? 0 : 1;
}
