#include "platform/window/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace zingaroo::platform {

using namespace std::chrono_literals;

FramePacer::FramePacer(std::function<void(double)> frame) : frame_(std::move(frame)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { runFrame(); });
    schedule(lastDue_);
}

void FramePacer::setRate(int framesPerSecond) {
    period_ = periodAt(framesPerSecond);
    // A frame that is on its way still comes, and shows whatever made the game slow down.
    schedule(std::min(due_, lastDue_ + period_));
}

void FramePacer::hurry() {
    schedule(std::min(due_, std::max(lastDue_ + periodAt(fullRate), SteadyClock::now())));
}

FramePacer::SteadyClock::duration FramePacer::periodAt(int framesPerSecond) {
    return SteadyClock::duration(1s) / std::max(framesPerSecond, 1);
}

void FramePacer::runFrame() {
    const auto now = SteadyClock::now();
    // Counted from when the frame was due, so that the timer's whole milliseconds and small delays do not add up.
    lastDue_ = now - due_ < periodAt(fullRate) ? due_ : now;
    schedule(lastDue_ + period_);
    frame_(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());
}

void FramePacer::schedule(SteadyClock::time_point due) {
    if (due == due_ && timer_.isActive())
        return;
    due_ = due;
    timer_.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(due - SteadyClock::now()), 0ms));
}

} // namespace zingaroo::platform
