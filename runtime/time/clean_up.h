#pragma once

#include "runtime/device/audio.h"
#include "runtime/time/timers.h"

#include <memory>
#include <vector>

namespace zingaroo {

/// Timers and sound channels that can be stopped together.
class CleanUpRegistration {
public:
    /// The timer must still exist at `release`.
    void add(Timer& timer) { timers_.push_back(&timer); }
    void add(std::shared_ptr<SoundChannel> channel) { channels_.push_back(std::move(channel)); }

    void release() {
        for (Timer* timer : timers_)
            timer->stop();
        for (const auto& channel : channels_)
            channel->stop();
        timers_.clear();
        channels_.clear();
    }

private:
    std::vector<Timer*> timers_;
    std::vector<std::shared_ptr<SoundChannel>> channels_;
};

} // namespace zingaroo
