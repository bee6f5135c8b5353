#pragma once

#include "platform/audio/voice.h"

#include <mutex>

namespace zingaroo::platform {

/// Adds up the sounds that are playing. Where they are too loud together it turns them down smoothly, and never clips.
/// The game's thread starts sounds while another takes the mix.
class Mixer {
public:
    /// Beyond this, a new sound ends the oldest one that does not repeat.
    static constexpr std::size_t mostVoices = 32;

    /// The recording is freed when the sound ends. An empty one gives a channel that has ended already.
    std::shared_ptr<SoundChannel> start(Recording recording, const Playback& playback);
    /// For a recording that is still being read: a channel that stays silent until `supply` begins it.
    std::shared_ptr<Voice> startAwaiting(const Playback& playback);
    /// Begins the sound of a channel from `startAwaiting`, unless it has ended meanwhile. From any thread.
    void supply(Voice& voice, Recording recording);
    void setGlobalVolume(double volume);

    /// Fills `stereo` with the next frames, the left sample first.
    void mix(std::span<std::int16_t> stereo);
    /// Lets frames pass unheard, at next to no cost.
    void skip(std::size_t frames);
    /// Whether the next frames would be anything but silence.
    bool audible() const;

private:
    void add(const std::shared_ptr<Voice>& voice);
    float limiterGain(float peak);
    void dropFinished();

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<float> sum_;
    float globalVolume_ = 1;
    float recentPeak_ = 0;
};

} // namespace zingaroo::platform
