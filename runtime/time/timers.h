#pragma once

#include "runtime/time/scheduler.h"

#include <functional>

namespace zingaroo {

/// Calls back once per interval while it runs. It is made stopped.
class Timer final : Timed {
public:
    Timer(Scheduler& scheduler, double intervalSeconds, std::function<void()> tick);

    /// The first tick comes one interval later. A running timer keeps its beat.
    void start();
    void stop() { remaining_ = never; }

private:
    double due() const override { return remaining_; }
    void elapse(double seconds) override { remaining_ -= seconds; }
    void fire() override;

    double interval_;
    double remaining_ = never;
    std::function<void()> tick_;
};

/// Holds at most one call that is to come later.
class DelayedCall final : Timed {
public:
    explicit DelayedCall(Scheduler& scheduler) : Timed(scheduler) {}

    /// Replaces a call that is still pending.
    void schedule(double seconds, std::function<void()> call);
    void cancel() { remaining_ = never; }
    bool pending() const { return remaining_ != never; }

private:
    double due() const override { return remaining_; }
    void elapse(double seconds) override { remaining_ -= seconds; }
    void fire() override;

    double remaining_ = never;
    std::function<void()> call_;
};

/// Calls back once in every display frame while it runs. It is made stopped.
class FrameCallback final : Stepped {
public:
    FrameCallback(Scheduler& scheduler, std::function<void()> callback);

    /// The first call comes in the next display frame.
    void start();
    void stop() { running_ = false; }

private:
    void step() override;

    bool running_ = false;
    std::function<void()> callback_;
};

} // namespace zingaroo
