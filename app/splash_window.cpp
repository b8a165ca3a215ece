/*
 * Keeps one splash window behind g_splashWindow, which also tells the other functions whether
 * there is one. EnableSplash has to come before ShowSplash, which otherwise does nothing. The
 * timer and PreTranslateSplash both end in Hide, which deletes the object.
 */
#include "app/splash_window.h"

#include "platform/ui_host.h"

int g_splashEnabled = 0;
CSplashWindow* g_splashWindow = nullptr;

namespace {
constexpr int kSplashBitmap = 117;
constexpr int kTimer = 1;
}  // namespace

CSplashWindow::CSplashWindow() = default;

CSplashWindow::~CSplashWindow() {
    if (g_splashWindow == this) g_splashWindow = nullptr;
}

int CSplashWindow::Create() { return CreatePopup(kSplashBitmap) ? 1 : 0; }

void CSplashWindow::OnCreate() { SetTimer(kTimer, 6000); }

void CSplashWindow::OnTimer(int) { Hide(); }

void CSplashWindow::Hide() {
    KillTimer(kTimer);
    DestroyPopup();
    // The destructor sets g_splashWindow to null, so later messages pass through. No member may be
    // used after this line.
    delete this;
    if (platform::TheApp() && platform::HasHost()) platform::Host().RepaintView(*platform::TheApp());
}

void EnableSplash(int enable) { g_splashEnabled = enable; }

void ShowSplash() {
    if (!g_splashEnabled || g_splashWindow) return;
    g_splashWindow = new CSplashWindow;
    // The destructor clears the pointer here too, so none is left dangling.
    if (!g_splashWindow->Create()) delete g_splashWindow;
}

int PreTranslateSplash(const platform::Message& message) {
    if (!g_splashWindow) return 0;
    switch (message.id) {
        case platform::WM_KEYDOWN:
        case platform::WM_SYSKEYDOWN:
        case platform::WM_LBUTTONDOWN:
        case platform::WM_RBUTTONDOWN:
        case platform::WM_MBUTTONDOWN:
        case platform::WM_NCLBUTTONDOWN:
        case platform::WM_NCRBUTTONDOWN:
        case platform::WM_NCMBUTTONDOWN:
            g_splashWindow->Hide();
            return 1;
        default:
            return 0;
    }
}
