#pragma once
// The host's nested event loops: one per modal dialog, property sheet and
// the main window. A loop runs until its condition holds; whatever may end
// a dialog (a user action, a timer) calls Check afterwards, which leaves
// every loop whose condition now holds.
#include <functional>

namespace platform::qtui {

class ModalLoops {
public:
    // Processes events until done() is true.
    static void Run(const std::function<bool()>& done);
    static void Check();
    // Processes pending paint and window events without user input and
    // without host timers, so that a window shown during a long computation
    // on this thread is painted.
    static void Pump();
    static bool Pumping();
};

}  // namespace platform::qtui
