#pragma once
// The main frame: menu, toolbar and status bar around the view.
#include <string>

#include "platform/command.h"

namespace platform {

class FrameWindow : public CommandTarget {
public:
    FrameWindow();
    // 0 on success, -1 when the window cannot be built.
    virtual int OnCreate() { return 0; }
    bool ToolBarVisible() const { return m_toolBar; }
    bool StatusBarVisible() const { return m_statusBar; }
    // Status bar message pane.
    void SetMessageText(const std::string& text) { m_message = text; }
    const std::string& MessageText() const { return m_message; }

private:
    void Toggle(bool& flag);
    bool m_toolBar = true;
    bool m_statusBar = true;
    std::string m_message;
};

}  // namespace platform
