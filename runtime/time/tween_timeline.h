#pragma once

#include "runtime/time/scheduler.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zingaroo {

class DisplayObject;

enum class Ease {
    QuadraticOut, ///< 1 - (1 - t)² of the distance after the fraction t of the time
    Linear,
};

/// A sequence of tweens, callbacks and labels, built once and replayed by jumps. It is made paused at its start and
/// stops by itself at its end. Each entry is appended where the last one ends; times are in timeline seconds.
class TweenTimeline final : Timed {
public:
    explicit TweenTimeline(Scheduler& scheduler) : Timed(scheduler) {}

    TweenTimeline& label(std::string name);
    TweenTimeline& call(std::function<void()> callback);
    /// Moves `target`, which must outlive the timeline, from where it stands when the tween begins to `y`.
    TweenTimeline& moveY(DisplayObject& target, double y, double seconds, Ease ease = Ease::QuadraticOut);

    /// Timeline seconds per real second.
    void setTimeScale(double scale) { timeScale_ = scale; }

    /// Called from one of the timeline's own callbacks, it loses none of the time left in the display frame.
    void playFrom(std::string_view label);
    void pause() { playing_ = false; }
    /// Drops every entry; a tween under way leaves its target where it stands.
    void clear();

private:
    struct Tween {
        DisplayObject* target = nullptr;
        double to = 0;
        double duration = 0;
        Ease ease = Ease::Linear;
    };
    struct Entry {
        double start = 0;
        std::string label = {};
        std::function<void()> callback = {};
        Tween tween = {};
    };

    double due() const override;
    void elapse(double seconds) override;
    void fire() override;
    void applyTween();

    std::vector<Entry> entries_;
    double duration_ = 0;
    double timeScale_ = 1;
    double playhead_ = 0;
    std::size_t next_ = 0;  ///< The first entry that the playhead has not yet run.
    bool tweening_ = false; ///< The entry before `next_` is a tween under way.
    double tweenFrom_ = 0;
    bool playing_ = false;
};

} // namespace zingaroo
