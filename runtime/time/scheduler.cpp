#include "runtime/time/scheduler.h"

namespace zingaroo {
namespace {

// Thirty thirtieths add up to slightly less than one; what is due within this slack belongs to the frame.
constexpr double slackSeconds = 1e-7;

} // namespace

Timed::Timed(Scheduler& scheduler) : seat_(scheduler.timed_, *this) {}

Stepped::Stepped(Scheduler& scheduler)
    : scheduler_(scheduler), sitsOut_(scheduler.frame_), seat_(scheduler.stepped_, *this) {}

void Stepped::sitOutThisFrame() {
    sitsOut_ = scheduler_.frame_;
}

void Scheduler::advance(double seconds) {
    ++frame_;
    stepped_.forEach([this](Stepped& stepped) {
        if (stepped.sitsOut_ != frame_)
            stepped.step();
    });
    passTime(seconds);
    stepped_.forEach([](Stepped& stepped) { stepped.beforeDrawing(); });
}

void Scheduler::passTime(double seconds) {
    for (;;) {
        Timed* next = nullptr;
        double wait = seconds + slackSeconds;
        timed_.forEach([&](Timed& timed) {
            if (const double due = timed.due(); due < wait) {
                wait = due;
                next = &timed;
            }
        });
        const double step = std::clamp(wait, 0.0, seconds);
        timed_.forEach([step](Timed& timed) { timed.elapse(step); });
        if (!next)
            return;
        seconds -= step;
        next->fire();
    }
}

} // namespace zingaroo
