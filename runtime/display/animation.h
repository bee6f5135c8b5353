#pragma once

#include "runtime/display/container.h"
#include "runtime/time/scheduler.h"

namespace zingaroo {

/// Art that moves by itself and that the game knows nothing of, such as a winning symbol's dance.
/// It runs only while it is shown, and starts over each time it comes into view.
class Animation final : public Container, Stepped {
public:
    explicit Animation(Scheduler& scheduler) : Stepped(scheduler) {}

    /// `motion` arranges the children for the number of display frames since they came into view.
    void setMotion(std::function<void(int age)> motion) {
        motion_ = std::move(motion);
        motion_(age_);
    }

private:
    void step() override {
        const int age = shown() ? age_ + 1 : 0;
        if (age == age_)
            return;
        age_ = age;
        if (motion_)
            motion_(age);
    }

    std::function<void(int)> motion_;
    int age_ = 0;
};

} // namespace zingaroo
