#include "runtime/time/timers.h"

#include <utility>

namespace zingaroo {

Timer::Timer(Scheduler& scheduler, double intervalSeconds, std::function<void()> tick)
    : Timed(scheduler), interval_(intervalSeconds), tick_(std::move(tick)) {}

void Timer::start() {
    if (remaining_ == never)
        remaining_ = interval_;
}

void Timer::fire() {
    remaining_ += interval_;
    // Called through a copy, since the tick may destroy this timer.
    const auto tick = tick_;
    tick();
}

void DelayedCall::schedule(double seconds, std::function<void()> call) {
    remaining_ = seconds;
    call_ = std::move(call);
}

void DelayedCall::fire() {
    remaining_ = never;
    std::exchange(call_, nullptr)();
}

FrameCallback::FrameCallback(Scheduler& scheduler, std::function<void()> callback)
    : Stepped(scheduler), callback_(std::move(callback)) {}

void FrameCallback::start() {
    running_ = true;
    sitOutThisFrame();
}

void FrameCallback::step() {
    if (!running_)
        return;
    const auto callback = callback_;
    callback();
}

} // namespace zingaroo
