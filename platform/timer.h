#pragma once
namespace platform {
// Something that receives timer ticks from the host.
class TimerTarget {
public:
    virtual ~TimerTarget() = default;
    virtual void OnTimer(int timerId) = 0;
};
}  // namespace platform
