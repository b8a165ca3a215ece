#pragma once
// The application object: start-up in its fixed order, the splash
// pre-filter, the about box and exit.
#include "platform/application.h"
#include "platform/dialog.h"

class CZumApp : public platform::Application {
public:
    CZumApp();
    bool InitInstance() override;
    bool PreTranslateMessage(const platform::Message& message) override;
    int ExitInstance() override;

    // platform::ID_APP_ABOUT: the about box.
    void OnAppAbout();
};

// Dialog 100: bitmap, the program's title line and "确定".
class CAboutDlg : public platform::Dialog {
public:
    CAboutDlg() : Dialog(100) {}
};

// 1 on the NT family of Windows, 0 on the 95/98 family or when the version
// query fails. Here the query reports the NT family.
int IsNtPlatform();
