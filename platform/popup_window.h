#pragma once
// A window without caption that shows a bitmap (the splash window).
#include "platform/timer.h"

namespace platform {

class PopupWindow : public TimerTarget {
public:
    ~PopupWindow() override;
    // Shows the window with the bitmap's size; false when the bitmap is
    // unknown or the host cannot show it.
    bool CreatePopup(int bitmapId);
    void DestroyPopup();
    bool IsShown() const { return m_shown; }
    int BitmapId() const { return m_bitmap; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetTimer(int id, int milliseconds);
    void KillTimer(int id);
    void OnTimer(int) override {}
    // Called when the window has been created (before it is first painted).
    virtual void OnCreate() {}
    void* hostData = nullptr;

private:
    int m_bitmap = 0;
    int m_width = 0, m_height = 0;
    bool m_shown = false;
};

}  // namespace platform
