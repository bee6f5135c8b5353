/*
 * Keeps the voices in a list and adds them up in a float buffer, where their sum may pass full
 * scale, before a limiter scales it to 16-bit samples. One mutex guards the list and the voices'
 * playing state: every public method takes it, while `limiterGain` and `dropFinished` count on
 * their caller to hold it. Ended voices leave the list after each addition, mix and skip.
 */
#include "platform/audio/mixer.h"

#include <cmath>

namespace zingaroo::platform {
namespace {

// The limiter leaves all below the knee as it is, and bends what lies above into the room up to the ceiling.
constexpr float knee = 0.9F;
constexpr float ceiling = 0.99F;
// It forgets a peak over some 200 ms: any faster, and it would follow the single waves of a bass note.
constexpr float peakDecayPerFrame = 1 - 5.0F / audioFramesPerSecond;

} // namespace

std::shared_ptr<SoundChannel> Mixer::start(Recording recording, const Playback& playback) {
    auto voice = std::make_shared<Voice>(std::move(recording), playback);
    add(voice);
    return voice;
}

std::shared_ptr<Voice> Mixer::startAwaiting(const Playback& playback) {
    auto voice = std::make_shared<Voice>(playback);
    add(voice);
    return voice;
}

// The voice is already in the list, so the lock keeps a mix from reading the recording while it is
// put in place.
void Mixer::supply(Voice& voice, Recording recording) {
    const std::scoped_lock lock(mutex_);
    voice.supply(std::move(recording));
}

void Mixer::add(const std::shared_ptr<Voice>& voice) {
    const std::scoped_lock lock(mutex_);
    voices_.push_back(voice);
    // A voice made from an empty recording has ended already and leaves here, before the count.
    dropFinished();
    if (voices_.size() > mostVoices) {
        // New voices go to the back, so the first match is the oldest. If 32 repeating voices
        // play, a new one that does not repeat is itself the match and ends.
        const auto oldest = std::ranges::find_if_not(voices_, &Voice::repeats);
        (oldest == voices_.end() ? voices_.front() : *oldest)->finish();
        dropFinished();
    }
}

void Mixer::setGlobalVolume(double volume) {
    const std::scoped_lock lock(mutex_);
    globalVolume_ = validVolume(volume);
}

void Mixer::mix(std::span<std::int16_t> stereo) {
    const std::scoped_lock lock(mutex_);
    sum_.assign(stereo.size(), 0);
    for (const auto& voice : voices_)
        voice->addTo(sum_, globalVolume_);
    dropFinished();

    for (std::size_t left = 0; left + 1 < sum_.size(); left += 2) {
        // Both channels get the gain of the louder one, so that limiting does not shift the sound
        // to one side.
        const float gain = 32768 * limiterGain(std::max(std::abs(sum_[left]), std::abs(sum_[left + 1])));
        stereo[left] = static_cast<std::int16_t>(gain * sum_[left]);
        stereo[left + 1] = static_cast<std::int16_t>(gain * sum_[left + 1]);
    }
}

void Mixer::skip(std::size_t frames) {
    const std::scoped_lock lock(mutex_);
    for (const auto& voice : voices_)
        voice->skip(frames, globalVolume_);
    dropFinished();
}

bool Mixer::audible() const {
    const std::scoped_lock lock(mutex_);
    return std::ranges::any_of(voices_, [this](const auto& voice) { return voice->audible(globalVolume_); });
}

float Mixer::limiterGain(float peak) {
    // A louder peak counts at once, and a past one fades slowly, but never below the knee.
    recentPeak_ = std::max({peak, recentPeak_ * peakDecayPerFrame, knee});
    if (recentPeak_ == knee)
        return 1;
    constexpr float room = ceiling - knee;
    // A peak of 1.2 is bent to about 0.9898, which gives a gain of about 0.825.
    return (knee + room * std::tanh((recentPeak_ - knee) / room)) / recentPeak_;
}

void Mixer::dropFinished() {
    std::erase_if(voices_, [](const auto& voice) { return voice->finished(); });
}

} // namespace zingaroo::platform
