#pragma once

#include "runtime/time/roster.h"

#include <cstdint>
#include <limits>

namespace zingaroo {

class Scheduler;

/// Something that runs in seconds: a timer, a delayed call or a tween timeline. It stops when it is destroyed.
class Timed {
public:
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

protected:
    static constexpr double never = std::numeric_limits<double>::infinity();

    explicit Timed(Scheduler& scheduler);
    virtual ~Timed() = default;

private:
    friend class Scheduler;

    /// Seconds until `fire` is to be called, or `never`.
    virtual double due() const = 0;
    /// Lets time pass, no further than `due`. Runs no callback.
    virtual void elapse(double seconds) = 0;
    virtual void fire() = 0;

    Roster<Timed>::Seat seat_;
};

/// Something that runs in display frames: a clip, an animation or a per-frame callback.
class Stepped {
public:
    Stepped(const Stepped&) = delete;
    Stepped& operator=(const Stepped&) = delete;

protected:
    explicit Stepped(Scheduler& scheduler);
    virtual ~Stepped() = default;

    /// Spares the object the step of the display frame under way, so that no frame it was just sent to is skipped.
    void sitOutThisFrame();

private:
    friend class Scheduler;

    virtual void step() = 0;
    /// Runs last in every display frame, also for objects made during it.
    virtual void beforeDrawing() {}

    Scheduler& scheduler_;
    std::uint64_t sitsOut_;
    Roster<Stepped>::Seat seat_;
};

/// The one source of time for everything that moves. It outlives all that it drives.
class Scheduler {
public:
    /// Runs one display frame that lies `seconds` after the last.
    ///
    /// Timed events fire in the order of their exact moments, each seeing the world as it is at that moment,
    /// so their order and their results do not depend on the frame rate.
    void advance(double seconds);

    /// How many display frames have begun.
    std::uint64_t frame() const { return frame_; }

private:
    friend class Timed;
    friend class Stepped;

    void passTime(double seconds);

    Roster<Timed> timed_;
    Roster<Stepped> stepped_;
    std::uint64_t frame_ = 0;
};

} // namespace zingaroo
