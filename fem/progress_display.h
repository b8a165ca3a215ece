#pragma once
// The modeless status window the analysis shows while it computes. The model
// owns one; the user interface supplies it, so that the model itself shows no
// dialog of its own.
#include <functional>
#include <memory>
#include <string>

class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    // Makes the window; false when it cannot be made.
    virtual bool CreateDisplay() = 0;
    virtual bool IsDisplayVisible() const = 0;
    virtual void ShowDisplay() = 0;
    // Steps the bar once and shows the text.
    virtual void SetProgressText(const std::string& text) = 0;
    // Hides the window at the end of a run.
    virtual void CloseProgress() = 0;
};

using ProgressDisplayFactory = std::function<std::unique_ptr<ProgressDisplay>()>;
