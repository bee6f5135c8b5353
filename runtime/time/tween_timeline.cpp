#include "runtime/time/tween_timeline.h"

#include "runtime/display/display_object.h"

#include <stdexcept>

namespace zingaroo {

TweenTimeline& TweenTimeline::label(std::string name) {
    entries_.push_back({.start = duration_, .label = std::move(name)});
    return *this;
}

TweenTimeline& TweenTimeline::call(std::function<void()> callback) {
    entries_.push_back({.start = duration_, .callback = std::move(callback)});
    return *this;
}

TweenTimeline& TweenTimeline::moveY(DisplayObject& target, double y, double seconds, Ease ease) {
    entries_.push_back({.start = duration_, .tween = {&target, y, seconds, ease}});
    duration_ += seconds;
    return *this;
}

void TweenTimeline::playFrom(std::string_view label) {
    const auto entry = std::ranges::find(entries_, label, &Entry::label);
    if (entry == entries_.end())
        throw std::logic_error("no tween label " + std::string(label));
    next_ = static_cast<std::size_t>(entry - entries_.begin());
    playhead_ = entry->start;
    tweening_ = false;
    playing_ = true;
}

void TweenTimeline::clear() {
    entries_.clear();
    duration_ = playhead_ = 0;
    next_ = 0;
    tweening_ = playing_ = false;
}

double TweenTimeline::due() const {
    if (!playing_)
        return never;
    return ((next_ < entries_.size() ? entries_[next_].start : duration_) - playhead_) / timeScale_;
}

void TweenTimeline::elapse(double seconds) {
    if (!playing_)
        return;
    playhead_ += seconds * timeScale_;
    applyTween();
}

void TweenTimeline::fire() {
    // Set outright, so that a tween ends exactly on its target whatever the rounding of the steps before.
    if (tweening_) {
        const Tween& ended = entries_[next_ - 1].tween;
        ended.target->setY(ended.to);
        tweening_ = false;
    }
    if (next_ == entries_.size()) {
        playing_ = false;
        return;
    }
    const Entry& entry = entries_[next_++];
    playhead_ = entry.start;
    if (entry.tween.target) {
        tweening_ = true;
        tweenFrom_ = entry.tween.target->position().y;
    } else if (entry.callback) {
        // Called through a copy, since the callback may clear the timeline.
        const auto callback = entry.callback;
        callback();
    }
}

void TweenTimeline::applyTween() {
    if (!tweening_)
        return;
    const Entry& entry = entries_[next_ - 1];
    const Tween& tween = entry.tween;
    const double time = tween.duration > 0 ? std::min((playhead_ - entry.start) / tween.duration, 1.0) : 1.0;
    const double way = tween.ease == Ease::Linear ? time : 1 - (1 - time) * (1 - time);
    tween.target->setY(tweenFrom_ + (tween.to - tweenFrom_) * way);
}

} // namespace zingaroo
