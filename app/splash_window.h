#pragma once
// The start-up splash window: bitmap 117 over the main window, closed by the
// first key or mouse button, or after 6000 ms. Shown at most once per run.
#include "platform/application.h"
#include "platform/popup_window.h"

class CSplashWindow : public platform::PopupWindow {
public:
    CSplashWindow();
    ~CSplashWindow() override;
    int Create();
    // Destroys the window and the object, then repaints the main window.
    void Hide();

protected:
    void OnCreate() override;
    void OnTimer(int timerId) override;
};

extern int g_splashEnabled;
extern CSplashWindow* g_splashWindow;

void EnableSplash(int enable);
// Called at the end of the main frame's creation.
void ShowSplash();
// Called for every message; 1 when the splash window consumed it.
int PreTranslateSplash(const platform::Message& message);
