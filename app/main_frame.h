#pragma once
// The main frame: menu 128, toolbar 128 and the status bar around the view.
#include "platform/frame_window.h"

class CMainFrame : public platform::FrameWindow {
public:
    // 0 on success; -1 when the toolbar or status bar cannot be built.
    int OnCreate() override;
};
